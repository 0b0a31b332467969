// The smart draw: the wall tiles a player may draw (held-back tiles of prepared hands, the
// control of a dealt robot's wins), the level picked by the K row's weights over the levels that
// hold tiles, the sections of the levels, and the empty wall.
#include <gtest/gtest.h>

#include <map>

#include "ZnSmartTestSupport.h"
#include "app/mahjong-zn/zn/base/data_zn_levels.h"
#include "app/models/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatData.h"
#include "app/models/seat/mjRaVarav/RaVaravSeatData.h"

namespace mj::zn {
namespace {

using namespace testing;

int copiesOf(const ZnTileList& list, int id) { return static_cast<int>(std::count(list.begin(), list.end(), id)); }

class ZnDrawTest : public ZnTableTest {
 protected:
  // The user discarded the 34; robot 1 may draw. Robot 2 may carry a prepared hand.
  template <class T = SeatData>
  std::shared_ptr<T> drawTable(int wf, const std::string& r1, const std::string& r2Extra = "",
                               const std::string& userHand = "") {
    return table<T>(
        wf,
        {{kUser, 0,
          (userHand.empty() ? hand({28, 29, 30, 31, 32, 33, 28, 29, 30, 31, 32, 33, 5}) : userHand) + "," + params(4)},
         {kR1, 0, r1},
         {kR2, 0, hand({14, 15, 16, 17, 18, 24, 25, 26, 27, 28, 29, 30, 34}) + r2Extra},
         {kR3, 0, hand({14, 15, 16, 17, 18, 24, 25, 26, 27, 31, 32, 33, 34})}},
        discardAction(kUser, 34, {kR1}));
  }
  ZnTileList allowed(SeatData& seat, std::int64_t uid) {
    auto d = zn(seat, uid);
    d->updateStatus(seat, player(seat, uid));
    return d->getEnableDrawCardList(seat, player(seat, uid));
  }
};

const std::string kNotReady = hand({1, 3, 7, 9, 11, 13, 19, 21, 23, 25, 27, 2, 8}) + "," + params(3);

TEST_F(ZnDrawTest, HeldBackCopiesAreTheFirstInWallOrder) {
  // Robot 2's prepared hand still needs two 5s (the user holds one, so three are in the wall).
  auto seat = drawTable(2, kNotReady, ",\"dealCards\":[5,5,14]");
  ASSERT_EQ(seat->getRemainCountWithCardId(5), 3);
  const ZnTileList list = allowed(*seat, kR1);
  EXPECT_EQ(copiesOf(list, 5), 1);
  EXPECT_EQ(static_cast<int>(list.size()), seat->getRemainCount() - 2);
  // Held back from everybody's draw, robot 2's own included.
  EXPECT_EQ(copiesOf(allowed(*seat, kR2), 5), 1);
}

TEST_F(ZnDrawTest, AllWallTilesAreAllowedWhenAllAreHeldBack) {
  auto seat = drawTable(2, kNotReady, ",\"dealCards\":[5,5,5]");
  trimWall(*seat, 3, {5});
  ASSERT_EQ(seat->getRemainCountWithCardId(5), 3);
  EXPECT_EQ(copiesOf(allowed(*seat, kR1), 5), 3);
}

TEST_F(ZnDrawTest, ADealtRobotsWinsKeepOthersFromWinningTiles) {
  // Robot 1 waits on 3 and 6, the user on 5 (a pair of 5s with the ends of his pungs);
  // robot 2 holds a prepared hand and still waits for a reserved 4.
  const std::string r1 =
      hand({4, 5, 10, 11, 12, 19, 20, 21, 22, 22, 22, 7, 7}) + "," + params(3, "\"isControlWin\":true");
  const std::string owed = ",\"dealCards\":[14,15,16],\"dealWinCards\":[4]," + params(1, "\"isControlWin\":true");
  const std::string user = hand({28, 28, 28, 29, 29, 29, 30, 30, 30, 31, 31, 31, 5});
  auto seat = drawTable(2, r1, owed, user);
  const ZnTileList list = allowed(*seat, kR1);
  for (int id : {3, 6, 5}) EXPECT_EQ(copiesOf(list, id), 0) << id;
  EXPECT_GT(copiesOf(list, 9), 0);
  // The dealt robot himself is kept from the user's tile only.
  const ZnTileList dealt = allowed(*seat, kR2);
  EXPECT_EQ(copiesOf(dealt, 5), 0);
  // Where players win more than once the control does not hold back winning tiles.
  auto more = drawTable<WinMoreSeatData>(3, r1, owed, user);
  const ZnTileList free = allowed(*more, kR1);
  EXPECT_EQ(copiesOf(free, 3), more->getRemainCountWithCardId(3));
  EXPECT_EQ(copiesOf(free, 5), more->getRemainCountWithCardId(5));
  // With nothing else left, the winning tiles are allowed after all.
  auto last = drawTable(2, r1, owed, user);
  trimWall(*last, 4, {3});
  EXPECT_EQ(copiesOf(allowed(*last, kR1), 3), 4);
}

TEST_F(ZnDrawTest, EveryCopyOfTheWallIsAllowedWhateverTheGamesTileSet) {
  // Hands of suited tiles only, valid in every game; the walls then hold the games' own tile sets.
  const std::vector<mj::test::SeatSpec> seats = {
      {kUser, 0, hand({1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4}) + "," + params(4)},
      {kR1, 0, hand({10, 11, 12, 13, 14, 15, 16, 17, 18, 10, 11, 12, 13}) + "," + params(3)},
      {kR2, 0, hand({19, 20, 21, 22, 23, 24, 25, 26, 27, 19, 20, 21, 22})},
      {kR3, 0, hand({5, 6, 7, 8, 9, 14, 15, 16, 17, 23, 24, 25, 26})}};
  const std::string last = discardAction(kUser, 9, {kR1});
  const std::vector<std::shared_ptr<SeatData>> tables = {table(2, seats, last), table<RaVaravSeatData>(3, seats, last),
                                                         table<GuiYangZhuoJiSeatData>(5, seats, last)};
  for (const auto& seat : tables) {
    ASSERT_TRUE(seat);
    const ZnTileList list = allowed(*seat, kR1);
    EXPECT_EQ(static_cast<int>(list.size()), seat->getRemainCount());
    for (int id = 1; id <= kMaxTileId; ++id) {
      EXPECT_EQ(copiesOf(list, id), seat->getRemainCountWithCardId(id))
          << "tile " << id << " of " << seat->getAllCardId().size();
    }
  }
}

TEST(ZnDrawLevels, ATileBelongsToTheSectionsThatHoldIt) {
  const std::vector<EvSection> sections = {{60, 100}, {30, 60}, {0, 30}, {-100, 0}};
  const ZnDrawCandidate candidates[] = {{1, 60}, {2, 59.99}, {3, 100}, {4, 0}, {5, -0.01}, {6, 30}, {6, 30}};
  auto ids = [&](int level) {
    const ZnTileList l = data_zn::getEvaluationTableListWithLevel(sections, candidates, level);
    return std::vector<int>(l.begin(), l.end());
  };
  EXPECT_EQ(ids(1), (std::vector<int>{1}));
  EXPECT_EQ(ids(2), (std::vector<int>{2, 6, 6}));
  EXPECT_EQ(ids(3), (std::vector<int>{4}));
  EXPECT_EQ(ids(4), (std::vector<int>{5}));
  EXPECT_TRUE(ids(5).empty());
  EXPECT_TRUE(data_zn::getEvaluationTableListWithLevel({}, candidates, 1).empty());
}

TEST(ZnDrawTilesTest, ACopyIsFoundByItsPlaceInTheListedOrder) {
  // Two copies of 3, one of 5, three of 27; the 9 is not allowed.
  ZnDrawTiles tiles;
  tiles.counts[3] = 2;
  tiles.counts[5] = 1;
  tiles.counts[27] = 3;
  TileMask low{};
  low.set(3);
  low.set(5);
  low.set(9);
  struct Case {
    bool highestFirst;
    TileMask among;
    std::vector<int> listed;
  };
  const Case cases[] = {
      {false, tiles.tiles(), {3, 3, 5, 27, 27, 27}},
      {true, tiles.tiles(), {27, 27, 27, 5, 3, 3}},
      {false, low, {3, 3, 5}},
      {true, low, {5, 3, 3}},
      {true, TileMask{}, {}},
  };
  for (const Case& c : cases) {
    tiles.highestFirst = c.highestFirst;
    const ZnTileList list = tiles.list(c.among);
    EXPECT_EQ(std::vector<int>(list.begin(), list.end()), c.listed);
    ASSERT_EQ(tiles.countIn(c.among), static_cast<int>(c.listed.size()));
    for (std::size_t n = 0; n < c.listed.size(); ++n)
      EXPECT_EQ(tiles.nthIn(c.among, static_cast<int>(n)), c.listed[n]) << n;
    EXPECT_EQ(tiles.nthIn(c.among, static_cast<int>(c.listed.size())), 0) << "past the last copy";
  }
}

class ZnDrawWeightsTest : public ZnDrawTest {
 protected:
  void SetUp() override {
    ZnDrawTest::SetUp();
    // A third copy of a held pair is the best draw; any other tile is of no use (0 to 30).
    setModule("wf02_card_ev_config", parse(R"({"CHENG_KE": {"normalSelfEv": 100}, "OTHER": {"normalSelfEv": 5},
                                                "ZI_MO": {}, "TONG_HUA": {}})"));
  }
  // Robot 1 (bad level: his own values only) holds pairs of 1, 9 and 19 and draws with `row`.
  std::shared_ptr<SeatData> pairsTable(const std::string& row) {
    return drawTable(2, hand({1, 1, 9, 9, 19, 19, 3, 7, 11, 13, 21, 23, 2}) + "," + params(4, "", row));
  }
};

TEST_F(ZnDrawWeightsTest, ALevelWithoutTilesIsNeverPicked) {
  auto seat = pairsTable(kRow({30, 50, 20, 0, 0}));
  auto d = zn(*seat, kR1);
  int best = 0;
  const int draws = 1000;
  for (int i = 0; i < draws; ++i) {
    const int tile = d->getZnDrawCard(*seat, player(*seat, kR1));
    ASSERT_GT(seat->getRemainCountWithCardId(tile), 0);
    best += (tile == 1 || tile == 9 || tile == 19) ? 1 : 0;
  }
  EXPECT_NEAR(best, draws * 30 / 50, 60);
}

TEST_F(ZnDrawWeightsTest, WeightsOfOneLevelAndOfNone) {
  auto onlyBest = pairsTable(kRow({100, 0, 0, 0, 0}));
  for (int i = 0; i < 50; ++i) {
    const int tile = zn(*onlyBest, kR1)->getZnDrawCard(*onlyBest, player(*onlyBest, kR1));
    EXPECT_TRUE(tile == 1 || tile == 9 || tile == 19) << tile;
  }
  // Every weight 0: any allowed tile, the pair tiles as rare as their copies.
  auto none = pairsTable(kRow({0, 0, 0, 0, 0}));
  int pairTiles = 0;
  for (int i = 0; i < 400; ++i) {
    const int tile = zn(*none, kR1)->getZnDrawCard(*none, player(*none, kR1));
    ASSERT_GT(none->getRemainCountWithCardId(tile), 0);
    pairTiles += (tile == 1 || tile == 9 || tile == 19) ? 1 : 0;
  }
  const double share = 6.0 / none->getRemainCount();
  EXPECT_NEAR(pairTiles, 400 * share, 30);
}

TEST_F(ZnDrawWeightsTest, APickedLevelDrawsFromEveryTileOfIt) {
  // Tile 1 is judged first and fills the best level at once: a pick of the best level must still
  // draw from all three pair tiles, not from those judged before the pick alone.
  struct Case {
    std::initializer_list<int> weights;
    bool onlyPairTiles;
  };
  const Case cases[] = {
      {{100, 0, 0, 0, 0}, true},
      {{100, 0, 0, 0, 100}, false},
      {{0, 0, 0, 0, 100}, false},
  };
  for (const Case& c : cases) {
    auto seat = pairsTable(kRow(c.weights));
    std::map<int, int> drawn;
    const int draws = 300;
    for (int i = 0; i < draws; ++i) {
      const int tile = zn(*seat, kR1)->getZnDrawCard(*seat, player(*seat, kR1));
      ASSERT_GT(seat->getRemainCountWithCardId(tile), 0);
      ++drawn[tile];
    }
    const int pairTiles = drawn[1] + drawn[9] + drawn[19];
    for (int id : {1, 9, 19}) EXPECT_GT(drawn[id], 0) << "tile " << id << ", random weight " << *(c.weights.end() - 1);
    if (c.onlyPairTiles) {
      EXPECT_EQ(pairTiles, draws);
    } else {
      EXPECT_LT(pairTiles, draws) << "the random level draws from every allowed tile";
    }
  }
}

TEST_F(ZnDrawWeightsTest, ALevelTheRowGivesNoSectionHoldsNoTile) {
  // The pair tiles are worth 100 or more to robot 1, every other tile 5.
  struct Case {
    const char* sections;
    std::initializer_list<int> weights;
    bool onlyPairTiles;
  };
  const Case cases[] = {
      {R"([{"min":60,"max":100000}])", {100, 0, 0, 0, 0}, true},
      {R"([{"min":-100000,"max":0},{"min":60,"max":100000}])", {0, 100, 0, 0, 0}, true},
      // The good level has no section: only the random level is left to pick.
      {R"([{"min":60,"max":100000}])", {0, 100, 0, 0, 1}, false},
      {R"([])", {100, 100, 100, 100, 1}, false},
  };
  for (const Case& c : cases) {
    std::string row = kRow(c.weights);
    const std::string fourSections = R"([{"min":60,"max":100000},{"min":30,"max":60},{"min":0,"max":30},)"
                                     R"({"min":-100000,"max":0}])";
    row.replace(row.find(fourSections), fourSections.size(), c.sections);
    auto seat = pairsTable(row);
    int pairTiles = 0;
    const int draws = 200;
    for (int i = 0; i < draws; ++i) {
      const int tile = zn(*seat, kR1)->getZnDrawCard(*seat, player(*seat, kR1));
      ASSERT_GT(seat->getRemainCountWithCardId(tile), 0);
      pairTiles += (tile == 1 || tile == 9 || tile == 19) ? 1 : 0;
    }
    if (c.onlyPairTiles) {
      EXPECT_EQ(pairTiles, draws) << c.sections;
    } else {
      EXPECT_LT(pairTiles, draws / 2) << c.sections;
    }
  }
}

TEST_F(ZnDrawTest, AnEmptyWallGivesNoTile) {
  auto seat = drawTable(2, kNotReady);
  trimWall(*seat, 0);
  EXPECT_EQ(zn(*seat, kR1)->getZnDrawCard(*seat, player(*seat, kR1)), 0);
  EXPECT_TRUE(allowed(*seat, kR1).empty());
}

}  // namespace
}  // namespace mj::zn
