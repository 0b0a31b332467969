#include <algorithm>

#include "app/models/seat/mahjongLogic/SuitShapes.h"

// The builder of the suit table's entries. It needs nothing but the places, so that the build
// tool that writes the carried entries (tools/suittable) compiles it on its own.

namespace mj {

std::vector<SuitShape> SuitShapes::build() {
  const SuitShapePlaces& places = kSuitShapePlaces;
  std::vector<SuitShape> shapes(kEntryCount);

  // Every vector in rank order (number 1 varies slowest), with its place kept as the two keys
  // of its parts, added to number by number. The lowest number a complete vector holds belongs
  // to a pung, to a run starting there or to the pair, and taking any of those away leaves a
  // vector ranked before it: so whether each vector is complete is read off entries already
  // made, without splitting any tiles. Taking away a meld keeps the tile count modulo 3, and
  // taking away the pair leaves 3n tiles, so the entries' own complete bits and counts say all:
  // 3n+1 tiles are never complete, 3n tiles are when a meld leaves a complete vector, 3n+2 tiles
  // also when the pair leaves one.
  std::array<int, 9> c{};
  // The key change of one tile of number n, in the first part's key and in the second's.
  static constexpr std::array<std::uint32_t, 9> kLowStep = {1, 5, 25, 125, 0, 0, 0, 0, 0};
  static constexpr std::array<std::uint32_t, 9> kHighStep = {0, 0, 0, 0, 1, 5, 25, 125, 625};
  constexpr std::uint16_t kCompletable = std::uint16_t{1} << SuitShape::kCompletableShift;
  // `lowest` is the lowest number held (9: none), carried down the walk rather than searched.
  auto entry = [&](std::uint32_t low, std::uint32_t high, int tiles, std::size_t lowest) {
    const std::uint32_t place = places.lowStart[low] + places.highPlace[high];
    const int rest = tiles % 3;
    bool complete = tiles == 0;
    if (tiles > 0 && rest != 1) {
      const std::size_t n = lowest;
      auto completeWithout = [&](std::uint32_t lessLow, std::uint32_t lessHigh) {
        return shapes[places.lowStart[low - lessLow] + places.highPlace[high - lessHigh]].complete();
      };
      const std::uint32_t lowOne = kLowStep[n];
      const std::uint32_t highOne = kHighStep[n];
      complete = (c[n] >= 3 && completeWithout(3 * lowOne, 3 * highOne)) ||
                 (n + 2 < 9 && c[n + 1] > 0 && c[n + 2] > 0 &&
                  completeWithout(lowOne + kLowStep[n + 1] + kLowStep[n + 2],
                                  highOne + kHighStep[n + 1] + kHighStep[n + 2])) ||
                 (rest == 2 && c[n] >= 2 && completeWithout(2 * lowOne, 2 * highOne));
    }
    shapes[place].bits |=
        static_cast<std::uint16_t>(rest << SuitShape::kRestShift | (complete ? 1 : 0) << SuitShape::kCompleteShift);
    // One more tile of number n completes a vector exactly when that vector plus the tile is
    // complete, so the wins are marked from the complete vectors, taking one tile off each
    // number they hold; those vectors rank before this one, so their entries are already made.
    // A vector some one tile completes is marked so at once.
    if (!complete) return;
    for (std::size_t m = lowest; m < 9; ++m) {
      if (c[m] == 0) continue;
      shapes[places.lowStart[low - kLowStep[m]] + places.highPlace[high - kHighStep[m]]].bits |=
          static_cast<std::uint16_t>(1u << m | kCompletable);
    }
  };
  auto walk = [&](auto& self, std::size_t n, std::uint32_t low, std::uint32_t high, int tiles,
                  std::size_t lowest) -> void {
    const int most = std::min(4, kMaxTiles - tiles);
    if (n == 8) {
      // The last number's vectors are entered here, without a call a vector.
      for (int k = 0; k <= most; ++k) {
        c[8] = k;
        entry(low, high + static_cast<std::uint32_t>(k) * kHighStep[8], tiles + k, k > 0 && lowest == 9 ? 8 : lowest);
      }
      c[8] = 0;
      return;
    }
    for (int k = 0; k <= most; ++k) {
      c[n] = k;
      const auto step = static_cast<std::uint32_t>(k);
      self(self, n + 1, low + step * kLowStep[n], high + step * kHighStep[n], tiles + k,
           k > 0 && lowest == 9 ? n : lowest);
    }
    c[n] = 0;
  };
  walk(walk, 0, 0, 0, 0, 9);
  return shapes;
}

}  // namespace mj
