#pragma once
// The tables of mini-game 202's cadence engine: its parameters (`MiniGame202ParamsConfig`, a map
// keyed by parameter id), the moments it runs at (`MiniGame202EventConfig`), the operations a
// rule applies (`MiniGame202ActionConfig`, a map keyed by operator) and the rules
// (`MiniGame202CadenceConfig`); and a prize table no code reads (`Game202GoodsConfig`). The
// engine names the first four by the folder path `GAME202_EXCEL_PATH` and the module name.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/Problems.h"
#include "app/configs/fromExcel/WeightedPick.h"
#include "platform/value/Value.h"

namespace mj {
inline constexpr std::string_view GAME202_EXCEL_PATH = excel::kExcelPath;
}  // namespace mj

namespace mj::excel {

class RowReader;

struct MiniGameParam {
  enum class Store { kLifetime, kToday, kPerBet, kLive };
  // `valueType`: the shipped table has "number" and "bool" rows; a "date" row holds a time stamp
  // and a "table" row a JSON table (the cadence editor shows and parses each by its type).
  enum class ValueType { kNumber, kBool, kDate, kTable };
  std::int64_t id = 0;
  std::string key;
  Store store = Store::kLifetime;
  ValueType valueType = ValueType::kNumber;
  Value defaultValue;
  std::optional<double> min;
  std::optional<double> max;
  std::string name;
  // `v` within the parameter's bounds.
  double clamp(double v) const;
};

class MiniGameParamTable {
 public:
  static constexpr std::string_view kModule = "MiniGame202ParamsConfig";
  static MiniGameParamTable load();
  explicit MiniGameParamTable(const Value& map);
  const MiniGameParam* find(std::int64_t id) const;
  const std::map<std::int64_t, MiniGameParam>& all() const { return byId_; }
  const Problems& problems() const { return problems_; }

 private:
  std::map<std::int64_t, MiniGameParam> byId_;
  Problems problems_;
};

// The operations of the rules, keyed by operator.
class MiniGameActionTable {
 public:
  static constexpr std::string_view kModule = "MiniGame202ActionConfig";
  static MiniGameActionTable load();
  explicit MiniGameActionTable(const Value& map);
  bool knows(std::string_view op) const { return funs_.contains(std::string(op)); }
  // The result of operator `op` on the current value and the operand; nothing for an operator
  // without a row. "weightNum" and "weight" draw a key of the operand map by its weights.
  std::optional<Value> apply(std::string_view op, const Value& current, const Value& operand, Random& rng) const;
  const Problems& problems() const { return problems_; }

 private:
  std::map<std::string, std::string, std::less<>> funs_;  // operator -> operation
  Problems problems_;
};

struct CadenceCondition {
  std::int64_t paramId = 0;
  std::int64_t low = 0;
  std::optional<std::int64_t> high;  // absent or equal to low: exactly low; -1: low and up
  // Whether a parameter value (rounded to the nearest whole number) meets the condition.
  bool holds(double value) const;
};

struct CadenceAction {
  std::int64_t paramId = 0;
  std::string op;
  Value operand;
};

struct CadenceRule {
  std::int64_t id = 0;
  std::int64_t eventId = 0;
  std::int64_t seq = 0;
  std::vector<CadenceCondition> conditions;  // the numbered lists joined in number order
  std::vector<CadenceAction> actions;
};

class CadenceRuleTable {
 public:
  static constexpr std::string_view kModule = "MiniGame202CadenceConfig";
  static constexpr int kMaxListNumber = 100;

  // Sorts the shared table by `seq`, then `id`, in place and adds the joined columns
  // `conditionList` and `actionList` to each row (once), then reads it.
  static CadenceRuleTable load();
  explicit CadenceRuleTable(const Value& rows);
  // Sorts `rows` and adds the joined columns, as `load` does to the shared table.
  static void prepare(Value& rows);
  // The rules of event `eventId`, in rule order.
  std::vector<const CadenceRule*> rulesFor(std::int64_t eventId) const;
  const std::vector<CadenceRule>& rules() const { return rules_; }
  const Problems& problems() const { return problems_; }

 private:
  std::vector<CadenceRule> rules_;
  Problems problems_;
};

// The ids of the events, row n being event n.
std::vector<std::int64_t> miniGameEventIds(const Value& rows, Problems& problems);
// The prize table's form (no code reads it).
Problems checkMiniGamePrizes(const Value& rows);

}  // namespace mj::excel
