#pragma once
// RobotBalance: one offline player's stored balance and win streaks, as the robot file keeps it
// and as a table hands it back after a payment (without making a text-keyed record of it).

#include <cstdint>

#include "platform/value/Value.h"

namespace mj {

struct RobotBalance {
  std::int64_t uid = 0;
  std::int64_t gold = 0;     // beans, never below 0 after addBean
  std::int64_t wins = 0;     // the longest win streak
  std::int64_t curWins = 0;  // the current win streak
  Value toTable() const { return Value::map({{"uid", uid}, {"gold", gold}, {"wins", wins}, {"curWins", curWins}}); }
};

}  // namespace mj
