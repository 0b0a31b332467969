/*
 * Holds the GuoBiao scorer to known answers: whether a hand wins, which pattern ids it lists and
 * their total. Whole hands go through score(), which lets initWithTiles split the tiles and pick a
 * group. Single patterns are asked with matches() on frames from createForTest, which fix the
 * melds and need not be real hands. Further tests cover facts taken from a table context, the
 * pattern records and their mutex lists, and a debug override held in static state. Ids 1-9 are
 * characters, 10-18 bamboo, 19-27 dots, 28-31 winds and 32-34 dragons.
 */
#include <gtest/gtest.h>

#include "app/configs/PointIdConfig.h"
#include "app/configs/fromExcel/MjPointConfig.h"
#include "app/models/seat/RulesTestSupport.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoMjCalculate.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoMjData.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoMjHandData.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointDataBase.h"

namespace mj::guo_biao_scoring_test {
namespace {

using namespace test;
using namespace PointIdConfig;
using Ids = std::vector<int>;

// What one scoring run reported, copied out so that it outlives the scorer. The points may hold
// the same id more than once, as CARD_HOG does.
struct Scored {
  bool win = false;
  Ids points;
  int total = 0;
};

// Runs one hand through a fresh scorer, so nothing carries over between cases. The results are
// read after initWithTiles, which fills them; a hand that does not win is reported through win and
// not by a failure here.
Scored score(const WinCase& c) {
  GuoBiaoMjData d;
  Scored s;
  s.win = d.initWithTiles(c.analysed(), c.held(), c.win, c.melds, c.facts);
  s.points = ids(d.getPointDataArr());
  s.total = d.getAllPoint();
  return s;
}

// A frame for one group, to ask single patterns.
bool matches(int id, const MjData& d) { return GuoBiaoMjCalculate::getPointDataWithId(id)->isMatch(d); }

// Covers the whole path from tiles to total on hands whose patterns and points are written out. A
// change in splitting, matching, mutexes or point values shows up here.
TEST(GuoBiaoScoringTest, KnownHandsScoreTheirTotals) {
  struct Case {
    const char* name;
    // The hand gives the concealed tiles without the win tile, then the declared melds, the win
    // tile and, where needed, the win's facts.
    WinCase hand;
    // Compared as a list, so the order in which the scorer reports the patterns counts as well as
    // the patterns themselves.
    Ids points;
    int total;
  };
  // Used by the last case: SPECIAL_SEVEN_PAIRS is worth 168 in the table and the declared ting
  // adds 2, which makes 170.
  WinFacts tingDeclared;
  tingDeclared.isDidTing = true;
  for (const Case& c : {
           Case{"pure straight, all chows, single wait on 5 dots",
                {{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 23}, {}, 23},
                {PURE_STRAIGHT, CONCEALED_HAND, ALL_CHOWS, SINGLE_WAIT, JIANG258},
                22},
           Case{"all pungs with two claimed pungs",
                {{26, 26, 26, 3, 3, 3, 18}, {peng(2), peng(14)}, 18},
                {ALL_KES, TWO_ANKES, NO_HONORS, SINGLE_WAIT},
                10},
           Case{"seven pairs self-drawn",
                {{1, 1, 3, 3, 14, 14, 16, 16, 27, 27, 20, 20, 22}, {}, 22, selfDrawn()},
                {SEVEN_PAIRS, NO_HONORS, SELF_DRAW},
                26},
           Case{"full flush pure straight, closed wait",
                {{1, 2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5}, {}, 5},
                {FULL_FLUSH, PURE_STRAIGHT, CONCEALED_HAND, ALL_CHOWS, CLOSED_WAIT, JIANG258},
                46},
           Case{"big three dragons with an added kong",
                {{33, 33, 33, 4, 5, 6, 9}, {peng(34), mingGang(32)}, 9},
                {BIG_THREE_DRAGONS, HALF_FLUSH, MINGGANG, SINGLE_WAIT},
                96},
           Case{"thirteen orphans self-drawn",
                {{1, 9, 10, 18, 19, 27, 28, 29, 30, 31, 32, 33, 34}, {}, 1, selfDrawn()},
                {THIRTEEN_ORPHANS, SELF_DRAW},
                89},
           Case{"lesser honours and knitted on a discard",
                {{1, 4, 7, 11, 14, 21, 24, 27, 28, 29, 30, 31, 32}, {}, 33},
                {LESSER_HONORS_AND_KNITTED_CARD},
                12},
           Case{"greater honours and knitted on a discard",
                {{1, 4, 7, 11, 14, 21, 24, 28, 29, 30, 31, 32, 33}, {}, 34},
                {GREATER_HONORS_AND_KNITTED_CARD},
                24},
           Case{"four concealed pungs self-drawn",
                {{1, 1, 1, 14, 14, 14, 27, 27, 27, 16, 16, 16, 20}, {}, 20, selfDrawn()},
                {FOUR_ANKES, KE_OF_TERMINALS_OR_HONORS, NO_HONORS, SINGLE_WAIT, SELF_DRAW, JIANG258},
                69},
           Case{"all green with a green dragon pung",
                {{11, 12, 13, 11, 12, 13, 15, 15, 15, 17, 33, 33, 33}, {}, 17},
                {ALL_GREEN, HALF_FLUSH, DRAGON_KE, CONCEALED_HAND, TWO_ANKES, PURE_DOUBLE_CHOW, SINGLE_WAIT, JIANG258},
                103},
           Case{"little four winds, edge wait on 3",
                {{30, 30, 30, 31, 31, 1, 2}, {peng(28), peng(29)}, 3},
                {LITTLE_FOUR_WINDS, HALF_FLUSH, OUTSIDE_HAND, EDGE_WAIT},
                75},
           Case{"mixed triple chow, all simples",
                {{2, 3, 4, 11, 12, 13, 20, 21, 22, 5, 6, 7, 26}, {}, 26},
                {MIXED_TRIPLE_CHOW, CONCEALED_HAND, ALL_CHOWS, ALL_SIMPLES, SHORT_STRAIGHT, SINGLE_WAIT, JIANG258},
                17},
           Case{"seven honour pairs declared ting",
                {{28, 28, 29, 29, 30, 30, 31, 31, 32, 32, 33, 33, 34}, {}, 34, tingDeclared},
                {SPECIAL_SEVEN_PAIRS, DID_TING},
                170},
       }) {
    const Scored s = score(c.hand);
    EXPECT_TRUE(s.win) << c.name;
    // A mismatch here with a right total means that patterns were exchanged; a right list with a
    // wrong total means that a point value or the sum changed.
    EXPECT_EQ(s.points, c.points) << c.name;
    EXPECT_EQ(s.total, c.total) << c.name;
  }
}

// Shows that chicken hand and card hog depend on the rest of the list: chicken hand is given only
// to a hand with nothing else, so a single card hog already takes its place.
TEST(GuoBiaoScoringTest, NothingElseGivesChickenHandAndAnUndeclaredFourOnlyCardHog) {
  // Claimed chow of bamboo 2-3-4 and pung of east; concealed 5-6-7 dots, a pung of dots, a
  // pair of characters 7; won on 5 dots at the end of the chow.
  const Scored chicken = score({{24, 25, 26, 26, 26, 7, 7}, {chow(11, 12, 13), peng(28)}, 23});
  // The claimed melds keep concealment patterns away, and the tiles give no other pattern, so the
  // list holds the chicken hand alone.
  EXPECT_EQ(chicken.points, (Ids{CHICKEN_HAND}));
  EXPECT_EQ(chicken.total, 8);
  // The 24s appear four times, three in the pung and one in 23-24-25. That is one card hog for 2
  // points, and with it the chicken hand's 8 points are gone.
  const Scored hog = score({{24, 25, 24, 24, 24, 7, 7}, {chow(11, 12, 13), peng(28)}, 23});
  EXPECT_EQ(hog.points, (Ids{CARD_HOG}));
  EXPECT_EQ(hog.total, 2);
  // Four copies held as a concealed kong are no card hog.
  const Scored kong = score({{23, 24, 25, 7}, {chow(11, 12, 13), peng(28), anGang(26)}, 7});
  // The list is shown to hold something first, so that the zero count below cannot come from a
  // hand that failed to score.
  EXPECT_FALSE(kong.points.empty());
  EXPECT_EQ(std::count(kong.points.begin(), kong.points.end(), CARD_HOG), 0);
}

// With the win on 28 the tiles make seven pairs, the four 1s and the four 14s being read as two
// pairs each.
TEST(GuoBiaoScoringTest, TwoFoursInSevenPairsGiveTwoCardHogs) {
  const Scored s = score({{1, 1, 1, 1, 14, 14, 14, 14, 22, 22, 27, 27, 28}, {}, 28});
  ASSERT_TRUE(s.win);
  // One id is listed once for every four, so code that reads the list must not take its entries as
  // unique.
  EXPECT_EQ(std::count(s.points.begin(), s.points.end(), CARD_HOG), 2);
  EXPECT_EQ(s.points.front(), SEVEN_PAIRS);
}

TEST(GuoBiaoScoringTest, EveryUndeclaredFourIsOneCardHog) {
  // Three fours, the most that fourteen tiles hold, whichever group scores best.
  const Scored s = score({{1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 5}, {}, 5});
  ASSERT_TRUE(s.win);
  // The test fixes the number of card hogs but not the group, because several splits of
  // 1-1-1-1-2-2-2-2-3-3-3-3-5-5 are possible.
  EXPECT_EQ(std::count(s.points.begin(), s.points.end(), CARD_HOG), 3);
  int sum = 0;
  // The repeated id is added each time it occurs, so three card hogs bring three times their
  // points into the total.
  for (int id : s.points) sum += MjPointConfig::values().point[static_cast<std::size_t>(id)];
  EXPECT_EQ(s.total, sum);
  // A test frame may hold more: the pungs of 1-4 with sequences 1-2-3 and 2-3-4 hold four
  // copies or more of each of 1-4.
  std::vector<PairData> group;
  // Twelve tiles come from the pungs; the runs 1-2-3 and 2-3-4 then bring tiles 1 and 4 to four
  // copies and tiles 2 and 3 to five.
  for (int id : {1, 2, 3, 4}) group.push_back(*PairData::createAnKe(id));
  // A sequence is made from its middle tile, so 2 stands for 1-2-3 and 3 for 2-3-4.
  for (int centre : {2, 3}) group.push_back(*PairData::createShunzi(centre));
  const MjData frame = MjData::createForTest(4, {}, group, {});
  // A tile with five copies still counts as one four, so the answer is 4 and not more.
  ASSERT_EQ(frame.getFourCount(), 4);
  const PointList listed = GuoBiaoMjCalculate::calulate(frame);
  EXPECT_EQ(listed.count(CARD_HOG), 4);
  PointList scored;
  // scoreInto and the pair calulate plus calulateAllPoint are two ways to the same result. They
  // must agree on the total here and on the listed ids below, even with four card hogs.
  EXPECT_EQ(GuoBiaoMjCalculate::scoreInto(frame, scored), GuoBiaoMjCalculate::calulateAllPoint(listed));
  EXPECT_EQ(ids(scored), ids(listed));
}

// Separates matching from scoring: a pattern can match the frame and still be missing from the
// points because a stronger one struck it.
TEST(GuoBiaoScoringTest, SpecialSevenPairsStrikesItsMutexButNotLowerIds) {
  // Seven honour pairs, self-drawn: 20, 21, 29, 64 and 65 would all match on their own.
  const WinCase c{{28, 28, 29, 29, 30, 30, 31, 31, 32, 32, 33, 33, 34}, {}, 34, selfDrawn()};
  // Once initWithTiles has run, the scorer also serves as the frame of the chosen group, which is
  // why it can be passed to matches() below.
  GuoBiaoMjData d;
  ASSERT_TRUE(d.initWithTiles(c.analysed(), c.held(), c.win, c.melds, c.facts));
  // These are asked one by one, without any mutex, to prove that their absence from the points
  // comes from striking and not from a failed match.
  for (int id : {THREE_DRAGONS_SEVEN_PAIRS, FOUR_WINDS_SEVEN_PAIRS, SEVEN_PAIRS, OUTSIDE_HAND, FULLY_CONCEALED})
    EXPECT_TRUE(matches(id, d)) << id;
  EXPECT_FALSE(matches(ALL_HONORS, d));  // needs five melds
  const Ids points = ids(d.getPointDataArr());
  // SELF_DRAW is not in the mutex list of SPECIAL_SEVEN_PAIRS, so it is the one pattern left
  // beside it.
  EXPECT_EQ(points, (Ids{SPECIAL_SEVEN_PAIRS, SELF_DRAW}));
  // These are the ids in the mutex list of SPECIAL_SEVEN_PAIRS, which the records test reads from
  // the table; a change there has to be made here too.
  for (int struck : {15, 20, 21, 29, 64, 65, 71, 88})
    EXPECT_EQ(std::count(points.begin(), points.end(), struck), 0) << struck;

  // Four concealed pungs strike all kes, the smaller concealed-pung patterns and the
  // concealment patterns above them; self-draw stays.
  const WinCase pungs{{1, 1, 1, 14, 14, 14, 27, 27, 27, 16, 16, 20, 20}, {}, 16, selfDrawn()};
  // The self-drawn 16 finishes the fourth pung, so all four are concealed. The hand waited on 16
  // and 20, so there is no SINGLE_WAIT, and the pair of 20 (2 of dots) gives JIANG258.
  const Scored s = score(pungs);
  EXPECT_EQ(s.points, (Ids{FOUR_ANKES, KE_OF_TERMINALS_OR_HONORS, NO_HONORS, SELF_DRAW, JIANG258}));
}

// Nine gates asks that the tiles before the win are 1-1-1-2-3-4-5-6-7-8-9-9-9 of one suit. The
// tiles of the complete hand alone do not settle it, and neither does how the win tile came.
TEST(GuoBiaoScoringTest, NineGatesNeedsTheExactShape) {
  struct Case {
    Ids hand;
    int win;
    bool self;
    bool nineGates;
  };
  for (const Case& c : {
           Case{{1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9}, 5, false, true},
           Case{{1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9}, 5, true, true},
           Case{{1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9}, 9, false, true},
           // Fits the allowance but is not the shape: 1123455678999 with a claimed 5.
           Case{{1, 1, 2, 3, 4, 5, 5, 6, 7, 8, 9, 9, 9}, 5, false, false},
           Case{{1, 1, 2, 3, 4, 5, 5, 6, 7, 8, 9, 9, 9}, 5, true, false},
           Case{{19, 19, 19, 20, 21, 22, 23, 24, 25, 26, 27, 27, 27}, 20, false, true},
       }) {
    WinFacts f;
    f.isSelfDraw = c.self;
    const Scored s = score({c.hand, {}, c.win, f});
    // The hands that are not nine gates still have to win; otherwise the zero count below would
    // prove nothing.
    ASSERT_TRUE(s.win);
    // Counting the id also catches a pattern that is listed twice.
    EXPECT_EQ(std::count(s.points.begin(), s.points.end(), NINE_GATE), c.nineGates ? 1 : 0) << c.win << c.self;
  }
  // After a claimed meld the hand is never nine gates.
  const Scored melded = score({{1, 1, 1, 5, 6, 7, 8, 9, 9, 9}, {chow(2, 3, 4)}, 5});
  EXPECT_EQ(std::count(melded.points.begin(), melded.points.end(), NINE_GATE), 0);
}

// Repeats the scorer's choice by hand: it scores each group of the tiles with the list functions,
// keeps the best and expects score() to give the same total and the same patterns.
TEST(GuoBiaoScoringTest, TheFirstGroupWithTheHighestTotalIsChosen) {
  // 111 222 333 of characters reads as three pungs or three identical chows.
  for (const WinCase& c : {WinCase{{1, 1, 1, 2, 2, 2, 3, 3, 3, 14, 14, 14, 28}, {}, 28},
                           WinCase{{1, 1, 1, 2, 2, 2, 3, 3, 3, 11, 12, 13, 23}, {}, 23},
                           WinCase{{1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7}, {}, 7},
                           WinCase{{2, 2, 3, 3, 4, 4, 14, 14, 15, 15, 16, 16, 27}, {}, 27}}) {
    const MjGroupList groups = GuoBiaoMjHandData(c.analysed()).getAllGroup();
    // With fewer than two groups there is no choice to test, so such a case stops the test.
    ASSERT_GE(groups.size, 2);
    // One frame serves all groups: melds, hand tiles and win tile are set once, and the loop
    // changes only the hand melds. The win's facts keep their defaults, as these cases set none.
    MjData frame;
    frame.setShangPairDataArr(c.melds);
    frame.setHandCardDataArr(c.held());
    frame.setWinCardData(c.win);
    int best = 0;
    Ids bestPoints;
    for (const MjGroup& g : groups.view()) {
      // Replacing the hand melds has to renew what the frame derives from them, or a group would
      // be scored with the pungs or sequences of the one before.
      frame.setHandPairDataArr(g.view());
      const PointList list = GuoBiaoMjCalculate::calulate(frame);
      const int total = GuoBiaoMjCalculate::calulateAllPoint(list);
      // The comparison is strict, so of two groups with equal totals the earlier stays. With >=
      // the total would be the same but the listed patterns could differ from the scorer's.
      if (total > best) {
        best = total;
        bestPoints = ids(list);
      }
    }
    const Scored s = score(c);
    EXPECT_EQ(s.total, best);
    // Comparing the patterns as well as the total is what shows which of several equal groups was
    // taken.
    EXPECT_EQ(s.points, bestPoints);
  }
  // Pungs beat chows here: four concealed pungs against one pure triple chow.
  EXPECT_EQ(score({{1, 1, 1, 2, 2, 2, 3, 3, 3, 14, 14, 14, 28}, {}, 28}).points.front(), FOUR_ANKES);
}

// Asks one pattern at a time of a frame with fixed melds, mostly in pairs of cases that differ in
// one detail, so that both sides of a rule's limit are held.
TEST(GuoBiaoScoringTest, PatternEdgeCases) {
  struct Case {
    const char* name;
    // The concealed melds. jiang, anKe and shunzi take one id, and for shunzi it is the middle
    // tile: shunzi(2) is 1-2-3, while chow names its three tiles.
    std::vector<PairData> group;
    // The declared melds. mingGang counts as an exposed kong but not as a claimed meld: with it
    // the hand keeps CONCEALED_HAND and misses MELDED_HAND, while chowGang completes four claimed
    // melds.
    std::vector<PairData> melds;
    // The win tile decides the waits. On a 3, the runs 1-2-3 and 2-3-4 make an edge wait, but
    // 1-2-3 and 3-4-5 do not, since the 3 could end either run.
    int win;
    // The pattern is asked alone, so a match here does not mean that it would be scored: mutexes
    // are applied only when a whole list is made.
    int id;
    // Both answers matter. Pairs of 12 to 18 run from bamboo 3 to 9 and match SEVEN_SHIFTED_PAIRS;
    // with 10 in place of 12 the run is broken and they must not.
    bool match;
  };
  for (const Case& c : {
           Case{"big four winds", {jiang(7), anKe(28), anKe(31)}, {peng(29), mingGang(30)}, 7, BIG_FOUR_WINDS, true},
           Case{"wind pungs are no shifted kes",
                {jiang(7), anKe(28), anKe(31)},
                {peng(29), mingGang(30)},
                7,
                FOUR_PURE_SHIFTED_KES,
                false},
           Case{"three dragons and a fourth pung",
                {jiang(9), anKe(33), anKe(5)},
                {peng(34), peng(32)},
                9,
                BIG_THREE_DRAGONS,
                true},
           Case{"two dragon pungs and a dragon pair",
                {jiang(32), anKe(33), shunzi(5)},
                {peng(34), peng(2)},
                5,
                LITTLE_THREE_DRAGONS,
                true},
           Case{"two dragon pungs and a dragon pair fail 3",
                {jiang(32), anKe(33), shunzi(5)},
                {peng(34), peng(2)},
                5,
                BIG_THREE_DRAGONS,
                false},
           Case{"green chow 2-3-4 bamboo",
                {jiang(33), shunzi(12), shunzi(12), anKe(17)},
                {peng(15)},
                17,
                ALL_GREEN,
                true},
           Case{"3-4-5 bamboo is not green",
                {jiang(33), shunzi(13), shunzi(12), anKe(17)},
                {peng(15)},
                17,
                ALL_GREEN,
                false},
           Case{"pung on a claimed tile counts as concealed",
                {jiang(7), anKe(1), anKe(14), anKe(27)},
                {peng(20)},
                27,
                THREE_ANKES,
                true},
           Case{"two dragon kes", {jiang(23), anKe(32), shunzi(5), shunzi(14)}, {peng(33)}, 23, TWO_DRAGON_KES, true},
           Case{"three dragon kes are not two",
                {jiang(23), anKe(32), anKe(34), shunzi(14)},
                {peng(33)},
                23,
                TWO_DRAGON_KES,
                false},
           Case{"east, 2 characters, 3 bamboo",
                {jiang(7), anKe(28), anKe(2), anKe(12)},
                {chow(23, 24, 25)},
                7,
                MIXED_SHIFTED_KES,
                false},
           Case{"1 dots, 2 characters, 3 bamboo",
                {jiang(7), anKe(19), anKe(2), anKe(12)},
                {chow(23, 24, 25)},
                7,
                MIXED_SHIFTED_KES,
                true},
           Case{"pung of 9 dots",
                {jiang(7), anKe(27), shunzi(5), shunzi(14)},
                {chow(20, 21, 22)},
                7,
                KE_OF_TERMINALS_OR_HONORS,
                true},
           Case{"pung of north alone",
                {jiang(7), anKe(31), shunzi(5), shunzi(14)},
                {chow(20, 21, 22)},
                7,
                KE_OF_TERMINALS_OR_HONORS,
                false},
           Case{"edge wait on 3 with 123 and 234",
                {jiang(28), shunzi(2), shunzi(3), shunzi(14)},
                {chow(20, 21, 22)},
                3,
                EDGE_WAIT,
                true},
           Case{"edge wait on 3 with 123 and 234 is no closed wait",
                {jiang(28), shunzi(2), shunzi(3), shunzi(14)},
                {chow(20, 21, 22)},
                3,
                CLOSED_WAIT,
                false},
           Case{"123 and 345 waiting on 3",
                {jiang(28), shunzi(2), shunzi(4), shunzi(14)},
                {chow(20, 21, 22)},
                3,
                EDGE_WAIT,
                false},
           Case{"123 and 345 waiting on 3 is no closed wait",
                {jiang(28), shunzi(2), shunzi(4), shunzi(14)},
                {chow(20, 21, 22)},
                3,
                CLOSED_WAIT,
                false},
           Case{
               "edge wait on 7", {jiang(28), shunzi(8), shunzi(14), shunzi(5)}, {chow(20, 21, 22)}, 7, EDGE_WAIT, true},
           Case{"closed wait on 5 dots",
                {jiang(28), shunzi(23), shunzi(14), shunzi(5)},
                {chow(1, 2, 3)},
                23,
                CLOSED_WAIT,
                true},
           Case{"claimed chow holding the win tile stops single wait",
                {jiang(5), anKe(28), shunzi(14), shunzi(23)},
                {chow(4, 5, 6)},
                5,
                SINGLE_WAIT,
                false},
           Case{"single wait", {jiang(5), anKe(28), shunzi(14), shunzi(23)}, {chow(1, 2, 3)}, 5, SINGLE_WAIT, true},
           Case{"added kong keeps the hand concealed",
                {jiang(5), anKe(28), shunzi(14), shunzi(23)},
                {mingGang(1)},
                5,
                CONCEALED_HAND,
                true},
           Case{"added kong is no claimed meld",
                {jiang(5)},
                {chow(1, 2, 3), peng(28), peng(29), mingGang(33)},
                5,
                MELDED_HAND,
                false},
           Case{"four claimed melds",
                {jiang(5)},
                {chow(1, 2, 3), peng(28), peng(29), chowGang(33)},
                5,
                MELDED_HAND,
                true},
           Case{"added kong is an exposed kong",
                {jiang(5), anKe(28), shunzi(14), shunzi(23)},
                {mingGang(1)},
                5,
                MINGGANG,
                true},
           Case{"exposed and concealed: ming gang",
                {jiang(5), shunzi(14), shunzi(23)},
                {mingGang(1), anGang(28)},
                5,
                MINGGANG,
                true},
           Case{"exposed and concealed: an gang",
                {jiang(5), shunzi(14), shunzi(23)},
                {mingGang(1), anGang(28)},
                5,
                ANGANG,
                true},
           Case{"exposed and concealed: not two ming",
                {jiang(5), shunzi(14), shunzi(23)},
                {mingGang(1), anGang(28)},
                5,
                TWO_MINGGANGS,
                false},
           Case{"exposed and concealed: not two an",
                {jiang(5), shunzi(14), shunzi(23)},
                {mingGang(1), anGang(28)},
                5,
                TWO_ANGANGS,
                false},
           Case{"three pungs one claimed on the win are three concealed",
                {jiang(5), anKe(1), anKe(14), anKe(27)},
                {chow(20, 21, 22)},
                27,
                TWO_ANKES,
                false},
           Case{"seven pairs of one suit are a full flush",
                {jiang(1), jiang(2), jiang(3), jiang(5), jiang(6), jiang(8), jiang(9)},
                {},
                9,
                FULL_FLUSH,
                true},
           Case{"seven honour pairs are no all honours",
                {jiang(28), jiang(29), jiang(30), jiang(31), jiang(32), jiang(33), jiang(34)},
                {},
                34,
                ALL_HONORS,
                false},
           Case{"seven pairs have no single wait",
                {jiang(1), jiang(2), jiang(3), jiang(5), jiang(6), jiang(8), jiang(9)},
                {},
                9,
                SINGLE_WAIT,
                false},
           Case{"seven pairs have no 258 pair",
                {jiang(2), jiang(3), jiang(4), jiang(5), jiang(6), jiang(8), jiang(9)},
                {},
                9,
                JIANG258,
                false},
           Case{"seven shifted pairs",
                {jiang(12), jiang(13), jiang(14), jiang(15), jiang(16), jiang(17), jiang(18)},
                {},
                18,
                SEVEN_SHIFTED_PAIRS,
                true},
           Case{"shifted pairs must start at 3 or less",
                {jiang(13), jiang(14), jiang(15), jiang(16), jiang(17), jiang(18), jiang(10)},
                {},
                18,
                SEVEN_SHIFTED_PAIRS,
                false},
           Case{"pure terminal chows",
                {jiang(5), shunzi(2), shunzi(2), shunzi(8), shunzi(8)},
                {},
                5,
                PURE_TERMINAL_CHOWS,
                true},
           Case{"three-suited terminal chows",
                {jiang(5), shunzi(11), shunzi(17), shunzi(20), shunzi(26)},
                {},
                5,
                THREE_SUITED_TERMINAL_CHOWS,
                true},
           Case{"terminal chows need the pair's suit to be the third",
                {jiang(14), shunzi(11), shunzi(17), shunzi(20), shunzi(26)},
                {},
                14,
                THREE_SUITED_TERMINAL_CHOWS,
                false},
           Case{"four pure shifted chows by two",
                {jiang(28), shunzi(2), shunzi(4), shunzi(6), shunzi(8)},
                {},
                28,
                FOUR_PURE_SHIFTED_CHOWS,
                true},
           Case{"mixed straight",
                {jiang(28), shunzi(2), shunzi(14), shunzi(26), anKe(30)},
                {},
                28,
                MIXED_STRAIGHT,
                true},
           Case{"all types", {jiang(32), shunzi(2), shunzi(14), shunzi(26), anKe(30)}, {}, 32, ALL_TYPES, true},
           Case{"half flush", {jiang(32), shunzi(2), shunzi(5), shunzi(8), anKe(30)}, {}, 32, HALF_FLUSH, true},
           Case{
               "one voided suit", {jiang(32), shunzi(2), shunzi(14), anKe(5), anKe(30)}, {}, 32, ONE_VOIDED_SUIT, true},
           Case{"reversible tiles",
                {jiang(34), shunzi(21), shunzi(14), anKe(27), anKe(18)},
                {},
                34,
                REVERSIBLE_CARDS,
                true},
           Case{"bamboo 7 is not reversible",
                {jiang(34), shunzi(21), shunzi(15), anKe(27), anKe(18)},
                {},
                34,
                REVERSIBLE_CARDS,
                false},
           Case{"all fives", {jiang(5), shunzi(5), shunzi(14), shunzi(24), anKe(23)}, {}, 5, ALL_FIVES, true},
           Case{"triple ke", {jiang(28), anKe(4), anKe(13), anKe(22), shunzi(8)}, {}, 28, TRIPLE_KE, true},
           Case{"double ke", {jiang(28), anKe(4), anKe(13), shunzi(20), shunzi(8)}, {}, 28, DOUBLE_KE, true},
           Case{
               "short straight", {jiang(28), shunzi(2), shunzi(5), shunzi(20), anKe(30)}, {}, 28, SHORT_STRAIGHT, true},
           Case{"little three winds",
                {jiang(28), anKe(29), anKe(30), shunzi(20), shunzi(8)},
                {},
                28,
                LITTLE_THREE_WINDS,
                true},
           Case{"upper four", {jiang(6), anKe(16), shunzi(26), shunzi(25), anKe(9)}, {}, 6, UPPER_FOUR, true},
           Case{"lower four", {jiang(4), anKe(13), shunzi(21), shunzi(20), anKe(1)}, {}, 4, LOWER_FOUR, true},
       }) {
    // No hand tiles and no win facts are given, so the answers rest on the melds and the win tile
    // alone.
    const MjData d = MjData::createForTest(c.win, c.melds, c.group, {});
    EXPECT_EQ(matches(c.id, d), c.match) << c.name;
  }
}

// The nine knitted tiles are handed to the frame as an argument of their own and not among its
// melds, and the same frame without them must not match.
TEST(GuoBiaoScoringTest, KnittedStraightOnlyFromATestFrame) {
  // The ids are 1-4-7 of characters, 2-5-8 of bamboo and 3-6-9 of dots: three suits, with no
  // number used twice.
  const int nine[9] = {1, 4, 7, 11, 14, 17, 21, 24, 27};
  const PairData knitted = *PairData::createKnittedStraight(nine);
  const MjData withIt =
      MjData::createForTest(28, {}, std::vector<PairData>{jiang(28), anKe(30)}, {}, false, false, false, knitted);
  EXPECT_TRUE(matches(KNITTED_STRAIGHT, withIt));
  const MjData without = MjData::createForTest(28, {}, std::vector<PairData>{jiang(28), anKe(30)}, {});
  EXPECT_FALSE(matches(KNITTED_STRAIGHT, without));
  // The frame has a pung of west (30) and a pair of east (28), yet neither wind pattern matches;
  // LAST_CARD has no fact set to support it.
  for (int never : {PREVALENT_WIND, SEAT_WIND, FLOWER_CARD, LAST_CARD}) EXPECT_FALSE(matches(never, withIt)) << never;
}

// Fixes which melds go into each derived list and in what order: the hand's melds come first, then
// the declared ones.
TEST(GuoBiaoScoringTest, FrameDerivedSetsFollowTheMeldOrder) {
  const MjData d = MjData::createForTest(16, std::vector<PairData>{anGang(21), peng(4)},
                                         std::vector<PairData>{jiang(9), anKe(28), shunzi(16)}, {});
  // The hand gives 28, then the declared kong 21 and pung 4 follow in their own order. Kongs count
  // as kes.
  EXPECT_EQ(Ids(d.getAllKeCardData().begin(), d.getAllKeCardData().end()), (Ids{28, 21, 4}));
  // The concealed kong is among the concealed kes although it was declared, while the claimed pung
  // of 4 is left out.
  EXPECT_EQ(Ids(d.getAllAnKeCardData().begin(), d.getAllAnKeCardData().end()), (Ids{28, 21}));
  EXPECT_EQ(Ids(d.getAllGangCardData().begin(), d.getAllGangCardData().end()), (Ids{21}));
  // The kong of 21 is the one four. getFourCount includes kongs, although a concealed kong earns
  // no CARD_HOG in the scoring test above.
  EXPECT_EQ(d.getFourCount(), 1);
  EXPECT_FALSE(d.getIsJinGouGou());
  EXPECT_EQ(d.getAllPairData().front().getAction(), MjPairType::kJiang);
  // Works on a copy, so the frame checked so far keeps its melds.
  MjData pairOnly = d;
  pairOnly.setHandPairDataArr(std::vector<PairData>{jiang(9)});
  // The flag turns true once the hand's melds are down to the pair alone, with everything else
  // declared.
  EXPECT_TRUE(pairOnly.getIsJinGouGou());
  EXPECT_EQ(pairOnly.getAllGangCardData().size(), 1u);
  // The derived lists are renewed when the hand's melds are replaced: the pung of 28 drops out, so
  // three kes become two, while the declared kong stays.
  EXPECT_EQ(pairOnly.getAllKeCardData().size(), 2u);
}

// Builds scorers from a seat's context and checks which win facts follow from who acted last,
// whose tile it was and what the wall holds. Later contexts are copies with few fields changed, so
// each answer can be traced to those fields.
TEST(GuoBiaoScoringTest, TableFactsAndTheHeavenlyWin) {
  SeatWinContext ctx;
  ctx.winUid = 7;
  ctx.bankerUid = 7;
  ctx.lastAction = MjAction::kGameStart;
  ctx.lastActionUid = 7;
  // For a win on the seat's own draw the counts already include the drawn tile: fourteen tiles,
  // the last 5 being the draw.
  ctx.handCards = counts({1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 5});
  ctx.drawCard = 5;
  ctx.fromUid = 7;
  ctx.winCard = 5;
  auto banker = GuoBiaoMjData::createWithSeatData(ctx);
  ASSERT_TRUE(banker);
  EXPECT_TRUE(banker->getIsTianHu());
  EXPECT_TRUE(banker->getIsSelfDraw());

  // A waiting-tile preview right after the deal is not a heavenly win.
  SeatWinContext preview = ctx;
  preview.winUid = 8;
  // No seat gave the tile, and the hand goes back to thirteen tiles without a draw. The last
  // action is still kGameStart, so that action alone must not make the win heavenly.
  preview.fromUid = -1;
  preview.handCards = counts({1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9});
  preview.drawCard = 0;
  auto p = GuoBiaoMjData::createWithSeatData(preview);
  ASSERT_TRUE(p);
  EXPECT_FALSE(p->getIsTianHu());
  EXPECT_FALSE(p->getIsDiHu());
  EXPECT_FALSE(p->getIsRenHu());
  EXPECT_FALSE(p->getIsSelfDraw());

  // Earthly and human wins; robbing a kong takes precedence over a win after a kong discard.
  SeatWinContext later = preview;
  // A seat other than the banker wins on its own draw: fromUid equals winUid, and the drawn 5 is
  // in the counts again.
  later.lastAction = MjAction::kDraw;
  later.fromUid = 8;
  later.handCards = counts({1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 5});
  later.drawCard = 5;
  EXPECT_TRUE(GuoBiaoMjData::createWithSeatData(later)->getIsDiHu());
  // The only change is the discard already made, which is enough to end the chance of the earthly
  // win.
  later.winnerHasDiscarded = true;
  EXPECT_FALSE(GuoBiaoMjData::createWithSeatData(later)->getIsDiHu());
  SeatWinContext human = preview;
  // The winner is seat 8 and the tile comes from the banker's discard, fromUid 7, so the counts
  // stay at thirteen tiles.
  human.lastAction = MjAction::kDiscard;
  human.fromUid = 7;
  EXPECT_TRUE(GuoBiaoMjData::createWithSeatData(human)->getIsRenHu());
  human.lastAction = MjAction::kMingGang;
  // Both signs are present now, a kong as the last action and a win action after a kong discard.
  // Only the robbed kong may be reported.
  human.winAction = MjAction::kDiscardGangWin;
  const auto robbed = GuoBiaoMjData::createWithSeatData(human);
  EXPECT_TRUE(robbed->getIsRobbingGangs());
  EXPECT_FALSE(robbed->getIsDiscardGangWin());
  // The tile still comes from another seat, so an empty wall makes this a last-tile claim and not
  // a last-tile self-draw.
  human.wallEmpty = true;
  const auto last = GuoBiaoMjData::createWithSeatData(human);
  EXPECT_TRUE(last->getIsWinLastCardClaim());
  EXPECT_FALSE(last->getIsSelfDrawLastCard());

  SeatWinContext none = preview;
  // Both tile fields are cleared, so the context has no tile that could be taken as the win.
  none.winCard = 0;
  none.lastActionFirstCard = 0;
  EXPECT_FALSE(GuoBiaoMjData::createWithSeatData(none));
  SeatWinContext loser = preview;
  // East does not complete 1112345678999 of characters, so here there is a win tile but no winning
  // hand.
  loser.winCard = 28;
  EXPECT_FALSE(GuoBiaoMjData::createWithSeatData(loser));

  // A scorer kept after a win reports nothing of it once a later context does not win, whether
  // it has no win tile or its tiles do not win.
  for (const SeatWinContext& lost : {none, loser}) {
    GuoBiaoMjData kept;
    ASSERT_TRUE(kept.initWithSeatData(ctx));
    // The first win must have left points, or the zero after the second call would not show that
    // they were cleared.
    ASSERT_GT(kept.getAllPoint(), 0);
    EXPECT_FALSE(kept.initWithSeatData(lost));
    EXPECT_TRUE(kept.getPointDataArr().empty());
    EXPECT_EQ(kept.getAllPoint(), 0);
  }
}

// Checks the pattern records read from the table, the lookups by id and by name, and how a record
// strikes its mutex ids from a list.
TEST(GuoBiaoScoringTest, RecordsComeFromTheTable) {
  const auto row = GuoBiaoPointDataBase::create(SPECIAL_SEVEN_PAIRS);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->point, 168);
  // The mutex ids keep the table's order, which is not sorted: 21 stands before 20 and 64 comes
  // last.
  EXPECT_EQ(row->mutex, (Ids{15, 21, 20, 29, 65, 71, 88, 64}));
  // The ids end at 92, so a lookup past them gives an empty result and not a default record.
  EXPECT_FALSE(GuoBiaoPointDataBase::create(93));
  PointList list;
  for (int id : {20, 29, 88, 29, 90}) list.push(id);
  row->removeMutexFromList(list);
  // Each mutex entry strikes one copy only: 20, 88 and the first 29 go, while the second 29 stays
  // together with 90, which is not in the mutex list.
  EXPECT_EQ(ids(list), (Ids{29, 90}));
  const auto sevenPairs = *GuoBiaoPointDataBase::create(SEVEN_PAIRS);
  EXPECT_EQ(sevenPairs.tostring(), " 24番 | 29 | 七对");
  EXPECT_EQ(sevenPairs.toTable(), Value::map({{"id", 29}, {"name", "七对"}}));
  PointList two;
  two.push(57);
  two.push(72);
  EXPECT_EQ(MjCalculate::getAllPointId(two), (Ids{57, 72}));
  EXPECT_TRUE(MjCalculate::getAllPointId(PointList{}).empty());
  // The lookup goes by the exact className, so its unusual spelling has to be kept in step with
  // the table.
  EXPECT_EQ(GuoBiaoMjCalculate::getPointDataWithName("KeOfTerminalsOrhHonors")->className, "KeOfTerminalsOrhHonors");
  EXPECT_FALSE(GuoBiaoMjCalculate::getPointDataWithName(""));
  // Code that walks ids 1 to 92 uses the result without a check, so there must be no gap in the
  // range.
  for (int id = 1; id <= 92; ++id) EXPECT_TRUE(GuoBiaoMjCalculate::getPointDataWithId(id)) << id;
}

}  // namespace
}  // namespace mj::guo_biao_scoring_test

#ifndef MJ_RELEASE
namespace mj::guo_biao_scoring_test {
namespace {

// The pattern id the override reports, with 0 for no override. The source is a plain function
// without state of its own, so the test steers it through this variable.
int gOverride = 0;
int overrideSource() { return gOverride; }

// The override takes the place of the whole list of patterns, and the total follows from the
// overriding pattern alone.
TEST(GuoBiaoScoringTest, DebugOverrideReportsOnePattern) {
  // The source is installed on the class and not on one scorer, so it applies to every scorer used
  // until it is removed.
  GuoBiaoMjData::setTestWinPointSource(&overrideSource);
  const test::WinCase c{{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 23}, {}, 23};
  gOverride = PointIdConfig::ALL_KES;
  GuoBiaoMjData d;
  ASSERT_TRUE(d.initWithTiles(c.analysed(), c.held(), c.win, c.melds, c.facts));
  // The hand has a straight and no pung, so ALL_KES can only come from the override; its 6 points
  // replace the hand's own 22.
  EXPECT_EQ(test::ids(d.getPointDataArr()), (std::vector<int>{PointIdConfig::ALL_KES}));
  EXPECT_EQ(d.getAllPoint(), 6);
  gOverride = 0;
  GuoBiaoMjData plain;
  ASSERT_TRUE(plain.initWithTiles(c.analysed(), c.held(), c.win, c.melds, c.facts));
  // The source is still installed but answers 0, so the hand is scored by its tiles and gives 22,
  // as in the known hands above.
  EXPECT_EQ(plain.getAllPoint(), 22);
  // Removes the source so that tests run later in the same process do not go through it.
  GuoBiaoMjData::setTestWinPointSource(nullptr);
}

}  // namespace
}  // namespace mj::guo_biao_scoring_test
#endif
