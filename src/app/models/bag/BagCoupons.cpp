// The bag manager's coupons: the coupon switch and rules, the best coupon for a price, locking
#include <algorithm>
// a coupon to an order and unlocking it after a failed payment, and the coupon package.
#include "app/configs/ProtoConfig.h"
#include "app/configs/fromExcel/ItemTables.h"
#include "app/models/bag/BagManager.h"
#include "app/network/NetCode.h"
#include "app/network/RequestBase.h"
#include "app/utils/Log.h"
#include "app/utils/RZTime.h"
#include "app/utils/UmengConfig.h"

namespace mj {

namespace {
constexpr std::string_view kQueryCoupon = "backpack_query_coupon";
constexpr std::string_view kGetCoupon = "backpack_get_coupon";
}  // namespace

// couponEnabled_ can only turn coupons off: a stored false wins at once, while true or no value
// still leaves the decision to the kConfigBagCouponOpen switch.
bool BagManager::isCouponOpen() {
  if (couponEnabled_ && !*couponEnabled_) return false;
  return commerceServices().paramSwitch(kConfigBagCouponOpen);
}

// Fills coupons_ on the first call and returns the same map afterwards, so the table is not loaded
// again while coupons_ is set. The caller gets a reference into the manager, not a copy.
const std::map<std::int64_t, std::shared_ptr<CouponData>>& BagManager::getCouponDataDict() {
  if (!coupons_) {
    coupons_.emplace();
    const excel::CouponTable table = excel::CouponTable::load();
    for (const auto& [id, row] : table.all()) {
      // A row with id 0 is left out, so looking up id 0 finds no rule.
      if (id == 0) continue;
      (*coupons_)[id] = CouponData::create(
          Value::map({{"itemId", row.itemId}, {"deductible", row.deductible}, {"limit", row.limit}}));
    }
  }
  return *coupons_;
}

std::shared_ptr<CouponData> BagManager::getCouponDataWithId(std::int64_t itemId) {
  const auto& d = getCouponDataDict();
  auto it = d.find(itemId);
  return it == d.end() ? nullptr : it->second;
}

// An item that is no coupon also gives 0, so a 0 here does not prove that a rule exists.
std::int64_t BagManager::getCouponDeductible(std::int64_t itemId) {
  const auto rule = getCouponDataWithId(itemId);
  return rule ? rule->getDeductible() : 0;
}

// Walks the owned entries in list order and keeps the best usable coupon so far; null means that
// none fits the price. With usable coupons deducting 300, 500 and 500, the last two ending at 2000
// and 1000, the choice moves from the first to the second on the amount and then to the third on
// the earlier end.
BagItemPtr BagManager::getCouponItemDataWithPrice(std::int64_t priceFen) {
  if (!items_ || items_->empty()) return nullptr;
  BagItemPtr best;
  std::int64_t bestDeductible = 0;
  for (const auto& entry : *items_) {
    const auto rule = getCouponDataWithId(entry->id);
    // Ordinary items drop out here because they have no coupon rule.
    if (!rule || !rule->enableWithPrice(priceFen)) continue;
    // An end time of 0 means there is none. On equal deductions the end times decide only if both
    // entries have one; otherwise the entry found first stays.
    const bool better = !best || rule->getDeductible() > bestDeductible ||
                        (rule->getDeductible() == bestDeductible && best->endTimeOrZero() > 0 &&
                         entry->endTimeOrZero() > 0 && entry->endTimeOrZero() < best->endTimeOrZero());
    if (better) {
      best = entry;
      bestDeductible = rule->getDeductible();
    }
  }
  return best;
}

CommerceSend BagManager::requestCouponLockOrderId(std::int64_t uid, const BagItemPtr& coupon,
                                                  const std::string& orderId) {
  // A refusal returns before anything is sent, so no responseCouponLockOrderId event follows it.
  if (!coupon || orderId.empty()) return CommerceSend::refused("参数错误");
  Value data = Value::map({{"uid", uid}, {"id", coupon->id}, {"orderId", orderId}});
  // The bid key is added only when the entry has one, so it is absent from the request rather than
  // sent empty.
  if (coupon->bid) data.set("bid", *coupon->bid);
  return sendCommerceRequest(
      REQUEST_BAG_COUPON_LOCK_ORDER, std::move(data), alive_, [this, coupon, orderId](RequestBase& answered) {
        const int code = answered.getCode();
        if (code == NetCode::OK) {
          // The coupon leaves the bag with the order: it must not be reported as run out.
          removeWillOverItem(coupon->id, coupon->bid);
        } else if (code == NetCode::USR::COUPON_NOT_EXISTS || code == NetCode::USR::COUPON_USING) {
          // Either code means the coupon can no longer be spent, so a count of 0 takes it out of
          // the local list. needUpdate_ has to be set before updateBagInfo, which returns without
          // a request while the list is loaded and not marked stale.
          updateItemCount(coupon->id, 0, coupon->bid, 0);
          needUpdate_ = true;
          updateBagInfo();
        }
        // The order names the purchase waiting for this lock: the answer may come after another began.
        post("responseCouponLockOrderId",
             Value::map({{"code", code}, {"data", coupon->totable()}, {"orderId", orderId}}));
      });
}

// Every code but these two ends in the general error text, even OK, so this is meant for a lock
// that has failed.
std::string BagManager::couponLockFailText(int code, const std::string& couponName) {
  if (code == NetCode::USR::COUPON_NOT_EXISTS) return couponName + "已过期";
  if (code == NetCode::USR::COUPON_USING) return couponName + "已被使用";
  return "使用" + couponName + "出错";
}

// An order stays in unlockOrders_ until an answer settles it. Adding one sends all waiting orders
// again, so earlier failures get another try here, as they do in didReceiveSelfInfo.
void BagManager::addCouponUnlockOrder(const std::string& orderId) {
  if (orderId.empty()) return;
  unlockOrders_.push_back(orderId);
  couponUnlockAllOrderId();
}

void BagManager::removeCouponUnlockOrderId(const std::string& orderId) {
  auto it = std::find(unlockOrders_.begin(), unlockOrders_.end(), orderId);
  if (it != unlockOrders_.end()) unlockOrders_.erase(it);
}

void BagManager::couponUnlockAllOrderId() {
  // The loop runs over a copy because an answer erases its order from unlockOrders_, which would
  // break a walk over the list itself.
  const std::vector<std::string> orders = unlockOrders_;
  for (const std::string& orderId : orders) requestCouponUnlockOrderId(uid(), orderId);
}

CommerceSend BagManager::requestCouponUnlockOrderId(std::int64_t uid, const std::string& orderId) {
  return sendCommerceRequest(REQUEST_BAG_COUPON_UNLOCK_ORDER, Value::map({{"uid", uid}, {"orderId", orderId}}), alive_,
                             [this, orderId](RequestBase& answered) {
                               const int code = answered.getCode();
                               // COUPON_ORDER_ERROR ends the retries just as OK does. After any
                               // other code the order stays in the list for the next round.
                               if (code == NetCode::OK || code == NetCode::USR::COUPON_ORDER_ERROR) {
                                 removeCouponUnlockOrderId(orderId);
                               }
                               post("responseCouponUnlockOrderId", Value::map({{"code", code}}));
                             });
}

CommerceSend BagManager::requestQueryCoupon() {
  if (!isCouponOpen()) return CommerceSend::refused("抵用券未开启");
  // The old package is dropped before asking, so until the answer comes checkCouponPackageOver
  // reports it as over.
  couponInfo_ = Value();
  return sendCommerceRequest(kQueryCoupon, Value::map(), alive_, [this](RequestBase& answered) {
    couponInfo_ = answered.getCode() == NetCode::OK ? answered.getResponseModel() : Value();
    post("handle_query_coupon");
  });
}

CommerceSend BagManager::requestGetCoupon(const Value& packageId) {
  if (!isCouponOpen()) return CommerceSend::refused("抵用券未开启");
  couponInfo_ = Value();
  return sendCommerceRequest(kGetCoupon, Value::map({{"id", packageId}}), alive_, [this](RequestBase& answered) {
    if (answered.getCode() != NetCode::OK) {
      // After a failed claim the package is queried again, so listeners get handle_query_coupon
      // instead of handle_get_coupon.
      requestQueryCoupon();
      return;
    }
    const AwardDataPtr award = AwardData::create(answered.getResponseModel());
    post("handle_get_coupon",
         Value::map({{"data", award ? award->getProperties({"items", "vipItems", "firstItems"}) : Value()}}));
  });
}

// True means there is no package to show: a missing id or a couponTime that is not a number counts
// as over too. With couponTime 1000 the package still holds at 1000 and is over at 1001.
bool BagManager::checkCouponPackageOver() {
  if (!couponInfo_.isMap() || !couponInfo_.has("id")) return true;
  if (!couponInfo_["couponTime"].isNumber()) return true;
  if (couponInfo_["couponTime"].asInt() < RZTime::GetCurrentTime()) {
    // With coupons open, this query clears couponInfo_, so further calls stop at the first test
    // and do not send a query each time.
    requestQueryCoupon();
    return true;
  }
  return false;
}

bool BagManager::checkCouponExistByShowWay(const Value& way) {
  if (!way.isNumber() || !isCouponOpen()) return false;
  for (const Value& w : couponInfo_["showWayTypes"].items()) {
    if (w.isNumber() && w.asInt() == way.asInt()) return true;
  }
  return false;
}

}  // namespace mj
