/*
 * Turns the rows of the cadence rule table into sorted rules, indexes them by event, and tests or
 * runs one rule at a time. The event lookup loads the table on demand, so it needs no earlier
 * call. Checking and running are separate steps: doAction does not test the conditions itself, so
 * the caller has to call checkCondition first. Both hand the real work to the engine's params
 * object.
 */
#include "app/mahjong-zn/cadence/util_cadence.h"

#include <algorithm>

#include "app/configs/fromExcel/RowReader.h"
#include "app/mahjong-zn/ZnEngine.h"
#include "app/mahjong-zn/ZnRoot.h"
#include "app/mahjong-zn/cadence/util_cadence_params.h"
#include "app/mahjong-zn/configs/ZnConfig.h"

namespace mj::zn {

const std::vector<CadenceRule>& util_cadence::getZnCadenceConfig() {
  // The config set is looked up only on the first load; later calls return the same rules even if
  // the current set has changed.
  if (rules_) return *rules_;
  const std::string_view set = currentConfigSet();
  ZnConfig& config = engine_.config();
  rules_ = config.sharedTable<std::vector<CadenceRule>>(set, [&] {
    std::vector<CadenceRule> rules;
    excel::Problems problems;
    excel::forEachRow(ZnConfig::modulePath(set, "zn_cadence_config"), config.module(set, "zn_cadence_config"), problems,
                      [&](excel::RowReader& r, std::size_t) {
                        CadenceRule rule;
                        rule.id = r.integer("id");
                        rule.seq = r.integerOr("seq", 0);
                        rule.eventId = r.integer("eventId");
                        for (int n = 1; n <= kMaxColumns; ++n) {
                          const Value& conditions = r.raw("conditionList" + std::to_string(n));
                          for (const auto& c : conditions.items()) {
                            if (c.isList()) rule.conditionList.push_back(CadenceCondition::fromValue(c));
                            else r.note("a condition that is not a list");
                          }
                          const Value& actions = r.raw("actionList" + std::to_string(n));
                          for (const auto& a : actions.items()) {
                            if (a.isList()) rule.actionList.push_back(CadenceAction::fromValue(a));
                            else r.note("an action that is not a list");
                          }
                        }
                        if (r.ok()) rules.push_back(std::move(rule));
                      });
    excel::logProblems(problems);
    // For example, rules (seq 2, id 1), (seq 1, id 9) and (seq 1, id 4) end up as ids 4, 9, 1.
    std::stable_sort(rules.begin(), rules.end(), [](const CadenceRule& a, const CadenceRule& b) {
      return a.seq != b.seq ? a.seq < b.seq : a.id < b.id;
    });
    return rules;
  });
  return *rules_;
}

const std::vector<const CadenceRule*>& util_cadence::getZnCadenceListWithEventId(std::int64_t eventId) {
  if (rulesByEvent_.empty()) {
    // The stored pointers stay valid because rules_ is assigned once and its vector is const.
    // Appending in table order keeps each event's list sorted.
    for (const auto& rule : getZnCadenceConfig()) rulesByEvent_[rule.eventId].push_back(&rule);
  }
  // Static, so the reference returned for an event without rules outlives the call.
  static const std::vector<const CadenceRule*> none;
  auto it = rulesByEvent_.find(eventId);
  return it == rulesByEvent_.end() ? none : it->second;
}

bool util_cadence::checkCondition(const CadenceRule& rule, const Value& userData, Value& paramMap, bool checkAll) {
  if constexpr (kKeepCadenceLog) engine_.utils().addLog("    检查节奏: " + std::to_string(rule.id));
  bool result = true;
  for (const auto& condition : rule.conditionList) {
    // A condition that yields no result counts as failed.
    result = engine_.params().checkCondition(condition, userData, paramMap).value_or(false);
    if (!result && !checkAll) break;
  }
  return result;
}

void util_cadence::doAction(const CadenceRule& rule, Value& userData, Value& paramMap) {
  if constexpr (kKeepCadenceLog) engine_.utils().addLog("    处理节奏数据: " + std::to_string(rule.id));
  const bool print = ISDEBUGZN();
  if (print) print_zn("====满足节奏：" + std::to_string(rule.id));
  for (const auto& action : rule.actionList) engine_.params().doAction(action, userData, paramMap, print);
  if (print) print_zn("");
}

}  // namespace mj::zn
