// The payment manager's pay types and the start of a payment; orders are in PayOrders.cpp and
// the limits in PayLimits.cpp.
#include "app/models/pay/PayManager.h"

#include <charconv>

#include "app/GlobalMgr.h"
#include "app/configs/OrderStatusConfig.h"
#include "app/configs/PayTypeIdConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/configs/fromExcel/GoodsTables.h"
#include "app/models/account/AccountNames.h"
#include "app/models/bag/BagManager.h"
#include "app/models/goods/GoodsManager.h"
#include "app/network/NetCode.h"
#include "app/network/Publishes.h"
#include "app/network/RequestBase.h"
#include "app/utils/Log.h"
#include "app/utils/RZTime.h"
#include "app/utils/Stores.h"
#include "app/utils/UmengConfig.h"
#include "app/utils/bridge/AppMiddleMgr.h"
#include "app/utils/bridge/HostCallbacks.h"

namespace mj {

MJ_DEFINE_MANAGER(PayManager)

namespace {

// The whole text must be a number: "12" gives 12, while "12a", " 12" and the empty text give
// nothing.
std::optional<double> numberOf(std::string_view text) {
  double v = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, v);
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return v;
}

}  // namespace

PayManager::PayManager() = default;

// The two poll timers are held by id and must be cancelled by hand; the other delayed calls here
// are handed alive_ instead.
PayManager::~PayManager() {
  commerceCancel(pollTimer_);
  commerceCancel(firstPollTimer_);
}

// Starts from empty order and polling lists, so nothing of an earlier session is polled or
// matched. The stored limits and the configuration read so far are kept.
void PayManager::init() {
  ManagerBase::init();
  orders_.clear();
  confirmedGoods_.clear();
  polling_.clear();
  querying_.clear();
  toldPending_.clear();
  resumed_.clear();
  limitedTypes_.clear();
  std::weak_ptr<int> alive = alive_;
  // The bridge holds this handler, so it tests the weak pointer before it touches the manager.
  gAppMiddleMgr().hostCallbacks().setDidPayHandler([this, alive](const NativePayResult& result) {
    if (!alive.expired()) didPay(result);
  });
  // The orders an earlier run left open, of the account last logged in on this device; after
  // the start-up step that made the manager (their goods ask the manager of their pay types).
  commerceLater(0.0, alive_, [this] { resumeOpenOrders(); });
}

void PayManager::initEventListener() {
  ManagerBase::initEventListener();
  // Every login and reconnection: the account's kept orders are asked about (again).
  bus().regMsg(
      *this,
      [this](const MsgEvent& e) {
        // A message without a code reads as -1 and is not taken for a success.
        if (e.msg["code"].asInt(-1) == NetCode::OK) resumeOpenOrders();
      },
      kEventDidResponseSelfInfo);
}

void PayManager::clear() {
  // Unhooked before the base class clears, so no native result reaches a cleared manager; init
  // sets the handler again.
  gAppMiddleMgr().hostCallbacks().setDidPayHandler({});
  ManagerBase::clear();
}

void PayManager::initPublishListener() {
  publisherArr_.push_back(std::make_shared<PublishOrder>(
      [this](PublishBase& push) { onPublishPayResult(static_cast<PublishOrder&>(push).getResponseModel()); }, bus()));
}

// ---- pay types

void PayManager::initConfig() {
  const CommerceServices& s = commerceServices();
  excel::PayTypeTable::OtherPayNames other;
  other.name = s.paramText(kConfigPayOtherName);
  other.icon = s.paramText(kConfigPayOtherIcon);
  other.smallIcon = s.paramText(kConfigPayOtherIconSmall);
  const excel::PayTypeTable table = excel::PayTypeTable::load(other);
  payTypes_.emplace();
  for (const auto& [id, row] : table.all()) {
    // Type 0 is left out because getDefaultPayType uses it for "no type".
    if (id == 0) continue;
    (*payTypes_)[id] = PayTypeData::make(Value::map({{"id", row.id},
                                                     {"name", row.name},
                                                     {"icon", row.icon},
                                                     {"smallIcon", row.smallIcon},
                                                     {"discount", row.discount}}));
  }
  // Called for its loading only: the error scores are then in memory before the first payment
  // needs them.
  getPayErrorCodeMap();
}

const std::map<std::int64_t, std::shared_ptr<PayTypeData>>& PayManager::getPayTypeDataDict() {
  if (!payTypes_) initConfig();
  return *payTypes_;
}

// A missing id and an unknown one both give null, and parsePayTypeList drops the types this
// answers with null.
std::shared_ptr<PayTypeData> PayManager::getPayTypeDataWithId(std::optional<std::int64_t> id) {
  if (!id) return nullptr;
  const auto& d = getPayTypeDataDict();
  auto it = d.find(*id);
  return it == d.end() ? nullptr : it->second;
}

bool PayManager::isOpen() { return commerceServices().paramSwitch(kConfigPayOpen); }
std::string PayManager::getOtherName() { return commerceServices().paramText(kConfigPayOtherName); }
std::string PayManager::getOtherIcon() { return commerceServices().paramText(kConfigPayOtherIcon); }
std::string PayManager::getOtherIconSmall() { return commerceServices().paramText(kConfigPayOtherIconSmall); }
bool PayManager::smsIsNeedConfirm() { return commerceServices().paramSwitch("smsIsNeedConfirm"); }
bool PayManager::isNeedStoreConfirm() { return commerceServices().paramSwitch(kConfigPayIsNeedStoreConfirm); }
std::string PayManager::getConfirmTitle() { return commerceServices().paramText(kConfigPayConfirmTitle); }
std::string PayManager::getRmbFormat() { return commerceServices().paramText(kConfigPayRmbFormat); }

double PayManager::getMinRmb() {
  // Read once and kept. A text that is missing or not a number becomes -1, so callers must not
  // take that for an amount. getMaxRmb works the same way.
  if (!minRmb_) minRmb_ = numberOf(commerceServices().paramText(kConfigPayMinRmb)).value_or(-1);
  return *minRmb_;
}

double PayManager::getMaxRmb() {
  if (!maxRmb_) maxRmb_ = numberOf(commerceServices().paramText(kConfigPayMaxRmb)).value_or(-1);
  return *maxRmb_;
}

bool PayManager::getIsSupportSmsPay() {
  // The open switch is asked on each call, while the device's answer is kept from the first time
  // it is needed.
  if (!isOpen()) return false;
  if (!smsSupported_) smsSupported_ = gAppMiddleMgr().device_isSupportSmsPay();
  return *smsSupported_;
}

bool PayManager::getDidInstallWeiXin() {
  if (!weChatInstalled_) weChatInstalled_ = gAppMiddleMgr().checkInstallWeChat();
  return *weChatInstalled_;
}

const std::vector<std::int64_t>& PayManager::getEnableSmsPayGoodsIdList() {
  if (!smsGoods_) {
    // An empty list means "every goods" to isEnableSmsPayWithJfid. A device without SMS payment
    // therefore gets a list holding only 0, which matches no goods with another jfid. The choice
    // is made at the first call and kept.
    smsGoods_ = getIsSupportSmsPay() ? gAppMiddleMgr().pay_getEnableSmsPayGoodsIdList() : std::vector<std::int64_t>{0};
  }
  return *smsGoods_;
}

bool PayManager::isEnableSmsPayWithJfid(std::int64_t jfid) {
  const auto& list = getEnableSmsPayGoodsIdList();
  return list.empty() || std::find(list.begin(), list.end(), jfid) != list.end();
}

bool PayManager::enablePayType(std::optional<std::int64_t> id) {
  // Refuses a missing id, 0 and negatives, so the "no type" answer of getDefaultPayType can be
  // passed in as it is. Only SMS and WeChat depend on the device; other positive ids pass without
  // a look at the table.
  if (!id || *id <= 0) return false;
  if (*id == PayType::kSms) return getIsSupportSmsPay();
  if (*id == PayType::kWeixinPay) return getDidInstallWeiXin();
  return true;
}

// Turns a comma-separated parameter into pay type ids, in the order written, and keeps the result
// by key. If 5 and 9 are known types and neither is SMS, "5,5,x,9,2.5" gives 5 and 9. An empty
// text gives one empty piece, which is dropped, and so an empty list.
std::vector<std::int64_t> PayManager::parsePayTypeList(std::string_view key) {
  auto found = parsedLists_.find(std::string(key));
  if (found != parsedLists_.end()) return found->second;
  const std::string text = commerceServices().paramText(key);
  std::vector<std::int64_t> ids;
  std::vector<std::string> seen;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    const std::string piece = text.substr(start, comma - start);
    start = comma + 1;
    const auto n = numberOf(piece);
    // A piece that is no whole number is turned into the SMS id, which the test below skips. One
    // condition thus drops both bad pieces and SMS, and SMS never comes out of this list.
    const std::int64_t id =
        n && *n == static_cast<double>(static_cast<std::int64_t>(*n)) ? static_cast<std::int64_t>(*n) : PayType::kSms;
    const bool repeated = std::find(seen.begin(), seen.end(), piece) != seen.end();
    seen.push_back(piece);
    if (id == PayType::kSms || repeated || !getPayTypeDataWithId(id)) continue;
    ids.push_back(id);
  }
  parsedLists_[std::string(key)] = ids;
  return ids;
}

bool PayManager::offersTestPayTypes() {
  if (commerceServices().releaseBuild) return false;
  if (gAppMiddleMgr().pay_isAnsweredByStandIn()) return false;
  return getValue("testPay", Value(true)).truthy();
}

// Gives the types that are both listed and supported, in the order of the listed ones: 5, 9, 7
// against a support list of 7, 5 gives 5, 7. A separate list applies while the review switch is
// on. SMS is not among them, as parsePayTypeList drops it.
std::vector<std::int64_t> PayManager::getOtherPayTypeIdList() {
  if (!isOpen()) return {};
  if (!offered_) {
    const bool review = commerceServices().paramSwitch(kConfigShenHeOpen);
    const auto listed = parsePayTypeList(review ? kConfigPayTypeListShenHe : kConfigPayTypeList);
    const auto supported = parsePayTypeList(kConfigPayTypeListSupport);
    offered_.emplace();
    for (std::int64_t id : listed) {
      if (std::find(supported.begin(), supported.end(), id) != supported.end()) offered_->push_back(id);
    }
  }
  std::vector<std::int64_t> offered = *offered_;
  if (offered.empty()) {
    // No parameters name the pay types (offline, before any came): a stand-in for the platform
    // payment answers for its own, as it would online.
    for (std::int64_t id : gAppMiddleMgr().pay_getStandInPayTypeIdList()) {
      if (getPayTypeDataWithId(id)) offered.push_back(id);
    }
  }
  if (offersTestPayTypes()) {
    std::vector<std::int64_t> withTests = {kTestPayFail, kTestPaySuccess, kTestPayUnknown};
    withTests.insert(withTests.end(), offered.begin(), offered.end());
    return withTests;
  }
  return offered;
}

std::int64_t PayManager::getDefaultPayType() {
  std::int64_t type = getValue(kDefaultPayType, Value(0)).asInt();
  // The stored choice of the player comes first, then the configured type, then SMS when that text
  // is no number.
  if (type == 0) {
    const auto n = numberOf(commerceServices().paramText(kConfigPayDefaultType));
    type = n ? static_cast<std::int64_t>(*n) : PayType::kSms;
  }
  // The result may therefore be 0. enablePayType refuses it, which sends getGoodsRecommendPayType
  // on to the goods' own default.
  if (type == PayType::kSms && getIsNotRecommendSmsPay()) type = 0;
  defaultPayType_ = type;
  return type;
}

void PayManager::setDefaultPayType(std::int64_t id) {
  // Compared with the type last returned or set. Choosing the type that getDefaultPayType just
  // answered from the configuration stores nothing, so a later change of that configuration still
  // takes effect.
  if (id == defaultPayType_) return;
  defaultPayType_ = id;
  setValue(kDefaultPayType, id);
}

std::optional<std::int64_t> PayManager::getGoodsRecommendPayType(const GoodsData& goods) {
  // A goods bound to a single pay type overrides the player's default, and this branch does not
  // ask whether the device can offer it.
  if (const auto only = goods.getOnlySupportPayType()) return only;
  const std::int64_t def = getDefaultPayType();
  if (enablePayType(def) && goods.isSupportWithType(def)) return def;
  return goods.getDefaultPayType();
}

// ---- payment

std::string PayManager::newOrderId(std::int64_t uid, std::int64_t goodsId) {
  char buf[128];
  // Time 1000, channel 7, uid 42 and goods 5 give "1000_007_000000042_005_0". The widths are
  // minimums: a longer number is written in full. The test payments use this id; the platform
  // payment returns its own.
  std::snprintf(buf, sizeof buf, "%lld_%03lld_%09lld_%03lld_0", static_cast<long long>(RZTime::deviceTime()),
                static_cast<long long>(gAppMiddleMgr().device_getChannelId()), static_cast<long long>(uid),
                static_cast<long long>(goodsId));
  return buf;
}

// Draws from 0 to 99 without putting numbers back, so none repeats until all 100 are used and the
// pool is refilled. A fixed seed gives a repeatable sequence.
std::int64_t PayManager::getOrderRandNum() {
  if (randPool_.empty()) {
    for (std::int64_t i = 0; i < 100; ++i) randPool_.push_back(i);
  }
  std::uniform_int_distribution<std::size_t> pick(0, randPool_.size() - 1);
  const std::size_t at = pick(random_);
  const std::int64_t n = randPool_[at];
  randPool_.erase(randPool_.begin() + static_cast<std::ptrdiff_t>(at));
  return n;
}

// Makes the order that goes with a refusal. It has neither an order id nor a price and is not
// added to the list, so it serves only to carry the goods and the text back to the caller.
OrderDataPtr PayManager::newOrder(const GoodsDataPtr& goods, std::int64_t payType, const std::string& errMsg) {
  auto order = OrderData::make(Value::map({{"payType", payType}, {"errMsg", errMsg}}));
  order->setGoodsData(goods);
  return order;
}

void PayManager::reportEnterPay(const std::string& reason, std::int64_t goodsId, std::int64_t payType,
                                const std::string& orderId, const std::optional<std::string>& message) {
  Value fields = Value::map({{"reason", reason}, {"goodsId", goodsId}, {"payType", payType}, {"orderId", orderId}});
  // No message leaves the field out of the report, while an empty one is sent as an empty field.
  if (message) fields.set("message", *message);
  commerceServices().report("stLEEnterPay", fields);
}

void PayManager::sendTestPay(const std::string& orderId, std::int64_t payType, const std::string& text,
                             double amountYuan) {
  const Value data = Value::map({{"orderId", orderId},
                                 {"payname", "testPay" + std::to_string(payType)},
                                 {"status", payType == kTestPaySuccess},
                                 {"resMsg", text},
                                 {"amount", Value(amountYuan).toString()}});
  // The data is copied into the delayed call, since the arguments are gone by the time it runs.
  // The answer is only logged; the order's result does not depend on it.
  commerceLater(kTestPayRequestDelay, alive_, [this, data] {
    sendCommerceRequest("shopping_test_pay_goods", data, alive_, [](RequestBase& answered) {
      print_manager("shopping_test_pay_goods answered %d", answered.getCode());
    });
  });
}

// Runs through the refusals first, then takes one of three ways: a test payment with a known end,
// the test payment with an unknown end, or the platform payment. A missing goods or a bad price
// returns a message without an order. The other refusals return both, with an order that is not
// kept. A payment that started returns an order already added to the list.
PayStart PayManager::payGoods(const GoodsDataPtr& goods, std::int64_t payType, const std::string& reason,
                              const std::optional<std::string>& givenOrderId, const BagItemPtr& coupon) {
  if (!goods || goods->getId() == 0) {
    const std::string message = "购买的商品不存在";
    reportEnterPay(reason, 0, payType, "", message);
    return {false, nullptr, message};
  }
  const std::int64_t goodsId = goods->getId();
  const auto refuse = [&](const std::string& message) {
    reportEnterPay(reason, goodsId, payType, "", message);
    return PayStart{false, newOrder(goods, payType, message), message};
  };
  if (checkPayLimit(payType)) return refuse("支付超限额或限次");
  // Comes after the cap check because passing it starts a new interval; a purchase the caps refuse
  // starts none.
  if (const auto wait = checkIntervalForLimitPayType(payType)) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "支付太过频繁, %lld秒后可购买", static_cast<long long>(*wait));
    return refuse(buf);
  }
  CommerceServices& s = commerceServices();
  const std::int64_t uid = s.uid();
  // Bean goods may be bought without an account, as they need no word from the server.
  if (uid == 0 && !goods->isBean()) return refuse("此商品需要联网注册后购买");

  double price = goods->getRmb() > 0 ? goods->getRmb() : 0;
  // The price is in yuan and the deduction in fen: 30 yuan with a deduction of 500 gives (3000 -
  // 500) / 100 = 25.
  if (coupon) price = (price * 100 - static_cast<double>(gMgr().getBagManager().getCouponDeductible(coupon->id))) / 100;
  // Also catches a coupon worth as much as the goods or more: nothing would be left to charge.
  if (price <= 0) {
    const std::string message = "商品价格异常";
    reportEnterPay(reason, 0, payType, "", message);
    return {false, nullptr, message};
  }
  // Stays set until didPay brings the result, the app returns to the foreground, or the platform
  // payment fails to start.
  isPay_ = true;
  const std::string productName = goods->getName();
  const std::string productDesc = goods->getName() + "|" + std::to_string(goods->getJfid());
  // A percentage, where 100 is the full price. It stays so for a goods that bars discounts and for
  // a type without a record.
  std::int64_t discount = 100;
  if (!goods->getIsDisableDiscount()) {
    if (const auto record = getPayTypeDataWithId(payType)) discount = record->getDiscount();
  }
  // 25 yuan at a discount of 90 gives 2250 fen. This amount goes to the channel, while the order
  // keeps the 25 yuan from before the discount.
  const double amountFen = price * 100 * static_cast<double>(discount) / 100;
  const Value couponValue = coupon ? coupon->totable() : Value();
  const auto makeOrder = [&](const std::string& orderId, int status, const std::string& errMsg) {
    auto order = OrderData::make(Value::map({{"orderId", orderId},
                                             {"status", status},
                                             {"errMsg", errMsg},
                                             {"price", price},
                                             {"payType", payType},
                                             {"reason", reason}}));
    order->setGoodsData(goods);
    order->setCouponItemData(couponValue);
    return order;
  };

  if (payType == kTestPaySuccess || payType == kTestPayFail) {
    const bool succeeds = payType == kTestPaySuccess;
    const std::string text = succeeds ? "测试成功" : "测试失败";
    const std::string orderId = givenOrderId ? *givenOrderId : newOrderId(uid, goodsId);
    // The test payment that fails is refused at its submission, as a channel refuses a payment:
    // it reaches no server and grants nothing (a bean goods, paid without the server's word,
    // would otherwise be granted by the submission alone).
    if (succeeds) sendTestPay(orderId, payType, text, amountFen / 100);
    // Added at the call stage before didPay reports the submission, so the order passes through
    // its stages in the same direction as a real payment.
    auto order = makeOrder(orderId, OrderStatus::kCallPaySucceeded, "");
    addOrderData(order);
    reportEnterPay(reason, goodsId, payType, orderId, std::string());
    NativePayResult r;
    r.code = succeeds ? kTestPaySubmittedCode : kTestPayRefusedCode;
    if (!succeeds) r.message = text;
    r.uid = uid;
    r.goodsId = goodsId;
    r.price = std::llround(amountFen);
    r.payType = payType;
    r.orderId = orderId;
    // Runs before payGoods returns, so a caller may see the list updated by the time it gets the
    // order.
    didPay(r);
    return {true, order, std::nullopt};
  }
  if (payType == kTestPayUnknown) {
    const std::string text = "支付结果未知";
    const std::string orderId = givenOrderId ? *givenOrderId : newOrderId(uid, goodsId);
    // This order starts at the submission stage, with an open outcome. Code 202 below then makes
    // didPay ask the pay server about it. Unlike the succeeding test payment, no test request is
    // sent.
    auto order = makeOrder(orderId, OrderStatus::kSubmitOrderUnkown, text);
    addOrderData(order);
    reportEnterPay(reason, goodsId, payType, orderId, std::nullopt);
    NativePayResult r;
    r.code = 202;
    r.message = text;
    r.uid = uid;
    r.goodsId = goodsId;
    r.price = std::llround(amountFen);
    r.payType = payType;
    r.orderId = orderId;
    r.extra1 = text;
    didPay(r);
    return {true, order, std::nullopt};
  }

  AppMiddleMgr& bridge = gAppMiddleMgr();
  bridge.pay_setWechat(s.paramText(kConfigPayWechat));
  // The returned text is the order id, and an empty one means the payment did not start. Without a
  // given id an empty text is passed.
  const std::string started = bridge.pay_pay(uid, goodsId, std::llround(amountFen), static_cast<int>(payType),
                                             productName, productDesc, getOrderRandNum(), 0, givenOrderId.value_or(""));
  const bool ok = !started.empty();
  std::string errMsg;
  if (!ok) {
    // The payment never began, so the flag is taken back here instead of waiting for a result.
    isPay_ = false;
    const auto record = getPayTypeDataWithId(payType);
    const std::string name = record ? record->getName() : "支付";
    // Apple's in-app purchase gets its own text. Other types are named after "设备不支持", and a type
    // without a record gives "设备不支持支付".
    errMsg = name == "苹果内购" ? "无法连接到 iTunes Store" : "设备不支持" + name;
  }
  reportEnterPay(reason, goodsId, payType, started, ok ? std::nullopt : std::optional<std::string>(errMsg));
  auto order = makeOrder(started, ok ? OrderStatus::kCallPaySucceeded : OrderStatus::kCallPayFailed, errMsg);
  // A payment that did not start is returned with its error text but not added, so it is never
  // polled.
  if (ok) addOrderData(order);
  return {ok, order, std::nullopt};
}

// Takes the result of a submission, from the host or directly from a test payment, and turns it
// into an update for the order with the same id. Only a submitted bean goods is final here. Other
// submitted orders stay open until the pay server answers or pushes the result.
void PayManager::didPay(const NativePayResult& r) {
  // In the background the flag is left alone; onEnterForeground clears it.
  if (!enterBackground_) isPay_ = false;
  // A code other than 200 and 202 counts as a refused submission, such as the 500 of the failing
  // test payment.
  const int status = r.code == 200   ? OrderStatus::kSubmitOrderSucceeded
                     : r.code == 202 ? OrderStatus::kSubmitOrderUnkown
                                     : OrderStatus::kSubmitOrderFailed;
  auto order = OrderData::make(Value::map({{"orderId", r.orderId},
                                           {"status", status},
                                           {"errMsg", r.message},
                                           {"price", r.price},
                                           {"payType", r.payType},
                                           {"errcode", r.errcode}}));
  order->setGoodsData(gMgr().getGoodsManager().getGoodsWithId(r.goodsId));
  // An unknown goods id may leave the order without goods, hence the test before isBean; such an
  // order takes the ordinary path.
  if (status == OrderStatus::kSubmitOrderSucceeded && order->getGoodsData() && order->getGoodsData()->isBean()) {
    // Bean goods need no server confirmation.
    order->setStatus(OrderStatus::kPaySucceeded);
    // The status is set before the delay, and the captured pointer keeps this order alive until it
    // is applied 2 seconds later.
    commerceLater(kBeanApplyDelay, alive_, [this, order] { updateOrderData(order); });
  } else if (status == OrderStatus::kSubmitOrderUnkown) {
    requestOrderResultJson(order);
    updateOrderData(order);
  } else {
    updateOrderData(order);
  }
  // The limit mark comes with a successful submission, anywhere in the error code. Only payments
  // that carry it count towards the caps.
  if (!r.errcode.empty() && r.code == 200 && r.errcode.find(kLimitMark) != std::string::npos) {
    payLimit(static_cast<double>(r.price), r.payType, r.errcode);
  }
  // Runs for successes too. With no payname the error code itself is the key, and an empty code
  // leaves the score unchanged.
  didPayErrorCode("", r.errcode);
}

}  // namespace mj
