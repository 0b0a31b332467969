#pragma once
// util202_cadence_params: the one typed access path to the parameters of the player record.
// The parameter table (MiniGame202ParamsConfig) says where each parameter lives:
//   lifetime ("终生数据")  the record's top level, under the parameter's key;
//   today ("当天数据")     the record's `today` part (started again each day);
//   per power ("底分数据") `baseData`[power as whole-number text], under the key;
//   live ("实时数据")      not kept: computed on each read by its getter from the record and the
//                         event data (a live parameter cannot be written).
// Every value read or written is bounded: lowered to `max`, then raised to `min`; an absent
// value becomes the default. Reads give true as 1 and false as 0.
//
// Conditions and actions of the rules name no power. For a per-power parameter they use the
// event data's `curBase` (the shot's power), and address nothing when the event has none.
//
// The record is the caller's map: this class changes it in place and never stores it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/configs/fromExcel/MiniGameTables.h"
#include "platform/value/Value.h"

namespace mj::game202 {

class Game202Engine;

class util202_cadence_params {
 public:
  explicit util202_cadence_params(Game202Engine& engine) : engine_(engine) {}

  const excel::MiniGameParamTable& getGameParamsConfig();
  const excel::MiniGameParam* getGameParam(std::int64_t id);

  // The bounded value; absent for an id the table lacks.
  Value getParams(std::int64_t id, const Value& record, const Value& eventData,
                  std::optional<std::int64_t> power = std::nullopt);
  // Stores the bounded value (an absent value stores the default) and returns it; nothing is
  // written for an unknown id, a live parameter or a per-power one without a power.
  Value setParams(std::int64_t id, Value value, Value& record, const Value& eventData,
                  std::optional<std::int64_t> power = std::nullopt);
  std::optional<double> getParamsMaxValue(std::int64_t id);

  // Runs one action: reads the parameter, applies the operation, writes the result and adds the
  // action's trace line (also printed when `print` is set). An unknown id does nothing; an
  // operation the operation table lacks writes the parameter's default.
  void doAction(const excel::CadenceAction& action, Value& record, const Value& eventData, bool print);
  // Checks one condition and adds its trace line (printed while the debug flag is on). An
  // unknown id fails.
  bool checkCondition(const excel::CadenceCondition& condition, const Value& record, const Value& eventData);

  // The live getters, by key.
  Value get_registerDay(const Value& record, const Value& eventData);
  Value get_chargeTimes(const Value& record, const Value& eventData);
  Value get_curGold(const Value& record, const Value& eventData);
  Value get_curPoint(const Value& record, const Value& eventData);
  Value get_curBaseWinPoint(const Value& record, const Value& eventData);

  // Bounds `value` by the parameter's row.
  static Value exchangeValue(Value value, const excel::MiniGameParam& param);
  // The value's text with all white space removed.
  static std::string compactText(const Value& value);
  // floor(x + 0.5).
  static std::int64_t roundHalfUp(double x);

 private:
  // The power an action or condition addresses: the event's `curBase` for a per-power parameter.
  static std::optional<std::int64_t> ruleAddressedPower(const excel::MiniGameParam& param, const Value& eventData);
  Value liveValue(const excel::MiniGameParam& param, const Value& record, const Value& eventData);

  Game202Engine& engine_;
  std::optional<excel::MiniGameParamTable> table_;
};

}  // namespace mj::game202
