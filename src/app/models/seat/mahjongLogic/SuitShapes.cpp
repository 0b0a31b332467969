#include "app/models/seat/mahjongLogic/SuitShapes.h"

#include "app/models/seat/mahjongLogic/LogicLog.h"
#include "app/models/seat/mahjongLogic/MjFenZu.h"
#include "app/models/seat/mahjongLogic/SuitKey.h"

namespace mj {

namespace {

using Numbers = std::array<int, 9>;

// Calls f(numbers) for every count vector of at most `kMaxTiles` tiles in rank order: number 1
// varies slowest.
template <typename F>
void forEachVector(F&& f) {
  Numbers c{};
  auto walk = [&](auto& self, std::size_t n, int left) -> void {
    if (n == 9) {
      f(static_cast<const Numbers&>(c));
      return;
    }
    for (int k = 0; k <= 4 && k <= left; ++k) {
      c[n] = k;
      self(self, n + 1, left - k);
    }
    c[n] = 0;
  };
  walk(walk, 0, SuitShapes::kMaxTiles);
}

// Whether the tiles split into melds and at most one pair, run by run through the split table
// (every run of touching numbers on its own; a run of 3n+2 tiles holds the pair).
bool splitsByRuns(const MjFenZu& fz, const Numbers& c) {
  int pairs = 0;
  for (std::size_t n = 0; n < 9;) {
    if (c[n] == 0) {
      ++n;
      continue;
    }
    std::uint32_t runKey = 0;
    int length = 0;
    std::size_t m = n;
    for (; m < 9 && c[m] > 0; ++m) {
      runKey += static_cast<std::uint32_t>(c[m]) * kPow5[m - n];
      length += c[m];
    }
    if (length % 3 == 1 || fz.splitsOfRunKey(runKey).empty()) return false;
    if (length % 3 == 2) ++pairs;
    n = m;
  }
  return pairs <= 1;
}

}  // namespace

std::uint32_t SuitShapes::placeOf(const Numbers& c) const {
  std::uint32_t low = 0, high = 0;
  for (std::size_t n = 4; n-- > 0;) low = 5 * low + static_cast<std::uint32_t>(c[n]);
  for (std::size_t n = 9; n-- > 4;) high = 5 * high + static_cast<std::uint32_t>(c[n]);
  return lowStart_[low] + highPlace_[high];
}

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

  // First each vector's count modulo 3 and whether it is complete as it stands, then the
  // numbers that complete it.
  const MjFenZu& fz = MjFenZu::shared();
  forEachVector([&](const Numbers& c) {
    int tiles = 0;
    for (int k : c) tiles += k;
    const bool complete = splitsByRuns(fz, c);
    shapes_[placeOf(c)].bits = static_cast<std::uint16_t>((tiles % 3) << SuitShape::kRestShift |
                                                          (complete ? 1 : 0) << SuitShape::kCompleteShift);
  });
  // One more tile of number n completes c exactly when c plus that tile is complete, so the
  // wins are marked from the complete vectors, a small part of the table, taking one tile off
  // each number they hold. Every such c has fewer than 14 tiles and 3k+1 or 3k+2 of them.
  forEachVector([&](const Numbers& c) {
    if (shapes_[placeOf(c)].complete()) {
      Numbers less = c;
      for (std::size_t n = 0; n < 9; ++n) {
        if (less[n] == 0) continue;
        --less[n];
        shapes_[placeOf(less)].bits |= static_cast<std::uint16_t>(1u << n);
        ++less[n];
      }
    }
  });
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
