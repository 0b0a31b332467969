// The unit counts behind the normal form's win test and waits, and the waits they give held to
// those found by adding each tile in turn and asking the split table (MjFenZu), which splits
// runs by its own table and never reads the suit table or the unit counts.

#include <gtest/gtest.h>

#include <random>

#include "app/models/seat/RulesTestSupport.h"
#include "app/models/seat/mahjongLogic/HandUnits.h"
#include "app/models/seat/mahjongLogic/MjFenZu.h"
#include "app/models/seat/mahjongLogic/MjHandDataEx.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoMjHandData.h"

namespace mj {
namespace {

using namespace hand_units;

struct UnitCounts {
  int threeNPlusOne = 0, threeNPlusTwo = 0, stuck = 0, failing = 0;
};

UnitCounts countsOf(const HandUnits& u) {
  return {u.count(kThreeNPlusOne), u.count(kThreeNPlusTwo), u.count(kStuck), u.count(kFailing)};
}

TEST(HandUnitsTest, AnIdPastTheSuitsCountsAsItsCopiesSay) {
  struct Case {
    int copies;
    UnitCounts want;
  };
  // A pung or nothing is complete, a pair is 3n+2 tiles and complete, a single is completed by
  // its second copy, four copies by nothing.
  const Case cases[] = {
      {0, {0, 0, 0, 0}}, {1, {1, 0, 0, 1}}, {2, {0, 1, 0, 0}}, {3, {0, 0, 0, 0}}, {4, {1, 0, 1, 1}},
  };
  for (const Case& k : cases) {
    for (int id : {28, 31, 34, 35, 42}) {
      TileCounts c{};
      c[static_cast<std::size_t>(id)] = static_cast<std::uint8_t>(k.copies);
      const HandUnits u = handUnits(SuitShapes::shared().ofSuitsOfHand(c), countPlanes(c));
      const UnitCounts got = countsOf(u);
      EXPECT_EQ(got.threeNPlusOne, k.want.threeNPlusOne) << id << " x" << k.copies;
      EXPECT_EQ(got.threeNPlusTwo, k.want.threeNPlusTwo) << id << " x" << k.copies;
      EXPECT_EQ(got.stuck, k.want.stuck) << id << " x" << k.copies;
      EXPECT_EQ(got.failing, k.want.failing) << id << " x" << k.copies;
      EXPECT_EQ(u.lanes, idLanes(k.copies)) << id << " x" << k.copies;
      // Only a single is completed by one more tile, its own.
      EXPECT_EQ(u.failingWins.test(id), k.copies == 1) << id;
    }
  }
  // Every id counts on its own, whatever the others hold.
  struct Mix {
    std::initializer_list<int> ids;
    UnitCounts want;
    const char* why;
  };
  const Mix mixes[] = {
      {{28, 29, 30, 32, 32}, {3, 1, 0, 3}, "singles of three honours and a pair of a fourth"},
      {{28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42}, {15, 0, 0, 15}, "a single of every id"},
      {{28, 28, 30, 30, 31, 31, 33, 33, 35, 35, 36, 36, 42, 42}, {0, 7, 0, 0}, "seven pairs"},
      {{28, 28, 28, 28, 29, 29, 29, 29, 42, 42, 42, 42}, {3, 0, 3, 3}, "three fours"},
      {{28, 29, 30, 31, 31, 32, 32, 33, 33, 33, 34, 34, 34, 34, 42}, {5, 2, 1, 5}, "singles, pairs, a pung and a four"},
  };
  for (const Mix& m : mixes) {
    const TileCounts c = test::counts(m.ids);
    const UnitCounts got = countsOf(handUnits(SuitShapes::shared().ofSuitsOfHand(c), countPlanes(c)));
    EXPECT_EQ(got.threeNPlusOne, m.want.threeNPlusOne) << m.why;
    EXPECT_EQ(got.threeNPlusTwo, m.want.threeNPlusTwo) << m.why;
    EXPECT_EQ(got.stuck, m.want.stuck) << m.why;
    EXPECT_EQ(got.failing, m.want.failing) << m.why;
  }
}

TEST(HandUnitsTest, SuitsCountByTheirEntries) {
  struct Case {
    std::initializer_list<int> ids;
    UnitCounts want;
    const char* why;
  };
  const Case cases[] = {
      {{1, 2, 3}, {0, 0, 0, 0}, "a chow is complete"},
      {{1, 2, 3, 5, 5}, {0, 1, 0, 0}, "sets and a pair"},
      {{1, 2, 3, 5}, {1, 0, 0, 1}, "a single beside a chow"},
      {{1, 2, 3, 4, 5}, {0, 1, 0, 1}, "a chow and two in a row: one more tile makes two sets"},
      {{1, 2, 4, 5, 8}, {0, 1, 1, 1}, "two pieces and a stray: no one tile makes two sets"},
      {{1, 4, 7}, {0, 0, 1, 1}, "three tiles no one tile completes"},
      {{1, 4, 7, 11, 12, 13, 19, 19}, {0, 1, 1, 1}, "one suit stuck, one complete, one a pair"},
  };
  for (const Case& k : cases) {
    const TileCounts c = test::counts(k.ids);
    const UnitCounts got = countsOf(handUnits(SuitShapes::shared().ofSuitsOfHand(c), countPlanes(c)));
    EXPECT_EQ(got.threeNPlusOne, k.want.threeNPlusOne) << k.why;
    EXPECT_EQ(got.threeNPlusTwo, k.want.threeNPlusTwo) << k.why;
    EXPECT_EQ(got.stuck, k.want.stuck) << k.why;
    EXPECT_EQ(got.failing, k.want.failing) << k.why;
  }
}

bool evenCounts(const TileCounts& c) {
  for (std::size_t id = 1; id < c.size(); ++id)
    if (c[id] % 2 != 0) return false;
  return true;
}

// Seeded hands of 1 to 14 tiles: most built from sets and a pair less some tiles, the rest
// drawn at random, from the suits and the honours (flowers now and then).
TileCounts drawHand(std::mt19937& rng, int total) {
  auto draw = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  TileCounts c{};
  int held = 0;
  auto add = [&](int id) {
    if (held >= total || c[static_cast<std::size_t>(id)] >= 4) return;
    ++c[static_cast<std::size_t>(id)];
    ++held;
  };
  const int suits = draw(1, 3);
  auto anyTile = [&] {
    const int kind = draw(0, 19);
    if (kind == 0) return draw(35, 42);
    if (kind <= 4) return draw(28, 34);
    return 9 * (draw(1, suits) - 1) + draw(1, 9);
  };
  if (draw(0, 2) != 0) {
    for (int tries = 0; held + 3 <= total && tries < 20; ++tries) {
      const int t = anyTile();
      if (tile::isOrdinal(t) && tile::numOf(t) <= 7 && draw(0, 1) == 0) {
        if (c[t] < 4 && c[t + 1] < 4 && c[t + 2] < 4) add(t), add(t + 1), add(t + 2);
      } else if (c[static_cast<std::size_t>(t)] <= 1) {
        add(t), add(t), add(t);
      }
    }
  }
  for (int tries = 0; held < total && tries < 200; ++tries) add(anyTile());
  return c;
}

TEST(HandUnitsTest, WaitsAndWinsMatchTheSplitTableOnRandomHands) {
  std::mt19937 rng(20261230);
  const MjFenZu& fz = MjFenZu::shared();
  int hands = 0, waiting = 0, complete = 0;
  for (int round = 0; round < 12000; ++round) {
    const int total = 1 + 3 * (round % 5);  // 1, 4, 7, 10, 13
    const TileCounts hand = drawHand(rng, total);
    int held = 0;
    for (auto n : hand) held += n;
    if (held != total) continue;
    ++hands;
    const MjHandDataEx plain(hand);
    const GuoBiaoMjHandData guoBiao(hand);
    TileMask normal, withSpecial;
    for (int id = 1; id <= kMaxTileId; ++id) {
      if (hand[static_cast<std::size_t>(id)] >= 4) continue;
      const TileCounts with = test::plus(hand, id);
      const bool splits = fz.canSplitHand(with);
      // The win test of the normal form agrees with the split table on every hand one tile on.
      ASSERT_EQ(MjHandDataEx(with).getEnableWinForNormalGroup(), splits) << round << " + " << id;
      complete += splits ? 1 : 0;
      if (splits) normal.set(id);
      const MjHandDataEx analysed(with);
      const bool special = total == 13 && (evenCounts(with) || analysed.getIsThirteenOrphans() ||
                                           analysed.getHonorsAndKnittedCardMark() != 0);
      if (splits || special) withSpecial.set(id);
    }
    ASSERT_EQ(plain.getEnableWinMask(), normal) << round;
    ASSERT_EQ(plain.getEnableWinCardDataArrForNormal(), normal) << round;
    ASSERT_EQ(guoBiao.getEnableWinMask(), withSpecial) << round;
    waiting += normal.empty() ? 0 : 1;
  }
  // Most hands are kept, and waits and complete hands are both common.
  EXPECT_GT(hands, 11000);
  EXPECT_GT(waiting, 2000);
  EXPECT_GT(complete, 5000);
}

}  // namespace
}  // namespace mj
