// K rows: the draws of a K table row and of a player's draw row.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "ZnTestSupport.h"
#include "app/configs/fromExcel/RowReader.h"
#include "app/mahjong-zn/cadence/data_k.h"
#include "app/mahjong-zn/cadence/data_k_player.h"

namespace mj::zn {
namespace {

using testing::parse;

// Checks the random draws and table forms of two row types, using weights small enough to work out
// the expected result by hand. A data_k row is parsed from JSON through an excel::RowReader, while
// a data_k_player row is filled by setters or read from a map. The test passes in the ZnRandom,
// and counts over many draws are compared exactly where one outcome has all the weight, else
// within a tolerance. The later tests turn rows into a Value map and back and require both forms
// to agree.
data_k rowOf(std::string_view json) {
  excel::Problems problems;
  const Value row = parse(json);
  excel::RowReader r("test row", row, problems);
  data_k k = data_k::fromRow(r);
  // EXPECT rather than ASSERT, since an ASSERT can't be used in a function that returns a value.
  // The check for an empty list keeps front() off it.
  EXPECT_TRUE(r.ok()) << (problems.empty() ? "" : problems.front());
  return k;
}

// Draws n levels and tallies them by level. A level that didn't come up has no key, so the tests
// can spot it with count() and compare whole maps.
std::map<int, int> levelCounts(const data_k& row, bool robotDeal, int n, ZnRandom& rng) {
  std::map<int, int> counts;
  for (int i = 0; i < n; ++i) ++counts[row.getRandomAiLevel(robotDeal, rng)];
  return counts;
}

TEST(ZnDataK, AiLevelsOfRobotsWithoutTheDeal) {
  ZnRandom rng(5);
  const data_k none = rowOf(R"({"k": 0, "goodAiWeight": 0, "normalAiWeight": 0, "badAiWeight": 0})");
  EXPECT_EQ(levelCounts(none, false, 50, rng), (std::map<int, int>{{0, 50}}));
  const data_k badOnly = rowOf(R"({"k": 0, "badAiWeight": 10})");
  EXPECT_EQ(levelCounts(badOnly, false, 50, rng), (std::map<int, int>{{4, 50}}));
  // While a robot holds the deal the bad level is not drawn.
  EXPECT_EQ(levelCounts(badOnly, true, 50, rng), (std::map<int, int>{{0, 50}}));
  // The weights 1, 1 and 2 sum to 4, so 4000 draws should give about 1000, 1000 and 2000 for
  // levels 2, 3 and 4. The tolerances are more than four standard deviations wide (about 27 and 32
  // draws), so a correct draw is very unlikely to miss them.
  const data_k mixed = rowOf(R"({"k": 3, "goodAiWeight": 1, "normalAiWeight": 1, "badAiWeight": 2})");
  const auto counts = levelCounts(mixed, false, 4000, rng);
  EXPECT_EQ(counts.count(1), 0u);
  EXPECT_NEAR(counts.at(2), 1000, 120);
  EXPECT_NEAR(counts.at(3), 1000, 120);
  EXPECT_NEAR(counts.at(4), 2000, 150);
}

TEST(ZnDataK, DealIdsAndReserveCounts) {
  ZnRandom rng(8);
  const data_k noDeal = rowOf(R"({"k": 0, "dealIdWeight": {"0": 100}})");
  // Id 0 is listed with weight 0, so all the weight lies on 11. The range [3, 3] counts both ends
  // and leaves 3 as its one value.
  const data_k robotDeal = rowOf(R"({"k": 0, "dealIdWeight": {"11": 1, "0": 0}, "robotDealWinCountRange": [3, 3]})");
  const data_k nothing = rowOf(R"({"k": 0})");
  const data_k range = rowOf(R"({"k": 0, "robotDealWinCountRange": [2, 5]})");
  std::map<std::int64_t, int> seen;
  for (int i = 0; i < 400; ++i) {
    EXPECT_EQ(noDeal.getRandomDealId(rng), 0);
    EXPECT_EQ(robotDeal.getRandomDealId(rng), 11);
    EXPECT_EQ(nothing.getRandomDealId(rng), 0);
    EXPECT_EQ(robotDeal.getRandomDealWinCount(rng), 3);
    // Dereferencing needs a value, which a row with a range has to return. 400 draws are plenty
    // for each of 2, 3, 4 and 5 to turn up.
    ++seen[*range.getRandomDealWinCount(rng)];
  }
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen.begin()->first, 2);
  EXPECT_EQ(seen.rbegin()->first, 5);
  EXPECT_FALSE(nothing.getRandomDealWinCount(rng));
}

TEST(ZnDataK, TableFormKeepsTheRowAndLeavesMissingColumnsOut) {
  const data_k row = rowOf(
      R"({"k": -4, "dealIdWeight": {"0": 60, "21": 40}, "userDealCount": 10, "robotDealWinCountRange": [2, 3],
          "goodAiWeight": 30, "normalAiWeight": 40, "badAiWeight": 30})");
  const Value table = row.totable();
  EXPECT_EQ(table["dealIdWeight"], Value::map({{"0", 60}, {"21", 40}}));
  EXPECT_EQ(table["userDealCount"], Value(10));
  // Columns the JSON didn't give must be missing from the table, not written as 0.
  EXPECT_FALSE(table.has("robotDealCount"));
  EXPECT_FALSE(table.has("robotZhuojiPro"));
  EXPECT_EQ(row.clone().totable(), table);
  EXPECT_EQ(data_k::fromTable(table).getRobotDealWinCountRange(), (std::vector<std::int64_t>{2, 3}));
}

// The five weights go in level order: w[0] is the weight of level 1 and w[4] that of level 5, the
// random draw. The other fields keep their defaults.
data_k_player drawRow(std::array<std::int64_t, 5> w) {
  data_k_player p;
  p.setBestDrawWeight(w[0]);
  p.setGoodDrawWeight(w[1]);
  p.setNormalDrawWeight(w[2]);
  p.setBadDrawWeight(w[3]);
  p.setRandomDrawWeight(w[4]);
  return p;
}

TEST(ZnDataKPlayer, DrawLevelsOnlyAmongLevelsWithTiles) {
  ZnRandom rng(13);
  const data_k_player row = drawRow({40, 30, 20, 5, 5});
  std::map<int, int> counts;
  for (int i = 0; i < 1000; ++i) {
    // The four flags tell whether levels 1 to 4 have tiles. Levels 1 and 2 have none, so their 40
    // and 30 drop out and 20, 5 and 5 remain; level 3 then expects 1000 * 20 / 30 = 667 picks.
    // Level 5 has no flag and keeps its weight.
    const auto pick = row.getDrawLevel({false, false, true, true}, rng);
    ++counts[pick.level];
    EXPECT_EQ(pick.weights, (std::array<std::int64_t, 5>{0, 0, 20, 5, 5}));
  }
  EXPECT_EQ(counts.count(1) + counts.count(2), 0u);
  EXPECT_NEAR(counts[3], 667, 60);
  // Nothing to draw from at levels 1-4: the random level, or nothing without its weight.
  EXPECT_EQ(row.getDrawLevel({false, false, false, false}, rng).level, 5);
  EXPECT_EQ(drawRow({40, 30, 20, 10, 0}).getDrawLevel({false, false, false, false}, rng).level, 0);
}

TEST(ZnDataKPlayer, DoublingThresholds) {
  ZnRandom rng(17);
  data_k_player never;
  never.setMaxPointDouble(4);
  never.setMinPointWin(8);
  never.setDoublePro(0);
  data_k_player always = never;
  always.setDoublePro(100);
  struct Case {
    double points;
    bool neverRow, alwaysRow;
  };
  // Below maxPointDouble (4) both rows double, whatever doublePro is. From 4 up to and including
  // minPointWin (8) doublePro decides, 0 for one row and 100 for the other. Above 8 neither
  // doubles, even at 100.
  const Case cases[] = {{3, true, true}, {4, false, true}, {6, false, true}, {8, false, true}, {9, false, false}};
  for (const auto& c : cases) {
    for (int i = 0; i < 20; ++i) {
      EXPECT_EQ(never.getDoubleRandom(c.points, rng), c.neverRow) << c.points;
      EXPECT_EQ(always.getDoubleRandom(c.points, rng), c.alwaysRow) << c.points;
    }
  }
}

TEST(ZnDataKPlayer, SegmentsOfASortedListByLevel) {
  data_k_player row;
  // The weights sum to 4, so over ten tiles the cuts fall at 2.5, 5 and 10. The expected lists fit
  // dropping the fraction: two tiles, then three, then five.
  row.setCardWeightList(std::vector<double>{1, 1, 2});
  const std::vector<int> tiles = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  EXPECT_EQ(row.getCardListWithLevel(tiles, 1), (std::vector<int>{1, 2}));
  EXPECT_EQ(row.getCardListWithLevel(tiles, 2), (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(row.getCardListWithLevel(tiles, 3), (std::vector<int>{6, 7, 8, 9, 10}));
  EXPECT_EQ(row.getCardListWithLevel(tiles, 4), (std::vector<int>{1}));  // outside the list: the first tile
  EXPECT_EQ(row.getCardListWithLevel(std::vector<int>{7}, 3), (std::vector<int>{7}));
  // A zero weight at the end names a segment past the list.
  row.setCardWeightList(std::vector<double>{1, 1, 0});
  // The cuts are 5, 10 and 10, so segment 3 starts where the list ends. Its level is in the weight
  // list, hence an empty result and not the first tile.
  EXPECT_TRUE(row.getCardListWithLevel(tiles, 3).empty());
}

TEST(ZnDataKPlayer, RowsSurviveTheirTableForm) {
  data_k_player row = drawRow({1, 2, 3, 4, 90});
  row.setK(-3);
  row.setNotBeChowWin(1);
  row.setDoublePro(40);
  row.setMinPointWin(24);
  row.setMaxPointDouble(6);
  row.setEvSectionList(std::vector<EvSection>{{60, 100}, {30, 59}, {0, 29}, {-100, -1}});
  const Value table = row.totable();
  EXPECT_FALSE(table.has("cardWeightList"));
  const data_k_player back = data_k_player::fromTable(table);
  EXPECT_EQ(back.totable(), table);
  EXPECT_EQ(back.getEvSectionList()->at(3), (EvSection{-100, -1}));
  EXPECT_EQ(back.getNotBeChowWin(), 1);
}

// The engine keeps a player's rows typed only, so a row read from a map must give that map back
// (its number fields, whichever it held), and a field set afterwards is written too.
TEST(ZnDataKPlayer, ARowReadFromAMapWritesBackTheFieldsItHeld) {
  const char* maps[] = {
      R"({})",
      R"({"k": 3})",
      R"({"k": 3, "badDrawWeight": 6})",
      R"({"randomDrawWeight": 1, "notBeChowWin": 1, "maxPointDouble": 8})",
      R"({"k": -2, "bestDrawWeight": 5, "goodDrawWeight": 0, "normalDrawWeight": 2, "doublePro": 40,
          "minPointWin": 24, "evSectionList": [{"max": 100, "min": 60}, {"max": 59.5, "min": -1}]})",
      R"({"cardWeightList": [2, 1.5], "maxPointDouble": 0})",
  };
  for (const char* json : maps) {
    SCOPED_TRACE(json);
    const Value table = parse(json);
    data_k_player row = data_k_player::fromTable(table);
    // Holds only if the row remembers which number fields the map had: {} must come back as {},
    // not as ten zeros.
    EXPECT_EQ(row.totable(), table);
    // doublePro and goodDrawWeight are in some of the maps and missing from others, so this covers
    // both replacing a value and adding a key.
    row.setDoublePro(7);
    row.setGoodDrawWeight(9);
    Value more = table;
    more.set("doublePro", 7);
    more.set("goodDrawWeight", 9);
    EXPECT_EQ(row.totable(), more);
    EXPECT_EQ(data_k_player::fromTable(more).totable(), more);
  }
  // A row made otherwise holds every number field.
  const Value whole = data_k_player().totable();
  for (const char* key : {"k", "bestDrawWeight", "goodDrawWeight", "normalDrawWeight", "badDrawWeight",
                          "randomDrawWeight", "notBeChowWin", "doublePro", "minPointWin", "maxPointDouble"}) {
    EXPECT_EQ(whole[key], Value(0)) << key;
  }
  EXPECT_EQ(whole.size(), 10u);
  EXPECT_EQ(drawRow({1, 2, 3, 4, 5}).totable()["k"], Value(0));
}

// Maps written by hand (a saved record, a debug table) may hold other keys, lack fields or give a
// field the wrong kind: each field is read on its own, a missing or unreadable one stays 0 or none.
TEST(ZnDataKPlayer, TableFormReadsEachFieldOnItsOwn) {
  struct Case {
    const char* json;
    std::int64_t k;
    std::array<std::int64_t, 5> weights;
    std::int64_t doublePro;
    std::int64_t maxPointDouble;
    std::optional<std::vector<double>> cardWeights;
    std::optional<std::vector<EvSection>> sections;
  };
  // A k of 2.9 is cut to 2. A string for evSectionList or a map for cardWeightList gives no list,
  // but a bad entry within a section list keeps its place as {0, 0}: four entries, four sections.
  // {"min": 4} becomes {4, 0}.
  const Case cases[] = {
      {R"({})", 0, {0, 0, 0, 0, 0}, 0, 0, std::nullopt, std::nullopt},
      {R"({"aaa": 9, "zzz": [1], "randomDrawWeight": 7, "bestDrawWeight": 3, "k": 2.9})",
       2,
       {3, 0, 0, 0, 7},
       0,
       0,
       std::nullopt,
       std::nullopt},
      {R"({"badDrawWeight": 4, "goodDrawWeight": 2, "normalDrawWeight": 5, "doublePro": 30, "maxPointDouble": 8,
          "cardWeightList": [2, 1.5], "evSectionList": "none"})",
       0,
       {0, 2, 5, 4, 0},
       30,
       8,
       std::vector<double>{2, 1.5},
       std::nullopt},
      {R"({"k": -1, "cardWeightList": {"1": 2},
          "evSectionList": [{"max": 9, "min": 1}, {"min": 4}, 7, {"max": "x", "mid": 3}]})",
       -1,
       {0, 0, 0, 0, 0},
       0,
       0,
       std::nullopt,
       std::vector<EvSection>{{1, 9}, {4, 0}, {0, 0}, {0, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    const data_k_player p = data_k_player::fromTable(parse(c.json));
    EXPECT_EQ(p.getK(), c.k);
    EXPECT_EQ((std::array<std::int64_t, 5>{p.getBestDrawWeight(), p.getGoodDrawWeight(), p.getNormalDrawWeight(),
                                           p.getBadDrawWeight(), p.getRandomDrawWeight()}),
              c.weights);
    EXPECT_EQ(p.getDoublePro(), c.doublePro);
    EXPECT_EQ(p.getMaxPointDouble(), c.maxPointDouble);
    EXPECT_EQ(p.getMinPointWin(), 0);
    EXPECT_EQ(p.getNotBeChowWin(), 0);
    EXPECT_EQ(p.getCardWeightList(), c.cardWeights);
    EXPECT_EQ(p.getEvSectionList(), c.sections);
  }
}

}  // namespace
}  // namespace mj::zn
