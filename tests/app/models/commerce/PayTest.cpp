/*
 * Follows a purchase from the offered pay types through the native call, the host's callback and
 * the result, which comes from a query to the pay server or from a push. Most tests drive the pay
 * manager with hostPays() and push(), move simulated time on, and then look at the order's status,
 * the posted events and the recorded grants. Queries go over the shared HTTP service, to a
 * loopback server where a test calls for one; simulated time makes a query due, but its answer is
 * read only while that service is polled.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/configs/OrderStatusConfig.h"
#include "app/configs/PayTypeIdConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/commerce/CommerceTestSupport.h"
#include "app/models/goods/GoodsManager.h"
#include "app/models/pay/PayManager.h"
#include "app/network/NetCode.h"
#include "fakes/FakeHttpServer.h"
#include "fakes/ScriptedHost.h"
#include "platform/http/HttpService.h"
#include "support/PeerWait.h"
#include "support/ShippedSchema.h"

namespace mj {
namespace {

using commercetest::BusRecorder;
using commercetest::CommerceTest;

// Fixture for a release build that offers pay types 2 and 4 and has the push listener running. The
// hooks, counters and recorded requests come from the base fixture.
class PayTest : public CommerceTest {
 protected:
  // The base has to be set up first, since it provides the parameters and services changed here.
  // The listener is started last, through a manager that is fetched with those settings already in
  // place; push() relies on it.
  void SetUp() override {
    CommerceTest::SetUp();
    params["payTypeList"] = "2,4";
    params["payTypeListSupport"] = "2,4";
    commerceServices().releaseBuild = true;
    gMgr().getPayManager().initPublishListener();
  }
  // The pay server goes before the client's services, as a test's own would.
  void TearDown() override {
    payServer_.reset();
    CommerceTest::TearDown();
  }
  PayManager& pay() { return gMgr().getPayManager(); }
  GoodsDataPtr goods(std::int64_t id) { return gMgr().getGoodsManager().getGoodsWithId(id); }
  // Adds goods of the test to the shipped goods table.
  void addGoods(const GoodsDataPtr& g) {
    // Takes the table, changes one entry and sets the whole table back. Goods with an id already
    // in the table replace that entry for the test.
    auto dict = gMgr().getGoodsManager().getGoodsDataDict();
    dict[g->getId()] = g;
    gMgr().getGoodsManager().setGoodsDataDict(std::move(dict));
  }
  // The host's pay callback, handed over after its 0.1 s.
  void hostPays(const std::string& code, std::int64_t goodsId, std::int64_t priceFen, std::int64_t payType,
                const std::string& orderId, const std::string& errcode = "") {
    // The fields travel as strings, with the price in fen and the player fixed to 1001. The order
    // need not have been started by payGoods(): many tests let the callback alone create it.
    ASSERT_TRUE(fakes::ScriptedHost::sendPay({code, "msg", "1001", std::to_string(goodsId), std::to_string(priceFen),
                                              std::to_string(payType), orderId, "", "", errcode}));
    frames(12);
  }
  void push(const Value& order) {
    sendMsg(ON_SHOP_ORDER, Value::map({{"data", Value::map({{"order", order}})}}));
    frames(18);  // handled 0.2 s after it arrives
  }
  // Dereferences the order without a check, so it may be called only for an id the manager already
  // knows from a purchase, a callback or a push.
  int status(const std::string& orderId) { return pay().getProperOrderData(orderId)->getStatus(); }
  // A pay server of its own on a loopback port, which the order queries really go to.
  fakes::FakeHttpServer& realPayServer() {
    // Call this before time reaches the first query, because payBase and realHttp decide where
    // requests go. A second call would destroy the earlier server and leave references to it
    // dangling.
    payServer_ = std::make_unique<fakes::FakeHttpServer>(mj::testing::shippedSchema());
    payBase = payServer_->url("");
    realHttp = true;
    return *payServer_;
  }
  // Until the pay server's answers to the queries out have been read.
  void answersCome() {
    // Looks at orders in the polling list only. A query for an order outside that list is not
    // waited for, so such a test has to wait on the order's status instead.
    const auto out = [this] {
      for (const auto& order : pay().getPollingList()) {
        if (pay().isQueryingOrder(order->getOrderId())) return true;
      }
      return false;
    };
    ASSERT_TRUE(sharedHttp_.until([&] { return !out(); })) << "a pay-server query never came back";
  }
  // A poll of the shared HTTP service, which the pay manager's queries go through.
  testing::PeerLoop sharedHttp_{[] { HttpService::shared().poll(); }};
  std::size_t queriesOf(const std::string& orderId) const {
    std::size_t n = 0;
    // The closing & keeps an id from also counting for a longer id that starts with it. The id is
    // compared unescaped, so this works only for ids that need no URL encoding.
    for (const auto& r : httpRequests) n += r->url().find("orderId=" + orderId + "&") != std::string::npos ? 1 : 0;
    return n;
  }

 private:
  // Null until realPayServer() is called; TearDown() resets it either way.
  std::unique_ptr<fakes::FakeHttpServer> payServer_;
};

TEST_F(PayTest, OfferedPayTypeLists) {
  struct Case {
    const char* what;
    bool payOpen;
    const char* list;
    const char* support;
    bool release;
    std::vector<std::int64_t> expect;
  };
  // The result keeps the order of the first list and drops what the second lacks. "2,4,2,x,1,8"
  // against "4,2" gives 2, 4: the second 2 is a repeat, x is no number, and 1 and 8 are not
  // supported.
  const Case cases[] = {
      {"repeats, garbage, SMS and table-less types dropped", true, "2,4,2,x,1,8", "4,2", true, {2, 4}},
      {"only supported types", true, "2,4,16", "16,2", true, {2, 16}},
      {"payments off", false, "2,4", "2,4", true, {}},
      {"debug build shows the test types first", true, "2", "2", false, {64, 32, 128, 2}},
      {"debug build without payments", false, "2", "2", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Drops the managers so that each case's parameters meet a new pay manager and nothing carries
    // over from the case before.
    clearManagers();
    params["payOpen"] = c.payOpen ? "1" : "0";
    params["payTypeList"] = c.list;
    params["payTypeListSupport"] = c.support;
    commerceServices().releaseBuild = c.release;
    EXPECT_EQ(pay().getOtherPayTypeIdList(), c.expect);
  }
  bridge->smsSupported = true;
  EXPECT_FALSE(pay().getIsSupportSmsPay());  // payments are off in the last case
  EXPECT_FALSE(pay().enablePayType(PayType::kSms));
}

TEST_F(PayTest, DefaultPayTypeFallsBackToSmsUnlessSmsFailsTooOften) {
  // Walks up the order of precedence. With nothing set, SMS is the default; an error score of 5
  // turns that into 0; the configured 4 wins over this fallback; a choice stored by
  // setDefaultPayType wins over the configured value.
  EXPECT_EQ(pay().getDefaultPayType(), PayType::kSms);
  setValue(kSmsPayErrorScore, 5);
  EXPECT_EQ(pay().getDefaultPayType(), 0);
  params["payDefaultType"] = "4";
  EXPECT_EQ(pay().getDefaultPayType(), 4);
  pay().setDefaultPayType(2);
  EXPECT_EQ(getValue(kDefaultPayType).asInt(), 2);
  EXPECT_EQ(pay().getDefaultPayType(), 2);
}

TEST_F(PayTest, AnOnlyPayTypeIsRecommendedEvenWhenTheDeviceCannotUseIt) {
  params["payTypeList"] = "4";
  params["payTypeListSupport"] = "4";
  bridge->weChat = false;
  const auto g = GoodsData::make(Value::map({{"id", 5}, {"jfid", 5}, {"rmb", 6}}));
  EXPECT_EQ(pay().getGoodsRecommendPayType(*g), PayType::kWeixinPay);
}

TEST_F(PayTest, RefusalsBeforeTheNativeCall) {
  auto refused = pay().payGoods(nullptr, 2, "shop");
  EXPECT_FALSE(refused.started);
  EXPECT_FALSE(refused.order);
  EXPECT_EQ(refused.message, "购买的商品不存在");

  // A coupon worth the whole price: no order, and no payment running.
  auto coupon = BagItemData::create(Value::map({{"id", 7404}, {"count", 1}, {"bid", 9}}));
  // The goods are known here, yet the result still has no order, as with the null goods above. The
  // next refusal differs in that.
  refused = pay().payGoods(goods(201), 2, "shop", std::nullopt, coupon);
  EXPECT_EQ(refused.message, "商品价格异常");
  EXPECT_FALSE(refused.order);
  EXPECT_FALSE(pay().getIsPay());

  // Without an account the refusal does return an order, but just to carry the message: it never
  // joins the order list and does not mark a payment as running.
  uid = 0;
  refused = pay().payGoods(goods(201), 2, "shop");
  EXPECT_FALSE(refused.started);
  ASSERT_TRUE(refused.order);
  EXPECT_EQ(refused.order->getErrorMsg(), "此商品需要联网注册后购买");
  EXPECT_TRUE(pay().getOrderList().empty());
  EXPECT_FALSE(pay().getIsPay());
  // Bean goods may be bought without an account.
  EXPECT_TRUE(pay().payGoods(goods(241), 2, "room").started);
  EXPECT_TRUE(pay().getIsPay());
  // Each of the four attempts is reported, the three refused ones as well as the one that started.
  EXPECT_EQ(reportCount("stLEEnterPay"), 4u);
}

TEST_F(PayTest, TheNativeCallGetsTheAmountAfterCouponAndDiscount) {
  pay().getPayTypeDataWithId(PayType::kAlipay)->setDiscount(95);
  auto coupon = BagItemData::create(Value::map({{"id", 7401}, {"count", 1}, {"bid", 9}}));  // 500 fen off
  const auto started = pay().payGoods(goods(201), PayType::kAlipay, "shop", std::string("PRE-0000000000"), coupon);
  ASSERT_TRUE(started.started);
  ASSERT_EQ(bridge->payCalls.size(), 1u);
  const auto& call = bridge->payCalls[0];
  // The coupon is taken off first and the discount applied to the rest: 600 - 500 = 100, and 95
  // percent of that is 95. The other way round would give 570 - 500 = 70.
  EXPECT_EQ(call.price, 95);  // (600 - 500) fen at 95 percent
  EXPECT_EQ(call.uid, 1001);
  EXPECT_EQ(call.goodsId, 201);
  EXPECT_EQ(call.payType, 2);
  EXPECT_EQ(call.productName, "10000金币");
  EXPECT_EQ(call.productDesc, "10000金币|201");
  EXPECT_EQ(call.orderId, "PRE-0000000000");
  EXPECT_EQ(call.give, 0);
  EXPECT_EQ(bridge->wechatVariant, "1");
  // The order holds yuan and stops at the coupon: 100 fen are 1.0. The discount shows up only in
  // the 95 fen of the native call, so the two amounts differ on purpose of the calculation, not by
  // unit alone.
  EXPECT_DOUBLE_EQ(started.order->getPrice(), 1.0);
  EXPECT_EQ(started.order->getStatus(), OrderStatus::kCallPaySucceeded);
  EXPECT_EQ(started.order->getCouponItemData()["bid"].asInt(), 9);
  EXPECT_EQ(started.order->getReason(), "shop");
  EXPECT_TRUE(pay().getIsPay());
  EXPECT_EQ(pay().getOrderList().size(), 1u);
}

TEST_F(PayTest, ADeviceThatCannotStartThePaymentGivesAnOrderThatIsNotKept) {
  // An empty order id from the bridge means that the payment did not start. The order is returned
  // for its status and message but is not listed, and the running mark is cleared so that another
  // purchase can begin.
  bridge->payAnswer = "";
  const auto started = pay().payGoods(goods(201), PayType::kAlipay, "shop");
  EXPECT_FALSE(started.started);
  ASSERT_TRUE(started.order);
  EXPECT_EQ(started.order->getStatus(), OrderStatus::kCallPayFailed);
  EXPECT_EQ(started.order->getErrorMsg(), "设备不支持支付宝");
  EXPECT_TRUE(pay().getOrderList().empty());
  EXPECT_FALSE(pay().getIsPay());
}

TEST_F(PayTest, LocalOrderIdsAndTheRandomPool) {
  env->deviceNow = 1700000000;
  // The id begins with the device time, which is why the clock is set first. The player 1001 is
  // padded to nine digits and the 7 to three.
  EXPECT_EQ(pay().newOrderId(1001, 7), "1700000000_999_000001001_007_0");
  std::set<std::int64_t> round;
  // A set of 100 different numbers from 100 draws, with 0 lowest and 99 highest, proves that each
  // number came exactly once. The draw after that may repeat any of them, so only its range can be
  // checked.
  for (int i = 0; i < 100; ++i) round.insert(pay().getOrderRandNum());
  EXPECT_EQ(round.size(), 100u);
  EXPECT_EQ(*round.begin(), 0);
  EXPECT_EQ(*round.rbegin(), 99);
  const std::int64_t next = pay().getOrderRandNum();  // a fresh round
  EXPECT_GE(next, 0);
  EXPECT_LE(next, 99);
}

TEST_F(PayTest, AnOrderIsPlacedSubmittedPolledOnThePayServerAndPaid) {
  fakes::FakeHttpServer& payServer = realPayServer();
  // The id holds &, = and # to test the escaping of the query. Unescaped, the & would start a
  // second uid parameter and the # would cut the rest off; the target checked below has %26, %3D
  // and %23 in their place.
  const std::string orderId = "ORD&uid=2#000001";
  bridge->payAnswer = orderId;
  // Recording begins before the purchase so that both the submission and the paid event are
  // caught.
  BusRecorder events({"kDidUpdateOrderResult"});

  ASSERT_TRUE(pay().payGoods(goods(201), PayType::kAlipay, "shop").started);
  hostPays("200", 201, 600, PayType::kAlipay, orderId);
  EXPECT_EQ(status(orderId), OrderStatus::kSubmitOrderSucceeded);
  EXPECT_TRUE(pay().getDidConfirmedOrderByGoodsId(201));
  EXPECT_TRUE(pay().isPolling());
  // The pay type of the accepted submission has become the stored default.
  EXPECT_EQ(getValue(kDefaultPayType).asInt(), 2);

  payServer.setRawAnswer(
      Value::map({{"code", 200}, {"order", Value::map({{"orderId", orderId}, {"status", 1}, {"payname", "alipay"}})}})
          .toJson());
  passSeconds(5);
  // The query is due after 5 s of simulated time, but its answer is still to be read, so the loop
  // below polls the HTTP service until the status changes. If it gives up, the ASSERT after it
  // reports that.
  ASSERT_EQ(httpRequests.size(), 1u);
  sharedHttp_.until([&] { return status(orderId) == OrderStatus::kPaySucceeded; });
  ASSERT_EQ(status(orderId), OrderStatus::kPaySucceeded);
  ASSERT_EQ(payServer.seen().size(), 1u);
  EXPECT_EQ(payServer.seen()[0].method, "POST");
  EXPECT_EQ(payServer.seen()[0].target, "/user/order?orderId=ORD%26uid%3D2%23000001&uid=1001");

  // From here on come the effects of one paid order. The confirmed mark goes, as it stands just
  // for the wait between submission and result, and each counter shows a single grant.
  EXPECT_FALSE(pay().getDidConfirmedOrderByGoodsId(201));
  EXPECT_EQ(pay().getPayCount(201), 1);
  EXPECT_TRUE(pay().getTodayDidPay());
  EXPECT_TRUE(pay().isGoodsHavetoPayRecord(201));
  ASSERT_EQ(aiCharges.size(), 1u);
  // The same price in two units: this record has 6.0 yuan, the next one 600 fen.
  EXPECT_EQ(aiCharges[0], (std::pair<std::int64_t, double>{201, 6.0}));
  ASSERT_EQ(znCharges.size(), 1u);
  EXPECT_EQ(znCharges[0]["rmb"].asDouble(), 600);
  EXPECT_EQ(chargeProtects, 1);
  EXPECT_EQ(miniGameCharges.size(), 1u);
  EXPECT_EQ(marqueeRecharges, 1);
  EXPECT_EQ(server.count(REQUEST_SHOP_GET_PAY_RECORD), 1u);
  ASSERT_EQ(events.count("kDidUpdateOrderResult"), 2u);
  EXPECT_EQ(events.events[0].msg["data"]["status"].asInt(), OrderStatus::kSubmitOrderSucceeded);
  EXPECT_EQ(events.events[1].msg["data"]["status"].asInt(), OrderStatus::kPaySucceeded);
  EXPECT_EQ(events.events[1].msg["data"]["goodsId"].asInt(), 201);
  EXPECT_EQ(reportCount("stLEPayResult"), 1u);

  // The server's push of the same result afterwards changes nothing and grants nothing twice.
  push(Value::map({{"orderId", orderId}, {"status", 1}}));
  // The order is already final, so the push posts no third event and leaves the counts at one.
  // Query and push may both deliver the result, which makes this rule necessary.
  EXPECT_EQ(events.count("kDidUpdateOrderResult"), 2u);
  EXPECT_EQ(pay().getPayCount(201), 1);
  EXPECT_EQ(aiCharges.size(), 1u);
  // The next tick finds nothing open and stops polling.
  passSeconds(5);
  EXPECT_FALSE(pay().isPolling());
}

TEST_F(PayTest, OpenOrdersAreQueriedOneATickAndFailAfterThreeAnswersOfNoSuchOrder) {
  fakes::FakeHttpServer& payServer = realPayServer();
  payServer.setRawAnswer(Value::map({{"code", NetCode::SHOP::NO_FOUND_ORDER}}).toJson());
  BusRecorder events({"kDidUpdateOrderResult", "kOrderResultPending"});
  hostPays("200", 201, 600, 2, "FIRST-ORDER-001");
  hostPays("200", 202, 1200, 2, "SECOND-ORDER-01");
  struct Step {
    double at;
    std::size_t first, second;
  };
  // First queried at 5, 10 and 20 s and failed on the third answer; the second at 30, 40, 50 s.
  const Step steps[] = {{5, 1, 0}, {10, 2, 0}, {20, 3, 0}, {30, 3, 1}, {40, 3, 2}, {50, 3, 3}};
  double now = 0;
  for (const Step& s : steps) {
    // Stops half a second short of the tick and then goes on to it, so that a query sent early is
    // noticed as well as one that is missing.
    passSeconds(s.at - now - 0.5);
    // For the first order one query is still to come at this point, up to the 20 s step: before 10
    // s it expects 2 - 1 = 1. From 30 s on that order has failed, and its count stays at 3.
    EXPECT_EQ(queriesOf("FIRST-ORDER-001"), s.first - (s.first > 0 && s.at <= 20 ? 1 : 0)) << "before " << s.at;
    passSeconds(0.5);
    now = s.at;
    EXPECT_EQ(queriesOf("FIRST-ORDER-001"), s.first) << s.at;
    EXPECT_EQ(queriesOf("SECOND-ORDER-01"), s.second) << s.at;
    // The answers have to be read before the next step, because it is answers and not queries that
    // count towards the three.
    answersCome();
    if (s.at == 10) {
      EXPECT_EQ(status("FIRST-ORDER-001"), OrderStatus::kSubmitOrderSucceeded) << "two answers are not three";
    }
    if (s.at == 20) {
      EXPECT_EQ(status("FIRST-ORDER-001"), OrderStatus::kPayFailed);
      EXPECT_EQ(pay().getProperOrderData("FIRST-ORDER-001")->getErrorMsg(), "查询不到结果");
      // The second order has not been asked about so far. It gets its turn once the first has
      // failed, which is why its own three queries start at 30 s.
      EXPECT_EQ(status("SECOND-ORDER-01"), OrderStatus::kSubmitOrderSucceeded);
    }
  }
  EXPECT_EQ(status("SECOND-ORDER-01"), OrderStatus::kPayFailed);
  EXPECT_FALSE(pay().getDidConfirmedOrderByGoodsId(202));
  passSeconds(10);
  EXPECT_FALSE(pay().isPolling());
  EXPECT_TRUE(aiCharges.empty());
  EXPECT_EQ(events.count("kOrderResultPending"), 0u) << "the pay server answered every query";
}

TEST_F(PayTest, AnOrderThePayServerDoesNotAnswerAboutStaysOpenAndIsPaidWhenItAnswers) {
  fakes::FakeHttpServer& payServer = realPayServer();
  // A 503 is no answer about the order, so unlike "no such order" it never adds up to a failure.
  payServer.setStatus(503);
  BusRecorder events({"kDidUpdateOrderResult", "kOrderResultPending"});
  hostPays("200", 201, 600, 2, "FIRST-ORDER-001");
  hostPays("200", 202, 1200, 2, "SECOND-ORDER-01");
  // Two minutes of an outage: a query a tick, the two orders in turn, neither failed.
  passSeconds(5);
  answersCome();
  for (int tick = 0; tick < 12; ++tick) {
    passSeconds(10);
    answersCome();
  }
  // One query at 5 s and one in each of the 12 rounds make 13. Taken in turn, starting with the
  // first order, that is 7 and 6, and the second order is next.
  EXPECT_EQ(queriesOf("FIRST-ORDER-001"), 7u);
  EXPECT_EQ(queriesOf("SECOND-ORDER-01"), 6u);
  EXPECT_EQ(status("FIRST-ORDER-001"), OrderStatus::kSubmitOrderSucceeded);
  EXPECT_EQ(status("SECOND-ORDER-01"), OrderStatus::kSubmitOrderSucceeded);
  EXPECT_TRUE(pay().getDidConfirmedOrderByGoodsId(201));
  EXPECT_TRUE(pay().isPolling());
  // Each order told once as being confirmed; nothing failed.
  ASSERT_EQ(events.count("kOrderResultPending"), 2u);
  EXPECT_EQ(events.count("kDidUpdateOrderResult"), 2u) << "the two submissions only";

  payServer.setStatus(200);
  // Back: the next tick asks about the second order (the first was asked last).
  payServer.setRawAnswer(
      Value::map({{"code", 200}, {"order", Value::map({{"orderId", "SECOND-ORDER-01"}, {"status", 1}})}}).toJson());
  // Ten seconds hold exactly one tick, so just one order is asked about. The first stays open and
  // keeps its turn for later.
  passSeconds(10);
  answersCome();
  EXPECT_EQ(status("SECOND-ORDER-01"), OrderStatus::kPaySucceeded);
  EXPECT_EQ(pay().getPayCount(202), 1);
  EXPECT_EQ(status("FIRST-ORDER-001"), OrderStatus::kSubmitOrderSucceeded);
}

TEST_F(PayTest, AShortOrderIdIsConfirmedButNeverPolled) {
  // This id has 11 characters, while ids of 14, such as GARBLED-000001 below, are polled. The
  // confirmed mark does not depend on the length, so it is set with no query to follow.
  hostPays("200", 201, 600, 2, "SHORT-00001");
  EXPECT_TRUE(pay().getDidConfirmedOrderByGoodsId(201));
  EXPECT_TRUE(pay().getPollingList().empty());
  passSeconds(60);
  EXPECT_TRUE(httpRequests.empty());
  EXPECT_EQ(status("SHORT-00001"), OrderStatus::kSubmitOrderSucceeded);
}

TEST_F(PayTest, APushBeforeTheCallbackFinishesTheOrderAndTheCallbackOnlyFeedsTheLimits) {
  ASSERT_TRUE(pay().payGoods(goods(201), PayType::kAlipay, "shop").started);
  push(Value::map({{"orderId", bridge->payAnswer}, {"status", 1}, {"errMsg", ""}}));
  EXPECT_EQ(status(bridge->payAnswer), OrderStatus::kPaySucceeded);
  // The late callback must not take the paid order back to submitted or grant again. Its error
  // code still adds pay type 2 to the limited types, so the limit handling runs apart from the
  // status change.
  hostPays("200", 201, 600, 2, bridge->payAnswer, "rz_successed_need_limit");
  EXPECT_EQ(status(bridge->payAnswer), OrderStatus::kPaySucceeded);
  EXPECT_EQ(aiCharges.size(), 1u);
  EXPECT_TRUE(pay().getLimitedPayTypes().contains("2"));
  EXPECT_TRUE(pay().getPollingList().empty());
}

// The player cancels the native pay screen (or the channel refuses): the order stops at the
// refused submission, is neither confirmed nor polled, grants nothing, and a later push still
// closes it.
TEST_F(PayTest, ACancelledPaymentIsRefusedWithoutPollingOrEffects) {
  BusRecorder events({"kDidUpdateOrderResult"});
  ASSERT_TRUE(pay().payGoods(goods(201), PayType::kAlipay, "shop").started);
  const std::string orderId = bridge->payAnswer;
  hostPays("-1", 201, 600, PayType::kAlipay, orderId);

  EXPECT_EQ(status(orderId), OrderStatus::kSubmitOrderFailed);
  EXPECT_FALSE(pay().getIsPay());
  EXPECT_FALSE(pay().getDidConfirmedOrderByGoodsId(201));
  EXPECT_TRUE(pay().getPollingList().empty());
  ASSERT_EQ(events.count("kDidUpdateOrderResult"), 1u);
  EXPECT_EQ(events.events[0].msg["data"]["status"].asInt(), OrderStatus::kSubmitOrderFailed);
  // A refused submission is reported as an order status and not as a pay result. The result report
  // comes later, with the push that closes the order.
  EXPECT_EQ(reportCount("stLEPayOrderStatus"), 1u);
  EXPECT_EQ(reportCount("stLEPayResult"), 0u);
  passSeconds(60);
  EXPECT_TRUE(httpRequests.empty());
  EXPECT_EQ(pay().getPayCount(201), 0);
  EXPECT_FALSE(pay().getTodayDidPay());
  EXPECT_TRUE(aiCharges.empty());
  EXPECT_EQ(chargeProtects, 0);
  EXPECT_FALSE(pay().isGoodsHavetoPayRecord(201));

  // A second callback of the same attempt is a repeated submission and is ignored.
  hostPays("200", 201, 600, PayType::kAlipay, orderId);
  // Even a success code cannot revive the refused order: no status change, no polling and no
  // further event.
  EXPECT_EQ(status(orderId), OrderStatus::kSubmitOrderFailed);
  EXPECT_TRUE(pay().getPollingList().empty());
  EXPECT_EQ(events.count("kDidUpdateOrderResult"), 1u);

  // A refused submission is not yet a final result, so the push may still move it on to failed. An
  // empty or missing message is filled with the default text.
  push(Value::map({{"orderId", orderId}, {"status", 0}}));
  EXPECT_EQ(status(orderId), OrderStatus::kPayFailed);
  EXPECT_EQ(pay().getProperOrderData(orderId)->getErrorMsg(), "支付失败");
  EXPECT_EQ(reportCount("stLEPayResult"), 1u);
  EXPECT_EQ(pay().getPayCount(201), 0);
}

TEST_F(PayTest, PushedResultsAreAlwaysFinal) {
  struct Case {
    Value order;
    int status;
    const char* text;
  };
  // The unknown status 5 ends as failed, 0, instead of leaving the order open. The server's own
  // text is kept when there is one; the paid order was sent none and so holds the default text as
  // well.
  const Case cases[] = {
      {Value::map({{"orderId", "PUSHED-000001"}, {"status", 5}, {"errMsg", ""}}), 0, "支付失败"},
      {Value::map({{"orderId", "PUSHED-000002"}, {"status", 0}, {"errMsg", "余额不足"}}), 0, "余额不足"},
      {Value::map({{"orderId", "PUSHED-000003"}, {"status", 1}}), 1, "支付失败"},
  };
  for (const Case& c : cases) {
    const std::string id = c.order["orderId"].str();
    hostPays("200", 201, 600, 2, id);
    push(c.order);
    EXPECT_EQ(status(id), c.status) << id;
    EXPECT_EQ(pay().getProperOrderData(id)->getErrorMsg(), c.text) << id;
  }
  // A push without an order joins the list and does nothing else.
  BusRecorder events({"kDidUpdateOrderResult"});
  sendMsg(ON_SHOP_ORDER, Value::map({{"data", Value::map()}}));
  frames(18);
  EXPECT_EQ(events.count("kDidUpdateOrderResult"), 0u);
}

TEST_F(PayTest, AnUnknownOutcomeIsQueriedAtOnceAndAnUnknownOrderFails) {
  fakes::FakeHttpServer& payServer = realPayServer();
  payServer.setRawAnswer(Value::map({{"code", NetCode::SHOP::NO_FOUND_ORDER}}).toJson());
  const std::string orderId = "UNKNOWN-000001";
  // Code 202 sends the query without waiting for a tick, so a request is already there when
  // hostPays() returns. One answer of "no such order" is enough to fail the order, where a
  // submitted one needs three.
  hostPays("202", 201, 600, 2, orderId);
  EXPECT_EQ(status(orderId), OrderStatus::kSubmitOrderUnkown);
  ASSERT_EQ(httpRequests.size(), 1u);
  sharedHttp_.until([&] { return status(orderId) == OrderStatus::kPayFailed; });
  EXPECT_EQ(status(orderId), OrderStatus::kPayFailed);
  EXPECT_EQ(pay().getProperOrderData(orderId)->getErrorMsg(), "支付失败");
}

TEST_F(PayTest, AnswersThatAreNoJsonChangeNothing) {
  fakes::FakeHttpServer& payServer = realPayServer();
  payServer.setRawAnswer("<html>not json</html>");
  hostPays("200", 201, 600, 2, "GARBLED-000001");
  passSeconds(5);
  // There is no status change to wait for, so the test waits until the request has reached the
  // server, and then polls long enough for the answer to be read.
  testing::untilPeer([&] { return payServer.hits() > 0; }, {}, std::chrono::milliseconds(400));
  sharedHttp_.run(50);  // the answer read, if it were to change anything
  EXPECT_EQ(status("GARBLED-000001"), OrderStatus::kSubmitOrderSucceeded);
  // Not an answer about the order: it counts towards nothing and the order is asked about again.
  EXPECT_EQ(pay().getProperOrderData("GARBLED-000001")->getPollingCount(), 0);
  // The order was not dropped after the unreadable answer: the next tick, 5 s later, sends a
  // second request.
  passSeconds(5);
  sharedHttp_.until([&] { return payServer.hits() >= 2; }, std::chrono::milliseconds(2000));
  EXPECT_EQ(payServer.hits(), 2u);
}

TEST_F(PayTest, ServerAlreadyDeliveredEndsPollingSilently) {
  BusRecorder events({"kDidUpdateOrderResult"});
  hostPays("200", 201, 600, 2, "DELIVERED-00001");
  const auto kept = pay().getProperOrderData("DELIVERED-00001");
  // Hands the answer straight to the handler, with no order data, as this code alone settles the
  // matter. The kept order becomes paid, but the one event counted is still that of the submission
  // and no charge is recorded.
  pay().responseOrderResultJson(NetCode::SHOP::ALREADY_GET_ORDER, nullptr, kept);
  EXPECT_EQ(kept->getStatus(), OrderStatus::kPaySucceeded);
  EXPECT_EQ(events.count("kDidUpdateOrderResult"), 1u);
  passSeconds(5);
  EXPECT_TRUE(httpRequests.empty());
  EXPECT_TRUE(aiCharges.empty());
}

TEST_F(PayTest, AnOrderAnswerWithoutAKnownStatusIsRefusedAndTheFinalPushStillPays) {
  BusRecorder events({"kDidUpdateOrderResult"});
  hostPays("200", 201, 600, 2, "NOSTATUS-000001");
  const auto kept = pay().getProperOrderData("NOSTATUS-000001");
  ASSERT_TRUE(kept);
  // No status at all, a status that is the string "1", and a number without a meaning. The string
  // is not converted, so it does not pay the order.
  for (const Value& answer :
       {Value::map({{"orderId", "NOSTATUS-000001"}}), Value::map({{"orderId", "NOSTATUS-000001"}, {"status", "1"}}),
        Value::map({{"orderId", "NOSTATUS-000001"}, {"status", 42}})}) {
    SCOPED_TRACE(answer.toJson());
    // The code says OK, so the status inside the order is all that can cause the refusal. The
    // order stays in the state it had, and polling goes on.
    pay().responseOrderResultJson(NetCode::OK, OrderData::make(answer), kept);
    EXPECT_EQ(status("NOSTATUS-000001"), OrderStatus::kSubmitOrderSucceeded) << "the open order stays open";
    EXPECT_EQ(kept->getStatus(), OrderStatus::kSubmitOrderSucceeded);
  }
  EXPECT_EQ(events.count("kDidUpdateOrderResult"), 1u) << "only the submission was posted";
  EXPECT_TRUE(pay().isPolling());

  push(Value::map({{"orderId", "NOSTATUS-000001"}, {"status", 1}}));
  EXPECT_EQ(status("NOSTATUS-000001"), OrderStatus::kPaySucceeded);
  EXPECT_EQ(pay().getPayCount(201), 1);
  EXPECT_EQ(aiCharges.size(), 1u);
}

TEST_F(PayTest, BeanGoodsArePaidTwoSecondsAfterTheSubmission) {
  hostPays("200", 241, 100, 2, "BEAN-ORDER-0001");
  // Nothing is granted by the callback itself. After 2 s the order becomes paid although no push
  // and no pay-server answer has come, and it was never left in the polling list.
  EXPECT_EQ(beansAdded, 0);
  passSeconds(2);
  EXPECT_EQ(status("BEAN-ORDER-0001"), OrderStatus::kPaySucceeded);
  EXPECT_EQ(beansAdded, 10000);
  EXPECT_TRUE(pay().getPollingList().empty());
}

TEST_F(PayTest, PayingForTablePropGoodsShowsThePropsPanelAgain) {
  addGoods(GoodsData::make(Value::map({{"id", 1015}, {"jfid", 1015}, {"rmb", 6}, {"packageId", 35}, {"platform", 3}})));
  // Starts from 5 so that the 0 read after the push can only come from a reset.
  setTodayValue(PayManager::kUseNodeCloseByHandCount, 5);
  hostPays("200", 1015, 600, 2, "PROPS-ORDER-001");
  push(Value::map({{"orderId", "PROPS-ORDER-001"}, {"status", 1}}));
  EXPECT_EQ(getTodayValue(PayManager::kUseNodeCloseByHandCount).asInt(), 0);
}

TEST_F(PayTest, PayCountsMoveFromTheOlderKeyOnce) {
  // The older key holds the goods id alone; the newer one puts the player in front, 1001 and 201
  // giving 1001201. Reading the count moves the value and removes the older key, so account 42
  // cannot inherit the 3.
  setValue("did_pay_201", 3);
  EXPECT_EQ(pay().getPayCount(201), 3);
  EXPECT_TRUE(getValue("did_pay_201").isAbsent());
  EXPECT_EQ(getValue("did_pay_1001201").asInt(), 3);
  uid = 42;
  EXPECT_EQ(pay().getPayCount(201), 0);  // another account's counts are its own
}

TEST_F(PayTest, DebugPayTypes) {
  // The test pay types are offered in debug builds only, so this undoes the release setting of
  // SetUp().
  commerceServices().releaseBuild = false;
  // 64, the test payment that fails: refused at its submission, at once; the server never hears
  // of it and nothing is granted, a bean goods (paid without the server's word) included.
  for (const std::int64_t goodsId : {201, 241}) {
    SCOPED_TRACE(goodsId);
    const std::string orderId = "TEST-FAIL-000" + std::to_string(goodsId);
    // Created anew for each goods, so the count of one event holds in both rounds.
    BusRecorder events({"kDidUpdateOrderResult"});
    const auto failing = pay().payGoods(goods(goodsId), PayManager::kTestPayFail, "debug", orderId);
    // Started and yet already refused: the native call went through, and the failing callback was
    // handled before payGoods() returned. The minute that follows shows that nothing delayed is
    // left to run.
    ASSERT_TRUE(failing.started);
    EXPECT_EQ(failing.order->getStatus(), OrderStatus::kSubmitOrderFailed);
    EXPECT_EQ(failing.order->getErrorMsg(), "测试失败");
    ASSERT_EQ(events.count("kDidUpdateOrderResult"), 1u);
    EXPECT_EQ(events.lastOf("kDidUpdateOrderResult")["data"]["status"].asInt(), OrderStatus::kSubmitOrderFailed);
    passSeconds(60);
    EXPECT_EQ(server.count("shopping_test_pay_goods"), 0u);
    EXPECT_EQ(failing.order->getStatus(), OrderStatus::kSubmitOrderFailed);
    EXPECT_EQ(beansAdded, 0);
    EXPECT_EQ(pay().getPayCount(goodsId), 0);
    EXPECT_TRUE(pay().getPollingList().empty());
  }

  // 32, the test payment that succeeds: submitted at once; the server is told 0.5 s later and
  // its push settles the order. Its repeat changes nothing.
  const auto paying = pay().payGoods(goods(201), PayManager::kTestPaySuccess, "debug", std::string("TEST-PAID-0001"));
  ASSERT_TRUE(paying.started);
  EXPECT_EQ(paying.order->getStatus(), OrderStatus::kSubmitOrderSucceeded);  // the callback came at once
  EXPECT_EQ(server.count("shopping_test_pay_goods"), 0u);
  // Moves just up to the delayed request, which was not there a moment ago.
  passSeconds(0.5);
  const auto request = server.last("shopping_test_pay_goods");
  ASSERT_TRUE(request);
  EXPECT_EQ(request->getRequestModel()["orderId"], Value("TEST-PAID-0001"));
  EXPECT_EQ(request->getRequestModel()["status"], Value(true));
  // The amount is sent in yuan, as a string, and the status as a boolean. The pay name is built
  // from the type's number, 32.
  EXPECT_EQ(request->getRequestModel()["amount"], Value("6"));
  EXPECT_EQ(request->getRequestModel()["payname"], Value("testPay32"));
  EXPECT_EQ(request->getRequestModel()["resMsg"], Value("测试成功"));
  push(Value::map({{"orderId", "TEST-PAID-0001"}, {"status", 1}}));
  EXPECT_EQ(paying.order->getStatus(), OrderStatus::kPaySucceeded);
  push(Value::map({{"orderId", "TEST-PAID-0001"}, {"status", 1}}));
  // Two pushes, one purchase counted. The failing payments before left this count at 0.
  EXPECT_EQ(pay().getPayCount(201), 1);

  // A bean goods paid by 32 is granted once, 2 s after its submission, with no word of the server.
  const auto beans = pay().payGoods(goods(241), PayManager::kTestPaySuccess, "debug", std::string("TEST-BEAN-0001"));
  ASSERT_TRUE(beans.started);
  // The grant comes from the delay alone. The push afterwards and the minute of waiting check that
  // no second 10000 is added to it.
  passSeconds(2);
  EXPECT_EQ(beans.order->getStatus(), OrderStatus::kPaySucceeded);
  EXPECT_EQ(beansAdded, 10000);
  push(Value::map({{"orderId", "TEST-BEAN-0001"}, {"status", 1}}));
  passSeconds(60);
  EXPECT_EQ(beansAdded, 10000);

  // 128: the order starts unknown, is queried at once and is neither confirmed nor polled.
  const auto unknown = pay().payGoods(goods(202), PayManager::kTestPayUnknown, "debug", std::string("TEST-UNKNOWN-01"));
  EXPECT_EQ(unknown.order->getStatus(), OrderStatus::kSubmitOrderUnkown);
  EXPECT_EQ(queriesOf("TEST-UNKNOWN-01"), 1u);
  EXPECT_FALSE(pay().getDidConfirmedOrderByGoodsId(202));
  // Other orders may be in the list, so it is searched for this id instead of being expected
  // empty.
  for (const auto& polled : pay().getPollingList()) EXPECT_NE(polled->getOrderId(), "TEST-UNKNOWN-01");
}

}  // namespace
}  // namespace mj
