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
inline constexpr std::int64_t kExp = 1001;

// Experience: every settled hand gives some, a won hand more; a level takes 100 points for each
// level already reached, so a new player rises after four wins or ten hands.
inline constexpr std::int64_t kHandExp = 10;
inline constexpr std::int64_t kWinExp = 30;
inline constexpr std::int64_t kTopLevel = 60;
inline constexpr std::int64_t expOfLevel(std::int64_t level) { return 100 * (level < 1 ? 1 : level); }

inline std::int64_t intOf(const Value& v) { return v.isNumber() ? v.asInt() : 0; }

}  // namespace mj::fakes
