#pragma once
// Status bits of a discarded tile; a discard's status is a sum of them.

namespace mj::MjDiscardStatus {

inline constexpr int kNormal = 0;
inline constexpr int kTing = 1;          // the discard that declared ready
inline constexpr int kGang = 2;          // discarded right after a replacement draw
inline constexpr int kBeChow = 4;        // claimed for a sequence
inline constexpr int kBePeng = 8;        // claimed for a pung
inline constexpr int kBeGang = 16;       // claimed for a kong
inline constexpr int kBeWin = 32;        // won on; stays among the discards
inline constexpr int kChongFengJi = 64;  // GuiYang ZhuoJi charging chicken (the highest bit)

// A bit is present when the status equals it, or when the status holds it.
constexpr bool has(int status, int bit) { return status == bit || (status & bit) == bit; }

}  // namespace mj::MjDiscardStatus
