#pragma once
// Weighted and percent draws of the table readers, on a generator the caller owns (tests seed
// it; the game seeds it per hand).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <span>

#include "app/configs/fromExcel/Mt19937.h"

namespace mj::excel {

using Random = Mt19937;

// Draws a whole number from 1 to the sum of `weights` and takes the first index whose running
// total reaches it, so each index wins in proportion to its weight. Nothing when the weights
// sum to 0 or less; a negative weight counts as 0.
std::optional<std::size_t> pickWeighted(std::span<const std::int64_t> weights, Random& rng);

// The same draw over any range, reading each element's weight with `weightOf`, without
// building a list of weights (for per-move draws).
template <class Range, class WeightOf>
std::optional<std::size_t> pickWeightedBy(const Range& items, WeightOf weightOf, Random& rng);

// True with chance `percent` in 100 (0 or less never, 100 or more always).
bool chancePercent(std::int64_t percent, Random& rng);

// A whole number from `low` to `high`, both included (`low` when `high` is below it): the number
// std::uniform_int_distribution draws from the same generator. Inline with the generator: the
// decisions draw several hundred a hand, and through the distribution each paid two calls.
inline std::int64_t uniformInt(std::int64_t low, std::int64_t high, Random& rng) {
  if (high <= low) return low;
  const std::uint64_t span = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low);
  if (span >= Random::max()) return std::uniform_int_distribution<std::int64_t>(low, high)(rng);
  // A span narrower than the generator's words: as the distribution scales one 32-bit word by
  // multiplication, drawing again below the threshold that keeps every result equally likely.
  const auto range = static_cast<std::uint32_t>(span + 1);
  std::uint64_t product = static_cast<std::uint64_t>(rng()) * range;
  auto below = static_cast<std::uint32_t>(product);
  if (below < range) {
    const std::uint32_t threshold = static_cast<std::uint32_t>(-range) % range;
    while (below < threshold) {
      product = static_cast<std::uint64_t>(rng()) * range;
      below = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(low) + (product >> 32));
}

template <class Range, class WeightOf>
std::optional<std::size_t> pickWeightedBy(const Range& items, WeightOf weightOf, Random& rng) {
  std::int64_t sum = 0;
  for (const auto& item : items) {
    const std::int64_t w = weightOf(item);
    sum += w > 0 ? w : 0;
  }
  if (sum <= 0) return std::nullopt;
  const std::int64_t drawn = uniformInt(1, sum, rng);
  std::int64_t running = 0;
  std::size_t index = 0;
  for (const auto& item : items) {
    const std::int64_t w = weightOf(item);
    running += w > 0 ? w : 0;
    if (running >= drawn) return index;
    ++index;
  }
  return index - 1;
}

}  // namespace mj::excel
