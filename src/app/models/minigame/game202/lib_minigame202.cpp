/*
 * Forwards each entry point to the engine's manager, which does the record work and returns the
 * trace. Installing rules is the exception: it goes to the rule table first and touches the player
 * record only on success.
 */
#include "app/models/minigame/game202/lib_minigame202.h"

#include "app/models/minigame/game202/Game202Engine.h"
#include "app/models/minigame/game202/manager_202.h"
#include "app/models/minigame/game202/util202_cadence.h"

namespace mj::game202 {

// The log is cleared first so the returned trace covers this call alone. getUserdata is called for
// its side effects, the day check and initialisation, and its result is dropped.
TraceLines lib_minigame202::setCadenceConfig(const Value& rules, bool* installed) {
  engine_.utils().clearLog();
  const bool ok = engine_.cadence().setCadenceConfig(rules);
  if (installed) *installed = ok;
  if (ok) engine_.manager().getUserdata();
  return engine_.utils().takeLog();
}

Value lib_minigame202::getParamData(std::int64_t id, const Value& eventData, std::optional<std::int64_t> power) {
  return engine_.manager().getParamData(id, eventData, power);
}

TraceLines lib_minigame202::cadenceDidEnter() { return engine_.manager().didEnterGame(); }

TraceLines lib_minigame202::cadenceDidCharge(const Value&) { return engine_.manager().didCharge(); }

TraceLines lib_minigame202::cadenceDidShot(const Value& shot) { return engine_.manager().didShot(shot); }

TraceLines lib_minigame202::cadenceDidSettle(const Value& settle) { return engine_.manager().didSettle(settle); }

TraceLines lib_minigame202::cadenceDidMjSettle(const Value&) { return engine_.manager().didMjSettle(); }

}  // namespace mj::game202
