#pragma once
// PrivacyPolicyAlertLayer: the privacy consent in front of the game (the login screens open it
// while the online switch asks for it and the player has not agreed yet).
//
// A frame 618 x 574 titled "隐私政策说明", no close button, over the dimmer; neither the back key
// nor a tap outside closes it. A half-transparent panel 551 x 366 holds a bouncing scroll view
// 545 x 360 with kConsentText as one label (size 20, 545 wide). Below it "隐私政策" (green: the
// policy page), "不同意" (green: the disagree notice, alert 150, above this dialog) and "同  意"
// (yellow). Agreeing stores "isAgreePrivacyPolicy" true, tells the target
// (PrivacyPolicyAlertDidClickAgree) and closes with the animation.

#include <memory>

#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/RZButton.h"
#include "platform/value/Value.h"

namespace eng {
class Label;
class ScrollView;
}  // namespace eng

namespace mj {

class PrivacyPolicyAlertLayer : public AlertLayerBase {
 public:
  static constexpr float kWidth = 618.0f;
  static constexpr float kHeight = 574.0f;
  static constexpr float kPanelWidth = 551.0f;
  static constexpr float kPanelHeight = 366.0f;
  static constexpr float kTextWidth = 545.0f;
  static constexpr float kTextHeight = 360.0f;
  static const char* const kConsentText;

  static std::shared_ptr<PrivacyPolicyAlertLayer> create(const Value& = Value()) {
    return makeView<PrivacyPolicyAlertLayer>();
  }
  const char* getDescription() const override { return "PrivacyPolicyAlertLayer"; }
  void init() override;

  void checkOnClicked(RZButton&);
  void disagreeOnClicked(RZButton&);
  void agreeOnClicked(RZButton&);

  const std::shared_ptr<AlertFrameNode>& getFrameNode() const { return frame_; }
  const std::shared_ptr<eng::ScrollView>& getTextArea() const { return area_; }
  const std::shared_ptr<eng::Label>& getText() const { return text_; }
  const std::shared_ptr<RZButton>& getPolicyButton() const { return policy_; }
  const std::shared_ptr<RZButton>& getDisagreeButton() const { return disagree_; }
  const std::shared_ptr<RZButton>& getAgreeButton() const { return agree_; }

 private:
  std::shared_ptr<AlertFrameNode> frame_;
  std::shared_ptr<eng::ScrollView> area_;
  std::shared_ptr<eng::Label> text_;
  std::shared_ptr<RZButton> policy_;
  std::shared_ptr<RZButton> disagree_;
  std::shared_ptr<RZButton> agree_;
};

// The address of the privacy policy page: the deployment's web site and kPrivacyPolicyPath.
inline constexpr const char* kPrivacyPolicyPath = "/home/ourselves/privacy.html";
std::string privacyPolicyUrl();

}  // namespace mj
