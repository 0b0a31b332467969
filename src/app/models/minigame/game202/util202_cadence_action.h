#pragma once
// util202_cadence_action: the operations a rule's action applies to a parameter, found by their
// operator in the operation table (MiniGame202ActionConfig): "=" equal, "+" add, "-" subtract,
// "max", "min", "weight" (a key of the operand map, chosen by its weight) and "weightNum" (the
// chosen key read as a number). Numbers that are not numbers read as 0.

#include <optional>
#include <string_view>

#include "app/configs/fromExcel/MiniGameTables.h"
#include "app/models/minigame/game202/util202_minigame.h"
#include "platform/value/Value.h"

namespace mj::game202 {

class util202_cadence_action {
 public:
  explicit util202_cadence_action(Game202Random& random) : random_(random) {}

  // The operation table, loaded on first use and kept.
  const excel::MiniGameActionTable& getActionConfig();
  // The result of `op` on the current value and the action's value; nothing (and the console
  // line "bug: util202_cadence_action do_action: <op>") for an operator the table lacks.
  std::optional<Value> doAction(std::string_view op, const Value& current, const Value& value);

 private:
  Game202Random& random_;
  std::optional<excel::MiniGameActionTable> table_;
};

}  // namespace mj::game202
