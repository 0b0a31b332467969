#pragma once
// util_cadence: the rule table "zn_cadence_config" and the check and run of one rule.
//
// On first use the rows are sorted by `seq`, equal `seq` by `id`, and each row's numbered
// columns conditionList1..100 and actionList1..100 are folded, in that order, into one list of
// conditions and one of actions.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "app/mahjong-zn/cadence/CadenceTypes.h"
#include "platform/value/Value.h"

namespace mj::zn {

class ZnEngine;

struct CadenceRule {
  std::int64_t id = 0;
  std::int64_t seq = 0;
  std::int64_t eventId = 0;
  std::vector<CadenceCondition> conditionList;
  std::vector<CadenceAction> actionList;
};

class util_cadence {
 public:
  static constexpr int kMaxColumns = 100;

  explicit util_cadence(ZnEngine& engine) : engine_(engine) {}

  const std::vector<CadenceRule>& getZnCadenceConfig();
  // The event's rules in the sorted order.
  const std::vector<const CadenceRule*>& getZnCadenceListWithEventId(std::int64_t eventId);
  // Tests the conditions in order and stops at the first that fails (all of them with
  // `checkAll`, for the debug rule viewer); the result is the last tested condition's, so a rule
  // without conditions fires.
  bool checkCondition(const CadenceRule& rule, const Value& userData, Value& paramMap, bool checkAll = false);
  // Applies the rule's actions in order.
  void doAction(const CadenceRule& rule, Value& userData, Value& paramMap);

 private:
  ZnEngine& engine_;
  // Read once and shared with the other engines (ZnConfig::sharedTable).
  std::shared_ptr<const std::vector<CadenceRule>> rules_;
  // The rules of each event, picked out of rules_ once: every hand fires the start and the
  // settlement events.
  std::map<std::int64_t, std::vector<const CadenceRule*>> rulesByEvent_;
};

}  // namespace mj::zn
