/*
 * Shows the network icon, its tint and the time, all refreshed by one tick that polls the network
 * manager, the socket client and the clock. The timer runs as an action on the node between the
 * two transition callbacks. The last kind and connection state are remembered, so that an
 * unchanged value returns early.
 */
#include "app/views/game/ui/GameTimeNode.h"

#include "app/UpdateAgentFix.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/network/Network.h"
#include "app/network/SocketClient.h"
#include "app/utils/NetworkManager.h"
#include "app/utils/RZTime.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {

void GameTimeNode::init() {
  setContentSize(kSize);
  auto plate = newScale9Sprite(kPlateFrame, kSize.width / 2.0f, kSize.height / 2.0f, kSize);
  addChild(plate, 0);
  netSprite_ = newSprite();
  netSprite_->setScale(0.6f);
  netSprite_->setPosition(12, 11.5f);
  addChild(netSprite_, 2);
  noNetSprite_ = newSprite(kNoNetworkFrame);
  noNetSprite_->setScale(0.6f);
  noNetSprite_->setPosition(12, 11.5f);
  noNetSprite_->setColor(kBad);
  noNetSprite_->setVisible(false);
  addChild(noNetSprite_, 3);
  LabelParams params;
  params.size = 16;
  timeLabel_ = newRZLable(params);
  timeLabel_->setAnchorPoint({0.0f, 0.5f});
  timeLabel_->setPosition(22, 11.5f);
  addChild(timeLabel_, 2);
}

void GameTimeNode::onEnterTransitionFinish() {
  NodeBase::onEnterTransitionFinish();
  // The first refresh is made by hand because the timer's own first call comes a second later.
  tick();
  startTick();
}

void GameTimeNode::onExitTransitionStart() {
  stopTick();
  NodeBase::onExitTransitionStart();
}

void GameTimeNode::tick() {
  // The kind goes before the tint: a new kind sets the icon back to white, which in the other
  // order would wipe the first tint.
  setNetStatus(gNetworkManager().getNetStatus());
  setIsGoodNet(gSocketClient().getNetDelayStatus());
  setTime(RZTime::GetTimeString("%H:%M", RZTime::deviceTime()));
}

void GameTimeNode::startTick() {
  // Calling startTick twice therefore leaves one timer, not two.
  stopAllActions();
  std::weak_ptr<GameTimeNode> weak = weakSelfAs<GameTimeNode>();
  schedule(
      *this,
      [weak] {
        if (auto self = weak.lock()) self->tick();
      },
      1.0);
}

void GameTimeNode::stopTick() { stopAllActions(); }

void GameTimeNode::setTime(const std::string& text) { timeLabel_->setString(text); }

void GameTimeNode::setNetStatus(std::optional<int> kind) {
  // An unknown kind is shown as Wi-Fi.
  if (!kind) kind = kCCNetworkStatusReachableViaWiFi;
  if (shownKind_ && *shownKind_ == kind) return;
  shownKind_ = kind;
  const char* picture = *kind == kCCNetworkStatusReachableViaWiFi   ? kWifiFrame
                        : *kind == kCCNetworkStatusReachableViaWWAN ? kMobileFrame
                                                                    : nullptr;
  if (picture) {
    showSpriteSource(*netSprite_, picture);
    netSprite_->setVisible(true);
    noNetSprite_->setVisible(false);
  } else {
    netSprite_->setVisible(false);
    noNetSprite_->setVisible(true);
  }
  netSprite_->setColor({255, 255, 255});
}

void GameTimeNode::setIsGoodNet(std::optional<bool> good) {
  // Before a state has been shown, an absent value changes nothing. After true or false has been
  // shown, an absent value counts as a change and tints the icon red.
  if (shownGood_ ? *shownGood_ == good : !good) return;
  shownGood_ = good;
  netSprite_->setColor(good.value_or(false) ? kGood : kBad);
}

}  // namespace mj
