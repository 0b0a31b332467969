/*
 * Applies one operator to a parameter's current value through a lazily loaded table, with the
 * engine's random source passed along; an unknown operator gives an empty result, which the caller
 * must handle.
 */
#include "app/models/minigame/game202/util202_cadence_action.h"

#include "app/utils/Log.h"

namespace mj::game202 {

const excel::MiniGameActionTable& util202_cadence_action::getActionConfig() {
  if (!table_) table_.emplace(excel::MiniGameActionTable::load());
  return *table_;
}

std::optional<Value> util202_cadence_action::doAction(std::string_view op, const Value& current, const Value& value) {
  auto result = getActionConfig().apply(op, current, value, random_);
  if (!result) printError("bug: util202_cadence_action do_action: %s", op);
  return result;
}

}  // namespace mj::game202
