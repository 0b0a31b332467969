#pragma once
// A player's state in a RaVarav hand when gold runs out; kept per player in the table record and
// sent by the server.

namespace mj::ChargeStatus {

inline constexpr int kInit = 0;    // normal
inline constexpr int kCharge = 1;  // gold fell to 0 or less during play; the table waits for a recharge
inline constexpr int kGiveUp = 2;  // the player confirmed the loss and is out of the hand
inline constexpr int kWinEnd = 3;  // the player won and may not win again in this hand

// Whether a player in `status` no longer takes part in the hand.
constexpr bool isOutOfPlay(int status) { return status == kGiveUp || status == kWinEnd; }

}  // namespace mj::ChargeStatus
