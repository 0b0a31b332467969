#pragma once
// The engine's status codes: operation codes (what a player may do or does) and meld codes (the
// kind of a meld record). Each code is one bit, so a set of codes is the bitwise OR of its codes
// and 0 means none. The values are internal to the engine: they are never stored, sent or shown,
// only their readable names reach the logs. The two sets are independent of each other.

#include <array>
#include <cstdint>
#include <string_view>

namespace mj::zn {

// A bit set of OPERATE_STATUS codes, or of PAIR_STATUS codes.
using StatusSet = std::int64_t;

namespace OPERATE_STATUS {
inline constexpr StatusSet POP_CARD = StatusSet{1} << 0;
inline constexpr StatusSet LEFT_CHI = StatusSet{1} << 1;
inline constexpr StatusSet MIDDLE_CHI = StatusSet{1} << 2;
inline constexpr StatusSet RIGHT_CHI = StatusSet{1} << 3;
inline constexpr StatusSet PENG = StatusSet{1} << 4;
inline constexpr StatusSet ZHI_GANG = StatusSet{1} << 5;
inline constexpr StatusSet WAN_GANG = StatusSet{1} << 6;
inline constexpr StatusSet AN_GANG = StatusSet{1} << 7;
inline constexpr StatusSet HU = StatusSet{1} << 8;
inline constexpr StatusSet ZI_MO = StatusSet{1} << 9;
inline constexpr StatusSet TING = StatusSet{1} << 10;
inline constexpr StatusSet PASS = StatusSet{1} << 11;
inline constexpr StatusSet DRAW = StatusSet{1} << 12;
inline constexpr StatusSet DOUBLE = StatusSet{1} << 13;
// Codes the engine can test for but never sets.
inline constexpr StatusSet CRAZY_BIRD = StatusSet{1} << 14;
inline constexpr StatusSet DEAL = StatusSet{1} << 15;
inline constexpr StatusSet BU_HUA = StatusSet{1} << 16;
inline constexpr StatusSet LACK = StatusSet{1} << 17;
inline constexpr StatusSet GIVEUP_WIN_GANG = StatusSet{1} << 18;
}  // namespace OPERATE_STATUS

namespace PAIR_STATUS {
inline constexpr StatusSet LEFT_CHI = StatusSet{1} << 0;
inline constexpr StatusSet MIDDLE_CHI = StatusSet{1} << 1;
inline constexpr StatusSet RIGHT_CHI = StatusSet{1} << 2;
inline constexpr StatusSet PENG = StatusSet{1} << 3;
inline constexpr StatusSet ZHI_GANG = StatusSet{1} << 4;
inline constexpr StatusSet WAN_GANG = StatusSet{1} << 5;
inline constexpr StatusSet AN_GANG = StatusSet{1} << 6;
inline constexpr StatusSet JIANG = StatusSet{1} << 7;
inline constexpr StatusSet SHUN_ZI = StatusSet{1} << 8;
inline constexpr StatusSet AN_KE_ZI = StatusSet{1} << 9;
// A mark on a kong record: its fourth tile was won on, so the record holds three tiles.
inline constexpr StatusSet HU = StatusSet{1} << 10;
}  // namespace PAIR_STATUS

struct StatusName {
  StatusSet code = 0;
  std::string_view name;
};

// Readable names of the codes, for log lines and debug records only.
inline constexpr std::array<StatusName, 19> OPERATE_STATUS_NAME = {{
    {OPERATE_STATUS::POP_CARD, "出牌"},
    {OPERATE_STATUS::LEFT_CHI, "左吃"},
    {OPERATE_STATUS::MIDDLE_CHI, "中吃"},
    {OPERATE_STATUS::RIGHT_CHI, "右吃"},
    {OPERATE_STATUS::PENG, "碰"},
    {OPERATE_STATUS::ZHI_GANG, "直杠"},
    {OPERATE_STATUS::WAN_GANG, "弯杠"},
    {OPERATE_STATUS::AN_GANG, "暗杠"},
    {OPERATE_STATUS::HU, "胡"},
    {OPERATE_STATUS::ZI_MO, "自摸"},
    {OPERATE_STATUS::TING, "听"},
    {OPERATE_STATUS::PASS, "过"},
    {OPERATE_STATUS::DRAW, "摸牌"},
    {OPERATE_STATUS::DOUBLE, "加倍"},
    {OPERATE_STATUS::CRAZY_BIRD, "抓鸟"},
    {OPERATE_STATUS::DEAL, "发牌"},
    {OPERATE_STATUS::BU_HUA, "补花"},
    {OPERATE_STATUS::LACK, "定缺"},
    {OPERATE_STATUS::GIVEUP_WIN_GANG, "弃胡杠"},
}};

inline constexpr std::array<StatusName, 11> PAIR_STATUS_NAME = {{
    {PAIR_STATUS::LEFT_CHI, "左吃"},
    {PAIR_STATUS::MIDDLE_CHI, "中吃"},
    {PAIR_STATUS::RIGHT_CHI, "右吃"},
    {PAIR_STATUS::PENG, "碰"},
    {PAIR_STATUS::ZHI_GANG, "直杠"},
    {PAIR_STATUS::WAN_GANG, "弯杠"},
    {PAIR_STATUS::AN_GANG, "暗杠"},
    {PAIR_STATUS::JIANG, "将"},
    {PAIR_STATUS::SHUN_ZI, "顺子"},
    {PAIR_STATUS::AN_KE_ZI, "暗刻子"},
    {PAIR_STATUS::HU, "胡"},
}};

}  // namespace mj::zn
