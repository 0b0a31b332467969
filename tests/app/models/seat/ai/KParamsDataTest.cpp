/*
 * Checks how the computer players' parameter rows turn weights and thresholds into choices: which
 * part of a ranked tile list to use, whether to double, which draw level, robot level or prepared
 * deal to take. Rows are built from loosely typed tables, so the tests also fix which fields
 * survive reading, writing back and cloning, and what wrong or absent values become. Records then
 * hand their own chances and flags to the two rows they hold, one for each side of a flag. Random
 * choices run on seeded generators and are checked either as certainties or as shares over
 * thousands of draws.
 */
#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <set>
#include <vector>

#include "app/models/seat/ai/AiKTestSupport.h"
#include "app/models/seat/ai/AiParamsData.h"
#include "app/models/seat/ai/HallAiData.h"
#include "app/models/seat/ai/KParamsData.h"

namespace mj {
namespace {

// Since each entry equals its 1-based position, an expected slice such as {3, 4, 5} can be read
// directly as positions.
std::vector<int> tiles(int n) {
  std::vector<int> list(static_cast<std::size_t>(n));
  std::iota(list.begin(), list.end(), 1);  // tile ids 1..n: entry i holds i
  return list;
}

// Setting the list, even to zeros, differs from leaving it out: a default row has no list at all,
// and that changes the result for lists of two or more entries.
KParamsData withCardWeights(std::vector<double> weights) {
  KParamsData row;
  row.cardWeightList = std::move(weights);
  return row;
}

// The expected slices fit running totals rounded down. Weights 20, 30, 30, 20 cut ten entries
// after 2, 5, 8 and 10. For three entries the cuts 0.6, 1.5, 2.4 and 3 become 0, 1, 2 and 3, so
// level 1 has an empty slice and takes entry 1, which level 2 holds as well.
TEST(KParamsData, SlicesAnEvaluatedListByItsOwnTileLevelWeights) {
  struct Case {
    // Only the proportions count, not the sum: 20, 30, 30, 20 and 0.2, 0.3, 0.3, 0.2 both give
    // entries 3 to 5 at level 2 of ten.
    std::vector<double> weights;
    int n;
    int level;
    std::vector<int> expected;  // the entries (1-based positions) of the slice
  };
  const Case cases[] = {
      {{20, 30, 30, 20}, 10, 1, {1, 2}},
      {{20, 30, 30, 20}, 10, 2, {3, 4, 5}},
      {{20, 30, 30, 20}, 10, 3, {6, 7, 8}},
      {{20, 30, 30, 20}, 10, 4, {9, 10}},
      {{20, 30, 30, 20}, 3, 1, {1}},
      {{20, 30, 30, 20}, 3, 2, {1}},
      {{20, 30, 30, 20}, 3, 3, {2}},
      {{20, 30, 30, 20}, 3, 4, {3}},
      // a level of weight 0 takes the entry after the slices before it...
      {{50, 0, 50, 0}, 4, 2, {3}},
      // ...and nothing when no later level has weight
      {{50, 50, 0, 0}, 4, 3, {}},
      {{50, 50, 0, 0}, 4, 4, {}},
      {{50, 50, 0, 0}, 4, 1, {1, 2}},
      // fewer weights than the level asked for: the best entry
      {{100}, 5, 3, {1}},
      // weights that sum to 0: nothing
      {{0, 0, 0, 0}, 5, 1, {}},
      // fractional weights keep their slices
      {{0.2, 0.3, 0.3, 0.2}, 10, 2, {3, 4, 5}},
  };
  for (const Case& c : cases) {
    const auto list = tiles(c.n);
    const auto slice = withCardWeights(c.weights).getCardListWithLevel(list, c.level);
    // An empty slice is still a result. Only a missing one would mean that the row has no weights
    // of its own, and each row here has some.
    ASSERT_TRUE(slice) << "n " << c.n << " level " << c.level;
    EXPECT_EQ(std::vector<int>(slice->begin(), slice->end()), c.expected) << "n " << c.n << " level " << c.level;
  }
}

// The length of the list is looked at before the weights: none or one entry comes back as it is,
// even from a row with no weights or with weights that sum to 0.
TEST(KParamsData, ShortListsComeBackWholeAndRowsWithoutWeightsGiveNothing) {
  const KParamsData none;
  const std::vector<int> one = {17};
  const std::vector<int> empty;
  for (int level = 1; level <= 4; ++level) {
    auto a = none.getCardListWithLevel(one, level);
    ASSERT_TRUE(a);
    EXPECT_EQ(std::vector<int>(a->begin(), a->end()), one);
    auto b = withCardWeights({0, 0, 0, 0}).getCardListWithLevel(empty, level);
    // Present but empty must stay distinct from absent, because absent tells the caller to slice
    // by the hall's weights instead.
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->empty());
    // two or more entries without the row's own weights: the caller slices by the hall's
    EXPECT_FALSE(none.getCardListWithLevel(tiles(2), level));
  }
}

// The names read the other way round from their places on the scale: maxPointDouble (60) is the
// lower bound and minPointWin (100) the upper. Below 60 the row doubles even at chance 0, above
// 100 it does not even at chance 100, and from 60 to 100, both included, doublePro decides.
TEST(KParamsData, DoublesBelowTheLowThresholdAndTakesWinsAboveTheHighOne) {
  KParamsData row;
  row.maxPointDouble = 60;
  row.minPointWin = 100;
  AiRandom rng(7);
  struct Case {
    double doublePro;
    double point;
    bool doubles;
  };
  const Case cases[] = {{0, 59, true},   {0, 60, false},   {0, 100, false},   {0, 101, false},
                        {100, 60, true}, {100, 100, true}, {100, 101, false}, {100, 0, true}};
  for (const Case& c : cases) {
    row.doublePro = c.doublePro;
    // Chances of 0 and 100 leave nothing to luck, so twenty repeats must all agree. A single wrong
    // answer means that a bound has moved.
    for (int i = 0; i < 20; ++i)
      EXPECT_EQ(row.getDoubleRandom(c.point, rng), c.doubles) << c.doublePro << " " << c.point;
  }
  // In between, the chance decides about doublePro times in a hundred.
  row.doublePro = 30;
  int doubled = 0;
  for (int i = 0; i < 4000; ++i) doubled += row.getDoubleRandom(80, rng) ? 1 : 0;
  // For 4000 draws at 0.30 the standard deviation is about 0.007, so the tolerance of 0.03 is
  // roughly four of them. The fixed seed keeps the outcome repeatable.
  EXPECT_NEAR(doubled / 4000.0, 0.30, 0.03);
}

TEST(KParamsData, AUserRowNeverDoubles) {
  PlayerKParamsData row;
  row.maxPointDouble = 60;
  row.doublePro = 100;
  AiRandom rng(1);
  // Called through the base type on purpose: code that holds a user row as a KParamsData must also
  // get the refusal, so the function has to be dispatched on the real type.
  const KParamsData& asRow = row;
  for (double point : {-5.0, 0.0, 59.0, 80.0}) EXPECT_FALSE(asRow.getDoubleRandom(point, rng)) << point;
}

TEST(KParamsData, DrawLevelsFollowTheFiveWeights) {
  AiRandom rng(11);
  KParamsData row;
  for (int i = 0; i < 50; ++i) EXPECT_EQ(row.getDrawLevel(rng), 1);  // all 0: level 1
  // With a single weight set the result is certain, which ties the bad weight to level 4. The
  // shares below tie best, good, normal and random to levels 1, 2, 3 and 5.
  row.badDrawWeight = 5;
  for (int i = 0; i < 50; ++i) EXPECT_EQ(row.getDrawLevel(rng), 4);
  // Starts again from a default row; otherwise the bad weight of 5 would remain and level 4 could
  // still be drawn.
  row = KParamsData{};
  row.bestDrawWeight = 10;
  row.goodDrawWeight = 20;
  row.normalDrawWeight = 30;
  row.randomDrawWeight = 40;
  // Six slots so that levels 1 to 5 index the array directly. Slot 0 must stay empty.
  std::array<int, 6> seen{};
  const int draws = 10000;
  for (int i = 0; i < draws; ++i) ++seen[static_cast<std::size_t>(row.getDrawLevel(rng))];
  // A level with weight 0 must not come up even once, so this is an exact check and not a
  // tolerance.
  EXPECT_EQ(seen[0] + seen[4], 0);
  EXPECT_NEAR(seen[1] / double(draws), 0.10, 0.015);
  EXPECT_NEAR(seen[2] / double(draws), 0.20, 0.015);
  EXPECT_NEAR(seen[3] / double(draws), 0.30, 0.015);
  EXPECT_NEAR(seen[5] / double(draws), 0.40, 0.015);
}

TEST(PlayerKParamsData, RobotLevelsAndDealIdsByWeight) {
  AiRandom rng(3);
  PlayerKParamsData row;
  for (int i = 0; i < 30; ++i) EXPECT_EQ(row.getRandomAiLevel(rng), 1);  // no weights: level 1
  EXPECT_EQ(row.getRandomDealId(rng), 0);                                // no weight map
  // A map whose weights are all 0 must behave like no map at all. Deal id 12 is listed but may not
  // be picked.
  row.dealIdWeight = DealIdWeights{{0, 0}, {12, 0}};
  EXPECT_EQ(row.getRandomDealId(rng), 0);  // weights sum to 0

  // Good leads to level 2 and bad to level 4. Level 1 has no weight here: it was the fallback
  // above, while no weights were set.
  row.goodAiWeight = 25;
  row.badAiWeight = 75;
  // Id 0 is an ordinary entry here, with half of the weight, although it is also the result when
  // nothing can be drawn.
  row.dealIdWeight = DealIdWeights{{0, 50}, {13, 25}, {22, 25}};
  std::map<std::int64_t, int> levels;
  std::map<std::int64_t, int> deals;
  const int draws = 8000;
  for (int i = 0; i < draws; ++i) {
    ++levels[row.getRandomAiLevel(rng)];
    ++deals[row.getRandomDealId(rng)];
  }
  // Two distinct levels in 8000 draws show that neither the fallback level 1 nor the unweighted
  // normal level slipped in.
  EXPECT_EQ(levels.size(), 2u);
  EXPECT_NEAR(levels[2] / double(draws), 0.25, 0.02);
  EXPECT_NEAR(levels[4] / double(draws), 0.75, 0.02);
  EXPECT_EQ(deals.size(), 3u);
  EXPECT_NEAR(deals[0] / double(draws), 0.50, 0.02);
  EXPECT_NEAR(deals[13] / double(draws), 0.25, 0.02);
}

// One source table with the fields of both row kinds, plus a column neither knows, is read as each
// kind. Erasing the keys a kind must not write from a copy of the source gives the exact table
// expected back.
TEST(KParamsData, TableFormsCarryTheirDeclaredFieldsOnly) {
  const Value source = Value::map({{"k", -4},
                                   {"aiLevel", 2},
                                   {"bestDrawPro", 80},
                                   {"bestDrawWinPro", 30},
                                   {"isZhuoji", true},
                                   {"isRobotMustGiveup", true},
                                   {"bestDrawWeight", 1},
                                   {"goodDrawWeight", 2},
                                   {"normalDrawWeight", 3},
                                   {"badDrawWeight", 4},
                                   {"randomDrawWeight", 90},
                                   {"notBeChowWin", 1},
                                   {"doublePro", 40},
                                   {"minPointWin", 120},
                                   {"maxPointDouble", 50},
                                   {"cardWeightList", Value::list({10, 20, 30, 40})},
                                   {"goodAiWeight", 20},
                                   {"normalAiWeight", 60},
                                   {"badAiWeight", 20},
                                   {"controlRobotCount", 3},
                                   {"playerDealCount", 10},
                                   {"bestDealCount", 9},
                                   {"dealIdWeight", Value::map({{"0", 70}, {"21", 30}})},
                                   {"unknownColumn", "ignored"}});

  const auto row = KParamsData::create(source);
  ASSERT_TRUE(row);
  ASSERT_TRUE(row->cardWeightList);
  EXPECT_EQ(*row->cardWeightList, (std::vector<double>{10, 20, 30, 40}));
  Value expectedRow = source;
  // cardWeightList is read into the row, as checked above, but not written back, so it is lost on
  // each trip through the table form.
  for (const char* key : {"cardWeightList", "goodAiWeight", "normalAiWeight", "badAiWeight", "controlRobotCount",
                          "playerDealCount", "bestDealCount", "dealIdWeight", "unknownColumn"}) {
    expectedRow.erase(key);
  }
  EXPECT_EQ(row->toTable(), expectedRow);
  // A clone is built from the table form: the same row without its tile-level weights.
  const KParamsData copy = row->clone();
  EXPECT_EQ(copy.toTable(), expectedRow);
  EXPECT_FALSE(copy.cardWeightList);

  const auto user = PlayerKParamsData::create(source);
  ASSERT_TRUE(user);
  Value expectedUser = source;
  // dealIdWeight is not erased here: a user row must write its ids back under the same string
  // keys, "0" and "21", that it read.
  for (const char* key : {"cardWeightList", "isZhuoji", "isRobotMustGiveup", "notBeChowWin", "doublePro", "minPointWin",
                          "maxPointDouble", "unknownColumn"}) {
    expectedUser.erase(key);
  }
  EXPECT_EQ(user->toTable(), expectedUser);

  // A row rebuilt from a user row's table form keeps the doubling fields at their defaults.
  const auto rebuilt = KParamsData::create(user->toTable());
  ASSERT_TRUE(rebuilt);
  // These fields are absent from a user row's table, so the new row cannot recover the 50, 120 and
  // 40 of the source.
  EXPECT_EQ(rebuilt->maxPointDouble, 0);
  EXPECT_EQ(rebuilt->minPointWin, 0);
  EXPECT_EQ(rebuilt->doublePro, 0);
  EXPECT_EQ(rebuilt->notBeChowWin, 0);
  AiRandom rng(5);
  // With both bounds at 0, point 0 is left to the chance, which is 0 as well, while 30 and 500 lie
  // above the upper bound. So none of them doubles.
  for (double point : {0.0, 30.0, 500.0}) EXPECT_FALSE(rebuilt->getDoubleRandom(point, rng)) << point;
}

// Two degrees of wrong input: a source that is not a map gives no row, while a wrong value inside
// a map costs only that one field.
TEST(KParamsData, OnlyMapsBuildRowsAndWrongKindsKeepTheDefault) {
  for (const Value& notAMap : {Value(), Value(5), Value("row"), Value::list({1, 2})}) {
    EXPECT_FALSE(KParamsData::create(notAMap));
    EXPECT_FALSE(PlayerKParamsData::create(notAMap));
  }
  const auto row = KParamsData::create(Value::map(
      {{"k", "not a number"}, {"doublePro", 35}, {"cardWeightList", "20,30"}, {"minPointWin", Value::list()}}));
  ASSERT_TRUE(row);
  // The text in k does not spoil its neighbour: doublePro is still read as 35.
  EXPECT_EQ(row->k, 0);
  EXPECT_EQ(row->doublePro, 35);
  EXPECT_EQ(row->minPointWin, 0);
  // The text "20,30" is not split into weights. The list stays absent, so a caller falls back to
  // the hall's weights.
  EXPECT_FALSE(row->cardWeightList);
}

TEST(PlayerKParamsData, NeutralRowsDrawAtRandomAndHoldNoPreparedHand) {
  const PlayerKParamsData user = PlayerKParamsData::neutral();
  const KParamsData robot = neutralRobotKParams();
  // The five weights stand in the order of the draw levels, so 100 in the last place makes level 5
  // certain.
  EXPECT_EQ(user.drawWeights(), (excel::DrawWeights{0, 0, 0, 0, 100}));
  EXPECT_EQ(robot.drawWeights(), (excel::DrawWeights{0, 0, 0, 0, 100}));
  AiRandom rng(9);
  // Repeated because each call draws from the generator: the neutral values have to be
  // certainties, not merely likely.
  for (int i = 0; i < 30; ++i) {
    EXPECT_EQ(user.getRandomAiLevel(rng), 3);
    EXPECT_EQ(user.getRandomDealId(rng), 0);
    EXPECT_EQ(user.getDrawLevel(rng), 5);
  }
  EXPECT_EQ(user.controlRobotCount, 3);
  // The neutral robot row still doubles below 60. From there up to 100 it refuses, which fits
  // bounds of 60 and 100 with a chance of 0.
  EXPECT_TRUE(robot.getDoubleRandom(59, rng));
  EXPECT_FALSE(robot.getDoubleRandom(60, rng));
  EXPECT_FALSE(robot.getDoubleRandom(100, rng));
}

// The bool argument tells the kinds of build apart: with false a stored test value replaces the
// row's chance, with true the stored value is ignored and the row's 80 and 30 stand.
TEST(KParamsData, DebugBuildsMayForceThePreparedHandsDrawChances) {
  testing::AiKEnvironment env;
  KParamsData row;
  row.bestDrawPro = 80;
  row.bestDrawWinPro = 30;
  EXPECT_EQ(row.getBestDrawPro(false), 80);
  setValue(kAkTestDealCardDrawPro, 15);
  // Stored as text on purpose: "45" must count as the number 45.
  setValue(kAkTestDealCardDrawwinPro, "45");
  EXPECT_EQ(row.getBestDrawPro(false), 15);
  EXPECT_EQ(row.getBestDrawWinPro(false), 45);
  EXPECT_EQ(row.getBestDrawPro(true), 80);
  EXPECT_EQ(row.getBestDrawWinPro(true), 30);
  // Neither a word nor a bool counts as a number. The row's own chance returns, rather than 0 or
  // 1.
  setValue(kAkTestDealCardDrawPro, "high");
  setValue(kAkTestDealCardDrawwinPro, true);
  EXPECT_EQ(row.getBestDrawPro(false), 80);
  EXPECT_EQ(row.getBestDrawWinPro(false), 30);
}

TEST(AiParamsData, RowsTakeTheRecordsKLevelChancesAndFlags) {
  // The row brings its own k, level, draw chance and flag (6, 3, 99, true), all different from
  // what the records give, so any value that leaks through from the row is visible.
  const Value robotRow = Value::map({{"k", 6},
                                     {"aiLevel", 3},
                                     {"bestDrawPro", 99},
                                     {"isZhuoji", true},
                                     {"randomDrawWeight", 100},
                                     {"doublePro", 40},
                                     {"maxPointDouble", 60},
                                     {"cardWeightList", Value::list({25, 25, 25, 25})}});
  struct Case {
    Value record;
    double k;
    std::int64_t level;
    double drawPro;
    bool zhuoji;
    bool mustGiveUp;
  };
  const Case cases[] = {
      {Value::map({{"k", -2},
                   {"level", 1},
                   {"bestDrawPro", 80},
                   {"bestDrawWinPro", 30},
                   {"isZhuoji", false},
                   {"isRobotMustGiveup", true},
                   {"beforeTing", robotRow},
                   {"afterTing", robotRow}}),
       -2, 1, 80, false, true},
      // absent record values give the row's defaults, not the row's own values
      {Value::map({{"beforeTing", robotRow}, {"afterTing", robotRow}}), 0, 0, 0, false, false},
  };
  for (const Case& c : cases) {
    const auto record = AiParamsData::create(c.record);
    ASSERT_TRUE(record);
    // Both rows are built from the same source and must both receive the record's values,
    // whichever side of the flag is asked for.
    for (const auto* row : {record->kParamsFor(false), record->kParamsFor(true)}) {
      ASSERT_NE(row, nullptr);
      EXPECT_EQ(row->k, c.k);
      // The record calls this field level and the row calls it aiLevel; the value has to cross
      // that change of name.
      EXPECT_EQ(row->aiLevel, c.level);
      EXPECT_EQ(row->bestDrawPro, c.drawPro);
      EXPECT_EQ(row->isZhuoji, c.zhuoji);
      EXPECT_EQ(row->isRobotMustGiveup, c.mustGiveUp);
      // the row's own fields stay
      EXPECT_EQ(row->doublePro, 40);
      EXPECT_EQ(row->maxPointDouble, 60);
      ASSERT_TRUE(row->cardWeightList);
    }
  }
}

TEST(AiParamsData, MissingRowsAndNonMaps) {
  EXPECT_FALSE(AiParamsData::create(Value()));
  EXPECT_FALSE(AiParamsData::create(Value::list({1})));
  // Only the afterTing row is given, which shows that true selects that row and that a missing one
  // reads as null, not as a row of defaults. Callers have to check the pointer.
  const auto record = AiParamsData::create(Value::map({{"k", 3}, {"afterTing", Value::map({{"badDrawWeight", 100}})}}));
  ASSERT_TRUE(record);
  EXPECT_EQ(record->kParamsFor(false), nullptr);
  ASSERT_NE(record->kParamsFor(true), nullptr);
  EXPECT_EQ(record->kParamsFor(true)->badDrawWeight, 100);
  // a row that is not a map builds nothing
  EXPECT_EQ(AiParamsData::create(Value::map({{"beforeTing", 7}}))->kParamsFor(false), nullptr);
}

TEST(AiParamsData, TableFormHoldsThePropertiesAndNotTheBuiltRows) {
  // The last key has the name of a built row, not of a property. It must be neither read nor
  // written back.
  const Value source = Value::map({{"k", 2},
                                   {"beforeTing", Value::map({{"randomDrawWeight", 100}})},
                                   {"level", 1},
                                   {"dealId", 12},
                                   {"dealControlType", 1},
                                   {"dealCount", 8},
                                   {"robotDealWinCount", 2},
                                   {"bestDrawPro", 70},
                                   {"bestDrawWinPro", 20},
                                   {"zhuojiPro", 35},
                                   {"isZhuoji", true},
                                   {"isRobotMustGiveup", false},
                                   {"beforeTingKParamsData", Value::map({{"k", 9}})}});
  const auto record = AiParamsData::create(source);
  ASSERT_TRUE(record);
  Value expected = source;
  expected.erase("beforeTingKParamsData");
  // The two source rows come back in their original form, without the k and chances that the built
  // rows took from the record.
  EXPECT_EQ(record->totable(), expected);
  // what a record of defaults writes back: the properties with defaults, no optional ones
  const Value defaults = AiParamsData::create(Value::map())->totable();
  // Seven properties are written even at 0. The source rows, dealControlType, zhuojiPro and the
  // two flags are left out while unset, so absent stays distinguishable from 0 or false.
  EXPECT_EQ(defaults, Value::map({{"k", 0},
                                  {"level", 0},
                                  {"dealId", 0},
                                  {"dealCount", 0},
                                  {"robotDealWinCount", 0},
                                  {"bestDrawPro", 0},
                                  {"bestDrawWinPro", 0}}));
}

TEST(AiParamsData, TheSmartEnginesPerPlayerParametersTakeTheSameShape) {
  const Value normal = Value::map({{"bestDrawWeight", 100}, {"cardWeightList", Value::list({40, 30, 20, 10})}});
  const Value ting = Value::map({{"randomDrawWeight", 100}});
  const Value zn = Value::map({{"k", -3.5},
                               {"normalKPlayer", normal},
                               {"tingKPlayer", ting},
                               {"level", 1},
                               {"dealId", 11},
                               {"dealControlType", 2},
                               {"dealCount", 9},
                               {"robotDealWinCount", 3},
                               {"robotDrawPro", 75},
                               {"robotDrawWinPro", 25},
                               {"zhuojiPro", 40},
                               {"isZhuoji", true},
                               {"isRobotMustGiveup", true},
                               {"somethingElse", 1}});
  // Four keys change their names: normalKPlayer to beforeTing, tingKPlayer to afterTing,
  // robotDrawPro to bestDrawPro and robotDrawWinPro to bestDrawWinPro. The others shown keep
  // theirs, and somethingElse is dropped.
  const Value expected = Value::map({{"k", -3.5},
                                     {"beforeTing", normal},
                                     {"afterTing", ting},
                                     {"level", 1},
                                     {"dealId", 11},
                                     {"dealControlType", 2},
                                     {"dealCount", 9},
                                     {"robotDealWinCount", 3},
                                     {"bestDrawPro", 75},
                                     {"bestDrawWinPro", 25},
                                     {"zhuojiPro", 40},
                                     {"isZhuoji", true},
                                     {"isRobotMustGiveup", true}});
  EXPECT_EQ(aiParamsSourceFromZnParams(zn), expected);
  // A null source gives an empty map, not null, so the result can go straight into
  // AiParamsData::create, which refuses anything that is not a map.
  EXPECT_EQ(aiParamsSourceFromZnParams(Value()), Value::map());

  const auto record = AiParamsData::create(aiParamsSourceFromZnParams(zn));
  ASSERT_TRUE(record);
  const KParamsData* before = record->kParamsFor(false);
  ASSERT_NE(before, nullptr);
  // The row itself has no k or draw chance; -3.5 and 75 come from the record, through the renamed
  // keys.
  EXPECT_EQ(before->k, -3.5);
  EXPECT_EQ(before->bestDrawPro, 75);
  EXPECT_TRUE(before->isRobotMustGiveup);
  // the smart engine's rows slice by their own tile-level weights
  const auto slice = before->getCardListWithLevel(tiles(10), 1);
  ASSERT_TRUE(slice);
  // Level 1 has weight 40 of 100, so it takes 4 of the 10 entries.
  EXPECT_EQ(slice->size(), 4u);
}

// The honour flag matters only in the halls that isTwo accepts: 101 goes from 2 to 9 with it,
// while 202 stays at 4 and 103 at 6. Any hall that is neither two nor four, the unknown 0
// included, reads the third threshold.
TEST(SpecialPointAiData, EachKindOfHallReadsItsColumn) {
  const SpecialPointAiData row{30, 2, 4, 6, 9};
  struct Case {
    std::int64_t hall;
    bool honour;
    double expected;
  };
  const Case cases[] = {{101, false, 2}, {201, false, 2}, {101, true, 9}, {201, true, 9},  {102, false, 4},
                        {202, true, 4},  {0, false, 6},   {0, true, 6},   {103, true, 6},  {105, false, 6},
                        {106, false, 6}, {203, false, 6}, {204, true, 6}, {205, false, 6}, {206, false, 6}};
  for (const Case& c : cases)
    EXPECT_EQ(row.getCountWithHallId(c.hall, c.honour), c.expected) << c.hall << " " << c.honour;
  EXPECT_TRUE(SpecialPointAiData::isTwo(201));
  EXPECT_FALSE(SpecialPointAiData::isTwo(202));
  EXPECT_TRUE(SpecialPointAiData::isFour(102));
  EXPECT_FALSE(SpecialPointAiData::isFour(103));
}

TEST(SpecialPointTable, RowsByWallCount) {
  // Covers four kinds of row: a complete one, one with missing thresholds, one without its count,
  // and a second one for a count already present.
  const auto rows = Value::parseJson(
      R"([{"count":20,"two":5,"four":6,"ravarav":7,"ziyise":8},{"count":21,"two":1},{"two":3},{"count":20,"two":9}])");
  const SpecialPointTable table(*rows, "SpecialPointTest");
  ASSERT_NE(table.find(20), nullptr);
  EXPECT_EQ(table.find(20)->two, 9);  // a later row of one count replaces the earlier
  ASSERT_NE(table.find(21), nullptr);
  EXPECT_EQ(table.find(21)->four, 0);  // missing thresholds read 0
  EXPECT_EQ(table.find(22), nullptr);
  // Of four rows, the two with count 20 become one and the row without a count is left out, which
  // leaves 20 and 21.
  EXPECT_EQ(table.rows().size(), 2u);
  // Only the missing count is reported. Replacing the earlier row for 20 is not counted as a
  // problem, nor are the thresholds missing from 21.
  EXPECT_EQ(table.problems().size(), 1u);  // the row without a count
}

}  // namespace
}  // namespace mj
