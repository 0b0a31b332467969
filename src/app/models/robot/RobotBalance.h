#pragma once
// RobotBalance: one offline player's stored balance and win streaks, as the robot file keeps it
// and as a table hands it back after a payment (without making a text-keyed record of it).

#include <cstdint>
#include <string_view>

#include "platform/value/Value.h"

namespace mj {

struct RobotBalance {
  std::int64_t uid = 0;
  std::int64_t gold = 0;     // beans, never below 0 after addBean
  std::int64_t wins = 0;     // the longest win streak
  std::int64_t curWins = 0;  // the current win streak
  Value toTable() const;
};

// The stored fields of a balance and their names in the robot file, in the names' order.
struct RobotBalanceField {
  std::string_view key;
  std::int64_t RobotBalance::*member;
};
inline constexpr RobotBalanceField kRobotBalanceFields[] = {{"curWins", &RobotBalance::curWins},
                                                            {"gold", &RobotBalance::gold},
                                                            {"uid", &RobotBalance::uid},
                                                            {"wins", &RobotBalance::wins}};

inline Value RobotBalance::toTable() const {
  Value::Map fields;
  for (const RobotBalanceField& f : kRobotBalanceFields) fields.emplace_hint(fields.end(), f.key, this->*f.member);
  return Value(std::move(fields));
}

}  // namespace mj
