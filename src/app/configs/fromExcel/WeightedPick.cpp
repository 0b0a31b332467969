/*
 * Draws an index from plain weights, or a yes at a percent chance, using no random number when the
 * percent alone decides.
 */
#include "app/configs/fromExcel/WeightedPick.h"

namespace mj::excel {

std::optional<std::size_t> pickWeighted(std::span<const std::int64_t> weights, Random& rng) {
  return pickWeightedBy(
      weights, [](std::int64_t w) { return w; }, rng);
}

bool chancePercent(std::int64_t percent, Random& rng) {
  if (percent <= 0) return false;
  if (percent >= 100) return true;
  return uniformInt(1, 100, rng) <= percent;
}

}  // namespace mj::excel
