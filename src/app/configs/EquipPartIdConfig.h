#pragma once
// Slots of the player's equipment; the bag keeps one item per slot.

namespace mj {

inline constexpr int kHandPartId = 1;     // hand skin
inline constexpr int kJiezhiPartId = 2;   // ring
inline constexpr int kWenshenPartId = 3;  // tattoo
inline constexpr int kDeskPartId = 4;     // table
inline constexpr int kCardPartId = 5;     // tile back
// Two skill slots: an item fits either, and the bag tries the other when one is filled.
inline constexpr int kMiji1PartId = 6;
inline constexpr int kMiji2PartId = 7;

}  // namespace mj
