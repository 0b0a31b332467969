#pragma once
// Tile ids and suit types. The id of a tile kind is fixed and shared by its four copies; ids
// travel in table messages and saved tables, so every value binds.

#include <array>

namespace mj::CardIdConfig {

// Suit types (the `type` of a tile; a void suit is one of the first three).
inline constexpr int kWanType = 1;   // characters
inline constexpr int kSuoType = 2;   // bamboo
inline constexpr int kTongType = 3;  // dots
inline constexpr int kZiType = 4;    // winds and dragons
inline constexpr int kHuaType = 5;   // flowers

inline constexpr int WAN_1 = 1, WAN_2 = 2, WAN_3 = 3, WAN_4 = 4, WAN_5 = 5, WAN_6 = 6, WAN_7 = 7, WAN_8 = 8, WAN_9 = 9;
inline constexpr int SUO_1 = 10, SUO_2 = 11, SUO_3 = 12, SUO_4 = 13, SUO_5 = 14, SUO_6 = 15, SUO_7 = 16, SUO_8 = 17,
                     SUO_9 = 18;
inline constexpr int TONG_1 = 19, TONG_2 = 20, TONG_3 = 21, TONG_4 = 22, TONG_5 = 23, TONG_6 = 24, TONG_7 = 25,
                     TONG_8 = 26, TONG_9 = 27;
inline constexpr int ZI_DONG = 28, ZI_NAN = 29, ZI_XI = 30, ZI_BEI = 31;
inline constexpr int ZI_ZHONG = 32, ZI_FA = 33, ZI_BAI = 34;
inline constexpr int HUA_CHUN = 35, HUA_XIA = 36, HUA_QIU = 37, HUA_DONG = 38, HUA_MEI = 39, HUA_LAN = 40, HUA_ZHU = 41,
                     HUA_JU = 42;

inline constexpr int kMaxCardId = 42;

namespace detail {
template <int From, int To>
constexpr std::array<int, To - From + 1> idRange() {
  std::array<int, To - From + 1> ids{};
  for (int i = From; i <= To; ++i) ids[static_cast<std::size_t>(i - From)] = i;
  return ids;
}
}  // namespace detail

}  // namespace mj::CardIdConfig

namespace mj {

// The tiles each variant's analysis tries as winning tiles, ascending.
inline constexpr auto GuoBiaoCardIdConfig = CardIdConfig::detail::idRange<1, 34>();
inline constexpr auto GuiYangZhuoJiCardIdConfig = CardIdConfig::detail::idRange<1, 27>();
// RaVarav walls hold the suited tiles only, four of each.
inline constexpr auto RaVaravCardIdConfig = CardIdConfig::detail::idRange<1, 27>();
// The two-player GuoBiao wall: characters and honours, four of each (64 tiles).
inline constexpr std::array<int, 16> ErRenCardIdConfig = {1, 2, 3, 4, 5, 6, 7, 8, 9, 28, 29, 30, 31, 32, 33, 34};

}  // namespace mj
