/*
 * Looks nine counts up as suit 1 of an otherwise empty hand.
 */
#include "app/models/seat/mahjongLogic/SuitShapes.h"

namespace mj {

SuitShape SuitShapes::ofNumbers(const std::array<int, 9>& numbers) const {
  TileCounts counts{};
  for (std::size_t n = 0; n < 9; ++n) {
    // Checked before narrowing, since 256 would become 0.
    if (numbers[n] < 0 || numbers[n] > 4) return {};
    counts[n + 1] = static_cast<std::uint8_t>(numbers[n]);
  }
  return ofSuit(counts, 1);
}

}  // namespace mj
