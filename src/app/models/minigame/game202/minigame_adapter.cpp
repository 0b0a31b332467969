/*
 * Passes the engine's needs (player record, debug flag, clock, registration day, payment count) on
 * to the mini-game manager. The manager is fetched anew through a stored function for each call,
 * and the only work added here is the repair of a record that is not a map.
 */
#include "app/models/minigame/game202/minigame_adapter.h"

#include "app/GlobalMgr.h"
#include "app/models/minigame/MiniGamesManager.h"
#include "app/utils/Log.h"

namespace mj::game202 {

// The lambda runs at each use, not here, so building the adapter does not yet reach for the global
// manager.
minigame_adapter::minigame_adapter() : manager_([]() -> MiniGamesManager& { return gMgr().getMiniGamesManager(); }) {}

Value minigame_adapter::getUserdata() {
  MiniGamesManager& manager = manager_();
  Value record = manager.getGame202Info();
  if (record.isMap()) return record;
  // An absent record is replaced silently; only a value of some other type is logged, because its
  // content is lost.
  if (!record.isAbsent()) printError("game 202 player record is not a table: replaced by an empty one");
  record = Value::map();
  manager.setGame202Info(record);
  return record;
}

void minigame_adapter::setUserdata(const Value& record) { manager_().setGame202Info(record); }

bool minigame_adapter::getDebugFlag() { return manager_().getDebugFlag(); }

std::int64_t minigame_adapter::getCurrentTime() { return manager_().currentTime(); }

std::int64_t minigame_adapter::getRegisterDay() { return manager_().registerDay(); }

std::int64_t minigame_adapter::getChargeTimes() { return manager_().chargeTimes(); }

}  // namespace mj::game202
