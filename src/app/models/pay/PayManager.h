#pragma once
// The one place where money is spent. Reached as gMgr().getPayManager().
//
// Pay types: which the device may offer, which to recommend for a goods, the player's default.
// Payment: `payGoods` checks the limits, computes the amount and starts the native payment
// through the device bridge; the host's result reaches `didPay` (bound to the bridge's pay
// callback when the manager starts). Every payment is an order that only moves forward: the
// native call (stage 3), the submission (stage 2), the final result (stage 1). Orders whose
// outcome is open are polled on the pay server (first query 5 s after polling starts, then every
// 10 s, one order per tick); the push "on_shop_order" gives the final word. Each applied change
// of an order with goods posts "kDidUpdateOrderResult" {data = order table, orderId}; the order
// itself is getProperOrderData(orderId).
//
// An order fails only on the pay server's word: a final result of not paid, or three answers that
// it knows no such order ("查询不到结果"; an unknown outcome fails at the first, "支付失败"). A query
// the pay server does not answer (no connection, a status outside 200-206, no JSON) or answers
// with another code leaves the order open: the player may well have paid, and reading "failed"
// he would pay again. The first unanswered query of an order posts "kOrderResultPending"
// {data = order table, orderId} (the screens say the payment is being confirmed) and the order
// waits behind the other open orders for its next query.
//
// Open orders outlive the run (PayOrderBook): the manager keeps each from its native call to
// its end, and asks about an account's kept orders again once that account's profile has come
// (every login and reconnection). A kept bean goods submitted to its channel is paid, as in the
// run that started it. A kept order the pay server then knows nothing of is dropped without a
// word (the player of the earlier run already saw how his pay screen ended).
// Pay limits: day and month caps per limited pay type, a purchase interval, and the SMS error
// score that stops recommending SMS.

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/ManagerPaths.h"
#include "app/models/ManagerBase.h"
#include "app/models/goods/GoodsData.h"
#include "app/models/item/CommerceServices.h"
#include "app/models/pay/OrderData.h"
#include "app/models/pay/PayOrderBook.h"
#include "app/models/pay/PayTypeData.h"

namespace mj {

class RequestBase;
struct NativePayResult;

// What payGoods answers: whether the payment was started, the order (when one was made) and a
// message for a refusal without an order.
struct PayStart {
  bool started = false;
  OrderDataPtr order;
  std::optional<std::string> message;
};

class PayManager : public ManagerBase {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kPayManager;
  // Debug pay types (offered only in builds that are not release builds).
  static constexpr std::int64_t kTestPaySuccess = 32;
  static constexpr std::int64_t kTestPayFail = 64;
  static constexpr std::int64_t kTestPayUnknown = 128;
  static constexpr double kFirstPollDelay = 5.0;
  static constexpr double kPollPeriod = 10.0;
  // Answers of "no such order" after which a submitted order fails.
  static constexpr std::int64_t kMaxPolls = 3;
  // A pay-server query that has not answered by then counts as unanswered.
  static constexpr std::chrono::milliseconds kOrderQueryTimeout{8000};
  static constexpr std::size_t kMinPolledOrderIdLength = 12;
  static constexpr double kBeanApplyDelay = 2.0;
  static constexpr double kTestPayRequestDelay = 0.5;
  // The host codes the test payments answer with: submitted, refused.
  static constexpr std::int64_t kTestPaySubmittedCode = 200;
  static constexpr std::int64_t kTestPayRefusedCode = 500;
  static constexpr std::int64_t kMaxPayErrorScore = 5;
  static constexpr std::string_view kLimitMark = "rz_successed_need_limit";
  static constexpr std::string_view kDidPayPrefix = "did_pay_";
  static constexpr std::string_view kUseNodeCloseByHandCount = "kUseNodeCloseByHandCount";
  static constexpr std::int64_t kTablePropsPackageId = 35;

  PayManager();
  ~PayManager() override;

  void init() override;
  void initPublishListener() override;
  void clear() override;

  // ---- pay types
  void initConfig() override;
  const std::map<std::int64_t, std::shared_ptr<PayTypeData>>& getPayTypeDataDict();
  std::shared_ptr<PayTypeData> getPayTypeDataWithId(std::optional<std::int64_t> id);
  bool isOpen();
  std::string getOtherName();
  std::string getOtherIcon();
  std::string getOtherIconSmall();
  bool smsIsNeedConfirm();
  bool isNeedStoreConfirm();
  std::string getConfirmTitle();
  std::string getRmbFormat();
  double getMinRmb();
  double getMaxRmb();
  bool getIsSupportSmsPay();
  bool getDidInstallWeiXin();
  const std::vector<std::int64_t>& getEnableSmsPayGoodsIdList();
  bool isEnableSmsPayWithJfid(std::int64_t jfid);
  bool enablePayType(std::optional<std::int64_t> id);
  std::vector<std::int64_t> getOtherPayTypeIdList();
  // Whether the test pay types 64, 32 and 128 lead the offered list, decided here only: never in
  // a release build, never while a stand-in for the platform payment answers every payment (the
  // desktop's MJ_DESKTOP_PAY), otherwise as the debug setting "testPay" says (on when never set).
  bool offersTestPayTypes();
  std::int64_t getDefaultPayType();
  void setDefaultPayType(std::int64_t id);
  std::optional<std::int64_t> getGoodsRecommendPayType(const GoodsData& goods);

  // ---- payment
  PayStart payGoods(const GoodsDataPtr& goods, std::int64_t payType, const std::string& reason,
                    const std::optional<std::string>& orderId = std::nullopt, const BagItemPtr& coupon = nullptr);
  std::string newOrderId(std::int64_t uid, std::int64_t goodsId);
  std::int64_t getOrderRandNum();
  // The generator of the random pool (tests fix it).
  void setRandomSeed(std::uint32_t seed) { random_.seed(seed); }
  void didPay(const NativePayResult& result);
  bool getIsPay() const { return isPay_; }
  void onEnterBackground() { enterBackground_ = true; }
  void onEnterForeground() {
    enterBackground_ = false;
    isPay_ = false;
  }

  // ---- orders
  void addOrderData(const OrderDataPtr& order);
  OrderDataPtr getProperOrderData(const std::string& orderId) const;
  static bool orderCompare(const OrderData& a, const OrderData& b);
  OrderDataPtr updateOrderData(const OrderDataPtr& update);
  bool getDidConfirmedOrderByGoodsId(std::int64_t goodsId) const;
  void setDidConfirmedOrderByGoodsId(std::int64_t goodsId, bool confirmed);
  std::int64_t getPayCount(std::optional<std::int64_t> goodsId);
  void setPayCount(std::optional<std::int64_t> goodsId, std::int64_t count);
  bool getTodayDidPay();
  void setTodayDidPay(bool flag);
  void addPollingOrderData(const OrderDataPtr& order);
  void startPollingOrder();
  void stopPollingOrder();
  void pollingOrder();
  bool requestOrderResultJson(const OrderDataPtr& order);
  void responseOrderResultJson(int code, const OrderDataPtr& answer, const OrderDataPtr& queried);
  void onPublishPayResult(const OrderDataPtr& pushed);
  // Takes up the kept open orders of the account now logged in (and the kept bean orders of any
  // account) that this run does not hold yet, and asks the pay server about them again.
  void resumeOpenOrders();
  const PayOrderBook& getOrderBook() const { return orderBook_; }
  void didPaySuccussful(const OrderData& order);
  CommerceSend requestGetPayRecord();
  void responseGetPayRecord(RequestBase& answered);
  void addRecord(std::int64_t goodsId);
  bool isGoodsHavetoPayRecord(std::int64_t goodsId) const;
  const std::vector<OrderDataPtr>& getOrderList() const { return orders_; }
  const std::vector<OrderDataPtr>& getPollingList() const { return polling_; }
  bool isPolling() const { return pollTimer_ != kNoCommerceTimer; }
  // Whether a pay-server query about the order is out.
  bool isQueryingOrder(const std::string& orderId) const;
  const Value& getPayRecord() const { return payRecord_; }

  // ---- limits and the SMS error score
  void payLimit(double priceFen, std::int64_t payType, const std::string& errcode);
  bool checkPayLimit(std::int64_t payType);
  // Seconds left when the purchase must wait, nothing when it may go on.
  std::optional<std::int64_t> checkIntervalForLimitPayType(std::int64_t payType);
  void didPayErrorCode(const std::string& payname, const std::string& code);
  void clearPayErrorCodeScore();
  std::int64_t getPayErrorScore() const;
  bool getIsNotRecommendSmsPay() const;
  std::optional<std::int64_t> getPayErrorCodeScore(const std::string& key);
  const std::map<std::string, std::int64_t>& getPayErrorCodeMap();
  std::int64_t getLimitPayTime() const { return limitPayTime_; }
  void setLimitPayTime(std::int64_t t) { limitPayTime_ = t; }
  const std::set<std::string>& getLimitedPayTypes() const { return limitedTypes_; }

 protected:
  void initEventListener() override;

 private:
  OrderDataPtr newOrder(const GoodsDataPtr& goods, std::int64_t payType, const std::string& errMsg);
  void reportEnterPay(const std::string& reason, std::int64_t goodsId, std::int64_t payType, const std::string& orderId,
                      const std::optional<std::string>& message);
  void reportOrder(std::string_view event, const OrderData& order);
  void sendTestPay(const std::string& orderId, std::int64_t payType, const std::string& text, double amountYuan);
  std::vector<std::int64_t> parsePayTypeList(std::string_view key);
  void saveStore();
  void pollTick();
  // Keeps an open order in the book, or drops it there once it has ended.
  void noteOrderState(const OrderData& order);
  // Ends an open order as not paid on the pay server's word (with the text shown); an order
  // resumed from an earlier run is dropped instead.
  void failOpenOrder(const OrderDataPtr& order, const std::string& text);
  // A query about the order that the pay server did not answer.
  void queryUnanswered(const OrderDataPtr& order);
  std::string payCountKey(std::int64_t goodsId) const;

  std::shared_ptr<int> alive_ = std::make_shared<int>(0);

  std::optional<std::map<std::int64_t, std::shared_ptr<PayTypeData>>> payTypes_;
  std::optional<std::map<std::string, std::int64_t>> errorScores_;
  std::map<std::string, std::vector<std::int64_t>> parsedLists_;
  std::optional<std::vector<std::int64_t>> offered_;
  std::optional<bool> smsSupported_;
  std::optional<bool> weChatInstalled_;
  std::optional<std::vector<std::int64_t>> smsGoods_;
  std::optional<double> minRmb_, maxRmb_;
  std::int64_t defaultPayType_ = 0;
  bool isPay_ = false;
  bool enterBackground_ = false;
  std::vector<std::int64_t> randPool_;
  std::mt19937 random_{0x5eed1234u};
  std::uint64_t firstPollTimer_ = kNoCommerceTimer;

  std::vector<OrderDataPtr> orders_;
  std::map<std::int64_t, bool> confirmedGoods_;
  std::vector<OrderDataPtr> polling_;
  std::uint64_t pollTimer_ = kNoCommerceTimer;
  // The orders whose pay-server query has not come back yet: one query an order at a time.
  std::set<OrderDataPtr> querying_;
  // The orders of this run the player was told are being confirmed.
  std::set<std::string> toldPending_;
  // The orders taken up from the book (of an earlier run).
  std::set<std::string> resumed_;
  PayOrderBook orderBook_;
  Value payRecord_;
  std::set<std::string> limitedTypes_;
  std::int64_t limitPayTime_ = 0;
};

}  // namespace mj
