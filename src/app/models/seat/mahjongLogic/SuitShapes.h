#pragma once
// SuitShapes: what the tiles of one suit can still become, for every count vector of its nine
// numbers that a hand can hold (at most 14 tiles). An entry says whether the tiles are complete
// as they stand (3n tiles splitting into melds, or 3n+2 into melds and exactly one pair) and
// which numbers complete them with one more tile (3n+1 tiles: melds and a pair; 3n+2 tiles:
// melds only). The win test and the waits of a hand then read one entry per suit; no trial
// hand is ever split.
//
// The table is indexed by the rank of the count vector among all vectors of at most 14 tiles
// (lexicographic, number 1 first), so it holds only what a hand can reach: about 400,000
// entries of two bytes, small enough to stay in the core's cache while hands are analysed. The
// entries are worked out from the split table's runs (MjFenZu), built once on first use.

#include <array>
#include <cstdint>
#include <vector>

#include "app/models/seat/mahjongLogic/TileFacts.h"

namespace mj {

struct SuitShape {
  std::uint16_t bits = 0;

  static constexpr std::uint16_t kComplete = 1;
  static constexpr int kWinShift = 1;

  bool complete() const { return (bits & kComplete) != 0; }
  // Bit n-1: one more tile of number n completes the suit.
  std::uint16_t winNumbers() const { return static_cast<std::uint16_t>(bits >> kWinShift); }
};

class SuitShapes {
 public:
  static constexpr int kMaxTiles = 14;

  // The shared table, built on the first call.
  static const SuitShapes& shared();

  // The entry of `suit` (1-3) of a hand; an empty entry when that suit holds more than 14
  // tiles or a count above 4.
  SuitShape ofSuit(const TileCounts& counts, int suit) const {
    const std::size_t first = firstOf(suit);
    int held = 0;
    for (std::size_t n = 0; n < 9; ++n) {
      const int c = counts[first + n];
      if (c > 4 || held + c > kMaxTiles) return {};
      held += c;
    }
    int tiles = 0;
    return ofHeldSuit(counts, suit, tiles);
  }

  // The entry of `suit` of a hand already known to hold at most 4 of each tile and at most 14
  // tiles in all (an analysed hand), read without the checks of ofSuit; `tiles` receives the
  // suit's tile count, which the rank adds up on the way.
  SuitShape ofHeldSuit(const TileCounts& counts, int suit, int& tiles) const {
    const std::size_t first = firstOf(suit);
    std::uint32_t rank = 0;
    std::size_t held = 0;
    for (std::size_t n = 0; n < 9; ++n) {
      const std::size_t c = counts[first + n];
      rank += rankStep_[n][held][c];
      held += c;
    }
    tiles = static_cast<int>(held);
    return shapes_[rank];
  }

  // The entry of nine counts (index 0 is number 1); an empty entry past 14 tiles or with a
  // count outside 0-4.
  SuitShape ofNumbers(const std::array<int, 9>& numbers) const;

  std::size_t size() const { return shapes_.size(); }

 private:
  SuitShapes();

  static std::size_t firstOf(int suit) { return static_cast<std::size_t>(9 * (suit - 1) + 1); }

  // rankStep_[n][held][c]: the vectors ranked before those whose number n+1 holds c, given
  // `held` tiles on the numbers below it.
  std::array<std::array<std::array<std::uint32_t, 5>, kMaxTiles + 1>, 9> rankStep_{};
  std::vector<SuitShape> shapes_;
};

}  // namespace mj
