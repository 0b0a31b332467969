#pragma once
// Shared ids of the game: halls, seat directions, table and result states and the other small
// id groups. They cross boundaries (the server sends them, the content tables and the stores
// keep them), so their values are fixed. The settings keys are in SettingKeyConfig.h.

#include <array>
#include <cstdint>

#include "app/configs/GameModeConfig.h"
#include "app/configs/MjGameTypeConfig.h"
#include "app/configs/SettingKeyConfig.h"

namespace mj {

// ---- halls -----------------------------------------------------------------------------------
// A hall id is the game mode times 100 plus the game type: its last digit is the game type and
// its hundreds digit the mode. The tutorial halls 903, 904 and 906 follow the same rule.

inline constexpr int k2SingleHall = 101;               // offline GuoBiao two-player
inline constexpr int k4SingleHall = 102;               // offline GuoBiao four-player
inline constexpr int kXueLiuChengHeSingleHall = 103;   // offline XueLiuChengHe
inline constexpr int kGuiYangZhuoJiSingleHall = 105;   // offline GuiYang ZhuoJi (there is no 104)
inline constexpr int kRaVaravXueZhanSingleHall = 106;  // offline XueZhanDaoDi
inline constexpr int k2ClassicHall = 201;              // online GuoBiao two-player
inline constexpr int k4ClassicHall = 202;              // online GuoBiao four-player
// Online XueLiuChengHe; also shown as the most popular hall while the server has sent no counts.
inline constexpr int kXueLiuChengHeHall = 203;
inline constexpr int kFengKuangXueZhanHall = 204;  // online FengKuangXueZhan
inline constexpr int kGuiYangZhuoJiHall = 205;     // online GuiYang ZhuoJi
inline constexpr int kRaVaravXueZhanHall = 206;    // online XueZhanDaoDi

// The halls the room picker offers when the new-player gift dialog is closed, in this order.
inline constexpr std::array<int, 5> kFourPlayerHallList = {203, 204, 202, 205, 206};

// The game type (variant) of a hall: its last digit.
constexpr int hallGameType(int hallId) { return hallId > 0 ? hallId % 10 : 0; }
// The game mode of a hall: its hundreds digit.
constexpr int hallModeType(int hallId) { return hallId > 0 ? hallId / 100 : 0; }
constexpr int makeHallId(int modeType, int gameType) { return modeType * 100 + gameType; }

// ---- seat directions -------------------------------------------------------------------------
// View directions at a table: the own player is always at the bottom, the others follow
// counter-clockwise.

inline constexpr int kBottomIndex = 0;
inline constexpr int kRightIndex = 1;
inline constexpr int kTopIndex = 2;
inline constexpr int kLeftIndex = 3;

// ---- other id groups -------------------------------------------------------------------------

// The own uid in offline games; offline robots have uids below it.
inline constexpr int kSelfRobotId = -1000;

// Table (seat) state. kSeatLack (choosing the void suit) counts as a hand in play.
inline constexpr int kSeatInit = 0;
inline constexpr int kSeatLack = 1;
inline constexpr int kSeatPlaying = 2;
inline constexpr int kSeatEnd = 3;

// Result of a hand for one player.
inline constexpr int kWinStatus = 1;
inline constexpr int kTieStatus = 0;
inline constexpr int kLoseStatus = -1;
// The result a hand's gold change means.
inline constexpr int winStatusOfDelta(std::int64_t deltaGold) {
  return deltaGold == 0 ? kTieStatus : (deltaGold > 0 ? kWinStatus : kLoseStatus);
}

inline constexpr int kFemale = 0;
inline constexpr int kMale = 1;

// Kind of a table chat entry.
inline constexpr int kChat = 0;  // a phrase
inline constexpr int kFace = 1;  // a face

// Tabs of the settings dialog.
inline constexpr int kSetting = 1;
inline constexpr int kProblems = 3;
inline constexpr int kAbout = 4;

// Discard gesture of the animated hand.
inline constexpr int kHandMode1 = 1;
inline constexpr int kHandMode2 = 2;

// Award state of an activity entry.
inline constexpr int kCanReceive = 0;
inline constexpr int kReceived = 1;
inline constexpr int kOverdue = 2;
inline constexpr int kNotReceive = 3;  // not yet receivable

// Guest limits: features a guest account may not use.
inline constexpr int kLimitLogin = 1;
inline constexpr int kLimitPay = 2;
inline constexpr int kLimitRealItemExchange = 3;
inline constexpr int kLimitRankmatchJoin = 4;
inline constexpr int kLimitHongBao = 5;
inline constexpr int kLimitGetSeatTreasureAward = 6;
inline constexpr int kLimitGetRotarySignAward = 7;
inline constexpr int kLimitGetReliefAward = 8;
inline constexpr int kLimitGetTaskAward = 9;
inline constexpr int kLimitGetAchievementAward = 10;
inline constexpr int kLimitGetCustomizedSignAward = 11;

// Purpose of an SMS verification code.
inline constexpr int kSmsCodeTypeBindPhone = 1;
inline constexpr int kSmsCodeTypeVerifyPhone = 2;

// ---- local activity ids ----------------------------------------------------------------------
// Built-in entries of the activity centre, added beside the activities the server lists. They lie
// above 1000000 so they never meet a server id.

inline constexpr int kSpecialOfferGiftId = 1000001;
inline constexpr int kExchangeCodeId = 1000002;
inline constexpr int kPackageId = 1000005;
inline constexpr int kPackagePackage = 1000007;  // the gift packages tab
inline constexpr int kRechargeCarnival = 1000011;
inline constexpr int kMoneyPool = 1000012;
inline constexpr int kDiamondChange = 1000014;
inline constexpr int kPackage19Id = 1000015;
inline constexpr int kPicAction = 1000016;
inline constexpr int kHongBaoTiXian = 1000017;  // red-packet cash-out
inline constexpr int kCommentGuide = 1000018;   // store-review guide
inline constexpr int kShouqiHongbao = 1000019;  // lucky red packet
inline constexpr int kUserWelfare = 1000020;
inline constexpr int kQaId = 1000021;
inline constexpr int kPackage34Id = 1000022;
inline constexpr int kSignId = 1000023;
inline constexpr int kPackage38Id = 1000024;
inline constexpr int kRebateId = 1000025;
inline constexpr int kVoteActionId = 1000026;

}  // namespace mj
