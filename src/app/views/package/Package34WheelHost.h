#pragma once
// Package34WheelHost: what every owner of the lucky wheel does with the package's record (the
// package-34 dialog and the activity centre's lucky tab each own one).
//
// - The record: the package manager's dialog data of package 34; the name is taken from the
//   first record, the goods from every record that carries them; the wheel's record (rollerInfo)
//   is rebuilt from its seven fields each time.
// - reload: while no award is on its way (or the day's purchases are over) the wheel takes the
//   whole record; while one is, only the ticket count changes, so the cells stay as they are
//   under the spin until the flip.
// - The award: "package34GetAwardSuccessful" with an award opens the gain-award dialog and ends
//   the wheel's rolling; when that dialog closes ("gainAwardAlertDidClose") while an award was
//   awaited, the cells flip to the latest record `flipDelay` seconds later, unless the day is over.
// - "didCancelPay" for the package's goods gives the wheel's pay button back.
// - buy: the goods are bought as "幸运大礼包" with the pay button's coupon (nothing without goods).
// Events without data are ignored.

#include <memory>
#include <string>

#include "app/models/bag/BagRecords.h"
#include "app/models/goods/GoodsData.h"
#include "app/utils/MsgBus.h"
#include "app/views/package/Package34ZhuanPanNode.h"
#include "platform/value/Value.h"

namespace mj {

class Package34WheelHost {
 public:
  static constexpr std::string_view kReason = "幸运大礼包";

  explicit Package34WheelHost(double flipDelay) : flipDelay_(flipDelay) {}

  // The record the owner was made with and its goods (the dialog data keeps them apart).
  void setRecord(Value data, GoodsDataPtr goods);
  // The wheel made from rollerInfo() and set to report to `target`.
  std::shared_ptr<Package34ZhuanPanNode> makeWheel(const std::shared_ptr<Package34ZhuanPanTarget>& target);
  void reload(bool first);

  // Registers the bus events on `listener`, reaching the host through the owner while it lives.
  template <class Owner>
  void listen(MsgListener& listener, const std::shared_ptr<Owner>& owner, Package34WheelHost Owner::*host);

  void onCancelPay(const Value& msg);
  void onInfo(const Value& msg);
  void onAward(const Value& msg);
  void onAwardDialogClosed();
  void setAwaitingAward() { awaitingAward_ = true; }
  void buy(const BagItemPtr& coupon) const;

  static Value rollerInfoOf(const Value& data);

  bool isAwaitingAward() const { return awaitingAward_; }
  const Value& getData() const { return data_; }
  const std::string& getName() const { return name_; }
  const GoodsDataPtr& getGoods() const { return goods_; }
  const Value& getRollerInfo() const { return rollerInfo_; }
  const std::shared_ptr<Package34ZhuanPanNode>& getWheel() const { return wheel_; }

 private:
  double flipDelay_ = 1.0;
  Value data_ = Value::map();
  std::string name_;
  GoodsDataPtr goods_;
  Value rollerInfo_;
  bool awaitingAward_ = false;
  std::shared_ptr<Package34ZhuanPanNode> wheel_;
};

template <class Owner>
void Package34WheelHost::listen(MsgListener& listener, const std::shared_ptr<Owner>& owner,
                                Package34WheelHost Owner::*host) {
  std::weak_ptr<Owner> weak = owner;
  auto on = [&listener, weak, host](std::string_view name, auto handler) {
    regMsg(
        listener,
        [weak, host, handler](const MsgEvent& e) {
          if (auto self = weak.lock()) handler((*self).*host, e.msg);
        },
        name);
  };
  on("didCancelPay", [](Package34WheelHost& h, const Value& msg) { h.onCancelPay(msg); });
  on("package34GetInfoSuccessful", [](Package34WheelHost& h, const Value& msg) { h.onInfo(msg); });
  on("package34UpdateInfoSuccessful", [](Package34WheelHost& h, const Value& msg) { h.onInfo(msg); });
  on("package34GetAwardSuccessful", [](Package34WheelHost& h, const Value& msg) { h.onAward(msg); });
  on("gainAwardAlertDidClose", [](Package34WheelHost& h, const Value&) { h.onAwardDialogClosed(); });
}

}  // namespace mj
