#pragma once
// The random draws the managers and views share: a percent chance, a weighted index and a
// weighted key. Each takes the generator it draws from; the forms without one use the app's
// shared generator, seeded once from the clock at start-up (tests seed it or pass their own).

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "app/configs/fromExcel/WeightedPick.h"
#include "platform/value/Value.h"

namespace mj {

using RandomEngine = excel::Random;

// The app's shared generator.
RandomEngine& globalRandom();
void seedGlobalRandom(std::uint32_t seed);

// False for an absent percent; otherwise true when a whole number drawn from 1 to 100 is not
// above it (100 or more: always, 0 or less: never).
bool RandomWithPro(std::optional<std::int64_t> percent, RandomEngine& rng);
bool RandomWithPro(std::optional<std::int64_t> percent);

struct WeightedDraw {
  std::size_t index = 0;  // 1-based; 0 for an empty list
  std::int64_t total = 0;
};

// Draws k from 1 to the total and answers the first index whose running sum of weights
// reaches k, so weights of 0 are never drawn. An absent or 0 total is the sum of the weights.
// An empty list gives index 0; a total of 0 or less, or a given total beyond the weights' sum
// whose k falls past them, gives index 1.
WeightedDraw RandomWithWeight(std::span<const std::int64_t> weights, std::optional<std::int64_t> total,
                              RandomEngine& rng);
WeightedDraw RandomWithWeight(std::span<const std::int64_t> weights, std::optional<std::int64_t> total = std::nullopt);

struct WeightedKey {
  std::optional<std::string> key;  // nothing for an absent map or a total of 0
  std::int64_t total = 0;
};

// `weights` maps keys to whole-number weights (other values weigh 0); a key is drawn with
// chance weight / total, keys taken in the map's order.
WeightedKey RandomWithWeightMap(const Value& weights, RandomEngine& rng);
WeightedKey RandomWithWeightMap(const Value& weights);

}  // namespace mj
