#pragma once
// The plainest computer player: for a player who answers the last action it wins when it can,
// draws when it may (a wall tile picked from the game id and the action number, so a table
// rebuilt from its saved form draws the same tiles), claims a pung when told to, discards its
// drawn tile (else its last hand tile) and passes on every other claim. Scripted robots of the
// tests and benchmarks play with it; the start-up wiring may bind it as the engine's answer
// (SeatServices::aiActionWithUid) while no computer-player engine is built.

#include <cstdint>
#include <optional>

#include "app/models/seat/SeatActionData.h"

namespace mj {

class SeatData;

struct SeatPlainPlayerOptions {
  bool claimPungs = false;
};

class SeatPlainPlayer {
 public:
  // The player's next action, or nothing when he does not answer the last action.
  static SeatActionData::Ptr nextAction(SeatData& seat, std::int64_t uid, SeatPlainPlayerOptions options = {});
  // The wall tile a plain draw asks for; nothing from an empty wall.
  static std::optional<int> drawTile(SeatData& seat);
};

}  // namespace mj
