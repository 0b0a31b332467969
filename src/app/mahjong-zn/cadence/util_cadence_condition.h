#pragma once
// The comparison of a cadence condition.

#include "platform/value/Value.h"

namespace mj::zn {

class util_cadence_condition {
 public:
  // Without a max: the value equals min (how flags are tested). Otherwise min <= value <= max,
  // both ends included; a value that is not a number lies in no range.
  static bool checkCondition(const Value& value, const Value& min, const Value& max);
};

}  // namespace mj::zn
