#pragma once
// GuoBiaoFrameFacts: the facts of one frame that many GuoBiao patterns ask, worked out once per
// group in a single pass over its melds and pungs, so that each pattern test is a few reads of
// this summary instead of its own walk over the melds. Every fact is defined as the meld or tile
// question it stands for (PairData's and tile::'s own answers), for any frame, not only for
// hands that can occur.

#include <array>
#include <cstdint>

#include "app/models/seat/mahjongLogic/MjData.h"

namespace mj::guobiao_point {

// What one meld is, as one bit each. The low bits are the patterns' "every meld is ..."
// questions; bits 16-21 hold the meld's kind for the all-types pattern (1-3 the suit, 4 winds,
// 5 dragons, 0 anything else) and bits 24-29 the type of its representative tile (tile::typeOf).
namespace meld_fact {
inline constexpr std::uint32_t kGreen = 1u << 0;           // PairData::isGreen
inline constexpr std::uint32_t kTerminal = 1u << 1;        // PairData::containTerminal
inline constexpr std::uint32_t kHonour = 1u << 2;          // PairData::containHonor
inline constexpr std::uint32_t kOutside = 1u << 3;         // a terminal or an honour
inline constexpr std::uint32_t kSimple = 1u << 4;          // neither
inline constexpr std::uint32_t kUpper = 1u << 5;           // PairData::isUpper
inline constexpr std::uint32_t kMiddle = 1u << 6;          // PairData::isMiddle
inline constexpr std::uint32_t kLower = 1u << 7;           // PairData::isLower
inline constexpr std::uint32_t kUpperFour = 1u << 8;       // PairData::isUpperFour
inline constexpr std::uint32_t kLowerFour = 1u << 9;       // PairData::isLowerFour
inline constexpr std::uint32_t kReversible = 1u << 10;     // PairData::isReversible
inline constexpr std::uint32_t kFive = 1u << 11;           // PairData::containOrdinalNum(5)
inline constexpr std::uint32_t kNotHonourType = 1u << 12;  // representative tile not of the honour type
inline constexpr int kKindShift = 16;
inline constexpr int kTypeShift = 24;
}  // namespace meld_fact

// Pungs and kongs counted by the class of their tile, four bits a class (a frame holds at most
// twelve), so that one table add per pung counts every class at once.
namespace ke_class {
inline constexpr int kWind = 0;
inline constexpr int kDragon = 4;
inline constexpr int kHonour = 8;
inline constexpr int kTerminal = 12;
inline constexpr int kEven = 16;  // a suited tile of an even number
}  // namespace ke_class

// Which of the group's own sequences lie around an ordinal win tile t (same suit only).
struct ChowsAroundWin {
  bool below = false;   // centred on t-1: t is the highest tile
  bool centre = false;  // centred on t: t is the middle tile
  bool above = false;   // centred on t+1: t is the lowest tile
};

struct FrameFacts {
  explicit FrameFacts(const MjData& frame);

  const MjData& d;
  int melds = 0, kes = 0, chows = 0, anKes = 0, gangs = 0, anGangs = 0, claimed = 0;
  int jiang = 0;
  std::uint32_t every = 0;  // meld facts that every meld has (0 without melds)
  std::uint32_t some = 0;   // meld facts that some meld has
  std::uint32_t keClasses = 0;
  // Numbers by suit (index 1-3, bit n-1 for number n) of the pungs and of the sequences' middles.
  std::array<std::uint16_t, 4> keNums{}, chowNums{};
  ChowsAroundWin aroundWin{};  // only for an ordinal win tile

  bool everyMeld(std::uint32_t fact) const { return (every & fact) == fact && melds > 0; }
  int kesOf(int cls) const { return static_cast<int>((keClasses >> cls) & 0xfu); }
  // Bit t set when some meld's representative tile is of type t.
  unsigned types() const { return (some >> meld_fact::kTypeShift) & 0x3fu; }
  unsigned kinds() const { return (some >> meld_fact::kKindShift) & 0x3fu; }
};

}  // namespace mj::guobiao_point
