#pragma once
// The operations of cadence actions. The action table "zn_action_config" maps an action's op
// text to the name (`fun`) of one of the eight operations below; each takes the param's current
// value and the action's value and gives the param's new value.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/value/Value.h"

namespace mj::zn {

class ZnEngine;

class util_cadence_action {
 public:
  // The operations whose result follows from the two operands as numbers alone (or, for
  // equal, from the action's value alone): an applied action of these needs no Value built for
  // the param's current value.
  enum class NumberOp { kOther, kEqual, kAdd, kSubtract, kMin, kMax };

  explicit util_cadence_action(ZnEngine& engine) : engine_(engine) {}

  // An operand that is not a number (absent, a flag, other text) counts 0.
  static double operand(const Value& v);
  // The op's operation of the kinds above; kOther for the rest and for an op the table lacks.
  NumberOp numberOp(std::string_view op);
  // add, subtract, min or max of two operands (not kEqual nor kOther).
  static double applyNumber(NumberOp op, double current, double value);

  // op text -> operation name.
  const std::map<std::string, std::string, std::less<>>& getZnActionConfig();
  std::optional<std::string_view> getZnAction(std::string_view op);
  // The op's result; nothing (a line printed) for an op the table lacks, which returns the
  // param to its default.
  Value doAction(const Value& current, std::string_view op, const Value& value, const Value& userData);

  Value equal(const Value& current, const Value& value, const Value& userData);
  Value add(const Value& current, const Value& value, const Value& userData);
  Value subtract(const Value& current, const Value& value, const Value& userData);
  Value min(const Value& current, const Value& value, const Value& userData);
  Value max(const Value& current, const Value& value, const Value& userData);
  // A key of the weight map drawn by weight (text); nothing when all weigh 0.
  Value weight(const Value& current, const Value& value, const Value& userData);
  // The same key as a number; 0 when it is none or not numeric.
  Value weightNum(const Value& current, const Value& value, const Value& userData);
  // The deal id weight map rescaled by the user's q and qk: any real deal becomes f = qk * q / 100
  // times as likely, "0" takes the rest, and the weights sum to 10000 (rounded half up).
  Value q(const Value& current, const Value& value, const Value& userData);

  double getQk(const Value& userData);
  double getQ(const Value& userData);

 private:
  using Operation = Value (util_cadence_action::*)(const Value&, const Value&, const Value&);

  ZnEngine& engine_;
  bool loaded_ = false;
  std::map<std::string, std::string, std::less<>> ops_;
  // The op texts whose name is one of the operations, each with its operation: found once when
  // the table is read, since every applied action asks.
  std::map<std::string, Operation, std::less<>> operations_;
  std::map<std::string, NumberOp, std::less<>> numberOps_;
};

}  // namespace mj::zn
