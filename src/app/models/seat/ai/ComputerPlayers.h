#pragma once
// The one place where the computer players are bound into the table: installComputerPlayers()
// (called once at start-up, after the dealing engines' own bindings) ties the robot and trustee
// driver and the robot chat to the table manager's seams and puts the plain engine of moves
// behind the table's engine seam.
//
// Bound into SeatManagerServices:
//   createComputerPlayers   the driver and the robot chat are created (their bus handlers exist
//                           before any table)
//   stopGameAi              the driver stops (a restore's catch-up begins)
//   aiImmediateAction       the catch-up's moves, at once (AiManager::immediateAction)
//   aiImmediateConfirmLose  the catch-up's out-of-gold answers (AiManager::immediateConfirmLose)
//   aiWillStartGame         both K engines hear of a hand's start (noticeEnginesOfGameStart)
// Wrapped in SeatServices:
//   aiActionWithUid         the installed engine's move first; when it gives none, the plain
//                           computer player's move for a step this device takes
//                           (plainComputerMove), so no robot or trustee stalls the table.
// Every other member of both service sets stays as it was installed.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/configs/fromExcel/HallTables.h"

namespace mj {

struct ComputerPlayersOptions {
  // The K engines' notice of a hand's start; empty: noticeEnginesOfGameStart.
  std::function<std::vector<std::string>(std::int64_t gold, const excel::RoomRow& room)> willStartGame{};
  // The plain computer player stands behind the installed engine.
  bool plainMovesBehindEngine = true;
};

void installComputerPlayers(ComputerPlayersOptions options = {});

// Tells the smart engine's cadence and the older K manager that a hand starts in `room` with the
// player holding `gold`; the cadence's log lines.
std::vector<std::string> noticeEnginesOfGameStart(std::int64_t gold, const excel::RoomRow& room);

}  // namespace mj
