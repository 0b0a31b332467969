/*
 * Reads the tables that drive a rule engine and supplies the small computations its rules need.
 * Parameters give bounds, defaults and stores; conditions test a parameter's value; actions name
 * an operator that `MiniGameActionTable::apply` carries out. Rules spread their conditions and
 * actions over numbered columns, which `prepare` joins before the constructor reads them, and
 * `rulesFor` then lists an event's rules in running order. Two further functions check the event
 * and prize tables. Bad rows are reported and left out of the loaded tables.
 */
#include "app/configs/fromExcel/MiniGameTables.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>

#include "app/configs/fromExcel/RowReader.h"

namespace mj::excel {

// A missing bound does not limit. With min 0 and max 10, -3 becomes 0, 12 becomes 10 and 7 stays.
double MiniGameParam::clamp(double v) const {
  if (min && v < *min) v = *min;
  if (max && v > *max) v = *max;
  return v;
}

MiniGameParamTable MiniGameParamTable::load() {
  MiniGameParamTable t(table(std::string(GAME202_EXCEL_PATH) + std::string(kModule)));
  logProblems(t.problems());
  return t;
}

MiniGameParamTable::MiniGameParamTable(const Value& map) {
  if (!map.isMap()) {
    problems_.push_back(std::string(kModule) + ": not a map keyed by parameter id");
    return;
  }
  for (const auto& [key, row] : map.entries()) {
    RowReader r(std::string(kModule) + " key \"" + key + "\"", row, problems_);
    MiniGameParam p;
    p.id = r.integer("id");
    p.key = r.text("key");
    const auto keyType = r.text("keyType");
    const auto valueType = r.textOr("valueType", "number");
    // Taken unchecked, because the type it must have is known only once `valueType` has been
    // resolved below.
    p.defaultValue = r.raw("default");
    if (r.has("min")) p.min = r.number("min");
    if (r.has("max")) p.max = r.number("max");
    p.name = r.textOr("name", "");
    if (!r.ok()) continue;
    // The id stands both in the map key and in the row. They must agree, as `byId_` is filled from
    // the row's id.
    if (parseIdKey(key) != p.id) {
      r.problem("`id` " + std::to_string(p.id) + " differs from its key");
      continue;
    }
    // The store names are compared as exact text. An unknown one is refused, since the field would
    // otherwise silently stay at its initial kLifetime.
    if (keyType == "终生数据") p.store = MiniGameParam::Store::kLifetime;
    else if (keyType == "当天数据") p.store = MiniGameParam::Store::kToday;
    else if (keyType == "底分数据") p.store = MiniGameParam::Store::kPerBet;
    else if (keyType == "实时数据") p.store = MiniGameParam::Store::kLive;
    else {
      r.problem("`keyType` \"" + keyType + "\" is no store");
      continue;
    }
    using Type = MiniGameParam::ValueType;
    static const std::map<std::string_view, Type> kTypes = {
        {"number", Type::kNumber}, {"bool", Type::kBool}, {"date", Type::kDate}, {"table", Type::kTable}};
    const auto type = kTypes.find(valueType);
    if (type == kTypes.end()) {
      r.problem("`valueType` is none of \"number\", \"bool\", \"date\" and \"table\"");
      continue;
    }
    p.valueType = type->second;
    // A date's default is a time stamp; a table's is a table or none.
    const bool defaultFits = p.valueType == Type::kBool ? p.defaultValue.isBool()
                             : p.valueType == Type::kTable
                                 ? p.defaultValue.isAbsent() || p.defaultValue.isMap() || p.defaultValue.isList()
                                 : p.defaultValue.isNumber();
    // A bool row with default 0 fails, as does a number row without a default; only a table row
    // may leave it out.
    if (!defaultFits) {
      r.problem("`default` is not a " + valueType);
      continue;
    }
    // `clamp` relies on this: with min 5 and max 1 it would turn every value into 1. Equal bounds
    // are allowed and pin the value.
    if (p.min && p.max && *p.min > *p.max) {
      r.problem("`min` lies above `max`");
      continue;
    }
    // std::move is only a cast here; `p.id` is still intact when the key is read.
    byId_[p.id] = std::move(p);
  }
}

const MiniGameParam* MiniGameParamTable::find(std::int64_t id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : &it->second;
}

MiniGameActionTable MiniGameActionTable::load() {
  MiniGameActionTable t(table(std::string(GAME202_EXCEL_PATH) + std::string(kModule)));
  logProblems(t.problems());
  return t;
}

// Accepts a row only when operator and operation match a pair in `kOperations`. `apply` depends on
// that: it compares operation names and treats whatever is left at its end as "weightNum".
MiniGameActionTable::MiniGameActionTable(const Value& map) {
  static const std::map<std::string_view, std::string_view> kOperations = {
      {"=", "equal"},      {"+", "add"}, {"-", "subtract"}, {"max", "max"}, {"min", "min"}, {"weightNum", "weightNum"},
      {"weight", "weight"}};
  if (!map.isMap()) {
    problems_.push_back(std::string(kModule) + ": not a map keyed by operator");
    return;
  }
  for (const auto& [key, row] : map.entries()) {
    RowReader r(std::string(kModule) + " key \"" + key + "\"", row, problems_);
    const auto action = r.text("action");
    const auto fun = r.text("fun");
    if (!r.ok()) continue;
    if (action != key) {
      r.problem("`action` differs from its key");
      continue;
    }
    auto known = kOperations.find(key);
    if (known == kOperations.end() || known->second != fun) {
      r.problem("operator " + key + " does not name a known operation");
      continue;
    }
    funs_[key] = fun;
  }
}

namespace {

// Lets flags take part in arithmetic: true plus 2 gives 3. Values that are neither bool nor number
// count as 0.
double numberOrZero(const Value& v) {
  if (v.isBool()) return v.asBool() ? 1 : 0;
  return v.isNumber() ? v.asDouble() : 0;
}

}  // namespace

// An empty optional means the operator is unknown, whereas a "weight" draw without a pick returns
// an empty Value inside the optional. "equal" passes the operand on with its type unchanged; the
// four arithmetic operations yield a number.
std::optional<Value> MiniGameActionTable::apply(std::string_view op, const Value& current, const Value& operand,
                                                Random& rng) const {
  auto it = funs_.find(op);
  if (it == funs_.end()) return std::nullopt;
  const std::string& fun = it->second;
  if (fun == "equal") return operand;
  if (fun == "add") return Value(numberOrZero(current) + numberOrZero(operand));
  if (fun == "subtract") return Value(numberOrZero(current) - numberOrZero(operand));
  if (fun == "max") return Value(std::max(numberOrZero(current), numberOrZero(operand)));
  if (fun == "min") return Value(std::min(numberOrZero(current), numberOrZero(operand)));
  // The two draws: a key of the operand map, chosen with chance weight / sum.
  std::vector<std::pair<const std::string*, std::int64_t>> keys;
  // The pointers refer to key strings inside `operand`, so no key is copied before the draw. A
  // weight that is not an integer counts as 0.
  for (const auto& [k, w] : operand.entries()) keys.emplace_back(&k, w.isInt() ? w.asInt() : 0);
  // For the operand {"10": 1, "20": 3}, "20" is drawn three times in four.
  auto picked = pickWeightedBy(
      keys, [](const auto& kw) { return kw.second; }, rng);
  // "weight" returns the key as text, "weightNum" converts it to a number. For the latter, no pick
  // or a key that is not numeric gives 0.
  if (fun == "weight") return picked ? Value(*keys[*picked].first) : Value();
  if (!picked) return Value(0);
  const auto number = Value(*keys[*picked].first).toNumber();
  return Value(number ? *number : 0.0);
}

// Halves round away from zero, so 2.5 meets a condition of exactly 3. Equality of the bounds is
// tested before the open-ended -1, so low -1 with high -1 means exactly -1.
bool CadenceCondition::holds(double value) const {
  const auto v = std::llround(value);
  if (!high || *high == low) return v == low;
  if (*high == -1) return v >= low;
  return v >= low && v <= *high;
}

namespace {

// The numbered lists `prefix`1 ... `prefix`100 of a row, joined in number order.
Value joinNumbered(const Value& row, std::string_view prefix) {
  // Every number up to the limit is tried, so a gap does not end the join: `prefix`1 = {a, b} and
  // `prefix`3 = {c} give {a, b, c}. Counting also puts 10 after 9, which an ordering of the column
  // names as text would not.
  Value joined = Value::list();
  for (int n = 1; n <= CadenceRuleTable::kMaxListNumber; ++n) {
    const Value& part = row[std::string(prefix) + std::to_string(n)];
    for (const auto& e : part.items()) joined.push(e);
  }
  return joined;
}

}  // namespace

// Can be run again on the same rows: sorting repeats without effect and joined rows are skipped.
void CadenceRuleTable::prepare(Value& rows) {
  if (!rows.isList()) return;
  auto& list = rows.mutableItems();
  std::stable_sort(list.begin(), list.end(), [](const Value& a, const Value& b) {
    const auto sa = a["seq"].asInt(), sb = b["seq"].asInt();
    return sa != sb ? sa < sb : a["id"].asInt() < b["id"].asInt();
  });
  for (auto& row : list) {
    // `conditionList` serves as the mark of a joined row, so both joined columns must be added
    // together.
    if (!row.isMap() || row.has("conditionList")) continue;
    row.set("conditionList", joinNumbered(row, "conditionList"));
    row.set("actionList", joinNumbered(row, "actionList"));
  }
}

// Works on the shared table itself, so other users of that table also see the new order and
// columns.
CadenceRuleTable CadenceRuleTable::load() {
  Value& shared = mutableTable(std::string(GAME202_EXCEL_PATH) + std::string(kModule));
  prepare(shared);
  CadenceRuleTable t(shared);
  logProblems(t.problems());
  return t;
}

CadenceRuleTable::CadenceRuleTable(const Value& rows) {
  // Reading works on joined lists: rows that were not prepared are joined on a copy.
  const bool prepared =
      std::all_of(rows.items().begin(), rows.items().end(), [](const Value& row) { return row.has("conditionList"); });
  // Declared outside the branch because `source` may refer to it until the rows are read. One row
  // without the joined column is enough to copy the whole table; the caller's rows stay untouched.
  Value copy;
  if (!prepared) {
    copy = rows;
    prepare(copy);
  }
  const Value& source = prepared ? rows : copy;
  forEachRow(kModule, source, problems_, [&](RowReader& r, std::size_t) {
    CadenceRule rule;
    rule.id = r.integer("id");
    rule.eventId = r.integer("eventId");
    rule.seq = r.integerOr("seq", 0);
    if (!r.ok()) return;
    // The joined lists of a prepared row.
    const Value& conditions = r.raw("conditionList");
    for (const auto& c : conditions.items()) {
      const bool highOk = c.size() < 3 || c[2].isInt();
      // {7, 3} asks for exactly 3 of parameter 7, {7, 3, 5} for 3 to 5 and {7, 3, -1} for 3 or
      // more. One malformed entry drops the whole rule, so no rule is stored with part of its
      // conditions.
      if (!c.isList() || c.size() < 2 || c.size() > 3 || !c[0].isInt() || !c[1].isInt() || !highOk) {
        r.problem("a condition is not {parameter id, low[, high]}");
        return;
      }
      CadenceCondition cond{c[0].asInt(), c[1].asInt(), std::nullopt};
      if (c.size() == 3) cond.high = c[2].asInt();
      rule.conditions.push_back(cond);
    }
    const Value& actions = r.raw("actionList");
    for (const auto& a : actions.items()) {
      if (!a.isList() || a.size() != 3 || !a[0].isInt() || !a[1].isString()) {
        r.problem("an action is not {parameter id, operator, operand}");
        return;
      }
      // The operator is stored as text and not looked up here; `apply` answers with an empty
      // optional if it has no row.
      rule.actions.push_back({a[0].asInt(), a[1].str(), a[2]});
    }
    rules_.push_back(std::move(rule));
  });
  // Needed even after `prepare`: rows that already carry the joined columns skip it and may come
  // in any order.
  std::stable_sort(rules_.begin(), rules_.end(), [](const CadenceRule& a, const CadenceRule& b) {
    return a.seq != b.seq ? a.seq < b.seq : a.id < b.id;
  });
}

// The pointers lead into `rules_` and must not outlive the table.
std::vector<const CadenceRule*> CadenceRuleTable::rulesFor(std::int64_t eventId) const {
  std::vector<const CadenceRule*> out;
  for (const auto& rule : rules_) {
    if (rule.eventId == eventId) out.push_back(&rule);
  }
  return out;
}

std::vector<std::int64_t> miniGameEventIds(const Value& rows, Problems& problems) {
  std::vector<std::int64_t> ids;
  forEachRow("MiniGame202EventConfig", rows, problems, [&](RowReader& r, std::size_t n) {
    const auto id = r.integer("id");
    // Read only so that a missing name fails the `ok` test below.
    r.text("name");
    if (!r.ok()) return;
    if (id != static_cast<std::int64_t>(n)) {
      r.problem("event " + std::to_string(id) + " out of place");
      return;
    }
    ids.push_back(id);
  });
  return ids;
}

// Columns whose result is dropped are read for their form alone. For the payback limit, odds 2000
// at rate 5 make 10000 and pass, while rate 6 makes 12000 and is reported.
Problems checkMiniGamePrizes(const Value& rows) {
  Problems p;
  forEachRow("Game202GoodsConfig", rows, p, [&](RowReader& r, std::size_t) {
    r.integer("id");
    r.integer("lianziId");
    const auto message = r.text("message");
    const auto rate = r.integer("rate");
    const auto odds = r.integer("normalOdds");
    r.integer("normalWeight");
    const auto newOdds = r.integer("newPlayerOdds");
    r.integer("newPlayerWeight");
    if (!r.ok()) return;
    if (message.find("%s") == std::string::npos) r.problem("`message` has no \"%s\" for the currency won");
    // With both drop factors at 1 a shot pays back its bet on average, never more.
    if (odds * rate > 10000 || newOdds * rate > 10000) r.problem("odds times rate above 10000");
  });
  return p;
}

}  // namespace mj::excel
