#include "app/models/seat/mahjongLogic/SuitShapes.h"

#include "app/models/seat/mahjongLogic/LogicLog.h"
#include "app/models/seat/mahjongLogic/SuitKey.h"

namespace mj {

namespace {

using Numbers = std::array<int, 9>;

// What a count vector splits into, worked out for it from vectors ranked before it.
constexpr std::uint8_t kSplitsIntoMelds = 1;
constexpr std::uint8_t kSplitsIntoMeldsAndPair = 2;

}  // namespace

SuitShapes::SuitShapes() {
  // Numbers 5-9: every vector by tile count, then by its base-5 number; `upTo[t]` of them hold
  // at most t tiles.
  auto digitsSum = [](std::uint32_t key, int digits) {
    int sum = 0;
    for (int d = 0; d < digits; ++d, key /= 5) sum += static_cast<int>(key % 5);
    return sum;
  };
  std::array<std::uint32_t, 4 * 5 + 1> upTo{};
  {
    std::uint32_t place = 0;
    for (int tiles = 0; tiles <= 4 * 5; ++tiles) {
      for (std::uint32_t key = 0; key < highPlace_.size(); ++key)
        if (digitsSum(key, 5) == tiles) highPlace_[key] = static_cast<std::uint16_t>(place++);
      upTo[static_cast<std::size_t>(tiles)] = place;
    }
  }
  // Numbers 1-4: each first part is followed by the second parts that fit beside it.
  std::uint32_t total = 0;
  for (std::uint32_t key = 0; key < lowStart_.size(); ++key) {
    lowStart_[key] = total;
    const int tiles = digitsSum(key, 4);
    if (tiles <= kMaxTiles) total += upTo[static_cast<std::size_t>(kMaxTiles - tiles)];
  }
  shapes_.assign(total, SuitShape{});

  // Every vector in rank order (number 1 varies slowest), with its place kept as the two keys
  // of its parts, added to number by number. The lowest number a complete vector holds belongs
  // to a pung, to a run starting there or to the pair, and taking any of those away leaves a
  // vector ranked before it: so whether each vector splits into melds, or into melds and one
  // pair, is read off vectors already worked out, without splitting any tiles.
  std::vector<std::uint8_t> splits(total, 0);
  Numbers c{};
  // The key change of taking `k` tiles of number n.
  auto lowOf = [](std::size_t n, int k) { return n < 4 ? static_cast<std::uint32_t>(k) * kPow5[n] : 0u; };
  auto highOf = [](std::size_t n, int k) { return n < 4 ? 0u : static_cast<std::uint32_t>(k) * kPow5[n - 4]; };
  auto entry = [&](std::uint32_t low, std::uint32_t high, int tiles) {
    const std::uint32_t place = lowStart_[low] + highPlace_[high];
    std::uint8_t s = kSplitsIntoMelds;
    if (tiles > 0) {
      std::size_t n = 0;
      while (c[n] == 0) ++n;
      auto splitsWithout = [&](std::uint32_t lessLow, std::uint32_t lessHigh) {
        return splits[lowStart_[low - lessLow] + highPlace_[high - lessHigh]];
      };
      const std::uint8_t pung = c[n] >= 3 ? splitsWithout(lowOf(n, 3), highOf(n, 3)) : 0;
      const std::uint8_t run =
          n + 2 < 9 && c[n + 1] > 0 && c[n + 2] > 0
              ? splitsWithout(lowOf(n, 1) + lowOf(n + 1, 1) + lowOf(n + 2, 1), highOf(n, 1) + highOf(n + 1, 1) + highOf(n + 2, 1))
              : 0;
      const bool pair = c[n] >= 2 && (splitsWithout(lowOf(n, 2), highOf(n, 2)) & kSplitsIntoMelds) != 0;
      s = static_cast<std::uint8_t>(((pung | run) & (kSplitsIntoMelds | kSplitsIntoMeldsAndPair)) |
                                    (pair ? kSplitsIntoMeldsAndPair : 0));
    }
    splits[place] = s;
    const bool complete = s != 0;
    shapes_[place].bits |= static_cast<std::uint16_t>((tiles % 3) << SuitShape::kRestShift |
                                                      (complete ? 1 : 0) << SuitShape::kCompleteShift);
    // One more tile of number n completes a vector exactly when that vector plus the tile is
    // complete, so the wins are marked from the complete vectors, taking one tile off each
    // number they hold; those vectors rank before this one, so their entries are already made.
    if (!complete) return;
    for (std::size_t m = 0; m < 9; ++m) {
      if (c[m] == 0) continue;
      shapes_[lowStart_[low - lowOf(m, 1)] + highPlace_[high - highOf(m, 1)]].bits |=
          static_cast<std::uint16_t>(1u << m);
    }
  };
  auto walk = [&](auto& self, std::size_t n, std::uint32_t low, std::uint32_t high, int tiles) -> void {
    if (n == 9) {
      entry(low, high, tiles);
      return;
    }
    for (int k = 0; k <= 4 && tiles + k <= kMaxTiles; ++k) {
      c[n] = k;
      self(self, n + 1, low + lowOf(n, k), high + highOf(n, k), tiles + k);
    }
    c[n] = 0;
  };
  walk(walk, 0, 0, 0, 0);
  for (SuitShape& s : shapes_)
    if (s.winNumbers() != 0) s.bits |= std::uint16_t{1} << SuitShape::kCompletableShift;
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
