/*
 * Keeps one table under a single key of a per-user file. Saving works on a state and a value map
 * held between calls, so the file's other keys stay in the map that is written back. Loading opens
 * a fresh state and reads the disk, so a load made within the save delay may not yet find the
 * newest table.
 */
#include "app/models/seat/SeatWeakGameFile.h"

#include <memory>

#include "app/utils/Log.h"
#include "app/utils/StoreSettings.h"
#include "app/utils/Stores.h"
#include "app/utils/UserDataPath.h"

namespace mj {

namespace {

constexpr std::string_view kSeatKey = "seat";

struct SeatFile {
  std::shared_ptr<GameState> state;
  std::shared_ptr<Value> values;
};

// The open file of the current user-data folder (reopened when the folder changes).
SeatFile* openSeatFile() {
  static SeatFile file;
  const std::string path = userDataFilePath(store::kSeatDataFileName);
  if (path.empty()) return nullptr;
  if (!file.state || file.state->getGameStatePath() != path) {
    file.state = createUserDataState(store::kSeatDataFileName);
    Value loaded = file.state->load().value_or(Value::map());
    // When load gives nothing, or something that is not a map, the values start as an empty map,
    // because saving sets and erases a key on them.
    if (!loaded.isMap()) loaded = Value::map();
    file.values = std::make_shared<Value>(std::move(loaded));
  }
  return &file;
}

}  // namespace

void saveWeakGameToSeatFile(const std::optional<Value>& seatTable) {
  SeatFile* file = openSeatFile();
  if (!file) {
    print_manager("Warning: the weak-network table is not kept: no user-data folder");
    return;
  }
  if (seatTable) file->values->set(kSeatKey, *seatTable);
  else file->values->erase(kSeatKey);
  file->state->delaySave(file->values, 0.1);
}

std::optional<Value> loadWeakGameFromSeatFile() {
  if (userDataFilePath(store::kSeatDataFileName).empty()) return std::nullopt;
  // Read from the disk: what a later run of the app would find.
  const auto loaded = createUserDataState(store::kSeatDataFileName)->load();
  if (!loaded) return std::nullopt;
  const Value& seat = (*loaded)[kSeatKey];
  if (!seat.isMap()) return std::nullopt;
  return seat;
}

}  // namespace mj
