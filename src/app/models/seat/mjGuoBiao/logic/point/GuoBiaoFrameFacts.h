#pragma once
// GuoBiaoFrameFacts: the facts of one frame that many GuoBiao patterns ask, worked out once per
// group from the frame's derived sets and its melds' fact words, so that each pattern test is a
// few reads of this summary instead of its own walk over the melds. Every fact is defined as the meld or tile
// question it stands for (PairData's and tile::'s own answers), for any frame, not only for
// hands that can occur.

#include <array>
#include <cstdint>

#include "app/models/seat/mahjongLogic/MjData.h"
#include "app/models/seat/mjGuoBiao/logic/point/GuoBiaoFrameSummary.h"

namespace mj::guobiao_point {

// What one meld is: the bits of mj::meld_fact (PairData's own answers, kept in each meld).

// Pungs and kongs counted by the class of their tile, four bits a class (a frame holds at most
// twelve), so that one table add per pung counts every class at once.
namespace ke_class {
inline constexpr int kWind = 0;
inline constexpr int kDragon = 4;
inline constexpr int kHonour = 8;
inline constexpr int kTerminal = 12;
inline constexpr int kEven = 16;  // a suited tile of an even number
}  // namespace ke_class

// Which of the group's own sequences lie around an ordinal win tile t (same suit only), one bit
// each, so that the waits they make are one table read by the three bits.
struct ChowsAroundWin {
  static constexpr unsigned kBelow = 1;   // centred on t-1: t is the highest tile
  static constexpr unsigned kCentre = 2;  // centred on t: t is the middle tile
  static constexpr unsigned kAbove = 4;   // centred on t+1: t is the lowest tile
  unsigned bits = 0;

  bool below() const { return (bits & kBelow) != 0; }
  bool centre() const { return (bits & kCentre) != 0; }
  bool above() const { return (bits & kAbove) != 0; }
};

// The three suits' number masks (index 1-3 of a SuitNums, bit n-1 for number n) side by side in
// one word, suit s from bit kLaneWidth * (s - 1): a shift by up to twelve numbers moves no
// suit's numbers onto another's bits 0-8, so a question of one suit is asked of all three at once.
struct SuitLanes {
  static constexpr int kLaneWidth = 21;
  std::uint64_t bits = 0;
};
inline SuitLanes lanesOf(const std::array<std::uint16_t, 4>& m) {
  return {m[1] | std::uint64_t{m[2]} << SuitLanes::kLaneWidth | std::uint64_t{m[3]} << 2 * SuitLanes::kLaneWidth};
}
// The numbers (bits 0-8) in every suit's lane.
constexpr std::uint64_t inEveryLane(unsigned numbers) {
  return numbers | std::uint64_t{numbers} << SuitLanes::kLaneWidth |
         std::uint64_t{numbers} << 2 * SuitLanes::kLaneWidth;
}

struct FrameFacts {
  explicit FrameFacts(const MjData& frame);

  const MjData& d;
  int melds = 0, kes = 0, chows = 0, anKes = 0, gangs = 0, anGangs = 0, claimed = 0;
  int jiang = 0;
  std::uint32_t every = 0;  // meld facts that every meld has (0 without melds)
  std::uint32_t some = 0;   // meld facts that some meld has
  std::uint32_t keClasses = 0;
  std::uint32_t winFacts = 0;  // the win's facts packed (packWinFacts), as the summary holds them
  // Numbers by suit (index 1-3, bit n-1 for number n) of the pungs and of the sequences' middles.
  std::array<std::uint16_t, 4> keNums{}, chowNums{};
  ChowsAroundWin aroundWin{};  // only for an ordinal win tile
  // For a frame of seven melds, the melds' representative tiles as a set (bit id, ids below 64
  // only); 0 for any other frame.
  std::uint64_t sevenMeldTiles = 0;
  // The facts above (and a few worked out from them) packed for the rule-table patterns.
  FrameSummary summary{};

  // `every` is 0 without melds, so no fact holds of every meld of an empty frame.
  bool everyMeld(std::uint32_t fact) const { return (every & fact) == fact; }
  int kesOf(int cls) const { return static_cast<int>((keClasses >> cls) & 0xfu); }
  // Bit t set when some meld's representative tile is of type t.
  unsigned types() const { return (some >> meld_fact::kTypeShift) & 0x3fu; }
  unsigned kinds() const { return (some >> meld_fact::kKindShift) & 0x3fu; }
};

}  // namespace mj::guobiao_point
