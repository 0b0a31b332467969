/*
 * Scores GuiYang wins and checks the pattern list, the total, and the single table row the win is
 * charged by. Most tests hand tiles and win facts straight to a scorer and read the results
 * afterwards; one starts from the state of the table and lets the scorer work out the facts. Quick
 * questions about a hand still waiting for its tile are checked beside full scoring. Builds
 * without MJ_RELEASE also test a source that overrides the result.
 */
#include <gtest/gtest.h>

#include "app/configs/GYZJPointIdConfig.h"
#include "app/configs/fromExcel/MjGYZJPointConfig.h"
#include "app/models/seat/RulesTestSupport.h"
#include "app/models/seat/mjGuiYangZhuoJi/logic/GuiYangZhuoJiMjCalculate.h"
#include "app/models/seat/mjGuiYangZhuoJi/logic/GuiYangZhuoJiMjData.h"

namespace mj {
namespace {

using namespace test;
using namespace GYZJPointIdConfig;
using Ids = std::vector<int>;

// The total and the price of the charged row are separate figures. All pungs is 8 and ting adds
// 13, making 21, with nothing added for the win after a kong; the row for that combination, 2142,
// is priced at 23.
TEST(GuiYangScoringTest, HandsScoreOnePatternPlusTheWaysOfWinning) {
  WinFacts tingRobbed;
  tingRobbed.isTianTingHuPai = true;
  tingRobbed.isRobbingGangs = true;
  WinFacts tingAfterKong;
  tingAfterKong.isTianTingHuPai = true;
  tingAfterKong.isDiscardGangWin = true;
  struct Case {
    const char* name;
    WinCase hand;
    Ids points;
    int total;
    int row;
    int rowPoint;
  };
  // Four equal tiles count as two of the seven pairs: 1111 22 44 66 88 99. A hand with two such
  // fours still scores the one dragon pattern, 26.
  for (const Case& c : {
           Case{"plain hand on a discard",
                {{1, 2, 3, 4, 5, 6, 11, 12, 13, 15, 15, 16, 17}, {}, 18},
                {GYZJ_ALL_CHOWS},
                3,
                2005,
                3},
           Case{"plain hand self-drawn",
                {{1, 2, 3, 4, 5, 6, 11, 12, 13, 15, 15, 16, 17}, {}, 18, selfDrawn()},
                {GYZJ_ALL_CHOWS, GYZJ_SELF_DRAW},
                3,
                2200,
                3},
           Case{"full flush seven pairs, ting, robbing",
                {{1, 1, 2, 2, 4, 4, 5, 5, 7, 7, 8, 8, 9}, {}, 9, tingRobbed},
                {GYZJ_FULL_FLUSH_SEVEN_PAIRS, GYZJ_TIAN_TING_HU_PAI, GYZJ_QIANG_GANG_WIN},
                39,
                2135,
                120},
           Case{"all pungs self-drawn",
                {{1, 1, 1, 14, 14, 14, 27, 27, 27, 16}, {peng(3)}, 16, selfDrawn()},
                {GYZJ_ALL_KES, GYZJ_SELF_DRAW},
                8,
                2202,
                9},
           Case{"all pungs, ting, after a kong",
                {{1, 1, 1, 14, 14, 14, 27, 27, 27, 16}, {peng(3)}, 16, tingAfterKong},
                {GYZJ_ALL_KES, GYZJ_TIAN_TING_HU_PAI, GYZJ_DISCARD_GANG_WIN},
                21,
                2142,
                23},
           Case{"full flush dragon seven pairs",
                {{1, 1, 1, 1, 2, 2, 4, 4, 6, 6, 8, 8, 9}, {}, 9},
                {GYZJ_FULL_FLUSH_DRAGON_SEVEN_PAIRS},
                39,
                2012,
                39},
           Case{"dragon seven pairs",
                {{1, 1, 1, 1, 2, 2, 14, 14, 14, 14, 27, 27, 21}, {}, 21},
                {GYZJ_DRAGON_SEVEN_PAIRS},
                26,
                2011,
                26},
           Case{"full flush all pungs",
                {{1, 1, 1, 4, 4, 4, 7, 7, 7, 9}, {peng(3)}, 9},
                {GYZJ_FULL_FLUSH_KES},
                21,
                2008,
                21},
       }) {
    // A new scorer for each case, so no result can come from the case before.
    GuiYangZhuoJiMjData d;
    ASSERT_TRUE(d.initWithTiles(c.hand.analysed(), c.hand.held(), c.hand.win, c.hand.melds, c.hand.facts)) << c.name;
    EXPECT_EQ(ids(d.getPointDataArr()), c.points) << c.name;
    EXPECT_EQ(d.getAllPoint(), c.total) << c.name;
    EXPECT_EQ(d.getChargedRowId(), c.row) << c.name;
    EXPECT_EQ(MjGYZJPointConfig::row(c.row)->point, c.rowPoint) << c.name;
  }
}

TEST(GuiYangScoringTest, BigPatternAndWinPointReadTheGroups) {
  // 111 222 333 of characters: sequences first (plain hand), pungs second (all pungs).
  const TileCounts hand = counts({1, 1, 1, 2, 2, 2, 3, 3, 3, 14, 14, 14, 20});
  GuiYangZhuoJiMjData d;
  // Tile 20 completes the pair. The big-pattern question finds the pung reading, while the win
  // point stays at 3, the value of a plain hand.
  EXPECT_TRUE(d.getIsBigPoint(20, hand, {}));
  EXPECT_EQ(d.getWinPoint(20, hand, {}), 3);
  const TileCounts plain = counts({1, 2, 3, 4, 5, 6, 11, 12, 13, 15, 15, 16, 17});
  EXPECT_FALSE(d.getIsBigPoint(18, plain, {}));
  EXPECT_EQ(d.getWinPoint(18, plain, {}), 3);
  // Tile 21 completes nothing here, so the answers are no and 0.
  EXPECT_FALSE(d.getIsBigPoint(21, plain, {}));
  EXPECT_EQ(d.getWinPoint(21, plain, {}), 0);
  // Full scoring settles on the pung reading alone and does not list the plain pattern beside it.
  GuiYangZhuoJiMjData scored;
  ASSERT_TRUE(scored.initWithTiles(plus(hand, 20), hand, 20, {}, WinFacts{}));
  EXPECT_EQ(ids(scored.getPointDataArr()), (Ids{GYZJ_ALL_KES}));
}

TEST(GuiYangScoringTest, HeavenlyTingFromTheTable) {
  SeatWinContext ctx;
  ctx.winUid = 3;
  ctx.bankerUid = 1;
  ctx.fromUid = 2;
  ctx.lastAction = MjAction::kDiscard;
  ctx.handCards = counts({1, 2, 3, 4, 5, 6, 11, 12, 13, 15, 15, 16, 17});
  ctx.winCard = 18;
  // A non-dealer who wins before his first discard while nobody has melded.
  auto first = GuiYangZhuoJiMjData::createWithSeatData(ctx);
  ASSERT_TRUE(first);
  EXPECT_EQ(ids(first->getPointDataArr()), (Ids{GYZJ_ALL_CHOWS, GYZJ_TIAN_TING_HU_PAI}));
  // Once he has discarded, the same win loses the ting bonus. Declaring ting brings it back below:
  // 3 for the hand plus 13 makes 16.
  ctx.winnerHasDiscarded = true;
  EXPECT_EQ(ids(GuiYangZhuoJiMjData::createWithSeatData(ctx)->getPointDataArr()), (Ids{GYZJ_ALL_CHOWS}));
  ctx.winnerDidTing = true;
  EXPECT_EQ(GuiYangZhuoJiMjData::createWithSeatData(ctx)->getAllPoint(), 16);
  // A win on the draw after a kong is a plain self-draw.
  ctx.winnerDidTing = false;
  ctx.lastAction = MjAction::kGangDraw;
  // The tile now comes from the winner's own seat. His earlier discard still stands and the
  // declaration was cleared, so no ting pattern joins the list.
  ctx.fromUid = 3;
  EXPECT_EQ(ids(GuiYangZhuoJiMjData::createWithSeatData(ctx)->getPointDataArr()),
            (Ids{GYZJ_ALL_CHOWS, GYZJ_SELF_DRAW}));
}

}  // namespace
}  // namespace mj

#ifndef MJ_RELEASE
namespace mj {
namespace {

// Kept at namespace scope because the scorer is given a plain function, which cannot capture a
// local; the test changes the value between scorings.
int gOverride = 0;
int overrideSource() { return gOverride; }

TEST(GuiYangScoringTest, DebugOverrideReportsOneRow) {
  GuiYangZhuoJiMjData::setTestWinPointSource(&overrideSource);
  const test::WinCase plain{{1, 2, 3, 4, 5, 6, 11, 12, 13, 15, 15, 16, 17}, {}, 18};
  auto scored = [&] {
    GuiYangZhuoJiMjData d;
    d.initWithTiles(plain.analysed(), plain.held(), plain.win, plain.melds, plain.facts);
    return std::pair{test::ids(d.getPointDataArr()), d.getAllPoint()};
  };
  // A known row replaces both the list and the total, whatever the hand is worth by itself.
  gOverride = 2137;
  EXPECT_EQ(scored(), (std::pair{std::vector<int>{2137}, 159}));
  gOverride = 9999;  // no such row: the computed list stays
  EXPECT_EQ(scored(), (std::pair{std::vector<int>{2005}, 3}));
  // The source is set on the class, not on one scorer, so leaving it in place would reach into
  // tests that run later in the same program.
  GuiYangZhuoJiMjData::setTestWinPointSource(nullptr);
}

}  // namespace
}  // namespace mj
#endif
