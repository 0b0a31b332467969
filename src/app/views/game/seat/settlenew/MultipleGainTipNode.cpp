/*
 * Shows a bar with one buff's icon and text, and takes it away when the settlement message
 * arrives. init loads the sprite sheet before it calls the virtual initLayout, where the online
 * variant draws the bar. The message handler lives from entering to leaving and holds the node by
 * weak pointer.
 */
#include "app/views/game/seat/settlenew/MultipleGainTipNode.h"

#include "app/configs/BuffIdConfig.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/uikit/UiKit.h"
#include "app/views/game/seat/settlenew/SeatEndAlertLayer.h"
#include "app/views/game/seat/settlenew/SettleCell.h"

namespace mj {

void MultipleGainTipNode::init() {
  addPlist(kTableSettleSheet);
  initLayout(buffId_);
}

void MultipleGainTipNode::hideNode() {
  setVisible(false);
  removeFromParent();
}

void MultipleGainTipNode::onEnterTransitionFinish() {
  NodeBase::onEnterTransitionFinish();
  std::weak_ptr<MultipleGainTipNode> weak = weakSelfAs<MultipleGainTipNode>();
  regMsg(
      *this,
      [weak](const MsgEvent&) {
        // The locked pointer keeps the node alive while hideNode takes it out of its parent.
        if (auto self = weak.lock()) self->hideNode();
      },
      kSettleEndAnimShowEnd);
}

void MultipleGainTipNode::onExitTransitionStart() {
  unregAllMsg(*this);
  NodeBase::onExitTransitionStart();
}

std::string OnlineMultipleGainTipNode::getBuffTipByBuffId(std::int64_t buffId) {
  if (buffId == BuffIdConfig::kDoubleGoldBuff) return std::string(BuffIdConfig::kDoubleGoldBuffToast);
  if (buffId == BuffIdConfig::kGoldLoseShieldBuff) return std::string(BuffIdConfig::kGoldLoseShieldBuffToast);
  return "";
}

void OnlineMultipleGainTipNode::initLayout(std::optional<std::int64_t> buffId) {
  if (!buffId) return;
  setContentSize(kSize);
  const eng::Vec2 c{kSize.width / 2.0f, kSize.height / 2.0f};
  addChild(newScale9Sprite("#alert_bg_gradual_30.png", c.x, c.y, kSize), 0);
  LabelParams p;
  p.text = getBuffTipByBuffId(*buffId);
  p.size = 20.0f;
  p.color = eng::Color4B{255, 251, 0, 255};
  label_ = newRZLable(p);
  label_->setAnchorPoint({0.5f, 0.5f});
  label_->setPosition(c);
  addChild(label_, 1);
  auto icon = newSprite("#table_settle_buff_icon_" + std::to_string(*buffId) + ".png");
  icon->setAnchorPoint({1.0f, 0.5f});
  // The text is centred and the icon's right edge sits 10 left of it, so the label needs its text
  // first: 200 wide puts that edge at 231.5 - 100 - 10 = 121.5.
  icon->setPosition(c.x - label_->getContentSize().width / 2.0f - 10.0f, c.y);
  addChild(icon, 1);
}

}  // namespace mj
