#pragma once
// Region codes of identity card numbers: the six-digit codes of the administrative divisions of
// mainland China (provinces end in 0000, prefectures in 00, counties otherwise), ascending. An
// 18-character identity number passes the region test only when its first six digits are one of
// them.

#include <cstdint>
#include <span>
#include <string_view>

namespace mj {

std::span<const std::int32_t> IDCardConfig();

// Whether the first six characters of `digits` are digits forming one of the region codes.
bool isIdCardRegionCode(std::string_view digits);

}  // namespace mj
