/*
 * Checks how AiKParamsManager reads, bounds and stores its values, and how AiKConfig is read from
 * a table. Tests often write raw values with setValue and read them through the manager, or the
 * other way round, so both the stored form and the reading rules are pinned down. What a getter
 * returns can differ from what is stored, because bands and defaults apply on reading, while steps
 * write the bounded result back. The manager, its environment and the free store functions all
 * work on the same stored state, and the registry test also replaces the shared instance and has
 * to restore it.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "app/GlobalMgr.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/seat/ai/AiKParamsManager.h"
#include "app/models/seat/ai/AiKTestSupport.h"

namespace mj {
namespace {

class AiKParamsManagerTest : public ::testing::Test {
 protected:
  testing::AiKEnvironment env;
  // Built from env, so it has to be declared after it: members are initialised in declaration
  // order and destroyed in reverse, which also lets the manager go before its environment.
  std::unique_ptr<AiKParamsManager> manager = env.makeManager();
};

TEST_F(AiKParamsManagerTest, KReadsWithinTodaysBand) {
  struct Case {
    Value stored;
    std::optional<double> low;
    std::optional<double> high;
    double expected;
  };
  const Case cases[] = {
      {Value(), std::nullopt, std::nullopt, 0},  // nothing stored: defaultK
      {9, -3, 3, 3},
      {-9, -3, 3, -3},
      {2.5, -3, 3, 2.5},
      {15, std::nullopt, std::nullopt, 11},  // the default band [minK, maxK]
      {"-4", std::nullopt, std::nullopt, -4},
      {"junk", std::nullopt, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    // Written directly to the store, so text and junk reach the reading code as they are. Text
    // that holds a number is read as one; other text gives the default, 0. Each row also sets both
    // ends of the band, where an absent end falls back to minK or maxK.
    setValue(kAkKline, c.stored);
    manager->setTodayMinK(c.low);
    manager->setTodayMaxK(c.high);
    EXPECT_EQ(manager->getK(), c.expected) << c.stored.toString();
  }
}

// K is stored as 9 but reads as 3, so a step of -2 gives 1 and not 7. The next step of -10 is held
// at -5 and gives -4, and the last gives -3.5. A zero or absent step must not write at all, or it
// would replace the 9 with the banded 3.
TEST_F(AiKParamsManagerTest, AStepStartsFromTheBandedKAndIsBounded) {
  manager->setK(9);
  manager->setTodayMinK(-3);
  manager->setTodayMaxK(3);
  manager->updateKWithDelta(0);
  manager->updateKWithDelta(std::nullopt);
  EXPECT_EQ(getValue(kAkKline), Value(9));  // no step: the stored value stays
  manager->updateKWithDelta(-2);
  EXPECT_EQ(getValue(kAkKline), Value(1));  // the stored 9 is gone for good
  // With the lower end still at -3 the next result, -4, would read as -3 and hide the bound on the
  // step.
  manager->setTodayMinK(std::nullopt);
  manager->updateKWithDelta(-10);
  EXPECT_EQ(manager->getK(), -4);  // the step is held at minDeltaK, -5
  manager->updateKWithDelta(0.5);
  EXPECT_EQ(manager->getK(), -3.5);
}

TEST_F(AiKParamsManagerTest, FactorStepsHoldTheirBounds) {
  const AiKConfig& c = manager->config();
  // the purchase's bounds: minimum and default
  manager->setLoseY(c.kDefaultY + 0.2);
  // The step is applied first and the bounds after it: default + 0.2 - 0.1 is still above the
  // upper bound given here, so the result is the default. Calls without bounds, as for winZ below,
  // use the factor's own minimum and maximum.
  manager->updateLoseYWithDelta(-0.1, c.kMinY, c.kDefaultY);
  EXPECT_DOUBLE_EQ(manager->getLoseY(), c.kDefaultY);
  manager->setLoseY(c.kMinY + 0.1);
  manager->updateLoseYWithDelta(-0.3, c.kMinY, c.kDefaultY);
  EXPECT_DOUBLE_EQ(manager->getLoseY(), c.kMinY);
  // the daily bounds: minimum and maximum
  manager->setWinZ(c.kMaxZ - 0.01);
  manager->updateWinZWithDelta(0.1);
  EXPECT_DOUBLE_EQ(manager->getWinZ(), c.kMaxZ);
  manager->updateAdjustXWithDelta(-100);
  EXPECT_DOUBLE_EQ(manager->getAdjustX(), c.kMinX);
  manager->updateAdjustX2WithDelta(0.01);
  EXPECT_DOUBLE_EQ(manager->getAdjustX2(), c.kDefaultX2 + 0.01);
  // nothing stored reads as the defaults
  setValue(kAkWinZ, Value());
  EXPECT_EQ(manager->getWinZ(), c.kDefaultZ);
}

TEST_F(AiKParamsManagerTest, QkStepsAndQkStayWithinTheirBounds) {
  struct Case {
    double before;
    std::optional<double> step;
    double after;
  };
  // A step only ever adds: negative, zero and absent steps leave qk alone. The sum is held at 5,
  // so 4 + 1.7 gives 5 and not 5.7.
  const Case cases[] = {{0, 1.7, 1.7}, {4, 1.7, 5}, {1, 9, 5}, {3, -1, 3}, {2, 0, 2}, {2, std::nullopt, 2}};
  for (const Case& c : cases) {
    manager->setQk(c.before);
    manager->updateQkWithDelta(c.step);
    EXPECT_DOUBLE_EQ(manager->getQk(), c.after) << c.before;
  }
}

TEST_F(AiKParamsManagerTest, DebugKIsHeldInTheBandAndIgnoredByReleaseBuilds) {
  manager->setK(-2);
  // The debug value stands in for the stored K but still passes through today's band, which is why
  // 5 becomes 3 once the upper end is set. The release manager finds the same debug value in the
  // store and reads the ordinary -2.
  setValue(kAkTestK, 5);
  EXPECT_EQ(manager->getK(), 5);
  manager->setTodayMaxK(3);
  EXPECT_EQ(manager->getK(), 3);
  env.releaseBuild = true;
  auto release = env.makeManager();
  EXPECT_EQ(release->getK(), -2);
}

TEST_F(AiKParamsManagerTest, SkIsAbsentUntilStoredAndThenBanded) {
  EXPECT_FALSE(manager->getSK());
  manager->setSK(-20);
  ASSERT_TRUE(manager->getSK());
  // SK uses the same band as K, so -20 reads as minK, -11. Absence is kept apart from 0: before a
  // value is stored the getter gives nothing, not a default.
  EXPECT_EQ(*manager->getSK(), -11);
  manager->setSK(std::nullopt);
  EXPECT_FALSE(getValue(kAkSKline).truthy());
}

TEST_F(AiKParamsManagerTest, RegisterDaysCountUtc8Days) {
  EXPECT_EQ(manager->getRegisterDay(), 1);  // nothing stored
  const std::int64_t todayStart = RZTime::getZeroClockTimestamp(0, testing::kAiKNow);
  struct Case {
    std::int64_t registered;
    std::int64_t day;
  };
  // Days change at midnight UTC+8, not every 24 hours: a registration one minute before today's
  // midnight already gives day 2. Yesterday's midnight still belongs to day 2, and one second
  // earlier gives day 3.
  const Case cases[] = {{todayStart, 1},
                        {todayStart - 60, 2},  // 23:59 yesterday
                        {todayStart - RZTime::kSecondsPerDay, 2},
                        {todayStart - RZTime::kSecondsPerDay - 1, 3},
                        {testing::kAiKNow - 32 * RZTime::kSecondsPerDay, 33}};
  for (const Case& c : cases) {
    manager->setRegisterTime(c.registered);
    EXPECT_EQ(manager->getRegisterDay(), c.day) << c.registered;
  }
}

// Having paid once counts from then on, while having paid today needs a last charge within the
// current day: three days ago gives the first without the second.
TEST_F(AiKParamsManagerTest, PurchaseState) {
  EXPECT_FALSE(manager->isDidCharge());
  EXPECT_FALSE(manager->isDidTodayCharge());
  manager->setFirstChargeTime(testing::kAiKNow - 3 * RZTime::kSecondsPerDay);
  manager->setLastChargeTime(testing::kAiKNow - 3 * RZTime::kSecondsPerDay);
  EXPECT_TRUE(manager->isDidCharge());
  EXPECT_FALSE(manager->isDidTodayCharge());
  manager->setLastChargeTime(testing::kAiKNow - 60);
  EXPECT_TRUE(manager->isDidTodayCharge());
}

TEST_F(AiKParamsManagerTest, TheGroupComesFromTheParameterOrTheUidAndIsKept) {
  struct Case {
    const char* parameter;
    Value uid;
    int group;
  };
  // Parameters "1" and "2" name the group whatever the uid is. With "3" the uid decides: odd 101
  // gives group 2, even 100 gives group 1, and without a uid it is group 1.
  const Case cases[] = {{"1", 101, 1},     {"2", 100, 2}, {"3", 101, 2}, {"3", 100, 1},
                        {"3", Value(), 1}, {"", 31, 2},   {"AB", 7, 1}};
  for (const Case& c : cases) {
    env.aiMode1 = c.parameter;
    env.reports.clear();
    setValue(kUid, c.uid);
    auto fresh = env.makeManager();
    EXPECT_EQ(fresh->getAB(), c.group) << c.parameter << " " << c.uid.toString();
    // Changing both inputs after the first read shows that the group is not worked out again. The
    // single report holds the parameter as it was at that first read.
    env.aiMode1 = "2";
    setValue(kUid, 1);
    EXPECT_EQ(fresh->getAB(), c.group) << "kept for the run";
    EXPECT_EQ(env.reports, (std::vector<std::pair<std::string, int>>{{c.parameter, c.group}}));
  }
}

TEST_F(AiKParamsManagerTest, WithoutTheParameterHookTheBuiltInDefaultGivesGroupOne) {
  AiKServices services = env.services();
  services.aiMode1 = nullptr;
  // An odd uid makes the result telling: if the default split users by uid, 101 would land in
  // group 2.
  setValue(kUid, 101);
  AiKParamsManager m(AiKConfig{}, services);
  EXPECT_EQ(m.getAB(), 1);
}

TEST_F(AiKParamsManagerTest, HallFactorsFromTheStoreAnEarlierNumberingOrTheDefaults) {
  AiKConfig config;
  // Each factor is given as default, minimum and maximum, so a may move between 0.5 and 1.5 and b
  // between 0.8 and 1.2.
  config.kHallMap[203] = {{1.0, 0.5, 1.5}, {1.0, 0.8, 1.2}, {1.0, 0.0, 3.0}};
  config.kHallMap.erase(999);
  auto m = env.makeManager(config);
  EXPECT_EQ(m->getHallConfig(203), (HallFactors{1, 1, 1}));  // nothing stored: the defaults
  EXPECT_FALSE(m->getHallConfig(999));                       // a hall hallMap lacks
  setValue("ak_hallMap31", Value::map({{"a", 1.4}, {"b", 1.1}, {"c", 2}}));
  EXPECT_EQ(m->getHallConfig(203), (HallFactors{1.4, 1.1, 2}));
  // The increment starts from the values under the earlier id and is bounded per factor: 1.4 + 0.3
  // is cut to 1.5, 1.1 + 0.3 to 1.2, and 2 - 0.5 = 1.5 fits. The result goes under the current id,
  // which takes precedence from then on.
  m->updateHallMapWithDelta({{203, {0.3, 0.3, -0.5}}});
  EXPECT_EQ(getValue("ak_hallMap203"), Value::map({{"a", 1.5}, {"b", 1.2}, {"c", 1.5}}));
  EXPECT_EQ(getValue("ak_hallMap31"), Value::map({{"a", 1.4}, {"b", 1.1}, {"c", 2}}));  // honoured, never rewritten
  EXPECT_EQ(m->getHallConfig(203), (HallFactors{1.5, 1.2, 1.5}));
  // a stored map missing a factor reads that factor's default
  setValue("ak_hallMap203", Value::map({{"a", 0.7}}));
  EXPECT_EQ(m->getHallConfig(203), (HallFactors{0.7, 1, 1}));
}

TEST_F(AiKParamsManagerTest, AnIncrementForAHallWithoutBoundsChangesNothing) {
  AiKConfig config;
  config.kHallMap.clear();
  auto m = env.makeManager(config);
  setValue("ak_hallMap105", Value::map({{"a", 1}, {"b", 1}, {"c", 1}}));
  // Without an entry in the hall map there is nothing to bound the sum with, so the whole
  // increment is refused and the log names the hall.
  m->updateHallMapWithDelta({{105, {5, 5, 5}}});
  EXPECT_EQ(getValue("ak_hallMap105"), Value::map({{"a", 1}, {"b", 1}, {"c", 1}}));
  ASSERT_EQ(env.logged.size(), 1u);
  EXPECT_NE(env.logged[0].find("105"), std::string::npos);
}

TEST_F(AiKParamsManagerTest, EarlierHallNumberingCoversTheGivenHalls) {
  const std::pair<std::int64_t, std::int64_t> earlier[] = {{101, 10}, {102, 11}, {103, 12}, {201, 20},
                                                           {202, 30}, {203, 31}, {204, 32}};
  for (const auto& [hall, old] : earlier) {
    // Three different values show up any mix-up of a, b and c, and differ from the default of 1
    // that a failed lookup would give.
    setValue("ak_hallMap" + std::to_string(old), Value::map({{"a", 0.6}, {"b", 0.7}, {"c", 0.8}}));
    EXPECT_EQ(manager->getHallConfig(hall), (HallFactors{0.6, 0.7, 0.8})) << hall;
  }
  setValue("ak_hallMap13", Value::map({{"a", 0.6}}));
  EXPECT_EQ(manager->getHallConfig(105), (HallFactors{1, 1, 1}));  // 105 had no earlier id
}

TEST_F(AiKParamsManagerTest, WeightMapsAreStoredAsJsonTextWithDecimalKeys) {
  manager->setRobotDealIdWeight(DealIdWeights{{0, 80}, {11, 2}, {12, 14}, {13, 4}});
  const Value stored = getValue(kAkRobotDealIdWeight);
  ASSERT_TRUE(stored.isString());
  EXPECT_EQ(Value::parseJson(stored.str()), Value::map({{"0", 80}, {"11", 2}, {"12", 14}, {"13", 4}}));
  EXPECT_EQ(manager->getRobotDealIdWeight(), (DealIdWeights{{0, 80}, {11, 2}, {12, 14}, {13, 4}}));

  // Text that does not parse and values that are not text read as absent, while an empty list
  // reads as an empty map, which is not the same as none. Keys must be plain decimal numbers: "x"
  // and "023" are skipped and the rest of the map is kept.
  const std::pair<Value, std::optional<DealIdWeights>> reads[] = {
      {Value(""), std::nullopt},
      {Value("{not json"), std::nullopt},
      {Value(R"({"21":12,"22":42,"x":5,"023":1})"), DealIdWeights{{21, 12}, {22, 42}}},
      {Value(R"([])"), DealIdWeights{}},
      {Value(7), std::nullopt},
  };
  for (const auto& [text, expected] : reads) {
    setValue(kAkPlayerDealIdWeight, text);
    EXPECT_EQ(manager->getPlayerDealIdWeight(), expected) << text.toString();
  }
  manager->setPlayerDealIdWeight(std::nullopt);
  EXPECT_TRUE(getValue(kAkPlayerDealIdWeight).isAbsent());
  // the qk map reads the configuration's weights until one is stored
  EXPECT_EQ(manager->getQkDealIdWeight(), manager->config().kQkDealIdWeight);
  manager->setQkDealIdWeight(DealIdWeights{{12, 1}});
  EXPECT_EQ(manager->getQkDealIdWeight(), (DealIdWeights{{12, 1}}));
}

TEST_F(AiKParamsManagerTest, StoreReadsGiveTheirDefaults) {
  setValue("someFlag", false);
  // A stored false counts as missing and yields the default, but 0 does not. For numbers, text
  // such as "12.5" is converted, and true is no number, so it gives the default as well.
  EXPECT_EQ(manager->getRZDataValue("someFlag", "def"), Value("def"));
  setValue("someFlag", 0);
  EXPECT_EQ(manager->getRZDataValue("someFlag", "def"), Value(0));  // 0 is a value
  setValue("someNumber", "12.5");
  EXPECT_EQ(manager->getRZDataNumberValue("someNumber", 3), 12.5);
  setValue("someNumber", true);
  EXPECT_EQ(manager->getRZDataNumberValue("someNumber", 3), 3);
  EXPECT_EQ(manager->getToayNumberValue(kAkTodayWinGold, -1), -1);
  manager->setTodayValueForKey(kAkTodayWinGold, 500);
  EXPECT_EQ(manager->getToayNumberValue(kAkTodayWinGold, -1), 500);
  env.nextDay();
  EXPECT_EQ(manager->getToayNumberValue(kAkTodayWinGold, -1), -1);  // day keys end with the day
  EXPECT_EQ(manager->getTodayMaxN(), 16);
}

TEST_F(AiKParamsManagerTest, AnUnchangedValueIsNotSavedAgain) {
  // Lets any save left from the setup run first, so the count below belongs to setK alone. A
  // changed value leaves one save pending until the scheduler advances; writing an equal value
  // must leave none, for plain values and hall maps alike.
  env.stores.scheduler->advance(1);
  manager->setK(4);
  EXPECT_EQ(env.stores.scheduler->pending(), 1u);
  env.stores.scheduler->advance(1);
  manager->setK(4);
  manager->setHallConfig(201, {1, 1, 1});
  env.stores.scheduler->advance(1);
  manager->setHallConfig(201, {1, 1, 1});
  EXPECT_EQ(env.stores.scheduler->pending(), 0u);
}

TEST_F(AiKParamsManagerTest, TileLevelSlicesOfTheHallsWeights) {
  testing::installFixtureHalls(env);
  manager->setHallId(101);
  // The weights are running totals in percent, so each level covers the span from the previous
  // total to its own. Levels run from 1 to 4, and 0 and 5 have weight 0.
  EXPECT_EQ(manager->getCardLevelWeightList(), (std::vector<std::int64_t>{20, 50, 80, 100}));
  EXPECT_EQ(manager->getCardLevelWeightList(true), (std::vector<std::int64_t>{50, 100, 100, 100}));
  EXPECT_EQ(manager->getCardLevelWeightWithLevel(0), 0);
  EXPECT_EQ(manager->getCardLevelWeightWithLevel(5), 0);
  struct Case {
    int n;
    int level;
    bool afterTing;
    std::vector<int> expected;
  };
  // The rows fit cutting the list at its length times the totals, rounded down, with at least one
  // entry given. For 10 entries the cuts are 2, 5, 8 and 10. For 3 entries level 1 ends at 0.6,
  // which rounds to nothing and is widened to the first entry, and level 3 runs from 1.5 to 2.4,
  // which is the second.
  const Case cases[] = {
      {10, 1, false, {1, 2}},
      {10, 2, false, {3, 4, 5}},
      {10, 3, false, {6, 7, 8}},
      {10, 4, false, {9, 10}},
      {3, 1, false, {1}},
      {3, 2, false, {1}},
      {3, 3, false, {2}},
      {3, 4, false, {3}},
      // a level of weight 0 after every weighted level gives the last entry, never nothing
      {4, 3, true, {4}},
      {4, 4, true, {4}},
      {4, 1, true, {1, 2}},
      {1, 3, false, {1}},
  };
  for (const Case& c : cases) {
    std::vector<int> list(static_cast<std::size_t>(c.n));
    // Filled with 1 to n, so each value in a slice is also its position in the list.
    std::iota(list.begin(), list.end(), 1);
    const auto slice = manager->getCardListWithLevel(list, c.level, c.afterTing);
    EXPECT_EQ(std::vector<int>(slice.begin(), slice.end()), c.expected) << c.n << " " << c.level;
  }
  manager->setHallId(102);  // a new hall: its own weights
  EXPECT_EQ(manager->getCardLevelWeightList(), (std::vector<std::int64_t>{50, 100, 100, 100}));
  EXPECT_TRUE(env.logged.empty());
}

TEST_F(AiKParamsManagerTest, WithoutHallNamesEveryLevelGivesTheBestEntryAndSaysSoOnce) {
  manager->setHallId(903);  // the first hall of the run has no row
  const std::vector<int> list = {5, 6, 7, 8};
  // The second pass repeats all four levels, yet one message is logged for the plain weights. The
  // later request with true has a message of its own.
  for (int pass = 0; pass < 2; ++pass) {
    for (int level = 1; level <= 4; ++level) {
      const auto slice = manager->getCardListWithLevel(list, level);
      EXPECT_EQ(std::vector<int>(slice.begin(), slice.end()), std::vector<int>{5});
    }
  }
  manager->getCardLevelWeightList(true);
  EXPECT_EQ(env.logged, (std::vector<std::string>{"Error: AiKParamsManager:getCardLevelWeightList no config",
                                                  "Error: AiKParamsManager:getCardLevelWeightList no ting config"}));
  // a hall with a row supplies names; a later hall without one keeps them
  manager->setHallId(205);
  EXPECT_EQ(manager->getCardLevelWeightList(), (std::vector<std::int64_t>{10, 30, 80, 100}));
  // Hall 904 has no row either, but the id still changes; the weights read next are those of hall
  // 205.
  manager->setHallId(904);
  ASSERT_TRUE(manager->getHallId());
  EXPECT_EQ(*manager->getHallId(), 904);
  EXPECT_EQ(manager->getCardLevelWeightList(), (std::vector<std::int64_t>{10, 30, 80, 100}));
}

TEST_F(AiKParamsManagerTest, HallsAndRoomsOfTheShippedTables) {
  const auto& halls = manager->getHallAiDict();
  EXPECT_EQ(halls.size(), 11u);
  const HallAiData* hall = manager->getHallAiDataWithHallId(202);
  ASSERT_NE(hall, nullptr);
  EXPECT_EQ(hall->playerKDict, "PlayerAiKConfig30");
  EXPECT_EQ(hall->robotKTingDict, "RobotAiKTingConfig30");
  EXPECT_EQ(manager->getHallAiDataWithHallId(903), nullptr);
  const auto room = manager->getRoomConfigWithRoomId(20101);
  ASSERT_TRUE(room);
  EXPECT_DOUBLE_EQ(room->goldK, 0.24);
  EXPECT_DOUBLE_EQ(room->winK, 0.33);
  EXPECT_FALSE(manager->getRoomConfigWithRoomId(99999));
}

TEST_F(AiKParamsManagerTest, EachRoomReadsItsOwnRowWhateverWasAskedBefore) {
  struct Case {
    std::int64_t roomId;
    std::optional<double> winK;
  };
  // A room asked twice running, then others in turn: each answer is that room's row.
  const Case cases[] = {{20101, 0.33}, {20101, 0.33}, {20104, 0.5},         {99999, std::nullopt},
                        {20201, 2},    {20101, 0.33}, {99999, std::nullopt}};
  // A room without a row must give nothing even right after one that was found, and must not spoil
  // the answer for the next.
  for (const Case& c : cases) {
    const auto room = manager->getRoomConfigWithRoomId(c.roomId);
    ASSERT_EQ(room.has_value(), c.winK.has_value()) << c.roomId;
    if (room) { EXPECT_DOUBLE_EQ(room->winK, *c.winK) << c.roomId; }
  }
}

TEST_F(AiKParamsManagerTest, TheRegistrysManagerRunsTheDailyInitOnceARun) {
  // The registry builds its manager with the installed services, so they go in first. Clearing the
  // entry makes getInstance create a new manager, whose creation runs the daily init and raises
  // the no-charge count to 1.
  AiKParamsManager::installServices(env.services());
  gMgr().clearManager(AiKParamsManager::kModulePath);
  AiKParamsManager& first = AiKParamsManager::getInstance();
  EXPECT_TRUE(first.getTodayDidInitAi());
  EXPECT_EQ(first.getNoChargeDay(), 1);
  EXPECT_EQ(&first, &gMgr().getAiKParamsManager());
  // a new day, a new manager in the same run: no second init on creation
  env.nextDay();
  gMgr().clearManager(AiKParamsManager::kModulePath);
  AiKParamsManager& second = AiKParamsManager::getInstance();
  // The day has changed but the run has not, so creating a second manager leaves the new day
  // without an init and the count at 1.
  EXPECT_FALSE(second.getTodayDidInitAi());
  EXPECT_EQ(second.getNoChargeDay(), 1);
  // The registry and the installed services outlive this test while env does not, so both are
  // reset before env goes away.
  gMgr().clearManager(AiKParamsManager::kModulePath);
  AiKParamsManager::installServices({});
}

TEST(AiKConfig, TheShippedModuleReadsWhole) {
  testing::AiKEnvironment env;
  excel::Problems problems;
  const AiKConfig shipped = AiKConfig::fromValue(excel::table(AiKConfig::kModule), problems);
  // The message is evaluated only when the expectation fails, so front is not called on an empty
  // list.
  EXPECT_TRUE(problems.empty()) << problems.front();
  const AiKConfig builtIn;
  EXPECT_EQ(shipped.kMinK, builtIn.kMinK);
  EXPECT_EQ(shipped.kMaxDeltaK, builtIn.kMaxDeltaK);
  EXPECT_EQ(shipped.kDefaultY, builtIn.kDefaultY);
  EXPECT_EQ(shipped.kChargeMaxK, builtIn.kChargeMaxK);
  EXPECT_EQ(shipped.kQkDealIdWeight, builtIn.kQkDealIdWeight);
  EXPECT_EQ(shipped.kHallMap.size(), builtIn.kHallMap.size());
  EXPECT_EQ(shipped.kNotChargeHallDelta.at(206), builtIn.kNotChargeHallDelta.at(206));
}

// Each field falls back on its own: text for maxK and the missing defaultK keep the built-in
// values and are reported. A table that is given replaces the built-in one and loses just its
// faulty halls: 101 goes because the minimum 3 of c exceeds its maximum 2, and 102 alone remains.
// In didChargeHallDelta hall 101 lacks b and c, which leaves the table empty, while a 5 in place
// of a table keeps the built-in one.
TEST(AiKConfig, GapsKeepTheBuiltInValuesAndAreNamed) {
  excel::Problems problems;
  const auto record = Value::parseJson(R"({"minK": -7, "maxK": "x", "qkDealIdWeight": {"12": 3},
      "hallMap": {"101": {"a": {"default": 1, "min": 0.5, "max": 2}, "b": {"default": 1, "min": 0.5, "max": 2},
                          "c": {"default": 1, "min": 3, "max": 2}},
                  "102": {"a": {"default": 1.1, "min": 1, "max": 2}, "b": {"default": 1, "min": 1, "max": 1},
                          "c": {"default": 1, "min": 1, "max": 1}}},
      "didChargeHallDelta": {"101": {"a": 1}}, "notChargeHallDelta": 5})");
  const AiKConfig config = AiKConfig::fromValue(*record, problems);
  const AiKConfig builtIn;
  EXPECT_EQ(config.kMinK, -7);
  EXPECT_EQ(config.kMaxK, builtIn.kMaxK);
  EXPECT_EQ(config.kQkDealIdWeight, (DealIdWeights{{12, 3}}));
  EXPECT_EQ(config.kHallMap.size(), 1u);  // 101 has a factor whose bounds cross
  EXPECT_EQ(config.kHallMap.at(102).a.def, 1.1);
  EXPECT_TRUE(config.kDidChargeHallDelta.empty());
  EXPECT_EQ(config.kNotChargeHallDelta, builtIn.kNotChargeHallDelta);
  // Searches the problem texts for a fragment, so the checks depend on the quoted field name and
  // not on the full wording.
  auto named = [&](const std::string& what) {
    for (const auto& p : problems) {
      if (p.find(what) != std::string::npos) return true;
    }
    return false;
  };
  EXPECT_TRUE(named("`maxK`"));
  EXPECT_TRUE(named("`defaultK`"));
  EXPECT_TRUE(named("`hallMap` hall 101"));
  EXPECT_TRUE(named("`didChargeHallDelta` hall 101"));
  EXPECT_TRUE(named("`notChargeHallDelta`"));
  EXPECT_FALSE(named("`minK`"));

  problems.clear();
  // A record that is absent as a whole is reported as one problem, not as one for each field.
  const AiKConfig none = AiKConfig::fromValue(Value(), problems);
  EXPECT_EQ(none.kMinK, builtIn.kMinK);
  EXPECT_EQ(problems.size(), 1u);
}

}  // namespace
}  // namespace mj
