#pragma once
// The reports of the profile dialog's parts and of the forms it opens (the delegate convention
// of ViewTarget.h): the information panel and the head tell the profile dialog what was pressed;
// the picture-source choice, the bind-phone form and the change-phone form tell their target
// (the profile dialog) what the player asks for. Each caller asks its target with targetAs<>()
// and does its own default when the target lacks the answer.

#include <string>

#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/RZButton.h"
#include "platform/value/Value.h"

namespace mj {

// ---- the information panel (DetailedInfoNode)
class OnDetailedInfoNodeSaveInfoClicked {
 public:
  virtual ~OnDetailedInfoNodeSaveInfoClicked() = default;
  // `info`: {sex} and/or {nickname}, already validated.
  virtual void onDetailedInfoNodeSaveInfoClicked(RZButton& button, const Value& info) = 0;
};
class OnDetailedInfoNodeButtonClicked {
 public:
  virtual ~OnDetailedInfoNodeButtonClicked() = default;
  virtual void onDetailedInfoNodeChangePasswordClicked(RZButton& button) = 0;
  virtual void onDetailedInfoNodeChangeAccountClicked(RZButton& button) = 0;
  virtual void onDetailedInfoNodeBindPhoneClicked(RZButton& button) = 0;
  virtual void onDetailedInfoNodeChangePhoneClicked(RZButton& button) = 0;
  virtual void onDetailedInfoNodeCertificationClicked(RZButton& button) = 0;
};

// ---- the head (DetailedInfoHeadNode)
class OnDetailedInfoHeadNodeChangeHeadClicked {
 public:
  virtual ~OnDetailedInfoHeadNodeChangeHeadClicked() = default;
  virtual void onDetailedInfoHeadNodeChangeHeadClicked(RZButton& button) = 0;
};

// ---- the picture-source choice (CameraChoiceAlertLayer); the button's tag is 1 for the album,
// 2 for the camera.
class CameraChoiceAlertLayerOnClicked {
 public:
  virtual ~CameraChoiceAlertLayerOnClicked() = default;
  virtual void cameraChoiceAlertLayerOnClicked(RZButton& button) = 0;
};

// ---- the bind-phone form (BindPhoneAlertLayer)
class BindPhoneAlertReports {
 public:
  virtual ~BindPhoneAlertReports() = default;
  virtual void bindPhoneAlertOnGetVerificationCodeClicked(const std::string& phone) = 0;
  virtual void bindPhoneAlertOnSubmitClicked(const std::string& phone, const std::string& code) = 0;
};

// ---- the change-phone form (ChangePhoneAlertLayer); `step` is 1 while the bound number is
// verified, 2 while the new one is bound.
class ChangePhoneAlertReports {
 public:
  virtual ~ChangePhoneAlertReports() = default;
  virtual void changePhoneAlertOnGetVerificationCodeClicked(const std::string& phone, int step) = 0;
  virtual void changePhoneAlertOnNextSetpClicked(const std::string& phone, const std::string& code) = 0;
  virtual void changePhoneAlertOnSubmitClicked(const std::string& phone, const std::string& code) = 0;
};

}  // namespace mj
