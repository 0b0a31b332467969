#pragma once
// Weighted and percent draws of the table readers, on a generator the caller owns (tests seed
// it; the game seeds it per hand).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <span>

namespace mj::excel {

using Random = std::mt19937;

// Draws a whole number from 1 to the sum of `weights` and takes the first index whose running
// total reaches it, so each index wins in proportion to its weight. Nothing when the weights
// sum to 0 or less; a negative weight counts as 0.
std::optional<std::size_t> pickWeighted(std::span<const std::int64_t> weights, Random& rng);

// True with chance `percent` in 100 (0 or less never, 100 or more always).
bool chancePercent(std::int64_t percent, Random& rng);

// A whole number from `low` to `high`, both included (`low` when `high` is below it).
std::int64_t uniformInt(std::int64_t low, std::int64_t high, Random& rng);

}  // namespace mj::excel
