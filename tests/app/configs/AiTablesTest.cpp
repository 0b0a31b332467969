/*
 * Pins the shipped AI tables and the lookups built on them: slices of a ranked tile list, rows by
 * K, random picks by weight, room coefficients and the choice of tables by hall. Data tests load a
 * table by name and compare its rows with literal numbers, so a change in the data or in the
 * lookup shows up here. Tests of random picks use a fixed seed and compare shares within a
 * tolerance. The AiTableSet tests at the end join the parts: setHallId selects the names, and the
 * accessors then return that hall's tables, or neutral ones with a logged line.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "app/configs/fromExcel/AiTables.h"
#include "app/configs/fromExcel/ExcelTable.h"

namespace mj::excel {
namespace {

CardLevelTable shippedCardLevels(const std::string& name) { return CardLevelTable(table(name), name); }

// Slice bounds count from 1 and include both ends, so {3, 5} means three tiles, and {1, 1} is a
// single tile and not an empty slice.
struct SliceCase {
  const char* table;  // empty: no table
  std::size_t n;
  std::array<std::pair<std::size_t, std::size_t>, 4> slices;  // levels 1-4, first and last
};

TEST(CardLevelTable, SlicesOfTheRankedTiles) {
  // The ranges fit cumulative percentages rounded down. With 0, 20, 50, 80, 100 and ten tiles the
  // cuts fall at 2, 5, 8 and 10, which gives 1-2, 3-5, 6-8 and 9-10. With three tiles they fall at
  // 0, 1, 2 and 3; level 1 would end at 0 and is raised to one tile, so it shares tile 1 with
  // level 2.
  const SliceCase cases[] = {
      {"CardLevelConfig20", 10, {{{1, 2}, {3, 5}, {6, 8}, {9, 10}}}},
      {"CardLevelConfig20", 40, {{{1, 8}, {9, 20}, {21, 32}, {33, 40}}}},
      {"CardLevelConfig20", 3, {{{1, 1}, {1, 1}, {2, 2}, {3, 3}}}},
      {"CardLevelConfig205", 10, {{{1, 1}, {2, 3}, {4, 8}, {9, 10}}}},
      {"CardLevelConfig205", 3, {{{1, 1}, {1, 1}, {1, 2}, {3, 3}}}},  // small lists overlap
      {"CardLevelConfig205", 2, {{{1, 1}, {1, 1}, {1, 1}, {2, 2}}}},
      {"CardLevelConfig206", 10, {{{1, 1}, {2, 4}, {5, 7}, {8, 10}}}},
      {"CardLevelConfig206", 1, {{{1, 1}, {1, 1}, {1, 1}, {1, 1}}}},
      {"", 10, {{{1, 1}, {1, 1}, {1, 1}, {1, 1}}}},  // no table: the top-ranked tile
  };
  for (const auto& c : cases) {
    // An empty name selects a default-constructed table, which must report no problems either.
    const CardLevelTable t = *c.table ? shippedCardLevels(c.table) : CardLevelTable();
    EXPECT_TRUE(t.problems().empty());
    for (int level = 1; level <= 4; ++level) {
      const auto s = t.slice(level, c.n);
      EXPECT_EQ(std::make_pair(s.first, s.last), c.slices[static_cast<std::size_t>(level - 1)])
          << c.table << " n=" << c.n << " level " << level;
    }
  }
}

TEST(CardLevelTable, RandomLevelAndEmptyListsTakeTheWholeList) {
  const CardLevelTable t = shippedCardLevels("CardLevelConfig20");
  // Level 5 is the random level and has no slice of its own: it spans all ten tiles. An empty list
  // gives an empty slice, although elsewhere a slice holds at least one tile.
  EXPECT_EQ(t.slice(5, 10).size(), 10u);
  EXPECT_EQ(t.slice(1, 0).size(), 0u);
  const std::vector<int> ranked = {30, 20, 10, 9, 8, 7, 6, 5, 4, 3};
  // Level 2 of ten tiles is 3-5 counted from 1, so the values at indices 2 to 4 come back: 10, 9,
  // 8.
  const auto good = t.sliceOf(std::span<const int>(ranked), 2);
  EXPECT_EQ(std::vector<int>(good.begin(), good.end()), (std::vector<int>{10, 9, 8}));
}

TEST(KKey, HalvesGoUp) {
  // Halves go towards plus infinity, not away from zero: -6.5 becomes -6 and -11.5 becomes -11,
  // where std::round would give -7 and -12. The pairs around -0.5 and 0.49 guard the step at zero.
  const std::pair<double, std::int64_t> cases[] = {{-6.5, -6}, {2.5, 3},  {10.6, 11},  {11.5, 12}, {-11.5, -11},
                                                   {-0.5, 0},  {0.49, 0}, {-0.51, -1}, {-6.6, -7}};
  for (const auto& [k, key] : cases) EXPECT_EQ(kKey(k), key) << k;
}

TEST(PlayerKTable, LookupByKeyAndNeutralRow) {
  const PlayerKTable before(table("PlayerAiKConfig20"), "PlayerAiKConfig20");
  ASSERT_TRUE(before.problems().empty());
  EXPECT_EQ(before.rowForK(-6.5).k, -6);
  EXPECT_EQ(before.rowForK(10.6).k, 11);
  // 11.5 rounds to key 12, for which the table has no row, so the neutral row comes back instead
  // of the nearest one, 11. All its draw weight lies on the random level.
  const PlayerKRow& neutral = before.rowForK(11.5);
  EXPECT_FALSE(before.hasRow(12));
  EXPECT_EQ(neutral.normalAiWeight, 100);
  EXPECT_EQ(neutral.drawWeights, (DrawWeights{0, 0, 0, 0, 100}));
  EXPECT_EQ(neutral.controlRobotCount, 3);
  EXPECT_TRUE(neutral.dealIdWeight.empty());
  // The seed does not matter here: without deal weights the deal is 0, and with weight on the
  // normal AI alone the level is 3.
  Random rng(1);
  EXPECT_EQ(neutral.getRandomDealId(rng), 0);
  EXPECT_EQ(neutral.getRandomAiLevel(rng), 3);
}

// Every given row of the user tables, as draw weights best, good, normal, bad, random.
TEST(PlayerKTable, GivenAfterReadyRows) {
  // The five weights of a row add up to 100, so they read as percentages. Low K favours the player
  // with best and good draws, high K moves the weight to normal and bad ones: in the first table K
  // -11 has 42 and 38 in front, K 11 has 30 and 45 behind.
  const std::map<std::string, std::map<std::int64_t, DrawWeights>> given = {
      {"PlayerAiKTingConfig20",
       {{-11, {42, 38, 0, 0, 20}},
        {-10, {42, 38, 0, 0, 20}},
        {-9, {39, 36, 0, 0, 25}},
        {-8, {36, 34, 0, 0, 30}},
        {-7, {34, 31, 0, 0, 35}},
        {-6, {31, 29, 0, 0, 40}},
        {-1, {4, 6, 0, 0, 90}},
        {0, {0, 0, 0, 0, 100}},
        {1, {0, 0, 6, 4, 90}},
        {6, {0, 0, 22, 33, 45}},
        {10, {0, 0, 30, 45, 25}},
        {11, {0, 0, 30, 45, 25}}}},
      {"PlayerAiKTingConfig205",
       {{-11, {53, 47, 0, 0, 0}},
        {-10, {53, 47, 0, 0, 0}},
        {-9, {48, 42, 0, 0, 10}},
        {-8, {43, 37, 0, 0, 20}},
        {-7, {35, 35, 0, 0, 30}},
        {-6, {28, 32, 0, 0, 40}},
        {-1, {13, 22, 0, 0, 65}},
        {0, {10, 20, 0, 0, 70}},
        {1, {8, 17, 7, 3, 65}},
        {6, {0, 0, 25, 10, 65}},
        {10, {0, 0, 54, 21, 25}},
        {11, {0, 0, 54, 21, 25}}}},
      {"PlayerAiKTingConfig206",
       {{-11, {45, 35, 0, 0, 20}},
        {-10, {45, 35, 0, 0, 20}},
        {-9, {41, 34, 0, 0, 25}},
        {-8, {37, 33, 0, 0, 30}},
        {-7, {33, 32, 0, 0, 35}},
        {-6, {29, 31, 0, 0, 40}},
        {-1, {14, 21, 0, 0, 65}},
        {0, {11, 19, 0, 0, 70}},
        {1, {9, 16, 3, 2, 70}},
        {6, {4, 6, 11, 19, 60}},
        {10, {4, 6, 19, 31, 40}},
        {11, {4, 6, 19, 31, 40}}}},
  };
  // Before the hand is ready the same K gives the same draws, in the tables whose draws follow.
  const std::map<std::string, std::string> beforeFollows = {{"PlayerAiKConfig20", "PlayerAiKTingConfig20"},
                                                            {"PlayerAiKConfig205", "PlayerAiKTingConfig205"},
                                                            {"PlayerAiKConfig206", "PlayerAiKTingConfig206"},
                                                            {"PlayerAiKConfig30", "PlayerAiKTingConfig205"},
                                                            {"PlayerAiKConfig31", "PlayerAiKTingConfig206"}};
  // row() takes the whole-number key itself, unlike rowForK, which rounds first.
  for (const auto& [name, rows] : given) {
    const PlayerKTable t(table(name), name);
    for (const auto& [k, w] : rows) EXPECT_EQ(t.row(k).drawWeights, w) << name << " k " << k;
  }
  // Only K -11 to -6 is compared, and at() throws for a missing key, so the tables named on the
  // right need all six of these rows in the list above.
  for (const auto& [name, follows] : beforeFollows) {
    const PlayerKTable t(table(name), name);
    for (std::int64_t k = -11; k <= -6; ++k)
      EXPECT_EQ(t.row(k).drawWeights, given.at(follows).at(k)) << name << " k " << k;
  }
}

TEST(PlayerKTable, GivenBeforeReadyRows) {
  // One set of counts holds for all six rows from K -11 to -6 of a table; only the deal weights
  // change with K.
  struct Counts {
    const char* table;
    std::int64_t bestDealCount, playerDealCount, bestDrawPro, bestDrawWinPro;
    // deal weights of 21, 22, 23 (-1: absent) for K -11, -9, -8, -7, -6
    std::array<std::array<std::int64_t, 3>, 5> deals;
  };
  const Counts tables[] = {
      {"PlayerAiKConfig20",
       9,
       10,
       80,
       30,
       {{{900, 2100, -1}, {700, 2100, -1}, {500, 2000, -1}, {345, 1955, -1}, {200, 1800, -1}}}},
      {"PlayerAiKConfig205",
       8,
       9,
       80,
       20,
       {{{900, 900, 1200}, {560, 840, 1400}, {375, 750, 1375}, {230, 690, 1380}, {100, 600, 1300}}}},
      {"PlayerAiKConfig206",
       9,
       9,
       80,
       20,
       {{{900, 900, 1200}, {560, 840, 1400}, {375, 750, 1375}, {230, 690, 1380}, {100, 600, 1300}}}},
      {"PlayerAiKConfig31",
       8,
       9,
       80,
       20,
       {{{900, 900, 1200}, {560, 840, 1400}, {375, 750, 1375}, {230, 690, 1380}, {100, 600, 1300}}}},
      {"PlayerAiKConfig30",
       8,
       9,
       80,
       20,
       {{{900, 1500, 600}, {700, 1260, 840}, {500, 1000, 1000}, {345, 805, 1150}, {200, 600, 1200}}}},
  };
  // Good, normal and bad AI weights, the same in all five tables. The normal share stays at 80
  // while the remaining 20 move from bad to good as K rises from -9 to -6.
  const std::map<std::int64_t, std::array<std::int64_t, 3>> aiWeights = {{-11, {0, 80, 20}}, {-10, {0, 80, 20}},
                                                                         {-9, {0, 80, 20}},  {-8, {5, 80, 15}},
                                                                         {-7, {10, 80, 10}}, {-6, {20, 80, 0}}};
  // K -10 is left out because its deal weights must equal those of K -11, which the end of the
  // loop checks.
  const std::array<std::int64_t, 5> dealKs = {-11, -9, -8, -7, -6};
  for (const auto& c : tables) {
    const PlayerKTable t(table(c.table), c.table);
    ASSERT_TRUE(t.problems().empty()) << c.table;
    for (std::int64_t k = -11; k <= -6; ++k) {
      const PlayerKRow& row = t.row(k);
      EXPECT_EQ(std::vector<std::int64_t>({row.bestDealCount, row.playerDealCount, row.bestDrawPro, row.bestDrawWinPro,
                                           row.controlRobotCount}),
                std::vector<std::int64_t>({c.bestDealCount, c.playerDealCount, c.bestDrawPro, c.bestDrawWinPro, 3}))
          << c.table << " k " << k;
      EXPECT_EQ((std::array<std::int64_t, 3>{row.goodAiWeight, row.normalAiWeight, row.badAiWeight}), aiWeights.at(k))
          << c.table << " k " << k;
    }
    for (std::size_t i = 0; i < dealKs.size(); ++i) {
      std::vector<std::pair<std::int64_t, std::int64_t>> expected;
      std::int64_t sum = 0;
      for (std::size_t d = 0; d < 3; ++d) {
        if (c.deals[i][d] >= 0) sum += c.deals[i][d];
      }
      // Deal 0 takes what the prepared deals leave of 10000. In PlayerAiKConfig20 at K -11 that is
      // 10000 - 900 - 2100 = 7000. An absent deal (-1) counts neither in the sum nor in the list,
      // so it must not appear as a zero-weight entry. Deal 0 comes first because the lists are
      // compared in order.
      expected.emplace_back(0, 10000 - sum);
      for (std::size_t d = 0; d < 3; ++d) {
        // The column index gives the deal id: 0, 1, 2 stand for 21, 22, 23.
        if (c.deals[i][d] >= 0) expected.emplace_back(21 + static_cast<std::int64_t>(d), c.deals[i][d]);
      }
      EXPECT_EQ(t.row(dealKs[i]).dealIdWeight, expected) << c.table << " k " << dealKs[i];
      if (dealKs[i] == -11) { EXPECT_EQ(t.row(-10).dealIdWeight, expected) << c.table; }
    }
  }
}

TEST(PlayerKTable, PreparedHandsAtKMinusElevenInTheTwoPlayerHall) {
  const PlayerKTable before(table("PlayerAiKConfig20"), "PlayerAiKConfig20");
  Random rng(20240601);
  std::map<std::int64_t, int> seen;
  constexpr int kHands = 20000;
  for (int i = 0; i < kHands; ++i) ++seen[before.row(-11).getRandomDealId(rng)];
  // This check has to come before the lookups below, since operator[] on the map would add an
  // entry for a missing id.
  EXPECT_EQ(seen.size(), 3u);  // 0, 21, 22 only
  // The shares follow from the row's weights of 7000, 900 and 2100 out of 10000. The tolerances
  // are about five standard deviations wide at 20000 hands.
  EXPECT_NEAR(seen[0] / double(kHands), 0.70, 0.015);
  EXPECT_NEAR(seen[21] / double(kHands), 0.09, 0.01);
  EXPECT_NEAR(seen[22] / double(kHands), 0.21, 0.015);
}

TEST(PlayerKTable, AiLevelsFollowTheWeights) {
  const PlayerKTable before(table("PlayerAiKConfig20"), "PlayerAiKConfig20");
  Random rng(7);
  std::map<int, int> atMinus6, atMinus11;
  for (int i = 0; i < 5000; ++i) {
    ++atMinus6[before.row(-6).getRandomAiLevel(rng)];
    ++atMinus11[before.row(-11).getRandomAiLevel(rng)];
  }
  // Levels 2, 3 and 4 stand for the good, normal and bad AI, and a weight of 0 must never be
  // picked. At K -6 the good weight is 20 of 100, so about 1000 of the 5000 picks are expected and
  // 800 leaves room for chance.
  EXPECT_EQ(atMinus6.count(4), 0u);  // badAiWeight 0
  EXPECT_GT(atMinus6[2], 800);
  EXPECT_EQ(atMinus11.count(2), 0u);  // goodAiWeight 0
  EXPECT_NEAR(atMinus11[4] / 5000.0, 0.20, 0.02);
}

TEST(DrawLevel, ByWeightAndLevelOneWithoutWeights) {
  Random rng(3);
  // With every weight at zero there is nothing to choose from, and the result is level 1, not the
  // random level 5 that a neutral row would give.
  EXPECT_EQ(drawLevel(DrawWeights{}, rng), 1);
  // A single nonzero weight makes the pick certain, whatever its size: 5 in the fourth place gives
  // level 4 each time.
  for (int i = 0; i < 200; ++i) EXPECT_EQ(drawLevel(DrawWeights{0, 0, 0, 5, 0}, rng), 4);
  const PlayerKTable ting(table("PlayerAiKTingConfig206"), "PlayerAiKTingConfig206");
  std::map<int, int> levels;
  for (int i = 0; i < 10000; ++i) ++levels[ting.row(11).getDrawLevel(rng)];
  // Family 206 still gives best and good draws at the top of the scale.
  EXPECT_NEAR(levels[1] / 10000.0, 0.04, 0.01);
  EXPECT_NEAR(levels[2] / 10000.0, 0.06, 0.01);
  EXPECT_NEAR(levels[5] / 10000.0, 0.40, 0.02);
}

// The telling rows of the robot tables, as best, good, normal, bad, random.
TEST(RobotKTable, GivenRows) {
  // The robots' scale runs against the players': low K gives them normal and bad draws, high K
  // best and good ones. In RobotAiKConfig20 the row of K -11 starts with 0 and 0, that of K 11
  // with 48 and 32.
  const std::map<std::string, std::map<std::int64_t, DrawWeights>> given = {
      {"RobotAiKConfig20",
       {{-11, {0, 0, 18, 12, 70}},
        {-10, {0, 0, 18, 12, 70}},
        {-6, {0, 0, 18, 12, 70}},
        {-1, {0, 0, 0, 0, 100}},
        {0, {4, 6, 0, 0, 90}},
        {1, {8, 12, 0, 0, 80}},
        {6, {39, 26, 0, 0, 35}},
        {10, {48, 32, 0, 0, 20}},
        {11, {48, 32, 0, 0, 20}}}},
      {"RobotAiKConfig205",
       {{-11, {0, 0, 36, 14, 50}},
        {-10, {0, 0, 36, 14, 50}},
        {-6, {0, 0, 21, 9, 70}},
        {-1, {17, 33, 4, 1, 45}},
        {0, {17, 33, 0, 0, 50}},
        {1, {20, 35, 0, 0, 45}},
        {6, {43, 37, 0, 0, 20}},
        {10, {60, 40, 0, 0, 0}},
        {11, {60, 40, 0, 0, 0}}}},
      {"RobotAiKConfig206",
       {{-11, {11, 19, 29, 21, 20}},
        {-10, {11, 19, 29, 21, 20}},
        {-6, {11, 19, 17, 13, 40}},
        {-1, {11, 19, 0, 0, 70}},
        {0, {15, 25, 0, 0, 60}},
        {1, {19, 26, 0, 0, 55}},
        {6, {54, 36, 0, 0, 10}},
        {10, {61, 29, 0, 0, 10}},
        {11, {61, 29, 0, 0, 10}}}},
      {"RobotAiKConfig31",
       {{-11, {11, 19, 29, 21, 20}},
        {-10, {11, 19, 29, 21, 20}},
        {-6, {11, 19, 17, 13, 40}},
        {-1, {11, 19, 0, 0, 70}},
        {0, {11, 19, 0, 0, 70}},
        {1, {12, 18, 0, 0, 70}},
        {6, {48, 32, 0, 0, 20}},
        {10, {54, 26, 0, 0, 20}},
        {11, {54, 26, 0, 0, 20}}}},
      {"RobotAiKTingConfig31",
       {{-11, {8, 12, 29, 21, 30}},
        {-10, {8, 12, 29, 21, 30}},
        {-6, {8, 12, 17, 13, 50}},
        {-1, {11, 19, 0, 0, 70}},
        {0, {11, 19, 0, 0, 70}},
        {1, {12, 18, 0, 0, 70}},
        {6, {48, 32, 0, 0, 20}},
        {10, {54, 26, 0, 0, 20}},
        {11, {54, 26, 0, 0, 20}}}},
  };
  for (const auto& [name, rows] : given) {
    const RobotKTable t(table(name), name);
    ASSERT_TRUE(t.problems().empty()) << name;
    for (const auto& [k, w] : rows) EXPECT_EQ(t.row(k).drawWeights, w) << name << " k " << k;
  }
  // How the tables of a family relate, row by row.
  const RobotKTable r20(table("RobotAiKConfig20"), "RobotAiKConfig20");
  const RobotKTable rt20(table("RobotAiKTingConfig20"), "RobotAiKTingConfig20");
  const RobotKTable r206(table("RobotAiKConfig206"), "RobotAiKConfig206");
  const RobotKTable rt206(table("RobotAiKTingConfig206"), "RobotAiKTingConfig206");
  const RobotKTable r31(table("RobotAiKConfig31"), "RobotAiKConfig31");
  const RobotKTable rt31(table("RobotAiKTingConfig31"), "RobotAiKTingConfig31");
  const RobotKTable r205(table("RobotAiKConfig205"), "RobotAiKConfig205");
  for (std::int64_t k = -11; k <= 11; ++k) {
    // Before the hand is ready the value falls by 2 per step from 70 at K -10 to 50 at K 0 and
    // stays there; K -11 is held at 70, where the formula would give 72.
    const std::int64_t before = k == -11 ? 70 : k <= 0 ? 50 - 2 * k : 50;
    // Once ready, the value is the same up to K 0, then drops by 10 per step: 45 at K 1, 25 at K
    // 3, 5 at K 5, and 0 from K 6 on.
    const std::int64_t after = k <= 0 ? before : k <= 5 ? 55 - 10 * k : 0;
    EXPECT_EQ(r20.row(k).doublePro, before) << k;
    EXPECT_EQ(rt20.row(k).doublePro, after) << k;
    for (const auto* t : {&r20, &rt20}) {
      EXPECT_EQ(t->row(k).maxPointDouble, 0) << k;
      EXPECT_EQ(t->row(k).minPointWin, 120) << k;
      EXPECT_EQ(t->row(k).notBeChowWin, k >= 6) << k;
    }
    EXPECT_EQ(rt20.row(k).drawWeights, r20.row(k).drawWeights) << k;
    // The two tables of family 206 share their draws but not notBeChowWin: it is off throughout in
    // the first and on from K 6 in the second.
    EXPECT_EQ(rt206.row(k).drawWeights, r206.row(k).drawWeights) << k;
    EXPECT_FALSE(r206.row(k).notBeChowWin) << k;
    EXPECT_FALSE(r31.row(k).notBeChowWin) << k;
    EXPECT_EQ(rt206.row(k).notBeChowWin, k >= 6) << k;
    EXPECT_EQ(rt31.row(k).notBeChowWin, k >= 6) << k;
    EXPECT_EQ(r205.row(k).notBeChowWin, k >= 6) << k;
    // The comparison stops at K -1 because the tables part at K 0: family 206 has 15 and 25 there,
    // family 31 has 11 and 19.
    if (k <= -1) { EXPECT_EQ(r31.row(k).drawWeights, r206.row(k).drawWeights) << k; }
    // Below K -2 the ready table has smaller best and good weights than the other one, for example
    // 8 and 12 against 11 and 19 at K -6. The next check pins the step between, 9 and 16 from K -5
    // to -3.
    if (k >= -2) { EXPECT_EQ(rt31.row(k).drawWeights, r31.row(k).drawWeights) << k; }
    if (k >= -5 && k <= -3) {
      EXPECT_EQ(rt31.row(k).drawWeights[0], 9) << k;
      EXPECT_EQ(rt31.row(k).drawWeights[1], 16) << k;
    }
    // Only the two-player family doubles.
    EXPECT_EQ(r206.row(k).minPointWin, 0) << k;
  }
}

TEST(RobotKTable, DoublingDecision) {
  const RobotKTable rt20(table("RobotAiKTingConfig20"), "RobotAiKTingConfig20");
  const RobotKTable r206(table("RobotAiKConfig206"), "RobotAiKConfig206");
  const RobotKRow neutral = RobotKRow::neutral();
  // The cases point at rows inside the tables above and at the named neutral row, so these have to
  // live as long as the list.
  struct Case {
    const RobotKRow* row;
    double winValue;
    double doubledShare;  // share of 2000 offers that double
  };
  // The cases sit on the limits. The neutral row has maxPointDouble 60: a value of 59 doubles each
  // time, 60 no longer does. In RobotAiKTingConfig20 minPointWin is 120 and still counts as
  // inside: at K 3 a value of 120 doubles in 25 of 100 offers, while 121 is refused even at K -11,
  // whose chance is 70.
  const Case cases[] = {
      {&rt20.row(8), 100, 0.0}, {&rt20.row(-11), 100, 0.7}, {&rt20.row(-11), 121, 0.0}, {&rt20.row(3), 120, 0.25},
      {&neutral, 59, 1.0},      {&neutral, 60, 0.0},        {&r206.row(0), 1, 0.0},
  };
  Random rng(11);
  for (const auto& c : cases) {
    int doubled = 0;
    for (int i = 0; i < 2000; ++i) doubled += c.row->getDoubleRandom(c.winValue, rng) ? 1 : 0;
    EXPECT_NEAR(doubled / 2000.0, c.doubledShare, 0.03) << "k " << c.row->k << " value " << c.winValue;
  }
}

TEST(AiRoomTable, CoefficientsAndMultiples) {
  const AiRoomTable rooms = AiRoomTable::load();
  ASSERT_TRUE(rooms.problems().empty());
  EXPECT_EQ(rooms.rows().size(), 132u);
  struct Case {
    std::int64_t roomId;
    double goldK, winK;
  };
  const Case cases[] = {{20415, 1.5, 1.3}, {10415, 1, 1},   {20101, 0.24, 0.33}, {10106, 0.24, 0.5}, {20616, 2, 1.8},
                        {10511, 1.8, 2},   {10516, 1.8, 2}, {20205, 1.5, 1.67},  {90399, 1, 1}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(rooms.coefficients(c.roomId).goldK, c.goldK) << c.roomId;
    EXPECT_DOUBLE_EQ(rooms.coefficients(c.roomId).winK, c.winK) << c.roomId;
  }
  // Table order: online rooms 1-6, single-player 1-6, online 11-16, single-player 11-16.
  EXPECT_EQ(rooms.rows().front().first, 20101);
  // Index 36 starts the second block and index 66 the third, so the first block holds 36 rows and
  // the second 30. Inserting or sorting rows breaks these checks even if each room keeps its
  // values.
  EXPECT_EQ(rooms.rows()[36].first, 10101);
  EXPECT_EQ(rooms.rows()[66].first, 20111);
  EXPECT_EQ(rooms.rows().back().first, 10616);
  // The amount is divided by the last argument and scaled by a room coefficient: -3000 / 100 *
  // 0.33 (winK) = -9.9, with the sign kept, and 50000 / 100 * 0.24 (goldK) = 120. A divisor of 0
  // gives 0.
  EXPECT_NEAR(rooms.wonMultiple(20101, -30 * 100, 100), -9.9, 1e-9);
  EXPECT_NEAR(rooms.heldGoldMultiple(20101, 50000, 100), 120, 1e-9);
  EXPECT_EQ(rooms.heldGoldMultiple(20101, 50000, 0), 0);
}

TEST(AiRoomTable, FirstRowOfARoomWins) {
  // The second row repeats room 1 and is passed over without a problem being reported. The third
  // has its id as a string, which is not converted but reported; the message counts rows from 1.
  const auto rows = Value::parseJson(
      R"([{"roomId":1,"goldK":2,"winK":3},{"roomId":1,"goldK":5,"winK":5},{"roomId":"2","goldK":1,"winK":1}])");
  const AiRoomTable t(*rows);
  EXPECT_EQ(t.coefficients(1).goldK, 2);
  EXPECT_EQ(t.problems(), (Problems{"AiRoomConfig row 3: column `roomId` is not a whole number"}));
}

// Lines that set logs are collected in logged, so a test can check their wording, order and
// number.
class AiTableSetTest : public ::testing::Test {
 protected:
  AiTableSet set{HallAiTable::load(), [this](std::string_view line) { logged.emplace_back(line); }};
  std::vector<std::string> logged;
};

TEST_F(AiTableSetTest, HallsChooseTheirFamilies) {
  struct Case {
    std::int64_t hall;
    const char* playerK;
    std::array<std::int64_t, 5> sums;
  };
  // The order of the cases matters, because they run on one set: hall 903 has no row and must keep
  // what hall 204 selected just before it.
  const Case cases[] = {
      {201, "PlayerAiKConfig20", {0, 20, 50, 80, 100}},
      {205, "PlayerAiKConfig205", {0, 10, 30, 80, 100}},
      {204, "PlayerAiKConfig31", {0, 15, 40, 80, 100}},
      {903, "PlayerAiKConfig31", {0, 15, 40, 80, 100}},  // no row: kept
      {106, "PlayerAiKConfig206", {0, 15, 40, 75, 100}},
      {102, "PlayerAiKConfig30", {0, 15, 45, 80, 100}},
  };
  for (const auto& c : cases) {
    set.setHallId(c.hall);
    ASSERT_NE(set.names(), nullptr);
    EXPECT_EQ(set.names()->playerKDict, c.playerK) << c.hall;
    EXPECT_EQ(set.cardLevels().sums(), c.sums) << c.hall;
    // The flag chooses between the table used before the hand is ready (false) and the one used
    // after (true). The outermost keys, -11 and 11, show that a filled table was loaded and not an
    // empty one.
    EXPECT_TRUE(set.playerK(false).hasRow(-11)) << c.hall;
    EXPECT_TRUE(set.robotK(true).hasRow(11)) << c.hall;
  }
  EXPECT_EQ(set.playerK(true).row(-11).drawWeights, (DrawWeights{53, 47, 0, 0, 0}));  // hall 102 reads the 205 draws
  // Going back to an earlier hall must bring its own tables back, with nothing left over from hall
  // 102.
  set.setHallId(201);
  EXPECT_EQ(set.playerK(true).row(-11).drawWeights, (DrawWeights{42, 38, 0, 0, 20}));
  EXPECT_EQ(set.robotK(false).row(-11).drawWeights, (DrawWeights{0, 0, 18, 12, 70}));
  // Keeping the previous tables for hall 903 is not an error and logs nothing.
  EXPECT_TRUE(logged.empty());
}

TEST_F(AiTableSetTest, WithoutAHallRowLookupsGoOnEmptyAndSayOnce) {
  set.setHallId(903);  // the first hall of the run has no row
  // There is no earlier selection to keep this time, so no names are set and each accessor falls
  // back to an empty table: slices are 1-1 and rows are neutral.
  EXPECT_EQ(set.names(), nullptr);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(set.cardLevels().slice(3, 10).first, 1u);
    EXPECT_EQ(set.cardLevels().slice(3, 10).last, 1u);
    EXPECT_EQ(set.playerK(false).row(-11).normalAiWeight, 100);
    EXPECT_EQ(set.playerK(true).row(-11).drawWeights[4], 100);
    EXPECT_EQ(set.robotK(false).row(5).maxPointDouble, 60);
    EXPECT_EQ(set.robotK(true).row(5).minPointWin, 100);
  }
  // One line for each of the five lookups, in the order of their first call. The three passes, and
  // the second cardLevels call in each, add nothing.
  const std::vector<std::string> once = {"Error: AiKParamsManager:getCardLevelWeightList no config",
                                         "Error: AiKParamsManager:getPlayerKParamsDict no config",
                                         "Error: AiKParamsManager:getPlayerKParamsDict no ting config",
                                         "Error: AiKParamsManager:getRobotKParamsDict not config",
                                         "Error: AiKParamsManager:getRobotKParamsDict no ting config"};
  EXPECT_EQ(logged, once);
  set.setHallId(904);  // another hall: the messages may come once more
  set.cardLevels();
  // Only cardLevels is called after the change of hall, so exactly one line is added. The hall
  // change itself logs nothing.
  EXPECT_EQ(logged.size(), once.size() + 1);
}

}  // namespace
}  // namespace mj::excel
