/*
 * Builds the account form and carries its two texts to the target. A press on confirm reads the
 * inputs, checks only that neither is empty, locks them and hands the form with both texts over;
 * loginFail is the way back and unlocks them. The lock thus spans the time between a request and
 * its failure. A separate registration function makes the form available under its alert id.
 */
#include "app/views/detail/SwitchAccountLayer.h"

#include "app/UpdateAgentFix.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/controllers/home/LobbyDialogReports.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/RZButton.h"
#include "app/views/public/DialogParts.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/widgets/EditBox.h"

namespace mj {
namespace {

constexpr eng::Size kInputSize{320, 52};
constexpr float kLabelRight = 150.0f;
constexpr float kInputLeft = 170.0f;
constexpr eng::Color3B kRed{0xE5, 0x1C, 0x23};

}  // namespace

void SwitchAccountLayer::init() {
  AlertLayerBase::init();
  dialogs::loadSheets();
  setId(AlertId::kSwitchAccount);
  auto root = dialogs::openCentred(*this, kSize, false, false);
  // Anchored at its corner and left at the origin, the frame shares the root's coordinates, so the
  // positions below are measured from the frame's bottom left.
  auto frame = AlertFrameNode::create({.title = "切换账号", .close = false, .frameSize = kSize});
  frame->setAnchorPoint({0.0f, 0.0f});
  root->addChild(frame, 0);

  // Builds one caption, input and tip around the centre line y. The box is returned and the tip
  // goes out through the reference, as a row yields two members. With a height of 380 the account
  // row is centred at 275 and its tip at 275 - 26 - 14 = 235, between that box's bottom edge (249)
  // and the password box's top edge (216).
  const auto row = [&](const char* caption, const char* placeholder, bool password, float y,
                       std::shared_ptr<eng::Label>& tips) {
    auto label = dialogs::label(caption, 26);
    label->setAnchorPoint({1.0f, 0.5f});
    label->setPosition(kLabelRight, y);
    root->addChild(label, 2);
    EditBoxParams params;
    params.size = kInputSize;
    params.bg = newScale9Sprite("#public_input_bg_01.png", std::nullopt, std::nullopt, kInputSize);
    params.placeHolder = placeholder;
    params.placeHolderFontColor = eng::Color4B{160, 140, 120, 255};
    params.fontSize = 24;
    params.textColor = eng::Color4B{64, 24, 0, 255};
    params.isPassword = password;
    // The mode only suggests a keyboard: digits for the account, letters as well for the password.
    // Confirming does not check the characters.
    params.inputMode = password ? eng::EditBoxInputMode::EmailAddress : eng::EditBoxInputMode::Numeric;
    if (password) params.maxLength = 16;
    auto box = newEditbox(params);
    box->setAnchorPoint({0.0f, 0.5f});
    box->setPosition(kInputLeft, y);
    root->addChild(box, 2);
    tips = dialogs::label("", 20, kRed, eng::TextHAlignment::Left);
    tips->setAnchorPoint({0.0f, 0.5f});
    tips->setPosition(kInputLeft, y - kInputSize.height / 2.0f - 14.0f);
    root->addChild(tips, 2);
    return box;
  };
  accountInput_ = row("账号", "请输入账号", false, kSize.height - 105.0f, accountTips_);
  passwordInput_ = row("密码", "请输入密码", true, kSize.height - 190.0f, passwordTips_);

  // A button that could not be built passes through as null, so cancel_ and confirm_ may be null
  // after init.
  const auto place = [&](std::shared_ptr<RZButton> b, float x) {
    if (!b) return b;
    b->setAnchorPoint({0.5f, 0.0f});
    b->setPosition(x, 30.0f);
    root->addChild(b, 3);
    return b;
  };
  cancel_ = place(
      dialogs::button(*this, kNewGreenButton, "取  消", std::nullopt, &SwitchAccountLayer::cancelSwitchAccountClicked),
      kSize.width / 2.0f - 120.0f);
  confirm_ = place(dialogs::button(*this, kNewYellowButton, "确  定", std::nullopt,
                                   &SwitchAccountLayer::confirmSwitchAccountClicked),
                   kSize.width / 2.0f + 120.0f);
}

void SwitchAccountLayer::setInputsEnabled(bool enabled) {
  accountInput_->setEnabled(enabled);
  passwordInput_->setEnabled(enabled);
}

// The two checks are independent, so one press can put a message under both inputs.
void SwitchAccountLayer::confirmSwitchAccountClicked(RZButton&) {
  const std::string account = accountInput_->getText();
  const std::string password = passwordInput_->getText();
  bool valid = true;
  if (account.empty()) {
    accountTips_->setString(kEmptyAccount);
    valid = false;
  }
  if (password.empty()) {
    passwordTips_->setString(kEmptyPassword);
    valid = false;
  }
  // Every press empties both tips five seconds later.
  std::weak_ptr<SwitchAccountLayer> weak = weakSelfAs<SwitchAccountLayer>();
  // Scheduled before the validity check, so a press that goes on to log in clears the tips too.
  // The weak pointer keeps the pending callback from prolonging the form's life.
  performWithDelay(
      *this,
      [weak] {
        if (auto self = weak.lock()) {
          self->accountTips_->setString("");
          self->passwordTips_->setString("");
        }
      },
      kTipSeconds);
  if (!valid) return;
  // The lock comes before the call: a target that reports loginFail at once then has its unlock as
  // the last word. In the other order the inputs would stay locked.
  setInputsEnabled(false);
  auto target = getTarget();
  if (auto* t = mj::targetAs<SwitchAccountConfirmClicked>(target)) {
    t->switchAccountConfirmClicked(*this, account, password);
  } else {
    hide(true);
  }
}

// When the target answers, nothing here hides the form; it receives the form itself and decides
// when it closes.
void SwitchAccountLayer::cancelSwitchAccountClicked(RZButton&) {
  setInputsEnabled(false);
  auto target = getTarget();
  if (auto* t = mj::targetAs<SwitchAccountCancelClicked>(target)) {
    t->switchAccountCancelClicked(*this);
  } else {
    hide(true);
  }
}

// Both texts stay as typed, so the player can correct one and confirm again.
void SwitchAccountLayer::loginFail(const Value&) {
  // Every failure reads the same: a refused password, an account forced out, anything else.
  setInputsEnabled(true);
  accountTips_->setString(kLoginFailed);
}

// registerProfileViews does not include this form, so it needs its own call.
void registerSwitchAccountForm() {
  AlertRootLayer::registerDialog(AlertId::kSwitchAccount, [](const Value&) -> std::shared_ptr<AlertLayerBase> {
    return SwitchAccountLayer::create();
  });
}

}  // namespace mj
