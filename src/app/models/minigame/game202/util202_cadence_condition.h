#pragma once
// util202_cadence_condition: the range test of one rule condition {parameter, min, max}.
//   max absent, or equal to min: the value equals min;
//   max -1: the value is at least min;
//   otherwise: min <= value <= max.
// A value is first rounded half up (floor of x + 0.5), so 1.3 tests as 1 and 1.5 as 2; a value
// that is not a number (true reads as 1, false as 0) holds no condition.

#include <cstdint>
#include <optional>

#include "platform/value/Value.h"

namespace mj::game202 {

class util202_cadence_condition {
 public:
  // The value a condition compares: a number rounded half up; nothing for a non-number.
  static std::optional<std::int64_t> roundedValue(const Value& value);
  static bool check(std::int64_t value, std::int64_t min, std::optional<std::int64_t> max);
  static bool check(const Value& value, std::int64_t min, std::optional<std::int64_t> max);
};

}  // namespace mj::game202
