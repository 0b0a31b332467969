// The game-202 rules engine: parameters and their places in the player record, conditions,
// operations, the round count of the shot handler, the change of day and the shipped rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/minigame/MiniGameTestSupport.h"
#include "app/models/minigame/game202/GAME202_KeyCode.h"
#include "app/models/minigame/game202/manager_202.h"
#include "app/models/minigame/game202/util202_cadence.h"
#include "app/models/minigame/game202/util202_cadence_condition.h"
#include "app/models/minigame/game202/util202_cadence_params.h"

namespace mj::game202 {
namespace {

using minigametest::kNextMidnight;
using minigametest::kStartTime;
using minigametest::MiniGameFixture;
using minigametest::parse;

// Feeds player events such as entering, shots, settlements and payments to the game-202 engine and
// checks what they leave in the player record and in the trace. A shot handler first updates its
// counters, then runs the rules for its event, whose conditions read those fresh values and whose
// actions write parameters back. Parameters are addressed by number, and one of them also by shot
// power. The fixture supplies the clock, register day and charge count, so tests set these before
// the event that depends on them. Results are read with param() and record(), or from the lines a
// handler returns.
Value shot(std::int64_t base, std::int64_t gold) {
  return Value::map({{"shotOk", true}, {"curBase", base}, {"gold", gold}});
}

// The ids of the rules whose actions ran, from a handler's trace.
std::vector<std::int64_t> rulesRun(const TraceLines& lines) {
  std::vector<std::int64_t> ids;
  const std::string prefix = "    处理节奏数据: ";
  for (const auto& line : lines) {
    // Searching backwards from position 0 can only match at the start of the line, so this is a
    // prefix test. The rule's id follows the prefix directly, and stoll stops at the first
    // character that isn't a digit.
    if (line.rfind(prefix, 0) == 0) ids.push_back(std::stoll(line.substr(prefix.size())));
  }
  return ids;
}

bool hasLine(const TraceLines& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(Game202Condition, RangesHoldAsTheirFormSays) {
  struct Case {
    Value value;
    std::int64_t min;
    // No maximum means the value must equal min; -1 means there is no upper limit. Any other
    // maximum is included in the range.
    std::optional<std::int64_t> max;
    bool holds;
  };
  // Values are rounded to the nearest whole number before the comparison, with halves going up:
  // 1.5 becomes 2, -0.5 becomes 0 and -0.6 becomes -1. Booleans count as 1 and 0, while a string
  // or a null fails whatever the range, even "1" in [1, 1].
  const Case cases[] = {
      {1, 1, 1, true},
      {0, 1, 1, false},
      {2, 1, 1, false},
      {1, 1, std::nullopt, true},
      {2, 1, std::nullopt, false},
      {1, 1, -1, true},
      {57, 1, -1, true},
      {0, 1, -1, false},
      {0, 0, 0, true},
      {1, 0, 0, false},
      {-999999, -999999, -100, true},
      {-100, -999999, -100, true},
      {-99, -999999, -100, false},
      {-1000000, -999999, -100, false},
      {1.3, 1, 1, true},
      {1.5, 1, 1, false},
      {1.5, 2, 2, true},
      {-0.5, 0, 0, true},
      {-0.6, -1, -1, true},
      {true, 1, 1, true},
      {false, 0, 0, true},
      {"1", 1, 1, false},
      {Value(), 0, 0, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(util202_cadence_condition::check(c.value, c.min, c.max), c.holds)
        << c.value.toString() << " in [" << c.min << ", " << (c.max ? std::to_string(*c.max) : "nil") << "]";
  }
}

TEST(Game202Params, EachKindOfParameterLivesInItsPlaceAndIsBounded) {
  MiniGameFixture f;
  util202_cadence_params& params = f.engine->params();
  struct Case {
    std::int64_t id;
    Value written;
    // In this table it matters for 302 alone, which keeps a separate count for each power.
    std::optional<std::int64_t> power;
    Value stored;                   // what setParams returns
    std::vector<std::string> path;  // where it lies in the record; empty: nowhere
    Value read;
  };
  // Parameter 201 is held between 0 and 20, so 25 is stored as 20 and -3 as 0. Writing null stores
  // the default, 0 for 201 and 1 for 902. Parameter 1 is stored as true but read as the number 1.
  // Nothing is stored for 302 without a power, for 503, which is computed when read, or for the
  // unknown 777.
  const Case cases[] = {
      {201, 25, std::nullopt, 20, {"curRoundShotTimes"}, 20},
      {201, -3, std::nullopt, 0, {"curRoundShotTimes"}, 0},
      {201, Value(), std::nullopt, 0, {"curRoundShotTimes"}, 0},
      {901, 1.3, std::nullopt, 1.3, {"rndDropRatio"}, 1.3},
      {902, Value(), std::nullopt, 1, {"dropRatio"}, 1},
      {301, 7, std::nullopt, 7, {"roundTimes"}, 7},
      {303, 2, std::nullopt, 2, {"today", "roundTimes"}, 2},
      {1, true, std::nullopt, true, {"today", "isDidInitCadence"}, 1},
      {302, 4, 200, 4, {"baseData", "200", "basesRoundTimes"}, 4},
      {302, 4, std::nullopt, Value(), {}, 0},
      {503, 5, std::nullopt, Value(), {}, 0},
      {777, 5, std::nullopt, Value(), {}, Value()},
  };
  for (const auto& c : cases) {
    // A new record for each case, so that whatever it holds afterwards was put there by this one
    // write.
    Value record = Value::map();
    const Value empty = Value::map();
    EXPECT_EQ(params.setParams(c.id, c.written, record, empty, c.power), c.stored) << c.id;
    const Value* at = &record;
    // Follows the path a key at a time; for 302 at power 200 that is baseData, then "200", then
    // basesRoundTimes.
    for (const auto& key : c.path) at = &(*at)[key];
    if (c.path.empty()) {
      // A refused write may not even leave empty maps behind on the way to its place.
      EXPECT_TRUE(record.empty()) << c.id << " wrote " << record.toJson();
    } else {
      EXPECT_EQ(*at, c.stored) << c.id << " in " << record.toJson();
    }
    EXPECT_EQ(params.getParams(c.id, record, empty, c.power), c.read) << c.id;
  }
}

TEST(Game202Params, LifetimeAndTodayRoundsShareAKeyButNotAPlace) {
  MiniGameFixture f;
  util202_cadence_params& params = f.engine->params();
  Value record = Value::map();
  const Value empty = Value::map();
  params.setParams(301, 7, record, empty);
  // 301 and 303 both use the key roundTimes, the first at the top of the record and the second
  // inside today. Mixing up the two places would make the 2 overwrite the 7.
  params.setParams(303, 2, record, empty);
  params.setParams(302, 3, record, empty, 200);
  params.setParams(302, 9, record, empty, 1000);
  EXPECT_EQ(params.getParams(301, record, empty), Value(7));
  EXPECT_EQ(params.getParams(303, record, empty), Value(2));
  EXPECT_EQ(params.getParams(302, record, empty, 200), Value(3));
  EXPECT_EQ(params.getParams(302, record, empty, 1000), Value(9));
  // A power that was never written reads as 0 and doesn't borrow a count from another power.
  EXPECT_EQ(params.getParams(302, record, empty, 5000), Value(0));
}

TEST(Game202Params, LiveParametersAreComputedFromTheEventAndTheRecord) {
  MiniGameFixture f;
  // Parameters 101 and 401 come from these two fixture values and not from the record.
  f.registerDay = 3;
  f.chargeTimes = 2;
  util202_cadence_params& params = f.engine->params();
  struct Case {
    std::int64_t id;
    Value event;
    std::int64_t todayWinGold;
    Value expected;
  };
  // 504 is the balance in shot powers, halves rounded up: 1100 / 200 = 5.5 gives 6, while 1099 /
  // 200 gives 5. 502 does the same with today's winnings, so -300 / 200 = -1.5 gives -1 and -500 /
  // 200 = -2.5 gives -2. A zero or missing power gives 0 instead of a division by zero.
  const Case cases[] = {
      {101, Value::map(), 0, 3},
      {401, Value::map(), 0, 2},
      {503, parse(R"({"gold": 1100, "curBase": 200})"), 0, 1100},
      {503, Value::map(), 0, 0},
      {504, parse(R"({"gold": 1100, "curBase": 200})"), 0, 6},
      {504, parse(R"({"gold": 1099, "curBase": 200})"), 0, 5},
      {504, parse(R"({"gold": 1000, "curBase": 0})"), 0, 0},
      {504, parse(R"({"gold": 1000})"), 0, 0},
      {502, parse(R"({"curBase": 200})"), -300, -1},
      {502, parse(R"({"curBase": 200})"), -500, -2},
      {502, parse(R"({"curBase": 200})"), 700, 4},
      {502, Value::map(), 700, 0},
  };
  for (const auto& c : cases) {
    // The winnings are planted in the record directly, which keeps the settlement handler out of
    // this test.
    Value record = Value::map({{"today", Value::map({{"curWinGold", c.todayWinGold}})}});
    EXPECT_EQ(params.getParams(c.id, record, c.event), c.expected) << c.id << " with " << c.event.toJson();
  }
}

TEST(Game202Utils, WeightedChoicesFollowTheirWeights) {
  MiniGameFixture f(11);
  util202_minigame& utils = f.engine->utils();
  std::map<std::string, int> counts;
  const Value weights = parse(R"({"0.8": 70, "1.3": 30})");
  for (int i = 0; i < 10000; ++i) ++counts[utils.randomWithWeightMap(weights).value_or("none")];
  // Over 10000 draws the standard deviation of the share is about 0.005, so 0.02 leaves room for
  // four of them.
  EXPECT_NEAR(counts["0.8"] / 10000.0, 0.7, 0.02);
  EXPECT_NEAR(counts["1.3"] / 10000.0, 0.3, 0.02);
  // The fallback name "none" would have been a third entry, so every draw produced a key.
  EXPECT_EQ(counts.size(), 2u);

  for (int i = 0; i < 50; ++i) EXPECT_EQ(utils.randomWithWeightMap(parse(R"({"1.5": 100})")), "1.5");
  EXPECT_FALSE(utils.randomWithWeightMap(Value()));
  EXPECT_FALSE(utils.randomWithWeightMap(Value::map()));
  // Weights that add up to 0 leave nothing to draw from, just like a null or an empty map.
  EXPECT_FALSE(utils.randomWithWeightMap(parse(R"({"0.8": 0})")));

  const std::int64_t onlySecond[] = {0, 5, 0};
  for (int i = 0; i < 50; ++i) {
    const auto pick = utils.randomWithWeight(onlySecond);
    EXPECT_EQ(pick.position, 2u);
    EXPECT_EQ(pick.total, 5);
  }
  // A given total beyond the weights leaves a share in which nothing is chosen.
  int none = 0;
  // The weights cover 5 of the 10, so about half of the draws fall beyond them and return position
  // 0.
  for (int i = 0; i < 2000; ++i) none += utils.randomWithWeight(onlySecond, 10).position == 0 ? 1 : 0;
  EXPECT_NEAR(none / 2000.0, 0.5, 0.05);
}

TEST(Game202Utils, DaysBeginAtMidnightInUtcPlus8) {
  EXPECT_EQ(util202_minigame::getDay(kNextMidnight), util202_minigame::getDay(kNextMidnight - 1) + 1);
  EXPECT_EQ(util202_minigame::getDay(kNextMidnight), util202_minigame::getDay(kNextMidnight + 86399));
  EXPECT_EQ(util202_minigame::getDay(0), 0);
  // With the 8 hour shift this is one second before day 0. Division that rounds toward zero would
  // give 0 here; the day has to be rounded down.
  EXPECT_EQ(util202_minigame::getDay(-28801), -1);
  EXPECT_TRUE(util202_minigame::isSameDay(Value(kStartTime), Value(kNextMidnight - 1)));
  EXPECT_FALSE(util202_minigame::isSameDay(Value(kStartTime), Value(kNextMidnight)));
  EXPECT_FALSE(util202_minigame::isSameDay(Value(), Value(kStartTime)));
}

TEST(Game202Shot, RoundsRunAtMostTwentyShotsAtOnePower) {
  MiniGameFixture f;
  lib_minigame202& lib = f.engine->lib();
  lib.cadenceDidEnter();
  struct Expect {
    std::int64_t shotNumber, lifetimeRounds, todayRounds, roundsAt200, roundsAt1000;
  };
  // Compares five counters at once: the shot's number in its round, then the rounds over the
  // lifetime, today, at power 200 and at power 1000.
  auto check = [&](const Expect& e, const std::string& when) {
    EXPECT_EQ(f.param(201), Value(e.shotNumber)) << when;
    EXPECT_EQ(f.param(301), Value(e.lifetimeRounds)) << when;
    EXPECT_EQ(f.param(303), Value(e.todayRounds)) << when;
    EXPECT_EQ(f.param(302, 200), Value(e.roundsAt200)) << when;
    EXPECT_EQ(f.param(302, 1000), Value(e.roundsAt1000)) << when;
  };
  lib.cadenceDidShot(shot(200, 100000));
  check({1, 1, 1, 1, 0}, "the first shot");
  for (int i = 2; i <= 20; ++i) lib.cadenceDidShot(shot(200, 100000));
  check({20, 1, 1, 1, 0}, "the 20th shot");
  // The round already holds 20 shots, so this one opens the next: its number goes back to 1 and
  // the lifetime, daily and per-power counts each rise by one.
  lib.cadenceDidShot(shot(200, 100000));
  check({1, 2, 2, 2, 0}, "the 21st shot");
  // Another power ends a round early, here after a single shot. The new round is counted at 1000
  // while the count at 200 stays at 2.
  lib.cadenceDidShot(shot(1000, 100000));
  check({1, 3, 3, 2, 1}, "a change of power");
  lib.cadenceDidShot(shot(1000, 100000));
  check({2, 3, 3, 2, 1}, "the next shot at that power");
  lib.cadenceDidCharge(Value::map({{"goodsId", 7}, {"rmb", 600}}));
  // The power is unchanged and the round has only two shots, so the payment alone is what makes
  // this shot open a round.
  lib.cadenceDidShot(shot(1000, 100000));
  check({1, 4, 4, 2, 2}, "the first shot after a payment");
  // Entering again breaks off the round in the same way, even though the same power is used before
  // and after.
  lib.cadenceDidEnter();
  lib.cadenceDidShot(shot(1000, 100000));
  check({1, 5, 5, 2, 3}, "the first shot after entering again");
}

TEST(Game202Shot, RoundsSincePayingCountOnlyForAPlayerWhoHasPaid) {
  MiniGameFixture f;
  lib_minigame202& lib = f.engine->lib();
  lib.cadenceDidEnter();
  lib.cadenceDidShot(shot(200, 100000));
  lib.cadenceDidShot(shot(1000, 100000));
  EXPECT_EQ(f.param(301), Value(2));
  // Two rounds have been played, but the charge count is 0, so none of them counts toward 304.
  EXPECT_EQ(f.param(304), Value(0));

  // Whether the player has paid is read from the fixture's charge count, so it's raised before the
  // event is sent.
  f.chargeTimes = 1;
  lib.cadenceDidCharge();
  // The payment itself opens no round; the count starts with the next shot.
  EXPECT_EQ(f.param(304), Value(0));
  lib.cadenceDidShot(shot(1000, 100000));
  EXPECT_EQ(f.param(304), Value(1));
  lib.cadenceDidShot(shot(1000, 100000));
  EXPECT_EQ(f.param(304), Value(1)) << "the same round";
  lib.cadenceDidShot(shot(200, 100000));
  EXPECT_EQ(f.param(304), Value(2));
}

TEST(Game202Shot, PaymentsResetTheDaysResultsAndTheMahjongCount) {
  MiniGameFixture f;
  lib_minigame202& lib = f.engine->lib();
  lib.cadenceDidEnter();
  lib.cadenceDidMjSettle();
  lib.cadenceDidMjSettle();
  lib.cadenceDidSettle(Value::map({{"curBase", 200}, {"deltaGold", 3800}}));
  EXPECT_EQ(f.param(305), Value(2));
  EXPECT_EQ(f.param(501), Value(3800));
  // 3800 gold at power 200 is 19 powers.
  EXPECT_EQ(f.param(505), Value(19));
  lib.cadenceDidCharge();
  // 305, 501 and 505 drop from 2, 3800 and 19 to 0. 304 and 201 are 0 as well, with no shot fired
  // in this test.
  for (std::int64_t id : {305, 501, 505, 304, 201}) EXPECT_EQ(f.param(id), Value(0)) << id;
}

TEST(Game202Settle, TheDaysResultCountsGoldAndPowers) {
  struct Case {
    Value curBase;
    Value deltaGold;
    std::int64_t winGold, winPoint;
  };
  // Powers are the gold divided by the shot power with halves rounded up, so 300 / 200 gives 2 but
  // -300 / 200 gives -1. With a zero or missing power the gold still counts and the powers stay at
  // 0.
  const Case cases[] = {
      {200, -200, -200, -1}, {200, 3800, 3800, 19},  {200, 300, 300, 2},  // 1.5 rounds up
      {200, -300, -300, -1},                                              // -1.5 rounds up to -1
      {0, 500, 500, 0},      {Value(), 500, 500, 0}, {200, 0, 0, 0},
  };
  for (const auto& c : cases) {
    // A new engine for each case keeps one settlement out of the next one's result.
    MiniGameFixture f;
    f.engine->lib().cadenceDidSettle(Value::map({{"curBase", c.curBase}, {"deltaGold", c.deltaGold}}));
    EXPECT_EQ(f.param(501), Value(c.winGold)) << c.deltaGold.toString() << " at " << c.curBase.toString();
    EXPECT_EQ(f.param(505), Value(c.winPoint)) << c.deltaGold.toString() << " at " << c.curBase.toString();
  }
}

TEST(Game202Day, ANewDayStartsTheTodayPartAgainWhileARoundGoesOn) {
  MiniGameFixture f;
  lib_minigame202& lib = f.engine->lib();
  lib.cadenceDidEnter();
  for (int i = 0; i < 5; ++i) lib.cadenceDidShot(shot(200, 100000));
  lib.cadenceDidSettle(Value::map({{"curBase", 200}, {"deltaGold", 400}}));
  EXPECT_EQ(f.param(303), Value(1));
  EXPECT_EQ(f.param(501), Value(400));
  EXPECT_EQ(f.param(505), Value(2));
  EXPECT_EQ(f.record()["today"]["__time"], Value(kStartTime));

  f.now = kNextMidnight + 10;
  // First event after midnight. The today part is rebuilt before the results are read, but the
  // shot number lies outside it and goes on from 5 to 6.
  lib.cadenceDidShot(shot(200, 100000));
  EXPECT_EQ(f.param(201), Value(6)) << "the round goes on past midnight";
  EXPECT_EQ(f.param(303), Value(0)) << "no round has begun today";
  EXPECT_EQ(f.param(501), Value(0));
  EXPECT_EQ(f.param(505), Value(0));
  EXPECT_EQ(f.param(301), Value(1));
  // The new part carries the time of the event that created it, not midnight itself.
  EXPECT_EQ(f.record()["today"]["__time"], Value(kNextMidnight + 10));
  EXPECT_EQ(f.param(1), Value(1)) << "the day's initialisation ran";

  // Shots 7 to 20 of the round that began yesterday, so today still has no round of its own.
  for (int i = 0; i < 14; ++i) lib.cadenceDidShot(shot(200, 100000));
  EXPECT_EQ(f.param(303), Value(0));
  // The 21st shot opens the first round of the new day, which is the second of the player's
  // lifetime.
  lib.cadenceDidShot(shot(200, 100000));
  EXPECT_EQ(f.param(201), Value(1));
  EXPECT_EQ(f.param(303), Value(1));
  EXPECT_EQ(f.param(301), Value(2));
}

TEST(Game202Day, TheDaysInitialisationRunsOncePerDay) {
  MiniGameFixture f;
  manager_202& m = f.engine->manager();
  Value record = f.engine->adapter().getUserdata();
  // Drops whatever was traced so far, because the comparisons below expect the lines of checkToday
  // alone.
  f.engine->utils().clearLog();
  m.checkToday(record);
  EXPECT_EQ(f.engine->utils().takeLog(), TraceLines{"进入初始化节奏数据处理"});
  // Read from the stored record and not from the local one, so the flag must have been saved by
  // the call.
  EXPECT_EQ(f.record()["today"]["isDidInitCadence"], Value(true)) << "stored";
  // Taken again from the adapter: the flag found there makes the second call on the same day skip
  // the initialisation.
  Value again = f.engine->adapter().getUserdata();
  m.checkToday(again);
  EXPECT_EQ(f.engine->utils().takeLog(), TraceLines{"今天进入游戏已初始化节奏"});
  f.now = kNextMidnight;
  // The same record is passed, flag included. Only the clock has moved, and the change of day is
  // enough to run the initialisation again.
  m.checkToday(again);
  EXPECT_EQ(f.engine->utils().takeLog(), TraceLines{"进入初始化节奏数据处理"});
}

TEST(Game202Rules, TheFirstShotOfANewPlayersDayRunsRulesOneThreeAndEight) {
  MiniGameFixture f;
  f.registerDay = 3;
  f.chargeTimes = 0;
  // Nine earlier rounds make the first shot open lifetime round 10, while it's the first round of
  // today.
  f.manager->setGame202Info(Value::map({{"roundTimes", 9}}));
  lib_minigame202& lib = f.engine->lib();
  lib.cadenceDidEnter();
  const TraceLines lines = lib.cadenceDidShot(shot(200, 1000));  // 5 powers
  EXPECT_EQ(f.param(301), Value(10));
  EXPECT_EQ(f.param(303), Value(1));
  EXPECT_EQ(rulesRun(lines), (std::vector<std::int64_t>{1, 3, 8}));
  // The ratio is drawn by weight, so the test accepts either value and keeps it for the comparison
  // after the second shot.
  const double rnd = f.param(901).asDouble();
  EXPECT_TRUE(rnd == 0.8 || rnd == 1.3) << rnd;
  EXPECT_EQ(f.param(902), Value(3)) << "rule 8 decides after rules 1 and 3";

  // Rules 8 to 10 hold at every shot of those rounds and follow the balance.
  const TraceLines second = lib.cadenceDidShot(shot(200, 2400));  // 12 powers
  // The second shot of a round no longer meets rules 1 and 3, and at 12 powers rule 9 takes over
  // from rule 8.
  EXPECT_EQ(rulesRun(second), (std::vector<std::int64_t>{9}));
  EXPECT_EQ(f.param(902), Value(2));
  EXPECT_EQ(f.param(901).asDouble(), rnd) << "a ratio no rule sets keeps its value";
}

TEST(Game202Rules, APlayerWhoPaidDrawsFromThePaidRulesAtEveryFirstShot) {
  std::map<double, int> seen;
  // One seed shows only one draw, so forty engines are tried in order to see both possible ratios.
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    MiniGameFixture f(seed);
    f.registerDay = 40;
    f.chargeTimes = 3;
    f.manager->setGame202Info(Value::map({{"roundTimes", 50}, {"mjSettleTimes", 4}}));
    f.engine->lib().cadenceDidEnter();
    const TraceLines lines = f.engine->lib().cadenceDidShot(shot(200, 1000000));
    // Rule 2 alone runs whatever the seed; the seed decides just the ratio it draws.
    EXPECT_EQ(rulesRun(lines), (std::vector<std::int64_t>{2})) << seed;
    ++seen[f.param(901).asDouble()];
    EXPECT_EQ(f.param(902), Value(1));
  }
  EXPECT_EQ(seen.size(), 2u);
  // Together with the size of 2 this says that 0.8 and 1.5 both came up and nothing else did.
  EXPECT_TRUE(seen.contains(0.8) && seen.contains(1.5));
}

TEST(Game202Trace, HandlersTraceTheirHeaderActionsEventAndChecks) {
  MiniGameFixture f;
  lib_minigame202& lib = f.engine->lib();
  // An action line gives the default and the bounds in brackets, then the old value, the operation
  // and the new value: default 0, no bounds, 0 plus 1 makes 1. The whole trace is compared, so an
  // extra line fails too.
  EXPECT_EQ(lib.cadenceDidMjSettle(),
            (TraceLines{"牌局结算后处理数据", "        【终生牌局结算次数】(充值清零)(0, [nil, nil])：0  +1 => 1",
                        "触发节奏：牌局结算"}));
  lib.cadenceDidEnter();
  const TraceLines lines = lib.cadenceDidShot(shot(200, 100000));
  EXPECT_TRUE(hasLine(lines, "        【当前局第几枪】(0, [0, 20])：0  =1 => 1"));
  EXPECT_TRUE(hasLine(lines, "射击后处理数据"));
  EXPECT_TRUE(hasLine(lines, "触发节奏：射击时"));
  EXPECT_TRUE(hasLine(lines, "    检查节奏: 1"));
  EXPECT_TRUE(hasLine(lines, "    201    【当前局第几枪】：1 是否包含在 [1, nil] => true"));
  EXPECT_TRUE(hasLine(lines, "    401    【终身充值次数】：0 是否包含在 [0, nil] => true"));
  // Checks that fail are traced as well. [1, -1] asks for at least one payment and the player has
  // made none.
  EXPECT_TRUE(hasLine(lines, "    401    【终身充值次数】：0 是否包含在 [1, -1] => false"));
  // Which of the two ratios is drawn depends on the seed, so either line will do.
  const bool drew =
      hasLine(lines, "        【随机掉落系数】(1, [nil, nil])：1  weightNum{\"0.8\":70,\"1.3\":30} => 0.8") ||
      hasLine(lines, "        【随机掉落系数】(1, [nil, nil])：1  weightNum{\"0.8\":70,\"1.3\":30} => 1.3");
  EXPECT_TRUE(drew);
  // The header of the shot comes after its updates, before its event.
  const auto header = std::find(lines.begin(), lines.end(), "射击后处理数据");
  const auto event = std::find(lines.begin(), lines.end(), "触发节奏：射击时");
  EXPECT_LT(header, event);
  EXPECT_NE(lines.front(), "射击后处理数据");
  // The handler hands its lines to the caller and empties the buffer, so the next event's trace
  // starts clean.
  EXPECT_TRUE(f.engine->utils().getLog().empty()) << "the trace is left empty";
}

TEST(Game202Rules, CheckingAllConditionsTracesEachButStillNeedsAllOfThem) {
  MiniGameFixture f;
  util202_cadence& cadence = f.engine->cadence();
  const excel::CadenceRule* rule3 = nullptr;
  for (const auto& r : cadence.getCadenceConfig().rules()) {
    if (r.id == 3) rule3 = &r;
  }
  ASSERT_NE(rule3, nullptr);
  ASSERT_EQ(rule3->conditions.size(), 5u);
  const Value record = Value::map();
  const Value event = shot(200, 1000);
  // Runs the check on an empty log and returns how many conditions were traced; the verdict goes
  // out through holds.
  auto conditionLines = [&](bool checkAll, bool& holds) {
    f.engine->utils().clearLog();
    holds = cadence.checkCondition(*rule3, record, event, checkAll);
    const TraceLines lines = f.engine->utils().takeLog();
    return std::count_if(lines.begin(), lines.end(),
                         [](const std::string& l) { return l.find("是否包含在") != std::string::npos; });
  };
  bool holds = true;
  // Without checkAll the check stops at the first condition that fails, so a single line is
  // traced.
  EXPECT_EQ(conditionLines(false, holds), 1) << "register day 0 fails the first condition";
  EXPECT_FALSE(holds);
  // With checkAll the other four are evaluated too, but a later success can't make up for the
  // failed first one.
  EXPECT_EQ(conditionLines(true, holds), 5);
  EXPECT_FALSE(holds);
}

TEST(Game202Rules, AServerRuleListReplacesTheTableInSeqOrder) {
  MiniGameFixture f;
  bool installed = false;
  // Rule 2 has the lower seq and runs before rule 1, against both the list order and the ids. Its
  // condition [201, 0] has no maximum and so needs exactly 0, which holds before the first shot.
  f.engine->lib().setCadenceConfig(parse(R"([
      {"id": 1, "eventId": 1, "seq": 2, "conditionList": [], "actionList": [[902, "=", 5]]},
      {"id": 2, "eventId": 1, "seq": 1, "conditionList": [[201, 0]], "actionList": [[902, "=", 2], [901, "+", 1]]}])"),
                                   &installed);
  ASSERT_TRUE(installed);
  const TraceLines lines = f.engine->lib().cadenceDidEnter();
  EXPECT_EQ(rulesRun(lines), (std::vector<std::int64_t>{2, 1}));
  EXPECT_EQ(f.param(902), Value(5)) << "the last writer by seq decides";
  // The default 1 plus 1.
  EXPECT_EQ(f.param(901), Value(2));
  // The shipped shot rules are gone.
  EXPECT_TRUE(rulesRun(f.engine->lib().cadenceDidShot(shot(200, 1000))).empty());
}

TEST(Game202Rules, AMalformedServerRuleListChangesNothing) {
  // In order: not a list, no actionList, no seq, a parameter id that is text, an operation that is
  // a number, and a valid rule followed by an entry that isn't a rule. The last one shows that a
  // single bad entry rejects the whole list.
  const char* lists[] = {
      R"({"id": 1})",
      R"([{"id": 1, "eventId": 1, "seq": 1, "conditionList": []}])",
      R"([{"id": 1, "eventId": 1, "conditionList": [], "actionList": []}])",
      R"([{"id": 1, "eventId": 1, "seq": 1, "conditionList": [["a", 1]], "actionList": []}])",
      R"([{"id": 1, "eventId": 1, "seq": 1, "conditionList": [], "actionList": [[902, 5, 1]]}])",
      R"([{"id": 1, "eventId": 1, "seq": 1, "conditionList": [], "actionList": []}, 7])",
  };
  for (const char* text : lists) {
    MiniGameFixture f;
    // Starts as true, so the call has to write false itself for the check to pass.
    bool installed = true;
    f.engine->lib().setCadenceConfig(parse(text), &installed);
    EXPECT_FALSE(installed) << text;
    // The 21 shipped rules are still in place.
    EXPECT_EQ(f.engine->cadence().getCadenceConfig().rules().size(), 21u) << text;
  }
}

TEST(Game202Rules, AnOperationTheTableLacksWritesTheDefault) {
  MiniGameFixture f;
  // A stored 2 differs from the default of 1, so a write of the default can be told apart from no
  // write.
  f.manager->setGame202Info(Value::map({{"dropRatio", 2}}));
  bool installed = false;
  f.engine->lib().setCadenceConfig(
      parse(R"([{"id": 1, "eventId": 1, "seq": 1, "conditionList": [], "actionList": [[902, "pow", 3]]}])"),
      &installed);
  ASSERT_TRUE(installed);
  // Installing rules runs none of them; the value changes only when the event arrives.
  EXPECT_EQ(f.param(902), Value(2));
  f.engine->lib().cadenceDidEnter();
  // The unknown "pow" neither keeps the 2 nor computes 8.
  EXPECT_EQ(f.param(902), Value(1));
}

TEST(Game202Rules, RulesOnThePerPowerParameterAddressTheShotsPower) {
  MiniGameFixture f;
  bool installed = false;
  f.engine->lib().setCadenceConfig(
      parse(R"([{"id": 1, "eventId": 2, "seq": 1, "conditionList": [[302, 1, 1]], "actionList": [[302, "+", 100]]}])"),
      &installed);
  ASSERT_TRUE(installed);
  f.engine->lib().cadenceDidEnter();
  // Neither the condition nor the action names a power, so both take 200 from the shot. The round
  // count goes from 0 to 1 before the rules run, which satisfies [1, 1], and the action then makes
  // it 101.
  f.engine->lib().cadenceDidShot(shot(200, 1000));
  EXPECT_EQ(f.param(302, 200), Value(101));
  EXPECT_EQ(f.param(302, 1000), Value(0));
}

TEST(Game202Record, AnUnreadableRecordIsReplacedByAnEmptyOne) {
  MiniGameFixture f;
  // A string where a map is expected. Reads must fall back to the defaults, 1 for 902 and 0 for
  // 303, instead of failing.
  f.manager->setGame202Info(Value("damaged"));
  EXPECT_EQ(f.param(902), Value(1));
  EXPECT_EQ(f.param(303), Value(0));
  EXPECT_TRUE(f.record().isMap());
  // An unknown id gives null, which keeps it apart from a known parameter that is 0.
  EXPECT_EQ(f.engine->lib().getParamData(4242), Value());
}

}  // namespace
}  // namespace mj::game202
