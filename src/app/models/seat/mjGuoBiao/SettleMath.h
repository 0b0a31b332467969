#pragma once
// The rounding every settlement of the variants uses when receivers share what payers really
// paid: half up, floor(x + 0.5), with x computed in floating point in the order each settlement
// writes it (so a share comes out the same as the figures the server and the screens show).

#include <cmath>
#include <cstdint>

namespace mj {

inline std::int64_t roundHalfUp(double x) { return static_cast<std::int64_t>(std::floor(x + 0.5)); }

// What a payer with `gold` pays of `owed`: all of it at a table that lets gold go below zero,
// else no more than his gold (and never a negative amount).
inline std::int64_t cappedPayment(bool allowNegative, std::int64_t gold, std::int64_t owed) {
  if (allowNegative) return owed;
  const std::int64_t have = gold > 0 ? gold : 0;
  return owed < have ? owed : have;
}

}  // namespace mj
