// The kong, ready, pung and chow decisions: the hand-shape tests, the live-tile comparisons of
// a ready player by game type, the shapes a player who is not ready keeps, and the big-hand aims.
#include <gtest/gtest.h>

#include "ZnSmartTestSupport.h"
#include "app/mahjong-zn/utils/util_operate.h"
#include "app/mahjong-zn/zn/base/data_zn_levels.h"

namespace mj::zn {
namespace {

using namespace testing;
namespace OS = OPERATE_STATUS;

TileCounts countsOf(std::initializer_list<int> ids) {
  TileCounts c{};
  for (int id : ids) ++c[static_cast<std::size_t>(id)];
  return c;
}

TEST(ZnMeldShapes, AimFits) {
  struct Case {
    std::initializer_list<int> hand;
    int flush;
    bool qdz, pph, fits;
  };
  const Case cases[] = {
      {{2, 2, 5, 5, 7, 7, 11, 11, 12, 12, 20, 20, 21}, 0, true, false, true},
      {{2, 2, 5, 5, 7, 7, 11, 11, 13, 15, 20, 20, 20}, 0, true, false, false},
      {{2, 2, 5, 5, 7, 7, 7, 7, 11, 11, 20, 20, 21}, 0, true, false, true},  // four copies are two pairs
      {{2, 2, 2, 5, 5, 5, 7, 7, 11, 11, 20, 20, 20}, 0, false, true, true},
      {{2, 2, 2, 5, 5, 5, 7, 8, 11, 11, 20, 20, 20}, 0, false, true, false},      // two single tiles
      {{2, 2, 2, 2, 5, 5, 5, 7, 11, 11, 20, 20, 20}, 0, false, true, false},      // four of a tile
      {{2, 2, 7, 7, 11, 11, 20, 20, 20, 25, 25, 25, 26}, 0, false, true, false},  // three pairs
      {{2, 3, 4, 5}, 1, false, false, true},
      {{2, 3, 4, 5}, 3, false, false, true},  // whatever suit the aim names
      {{2, 3, 4, 12}, 1, false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(data_zn::checkZuodapai(countsOf(c.hand), c.flush, c.qdz, c.pph), c.fits) << *c.hand.begin() << " ...";
  }
}

TEST(ZnMeldShapes, EdgeAndClosedWaitsLeftBehind) {
  struct Case {
    const char* what;
    std::initializer_list<int> hand;
    int tile, n;
    bool leaves;
  };
  const Case cases[] = {
      {"4 and 6 would wait on the 5 taken", {4, 5, 5, 5, 6}, 5, 3, true},
      {"a 7 beside them", {4, 5, 5, 5, 6, 7}, 5, 3, false},
      {"a pung keeps a copy", {4, 5, 5, 5, 6}, 5, 2, false},
      {"a pung of the last two", {4, 5, 5, 6}, 5, 2, true},
      {"an added kong of the only copy", {4, 5, 6}, 5, 1, true},
      {"1-2 wait on 3", {1, 2, 3}, 3, 1, true},
      {"8-9 wait on 7", {7, 8, 9}, 7, 1, true},
      {"two 2s", {1, 2, 2, 3}, 3, 1, false},
      {"a 3 far below", {3, 4, 5, 6}, 5, 1, false},
      {"another suit does not count", {4, 5, 6, 13}, 5, 1, true},
      {"honours", {28, 28, 28}, 28, 3, false},
  };
  for (const Case& c : cases) EXPECT_EQ(data_zn::checkWillBeBiankan(countsOf(c.hand), c.tile, c.n), c.leaves) << c.what;
}

TEST(ZnMeldShapes, ALoneClaimedTile) {
  struct Case {
    const char* what;
    std::initializer_list<int> hand;
    int tile, own1, own2;
    bool alone;
  };
  const Case cases[] = {
      {"the left chow leaves the 5 alone", {5, 6, 7, 1}, 5, 6, 7, true},
      {"a 3 stays beside it", {3, 5, 6, 7}, 5, 6, 7, false},
      {"no copy of the tile", {6, 7, 9}, 5, 6, 7, false},
      {"two copies", {5, 5, 6, 7}, 5, 6, 7, false},
      {"the middle chow leaves a 6 two above", {4, 5, 6, 7, 6}, 5, 4, 6, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(data_zn::checkWillBeAlone(countsOf(c.hand), c.tile, c.own1, c.own2), c.alone) << c.what;
  }
}

class ZnMeldTest : public ZnTableTest {
 protected:
  // The user has just discarded `tile` (kept in his discards); robot 1, next, holds `r1`.
  std::shared_ptr<SeatData> claimTable(int wf, int tile, const std::string& r1, int level = 3) {
    return table(wf,
                 {{kUser, 0,
                   hand({28, 29, 30, 31, 32, 33, 34, 28, 29, 30, 31, 32, 33}) +
                       ",\"outList\":[{\"card\":" + std::to_string(tile) + "}]"},
                  {kR1, 0, r1 + "," + params(level)},
                  {kR2, 0, hand({14, 15, 16, 17, 18, 24, 25, 26, 27, 28, 29, 30, 34})},
                  {kR3, 0, hand({14, 15, 16, 17, 18, 24, 25, 26, 27, 31, 32, 33, 34})}},
                 discardAction(kUser, tile, {kR1}));
  }
  // Robot 1's turn after drawing `drawn`.
  std::shared_ptr<SeatData> turnTable(int wf, const std::string& r1, int drawn, int level = 3) {
    return table(wf,
                 {{kUser, 0, hand({28, 29, 30, 31, 32, 33, 34, 28, 29, 30, 31, 32, 33})},
                  {kR1, 0, r1 + ",\"draw\":" + std::to_string(drawn) + "," + params(level)},
                  {kR2, 0, hand({14, 15, 16, 17, 18, 24, 25, 26, 27, 28, 29, 30, 34})},
                  {kR3, 0, hand({14, 15, 16, 17, 18, 24, 25, 26, 27, 31, 32, 33, 34})}},
                 drawAction(kR1, drawn), kR1);
  }
  // Asks one handler of robot 1's object with his open operations.
  std::optional<ZnOperate> ask(SeatData& seat, ZnHandler handler, ZnOperateRecord* out = nullptr) {
    auto d = zn(seat, kR1);
    auto& p = player(seat, kR1);
    d->updateStatus(seat, p);
    ZnOperates ops = util_zn_game::getOperates(seat, p);
    EXPECT_TRUE(ops.record);
    if (!ops.record) return std::nullopt;
    auto answer = ((*d).*handler)(seat, p, *ops.record, d->getData().get());
    if (out) *out = *ops.record;
    return answer;
  }
  // Leaves `count` copies of `id` in the wall.
  static void leaveInWall(SeatData& seat, int id, int count) {
    while (seat.getRemainCountWithCardId(id) > count && seat.removeRemainCard(id)) {}
    ASSERT_EQ(seat.getRemainCountWithCardId(id), count);
  }
};

// Robot 1 waits on 7 and 8 with 8-9-9-9; the kong of the 9s leaves him waiting on the 8 only.
const std::string kKongShape = hand({8, 9, 9, 9, 11, 12, 13, 21, 22, 23, 1, 1, 1});

TEST_F(ZnMeldTest, AReadyPlayersKongByTheLiveTilesItCosts) {
  struct Case {
    const char* what;
    int wf;
    int live7, live8;  // live 7s are lost with the kong
    bool kongs;
  };
  const Case cases[] = {
      {"FengKuang: 5 to 3 keeps it", 4, 2, 3, true},       {"FengKuang: 5 to 2 drops it", 4, 3, 2, false},
      {"ErRen: one tile less drops it", 1, 1, 3, false},   {"ErRen: unchanged keeps it", 1, 0, 3, true},
      {"DaZhong: one tile less drops it", 2, 1, 3, false}, {"GuiYang: a loss of 4 drops it", 5, 4, 3, false},
      {"GuiYang: a loss of 3 keeps it", 5, 3, 3, true},    {"GuiYang: from 2 to none drops it", 5, 2, 0, false},
  };
  for (const Case& c : cases) {
    auto seat = claimTable(c.wf, 9, kKongShape);
    leaveInWall(*seat, 7, c.live7);
    leaveInWall(*seat, 8, c.live8);
    ZnOperateRecord record;
    const auto answer = ask(*seat, &data_zn::gang, &record);
    EXPECT_EQ(answer.has_value(), c.kongs) << c.what;
    if (answer) {
      EXPECT_EQ(answer->status, OS::ZHI_GANG) << c.what;
      EXPECT_EQ(answer->card, 9) << c.what;
    }
  }
}

TEST_F(ZnMeldTest, GuiYangKeepsAKongOfTheChickenWhileAWaitRemains) {
  // 10-10-10-11 waits on 11 and 12; the kong of the 10s leaves the 11 only (a loss of 4).
  const std::string chicken = hand({10, 10, 10, 11, 2, 3, 4, 21, 22, 23, 1, 1, 1});
  auto seat = claimTable(5, 10, chicken);
  leaveInWall(*seat, 11, 3);
  leaveInWall(*seat, 12, 4);
  EXPECT_TRUE(ask(*seat, &data_zn::gang));
  // The same shape on the one of dots loses the same four tiles and is dropped.
  auto dots = claimTable(5, 19, hand({19, 19, 19, 20, 2, 3, 4, 11, 12, 13, 1, 1, 1}));
  leaveInWall(*dots, 20, 3);
  leaveInWall(*dots, 21, 4);
  EXPECT_FALSE(ask(*dots, &data_zn::gang));
}

TEST_F(ZnMeldTest, APlayerNotReadyKeepsHisWaitShapes) {
  struct Case {
    const char* what;
    int wf;
    int tile;
    std::string r1;
    int wall;
    bool kongs;
  };
  const Case cases[] = {
      {"4-5-5-5-6: the kong of 5 would leave 4 and 6 waiting on it", 2, 5,
       hand({4, 5, 5, 5, 6, 11, 13, 21, 23, 1, 9, 19, 27}), 60, false},
      {"4-5-5-5-6-7: the 7 keeps the shape", 2, 5, hand({4, 5, 5, 5, 6, 7, 11, 13, 21, 23, 1, 9, 19}), 60, true},
      {"GuiYang, the chicken with a long wall", 5, 10, hand({10, 10, 10, 2, 4, 12, 13, 21, 23, 1, 3, 7, 9}), 40, true},
      {"GuiYang, the chicken with 33 left", 5, 10, hand({10, 10, 10, 2, 4, 12, 13, 21, 23, 1, 3, 7, 9}), 33, false},
  };
  for (const Case& c : cases) {
    auto seat = claimTable(c.wf, c.tile, c.r1);
    trimWall(*seat, c.wall);
    EXPECT_EQ(ask(*seat, &data_zn::gang).has_value(), c.kongs) << c.what;
  }
}

TEST_F(ZnMeldTest, TheAimsSteerKongsPungsAndChows) {
  // Robot 1 (good level, who aims) holds 4-5-5-5-6, not ready; the user discards a 5.
  const std::string shape = hand({4, 5, 5, 5, 6, 11, 13, 21, 23, 1, 9, 19, 27});
  struct Case {
    const char* what;
    std::string thresholds;
    bool kongs;
    bool pungs;
    bool chows;
  };
  const Case cases[] = {
      {"no aim", R"({})", false, true, true},
      {"all pungs: any kong, any pung", R"({"pph": 9})", true, true, false},
      {"seven pairs: no melds", R"({"qdz": 1})", false, false, false},
      {"a flush of characters: melds of characters only", R"({"qys": 7})", false, true, true},
  };
  for (const Case& c : cases) {
    resetEngine();
    auto seat = claimTable(2, 5, shape, 2);
    trimWall(*seat, 60);
    setModule("wf02_special_point_config", parse(std::string(R"({"60": )") + c.thresholds + "}"));
    EXPECT_EQ(ask(*seat, &data_zn::gang).has_value(), c.kongs) << c.what;
    EXPECT_EQ(ask(*seat, &data_zn::peng).has_value(), c.pungs) << c.what;
    EXPECT_EQ(ask(*seat, &data_zn::chi).has_value(), c.chows) << c.what;
  }
  // A flush of bamboo refuses melds of characters.
  resetEngine();
  auto bamboo = claimTable(2, 5, hand({4, 5, 5, 6, 10, 11, 12, 13, 14, 15, 16, 17, 18}), 2);
  trimWall(*bamboo, 60);
  setModule("wf02_special_point_config", parse(R"({"60": {"qys": 7}})"));
  EXPECT_FALSE(ask(*bamboo, &data_zn::peng));
  EXPECT_FALSE(ask(*bamboo, &data_zn::chi));
}

TEST_F(ZnMeldTest, PungsOfAReadyPlayerAndOfOneNotReady) {
  // Ready on 6 and 9 with 7-8 and a pair of 5s: the pung breaks the pair and leaves a single
  // wait on 7 or 8.
  const std::string ready = hand({5, 5, 7, 8, 11, 12, 13, 21, 22, 23, 24, 25, 26});
  auto many = claimTable(2, 5, ready);
  EXPECT_FALSE(ask(*many, &data_zn::peng)) << "8 live tiles before, 3 after";
  auto dead = claimTable(2, 5, ready);
  leaveInWall(*dead, 6, 0);
  leaveInWall(*dead, 9, 0);
  const auto taken = ask(*dead, &data_zn::peng);
  ASSERT_TRUE(taken) << "no live tile before: nothing lost";
  EXPECT_EQ(taken->status, OS::PENG);
  EXPECT_EQ(taken->card, 5);
  // Not ready: two of three copies keep a copy; the last two of a 4-5-5-6 leave a closed wait.
  EXPECT_TRUE(ask(*claimTable(2, 5, hand({4, 5, 5, 5, 6, 11, 13, 21, 23, 1, 3, 7, 9})), &data_zn::peng));
  EXPECT_FALSE(ask(*claimTable(2, 5, hand({4, 5, 5, 6, 11, 13, 21, 23, 1, 9, 19, 25, 27})), &data_zn::peng));
}

TEST_F(ZnMeldTest, ChowsOfAReadyPlayerAndOfOneNotReady) {
  // Ready on 6 and 9 (7-8, pair of 1s); a chow of the 5 with 3-4 leaves 7-8 and the 1s: a ready
  // hand after one discard, no gain of four live tiles.
  auto ready = claimTable(2, 5, hand({3, 4, 7, 8, 11, 12, 13, 21, 22, 23, 1, 1, 2}));
  EXPECT_FALSE(ask(*ready, &data_zn::chi));
  // Not ready: 5 with 6-7 would leave the one 5 alone; with a 3 two below it, it is taken.
  auto alone = claimTable(2, 5, hand({5, 6, 7, 11, 13, 21, 23, 1, 9, 19, 27, 2, 9}));
  EXPECT_FALSE(ask(*alone, &data_zn::chi)) << "the left chow leaves the held 5 alone";
  auto joined = claimTable(2, 5, hand({5, 6, 7, 3, 13, 21, 23, 1, 9, 19, 27, 11, 9}));
  const auto chow = ask(*joined, &data_zn::chi);
  ASSERT_TRUE(chow) << "a 3 stays beside the held 5";
  EXPECT_EQ(chow->status, OS::LEFT_CHI);
}

TEST_F(ZnMeldTest, EqualChowsPreferTheRightThenTheMiddle) {
  // 3-4 and 6-7 around the claimed 5 are mirror images: the left and right chows leave hands of
  // the same value, the middle one two lone tiles.
  auto seat = claimTable(2, 5, hand({3, 4, 6, 7, 11, 12, 13, 21, 23, 19, 27, 29, 31}), 4);
  const auto chow = ask(*seat, &data_zn::chi);
  ASSERT_TRUE(chow);
  EXPECT_EQ(chow->status, OS::RIGHT_CHI);
  // The bad level does not chow when ready (3-4 and a pair of 19s wait on 2 and 5).
  auto ready = claimTable(2, 5, hand({3, 4, 11, 12, 13, 21, 22, 23, 1, 1, 1, 19, 19}), 4);
  ASSERT_TRUE(player(*ready, kR1).getIsXiaJiao());
  EXPECT_FALSE(ask(*ready, &data_zn::chi));
}

TEST_F(ZnMeldTest, TheReadyDiscardDeclaresTingWithFourLiveTiles) {
  // Robot 1 drew a 34: without it he waits on 3 and 6.
  const std::string r1 = hand({1, 2, 3, 4, 5, 11, 12, 13, 21, 22, 23, 19, 19, 34});
  struct Case {
    const char* what;
    int wf;
    int live3, live6, wall;
    std::optional<StatusSet> answer;
  };
  const Case cases[] = {
      {"four live: ting", 2, 1, 3, 60, OS::TING},
      {"three live: a plain discard", 2, 0, 3, 60, OS::POP_CARD},
      {"none live in DaZhong", 2, 0, 0, 30, std::nullopt},
      {"none live elsewhere with a short wall", 3, 0, 0, 30, OS::POP_CARD},
      {"none live elsewhere with a long wall", 3, 0, 0, 40, std::nullopt},
      {"XueLiu, two live, long wall", 3, 1, 1, 40, std::nullopt},
      {"XueLiu, two live, short wall", 3, 1, 1, 33, OS::POP_CARD},
  };
  for (const Case& c : cases) {
    auto seat = turnTable(c.wf, r1, 34);
    leaveInWall(*seat, 3, c.live3);
    leaveInWall(*seat, 6, c.live6);
    trimWall(*seat, c.wall, {3, 6});
    const auto answer = ask(*seat, &data_zn::ting);
    EXPECT_EQ(answer.has_value(), c.answer.has_value()) << c.what;
    if (answer && c.answer) {
      EXPECT_EQ(answer->status, *c.answer) << c.what;
      EXPECT_EQ(answer->card, 34) << c.what;
    }
  }
}

TEST_F(ZnMeldTest, AFlushAimDiscardsWithoutTheDeclaration) {
  // A pure hand of characters after the discard of the drawn 34.
  const std::string pure = hand({1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 34});
  auto plain = turnTable(2, pure, 34, 3);
  const auto declared = ask(*plain, &data_zn::ting);
  ASSERT_TRUE(declared);
  EXPECT_EQ(declared->status, OS::TING);
  auto aiming = turnTable(2, pure, 34, 2);
  trimWall(*aiming, 60);
  setModule("wf02_special_point_config", parse(R"({"60": {"qys": 9}})"));
  const auto discarded = ask(*aiming, &data_zn::ting);
  ASSERT_TRUE(discarded);
  EXPECT_EQ(discarded->status, OS::POP_CARD);
  EXPECT_EQ(discarded->card, 34);
}

TEST_F(ZnMeldTest, TheReadyDiscardBecomesAnAddedKong) {
  // Robot 1 has a pung of 9 and drew the fourth: after it goes he waits on the 22.
  auto seat =
      turnTable(2, hand({2, 3, 4, 5, 6, 7, 11, 12, 13, 22, 9}) + ",\"pairList\":[{\"action\":7,\"cards\":[9]}]", 9);
  ZnOperateRecord record;
  const auto answer = ask(*seat, &data_zn::ting, &record);
  ASSERT_TRUE(data_zn::checkEnableWanGang(record, 9));
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, OS::WAN_GANG);
  EXPECT_EQ(answer->card, 9);
}

TEST_F(ZnMeldTest, ARowThatForbidsFeedingTheUserSkipsHisWinningTiles) {
  // The user waits on 31 and 34 (a pair of each); robot 1 stays ready by discarding either.
  const std::string r1 = hand({1, 2, 3, 11, 12, 13, 21, 22, 23, 19, 19, 19, 34, 31});
  auto seat = table(2,
                    {{kUser, 0, hand({6, 7, 8, 14, 15, 16, 24, 25, 26, 34, 34, 31, 31})},
                     {kR1, 0, r1 + ",\"draw\":31," + params(3, "", kRow({0, 0, 0, 0, 100}, 1))},
                     {kR2, 0, hand({14, 15, 16, 17, 18, 24, 25, 26, 27, 28, 29, 30, 33})},
                     {kR3, 0, hand({14, 15, 16, 17, 18, 24, 25, 26, 27, 28, 29, 30, 32})}},
                    drawAction(kR1, 31), kR1);
  auto d = zn(*seat, kR1);
  auto& p = player(*seat, kR1);
  d->updateStatus(*seat, p);
  ZnOperates ops = util_zn_game::getOperates(*seat, p);
  ASSERT_TRUE(ops.record);
  ASSERT_EQ(ops.record->tingList.size(), 2u);
  // Counting the wall, the row keeps him from giving the user either tile.
  EXPECT_TRUE(d->getMaxAmountForTingList(*seat, p, ops.record->tingList.view(), true).candidates.empty());
  EXPECT_FALSE(d->ting(*seat, p, *ops.record, d->getData().get()));
  // Counting the unseen copies, nothing is guarded.
  EXPECT_EQ(d->getMaxAmountForTingList(*seat, p, ops.record->tingList.view(), false).candidates.size(), 2u);
}

}  // namespace
}  // namespace mj::zn
