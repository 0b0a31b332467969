#pragma once
// The `seat` entry of the seat file (kSeatDataFileName in the user-data folder): the running
// weak-network table, kept after every applied action so that an interrupted game can be taken
// up again after the next login. The online game manager owns the file's other entries; these
// two read and write only `seat` and keep the rest.

#include <optional>

#include "platform/value/Value.h"

namespace mj {

// Sets (or, with nothing, removes) the kept table; saved 0.1 s later. Nothing is written while
// no user-data folder is set.
void saveWeakGameToSeatFile(const std::optional<Value>& seatTable);
// The kept table, or nothing when the file holds none (or is missing or damaged).
std::optional<Value> loadWeakGameFromSeatFile();

}  // namespace mj
