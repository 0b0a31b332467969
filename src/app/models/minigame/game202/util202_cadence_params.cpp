/*
 * Reads, writes, tests and traces the parameters that rules refer to by id. Each access finds the
 * parameter's row, whose store decides which part of the record is used or which getter computes
 * the value. Rule actions and conditions first derive the power from the event data, then go
 * through getParams and setParams, so the same bounds and defaults apply to them as to direct
 * callers. Actions later in a rule therefore see what earlier ones wrote to the same record.
 */
#include "app/models/minigame/game202/util202_cadence_params.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "app/models/minigame/game202/GAME202_KeyCode.h"
#include "app/models/minigame/game202/Game202Engine.h"
#include "app/models/minigame/game202/manager_202.h"
#include "app/models/minigame/game202/minigame_adapter.h"
#include "app/models/minigame/game202/util202_cadence_action.h"
#include "app/models/minigame/game202/util202_cadence_condition.h"
#include "app/models/minigame/game202/util202_minigame.h"
#include "app/utils/Log.h"
#include "app/utils/LogFormat.h"

namespace mj::game202 {
namespace {

constexpr std::string_view kToday = "today";
constexpr std::string_view kBaseData = "baseData";

using LiveGetter = Value (util202_cadence_params::*)(const Value&, const Value&);

// Maps a live parameter's key to the member function that computes it. A new live parameter needs
// both a table row and an entry here, otherwise liveValue logs an error and the read falls back to
// the default.
const std::map<std::string, LiveGetter, std::less<>>& liveGetters() {
  static const std::map<std::string, LiveGetter, std::less<>> getters = {
      {"registerDay", &util202_cadence_params::get_registerDay},
      {"chargeTimes", &util202_cadence_params::get_chargeTimes},
      {"curGold", &util202_cadence_params::get_curGold},
      {"curPoint", &util202_cadence_params::get_curPoint},
      {"curBaseWinPoint", &util202_cadence_params::get_curBaseWinPoint},
  };
  return getters;
}

double numberOr0(const Value& v) { return v.isNumber() ? v.asDouble() : 0.0; }

std::string boundText(const std::optional<double>& bound) { return bound ? Value(*bound).toString() : "nil"; }

std::string format(std::string_view pattern, std::initializer_list<log::Arg> args) {
  return log::formatMessage(pattern, std::span<const log::Arg>(args.begin(), args.size()));
}

}  // namespace

// Loaded on the first call and not replaced afterwards, unlike the rule table, which a server list
// can change.
const excel::MiniGameParamTable& util202_cadence_params::getGameParamsConfig() {
  if (!table_) table_.emplace(excel::MiniGameParamTable::load());
  return *table_;
}

const excel::MiniGameParam* util202_cadence_params::getGameParam(std::int64_t id) {
  return getGameParamsConfig().find(id);
}

// Halves go up: 2.5 gives 3 and -2.5 gives -2. Infinity and NaN give 0, but a finite result must
// fit an int64 for the cast to be valid.
std::int64_t util202_cadence_params::roundHalfUp(double x) {
  const double r = std::floor(x + 0.5);
  if (!std::isfinite(r)) return 0;
  return static_cast<std::int64_t>(r);
}

// With min 0 and max 10, 15 becomes 10, -3 becomes 0 and 7 stays as it is. The default is returned
// as the table gives it, without being bounded, and values that are not numbers pass through
// unchanged.
Value util202_cadence_params::exchangeValue(Value value, const excel::MiniGameParam& param) {
  if (value.isAbsent()) return param.defaultValue;
  if (!value.isNumber() || (!param.min && !param.max)) return value;
  double v = value.asDouble();
  if (param.max && v > *param.max) v = *param.max;
  // Applied after the maximum, so the minimum wins if the two bounds ever cross.
  if (param.min && v < *param.min) v = *param.min;
  // Returns the original value when no bound changed it, so an integer within range is not turned
  // into a double.
  return v == value.asDouble() ? value : Value(v);
}

std::string util202_cadence_params::compactText(const Value& value) {
  std::string text = value.toString();
  // The unsigned char parameter matters: std::isspace is undefined for negative values, which the
  // bytes of Chinese text can be where char is signed.
  std::erase_if(text, [](unsigned char c) { return std::isspace(c) != 0; });
  return text;
}

// Gives a power only for per-power parameters. Rounding makes the key a whole number, so a
// `curBase` of 100.0 addresses the entry "100".
std::optional<std::int64_t> util202_cadence_params::ruleAddressedPower(const excel::MiniGameParam& param,
                                                                       const Value& eventData) {
  if (param.store != excel::MiniGameParam::Store::kPerBet) return std::nullopt;
  const Value& base = eventData["curBase"];
  if (!base.isNumber()) return std::nullopt;
  return roundHalfUp(base.asDouble());
}

Value util202_cadence_params::liveValue(const excel::MiniGameParam& param, const Value& record,
                                        const Value& eventData) {
  const auto& getters = liveGetters();
  auto it = getters.find(param.key);
  if (it == getters.end()) {
    printError("bug: util202_cadence_params get_params 实时数据 %s", param.key);
    return Value();
  }
  return (this->*(it->second))(record, eventData);
}

// Picks the raw value by store, then bounds it and turns a boolean into 1 or 0. The record itself
// is not changed, so a default or a clamped value returned here is not written back.
Value util202_cadence_params::getParams(std::int64_t id, const Value& record, const Value& eventData,
                                        std::optional<std::int64_t> power) {
  const excel::MiniGameParam* param = getGameParam(id);
  if (!param) return Value();
  Value raw;
  switch (param->store) {
    case excel::MiniGameParam::Store::kLifetime: raw = record[param->key]; break;
    case excel::MiniGameParam::Store::kToday: raw = record[kToday][param->key]; break;
    case excel::MiniGameParam::Store::kPerBet:
      // Without a power `raw` stays absent and the read yields the parameter's default.
      if (power) raw = record[kBaseData][std::to_string(*power)][param->key];
      break;
    case excel::MiniGameParam::Store::kLive: raw = liveValue(*param, record, eventData); break;
  }
  Value value = exchangeValue(std::move(raw), *param);
  // Done after bounding, which skips booleans, so min and max do not apply to the resulting 1 or
  // 0.
  if (value.isBool()) return Value(value.asBool() ? 1 : 0);
  return value;
}

// Bounds first and writes second, so the returned value is exactly what the record now holds. An
// absent return means nothing was written.
Value util202_cadence_params::setParams(std::int64_t id, Value value, Value& record, const Value& eventData,
                                        std::optional<std::int64_t> power) {
  (void)eventData;
  const excel::MiniGameParam* param = getGameParam(id);
  if (!param) return Value();
  Value stored = exchangeValue(std::move(value), *param);
  switch (param->store) {
    case excel::MiniGameParam::Store::kLifetime: record.set(param->key, stored); break;
    case excel::MiniGameParam::Store::kToday: record.slot(kToday).set(param->key, stored); break;
    case excel::MiniGameParam::Store::kPerBet:
      if (!power) {
        printError("bug: util202_cadence_params set_params 底分数据 without a power: %s", param->key);
        return Value();
      }
      record.slot(kBaseData).slot(std::to_string(*power)).set(param->key, stored);
      break;
    case excel::MiniGameParam::Store::kLive:
      printError("bug: util202_cadence_params set_params 实时数据 %s", param->key);
      return Value();
  }
  return stored;
}

// Empty both for an unknown id and for a parameter that has no maximum.
std::optional<double> util202_cadence_params::getParamsMaxValue(std::int64_t id) {
  const excel::MiniGameParam* param = getGameParam(id);
  return param ? param->max : std::nullopt;
}

// Example: current value 9, operator "+", operand 3 and max 10 give 12, which setParams lowers to
// 10; the trace then shows 9 as the old value and 10 as the new one.
void util202_cadence_params::doAction(const excel::CadenceAction& action, Value& record, const Value& eventData,
                                      bool print) {
  const excel::MiniGameParam* param = getGameParam(action.paramId);
  if (!param) return;
  // Worked out once and used for both the read and the write, so they address the same power
  // entry.
  const auto power = ruleAddressedPower(*param, eventData);
  const Value before = getParams(action.paramId, record, eventData, power);
  std::optional<Value> result = engine_.action().doAction(action.op, before, action.operand);
  // An operation that gives nothing writes the parameter back to its default.
  const Value stored = setParams(action.paramId, result ? std::move(*result) : Value(), record, eventData, power);
  std::string line =
      format("        %s(%s, [%s, %s])：%s  %s%s => %s",
             {param->name, param->defaultValue.toString(), boundText(param->min), boundText(param->max),
              before.toString(), compactText(Value(action.op)), compactText(action.operand), compactText(stored)});
  // Printed before the line is moved into the trace, which leaves it unusable.
  if (print) print_manager("%s", line);
  engine_.utils().addLog(std::move(line));
}

// The trace line is added whether the condition holds or fails; only an unknown id returns without
// one.
bool util202_cadence_params::checkCondition(const excel::CadenceCondition& condition, const Value& record,
                                            const Value& eventData) {
  const excel::MiniGameParam* param = getGameParam(condition.paramId);
  if (!param) return false;
  const auto power = ruleAddressedPower(*param, eventData);
  const Value value = getParams(condition.paramId, record, eventData, power);
  // The same rounded number is tested and traced, so a value of 1.5 appears as the 2 that was
  // compared. A value that cannot be rounded fails and is shown in its own text.
  const auto rounded = util202_cadence_condition::roundedValue(value);
  const bool holds = rounded && util202_cadence_condition::check(*rounded, condition.low, condition.high);
  std::string line =
      format("    %d    %s：%s 是否包含在 [%s, %s] => %s",
             {condition.paramId, param->name, rounded ? Value(*rounded).toString() : value.toString(),
              Value(condition.low).toString(), condition.high ? Value(*condition.high).toString() : std::string("nil"),
              holds ? "true" : "false"});
  if (engine_.manager().getDebugFlag()) print_manager("%s", line);
  engine_.utils().addLog(std::move(line));
  return holds;
}

Value util202_cadence_params::get_registerDay(const Value&, const Value&) {
  return Value(engine_.adapter().getRegisterDay());
}

Value util202_cadence_params::get_chargeTimes(const Value&, const Value&) {
  return Value(engine_.adapter().getChargeTimes());
}

Value util202_cadence_params::get_curGold(const Value&, const Value& eventData) {
  const Value& gold = eventData["gold"];
  return gold.isNumber() ? gold : Value(0);
}

// The event's gold in units of its power: gold 250 at `curBase` 100 is 2.5 and gives 3. A missing,
// non-numeric or zero `curBase` gives 0, which avoids the division.
Value util202_cadence_params::get_curPoint(const Value&, const Value& eventData) {
  const double base = numberOr0(eventData["curBase"]);
  if (base == 0) return Value(0);
  return Value(roundHalfUp(numberOr0(eventData["gold"]) / base));
}

Value util202_cadence_params::get_curBaseWinPoint(const Value& record, const Value& eventData) {
  const double base = numberOr0(eventData["curBase"]);
  if (base == 0) return Value(0);
  // Read through getParams rather than from the record directly, so the default and bounds of
  // `curWinGold` apply before the division: 1000 at `curBase` 300 gives 3.
  const Value winGold = getParams(GAME202_KeyCode::K_TODAY_KEY::curWinGold, record, eventData);
  return Value(roundHalfUp(numberOr0(winGold) / base));
}

}  // namespace mj::game202
