// The K manager: the daily reset and the events that move K and the counters.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

#include "ZnTestSupport.h"
#include "app/mahjong-zn/cadence/manager_k.h"
#include "app/mahjong-zn/cadence/util_cadence_params.h"
#include "app/mahjong-zn/cadence/util_cadence_room.h"
#include "app/mahjong-zn/configs/CadenceConfig.h"

namespace mj::zn {
namespace {

using testing::kDay;
using testing::parse;
using testing::ZnFixture;

// Feeds the K manager the events of a player's day (login, purchase, hand start, settlement,
// relief, leaving the table) and checks what they leave behind: the user data, the returned log
// lines and K. The tests own the clock, z.now, and move it by hand to start a new day. indexOf
// finds the first log line holding a text, so two positions show which event fired first. The last
// test sends the same hands to two engines, one through maps and one through notices, and compares
// them after each hand.
std::ptrdiff_t indexOf(const ZnLogLines& lines, std::string_view text) {
  auto it =
      std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
  return it == lines.end() ? -1 : it - lines.begin();
}

Value startOf(std::int64_t hallId, std::int64_t roomId, std::int64_t gold = 5000, std::int64_t base = 100) {
  return Value::map({{"gold", gold}, {"base", base}, {"hallId", hallId}, {"roomId", roomId}, {"wfId", 2}});
}

// A room the room table lacks: gold turns into points at 1.
constexpr std::int64_t kRoomWithoutCoefficients = 99901;

// gold is worked out from the other two so that the record agrees with itself: settleOf(-200) has
// oldGold 5000 and gold 4800. In this room the points are deltaGold / base, so with a base of 100
// that is -2.
Value settleOf(std::int64_t deltaGold, std::int64_t oldGold = 5000, std::int64_t base = 100) {
  return Value::map({{"gold", oldGold + deltaGold},
                     {"oldGold", oldGold},
                     {"deltaGold", deltaGold},
                     {"base", base},
                     {"hallId", 102},
                     {"roomId", kRoomWithoutCoefficients},
                     {"wfId", 2},
                     {"isRobotDeal", false},
                     {"isUserDeal", false}});
}

class ZnManagerKTest : public ::testing::Test {
 protected:
  manager_k& k() { return z.engine->k(); }
  Value& data() { return z.userData(); }
  // Looked up afresh on each call, so a check sees the current map even after today was replaced,
  // as the robot deal test does with set().
  const Value& today() { return data()["today"]; }

  ZnFixture z;
};

TEST_F(ZnManagerKTest, TheFirstLoadRunsTheDailyInit) {
  k().getUserdata();
  // One pair per active day, holding the number of purchases and the rmb paid that day.
  EXPECT_EQ(data()["activeDayList"], parse("[[0, 0]]"));
  EXPECT_EQ(data()["activeDay"], Value(1));
  EXPECT_EQ(data()["lastLaunchTime"], Value(z.now));
  EXPECT_EQ(today()["__time"], Value(z.now));
  EXPECT_EQ(today()["isDidInitCadence"], Value(true));
  EXPECT_FALSE(today()["isBackUser"].truthy());
  // Asked again the same day, the init does nothing.
  const auto again = k().initCadence();
  EXPECT_EQ(again, (ZnLogLines{"今天已初始化节奏"}));
  EXPECT_EQ(data()["activeDay"], Value(1));
}

TEST_F(ZnManagerKTest, TheFirstHandlerOfANewDayResetsTodayAndCountsTheDay) {
  k().willStartGame(startOf(102, 10201));
  EXPECT_EQ(today()["realGameCount"], Value(1));
  // A full day forward. Nothing runs until the next handler is called, and that call has to reset
  // today before it counts its own hand.
  z.now += kDay;
  k().willStartGame(startOf(102, 10201));
  EXPECT_EQ(today()["realGameCount"], Value(1));  // a fresh day
  EXPECT_EQ(today()["__time"], Value(z.now));
  EXPECT_EQ(data()["gameCount"], Value(2));
  EXPECT_EQ(data()["activeDay"], Value(2));
  EXPECT_EQ(data()["activeDayList"], parse("[[0, 0], [0, 0]]"));
  EXPECT_EQ(k().getGameCount(), 2);
  EXPECT_EQ(k().getTodayGameCount(), 1);
}

TEST_F(ZnManagerKTest, AReturnAfterSevenDaysMakesABackUser) {
  for (const auto& [days, back] : {std::pair{6, false}, std::pair{7, true}}) {
    ZnFixture fresh;
    // The first load stamps lastLaunchTime; the second, after the clock has moved, has a gap to
    // measure. Six days are still too few and seven are enough.
    fresh.engine->k().getUserdata();
    fresh.now += days * kDay;
    fresh.engine->k().getUserdata();
    EXPECT_EQ(fresh.userData()["today"]["isBackUser"].truthy(), back) << days;
    // The shipped rule of a returning user caps K at 0.
    EXPECT_EQ(fresh.engine->k().getK(), 0);
  }
}

TEST_F(ZnManagerKTest, LoginKeepsTheGivenTimes) {
  auto lines = k().didLogin(Value::map({{"registerTime", 0}, {"loginTime", z.now}}));
  EXPECT_EQ(lines.front(), "登录后数据处理");
  EXPECT_FALSE(data().has("registerTime"));
  EXPECT_EQ(data()["lastLoginTime"], Value(z.now));
  k().didLogin(Value::map({{"registerTime", z.now - 10}, {"loginTime", z.now}}));
  EXPECT_EQ(data()["registerTime"], Value(z.now - 10));
  EXPECT_EQ(indexOf(lines, "触发节奏"), -1);  // the login fires no event
}

TEST_F(ZnManagerKTest, APurchaseCountsAndResetsTheDaysPacing) {
  k().willStartGame(startOf(102, 10201));
  // 300 gold at base 100 makes 3 points. The hand is played first so that the counters aren't 0
  // already when the purchase is expected to clear them.
  k().didSettleGame(settleOf(300));
  ASSERT_EQ(today()["gameCount"], Value(1));
  ASSERT_EQ(today()["winPoint"], Value(3));
  const auto lines = k().didCharge(Value::map({{"goodsId", 7}, {"rmb", 600}}));
  EXPECT_EQ(lines.front(), "充值后处理数据");
  EXPECT_NE(indexOf(lines, "触发节奏：充值"), -1);
  EXPECT_EQ(data()["activeDayList"], parse("[[1, 600]]"));
  EXPECT_EQ(data()["chargeTimes"], Value(1));
  EXPECT_EQ(data()["chargeRmb"], Value(600));
  EXPECT_EQ(data()["firstChargeTime"], Value(z.now));
  EXPECT_EQ(data()["lastChargeRmb"], Value(600));
  EXPECT_EQ(today()["chargeRmb"], Value(600));
  // The purchase clears the pacing counters gameCount and winPoint, while realGameCount and
  // realWinPoint keep the true totals of the day.
  EXPECT_EQ(today()["gameCount"], Value(0));
  EXPECT_EQ(today()["winPoint"], Value(0));
  EXPECT_EQ(today()["realGameCount"], Value(1));
  EXPECT_EQ(today()["realWinPoint"], Value(3));
  // The shipped purchase rule lowers K to at most -2 and offers the user a prepared hand.
  EXPECT_LE(k().getK(), -2);
  EXPECT_TRUE(data()["userDealIdWeight"].isMap());

  const std::int64_t first = z.now;
  z.now += 60;
  k().didCharge(Value::map({{"goodsId", 8}, {"rmb", 300}}));
  // A second purchase on the same day adds to that day's pair, 600 + 300 = 900, instead of opening
  // a new one.
  EXPECT_EQ(data()["activeDayList"], parse("[[2, 900]]"));
  EXPECT_EQ(data()["firstChargeTime"], Value(first));
  EXPECT_EQ(data()["lastChargeTime"], Value(z.now));
  EXPECT_EQ(data()["chargeTimes"], Value(2));
  k().willStartGame(startOf(102, 10201));
  EXPECT_EQ(data()["afterPayGameCount"], Value(1));
}

TEST_F(ZnManagerKTest, MovingUpARoomBetweenHandsAtTheTable) {
  struct Case {
    std::int64_t first, second;
    bool exitBetween;
    bool movedUp;
  };
  for (const Case c :
       {Case{20101, 20102, false, true}, Case{20102, 20101, false, false}, Case{20101, 20102, true, false}}) {
    ZnFixture fresh;
    manager_k& mk = fresh.engine->k();
    mk.willStartGame(startOf(201, c.first));
    // Leaving the table clears the last room, so the climb from 20101 to 20102 has nothing to be
    // compared with.
    if (c.exitBetween) mk.didExitTable();
    const auto lines = mk.willStartGame(startOf(201, c.second));
    const auto up = indexOf(lines, "触发节奏：升场");
    EXPECT_EQ(up != -1, c.movedUp) << c.first << " " << c.second;
    EXPECT_EQ(fresh.userData()["isDidUpRoom"].truthy(), c.movedUp);
    if (c.movedUp) {
      // The move up has to fire before the hand start, and the hand that brought it already counts
      // as the first one after it.
      EXPECT_LT(up, indexOf(lines, "触发节奏：开局"));
      EXPECT_EQ(fresh.userData()["afterUpRoomGameCount"], Value(1));
      EXPECT_EQ(mk.getK(), 0.5);  // the shipped move-up rule
    }
  }
  // A hall of its own never counts as a move up.
  EXPECT_FALSE(manager_k::checkUpRoom(LastRoom{201, 20101}, LastRoom{202, 20202}));
  EXPECT_FALSE(manager_k::checkUpRoom(std::nullopt, LastRoom{201, 20102}));
}

TEST_F(ZnManagerKTest, HandStartRecordsTheRoomAndCounts) {
  const auto lines = k().willStartGame(startOf(102, 10203, 8000, 300));
  EXPECT_NE(indexOf(lines, "将要开局处理数据"), -1);
  EXPECT_EQ(data()["lastBase"], Value(300));
  EXPECT_EQ(data()["lastHallId"], Value(102));
  EXPECT_EQ(data()["lastRoomId"], Value(10203));
  EXPECT_EQ(data()["lastWfId"], Value(2));
  EXPECT_EQ(data()["gameCount"], Value(1));
  EXPECT_EQ(today()["gameCount"], Value(1));
  EXPECT_FALSE(data().has("afterPayGameCount"));  // no purchase yet: not counted
  EXPECT_EQ(k().getLastRoomTbl()->roomId, 10203);
  k().didExitTable();
  EXPECT_FALSE(k().getLastRoomTbl());
}

TEST_F(ZnManagerKTest, SettlementsMoveStreaksPointsAndK) {
  k().willStartGame(startOf(102, 10201));
  k().didSettleGame(settleOf(500));
  EXPECT_EQ(data()["winTimes"], Value(1));
  EXPECT_EQ(data()["loseTimes"], Value(0));
  EXPECT_EQ(today()["realWinGold"], Value(500));
  EXPECT_EQ(data()["lastSettleTime"], Value(z.now));
  const double afterWin = k().getK();
  EXPECT_GT(afterWin, 0);  // a win makes the next hands harder
  k().didSettleGame(settleOf(-200));
  EXPECT_EQ(data()["winTimes"], Value(0));
  EXPECT_EQ(data()["loseTimes"], Value(1));
  EXPECT_LT(k().getK(), afterWin);
  // A drawn hand keeps both streaks and K.
  k().didSettleGame(settleOf(-300));
  const double before = k().getK();
  const auto lines = k().didSettleGame(settleOf(0));
  EXPECT_EQ(data()["loseTimes"], Value(2));
  EXPECT_EQ(data()["winTimes"], Value(0));
  EXPECT_EQ(k().getK(), before);
  EXPECT_EQ(today()["realWinPoint"], Value(0));  // +5 -2 -3 +0
  EXPECT_NE(indexOf(lines, "触发节奏：结算"), -1);
}

TEST_F(ZnManagerKTest, TheKStepOfTheWorkedExample) {
  // Factors as the example gives them, without bounds on the opening gold and the step.
  Value rows = z.engine->config().module(kConfigFolderA, "zn_params_config");
  // The bounds of slots 5 and 6 could clip the worked numbers, so they are removed and the edited
  // module is installed before the first hand is settled.
  rows.slot("5").erase("min");
  rows.slot("5").erase("max");
  rows.slot("6").erase("min");
  rows.slot("6").erase("max");
  z.setModule("zn_params_config", rows);
  z.setModule("zn_params_wf_config",
              parse(R"({"2": {"kA": {"default": 2}, "kB": {"default": 10}, "kC": {"default": 0.1}}})"));
  data().set("kW", 1);
  data().set("maxB", 3);
  k().getUserdata();
  k().didSettleGame(settleOf(500, 1000, 100));
  // K starts at 0 and gains 2 + 3 + 0.5. The middle term would be 5, but maxB holds it at 3.
  EXPECT_DOUBLE_EQ(k().getK(), 5.5);  // 1 * 2 + min(5, 3) + 5 * 0.1
  // The K row bounds the result.
  for (int i = 0; i < 3; ++i) k().didSettleGame(settleOf(500, 1000, 100));
  EXPECT_EQ(k().getK(), 11);
}

TEST_F(ZnManagerKTest, NoOpeningGoldOrNoBaseLeavesKAlone) {
  const auto lines = k().didSettleGame(settleOf(500, 0));
  EXPECT_NE(indexOf(lines, "bug: 开局时金币 为0"), -1);
  // K is left alone, yet the rest of the settlement still runs: the gold is added and the win
  // streak counted.
  EXPECT_EQ(k().getK(), 0);
  EXPECT_EQ(today()["realWinGold"], Value(500));
  EXPECT_EQ(data()["winTimes"], Value(1));
  const auto noBase = k().didSettleGame(settleOf(500, 1000, 0));
  EXPECT_NE(indexOf(noBase, "bug: 底注 为0"), -1);
  EXPECT_EQ(k().getK(), 0);
}

TEST_F(ZnManagerKTest, ARobotDealSettlementFiresItsEventFirst) {
  Value settle = settleOf(400);
  settle.set("isRobotDeal", true);
  settle.set("isUserDeal", true);
  // Today is planted with __time at the present moment, so it isn't taken for an older day, and
  // with 900 gold for the robot deal event to clear.
  data().set("today", Value::map({{"__time", z.now}, {"winGold", 900}}));
  const auto lines = k().didSettleGame(settle);
  const auto robot = indexOf(lines, "触发节奏：机器人发牌结算");
  const auto user = indexOf(lines, "触发节奏：用户发牌结算");
  const auto settled = indexOf(lines, "触发节奏：结算");
  // A missing line would give -1, which is less than any real position. Once robot is known to be
  // found, the two order checks below also prove that the other two lines are there.
  ASSERT_NE(robot, -1);
  EXPECT_LT(robot, user);
  EXPECT_LT(user, settled);
  EXPECT_EQ(today()["winGold"], Value(400));  // reset by the robot deal, then the hand's gold
}

TEST_F(ZnManagerKTest, ReliefMarksTheDayAndCountsTheHandsAfterIt) {
  k().getUserdata();
  const double before = k().getK();
  const auto lines = k().didRelief();
  EXPECT_NE(indexOf(lines, "领救济后处理数据"), -1);
  EXPECT_EQ(today()["isDidRelief"], Value(true));
  EXPECT_EQ(k().getK(), before - 1);  // the shipped relief rule
  k().willStartGame(startOf(102, 10201));
  EXPECT_EQ(today()["afterReliefGameCount"], Value(1));
  // The shipped rule lets the robots concede during the first hands after a relief.
  EXPECT_EQ(data()["isRobotMustGiveup"], Value(true));
  // Three more hands make four since the relief, which is past the hands the rule covers, so the
  // flag has to be turned off again.
  for (int i = 0; i < 3; ++i) k().willStartGame(startOf(102, 10201));
  EXPECT_EQ(today()["afterReliefGameCount"], Value(4));
  EXPECT_EQ(data()["isRobotMustGiveup"], Value(false));
}

TEST_F(ZnManagerKTest, ActiveDayEntries) {
  Value d = Value::map();
  // With no list yet, a payment opens a pair of its own; its purchase count stays 0 because the
  // count is raised by a separate call.
  manager_k::addActiveDayChargeRmb(d, 100);
  EXPECT_EQ(d["activeDayList"], parse("[[0, 100]]"));
  // A new day appends [0, 0], and the next two calls change that last pair alone, to [1, 50].
  manager_k::addActiveDay(d);
  manager_k::addActiveDayChargeTime(d);
  manager_k::addActiveDayChargeRmb(d, 50);
  EXPECT_EQ(d["activeDayList"], parse("[[0, 100], [1, 50]]"));
}

TEST_F(ZnManagerKTest, TablesOfTheGameTypes) {
  for (std::int64_t wf = 1; wf <= 6; ++wf) {
    ASSERT_TRUE(k().getKIdWithWfId(wf)) << wf;
    EXPECT_TRUE(k().getDealIdWithWfId(wf)) << wf;
    EXPECT_TRUE(k().getPointIdWithWfId(wf)) << wf;
  }
  EXPECT_EQ(k().getDealIdWithWfId(3), k().getDealIdWithWfId(6));  // the RaVarav family shares its models
  EXPECT_FALSE(k().getKIdWithWfId(7));
  // An unknown game type or a K without a row gives a null pointer, so callers have to check
  // before using the row.
  EXPECT_EQ(k().getKDataWithWfIdAndK(7, 0), nullptr);
  EXPECT_EQ(k().getKDataWithWfIdAndK(2, 12), nullptr);  // beyond the K range
  EXPECT_NE(k().getKDataWithWfIdAndK(2, -11), nullptr);
}

}  // namespace
}  // namespace mj::zn

namespace mj::zn {
namespace {

TEST(ZnManagerKRooms, PointsOfASettlementFollowTheRoomsCoefficient) {
  ZnFixture z;
  // The coefficient is read from the engine rather than written here, so the test doesn't depend
  // on its value: 300 gold at base 100 is 3 points, times winK.
  const auto winK = z.engine->room().getSettlePointK(10201);
  ASSERT_TRUE(winK);
  Value settle = Value::map({{"gold", 5300},
                             {"oldGold", 5000},
                             {"deltaGold", 300},
                             {"base", 100},
                             {"hallId", 102},
                             {"roomId", 10201},
                             {"wfId", 2}});
  z.engine->k().didSettleGame(settle);
  EXPECT_DOUBLE_EQ(z.userData()["today"]["realWinPoint"].asDouble(), 3 * *winK);
  EXPECT_FALSE(z.engine->room().getSettlePointK(99901));
}

}  // namespace
}  // namespace mj::zn

namespace mj::zn {
namespace {

// A table tells the engine of a hand with the fields it has at hand; the engine must act on them
// exactly as on the record it was given before: the same user data, log lines and statistics
// events, an absent field included.
struct NoticeCase {
  std::string_view name;
  std::int64_t roomId = 10201;
  std::int64_t deltaGold = 0;
  // Left empty for a table that has no base: the record then lacks the key and the notice carries
  // a default Value.
  std::optional<std::int64_t> base;
  bool robotDeal = false;
  bool userDeal = false;
};

const NoticeCase kNoticeCases[] = {
    {.name = "win", .deltaGold = 300, .base = 100},
    {.name = "lossInAHigherRoom", .roomId = 10203, .deltaGold = -200, .base = 100},
    {.name = "tieWithARobotDeal", .deltaGold = 0, .base = 100, .robotDeal = true},
    {.name = "winWithBothDeals", .deltaGold = 400, .base = 100, .robotDeal = true, .userDeal = true},
    {.name = "lossWithoutABase", .deltaGold = -300, .base = std::nullopt, .userDeal = true},
};

TEST(ZnManagerKNotices, TheNoticesActAsTheRecordsTheyStandFor) {
  // Both engines keep their state through all the cases, so a difference left by one hand would
  // carry into the next.
  ZnFixture byRecord;
  ZnFixture byNotice;
  constexpr std::int64_t kOldGold = 5000;
  for (const NoticeCase& c : kNoticeCases) {
    SCOPED_TRACE(std::string(c.name));
    const Value base = c.base ? Value(*c.base) : Value();
    Value start = Value::map({{"gold", kOldGold}, {"hallId", 102}, {"roomId", c.roomId}, {"wfId", 2}});
    if (c.base) start.set("base", *c.base);
    const auto startLines = byRecord.engine->k().willStartGame(start);
    // The notice is filled by position and its fields are all given as Values, so swapped
    // arguments would still compile. The order is base, gold, hallId, roomId, wfId.
    EXPECT_EQ(byNotice.engine->k().willStartGame(
                  HandStartNotice{base, Value(kOldGold), Value(102), Value(c.roomId), Value(2)}),
              startLines);
    EXPECT_NE(indexOf(startLines, "将要开局处理数据"), -1);

    Value settle = Value::map({{"gold", kOldGold + c.deltaGold},
                               {"oldGold", kOldGold},
                               {"deltaGold", c.deltaGold},
                               {"hallId", 102},
                               {"roomId", c.roomId},
                               {"wfId", 2},
                               {"isRobotDeal", c.robotDeal},
                               {"isUserDeal", c.userDeal}});
    if (c.base) settle.set("base", *c.base);
    const auto settleLines = byRecord.engine->k().didSettleGame(settle);
    // Here the order is base, deltaGold, gold, hallId, oldGold, roomId, wfId, then the two deal
    // flags.
    EXPECT_EQ(byNotice.engine->k().didSettleGame(
                  HandSettleNotice{base, Value(c.deltaGold), Value(kOldGold + c.deltaGold), Value(102), Value(kOldGold),
                                   Value(c.roomId), Value(2), c.robotDeal, c.userDeal}),
              settleLines);
    EXPECT_EQ(indexOf(settleLines, "触发节奏：机器人发牌结算") != -1, c.robotDeal);
    EXPECT_EQ(indexOf(settleLines, "触发节奏：用户发牌结算") != -1, c.userDeal);
    EXPECT_EQ(byNotice.userData(), byRecord.userData());
    EXPECT_EQ(byNotice.stats, byRecord.stats);
  }
  // The hands moved the counters the records move.
  EXPECT_EQ(byNotice.userData()["gameCount"], Value(static_cast<std::int64_t>(std::size(kNoticeCases))));
  // Two empty lists would also compare equal, so at least one event must have been recorded.
  EXPECT_FALSE(byNotice.stats.empty());
}

}  // namespace
}  // namespace mj::zn
