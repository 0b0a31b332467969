#pragma once
// Kinds of the table task a two-player hand sets, each with a value: a tile id for the moves and
// kWinCard, a scoring-pattern id for kWinPoint, a count for kDouble. Kept in their own namespace:
// the action codes use some of the same names.

namespace mj::SeatTaskId {

inline constexpr int kChow = 1;
inline constexpr int kPeng = 2;
inline constexpr int kGang = 3;
inline constexpr int kWinCard = 4;   // win on the tile whose id is the value
inline constexpr int kWinPoint = 5;  // win with the scoring pattern whose id is the value
inline constexpr int kDouble = 6;    // double as many times as the value

}  // namespace mj::SeatTaskId
