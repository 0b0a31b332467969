#pragma once
// The pieces of the cadence's tables in typed form: a param row, the bounds of a value, one
// condition and one action of a rule; the notices of a hand's start and end.

#include <cstdint>
#include <optional>
#include <string>

#include "app/configs/BuildFlags.h"
#include "app/mahjong-zn/configs/CadenceConfig.h"
#include "platform/value/Value.h"

namespace mj::zn {

// The cadence log's lines are only ever printed, and a release build prints nothing: there the
// lines are not made at all (the statistics events of the cadence are sent either way).
inline constexpr bool kKeepCadenceLog = !kIsRelease;

// Where a param's value lives.
enum class ParamKeyType { kLifetime, kToday, kWf, kLive, kUnknown };

// The default and the optional bounds of a value; absent members are absent Values.
struct ParamBounds {
  Value def;
  Value min;
  Value max;
};

struct ZnParamRow {
  ParamId id = 0;
  std::string name;
  std::string key;
  std::string keyTypeText;  // as the table writes it ("终生数据", ...)
  ParamKeyType keyType = ParamKeyType::kUnknown;
  std::string valueType;  // "bool", "number", "date", "table" or anything else (text)
  ParamBounds bounds;
};

// [param id, min, max, other]: holds when the param's value (a number rounded half up) equals
// min when there is no max, else lies in [min, max].
struct CadenceCondition {
  ParamId id = 0;
  Value min;
  Value max;
  Value other;  // extra value for the live params (the N of the last N active days)

  static CadenceCondition fromValue(const Value& list);
  Value toValue() const;
};

// [param id, op, value, game type]: the op applied to the param's value and the action's value.
// A game type of 0 (or none) on a per-game-type param means all six game types.
struct CadenceAction {
  ParamId id = 0;
  std::string op;
  Value value;
  std::int64_t wfId = 0;

  static CadenceAction fromValue(const Value& list);
  Value toValue() const;
};

// A hand's start as the table tells it: the fields of the record the map form of willStartGame
// reads, each as it goes into the event's parameter map (an absent one stays absent).
struct HandStartNotice {
  Value base{};
  Value gold{};
  Value hallId{};
  Value roomId{};
  Value wfId{};
};

// A settled hand as the table tells it, the fields of the map form of didSettleGame the same way.
struct HandSettleNotice {
  Value base{};
  Value deltaGold{};
  Value gold{};
  Value hallId{};
  Value oldGold{};
  Value roomId{};
  Value wfId{};
  bool isRobotDeal = false;
  bool isUserDeal = false;
};

}  // namespace mj::zn
