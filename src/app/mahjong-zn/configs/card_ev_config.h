#pragma once
// The tile evaluation types: each names the row of the card evaluation tables
// ("wf%02d_card_ev_config") that values a tile of that kind, so every value here must be a row
// key of those tables.

#include <array>
#include <string_view>

namespace mj::zn::CARD_EV_TYPE {

inline constexpr std::string_view AN_GANG = "AN_GANG";
inline constexpr std::string_view BIAN_ZHANG = "BIAN_ZHANG";
inline constexpr std::string_view CHENG_DUI = "CHENG_DUI";
inline constexpr std::string_view CHENG_KE = "CHENG_KE";
inline constexpr std::string_view CHENG_SHUN1 = "CHENG_SHUN1";
inline constexpr std::string_view CHENG_SHUN2 = "CHENG_SHUN2";
inline constexpr std::string_view KAN_ZHANG = "KAN_ZHANG";
inline constexpr std::string_view LACK = "LACK";
inline constexpr std::string_view LUO_TING = "LUO_TING";
inline constexpr std::string_view OTHER = "OTHER";
inline constexpr std::string_view TONG_HUA = "TONG_HUA";
inline constexpr std::string_view WAN_GANG = "WAN_GANG";
inline constexpr std::string_view XIANG_LIAN = "XIANG_LIAN";
inline constexpr std::string_view ZI_MO = "ZI_MO";

inline constexpr std::array<std::string_view, 14> kAll = {AN_GANG,     BIAN_ZHANG,  CHENG_DUI, CHENG_KE, CHENG_SHUN1,
                                                          CHENG_SHUN2, KAN_ZHANG,   LACK,      LUO_TING, OTHER,
                                                          TONG_HUA,    WAN_GANG,    XIANG_LIAN, ZI_MO};

}  // namespace mj::zn::CARD_EV_TYPE
