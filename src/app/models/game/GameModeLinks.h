#pragma once
// What the game modes, the catalogues and the ranked matches use of the rest of the client, one
// named function each: the game socket, the online parameters, the engine's scheduler, the
// player's profile, the loading indicator, the application object, and the managers of
// subsystems that may not exist yet (treasure box, gift packages, push notices, the variants'
// lone settlement, the device bridge).
//
// Every member has a default bound to the client's own (gSocketClient, gParamsManager, the
// Director's scheduler, the user manager, ...); the members of subsystems not built yet answer
// "nothing". Tests and start-up install their own with `setGameModeLinks`, which keeps the
// members in force that the given links leave empty.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/value/Value.h"

namespace eng {
class Scheduler;
}

namespace mj {

class RequestBase;
class SeatData;
class SeatPlayerCardsData;
class UserData;

// What handing a request to a client gave: sent, or not with the client's reason.
struct RequestSent {
  bool sent = false;
  std::string reason;
};

struct GameModeLinks {
  // ---- network, parameters, time
  std::function<RequestSent(const std::shared_ptr<RequestBase>& request)> sendGameServer;
  // Online switches read by version code, and plain parameter values.
  std::function<bool(std::string_view key)> paramSwitch;
  std::function<Value(std::string_view key)> paramValue;
  // The engine's scheduler (one-shot timers of the leave push and the ranked-match round end).
  std::function<eng::Scheduler&()> scheduler;

  // ---- the player's profile (user manager)
  std::function<std::optional<std::int64_t>()> userGold;
  std::function<void(std::int64_t gold)> setUserGold;
  std::function<void(std::int64_t uid)> requestUserInfo;
  std::function<std::shared_ptr<UserData>()> userData;

  // ---- screens and the application object
  std::function<bool()> isRestoreLoadingShown;
  std::function<void()> showRestoreLoading;
  // When the app last went to the background while the player was logged in.
  std::function<std::optional<double>()> loginEnterBgTime;

  // ---- other subsystems
  // The mini-game's bookkeeping of a settled hand (the table, or nothing).
  std::function<void(const std::shared_ptr<SeatData>& seat)> miniGameDidSettle;
  // The treasure box asks for today's information when it has none yet.
  std::function<void()> treasureCheckForChangeDay;
  // The turn-of-luck gift package's id (nothing without its configuration).
  std::function<std::optional<std::int64_t>()> turnOfLuckPackageId;
  // The RaVarav tables' lone settlement of a player: whether it happened, and marking it done.
  std::function<bool(SeatData& seat, std::int64_t uid)> userSettleFlag;
  std::function<void(SeatData& seat, std::int64_t uid)> didUserSettle;
  // The GuiYang record's player from whom the charging chicken was claimed (0: not claimed).
  std::function<std::int64_t(const SeatPlayerCardsData& cards)> chargingChickenFromUid;
  // The player's last logout time from the gift packages' condition data (0: unknown).
  std::function<std::int64_t()> lastLogoutTime;
  // The push manager re-plans the local notifications.
  std::function<void()> updateLocalPush;
  // The channel service of the native host.
  std::function<void(const std::string& level, const std::string& nickname, const std::string& info)>
      updatePlayerMoreInfo;
  std::function<std::int64_t()> channelId;
  std::function<std::int64_t()> resVersion;

  // The home screen shows its ranked-match button and a ranked-match model covers the hall.
  std::function<bool(std::int64_t hallId)> rankmatchCoversHall;

  // ---- statistics
  std::function<void(std::int64_t gameId, std::int64_t roomId)> reportSeatRestore;
  std::function<void(std::int64_t hallId, const std::string& reason)> reportEnterTutorial;
  std::function<void(std::int64_t hallId)> reportHomeShowHallId;
  std::function<void(std::int64_t roundId, int code)> reportRankmatchSignup;
};

// The links in force.
const GameModeLinks& gameModeLinks();
// Installs the non-empty members of `links` over the ones in force.
void setGameModeLinks(GameModeLinks links);
// Back to the client's defaults (tests).
void resetGameModeLinks();

}  // namespace mj
