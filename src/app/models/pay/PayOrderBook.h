#pragma once
// PayOrderBook: the open orders of the payment manager kept between runs, in the state file
// "payorders.data" (a GameState like every store: temporary file, rename, last good copy).
//
// An order is open from the moment its native payment started until its final result (paid or
// not paid) or the channel's refusal of its submission. A player may pay on the pay screen and
// the app die before the pay server's word comes: kept here, the order is asked about again at
// the next start, so what was paid is delivered. Each record holds what the pay server's query
// and the result dialogs need: the order id, the account, the goods id, the stage reached, the
// pay type, the price, the reason, the coupon and the order's extra data.
//
// Every change is written at once (not after the stores' usual delay): the moments that matter
// are the seconds between the payment and its result.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/models/pay/OrderData.h"
#include "app/utils/GameState.h"
#include "platform/value/Value.h"

namespace mj {

class PayOrderBook {
 public:
  // One kept order.
  struct Entry {
    std::int64_t uid = 0;
    std::int64_t goodsId = 0;
    Value order;  // the order's own fields: orderId, status, payType, price, reason, couponItemData, extData
  };

  // Reads the file of the current user-data folder (again when that folder changed); a damaged
  // file without a good copy is kept aside and the book starts empty.
  void open();
  // Keeps the order under the account; a record of the same order id is brought up to date and
  // stays the account's that first kept it.
  void keep(const OrderData& order, std::int64_t uid);
  // Forgets the order; nothing when it is not kept.
  void drop(const std::string& orderId);
  bool holds(const std::string& orderId) const;
  // The kept orders, oldest first.
  std::vector<Entry> entries() const;

 private:
  Value& list();
  void save();

  std::shared_ptr<GameState> state_;
  std::string path_;
  std::shared_ptr<Value> values_ = std::make_shared<Value>(Value::map());
};

}  // namespace mj
