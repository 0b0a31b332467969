/*
 * Decides plain equality when max is absent and an inclusive numeric range otherwise, where a
 * missing or non-numeric min fails whatever the value is.
 */
#include "app/mahjong-zn/cadence/util_cadence_condition.h"

namespace mj::zn {

bool util_cadence_condition::checkCondition(const Value& value, const Value& min, const Value& max) {
  if (max.isAbsent()) return value == min;
  auto v = value.isNumber() ? value.toNumber() : std::nullopt;
  auto lo = min.isNumber() ? min.toNumber() : std::nullopt;
  auto hi = max.isNumber() ? max.toNumber() : std::nullopt;
  if (!v || !lo || !hi) return false;
  return *lo <= *v && *v <= *hi;
}

}  // namespace mj::zn
