// The table manager's pushes, the choice of the table class, the creation of local tables, the
// notices to the dealing engines, and the restore of an interrupted table with the catch-up of
// a weak-network table.

#include <algorithm>

#include "app/configs/ChargeStatusConfig.h"
#include "app/configs/EventConfig.h"
#include "app/configs/GameModeConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/seat/SeatServices.h"
#include "app/models/seat/SeatTableReader.h"
#include "app/utils/Log.h"

namespace mj {

namespace {

constexpr std::int64_t kFirstHumanUid = 1000000;
constexpr int kMaxRecommendCloses = 3;
constexpr std::string_view kOnPublishUserGold = "onPublishUserGold";

// Empty when the push has no whole-number uid. The push handlers then warn, leave the table alone
// and, where they send an event, send it without a uid.
std::optional<std::int64_t> uidOf(const Value& model) { return wholeNumber(model["uid"]); }

// The dealing engines' answer to a start as one log entry, each line ended by a break.
void logEngineLines(const std::vector<std::string>& lines) {
  // The lines are gathered first, so one start makes one log entry; an empty answer logs nothing.
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += '\n';
  }
  if (!text.empty()) print_ai("%s", text);
}

// Without a uid the map stays empty, so listeners must allow for the key being absent rather than
// expect a zero.
Value uidPayload(const std::optional<std::int64_t>& uid) {
  Value p = Value::map();
  if (uid) p.set("uid", *uid);
  return p;
}

}  // namespace

// ---- table classes -----------------------------------------------------------------------------

std::optional<SeatDataClass> SeatManager::getSeatDataClassWithGameType(int gameType) const {
  // An empty result is passed up through the three lookups below, so each caller has to handle a
  // game type that has no table class.
  auto cls = getSeatDataClassForGameType(gameType);
  if (!cls) print_manager("Error: SeatManager:getSeatDataClassWithGameType 新增了玩法，没有加入相关代码");
  return cls;
}

std::optional<SeatDataClass> SeatManager::getSeatDataClassWithRoomData(const excel::RoomRow& room) const {
  return getSeatDataClassWithGameType(static_cast<int>(room.gameType));
}

std::optional<SeatDataClass> SeatManager::getSeatDataClassWithGameRoomData(const SeatGameRoomData& room) const {
  return getSeatDataClassWithRoomData(room.room);
}

std::optional<SeatDataClass> SeatManager::getSeatDataClassWithRoomId(std::int64_t roomId) const {
  const auto room = seatManagerServices().roomWithRoomId(roomId);
  if (!room) {
    print_manager("Warning: SeatManager:getSeatDataClassWithRoomId no room %d", roomId);
    return std::nullopt;
  }
  return getSeatDataClassWithRoomData(*room);
}

// A weak-network table is one where all players but one are robots, a robot's uid lying from 1 to
// 999999. With uids 12, 15, 18 and 1000005 there are 3 robots among 4 players, so the answer is
// true; with two human uids, 2 is not 3 and it is false. A missing or zero uid is not counted as a
// robot, and a table of robots alone is not weak either.
bool SeatManager::isWeakGameWithSeatTable(const Value& seatTable) {
  const Value& players = seatTable["players"];
  if (!players.isList() || players.empty()) return false;
  std::size_t robots = 0;
  for (const Value& p : players.items()) {
    const auto uid = wholeNumber(p["uid"]);
    if (uid && *uid > 0 && *uid < kFirstHumanUid) ++robots;
  }
  return robots == players.size() - 1;
}

bool SeatManager::isOnlineGameWithSeatTable(const Value& seatTable) const {
  std::optional<excel::RoomRow> room;
  // The manager's own room is used only when the table names no room. A named room that cannot be
  // found leaves the value empty, and the table then counts as not online.
  if (const auto roomId = wholeNumber(seatTable["room"]["room"])) room = seatManagerServices().roomWithRoomId(*roomId);
  else room = roomData_;
  if (!room) return false;
  if (room->modeType == kGameTutorialMode) return false;
  return !room->isSingle;
}

// ---- pushes ------------------------------------------------------------------------------------

void SeatManager::onPublishStart(const Value& seatTable) {
  SeatData::Ptr seat;
  if (const auto cls = startTableClass(seatTable)) {
    if (isWeakGameWithSeatTable(seatTable)) {
      // The server only starts a weak-network game: the device deals and runs it.
      Value table = seatTable;
      // initAi has to fill the table before create reads it. It changes the record, and the push
      // is const, so it works on a copy.
      cls->blank()->initAi(table);
      seat = cls->create(std::move(table));
    } else {
      // Built from the push as it stands: the table is not copied only to mark it for dealing.
      seat = cls->create(seatTable);
    }
  }
  startBuiltTable(std::move(seat));
}

// An empty player list makes the other overload build the players from the table itself.
void SeatManager::postLocalStart(Value seatTable) { postLocalStart(std::move(seatTable), {}); }

void SeatManager::postLocalStart(Value seatTable, std::vector<std::shared_ptr<SeatPlayerData>> players) {
  // Offline, every hand starts this way: the table the push would carry is built from directly,
  // and its players' engine parameters are moved into the built table rather than copied.
  MsgBus& b = bus();
  // The direct way is taken only when the manager's own start registration is the sole one on the
  // bus. With a second listener the message must really be posted, or that listener would never
  // hear of the start.
  if (b.registrationCount(ON_SEAT_START) == 1) {
    if (const auto push = startPush_.lock(); push && push->holdsMsg(b, ON_SEAT_START)) {
      SeatData::Ptr seat;
      if (const auto cls = startTableClass(seatTable)) {
        // This must come before the move below, which gives the record away.
        if (isWeakGameWithSeatTable(seatTable)) cls->blank()->initAi(seatTable);
        seat =
            players.empty() ? cls->create(std::move(seatTable)) : cls->create(std::move(seatTable), std::move(players));
      }
      startBuiltTable(std::move(seat));
      return;
    }
  }
  // The message carries only the table record; the separate player list takes effect on the direct
  // way alone.
  postLocal(ON_SEAT_START, std::move(seatTable));
}

// Does the work that precedes building a table and then picks its class. Anything but a map
// returns before a service is touched. An empty result still goes on to startBuiltTable, which
// reports the failed start.
std::optional<SeatDataClass> SeatManager::startTableClass(const Value& seatTable) {
  if (!seatTable.isMap()) return std::nullopt;
  const SeatManagerServices& s = seatManagerServices();
  if (isOnlineGameWithSeatTable(seatTable)) {
    s.saveWillStartGame();
    ai_willStartGameForOnline(seatTable);
    if (seatTable["surpassInfo"].isMap()) {
      s.setSurpassGameInfo(seatTable["surpassInfo"]);
      bus().sendMsg(EVENT_ON_SURPASS_INVITE);
    } else {
      bus().sendMsg(EVENT_ON_SURPASS_NEWSTART);
    }
  }
  // Done for offline tables too, and even when no class is found afterwards.
  s.clearSeatPropsInfo();
  const auto roomId = wholeNumber(seatTable["room"]["room"]);
  return roomId ? getSeatDataClassWithRoomId(*roomId) : std::nullopt;
}

void SeatManager::startBuiltTable(SeatData::Ptr seat) {
  const SeatManagerServices& s = seatManagerServices();
  if (seat) {
    // Set before the table is handed to the manager and reported, so that those steps already see
    // a table waiting to be dealt.
    seat->setNeedDeal(true);
    if (!getIsSingle()) requestEquipmentOfPlayers(*seat);
    isDidPlayGame_ = true;
    setSeatData(seat);
    if (isWeakGame_) s.saveWeakGame(seat->toTable());
    s.reportSeatStart(*seat);
    resetDataByStart(*seat);
  } else {
    print_manager("SeatManager:onPublishStart seatData=nil");
  }
  // The whole table as a record is worth building only for a listener: without a table view
  // (computer play alone) nobody hears the start, and the record would be made and dropped.
  if (bus().registrationCount(EVENT_PUBLISH_START) == 0) return;
  Value payload = Value::map();
  // With no table the event still goes out, but without "data", which is how a listener learns
  // that the start failed.
  if (seat) payload.set("data", seat->toTable());
  bus().sendMsg(EVENT_PUBLISH_START, payload);
}

void SeatManager::requestEquipmentOfPlayers(SeatData& seat) {
  for (const auto& cards : seat.getPlayerCardsDataArr()) {
    // Only players whose equipment is not yet known are asked for.
    if (!cards->getEquipDataArr()) requestEquipInfo(cards->getUid());
  }
}

void SeatManager::onPublishLastAction(SeatActionData::Ptr action) {
  if (!action) {
    print_manager("Warning: SeatManager:onPublishLastAction a push that is not an action");
    return;
  }
  // stAction needs the action first, because the next line moves the pointer away.
  stAction(*action);
  addActionData(std::move(action));
}

void SeatManager::onPublishHost(const Value& model) {
  const auto uid = uidOf(model);
  if (!uid) print_manager("Warning: SeatManager:onPublishHost no uid");
  else if (!seatData_) print_manager("Warning: SeatManager:onPublishHost no table");
  else {
    seatData_->host(*uid);
    // Only the own seat going over to the trustee is reported, not that of another player.
    if (*uid == seatData_->getSelfUid()) seatManagerServices().reportSeatBeAuto();
  }
  // Events are held back during the catch-up, whose quick steps would otherwise reach the
  // listeners as live play. Outside it the event is sent even if the table could not be changed.
  if (!isRestoringForWeakGame_) bus().sendMsg(EVENT_PUBLISH_HOST, uidPayload(uid));
}

void SeatManager::onPublishNohost(const Value& model) {
  const auto uid = uidOf(model);
  if (!uid) print_manager("Warning: SeatManager:onPublishNohost no uid");
  else if (!seatData_) print_manager("Warning: SeatManager:onPublishNohost no table");
  else seatData_->nohost(*uid);
  if (!isRestoringForWeakGame_) bus().sendMsg(EVENT_PUBLISH_NOHOST, uidPayload(uid));
}

void SeatManager::onPublishLack(const Value& model) {
  const auto uid = uidOf(model);
  const auto lack = wholeNumber(model["lack"]);
  if (!uid || !lack) print_manager("Warning: SeatManager:onPublishLack no uid or lack");
  else if (!seatData_) print_manager("Warning: SeatManager:onPublishLack no table");
  else seatData_->lack(*uid, static_cast<int>(*lack));
  if (isRestoringForWeakGame_) return;
  Value payload = uidPayload(uid);
  if (lack) payload.set("lack", *lack);
  bus().sendMsg(EVENT_PUBLISH_LACK, payload);
}

void SeatManager::onPublishConfirmLose(const Value& model) {
  const auto uid = uidOf(model);
  const bool lose = model["lose"].truthy();
  if (!uid) print_manager("Warning: SeatManager:onPublishConfirmLose no uid");
  else if (!seatData_) print_manager("Warning: SeatManager:onPublishConfirmLose no table");
  else seatData_->confirmLose(*uid, lose, wholeNumber(model["gold"]));
  if (isRestoringForWeakGame_) return;
  Value payload = uidPayload(uid);
  payload.set("lose", lose);
  bus().sendMsg(EVENT_PUBLISH_CONFIRM_LOSE, payload);
}

void SeatManager::onPublishSeatRealTimeSettle(const Value& model) {
  if (!model.isMap() || !seatData_) {
    print_manager("Warning: SeatManager:onPublishSeatRealTimeSettle no payment or no table");
    return;
  }
  // The table itself decides whether a payment may be added; one that it turns down is dropped
  // without a log line.
  if (seatData_->checkRealTimeSettle(model)) seatData_->addRealTimeSettle(model);
}

void SeatManager::onPublishFlow(const Value& model) { print_manager("SeatManager:onPublishFlow %s", model.toJson()); }

void SeatManager::onPublishUserGold(const Value& model) {
  if (model.isMap() && seatData_) seatData_->updateGold(model);
  // Sent even without a table, since the gold may matter to listeners outside it.
  bus().sendMsg(kOnPublishUserGold, Value::map({{"data", model}}));
}

// ---- creation ----------------------------------------------------------------------------------

Value SeatManager::createSingleGame(std::int64_t uid, SeatGameRoomData room) {
  // The engines are told before the class is looked up, and the room is moved away only in the
  // last call, after both earlier uses.
  ai_willStartGameForSingle(seatManagerServices().getBean(), room.room);
  const auto cls = getSeatDataClassWithGameRoomData(room);
  if (!cls) return Value();
  return cls->blank()->createSingleGame(uid, std::move(room));
}

Value SeatManager::createTutorialGame(std::int64_t uid, const SeatGameRoomData& room) {
  const auto cls = getSeatDataClassWithGameRoomData(room);
  if (!cls) return Value();
  return cls->blank()->createTutorialGame(uid, room);
}

// Merges the pushed room settings over the known room, stores the result and tells the engines the
// own player's gold. Fields missing from the push keep their known values: a push with only base
// 200 changes base and leaves playerCount, gameType and actionTime as they were.
void SeatManager::ai_willStartGameForOnline(const Value& seatTable) {
  const Value& ref = seatTable["room"];
  if (!ref.isMap()) return;
  const auto hall = wholeNumber(ref["hall"]);
  const auto roomId = wholeNumber(ref["room"]);
  if (!hall || !roomId) return;
  auto room = seatServices().roomWithHallAndRoom(*hall, *roomId);
  if (!room) return;
  if (auto v = wholeNumber(ref["base"])) room->base = *v;
  if (auto v = wholeNumber(ref["playerCount"])) room->playerCount = *v;
  if (auto v = wholeNumber(ref["gameType"])) room->gameType = *v;
  if (auto v = wholeNumber(ref["actionTime"])) room->actionTime = *v;
  seatManagerServices().updateCatalogueRoom(*room);
  const std::int64_t own = seatManagerServices().storeValue(kUid, Value(0)).asInt();
  // Empty means the own player is not at this table, and the engines are then not told. A seated
  // player without a gold value counts as having 0, which still tells them.
  std::optional<std::int64_t> gold;
  for (const Value& p : seatTable["players"].items()) {
    if (wholeNumber(p["uid"]) == own) gold = wholeNumber(p["gold"]).value_or(0);
  }
  if (!gold) return;
  logEngineLines(seatManagerServices().aiWillStartGame(*gold, *room));
}

void SeatManager::ai_willStartGameForSingle(std::int64_t beans, const excel::RoomRow& room) {
  logEngineLines(seatManagerServices().aiWillStartGame(beans, room));
}

void SeatManager::resetDataByStart(const SeatData&) {
  const SeatManagerServices& s = seatManagerServices();
  // Turns the discard advice back on for a new player: day 0 or 1 after registration, the state
  // on, the advice now off, and fewer than 3 closes. After 2 closes it returns at the next start;
  // after 3 it stays off. An unknown day counts as 0.
  if (s.recommendDiscardOpen()) {
    const std::int64_t day = s.daysOfRegisterAfter().value_or(0);
    if (day <= 1 && s.storeValue(kRecommendDiscardState, Value(true)).truthy() &&
        s.storeValue(kRecommendDiscardCloseNum, Value(0)).asInt() < kMaxRecommendCloses &&
        !s.storeValue(kRecommendDiscardSelected, Value(true)).truthy()) {
      s.setStoreValue(kRecommendDiscardSelected, Value(true));
    }
  }
  // While the first-draft flag holds, the guide is marked as not shown, so it can appear again in
  // this hand.
  if (s.storeValue(kFirstDraftDiscard, Value(true)).truthy() &&
      s.storeValue(kDidShowDraftDiscardGuide, Value(false)).truthy()) {
    s.setStoreValue(kDidShowDraftDiscardGuide, Value(false));
  }
  // Compared first so that the store is written only when the value changes.
  if (roomData_ && roomData_->modeType == kGameOnlineMode && s.storeValue(kDidDraftedCard, Value(0)) != Value(0)) {
    s.setStoreValue(kDidDraftedCard, Value(0));
  }
  s.resetRefuseAdInTable();
}

// ---- at once -----------------------------------------------------------------------------------

bool SeatManager::immediateAction(const SeatActionData::Ptr& action, std::optional<std::int64_t> number) {
  // The local pointer keeps this table in use even if one of the calls below replaces the
  // manager's table.
  SeatData::Ptr seat = seatData_;
  if (!seat) return false;
  const auto checked = checkActionData(action, number);
  // Both an empty answer and a false one stop the action here, before the table is touched.
  if (!checked || !*checked) return false;
  seat->willRequestAction(action.get(), action->getNumber());
  // The action that comes back may differ from the one put in, so it is the winner that is added.
  // Empty means nothing is to be played yet, and the caller gets false.
  auto winner = seat->competeAction(action);
  if (!winner) return false;
  addImmediateActionData(winner);
  return true;
}

void SeatManager::restoreSeatData() {
  if (auto mode = getGameManager()) seatManagerServices().restoreSeatData(*mode);
}

// ---- restore and catch-up ----------------------------------------------------------------------

void SeatManager::startRestoreSeatData(SeatData::Ptr seat) {
  // Ends any catch-up still running first, so that two timers never drive the manager at once.
  stopRestoreSeatData();
  setSeatData(seat);
  if (!seat || !seat->getIsPlaying()) {
    print_manager("SeatManager:startRestoreSeatData seatData == nil");
    return;
  }
  const SeatManagerServices& s = seatManagerServices();
  if (isWeakGame_ && !seat->getIsPlayingWithUid(seat->getSelfUid()) && !s.isTableScreen()) {
    // He has won out or given up: settle the hand without showing the table again.
    seat->endSettle(false);
    return;
  }
  if (!getIsSingle()) requestEquipmentOfPlayers(*seat);
  if (isWeakGame_) startCatchUp();
  const excel::RoomRow* room = seat->getRoomData();
  if (!s.isTableScreen() && room && room->modeType == kGameOnlineMode && !room->isSingle) s.enterOnlineTable();
}

void SeatManager::stopRestoreSeatData() {
  // Also reached from inside the timer's own callback, through endCatchUp. Clearing the id makes a
  // second call harmless.
  if (restoreTimer_ != eng::kInvalidTimer && restoreScheduler_) restoreScheduler_->unschedule(restoreTimer_);
  restoreTimer_ = eng::kInvalidTimer;
  isRestoringForWeakGame_ = false;
}

// Prepares the table and starts the timer that plays through the time spent away. The caller must
// already have set a table that is being played, as it is used here without a check.
void SeatManager::startCatchUp() {
  SeatData& seat = *seatData_;
  double credited = 0;
  if (seat.getStatus() == kSeatLack) {
    for (const auto& cards : seat.getPlayerCardsDataArr()) {
      // A lack value of 0 or none means the player has not chosen, so the best type is chosen for
      // him; choices already made stand.
      if (cards->getLack().value_or(0) != 0) continue;
      if (auto best = cards->getBestLackCardType(seat)) seat.lack(cards->getUid(), *best);
    }
    seat.setStatus(kSeatPlaying);
    credited = kLackPhaseSeconds;
  }
  auto self = seat.getPlayerCardsDataWithUid(seat.getSelfUid());
  restoreWasHosted_ = self && self->getHost();
  restoreHostedNow_ = false;
  const std::int64_t now = seatServices().serverTime();
  // Without a last time the game id stands in, so it is read as a time on the server's scale.
  const std::int64_t last = seat.getLastTime().value_or(seat.getGameId());
  // The time used up by the lack phase is taken off once, and the result never falls below zero.
  restoreRemaining_ = std::max(0.0, static_cast<double>(now - last) - credited);
  const SeatManagerServices& s = seatManagerServices();
  s.stopGameAi();
  s.showRestoreLoading();
  isRestoringForWeakGame_ = true;
  restoreScheduler_ = &seatServices().stepScheduler();
  // The timer holds the manager weakly: it does not keep it alive, and a tick after its end does
  // nothing.
  std::weak_ptr<SeatManager> weak = weakSelf();
  restoreTimer_ = restoreScheduler_->schedule(
      [weak](float) {
        if (auto manager = weak.lock()) manager->catchUpTick();
      },
      kRestoreTickInterval);
}

void SeatManager::catchUpTick() {
  // An action is still being carried out, so this tick passes without using up any time.
  if (isActioning_) return;
  SeatData::Ptr seat = seatData_;
  if (!seat || !seat->getIsPlaying()) {
    endCatchUp();
    return;
  }
  const std::int64_t selfUid = seat->getSelfUid();
  auto self = seat->getPlayerCardsDataWithUid(selfUid);
  // A missing own player counts as immediate, so the first branch below can use self without a
  // check.
  const bool immediate = !self || self->ai_isImmediateAction();
  const int charge = self ? self->getChargeStatus() : ChargeStatus::kInit;
  if (seat->getIsInNextUids(selfUid) && !immediate) {
    const double turn = seat->getTickTime();
    // The turn must fit in with time to spare. With 40 seconds left and turns of 15, two turns
    // leave 25 and then 10; at the third, 10 is not more than 15, so the catch-up ends and he
    // plays that turn himself with 10 seconds already gone.
    if (restoreRemaining_ > turn) {
      // His turn ran out while he was away: the trustee takes it.
      restoreRemaining_ -= turn;
      self->host();
      restoreHostedNow_ = true;
    } else {
      endCatchUp();
      return;
    }
  } else if (charge == ChargeStatus::kCharge) {
    if (restoreRemaining_ > 0 && self) {
      self->host();
      restoreHostedNow_ = true;
    } else {
      endCatchUp();
      return;
    }
  } else if (restoreRemaining_ > 0) {
    // A step that does not wait for him costs one second, however short the tick really is.
    restoreRemaining_ = std::max(0.0, restoreRemaining_ - 1.0);
  } else {
    endCatchUp();
    return;
  }
  const SeatManagerServices& s = seatManagerServices();
  if (seat->getIsAllConfirmLose()) s.aiImmediateAction(*this);
  else s.aiImmediateConfirmLose(*this);
}

void SeatManager::endCatchUp() {
  SeatData::Ptr seat = seatData_;
  if (seat && seat->getIsPlaying()) {
    // A trustee that was on before the restore, or was put on by the catch-up, is left in place.
    if (!restoreWasHosted_ && !restoreHostedNow_) {
      if (auto self = seat->getPlayerCardsDataWithUid(seat->getSelfUid())) self->nohost();
    }
    // Time not used up is counted as already spent on the current turn: with 10 seconds left at
    // server time 1000 the last time becomes 990. Fractions of a second are dropped.
    seat->setLastTime(seatServices().serverTime() - static_cast<std::int64_t>(restoreRemaining_));
  }
  // Must come before the event below, so that listeners find the manager back in normal play and
  // later pushes send their events again.
  stopRestoreSeatData();
  seatManagerServices().hideLoading();
  Value payload = Value::map({{"code", 200}});
  if (seat) payload.set("data", seat->toTable());
  bus().sendMsg(EVENT_RESPONSE_RESTORE, payload);
}

}  // namespace mj
