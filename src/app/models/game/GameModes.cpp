/*
 * Fills three tables of callbacks with small lambdas that forward to the managers held by gMgr(),
 * so that the table model, the table manager and the account code reach the game modes through
 * their seams. The lambdas capture nothing and look their manager up at each call. Several lookups
 * that can miss answer std::nullopt, which keeps "unknown" apart from false or 0. Calls that
 * depend on the mode go through gameManagerOfMode and are dropped for a mode without a manager.
 */
#include "app/models/game/GameModes.h"

#include "app/GlobalMgr.h"
#include "app/configs/GameModeConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/account/AccountLinks.h"
#include "app/models/gameOnline/GameOnlineManager.h"
#include "app/models/gameSingle/GameSingleManager.h"
#include "app/models/gameToast/GameToastManager.h"
#include "app/models/gameTutorial/GameTutorialManager.h"
#include "app/models/hall/HallManager.h"
#include "app/models/robot/RobotManager.h"
#include "app/models/room/RoomManager.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/seat/SeatServices.h"
#include "app/utils/Stores.h"

namespace mj {

// The address is that of the registry's own object, so the caller must not delete it. The lambdas
// below test for null, which stands for a mode outside the three cases.
GameManagerBase* gameManagerOfMode(int mode) {
  switch (mode) {
    case kGameSingleMode: return &gMgr().getGameSingleManager();
    case kGameOnlineMode: return &gMgr().getGameOnlineManager();
    case kGameTutorialMode: return &gMgr().getGameTutorialManager();
    default: return nullptr;
  }
}

namespace {

// Starts from a copy of the services in force and overwrites the members named here, so that
// setting the whole table back keeps the members it does not name.
void bindSeatManagerServices() {
  SeatManagerServices s = seatManagerServices();
  // Three answers: true or false from the hall's own flag, nothing when the catalogue has no such
  // hall.
  s.hallIsSingle = [](std::int64_t hallId) -> std::optional<bool> {
    const auto hall = gMgr().getHallManager().getHallWithId(hallId);
    if (!hall) return std::nullopt;
    return hall->isSingle;
  };
  s.roomWithRoomId = [](std::int64_t roomId) -> std::optional<excel::RoomRow> {
    const auto room = gMgr().getRoomManager().getRoomWithRoomId(roomId);
    if (!room) return std::nullopt;
    return *room;
  };
  s.updateCatalogueRoom = [](const excel::RoomRow& room) { gMgr().getRoomManager().updateCatalogueRoom(room); };
  s.gameManagerSetSeatData = [](int mode, const SeatData::Ptr& seat) {
    if (GameManagerBase* manager = gameManagerOfMode(mode)) manager->setSeatData(seat);
  };
  s.saveWeakGame = [](const std::optional<Value>& seat) { gMgr().getGameOnlineManager().saveWeakGame(seat); };
  // Passing std::nullopt erases the time stamp the online manager sets before a seat request, so
  // this call ends the wait for a table rather than starting one.
  s.saveWillStartGame = [] { gMgr().getGameOnlineManager().saveWillStartGame(std::nullopt); };
  s.keepOfflineHand = [](SeatData& seat) { gMgr().getGameSingleManager().keepRunningHand(seat); };
  s.restoreSeatData = [](int mode) {
    if (GameManagerBase* manager = gameManagerOfMode(mode)) manager->restoreSeatData();
  };
  s.getBean = [] { return gMgr().getRobotManager().getBean(); };
  setSeatManagerServices(std::move(s));
}

void bindSeatServices() {
  SeatServices s = seatServices();
  s.roomWithHallAndRoom = [](std::int64_t hallId, std::int64_t roomId) -> std::optional<excel::RoomRow> {
    const auto room = gMgr().getRoomManager().getRoomWithHallIdAndRoomId(hallId, roomId);
    if (!room) return std::nullopt;
    return *room;
  };
  // The robot manager answers with a plain Value; anything but a map becomes "no table" here, so
  // the caller need not check its type.
  s.singleGamePlayerTable = [](std::int64_t uid) -> std::optional<Value> {
    Value t = gMgr().getRobotManager().getSingleGamePlayerTable(uid);
    if (!t.isMap()) return std::nullopt;
    return t;
  };
  // A player with a balance of 0 gives 0, a player without a balance record gives nothing.
  s.singleGamePlayerGold = [](std::int64_t uid) -> std::optional<std::int64_t> {
    const auto balance = gMgr().getRobotManager().getRobotData(uid);
    if (!balance) return std::nullopt;
    return balance->gold;
  };
  s.setBeanWithDict = [](const Value& beans) { gMgr().getRobotManager().setBeanWithDict(beans); };
  s.storeBalances = [](std::span<const RobotBalance> balances) { gMgr().getRobotManager().setBalances(balances); };
  s.requestWeakSettle = [](const Value& settle, bool keepalive) {
    gMgr().getGameOnlineManager().requestSettle(settle, keepalive);
  };
  s.tutorialPreparedHands = [] { return gMgr().getGameTutorialManager().getPlayerInitHandCards(); };
  s.resetToastData = [] { gMgr().getGameToastManager().resetToastData(); };
  setSeatServices(std::move(s));
}

void bindAccountLinks() {
  // Unlike the two tables above, this one starts empty and not from the links in force, so the
  // members not assigned below are handed over empty.
  AccountLinks l;
  l.weakGameId = [] { return gMgr().getGameOnlineManager().getWeakGameId(); };
  l.minGold = [] { return gMgr().getGameOnlineManager().getMinGold(); };
  // Gold counts as unsettled only during a weak-network game; for any other table the answer is 0.
  l.unsettledGold = [] {
    GameOnlineManager& online = gMgr().getGameOnlineManager();
    return online.getIsWeakGame() ? online.getSelfSettleGold() : std::int64_t{0};
  };
  l.updateProfileGold = [](std::int64_t gold) { gMgr().getGameOnlineManager().updateProfileGold(gold); };
  l.restoreSeatData = [] { gMgr().getGameOnlineManager().restoreSeatData(); };
  l.saveWeakGameNone = [] { gMgr().getGameOnlineManager().saveWeakGame(std::nullopt); };
  // The argument is not used: the restore is asked for the uid in the settings store, 0 when none
  // is stored.
  l.requestServerRestore = [](std::int64_t) {
    gMgr().getSeatManager().requestRestore(getValue(kUid, Value(0)).asInt(0));
  };
  l.initSeatDataAndClearPlayer = [] {
    GameOnlineManager& online = gMgr().getGameOnlineManager();
    // The seat data goes first because clearPlayer() returns without doing anything while the
    // manager still counts as playing.
    online.initSeatData();
    online.clearPlayer();
  };
  l.roomConfigVer = [] { return gMgr().getRoomManager().getRoomConfigVer(); };
  l.requestRoomConfig = [] { gMgr().getRoomManager().requestRoomConfig(); };
  l.robotBean = [](std::int64_t uid) -> std::optional<std::int64_t> {
    RobotManager& robots = gMgr().getRobotManager();
    // The player's own balance is not looked up as a robot record: the id kSelfRobotId is answered
    // by getBean().
    if (uid == RobotManager::kSelfRobotId) return robots.getBean();
    const auto record = robots.getRobotData(uid);
    if (!record) return std::nullopt;
    return record->gold;
  };
  l.setRobotBean = [](std::int64_t uid, std::int64_t bean) { gMgr().getRobotManager().setRobotBean(uid, bean); };
  l.setBeanWithDict = [](const Value& dict) { gMgr().getRobotManager().setBeanWithDict(dict); };
  l.singleGamePlayerTable = [](std::int64_t uid) { return gMgr().getRobotManager().getSingleGamePlayerTable(uid); };
  setAccountLinks(std::move(l));
}

}  // namespace

void installGameModes() {
  bindSeatManagerServices();
  bindSeatServices();
  bindAccountLinks();
}

}  // namespace mj
