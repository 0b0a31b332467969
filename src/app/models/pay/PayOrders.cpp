// The payment manager's orders: applying updates stage by stage, polling the pay server, the
// server's pushed result, the effects of a paid order and the pay record.
#include <cstdio>

#include "app/GlobalMgr.h"
#include "app/configs/BuildConfig.h"
#include "app/configs/OrderStatusConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/goods/GoodsManager.h"
#include "app/models/pay/PayManager.h"
#include "app/network/NetCode.h"
#include "app/network/Network.h"
#include "app/utils/Log.h"
#include "app/utils/RZTime.h"
#include "app/utils/Stores.h"

namespace mj {

namespace {

// kSubmitOrderFailed belongs here because updateOrderData reports all three outcomes, though it
// starts polling only for the other two.
bool isSubmission(int status) {
  return status == OrderStatus::kSubmitOrderSucceeded || status == OrderStatus::kSubmitOrderFailed ||
         status == OrderStatus::kSubmitOrderUnkown;
}

// Narrower than the test in noteOrderState: an order at kCallPaySucceeded is kept in the book but
// is not polled, and pollingOrder would take it off its list.
bool isOpenStatus(int status) {
  return status == OrderStatus::kSubmitOrderSucceeded || status == OrderStatus::kSubmitOrderUnkown;
}

// A copy is needed because updateOrderData compares the update with the stored order. Changing the
// stored object first would make both stages equal, and the failure would be ignored as a repeat.
OrderDataPtr failedCopy(const OrderData& order, const std::string& text) {
  auto copy = std::make_shared<OrderData>(order);
  copy->setStatus(OrderStatus::kPayFailed);
  copy->setErrorMsg(text);
  return copy;
}

}  // namespace

// Appends without looking for a record of the same id; getProperOrderData chooses between
// duplicates later.
void PayManager::addOrderData(const OrderDataPtr& order) {
  if (!order) return;
  orders_.push_back(order);
  noteOrderState(*order);
}

// Brings the book in line with the order's present status, so it must run after each status change
// that matters to a later run. Open orders are written or refreshed. Anything else that has an id
// is dropped, including an open order without goods or with an id shorter than
// kMinPolledOrderIdLength.
void PayManager::noteOrderState(const OrderData& order) {
  const int status = order.getStatus();
  const bool open = status == OrderStatus::kCallPaySucceeded || isOpenStatus(status);
  // Only an order the pay server can be asked about is worth keeping for a later run.
  if (open && order.getGoodsData() && order.getOrderId().size() >= kMinPolledOrderIdLength) {
    // The current uid counts only for a new record; keep() retains the uid of an existing one.
    orderBook_.keep(order, commerceServices().uid());
  } else if (!order.getOrderId().empty()) {
    orderBook_.drop(order.getOrderId());
  }
}

// Rebuilds the book's orders and puts them back into polling. An order left at kCallPaySucceeded
// becomes kSubmitOrderUnkown, since pollingOrder asks only about the two open states. If the
// server then answers NO_FOUND_ORDER, that state fails at the first answer and the record is
// dropped. Calling this again is harmless for orders already in orders_.
void PayManager::resumeOpenOrders() {
  orderBook_.open();
  const std::int64_t uid = commerceServices().uid();
  // entries() returns a separate vector, so noteOrderState may change the book while this loop
  // runs.
  for (const PayOrderBook::Entry& entry : orderBook_.entries()) {
    const std::string orderId = entry.order["orderId"].asString();
    if (getProperOrderData(orderId)) continue;  // this run holds it already
    GoodsDataPtr goods = gMgr().getGoodsManager().getGoodsWithId(entry.goodsId);
    if (!goods) {
      print_manager("kept order %s names goods %lld this build does not sell; kept for a later build", orderId,
                    static_cast<long long>(entry.goodsId));
      continue;
    }
    // Bean goods are settled on the device; the pay server answers about the account asking.
    const bool bean = goods->isBean();
    // The query sends the current uid, so another account's order is skipped. Its record stays in
    // the book for a time when that account is logged in.
    if (!bean && (uid == 0 || entry.uid != uid)) continue;
    auto order = OrderData::make(entry.order);
    order->setGoodsData(goods);
    order->setPollingCount(0);
    // The earlier run never heard how its pay screen ended.
    if (order->getStatus() == OrderStatus::kCallPaySucceeded) order->setStatus(OrderStatus::kSubmitOrderUnkown);
    // Being in resumed_ changes three later steps: failOpenOrder closes the order without a result
    // message, queryUnanswered sends no pending message, and ALREADY_GET_ORDER leads to a grant.
    resumed_.insert(orderId);
    orders_.push_back(order);
    print_manager("open order of an earlier run taken up: %s", order->tostring());
    if (bean && order->getStatus() == OrderStatus::kSubmitOrderSucceeded) {
      // Bean goods need no server confirmation: paid, as in the run that started it, once the
      // first screen has settled.
      commerceLater(kFirstPollDelay, alive_, [this, order] {
        // The stored order keeps its open status until this copy is applied; otherwise
        // updateOrderData would see no later stage and skip the grant. The record also stays in
        // the book until then, so a run that ends during the delay leaves it for the next one.
        auto paid = std::make_shared<OrderData>(*order);
        paid->setStatus(OrderStatus::kPaySucceeded);
        updateOrderData(paid);
      });
      continue;
    }
    noteOrderState(*order);
    // Marks the goods as having an order under way; updateOrderData or failOpenOrder clears it at
    // the final result.
    confirmedGoods_[goods->getId()] = true;
    addPollingOrderData(order);
  }
}

// Ends an order that got no result. One bought in this run goes through updateOrderData, with its
// report and messages. A resumed one is closed quietly: status, text, goods mark and book record
// are changed directly, and no event is sent.
void PayManager::failOpenOrder(const OrderDataPtr& order, const std::string& text) {
  if (!order) return;
  const std::string orderId = order->getOrderId();
  if (!resumed_.count(orderId)) {
    updateOrderData(failedCopy(*order, text));
    return;
  }
  OrderDataPtr kept = getProperOrderData(orderId);
  if (!kept) kept = order;
  kept->setStatus(OrderStatus::kPayFailed);
  kept->setErrorMsg(text);
  if (const GoodsDataPtr& goods = kept->getGoodsData()) confirmedGoods_[goods->getId()] = false;
  orderBook_.drop(orderId);
  print_manager("kept order of an earlier run unknown to the pay server, dropped: %s", kept->tostring());
}

void PayManager::queryUnanswered(const OrderDataPtr& order) {
  if (!order) return;
  // It waits behind the other open orders: one that cannot be answered does not hold them up.
  auto it = std::find(polling_.begin(), polling_.end(), order);
  // With A, B and C waiting and A unanswered, the list becomes B, C, A, so the next pass begins
  // with B. An order that has already left the list is not put back.
  if (it != polling_.end()) {
    polling_.erase(it);
    polling_.push_back(order);
  }
  const std::string orderId = order->getOrderId();
  const OrderDataPtr kept = getProperOrderData(orderId);
  // The stored order decides, not the queried object: a result may have arrived by push while the
  // query was out.
  if (!kept || !kept->getGoodsData() || !isOpenStatus(kept->getStatus())) return;
  // Told once an order, and only of this run's purchases.
  if (resumed_.count(orderId) || !toldPending_.insert(orderId).second) return;
  bus().sendMsg("kOrderResultPending", Value::map({{"data", kept->toTable()}, {"orderId", orderId}}));
}

// Among several records of one id, returns the one with the highest stage number, which is the
// least advanced; on a tie the first added stays. An empty id matches nothing, so orders without
// an id are never merged.
OrderDataPtr PayManager::getProperOrderData(const std::string& orderId) const {
  if (orderId.empty()) return nullptr;
  OrderDataPtr best;
  for (const auto& order : orders_) {
    if (order->getOrderId() != orderId) continue;
    if (!best || orderCompare(*order, *best)) best = order;
  }
  return best;
}

// Stage numbers fall as an order advances, so true means that a is behind b. With a at stage 3 and
// b at stage 2 the result is true; with equal stages it is false both ways.
bool PayManager::orderCompare(const OrderData& a, const OrderData& b) {
  return OrderStatus::stageOf(a.getStatus()) > OrderStatus::stageOf(b.getStatus());
}

// Goods may be missing, in which case goodsId goes out as 0 and isFirstGift as false.
void PayManager::reportOrder(std::string_view event, const OrderData& order) {
  const GoodsDataPtr& goods = order.getGoodsData();
  commerceServices().report(
      event, Value::map({{"reason", order.getReason()},
                         {"goodsId", goods ? goods->getId() : 0},
                         {"price", order.getPrice()},
                         {"orderId", order.getOrderId()},
                         {"status", order.getStatus()},
                         {"payType", order.getPayType()},
                         {"errMsg", order.getErrorMsg()},
                         {"payname", order.getPayname()},
                         {"errcode", order.getErrCode()},
                         {"isFirstGift", goods ? gMgr().getGoodsManager().isHaveFirstGift(*goods) : false}}));
}

// The one path by which a result takes effect: find the stored order, accept only progress, merge,
// update the book, then start polling or grant and report, and tell listeners last. Because a
// repeated final state is no progress, a paid order that comes both by push and by poll is granted
// once. Callers must pass a separate object, not the stored order with its status already changed.
OrderDataPtr PayManager::updateOrderData(const OrderDataPtr& update) {
  if (!update) return nullptr;
  // An update without a state this client knows would count as the latest stage and overwrite
  // the open order, and the final result would then be ignored: it is refused.
  if (OrderStatus::stageOf(update->getStatus()) == 0) {
    print_manager("order update of an unknown state refused: %s", update->tostring());
    return nullptr;
  }
  OrderDataPtr kept = getProperOrderData(update->getOrderId());
  if (kept) {
    // Only a later stage applies: a late or repeated result is ignored.
    if (!orderCompare(*kept, *update)) return kept;
    // Only the result fields are taken over. Goods, price, pay type and reason stay those of the
    // stored order, so a server answer need not carry them.
    if (kept != update) {
      kept->setStatus(update->getStatus());
      kept->setErrorMsg(update->getErrorMsg());
      kept->setAwardData(update->getOwnAward());
      kept->setPayname(update->getPayname());
      kept->setErrCode(update->getErrCode());
      kept->setRebateItems(update->getRebateItems());
      kept->setRebateBuff(update->getRebateBuff());
    }
  } else {
    orders_.push_back(update);
    kept = update;
  }
  const GoodsDataPtr goods = kept->getGoodsData();
  // Everything below needs the goods. An update without them and without a stored order stays in
  // orders_ but has no further effect.
  if (!goods) return nullptr;
  const int status = update->getStatus();
  print_manager("order update %s", kept->tostring());
  // The book is updated before the grants, so a paid order has been dropped from it by the time
  // beans and records are added.
  noteOrderState(*kept);
  if (isSubmission(status)) {
    if (status != OrderStatus::kSubmitOrderFailed) {
      confirmedGoods_[goods->getId()] = true;
      addPollingOrderData(kept);
    }
    reportOrder("stLEPayOrderStatus", *kept);
  }
  if ((status == OrderStatus::kSubmitOrderSucceeded || status == OrderStatus::kPaySucceeded) &&
      update->getPayType() > 0) {
    setDefaultPayType(update->getPayType());
  }
  if (status == OrderStatus::kPayFailed || status == OrderStatus::kPaySucceeded) {
    // Both final results free the goods for another purchase.
    confirmedGoods_[goods->getId()] = false;
    if (status == OrderStatus::kPaySucceeded) {
      CommerceServices& s = commerceServices();
      didPaySuccussful(*kept);
      // Raises the local record at once; the server's list replaces it when the request below is
      // answered.
      addRecord(goods->getId());
      requestGetPayRecord();
      s.marqueeRecharge(*goods);
      const double beans = goods->getGainBeanCount(false);
      // The cast cuts off a fraction: 1500.7 beans are added as 1500.
      if (beans > 0) s.addBean(static_cast<std::int64_t>(beans));
    }
    reportOrder("stLEPayResult", *kept);
  }
  // Sent after the book, the record and the grants, so listeners that read them see the new state.
  bus().sendMsg("kDidUpdateOrderResult", Value::map({{"data", kept->toTable()}, {"orderId", kept->getOrderId()}}));
  return kept;
}

// Goods that were never marked count as not confirmed, and the lookup adds no entry.
bool PayManager::getDidConfirmedOrderByGoodsId(std::int64_t goodsId) const {
  auto it = confirmedGoods_.find(goodsId);
  return it != confirmedGoods_.end() && it->second;
}

void PayManager::setDidConfirmedOrderByGoodsId(std::int64_t goodsId, bool confirmed) {
  confirmedGoods_[goodsId] = confirmed;
}

// The goods id is padded to at least three digits: uid 42 and goods 7 give the prefix followed by
// "42007", while goods 1234 keep all four digits.
std::string PayManager::payCountKey(std::int64_t goodsId) const {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%03lld", static_cast<long long>(goodsId));
  return std::string(kDidPayPrefix) + std::to_string(commerceServices().uid()) + buf;
}

// Reading may also write: a count under the older key moves to whichever account is current at the
// first read. Missing goods ids share the key of id 0, and a missing count reads as 0.
std::int64_t PayManager::getPayCount(std::optional<std::int64_t> goodsId) {
  const std::int64_t id = goodsId.value_or(0);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%03lld", static_cast<long long>(id));
  const std::string oldKey = std::string(kDidPayPrefix) + buf;
  const std::string key = payCountKey(id);
  const Value old = getValue(oldKey);
  if (!old.isAbsent()) {
    // Counts of the older key without the uid move to the player's own key once.
    setValue(key, old);
    setValue(oldKey, Value());
  }
  return getValue(key, Value(0)).asInt();
}

void PayManager::setPayCount(std::optional<std::int64_t> goodsId, std::int64_t count) {
  // Reading first also moves an older count over, so a later read cannot put it on top of the
  // value written here.
  if (getPayCount(goodsId) == count) return;
  setValue(payCountKey(goodsId.value_or(0)), count);
}

bool PayManager::getTodayDidPay() { return getTodayValue(kTodayDidPay, Value(false)).truthy(); }

void PayManager::setTodayDidPay(bool flag) {
  if (getTodayDidPay() != flag) setTodayValue(kTodayDidPay, flag);
}

// Runs the local effects of a payment: count, today's flag and the notices to the other services.
// It has no guard against a second call and relies on updateOrderData to call it once for an
// order.
void PayManager::didPaySuccussful(const OrderData& order) {
  CommerceServices& s = commerceServices();
  if (order.getPayType() > 0) setDefaultPayType(order.getPayType());
  const GoodsDataPtr& goods = order.getGoodsData();
  const std::int64_t goodsId = goods ? goods->getId() : 0;
  setPayCount(goodsId, getPayCount(goodsId) + 1);
  setTodayDidPay(true);
  if (goods && goods->getPackageId() == kTablePropsPackageId) setTodayValue(kUseNodeCloseByHandCount, 0);
  double amount = order.getPrice();
  // Falls back to the goods' own price when the order has none, then to 0. The negated test also
  // catches a NaN price.
  if (!(amount > 0)) amount = goods && goods->getRmb() > 0 ? goods->getRmb() : 0;
  s.aiDidCharge(goodsId, amount);
  // The amount is scaled here but not for aiDidCharge: a price of 6 goes there as 6 and into this
  // map as 600.
  const Value charge = Value::map({{"goodsId", goodsId}, {"rmb", amount * 100}});
  s.znDidCharge(charge);
  s.chargeProtectTable();
  s.miniGameDidCharge(charge);
}

// ---- polling

void PayManager::addPollingOrderData(const OrderDataPtr& order) {
  // Ids below the minimum length are not polled, the same limit that noteOrderState uses for the
  // book. The list compares pointers, so the stored object itself should be passed.
  if (!order || order->getOrderId().size() < kMinPolledOrderIdLength) return;
  if (std::find(polling_.begin(), polling_.end(), order) == polling_.end()) polling_.push_back(order);
  startPollingOrder();
}

void PayManager::startPollingOrder() {
  // pollTimer_ also serves as the mark that polling runs. An order added meanwhile arms nothing
  // new and waits for the next tick.
  if (pollTimer_ != kNoCommerceTimer) return;
  firstPollTimer_ = commerceLater(kFirstPollDelay, alive_, [this] {
    firstPollTimer_ = kNoCommerceTimer;
    pollingOrder();
  });
  pollTimer_ = commerceLater(kPollPeriod, alive_, [this] { pollTick(); });
}

void PayManager::pollTick() {
  pollTimer_ = kNoCommerceTimer;
  // Re-armed first: a tick that finds nothing to ask stops it again.
  pollTimer_ = commerceLater(kPollPeriod, alive_, [this] { pollTick(); });
  pollingOrder();
}

void PayManager::stopPollingOrder() {
  commerceCancel(pollTimer_);
  commerceCancel(firstPollTimer_);
}

// One pass over the waiting orders: it sends at most one query, collects the orders that are
// finished or out of polls, and stops the timers when none is open. If A's query is still out, the
// pass asks about B.
void PayManager::pollingOrder() {
  bool queried = false;
  bool open = false;
  std::vector<OrderDataPtr> leaving;
  // Walks a copy because failing an order or a query that cannot be sent may change polling_
  // during the loop.
  const std::vector<OrderDataPtr> walk = polling_;
  for (const auto& order : walk) {
    if (isOpenStatus(order->getStatus())) {
      if (order->getPollingCount() >= kMaxPolls) {
        leaving.push_back(order);
        failOpenOrder(order, "查询不到结果");
        continue;
      }
      open = true;
      // One query an order at a time; the tick asks about the next order meanwhile.
      if (!queried && !querying_.count(order)) {
        queried = true;
        requestOrderResultJson(order);
      }
    } else {
      leaving.push_back(order);
    }
  }
  // Removed by pointer rather than by position, since queryUnanswered may have reordered the list.
  for (const auto& order : leaving) {
    auto it = std::find(polling_.begin(), polling_.end(), order);
    if (it != polling_.end()) polling_.erase(it);
  }
  // Polling goes on while an order is open, also while its query is still out.
  if (!open) stopPollingOrder();
}

bool PayManager::isQueryingOrder(const std::string& orderId) const {
  for (const auto& order : querying_) {
    if (order->getOrderId() == orderId) return true;
  }
  return false;
}

// Asks the pay server about one order. querying_ holds the order while its query is out, which
// prevents a second one; the callback or a failed send takes it out again.
bool PayManager::requestOrderResultJson(const OrderDataPtr& order) {
  if (!order || querying_.count(order)) return true;
  CommerceServices& s = commerceServices();
  const std::string url =
      s.payBaseUrl() + "/user/order?orderId=" + percentEncode(order->getOrderId()) + "&uid=" + std::to_string(s.uid());
  std::weak_ptr<int> alive = alive_;
  auto request = network::createHTTPRequest(
      [this, alive, order](HttpRequest& done) {
        // The request can outlive the manager, so this test comes before any use of its members.
        if (alive.expired()) return;
        querying_.erase(order);
        // 0 stands for no usable answer: a failed exchange, a body that is no JSON object, a code
        // that is no number, or an exception. It leads to queryUnanswered and does not count as a
        // poll.
        int code = 0;
        OrderDataPtr answer;
        try {
          const bool exchanged =
              done.readyState() == HttpRequest::kDone && done.status() >= 200 && done.status() <= 206;
          const auto json = exchanged ? Value::parseJson(done.responseText()) : std::nullopt;
          if (json && json->isMap() && (*json)["code"].isNumber()) {
            code = static_cast<int>((*json)["code"].asInt());
            if (code == NetCode::OK && (*json)["order"].isMap()) answer = OrderData::create((*json)["order"]);
          } else if (exchanged) {
            print_http("pay server answer for an order is no JSON object");
          }
        } catch (const std::exception& e) {
          print_http("pay server answer refused: %s", e.what());
          code = 0;
          answer = nullptr;
        }
        responseOrderResultJson(code, answer, order);
      },
      url, "POST");
  if (!request) return true;
  request->setRequestHeader("Content-type", "application/x-www-form-urlencoded");
  request->setTimeout(kOrderQueryTimeout);
  // Marked before sending, so the erase in the callback cannot come ahead of it and leave the
  // order marked for good.
  querying_.insert(order);
  if (!s.sendHttp(request)) {
    print_http("pay server query not sent");
    querying_.erase(order);
    queryUnanswered(order);
  }
  return true;
}

// Sorts the answer by code. OK with an order applies it, NO_FOUND_ORDER counts towards failure,
// ALREADY_GET_ORDER closes the order as paid, and 0 moves it to the back. A code that fits no
// branch changes nothing, so the order is asked about again.
void PayManager::responseOrderResultJson(int code, const OrderDataPtr& answer, const OrderDataPtr& queried) {
  if (!queried) return;
  const bool knownState = answer && OrderStatus::stageOf(answer->getStatus()) != 0;
  if (code == NetCode::OK && answer && !knownState) {
    print_manager("pay server answer of an unknown state ignored: %s", answer->tostring());
  } else if (code == NetCode::OK && answer) {
    updateOrderData(answer);
    didPayErrorCode(answer->getPayname(), answer->getErrCode());
    // The queried object may differ from the stored one that was just updated; without this it
    // would stay open and be polled further.
    queried->setStatus(answer->getStatus());
    if (queried->getGoodsData()) noteOrderState(*queried);
  } else if (code == NetCode::SHOP::NO_FOUND_ORDER) {
    // Only the pay server's word that it knows no such order counts towards the three.
    queried->setPollingCount(queried->getPollingCount() + 1);
    // An order whose submission outcome is unknown fails at the first such answer, while one at
    // kSubmitOrderSucceeded outlasts kMaxPolls - 1 of them.
    if (queried->getStatus() == OrderStatus::kSubmitOrderUnkown) {
      failOpenOrder(queried, "支付失败");
    } else if (queried->getPollingCount() >= kMaxPolls && isOpenStatus(queried->getStatus())) {
      failOpenOrder(queried, "查询不到结果");
    }
  } else if (code == NetCode::SHOP::ALREADY_GET_ORDER) {
    if (resumed_.count(queried->getOrderId()) && isOpenStatus(queried->getStatus())) {
      // Delivered while the run that bought it was gone: this run grants and tells it, once.
      auto paid = std::make_shared<OrderData>(*queried);
      paid->setStatus(OrderStatus::kPaySucceeded);
      updateOrderData(paid);
    }
    // Also reached by orders of this run, which are only closed here and dropped from the book,
    // with no grant.
    queried->setStatus(OrderStatus::kPaySucceeded);
    noteOrderState(*queried);
  } else if (code == 0) {
    queryUnanswered(queried);
  }
}

// Applies a result pushed by the server. Any status other than paid is turned into kPayFailed, so
// a push cannot leave an order open. A missing order is treated as an empty one.
void PayManager::onPublishPayResult(const OrderDataPtr& pushed) {
  OrderDataPtr order = pushed ? pushed : OrderData::make(Value::map());
  // A push is always final.
  if (order->getStatus() != OrderStatus::kPaySucceeded) order->setStatus(OrderStatus::kPayFailed);
  if (order->getErrorMsg().empty()) order->setErrorMsg("支付失败");
  updateOrderData(order);
  didPayErrorCode(order->getPayname(), order->getErrCode());
  if (order->getStatus() == OrderStatus::kPaySucceeded) clearPayErrorCodeScore();
}

// ---- the pay record

CommerceSend PayManager::requestGetPayRecord() {
  return sendCommerceRequest(REQUEST_SHOP_GET_PAY_RECORD, Value::map({{"uid", commerceServices().uid()}}), alive_,
                             [this](RequestBase& answered) { responseGetPayRecord(answered); });
}

// A failed answer keeps the old record, while an OK answer without a list empties it. The message
// goes out either way, so it does not tell listeners that the request succeeded.
void PayManager::responseGetPayRecord(RequestBase& answered) {
  if (answered.getCode() == NetCode::OK) {
    const Value& shops = answered.getResponseModel()["shops"];
    payRecord_ = shops.isList() ? shops : Value::list();
  }
  bus().sendMsg("responseGetPayRecord");
}

// Counts the purchase locally without waiting for the server: goods bought twice before go from
// count 2 to 3, and new goods start at 1.
void PayManager::addRecord(std::int64_t goodsId) {
  if (!payRecord_.isList()) payRecord_ = Value::list();
  const std::int64_t now = RZTime::GetCurrentTime();
  bool found = false;
  for (Value& entry : payRecord_.mutableItems()) {
    if (entry["id"].asInt() != goodsId) continue;
    found = true;
    entry.set("count", entry["count"].asInt() + 1);
    entry.set("lastPayTime", now);
  }
  if (!found) payRecord_.push(Value::map({{"count", 1}, {"id", goodsId}, {"lastPayTime", now}}));
}

bool PayManager::isGoodsHavetoPayRecord(std::int64_t goodsId) const {
  for (const Value& entry : payRecord_.items()) {
    if (entry["id"].asInt() == goodsId) return true;
  }
  return false;
}

}  // namespace mj
