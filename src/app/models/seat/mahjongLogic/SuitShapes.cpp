#include "app/models/seat/mahjongLogic/SuitShapes.h"

#include "app/models/seat/mahjongLogic/LogicLog.h"
#include "app/models/seat/mahjongLogic/MjFenZu.h"

namespace mj {

namespace {

constexpr std::array<std::uint32_t, 9> kPow5 = {1, 5, 25, 125, 625, 3125, 15625, 78125, 390625};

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

SuitShapes::SuitShapes() {
  // below[k][m]: vectors of k numbers holding at most m tiles.
  constexpr std::size_t kTiles = kMaxTiles;
  std::array<std::array<std::uint32_t, kTiles + 1>, 10> below{};
  for (std::size_t m = 0; m <= kTiles; ++m) below[0][m] = 1;
  for (std::size_t k = 1; k <= 9; ++k)
    for (std::size_t m = 0; m <= kTiles; ++m)
      for (std::size_t c = 0; c <= 4 && c <= m; ++c) below[k][m] += below[k - 1][m - c];
  for (std::size_t n = 0; n < 9; ++n)
    for (std::size_t held = 0; held <= kTiles; ++held)
      for (std::size_t c = 1; c <= 4; ++c) {
        const std::size_t prev = c - 1;
        const std::uint32_t skipped = held + prev <= kTiles ? below[8 - n][kTiles - held - prev] : 0;
        rankStep_[n][held][c] = rankStep_[n][held][prev] + skipped;
      }
  shapes_.assign(below[9][kTiles], SuitShape{});

  // First whether each vector is complete as it stands, then the numbers that complete it.
  const MjFenZu& fz = MjFenZu::shared();
  std::size_t rank = 0;
  forEachVector([&](const Numbers& c) {
    if (splitsByRuns(fz, c)) shapes_[rank].bits = SuitShape::kComplete;
    ++rank;
  });
  // One more tile of number n completes c exactly when c plus that tile is complete, so the
  // wins are marked from the complete vectors, a small part of the table, taking one tile off
  // each number they hold. Every such c has fewer than 14 tiles and 3k+1 or 3k+2 of them.
  auto rankOf = [this](const Numbers& c) {
    std::uint32_t r = 0;
    std::size_t held = 0;
    for (std::size_t n = 0; n < 9; ++n) {
      const auto k = static_cast<std::size_t>(c[n]);
      r += rankStep_[n][held][k];
      held += k;
    }
    return r;
  };
  rank = 0;
  forEachVector([&](const Numbers& c) {
    if (shapes_[rank++].complete()) {
      Numbers less = c;
      for (std::size_t n = 0; n < 9; ++n) {
        if (less[n] == 0) continue;
        --less[n];
        shapes_[rankOf(less)].bits |= static_cast<std::uint16_t>(1u << (n + SuitShape::kWinShift));
        ++less[n];
      }
    }
  });
}

const SuitShapes& SuitShapes::shared() {
  static const SuitShapes table = [] {
    logicLog("SuitShapes: building the suit table");
    return SuitShapes();
  }();
  return table;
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
