#pragma once
// util_cadence_params: the one typed access path to a user's cadence params. Every read and
// write goes through the param table "zn_params_config", which says where a param is stored
// (lifetime at the top of the user data, today under `today`, per game type under
// `wf`[game type as text]), its default and its bounds; live params are computed from the user
// data and the event's parameter map on each read.
//
// The user data is the facade's map; this class changes it in place and never saves it.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/mahjong-zn/cadence/CadenceTypes.h"
#include "platform/value/Value.h"

namespace mj::zn {

class ZnEngine;

class util_cadence_params {
 public:
  static constexpr std::string_view kLifetime = "终生数据";
  static constexpr std::string_view kToday = "当天数据";
  static constexpr std::string_view kWf = "玩法数据";
  static constexpr std::string_view kLive = "实时数据";

  explicit util_cadence_params(ZnEngine& engine) : engine_(engine) {}

  const std::map<ParamId, ZnParamRow>& getZnParamsConfig();
  const ZnParamRow* getZnParam(ParamId id);
  // Per game type: key -> bounds row.
  const std::map<std::int64_t, std::map<std::string, ParamBounds, std::less<>>>& getZnParamsWfConfig();
  const ParamBounds* getWfZnParam(std::string_view key, std::int64_t wfId);

  // Lowered to max, then raised to min (so min wins when they cross); an absent value becomes
  // the default. Only numbers are bounded. No bounds: the value passes unchanged.
  static Value exchangeValue(Value value, const ParamBounds* bounds);
  // exchangeValue on a number.
  static double boundedNumber(double value, const ParamBounds& bounds);
  // exchangeValue of the stored value (null: none) read as an action's operand, without the
  // Value in between.
  static double boundedOperand(const Value* value, const ParamBounds* bounds);

  // The bounded value; nothing for an unknown id.
  Value getParams(ParamId id, const Value& userData, const Value& paramMap,
                  std::optional<std::int64_t> wfId = std::nullopt);
  // Stores the value bounded by the param's own row (writing nothing stores the default; no
  // default removes the field) and returns what was stored; nothing for an unknown id or a live
  // param.
  Value setParams(ParamId id, Value value, Value& userData, const Value& paramMap,
                  std::optional<std::int64_t> wfId = std::nullopt);
  // Applies one action and logs one line per game type it touched.
  void doAction(const CadenceAction& action, Value& userData, Value& paramMap, bool print = false);
  // True or false; nothing for an unknown id (the rule then fails).
  std::optional<bool> checkCondition(const CadenceCondition& condition, const Value& userData, Value& paramMap);

  // Raw access by key to the three stored parts.
  static const Value& getValue(const Value& userData, std::string_view key);
  static Value setValue(Value& userData, std::string_view key, Value value);
  static const Value& getTodayValue(const Value& userData, std::string_view key);
  static Value setTodayValue(Value& userData, std::string_view key, Value value);
  static const Value& getWfValue(const Value& userData, std::string_view key, std::optional<std::int64_t> wfId);
  static Value setWfValue(Value& userData, std::string_view key, Value value, std::optional<std::int64_t> wfId);

  // Live params.
  Value get_registerDay(const Value& userData, const Value& paramMap);
  Value get_dActiveChargeRmb(const Value& userData, const Value& paramMap);
  Value get_dActiveChargeTimes(const Value& userData, const Value& paramMap);
  Value get_avgActiveGameCount(const Value& userData, const Value& paramMap);
  Value get_isMoreThanNmax(const Value& userData, const Value& paramMap);
  Value get_gold(const Value& userData, const Value& paramMap);
  Value get_point(const Value& userData, const Value& paramMap);

  // The value's text with all white space removed (maps in the engine's dump form).
  static std::string tostring(const Value& value);

 private:
  // getParams and setParams of a row the caller found already: an applied action reads and
  // writes the row it looked up once.
  Value valueOf(const ZnParamRow& row, const Value& userData, const Value& paramMap, std::optional<std::int64_t> wfId);
  Value storeValue(const ZnParamRow& row, Value value, Value& userData, std::optional<std::int64_t> wfId);
  // The bounds a read applies: the row's own, or per game type the game type's row (none without one).
  const ParamBounds* readBounds(const ZnParamRow& row, std::optional<std::int64_t> wfId);
  Value liveValue(const ZnParamRow& row, const Value& userData, const Value& paramMap);
  Value sumActiveDays(const Value& userData, const Value& paramMap, std::size_t field);
  struct Tables {
    std::map<ParamId, ZnParamRow> rows;
    std::map<std::int64_t, std::map<std::string, ParamBounds, std::less<>>> wfRows;
  };
  const Tables& loadTables();

  ZnEngine& engine_;
  // Read once and shared with the other engines (ZnConfig::sharedTable).
  std::shared_ptr<const Tables> tables_;
};

}  // namespace mj::zn
