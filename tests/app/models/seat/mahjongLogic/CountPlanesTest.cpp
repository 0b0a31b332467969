// The count planes and the counts summary against a plain pass over the ids, on seeded random
// hands (every count 0-4) and on broken lists the summary must flag.

#include <gtest/gtest.h>

#include <random>

#include "app/models/seat/mahjongLogic/CountPlanes.h"

namespace mj {
namespace {

TileCounts randomCounts(std::mt19937& rng) {
  TileCounts counts{};
  std::uniform_int_distribution<int> copies(0, 4);
  std::uniform_int_distribution<int> keep(0, 2);
  for (int id = 1; id <= kMaxTileId; ++id)
    if (keep(rng) == 0) counts[static_cast<std::size_t>(id)] = static_cast<std::uint8_t>(copies(rng));
  return counts;
}

TEST(CountPlanesTest, EveryIdSetAgreesWithThePlainCounts) {
  std::mt19937 rng(20261228);
  for (int round = 0; round < 2000; ++round) {
    const TileCounts counts = randomCounts(rng);
    const CountPlanes planes = countPlanes(counts);
    int tiles = 0;
    for (int id = 0; id <= kMaxTileId; ++id) {
      const int c = counts[static_cast<std::size_t>(id)];
      tiles += c;
      ASSERT_EQ(planes.held().test(id), c > 0) << id;
      ASSERT_EQ(planes.atLeastTwo().test(id), c >= 2) << id;
      ASSERT_EQ(planes.odd().test(id), c % 2 == 1) << id;
      for (int k = 0; k <= 4; ++k) ASSERT_EQ(planes.exactly(k).test(id), c == k) << id << " " << k;
    }
    // No id past the last one is ever in a set.
    EXPECT_EQ(planes.exactly(0).bits >> (kMaxTileId + 1), 0u);
    const CountsSummary summary = summarise(counts);
    EXPECT_FALSE(summary.anyAboveFour);
    EXPECT_EQ(summary.tiles, tiles);
  }
}

TEST(CountPlanesTest, OneCountChangedAgreesWithThePlanesMadeAnew) {
  std::mt19937 rng(20261229);
  std::uniform_int_distribution<int> anyId(1, kMaxTileId);
  std::uniform_int_distribution<int> copies(0, 4);
  for (int round = 0; round < 2000; ++round) {
    TileCounts counts = randomCounts(rng);
    const CountPlanes before = countPlanes(counts);
    const int id = anyId(rng);
    const int count = copies(rng);
    counts[static_cast<std::size_t>(id)] = static_cast<std::uint8_t>(count);
    const CountPlanes expected = countPlanes(counts);
    const CountPlanes changed = before.withCount(id, count);
    ASSERT_EQ(changed.low, expected.low) << id << " " << count;
    ASSERT_EQ(changed.mid, expected.mid) << id << " " << count;
    ASSERT_EQ(changed.high, expected.high) << id << " " << count;
  }
}

TEST(CountPlanesTest, SummaryFlagsEveryCountAboveFour) {
  struct Case {
    int id;
    int copies;
    bool above;
  };
  const Case cases[] = {
      {1, 4, false},          {1, 5, true},          {0, 5, true},    {7, 6, true},    {8, 5, true},
      {kMaxTileId, 4, false}, {kMaxTileId, 5, true}, {20, 127, true}, {20, 128, true}, {20, 255, true},
  };
  for (const Case& k : cases) {
    TileCounts counts{};
    for (int id = 1; id <= kMaxTileId; id += 3) counts[static_cast<std::size_t>(id)] = 4;
    counts[static_cast<std::size_t>(k.id)] = static_cast<std::uint8_t>(k.copies);
    EXPECT_EQ(summarise(counts).anyAboveFour, k.above) << k.id << " " << k.copies;
  }
}

// The held ids of any list, counts the planes cannot hold included.
TEST(CountPlanesTest, HeldIdsAreTheNonZeroCountsOfAnyList) {
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> anyCount(0, 255);
  std::uniform_int_distribution<int> keep(0, 3);
  for (int round = 0; round < 500; ++round) {
    TileCounts counts{};
    for (int id = 0; id <= kMaxTileId; ++id)
      if (keep(rng) == 0) counts[static_cast<std::size_t>(id)] = static_cast<std::uint8_t>(anyCount(rng));
    // Counts whose low bits are all clear are the ones a plane test would lose.
    counts[static_cast<std::size_t>(round % (kMaxTileId + 1))] = static_cast<std::uint8_t>(8u << (round % 5));
    const TileMask held = heldIds(counts);
    for (int id = 0; id <= kMaxTileId; ++id) ASSERT_EQ(held.test(id), counts[static_cast<std::size_t>(id)] != 0) << id;
    EXPECT_EQ(held.bits >> (kMaxTileId + 1), 0u);
  }
}

// Odd counts over lists of any byte values, as a plain pass over the ids finds them.
TEST(CountPlanesTest, OddCountsAgreeWithThePlainCountsForAnyBytes) {
  std::mt19937 rng(20261229);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> small(0, 6);
  std::uniform_int_distribution<int> pick(0, 3);
  for (int round = 0; round < 4000; ++round) {
    TileCounts counts{};
    for (auto& c : counts) {
      const int kind = pick(rng);
      c = static_cast<std::uint8_t>(kind == 0 ? byte(rng)
                                              : (kind == 1 ? small(rng) : (kind == 2 ? 2 * small(rng) : 0)));
    }
    bool odd = false;
    for (auto c : counts) odd = odd || c % 2 == 1;
    ASSERT_EQ(anyOddCount(counts), odd) << round;
  }
}

#if MJ_COUNT_VECTORS
// The sixteen-at-a-time reads against the word reads other targets use, over lists of any byte
// values (the planes hold bits 0-2 of any count; the total is compared where it is exact).
TEST(CountPlanesTest, VectorReadsAgreeWithWordReadsForAnyBytes) {
  std::mt19937 rng(20261230);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> small(0, 5);
  std::uniform_int_distribution<int> pick(0, 3);
  for (int round = 0; round < 4000; ++round) {
    TileCounts counts{};
    for (auto& c : counts) {
      const int kind = pick(rng);
      c = static_cast<std::uint8_t>(kind == 0 ? byte(rng) : (kind == 1 ? small(rng) : 0));
    }
    // Now and then one count alone at each end and at the seams of the loads.
    if (round % 4 == 0) {
      counts = {};
      static constexpr int kSeams[] = {0, 15, 16, 26, 27, 31, 32, kMaxTileId};
      counts[static_cast<std::size_t>(kSeams[(round / 4) % 8])] = static_cast<std::uint8_t>(1 + round % 7);
    }
    const CountPlanes words = count_words::countPlanes(counts);
    const CountPlanes vectors = count_vectors::countPlanes(counts);
    ASSERT_EQ(vectors.low, words.low) << round;
    ASSERT_EQ(vectors.mid, words.mid) << round;
    ASSERT_EQ(vectors.high, words.high) << round;
    ASSERT_EQ(count_vectors::heldIds(counts).bits, count_words::heldIds(counts).bits) << round;
    ASSERT_EQ(count_vectors::anyOddCount(counts), count_words::anyOddCount(counts)) << round;
    const CountsSummary w = count_words::summarise(counts);
    const CountsSummary v = count_vectors::summarise(counts);
    ASSERT_EQ(v.anyAboveFour, w.anyAboveFour) << round;
    int tiles = 0;
    for (auto c : counts) tiles += c;
    ASSERT_EQ(v.tiles, tiles) << round;
    if (!w.anyAboveFour) { ASSERT_EQ(w.tiles, tiles) << round; }
  }
}
#endif

}  // namespace
}  // namespace mj
