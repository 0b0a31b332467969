#pragma once
// Whether a player stands at the top of the level climb. A top level of 1 is a record's default:
// a record that names no top level (a new guest's) is at the start of the climb, not at its end.

#include <cstdint>

namespace mj {

constexpr bool isAtTopLevel(std::int64_t level, std::int64_t maxLevel) { return maxLevel > 1 && maxLevel <= level; }

}  // namespace mj
