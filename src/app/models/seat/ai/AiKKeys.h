#pragma once
// The stored keys of the older K engine. Settings keys ("ak_...") live in the player store and
// last until the player's data are cleared; day keys live in the day store and read as their
// defaults from the next UTC+8 midnight on. The debug settings count in non-release builds only.

#include <string_view>

#include "app/models/account/AccountNames.h"

namespace mj {

// ---- player store --------------------------------------------------------------------------
// kAkRegisterTime ("ak_registerTime"): the login road stores it (AccountNames.h).
inline constexpr std::string_view kAkLastLoginTime = "ak_lastLoginTime";
inline constexpr std::string_view kAkFirstChargeTime = "ak_firstChargeTime";  // present: the user has paid
inline constexpr std::string_view kAkLastChargeTime = "ak_lastChargeTime";
inline constexpr std::string_view kAkLastGameTime = "ak_lastGameTime";
inline constexpr std::string_view kAkNoChargeDay = "ak_noChargeDay";  // daily inits since the last purchase
inline constexpr std::string_view kAkRealGameCount = "ak_gameCount";
// Prepared-hand weight maps, stored as JSON text {"<deal id>": weight}.
inline constexpr std::string_view kAkPlayerDealIdWeight = "ak_playerDealIdWeight";
inline constexpr std::string_view kAkRobotDealIdWeight = "ak_robotDealIdWeight";
inline constexpr std::string_view kAkQkDealIdWeight = "ak_qkDealIdWeight";
inline constexpr std::string_view kAkQk = "ak_qk";
inline constexpr std::string_view kAkKline = "ak_kline";
inline constexpr std::string_view kAkSKline = "ak_skline";
inline constexpr std::string_view kAkWinZ = "ak_winZ";
inline constexpr std::string_view kAkLoseY = "ak_loseY";
inline constexpr std::string_view kAkAdjustX = "ak_adjustX";
inline constexpr std::string_view kAkAdjustX2 = "ak_adjustX2";
// Followed by the hall id in decimal: "ak_hallMap203".
inline constexpr std::string_view kAkHallMap = "ak_hallMap";
inline constexpr std::string_view kAkLastGameType = "ak_lastGameType";
inline constexpr std::string_view kAkLastRoomId = "ak_lastRoomId";
inline constexpr std::string_view kAkDidUpRoom = "ak_didUpRoom";
inline constexpr std::string_view kAkDidUpRoomGameCount = "ak_didUpRoomGameCount";

// ---- debug settings (player store, non-release builds) -------------------------------------
inline constexpr std::string_view kAkTestK = "testK";
inline constexpr std::string_view kAkDebugRobotDealId = "debugRobotDealId";
inline constexpr std::string_view kAkDebugPlayerDealId = "debugPlayerDealId";
inline constexpr std::string_view kAkTestDealCardCount = "dealCardCount";
inline constexpr std::string_view kAkTestDealCardDrawPro = "dealCardDrawPro";
inline constexpr std::string_view kAkTestDealCardDrawwinPro = "dealCardDrawwinPro";

// ---- day store -----------------------------------------------------------------------------
inline constexpr std::string_view kAkTodayDidInitAi = "ak_todayDidInitAi";
inline constexpr std::string_view kAkTodayGameCount = "ak_todayGameCount";
inline constexpr std::string_view kAkTodayWinGold = "ak_todayWinGold";
inline constexpr std::string_view kAkTodayWinPoint = "ak_todayWinPoint";
inline constexpr std::string_view kAkTodayWins = "ak_todayWins";
inline constexpr std::string_view kAkTodayRealWinGold = "r_todayWinGold";
inline constexpr std::string_view kAkTodayRealWins = "r_todayWins";
inline constexpr std::string_view kAkTodayRealLoses = "r_todayLoses";
inline constexpr std::string_view kAkTodayRealChargeRmb = "r_todayChargeRmb";
inline constexpr std::string_view kAkTodayRealChargeTimes = "r_todayChargeTimes";
inline constexpr std::string_view kAkTodayMinKline = "ak_todayMinKline";
inline constexpr std::string_view kAkTodayMaxKline = "ak_todayMaxKline";
inline constexpr std::string_view kAkTodayMaxN = "ak_todayMaxN";  // written by no rule

}  // namespace mj
