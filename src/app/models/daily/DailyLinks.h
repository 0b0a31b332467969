#pragma once
// What the daily features (robot challenge, treasure boxes, sign-in wheel, tasks, achievements,
// voice messages and the text managers) use of the rest of the client, one named function each.
//
// The game socket, the login state, the player's gold, the device bridge's speech calls, the
// audio manager, the writable folder and the delayed-call scheduler default to the app's own.
// The calls into subsystems built elsewhere (the online game manager's current room, the room
// manager's room for an amount of gold, the marquee, the toast layer) are empty until their
// owners install them with `setDailyLinks`; an empty one answers "nothing": no current room, no
// room that fits, no marquee line, no toast (each logged). Tests install their own the same way.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace mj {

class SocketClient;

// The online room the player sits in, as the challenge and the treasure boxes read it.
struct OnlineRoomRef {
  std::int64_t hallId = 0;
  std::int64_t roomId = 0;
  std::int64_t roomLevel = 0;
};

struct DailyLinks {
  // ---- network and account
  std::function<SocketClient&()> socket;
  // The login manager's logged-in flag (false while no login manager exists).
  std::function<bool()> isLogin;

  // ---- the online game manager and the room manager
  // Whether the online game manager holds a room-and-players record (getGameRoomData).
  std::function<bool()> hasGameRoom;
  // The room of that record (getRoomData); nothing outside an online table.
  std::function<std::optional<OnlineRoomRef>()> onlineRoom;
  // The player's online gold (getSelfGold); by default the user manager's gold, 0 while unknown.
  std::function<std::int64_t()> selfGold;
  // The level of the room of `hallId` that `gold` fits (getRoomWithHallIdAndGold); nothing
  // when no room fits or the hall is unknown.
  std::function<std::optional<std::int64_t>(std::int64_t hallId, std::int64_t gold)> roomLevelForGold;

  // ---- the marquee and the current controller's toast layer
  // addSurpassInfo of the marquee manager: the winner's name and the prize's name.
  std::function<void(const std::string& winnerName, const std::string& prizeName)> addSurpassMarquee;
  std::function<void(std::string_view text)> showToast;

  // ---- the device: speech, clock, files, audio and delayed calls
  std::function<bool()> speechStartRecord;
  std::function<bool(bool isCancel)> speechStopRecord;
  // The device's own clock in seconds (not the server clock).
  std::function<double()> deviceSeconds;
  // The writable folder, with its trailing slash.
  std::function<std::string()> writablePath;
  std::function<void(const std::string& path)> playEffect;
  // Runs `task` once, `seconds` from now, on the app's global scheduler.
  std::function<void(double seconds, std::function<void()> task)> scheduleOnce;
};

// The links in force.
const DailyLinks& dailyLinks();
// Installs the non-empty members of `links` over the ones in force (empty members keep theirs).
void setDailyLinks(DailyLinks links);
// Back to the app's defaults (tests).
void resetDailyLinks();

}  // namespace mj
