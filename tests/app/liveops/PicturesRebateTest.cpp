/*
 * Checks four parts of the activity manager: picture tabs, the guide to rate the app, the golden
 * egg and the rebate wheel. Answers reach it by two paths: a request that the test server answers,
 * or a ready reply passed straight to the response handler when the exchange itself is not the
 * point. The manager holds a record from the answers and derives tab and dialog data from it
 * together with the clock, feature switches, stored values and service hooks. Tests therefore set
 * those first, feed the answer, and then read the derived data and the recorded events.
 */
#include <gtest/gtest.h>

#include <map>

#include "app/configs/IdConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/liveops/LiveOpsTestSupport.h"
#include "app/models/activity/ActivityManager.h"
#include "app/network/NetCode.h"

namespace mj::liveopstest {
namespace {

class PicturesRebateTest : public LiveOpsTest {
 protected:
  // Asks for the manager on each call instead of holding a reference, because one test clears the
  // managers between its cases.
  ActivityManager& activity() { return gMgr().getActivityManager(); }

  // A rebate activity shown from `showStart` to `showEnd`, with the draw fields given.
  static Value rebateActivity(const Value& limits, std::int64_t showStart = kNow - kDay,
                              std::int64_t showEnd = kNow + kDay) {
    // The show period and the running period get the same bounds, so a test that moves the clock
    // crosses both at once.
    Value a = Value::map({{"dataActivty", Value::map({{"name", "幸运大返利"},
                                                      {"icon", "rebate.png"},
                                                      {"startTimestamp", showStart},
                                                      {"endTimestamp", showEnd},
                                                      {"showStartTimestamp", showStart},
                                                      {"showEndTimestamp", showEnd}})},
                          {"hallActivityTips", "抽返利"}});
    // These fields go to the top level of the record, beside "dataActivty". That lets the same
    // helper build records with draw limits and records with a won "buffTimes".
    for (const auto& [key, value] : limits.entries()) a.set(key, value);
    return a;
  }
  // `n` wheel cells, given out of order; cells 3 and 9 both carry a 200 rebate, cell 6 is blank.
  static Value wheel(std::size_t n) {
    Value cells = Value::list();
    // Counts down so that the cells arrive in reverse and the manager has to sort them. The loop
    // ends at 1, so the unsigned counter cannot wrap, and n = 0 gives an empty list.
    for (std::size_t i = n; i >= 1; --i) {
      const auto pos = static_cast<std::int64_t>(i);
      // The other cells carry 10 + pos: 11 for cell 1 and 22 for cell 12. None of them reaches 50,
      // 77 or 200, so a draw of 200 can end only on cell 3 or 9 and a draw of 77 on no cell.
      const std::int64_t buff = pos == 3 || pos == 9 ? 200 : pos == 6 ? 0 : 10 + pos;
      cells.push(Value::map({{"pos", pos}, {"buff", buff}}));
    }
    return cells;
  }
  // Hands the reply directly to the handler, with no server exchange to wait for. Twelve cells is
  // the one size for which the tab is offered.
  void loadRebate(const Value& activityInfo, std::size_t cells = 12) {
    activity().responseActivityRebateGetInfo(
        *answered("activity_tcp_rebate_get_info",
                  Value::map({{"code", 200}, {"activityInfo", activityInfo}, {"roulleteList", wheel(cells)}})));
  }
};

TEST_F(PicturesRebateTest, PictureActivitiesNeedTheirSwitchAndGiveOneTabEach) {
  // With the switch off the request is refused with a reason, and there is no tab data at all
  // rather than an empty list.
  const auto refused = activity().requestPicActionsInfo();
  EXPECT_FALSE(refused);
  EXPECT_EQ(refused.reason, "纯图活动不开启");
  EXPECT_FALSE(activity().getPicActionsInfoData());

  switches[std::string(kConfigPicActionOpen)] = true;
  answer(std::string(REQUEST_PICACTIONS_INFO),
         Value::map({{"code", 200},
                     {"activityList", Value::list({Value::map({{"tabId", 1900001},
                                                               {"tabName", "周末狂欢"},
                                                               {"seq", 1},
                                                               {"actionInfo", R"({"id":12,"params":{"shop":2}})"}}),
                                                   Value::map({{"tabId", 1900002}, {"tabIcon", "pic2.png"}})})}}));
  ASSERT_TRUE(activity().requestPicActionsInfo());
  ASSERT_TRUE(exchanged(std::string(REQUEST_PICACTIONS_INFO)));
  EXPECT_EQ(server_->count(std::string(REQUEST_PICACTIONS_INFO)), 1u);
  ASSERT_TRUE(activity().getPicActionInfo(1900001));
  // "actionInfo" arrives as JSON text and is held parsed, so its fields can be read directly.
  EXPECT_EQ((*activity().getPicActionInfo(1900001))["actionInfo"]["params"]["shop"].asInt(), 2);
  EXPECT_FALSE(activity().getPicActionInfo(1900003));

  auto tabs = activity().getPicActionsInfoData();
  ASSERT_TRUE(tabs);
  ASSERT_EQ(tabs->size(), 2u);
  EXPECT_EQ((*tabs)[0]->getId(), 1900001);
  EXPECT_EQ((*tabs)[0]->getName(), "周末狂欢");
  EXPECT_EQ((*tabs)[0]->getCurrentSeq(), 1);
  EXPECT_EQ((*tabs)[1]->getId(), 1900002);
  EXPECT_EQ((*tabs)[1]->getName(), "欢乐赢大奖");  // the built-in row's name
  EXPECT_EQ((*tabs)[1]->getTabIcon(), "pic2.png");
  // Viewing one tab clears the red point of that tab alone. The tabs are fetched again afterwards
  // to see the change.
  activity().setActivityViewed(1900002, true);
  tabs = activity().getPicActionsInfoData();
  EXPECT_TRUE((*tabs)[0]->getHasRedPoint());
  EXPECT_EQ((*tabs)[0]->getRedPointNum(), 1);
  EXPECT_FALSE((*tabs)[1]->getHasRedPoint());
  EXPECT_EQ((*tabs)[1]->getRedPointNum(), 0);

  // Rows without a tab id are refused whole; a failed reply keeps the tabs too.
  activity().responsePicActionsInfo(*answered(
      std::string(REQUEST_PICACTIONS_INFO),
      Value::map({{"code", 200}, {"activityList", Value::list({Value::map({{"tabId", 1900005}}), Value::map()})}})));
  // Still the two earlier tabs: the row with tab id 1900005 is valid but is refused together with
  // the row that has none.
  EXPECT_EQ(activity().getPicActionsInfoData()->size(), 2u);
  // An absent value clears the record, which takes away both the tabs and the lookup by id.
  activity().setPicActionsInfo(Value());
  EXPECT_FALSE(activity().getPicActionsInfoData());
  EXPECT_FALSE(activity().getPicActionInfo(1900001));
}

// The guide is kept only if "actionInfo" parses, names both packages and its store app is
// installed. The game package need only be named; it is not in the list of installed apps here.
TEST_F(PicturesRebateTest, TheRateTheAppGuideNeedsTheStoreAppAndBothPackages) {
  bridge_->installedApps = {"com.store.market"};
  struct Case {
    const char* name;
    Value actionInfo;
    bool kept;
  };
  const Case cases[] = {
      {"both packages, store installed", Value(R"({"marketPkg":"com.store.market","appPkg":"com.game.mj"})"), true},
      {"store app missing", Value(R"({"marketPkg":"com.other.market","appPkg":"com.game.mj"})"), false},
      {"no game package", Value(R"({"marketPkg":"com.store.market"})"), false},
      {"not JSON", Value("{marketPkg"), false},
      {"absent", Value(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clearManagers();
    Value reply = Value::map({{"code", 200}, {"id", 5}, {"time", 15}});
    // The absent case leaves the key out of the reply, which is not the same as sending an empty
    // or broken text.
    if (!c.actionInfo.isAbsent()) reply.set("actionInfo", c.actionInfo);
    activity().responseCommentGuideInfo(*answered("activity_tcp_beg_praise_get_info", reply));
    // A refused guide leaves no map behind and gives no tab, so both are checked against the same
    // flag.
    EXPECT_EQ(activity().getCommentGuideInfo().isMap(), c.kept);
    EXPECT_EQ(activity().getCommentGuideInfoData() != nullptr, c.kept);
    if (c.kept) {
      EXPECT_EQ(activity().getCommentGuideInfo()["actionInfo"]["appPkg"].str(), "com.game.mj");
      // With no store visit on record the guide starts with flag 0.
      EXPECT_EQ(activity().getCommentGuideInfo()["commentFlag"].asInt(), 0);
    }
  }
}

TEST_F(PicturesRebateTest, AStoreVisitFromAnEarlierRunKeepsTheRedPointUntilTheAwardIsTaken) {
  bridge_->installedApps = {"com.store.market"};
  // Stored before the guide is requested, as an earlier run would have left it, so the manager
  // meets the flag when the answer comes in.
  setValue("kAppCommentFlag", 1);
  answer("activity_tcp_beg_praise_get_info",
         Value::map({{"code", 200},
                     {"id", 5},
                     {"time", 15},
                     {"actionInfo", R"({"marketPkg":"com.store.market","appPkg":"com.game.mj"})"}}));
  ASSERT_TRUE(activity().requestCommentGuideInfo());
  ASSERT_TRUE(exchanged("activity_tcp_beg_praise_get_info"));
  // Viewing a tab normally clears its red point. Here the store visit is still unrewarded, so the
  // point has to stay.
  activity().setActivityViewed(kCommentGuide, true);
  auto tab = activity().getCommentGuideInfoData();
  ASSERT_TRUE(tab);
  EXPECT_TRUE(tab->getHasRedPoint());
  EXPECT_EQ(tab->getRedPointNum(), 1);

  EventRecorder events{"responseGetCommentAward"};
  int awardsAsked = 0;
  // The handler holds awardsAsked by reference, so the counter must outlive the requests. The
  // first claim gets 500 and the second 200, with the same items in both answers.
  server_->respond("activity_tcp_beg_praise_award", [&awardsAsked](const Value&) -> std::optional<Value> {
    return Value::map({{"code", ++awardsAsked == 1 ? 500 : 200},
                       {"items", Value::list({Value::map({{"id", 101}, {"count", 1000}})})}});
  });
  ASSERT_TRUE(activity().requestGetCommentAward(activity().getCommentGuideInfo()["id"]));
  ASSERT_TRUE(exchanged("activity_tcp_beg_praise_award"));
  EXPECT_EQ(lastRequest("activity_tcp_beg_praise_award"), Value::map({{"uid", kPlayerUid}, {"id", 5}}));
  // The failed claim leaves the stored flag and the tab as they were, so the award can be asked
  // for again.
  EXPECT_EQ(getValue("kAppCommentFlag").asInt(), 1);
  EXPECT_TRUE(activity().getCommentGuideInfoData());
  ASSERT_TRUE(activity().requestGetCommentAward(Value(5)));
  ASSERT_TRUE(exchanged("activity_tcp_beg_praise_award", 2));
  // A successful claim changes two values in different ways: the stored flag goes back to 0, ready
  // for a later guide, while the record in memory gets 2, which removes the tab.
  EXPECT_EQ(getValue("kAppCommentFlag").asInt(), 0);
  EXPECT_EQ(activity().getCommentGuideInfo()["commentFlag"].asInt(), 2);
  EXPECT_FALSE(activity().getCommentGuideInfoData());
  ASSERT_EQ(events.count("responseGetCommentAward"), 2u);
  EXPECT_EQ(events.events[1].msg["data"]["items"][0]["count"].asInt(), 1000);
}

TEST_F(PicturesRebateTest, GoldenEggsCollectedAndTheirDialogData) {
  EventRecorder events{"responseGoldenEggsGetInfo", "responseGoldenEggsGetAward"};
  const Value egg = Value::map({{"code", 200},
                                {"status", 1},
                                {"startTimestamp", kNow - 600},
                                {"endTimestamp", kNow + 600},
                                {"items", Value::list({Value::map({{"id", 3001}, {"count", 2}})})}});
  answer("activity_tcp_golden_egg_get_info", egg);
  // False until the first answer has come, which tells "not asked yet" from "asked, and there is
  // no egg".
  EXPECT_FALSE(activity().getDidGetGoldenEggsInfo());
  ASSERT_TRUE(activity().requestGoldenEggsGetInfo(Value(kPlayerUid)));
  ASSERT_TRUE(exchanged("activity_tcp_golden_egg_get_info"));
  EXPECT_TRUE(activity().getDidGetGoldenEggsInfo());
  EXPECT_EQ(activity().getGoldenEggsInfo()["status"].asInt(), 1);

  // Unknown fragment or merge rule: no dialog yet.
  EXPECT_FALSE(activity().getGoldenEggsAlertData());
  // The dialog needs the fragment's item data and also its merge rule. They are supplied one after
  // the other, so that each missing piece is shown to hold the dialog back.
  services().itemConfig = [](std::int64_t id) -> Value {
    if (id == 3001) return Value::map({{"id", 3001}, {"name", "话费碎片"}});
    if (id == 3100) return Value::map({{"id", 3100}, {"name", "10元话费"}});
    return Value();
  };
  EXPECT_FALSE(activity().getGoldenEggsAlertData());
  services().mergeData = [](std::int64_t id) {
    return id == 3001 ? Value::map({{"mergeId", 3100}, {"count", 50}}) : Value();
  };
  // Both branches are spelled as std::int64_t because the two results of a conditional expression
  // must share a type for the lambda's return type.
  services().itemCount = [](std::int64_t id) { return id == 3001 ? std::int64_t{17} : std::int64_t{0}; };
  auto dialog = activity().getGoldenEggsAlertData();
  ASSERT_TRUE(dialog);
  // No collection yet: progress counts from the laying time, so the bar has no length.
  EXPECT_EQ((*dialog)["awardTimestamp"].asInt(), kNow - 600);
  // Progress is the clock minus the award time, 600 seconds here. The full length is the start
  // time minus the award time, and since the award time falls back to the start time it comes to
  // 0.
  EXPECT_EQ((*dialog)["progress"].asInt(), 600);
  EXPECT_EQ((*dialog)["maxProgress"].asInt(), 0);
  EXPECT_EQ((*dialog)["awardItemData"]["name"].str(), "话费碎片");
  EXPECT_EQ((*dialog)["awardFragmenCount"].asInt(), 2);
  EXPECT_EQ((*dialog)["bagFragmenCount"].asInt(), 17);
  EXPECT_EQ((*dialog)["mergeItemName"].str(), "10元话费");
  EXPECT_EQ((*dialog)["mergeItemNeedFragmenCount"].asInt(), 50);

  // A collection with the next times puts the hen to eating.
  int collections = 0;
  // The first answer carries the end and award times, the second just the start time. The handler
  // tells them apart by its own count, so the order of the two claims below matters.
  server_->respond("activity_tcp_golden_egg_get_award", [&collections](const Value&) -> std::optional<Value> {
    Value a = Value::map({{"code", 200},
                          {"items", Value::list({Value::map({{"id", 3001}, {"count", 2}})})},
                          {"startTimestamp", kNow + 3600}});
    if (++collections == 1) {
      a.set("endTimestamp", kNow + 7200);
      a.set("awardTimestamp", kNow);
    }
    return a;
  });
  ASSERT_TRUE(activity().requestGoldenEggsGetAward(Value(kPlayerUid)));
  ASSERT_TRUE(exchanged("activity_tcp_golden_egg_get_award"));
  EXPECT_EQ(activity().getGoldenEggsInfo()["status"].asInt(), 2);
  dialog = activity().getGoldenEggsAlertData();
  // Now the award time is kNow and the next start is kNow + 3600, so the length is 3600 and the
  // progress begins at 0.
  EXPECT_EQ((*dialog)["maxProgress"].asInt(), 3600);
  EXPECT_EQ((*dialog)["progress"].asInt(), 0);
  EXPECT_EQ(events.events.back().msg["data"]["items"][0]["id"].asInt(), 3001);
  // One with only the laying time: the hen goes away.
  ASSERT_TRUE(activity().requestGoldenEggsGetAward(Value(kPlayerUid)));
  ASSERT_TRUE(exchanged("activity_tcp_golden_egg_get_award", 2));
  EXPECT_TRUE(activity().getGoldenEggsInfo()["status"].isAbsent());

  // A failed info drops the record (the icons go away).
  answer("activity_tcp_golden_egg_get_info", Value::map({{"code", 500}}));
  ASSERT_TRUE(activity().requestGoldenEggsGetInfo(Value(kPlayerUid)));
  ASSERT_TRUE(exchanged("activity_tcp_golden_egg_get_info", 2));
  // A failed info answer does not keep the old record, unlike a failed answer for the picture
  // tabs. The event is still sent, which makes the count below 2.
  EXPECT_TRUE(activity().getGoldenEggsInfo().isAbsent());
  EXPECT_FALSE(activity().getGoldenEggsAlertData());
  EXPECT_EQ(events.count("responseGoldenEggsGetInfo"), 2u);
  EXPECT_FALSE(activity().requestGoldenEggsGetInfo(Value()));
}

TEST_F(PicturesRebateTest, RebateDrawsLeftAndTheTabsRedNumber) {
  // Before any info has arrived the number is 0, not the -1 that stands for a rebate without
  // limits.
  EXPECT_EQ(activity().getActivityRebateRemainDrawTimes(), 0);
  struct Case {
    const char* name;
    Value limits;
    std::int64_t left;
    std::int64_t redNum;
  };
  const Case cases[] = {
      {"both, room in both", Value::map({{"maxLotteryTime", 10}, {"totalLotteryTime", 9}, {"maxDayLotteryTime", 3}}), 3,
       3},
      {"both, day smaller than total",
       Value::map({{"maxLotteryTime", 2}, {"maxDayLotteryTime", 3}, {"dayLotteryTime", 1}}), 1, 1},
      {"both, total used up", Value::map({{"maxLotteryTime", 10}, {"totalLotteryTime", 10}, {"maxDayLotteryTime", 3}}),
       0, 0},
      {"day only, used up", Value::map({{"maxDayLotteryTime", 3}, {"dayLotteryTime", 3}}), 0, 0},
      {"total only", Value::map({{"maxLotteryTime", 4}, {"totalLotteryTime", 1}}), 3, 3},
      {"no limit", Value::map(), -1, 1},
  };
  // The manager is kept from case to case. Each loaded record has to replace the one before, or a
  // limit from an earlier case would still count in "total only" and "no limit".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    loadRebate(rebateActivity(c.limits));
    EXPECT_EQ(activity().getActivityRebateRemainDrawTimes(), c.left);
    auto tab = activity().getActivityRebateData();
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->getName(), "幸运大返利");
    EXPECT_EQ(tab->getTabIcon(), "rebate.png");
    EXPECT_EQ(tab->getHasRebateTitle(), std::optional<std::string>("抽返利"));
    EXPECT_EQ(tab->getHasRedPoint(), c.redNum > 0);
    EXPECT_EQ(tab->getRedPointNum(), c.redNum);
    EXPECT_EQ(tab->getCurrentSeq(), 22);
  }
}

// Both ends of the show period count as inside: one second before the start or after the end there
// is no tab. The number of cells must be exactly twelve, so 11 and 13 are both tried at a time
// that is otherwise good.
TEST_F(PicturesRebateTest, TheRebateTabNeedsTwelveCellsAndTheShowPeriod) {
  struct Case {
    std::size_t cells;
    std::int64_t now;
    bool offered;
  };
  const std::int64_t start = kNow - 100;
  const std::int64_t end = kNow + 100;
  const Case cases[] = {{12, start - 1, false}, {12, start, true}, {12, end, true},
                        {12, end + 1, false},   {11, kNow, false}, {13, kNow, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.cells << " cells at " << c.now - kNow);
    // The clock is set before the record is loaded, so loading and reading happen at the same
    // moment.
    at(c.now);
    loadRebate(rebateActivity(Value::map(), start, end), c.cells);
    EXPECT_EQ(activity().getActivityRebateData() != nullptr, c.offered);
  }
  // The wheel is held in cell order.
  const Value& cells = activity().getActivityRebateRoulleteList();
  // The last case loaded 13 cells. They are held and sorted even though no tab is offered for
  // them, and the size is asserted first because cells[12] is read below.
  ASSERT_EQ(cells.size(), 13u);
  EXPECT_EQ(cells[0]["pos"].asInt(), 1);
  EXPECT_EQ(cells[12]["pos"].asInt(), 13);
}

TEST_F(PicturesRebateTest, ADrawEndsOnACellWithTheWonRebateAndHandsItToTheStore) {
  std::vector<Value> rebatesGiven;
  std::vector<Value> shopAsked;
  services().setRebateValue = [&](const Value& b) { rebatesGiven.push_back(b); };
  services().requestShopRebateGetInfo = [&](const Value& uid) { shopAsked.push_back(uid); };
  // The wheel has to be loaded before a draw: the draw's answer brings no cells, so the end cell
  // is looked up in the ones held.
  loadRebate(rebateActivity(Value::map()));
  // A fixed seed makes the 400 draws come out the same on each run, so the counts below cannot
  // fail by chance.
  activity().setRandom(RandomEngine(7));
  EventRecorder events{"responseActivityRebateUpdate", "onPublishActivityRebateUpdate"};

  // Two cells carry 200: the wheel ends on either, about as often.
  std::map<std::int64_t, int> ends;
  const Value won = Value::map({{"code", 200}, {"activityInfo", rebateActivity(Value::map({{"buffTimes", 200}}))}});
  for (int i = 0; i < 400; ++i) {
    activity().responseActivityRebateUpdate(*answered("activity_tcp_rebate_update", won));
    const std::int64_t end = events.events.back().msg["endIndex"].asInt();
    ++ends[end];
    // The end cell is saved under a key that contains the uid, so accounts on one device do not
    // share it.
    EXPECT_EQ(getValue(ActivityManager::rebateStartKey(Value(kPlayerUid))).asInt(), end);
  }
  // Checked before the two counts are read, because operator[] on the map would add a missing key
  // and change its size. An even split would be 200 each; 150 leaves room for chance.
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_GT(ends[3], 150);
  EXPECT_GT(ends[9], 150);
  EXPECT_EQ(ActivityManager::rebateStartKey(Value(kPlayerUid)), "1001_rebateStartIndex");
  // One call to the store per successful draw, which the counts further down build on.
  ASSERT_EQ(rebatesGiven.size(), 400u);
  EXPECT_EQ(rebatesGiven.back().asInt(), 200);
  EXPECT_EQ(shopAsked.back().asInt(), kPlayerUid);
  EXPECT_EQ(activity().getActivityRebateAlertInfo()["buffTimes"].asInt(), 200);

  // A rebate no cell carries: no end cell and the start cell stays.
  const std::int64_t lastEnd = events.events.back().msg["endIndex"].asInt();
  activity().responseActivityRebateUpdate(
      *answered("activity_tcp_rebate_update",
                Value::map({{"code", 200}, {"activityInfo", rebateActivity(Value::map({{"buffTimes", 77}}))}})));
  EXPECT_TRUE(events.events.back().msg["endIndex"].isAbsent());
  EXPECT_EQ(getValue(ActivityManager::rebateStartKey(Value(kPlayerUid))).asInt(), lastEnd);
  // The rebate is valid even though the wheel cannot show it, so the store still gets it: call
  // number 401.
  EXPECT_EQ(rebatesGiven.back().asInt(), 77);

  // A failed draw changes nothing and tells the store nothing.
  activity().responseActivityRebateUpdate(*answered("activity_tcp_rebate_update", Value::map({{"code", 500}})));
  // Still 401, and the record keeps its 77. The event is sent all the same, so a listener learns
  // that the draw failed.
  EXPECT_EQ(rebatesGiven.size(), 401u);
  EXPECT_EQ(activity().getActivityRebateAlertInfo()["buffTimes"].asInt(), 77);
  EXPECT_EQ(events.events.back().msg["code"].asInt(), 500);

  // The server's push brings a new record and the rebate to the store as well.
  activity().initPublishListener();
  // The push carries no code, just the new record. It updates the manager and calls the store
  // once, which makes 402: 400 draws, the one without a cell and this one.
  push("on_activity_rebate_update", Value::map({{"activityInfo", rebateActivity(Value::map({{"buffTimes", 50}}))}}));
  ASSERT_TRUE(peer_.until([&] { return events.count("onPublishActivityRebateUpdate") == 1; }));
  EXPECT_EQ(activity().getActivityRebateAlertInfo()["buffTimes"].asInt(), 50);
  EXPECT_EQ(rebatesGiven.back().asInt(), 50);
  EXPECT_EQ(rebatesGiven.size(), 402u);
}

}  // namespace
}  // namespace mj::liveopstest
