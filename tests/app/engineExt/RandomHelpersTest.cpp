/*
 * Checks the weighted and percentage draws with engines seeded to fixed values, so a frequency
 * test repeats the same draws on each run. The list form answers with an index counted from 1 and
 * the total it drew from; the keyed form gives a key instead of the index. One test also uses the
 * overload without an engine, whose draws restart when the global generator is reseeded.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

#include "app/engineExt/RandomHelpers.h"

namespace mj {
namespace {

TEST(RandomHelpers, WeightedDrawFollowsTheWeights) {
  RandomEngine rng(7);
  // The weights add up to 10, so the expected shares are 0.1, 0, 0.3 and 0.6.
  const std::array<std::int64_t, 4> weights{1, 0, 3, 6};
  // Five slots for four weights: indices start at 1, so slot 0 stays unused.
  std::array<int, 5> seen{};
  constexpr int kDraws = 20000;
  for (int i = 0; i < kDraws; ++i) {
    const WeightedDraw d = RandomWithWeight(weights, std::nullopt, rng);
    ASSERT_GE(d.index, 1u);
    ASSERT_LE(d.index, 4u);
    EXPECT_EQ(d.total, 10);
    ++seen[d.index];
  }
  EXPECT_EQ(seen[2], 0) << "a weight of 0 is never drawn";
  EXPECT_NEAR(seen[1] / double(kDraws), 0.1, 0.015);
  EXPECT_NEAR(seen[3] / double(kDraws), 0.3, 0.015);
  EXPECT_NEAR(seen[4] / double(kDraws), 0.6, 0.015);
}

TEST(RandomHelpers, WeightedDrawEdgeCases) {
  RandomEngine rng(3);
  struct Case {
    const char* name;
    std::vector<std::int64_t> weights;
    std::optional<std::int64_t> total;
    std::size_t index;
    std::int64_t expectedTotal;
  };
  // An empty list gives index 0, but a list where nothing weighs gives index 1, both with total 0.
  // In the last row a total of 2 over weights 2 and 5 never gets past the first weight, so the
  // index is 1 on every draw.
  const Case cases[] = {
      {"empty", {}, std::nullopt, 0, 0},
      {"only the last weighs", {0, 0, 5}, std::nullopt, 3, 5},
      {"nothing weighs", {0, 0}, std::nullopt, 1, 0},
      {"a total of 0 is the sum", {0, 4}, 0, 2, 4},
      {"a total below the sum keeps the draw in it", {2, 5}, 2, 1, 2},
  };
  for (const Case& c : cases) {
    // The draws are random, so each case is repeated; just one index is acceptable for it.
    for (int i = 0; i < 50; ++i) {
      const WeightedDraw d = RandomWithWeight(c.weights, c.total, rng);
      EXPECT_EQ(d.index, c.index) << c.name;
      EXPECT_EQ(d.total, c.expectedTotal) << c.name;
    }
  }
  // A given total beyond the sum: draws past the weights fall back to index 1.
  std::map<std::size_t, int> seen;
  // With a total of 10 over a sum of 1, one draw in ten hits the second weight. The other nine
  // give index 1 although its own weight is 0, hence the 0.9 below.
  const std::vector<std::int64_t> weights{0, 1};
  for (int i = 0; i < 2000; ++i) ++seen[RandomWithWeight(weights, 10, rng).index];
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_NEAR(seen[1] / 2000.0, 0.9, 0.04);
}

TEST(RandomHelpers, TheSameSeedGivesTheSameDraws) {
  const std::array<std::int64_t, 3> weights{5, 5, 5};
  // Equal seeds stay in step only while both engines make the same calls, so each pass draws once
  // from each.
  RandomEngine a(42), b(42);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(RandomWithWeight(weights, std::nullopt, a).index, RandomWithWeight(weights, std::nullopt, b).index);
  }
  seedGlobalRandom(9);
  std::vector<std::size_t> first;
  for (int i = 0; i < 20; ++i) first.push_back(RandomWithWeight(weights).index);
  seedGlobalRandom(9);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(RandomWithWeight(weights).index, first[static_cast<std::size_t>(i)]);
}

TEST(RandomHelpers, PercentChance) {
  RandomEngine rng(11);
  int hits30 = 0;
  for (int i = 0; i < 10000; ++i) {
    // These five outcomes are certain, so they are checked on each pass; only the 30 percent
    // chance needs counting.
    EXPECT_TRUE(RandomWithPro(100, rng));
    EXPECT_TRUE(RandomWithPro(150, rng));
    EXPECT_FALSE(RandomWithPro(0, rng));
    EXPECT_FALSE(RandomWithPro(-5, rng));
    EXPECT_FALSE(RandomWithPro(std::nullopt, rng));
    hits30 += RandomWithPro(30, rng) ? 1 : 0;
  }
  EXPECT_NEAR(hits30 / 10000.0, 0.3, 0.02);
}

TEST(RandomHelpers, WeightedKeys) {
  RandomEngine rng(5);
  const Value weights = Value::map({{"a", 1}, {"b", 0}, {"c", 3}, {"d", "heavy"}});
  std::map<std::string, int> seen;
  for (int i = 0; i < 8000; ++i) {
    const WeightedKey k = RandomWithWeightMap(weights, rng);
    // Stops the test before an absent key is dereferenced below.
    ASSERT_TRUE(k.key.has_value());
    EXPECT_EQ(k.total, 4);
    ++seen[*k.key];
  }
  EXPECT_EQ(seen.count("b"), 0u);
  EXPECT_EQ(seen.count("d"), 0u) << "a weight that is not a number weighs nothing";
  EXPECT_NEAR(seen["c"] / 8000.0, 0.75, 0.02);

  // Without any weight there is no key at all, unlike the list form's fallback to index 1.
  EXPECT_EQ(RandomWithWeightMap(Value(), rng).key, std::nullopt);
  EXPECT_EQ(RandomWithWeightMap(Value(), rng).total, 0);
  const WeightedKey none = RandomWithWeightMap(Value::map({{"a", 0}}), rng);
  EXPECT_EQ(none.key, std::nullopt);
  EXPECT_EQ(none.total, 0);
}

}  // namespace
}  // namespace mj
