/*
 * Checks how the bag gets its content and keeps it current: the full bag answer, item pushes
 * merged per frame, the end-time timer, and what is dropped on disconnect or account change.
 * Further tests cover the views built on that content, such as tabs, new marks and the list of
 * items that ran out. Pushed rows take effect after nextFrame(), so a check placed before it still
 * sees the old state. Two records kept in bagData(), didLookItemMap and willOverItemList, link one
 * bag answer to the next, and the run-out list is still used after the managers restart.
 */
#include <gtest/gtest.h>

#include "app/configs/EventConfig.h"
#include "app/models/commerce/BagTestSupport.h"
#include "app/models/item/ItemManager.h"
#include "app/utils/StoreSettings.h"

namespace mj {
namespace {

using commercetest::BagTest;
using commercetest::BusRecorder;
using commercetest::entry;

TEST_F(BagTest, TheBagAnswerLoadsTheBagWithoutBeansAndWithADiamondBalance) {
  BusRecorder events({"responseBagInfo", "onPublishUserItems"});
  // Before the first answer the result is null, which differs from a loaded bag without entries.
  EXPECT_FALSE(bag().getAllItemData());
  ASSERT_TRUE(bag().requestBagInfo(uid));
  EXPECT_FALSE(bag().requestBagInfo(uid));  // one bag request at a time
  EXPECT_EQ(server.count(REQUEST_BAG_INFO), 1u);
  ASSERT_TRUE(server.answer(
      REQUEST_BAG_INFO,
      Value::map({{"code", 200},
                  {"items", Value::list({entry(901, 500), entry(3001, 1, 7, now() + 100), entry(101, 5000)})}})));
  ASSERT_TRUE(bag().getAllItemData());
  // Three rows arrive and two are stored: 3001 and 101. The beans row 901 is left out.
  EXPECT_EQ(bag().getAllItemData()->size(), 2u);
  EXPECT_EQ(bag().getItemCount(901), 0);
  EXPECT_FALSE(bag().getItem(201));  // the diamond row of count 0 only sets the balance
  EXPECT_EQ(bag().getItemCount(3001, 7), 1);
  EXPECT_EQ(bag().getItemCount(3001), 0);  // the entry has an instance id
  EXPECT_EQ(diamond, 0);
  EXPECT_EQ(gold, 5000);
  EXPECT_TRUE(bag().getDidInitBag());
  EXPECT_FALSE(bag().getNeedUpdateBagInfo());
  ASSERT_EQ(events.count("responseBagInfo"), 1u);
  // The event has three rows again, but not the ones sent: 901 is removed and a diamond row 201
  // with count 0 is added, so a missing diamond row still sets the balance to 0.
  EXPECT_EQ(events.lastOf("responseBagInfo")["data"].size(), 3u);
  EXPECT_EQ(events.count("onPublishUserItems"), 1u);
  const Value& file = *bag().bagData();
  // Just the entry with an end time is put on the run-out list, stored as id and bid.
  EXPECT_EQ(file["willOverItemList"], Value::list({Value::map({{"id", 3001}, {"bid", 7}})}));
  for (const char* id : {"3001", "101", "201"}) EXPECT_TRUE(file["didLookItemMap"].has(id)) << id;
  EXPECT_FALSE(bag().getIsHasUnread());  // everything owned on the first answer counts as looked at
  // A later request is sent again.
  EXPECT_TRUE(bag().requestBagInfo(uid));
}

// The in-flight mark must be cleared on failure too, or the one-at-a-time rule would block the
// next bag request. The data stays null, so a failed first load is not mistaken for an empty bag.
TEST_F(BagTest, AFailedBagAnswerChangesNothingButTheInFlightMark) {
  BusRecorder events({"responseBagInfo"});
  loadBag(Value::list({entry(101, 1)}), 500);
  EXPECT_FALSE(bag().getAllItemData());
  EXPECT_FALSE(bag().isRequestingBag());
  EXPECT_EQ(events.lastOf("responseBagInfo")["code"].asInt(), 500);
}

TEST_F(BagTest, ItemPushesOfOneFrameAreAppliedTogether) {
  loadBag(Value::list({entry(101, 1000), entry(5001, 3)}));
  BusRecorder events({"onPublishUserItems"});
  struct Case {
    const char* what;
    Value rows;
    bool didAddGold, didAddDiamond, isHeart;
  };
  // count is the new total and add the change. The flags follow add, and for gold the last row
  // decides: +100 and then -100 gives didAddGold false. The cases run on one bag in this order, so
  // the gold total left at the end is 4800.
  const Case cases[] = {
      {"gold added", Value::list({Value::map({{"id", 101}, {"count", 5000}, {"add", 200}})}), true, false, false},
      {"gold spent", Value::list({Value::map({{"id", 101}, {"count", 4800}, {"add", -200}})}), false, false, false},
      {"the later gold row decides",
       Value::list({Value::map({{"id", 101}, {"count", 4900}, {"add", 100}}),
                    Value::map({{"id", 101}, {"count", 4800}, {"add", -100}})}),
       false, false, false},
      {"diamonds and hearts",
       Value::list({Value::map({{"id", 201}, {"count", 10}, {"add", 10}}),
                    Value::map({{"id", 1301}, {"count", 2}, {"add", 2}})}),
       false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Events of the previous case are dropped so that the counts below belong to this case alone.
    events.events.clear();
    pushItems(c.rows);
    EXPECT_EQ(events.count("onPublishUserItems"), 0u);  // one frame later
    nextFrame();
    ASSERT_EQ(events.count("onPublishUserItems"), 1u);
    const Value& flags = events.lastOf("onPublishUserItems");
    EXPECT_EQ(flags["didAddGold"].asBool(), c.didAddGold);
    EXPECT_EQ(flags["didAddDiamond"].asBool(), c.didAddDiamond);
    EXPECT_EQ(flags["isHeart"].asBool(), c.isHeart);
  }
  EXPECT_EQ(gold, 4800);
  EXPECT_EQ(bag().getItemCount(101), 4800);

  // Two pushes in one frame: one apply, one event.
  events.events.clear();
  pushItems(Value::list({entry(5001, 10)}));
  pushItems(Value::list({entry(3002, 1, 11, now() + 500)}));
  nextFrame();
  EXPECT_EQ(events.count("onPublishUserItems"), 1u);
  EXPECT_EQ(bag().getItemCount(5001), 10);
  EXPECT_EQ(bag().getItemCount(3002, 11), 1);
  // The push is applied locally, and the bag is still marked for a fresh read.
  EXPECT_TRUE(bag().getNeedUpdateBagInfo());  // an item other than the currencies

  // Count 0 removes the entry and mirrors the balance.
  pushItems(Value::list({entry(101, 0), entry(901, 99)}));
  nextFrame();
  EXPECT_FALSE(bag().getItem(101));
  // The entry is removed, but the balance is set to 0 rather than left at 4800.
  EXPECT_EQ(gold, 0);
  // Beans are kept out of the bag for pushes as well as for the full answer, whatever their count.
  EXPECT_FALSE(bag().getItem(901));
}

TEST_F(BagTest, PushesForAnotherPlayerOrWithoutTheBagLoaded) {
  // The manager has to exist before the message is sent, otherwise nothing would be listening for
  // the push.
  bag();
  BusRecorder events({"onPublishUserItems"});
  pushItems(Value::list({entry(101, 777)}), 42);
  nextFrame();
  EXPECT_EQ(events.count("onPublishUserItems"), 0u);
  // The push names player 42, so it must not touch this player's balance, which is still unset.
  EXPECT_FALSE(gold);
  // Not loaded: the balance follows and the bag is asked for.
  pushItems(Value::list({entry(101, 777), entry(1001, 5), entry(401, 1)}));
  nextFrame();
  EXPECT_EQ(gold, 777);
  // Rows are not stored into a bag that was never loaded, since a partial bag would look complete.
  // The single push leads to one bag request, one user-info request and one hongBao request.
  EXPECT_FALSE(bag().getAllItemData());
  EXPECT_EQ(server.count(REQUEST_BAG_INFO), 1u);
  EXPECT_EQ(userInfoRequests, 1);
  EXPECT_EQ(hongBaoRequests, 1);
}

// Two switches control coupons, the parameter and setCouponEnabled. Either one being off keeps
// coupon rows out, in a full answer as well as in a push.
TEST_F(BagTest, CouponsAreNotStoredWhileCouponsAreOff) {
  params["bagCouponOpen"] = "0";
  loadBag(Value::list({entry(7401, 1, 5), entry(101, 1)}));
  EXPECT_FALSE(bag().getItem(7401, 5));
  params["bagCouponOpen"] = "1";
  bag().setCouponEnabled(false);
  pushItems(Value::list({entry(7402, 1, 6)}));
  nextFrame();
  EXPECT_FALSE(bag().getItem(7402, 6));
  bag().setCouponEnabled(true);
  pushItems(Value::list({entry(7402, 1, 6)}));
  nextFrame();
  EXPECT_TRUE(bag().getItem(7402, 6));
}

TEST_F(BagTest, TheEndTimeTimerAsksForTheBagWhenAnEntryRunsOut) {
  BusRecorder events({EVENT_BAG_NEED_UPDATE_FOR_END_TIME});
  loadBag(Value::list({entry(3001, 1, 7, now() + 100), entry(3002, 1, 8, now() + 300)}));
  EXPECT_TRUE(bag().hasEndTimeTimer());
  passSeconds(101);
  // The first entry ends at +100 and the timer has not reported at +101; the event comes at +102.
  // The entry ending at +300 plays no part yet, as the earliest end counts.
  EXPECT_EQ(events.count(EVENT_BAG_NEED_UPDATE_FOR_END_TIME), 0u);
  passSeconds(1);
  EXPECT_EQ(events.count(EVENT_BAG_NEED_UPDATE_FOR_END_TIME), 1u);
  EXPECT_TRUE(bag().getNeedUpdateBagInfo());
  bag().updateBagInfo();
  // loadBag sent the first request; this is the second, sent because the bag was marked as needing
  // an update.
  EXPECT_EQ(server.count(REQUEST_BAG_INFO), 2u);
  EXPECT_FALSE(bag().hasEndTimeTimer());  // stopped while the bag is asked for
}

TEST_F(BagTest, TheDebugGrantKeepsBeansLocal) {
  BusRecorder events({"kDidAddBean"});
  EXPECT_EQ(bag().requestAddItems(uid, Value::list()).reason, "参数错误");
  // A list of nothing but beans is handled locally: the beans are added, a toast is shown, and no
  // request is sent.
  EXPECT_TRUE(bag().requestAddItems(uid, Value::list({entry(901, 300)})));
  EXPECT_EQ(events.count("kDidAddBean"), 1u);
  EXPECT_EQ(beansAdded, 300);
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0], "增减 金豆:300");
  EXPECT_EQ(server.count(REQUEST_BAG_ADD_ITEMS), 0u);
  // A mixed list is split. The beans change locally, 300 - 100 = 200, and the request carries just
  // the row for 101.
  EXPECT_TRUE(bag().requestAddItems(uid, Value::list({entry(901, -100), entry(101, 50)})));
  ASSERT_EQ(server.count(REQUEST_BAG_ADD_ITEMS), 1u);
  EXPECT_EQ(server.last(REQUEST_BAG_ADD_ITEMS)->getRequestModel()["items"], Value::list({entry(101, 50)}));
  EXPECT_EQ(beansAdded, 200);
}

TEST_F(BagTest, NewerItemRowsAreAskedForAtMostFiveTimesOneAtATime) {
  BusRecorder events({"responseItemConfig"});
  server.online = false;
  EXPECT_EQ(bag().requestItemConfig(uid).reason, "网络未连接无法请求");
  server.online = true;
  ASSERT_TRUE(bag().requestItemConfig(uid));
  // The first request is unanswered, so a second is refused. The answer below clears this mark,
  // and a failed answer does too, as the loop shows.
  EXPECT_EQ(bag().requestItemConfig(uid).reason, "正在请求中");
  ASSERT_TRUE(server.answer(
      REQUEST_BAG_GET_CONFIG,
      Value::map({{"code", 200}, {"list", Value::list({Value::map({{"id", 66001}, {"name", "新"}, {"ver", 999}})})}})));
  EXPECT_EQ(events.count("responseItemConfig"), 1u);
  // 66001 comes from the answer, so finding it shows that the received rows reach the shared item
  // table.
  EXPECT_TRUE(gMgr().getItemManager().findItemConfig(66001));
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(bag().requestItemConfig(uid)) << i;
    server.answer(REQUEST_BAG_GET_CONFIG, Value::map({{"code", 500}}));
  }
  // The limit text appears after four sent requests, so the limit is not a plain count of what
  // reached the server.
  EXPECT_EQ(bag().requestItemConfig(uid).reason, "次数太多了（5次）");
  EXPECT_EQ(server.count(REQUEST_BAG_GET_CONFIG), 4u);
}

TEST_F(BagTest, ALostConnectionUnloadsTheBagAndAnAccountChangeForgetsTheRunOutList) {
  loadBag(Value::list({entry(3001, 1, 7, now() + 100)}));
  // Without a connection the bag can become stale unnoticed, so it is unloaded and its timer
  // stopped. The next updateBagInfo then asks for it again.
  sendMsg(EVENT_SOCKET_CLOSE, Value::map({{"isLogin", true}}));
  EXPECT_FALSE(bag().getAllItemData());
  EXPECT_FALSE(bag().hasEndTimeTimer());
  bag().updateBagInfo();
  EXPECT_EQ(server.count(REQUEST_BAG_INFO), 2u);
  bag().clearOldLocalData();
  // The run-out list is dropped so that the next account is not told about items of the previous
  // one. The looked marks are kept.
  EXPECT_FALSE(bag().bagData()->has("willOverItemList"));
  EXPECT_TRUE(bag().bagData()->has("didLookItemMap"));
}

TEST_F(BagTest, ADayChangeAsksForBagAndEquipment) {
  bag();
  sendMsg(EVENT_CHANGE_DAY);
  EXPECT_EQ(server.count(REQUEST_BAG_INFO), 1u);
  EXPECT_EQ(server.count(REQUEST_BAG_EQUIP_INFO), 1u);
}

TEST_F(BagTest, TabsAreInSeqOrderAndListTheirTypesWithoutInstalledEquipment) {
  const auto tabs = bag().getBagTabDataArr();
  ASSERT_EQ(tabs.size(), 5u);
  // The first tab has id 4, so the order comes from seq and not from the id.
  EXPECT_EQ(tabs.front()->getTId(), 4);
  EXPECT_EQ(bag().getTabDataWithId(5)->getSeq(), 5);
  loadBag(Value::list({entry(3001, 1, 1), entry(3002, 1, 2), entry(5001, 4), entry(3301, 1, 3), entry(3302, 1, 4)}));
  bag().installEquipWithPartId(1, bag().getItem(3001, 1));
  bag().installEquipWithPartId(7, bag().getItem(3301, 3));
  std::vector<std::int64_t> ids;
  // 3001 and 3301 match the types but are worn in parts 1 and 7, so they are skipped. The others
  // keep the order of the bag.
  for (const auto& e : bag().getItemDataArrWithTypeList({30, 33, 50})) ids.push_back(e->id);
  EXPECT_EQ(ids, (std::vector<std::int64_t>{3002, 5001, 3302}));
  // An empty type list selects nothing; it does not mean no filter.
  EXPECT_TRUE(bag().getItemDataArrWithTypeList({}).empty());
}

// ---- new marks and run-out items

TEST_F(BagTest, NewMarksFollowWhatThePlayerCanDo) {
  // The first answer marks what is owned as looked at. Loading 101 alone makes the items pushed
  // next count as new.
  loadBag(Value::list({entry(101, 1)}));
  BusRecorder events({"kDidUpdateBagIsHasUnread"});
  pushItems(Value::list({entry(3002, 1, 2, now() + 1000), entry(5001, 5), entry(7101, 1), entry(7307, 1, 9),
                         entry(7401, 1, 3), entry(7402, 1, 4)}));
  nextFrame();
  EXPECT_GE(events.count("kDidUpdateBagIsHasUnread"), 1u);
  struct Case {
    std::int64_t id;
    std::optional<std::int64_t> bid;
    bool marked;
  };
  // Nothing pushed has been looked at yet. 5001 is unmarked all the same, because 5 pieces do not
  // allow a merge; 101 was already looked at through the first load.
  const Case unlooked[] = {{3002, 2, true}, {5001, {}, false}, {7101, {}, true},
                           {7307, 9, true}, {7401, 3, true},   {101, {}, false}};
  for (const Case& c : unlooked) EXPECT_EQ(bag().isNeedMarkNew(*bag().getItem(c.id, c.bid)), c.marked) << c.id;
  EXPECT_TRUE(bag().getIsHasUnread());
  EXPECT_TRUE(bag().getHasCoupon());
  EXPECT_TRUE(bag().getHasUnreadCoupon());
  EXPECT_TRUE(bag().getHasHuafei());
  EXPECT_FALSE(bag().getHasReal());

  for (std::int64_t id : {3002, 7101, 7307, 7401}) bag().didLookItem(id);
  level = 3;  // below the 5-level gift
  // Looking removes the mark from 3002 and 7401, but 7307 keeps it. 7101 depends on the level: no
  // mark at 3, and the mark returns at 5 although the item has been looked at.
  const Case looked[] = {{3002, 2, false}, {7101, {}, false}, {7307, 9, true}, {7401, 3, false}, {7402, 4, true}};
  for (const Case& c : looked) EXPECT_EQ(bag().isNeedMarkNew(*bag().getItem(c.id, c.bid)), c.marked) << c.id;
  level = 5;
  EXPECT_TRUE(bag().isNeedMarkNew(*bag().getItem(7101)));
  // A fragment shows its mark only while one merge is possible (20 for 5001).
  pushItems(Value::list({entry(5001, 20)}));
  nextFrame();
  EXPECT_TRUE(bag().isNeedMarkNew(*bag().getItem(5001)));
  // Coupons are not composite: every unit counts; the first coupon is looked at, so no unread coupon.
  bag().updateIsHasUnread();
  EXPECT_FALSE(bag().getHasUnreadCoupon());
  EXPECT_EQ(bag().getUnreadNum(), 4);  // 7101, 7307, 7402 and the fragment
  pushItems(Value::list({entry(7402, 3, 4)}));
  nextFrame();
  // 7402 now counts 3 units, so the sum is 7101 (1) + 7307 (1) + 7402 (3) + fragment (1) = 6. The
  // 20 pieces of the fragment still add just one.
  EXPECT_EQ(bag().getUnreadNum(), 6);
  loggedIn = false;
  // Without a login there is no unread mark, even though the bag still holds marked items.
  EXPECT_FALSE(bag().getIsHasUnread());
}

TEST_F(BagTest, LookingAtAnItemWritesTheBagFileAtOnce) {
  loadBag(Value::list({entry(101, 1)}));
  bag().didLookItem(3005);
  // A second GameState reads the file from disk, so the check would fail if the mark were held in
  // memory alone.
  const auto stored = GameState::create(store::kDataXXTEAKey, env->dir.file(std::string(store::kBagDataFileName)),
                                        std::string(store::kDataSecretKey))
                          ->load();
  ASSERT_TRUE(stored);
  EXPECT_TRUE((*stored)["didLookItemMap"].has("3005"));
}

TEST_F(BagTest, ItemsThatRanOutAreReportedOnceAtTheNextRun) {
  // The three entries have end times, so all of them go on the run-out list that the next run
  // compares with its bag.
  loadBag(Value::list({entry(3001, 1, 7, now() + 50), entry(3002, 1, 8, now() + 50), entry(3003, 1, 9, now() + 5000)}));
  // The player sells 3002 before it runs out.
  bag().requestSaleTimeItem(uid, 3002, 1, 10, 8);
  server.answer(REQUEST_BAG_SALE_TIME_ITEM, Value::map({{"code", 200}}));
  // New managers start without a loaded bag and know the earlier items through the stored list
  // alone.
  restartManagers();
  passSeconds(100);
  loadBag(Value::list({entry(3003, 1, 9, now() + 5000)}));
  const auto over = bag().getNeedShowItemTimeOverData();
  ASSERT_TRUE(over);
  ASSERT_EQ(over->getItems().size(), 1u);
  // 3001 was listed, is past its end and is missing from the new bag, so it is reported. 3002 left
  // the list when it was sold, and 3003 is still owned.
  EXPECT_EQ(over->getItems().at(0), Value::map({{"id", 3001}, {"bid", 7}, {"count", 0}}));
  EXPECT_FALSE(bag().getNeedShowItemTimeOverData());  // once per run
  // The list now matches the current bag, so 3001 will not be reported again by a later run.
  EXPECT_EQ((*bag().bagData())["willOverItemList"], Value::list({Value::map({{"id", 3003}, {"bid", 9}})}));
}

}  // namespace
}  // namespace mj
