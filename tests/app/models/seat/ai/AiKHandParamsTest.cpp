/*
 * Checks how a K value and a hall become the parameters that steer one hand: which table row
 * applies, which level each robot gets and who receives a prepared hand. A hand is built either
 * from the manager's own K tables or by reshaping what a smart engine returns, and both paths end
 * in the same HandAiParams, which the manager also keeps as its last result. Draws for a hand are
 * seeded by the game id, while the control draw uses the manager's running generator, so the tests
 * compare exact values for the first and shares for the second. The forced deal ids are set
 * through a keyed store outside the manager, so a test that needs them gone must clear them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "app/models/seat/ai/AiKParamsManager.h"
#include "app/models/seat/ai/AiKTestSupport.h"

namespace mj {
namespace {

using testing::AiKEnvironment;

// The environment is declared before the manager, so it is built first and destroyed last; the
// manager depends on its services.
class AiKHandParamsTest : public ::testing::Test {
 protected:
  // Members are initialized before this body runs, so the manager already exists when the halls
  // are installed, and it must not read their tables while it is being built.
  AiKHandParamsTest() { testing::installFixtureHalls(env); }

  AiKEnvironment env;
  std::unique_ptr<AiKParamsManager> manager = env.makeManager();
};

// The table's players {uid, robot} in order: the user is -1000, robots 1, 2, ...
Value players(std::initializer_list<bool> robots) {
  Value list = Value::list();
  std::int64_t robotUid = 0;
  // The counter moves only for robots, so {false, true, true} gives the uids -1000, 1, 2.
  for (bool robot : robots) list.push(Value::map({{"uid", robot ? ++robotUid : -1000}, {"robot", robot}}));
  return list;
}

// ---- K rows ------------------------------------------------------------------------------

TEST_F(AiKHandParamsTest, RowsOfTheHallsTablesByWholeK) {
  // The hall picks the tables, so it is set before any row is asked for.
  manager->setHallId(101);
  const PlayerKParamsData user = manager->getPlayerKParamsWithK(-7);
  EXPECT_EQ(user.k, -7);
  EXPECT_EQ(user.bestDrawWeight, 23);
  EXPECT_EQ(user.badDrawWeight, 37);
  EXPECT_EQ(user.bestDrawPro, 63);
  EXPECT_EQ(user.bestDealCount, 9);
  EXPECT_EQ(user.dealIdWeight, (DealIdWeights{{0, 10000}}));
  const PlayerKParamsData userTing = manager->getPlayerKParamsWithK(-7, true);
  // The same K reads 33 after ready against 23 before, so a row taken from the wrong table would
  // show.
  EXPECT_EQ(userTing.bestDrawWeight, 33);
  // Prepared hands are dealt at the start, and the row after ready carries no weights for them.
  EXPECT_FALSE(userTing.dealIdWeight);
  const KParamsData robot = manager->getRobotKParamsWithK(4);
  EXPECT_EQ(robot.normalDrawWeight, 34);
  EXPECT_EQ(robot.notBeChowWin, 1);
  EXPECT_EQ(robot.minPointWin, 104);
  EXPECT_EQ(robot.maxPointDouble, 60);
  EXPECT_EQ(manager->getRobotKParamsWithK(4, true).maxPointDouble, 40);
  // One row for each whole K from -11 to 11.
  EXPECT_EQ(manager->getPlayerKParamsDict().size(), 23u);
  EXPECT_EQ(manager->getRobotKParamsDict(true).size(), 23u);
  // a K outside the table's rows gets the neutral rows
  EXPECT_EQ(manager->getPlayerKParamsWithK(12).toTable(), PlayerKParamsData::neutral().toTable());
  EXPECT_EQ(manager->getRobotKParamsWithK(-12, true).toTable(), neutralRobotKParams().toTable());
  // A K beyond the rows is an ordinary case and leaves no trace in the log, unlike a hall without
  // tables.
  EXPECT_TRUE(env.logged.empty());
}

TEST_F(AiKHandParamsTest, WithoutHallNamesEveryKGetsTheNeutralRowsAndTheLogSaysWhy) {
  manager->setHallId(903);
  EXPECT_EQ(manager->getPlayerKParamsWithK(0).toTable(), PlayerKParamsData::neutral().toTable());
  EXPECT_EQ(manager->getPlayerKParamsWithK(0, true).toTable(), PlayerKParamsData::neutral().toTable());
  EXPECT_EQ(manager->getRobotKParamsWithK(0).toTable(), neutralRobotKParams().toTable());
  EXPECT_EQ(manager->getRobotKParamsWithK(0, true).toTable(), neutralRobotKParams().toTable());
  // A fifth lookup, with another K: the four log lines below show that a missing table is reported
  // once, not at each lookup.
  manager->getPlayerKParamsWithK(1);
  EXPECT_EQ(env.logged, (std::vector<std::string>{"Error: AiKParamsManager:getPlayerKParamsDict no config",
                                                  "Error: AiKParamsManager:getPlayerKParamsDict no ting config",
                                                  "Error: AiKParamsManager:getRobotKParamsDict not config",
                                                  "Error: AiKParamsManager:getRobotKParamsDict no ting config"}));
}

// ---- the per-hand parameters from the older K --------------------------------------------

TEST_F(AiKHandParamsTest, KIsMadeWholeForTheRowsAndKeptAsReadInTheResult) {
  // sk comes first when it is set, and k is used only without it. A k of 40 is limited to 11. The
  // row key is the value plus a half, rounded down: -7.5 gives -7, -7.6 gives -8 and 0.5 gives 1.
  struct Case {
    std::optional<double> sk;
    double k;
    double expectedRaw;
    std::int64_t key;
  };
  const Case cases[] = {{-7.5, 0, -7.5, -7},
                        {-7.6, 0, -7.6, -8},
                        {0.5, 0, 0.5, 1},
                        {std::nullopt, 2.4, 2.4, 2},
                        {std::nullopt, 40, 11, 11}};
  for (const Case& c : cases) {
    // Both values are set for each case, as the manager is shared and an sk left over from the
    // case before would hide k.
    manager->setSK(c.sk);
    manager->setK(c.k);
    const HandAiParams p = manager->newAiParams(777, 101, 4);
    ASSERT_TRUE(p.k);
    // The result keeps the fraction; only the key used to find the rows is whole.
    EXPECT_EQ(*p.k, c.expectedRaw);
    ASSERT_EQ(p.aiParamsList.size(), 4u);
    const auto records = p.aiParamsData();
    for (std::size_t seat = 0; seat < records.size(); ++seat) {
      ASSERT_TRUE(records[seat]);
      EXPECT_EQ(records[seat]->k, c.key) << seat;
      // both built rows carry the record's K, the user's and every robot's
      EXPECT_EQ(records[seat]->kParamsFor(false)->k, c.key) << seat;
      EXPECT_EQ(records[seat]->kParamsFor(true)->k, c.key) << seat;
    }
    // Entry 0 takes its rows from the user's tables and the others from the robots', though all
    // share one K.
    EXPECT_EQ(p.aiParamsList[0]["beforeTing"], manager->getPlayerKParamsWithK(c.key).toTable()) << c.key;
    EXPECT_EQ(p.aiParamsList[0]["afterTing"], manager->getPlayerKParamsWithK(c.key, true).toTable());
    EXPECT_EQ(p.aiParamsList[2]["beforeTing"], manager->getRobotKParamsWithK(c.key).toTable());
    EXPECT_EQ(p.aiParamsList[3]["afterTing"], manager->getRobotKParamsWithK(c.key, true).toTable());
  }
}

// Shows how the entries of the user and the robots differ when the prepared hand goes to the user.
TEST_F(AiKHandParamsTest, TheUserAndTheRobotsEntries) {
  manager->setK(-3);  // the -3 row deals the user prepared hand 22
  const HandAiParams p = manager->newAiParams(1234, 101, 4);
  const Value& user = p.aiParamsList[0];
  EXPECT_EQ(user["level"], Value(0));
  EXPECT_EQ(user["dealId"], Value(22));
  EXPECT_FALSE(user.has("bestDrawPro"));
  for (std::size_t seat = 1; seat < 4; ++seat) {
    const Value& robot = p.aiParamsList[seat];
    const auto level = robot["level"].asInt();
    // Level 1 is kept for the robot that plays best, and no robot holds a prepared hand here, so
    // only 2 to 4 may appear.
    EXPECT_TRUE(level >= 2 && level <= 4) << seat;
    EXPECT_FALSE(robot.has("dealId"));
    // the robots' rows: no user-row fields
    EXPECT_FALSE(robot["beforeTing"].has("goodAiWeight"));
  }
  EXPECT_EQ(p.playerDealId, 22);
  // On this path the side without a prepared hand reads 0, not empty.
  EXPECT_EQ(p.robotDealId, 0);
  EXPECT_EQ(p.playerDealCount, 10);
  EXPECT_EQ(p.robotDealCount, 9);
  EXPECT_EQ(p.robotDrawPro, 67);
  EXPECT_EQ(p.robotDrawWinPro, 33);
  EXPECT_FALSE(p.robotDealWinCount);
  // The flag stays off, as no control draw gave a robot its hand.
  EXPECT_FALSE(manager->getHasBestRobot());
  EXPECT_EQ(manager->getLastAiParams(), p.toValue());
  // the user's row before ready never doubles, whatever its K
  const auto records = p.aiParamsData();
  AiRandom rng(1);
  EXPECT_FALSE(records[0]->kParamsFor(false)->getDoubleRandom(10, rng));
}

// A prepared robot hand can come from the control draw or from the user's row. Both make one robot
// play at level 1, but only the first raises the best-robot flag.
TEST_F(AiKHandParamsTest, ARobotDrawnFromTheUserRowPlaysBestWithoutTheControlFlag) {
  manager->setK(3);  // the 3 row deals robot prepared hand 12
  // The loop variable hides the helper function of the same name inside this loop.
  for (int players : {2, 3, 4}) {
    const HandAiParams p = manager->newAiParams(99, 101, players);
    EXPECT_EQ(p.robotDealId, 12);
    EXPECT_EQ(p.playerDealId, 0);
    ASSERT_EQ(p.aiParamsList.size(), static_cast<std::size_t>(players));
    int best = 0;
    for (std::size_t seat = 1; seat < p.aiParamsList.size(); ++seat) {
      const Value& robot = p.aiParamsList[seat];
      // The best robot may sit at any robot seat, so it is searched for by its level and counted.
      if (robot["level"] != Value(1)) continue;
      ++best;
      EXPECT_EQ(robot["dealId"], Value(12));
      // The two draw chances are put into the robot's own entry, and the record made from that
      // entry carries the first on into its row.
      EXPECT_EQ(robot["bestDrawPro"], Value(73));
      EXPECT_EQ(robot["bestDrawWinPro"], Value(27));
      const auto record = AiParamsData::create(robot);
      EXPECT_EQ(record->kParamsFor(false)->bestDrawPro, 73);
      EXPECT_EQ(record->kParamsFor(false)->aiLevel, 1);
    }
    EXPECT_EQ(best, 1) << players;
    EXPECT_FALSE(manager->getHasBestRobot());
  }
}

TEST_F(AiKHandParamsTest, TheBestRobotSitsAtAnyRobotSeatAndTheDrawnLevelsKeepTheirOrder) {
  // A forced robot hand makes sure there is a best robot in each of the 900 hands.
  setValue(kAkDebugRobotDealId, 12);
  const PlayerKParamsData row = manager->getPlayerKParamsWithK(0);
  std::map<std::size_t, int> seats;
  const int hands = 900;
  for (int game = 1; game <= hands; ++game) {
    // The game id seeds the draws, so running through the ids gives different seats and yet the
    // same result on each run of the test.
    const RandomAiParams p = manager->getRandomAiParams(row, 4, game);
    ASSERT_EQ(p.aiLevelList.size(), 4u);
    EXPECT_EQ(p.aiLevelList[0], 0);
    EXPECT_EQ(p.robotDealId, 12);
    EXPECT_TRUE(manager->getHasBestRobot());
    for (std::size_t seat = 1; seat < 4; ++seat) {
      if (p.aiLevelList[seat] == 1) ++seats[seat];
    }
  }
  ASSERT_EQ(seats.size(), 3u);
  // At 900 hands a share of one third has a deviation of about 0.016, which puts the margin of
  // 0.06 nearly four deviations out.
  for (const auto& [seat, count] : seats) EXPECT_NEAR(count / double(hands), 1.0 / 3, 0.06) << seat;
  const RandomAiParams two = manager->getRandomAiParams(row, 2, 5);
  // With a single robot there is no seat to choose: it is the best one.
  EXPECT_EQ(two.aiLevelList, (std::vector<int>{0, 1}));
}

// Draws each hand twice with one game id, without and with a best robot, and compares the other
// levels. For example, a plain 0, 3, 2, 4 may become 0, 3, 1, 2: without the 1 that is 0, 3, 2,
// the first three of the plain list.
TEST_F(AiKHandParamsTest, TheBestRobotIsInsertedAmongTheDrawnLevelsInTheirOrder) {
  PlayerKParamsData row;  // no deal weights: the row draws nothing but levels
  row.goodAiWeight = 30;
  row.normalAiWeight = 40;
  row.badAiWeight = 30;
  for (int game = 1; game <= 50; ++game) {
    // An empty value takes the forced id away again; without this the 13 from the previous round
    // would still apply.
    setValue(kAkDebugRobotDealId, Value());
    const RandomAiParams plain = manager->getRandomAiParams(row, 4, game);
    setValue(kAkDebugRobotDealId, 13);
    RandomAiParams best = manager->getRandomAiParams(row, 4, game);
    ASSERT_EQ(plain.aiLevelList.size(), 4u);
    ASSERT_EQ(best.aiLevelList.size(), 4u);
    const auto one = std::find(best.aiLevelList.begin() + 1, best.aiLevelList.end(), 1);
    // Stops the test if there is no level 1, since erasing at the end iterator is undefined
    // behaviour.
    ASSERT_NE(one, best.aiLevelList.end());
    best.aiLevelList.erase(one);
    // the same draws: the levels the plain hand gave its first two robots
    EXPECT_EQ(best.aiLevelList, std::vector<int>(plain.aiLevelList.begin(), plain.aiLevelList.begin() + 3)) << game;
  }
}

// Guards the separation of the two generators: a hand can be drawn again from its game id, and
// drawing it must not shift the random numbers used elsewhere.
TEST_F(AiKHandParamsTest, OneGameIdRepeatsItsDrawsAndLeavesTheOtherRandomNumbersAlone) {
  manager->setK(0);
  setValue(kAkDebugRobotDealId, 12);  // a best robot too, so that its seat is drawn
  const HandAiParams a = manager->newAiParams(424242, 101, 4);
  const HandAiParams b = manager->newAiParams(424242, 101, 4);
  EXPECT_EQ(a.toValue(), b.toValue());
  setValue(kAkDebugRobotDealId, Value());
  // the run's generator is where it would be had no seeded hand been drawn
  auto untouched = env.makeManager();
  // Two managers from the same environment start at the same point, so equal next numbers show
  // that the two hands above took nothing from the running generator.
  EXPECT_EQ(manager->random()(), untouched->random()());
  std::set<std::string> levelSets;
  for (int game = 1; game <= 40; ++game) {
    const HandAiParams p = manager->newAiParams(game, 101, 4);
    std::string levels;
    // Joins the levels of the four seats into one key, so that a set can count the different
    // combinations.
    for (const Value& entry : p.aiParamsList) levels += entry["level"].toString();
    levelSets.insert(levels);
  }
  EXPECT_GT(levelSets.size(), 5u);  // other game ids draw other levels
}

// The control draw asks the qk map first, then the robot map, then the user map. A result of 0
// passes the draw on to the next source, and 0 at the end means no prepared hand.
TEST_F(AiKHandParamsTest, TheControlDrawTakesItsSourcesInTurn) {
  struct Case {
    int group;
    bool paid;
    std::int64_t noChargeDay;
    double qk;
    std::optional<DealIdWeights> qkMap;
    std::optional<DealIdWeights> robot;
    std::optional<DealIdWeights> user;
    std::map<std::int64_t, double> shares;  // deal id -> share of the draws
  };
  // q is the chance in per cent that the qk map is asked at all. With q = 25 and a map that only
  // knows 11, a quarter of the draws give 11; the others go on to the user map, which gives 0
  // there.
  const Case cases[] = {
      // group 2, never paid, qk 5: q = 60
      {2, false, 0, 5, DealIdWeights{{12, 1}}, std::nullopt, std::nullopt, {{12, 0.6}, {0, 0.4}}},
      // group 1: q = qk x noChargeQ (8) = 40
      {1, false, 0, 5, DealIdWeights{{13, 1}}, std::nullopt, std::nullopt, {{13, 0.4}, {0, 0.6}}},
      // a payer 5 daily inits after his purchase: q = qk x longNoChargeQ (5) = 25
      {1, true, 5, 5, DealIdWeights{{11, 1}}, std::nullopt, DealIdWeights{{0, 1}}, {{11, 0.25}, {0, 0.75}}},
      // a payer 4 inits after: no qk draw
      {1, true, 4, 5, DealIdWeights{{11, 1}}, std::nullopt, std::nullopt, {{0, 1}}},
      // a qk draw of 0 falls through to the robot map, and its 0 to the user map
      {2, false, 0, 5, DealIdWeights{{0, 1}}, DealIdWeights{{13, 1}}, std::nullopt, {{13, 1}}},
      {2, false, 0, 5, DealIdWeights{{0, 1}}, DealIdWeights{{0, 1}}, DealIdWeights{{22, 1}}, {{22, 1}}},
      // the user map decides whatever it gives
      {1, false, 0, 0, std::nullopt, DealIdWeights{{0, 1}}, DealIdWeights{{0, 3}, {21, 1}}, {{0, 0.75}, {21, 0.25}}},
      {1, false, 0, 0, std::nullopt, std::nullopt, std::nullopt, {{0, 1}}},
  };
  for (const Case& c : cases) {
    // A new environment per case, so that neither the group nor the purchase data of one case
    // reaches the next.
    AiKEnvironment local;
    local.aiMode1 = c.group == 2 ? "2" : "1";
    auto m = local.makeManager();
    // The purchase lies nine days back, but what decides is the separate count of daily inits: 5
    // allows the qk draw and 4 does not.
    if (c.paid) m->setFirstChargeTime(testing::kAiKNow - 9 * RZTime::kSecondsPerDay);
    m->setNoChargeDay(c.noChargeDay);
    m->setQk(c.qk);
    m->setQkDealIdWeight(c.qkMap);
    m->setRobotDealIdWeight(c.robot);
    m->setPlayerDealIdWeight(c.user);
    std::map<std::int64_t, int> seen;
    const int draws = 3000;
    // The call takes no game id, so repeating it moves the running generator on and gives a spread
    // of results.
    for (int i = 0; i < draws; ++i) ++seen[m->getRandomControlDealId()];
    // The sizes must match as well as the shares, so an id that is not listed fails the case even
    // if it turns up once.
    EXPECT_EQ(seen.size(), c.shares.size()) << "case of group " << c.group << " qk " << c.qk;
    for (const auto& [id, share] : c.shares) EXPECT_NEAR(seen[id] / double(draws), share, 0.035) << id;
  }
}

TEST_F(AiKHandParamsTest, ForcedDealIdsCountInDebugBuildsOnly) {
  struct Case {
    bool release;
    Value robot;
    Value player;
    std::int64_t expected;
  };
  // The robot's id is looked at first: 12 wins over 22. With 0, a negative number or nothing
  // there, the user's id is taken, and with neither the result is 0. In a release build both are
  // ignored.
  const Case cases[] = {{false, 12, 22, 12},     {false, 0, 22, 22}, {false, Value(), 23, 23},
                        {false, -5, Value(), 0}, {true, 12, 22, 0},  {true, Value(), 22, 0}};
  for (const Case& c : cases) {
    AiKEnvironment local;
    local.releaseBuild = c.release;
    auto m = local.makeManager();
    // Both ids are written for each case, even when empty, so none is left over from the case
    // before.
    setValue(kAkDebugRobotDealId, c.robot);
    setValue(kAkDebugPlayerDealId, c.player);
    EXPECT_EQ(m->getRandomControlDealId(), c.expected) << c.release << " " << c.robot.toString();
  }
}

// The second hand follows the first on the same manager to show that the flag is worked out anew
// for each hand and does not stay on.
TEST_F(AiKHandParamsTest, AControlDealtRobotHandSetsTheBestRobotFlag) {
  manager->setRobotDealIdWeight(DealIdWeights{{11, 1}});
  const HandAiParams p = manager->newAiParams(5, 101, 4);
  EXPECT_EQ(p.robotDealId, 11);
  EXPECT_TRUE(manager->getHasBestRobot());
  // The robot map has to go first: it comes before the user map and would go on giving 11.
  manager->setRobotDealIdWeight(std::nullopt);
  manager->setPlayerDealIdWeight(DealIdWeights{{21, 1}});
  const HandAiParams q = manager->newAiParams(6, 101, 4);
  EXPECT_EQ(q.playerDealId, 21);
  EXPECT_EQ(q.robotDealId, 0);
  EXPECT_FALSE(manager->getHasBestRobot());
  EXPECT_EQ(q.aiParamsList[0]["dealId"], Value(21));
}

// The forced 35 comes out of the control draw but is neither a robot's nor a user's prepared hand,
// so it is dropped and the row for K 3 chooses 12. The flag stays off because that hand comes from
// the row.
TEST_F(AiKHandParamsTest, AControlIdOfNeitherRangeLeavesTheChoiceToTheRow) {
  setValue(kAkDebugRobotDealId, 35);
  manager->setK(3);  // whose row deals robot hand 12
  const HandAiParams p = manager->newAiParams(8, 101, 4);
  EXPECT_EQ(p.robotDealId, 12);
  EXPECT_EQ(p.playerDealId, 0);
  EXPECT_FALSE(manager->getHasBestRobot());
}

// ---- the per-hand parameters from the smart engine ---------------------------------------

TEST_F(AiKHandParamsTest, TheSmartEnginesParametersAreReshaped) {
  const Value row = Value::map({{"randomDrawWeight", 100}, {"cardWeightList", Value::list({25, 25, 25, 25})}});
  const Value table = players({false, true, true, true});
  // The entries follow the order of the players. Seat 2 holds the prepared hand; seat 1 lacks the
  // row after ready and seat 3 has no rows, to show what becomes of missing parts.
  const Value zn = Value::list({
      Value::map({{"k", -2.5}, {"level", 0}, {"dealId", 0}, {"normalKPlayer", row}, {"tingKPlayer", row}}),
      Value::map({{"k", -2.5}, {"level", 3}, {"normalKPlayer", row}}),
      Value::map({{"k", -2.5},
                  {"level", 1},
                  {"dealId", 12},
                  {"dealControlType", 1},
                  {"dealCount", 9},
                  {"robotDealWinCount", 2},
                  {"robotDrawPro", 80},
                  {"robotDrawWinPro", 30},
                  {"isRobotMustGiveup", true},
                  {"normalKPlayer", row}}),
      Value::map({{"k", -2.5}, {"level", 4}, {"isZhuoji", true}}),
  });
  const HandAiParams p = manager->newAiParamsFromZnParams(table, zn);
  ASSERT_EQ(p.aiParamsList.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(p.aiParamsList[i], aiParamsSourceFromZnParams(zn[i])) << i;
  // Each map has a k of -2.5, yet the hand as a whole has none on this path.
  EXPECT_FALSE(p.k);
  EXPECT_EQ(p.robotDealId, 12);
  EXPECT_EQ(p.robotDealCount, 9);
  EXPECT_EQ(p.robotDealWinCount, 2);
  EXPECT_EQ(p.robotDrawPro, 80);
  EXPECT_EQ(p.robotDrawWinPro, 30);
  // The user's deal id of 0 counts as no prepared hand and leaves the field empty, where the path
  // through the K tables gives 0.
  EXPECT_FALSE(p.playerDealId);
  EXPECT_FALSE(p.playerDealCount);
  EXPECT_TRUE(manager->getHasBestRobot());
  EXPECT_EQ(manager->getLastAiParams(), p.toValue());
  // Empty fields are left out of the stored value altogether.
  EXPECT_FALSE(p.toValue().has("k"));
  EXPECT_FALSE(p.toValue().has("playerDealId"));
  const auto records = p.aiParamsData();
  EXPECT_TRUE(records[2]->kParamsFor(false)->isRobotMustGiveup);
  // The draw chance of 80 stands beside the row in the engine's map but ends up inside the robot's
  // row.
  EXPECT_EQ(records[2]->kParamsFor(false)->bestDrawPro, 80);
  // A row that was not supplied comes back as null, so callers have to check before using it.
  EXPECT_EQ(records[1]->kParamsFor(true), nullptr);
  EXPECT_EQ(records[3]->kParamsFor(false), nullptr);
}

// Two robots hold prepared hands here, and the fields for the hand are taken from the later one as
// a set: 13 and 8 replace 11 and 7.
TEST_F(AiKHandParamsTest, TheUsersPreparedHandAndTheLastOfAKind) {
  const Value table = players({false, true, true});
  const Value zn = Value::list({
      Value::map({{"dealId", 22}, {"dealCount", 11}}),
      Value::map({{"dealId", 11}, {"dealCount", 7}, {"robotDealWinCount", 1}}),
      Value::map({{"dealId", 13}, {"dealCount", 8}}),
  });
  const HandAiParams p = manager->newAiParamsFromZnParams(table, zn);
  EXPECT_EQ(p.playerDealId, 22);
  EXPECT_EQ(p.playerDealCount, 11);
  EXPECT_EQ(p.robotDealId, 13);
  EXPECT_EQ(p.robotDealCount, 8);
  // The first robot's count of 1 must not survive beside the second robot's hand.
  EXPECT_FALSE(p.robotDealWinCount);  // the last robot's, which has none

  // no robot holds one: the flag goes off; fewer maps than players give empty entries
  const HandAiParams q = manager->newAiParamsFromZnParams(table, Value::list({Value::map({{"dealId", 21}})}));
  EXPECT_FALSE(manager->getHasBestRobot());
  EXPECT_FALSE(q.robotDealId);
  ASSERT_EQ(q.aiParamsList.size(), 3u);
  EXPECT_EQ(q.aiParamsList[2], Value::map());
}

TEST_F(AiKHandParamsTest, TheSmartEngineIsAskedWithTheHallsGameType) {
  struct Asked {
    Value players;
    std::int64_t gameType = 0;
    Value debug;
  };
  // Declared before the manager that holds the recording callback, since the callback writes to it
  // by reference.
  std::vector<Asked> asked;
  AiKServices services = env.services();
  services.smartHandParams = [&](const Value& p, std::int64_t gameType, const Value& debug) {
    asked.push_back({p, gameType, debug});
    Value list = Value::list();
    // The level is the player's position, so a level of 1 in the second entry shows that the
    // answer was passed on in order.
    for (std::size_t i = 0; i < p.size(); ++i) list.push(Value::map({{"level", static_cast<int>(i)}}));
    return list;
  };
  AiKParamsManager m(AiKConfig{}, services);
  const Value table = players({false, true});
  const Value debug = Value::map({{"debugDealId", 12}});
  struct Case {
    std::int64_t hall;
    std::optional<std::int64_t> gameType;
  };
  // 905 is in no catalogue, but its last digit names GuiYang; 909 names no game
  const Case cases[] = {{205, 5}, {101, 1}, {906, 6}, {905, 5}, {909, std::nullopt}};
  for (const Case& c : cases) {
    // The record and the log are cleared for each case, so the sizes below refer to a single call.
    asked.clear();
    env.logged.clear();
    const HandAiParams p = m.newAiParamsEx(1, c.hall, 2, table, debug);
    ASSERT_EQ(p.aiParamsList.size(), 2u);
    if (c.gameType) {
      ASSERT_EQ(asked.size(), 1u) << c.hall;
      EXPECT_EQ(asked[0].gameType, *c.gameType);
      EXPECT_EQ(asked[0].players, table);
      EXPECT_EQ(asked[0].debug, debug);
      EXPECT_EQ(p.aiParamsList[1]["level"], Value(1));
      EXPECT_TRUE(env.logged.empty());
    } else {
      // Without a game type the engine is not asked at all, and the players still get their empty
      // maps.
      EXPECT_TRUE(asked.empty()) << c.hall;
      EXPECT_EQ(p.aiParamsList[1], Value::map());
      EXPECT_EQ(env.logged.size(), 1u);
    }
  }
  // without a smart engine to ask, every player gets an empty map and the log says so
  const HandAiParams none = manager->newAiParamsEx(1, 205, 2, table, debug);
  EXPECT_EQ(none.aiParamsList, (std::vector<Value>{Value::map(), Value::map()}));
  // Nothing cleared the log after the last case: one line is left from hall 909 and the second
  // comes from this call.
  EXPECT_EQ(env.logged.size(), 2u);
}

// ---- special-hand thresholds -------------------------------------------------------------

TEST_F(AiKHandParamsTest, SpecialHandThresholdsByWallCountAndHall) {
  // The four columns get different numbers, so each result shows which column was read.
  env.setModule("SpecialPointQysConfig",
                Value::list({Value::map({{"count", 20}, {"two", 9}, {"four", 10}, {"ravarav", 11}, {"ziyise", 7}})}));
  env.setModule("SpecialPointQdzConfig",
                Value::list({Value::map({{"count", 20}, {"two", 5}, {"four", 6}, {"ravarav", 4}, {"ziyise", 3}})}));
  env.setModule("SpecialPointPphConfig",
                Value::list({Value::map({{"count", 30}, {"two", 2}, {"four", 3}, {"ravarav", 4}, {"ziyise", 1}})}));
  // Hall 105 reads the ravarav column whether or not honours are asked for, and so does hall 0.
  // Only 201 turns to ziyise when they are: 7 instead of 9.
  EXPECT_EQ(manager->getQysCount(20, 105, true), 11);  // honours matter in two-player halls only
  EXPECT_EQ(manager->getQysCount(20, 201, true), 7);
  EXPECT_EQ(manager->getQysCount(20, 201, false), 9);
  EXPECT_EQ(manager->getQysCount(20, 202, true), 10);
  EXPECT_EQ(manager->getQysCount(20, 0, false), 11);
  // The wall count must match a row exactly; 21 does not fall back to the row for 20.
  EXPECT_FALSE(manager->getQysCount(21, 201, false));
  EXPECT_EQ(manager->getQdzCount(20, 101), 5);  // a two-player hall reads `two`
  EXPECT_EQ(manager->getQdzCount(20, 206), 4);
  EXPECT_FALSE(manager->getQdzCount(30, 206));
  EXPECT_EQ(manager->getPphCount(30, 102), 3);
  EXPECT_FALSE(manager->getPphCount(20, 102));
}

// Works on the tables as they come, with no module replaced, and looks up the 121 wall counts from
// 0 to 120 so that no hand meets a gap.
TEST_F(AiKHandParamsTest, TheShippedThresholdTablesCoverEveryWallCount) {
  for (const SpecialPointTable* t : {&manager->getQysDict(), &manager->getQdzDict(), &manager->getPphDict()}) {
    EXPECT_TRUE(t->problems().empty());
    for (std::int64_t wall = 0; wall <= 120; ++wall) EXPECT_NE(t->find(wall), nullptr) << wall;
  }
  // fewer tiles left ask for a hand closer to the aim
  EXPECT_LE(*manager->getQysCount(90, 201, false), *manager->getQysCount(5, 201, false));
  // The two tables run in opposite directions: from 90 tiles down to 5 the first threshold may
  // only rise or stay, and this one may only fall or stay.
  EXPECT_GE(*manager->getPphCount(90, 203), *manager->getPphCount(5, 203));
  EXPECT_TRUE(env.logged.empty());
}

}  // namespace
}  // namespace mj
