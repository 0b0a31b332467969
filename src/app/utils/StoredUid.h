#pragma once
// The player's uid as the main store keeps it: a number, or its digits as a text (older
// stores); nothing when there is none or the text is not a number.

#include <cstdint>
#include <optional>

namespace mj {

std::optional<std::int64_t> storedUid();

}  // namespace mj
