/*
 * Turns a param's name into the number util_cadence_params looks up, so callers write a constant
 * and the table row decides key, place, default and bounds. The constants are plain ints: the
 * compiler accepts any number in their place, and an id without a row yields nothing on a read or
 * a write. The rules in zn_cadence_config name params by the same numbers, so renumbering one
 * means changing the param table and the rules with it.
 */
#pragma once
// Symbolic names of the cadence params, each the id of its row in the param table
// "zn_params_config". The groups follow where a param lives: K_KEY lifetime values, K_TODAY_KEY
// values of the current day, K_WF_KEY values per game type. The ids must agree with the table;
// `kCadenceKeys` lists every name with its id so the agreement can be checked.

#include <array>
#include <string_view>

namespace mj::zn {

using ParamId = int;

namespace CadenceConfig {

namespace K_KEY {
// Row 1 of kZnParamsConfig bounds it to -11..11 with default 0, the same span as the `k` column of
// the wf01 K tables: a write of 12 stores 11, which still has a row there.
inline constexpr ParamId k = 1;
inline constexpr ParamId kW = 2;
// Bounded to -5..0 where kW is bounded to 0..5, so the sign is part of the stored value: writing
// 0.5 stores 0.
inline constexpr ParamId kL = 3;
inline constexpr ParamId maxB = 4;
// Has no default, so an unset value reads as nothing and not as the minimum; a stored 200 reads as
// 1000.
inline constexpr ParamId oldGold = 5;
inline constexpr ParamId deltaK = 6;
inline constexpr ParamId q = 7;
inline constexpr ParamId qk = 8;
inline constexpr ParamId nmax = 9;
// The one date row without a default: unset it reads as nothing, while the other times read as 0.
inline constexpr ParamId registerTime = 10;
inline constexpr ParamId lastLoginTime = 11;
inline constexpr ParamId lastLaunchTime = 12;
inline constexpr ParamId activeDay = 13;
inline constexpr ParamId activeDayList = 14;
inline constexpr ParamId firstChargeTime = 15;
inline constexpr ParamId lastChargeTime = 16;
inline constexpr ParamId lastChargeRmb = 17;
inline constexpr ParamId chargeTimes = 18;
inline constexpr ParamId chargeRmb = 19;
inline constexpr ParamId afterPayGameCount = 20;
inline constexpr ParamId lastSettleTime = 21;
// The table labels this row and loseTimes as streaks; gameCount is the running total.
inline constexpr ParamId winTimes = 22;
inline constexpr ParamId loseTimes = 23;
inline constexpr ParamId gameCount = 24;
inline constexpr ParamId lastBase = 25;
inline constexpr ParamId lastHallId = 26;
inline constexpr ParamId lastRoomId = 27;
inline constexpr ParamId lastWfId = 28;
inline constexpr ParamId isDidUpRoom = 29;
inline constexpr ParamId afterUpRoomGameCount = 30;
// Defaults to false, so writing nothing switches it off again.
inline constexpr ParamId isRobotMustGiveup = 31;
// Ids 32 to 40 have no default: writing nothing removes the field, and an absent value differs
// from a stored 0. Rule 3 of zn_cadence_config has an "=" without a value for 32 to 36.
inline constexpr ParamId robotDealIdWeight = 32;
inline constexpr ParamId userDealIdWeight = 33;
inline constexpr ParamId robotDealCount = 34;
inline constexpr ParamId userDealCount = 35;
// Holds a pair such as [2, 3] and not a number, so a write does not bound its two ends.
inline constexpr ParamId robotDealWinCountRange = 36;
// This and the next three are bounded to 0..100, so a write of 120 stores 100.
inline constexpr ParamId robotDrawPro = 37;
inline constexpr ParamId robotDrawWinPro = 38;
inline constexpr ParamId robotZhuojiPro = 39;
inline constexpr ParamId userZhuojiPro = 40;
}  // namespace K_KEY

namespace K_TODAY_KEY {
inline constexpr ParamId isDidInitCadence = 101;
inline constexpr ParamId isBackUser = 102;
// Shares its key text with K_KEY::chargeTimes (18) but is kept under `today`. chargeRmb and
// gameCount repeat in the same way, so the group must be named with the constant.
inline constexpr ParamId chargeTimes = 103;
inline constexpr ParamId chargeRmb = 104;
inline constexpr ParamId realGameCount = 105;
inline constexpr ParamId gameCount = 106;
// The gold and point results have no minimum, so a negative total is kept as it is.
inline constexpr ParamId realWinGold = 107;
inline constexpr ParamId winGold = 108;
inline constexpr ParamId realWinPoint = 109;
inline constexpr ParamId winPoint = 110;
inline constexpr ParamId isDidRelief = 111;
inline constexpr ParamId afterReliefGameCount = 112;
}  // namespace K_TODAY_KEY

namespace K_WF_KEY {
// Reads take default and bounds from the game type's row in zn_params_wf_config: unset, kA gives
// 1.2 for game type 1 and 1 for game type 2. Without such a row a read has neither default nor
// bounds. Writes are bounded by the param's own row.
inline constexpr ParamId kA = 201;
inline constexpr ParamId kB = 202;
inline constexpr ParamId kC = 203;
}  // namespace K_WF_KEY

}  // namespace CadenceConfig

// Covers stored params only; the live rows 301 to 307 have no constant here, and setParams stores
// nothing for them.
enum class CadenceKeyGroup { kLifetime, kToday, kWf };

// The name must equal the row's `key` and the group its `keyType`; a name alone is ambiguous, as
// gameCount is both 24 and 106. The list holds 40 + 12 + 3 = 55 of these. A new constant needs an
// entry and a larger size: too small a size fails to compile, but too large a one compiles and
// leaves a last entry with id 0.
struct CadenceKey {
  CadenceKeyGroup group = CadenceKeyGroup::kLifetime;
  std::string_view name;
  ParamId id = 0;
};

// Every symbolic name above with its group and id.
inline constexpr std::array<CadenceKey, 55> kCadenceKeys = {{
    {CadenceKeyGroup::kLifetime, "k", CadenceConfig::K_KEY::k},
    {CadenceKeyGroup::kLifetime, "kW", CadenceConfig::K_KEY::kW},
    {CadenceKeyGroup::kLifetime, "kL", CadenceConfig::K_KEY::kL},
    {CadenceKeyGroup::kLifetime, "maxB", CadenceConfig::K_KEY::maxB},
    {CadenceKeyGroup::kLifetime, "oldGold", CadenceConfig::K_KEY::oldGold},
    {CadenceKeyGroup::kLifetime, "deltaK", CadenceConfig::K_KEY::deltaK},
    {CadenceKeyGroup::kLifetime, "q", CadenceConfig::K_KEY::q},
    {CadenceKeyGroup::kLifetime, "qk", CadenceConfig::K_KEY::qk},
    {CadenceKeyGroup::kLifetime, "nmax", CadenceConfig::K_KEY::nmax},
    {CadenceKeyGroup::kLifetime, "registerTime", CadenceConfig::K_KEY::registerTime},
    {CadenceKeyGroup::kLifetime, "lastLoginTime", CadenceConfig::K_KEY::lastLoginTime},
    {CadenceKeyGroup::kLifetime, "lastLaunchTime", CadenceConfig::K_KEY::lastLaunchTime},
    {CadenceKeyGroup::kLifetime, "activeDay", CadenceConfig::K_KEY::activeDay},
    {CadenceKeyGroup::kLifetime, "activeDayList", CadenceConfig::K_KEY::activeDayList},
    {CadenceKeyGroup::kLifetime, "firstChargeTime", CadenceConfig::K_KEY::firstChargeTime},
    {CadenceKeyGroup::kLifetime, "lastChargeTime", CadenceConfig::K_KEY::lastChargeTime},
    {CadenceKeyGroup::kLifetime, "lastChargeRmb", CadenceConfig::K_KEY::lastChargeRmb},
    {CadenceKeyGroup::kLifetime, "chargeTimes", CadenceConfig::K_KEY::chargeTimes},
    {CadenceKeyGroup::kLifetime, "chargeRmb", CadenceConfig::K_KEY::chargeRmb},
    {CadenceKeyGroup::kLifetime, "afterPayGameCount", CadenceConfig::K_KEY::afterPayGameCount},
    {CadenceKeyGroup::kLifetime, "lastSettleTime", CadenceConfig::K_KEY::lastSettleTime},
    {CadenceKeyGroup::kLifetime, "winTimes", CadenceConfig::K_KEY::winTimes},
    {CadenceKeyGroup::kLifetime, "loseTimes", CadenceConfig::K_KEY::loseTimes},
    {CadenceKeyGroup::kLifetime, "gameCount", CadenceConfig::K_KEY::gameCount},
    {CadenceKeyGroup::kLifetime, "lastBase", CadenceConfig::K_KEY::lastBase},
    {CadenceKeyGroup::kLifetime, "lastHallId", CadenceConfig::K_KEY::lastHallId},
    {CadenceKeyGroup::kLifetime, "lastRoomId", CadenceConfig::K_KEY::lastRoomId},
    {CadenceKeyGroup::kLifetime, "lastWfId", CadenceConfig::K_KEY::lastWfId},
    {CadenceKeyGroup::kLifetime, "isDidUpRoom", CadenceConfig::K_KEY::isDidUpRoom},
    {CadenceKeyGroup::kLifetime, "afterUpRoomGameCount", CadenceConfig::K_KEY::afterUpRoomGameCount},
    {CadenceKeyGroup::kLifetime, "isRobotMustGiveup", CadenceConfig::K_KEY::isRobotMustGiveup},
    {CadenceKeyGroup::kLifetime, "robotDealIdWeight", CadenceConfig::K_KEY::robotDealIdWeight},
    {CadenceKeyGroup::kLifetime, "userDealIdWeight", CadenceConfig::K_KEY::userDealIdWeight},
    {CadenceKeyGroup::kLifetime, "robotDealCount", CadenceConfig::K_KEY::robotDealCount},
    {CadenceKeyGroup::kLifetime, "userDealCount", CadenceConfig::K_KEY::userDealCount},
    {CadenceKeyGroup::kLifetime, "robotDealWinCountRange", CadenceConfig::K_KEY::robotDealWinCountRange},
    {CadenceKeyGroup::kLifetime, "robotDrawPro", CadenceConfig::K_KEY::robotDrawPro},
    {CadenceKeyGroup::kLifetime, "robotDrawWinPro", CadenceConfig::K_KEY::robotDrawWinPro},
    {CadenceKeyGroup::kLifetime, "robotZhuojiPro", CadenceConfig::K_KEY::robotZhuojiPro},
    {CadenceKeyGroup::kLifetime, "userZhuojiPro", CadenceConfig::K_KEY::userZhuojiPro},
    {CadenceKeyGroup::kToday, "isDidInitCadence", CadenceConfig::K_TODAY_KEY::isDidInitCadence},
    {CadenceKeyGroup::kToday, "isBackUser", CadenceConfig::K_TODAY_KEY::isBackUser},
    {CadenceKeyGroup::kToday, "chargeTimes", CadenceConfig::K_TODAY_KEY::chargeTimes},
    {CadenceKeyGroup::kToday, "chargeRmb", CadenceConfig::K_TODAY_KEY::chargeRmb},
    {CadenceKeyGroup::kToday, "realGameCount", CadenceConfig::K_TODAY_KEY::realGameCount},
    {CadenceKeyGroup::kToday, "gameCount", CadenceConfig::K_TODAY_KEY::gameCount},
    {CadenceKeyGroup::kToday, "realWinGold", CadenceConfig::K_TODAY_KEY::realWinGold},
    {CadenceKeyGroup::kToday, "winGold", CadenceConfig::K_TODAY_KEY::winGold},
    {CadenceKeyGroup::kToday, "realWinPoint", CadenceConfig::K_TODAY_KEY::realWinPoint},
    {CadenceKeyGroup::kToday, "winPoint", CadenceConfig::K_TODAY_KEY::winPoint},
    {CadenceKeyGroup::kToday, "isDidRelief", CadenceConfig::K_TODAY_KEY::isDidRelief},
    {CadenceKeyGroup::kToday, "afterReliefGameCount", CadenceConfig::K_TODAY_KEY::afterReliefGameCount},
    {CadenceKeyGroup::kWf, "kA", CadenceConfig::K_WF_KEY::kA},
    {CadenceKeyGroup::kWf, "kB", CadenceConfig::K_WF_KEY::kB},
    {CadenceKeyGroup::kWf, "kC", CadenceConfig::K_WF_KEY::kC},
}};

}  // namespace mj::zn
