/*
 * Reads and writes params whose table row says where the value lives: directly in the user data,
 * in its "today" map, in its "wf" map under a game type, or computed anew on each read. getParams
 * goes through valueOf and exchangeValue, which fills in the default and clamps; setParams goes
 * through storeValue and the same clamp. doAction has a shorter path for stored params that must
 * give the same results as that pair, and checkCondition reads a value to compare it. Rows are
 * loaded on first use and kept, while the caller owns the user data and param map.
 */
#include "app/mahjong-zn/cadence/util_cadence_params.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/RowReader.h"
#include "app/mahjong-zn/ZnEngine.h"
#include "app/mahjong-zn/ZnRoot.h"
#include "app/mahjong-zn/cadence/util_cadence_action.h"
#include "app/mahjong-zn/cadence/util_cadence_condition.h"
#include "app/mahjong-zn/cadence/util_cadence_room.h"
#include "app/mahjong-zn/configs/ZnConfig.h"
#include "app/mahjong-zn/zn_adapter.h"

namespace mj::zn {
namespace {

namespace KK = CadenceConfig::K_KEY;
namespace KT = CadenceConfig::K_TODAY_KEY;

// Only an exact match counts. Other text becomes kUnknown, which valueOf and storeValue answer
// with a printed line and no value.
ParamKeyType keyTypeOf(std::string_view text) {
  if (text == util_cadence_params::kLifetime) return ParamKeyType::kLifetime;
  if (text == util_cadence_params::kToday) return ParamKeyType::kToday;
  if (text == util_cadence_params::kWf) return ParamKeyType::kWf;
  if (text == util_cadence_params::kLive) return ParamKeyType::kLive;
  return ParamKeyType::kUnknown;
}

// Reads and writes both build the member name here, so a call without a game type meets the same
// "nil" member either way.
std::string wfKey(std::optional<std::int64_t> wfId) { return wfId ? std::to_string(*wfId) : std::string("nil"); }

// The member `key` of `parent` as a map, made one (in place of anything else) when it is not.
Value& mapSlot(Value& parent, std::string_view key) {
  Value& member = parent.slot(key);
  if (!member.isMap()) member = Value::map();
  return member;
}

// Where the user data keeps the params of the day and those of each game type, made for a write.
Value& todayMap(Value& userData) { return mapSlot(userData, "today"); }
// For game type 3 this is userData["wf"]["3"], with both levels created if needed.
Value& wfMap(Value& userData, std::optional<std::int64_t> wfId) {
  return mapSlot(mapSlot(userData, "wf"), wfKey(wfId));
}

double numberOr(const Value& v, double def) { return v.toNumber().value_or(def); }

// A bound must be a number to bound anything; another kind is a table fault.
Value boundColumn(excel::RowReader& r, std::string_view column) {
  const Value& v = r.raw(column);
  // An absent bound passes without a note, since it simply leaves that side open.
  if (!v.isAbsent() && !v.isNumber()) {
    r.note("column `" + std::string(column) + "` is not a number: no bound");
    return Value();
  }
  return v;
}

using LiveFn = Value (util_cadence_params::*)(const Value&, const Value&);
// Pairs the `key` of a table row with the method that computes it; liveValue searches these by
// text.
struct LiveParam {
  std::string_view key;
  LiveFn fn;
};
constexpr std::array<LiveParam, 7> kLiveParams = {{
    {"registerDay", &util_cadence_params::get_registerDay},
    {"dActiveChargeRmb", &util_cadence_params::get_dActiveChargeRmb},
    {"dActiveChargeTimes", &util_cadence_params::get_dActiveChargeTimes},
    {"avgActiveGameCount", &util_cadence_params::get_avgActiveGameCount},
    {"isMoreThanNmax", &util_cadence_params::get_isMoreThanNmax},
    {"gold", &util_cadence_params::get_gold},
    {"point", &util_cadence_params::get_point},
}};

}  // namespace

const util_cadence_params::Tables& util_cadence_params::loadTables() {
  // The tables stay with this object once found, so a later change of the current config set is
  // not picked up here.
  if (tables_) return *tables_;
  ZnConfig& config = engine_.config();
  const std::string_view set = currentConfigSet();
  tables_ = config.sharedTable<Tables>(set, [&] {
    Tables t;
    excel::Problems problems;
    const Value& rows = config.module(set, "zn_params_config");
    const std::string module = ZnConfig::modulePath(set, "zn_params_config");
    for (const auto& [key, row] : rows.entries()) {
      excel::RowReader r(module + " key " + key, row, problems);
      auto id = excel::parseIdKey(key);
      if (!id) {
        r.problem("the key is not a param id");
        // Without an id there is nothing to file the row under, so its columns are not read at
        // all.
        continue;
      }
      ZnParamRow p;
      p.id = static_cast<ParamId>(*id);
      p.name = r.textOr("name", key);
      p.key = r.text("key");
      p.keyTypeText = r.text("keyType");
      p.keyType = keyTypeOf(p.keyTypeText);
      p.valueType = r.textOr("valueType", "");
      p.bounds.def = r.raw("default");
      p.bounds.min = boundColumn(r, "min");
      p.bounds.max = boundColumn(r, "max");
      // A row that fails its checks is left out whole. getZnParam then gives null for its id, so
      // reads yield nothing, actions do nothing and conditions are undecided.
      if (r.ok()) t.rows[p.id] = std::move(p);
    }
    const Value& wfRows = config.module(set, "zn_params_wf_config");
    const std::string wfModule = ZnConfig::modulePath(set, "zn_params_wf_config");
    for (const auto& [wfText, keys] : wfRows.entries()) {
      auto wfId = excel::parseIdKey(wfText);
      if (!wfId) {
        problems.push_back(wfModule + ": key " + wfText + " is not a game type");
        continue;
      }
      for (const auto& [paramKey, row] : keys.entries()) {
        excel::RowReader r(wfModule + " " + wfText + "." + paramKey, row, problems);
        ParamBounds b{r.raw("default"), boundColumn(r, "min"), boundColumn(r, "max")};
        // Filed under game type and then param key, not param id, because readBounds looks it up
        // by the key of the param's own row.
        t.wfRows[*wfId][paramKey] = std::move(b);
      }
    }
    excel::logProblems(problems);
    return t;
  });
  return *tables_;
}

const std::map<ParamId, ZnParamRow>& util_cadence_params::getZnParamsConfig() { return loadTables().rows; }

// Null for an id without a row. The pointer leads into the kept tables, so callers may hold it
// while they work.
const ZnParamRow* util_cadence_params::getZnParam(ParamId id) {
  const auto& rows = getZnParamsConfig();
  auto it = rows.find(id);
  return it == rows.end() ? nullptr : &it->second;
}

const std::map<std::int64_t, std::map<std::string, ParamBounds, std::less<>>>&
util_cadence_params::getZnParamsWfConfig() {
  return loadTables().wfRows;
}

const ParamBounds* util_cadence_params::getWfZnParam(std::string_view key, std::int64_t wfId) {
  const auto& all = getZnParamsWfConfig();
  auto wf = all.find(wfId);
  if (wf == all.end()) return nullptr;
  auto it = wf->second.find(key);
  return it == wf->second.end() ? nullptr : &it->second;
}

// A bound that is absent leaves its side open: 12 within [0, 10] gives 10, but stays 12 without a
// max. The min is applied last, so it wins if the two cross: 6 with max 5 and min 8 becomes 5,
// then 8.
double util_cadence_params::boundedNumber(double v, const ParamBounds& bounds) {
  if (bounds.max.isNumber()) v = std::min(v, bounds.max.asDouble());
  if (bounds.min.isNumber()) v = std::max(v, bounds.min.asDouble());
  return v;
}

// The default is returned as it stands, without clamping. Flags, text and maps pass unchanged, and
// without bounds even an absent value stays absent.
Value util_cadence_params::exchangeValue(Value value, const ParamBounds* bounds) {
  if (!bounds) return value;
  if (value.isAbsent()) return bounds->def;
  if (!value.isNumber()) return value;
  return Value(boundedNumber(value.asDouble(), *bounds));
}

// Gives the same number as operand(exchangeValue(...)) without building a Value in between. A
// change to the default or clamp rule in one must be made in the other, or the numeric path in
// doAction drifts from valueOf.
double util_cadence_params::boundedOperand(const Value* value, const ParamBounds* bounds) {
  if (!value || value->isAbsent()) return util_cadence_action::operand(bounds ? bounds->def : Value::absent());
  if (!bounds || !value->isNumber()) return util_cadence_action::operand(*value);
  return boundedNumber(value->asDouble(), *bounds);
}

const Value& util_cadence_params::getValue(const Value& userData, std::string_view key) { return userData[key]; }

// An absent value removes the member rather than storing an empty one, so the next read falls back
// to the default.
Value util_cadence_params::setValue(Value& userData, std::string_view key, Value value) {
  if (value.isAbsent()) {
    userData.erase(key);
  } else {
    userData.set(key, value);
  }
  return value;
}

const Value& util_cadence_params::getTodayValue(const Value& userData, std::string_view key) {
  return userData["today"][key];
}

Value util_cadence_params::setTodayValue(Value& userData, std::string_view key, Value value) {
  return setValue(todayMap(userData), key, std::move(value));
}

const Value& util_cadence_params::getWfValue(const Value& userData, std::string_view key,
                                             std::optional<std::int64_t> wfId) {
  return userData["wf"][wfKey(wfId)][key];
}

Value util_cadence_params::setWfValue(Value& userData, std::string_view key, Value value,
                                      std::optional<std::int64_t> wfId) {
  return setValue(wfMap(userData, wfId), key, std::move(value));
}

Value util_cadence_params::liveValue(const ZnParamRow& row, const Value& userData, const Value& paramMap) {
  for (const auto& live : kLiveParams) {
    if (live.key == row.key) return (this->*live.fn)(userData, paramMap);
  }
  // Reached when a row is marked live but its key is not in kLiveParams; valueOf then turns the
  // empty result into the row's default.
  print_zn("bug: util_cadence_params get_params 实时数据 " + row.key);
  return Value();
}

// An unknown id gives nothing and prints no line, unlike an unknown key type.
Value util_cadence_params::getParams(ParamId id, const Value& userData, const Value& paramMap,
                                     std::optional<std::int64_t> wfId) {
  const ZnParamRow* row = getZnParam(id);
  return row ? valueOf(*row, userData, paramMap, wfId) : Value();
}

const ParamBounds* util_cadence_params::readBounds(const ZnParamRow& row, std::optional<std::int64_t> wfId) {
  // Per game type the game type's own row gives default and bounds (none without a row).
  if (row.keyType == ParamKeyType::kWf) return wfId ? getWfZnParam(row.key, *wfId) : nullptr;
  return &row.bounds;
}

// The clamp works on the value returned, not on the store: userData is const here. Tightened
// bounds in the table therefore take effect at the next read, even for values saved earlier.
Value util_cadence_params::valueOf(const ZnParamRow& row, const Value& userData, const Value& paramMap,
                                   std::optional<std::int64_t> wfId) {
  switch (row.keyType) {
    case ParamKeyType::kLifetime: return exchangeValue(getValue(userData, row.key), &row.bounds);
    case ParamKeyType::kToday: return exchangeValue(getTodayValue(userData, row.key), &row.bounds);
    case ParamKeyType::kWf: return exchangeValue(getWfValue(userData, row.key, wfId), readBounds(row, wfId));
    case ParamKeyType::kLive: return exchangeValue(liveValue(row, userData, paramMap), &row.bounds);
    case ParamKeyType::kUnknown: break;
  }
  print_zn("bug: util_cadence_params get_params keyType" + row.keyTypeText);
  return Value();
}

Value util_cadence_params::setParams(ParamId id, Value value, Value& userData, const Value&,
                                     std::optional<std::int64_t> wfId) {
  const ZnParamRow* row = getZnParam(id);
  return row ? storeValue(*row, std::move(value), userData, wfId) : Value();
}

// Clamps with the param's own row for game types too, whereas reading one uses the game type's
// row. An absent value turns into the default and that is what gets stored; the member is erased
// only if the default is absent as well.
Value util_cadence_params::storeValue(const ZnParamRow& row, Value value, Value& userData,
                                      std::optional<std::int64_t> wfId) {
  Value stored = exchangeValue(std::move(value), &row.bounds);
  switch (row.keyType) {
    case ParamKeyType::kLifetime: return setValue(userData, row.key, std::move(stored));
    case ParamKeyType::kToday: return setTodayValue(userData, row.key, std::move(stored));
    case ParamKeyType::kWf: return setWfValue(userData, row.key, std::move(stored), wfId);
    // A computed param has no place to be stored, so the write is refused and the caller gets
    // nothing back.
    case ParamKeyType::kLive: print_zn("bug: util_cadence_params set_params 实时数据 " + row.key); return Value();
    case ParamKeyType::kUnknown: break;
  }
  print_zn("bug: util_cadence_params set_params keyType" + row.keyTypeText);
  return Value();
}

// Applies one action: find the row, then for each game type concerned read the current value, run
// the operation, clamp and store. An id without a row is ignored silently.
void util_cadence_params::doAction(const CadenceAction& action, Value& userData, Value& paramMap, bool print) {
  const ZnParamRow* row = getZnParam(action.id);
  if (!row) return;
  const ParamBounds& b = row->bounds;
  // A stored param's member is found once for the read and the write (a missing one is added only
  // when a value is written); the map that holds it is made before the read, as the write would
  // make it (reading it there finds nothing either way). A live param goes the general way, which
  // reads it and refuses the write.
  auto storedMember = [&](std::optional<std::int64_t> wfId) -> Value* {
    switch (row->keyType) {
      case ParamKeyType::kLifetime: return &userData;
      case ParamKeyType::kToday: return &todayMap(userData);
      case ParamKeyType::kWf: return &wfMap(userData, wfId);
      case ParamKeyType::kLive:
      case ParamKeyType::kUnknown: break;
    }
    return nullptr;
  };
  // Without a log line to write, the new value is moved into the store rather than copied (a
  // weight map is a whole tree).
  const bool logged = print || kKeepCadenceLog;
  // Equal and the four operations on numbers need no Value of the current value (equal does not
  // read it, the others read it as a number): most applied actions are of these, and only the log
  // line shows the current value.
  const util_cadence_action::NumberOp numberOp = engine_.action().numberOp(action.op);
  auto applyOnce = [&](std::optional<std::int64_t> wfId) {
    Value old;
    Value stored;
    if (Value* holder = storedMember(wfId)) {
      Value::Map& members = holder->mutableEntries();
      // lower_bound serves the read and, when the key is missing, gives the insertion hint. The
      // iterator must stay valid until the write, so nothing in between may add or remove members;
      // the operations get userData as const.
      const auto at = members.lower_bound(row->key);
      const bool present = at != members.end() && at->first == row->key;
      if (logged || numberOp == util_cadence_action::NumberOp::kOther) {
        // Uses the bounds for reading, so an operation sees the same current value that valueOf
        // would give.
        old = exchangeValue(present ? at->second : Value::absent(), readBounds(*row, wfId));
      }
      switch (numberOp) {
        case util_cadence_action::NumberOp::kOther:
          stored = exchangeValue(engine_.action().doAction(old, action.op, action.value, userData), &row->bounds);
          break;
        // Clamped like any result, and an action without a value sets the param to its default.
        case util_cadence_action::NumberOp::kEqual: stored = exchangeValue(action.value, &row->bounds); break;
        default: {
          // With 95 stored, bounds [0, 100] and an add of 10, current is 95, the result 105 and
          // the stored value 100.
          const double current = boundedOperand(present ? &at->second : nullptr, readBounds(*row, wfId));
          const double result =
              util_cadence_action::applyNumber(numberOp, current, util_cadence_action::operand(action.value));
          stored = Value(boundedNumber(result, row->bounds));
        }
      }
      if (stored.isAbsent()) {
        // Keeps absent values out of the store, as setValue does.
        if (present) members.erase(at);
      } else if (present) {
        // Copied only when the log line below still needs `stored`; moving it then would leave
        // that line without its value.
        at->second = logged ? stored : std::move(stored);
      } else {
        members.emplace_hint(at, row->key, logged ? stored : std::move(stored));
      }
    } else {
      old = valueOf(*row, userData, paramMap, wfId);
      // For a live param the operation still runs, including a random draw for weight, before
      // storeValue refuses the result.
      stored = storeValue(*row, engine_.action().doAction(old, action.op, action.value, userData), userData, wfId);
    }
    if (!logged) return;
    std::string line = "        " + row->name;
    if (wfId) line += "【玩法" + std::to_string(*wfId) + "】";
    line += "(" + b.def.toString() + ", [" + b.min.toString() + ", " + b.max.toString() + "])：" + tostring(old) +
            "  " + action.op + tostring(action.value) + " => " + tostring(stored);
    if (print) print_zn(line);
    if constexpr (kKeepCadenceLog) engine_.utils().addLog(std::move(line));
  };
  if (row->keyType == ParamKeyType::kWf) {
    // Game type 0 stands for types 1 to 6. Each pass reads its own current value and runs the
    // operation anew, so a weight action draws six times and may store different keys.
    if (action.wfId == 0) {
      for (std::int64_t wf = 1; wf <= 6; ++wf) applyOnce(wf);
    } else {
      applyOnce(action.wfId);
    }
    return;
  }
  applyOnce(std::nullopt);
}

// Nothing, rather than false, is returned for an id without a row, which lets the caller tell an
// unknown param from a failed test.
std::optional<bool> util_cadence_params::checkCondition(const CadenceCondition& condition, const Value& userData,
                                                        Value& paramMap) {
  const ZnParamRow* row = getZnParam(condition.id);
  if (!row) return std::nullopt;
  if (!paramMap.isMap()) paramMap = Value::map();
  // `other` reaches the live params through the param map; sumActiveDays takes its number of days
  // from it. Erasing it when absent keeps an earlier condition's value from being used here.
  if (condition.other.isAbsent()) {
    paramMap.erase("other");
  } else {
    paramMap.set("other", condition.other);
  }
  Value value = valueOf(*row, userData, paramMap, std::nullopt);
  // Rounds half up before comparing, so 2.5 becomes 3 and meets a min of 3, while 2.4 becomes 2
  // and does not.
  if (value.isNumber()) value = Value(std::floor(value.asDouble() + 0.5));
  const bool holds = util_cadence_condition::checkCondition(value, condition.min, condition.max);
  if constexpr (!kKeepCadenceLog) return holds;
  engine_.utils().addLog("        " + row->name + "：" + tostring(value) + " 是否包含在 [" + condition.min.toString() +
                         ", " + condition.max.toString() + "] => " + (holds ? "true" : "false"));
  return holds;
}

// Counts the day of registration as day 1: a delta of 0 gives 1 and a delta of 2 gives 3. Without
// a registration time `now` stands in, giving 1, and the lower limit holds even if the clock is
// behind that time.
Value util_cadence_params::get_registerDay(const Value& userData, const Value& paramMap) {
  const std::int64_t now = engine_.adapter().getCurrentTime();
  const Value registered = getParams(KK::registerTime, userData, paramMap);
  const std::int64_t from = registered.isNumber() ? registered.asInt() : now;
  return std::max<std::int64_t>(1, util_zn::getDeltaDay(now, from) + 1);
}

// Adds up one field over the last n entries of the active day list, with n from the condition's
// `other` or 40 without it.
Value util_cadence_params::sumActiveDays(const Value& userData, const Value& paramMap, std::size_t field) {
  const Value list = getParams(KK::activeDayList, userData, paramMap);
  const auto& days = list.items();
  if (days.empty()) return 0;
  const double n = numberOr(paramMap["other"], 40);
  const auto count = static_cast<std::int64_t>(days.size());
  // Positions count from 1 here. With 50 entries and n 7, first is 44 and the loop takes 50 down
  // to 44, seven entries. A list shorter than n is taken whole, and n 0 puts first past the end,
  // so the sum is 0.
  const std::int64_t first = std::max<std::int64_t>(1, count - static_cast<std::int64_t>(n) + 1);
  double sum = 0;
  for (std::int64_t i = count; i >= first; --i) sum += numberOr(days[static_cast<std::size_t>(i - 1)][field], 0);
  return sum;
}

// Within a day's entry, index 1 holds the amount and index 0, used by the next method, the number
// of times.
Value util_cadence_params::get_dActiveChargeRmb(const Value& userData, const Value& paramMap) {
  return sumActiveDays(userData, paramMap, 1);
}

Value util_cadence_params::get_dActiveChargeTimes(const Value& userData, const Value& paramMap) {
  return sumActiveDays(userData, paramMap, 0);
}

// Leaves today out of both games and days: 130 games, 10 of them today, over 5 active days give
// 120 / 4 = 30.
Value util_cadence_params::get_avgActiveGameCount(const Value& userData, const Value& paramMap) {
  const double games = numberOr(getParams(KK::gameCount, userData, paramMap), 0);
  const double today = numberOr(getParams(KT::realGameCount, userData, paramMap), 0);
  const double days = numberOr(getParams(KK::activeDay, userData, paramMap), 0);
  // With one active day or fewer there is no earlier day to average over, and days - 1 would be 0
  // or negative.
  if (games - today <= 0 || days <= 1) return 0;
  return (games - today) / (days - 1);
}

Value util_cadence_params::get_isMoreThanNmax(const Value& userData, const Value& paramMap) {
  const double games = numberOr(getParams(KT::gameCount, userData, paramMap), 0);
  const double nmax = numberOr(getParams(KK::nmax, userData, paramMap), 0);
  // Strictly more: a game count equal to nmax gives false.
  return games > nmax;
}

Value util_cadence_params::get_gold(const Value&, const Value& paramMap) { return numberOr(paramMap["gold"], 0); }

Value util_cadence_params::get_point(const Value&, const Value& paramMap) {
  const double base = numberOr(paramMap["base"], 0);
  // Returned before the division, so a missing or zero base gives 0 points.
  if (base == 0) return 0;
  const double gold = numberOr(paramMap["gold"], 0);
  const double goldK = engine_.room().getGoldPointK(paramMap["roomId"].asInt()).value_or(1);
  // Gold 5000 at base 100 is 50 points with a factor of 1, which is also the factor used when the
  // room has none.
  return gold / base * goldK;
}

// Drops whitespace inside the value too, so a dumped map or list fits on one log line.
std::string util_cadence_params::tostring(const Value& value) {
  std::string text = value.isMap() || value.isList() ? zn_adapter::dumpText(value) : value.toString();
  // The cast matters because isspace is undefined for negative values, which bytes of non-ASCII
  // text have where char is signed.
  std::erase_if(text, [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
  return text;
}

}  // namespace mj::zn
