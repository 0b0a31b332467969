#pragma once
// util202_cadence: the rule table of game 202 (MiniGame202CadenceConfig) and the check and run
// of one rule. Rules are kept sorted by `seq`, then `id`; each carries its conditions and
// actions joined in the order of their numbered columns.
//
// The shipped table is loaded on first use. A rule list from the server replaces it only when
// every row is well formed (id, eventId, seq and the joined conditionList and actionList);
// anything else is refused whole, with a logged reason, and the table in force stays.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/configs/fromExcel/MiniGameTables.h"
#include "platform/value/Value.h"

namespace mj::game202 {

class Game202Engine;

class util202_cadence {
 public:
  static constexpr std::string_view kServerRulesNotice = "目前后端返回的数据，是标准结构的数据，暂时不能使用";

  explicit util202_cadence(Game202Engine& engine) : engine_(engine) {}

  const excel::CadenceRuleTable& getCadenceConfig();
  // False (and the table unchanged) for a list that is not wholly well formed; `reason` says why.
  bool setCadenceConfig(const Value& rules, std::string* reason = nullptr);
  std::vector<const excel::CadenceRule*> getCadenceListWithEventId(std::int64_t eventId);

  // Whether every condition of the rule holds (a rule without conditions holds), adding one
  // trace line for the rule and one per condition checked. Checking stops at the first failure
  // unless `checkAll` is set (the debug panels), which checks and traces every condition.
  bool checkCondition(const excel::CadenceRule& rule, const Value& record, const Value& eventData,
                      bool checkAll = false);
  // Runs the rule's actions in order on the record.
  void doAction(const excel::CadenceRule& rule, Value& record, const Value& eventData);

 private:
  Game202Engine& engine_;
  std::optional<excel::CadenceRuleTable> table_;
};

}  // namespace mj::game202
