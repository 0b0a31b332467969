/*
 * Keeps the unfinished orders as one list of records in memory and writes the whole list to the
 * state file after a change. keep and drop first call open, which loads the file of the current
 * user-data folder, then edit the list and save it. holds and entries read the list as it was last
 * loaded, so a caller that needs the current folder calls open before them. Records are matched by
 * order id alone, and new ones go to the end. open replaces values_, so a reference from list()
 * must be taken after it.
 */
#include "app/models/pay/PayOrderBook.h"

#include <algorithm>

#include "app/utils/Log.h"
#include "app/utils/StoreSettings.h"
#include "app/utils/Stores.h"
#include "app/utils/UserDataPath.h"

namespace mj {

namespace {

constexpr std::string_view kOrdersKey = "orders";
// The order's fields a later run needs; the goods come back from the goods table by their id.
constexpr std::string_view kKeptFields[] = {"orderId", "status",         "payType", "price",
                                            "reason",  "couponItemData", "extData"};

// Checks what a later run reads back: the account, the goods id to look the goods up by, and a
// non-empty order id, which is the key for keep, drop and holds.
bool wellFormed(const Value& entry) {
  return entry.isMap() && entry["uid"].isNumber() && entry["goodsId"].isNumber() && entry["order"].isMap() &&
         entry["order"]["orderId"].isString() && !entry["order"]["orderId"].str().empty() &&
         entry["order"]["status"].isNumber();
}

}  // namespace

void PayOrderBook::open() {
  const std::string path = userDataFilePath(store::kPayOrdersFileName);
  // Makes repeated calls cheap: a path already loaded is not read again, and with no path the
  // current book stays.
  if (path.empty() || (state_ && path == path_)) return;
  path_ = path;
  state_ = createUserDataState(store::kPayOrdersFileName);
  values_ = std::make_shared<Value>(Value::map());
  if (!state_) return;
  std::optional<Value> loaded = state_->load();
  if (!loaded && state_->lastLoadError() != 0 && state_->lastLoadError() != GameState::ERROR_STATE_FILE_NOT_FOUND) {
    state_->keepDamagedFileAside();
  }
  if (!loaded || !loaded->isMap()) return;
  // Records a later run could not ask about are left behind, the others kept as they stand.
  Value orders = Value::list();
  for (const Value& entry : (*loaded)[kOrdersKey].items()) {
    if (wellFormed(entry)) {
      orders.push(entry);
    } else {
      print_manager("pay order book: a record that names no order was left behind");
    }
  }
  // The filtered list lives in memory only; the file changes with the next save.
  values_->set(kOrdersKey, std::move(orders));
}

Value& PayOrderBook::list() {
  if (!(*values_)[kOrdersKey].isList()) values_->set(kOrdersKey, Value::list());
  return values_->slot(kOrdersKey);
}

void PayOrderBook::keep(const OrderData& order, std::int64_t uid) {
  open();
  const GoodsDataPtr& goods = order.getGoodsData();
  // Without goods the record could not be rebuilt, and without an id it could not be found again.
  if (!goods || order.getOrderId().empty()) return;
  Value entry = Value::map({{"uid", uid}, {"goodsId", goods->getId()}, {"order", order.getProperties(kKeptFields)}});
  Value& orders = list();
  for (Value& kept : orders.mutableItems()) {
    if (kept["order"]["orderId"].asString() != order.getOrderId()) continue;
    // The order stays the account's that bought it.
    entry.set("uid", kept["uid"]);
    // An unchanged record costs no write, so callers may report the same state repeatedly.
    if (kept == entry) return;
    kept = std::move(entry);
    save();
    return;
  }
  orders.push(std::move(entry));
  save();
}

void PayOrderBook::drop(const std::string& orderId) {
  open();
  auto& items = list().mutableItems();
  const auto before = items.size();
  items.erase(std::remove_if(items.begin(), items.end(),
                             [&](const Value& kept) { return kept["order"]["orderId"].asString() == orderId; }),
              items.end());
  // Dropping an order that was never kept leaves the file alone.
  if (items.size() != before) save();
}

bool PayOrderBook::holds(const std::string& orderId) const {
  for (const Value& kept : (*values_)[kOrdersKey].items()) {
    if (kept["order"]["orderId"].asString() == orderId) return true;
  }
  return false;
}

std::vector<PayOrderBook::Entry> PayOrderBook::entries() const {
  std::vector<Entry> out;
  for (const Value& kept : (*values_)[kOrdersKey].items()) {
    out.push_back(Entry{kept["uid"].asInt(), kept["goodsId"].asInt(), kept["order"]});
  }
  return out;
}

void PayOrderBook::save() {
  if (!state_) {
    print_manager("pay order book: no user-data folder, the open orders are not kept");
    return;
  }
  // Written now: a kill in the next second must find the order.
  if (!state_->save(*values_)) print_manager("pay order book: the open orders could not be written");
}

}  // namespace mj
