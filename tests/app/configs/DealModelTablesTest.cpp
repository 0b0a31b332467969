/*
 * Tests how weighted deal models are read from table rows, picked for a deal id and turned into
 * tiles. A table is built from a shipped module or from inline JSON, and its constructor collects
 * faults in problems() instead of stopping. pickModel() then chooses a model by weight, and
 * buildTiles() draws its groups from a TileCopies count that it reduces as it goes, so each build
 * that expects a full set needs fresh copies. Random generators have fixed seeds, which keeps the
 * frequency checks repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "app/configs/fromExcel/DealModelTables.h"
#include "app/configs/fromExcel/ExcelTable.h"

namespace mj::excel {
namespace {

// The module name is passed twice: once to fetch the rows and once as the label that problem
// messages start with.
DealModelTable shipped(std::string_view module) { return DealModelTable(table(module), module); }

// The parse result is dereferenced unchecked, so `json` must be well formed. Problems carry the
// label "Fixture", as in "Fixture row 1: ...".
DealModelTable fixture(const char* json) { return DealModelTable(*Value::parseJson(json), "Fixture"); }

// Maps model name to weight for one deal id. Models of weight 0 are left out, so an expected map
// states both which models can be drawn and that no other can.
std::map<std::string, std::int64_t> weightsOf(const DealModelTable& t, std::int64_t dealId) {
  std::map<std::string, std::int64_t> out;
  for (const auto& m : t.models()) {
    if (m.weightFor(dealId) > 0) out[m.name] = m.weightFor(dealId);
  }
  return out;
}

TEST(DealModelTable, GivenModelsOfTheSichuanTables) {
  const DealModelTable gyzj = shipped(DealModelTable::kGuiYang);
  const DealModelTable ravarav = shipped(DealModelTable::kRavarav);
  ASSERT_TRUE(gyzj.problems().empty());
  ASSERT_TRUE(ravarav.problems().empty());
  std::vector<std::string> names;
  // Id and name are joined into one string, so a single comparison covers ids, names and order.
  for (const auto& m : gyzj.models()) names.push_back(std::to_string(m.id) + m.name);
  EXPECT_EQ(names,
            (std::vector<std::string>{"1青龙背", "2龙七对", "3清七对", "4清大对", "5清一色", "6七对", "7大对子"}));
  names.clear();
  for (const auto& m : ravarav.models()) names.push_back(std::to_string(m.id) + m.name);
  EXPECT_EQ(names, (std::vector<std::string>{"1龙七对", "2清七对", "3清幺九", "4清对", "5将对", "6清一色", "7带幺九",
                                             "8七对", "9对对胡"}));
  EXPECT_EQ(weightsOf(ravarav, 22),
            (std::map<std::string, std::int64_t>{{"带幺九", 50}, {"清对", 100}, {"将对", 100}, {"七对", 100}}));
  EXPECT_EQ(weightsOf(ravarav, 11),
            (std::map<std::string, std::int64_t>{{"龙七对", 100}, {"清七对", 50}, {"清幺九", 100}}));
  EXPECT_EQ(weightsOf(ravarav, 23), (std::map<std::string, std::int64_t>{{"清一色", 100}, {"对对胡", 100}}));
  EXPECT_EQ(weightsOf(gyzj, 12),
            (std::map<std::string, std::int64_t>{{"龙七对", 100}, {"清大对", 100}, {"七对", 100}}));
  // No RaVarav model uses more than two suits, so the third can be the player's void suit.
  for (const auto& m : ravarav.models()) {
    // A group without card types passes here, since the inner loop has nothing to visit.
    for (const auto& g : m.groups) {
      for (auto c : g.cardTypes) EXPECT_LE(c, 2) << m.name;
    }
  }
}

TEST(DealModelTable, GivenModelsOfTheGuoBiaoTables) {
  const DealModelTable four = shipped(DealModelTable::kGuobiaoFour);
  const DealModelTable two = shipped(DealModelTable::kGuobiaoTwo);
  // Fatal on purpose: the lines below index models 0 and 1.
  ASSERT_GE(four.models().size(), 2u);
  EXPECT_EQ(four.models()[0].name, "十三幺");
  // 十三幺 is thirteen different terminals and honours with one of them doubled, so it cannot be
  // written as a pair and four sets and takes a group per tile.
  EXPECT_EQ(four.models()[0].groups.size(), 14u);
  EXPECT_EQ(four.models()[1].name, "七星参北斗");
  const std::pair<std::int64_t, const char*> legibleTwo[] = {
      {2, "七星参北斗"}, {3, "九莲宝灯"}, {8, "混幺九"}, {9, "大三元"}, {10, "小三元"}};
  // Position and id are different things here: the third model has id 8. The loop checks the
  // leading rows by position, while findModel() below looks up by id.
  for (std::size_t i = 0; i < std::size(legibleTwo); ++i) {
    EXPECT_EQ(two.models()[i].id, legibleTwo[i].first);
    EXPECT_EQ(two.models()[i].name, legibleTwo[i].second);
  }
  EXPECT_EQ(two.findModel(8)->weightFor(11), 100);
  EXPECT_EQ(two.findModel(3)->weightFor(11), 50);
  EXPECT_EQ(two.findModel(3)->weightFor(21), 100);
  // A pattern keeps its id in both tables.
  for (const auto& m : two.models()) {
    // A model found in one table only is passed over; the rule binds just the ids that both tables
    // share.
    if (const DealModel* same = four.findModel(m.id)) { EXPECT_EQ(same->name, m.name) << m.id; }
  }
}

TEST(DealModelTable, PicksByTheDrawnIdsWeights) {
  const DealModelTable ravarav = shipped(DealModelTable::kRavarav);
  Random rng(99);
  std::map<std::string, int> picked;
  constexpr int kDeals = 35000;
  // The weights for deal id 22 add up to 50 + 3 * 100 = 350, so 带幺九 is expected in 50/350 = 1/7 of
  // the deals, about 5000 of 35000, and each of the others in 2/7, about 10000. The tolerances are
  // roughly five standard deviations wide.
  for (int i = 0; i < kDeals; ++i) ++picked[ravarav.pickModel(22, rng)->name];
  EXPECT_EQ(picked.size(), 4u);
  EXPECT_NEAR(picked["带幺九"] / double(kDeals), 1.0 / 7, 0.01);
  for (const char* name : {"清对", "将对", "七对"}) EXPECT_NEAR(picked[name] / double(kDeals), 2.0 / 7, 0.012) << name;
  EXPECT_EQ(ravarav.pickModel(14, rng), nullptr);  // no model names it: dealt at random
  EXPECT_EQ(ravarav.pickModel(0, rng), nullptr);
}

// Guards the pairing of weights with models. If weights were gathered into a list that skipped
// models lacking the deal id, the 100 of model 3 would land at position 2 and model 2 would be
// picked.
TEST(DealModelTable, AModelWithoutADealIdNeverShiftsWeightsOntoAnother) {
  // The first model lacks deal id 22; the weight of the third must stay with the third.
  const auto t = fixture(R"([
    {"id": 1, "name": "a", "dealIdWeight": {"21": 100}, "count": 2, "pairType": 1, "repeatTimes": 7},
    {"id": 2, "name": "b", "dealIdWeight": {"21": 0, "22": 0}, "count": 2, "pairType": 1, "repeatTimes": 7},
    {"id": 3, "name": "c", "dealIdWeight": {"21": 0, "22": 100}, "count": 2, "pairType": 1, "repeatTimes": 7},
    {"id": 4, "name": "z", "dealIdWeight": {"23": 0}, "count": 2, "pairType": 1, "repeatTimes": 7}])");
  ASSERT_EQ(t.models().size(), 4u);  // kept, each missing deal id noted
  // Each model should state a weight for the six deal ids 11, 12, 13, 21, 22 and 23, and each one
  // left out is a problem. Model 1 states one and lacks 5, models 2 and 3 state two and lack 4,
  // model 4 states one and lacks 5.
  EXPECT_EQ(t.problems().size(), 5u + 4u + 4u + 5u);
  Random rng(5);
  for (int i = 0; i < 300; ++i) {
    ASSERT_NE(t.pickModel(22, rng), nullptr);
    EXPECT_EQ(t.pickModel(22, rng)->id, 3);
    EXPECT_EQ(t.pickModel(21, rng)->id, 1);
    // The fallback is the first model of the table, not the first that names the deal id: model 4
    // names 23, yet model 1 is returned. A deal id that no model names gives null instead.
    EXPECT_EQ(t.pickModel(23, rng)->id, 1);  // named, but all weights 0: the first model
  }
}

// A row with a new id opens a model. A row with no id, or with the id of the open model, adds a
// group to it, and its own name is ignored. So rows 1 to 3 form model 5 with three groups, and row
// 4 opens model 6.
TEST(DealModelTable, RowsGroupIntoModelsByHeadRow) {
  const auto t = fixture(R"([
    {"id": 5, "name": "m", "dealIdWeight": {"11":0,"12":0,"13":0,"21":1,"22":0,"23":0}, "enableShang": true, "count": 3, "pairType": 1, "repeatTimes": 4},
    {"count": 2, "pairType": 1, "repeatTimes": 1, "cardTypes": [1]},
    {"id": 5, "count": 1, "pairType": 1, "repeatTimes": 1, "name": "ignored"},
    {"id": 6, "name": "n", "dealIdWeight": {"11":0,"12":0,"13":0,"21":0,"22":0,"23":1}, "count": 2, "pairType": 1, "repeatTimes": 7}])");
  EXPECT_TRUE(t.problems().empty());
  ASSERT_EQ(t.models().size(), 2u);
  EXPECT_EQ(t.models()[0].groups.size(), 3u);
  EXPECT_EQ(t.models()[0].name, "m");
  EXPECT_TRUE(t.models()[0].enableShang);
  // A head row that leaves out `enableShang` counts as false.
  EXPECT_FALSE(t.models()[1].enableShang);
  // With no model open there is nothing for the group to join, so the row is reported and dropped.
  const auto broken = fixture(R"([{"count": 2, "pairType": 1, "repeatTimes": 1}])");
  EXPECT_EQ(broken.problems(), (Problems{"Fixture row 1: a group row before any model's head row"}));
  EXPECT_TRUE(broken.models().empty());
}

// Builds a one-model table and returns its model by value, because the table dies with this call.
// `groupsJson` continues the head row after its weights, so it must close that brace itself;
// further rows may follow it and join the same model if they have no id.
DealModel model(const char* groupsJson) {
  auto t =
      fixture((std::string(R"([{"id": 1, "name": "x", "dealIdWeight": {"11":0,"12":0,"13":0,"21":1,"22":0,"23":0}, )") +
               groupsJson + "]")
                  .c_str());
  EXPECT_EQ(t.models().size(), 1u);
  return t.models().empty() ? DealModel{} : t.models()[0];
}

TEST(DealModelBuild, RunsNeverStartTooHigh) {
  const DealModel threes = model(R"("count": 3, "pairType": 2, "repeatTimes": 4, "cardTypes": [1, 2, 3]})");
  const DealModel sevens = model(R"("count": 7, "pairType": 2, "repeatTimes": 1, "cardTypes": [1, 2, 3]})");
  Random rng(17);
  std::set<int> firstRanks;
  for (int i = 0; i < 2000; ++i) {
    // Copies are refilled on every pass because buildTiles() takes the drawn tiles out of them.
    TileCopies copies = DealModelTable::fullCopies(3);
    const auto tiles = threes.buildTiles(copies, kSameSuits, rng);
    ASSERT_EQ(tiles.size(), 12u);
    for (std::size_t g = 0; g < tiles.size(); g += 3) {
      firstRanks.insert(tileRank(tiles[g]));
      EXPECT_EQ(tiles[g + 1], tiles[g] + 1);
      EXPECT_EQ(tiles[g + 2], tiles[g] + 2);
    }
    copies = DealModelTable::fullCopies(3);
    const auto seven = sevens.buildTiles(copies, kSameSuits, rng);
    ASSERT_EQ(seven.size(), 7u);
    // A run of seven starting at rank 3 ends at 9, so a higher start would leave the suit. For
    // runs of three the highest start is 7.
    EXPECT_LE(tileRank(seven[0]), 3);
  }
  // Equality also proves that every legal start turns up, not just that none is too high.
  EXPECT_EQ(firstRanks, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST(DealModelBuild, TerminalRunsAreOneTwoThreeOrSevenEightNine) {
  const DealModelTable ravarav = shipped(DealModelTable::kRavarav);
  const DealModel& pureTerminals = *ravarav.findModel(3);  // 清幺九
  Random rng(23);
  for (int i = 0; i < 500; ++i) {
    TileCopies copies = DealModelTable::fullCopies(3);
    // Fourteen tiles come out in group order: the pair at 0 and 1, then four runs from index 2.
    // With kSameSuits the tile number in the first suit equals its rank, so 1, 7 and 9 can be
    // compared directly.
    const auto tiles = pureTerminals.buildTiles(copies, kSameSuits, rng);
    ASSERT_EQ(tiles.size(), 14u);
    EXPECT_EQ(tiles[0], tiles[1]);
    EXPECT_TRUE(tiles[0] == 1 || tiles[0] == 9) << tiles[0];
    for (std::size_t g = 2; g < tiles.size(); g += 3) EXPECT_TRUE(tiles[g] == 1 || tiles[g] == 7) << tiles[g];
  }
}

TEST(DealModelBuild, CopiesLeftDecideWhatAGroupOfCopiesCanDraw) {
  const DealModel pairs = model(R"("count": 2, "pairType": 1, "repeatTimes": 2, "cardTypes": [1]})");
  Random rng(3);
  // Three copies make one pair, one copy none; the second pair finds nothing.
  TileCopies copies{};
  copies[1] = 3;
  copies[2] = 1;
  EXPECT_EQ(pairs.buildTiles(copies, kSameSuits, rng), (std::vector<int>{1, 1}));
  EXPECT_EQ(copies[1], 1);
  EXPECT_EQ(copies[2], 1);
  // Four copies make two pairs, so they weigh twice against a tile that makes one.
  int fours = 0;
  // Tile 4 can give two pairs and tile 5 one, so tile 4 should be drawn in 2 of 3 cases.
  for (int i = 0; i < 6000; ++i) {
    TileCopies c{};
    c[4] = 4;
    c[5] = 2;
    const DealModel onePair = model(R"("count": 2, "pairType": 1, "repeatTimes": 1, "cardTypes": [1]})");
    fours += onePair.buildTiles(c, kSameSuits, rng)[0] == 4 ? 1 : 0;
  }
  EXPECT_NEAR(fours / 6000.0, 2.0 / 3, 0.02);
}

TEST(DealModelBuild, EitherKindFallsBackAndShortModelsStayShort) {
  // Two copies of every tile: no pung is possible, so "pung or run" groups all come out as runs.
  const DealModel any = model(R"("count": 3, "pairType": 0, "repeatTimes": 4, "cardTypes": [1]})");
  Random rng(8);
  for (int i = 0; i < 200; ++i) {
    TileCopies copies{};
    for (int t = 1; t <= 9; ++t) copies[static_cast<std::size_t>(t)] = 2;
    const auto tiles = any.buildTiles(copies, kSameSuits, rng);
    ASSERT_EQ(tiles.size(), 12u);
    // Comparing the second tile is enough to tell the kinds apart: in a pung it equals the first,
    // in a run it is one higher.
    for (std::size_t g = 0; g < tiles.size(); g += 3) EXPECT_EQ(tiles[g + 1], tiles[g] + 1);
  }
  // A fixed kind that runs out ends its row with fewer groups.
  const DealModel pungs = model(R"("count": 3, "pairType": 1, "repeatTimes": 4, "cardTypes": [4], "numbers": [5, 6, 7]},
                                  {"count": 2, "pairType": 1, "repeatTimes": 1, "cardTypes": [4], "numbers": [5]})");
  // Each pung takes three of four copies, which leaves one of number 5, too few for the pair. The
  // total is 3 * 3 + 0 = 9.
  TileCopies copies = DealModelTable::fullCopies(2);
  const auto tiles = pungs.buildTiles(copies, kSameSuits, rng);
  EXPECT_EQ(tiles.size(), 9u);  // three dragon pungs, no fourth, and no red pair left
}

TEST(DealModelBuild, TwoPlayerModelsUseOnlyCharactersAndHonours) {
  const DealModelTable two = shipped(DealModelTable::kGuobiaoTwo);
  const auto inPlay = DealModelTable::tilesInPlay(1);
  Random rng(41);
  for (const auto& m : two.models()) {
    for (int i = 0; i < 100; ++i) {
      TileCopies copies = DealModelTable::fullCopies(1);
      const auto tiles = m.buildTiles(copies, kSameSuits, rng);
      EXPECT_EQ(tiles.size(), 14u) << m.name;
      for (int t : tiles)
        EXPECT_TRUE(std::find(inPlay.begin(), inPlay.end(), t) != inPlay.end()) << m.name << " drew " << t;
    }
  }
}

TEST(DealModelBuild, SuitsMoveTogether) {
  const DealModelTable gyzj = shipped(DealModelTable::kGuiYang);
  const DealModel& dragonBack = gyzj.models()[0];  // 青龙背, characters
  Random rng(2);
  TileCopies copies = DealModelTable::fullCopies(5);
  // The map sends suit 1 to suit 3. Suits take nine numbers each, so the third covers 19 to 27 and
  // every tile of this one-suit model must fall there.
  const auto dots = dragonBack.buildTiles(copies, SuitMap{3, 1, 2}, rng);
  ASSERT_EQ(dots.size(), 14u);
  for (int t : dots) EXPECT_TRUE(t >= 19 && t <= 27) << t;
  std::set<SuitMap> seen;
  // Sorting a copy shows that each draw is a permutation of the three suits, with none doubled or
  // lost. There are 3! = 6 of them, and 600 draws are ample to meet each one.
  for (int i = 0; i < 600; ++i) {
    SuitMap s = DealModelTable::randomSuits(rng);
    SuitMap sorted = s;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, kSameSuits);
    seen.insert(s);
  }
  EXPECT_EQ(seen.size(), 6u);
}

TEST(DealModelTable, DealerTablesByGameType) {
  const std::pair<std::int64_t, std::string_view> cases[] = {{1, DealModelTable::kGuobiaoTwo},
                                                             {2, DealModelTable::kGuobiaoFour},
                                                             {3, DealModelTable::kRavarav},
                                                             {4, DealModelTable::kRavarav},
                                                             {5, DealModelTable::kGuiYang},
                                                             {6, DealModelTable::kRavarav},
                                                             {7, ""}};
  for (const auto& [gameType, module] : cases)
    EXPECT_EQ(DealModelTable::moduleForGameType(gameType), module) << gameType;
  // Game type 1 has one suit and the honours, 9 + 7 = 16; type 2 has three suits and the honours,
  // 27 + 7 = 34; type 6 has the three suits alone, 27.
  EXPECT_EQ(DealModelTable::tilesInPlay(1).size(), 16u);
  EXPECT_EQ(DealModelTable::tilesInPlay(2).size(), 34u);
  EXPECT_EQ(DealModelTable::tilesInPlay(6).size(), 27u);
}

}  // namespace
}  // namespace mj::excel
