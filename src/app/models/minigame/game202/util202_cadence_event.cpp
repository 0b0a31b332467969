/*
 * Fires an event by walking its rules in table order and running those whose conditions hold. The
 * record is changed in place and not stored here, so saving it is left to the caller.
 */
#include "app/models/minigame/game202/util202_cadence_event.h"

#include <string>

#include "app/configs/fromExcel/MiniGameTables.h"
#include "app/models/minigame/game202/Game202Engine.h"
#include "app/models/minigame/game202/util202_cadence.h"
#include "app/models/minigame/game202/util202_minigame.h"

namespace mj::game202 {

const Value& util202_cadence_event::getEvent(std::int64_t eventId) const {
  static const std::string kModule = std::string(GAME202_EXCEL_PATH) + "MiniGame202EventConfig";
  for (const Value& row : excel::table(kModule).items()) {
    if (row["id"].isInt() && row["id"].asInt() == eventId) return row;
  }
  return Value::absent();
}

void util202_cadence_event::touchEvent(std::int64_t eventId, Value& record, const Value& eventData) {
  // The event row supplies only the name for the trace; rules are found by id whether or not such
  // a row exists.
  engine_.utils().addLog("触发节奏：" + getEvent(eventId)["name"].toString());
  util202_cadence& cadence = engine_.cadence();
  for (const excel::CadenceRule* rule : cadence.getCadenceListWithEventId(eventId)) {
    // Each check comes right before its own actions, not in a first pass over all rules: a rule
    // that raises a counter from 2 to 3 can enable a later one that requires 3.
    if (cadence.checkCondition(*rule, record, eventData)) cadence.doAction(*rule, record, eventData);
  }
}

}  // namespace mj::game202
