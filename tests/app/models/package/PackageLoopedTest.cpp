// The looped packages 23 to 31: the price grade of the next offer, the trigger check, the
// home-screen timer and the dialog data.
#include "app/configs/ItemIdConfig.h"
#include "app/models/package/PackageHelpersLooped.h"
#include "app/models/package/PackageTestSupport.h"

namespace mj {
namespace {

using packagetest::BusRecorder;
using packagetest::PackageTest;

// Each test sets the player's payments, grade way and package info by hand, then reads what the
// manager makes of them: the trigger row, the lines of the check, the request sent or the dialog
// data. Server answers are fed in with answer(), and timers run only as far as passSeconds moves
// the clock.
class PackageLoopedTest : public PackageTest {
 protected:
  // The pid must belong to a package whose helper is a PackageHelperLooped. The manager hands out
  // a reference to the general helper type, so the cast is what opens the looped methods to a
  // test.
  PackageHelperLooped& looped(std::int64_t pid) {
    auto* h = dynamic_cast<PackageHelperLooped*>(&manager().getPackageHelper(pid));
    EXPECT_TRUE(h) << pid;
    return *h;
  }
  // The player's average payment in yuan (0: never paid).
  void averagePay(double yuan) {
    // A single payment makes the total equal the average: 20 yuan is stored as totalPay 2000 with
    // countPayTimes 1, because totalPay counts hundredths of a yuan. An empty map stands for a
    // player who never paid.
    if (yuan <= 0) conditions().setPackageConditions(Value::map());
    else
      conditions().setPackageConditions(
          Value::map({{"totalPay", static_cast<std::int64_t>(yuan * 100)}, {"countPayTimes", 1}}));
  }
  // Gives nullopt when the manager has no trigger row, so a test can tell "no offer" from a wrong
  // grade.
  std::optional<std::int64_t> nextGrade(std::int64_t pid = 23) {
    const auto row = manager().getPackageTriggerInfo(pid);
    return row ? std::optional(row->gradeId) : std::nullopt;
  }
};

// The answer to the last offer picks the next one: status -1 goes a grade down, 1 a grade up and 0
// keeps it, counted from level. Without a status it is a first offer, and the way decides together
// with the average payment.
TEST_F(PackageLoopedTest, TheGradeOfTheNextOffer) {
  struct Case {
    const char* what;
    double average;
    Value way;
    // Absent here means that the key is left out of the package info, which is what makes a case a
    // first offer.
    Value status, level;
    std::optional<std::int64_t> grade;
  };
  // With an average of 20 the way picks grade 5 upward and grade 4 downward; no way, or one other
  // than 1 and 2, gives the dearest, grade 10. Going down is held by a floor from the average:
  // from 5 an average of 20 allows 4, while 90 keeps 5. A level the segment lacks, such as 42,
  // also ends at 10 although way 2 is set.
  const Case cases[] = {
      {"first offer upward", 20, 1, Value(), Value(), 5},
      {"first offer downward", 20, 2, Value(), Value(), 4},
      {"first offer without a way", 20, Value(), Value(), Value(), 10},
      {"first offer of another way", 20, 3, Value(), Value(), 10},
      {"never paid, upward", 0, 1, Value(), Value(), 1},
      {"never paid, downward", 0, 2, Value(), Value(), 1},
      {"down from 5 above the floor", 20, Value(), -1, 5, 4},
      {"down from 5 held by the floor", 90, Value(), -1, 5, 5},
      {"down from 1", 20, Value(), -1, 1, 1},
      {"up from 3", 20, Value(), 1, 3, 4},
      {"up from the dearest", 20, Value(), 1, 10, 10},
      {"same grade", 20, Value(), 0, 7, 7},
      {"same grade missing", 20, 2, 0, 42, 10},
      {"down from above the segment", 20, 2, -1, 11, 10},
      {"down from above the segment, floor too high", 600, 2, -1, 11, 10},
  };
  // Without this call the helper gives no grade at all, and every case would end in nullopt.
  manager().getPackageHelper(23).didGetAllInfo();
  for (const Case& c : cases) {
    averagePay(c.average);
    manager().setLoopPackageGradeWay(c.way);
    Value info = Value::map({{"pid", 23}});
    if (!c.status.isAbsent()) info.set("status", c.status);
    if (!c.level.isAbsent()) info.set("level", c.level);
    // The info is replaced as a whole for each case, so no status or level is left over from the
    // case before.
    manager().setPackageInfo(23, info);
    EXPECT_EQ(nextGrade(), c.grade) << c.what;
  }
  // The floor rule alone gives nothing above the segment when the floor is too high.
  averagePay(600);
  manager().setPackageInfo(23, Value::map({{"status", -1}, {"level", 11}}));
  // The last case of the table has the same status, level and average and still gets grade 10, so
  // that grade comes from a fallback behind this rule.
  EXPECT_FALSE(looped(23).getStatusGradeInfo());
}

// A grade needs two things: the answer for all infos and a segment for the player. Either one
// missing gives no trigger row.
TEST_F(PackageLoopedTest, NoGradeBeforeAllInfoOrWithoutASegment) {
  EXPECT_FALSE(nextGrade()) << "all infos not answered yet";
  answerAllInfo();
  // Neither a way nor a status is set here, so this is the first offer without a way: the dearest
  // grade.
  EXPECT_EQ(nextGrade(), 10);
  groupId = Value();
  EXPECT_FALSE(nextGrade()) << "no segment, no grade";
  // A new segment rebuilds the list: segment 1 has four grades.
  groupId = 1;
  manager().setPackageInfo(23, Value::map({{"status", 0}, {"level", 3}}));
  EXPECT_EQ(nextGrade(), 3);
  const auto row = manager().getPackageTriggerInfo(23);
  ASSERT_TRUE(row);
  // Grade 3 exists in both segments, so the grade alone would not show which list was used. Goods
  // 622 is the third of segment 1's 620 to 623 and proves that the list was rebuilt.
  EXPECT_EQ(row->gid, 622);
  ASSERT_TRUE(looped(24).getGroupGradeConfig());
  EXPECT_EQ(looped(24).getGroupGradeConfig()->size(), 4u);
  groupId = Value();
  // Helper 25 was not asked earlier in this test, so there is no list from segment 1 that it could
  // return.
  EXPECT_FALSE(looped(25).getGroupGradeConfig()) << "never built without a segment";
}

// The check writes a title, one numbered line for each condition it reaches and a verdict, and it
// stops at the first condition that fails. The number of lines therefore shows how far it got.
TEST_F(PackageLoopedTest, TheTriggerCheckOfPackage23) {
  // Both ends of the gold range belong to it: 3000 passes and 3001 fails.
  playerGold = 3000;
  auto check = manager().getPackageHelper(23).checkTriggerConditions();
  EXPECT_TRUE(check.passed);
  EXPECT_EQ(check.lines,
            (std::vector<std::string>{
                "开始：检查礼包（23）全民放", "1、每次启动触发的次数上限：1。当前启动触发的次数：0",
                "2、每天最大触发的次数：2。今天触发的次数：0", "3、是否需要领完救济：true。是否已领完救济：true",
                "4、触发时金币量范围：[0, 3000]。当前金币量：3000", "条件符合"}));
  playerGold = 3001;
  check = manager().getPackageHelper(23).checkTriggerConditions();
  EXPECT_FALSE(check.passed);
  EXPECT_EQ(check.lines.back(), "条件不符合：金币量不在配置范围");
  // Gold is the last condition, so a failure there has as many lines as a pass: the title, four
  // conditions and the verdict.
  EXPECT_EQ(check.lines.size(), 6u);

  // Gold goes back into its range, and relief is checked before gold anyway, so the verdict can
  // only be about relief.
  playerGold = 100;
  reliefLeft = true;
  check = manager().getPackageHelper(23).checkTriggerConditions();
  EXPECT_EQ(check.lines.back(), "条件不符合：未领完救济");
  reliefLeft = false;
  // The day's count comes from the condition data. A count equal to the limit already refuses: 2
  // triggers against a maximum of 2.
  conditions().setPackageConditions(
      Value::map({{"packageBuyTimes", Value::list({Value::map({{"id", 23}, {"dayTriggeTimes", 2}})})}}));
  EXPECT_EQ(manager().getPackageHelper(23).checkTriggerConditions().lines.back(),
            "条件不符合：今天触发的次数 超配置上限");
  manager().triggerPackageSuccessful(23, Value::map({{"pid", 23}, {"gid", 600}, {"endTimestamp", now() + 100}}));
  check = manager().getPackageHelper(23).checkTriggerConditions();
  EXPECT_EQ(check.lines.size(), 3u);
  EXPECT_EQ(check.lines.back(), "条件不符合：当前启动触发的次数 超配置上限");
  EXPECT_EQ(manager().getPackageHelper(30).checkTriggerConditions().lines.front(), "开始：检查礼包（30）招财进宝");
}

// A limit that the table leaves out is skipped without renumbering the others: the day's count
// keeps its number 2 though it is the only condition here.
TEST_F(PackageLoopedTest, ATableThatSetsNoLimitChecksOnlyWhatItSets) {
  // Package 30 sets no launch limit, no relief rule and no gold range: only the day's count.
  playerGold = std::nullopt;  // not known yet: no range asks for it
  reliefLeft = true;
  // Three triggers in one launch would break package 23's limit of 1. Here they block nothing, and
  // the day's count still reads 0 because it is taken from the condition data and not from these
  // triggers.
  for (int i = 0; i < 3; ++i) {
    manager().triggerPackageSuccessful(30, Value::map({{"pid", 30}, {"gid", 780}, {"endTimestamp", now() + 100}}));
  }
  const auto check = manager().getPackageHelper(30).checkTriggerConditions();
  EXPECT_TRUE(check.passed);
  EXPECT_EQ(check.lines, (std::vector<std::string>{"开始：检查礼包（30）招财进宝",
                                                   "2、每天最大触发的次数：2。今天触发的次数：0", "条件符合"}));
}

TEST_F(PackageLoopedTest, ASegmentsGradesGoByTheirGoodsPricesNotByTheRowOrder) {
  // Segment 1 of package 23 holds goods 620 to 623, grades 1 to 4 in row order; priced here so
  // that grade 4 is the cheapest and grade 1 the dearest.
  groupId = 1;
  // The dictionary is copied, changed and set back whole, before the helper is first asked for its
  // list, so the list is built from these prices.
  auto dict = gMgr().getGoodsManager().getGoodsDataDict();
  const std::pair<std::int64_t, double> prices[] = {{620, 9}, {621, 3}, {622, 6}, {623, 2}};
  for (auto [gid, price] : prices) dict[gid] = GoodsData::make(Value::map({{"id", gid}, {"rmb", price}}));
  gMgr().getGoodsManager().setGoodsDataDict(std::move(dict));
  const auto* grades = looped(23).getGroupGradeConfig();
  ASSERT_TRUE(grades);
  std::vector<std::int64_t> order;
  for (const auto& g : *grades) order.push_back(g.config.gradeId);
  // Cheapest first: grade 4 costs 2, grade 2 costs 3, grade 3 costs 6 and grade 1 costs 9.
  EXPECT_EQ(order, (std::vector<std::int64_t>{4, 2, 3, 1}));
  // A first offer without a way takes the dearest; going up from grade 2 finds grade 3 by id.
  manager().getPackageHelper(23).didGetAllInfo();
  averagePay(20);
  manager().setLoopPackageGradeWay(Value());
  manager().setPackageInfo(23, Value::map({{"pid", 23}}));
  EXPECT_EQ(nextGrade(), 1);
  manager().setPackageInfo(23, Value::map({{"pid", 23}, {"status", 1}, {"level", 2}}));
  EXPECT_EQ(nextGrade(), 3);
}

// Follows one offer from the home screen to the dialog: the timer fires, the trigger request goes
// out, its answer puts the package into the box and the dialog data is read from it.
TEST_F(PackageLoopedTest, AHomeScreenTriggerReachesTheBoxAndTheDialog) {
  playerGold = 100;
  // Package 23 must be on the allow list and all infos must have been answered before the timer
  // can lead to an offer. Clearing the sent list afterwards leaves only later requests to count.
  allow({23});
  answerAllInfo();
  averagePay(20);
  manager().setLoopPackageGradeWay(1);
  server.sent.clear();

  manager().startPackageDelayTriggerTimer();
  manager().startPackageDelayTriggerTimer();  // a pending timer keeps its due time
  // The two steps stop just before and just after the delay: nothing at 2.9 seconds, exactly one
  // request at 3.1.
  passSeconds(2.9);
  EXPECT_EQ(server.count(PackageManager::kTrigger), 0u);
  passSeconds(0.2);
  ASSERT_EQ(server.count(PackageManager::kTrigger), 1u);
  // This is the first offer upward at an average of 20, grade 5 as in the grade table; its goods
  // and price travel with the level.
  EXPECT_EQ(lastRequest(PackageManager::kTrigger),
            Value::map({{"uid", uid}, {"pid", 23}, {"level", 5}, {"gids", Value::list({604})}, {"price", 30}}));

  // The recorder must exist before the answer is fed in, because the event goes out while the
  // answer is handled.
  BusRecorder events({"responsePackageTrigger"});
  answer(PackageManager::kTrigger,
         Value::map({{"code", 200},
                     {"packageInfo",
                      Value::list({Value::map({{"pid", 23}, {"gid", 604}, {"endTimestamp", now() + 3600}})})}}));
  EXPECT_EQ(events.count("responsePackageTrigger"), 1u);
  EXPECT_TRUE(box().isExistStorageInfo(23));
  EXPECT_EQ(box().getShowPackageStorageTipPid(), 23);
  EXPECT_EQ(manager().getPackageLaunchTriggerTimes(23), 1);

  const auto data = manager().getPackageAlertData(23, Value::map({{"isAuto", true}}));
  ASSERT_TRUE(data);
  // The caller's extra values are handed on to the dialog unchanged.
  EXPECT_EQ(data->fields["external"], Value::map({{"isAuto", true}}));
  EXPECT_EQ(data->fields["name"].asString(), "全民放");
  EXPECT_EQ(data->fields["currPrice"].asDouble(), 30);
  EXPECT_EQ(data->fields["orginPrice"].asDouble(), 68);
  EXPECT_EQ(data->goodsData->getPackageId(), 23);

  // In the box the timer is not started again; stopping before it fires sends nothing.
  server.sent.clear();
  manager().startPackageDelayTriggerTimer();
  EXPECT_FALSE(looped(23).isHomeDelayTriggerTimerPending());
  box().removeStorageInfo(23);
  server.sent.clear();
  manager().startPackageDelayTriggerTimer();
  manager().stopPackageDelayTriggerTimer();
  passSeconds(5);
  EXPECT_EQ(server.count(PackageManager::kTrigger), 0u);
}

// The packages share one entry point but fill different fields, so each form is checked with a
// package of its own.
TEST_F(PackageLoopedTest, DialogDataOfTheThreeForms) {
  // 26 with a goods its client table lacks: the goods' price, no former price.
  manager().setPackageInfo(26, Value::map({{"pid", 26}, {"gid", 700}}));
  auto data = manager().getPackageAlertData(26);
  ASSERT_TRUE(data);
  EXPECT_DOUBLE_EQ(data->fields["currPrice"].asDouble(), 30);
  EXPECT_FALSE(data->fields.has("orginPrice"));
  EXPECT_EQ(data->fields["itemDataArr"].size(), 1u) << "the gift items but the first";
  // 23 in the same case gets neither.
  manager().setPackageInfo(23, Value::map({{"pid", 23}, {"gid", 700}}));
  data = manager().getPackageAlertData(23);
  ASSERT_TRUE(data);
  EXPECT_FALSE(data->fields.has("currPrice"));
  EXPECT_FALSE(data->fields.has("orginPrice"));
  // 29 sums its prize's gold.
  manager().setPackageInfo(29, Value::map({{"pid", 29},
                                           {"gid", 744},
                                           {"level", 1},
                                           {"diamond", 5},
                                           {"items", Value::list({Value::map({{"id", ItemId::kGold}, {"count", 100}}),
                                                                  Value::map({{"id", ItemId::kGold}, {"count", 50}}),
                                                                  Value::map({{"id", 201}, {"count", 9}})})}}));
  data = manager().getPackageAlertData(29);
  ASSERT_TRUE(data);
  EXPECT_EQ(data->fields["gold"].asDouble(), 150);
  EXPECT_EQ(data->fields["wid"].asInt(), 1);
  EXPECT_EQ(data->fields["highestGold"].asInt(), 5);
  EXPECT_EQ(data->fields["price"].asDouble(), 3);
  // Nothing without goods.
  manager().setPackageInfo(24, Value::map({{"pid", 24}, {"gid", 999999}}));
  EXPECT_FALSE(manager().getPackageAlertData(24));
  EXPECT_FALSE(manager().getPackageAlertData(25));
}

// One push carries both packages, but only 29 announces a successful update. The level of the
// pushed entry reaches the listeners as wid.
TEST_F(PackageLoopedTest, GoldBagsAnnounceEveryUpdate) {
  BusRecorder events({"package29UpdateSuccessful", "package29UpdateFailed", "package23UpdateSuccessful"});
  manager().onPublishPackageUpdate(
      Value::map({{"packageInfo", Value::list({Value::map({{"pid", 29}, {"gid", 745}, {"level", 2}}),
                                               Value::map({{"pid", 23}, {"gid", 601}})})}}));
  ASSERT_EQ(events.count("package29UpdateSuccessful"), 1u);
  EXPECT_EQ(events.lastOf("package29UpdateSuccessful")["data"]["wid"].asInt(), 2);
  EXPECT_EQ(events.count("package23UpdateSuccessful"), 0u);
  manager().requestPackageUpdate(uid, Value::map({{"pid", 29}, {"level", 2}, {"wid", 2}}));
  EXPECT_EQ(lastRequest(PackageManager::kUpdate), Value::map({{"uid", uid}, {"pid", 29}, {"level", 2}, {"wid", 2}}));
  // The answer names no package; the failure is still announced for 29, the package the request
  // was made for.
  answer(PackageManager::kUpdate, Value::map({{"code", 500}}));
  EXPECT_EQ(events.count("package29UpdateFailed"), 1u);
}

// The choices cover the rows of the whole table, not just the player's segment, and have the form
// of a trigger request: goods ids as a list, price and level.
TEST_F(PackageLoopedTest, DebugChoicesOfEveryRow) {
  const auto choices = manager().getPackageHelper(23).getTestPickerDataSource();
  ASSERT_TRUE(choices);
  EXPECT_EQ(choices->size(), 30u);
  EXPECT_EQ((*choices)[0], Value::map({{"gids", Value::list({600})}, {"price", 300}, {"level", 1}}));
  // Package 6 has the default helper, which offers no choices and whose trigger check is a fixed
  // refusal with two lines of its own.
  EXPECT_FALSE(manager().getPackageHelper(6).getTestPickerDataSource());
  const auto base = manager().getPackageHelper(6).checkTriggerConditions();
  EXPECT_FALSE(base.passed);
  EXPECT_EQ(base.lines, (std::vector<std::string>{"基类返回", "结果: false"}));
}

}  // namespace
}  // namespace mj
