/*
 * Decides whether a parameter value meets a condition's range, first turning it into a whole
 * number and then comparing integers only.
 */
#include "app/models/minigame/game202/util202_cadence_condition.h"

#include <cmath>
#include <limits>

namespace mj::game202 {

std::optional<std::int64_t> util202_cadence_condition::roundedValue(const Value& value) {
  if (value.isBool()) return value.asBool() ? 1 : 0;
  if (!value.isNumber()) return std::nullopt;
  if (value.isInt()) return value.asInt();
  // Halves go towards positive infinity: 2.5 gives 3, while -2.5 gives -2.
  const double rounded = std::floor(value.asDouble() + 0.5);
  // NaN and values beyond the integers meet no range.
  if (!(rounded >= static_cast<double>(std::numeric_limits<std::int64_t>::min()) &&
        rounded < static_cast<double>(std::numeric_limits<std::int64_t>::max()))) {
    return std::nullopt;
  }
  // The upper test above is strict because the largest int64 becomes 2^63 as a double, which no
  // longer fits this cast.
  return static_cast<std::int64_t>(rounded);
}

bool util202_cadence_condition::check(std::int64_t value, std::int64_t min, std::optional<std::int64_t> max) {
  // Equality is tested before the open-ended case, so min -1 with max -1 accepts only -1 rather
  // than everything from -1 up.
  if (!max || *max == min) return value == min;
  if (*max == -1) return value >= min;
  return min <= value && value <= *max;
}

bool util202_cadence_condition::check(const Value& value, std::int64_t min, std::optional<std::int64_t> max) {
  const auto v = roundedValue(value);
  return v && check(*v, min, max);
}

}  // namespace mj::game202
