#include "app/models/seat/mahjongLogic/SuitShapes.h"

#include <algorithm>

#include "app/models/seat/mahjongLogic/LogicLog.h"
#include "app/models/seat/mahjongLogic/SuitKey.h"

namespace mj {

namespace {

using Numbers = std::array<int, 9>;

}  // namespace

SuitShapes::SuitShapes() {
  // Numbers 5-9: every vector by tile count, then by its base-5 number; `upTo[t]` of them hold
  // at most t tiles. Each key's tile count is worked out once, from the key a fifth its size.
  std::array<std::uint8_t, 3125> highTiles{};
  for (std::uint32_t key = 1; key < highTiles.size(); ++key)
    highTiles[key] = static_cast<std::uint8_t>(highTiles[key / 5] + key % 5);
  std::array<std::uint32_t, 4 * 5 + 1> upTo{};
  {
    std::array<std::uint32_t, 4 * 5 + 1> ofTiles{};
    for (const std::uint8_t tiles : highTiles) ++ofTiles[tiles];
    std::array<std::uint32_t, 4 * 5 + 1> next{};
    std::uint32_t place = 0;
    for (std::size_t tiles = 0; tiles < ofTiles.size(); ++tiles) {
      next[tiles] = place;
      place += ofTiles[tiles];
      upTo[tiles] = place;
    }
    // Keys ascending within each tile count: the order of a pass per count, in one pass.
    for (std::uint32_t key = 0; key < highPlace_.size(); ++key)
      highPlace_[key] = static_cast<std::uint16_t>(next[highTiles[key]]++);
  }
  // Numbers 1-4: each first part is followed by the second parts that fit beside it.
  std::uint32_t total = 0;
  for (std::uint32_t key = 0; key < lowStart_.size(); ++key) {
    lowStart_[key] = total;
    const int tiles = highTiles[key];  // a key below 625 counts the same tiles in either part
    if (tiles <= kMaxTiles) total += upTo[static_cast<std::size_t>(kMaxTiles - tiles)];
  }
  shapes_.assign(total, SuitShape{});

  // Every vector in rank order (number 1 varies slowest), with its place kept as the two keys
  // of its parts, added to number by number. The lowest number a complete vector holds belongs
  // to a pung, to a run starting there or to the pair, and taking any of those away leaves a
  // vector ranked before it: so whether each vector is complete is read off entries already
  // made, without splitting any tiles. Taking away a meld keeps the tile count modulo 3, and
  // taking away the pair leaves 3n tiles, so the entries' own complete bits and counts say all:
  // 3n+1 tiles are never complete, 3n tiles are when a meld leaves a complete vector, 3n+2 tiles
  // also when the pair leaves one.
  Numbers c{};
  // The key change of one tile of number n, in the first part's key and in the second's.
  static constexpr std::array<std::uint32_t, 9> kLowStep = {1, 5, 25, 125, 0, 0, 0, 0, 0};
  static constexpr std::array<std::uint32_t, 9> kHighStep = {0, 0, 0, 0, 1, 5, 25, 125, 625};
  constexpr std::uint16_t kCompletable = std::uint16_t{1} << SuitShape::kCompletableShift;
  // `lowest` is the lowest number held (9: none), carried down the walk rather than searched.
  auto entry = [&](std::uint32_t low, std::uint32_t high, int tiles, std::size_t lowest) {
    const std::uint32_t place = lowStart_[low] + highPlace_[high];
    const int rest = tiles % 3;
    bool complete = tiles == 0;
    if (tiles > 0 && rest != 1) {
      const std::size_t n = lowest;
      auto completeWithout = [&](std::uint32_t lessLow, std::uint32_t lessHigh) {
        return shapes_[lowStart_[low - lessLow] + highPlace_[high - lessHigh]].complete();
      };
      const std::uint32_t lowOne = kLowStep[n];
      const std::uint32_t highOne = kHighStep[n];
      complete = (c[n] >= 3 && completeWithout(3 * lowOne, 3 * highOne)) ||
                 (n + 2 < 9 && c[n + 1] > 0 && c[n + 2] > 0 &&
                  completeWithout(lowOne + kLowStep[n + 1] + kLowStep[n + 2], highOne + kHighStep[n + 1] + kHighStep[n + 2])) ||
                 (rest == 2 && c[n] >= 2 && completeWithout(2 * lowOne, 2 * highOne));
    }
    shapes_[place].bits |= static_cast<std::uint16_t>(rest << SuitShape::kRestShift |
                                                      (complete ? 1 : 0) << SuitShape::kCompleteShift);
    // One more tile of number n completes a vector exactly when that vector plus the tile is
    // complete, so the wins are marked from the complete vectors, taking one tile off each
    // number they hold; those vectors rank before this one, so their entries are already made.
    // A vector some one tile completes is marked so at once.
    if (!complete) return;
    for (std::size_t m = lowest; m < 9; ++m) {
      if (c[m] == 0) continue;
      shapes_[lowStart_[low - kLowStep[m]] + highPlace_[high - kHighStep[m]]].bits |=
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
      self(self, n + 1, low + step * kLowStep[n], high + step * kHighStep[n], tiles + k, k > 0 && lowest == 9 ? n : lowest);
    }
    c[n] = 0;
  };
  walk(walk, 0, 0, 0, 0, 9);
}

SuitShapes SuitShapes::build() {
  logicLog("SuitShapes: building the suit table");
  return SuitShapes();
}

SuitShape SuitShapes::ofNumbers(const Numbers& numbers) const {
  TileCounts counts{};
  for (std::size_t n = 0; n < 9; ++n) {
    if (numbers[n] < 0 || numbers[n] > 4) return {};
    counts[n + 1] = static_cast<std::uint8_t>(numbers[n]);
  }
  return ofSuit(counts, 1);
}

}  // namespace mj
