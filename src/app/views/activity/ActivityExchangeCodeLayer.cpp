/*
 * Takes a typed code, sends it with the stored kUid value and reports the answer, as an award
 * alert on success or a red tip otherwise. init() measures the help text first, because the row of
 * the input, tip and button is computed from its height. A tap with a code disables the button
 * until the answer arrives; reloadView() then empties the input and enables the button again. The
 * answer is listened for from the end of the enter transition to the start of the exit one.
 */
#include "app/views/activity/ActivityExchangeCodeLayer.h"

#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/activity/ActivityManager.h"
#include "app/network/NetCode.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Stores.h"
#include "app/views/activity/ActivityPanels.h"
#include "app/views/public/DialogParts.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/widgets/EditBox.h"

namespace mj {
namespace {

constexpr eng::Size kInputSize{548, 48};
constexpr eng::Color3B kHelpColour{0x71, 0x38, 0x15};
constexpr float kNoHelpHeight = 160.0f;

}  // namespace

void ActivityExchangeCodeLayer::init() {
  setContentSize(size_);
  addLightPanelBacking(*this, size_);
  const float top = size_.height;
  auto intro = dialogs::label("获取兑换码后，在此处输入，即可获得丰富的奖励！", 23);
  intro->setPosition(size_.width / 2.0f, top - 35.0f);
  addChild(intro, 1);

  // The help block at the bottom; its height places the entry above it.
  float helpHeight = kNoHelpHeight;
  // Without a description the entry is placed as for a block 160 high, and descTitle_ stays null.
  if (auto desc = gMgr().getActivityManager().getExchangeCodeDesc()) {
    auto content =
        dialogs::label((*desc)["content"].asString(), 16, kHelpColour, eng::TextHAlignment::Left, size_.width - 60.0f);
    content->setAnchorPoint({0.0f, 0.0f});
    content->setPosition(30.0f, 15.0f);
    addChild(content, 2);
    descTitle_ = dialogs::label((*desc)["title"].asString(), 20, kHelpColour, eng::TextHAlignment::Left);
    descTitle_->setAnchorPoint({0.0f, 0.0f});
    descTitle_->setPosition(30.0f, 15.0f + content->getContentSize().height + 10.0f);
    addChild(descTitle_, 2);
    // Margins of 15 below and above the texts and a gap of 10 between them: a content 100 high
    // with a title 24 high makes a block of 164.
    helpHeight = 15.0f + content->getContentSize().height + 10.0f + descTitle_->getContentSize().height + 15.0f;
    auto block = newScale9Sprite("#public_alert_inner_bg.png", size_.width / 2.0f, helpHeight / 2.0f,
                                 eng::Size{size_.width - 16.0f, helpHeight});
    addChild(block, 1);
  }

  const float row = top - (helpHeight + 22.5f);
  EditBoxParams p;
  p.size = kInputSize;
  p.bg = newScale9Sprite("#public_input_bg_01.png", std::nullopt, std::nullopt, kInputSize);
  p.placeHolder = "请在此输入兑换码";
  p.placeHolderFontColor = eng::Color4B{0, 0, 0, 102};
  p.fontSize = 24;
  p.textColor = eng::Color4B{0, 0, 0, 255};
  p.maxLength = kMaxLength;
  input_ = newEditbox(p);
  input_->setName("exchangeCodeInput");
  input_->setAnchorPoint({0.5f, 0.5f});
  // Kept because hideLayer() moves the input away and showLayer() has to put it back.
  inputPlace_ = {size_.width / 2.0f, row};
  input_->setPosition(inputPlace_);
  addChild(input_, 2);

  tip_ = dialogs::label("", 24, eng::Color3B{255, 0, 0});
  // The resting height is stored apart from the label's position, so a tip raised once can come
  // back down for the next text.
  tipPlaceY_ = row - 52.0f;
  tip_->setPosition(size_.width / 2.0f, tipPlaceY_);
  tip_->setVisible(false);
  addChild(tip_, 2);

  redeem_ = dialogs::button(*this, kNewYellowButton, "立即兑换", std::nullopt,
                            &ActivityExchangeCodeLayer::onDuiHuanOnClicked);
  if (redeem_) {
    redeem_->setName("exchangeCodeRedeem");
    redeem_->setAnchorPoint({0.5f, 0.5f});
    redeem_->setPosition(size_.width / 2.0f, row - 110.0f);
    addChild(redeem_, 2);
  }
  // Runs last because it writes to input_, which must exist by then.
  reloadView();
}

void ActivityExchangeCodeLayer::onEnterTransitionFinish() {
  NodeBase::onEnterTransitionFinish();
  dialogs::listen(*this, "responseExchangeCode", &ActivityExchangeCodeLayer::handleExchangeCode);
}

void ActivityExchangeCodeLayer::onExitTransitionStart() {
  unregAllMsg(*this);
  NodeBase::onExitTransitionStart();
}

void ActivityExchangeCodeLayer::reloadView() {
  input_->setText("");
  if (redeem_) redeem_->setEnabled(true);
}

void ActivityExchangeCodeLayer::onDuiHuanOnClicked(RZButton&) {
  const std::string code = input_->getText();
  // An empty entry never becomes a request, and the button stays enabled for the next try.
  if (code.empty()) {
    setTipLabelTxt(kEmptyTip);
    return;
  }
  // Disabled before the request goes out, so a second tap cannot send the code again while the
  // answer is pending.
  if (redeem_) redeem_->setEnabled(false);
  gMgr().getActivityManager().requestExchangeCode(getValue(kUid), Value(code));
}

void ActivityExchangeCodeLayer::setTipLabelTxt(const std::string& text) {
  // Drops the pending hide of an earlier tip, which would otherwise cut this one short.
  tip_->stopAllActions();
  tip_->setString(text);
  // The tip keeps its place unless the redeem button's picture reaches up to it: then it stands
  // a gap above the button, so its words never touch the button.
  if (redeem_) {
    // Measured after the new text is set, since the label's height depends on it. With a resting
    // height of 240, a button top at 230, a gap of 6 and a half height of 14, the tip goes to 250;
    // with the button top at 210 it stays at 240.
    const float half = tip_->getBoundingBox().size.height / 2.0f;
    tip_->setPositionY(std::max(tipPlaceY_, redeem_->getBoundingBox().getMaxY() + kTipButtonGap + half));
  }
  // An earlier tip ended with Hide, so the label has to be made visible each time.
  tip_->setVisible(true);
  tip_->runAction(eng::Sequence::create({eng::DelayTime::create(kTipSeconds), eng::Hide::create()}));
}

void ActivityExchangeCodeLayer::handleExchangeCode(const Value& msg) {
  namespace USR = NetCode::USR;
  const int code = static_cast<int>(msg["code"].asInt(NetCode::NO_ANSWER));
  if (code == NetCode::OK) {
    // A success without map data or an alert layer shows no alert, yet the entry is still reset
    // below.
    if (auto c = ControllerBase::current(); c && c->getAlertRootLayer() && msg["data"].isMap()) {
      c->getAlertRootLayer()->showGainAwardAlert(msg["data"]);
    }
  } else if (code == USR::EXCHANGE_CODE_USED) {
    setTipLabelTxt(kUsedTip);
  } else if (code == USR::EXCHANGE_ALRAEDY_EXCHANGE) {
    setTipLabelTxt(kAlreadyTip);
  } else if (code == USR::EXCHANGE_CODE_TIMEOUT) {
    setTipLabelTxt(kTimeoutTip);
  } else {
    // Failures other than the three named above end here, whatever their code.
    setTipLabelTxt(kWrongTip);
  }
  // Reached on success and failure alike: the typed code is dropped and the button disabled by the
  // tap comes back.
  reloadView();
}

void ActivityExchangeCodeLayer::hideLayer() {
  // The x is one and a half screen widths, 1920 on a screen 1280 wide, which takes the input far
  // to the right besides hiding the panel.
  input_->setPosition(screenSize().width / 2.0f * 3.0f, size_.height / 2.0f);
  setVisible(false);
}

void ActivityExchangeCodeLayer::showLayer() {
  setVisible(true);
  // Undoes the move made by hideLayer(); without it the panel would come back with its input out
  // of place.
  input_->setPosition(inputPlace_);
}

}  // namespace mj
