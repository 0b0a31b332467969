/*
 * Runs the online mode: it sends the seat, leave, chat and settlement requests, takes the server's
 * pushes, and keeps a small file with the weak-network table, a settlement not yet confirmed and
 * the time of the last seat request. Answers and pushes update the game room, the seat data or
 * that file, and are then announced on the bus. Failed seat, leave and settlement requests pass
 * through handleError first, which may send a follow-up request of its own. init() has to run
 * before the rest, since it loads the file that the weak-network methods read and change.
 */
#include "app/models/gameOnline/GameOnlineManager.h"

#include <algorithm>

#include "app/GameApp.h"
#include "app/GlobalMgr.h"
#include "app/configs/EventConfig.h"
#include "app/configs/GameModeConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/UserData.h"
#include "app/models/room/RoomManager.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/seat/SeatSettleData.h"
#include "app/network/NetCode.h"
#include "app/network/Publishes.h"
#include "app/network/Requests.h"
#include "app/utils/GameState.h"
#include "app/utils/Log.h"
#include "app/utils/RZTime.h"
#include "app/utils/StoreSettings.h"
#include "app/utils/Stores.h"

namespace mj {

MJ_DEFINE_MANAGER(GameOnlineManager)

namespace {

// Keys of the kept file. requestSettle removes the seat when it stores the settlement, and
// getWeakGameId looks at them in the order settle, seat, requestStartTime.
constexpr std::string_view kSeatKey = "seat";
constexpr std::string_view kSettleKey = "settle";
constexpr std::string_view kRequestStartTimeKey = "requestStartTime";

// Charge states of a player at a weak-network table that no longer plays in it.
constexpr std::int64_t kChargeGaveUp = 2;
constexpr std::int64_t kChargeWinEnd = 3;

// Gives nothing for a missing field or one of another type, so callers can tell "absent" from 0.
// Compared with a uid, an absent value is simply unequal.
std::optional<std::int64_t> wholeNumber(const Value& v) {
  if (!v.isNumber()) return std::nullopt;
  return v.asInt();
}

// Listeners of the settlement events can index the data without checking it, even after a failure
// that brought no answer.
Value answerOrEmpty(const Value& answer) { return answer.isMap() ? answer : Value::map(); }

}  // namespace

void GameOnlineManager::init() {
  GameManagerBase::init();
  state_ = createUserDataState(store::kSeatDataFileName);
  auto loaded = state_->load();
  if (loaded && loaded->isMap()) {
    *file_ = std::move(*loaded);
    return;
  }
  // A file that could not be read is put aside before the save below, which would otherwise
  // replace it with the empty map.
  if (state_->lastLoadError() != 0) state_->keepDamagedFileAside();
  *file_ = Value::map();
  saveFile();
}

void GameOnlineManager::initPublishListener() {
  // The old listeners go first, so calling this again does not handle each push twice. The
  // handlers hold a bare `this`, unlike the request callbacks with their weak pointers, so the
  // listeners must not outlive the manager.
  clearPublishListener();
  // The enter push is listened to with an empty handler: this manager changes nothing on it.
  publisherArr_.push_back(std::make_shared<PublishEnter>([](PublishBase&) {}, bus()));
  publisherArr_.push_back(
      std::make_shared<PublishReady>([this](PublishBase& p) { onPublishReady(p.getResponseModel()); }, bus()));
  auto leave = std::make_shared<PublishLeave>([this](PublishBase& p) { onPublishLeave(p.getResponseModel()); }, bus());
  // The leave push is handled kLeaveHandleDelay later, on the engine's scheduler, so the players
  // are not cleared the moment it arrives.
  leave->setHandleDelay(kLeaveHandleDelay, &gameModeLinks().scheduler());
  publisherArr_.push_back(std::move(leave));
  publisherArr_.push_back(std::make_shared<PublishForceLeave>(
      [this](PublishBase& p) { onPublishForceLeave(p.getResponseModel()); }, bus()));
  publisherArr_.push_back(std::make_shared<PublishSettle>([this](PublishBase& p) { onPublishSettle(p); }, bus()));
  publisherArr_.push_back(
      std::make_shared<PublishChat>([this](PublishBase& p) { onPublishChat(p.getResponseModel()); }, bus()));
}

std::optional<int> GameOnlineManager::getModeType() const { return kGameOnlineMode; }

// More than one record means others sit at the table too. After clearPlayer() at most the player
// is left, so the count is 1 or 0 and startGame() enters instead of sending ready. Asking also
// builds the records from the player tables when there are none yet.
bool GameOnlineManager::getIsWaitReady() { return gameRoomData_ && gameRoomData_->getPlayerDataArr().size() > 1; }

std::int64_t GameOnlineManager::ownUid() const { return getValue(kUid, Value(0)).asInt(0); }

// Without a user the result is not a map; callers test isMap() and then leave the player out of
// the list.
Value GameOnlineManager::selfTable() const {
  const auto user = gameModeLinks().userData();
  return user ? user->toTable() : Value();
}

// ---- requests ----------------------------------------------------------------------------------

void GameOnlineManager::beforeSeatRequest() {
  // This stamp is what cancelSearch() takes as a sign of a pending search, and what makes
  // getWeakGameId() answer -1 while it is fresh.
  saveWillStartGame(RZTime::GetCurrentTime());
  const Value& kept = (*file_)[kSettleKey];
  // A settlement still in the file was never confirmed by an OK answer, so it is sent again ahead
  // of the new seat request.
  if (kept.isMap()) requestSettle(kept, false);
}

// Enter, ready and change carry the same data and differ only in the request name, by which
// responseSeat tells them apart again.
RequestSent GameOnlineManager::requestSeat(std::string_view name, std::int64_t uid, std::int64_t hallId,
                                           std::int64_t roomId) {
  beforeSeatRequest();
  Value data = Value::map(
      {{"ai", 0}, {"net", 0}, {"uid", uid}, {"hall", hallId}, {"room", roomId}, {"ab", aiModeSwitches().kAiMode2}});
  auto request = std::make_shared<RequestBase>(
      std::move(data),
      [weak = weak_from_this()](RequestBase& done) {
        if (auto self = weak.lock()) self->responseSeat(done);
      },
      std::string(name));
  // Kept with the request because responseSeat needs the hall and room that were asked for, also
  // when the answer is an error.
  request->extra().set("hall", hallId);
  request->extra().set("room", roomId);
  return gameModeLinks().sendGameServer(request);
}

RequestSent GameOnlineManager::requestEnter(std::int64_t uid, std::int64_t hallId, std::int64_t roomId) {
  return requestSeat(REQUEST_SEAT_ENTER, uid, hallId, roomId);
}

RequestSent GameOnlineManager::requestReady(std::int64_t uid, std::int64_t hallId, std::int64_t roomId) {
  return requestSeat(REQUEST_SEAT_READY, uid, hallId, roomId);
}

RequestSent GameOnlineManager::requestChange(std::int64_t uid, std::int64_t hallId, std::int64_t roomId) {
  return requestSeat(REQUEST_SEAT_CHANGE, uid, hallId, roomId);
}

void GameOnlineManager::responseSeat(RequestBase& request) {
  const std::string& name = request.getName();
  const std::int64_t hall = request.extra()["hall"].asInt(0);
  const std::int64_t room = request.extra()["room"].asInt(0);
  const int code = request.getCode();
  const Value& answer = request.getResponseModel();
  const bool isEnter = name == REQUEST_SEAT_ENTER;
  const bool isReady = name == REQUEST_SEAT_READY;
  // Failed enters count as visits too.
  if (isEnter) countHallVisit(hall);
  if (code == NetCode::OK) {
    gMgr().getRoomManager().checkRoomVersion(hall, room, answer);
  } else {
    // This may already send the follow-up request: an enter refused with ALREADY_ENTER sends ready
    // here, and EVENT_SEAT_ERROR goes out before the response event below.
    handleError(code, {isEnter, isReady});
  }
  // Whatever is neither enter nor ready is announced as a change.
  const std::string_view event =
      isEnter ? EVENT_RESPONSE_ENTER : (isReady ? EVENT_RESPONSE_READY : EVENT_RESPONSE_CHANGE);
  bus().sendMsg(event, Value::map({{"code", code}, {"data", answer}}));
}

RequestSent GameOnlineManager::requestLeave(std::int64_t uid) { return sendLeave(uid, false); }

RequestSent GameOnlineManager::sendLeave(std::int64_t uid, bool searchCalledOff) {
  auto request =
      std::make_shared<RequestLeave>(Value::map({{"uid", uid}}), [weak = weak_from_this()](RequestBase& done) {
        if (auto self = weak.lock()) self->responseLeave(done, false);
      });
  // Set only for a called-off search; a plain or forced leave lacks the mark, which responseLeave
  // reads as false.
  if (searchCalledOff) request->extra().set("searchCalledOff", true);
  return gameModeLinks().sendGameServer(request);
}

RequestSent GameOnlineManager::requestForceLeave(std::int64_t uid) {
  auto request =
      std::make_shared<RequestForceLeave>(Value::map({{"uid", uid}}), [weak = weak_from_this()](RequestBase& done) {
        if (auto self = weak.lock()) self->responseLeave(done, true);
      });
  return gameModeLinks().sendGameServer(request);
}

// True only when a leave was really sent. It refuses while a hand is being played, when no seat
// request is pending, and without a valid uid.
bool GameOnlineManager::cancelSearch() {
  if (const auto& seat = gMgr().getSeatManager().getSeatData(); seat && seat->getIsPlaying()) return false;
  // No enter, ready or change is waiting for its table: there is nothing to call off.
  if (!(*file_)[kRequestStartTimeKey].isNumber()) return false;
  const std::int64_t uid = ownUid();
  if (uid <= 0) return false;
  return sendLeave(uid, true).sent;
}

void GameOnlineManager::responseLeave(RequestBase& request, bool forced) {
  const int code = request.getCode();
  if (code == NetCode::OK) {
    // A hand whose start crossed the call-off on its way keeps its table: its fee is paid and
    // the lobby offers the way back to it.
    const auto& seat = gMgr().getSeatManager().getSeatData();
    // Example: the player calls off the search, but the hand's start arrives before the answer to
    // the leave. The mark is set and the seat is playing, so initSeatData() is skipped. Without
    // the mark an OK leave resets the seat even during a hand.
    const bool startedMeanwhile = request.extra()["searchCalledOff"].truthy() && seat && seat->getIsPlaying();
    if (!startedMeanwhile) initSeatData();
    // Needs no condition here: clearPlayer() itself leaves the players alone while a game is being
    // played.
    clearPlayer();
  } else {
    handleError(code, {});
  }
  bus().sendMsg(forced ? EVENT_RESPONSE_FORCELEAVE : EVENT_RESPONSE_LEAVE,
                Value::map({{"code", code}, {"data", request.getResponseModel()}}));
}

// Gives nothing when the message has no JSON text, which is different from a request that could
// not be sent.
std::optional<RequestSent> GameOnlineManager::requestChat(std::int64_t uid, const ChatData& chat) {
  const std::string content = chat.totable().toJson();
  if (content.empty()) return std::nullopt;
  const Value message = Value::map({{"uid", uid}, {"content", content}});
  // Alone means no table, a weak-network table, or no second player record.
  const bool alone = !seatData_ || seatData_->getIsWeakGame() || seatData_->getPlayerDataArr().size() <= 1;
  if (alone) {
    // Nobody at the server would hear it: it comes back through the chat push.
    bus().sendMsg(ON_SEAT_CHAT, Value::map({{"data", message}}));
    // Counts as sent although no request went out, because the message is delivered locally.
    return RequestSent{true, {}};
  }
  // A failed chat does not go through handleError; the code is only passed on in the event.
  auto request = std::make_shared<RequestChat>(message, [weak = weak_from_this()](RequestBase& done) {
    if (auto self = weak.lock()) {
      self->bus().sendMsg(EVENT_RESPONSE_CHAT,
                          Value::map({{"code", done.getCode()}, {"data", done.getResponseModel()}}));
    }
  });
  return gameModeLinks().sendGameServer(request);
}

// ---- pushes ------------------------------------------------------------------------------------

void GameOnlineManager::onPublishReady(const Value& push) {
  const auto uid = wholeNumber(push["uid"]);
  // Only a numeric uid can mark a player ready, but the event below goes out with whatever the
  // push held.
  if (uid && gameRoomData_) gameRoomData_->ready(*uid);
  bus().sendMsg(EVENT_PUBLISH_READY, Value::map({{"uid", push["uid"]}}));
}

void GameOnlineManager::onPublishLeave(const Value& push) {
  // An answer that is not a map changes no state here, yet the leave is still announced.
  if (push.isMap()) {
    keepalive_ = false;
    clearPlayer();
  }
  bus().sendMsg(EVENT_PUBLISH_LEAVE, Value::map({{"uid", push["uid"]}}));
}

void GameOnlineManager::onPublishForceLeave(const Value& push) {
  bus().sendMsg(EVENT_PUBLISH_FORCELEAVE, Value::map({{"uid", push["uid"]}}));
}

void GameOnlineManager::onPublishSettle(PublishBase& push) {
  // The cast relies on initPublishListener binding this handler to PublishSettle alone.
  auto& typed = static_cast<PublishSettle&>(push);
  const SeatOnlineSettleData::Ptr settle = typed.getResponseModel();
  if (settle) {
    if (seatData_) {
      // A settlement with game id 0 is taken for the current table; any other must match. With
      // table 501 running, ids 0 and 501 are applied and 500 is dropped with a warning.
      if (settle->getGameId() == 0 || settle->getGameId() == seatData_->getGameId()) {
        seatData_->onlineSettle(settle);
      } else {
        print_manager("Warning: GameOnlineManager:onPublishSettle a settlement of game %d at table %d is dropped",
                      settle->getGameId(), seatData_->getGameId());
      }
    }
    // The seat may be null here: the mini-game is told of a settlement even when no table is open.
    gameModeLinks().miniGameDidSettle(seatData_);
  }
  bus().sendMsg(EVENT_PUBLISH_SETTLE, Value::map({{"data", push.getResponseData()}}));
}

void GameOnlineManager::onPublishChat(const Value& push) {
  Value event = Value::map({{"uid", push["uid"]}});
  // Content that is not the JSON text of a chat leaves chatData out, so listeners must expect an
  // event with the uid alone.
  if (auto chat = ChatData::fromJson(push["content"])) event.set("chatData", chat->totable());
  bus().sendMsg(EVENT_PUBLISH_CHAT, event);
}

// ---- mode operations ---------------------------------------------------------------------------

GameManagerBase::EnterResult GameOnlineManager::enterRoomWithData(const RoomDataPtr& room, bool stopOnMismatch) {
  // Returns nothing without a room, else the room's status for the player's gold, where 0 means it
  // fits. Unknown gold counts as 0.
  if (!room) return std::nullopt;
  const int status = room->statusWithGold(gameModeLinks().userGold().value_or(0));
  // Leaves before anything is changed. Without stopOnMismatch the room is set up all the same, and
  // the caller still learns of the mismatch from the returned status.
  if (stopOnMismatch && status != 0) return status;
  std::vector<Value> players;
  if (Value self = selfTable(); self.isMap()) players.push_back(std::move(self));
  setGameRoomData(std::make_shared<GameRoomData>(room, std::move(players)));
  gMgr().getSeatManager().setRoomData(*room);
  // A finished or idle table of the previous room is reset; a hand still being played is kept.
  if (seatData_ && !seatData_->getIsPlaying()) initSeatData();
  return status;
}

// False means there was no room or the request could not be sent. The stop events go out in either
// case.
bool GameOnlineManager::startGame() {
  postStopEvents();
  if (!gameRoomData_ || !gameRoomData_->getRoomData()) return false;
  // A copy of the shared pointer, so the room stays valid even if sending the request replaces the
  // game room.
  const RoomDataPtr room = gameRoomData_->getRoomData();
  const std::int64_t uid = ownUid();
  const RequestSent sent =
      getIsWaitReady() ? requestReady(uid, room->hallId, room->roomId) : requestEnter(uid, room->hallId, room->roomId);
  return sent.sent;
}

bool GameOnlineManager::changeGame() {
  postStopEvents();
  if (!gameRoomData_ || !gameRoomData_->getRoomData()) return false;
  const RoomDataPtr room = gameRoomData_->getRoomData();
  const std::int64_t uid = ownUid();
  // The other players are dropped before the request, so only the player remains while a new table
  // is looked for.
  clearPlayer();
  const RequestSent sent = requestChange(uid, room->hallId, room->roomId);
  // clearPlayer() removed the old records, so ready() builds a new one from the player's own table
  // and marks that.
  if (sent.sent && gameRoomData_) gameRoomData_->ready(uid);
  return sent.sent;
}

// Reduces the game room to the player alone, and does nothing during a game or without a room.
void GameOnlineManager::clearPlayer() {
  if (getIsPlaying() || !gameRoomData_) return;
  std::vector<Value> players;
  if (Value self = selfTable(); self.isMap()) players.push_back(std::move(self));
  // Both steps are needed: setPlayers() keeps the old records, and getPlayerDataArr() would go on
  // answering from them. Setting the tables first also ends their pending state, so clearing the
  // records does not make tables from the old ones.
  gameRoomData_->setPlayers(std::move(players));
  gameRoomData_->clearPlayerDataArr();
}

// While the player is still in the hand, everything stays for the way back. Otherwise the seat
// data is dropped, and the room too unless keepRoom is set.
void GameOnlineManager::didExitScene(bool keepRoom) {
  if (seatData_ && seatData_->getIsPlaying()) {
    // The game goes on at the server; the lobby offers the way back.
    if (seatData_->getIsPlayingWithUid(ownUid())) return;
    // Reached when the hand runs on without the player, for instance after he gave up. A
    // weak-network hand is then brought to its settlement before the table is dropped.
    if (seatData_->getIsWeakGame()) {
      // The local pointer keeps the table alive should endSettle() cause seatData_ to be replaced.
      const SeatData::Ptr seat = seatData_;
      seat->endSettle(false);
    }
  }
  if (!keepRoom) gameRoomData_.reset();
  dropSeatData();
  // Comes after dropSeatData(), since clearPlayer() refuses while a game is being played. If the
  // room was reset above it does nothing.
  clearPlayer();
}

// ---- hall visits -------------------------------------------------------------------------------

std::optional<std::int64_t> GameOnlineManager::getLateHallId() const { return wholeNumber(getValue(kLateHallId)); }

void GameOnlineManager::setLateHallId(std::int64_t hallId) { setValue(kLateHallId, Value(hallId)); }

// Remembers the hall as the latest and raises its count. A third visit to hall 5 stores {hallId:
// 5, count: 3} under the key "5"; a missing entry starts from 0.
void GameOnlineManager::countHallVisit(std::int64_t hallId) {
  setLateHallId(hallId);
  Value dict = getValue(kHallEnterInfoDict);
  if (!dict.isMap()) dict = Value::map();
  const std::string key = std::to_string(hallId);
  const std::int64_t count = dict[key]["count"].asInt(0) + 1;
  dict.set(key, Value::map({{"hallId", hallId}, {"count", count}}));
  setValue(kHallEnterInfoDict, std::move(dict));
}

std::optional<std::int64_t> GameOnlineManager::getEnterMostHall() const {
  const Value dict = getValue(kHallEnterInfoDict);
  if (!dict.isMap()) return std::nullopt;
  std::optional<std::int64_t> best;
  std::int64_t bestCount = 0;
  for (const auto& [key, entry] : dict.entries()) {
    const auto count = wholeNumber(entry["count"]);
    const auto hall = wholeNumber(entry["hallId"]);
    // Strictly more visits are needed to take the lead, so on a tie the first entry met stays:
    // counts 4, 7, 7 give the second hall.
    if (!count || !hall || *count <= bestCount) continue;
    bestCount = *count;
    best = *hall;
  }
  // Too few visits show no preference; an empty dictionary ends here as well, with a count of 0.
  if (bestCount < kMostHallMinCount) return std::nullopt;
  return best;
}

// ---- the weak-network game ---------------------------------------------------------------------

void GameOnlineManager::saveFile() {
  // Before init() there is no state_ and nothing is saved. Afterwards the write is put off by
  // kSaveDelay.
  if (state_) state_->delaySave(file_, kSaveDelay);
}

void GameOnlineManager::saveWeakGame(const std::optional<Value>& seatTable) {
  // Nothing given removes the key instead of storing a null, as in the two setters below.
  if (seatTable) file_->set(kSeatKey, *seatTable);
  else file_->erase(kSeatKey);
  saveFile();
}

void GameOnlineManager::saveWeakSettle(const std::optional<Value>& settle) {
  if (settle) file_->set(kSettleKey, *settle);
  else file_->erase(kSettleKey);
  saveFile();
}

void GameOnlineManager::saveWillStartGame(std::optional<std::int64_t> time) {
  if (time) file_->set(kRequestStartTimeKey, *time);
  else file_->erase(kRequestStartTimeKey);
  saveFile();
}

// Answers the id of a game to go back to or settle, -1 while a recent seat request awaits its
// table, and 0 for neither. An unconfirmed settlement comes first and does not expire.
std::int64_t GameOnlineManager::getWeakGameId() {
  const std::int64_t now = RZTime::GetCurrentTime();
  const Value& settle = (*file_)[kSettleKey];
  if (const auto id = wholeNumber(settle["gameId"])) return *id;
  if (const auto gameId = wholeNumber((*file_)[kSeatKey]["gameId"])) {
    Value& seat = file_->slot(kSeatKey);
    const std::int64_t own = ownUid();
    for (const Value& cards : seat["playerCards"].items()) {
      if (wholeNumber(cards["uid"]) != own) continue;
      const std::int64_t charge = cards["chargeStatus"].asInt(0);
      // A player who gave up or finished by winning gets the id at once, without the age check
      // below.
      if (charge == kChargeGaveUp || charge == kChargeWinEnd) return *gameId;
    }
    std::int64_t reference = wholeNumber(seat["lastTime"]).value_or(*gameId);
    if (const auto background = gameModeLinks().loginEnterBgTime()) {
      // Game ids are compared with times here. Id 1000 and a move to the background at 1200 give
      // the reference 1200, so the lifetime runs from then; a move at 900 lies before the game and
      // leaves the reference as it was.
      if (static_cast<double>(*gameId) < *background) reference = static_cast<std::int64_t>(*background);
    }
    seat.set("lastTime", reference);
    // A clock that stands before the reference counts as expired, just like a table older than
    // kWeakGameLifeSeconds.
    if (now < reference || now - reference > kWeakGameLifeSeconds) return 0;
    return *gameId;
  }
  if (const auto started = wholeNumber((*file_)[kRequestStartTimeKey])) {
    // The limit itself still counts as waiting: -1 at exactly kWeakGameLifeSeconds after the
    // request, 0 one second later.
    return now - *started > kWeakGameLifeSeconds ? 0 : -1;
  }
  return 0;
}

std::int64_t GameOnlineManager::getMinGold() const { return wholeNumber((*file_)[kSeatKey]["minGold"]).value_or(0); }

std::optional<std::pair<std::int64_t, std::int64_t>> GameOnlineManager::getOldAb() const {
  const Value& seat = (*file_)[kSeatKey];
  if (!seat.isMap()) return std::nullopt;
  // A kept table without aiMode2 falls back to its roomAb, then to 0. The pair is ordered aiMode2,
  // aiMode3.
  const std::int64_t ai2 = wholeNumber(seat["aiMode2"]).value_or(wholeNumber(seat["roomAb"]).value_or(0));
  return std::make_pair(ai2, wholeNumber(seat["aiMode3"]).value_or(0));
}

// The settlement is taken by value because callers pass a reference into file_, which the next
// lines change. It is stored before it is sent and stays until responseSettle sees OK, so a lost
// request can be repeated by the next seat request or restore.
RequestSent GameOnlineManager::requestSettle(Value settle, bool keepalive) {
  file_->erase(kSeatKey);
  file_->set(kSettleKey, settle);
  saveFile();
  keepalive_ = keepalive;
  const GameModeLinks& links = gameModeLinks();
  // These fields are added after the file copy was made, so a repeated send works them out afresh.
  settle.set("keepalive", keepalive);
  if (const auto packageId = links.turnOfLuckPackageId()) settle.set("zhuanyunId", *packageId);
  const std::int64_t own = ownUid();
  for (const Value& entry : settle["settles"].items()) {
    if (wholeNumber(entry["uid"]) != own) continue;
    const auto gold = wholeNumber(entry["gold"]);
    const bool settledAlone = seatData_ && links.userSettleFlag(*seatData_, own);
    // The player's gold is updated without waiting for the answer, unless his lone settlement at
    // this table has already been done.
    if (gold && !settledAlone) links.setUserGold(*gold);
  }
  auto request = std::make_shared<RequestSettle>(std::move(settle), [weak = weak_from_this()](RequestBase& done) {
    if (auto self = weak.lock()) self->responseSettle(done);
  });
  return links.sendGameServer(request);
}

void GameOnlineManager::responseSettle(RequestBase& request) {
  const int code = request.getCode();
  const Value& answer = request.getResponseModel();
  if (code == NetCode::OK) {
    // Only an OK answer removes the kept settlement; after an error it remains for another try.
    saveWeakSettle(std::nullopt);
    keepalive_ = answer["keepalive"].truthy();
  } else {
    handleError(code, {});
  }
  bus().sendMsg(EVENT_RESPONSE_SETTLE, Value::map({{"code", code}, {"data", answerOrEmpty(answer)}}));
  gameModeLinks().treasureCheckForChangeDay();
}

RequestSent GameOnlineManager::requestUserSettle(const Value& data) {
  auto request = std::make_shared<RequestBase>(
      data,
      [weak = weak_from_this()](RequestBase& done) {
        if (auto self = weak.lock()) self->responseUserSettle(done);
      },
      std::string(kRequestUserSettle));
  return gameModeLinks().sendGameServer(request);
}

void GameOnlineManager::responseUserSettle(RequestBase& request) {
  const int code = request.getCode();
  const Value& answer = request.getResponseModel();
  const GameModeLinks& links = gameModeLinks();
  if (code == NetCode::OK) {
    const Value& settle = answer["settle"];
    if (const auto uid = wholeNumber(settle["uid"])) {
      // The profile's gold changes only for the player himself, whereas the table below is marked
      // for whichever player the answer names.
      if (*uid == ownUid()) {
        if (const auto gold = wholeNumber(settle["gold"])) links.setUserGold(*gold);
      }
      if (seatData_) links.didUserSettle(*seatData_, *uid);
    }
  } else {
    handleError(code, {});
  }
  bus().sendMsg(kEventResponseUserSettle, Value::map({{"code", code}, {"data", answerOrEmpty(answer)}}));
  links.treasureCheckForChangeDay();
}

// Tries three sources in order: the kept table, the kept settlement, then the server. A kept table
// that cannot be used ends the attempt without trying the other two.
void GameOnlineManager::restoreSeatData() {
  const GameModeLinks& links = gameModeLinks();
  // Nothing is started while the loading indicator of a restore is still shown.
  if (links.isRestoreLoadingShown()) return;
  const Value& seat = (*file_)[kSeatKey];
  if (seat.isMap()) {
    const auto gameId = wholeNumber(seat["gameId"]);
    const auto roomId = wholeNumber(seat["room"]["room"]);
    if (!gameId || *gameId <= 0 || !roomId) {
      print_manager("Warning: GameOnlineManager:restoreSeatData the kept table names no game or room");
      return;
    }
    SeatManager& seats = gMgr().getSeatManager();
    const auto cls = seats.getSeatDataClassWithRoomId(*roomId);
    if (!cls) {
      // Held back: once the catalogue knows the room the next login can take it up.
      print_manager("Warning: GameOnlineManager:restoreSeatData room %d is not in the catalogue", *roomId);
      return;
    }
    // A separate copy, since `seat` refers into the file whose entry is replaced two lines further
    // on.
    Value table = seat;
    table.set("needDeal", false);
    file_->set(kSeatKey, table);
    links.reportSeatRestore(*gameId, *roomId);
    SeatData::Ptr restored = cls->create(table);
    if (!restored) {
      print_manager("Warning: GameOnlineManager:restoreSeatData the kept table of game %d is refused", *gameId);
      // A table its class refuses would be refused again, so it is removed and the next call can
      // move on to the settlement or the server.
      saveWeakGame(std::nullopt);
      return;
    }
    seats.startRestoreSeatData(std::move(restored));
    return;
  }
  const Value& settle = (*file_)[kSettleKey];
  if (settle.isMap()) {
    requestSettle(settle, false);
    return;
  }
  links.showRestoreLoading();
  gMgr().getSeatManager().requestRestore(ownUid());
}

// ---- errors ------------------------------------------------------------------------------------

void GameOnlineManager::handleError(int code, ErrorMarks marks) {
  namespace seat = NetCode::SEAT;
  // Every code ends in EVENT_SEAT_ERROR; the switch adds a recovery step for those that have one.
  const std::int64_t uid = ownUid();
  const auto room = getRoomData();
  switch (code) {
    case seat::ALREADY_ENTER:
      if (marks.isEnter) {
        // The server already has the player at a table, so an enter continues as ready in the same
        // room. Any other request asks the server for the table instead.
        if (room) requestReady(uid, room->hallId, room->roomId);
      } else {
        gMgr().getSeatManager().requestRestore(uid);
      }
      break;
    case seat::NOT_ENTER:
      if (marks.isReady) {
        // The reverse case: ready was sent without a seat, so the player enters first. For other
        // requests the local table is reset.
        if (room) requestEnter(uid, room->hallId, room->roomId);
      } else {
        initSeatData();
      }
      break;
    case seat::SEAT_START:
    case seat::SEAT_NOT_START: gMgr().getSeatManager().requestRestore(uid); break;
    case seat::LACK_OF_GOLD:
    case seat::TOO_MUCH_GOLD:
    // The gold known here disagrees with the server's, so the profile is asked for again.
    case seat::GOLD_MISMATCHING: gameModeLinks().requestUserInfo(uid); break;
    default: break;
  }
  // The marks tell listeners which request failed; neither is set for change, leave and
  // settlement.
  Value data = Value::map();
  if (marks.isEnter) data.set("isEnter", true);
  if (marks.isReady) data.set("isReady", true);
  bus().sendMsg(EVENT_SEAT_ERROR, Value::map({{"code", code}, {"data", data}}));
}

}  // namespace mj
