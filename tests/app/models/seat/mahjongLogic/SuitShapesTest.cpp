// The suit table against a plain search, over every count vector one suit of a hand can hold:
// whether the tiles are complete, and which numbers complete them with one more tile.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "app/models/seat/RulesTestSupport.h"
#include "app/models/seat/mahjongLogic/SuitShapes.h"

namespace mj {
namespace {

using Numbers = std::array<int, 9>;

bool completeAsItStands(Numbers c) {
  int tiles = 0;
  for (int k : c) tiles += k;
  if (tiles % 3 == 1) return false;
  return test::completeBySearch(c, tiles / 3, tiles % 3 == 2);
}

TEST(SuitShapesTest, EveryCountVectorAgreesWithASearch) {
  const SuitShapes& shapes = SuitShapes::shared();
  std::size_t vectors = 0;
  int complete = 0, waiting = 0;
  Numbers c{};
  auto check = [&](int tiles) {
    ++vectors;
    TileCounts counts{};
    for (std::size_t n = 0; n < 9; ++n)
      counts[n + 1] = counts[n + 10] = counts[n + 19] = static_cast<std::uint8_t>(c[n]);
    const SuitShape shape = shapes.ofNumbers(c);
    // Read one suit at a time, checked or not, and all three at once: the same entry.
    const std::array<SuitShape, 3> all = shapes.ofSuitsOfHand(counts);
    for (int suit = 1; suit <= 3; ++suit) {
      ASSERT_EQ(shapes.ofSuit(counts, suit).bits, shape.bits) << suit;
      ASSERT_EQ(shapes.ofSuitOfHand(counts, suit).bits, shape.bits) << suit;
      ASSERT_EQ(all[static_cast<std::size_t>(suit - 1)].bits, shape.bits) << suit;
    }
    ASSERT_EQ(shape.rest(), tiles % 3) << tiles;

    ASSERT_EQ(shape.complete(), completeAsItStands(c)) << tiles;
    std::uint16_t wins = 0;
    if (tiles < SuitShapes::kMaxTiles && tiles % 3 != 0)
      for (std::size_t n = 0; n < 9; ++n) {
        if (c[n] == 4) continue;
        Numbers more = c;
        ++more[n];
        if (completeAsItStands(more)) wins = static_cast<std::uint16_t>(wins | 1u << n);
      }
    ASSERT_EQ(shape.winNumbers(), wins) << tiles;
    ASSERT_EQ((shape.bits >> SuitShape::kCompletableShift) & 1u, wins != 0 ? 1u : 0u) << tiles;
    complete += shape.complete();
    waiting += wins != 0;
  };
  auto walk = [&](auto& self, std::size_t n, int tiles) -> void {
    if (n == 9) return check(tiles);
    for (int k = 0; k <= 4 && tiles + k <= SuitShapes::kMaxTiles; ++k) {
      c[n] = k;
      self(self, n + 1, tiles + k);
      if (::testing::Test::HasFatalFailure()) return;
    }
    c[n] = 0;
  };
  walk(walk, 0, 0);
  // Every vector of at most 14 tiles has its own entry, and both answers occur often.
  EXPECT_EQ(vectors, shapes.size());
  EXPECT_GT(complete, 10000);
  EXPECT_GT(waiting, 50000);
}

// The program carries the entries the build wrote out: they are the builder's own, entry for
// entry, so the search above holds the builder too.
TEST(SuitShapesTest, CarriedEntriesAreWhatTheBuilderMakes) {
  const std::vector<SuitShape> built = SuitShapes::build();
  const auto carried = SuitShapes::shared().entries();
  ASSERT_EQ(built.size(), carried.size());
  std::size_t differ = 0;
  for (std::size_t i = 0; i < built.size(); ++i) {
    if (built[i].bits == carried[i].bits) continue;
    if (differ++ == 0) ADD_FAILURE() << "entry " << i << ": carried " << carried[i].bits << ", built " << built[i].bits;
  }
  EXPECT_EQ(differ, 0u);
}

// Every count vector of at most 14 tiles has a place of its own, and every place is some
// vector's: the table is dense and no two vectors share an entry.
TEST(SuitShapesTest, EveryCountVectorHasAPlaceOfItsOwn) {
  std::vector<int> owners(SuitShapes::kEntryCount, 0);
  std::size_t vectors = 0;
  auto walk = [&](auto& self, std::size_t n, std::uint32_t low, std::uint32_t high, int tiles) -> void {
    if (n == 9) {
      ++vectors;
      const std::uint32_t place = kSuitShapePlaces.lowStart[low] + kSuitShapePlaces.highPlace[high];
      ASSERT_LT(place, owners.size()) << low << " " << high;
      ++owners[place];
      return;
    }
    for (std::uint32_t k = 0; k <= 4 && tiles + static_cast<int>(k) <= SuitShapes::kMaxTiles; ++k) {
      if (n < 4) self(self, n + 1, low + k * kPow5[n], high, tiles + static_cast<int>(k));
      else self(self, n + 1, low, high + k * kPow5[n - 4], tiles + static_cast<int>(k));
      if (::testing::Test::HasFatalFailure()) return;
    }
  };
  walk(walk, 0, 0, 0, 0);
  EXPECT_EQ(vectors, SuitShapes::kEntryCount);
  EXPECT_EQ(std::count(owners.begin(), owners.end(), 1), static_cast<std::ptrdiff_t>(owners.size()));
}

TEST(SuitShapesTest, TilesNoHandCanHoldHaveAnEmptyEntry) {
  const SuitShapes& shapes = SuitShapes::shared();
  struct Case {
    Numbers numbers;
    const char* why;
  };
  const Case cases[] = {
      {{4, 4, 4, 3, 0, 0, 0, 0, 0}, "fifteen tiles of one suit"},
      {{4, 4, 4, 4, 0, 0, 0, 0, 0}, "sixteen tiles"},
      {{5, 0, 0, 0, 0, 0, 0, 0, 0}, "five copies of a tile"},
      {{0, 0, -1, 3, 0, 0, 0, 0, 0}, "a negative count"},
  };
  for (const Case& k : cases) EXPECT_EQ(shapes.ofNumbers(k.numbers).bits, 0) << k.why;
  // Fourteen tiles are still answered: 111 222 333 444 55 is complete.
  EXPECT_TRUE(shapes.ofNumbers({3, 3, 3, 3, 2, 0, 0, 0, 0}).complete());
  TileCounts fifteen{};
  fifteen[10] = fifteen[11] = fifteen[12] = 4;
  fifteen[13] = 3;
  EXPECT_EQ(shapes.ofSuit(fifteen, 2).bits, 0);
}

// A suit past 14 tiles (each count 0-4) is read without the count checks too, and still has
// the empty entry rather than some other vector's, whatever its numbers.
TEST(SuitShapesTest, HeldSuitsPastFourteenTilesHaveTheEmptyEntry) {
  const SuitShapes& shapes = SuitShapes::shared();
  const Numbers cases[] = {
      {4, 4, 4, 3, 0, 0, 0, 0, 0}, {4, 4, 4, 4, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 4, 4, 4, 3, 0},
      {0, 0, 0, 0, 0, 4, 4, 4, 4}, {3, 3, 3, 3, 3, 0, 0, 0, 0}, {1, 2, 2, 2, 2, 2, 2, 2, 0},
      {4, 4, 4, 4, 4, 4, 4, 4, 4}, {2, 2, 2, 2, 2, 2, 2, 1, 0},
  };
  for (const Numbers& c : cases) {
    int want = 0;
    for (int k : c) want += k;
    ASSERT_GT(want, SuitShapes::kMaxTiles);
    for (int suit = 1; suit <= 3; ++suit) {
      TileCounts counts{};
      for (std::size_t n = 0; n < 9; ++n)
        counts[static_cast<std::size_t>(9 * (suit - 1) + 1) + n] = static_cast<std::uint8_t>(c[n]);
      int tiles = -1;
      EXPECT_EQ(shapes.ofHeldSuit(counts, suit, tiles).bits, 0) << suit;
      EXPECT_EQ(tiles, want) << suit;
    }
  }
}

// The key both tables look a suit up by, over every vector of nine counts 0-4 (past 14 tiles
// too): the plain base-5 sums of numbers 1-4 and 5-9 and the tile count, whatever bytes the
// other numbers hold beside them.
TEST(SuitShapesTest, SuitKeysAreTheBaseFiveNumbersOfEveryCountVector) {
  int checked = 0;
  for (std::uint32_t whole = 0; whole < kPow5[9]; ++whole) {
    std::uint64_t word = 0;
    std::uint32_t low = 0, high = 0, left = whole, nine = 0;
    int tiles = 0;
    for (std::size_t n = 0; n < 9; ++n, left /= 5) {
      const std::uint32_t c = left % 5;
      tiles += static_cast<int>(c);
      if (n < 4) low += c * kPow5[n];
      else high += c * kPow5[n - 4];
      if (n < 8) word |= std::uint64_t{c} << (8 * n);
      else nine = c;
    }
    const SuitKey key = suitKeyOfWord(word, nine);
    if (key.low != low || key.high != high || key.tiles != tiles) {
      ADD_FAILURE() << "counts " << whole << " (base 5): low " << key.low << " want " << low << ", high " << key.high
                    << " want " << high << ", tiles " << key.tiles << " want " << tiles;
      return;
    }
    EXPECT_EQ(key.whole(), whole);
    ++checked;
  }
  EXPECT_EQ(checked, 1953125);
  // Read from the counts of a hand, with other suits' counts on both sides of the nine.
  TileCounts counts{};
  for (std::size_t id = 0; id < counts.size(); ++id) counts[id] = static_cast<std::uint8_t>((id * 7 + 3) % 5);
  for (std::size_t first : {std::size_t{1}, std::size_t{10}, std::size_t{19}}) {
    std::uint32_t whole = 0;
    int tiles = 0;
    for (std::size_t n = 0; n < 9; ++n) {
      whole += counts[first + n] * kPow5[n];
      tiles += counts[first + n];
    }
    const SuitKey key = suitKeyOf(counts, first);
    EXPECT_EQ(key.whole(), whole) << first;
    EXPECT_EQ(key.tiles, tiles) << first;
  }
}

}  // namespace
}  // namespace mj
