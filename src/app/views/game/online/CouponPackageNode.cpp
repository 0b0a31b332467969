/*
 * Builds the coupon button's nodes once in init, then lets the package data drive them. resetData
 * starts a repeated check on the watcher node, and watch leads to stopShowRemainTime when the end
 * has passed. The target, if it implements the report interface, takes the button away from there.
 */
#include "app/views/game/online/CouponPackageNode.h"

#include "app/UpdateAgentFix.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/uikit/UiKit.h"
#include "app/utils/RZTime.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"

namespace mj {

void CouponPackageNode::init() {
  RZButton::init();
  addPlist("texture/tableui_online.plist");
  content_ = eng::Node::create();
  content_->setContentSize(kSize);
  const eng::Vec2 centre{kSize.width / 2.0f, kSize.height / 2.0f};
  glow_ = newSprite(kGlowFrame, centre.x, centre.y);
  glow_->setScale(0.5f);
  glow_->runAction(eng::RepeatForever::create(eng::RotateBy::create(1.0, 30.0f)));
  content_->addChild(glow_, 0);
  gift_ = newSprite(kGiftFrame, centre.x, centre.y);
  gift_->runAction(eng::RepeatForever::create(eng::Sequence::create(
      {eng::RotateTo::create(0.2, 3.0f), eng::RotateTo::create(0.2, -3.0f), eng::RotateTo::create(0.2, 3.0f),
       eng::RotateTo::create(0.2, -3.0f), eng::RotateTo::create(0.2, 0.0f), eng::DelayTime::create(3.0)})));
  content_->addChild(gift_, 1);
  setupWithNodes(kSize, content_, nullptr, nullptr, nullptr, nullptr);
  setOnScale(1.06f);
  // The check runs on a node of its own, so isWatching counts no other action of the button.
  watcher_ = eng::Node::create();
  addChild(watcher_);
}

void CouponPackageNode::resetData(const Value& data) {
  if (!data.isMap()) {
    stopShowRemainTime();
    return;
  }
  data_ = data;
  // The old check and end time go before the type test below, so a package without a numeric
  // couponTime is not ended by its predecessor's time.
  watcher_->stopAllActions();
  endTime_.reset();
  if (!data["couponTime"].isNumber()) return;
  endTime_ = data["couponTime"].asInt();
  std::weak_ptr<CouponPackageNode> weak = weakSelfAs<CouponPackageNode>();
  schedule(
      *watcher_,
      [weak] {
        if (auto self = weak.lock()) self->watch();
      },
      kWatchInterval);
}

bool CouponPackageNode::isWatching() const { return watcher_->getNumberOfRunningActions() > 0; }

void CouponPackageNode::watch() {
  // At couponTime itself the button still stands; it ends once the clock is past it.
  if (endTime_ && RZTime::GetCurrentTime() > *endTime_) stopShowRemainTime();
}

void CouponPackageNode::stopShowRemainTime() {
  watcher_->stopAllActions();
  stopAllActions();
  setVisible(false);
  auto holder = getTarget();
  if (auto* report = targetAs<RemoveCouponPackageNode>()) {
    report->removeCouponPackageNode(*this);
    return;
  }
  removeFromParent();
}

}  // namespace mj
