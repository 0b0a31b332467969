#pragma once
// Effects of the props bought for a table; the prop tables use the same ids.

#include <string_view>

namespace mj::BuffIdConfig {

inline constexpr int kDoubleGoldBuff = 102;      // a win's gold is doubled
inline constexpr int kGoldLoseShieldBuff = 103;  // a loss costs no gold
inline constexpr int kCupAddBuff = 104;          // a bonus on the cups won

// The toast shown when the effect takes place.
inline constexpr std::string_view kDoubleGoldBuffToast = "效果触发获得金币翻倍";
inline constexpr std::string_view kGoldLoseShieldBuffToast = "效果触发不会损失金币";

}  // namespace mj::BuffIdConfig
