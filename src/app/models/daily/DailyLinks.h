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

#include "app/utils/Seam.h"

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
  Seam<SocketClient&()> socket{"DailyLinks.socket", SeamOwner::kNetwork};
  // The login manager's logged-in flag (false while no login manager exists).
  Seam<bool()> isLogin{"DailyLinks.isLogin", SeamOwner::kAccount};

  // ---- the online game manager and the room manager
  // Whether the online game manager holds a room-and-players record (getGameRoomData).
  Seam<bool()> hasGameRoom{"DailyLinks.hasGameRoom", SeamOwner::kGameModes};
  // The room of that record (getRoomData); nothing outside an online table.
  Seam<std::optional<OnlineRoomRef>()> onlineRoom{"DailyLinks.onlineRoom", SeamOwner::kGameModes};
  // The player's online gold (getSelfGold); by default the user manager's gold, 0 while unknown.
  Seam<std::int64_t()> selfGold{"DailyLinks.selfGold", SeamOwner::kGameModes};
  // The level of the room of `hallId` that `gold` fits (getRoomWithHallIdAndGold); nothing
  // when no room fits or the hall is unknown.
  Seam<std::optional<std::int64_t>(std::int64_t hallId, std::int64_t gold)> roomLevelForGold{
      "DailyLinks.roomLevelForGold", SeamOwner::kGameModes};

  // ---- the marquee and the current controller's toast layer
  // addSurpassInfo of the marquee manager: the winner's name and the prize's name.
  Seam<void(const std::string& winnerName, const std::string& prizeName)> addSurpassMarquee{
      "DailyLinks.addSurpassMarquee", SeamOwner::kLiveOps};
  Seam<void(std::string_view text)> showToast{"DailyLinks.showToast", SeamOwner::kScenes};

  // ---- the device: speech, clock, files, audio and delayed calls
  Seam<bool()> speechStartRecord{"DailyLinks.speechStartRecord", SeamOwner::kDevice};
  Seam<bool(bool isCancel)> speechStopRecord{"DailyLinks.speechStopRecord", SeamOwner::kDevice};
  // The device's own clock in seconds (not the server clock).
  Seam<double()> deviceSeconds{"DailyLinks.deviceSeconds", SeamOwner::kClock};
  // The writable folder, with its trailing slash.
  Seam<std::string()> writablePath{"DailyLinks.writablePath", SeamOwner::kEngine};
  Seam<void(const std::string& path)> playEffect{"DailyLinks.playEffect", SeamOwner::kAudio};
  // Runs `task` once, `seconds` from now, on the app's global scheduler.
  Seam<void(double seconds, std::function<void()> task)> scheduleOnce{"DailyLinks.scheduleOnce", SeamOwner::kEngine};
};

// The links in force.
const DailyLinks& dailyLinks();
// Installs the non-empty members of `links` over the ones in force (empty members keep theirs).
void setDailyLinks(DailyLinks links);
// Back to the app's defaults (tests).
void resetDailyLinks();

}  // namespace mj
