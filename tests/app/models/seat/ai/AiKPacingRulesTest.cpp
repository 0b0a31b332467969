/*
 * Drives an AiKParamsManager through daily init, login, purchases, hand starts and settlements,
 * and checks the K, factors, counters and deal weight maps that each step leaves behind. The steps
 * meet in stored values: a settlement counts hands and winnings, and later hand starts and robot
 * weights are worked out from those counts. Time comes from the environment's clock, so a test
 * moves days with nextDay or deviceNow and then places the registration relative to the new date.
 * Table tests mostly build an AiKEnvironment for each row to start from empty stores; where the
 * fixture's env is shared, the row writes its inputs again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/models/seat/ai/AiKParamsManager.h"
#include "app/models/seat/ai/AiKTestSupport.h"

namespace mj {
namespace {

using testing::AiKEnvironment;

// The weight of id 0 is the last argument although its key sorts first: robotMap(2, 14, 4, 80) is
// {0: 80, 11: 2, 12: 14, 13: 4}. Ids of weight 0 stay in the map, so an expected map has to match
// in its keys as well as its weights.
DealIdWeights robotMap(std::int64_t w11, std::int64_t w12, std::int64_t w13, std::int64_t w0) {
  return {{0, w0}, {11, w11}, {12, w12}, {13, w13}};
}

// Takes its arguments in the same order as robotMap, but with the ids 21 to 23, so a player map
// can never compare equal to a robot map.
DealIdWeights userMap(std::int64_t w21, std::int64_t w22, std::int64_t w23, std::int64_t w0) {
  return {{0, w0}, {21, w21}, {22, w22}, {23, w23}};
}

// A room without a row in AiRoomConfig (its coefficients read 1).
AiKRoom plainRoom(std::int64_t roomId, double base, double min = 0, double max = 0) {
  AiKRoom room;
  room.roomId = roomId;
  // Integer division drops the last two digits of the room id, and the remainder below keeps the
  // last digit of the hall: 90101 gives hall 901 and game type 1, 20205 gives hall 202 and game
  // type 2. The move-up tests depend on these derived game types.
  room.hallId = roomId / 100;
  room.gameType = room.hallId % 10;
  room.base = base;
  room.min = min;
  room.max = max;
  return room;
}

// Googletest builds a new fixture object for each test, so env starts afresh per test but not per
// row of a loop. Rows that must not see each other's stored values use a local environment
// instead.
class AiKPacingRulesTest : public ::testing::Test {
 protected:
  // A manager of A/B group `group` whose user registered `day - 1` days ago.
  std::unique_ptr<AiKParamsManager> userOfDay(std::int64_t day, int group = 1) {
    // A manager keeps its group once it has been read, so the parameter is set before the manager
    // is made. Any group other than 2 is treated as group 1.
    env.aiMode1 = group == 2 ? "2" : "1";
    env.registerDaysAgo(day);
    return env.makeManager();
  }

  AiKEnvironment env;
};

// ---- daily init --------------------------------------------------------------------------

TEST_F(AiKPacingRulesTest, TheFirstTwoDaysSetKAndLeaveTheFactors) {
  // Day 1 puts K at -8 and drops a stored user map; day 2 puts K at -6 and keeps the map. On both
  // days the factors stay at their defaults, while the no-charge count already goes up to 1.
  struct Case {
    std::int64_t day;
    double k;
    bool userMapCleared;
  };
  const Case cases[] = {{1, -8, true}, {2, -6, false}};
  for (const Case& c : cases) {
    AiKEnvironment local;
    local.registerDaysAgo(c.day);
    auto m = local.makeManager();
    // A map has to be stored before the init, otherwise its absence on day 1 would prove nothing.
    m->setPlayerDealIdWeight(userMap(1, 1, 1, 1));
    m->initGame();
    EXPECT_EQ(m->getK(), c.k) << c.day;
    EXPECT_EQ(m->getPlayerDealIdWeight().has_value(), !c.userMapCleared) << c.day;
    EXPECT_EQ(m->getLoseY(), m->config().kDefaultY);
    EXPECT_EQ(m->getWinZ(), m->config().kDefaultZ);
    EXPECT_EQ(m->getNoChargeDay(), 1);
    EXPECT_EQ(m->getHallConfig(101), (HallFactors{1, 1, 1}));
  }
}

// From day 3 K is drawn as -6 or 6, so either value passes here; the shares are checked in the
// next test. The stores are fresh, so loseY and winZ end at default plus one step: 0.05 on days 3
// and 7, 0.1 on days 8 and 20. The hall factors move only in the later two rows, up 0.02 for a
// user who never paid and down 0.02 for a payer.
TEST_F(AiKPacingRulesTest, LaterDaysDrawKAndStepTheFactors) {
  struct Case {
    std::int64_t day;
    bool paid;
    double factorStep;
    double hallFactor;  // every factor of hall 101 after the init
  };
  const Case cases[] = {{3, false, 0.05, 1}, {7, true, 0.05, 1}, {8, false, 0.1, 1.02}, {20, true, 0.1, 0.98}};
  for (const Case& c : cases) {
    AiKEnvironment local;
    local.registerDaysAgo(c.day);
    auto m = local.makeManager();
    if (c.paid) m->setFirstChargeTime(testing::kAiKNow - 10 * RZTime::kSecondsPerDay);
    m->initGame();
    EXPECT_TRUE(m->getK() == -6 || m->getK() == 6) << c.day;
    EXPECT_DOUBLE_EQ(m->getLoseY(), m->config().kDefaultY + c.factorStep) << c.day;
    EXPECT_DOUBLE_EQ(m->getWinZ(), m->config().kDefaultZ + c.factorStep) << c.day;
    // The optional is dereferenced unchecked, so this needs hall 101 to have an entry in the
    // configuration's hall map.
    const HallFactors f = *m->getHallConfig(101);
    EXPECT_DOUBLE_EQ(f.a, c.hallFactor) << c.day;
    EXPECT_DOUBLE_EQ(f.c, c.hallFactor) << c.day;
  }
}

TEST_F(AiKPacingRulesTest, TheChanceOfALowKFollowsTheDayAndThePurchase) {
  struct Case {
    std::int64_t day;
    bool paid;
    double lowShare;
  };
  // On day 5 a purchase makes no difference to the draw. By day 12 it does: a low K comes in 30%
  // of the inits for a user who never paid and in 60% for a payer.
  const Case cases[] = {{5, false, 0.5}, {5, true, 0.5}, {12, false, 0.3}, {12, true, 0.6}};
  for (const Case& c : cases) {
    AiKEnvironment local;
    auto m = local.makeManager();
    int low = 0;
    const int days = 400;
    for (int i = 0; i < days; ++i) {
      // The daily init draws K once per day, so each sample needs a new day. Moving the clock
      // would also age the user, hence the registration is set again afterwards to hold him at day
      // c.day.
      local.nextDay();
      local.registerDaysAgo(c.day);
      if (c.paid) m->setFirstChargeTime(local.stores.deviceNow - 3 * RZTime::kSecondsPerDay);
      m->initGame();
      low += m->getK() == -6 ? 1 : 0;
    }
    // With 400 independent draws at a share of 0.5 the standard deviation is 0.025, so the
    // tolerance of 0.07 is nearly three deviations wide. Fewer days would need a wider tolerance.
    EXPECT_NEAR(low / double(days), c.lowShare, 0.07) << c.day << (c.paid ? " paid" : " never paid");
  }
}

TEST_F(AiKPacingRulesTest, LongTimeUsersWhoDoNotPayGainQk) {
  struct Case {
    int group;
    std::vector<double> qkAfterEachInit;
  };
  // Group 2 gains 1.7 per init and is held at 5: 1.7, 3.4, then 5.1 is cut to 5. Group 1 gains 1
  // per init and has not reached the bound after four.
  const Case cases[] = {{2, {1.7, 3.4, 5, 5}}, {1, {1, 2, 3, 4}}};
  for (const Case& c : cases) {
    AiKEnvironment local;
    local.aiMode1 = c.group == 2 ? "2" : "1";
    auto m = local.makeManager();
    for (double expected : c.qkAfterEachInit) {
      // Renewed on each pass, so the user is at day 40 for every init even though the clock moves
      // on.
      local.registerDaysAgo(40);
      m->initGame();
      EXPECT_NEAR(m->getQk(), expected, 1e-9) << "group " << c.group;
      local.nextDay();
    }
  }
  // Before day 33 nobody gains qk.
  auto m = userOfDay(32, 2);
  m->initGame();
  EXPECT_EQ(m->getQk(), 0);
}

// The wait is counted in daily inits, not in time since the purchase: the purchase is already 20
// days old, yet qk stays 0 for four inits. The fifth adds group 1's step of 1 and the sixth makes
// it 2.
TEST_F(AiKPacingRulesTest, APayerGainsQkFromTheFifthInitAfterHisPurchase) {
  auto m = userOfDay(50);
  m->setFirstChargeTime(testing::kAiKNow - 20 * RZTime::kSecondsPerDay);
  // Puts the count where didCharge leaves it, so the loop starts as if right after a purchase.
  m->setNoChargeDay(0);
  const double expected[] = {0, 0, 0, 0, 1, 2};
  for (double qk : expected) {
    env.registerDaysAgo(50);
    m->initGame();
    EXPECT_EQ(m->getQk(), qk) << "no-charge day " << m->getNoChargeDay();
    env.nextDay();
  }
}

// The first init has nothing won to go by and leaves the robot weights absent. The second finds
// 150000 gold won today and stores weights for it, but neither draws K, steps loseY nor raises the
// no-charge count again.
TEST_F(AiKPacingRulesTest, ASecondInitOnOneDayOnlyRecomputesTheRobotWeights) {
  auto m = userOfDay(9);
  m->initGame();
  const double k = m->getK();
  const double loseY = m->getLoseY();
  EXPECT_FALSE(m->getRobotDealIdWeight());
  m->setTodayWinGold(150000);
  // A draw gives -6 or 6, so k + 1 is -5 or 7, which no second draw could produce. Both lie within
  // the default band of -11 to 11 and therefore read back unchanged.
  m->setK(k + 1);
  m->initGame();
  EXPECT_EQ(m->getK(), k + 1);
  EXPECT_EQ(m->getLoseY(), loseY);
  EXPECT_EQ(m->getNoChargeDay(), 1);
  EXPECT_EQ(m->getRobotDealIdWeight(), robotMap(2, 6, 2, 90));
}

// ---- robot pacing weights ----------------------------------------------------------------

TEST_F(AiKPacingRulesTest, RobotWeightsByGroupDayWinPointAndWinningRun) {
  struct Case {
    int group;
    std::int64_t day;
    double winPoint;
    std::int64_t wins;
    double winGold;
    std::optional<DealIdWeights> expected;
  };
  // On group 2's first day the win point decides: 80 gives no map, 100 and 120 give the light one,
  // 121 the heavier one, and 100000 none again. Five wins in a row outrank the points, as the row
  // with 130 points and 6 wins shows. Elsewhere a run of 5 wins or 150000 gold gives a map, and
  // the run outranks the gold: 150000 gold with 4 wins gives weight 90 to id 0, with 5 wins 80.
  const Case cases[] = {
      {2, 1, 100, 0, 0, robotMap(0, 0, 20, 80)},
      {2, 1, 80, 0, 0, std::nullopt},
      {2, 1, 120, 0, 0, robotMap(0, 0, 20, 80)},
      {2, 1, 121, 0, 0, robotMap(0, 20, 30, 50)},
      {2, 1, 100000, 0, 0, std::nullopt},
      {2, 1, 0, 5, 0, robotMap(0, 0, 70, 30)},
      {2, 1, 130, 6, 0, robotMap(0, 0, 70, 30)},
      {2, 1, 0, 0, 200000, std::nullopt},  // the first day of group 2 goes by points only
      {1, 1, 100, 0, 0, std::nullopt},
      {1, 1, 0, 5, 0, robotMap(2, 14, 4, 80)},
      {2, 2, 0, 4, 150000, robotMap(2, 6, 2, 90)},
      {2, 2, 0, 5, 150000, robotMap(2, 14, 4, 80)},
      {1, 3, 0, 0, 149999, std::nullopt},
  };
  for (const Case& c : cases) {
    auto m = userOfDay(c.day, c.group);
    // The old map makes the empty rows meaningful: when no rule applies, the update must remove
    // what was stored and not merely leave it. All rows share env, so each also writes the point,
    // the wins and the gold anew.
    m->setRobotDealIdWeight(robotMap(9, 9, 9, 9));
    m->setTodayWinPoint(c.winPoint);
    m->setTodayValueForKey(kAkTodayWins, c.wins);
    m->setTodayWinGold(c.winGold);
    m->updateRobotDealIdWeight();
    EXPECT_EQ(m->getRobotDealIdWeight(), c.expected)
        << "group " << c.group << " day " << c.day << " point " << c.winPoint << " wins " << c.wins;
  }
}

// ---- login -------------------------------------------------------------------------------

TEST_F(AiKPacingRulesTest, LoginStampsTheLoginAndARegistrationWhenNoneIsKnown) {
  // No registration is stored, so the first login supplies one. The second login, three days
  // later, moves the login time but keeps the registration; counting the first day as 1, that
  // gives register day 4.
  auto m = env.makeManager();
  m->didLogin();
  EXPECT_EQ(m->getRegisterTime(), testing::kAiKNow);
  EXPECT_EQ(m->getLastLoginTime(), testing::kAiKNow);
  env.nextDay(3);
  m->didLogin();
  EXPECT_EQ(m->getRegisterTime(), testing::kAiKNow);
  EXPECT_EQ(m->getLastLoginTime(), testing::kAiKNow + 3 * RZTime::kSecondsPerDay);
  EXPECT_EQ(m->getRegisterDay(), 4);
}

// ---- purchase ----------------------------------------------------------------------------

enum class Paid { kNever, kEarlierDay, kToday };

// The step depends on whether the user paid before, and when. From K 2 a first purchase takes 5
// and a later one 3. On day 4 an earlier payer's factors each drop by 0.2, while a second purchase
// on the same day leaves them alone; on day 1 they move for a first purchase only. Day 1 also
// replaces the robot map with one that puts all the weight on id 0, and day 4 leaves it as it was.
TEST_F(AiKPacingRulesTest, PurchasesStepKTheFactorsAndTheWeightMaps) {
  struct Case {
    std::int64_t day;
    Paid paid;
    double k;
    double winZ;
    double loseY;
    std::optional<DealIdWeights> robot;
    DealIdWeights user;
  };
  const DealIdWeights untouched = robotMap(5, 5, 5, 5);
  const Case cases[] = {
      // K from 2; winZ from 0.45, loseY from -0.6; winZ held at minZ 0.2
      {1, Paid::kNever, -3, 0.2, -0.9, robotMap(0, 0, 0, 100), userMap(12, 42, 6, 40)},
      {1, Paid::kEarlierDay, -1, 0.45, -0.6, robotMap(0, 0, 0, 100), userMap(1, 7, 2, 90)},
      {1, Paid::kToday, -1, 0.45, -0.6, robotMap(0, 0, 0, 100), userMap(1, 7, 2, 90)},
      {4, Paid::kNever, -3, 0.2, -0.9, untouched, userMap(10, 35, 5, 50)},
      {4, Paid::kEarlierDay, -1, 0.25, -0.8, untouched, userMap(2, 14, 4, 80)},
      {4, Paid::kToday, -1, 0.45, -0.6, untouched, userMap(0, 7, 3, 90)},
  };
  for (const Case& c : cases) {
    AiKEnvironment local;
    local.registerDaysAgo(c.day);
    auto m = local.makeManager();
    m->setK(2);
    m->setWinZ(0.45);
    m->setLoseY(-0.6);
    m->setRobotDealIdWeight(untouched);
    // The first charge time makes him a payer and the last one separates an earlier day from
    // today. With neither set he has never paid.
    if (c.paid != Paid::kNever) m->setFirstChargeTime(testing::kAiKNow - 30 * RZTime::kSecondsPerDay);
    if (c.paid == Paid::kEarlierDay) m->setLastChargeTime(testing::kAiKNow - 2 * RZTime::kSecondsPerDay);
    if (c.paid == Paid::kToday) m->setLastChargeTime(testing::kAiKNow - 60);
    // The charge state has to be judged before this purchase is stamped. If the stamps came first,
    // the last charge would be today in every row and all of them would take the same step.
    m->didCharge(1001, 6);
    EXPECT_DOUBLE_EQ(m->getK(), c.k) << c.day << " " << static_cast<int>(c.paid);
    EXPECT_DOUBLE_EQ(m->getWinZ(), c.winZ) << c.day << " " << static_cast<int>(c.paid);
    EXPECT_DOUBLE_EQ(m->getLoseY(), c.loseY) << c.day << " " << static_cast<int>(c.paid);
    EXPECT_EQ(m->getRobotDealIdWeight(), c.robot) << c.day << " " << static_cast<int>(c.paid);
    EXPECT_EQ(m->getPlayerDealIdWeight(), c.user) << c.day << " " << static_cast<int>(c.paid);
  }
}

// K is stored as 15 but the step starts from what getK gives: 11 - 5 = 6, where the raw value
// would give 10. Both factors start above their defaults, and a purchase's upper bound is the
// default, not the maximum, so both end exactly there.
TEST_F(AiKPacingRulesTest, APurchaseStepsFromTheBandedKAndNeverRaisesTheFactorsAboveTheirDefaults) {
  auto m = userOfDay(1);
  m->setK(15);  // reads as maxK, 11
  m->setWinZ(1.0);
  m->setLoseY(-0.2);
  m->didCharge(1, 30);
  EXPECT_EQ(m->getK(), 6);
  EXPECT_EQ(m->getWinZ(), m->config().kDefaultZ);
  EXPECT_EQ(m->getLoseY(), m->config().kDefaultY);
}

// The first didCharge stamps today's date, which changes how the second one is judged: the first
// gets the map of an earlier payer, the second that of a user who has already paid today. Times
// and amounts add up over the day, here 6 + 12 = 18.
TEST_F(AiKPacingRulesTest, TwoPurchasesOnOneDayOfAnEarlierPayer) {
  auto m = userOfDay(5);
  m->setFirstChargeTime(testing::kAiKNow - 3 * RZTime::kSecondsPerDay);
  m->setLastChargeTime(testing::kAiKNow - 3 * RZTime::kSecondsPerDay);
  m->didCharge(1, 6);
  EXPECT_EQ(m->getPlayerDealIdWeight(), userMap(2, 14, 4, 80));
  m->didCharge(2, 12);
  EXPECT_EQ(m->getPlayerDealIdWeight(), userMap(0, 7, 3, 90));
  EXPECT_EQ(m->getTodayRealChargeTimes(), 2);
  EXPECT_EQ(m->getTodayRealChargeRmb(), 18);
}

TEST_F(AiKPacingRulesTest, APurchaseStampsCountsAndResetsThePressure) {
  auto m = userOfDay(40);
  m->setQk(4);
  m->setNoChargeDay(9);
  // A purchase without an amount still counts as one purchase. It adds 0 to the day's sum but
  // stamps both times and clears qk and the no-charge count like any other.
  m->didCharge(1, std::nullopt);
  EXPECT_EQ(m->getFirstChargeTime(), testing::kAiKNow);
  EXPECT_EQ(m->getLastChargeTime(), testing::kAiKNow);
  EXPECT_EQ(m->getTodayRealChargeTimes(), 1);
  EXPECT_EQ(m->getTodayRealChargeRmb(), 0);
  EXPECT_EQ(m->getQk(), 0);
  EXPECT_EQ(m->getNoChargeDay(), 0);
  env.nextDay();
  m->didCharge(1, 6);
  EXPECT_EQ(m->getFirstChargeTime(), testing::kAiKNow);  // the first purchase stays
  EXPECT_EQ(m->getLastChargeTime(), testing::kAiKNow + RZTime::kSecondsPerDay);
  EXPECT_EQ(m->getTodayRealChargeTimes(), 1);  // a new day counts afresh
}

TEST_F(AiKPacingRulesTest, TodaysPurchasesSetTheKBand) {
  struct Case {
    std::int64_t day;
    std::vector<std::optional<double>> purchases;
    bool band;
  };
  // The band needs register day 3 or later and at least one purchase, and it is lost once the
  // day's amount or count grows too large. Ten purchases keep it and the eleventh takes it away,
  // so each purchase has to decide the band afresh.
  const Case cases[] = {
      {3, {6}, true},
      {3, {1}, true},  // below the amount, but one purchase is enough
      {3, {std::nullopt}, true},
      {3, {600, 100}, false},  // today's amount above chargeMaxRmb
      {2, {6}, false},         // the first two days never
      {3, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, true},
      {3, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, false},  // an eleventh purchase
  };
  for (const Case& c : cases) {
    AiKEnvironment local;
    local.registerDaysAgo(c.day);
    auto m = local.makeManager();
    for (const auto& rmb : c.purchases) m->didCharge(1, rmb);
    // Set after the purchases, since each of them steps K. The value 5 lies above kChargeMaxK but
    // inside the default band, so getK shows which of the two bands is in force.
    m->setK(5);
    const AiKConfig& cfg = m->config();
    EXPECT_EQ(m->getTodayMinK(), c.band ? cfg.kChargeMinK : cfg.kMinK) << c.day << " " << c.purchases.size();
    EXPECT_EQ(m->getTodayMaxK(), c.band ? cfg.kChargeMaxK : cfg.kMaxK) << c.day << " " << c.purchases.size();
    EXPECT_EQ(m->getK(), c.band ? cfg.kChargeMaxK : 5);
    EXPECT_EQ(getTodayValue(kAkTodayMaxKline).isAbsent(), !c.band);
    local.nextDay();
    EXPECT_EQ(m->getTodayMaxK(), cfg.kMaxK);  // the band ends with the day
  }
}

// ---- hand start --------------------------------------------------------------------------

TEST_F(AiKPacingRulesTest, AHandStartWithoutARoomChangesNothing) {
  auto m = userOfDay(1, 2);
  m->setK(3);
  // With a valid room of base 1000 this gold would bring K down to -10 for such a user. K staying
  // at 3 shows that the missing room is refused before any rule runs.
  m->willStartGame(10000, std::nullopt);
  EXPECT_EQ(env.logged, std::vector<std::string>{"error: AiKParamsManager:willStartGame not roomData"});
  EXPECT_EQ(m->getK(), 3);
  EXPECT_EQ(m->getLastRoomId(), 0);
  // Nothing was written, so the 0 read above is the default and not a stored room.
  EXPECT_TRUE(getValue(kAkLastRoomId).isAbsent());
  m->willStartGame(10000, plainRoom(90101, 0));  // a room without a positive base
  EXPECT_EQ(m->getLastRoomId(), 0);
  EXPECT_EQ(env.logged.size(), 2u);
}

TEST_F(AiKPacingRulesTest, TheFirstHandsOfANewUserInGroupTwoAreProtected) {
  struct Case {
    double gold;
    double base;
    std::optional<double> k;
    std::optional<DealIdWeights> user;
  };
  // The band follows gold divided by base. Multiples of 10 and 12 give K -10, 20 and 25 give -9,
  // and 25000 / 600, about 41.7, gives -8. The gold itself is limited too: 30000 at base 1000 is a
  // multiple of only 30 and still gets nothing. No gold gives no protection either.
  const Case cases[] = {
      {10000, 1000, -10, userMap(20, 60, 20, 0)},
      {12000, 1000, -10, userMap(20, 60, 20, 0)},
      {20000, 1000, -9, userMap(0, 50, 50, 0)},
      {25000, 1000, -9, userMap(0, 50, 50, 0)},
      {25000, 600, -8, userMap(0, 0, 100, 0)},
      {30000, 1000, std::nullopt, std::nullopt},  // more gold than the bands cover
      {25000, 100, std::nullopt, std::nullopt},   // a multiple of 250
      {0, 1000, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    AiKEnvironment local;
    local.aiMode1 = "2";
    // Without a stored registration the register day reads as 1, so group 2 alone is enough to
    // make this a protected new user.
    auto m = local.makeManager();
    m->setK(0);
    m->willStartGame(c.gold, plainRoom(90101, c.base));
    EXPECT_EQ(m->getK(), c.k.value_or(0)) << c.gold << " / " << c.base;
    EXPECT_EQ(m->getPlayerDealIdWeight(), c.user) << c.gold << " / " << c.base;
    EXPECT_EQ(m->getRobotDealIdWeight(), c.k ? std::optional(robotMap(0, 0, 0, 100)) : std::nullopt);
    // The room is remembered in every row, whether protection applied or not, because the next
    // hand start compares itself with it.
    EXPECT_EQ(m->getLastRoomId(), 90101);
    EXPECT_EQ(m->getLastGameType(), 1);
  }
}

TEST_F(AiKPacingRulesTest, TheProtectionLastsTheDaysFirstEightHandsAndNeverRaisesK) {
  auto m = userOfDay(1, 2);
  // The count holds the hands already settled today, so 7 means that the 8th hand is starting. A
  // hand start does not raise it, which is why the test sets it by hand.
  m->setTodayValueForKey(kAkTodayGameCount, 7);
  m->setK(0);
  m->willStartGame(20000, plainRoom(90101, 1000));
  EXPECT_EQ(m->getK(), -9);  // the 8th hand
  m->setTodayValueForKey(kAkTodayGameCount, 8);
  m->setK(0);
  m->willStartGame(20000, plainRoom(90101, 1000));
  EXPECT_EQ(m->getK(), 0);  // the 9th
  m->setTodayValueForKey(kAkTodayGameCount, 0);
  // The rule would set -9 here, but K is already lower and stays: the protection acts as an upper
  // bound on K.
  m->setK(-11);
  m->willStartGame(20000, plainRoom(90101, 1000));
  EXPECT_EQ(m->getK(), -11);
}

TEST_F(AiKPacingRulesTest, GroupOneAndLaterDaysOnlyTrackTheRooms) {
  for (const auto& [day, group] : {std::pair<std::int64_t, int>{1, 1}, {2, 2}}) {
    AiKEnvironment local;
    local.aiMode1 = group == 2 ? "2" : "1";
    local.registerDaysAgo(day);
    auto m = local.makeManager();
    m->setK(0);
    m->willStartGame(20000, plainRoom(90101, 1000));
    m->willStartGame(20000, plainRoom(90102, 1000));
    // In group 2 on day 1 this gold and base, a multiple of 20, would have put K at -9. Here K
    // stays untouched although the second start is recorded as a move up.
    EXPECT_EQ(m->getK(), 0);
    EXPECT_FALSE(m->getPlayerDealIdWeight());
    EXPECT_TRUE(m->getDidUpRoom());
    EXPECT_EQ(m->getLastRoomId(), 90102);
  }
}

// A move up is judged against the room and game type kept from the previous hand start. The count
// stays 0 until the first move up, then grows with every hand start, and a further move up sets it
// back to 1.
TEST_F(AiKPacingRulesTest, AMoveUpIsAHigherRoomOfTheSameGameWithoutLeavingTheTable) {
  auto m = userOfDay(3);
  m->willStartGame(200000, plainRoom(20101, 100));
  EXPECT_FALSE(m->getDidUpRoom());
  EXPECT_EQ(m->getDidUpRoomGameCount(), 0);
  m->willStartGame(200000, plainRoom(20102, 100));
  EXPECT_TRUE(m->getDidUpRoom());
  EXPECT_EQ(m->getDidUpRoomGameCount(), 1);  // the move-up hand is hand 1 after it
  m->willStartGame(200000, plainRoom(20102, 100));
  EXPECT_EQ(m->getDidUpRoomGameCount(), 2);
  m->willStartGame(200000, plainRoom(20101, 100));  // down again: counted on
  EXPECT_EQ(m->getDidUpRoomGameCount(), 3);
  // Clearing the last room and game type is what keeps the next, higher room from counting as a
  // move up; the running count is not cleared.
  m->didExitGame();
  EXPECT_EQ(m->getLastRoomId(), 0);
  EXPECT_EQ(m->getLastGameType(), 0);
  m->willStartGame(200000, plainRoom(20103, 100));  // after leaving the table: no move up
  EXPECT_EQ(m->getDidUpRoomGameCount(), 4);
  m->willStartGame(200000, plainRoom(20205, 100));  // another game type: no move up
  EXPECT_EQ(m->getDidUpRoomGameCount(), 5);
  m->willStartGame(200000, plainRoom(20206, 100));
  EXPECT_EQ(m->getDidUpRoomGameCount(), 1);
}

TEST_F(AiKPacingRulesTest, AMoveUpOnTheFirstDayOfGroupTwoLowersK) {
  struct Case {
    std::int64_t handsToday;
    double k;
  };
  // The number is of hands settled before the move. With 16 the move falls on the day's 17th hand
  // and K comes down from 4 to -3; with 17 it falls on the 18th and K comes down only to 0.
  const Case cases[] = {{0, -3}, {16, -3}, {17, 0}};
  for (const Case& c : cases) {
    AiKEnvironment local;
    local.aiMode1 = "2";
    auto m = local.makeManager();
    m->setTodayValueForKey(kAkTodayGameCount, c.handsToday);
    // 500000 gold is more than the protection bands cover, so even with no hands played today the
    // changes come from the move up alone. K is set between the two starts so that the move finds
    // it at 4.
    m->willStartGame(500000, plainRoom(90101, 100));
    m->setK(4);
    m->willStartGame(500000, plainRoom(90102, 100));
    EXPECT_EQ(m->getK(), c.k) << c.handsToday;
    EXPECT_EQ(m->getRobotDealIdWeight(), robotMap(0, 0, 0, 100));
    EXPECT_FALSE(m->getPlayerDealIdWeight());  // gold above every band
  }
}

TEST_F(AiKPacingRulesTest, TheTwoHandsAfterAMoveUpAreProtectedByGoldMultiple) {
  struct Case {
    double gold;
    double base;
    std::vector<std::optional<DealIdWeights>> userMapsOfTheHands;  // hands 1, 2 and 3 after the move
  };
  const Case cases[] = {
      {100000, 10000, {userMap(0, 0, 80, 20), userMap(0, 0, 80, 20), std::nullopt}},  // a multiple of 10
      {100000, 5000, {userMap(0, 0, 50, 50), userMap(0, 0, 50, 50), std::nullopt}},   // 20
      {100000, 2500, {std::nullopt, std::nullopt, std::nullopt}},                     // 40
      {200000, 20000, {std::nullopt, std::nullopt, std::nullopt}},                    // more gold than the bands cover
  };
  for (const Case& c : cases) {
    AiKEnvironment local;
    local.aiMode1 = "2";
    auto m = local.makeManager();
    m->setTodayValueForKey(kAkTodayGameCount, 8);  // past the first-hand protection
    m->willStartGame(c.gold, plainRoom(90101, c.base));
    for (const auto& expected : c.userMapsOfTheHands) {
      m->setK(2);
      m->setPlayerDealIdWeight(std::nullopt);
      // The first pass moves up from 90101 and is hand 1. The later passes stay in 90102 and
      // become hands 2 and 3. K and the user map are reset before each pass, so what is read
      // afterwards comes from that hand alone.
      m->willStartGame(c.gold, plainRoom(90102, c.base));
      EXPECT_EQ(m->getPlayerDealIdWeight(), expected) << c.gold << " hand " << m->getDidUpRoomGameCount();
      // The move itself lowers K on hand 1 even where no map is given. On hand 2 K is lowered only
      // together with a map, and on hand 3 it keeps the 2 set above.
      EXPECT_EQ(m->getK(), expected || m->getDidUpRoomGameCount() == 1 ? -3 : 2) << c.gold;
    }
  }
}

// ---- settlement --------------------------------------------------------------------------

TEST_F(AiKPacingRulesTest, SettlementsCountHandsAndRuns) {
  auto m = userOfDay(5);
  m->setPlayerDealIdWeight(userMap(1, 1, 1, 1));
  struct Hand {
    double delta;
    std::int64_t wins;
    std::int64_t realWins;
    std::int64_t realLoses;
  };
  // An even hand ends a winning run without starting a losing one: after the 0 all three runs read
  // 0. A win clears the losing run, and a loss clears both winning runs.
  const Hand hands[] = {{500, 1, 1, 0}, {300, 2, 2, 0}, {0, 0, 0, 0}, {-200, 0, 0, 1}, {-100, 0, 0, 2}, {400, 1, 1, 0}};
  double sum = 0;
  int count = 0;
  for (const Hand& h : hands) {
    env.stores.deviceNow += 60;
    m->didSettle(h.delta > 0 ? 1 : -1, 50000, h.delta, plainRoom(90101, 100));
    sum += h.delta;
    ++count;
    EXPECT_EQ(m->getTodayWins(), h.wins) << count;
    EXPECT_EQ(m->getTodayRealWins(), h.realWins) << count;
    EXPECT_EQ(m->getTodayRealLoses(), h.realLoses) << count;
    EXPECT_EQ(m->getGameCount(), count);
    EXPECT_EQ(m->getTodayGameCount(), count);
    EXPECT_EQ(m->getTodayWinGold(), sum);
    EXPECT_EQ(m->getTodayRealWinGold(), sum);
    // Room 90101 has no row, so its coefficient is 1 and the win point is simply gold over base:
    // the first hand adds 500 / 100 = 5.
    EXPECT_DOUBLE_EQ(m->getTodayWinPoint(), sum / 100);
    EXPECT_EQ(m->getLastGameTime(), env.stores.deviceNow);
    EXPECT_FALSE(m->getPlayerDealIdWeight());  // a user map lasts one hand
  }
  env.nextDay();
  EXPECT_EQ(m->getTodayGameCount(), 0);
  EXPECT_EQ(m->getGameCount(), count);
}

TEST_F(AiKPacingRulesTest, TheWinPointWeighsByTheRoomsCoefficient) {
  auto m = userOfDay(5);
  AiKRoom room = plainRoom(20101, 100);  // winK 0.33
  m->didSettle(1, 10000, 1000, room);
  // 1000 gold at base 100 is 10 points, which the room's winK scales to 3.3.
  EXPECT_DOUBLE_EQ(m->getTodayWinPoint(), 10 * 0.33);
}

// The step is winZ or loseY, plus the gold change over the old gold, plus 0.01 times the change
// over the base. The first row gives 0.5 + 2000 / 10000 + 0.01 * 20 = 0.9. For a won hand the old
// gold counts as at most 1000000, so the sixth row is 0.5 + 1 + 0.1 = 1.6, while the same loss
// divides by the full 5000000: -0.5 - 0.2 - 0.1 = -0.8. Without a gold change or positive old gold
// there is no step.
TEST_F(AiKPacingRulesTest, TheKStepAfterAHand) {
  struct Case {
    double oldGold;
    double delta;
    std::optional<double> base;
    std::optional<HallFactors> factors;
    double k;
  };
  // winZ 0.5, loseY -0.5, adjustX 1, adjustX2 0.01, maxOldGold 1000000, steps within +-5
  const Case cases[] = {
      {10000, 2000, 100, std::nullopt, 0.9},
      {10000, -2000, 100, std::nullopt, -0.9},
      {10000, 0, 100, std::nullopt, 0},
      {0, 2000, 100, std::nullopt, 0},
      {-50, -20, 100, std::nullopt, 0},
      {5000000, 1000000, 100000, std::nullopt, 1.6},  // a won hand counts at most maxOldGold
      {5000000, -1000000, 100000, std::nullopt, -0.8},
      {10000, 2000, 100, HallFactors{2, 0.5, 0}, 1.1},
      {1000, 100000, 10, std::nullopt, 5},             // held at maxDeltaK
      {10000, 100, std::nullopt, std::nullopt, 1.51},  // no base counts as 1
  };
  for (const Case& c : cases) {
    AiKEnvironment local;
    auto m = local.makeManager();
    // Factor a scales the constant part. With {2, 0.5, 0} it turns 0.5 into 1, and the other two
    // factors turn 0.2 + 0.2 into 0.1, which makes 1.1.
    if (c.factors) m->setHallConfig(201, *c.factors);
    m->updateK(c.delta > 0 ? 1 : -1, c.oldGold, c.delta, c.base, 201);
    EXPECT_NEAR(m->getK(), c.k, 1e-9) << c.oldGold << " " << c.delta;
  }
}

TEST_F(AiKPacingRulesTest, TheFirstDayOfGroupOneResetsKAtTheThirdHand) {
  struct Case {
    int group;
    std::vector<double> kAfterEachHand;
  };
  // each hand: old gold 10000, won 1000 at base 100: a step of 0.5 + 0.1 + 0.1
  const Case cases[] = {{1, {-4.3, -3.6, 0, 0.7}}, {2, {-4.3, -3.6, -2.9, -2.2}}};
  for (const Case& c : cases) {
    AiKEnvironment local;
    local.aiMode1 = c.group == 2 ? "2" : "1";
    auto m = local.makeManager();
    m->setK(-5);
    for (double k : c.kAfterEachHand) {
      // In group 1 the third hand ends at exactly 0, so the reset replaces that hand's step
      // instead of being added to it, and the fourth hand steps on from 0. Group 2 keeps adding
      // 0.7 per hand.
      m->didSettle(1, 10000, 1000, plainRoom(90101, 100));
      EXPECT_NEAR(m->getK(), k, 1e-9) << "group " << c.group << " hand " << m->getTodayGameCount();
    }
  }
}

TEST_F(AiKPacingRulesTest, GoingBrokeOrLeavingTheRoomsGoldRangeBoundsK) {
  struct Case {
    double goldAfter;
    double min;
    double max;
    std::int64_t day;
    double kBefore;
    double kAfter;
  };
  const Case cases[] = {
      {999, 500, 0, 3, 3, -4},                                    // broke, even where the room allows less
      {999, 500, 0, 3, -6, -6},                                   // a cap, never a raise
      {4000, 5000, 0, 3, 3, -2},                                  // below the room's minimum
      {4000, 5000, 0, 3, -3, -3},   {60000, 0, 50000, 3, -5, 2},  // above the room's maximum
      {60000, 0, 50000, 1, -5, -5},                               // not on the first day
      {60000, 0, 0, 3, -5, -5},                                   // a room without a maximum
      {1000, 500, 2000, 3, 5, 5},
  };
  for (const Case& c : cases) {
    AiKEnvironment local;
    local.aiMode1 = "2";
    local.registerDaysAgo(c.day);
    auto m = local.makeManager();
    m->setK(c.kBefore);
    // The change is 0, so the K step is 0 too and the bounds alone decide the result. 999 gold
    // counts as broke and 1000 does not, as the last row shows; broke caps K at -4 and takes
    // precedence over the room's minimum, which caps it at -2.
    m->didSettle(0, c.goldAfter, 0, plainRoom(90101, 100, c.min, c.max));
    EXPECT_EQ(m->getK(), c.kAfter) << c.goldAfter << " day " << c.day;
  }
}

TEST_F(AiKPacingRulesTest, ASettlementWithoutARoomStillCountsTheHand) {
  auto m = userOfDay(5);
  m->setK(1);
  m->setTodayWinPoint(50);
  // The hand's 2000 brings this to 151000, past the 150000 that gives robot weights. The hand's
  // gold must therefore be added before the weights are worked out.
  m->setTodayWinGold(149000);
  m->setPlayerDealIdWeight(userMap(1, 1, 1, 1));
  m->didSettle(1, 999, 2000, std::nullopt);
  // 999 gold would cap K at -4 if a room were given. Without one neither the step nor the bounds
  // run.
  EXPECT_EQ(m->getK(), 1);
  EXPECT_EQ(m->getTodayWinPoint(), 50);
  EXPECT_EQ(m->getGameCount(), 1);
  EXPECT_EQ(m->getTodayWins(), 1);
  EXPECT_FALSE(m->getPlayerDealIdWeight());
  EXPECT_EQ(m->getLastGameTime(), testing::kAiKNow);
  EXPECT_EQ(m->getRobotDealIdWeight(), robotMap(2, 6, 2, 90));
}

TEST_F(AiKPacingRulesTest, WithoutARoomTheRobotWeightsFollowTheStoredWinPoint) {
  // Group 2's first day weighs the robots by the day's win point, which a hand without a room
  // leaves as stored.
  struct Case {
    double storedPoint;
    std::optional<DealIdWeights> robot;
  };
  const Case cases[] = {{50, std::nullopt}, {100, robotMap(0, 0, 20, 80)}, {200, robotMap(0, 20, 30, 50)}};
  for (const Case& c : cases) {
    AiKEnvironment local;
    local.aiMode1 = "2";
    auto m = local.makeManager();
    m->setTodayWinPoint(c.storedPoint);
    // In a room of base 100 with coefficient 1 this hand would add 10 points. The stored point
    // stays, yet the robot weights are still renewed from it.
    m->didSettle(1, 10000, 1000, std::nullopt);
    EXPECT_EQ(m->getTodayWinPoint(), c.storedPoint);
    EXPECT_EQ(m->getRobotDealIdWeight(), c.robot) << c.storedPoint;
  }
}

TEST_F(AiKPacingRulesTest, AControlDealtRobotHandStartsTheDaysWinSumsAfresh) {
  for (const bool bestRobot : {false, true}) {
    AiKEnvironment local;
    local.registerDaysAgo(5);
    auto m = local.makeManager();
    m->setTodayWinGold(200000);
    m->setTodayWinPoint(300);
    m->setHasBestRobot(bestRobot);
    // With the flag set, both sums end at 0, the hand's own 1000 included, and the robot weights
    // are worked out after that, so they find nothing to go by. Without it the sums go on to
    // 201000 and 300 + 10 = 310. The flag is used up by a single settlement.
    m->didSettle(1, 100000, 1000, plainRoom(90101, 100));
    EXPECT_FALSE(m->getHasBestRobot());
    EXPECT_EQ(m->getTodayWinGold(), bestRobot ? 0 : 201000);
    EXPECT_EQ(m->getTodayWinPoint(), bestRobot ? 0 : 310);
    EXPECT_EQ(m->getTodayRealWinGold(), 1000);  // the real sums are never set back
    EXPECT_EQ(m->getRobotDealIdWeight(), bestRobot ? std::nullopt : std::optional(robotMap(2, 6, 2, 90)));
  }
}

}  // namespace
}  // namespace mj

namespace mj {
namespace {

// Numbers given as text are read as numbers, as with min here, and a key the room does not know is
// ignored. An absent value leaves the fields at 0, and a base of 0 makes a hand start turn the
// room down.
TEST(AiKRoom, FromARoomRecordsTableForm) {
  const AiKRoom room = AiKRoom::fromValue(Value::map({{"roomId", 20203},
                                                      {"hallId", 202},
                                                      {"gameType", 2},
                                                      {"base", 500},
                                                      {"min", "3000"},
                                                      {"max", 0},
                                                      {"name", "x"}}));
  EXPECT_EQ(room.roomId, 20203);
  EXPECT_EQ(room.hallId, 202);
  EXPECT_EQ(room.gameType, 2);
  EXPECT_EQ(room.base, 500);
  EXPECT_EQ(room.min, 3000);
  EXPECT_EQ(room.max, 0);
  const AiKRoom empty = AiKRoom::fromValue(Value());
  EXPECT_EQ(empty.roomId, 0);
  EXPECT_EQ(empty.base, 0);  // not a valid room: the rules refuse it
}

}  // namespace
}  // namespace mj
