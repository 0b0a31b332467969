#pragma once
// HandUnits: the normal form (sets and one pair) of a hand read unit by unit. The three suits
// are units answered by their entry in the suit table (SuitShapes); past the suits every id is a
// unit of its own: a pung or nothing is complete, two copies are the pair, a single is completed
// by its second copy and four copies by nothing. A hand is complete when every unit is and
// exactly one of them holds the pair. One more tile changes one unit, so a hand of 3n+1 tiles
// wins on the tiles that complete its one unit not complete (which then holds the pair unless
// another unit already does), or, with every unit complete, on those that turn one of exactly
// two pairs into sets.
//
// Each unit is counted by its kind, for the whole hand at once, in the 16-bit lanes of one word;
// the win test and the winning tiles are then a comparison of that word and two masks, with no
// branch per unit. The counts a unit adds are worked out once, by kind (unitLanes).

#include <array>
#include <cstdint>

#include "app/models/seat/mahjongLogic/CountPlanes.h"
#include "app/models/seat/mahjongLogic/SuitShapes.h"
#include "app/models/seat/mahjongLogic/TileFacts.h"

namespace mj {

namespace hand_units {

// The lanes: how many units hold 3n+1 tiles, how many 3n+2, how many no one more tile
// completes, and how many are not complete.
enum Lane : int { kThreeNPlusOne = 0, kThreeNPlusTwo = 1, kStuck = 2, kFailing = 3 };

constexpr std::uint64_t lane(Lane l, std::uint64_t units) { return units << (16 * static_cast<int>(l)); }

// The counts one unit adds: its tile count modulo 3, whether it is complete, and whether some
// one more tile completes it.
constexpr std::uint64_t unitLanes(int rest, bool complete, bool completable) {
  return (rest == 1 ? lane(kThreeNPlusOne, 1) : 0) | (rest == 2 ? lane(kThreeNPlusTwo, 1) : 0) |
         (!complete && !completable ? lane(kStuck, 1) : 0) | (!complete ? lane(kFailing, 1) : 0);
}

// By a suit entry's kind.
inline constexpr std::array<std::uint64_t, SuitShape::kKinds> kSuitLanes = [] {
  std::array<std::uint64_t, SuitShape::kKinds> t{};
  for (unsigned k = 0; k < t.size(); ++k) {
    SuitShape s;
    s.bits = static_cast<std::uint16_t>(k << SuitShape::kKindShift);
    t[k] = unitLanes(s.rest(), s.complete(), ((s.bits >> SuitShape::kCompletableShift) & 1u) != 0);
  }
  return t;
}();

constexpr std::uint64_t suitLanes(SuitShape s) { return kSuitLanes[s.kind()]; }

// An id past the suits held `copies` times (0-4): a pung or nothing is complete, a single is
// completed by its second copy, four copies by nothing.
constexpr std::uint64_t idLanes(int copies) { return unitLanes(copies % 3, copies != 1 && copies != 4, copies == 1); }

// The ids past the suits: each a unit of its own.
inline constexpr std::uint64_t kPastSuitIds = CountPlanes::kIds & ~((std::uint64_t{1} << 28) - 1);
inline constexpr int kFirstPastSuitId = 28;
static_assert(kMaxTileId - kFirstPastSuitId < 16, "the ids past the suits fit a 16-bit lane");

// What the ids past the suits add to the lanes, for the ids held once, twice and four times
// (bit sets of those ids), with no table read or multiply: the three sets are put in lanes 0-2
// and their bits summed in twos, fours, bytes and lanes. The counts then stand where a pair
// adds (lane 1) and a four's stuck unit (lane 2), and the singles' and fours' sum is added to
// lanes 0 and 3.
[[gnu::always_inline]] constexpr std::uint64_t pastSuitLanes(std::uint64_t single, std::uint64_t pair,
                                                             std::uint64_t four) {
  constexpr int at = kFirstPastSuitId;
  std::uint64_t x =
      (single & kPastSuitIds) >> at | (pair & kPastSuitIds) >> (at - 16) | (four & kPastSuitIds) << (32 - at);
  x -= (x >> 1) & 0x5555555555555555u;
  x = (x & 0x3333333333333333u) + ((x >> 2) & 0x3333333333333333u);
  x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0fu;
  x = (x + (x >> 8)) & 0x00ff00ff00ff00ffu;
  // Lanes 0-2: singles, pairs, fours. A single is 3n+1 and failing, a four 3n+1, stuck and
  // failing, a pair 3n+2.
  static_assert(idLanes(1) == (lane(kThreeNPlusOne, 1) | lane(kFailing, 1)));
  static_assert(idLanes(2) == lane(kThreeNPlusTwo, 1));
  static_assert(idLanes(4) == (lane(kThreeNPlusOne, 1) | lane(kStuck, 1) | lane(kFailing, 1)));
  static_assert(kThreeNPlusOne == 0 && kThreeNPlusTwo == 1 && kStuck == 2 && kFailing == 3);
  const std::uint64_t y = x + ((x >> 32) & 0xffffu);
  return y + (y << 48);
}

}  // namespace hand_units

struct HandUnits {
  std::uint64_t lanes = 0;  // the units of each kind (hand_units::Lane)
  TileMask failingWins{};   // the tiles that complete some unit not complete
  TileMask allWins{};       // those, and the tiles that turn a unit holding the pair into sets

  int count(hand_units::Lane l) const { return static_cast<int>((lanes >> (16 * static_cast<int>(l))) & 0xffffu); }
};

// The units of a hand whose three suits have the entries `suits` and whose counts are `planes`
// (each count 0-4). Always inlined: called apart, its arguments would go through memory.
[[gnu::always_inline]] inline HandUnits handUnits(const std::array<SuitShape, 3>& suits, const CountPlanes& planes) {
  using namespace hand_units;
  HandUnits u;
  for (std::size_t s = 0; s < suits.size(); ++s) {
    const SuitShape e = suits[s];
    u.lanes += suitLanes(e);
    const std::uint64_t wins = std::uint64_t{e.winNumbers()} << (9 * s + 1);
    u.allWins.bits |= wins;
    u.failingWins.bits |= wins & (std::uint64_t{e.complete()} - 1);
  }
  // Past the suits: 1 copy (low bit only), 2 copies (middle bit only), 4 copies (high bit).
  const std::uint64_t single = planes.low & ~planes.mid & kPastSuitIds;
  const std::uint64_t pair = planes.mid & ~planes.low & kPastSuitIds;
  u.lanes += pastSuitLanes(single, pair, planes.high);
  u.allWins.bits |= single | pair;
  u.failingWins.bits |= single;
  return u;
}

// A hand of 3n+2 tiles is complete in the normal form: every unit complete, one holding the pair.
constexpr bool normalFormComplete(const HandUnits& u) {
  return u.lanes == hand_units::lane(hand_units::kThreeNPlusTwo, 1);
}

// The tiles that complete a hand of 3n+1 tiles in the normal form.
constexpr TileMask normalFormWaits(const HandUnits& u) {
  using namespace hand_units;
  // One unit short: of 3n+1 tiles with no pair elsewhere, or of 3n+2 tiles beside one pair;
  // every other unit complete and nothing stuck.
  constexpr std::uint64_t kShortSingle = lane(kThreeNPlusOne, 1) | lane(kFailing, 1);
  constexpr std::uint64_t kShortBesidePair = lane(kThreeNPlusTwo, 2) | lane(kFailing, 1);
  // Every unit complete, two of them pairs.
  constexpr std::uint64_t kTwoPairs = lane(kThreeNPlusTwo, 2);
  // Picked by masks rather than by jumps: which of the cases a hand is varies hand by hand.
  const std::uint64_t oneShort = std::uint64_t{u.lanes == kShortSingle || u.lanes == kShortBesidePair};
  const std::uint64_t twoPairs = std::uint64_t{u.lanes == kTwoPairs};
  return {(u.failingWins.bits & (0 - oneShort)) | (u.allWins.bits & (0 - twoPairs))};
}

}  // namespace mj
