/*
 * Builds a framed poster with a single button over it, and handles that button's tap in a fixed
 * order: report the click, open the wheel dialog, then have the target close this panel.
 */
#include "app/views/activity/ActivitySignLayer.h"

#include "app/GlobalMgr.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/sign/SignManager.h"
#include "app/models/st/STManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/views/public/DialogParts.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {

void ActivitySignLayer::init() {
  addPlist(kPackageSheet);
  addPlist(kSheet);
  setContentSize(size_);
  auto frame = newScale9Sprite("#public_alert_inner_bg.png", size_.width / 2.0f, size_.height / 2.0f, size_);
  addChild(frame, 0);
  auto poster = newSprite(kPoster, size_.width / 2.0f, size_.height / 2.0f);
  poster->setName("drawPoster");
  addChild(poster, 1);
  open_ = dialogs::button(*this, kNewYellowButton, "打开转盘", std::nullopt, &ActivitySignLayer::openDrawOnClicked);
  if (open_) {
    open_->setName("openDraw");
    // Anchored at the bottom centre, so 7 is the gap under the button whatever its height.
    open_->setAnchorPoint({0.5f, 0.0f});
    open_->setPosition(size_.width / 2.0f, 7.0f);
    addChild(open_, 2);
  }
}

void ActivitySignLayer::openDrawOnClicked(RZButton&) {
  // Holds the panel until the handler returns, since closing it at the end may release the last
  // other reference while `*this` is still in use.
  auto self = selfAs<ActivitySignLayer>();
  const int unread = gMgr().getSignManager().getSign02022UnreadNum();
  gRZSTMgr().stLEHomeMenuClicked(Value("每日抽奖"), Value(unread > 0), Value(""));
  if (auto c = ControllerBase::current(); c && c->getAlertRootLayer()) {
    c->getAlertRootLayer()->showRegisteredView(kWheelView, Value::map());
  }
  // Runs even when no controller or alert root was there to show the dialog; a target of another
  // type is left alone.
  auto target = getTarget();
  if (auto* t = dynamic_cast<FrameNodeDidClickedClose*>(target.get())) t->frameNodeDidClickedClose(*this);
}

}  // namespace mj
