#include "app/configs/fromExcel/WeightedPick.h"

#include <algorithm>

namespace mj::excel {

std::optional<std::size_t> pickWeighted(std::span<const std::int64_t> weights, Random& rng) {
  std::int64_t sum = 0;
  for (auto w : weights) sum += std::max<std::int64_t>(w, 0);
  if (sum <= 0) return std::nullopt;
  const std::int64_t drawn = uniformInt(1, sum, rng);
  std::int64_t running = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    running += std::max<std::int64_t>(weights[i], 0);
    if (running >= drawn) return i;
  }
  return weights.size() - 1;  // not reached: the running total ends at the sum
}

bool chancePercent(std::int64_t percent, Random& rng) {
  if (percent <= 0) return false;
  if (percent >= 100) return true;
  return uniformInt(1, 100, rng) <= percent;
}

std::int64_t uniformInt(std::int64_t low, std::int64_t high, Random& rng) {
  if (high <= low) return low;
  return std::uniform_int_distribution<std::int64_t>(low, high)(rng);
}

}  // namespace mj::excel
