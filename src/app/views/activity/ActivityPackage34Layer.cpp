/*
 * Shows a prize wheel as a tab and leaves its data, goods and purchases to host_. The constructor
 * hands the record over, init adds the frame and the wheel and then reloads, and the wheel's
 * callbacks come back to this class, which reports a tap and passes a purchase on. host_ listens
 * through listener_ from the end of the enter transition until the exit begins.
 */
#include "app/views/activity/ActivityPackage34Layer.h"

#include "app/GlobalMgr.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/pay/PayManager.h"
#include "app/models/st/STManager.h"
#include "engine/nodes/Scale9Sprite.h"

namespace mj {

ActivityPackage34Layer::ActivityPackage34Layer(const Value& args) : size_(activityPanelSize(args, kDefaultSize)) {
  // Remembered because both init and the subscription depend on it; without a record no wheel is
  // made and nothing is listened to.
  hasRecord_ = args["data"].isMap();
  if (hasRecord_) host_.setRecord(args["data"], nullptr);
}

// Gives an empty list when there are no goods, so callers never meet a null entry.
std::vector<GoodsDataPtr> ActivityPackage34Layer::getGoodsDataArr() const {
  return host_.getGoods() ? std::vector<GoodsDataPtr>{host_.getGoods()} : std::vector<GoodsDataPtr>{};
}

void ActivityPackage34Layer::init() {
  setContentSize(size_);
  if (!hasRecord_) return;
  auto bg = newScale9Sprite("#public_alert_inner_bg.png", size_.width / 2.0f, size_.height / 2.0f, size_);
  bg->setName("bg");
  addChild(bg, 0);
  auto wheel = host_.makeWheel(selfAs<ActivityPackage34Layer>());
  wheel->setPosition(size_.width / 2.0f, size_.height / 2.0f);
  addChild(wheel, 1);
  host_.reload(true);
}

void ActivityPackage34Layer::stButtonClicked(std::string_view button) const {
  const Value& data = host_.getData();
  const std::int64_t draws = data["drawTimes"].asInt(0);
  const GoodsDataPtr& goods = host_.getGoods();
  const auto payType = goods ? gMgr().getPayManager().getGoodsRecommendPayType(*goods) : std::nullopt;
  // The first argument tells whether no draws are left: 2 draws send false and 2, while none send
  // true and 0. Without goods or a recommended pay type, an empty Value is sent.
  gRZSTMgr().stLEActivityLuckyPackageButtonClicked(draws <= 0, draws, std::string(button),
                                                   payType ? Value(*payType) : Value(), data["luckyId"]);
}

void ActivityPackage34Layer::onPackage34ZhuanPanPlayClicked(Package34ZhuanPanNode&, RZButton&) {
  stButtonClicked("抽奖");
}

void ActivityPackage34Layer::onPackage34ZhuanPanPayClicked(Package34ZhuanPanNode&, RZButton&,
                                                           const BagItemPtr& coupon) {
  // Reported before the purchase starts, so the draw count sent is the one from before it.
  stButtonClicked("购买");
  host_.buy(coupon);
}

void ActivityPackage34Layer::onEnterTransitionFinish() {
  NodeBase::onEnterTransitionFinish();
  if (hasRecord_) host_.listen(listener_, selfAs<ActivityPackage34Layer>(), &ActivityPackage34Layer::host_);
}

void ActivityPackage34Layer::onExitTransitionStart() {
  // Pairs with the subscription made on entering, which is made afresh if the tab enters again.
  unregAllMsg(listener_);
  NodeBase::onExitTransitionStart();
}

void registerActivityPackage34Panel() {
  registerActivityPanel(ActivityPackage34Layer::kClassName, [](const Value& args) -> std::shared_ptr<NodeBase> {
    return ActivityPackage34Layer::create(args);
  });
}

}  // namespace mj
