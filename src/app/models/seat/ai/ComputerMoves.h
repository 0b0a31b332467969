#pragma once
// The plain engine of moves: which players' steps this device takes now, and the plain
// computer player's move for them. It stands behind the table's engine seam
// (SeatServices::aiActionWithUid, which SeatData::getAiActionWithUid asks) so that a robot or
// the trustee is never left without a move while no smarter engine answers.
//
// Whose step the device takes: nobody who is out of gold, has given up or has won out; the
// device's own player when a void suit is set and his locked hand can only win; otherwise the
// own player only under trusteeship (or while the step debugger drives), or when his step is a
// draw, a replacement draw or a forced discard; never another human; a robot only on the device
// that drives the table's robots (the highest online human uid). Of those, only players with a
// draw, a discard, a claim or a pass open.

#include <cstdint>

#include "app/models/seat/SeatActionData.h"

namespace mj {

class SeatData;
class SeatPlayerCardsData;

// Whether any move is open to the player now: a draw, a replacement draw, a discard, a claim or a
// declaration (a pass is open only beside a claim or a declaration). A player with none has no
// move any engine could give: the builders of actions refuse every one.
bool hasMoveOpen(const SeatPlayerCardsData& player);

// Whether this device takes the player's step now. `debugStep`: the step debugger drives the
// table, so the own player's choices are the computer's too.
bool isComputerStep(SeatData& seat, const SeatPlayerCardsData& player, bool debugStep);

// The plain computer player's move for `uid` when the device takes his step; nothing otherwise.
SeatActionData::Ptr plainComputerMove(SeatData& seat, std::int64_t uid);

}  // namespace mj
