/*
 * Holds the package's record and decides how much of each new one the wheel may show. Records come
 * in through setRecord or onInfo and reach the wheel through reload; awaitingAward_, set by the
 * owner once the award was requested, makes reload hold the prizes back until onAwardDialogClosed
 * flips them in. makeWheel must run before a record can be displayed.
 */
#include "app/views/package/Package34WheelHost.h"

#include <utility>

#include "app/controllers/ControllerBase.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/views/pay/PayDialogArgs.h"
#include "engine/actions/Actions.h"

namespace mj {

Value Package34WheelHost::rollerInfoOf(const Value& data) {
  Value info = Value::map();
  // Absent fields are left out, not set to a default, so the wheel applies its own: a missing
  // drawTimes reads as 0 there.
  for (const char* key :
       {"drawTimes", "progress", "maxProgress", "drawPosition", "roulleteList", "goodsData", "isDayEnd"}) {
    if (!data[key].isAbsent()) info.set(key, data[key]);
  }
  return info;
}

void Package34WheelHost::setRecord(Value data, GoodsDataPtr goods) {
  data_ = data.isMap() ? std::move(data) : Value::map();
  // Null goods leave the goods already held in place.
  if (goods) goods_ = std::move(goods);
}

std::shared_ptr<Package34ZhuanPanNode> Package34WheelHost::makeWheel(
    const std::shared_ptr<Package34ZhuanPanTarget>& target) {
  // Needed here as well as in reload, since the wheel is created with goods_ before the first
  // reload runs.
  if (auto goods = pay::goodsFromArgs(data_)) goods_ = std::move(goods);
  wheel_ = Package34ZhuanPanNode::create({rollerInfoOf(data_), goods_});
  wheel_->setTarget(target);
  return wheel_;
}

void Package34WheelHost::reload(bool first) {
  if (first) name_ = pay::textOf(data_, "name");
  if (auto goods = pay::goodsFromArgs(data_)) goods_ = std::move(goods);
  // Stored even while the prizes are held back, because onAwardDialogClosed takes the flip's
  // prizes from here.
  rollerInfo_ = rollerInfoOf(data_);
  if (!wheel_) return;
  if (!awaitingAward_ || data_["isDayEnd"].truthy()) {
    // A day-over record cancels the wait, so the later close of the award dialog starts no flip.
    awaitingAward_ = false;
    wheel_->resetData(rollerInfo_, goods_);
  } else {
    // The award is on its way: the wheel keeps its spinning state and old prizes until the flip.
    wheel_->setPlayCount(data_["drawTimes"].asInt(0), false);
  }
}

void Package34WheelHost::onCancelPay(const Value& msg) {
  const Value& goods = msg["data"];
  if (wheel_ && goods_ && goods["id"].isNumber() && goods["id"].asInt() == goods_->getId()) wheel_->payFailed();
}

// Replaces the whole record, with no merging of fields; the name stays that of the first one.
void Package34WheelHost::onInfo(const Value& msg) {
  if (!msg["data"].isMap()) return;
  data_ = msg["data"];
  reload(false);
}

void Package34WheelHost::onAward(const Value& msg) {
  if (!msg["data"].isMap()) return;
  if (auto controller = ControllerBase::current(); controller && controller->getAlertRootLayer()) {
    controller->getAlertRootLayer()->showGainAwardAlert(msg["data"]);
  }
  // Runs even if no layer was there to show the award, so the wheel is not left rolling.
  if (wheel_) wheel_->didGetAwardSuccessful();
}

void Package34WheelHost::onAwardDialogClosed() {
  // The close event is handled without its data, so awaitingAward_ is what ties it to a draw:
  // other award dialogs closing change nothing here.
  if (!awaitingAward_ || !rollerInfo_.isMap() || !wheel_) return;
  awaitingAward_ = false;
  if (rollerInfo_["isDayEnd"].truthy()) return;
  // The prizes flip after the award dialog went, with the record held at that moment.
  std::weak_ptr<Package34ZhuanPanNode> wheel = wheel_;
  const Value info = rollerInfo_;
  const GoodsDataPtr goods = goods_;
  wheel_->runAction(
      eng::Sequence::create({eng::DelayTime::create(flipDelay_), eng::CallFunc::create([wheel, info, goods] {
                               if (auto w = wheel.lock()) w->playFlipAnim(info, goods);
                             })}));
}

void Package34WheelHost::buy(const BagItemPtr& coupon) const {
  if (!goods_) return;
  if (auto controller = ControllerBase::current()) controller->buyGoods(goods_, true, std::string(kReason), coupon);
}

}  // namespace mj
