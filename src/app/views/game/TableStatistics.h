#pragma once
// The running table as the statistics reports read it (StSeatTable): the game id, the own uid,
// the room, each seat's player and the hand's settlement by direction.

#include "app/models/st/StInputs.h"

namespace mj {

class SeatData;

StSeatTable stSeatTableOf(SeatData& seat);

}  // namespace mj
