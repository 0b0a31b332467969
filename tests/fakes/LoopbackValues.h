// What every loopback service answers with: the success code, the item ids of gold and diamonds,
// and the number a request field holds (zero when it holds none).
#pragma once

#include <cstdint>

#include "app/network/NetCode.h"
#include "platform/value/Value.h"

namespace mj::fakes {

inline constexpr int kOk = NetCode::OK;
inline constexpr std::int64_t kGold = 101;
inline constexpr std::int64_t kDiamond = 201;

inline std::int64_t intOf(const Value& v) { return v.isNumber() ? v.asInt() : 0; }

}  // namespace mj::fakes
