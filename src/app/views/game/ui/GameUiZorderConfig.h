#pragma once
// The table's stacking order. The seat layer and the user-interface layer each put a bottom, a
// middle and a top sub-layer straight on the table root layer, interleaved so that seat and
// user-interface content share one order: seat bottom < UI bottom < seat middle < UI middle <
// seat top < UI top, all below the border images, the room-change animations and the banner.

namespace mj {

inline constexpr int kGameSeatZorderBottom = 10;
inline constexpr int kGameUiZorderBottom = 20;
inline constexpr int kGameSeatZorderMiddle = 30;
inline constexpr int kGameUiZorderMiddle = 40;
inline constexpr int kGameSeatZorderTop = 50;
inline constexpr int kGameUiZorderTop = 60;
inline constexpr int kGameBorderZorder = 400;
inline constexpr int kGameRoomChangeZorder = 999;
inline constexpr int kGameBannerZorder = 1000;

}  // namespace mj
