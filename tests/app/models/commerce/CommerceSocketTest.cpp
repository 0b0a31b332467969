// The commerce managers against a loopback game server speaking the real framing and schemas.
#include <gtest/gtest.h>

#include "app/configs/OrderStatusConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/models/commerce/BagTestSupport.h"
#include "app/models/commerce/GameSocketFixture.h"
#include "app/models/goods/GoodsManager.h"
#include "app/models/pay/PayManager.h"
#include "app/models/seatProps/SeatPropsManager.h"
#include "app/network/MessageSchemas.h"
#include "app/network/NetworkTestSupport.h"
#include "app/network/SocketClient.h"
#include "fakes/FakeGameServer.h"

namespace mj {
namespace {

using commercetest::BagTest;
using commercetest::BusRecorder;
using commercetest::entry;

using CommerceSocketTest = commercetest::GameSocketFixture<BagTest>;

TEST_F(CommerceSocketTest, EveryCommerceMessageHasASchema) {
  // A braced list in a range-for needs a single element type, so the names given as literals are
  // wrapped in std::string_view; bare literals beside the constants would not compile.
  for (std::string_view name : {REQUEST_BAG_INFO,
                                REQUEST_BAG_ADD_ITEMS,
                                REQUEST_BAG_EQUIP_INFO,
                                REQUEST_BAG_INSTALL_EQUIP,
                                REQUEST_BAG_UNISTALL_EQUIP,
                                REQUEST_BAG_MERGE_FRAGMENT,
                                REQUEST_BAG_SALE_ITEM,
                                REQUEST_BAG_SALE_TIME_ITEM,
                                REQUEST_BAG_USE_ITEM,
                                REQUEST_BAG_EXCHANGE_HUAFEI,
                                REQUEST_BAG_EXCHANGE_REAL,
                                REQUEST_BAG_GET_CONFIG,
                                REQUEST_BAG_COUPON_LOCK_ORDER,
                                REQUEST_BAG_COUPON_UNLOCK_ORDER,
                                REQUEST_SHOP_BUY_GOODS,
                                REQUEST_SHOP_GET_PAY_RECORD,
                                ON_USER_ITEMS,
                                ON_SHOP_ORDER,
                                std::string_view("backpack_query_coupon"),
                                std::string_view("backpack_get_coupon"),
                                std::string_view("shopping_get_free_package_award"),
                                std::string_view("shopping_rebate_get_info"),
                                std::string_view("shopping_test_pay_goods"),
                                SeatPropsManager::kUseProp,
                                SeatPropsManager::kBuyAndUseProp}) {
    // A non-fatal check with the name printed, so one run lists each message that lacks a schema
    // instead of stopping at the first.
    EXPECT_TRUE(schemas_->hasMessage(name)) << name;
  }
}

// Runs one bag through load, use, push and merge on a single connection. The steps depend on each
// other: the gold of 100 and the item 7001 loaded first are what the later push changes, and the
// 45 fragments loaded first are what the merge divides.
TEST_F(CommerceSocketTest, TheBagIsLoadedUsedAndUpdatedByPushes) {
  // The answers are registered before the first request goes out, so the server already has a
  // reply when a request arrives.
  game_->respond(std::string(REQUEST_BAG_INFO), [this](const Value& req) -> std::optional<Value> {
    EXPECT_EQ(req["uid"].asInt(), uid);
    // Row 101 is the gold, 7001 is the item used next, 3001 is a timed row with bid 5 that ends
    // 1000 seconds after the device clock, and 5001 holds the fragments merged at the end.
    return Value::map(
        {{"code", 200},
         {"items", Value::list({entry(101, 100), entry(7001, 1), entry(3001, 1, 5, now() + 1000), entry(5001, 45)})}});
  });
  game_->respond(std::string(REQUEST_BAG_USE_ITEM), [](const Value&) -> std::optional<Value> {
    return Value::map({{"code", 200}, {"items", Value::list({entry(101, 3000), entry(3002, 7)})}});
  });
  // Created before the first request so that the counts below start from zero and include the
  // first answer.
  BusRecorder events({"responseBagInfo", "onPublishUserItems", "responseUseItem", "responseMergeFragment"});
  ASSERT_TRUE(bag().requestBagInfo(uid));
  // The request only leaves the client here; its answer needs frames and timers to run, which
  // until() drives while it waits. Checking the bag straight after requestBagInfo would read it
  // unloaded.
  ASSERT_TRUE(peer_.until([&] { return events.count("responseBagInfo") == 1; }));
  EXPECT_EQ(bag().getItemCount(3001, 5), 1);
  // The fixture's gold is written by the setGold hook alone, so 100 shows that the count of row
  // 101 was passed on to the user's balance.
  EXPECT_EQ(gold, 100);

  ASSERT_TRUE(bag().requestUseItem(uid, 7001));
  ASSERT_TRUE(peer_.until([&] { return events.count("responseUseItem") == 1; }));
  // Using 7001 leaves its award behind: the two rows of the answer, 101 and 3002. The pointer is
  // asserted first because the next line dereferences it.
  ASSERT_TRUE(bag().getNewPlayerAward());
  EXPECT_EQ(bag().getNewPlayerAward()->getItems().size(), 2u);
  // The call names no count, yet the body that arrives carries a count of 1.
  EXPECT_EQ(lastReceived(std::string(REQUEST_BAG_USE_ITEM)), Value::map({{"uid", uid}, {"id", 7001}, {"count", 1}}));

  // The server's item push, with its change, reaches the bag one frame later.
  events.events.clear();
  // In a push, count is the new total and add is the change: 100 gold plus 3000 gives 3100, and
  // 7001 goes from 1 to 0.
  game_->push(std::string(ON_USER_ITEMS),
              Value::map({{"uid", uid},
                          {"items", Value::list({Value::map({{"id", 101}, {"count", 3100}, {"add", 3000}}),
                                                 Value::map({{"id", 7001}, {"count", 0}, {"add", -1}})})}}));
  // The recorder was cleared before the push, so a count of 1 can only come from this push and not
  // from the load or the use.
  ASSERT_TRUE(peer_.until([&] { return events.count("onPublishUserItems") == 1; }));
  EXPECT_TRUE(events.lastOf("onPublishUserItems")["didAddGold"].asBool());
  EXPECT_EQ(gold, 3100);
  // A row pushed with count 0 removes the item, so the lookup finds nothing rather than an item
  // with a zero count.
  EXPECT_FALSE(bag().getItem(7001));

  // Merging all: 45 fragments of a rule of 20 for 30 make two merges.
  const auto rule = bag().getMergeDataWithId(5001);
  // Integer division drops the remainder: 45 / 20 is 2, so the request spends 2 * 20 = 40
  // fragments for 2 * 30 = 60 of item 3001, and 5 fragments stay.
  const std::int64_t times = bag().getItemCount(5001) / rule->getCount();
  ASSERT_TRUE(bag().requestMergeFragment(uid, 5001, times * rule->getCount(), rule->getMergeId(),
                                         times * rule->getMergeCount()));
  // No answer is registered here for the merge, so the wait is for its arrival at the server and
  // not for a response event.
  ASSERT_TRUE(peer_.until([&] { return game_->count(std::string(REQUEST_BAG_MERGE_FRAGMENT)) == 1; }));
  const Value merge = lastReceived(std::string(REQUEST_BAG_MERGE_FRAGMENT));
  EXPECT_EQ(merge["fragment"]["count"].asInt(), 40);
  EXPECT_EQ(merge["merge"], Value::map({{"id", 3001}, {"count", 60}}));
}

// Sends seven requests of different shapes and checks that each arrives once. No bag is loaded:
// the items are built directly from rows, since the requests need just their ids and bids.
TEST_F(CommerceSocketTest, RequestsEncodeUnderTheirSchemas) {
  const auto coupon = BagItemData::create(entry(7401, 1, 3));
  const auto real = BagItemData::create(entry(10107, 1, 4));
  const auto ring = BagItemData::create(entry(3101, 1, 8));
  // Keeps each send result beside its message name, so a refused send can be reported with both
  // its name and its reason.
  struct Sent {
    std::string name;
    CommerceSend result;
  };
  // The calls run while the array is initialised, in the order written, so all seven requests have
  // been handed to the client before the first check.
  const Sent sent[] = {
      {std::string(REQUEST_BAG_COUPON_LOCK_ORDER),
       bag().requestCouponLockOrderId(uid, coupon, "1700000000_999_000001001_201_0")},
      {std::string(REQUEST_BAG_COUPON_UNLOCK_ORDER),
       bag().requestCouponUnlockOrderId(uid, "1700000000_999_000001001_201_0")},
      {std::string(REQUEST_BAG_EXCHANGE_REAL),
       bag().requestExchangeReal(uid, real, "13800138000", "李四", "上海 南京路2号")},
      {std::string(REQUEST_BAG_INSTALL_EQUIP), bag().requestInstallEquip(uid, 2, ring)},
      {std::string(REQUEST_BAG_SALE_TIME_ITEM), bag().requestSaleTimeItem(uid, 3101, 1, 300, 8)},
      {"backpack_get_coupon", bag().requestGetCoupon(Value(12))},
      {std::string(SeatPropsManager::kBuyAndUseProp),
       gMgr().getSeatPropsManager().requestBuySeatPropsAndUse(20001, 1006)},
  };
  // This checks that the client accepted the send; the arrival at the server is checked separately
  // below.
  for (const Sent& s : sent) EXPECT_TRUE(s.result) << s.name << ": " << s.result.reason;
  // Waits on the total of messages, so it ends once seven have arrived; the loop after it then
  // makes sure they are one of each name and not a repeat of some.
  ASSERT_TRUE(peer_.until([&] { return game_->received().size() >= std::size(sent); }));
  for (const Sent& s : sent) EXPECT_EQ(game_->count(s.name), 1u) << s.name;
  // The whole body is compared, so an extra or missing field fails too. The bid of 4 comes from
  // the item, and the Chinese name and address must come through the encoding unchanged.
  EXPECT_EQ(lastReceived(std::string(REQUEST_BAG_EXCHANGE_REAL)), Value::map({{"uid", uid},
                                                                              {"id", 10107},
                                                                              {"phone", "13800138000"},
                                                                              {"name", "李四"},
                                                                              {"address", "上海 南京路2号"},
                                                                              {"bid", 4}}));
  EXPECT_EQ(lastReceived(std::string(REQUEST_BAG_COUPON_LOCK_ORDER))["orderId"].asString(),
            "1700000000_999_000001001_201_0");
  // The nested item holds the id, the total of 300 and the bid of 8; the argument 1 of the call is
  // not among its fields.
  EXPECT_EQ(lastReceived(std::string(REQUEST_BAG_SALE_TIME_ITEM))["item"],
            Value::map({{"id", 3101}, {"total", 300}, {"bid", 8}}));
  EXPECT_TRUE(game_->errors().empty());
}

// Follows one order from payGoods to its award. The client reports the test payment, but the order
// becomes paid through the pushed order with the same id.
TEST_F(CommerceSocketTest, ADebugPaymentIsReportedAndFinishedByTheServersPush) {
  params["payTypeList"] = "2";
  params["payTypeListSupport"] = "2";
  // The debug payment is tried with the release flag off. The flag and the pay type parameters are
  // set before the payment starts.
  commerceServices().releaseBuild = false;
  PayManager& pay = gMgr().getPayManager();
  // Has to come before the push below, which the pay manager receives through this listener.
  pay.initPublishListener();
  BusRecorder events({"kDidUpdateOrderResult"});
  // The order id is passed in rather than left to the bridge, so the push further down can name
  // this very order.
  const auto started = pay.payGoods(gMgr().getGoodsManager().getGoodsWithId(201), PayManager::kTestPaySuccess, "debug",
                                    std::string("DEBUG-ORDER-0001"));
  ASSERT_TRUE(started.started);
  ASSERT_TRUE(peer_.until([&] { return game_->count("shopping_test_pay_goods") == 1; }));
  // The amount travels as text, "6", the yuan price of goods 201.
  EXPECT_EQ(lastReceived("shopping_test_pay_goods"), Value::map({{"orderId", "DEBUG-ORDER-0001"},
                                                                 {"payname", "testPay32"},
                                                                 {"status", true},
                                                                 {"resMsg", "测试成功"},
                                                                 {"amount", "6"}}));
  game_->push(std::string(ON_SHOP_ORDER),
              Value::map({{"order", Value::map({{"orderId", "DEBUG-ORDER-0001"},
                                                {"status", 1},
                                                {"payname", "testPay32"},
                                                {"items", Value::list({entry(101, 10000)})}})}}));
  // The test holds the same order object that the manager updates, so a changed status here shows
  // that the push was matched to it by its order id.
  ASSERT_TRUE(peer_.until([&] { return started.order->getStatus() == OrderStatus::kPaySucceeded; }));
  EXPECT_EQ(started.order->getPayname(), "testPay32");
  ASSERT_TRUE(started.order->getAwardData());
  // The award is taken from the items of the push, 10000 of item 101.
  EXPECT_EQ(started.order->getAwardData()->getItems().at(0)["count"].asInt(), 10000);
  EXPECT_EQ(pay.getPayCount(201), 1);
  // The recorder has been listening since before payGoods, so the two events cover the whole flow
  // and not the push alone.
  EXPECT_EQ(events.count("kDidUpdateOrderResult"), 2u);
}

}  // namespace
}  // namespace mj
