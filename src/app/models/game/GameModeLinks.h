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

#include "app/utils/Seam.h"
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
  Seam<RequestSent(const std::shared_ptr<RequestBase>& request)> sendGameServer{"GameModeLinks.sendGameServer",
                                                                                SeamOwner::kNetwork};
  // Online switches read by version code, and plain parameter values.
  Seam<bool(std::string_view key)> paramSwitch{"GameModeLinks.paramSwitch", SeamOwner::kParams};
  Seam<Value(std::string_view key)> paramValue{"GameModeLinks.paramValue", SeamOwner::kParams};
  // The engine's scheduler (one-shot timers of the leave push and the ranked-match round end).
  Seam<eng::Scheduler&()> scheduler{"GameModeLinks.scheduler", SeamOwner::kEngine};

  // ---- the player's profile (user manager)
  Seam<std::optional<std::int64_t>()> userGold{"GameModeLinks.userGold", SeamOwner::kAccount};
  Seam<void(std::int64_t gold)> setUserGold{"GameModeLinks.setUserGold", SeamOwner::kAccount};
  Seam<void(std::int64_t uid)> requestUserInfo{"GameModeLinks.requestUserInfo", SeamOwner::kAccount};
  Seam<std::shared_ptr<UserData>()> userData{"GameModeLinks.userData", SeamOwner::kAccount};

  // ---- screens and the application object
  Seam<bool()> isRestoreLoadingShown{"GameModeLinks.isRestoreLoadingShown", SeamOwner::kScenes};
  Seam<void()> showRestoreLoading{"GameModeLinks.showRestoreLoading", SeamOwner::kScenes};
  // When the app last went to the background while the player was logged in.
  Seam<std::optional<double>()> loginEnterBgTime{"GameModeLinks.loginEnterBgTime", SeamOwner::kApplication};

  // ---- other subsystems
  // The mini-game's bookkeeping of a settled hand (the table, or nothing).
  Seam<void(const std::shared_ptr<SeatData>& seat)> miniGameDidSettle{"GameModeLinks.miniGameDidSettle",
                                                                      SeamOwner::kMiniGame};
  // The treasure box asks for today's information when it has none yet.
  Seam<void()> treasureCheckForChangeDay{"GameModeLinks.treasureCheckForChangeDay", SeamOwner::kLiveOps};
  // The turn-of-luck gift package's id (nothing without its configuration).
  Seam<std::optional<std::int64_t>()> turnOfLuckPackageId{"GameModeLinks.turnOfLuckPackageId", SeamOwner::kPackages};
  // The RaVarav tables' lone settlement of a player: whether it happened, and marking it done.
  Seam<bool(SeatData& seat, std::int64_t uid)> userSettleFlag{"GameModeLinks.userSettleFlag", SeamOwner::kVariants};
  Seam<void(SeatData& seat, std::int64_t uid)> didUserSettle{"GameModeLinks.didUserSettle", SeamOwner::kVariants};
  // The GuiYang record's player from whom the charging chicken was claimed (0: not claimed).
  Seam<std::int64_t(const SeatPlayerCardsData& cards)> chargingChickenFromUid{"GameModeLinks.chargingChickenFromUid",
                                                                              SeamOwner::kVariants};
  // The player's last logout time from the gift packages' condition data (0: unknown).
  Seam<std::int64_t()> lastLogoutTime{"GameModeLinks.lastLogoutTime", SeamOwner::kPackages};
  // The push manager re-plans the local notifications.
  Seam<void()> updateLocalPush{"GameModeLinks.updateLocalPush", SeamOwner::kLiveOps};
  // The channel service of the native host.
  Seam<void(const std::string& level, const std::string& nickname, const std::string& info)> updatePlayerMoreInfo{
      "GameModeLinks.updatePlayerMoreInfo", SeamOwner::kDevice};
  Seam<std::int64_t()> channelId{"GameModeLinks.channelId", SeamOwner::kDevice};
  Seam<std::int64_t()> resVersion{"GameModeLinks.resVersion", SeamOwner::kDevice};

  // The home screen shows its ranked-match button and a ranked-match model covers the hall.
  Seam<bool(std::int64_t hallId)> rankmatchCoversHall{"GameModeLinks.rankmatchCoversHall", SeamOwner::kRankings};

  // ---- statistics
  Seam<void(std::int64_t gameId, std::int64_t roomId)> reportSeatRestore{"GameModeLinks.reportSeatRestore",
                                                                         SeamOwner::kStatistics};
  Seam<void(std::int64_t hallId, const std::string& reason)> reportEnterTutorial{"GameModeLinks.reportEnterTutorial",
                                                                                 SeamOwner::kStatistics};
  Seam<void(std::int64_t hallId)> reportHomeShowHallId{"GameModeLinks.reportHomeShowHallId", SeamOwner::kStatistics};
  Seam<void(std::int64_t roundId, int code)> reportRankmatchSignup{"GameModeLinks.reportRankmatchSignup",
                                                                   SeamOwner::kStatistics};
};

// The links in force.
const GameModeLinks& gameModeLinks();
// Installs the non-empty members of `links` over the ones in force.
void setGameModeLinks(GameModeLinks links);
// Back to the client's defaults (tests).
void resetGameModeLinks();

}  // namespace mj
