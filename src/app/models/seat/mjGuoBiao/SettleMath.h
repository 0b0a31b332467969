#pragma once
// The cap every settlement of the variants puts on a payment; how the receivers then share what
// was really paid is shareOut (app/models/seat/SettleShare.h).

#include <cstdint>

namespace mj {

// What a payer with `gold` pays of `owed`: all of it at a table that lets gold go below zero,
// else no more than his gold (and never a negative amount).
inline std::int64_t cappedPayment(bool allowNegative, std::int64_t gold, std::int64_t owed) {
  if (allowNegative) return owed;
  const std::int64_t have = gold > 0 ? gold : 0;
  return owed < have ? owed : have;
}

}  // namespace mj
