/*
 * Drives the bag's equipment, merge, sale, use, exchange and coupon operations by sending a
 * request through bag(), feeding a scripted reply with server.answer and then reading what
 * changed. Results are checked in three places: the state held by the bag, the request model the
 * server received, and the events caught by a BusRecorder. A recorder has to exist before the
 * answer whose event it should catch, and loadBag has to run before a test fetches entries with
 * getItem. Entries are built as id, count, instance id (bid) and end time, and several tests rely
 * on the state left by their earlier steps.
 */
#include <gtest/gtest.h>

#include "app/configs/EquipPartIdConfig.h"
#include "app/models/commerce/BagTestSupport.h"
#include "app/network/NetCode.h"

namespace mj {
namespace {

using commercetest::BagTest;
using commercetest::BusRecorder;
using commercetest::entry;

// Builds one row of an equipment answer. The item is either a full entry or Value(0), which the
// answer uses for a part that holds nothing.
Value equipRow(std::int64_t part, const Value& item) { return Value::map({{"partId", part}, {"item", item}}); }

// ---- equipment

TEST_F(BagTest, TheEquipmentAnswerReplacesTheMapAndMarksInstalledItemsLooked) {
  // The bag holds just item 101, so 3001 and 3401 can be known later through the equipment answer
  // alone.
  loadBag(Value::list({entry(101, 1)}));
  BusRecorder events({"responseEquipInfo"});
  ASSERT_TRUE(bag().requestEquipInfo(uid));
  ASSERT_TRUE(
      server.answer(REQUEST_BAG_EQUIP_INFO,
                    Value::map({{"code", 200},
                                {"equips", Value::list({equipRow(1, entry(3001, 1, 5, now() + 99)),
                                                        equipRow(4, entry(3401, 1, 6)), equipRow(6, Value(0))})}})));
  EXPECT_TRUE(bag().getDidInitEquip());
  EXPECT_EQ(bag().getEquipIdWithPartId(1), 3001);
  EXPECT_EQ(bag().getEquipWithItemId(3401)->getPartId(), 4);
  // A row with item 0 still creates an equip object for its part. Callers must therefore check
  // getItemData() as well as the pointer: here the lookup succeeds while item data and item id are
  // both empty.
  ASSERT_TRUE(bag().getEquipWithPartId(6));
  EXPECT_FALSE(bag().getEquipWithPartId(6)->getItemData());
  EXPECT_FALSE(bag().getEquipIdWithPartId(6));
  EXPECT_TRUE(bag().isDidLookItem(3001));
  EXPECT_TRUE(bag().isDidLookItem(3401));
  // The event passes on the whole answer, so the empty part 6 counts as one of the three rows.
  EXPECT_EQ(events.lastOf("responseEquipInfo")["data"].size(), 3u);
  // A failed answer leaves the map.
  bag().requestEquipInfo(uid);
  server.answer(REQUEST_BAG_EQUIP_INFO, Value::map({{"code", 500}}));
  EXPECT_EQ(bag().getEquipIdWithPartId(1), 3001);
}

// The in-flight mark belongs to the part, not to the item. It is set when an install is sent and
// has to be cleared by success, by refusal and by a failed send, or the part could not be changed
// again.
TEST_F(BagTest, InstallingAPartIsRefusedWhileItsInstallIsUnanswered) {
  loadBag(Value::list({entry(3101, 1, 1), entry(3102, 1, 2)}));
  // A null item is turned away before anything is sent, which is why the request count below is 1
  // and not 2.
  EXPECT_EQ(bag().requestInstallEquip(uid, 2, nullptr).reason, "没有装备信息");
  ASSERT_TRUE(bag().requestInstallEquip(uid, 2, bag().getItem(3101, 1)));
  // 3102 is a different item, yet it is refused because part 2 still waits for the answer about
  // 3101.
  EXPECT_EQ(bag().requestInstallEquip(uid, 2, bag().getItem(3102, 2)).reason, "装备中...");
  EXPECT_EQ(server.count(REQUEST_BAG_INSTALL_EQUIP), 1u);
  EXPECT_EQ(server.last(REQUEST_BAG_INSTALL_EQUIP)->getRequestModel()["equip"],
            Value::map({{"partId", 2}, {"itemId", 3101}}));
  server.answer(REQUEST_BAG_INSTALL_EQUIP, Value::map({{"code", 200}}));
  // The answer carries no item, so the bag must remember which one was asked for and put it in the
  // part when code 200 arrives.
  EXPECT_EQ(bag().getEquipIdWithPartId(2), 3101);
  ASSERT_TRUE(bag().requestInstallEquip(uid, 2, bag().getItem(3102, 2)));
  server.answer(REQUEST_BAG_INSTALL_EQUIP, Value::map({{"code", 500}}));
  EXPECT_EQ(bag().getEquipIdWithPartId(2), 3101);  // a refused install changes nothing
  // A send that fails frees the part again.
  server.online = false;
  // No answer will ever arrive for a request that was not sent, so the mark has to be dropped
  // right here.
  EXPECT_FALSE(bag().requestInstallEquip(uid, 2, bag().getItem(3102, 2)));
  EXPECT_FALSE(bag().isInstallingPart(2));
  server.online = true;
  ASSERT_TRUE(bag().requestUninstallEquip(uid, 2, bag().getItem(3101, 1)));
  server.answer(REQUEST_BAG_UNISTALL_EQUIP, Value::map({{"code", 200}}));
  // After an uninstall the part has no equip object at all, unlike a part reported with item 0,
  // which keeps an object without item data.
  EXPECT_FALSE(bag().getEquipWithPartId(2));
}

// With nothing installed both getters still return usable default data: cloth id 0 and a frame
// name ending in _0. The %02d stays in the frame name for the caller to fill in; the number after
// it follows the installed card back.
TEST_F(BagTest, TableClothAndCardBackFollowTheInstalledItems) {
  EXPECT_EQ(bag().getCurrentDeskData()->getId(), 0);
  EXPECT_EQ(bag().getCurrentCardBackgroundData()->getFrameName(), "majiang_bg_%02d_0.png");
  loadBag(Value::list({entry(3401, 1, 1, now() + 500), entry(3501, 1, 2)}));
  // installEquipWithPartId changes the local map directly, with no request and no answer, so tests
  // can use it to set up worn equipment.
  bag().installEquipWithPartId(kDeskPartId, bag().getItem(3401, 1));
  bag().installEquipWithPartId(kCardPartId, bag().getItem(3501, 2));
  EXPECT_EQ(bag().getCurrentDeskData()->getId(), 3401);
  EXPECT_EQ(bag().getCurrentCardBackgroundData()->getFrameName(), "majiang_bg_%02d_3501.png");
  // Selling the installed time-limited cloth uninstalls it.
  bag().requestSaleTimeItem(uid, 3401, 1, 100, 1);
  server.answer(REQUEST_BAG_SALE_TIME_ITEM, Value::map({{"code", 200}}));
  // The sale is confirmed by instance id 1, the same instance that is worn, so part kDeskPartId is
  // emptied and the cloth falls back to the default.
  EXPECT_EQ(bag().getCurrentDeskData()->getId(), 0);
}

// Type 33 can go into part 6 or part 7, so the bag has to pick one, and an item worn in one part
// must not be offered for the other.
TEST_F(BagTest, SecretBooksShareTwoParts) {
  struct Case {
    bool part6Full, part7Full;
    std::int64_t expect;
  };
  // Part 7 is preferred while it is free. Otherwise the answer is 6, even when part 6 is occupied
  // too, so a result of 6 does not prove that the part is empty.
  const Case cases[] = {{false, false, 7}, {true, false, 7}, {false, true, 6}, {true, true, 6}};
  loadBag(Value::list({entry(3301, 1, 1), entry(3302, 1, 2), entry(3303, 1, 3)}));
  for (const Case& c : cases) {
    // The same bag serves all four cases, so both parts are cleared first; otherwise an item from
    // the previous case would still fill its part.
    bag().uninstallEquipWithPartId(6);
    bag().uninstallEquipWithPartId(7);
    if (c.part6Full) bag().installEquipWithPartId(6, bag().getItem(3301, 1));
    if (c.part7Full) bag().installEquipWithPartId(7, bag().getItem(3302, 2));
    EXPECT_EQ(bag().getEnableInstallPartIdWithType(33), c.expect) << c.part6Full << c.part7Full;
  }
  EXPECT_EQ(bag().getEnableInstallPartIdWithType(30), 1);
  // Type 50 has no part to go into, and the result is empty rather than 0.
  EXPECT_FALSE(bag().getEnableInstallPartIdWithType(50));
  // Part 7 lists every secret book but the one installed in part 6; its own stays.
  std::vector<std::int64_t> ids;
  // This relies on the last case above, which left 3301 in part 6 and 3302 in part 7. Of 3301,
  // 3302 and 3303, just 3301 is dropped.
  for (const auto& e : bag().getItemDataArrWithPartId(7)) ids.push_back(e->id);
  EXPECT_EQ(ids, (std::vector<std::int64_t>{3302, 3303}));
}

// BagCheck separates two questions: now says whether the action is possible at this moment, ever
// whether the item is of a kind that allows it at all. The fragment 5001 fails the second.
TEST_F(BagTest, InstallabilityNeedsTheLevel) {
  loadBag(Value::list({entry(3001, 1, 1), entry(5001, 3)}));
  const BagCheck hand = bag().isEnableInstall(*bag().getItem(3001, 1));
  EXPECT_TRUE(hand.now);
  EXPECT_TRUE(hand.ever);
  const BagCheck fragment = bag().isEnableInstall(*bag().getItem(5001));
  EXPECT_FALSE(fragment.ever);
  // Part 1 qualifies because it is empty and the bag owns 3001, which may be installed there. Both
  // conditions are needed.
  EXPECT_TRUE(bag().isEmptyPartAndEnableInstall(1));
  EXPECT_TRUE(bag().hasEmptyPartAndEnableInstall());
  EXPECT_EQ(bag().getEnableInstallItemData()->id, 3001);
  bag().installEquipWithPartId(1, bag().getItem(3001, 1));
  EXPECT_FALSE(bag().isEmptyPartAndEnableInstall(1));
  // With 3001 worn, the remaining entry is the fragment, which can never be installed, so there is
  // no candidate left.
  EXPECT_FALSE(bag().getEnableInstallItemData());
}

// A bag answer is also used to correct the equipment map. The second load no longer lists 3101, so
// part 2 cannot keep wearing it.
TEST_F(BagTest, ABagAnswerWithoutTheInstalledRingEmptiesItsPart) {
  loadBag(Value::list({entry(3101, 1, 1)}));
  bag().installEquipWithPartId(2, bag().getItem(3101, 1));
  loadBag(Value::list({entry(101, 1)}));
  EXPECT_FALSE(bag().getEquipWithPartId(2));
}

TEST_F(BagTest, EquipmentTables) {
  // A missing id and the id of an item that is not equipment both evaluate to 0, so callers can
  // add up evaluations without checking first.
  EXPECT_EQ(bag().getEquipEvaluationWithId(std::nullopt), 0);
  EXPECT_EQ(bag().getEquipEvaluationWithId(101), 0);
  EXPECT_GT(bag().getEquipEvaluationWithId(3001), 0);
  ASSERT_TRUE(bag().getEquipBuffDataWithId(3301));
  EXPECT_TRUE(bag().getEquipBuffDataWithId(3301)->getEnableShowWinHint());
  EXPECT_EQ(bag().getEquipPartDataWithId(6)->getType(), 33);
  // getPartIdWithType gives 6 for type 33, while getEnableInstallPartIdWithType prefers 7 when
  // both parts are free. The two are not interchangeable when choosing where to install.
  EXPECT_EQ(bag().getPartIdWithType(33), 6);
}

// ---- merge, sale, use and exchange

TEST_F(BagTest, MergeRequestsAndChecks) {
  BusRecorder events({"responseMergeFragment"});
  // The fragment id is missing here, and the call is refused with the same text as an install
  // without an item.
  EXPECT_EQ(bag().requestMergeFragment(uid, std::nullopt, 1, 3001).reason, "没有装备信息");
  ASSERT_TRUE(bag().requestMergeFragment(uid, 5001, 1, 3001));
  EXPECT_EQ(server.last(REQUEST_BAG_MERGE_FRAGMENT)->getRequestModel()["fragment"],
            Value::map({{"id", 5001}, {"count", 1}}));
  // The caller passes no result count; the 30 is filled in by the bag for one merge of 5001 into
  // 3001.
  EXPECT_EQ(server.last(REQUEST_BAG_MERGE_FRAGMENT)->getRequestModel()["merge"],
            Value::map({{"id", 3001}, {"count", 30}}));
  server.answer(REQUEST_BAG_MERGE_FRAGMENT, Value::map({{"code", 200}}));
  // The answer holds nothing but a code, so mergeId and mergeCount in the event come from the
  // request that was sent.
  EXPECT_EQ(events.lastOf("responseMergeFragment")["mergeId"].asInt(), 3001);
  EXPECT_EQ(events.lastOf("responseMergeFragment")["mergeCount"].asInt(), 30);

  // One merge of 5001 needs 20 and the bag has 19, so it is possible in principle but not now.
  // need reports the required 20, not the missing 1. The 45 of 5002 are enough, which makes 5002
  // the item offered for merging.
  loadBag(Value::list({entry(5001, 19), entry(5002, 45)}));
  const BagCheck few = bag().isEnableMerge(*bag().getItem(5001));
  EXPECT_FALSE(few.now);
  EXPECT_TRUE(few.ever);
  EXPECT_EQ(few.need, 20);
  EXPECT_EQ(bag().getEnableMergeItemData()->id, 5002);
  EXPECT_FALSE(bag().isEnableMerge(*bag().getItem(5001)).now);
  EXPECT_EQ(bag().getMergeDataWithId(5002)->getMergeId(), 3002);
  // An item that is no fragment fails on ever, however many of it there are. The check takes the
  // data passed in and does not need the entry to be in the bag.
  EXPECT_FALSE(bag().isEnableMerge(BagItemData{101, 5, {}, {}}).ever);
}

TEST_F(BagTest, SalesSendTheirPricesAndKeepTheRunOutListTrue) {
  BusRecorder events({"responseSaleItem", "responseSaleTimeItem"});
  // A missing count is refused before sending, so the recorder sees no event for it.
  EXPECT_EQ(bag().requestSaleItem(uid, 5001, std::nullopt, 10).reason, "没有物品信息");
  loadBag(Value::list({entry(3001, 1, 4, now() + 1000)}));
  ASSERT_TRUE(bag().requestSaleTimeItem(uid, 3001, 3, 500, 4));
  // A timed sale sends the total, 3 * 500 = 1500, together with the instance id. The plain sale
  // further down sends unit price and number separately and leaves the multiplication out.
  EXPECT_EQ(server.last(REQUEST_BAG_SALE_TIME_ITEM)->getRequestModel()["item"],
            Value::map({{"id", 3001}, {"total", 1500}, {"bid", 4}}));
  server.answer(REQUEST_BAG_SALE_TIME_ITEM, Value::map({{"code", 200}}));
  EXPECT_EQ(events.lastOf("responseSaleTimeItem")["total"].asInt(), 1500);
  // A sold item must leave the run-out list, otherwise a later run would report it as expired.
  EXPECT_TRUE((*bag().bagData())["willOverItemList"].empty());

  ASSERT_TRUE(bag().requestSaleItem(uid, 5001, 4, 10));
  EXPECT_EQ(server.last(REQUEST_BAG_SALE_ITEM)->getRequestModel()["item"],
            Value::map({{"id", 5001}, {"price", 10}, {"num", 4}}));
  server.answer(REQUEST_BAG_SALE_ITEM, Value::map({{"code", 501}}));
  const Value& sold = events.lastOf("responseSaleItem");
  // The event is published for a refused sale as well, with the price and count of the request, so
  // listeners have to look at the code before treating it as sold.
  EXPECT_EQ(sold["code"].asInt(), 501);
  EXPECT_EQ(sold["price"].asInt(), 10);
  EXPECT_EQ(sold["count"].asInt(), 4);
}

// A visit lasts from didEnterScene to didExitScene. Entering takes a snapshot of the worn items
// and clears the lists; confirmed operations are then added until the scene is left.
TEST_F(BagTest, AVisitOfTheBagRecordsTheWornEquipmentAndWhatTheServerConfirmed) {
  loadBag(Value::list({entry(3001, 1, 5), entry(3101, 1, 1), entry(5001, 40), entry(5002, 9)}));
  ASSERT_TRUE(bag().requestEquipInfo(uid));
  ASSERT_TRUE(server.answer(
      REQUEST_BAG_EQUIP_INFO,
      Value::map({{"code", 200}, {"equips", Value::list({equipRow(1, entry(3001, 1, 5)), equipRow(6, Value(0))})}})));
  // Before the first visit, and outside one, nothing is recorded.
  ASSERT_TRUE(bag().requestSaleItem(uid, 5002, 1, 10));
  server.answer(REQUEST_BAG_SALE_ITEM, Value::map({{"code", 200}}));
  // This sale succeeded, yet sold stays empty because no visit is open.
  EXPECT_FALSE(bag().getVisit().open);
  EXPECT_TRUE(bag().getVisit().sold.empty());

  bag().didEnterScene();
  EXPECT_TRUE(bag().getVisit().open);
  EXPECT_EQ(bag().getVisit().wornOnEntry, (std::map<std::int64_t, std::int64_t>{{1, 3001}}))
      << "an empty part wears nothing";
  // Confirmed operations are recorded; refused ones are not.
  ASSERT_TRUE(bag().requestInstallEquip(uid, 2, bag().getItem(3101, 1)));
  server.answer(REQUEST_BAG_INSTALL_EQUIP, Value::map({{"code", 200}}));
  // The same merge is refused once and confirmed once, so merged ends up with a single 5001. It
  // records the fragment that was used, not the 3001 it became.
  ASSERT_TRUE(bag().requestMergeFragment(uid, 5001, 1, 3001));
  server.answer(REQUEST_BAG_MERGE_FRAGMENT, Value::map({{"code", 500}}));
  ASSERT_TRUE(bag().requestMergeFragment(uid, 5001, 1, 3001));
  server.answer(REQUEST_BAG_MERGE_FRAGMENT, Value::map({{"code", 200}}));
  ASSERT_TRUE(bag().requestSaleItem(uid, 5002, 2, 10));
  server.answer(REQUEST_BAG_SALE_ITEM, Value::map({{"code", 501}}));
  // Timed and plain sales share the sold list. 3001 is also worn in part 1, so this confirmed sale
  // empties the part as well.
  ASSERT_TRUE(bag().requestSaleTimeItem(uid, 3001, 1, 500, 5));
  server.answer(REQUEST_BAG_SALE_TIME_ITEM, Value::map({{"code", 200}}));
  EXPECT_EQ(bag().getVisit().installed, (std::vector<std::int64_t>{3101}));
  EXPECT_EQ(bag().getVisit().merged, (std::vector<std::int64_t>{5001}));
  EXPECT_EQ(bag().getVisit().sold, (std::vector<std::int64_t>{3001}));
  EXPECT_EQ(bag().getVisit().wornOnEntry.at(1), 3001) << "the entry record stays as it was";

  // Leaving ends the visit; what came after is not counted; the next visit starts afresh.
  bag().didExitScene();
  // Leaving closes the visit but keeps its lists, so they can still be read until the next entry
  // clears them.
  EXPECT_FALSE(bag().getVisit().open);
  ASSERT_TRUE(bag().requestSaleItem(uid, 5002, 1, 10));
  server.answer(REQUEST_BAG_SALE_ITEM, Value::map({{"code", 200}}));
  EXPECT_EQ(bag().getVisit().sold, (std::vector<std::int64_t>{3001}));
  bag().didEnterScene();
  EXPECT_TRUE(bag().getVisit().installed.empty());
  EXPECT_TRUE(bag().getVisit().sold.empty());
  // The new snapshot shows what the first visit changed: 3101 was installed in part 2 and stays
  // worn.
  EXPECT_EQ(bag().getVisit().wornOnEntry, (std::map<std::int64_t, std::int64_t>{{2, 3101}}))
      << "the sold hand left part 1";
}

TEST_F(BagTest, UsingTheNewPlayerPackageKeepsItsAward) {
  BusRecorder events({"responseUseItem"});
  const Value award = Value::map({{"code", 200}, {"items", Value::list({entry(101, 3000)})}});
  // The same award is first answered for 7101, to show that the item used decides whether it is
  // kept, not the content of the answer.
  ASSERT_TRUE(bag().requestUseItem(uid, 7101));
  server.answer(REQUEST_BAG_USE_ITEM, award);
  EXPECT_FALSE(bag().getNewPlayerAward());
  EXPECT_EQ(events.lastOf("responseUseItem")["data"]["items"].size(), 1u);
  ASSERT_TRUE(bag().requestUseItem(uid, 7001));
  // requestUseItem was called without a count, and the request then asks for one.
  EXPECT_EQ(server.last(REQUEST_BAG_USE_ITEM)->getRequestModel()["count"].asInt(), 1);
  server.answer(REQUEST_BAG_USE_ITEM, award);
  ASSERT_TRUE(bag().getNewPlayerAward());
  EXPECT_EQ(bag().getNewPlayerAward()->getItems().at(0)["count"].asInt(), 3000);
  // A failed answer without items gives no award.
  bag().requestUseItem(uid, 7001);
  server.answer(REQUEST_BAG_USE_ITEM, Value::map({{"code", 500}}));
  EXPECT_TRUE(events.lastOf("responseUseItem")["data"].isAbsent());
  // The award stored by the earlier success is still there; a failed use does not clear it.
  EXPECT_TRUE(bag().getNewPlayerAward());
}

TEST_F(BagTest, ExchangesPassTheServerMessageOrAFallback) {
  BusRecorder events({"responseExchangeHuafei", "responseExchangeReal"});
  loadBag(Value::list({entry(7307, 1, 21), entry(10107, 1, 22)}));
  ASSERT_TRUE(bag().requestExchangeHuafei(uid, bag().getItem(7307, 21), "13800138000"));
  // The request names the instance (bid 21), taken from the item passed in.
  EXPECT_EQ(server.last(REQUEST_BAG_EXCHANGE_HUAFEI)->getRequestModel()["bid"].asInt(), 21);
  server.answer(REQUEST_BAG_EXCHANGE_HUAFEI, Value::map({{"code", 200}}));
  // The fallback text is set when the answer has no msg, even with code 200. A filled errorMsg is
  // therefore no sign of failure; the code decides.
  EXPECT_EQ(events.lastOf("responseExchangeHuafei")["errorMsg"].asString(), "网络异常，请稍后重试");
  ASSERT_TRUE(bag().requestExchangeReal(uid, bag().getItem(10107, 22), "13800138000", "张三", "北京 长安街1号"));
  server.answer(REQUEST_BAG_EXCHANGE_REAL, Value::map({{"code", 2100}, {"msg", "库存不足"}}));
  EXPECT_EQ(events.lastOf("responseExchangeReal")["errorMsg"].asString(), "库存不足");
  EXPECT_EQ(events.lastOf("responseExchangeReal")["data"]["id"].asInt(), 10107);
  // The result is reported for a failed exchange too, with the code the server gave.
  // reports.back() works here because this report is the latest one.
  ASSERT_EQ(reportCount("stLEExchangeRealResult"), 1u);
  EXPECT_EQ(reports.back().second, Value::map({{"itemId", 10107}, {"code", 2100}}));
}

// ---- coupons

TEST_F(BagTest, TheBestCouponForAPrice) {
  // With no bag loaded there is no coupon to offer, and the result is null.
  EXPECT_FALSE(bag().getCouponItemDataWithPrice(600));
  loadBag(Value::list({entry(7401, 1, 1), entry(7402, 1, 2), entry(7402, 1, 3, 2000), entry(7402, 1, 4, 1000)}));
  struct Case {
    std::int64_t price;
    std::optional<std::int64_t> bid;
  };
  // 7402 applies above 1099 fen; among equal ones the earlier end wins when both have one.
  const Case cases[] = {{599, std::nullopt}, {600, 1}, {1100, 2}};
  for (const Case& c : cases) {
    const auto best = bag().getCouponItemDataWithPrice(c.price);
    EXPECT_EQ(best ? best->bid : std::nullopt, c.bid) << c.price;
  }
  loadBag(Value::list({entry(7402, 1, 3, 2000), entry(7402, 1, 4, 1000)}));
  // Both entries have an end, and 1000 comes before 2000, so bid 4 wins although it is listed
  // second.
  EXPECT_EQ(bag().getCouponItemDataWithPrice(1100)->bid, 4);
  loadBag(Value::list({entry(7402, 1, 3, 2000), entry(7402, 1, 4)}));
  // Bid 4 has no end now, so no comparison takes place and the first one listed is kept.
  EXPECT_EQ(bag().getCouponItemDataWithPrice(1100)->bid, 3);
  EXPECT_EQ(bag().getCouponDeductible(101), 0);
  // 7404 was never loaded into the bag, so the amount is read from item data and does not depend
  // on owning the coupon.
  EXPECT_EQ(bag().getCouponDeductible(7404), 5000);
}

TEST_F(BagTest, LockingACouponToAnOrder) {
  BusRecorder events({"responseCouponLockOrderId"});
  loadBag(Value::list({entry(7401, 1, 1, now() + 900), entry(7402, 1, 2, now() + 900)}));
  ASSERT_TRUE(bag().requestCouponLockOrderId(uid, bag().getItem(7401, 1), "ORDER-1"));
  EXPECT_EQ(server.last(REQUEST_BAG_COUPON_LOCK_ORDER)->getRequestModel(),
            Value::map({{"uid", uid}, {"id", 7401}, {"bid", 1}, {"orderId", "ORDER-1"}}));
  server.answer(REQUEST_BAG_COUPON_LOCK_ORDER, Value::map({{"code", 200}}));
  // Locking takes the coupon off the run-out list, because it now belongs to an order and should
  // not be reported as expired. The other coupon stays listed.
  EXPECT_EQ((*bag().bagData())["willOverItemList"], Value::list({Value::map({{"id", 7402}, {"bid", 2}})}));
  // A coupon that is gone leaves the bag at once, and the bag is read again.
  ASSERT_TRUE(bag().requestCouponLockOrderId(uid, bag().getItem(7402, 2), "ORDER-2"));
  server.answer(REQUEST_BAG_COUPON_LOCK_ORDER, Value::map({{"code", NetCode::USR::COUPON_USING}}));
  EXPECT_FALSE(bag().getItem(7402, 2));
  // One request came from loadBag and the second from the re-read that follows the refusal.
  EXPECT_EQ(server.count(REQUEST_BAG_INFO), 2u);
  EXPECT_EQ(events.lastOf("responseCouponLockOrderId")["data"]["id"].asInt(), 7402);
  // The text depends on the code: expired, already used, or a general failure for other codes. The
  // coupon's name is passed in by the caller.
  EXPECT_EQ(BagManager::couponLockFailText(NetCode::USR::COUPON_NOT_EXISTS, "5元抵用券"), "5元抵用券已过期");
  EXPECT_EQ(BagManager::couponLockFailText(NetCode::USR::COUPON_USING, "5元抵用券"), "5元抵用券已被使用");
  EXPECT_EQ(BagManager::couponLockFailText(500, "5元抵用券"), "使用5元抵用券出错");
}

TEST_F(BagTest, UnlocksAreRetriedUntilTheServerTakesThem) {
  bag().addCouponUnlockOrder("A");
  // Adding an order sends its unlock at once and keeps the id in the list until an answer settles
  // it.
  EXPECT_EQ(server.count(REQUEST_BAG_COUPON_UNLOCK_ORDER), 1u);
  server.answer(REQUEST_BAG_COUPON_UNLOCK_ORDER, Value::map({{"code", 500}}));
  bag().addCouponUnlockOrder("B");  // both are sent again
  // One request for A, then A and B together, makes 1 + 2 = 3.
  EXPECT_EQ(server.count(REQUEST_BAG_COUPON_UNLOCK_ORDER), 3u);
  // COUPON_ORDER_ERROR settles an order just as 200 does; otherwise its id would stay in the list
  // and be sent again in later rounds. Two requests are open, so two answers are needed.
  server.answer(REQUEST_BAG_COUPON_UNLOCK_ORDER, Value::map({{"code", NetCode::USR::COUPON_ORDER_ERROR}}));
  server.answer(REQUEST_BAG_COUPON_UNLOCK_ORDER, Value::map({{"code", 200}}));
  EXPECT_TRUE(bag().getCouponUnlockOrderIdList().empty());
  // A login round retries what is left.
  server.online = false;
  // The order is added while offline, so its id has to survive in the list for the login round to
  // find it.
  bag().addCouponUnlockOrder("C");
  server.online = true;
  bag().didReceiveSelfInfo();
  EXPECT_EQ(server.last(REQUEST_BAG_COUPON_UNLOCK_ORDER)->getRequestModel()["orderId"].asString(), "C");
}

TEST_F(BagTest, TheCouponPackage) {
  params["bagCouponOpen"] = "0";
  // With the parameter off, each call returns before it sends or looks anything up, which the
  // empty sent list confirms.
  EXPECT_FALSE(bag().requestQueryCoupon());
  EXPECT_FALSE(bag().requestGetCoupon(5));
  EXPECT_FALSE(bag().checkCouponExistByShowWay(Value(1)));
  EXPECT_EQ(server.sent.size(), 0u);
  params["bagCouponOpen"] = "1";
  EXPECT_TRUE(bag().isCouponOpen());  // no system push yet: the parameter alone

  BusRecorder events({"handle_query_coupon", "handle_get_coupon"});
  EXPECT_TRUE(bag().checkCouponPackageOver());  // nothing known: over, and nothing asked
  EXPECT_EQ(server.sent.size(), 0u);
  ASSERT_TRUE(bag().requestQueryCoupon());
  server.answer(
      "backpack_query_coupon",
      Value::map({{"code", 200}, {"id", 5}, {"couponTime", now() + 100}, {"showWayTypes", Value::list({1, 2})}}));
  EXPECT_EQ(events.count("handle_query_coupon"), 1u);
  EXPECT_FALSE(bag().checkCouponPackageOver());
  EXPECT_TRUE(bag().checkCouponExistByShowWay(Value(2)));
  // The comparison respects the value type: 1 is in the list as a number, so the string "1" does
  // not match.
  EXPECT_FALSE(bag().checkCouponExistByShowWay(Value("1")));
  passSeconds(101);
  EXPECT_TRUE(bag().checkCouponPackageOver());
  // The package ended at +100 and 101 seconds have passed. Checking it is not a pure read: finding
  // a known package over sends a new query.
  EXPECT_EQ(server.count("backpack_query_coupon"), 2u);

  // A failed claim asks for the package again; a claim gives its reward.
  server.answer("backpack_query_coupon", Value::map({{"code", 200}, {"id", 6}, {"couponTime", now() + 100}}));
  ASSERT_TRUE(bag().requestGetCoupon(6));
  // The claim forgets the package as soon as it is sent, before any answer, so it cannot be shown
  // or claimed from stale data meanwhile.
  EXPECT_TRUE(bag().getCouponInfo().isAbsent());
  server.answer("backpack_get_coupon", Value::map({{"code", 500}}));
  EXPECT_EQ(server.count("backpack_query_coupon"), 3u);
  EXPECT_EQ(events.count("handle_get_coupon"), 0u);
  // The query sent after the failure is still unanswered; a claim needs the id alone and goes out
  // without known package info.
  ASSERT_TRUE(bag().requestGetCoupon(6));
  server.answer("backpack_get_coupon", Value::map({{"code", 200}, {"items", Value::list({entry(7401, 1)})}}));
  EXPECT_EQ(events.lastOf("handle_get_coupon")["data"]["items"].size(), 1u);
  EXPECT_TRUE(bag().getCouponInfo().isAbsent());
}

}  // namespace
}  // namespace mj
