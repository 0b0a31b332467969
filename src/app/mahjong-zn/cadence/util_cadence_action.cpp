/*
 * Resolves an action's op text to one of eight operations and computes the param's new value. The
 * first lookup reads the config table and matches its operation names against kOps, filling the
 * maps that later calls search. A caller may ask numberOp first and, for numeric kinds, combine
 * operand with applyNumber; doAction takes the general way through a member pointer. Both ways end
 * in applyNumber for add, subtract, min and max, so their results agree.
 */
#include "app/mahjong-zn/cadence/util_cadence_action.h"

#include <array>
#include <cmath>

#include "app/mahjong-zn/ZnEngine.h"
#include "app/mahjong-zn/ZnRoot.h"
#include "app/mahjong-zn/cadence/util_cadence_params.h"
#include "app/mahjong-zn/configs/ZnConfig.h"

namespace mj::zn {
namespace {

using NumberOp = util_cadence_action::NumberOp;

// Ties an operation name from the table to its member function and to the kind that tells a caller
// whether the numeric shortcut applies.
struct NamedOp {
  std::string_view fun;
  Value (util_cadence_action::*op)(const Value&, const Value&, const Value&);
  NumberOp numberOp;
};
// The last three are kOther because they draw at random or read user params, which two operands
// alone cannot express. An operation without an entry here ends in doAction's bug line.
constexpr std::array<NamedOp, 8> kOps = {{
    {"equal", &util_cadence_action::equal, NumberOp::kEqual},
    {"add", &util_cadence_action::add, NumberOp::kAdd},
    {"subtract", &util_cadence_action::subtract, NumberOp::kSubtract},
    {"min", &util_cadence_action::min, NumberOp::kMin},
    {"max", &util_cadence_action::max, NumberOp::kMax},
    {"weight", &util_cadence_action::weight, NumberOp::kOther},
    {"weightNum", &util_cadence_action::weightNum, NumberOp::kOther},
    {"q", &util_cadence_action::q, NumberOp::kOther},
}};

}  // namespace

double util_cadence_action::operand(const Value& v) {
  // Tested before toNumber, so a flag counts 0 whatever number toNumber would give for it.
  if (v.isBool()) return 0;
  return v.toNumber().value_or(0);
}

double util_cadence_action::applyNumber(NumberOp op, double current, double value) {
  switch (op) {
    case NumberOp::kAdd: return current + value;
    case NumberOp::kSubtract: return current - value;
    case NumberOp::kMin: return std::min(current, value);
    case NumberOp::kMax: return std::max(current, value);
    case NumberOp::kEqual:
    case NumberOp::kOther: break;
  }
  return value;
}

util_cadence_action::NumberOp util_cadence_action::numberOp(std::string_view op) {
  getZnActionConfig();  // reads the table on first use
  auto it = numberOps_.find(op);
  return it == numberOps_.end() ? NumberOp::kOther : it->second;
}

const std::map<std::string, std::string, std::less<>>& util_cadence_action::getZnActionConfig() {
  if (!loaded_) {
    // Set before the read, so a table that yields no ops is not read again on each call.
    loaded_ = true;
    for (const auto& [op, row] : engine_.config().module(currentConfigSet(), "zn_action_config").entries()) {
      if (row["fun"].isString()) ops_[op] = row["fun"].str();
    }
    // An op whose name kOps lacks stays in ops_ but enters neither other map: getZnAction finds
    // it, while doAction reports it.
    for (const auto& [op, fun] : ops_) {
      for (const auto& named : kOps) {
        if (named.fun != fun) continue;
        operations_.emplace(op, named.op);
        numberOps_.emplace(op, named.numberOp);
      }
    }
  }
  return ops_;
}

std::optional<std::string_view> util_cadence_action::getZnAction(std::string_view op) {
  const auto& ops = getZnActionConfig();
  auto it = ops.find(op);
  if (it == ops.end()) return std::nullopt;
  // The view points into ops_, which does not change after the first load, so it lasts as long as
  // this object.
  return std::string_view(it->second);
}

Value util_cadence_action::doAction(const Value& current, std::string_view op, const Value& value,
                                    const Value& userData) {
  getZnActionConfig();  // reads the table on first use
  if (auto it = operations_.find(op); it != operations_.end()) return (this->*it->second)(current, value, userData);
  print_zn("bug: util_cadence_action do_action: " + std::string(op));
  return Value();
}

Value util_cadence_action::equal(const Value&, const Value& value, const Value&) { return value; }

Value util_cadence_action::add(const Value& current, const Value& value, const Value&) {
  return applyNumber(NumberOp::kAdd, operand(current), operand(value));
}

Value util_cadence_action::subtract(const Value& current, const Value& value, const Value&) {
  return applyNumber(NumberOp::kSubtract, operand(current), operand(value));
}

Value util_cadence_action::min(const Value& current, const Value& value, const Value&) {
  return applyNumber(NumberOp::kMin, operand(current), operand(value));
}

Value util_cadence_action::max(const Value& current, const Value& value, const Value&) {
  return applyNumber(NumberOp::kMax, operand(current), operand(value));
}

Value util_cadence_action::weight(const Value&, const Value& value, const Value&) {
  auto pick = util_zn::randomWithWeightMap(value, engine_.random());
  return pick.key ? Value(*pick.key) : Value();
}

Value util_cadence_action::weightNum(const Value& current, const Value& value, const Value& userData) {
  const Value key = weight(current, value, userData);
  return key.toNumber().value_or(0);
}

double util_cadence_action::getQk(const Value& userData) {
  // The empty param map keeps the caller's map out of this reading.
  return operand(engine_.params().getParams(CadenceConfig::K_KEY::qk, userData, Value::map()));
}

double util_cadence_action::getQ(const Value& userData) {
  return operand(engine_.params().getParams(CadenceConfig::K_KEY::q, userData, Value::map()));
}

Value util_cadence_action::q(const Value&, const Value& value, const Value& userData) {
  if (!value.isMap()) return Value();
  const double f = getQk(userData) * getQ(userData) / 100;
  double total = 0;
  for (const auto& [key, w] : value.entries()) total += operand(w);
  const double zero = operand(value["0"]);
  if (total == 0) return Value();  // no weights: nothing to rescale
  const double share = (total - zero) / total;
  // Zero when only "0" has weight or when qk or q is 0; the division below would then have no
  // divisor.
  if (share * f == 0) return Value();
  Value scaled = value;
  // With weight 50 for "0" and 50 for "11", qk 1 and q 50, f and share are both 0.5. "0" becomes
  // 50 + 50 / 0.25 - 100 = 150 and the sum 200, so the result is 7500 and 2500: the real deal's
  // chance falls from 0.5 to 0.25.
  scaled.set("0", zero + (total - zero) / (share * f) - total);
  double scaledTotal = 0;
  for (const auto& [key, w] : scaled.entries()) scaledTotal += operand(w);
  for (auto& [key, w] : scaled.mutableEntries()) w = Value(std::floor(operand(w) * 10000 / scaledTotal + 0.5));
  return scaled;
}

}  // namespace mj::zn
