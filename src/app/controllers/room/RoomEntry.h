#pragma once
// What the room entry of the controllers (RoomEntry.cpp) shares with the screens around it: the
// scene names and fades of the road into a game, its toasts, the way a room travels in a scene's
// argument table, and the short-of-money offer it opens through the alert stack.

#include <memory>
#include <string>
#include <string_view>

#include "app/models/room/RoomData.h"
#include "platform/value/Value.h"

namespace mj {

class AlertRootLayer;

inline constexpr const char* kSearchSceneName = "SearchScene";
inline constexpr const char* kGameSingleSceneName = "GameSingleScene";
inline constexpr const char* kGameOnlineSceneName = "GameOnlineScene";
inline constexpr const char* kGameTutorialSceneName = "GameTutorialScene";
inline constexpr double kSearchFadeSeconds = 0.01;
inline constexpr double kTableFadeSeconds = 0.1;

inline constexpr std::string_view kFetchingProfileToast = "正在获取个人信息...";
inline constexpr std::string_view kEnterFailedToast = "进入失败";

// A room in a scene's argument table: {roomId, hallId}; the screen that receives it takes the
// catalogue's record of that room.
Value roomArgument(const RoomData& room);
// The catalogue's record of a room argument; nothing for a malformed argument or an unknown room.
RoomDataPtr roomFromArgument(const Value& argument);
// Where a player new to an online hall sits: the lowest of its rooms his gold admits (nothing
// before his record has come or when none does).
RoomDataPtr lowestRoomForNewPlayer(std::int64_t hallId);

// The quick-recharge offer for a balance short of a room's minimum (the purchase catalogue's
// showGoldNotenough): the bean goods for the shortfall (kBeanNotEnough, "金豆不足") for an
// offline room, the gold goods (kGoldNotEnough, "金币不足") otherwise, with the fitting room
// when one is given.
void showShortOfMoneyOffer(AlertRootLayer* alerts, const RoomDataPtr& room, std::int64_t shortfall,
                           const RoomDataPtr& fittingRoom);
// The move-up prompt (kUpRoom) for a balance above a room's maximum: its "前往" takes the player
// into the room of the same hall that the balance fits, attached here (without one the prompt
// only closes).
void showUpRoomOffer(AlertRootLayer* alerts, const RoomData& room, std::int64_t amount);

}  // namespace mj
