/*
 * Checks the points and totals of RaVarav hands at three levels: a bare point list, a whole hand
 * given as tiles and melds, and hand data built from a seat context. The helper score() runs a
 * hand through one RaVaravMjData and reads the win flag, points and total from it. Points are
 * compared in order and with repeats, so a reordered list fails even when the total is right. The
 * last test changes one context step by step, so its checks depend on the order of its lines.
 */
#include <gtest/gtest.h>

#include "app/configs/SCPointIdConfig.h"
#include "app/models/seat/RulesTestSupport.h"
#include "app/models/seat/mjRaVarav/logic/RaVaravMjCalculate.h"
#include "app/models/seat/mjRaVarav/logic/RaVaravMjData.h"

namespace mj::ra_varav_scoring_test {
namespace {

using namespace test;
using namespace SCPointIdConfig;
using Ids = std::vector<int>;

struct Scored {
  bool win = false;
  Ids points;
  std::int64_t total = 0;
};

Scored score(const WinCase& c, int lack = 3) {
  RaVaravMjData d;
  Scored s;
  s.win = d.initWithTiles(c.analysed(), c.held(), c.win, c.melds, c.facts, lack);
  s.points = ids(d.getPointDataArr());
  s.total = d.getAllPoint();
  return s;
}

// Repeated ids are pushed as often as they are given, because a second SC_GEN has to double the
// total once more.
PointList list(std::initializer_list<int> idsIn) {
  PointList p;
  for (int id : idsIn) p.push(id);
  return p;
}

TEST(RaVaravScoringTest, MultiplierDoublesPerPoint) {
  struct Case {
    PointList points;
    std::int64_t multiplier;
  };
  // The totals multiply: SC_SELF_DRAW takes SC_ALL_CHOWS from 1 to 2, and a second SC_GEN takes 16
  // to 32. The empty list gives 1, the neutral value of a product, not 0.
  for (const Case& c : {Case{list({SC_ALL_CHOWS}), 1}, Case{list({SC_ALL_CHOWS, SC_SELF_DRAW}), 2},
                        Case{list({SC_FULL_FLUSH, SC_SELF_DRAW, SC_GEN}), 16},
                        Case{list({SC_DRAGON_SEVEN_PAIRS, SC_GEN}), 32}, Case{list({SC_18_CARD, SC_GANG_WIN}), 128},
                        Case{list({SC_FULL_FLUSH, SC_SELF_DRAW, SC_GEN, SC_GEN}), 32}, Case{list({}), 1}}) {
    EXPECT_EQ(RaVaravMjCalculate::calulateAllPoint(c.points), c.multiplier) << ids(c.points).size();
  }
}

TEST(RaVaravScoringTest, HandsScoreOneHandPatternAndTheirAdditions) {
  WinFacts gangDraw = selfDrawn();
  // This win is self-drawn as well, yet its row expects SC_GANG_WIN without SC_SELF_DRAW.
  gangDraw.isGangWin = true;
  WinFacts robbed;
  robbed.isRobbingGangs = true;
  WinFacts afterKong;
  afterKong.isDiscardGangWin = true;
  WinFacts heavenly = selfDrawn();
  heavenly.isTianHu = true;
  struct Case {
    const char* name;
    WinCase hand;
    Ids points;
    std::int64_t total;
  };
  for (const Case& c : {
           // Held tiles, three per meld (a kong too) and the winning tile make 14, so a row with
           // four melds holds one tile. Ids run in nines per suit: 14 is the 5 of the second suit
           // and 26 the 8 of the third. In the dragon seven pairs row one four belongs to the
           // pattern and the other adds SC_GEN.
           Case{"full flush self-drawn with one four",
                {{1, 1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9}, {}, 9, selfDrawn()},
                {SC_FULL_FLUSH, SC_SELF_DRAW, SC_GEN},
                16},
           Case{"full flush self-drawn with two fours",
                {{1, 1, 1, 1, 2, 3, 7, 8, 9, 9, 9, 9, 5}, {}, 5, selfDrawn()},
                {SC_FULL_FLUSH, SC_SELF_DRAW, SC_GEN, SC_GEN},
                32},
           Case{"dragon seven pairs with two fours",
                {{1, 1, 1, 1, 2, 2, 14, 14, 14, 14, 27, 27, 21}, {}, 21},
                {SC_DRAGON_SEVEN_PAIRS, SC_GEN},
                32},
           Case{"full flush seven pairs with a four",
                {{1, 1, 1, 1, 2, 2, 4, 4, 6, 6, 8, 8, 9}, {}, 9},
                {SC_FULL_FLUSH_DRAGON_SEVEN_PAIRS},
                32},
           Case{"four kongs on the draw after the last",
                {{5}, {mingGang(2), anGang(12), chowGang(22), mingGang(8)}, 5, gangDraw},
                {SC_18_CARD, SC_GANG_WIN},
                128},
           Case{"golden hook of 2, 5 and 8", {{5}, {peng(2), peng(14), peng(26), peng(11)}, 5}, {SC_258_JINGOUGOU}, 16},
           Case{"golden hook of one suit",
                {{5}, {peng(2), peng(3), peng(7), peng(9)}, 5},
                {SC_FULL_FLUSH_JINGOUGOU},
                16},
           Case{"golden hook with every meld holding 1 or 9",
                {{19}, {peng(1), peng(9), peng(10), chow(25, 26, 27)}, 19},
                {SC_OUTSIDE_HAND},
                4},
           Case{"plain golden hook", {{19}, {peng(3), peng(4), peng(10), chow(25, 26, 27)}, 19}, {SC_JINGOUGOU}, 4},
           Case{"plain hand robbing a kong",
                {{1, 2, 3, 4, 5, 6, 11, 12, 13, 15, 15, 16, 17}, {}, 18, robbed},
                {SC_ALL_CHOWS, SC_QIANG_GANG_WIN},
                2},
           Case{"plain hand on a discard after a kong",
                {{1, 2, 3, 4, 5, 6, 11, 12, 13, 15, 15, 16, 17}, {}, 18, afterKong},
                {SC_ALL_CHOWS, SC_DISCARD_GANG_WIN},
                2},
           Case{"heavenly win",
                {{1, 2, 3, 4, 5, 6, 11, 12, 13, 15, 15, 16, 17}, {}, 18, heavenly},
                {SC_TIAN_HU, SC_SELF_DRAW},
                64},
       }) {
    const Scored s = score(c.hand);
    EXPECT_TRUE(s.win) << c.name;
    EXPECT_EQ(s.points, c.points) << c.name;
    EXPECT_EQ(s.total, c.total) << c.name;
  }
}

TEST(RaVaravScoringTest, NotAWinAndTableFacts) {
  // With 15, 15 as the pair, 16 and 17 wait for 15 or 18; 21 completes nothing.
  EXPECT_FALSE(score({{1, 2, 3, 4, 5, 6, 11, 12, 13, 15, 15, 16, 17}, {}, 21}).win);
  // A waiting-tile preview is never self-won.
  SeatWinContext ctx;
  ctx.winUid = 3;
  ctx.bankerUid = 1;
  ctx.fromUid = -1;
  ctx.lastAction = MjAction::kGameStart;
  ctx.handCards = counts({1, 2, 3, 4, 5, 6, 11, 12, 13, 15, 15, 16, 17});
  ctx.winCard = 18;
  ctx.lack = 3;
  const auto preview = RaVaravMjData::createWithSeatData(ctx);
  ASSERT_TRUE(preview);
  EXPECT_EQ(ids(preview->getPointDataArr()), (Ids{SC_ALL_CHOWS}));
  // The banker's self-drawn win on the deal.
  ctx.winUid = 1;
  ctx.fromUid = 1;
  // The hand now holds all 14 tiles, the drawn 18 included, while the preview's 13 leave the win
  // card out. Winner, source and banker are all uid 1.
  ctx.handCards = counts({1, 2, 3, 4, 5, 6, 11, 12, 13, 15, 15, 16, 17, 18});
  ctx.drawCard = 18;
  const auto banker = RaVaravMjData::createWithSeatData(ctx);
  ASSERT_TRUE(banker);
  EXPECT_EQ(ids(banker->getPointDataArr()), (Ids{SC_TIAN_HU, SC_SELF_DRAW}));
  // The draw after a kong is no self-draw addition.
  ctx.lastAction = MjAction::kGangDraw;
  // Only the last action differs from the banker's win above, and that alone removes SC_TIAN_HU.
  EXPECT_EQ(ids(RaVaravMjData::createWithSeatData(ctx)->getPointDataArr()), (Ids{SC_ALL_CHOWS, SC_GANG_WIN}));
}

}  // namespace
}  // namespace mj::ra_varav_scoring_test
