/*
 * Puts the privacy consent text in a scroll view above three buttons and acts on the answer. The
 * policy and disagree buttons open further dialogs through the alert stack and leave this one open
 * beneath them. Only the agree button ends it: the consent is stored, the target is told, and the
 * dialog closes, in that order. The policy address built here is also what the web page dialog
 * loads.
 */
#include "app/views/public/privacy/PrivacyPolicyAlertLayer.h"

#include "app/configs/BuildConfig.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/home/LobbyDialogReports.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/utils/Stores.h"
#include "app/views/public/DialogParts.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/widgets/ScrollView.h"

namespace mj {
namespace {

constexpr float kPanelBottom = 112.0f;
constexpr float kButtonBottom = 26.0f;
constexpr float kButtonGap = 196.0f;
constexpr eng::Color4B kPanelColour{255, 255, 255, 96};

// The alert stack the dialog was pushed on (else the running screen's).
std::shared_ptr<AlertRootLayer> alertsOf(const AlertLayerBase& dialog) {
  // The cast gives null both for a missing target and for one of another type, and then the
  // current controller is asked. The result can still be null, so the callers test it.
  if (auto stack = std::dynamic_pointer_cast<AlertRootLayer>(dialog.getAlertTarget())) return stack;
  auto controller = ControllerBase::current();
  return controller ? controller->getAlertRootLayer() : nullptr;
}

}  // namespace

const char* const PrivacyPolicyAlertLayer::kConsentText =
    "感谢您下载《云杉麻将》！当您开始使用本软件时，我们可能会对您的部分个人信息进行收集、使用和共享。\n"
    "\n"
    "请您仔细阅读《隐私政策》并确定了解我们对您个人信息的处理规则，包括：\n"
    "\n"
    "我们如何收集和使用您的个人信息\n"
    "我们如何使用Cookie和同类技术\n"
    "我们如何共享、转让、公开您的个人信息\n"
    "我们如何保护和保留您的个人信息\n"
    "您如何管理个人信息\n"
    "未成年人信息的保护\n"
    "如何联系我们\n"
    "\n"
    "如您同意《隐私政策》，请点击“同意”开始使用我们的产品和服务，我们尽全力保护您的个人信息安全。\n";

// The two parts are joined with nothing between them; the path brings its own leading slash, so
// the origin has to come without a trailing one.
std::string privacyPolicyUrl() { return deploymentSettings().webSiteOrigin + kPrivacyPolicyPath; }

void PrivacyPolicyAlertLayer::init() {
  AlertLayerBase::init();
  dialogs::loadSheets();
  const eng::Size size{kWidth, kHeight};
  auto root = dialogs::openCentred(*this, size, false, false);

  frame_ = AlertFrameNode::create({.title = "隐私政策说明", .close = false, .frameSize = size});
  root->addChild(frame_, 0);

  auto panel = eng::LayerColor::create(kPanelColour, kPanelWidth, kPanelHeight);
  panel->setPosition((kWidth - kPanelWidth) / 2.0f, kPanelBottom);
  root->addChild(panel, 1);

  text_ = dialogs::label(kConsentText, 20, dialogs::kTextColour, eng::TextHAlignment::Left, kTextWidth);
  text_->setAnchorPoint({0.0f, 1.0f});
  // The container is never lower than the view, so a short text still starts at the top instead of
  // the bottom.
  const float textHeight = std::max(kTextHeight, text_->getContentSize().height);
  area_ = eng::ScrollView::create({kTextWidth, kTextHeight});
  area_->setDirection(eng::ScrollDirection::Vertical);
  area_->setBounceable(true);
  area_->setContainerSize({kTextWidth, textHeight});
  text_->setPosition(0.0f, textHeight);
  area_->addToContainer(text_);
  // Shows the beginning of the text first. With a text 700 high the label's top is at 700 and the
  // offset is 360 - 700 = -340; with one of 200 the container is 360 and the offset 0.
  area_->setContentOffset({0.0f, kTextHeight - textHeight});
  // Centres the view on the panel: 36.5 from the left and 112 + 3 = 115 from the bottom.
  area_->setPosition((kWidth - kTextWidth) / 2.0f, kPanelBottom + (kPanelHeight - kTextHeight) / 2.0f);
  root->addChild(area_, 2);

  const auto place = [&](std::shared_ptr<RZButton> b, float x) {
    // A null button is passed through unplaced, so its member stays null.
    if (!b) return b;
    b->setAnchorPoint({0.5f, 0.0f});
    b->setPosition(x, kButtonBottom);
    root->addChild(b, 3);
    return b;
  };
  // The button centres fall at 113, 309 and 505.
  const float middle = kWidth / 2.0f;
  policy_ =
      place(dialogs::button(*this, kNewGreenButton, "隐私政策", std::nullopt, &PrivacyPolicyAlertLayer::checkOnClicked),
            middle - kButtonGap);
  disagree_ = place(
      dialogs::button(*this, kNewGreenButton, "不同意", std::nullopt, &PrivacyPolicyAlertLayer::disagreeOnClicked),
      middle);
  agree_ =
      place(dialogs::button(*this, kNewYellowButton, "同  意", std::nullopt, &PrivacyPolicyAlertLayer::agreeOnClicked),
            middle + kButtonGap);
}

void PrivacyPolicyAlertLayer::checkOnClicked(RZButton&) {
  // Without an alert stack the tap does nothing; the disagree button behaves the same way.
  if (auto alerts = alertsOf(*this)) alerts->showPrivacyPolicyWebDetailsAlertLayer();
}

void PrivacyPolicyAlertLayer::disagreeOnClicked(RZButton&) {
  if (auto alerts = alertsOf(*this)) alerts->showDisagreePrivacyPolicyAlertLayer();
}

void PrivacyPolicyAlertLayer::agreeOnClicked(RZButton&) {
  // A second tap during the closing animation would otherwise store and report the consent again.
  if (getHiding()) return;
  // Stored before the report, so the target already finds the consent in place when it is called.
  setValue(kIsAgreePrivacyPolicy, true);
  auto target = getTarget();  // held: the report may change screens
  if (auto* report = dynamic_cast<PrivacyPolicyAlertDidClickAgree*>(target.get())) {
    report->privacyPolicyAlertDidClickAgree(*this);
  }
  close();
}

}  // namespace mj
