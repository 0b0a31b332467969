/*
 * Keeps the process-wide table through which the game modes reach the network, online parameters,
 * scheduler, device and user data. The defaults fill in part of it; entries not assigned there
 * keep what their declaration gives them until an owner installs them. Installing merges entry by
 * entry into the live table, and a reset starts again from the defaults.
 */
#include "app/models/game/GameModeLinks.h"

#include "app/GameApp.h"
#include "app/GlobalMgr.h"
#include "app/models/minigame/MiniGamesManager.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/st/STManager.h"
#include "app/models/user/UserManager.h"
#include "app/network/Network.h"
#include "app/utils/DeviceInputs.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/bridge/AppMiddleMgr.h"
#include "engine/Director.h"

namespace mj {
namespace {

// clang-format off
#define MJ_GAME_MODE_LINK_MEMBERS(X)                                                                      \
  X(sendGameServer) X(paramSwitch) X(paramValue) X(scheduler) X(userGold) X(setUserGold) X(requestUserInfo) \
  X(userData) X(isRestoreLoadingShown) X(showRestoreLoading) X(loginEnterBgTime) X(miniGameDidSettle)      \
  X(treasureCheckForChangeDay) X(turnOfLuckPackageId) X(userSettleFlag) X(didUserSettle)                   \
  X(chargingChickenFromUid) X(lastLogoutTime) X(updateLocalPush) X(updatePlayerMoreInfo) X(channelId)       \
  X(resVersion) X(rankmatchCoversHall) X(reportSeatRestore) X(reportEnterTutorial) X(reportHomeShowHallId) X(reportRankmatchSignup)
// clang-format on

GameModeLinks appDefaults() {
  GameModeLinks l;
  // The refusal text is read only after a failed send, so `reason` stays untouched on success.
  l.sendGameServer = [](const std::shared_ptr<RequestBase>& request) {
    RequestSent r;
    r.sent = gSocketClient().sendGameServer(request);
    if (!r.sent) r.reason = gSocketClient().lastRefusal();
    return r;
  };
  l.paramSwitch = [](std::string_view key) { return gParamsManager().getBoolValueWithVersionCode(key); };
  l.paramValue = [](std::string_view key) { return gParamsManager().getNormalValue(key); };
  // Like the other defaults, this asks for its target at call time, so the table can be built
  // before the director is used.
  l.scheduler = []() -> eng::Scheduler& { return eng::Director::instance().scheduler(); };
  // Without an app object there is no background time to report, so the answer is empty, not 0.
  l.loginEnterBgTime = []() -> std::optional<double> { return app() ? app()->getLoginEnterBgTime() : std::nullopt; };
  // The scene framework owns the loading layer; until it binds, the table manager's seam shows it.
  l.updatePlayerMoreInfo = [](const std::string& level, const std::string& nickname, const std::string& info) {
    gAppMiddleMgr().update_player_more_info(level, nickname, info);
  };
  l.channelId = [] { return deviceChannelId(); };
  l.resVersion = [] { return gAppMiddleMgr().getResVersion(); };
  return l;
}

// Built on the first call, so an install made before any read still lands on top of the defaults.
GameModeLinks& installed() {
  static GameModeLinks links = appDefaults();
  return links;
}

}  // namespace

const GameModeLinks& gameModeLinks() { return installed(); }

void setGameModeLinks(GameModeLinks links) {
  GameModeLinks& to = installed();
// clang-format off
#define MJ_TAKE_LINK(name) \
  if (links.name) to.name = std::move(links.name);
  // Empty entries are passed over: a table with only `userGold` set changes that one link and
  // leaves the rest in force. A new member must also be added to the list above, or it can never
  // be installed.
  MJ_GAME_MODE_LINK_MEMBERS(MJ_TAKE_LINK)
#undef MJ_TAKE_LINK
  // clang-format on
}

// Assigns the whole table, so installed links without a default are dropped too.
void resetGameModeLinks() { installed() = appDefaults(); }

}  // namespace mj
