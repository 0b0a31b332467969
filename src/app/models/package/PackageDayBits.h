#pragma once
// The day masks of the package conditions record (active days, paying days): 32 flags, one per
// day of the last 32, the most recent day in the highest bit.

#include <cstdint>
#include <vector>

namespace mj {

// The 32 flags of a mask, the most recent day first: the order in which the day counts of the
// package conditions take them.
std::vector<int> splitPackageDayBits(std::int64_t bits);

}  // namespace mj
