/*
 * Holds the rule table in force and evaluates single rules against a player record. The table is
 * loaded when first asked for, unless a server list has already filled it. For a fired event, the
 * caller fetches the event's rules, then for each one calls checkCondition and, if it holds,
 * doAction. Both leave trace lines in the engine's utils and hand the work on single parameters to
 * the engine's params object.
 */
#include "app/models/minigame/game202/util202_cadence.h"

#include "app/models/minigame/game202/Game202Engine.h"
#include "app/models/minigame/game202/manager_202.h"
#include "app/models/minigame/game202/util202_cadence_params.h"
#include "app/models/minigame/game202/util202_minigame.h"
#include "app/utils/Log.h"

namespace mj::game202 {

const excel::CadenceRuleTable& util202_cadence::getCadenceConfig() {
  if (!table_) table_.emplace(excel::CadenceRuleTable::load());
  return *table_;
}

bool util202_cadence::setCadenceConfig(const Value& rules, std::string* reason) {
  print_manager("%s", kServerRulesNotice);
  // Logs before the text is moved into `reason`, since `why` is empty or unspecified afterwards;
  // returning false lets each check refuse in one statement.
  auto refuse = [&](std::string why) {
    printError("game 202 rules refused: %s", why);
    if (reason) *reason = std::move(why);
    return false;
  };
  if (!rules.isList()) return refuse("the rule list is not a list");
  std::size_t n = 0;
  // Checks the shape of each row before the table is built; `n` counts from 1, so the first row is
  // reported as rule 1.
  for (const Value& row : rules.items()) {
    ++n;
    const bool ok = row.isMap() && row["id"].isInt() && row["eventId"].isInt() && row["seq"].isInt() &&
                    row["conditionList"].isList() && row["actionList"].isList();
    if (!ok) return refuse("rule " + std::to_string(n) + " lacks id, eventId, seq, conditionList or actionList");
  }
  // Built aside from `table_`, so a list that fails here leaves the current rules untouched. Only
  // the first problem is reported.
  excel::CadenceRuleTable table(rules);
  if (!table.problems().empty()) return refuse(table.problems().front());
  // The previous table is destroyed here, so rule pointers fetched earlier must not be used after
  // this call.
  table_.emplace(std::move(table));
  return true;
}

std::vector<const excel::CadenceRule*> util202_cadence::getCadenceListWithEventId(std::int64_t eventId) {
  return getCadenceConfig().rulesFor(eventId);
}

bool util202_cadence::checkCondition(const excel::CadenceRule& rule, const Value& record, const Value& eventData,
                                     bool checkAll) {
  engine_.utils().addLog("    检查节奏: " + std::to_string(rule.id));
  bool holds = true;
  // Conditions are joined by "and". With `checkAll` a later success cannot undo an earlier
  // failure, because `holds` is never set back to true.
  for (const auto& condition : rule.conditions) {
    if (!engine_.params().checkCondition(condition, record, eventData)) {
      holds = false;
      if (!checkAll) break;
    }
  }
  if (engine_.manager().getDebugFlag()) {
    print_manager("节奏检查结果 id = %d ret = %s", rule.id, holds ? "true" : "false");
  }
  return holds;
}

void util202_cadence::doAction(const excel::CadenceRule& rule, Value& record, const Value& eventData) {
  engine_.utils().addLog("    处理节奏数据: " + std::to_string(rule.id));
  const bool debug = engine_.manager().getDebugFlag();
  if (debug) print_manager("====满足节奏：%d", rule.id);
  for (const auto& action : rule.actions) engine_.params().doAction(action, record, eventData, debug);
  if (debug) print_manager("");
}

}  // namespace mj::game202
