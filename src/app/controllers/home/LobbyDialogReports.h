#pragma once
// The reports of the dialogs that the login, authorization and home screens' controllers answer
// (the delegate convention of ViewTarget.h): the privacy consent, the feedback dialog, the
// password forms, the account-switch form, the mail box and the home screen's dialogs that
// continue its start-up chain. The dialogs themselves belong to the dialog and profile screens;
// they ask their target (the current controller) with targetAs<Report>() and do their own
// default when it lacks the answer.

#include <string>

#include "app/controllers/protocals/PurchaseReports.h"  // the real-name form's reports
#include "app/uikit/AlertLayerBase.h"
#include "app/views/public/notice/FeedbackAlertLayer.h"
#include "platform/value/Value.h"

namespace mj {

// A dialog that shows fresh data when asked (the detailed player information).
class DialogViewReload {
 public:
  virtual ~DialogViewReload() = default;
  virtual void reloadView() = 0;
};

// The open activity centre follows a purchase that was given up.
class ActivityPayStateReceiver {
 public:
  virtual ~ActivityPayStateReceiver() = default;
  virtual void updatePayState() = 0;
};

// ---- privacy consent (the login controller)
class PrivacyPolicyAlertDidClickAgree {
 public:
  virtual ~PrivacyPolicyAlertDidClickAgree() = default;
  virtual void privacyPolicyAlertDidClickAgree(AlertLayerBase& dialog) = 0;
};

// ---- feedback: FeedbackAlertDidClickedSend, FeedbackAlertDidClickedCallService and
// FeedbackAlertDidClickedClose come with the feedback dialog (FeedbackAlertLayer.h).

// ---- password forms (ChangePasswordAlertProtocal)
class ChangePasswordCancelClicked {
 public:
  virtual ~ChangePasswordCancelClicked() = default;
  virtual void changePasswordCancelClicked(AlertLayerBase& form) = 0;
};
class ChangePasswordConfirmClicked {
 public:
  virtual ~ChangePasswordConfirmClicked() = default;
  virtual void changePasswordConfirmClicked(AlertLayerBase& form, const std::string& oldPassword,
                                            const std::string& newPassword) = 0;
};
class CancelOriginalPasswordClicked {
 public:
  virtual ~CancelOriginalPasswordClicked() = default;
  virtual void cancelOriginalPasswordClicked(AlertLayerBase& form) = 0;
};
class ConfirmOriginalPasswordClicked {
 public:
  virtual ~ConfirmOriginalPasswordClicked() = default;
  virtual void confirmOriginalPasswordClicked(AlertLayerBase& form, const std::string& newPassword) = 0;
};

// ---- account switch (LoginAlertProtocal)
class SwitchAccountConfirmClicked {
 public:
  virtual ~SwitchAccountConfirmClicked() = default;
  virtual void switchAccountConfirmClicked(AlertLayerBase& form, const std::string& account,
                                           const std::string& password) = 0;
};
class SwitchAccountCancelClicked {
 public:
  virtual ~SwitchAccountCancelClicked() = default;
  virtual void switchAccountCancelClicked(AlertLayerBase& form) = 0;
};

// ---- mail box (MessageAlertProtocal); a cell offers its message record (a map), or none
class MessageAlertDidClickedDeleteAll {
 public:
  virtual ~MessageAlertDidClickedDeleteAll() = default;
  virtual void messageAlertDidClickedDeleteAll(AlertLayerBase& box) = 0;
};
class MessageAlertDidClickedDelete {
 public:
  virtual ~MessageAlertDidClickedDelete() = default;
  virtual void messageAlertDidClickedDelete(AlertLayerBase& box, const Value& message) = 0;
};
class MessageAlertDidClickedAward {
 public:
  virtual ~MessageAlertDidClickedAward() = default;
  virtual void messageAlertDidClickedAward(AlertLayerBase& box, const Value& message) = 0;
};
class MessageAlertDidClickedClose {
 public:
  virtual ~MessageAlertDidClickedClose() = default;
  virtual void messageAlertDidClickedClose(AlertLayerBase& box) = 0;
};

// ---- home screen dialogs whose closing continues the start-up chain
class ActivityAlertDidClickedClose {
 public:
  virtual ~ActivityAlertDidClickedClose() = default;
  virtual void activityAlertDidClickedClose(AlertLayerBase& dialog) = 0;
};
class GoldenEggsAlertCloseOnClicked {
 public:
  virtual ~GoldenEggsAlertCloseOnClicked() = default;
  virtual void goldenEggsAlertCloseOnClicked(AlertLayerBase& dialog) = 0;
};
class CustomizedSignAlertDidClickedConfirm {
 public:
  virtual ~CustomizedSignAlertDidClickedConfirm() = default;
  virtual void customizedSignAlertDidClickedConfirm(AlertLayerBase& dialog) = 0;
};
class CustomizedSignAlertDidClickedClose {
 public:
  virtual ~CustomizedSignAlertDidClickedClose() = default;
  virtual void customizedSignAlertDidClickedClose(AlertLayerBase& dialog) = 0;
};
class CustomizedSignAlertDidClickedGoto {
 public:
  virtual ~CustomizedSignAlertDidClickedGoto() = default;
  virtual void customizedSignAlertDidClickedGoto(AlertLayerBase& dialog) = 0;
};
class CustomizedSignAlertDidClickedRule {
 public:
  virtual ~CustomizedSignAlertDidClickedRule() = default;
  virtual void customizedSignAlertDidClickedRule(AlertLayerBase& dialog) = 0;
};

}  // namespace mj
