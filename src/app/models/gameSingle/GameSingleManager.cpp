#include "app/models/gameSingle/GameSingleManager.h"

#include <algorithm>
#include <array>

#include "app/GlobalMgr.h"
#include "app/configs/EventConfig.h"
#include "app/configs/GameModeConfig.h"
#include "app/configs/IdConfig.h"
#include "app/models/robot/RobotManager.h"
#include "app/models/room/RoomManager.h"
#include "app/models/seat/SeatManager.h"
#include "app/utils/GameState.h"
#include "app/utils/Log.h"
#include "app/utils/StoreSettings.h"
#include "app/utils/Stores.h"

namespace mj {

MJ_DEFINE_MANAGER(GameSingleManager)

namespace {

constexpr std::array<int, 2> kTwoSeats = {kBottomIndex, kTopIndex};
constexpr std::array<int, 4> kFourSeats = {kBottomIndex, kRightIndex, kTopIndex, kLeftIndex};

constexpr std::string_view kHandKey = "hand";
constexpr std::string_view kUntoldChargeKey = "untoldCharge";
constexpr double kSaveDelay = 0.1;

// The player plays on in this offline hand (not the tutorial's, which costs nothing to leave).
bool playsIn(SeatData& seat) {
  const RoomData* room = seat.getRoomData();
  return room && room->modeType == kGameSingleMode && seat.getIsPlaying() &&
         seat.getIsPlayingWithUid(RobotManager::kSelfRobotId);
}

}  // namespace

void GameSingleManager::init() {
  GameManagerBase::init();
  state_ = createUserDataState(store::kSingleGameFileName);
  auto loaded = state_->load();
  if (loaded && loaded->isMap()) {
    *file_ = std::move(*loaded);
    return;
  }
  if (state_->lastLoadError() != 0) state_->keepDamagedFileAside();
  *file_ = Value::map();
}

std::int64_t GameSingleManager::leavePenalty(const RoomData* room) {
  return room ? kLeavePenaltyBases * room->base : kNoRoomPenalty;
}

std::int64_t GameSingleManager::leaveTakes(const RoomData* room) {
  const auto own = gMgr().getRobotManager().getRobotData(RobotManager::kSelfRobotId);
  return std::min(leavePenalty(room), own ? std::max<std::int64_t>(0, own->gold) : 0);
}

std::optional<Value> GameSingleManager::runningHand() const {
  const Value& hand = (*file_)[kHandKey];
  if (!hand.isMap()) return std::nullopt;
  return hand;
}

void GameSingleManager::save() {
  if (state_) state_->delaySave(file_, kSaveDelay);
}

void GameSingleManager::saveRunningHand(std::optional<Value> hand) {
  if (hand) file_->set(kHandKey, std::move(*hand));
  else file_->erase(kHandKey);
  save();
}

void GameSingleManager::keepRunningHand(SeatData& seat) {
  const bool plays = playsIn(seat);
  const auto kept = runningHand();
  const bool keptThis = kept && (*kept)["gameId"].asInt(0) == seat.getGameId();
  if (plays == keptThis) return;
  if (!plays) {
    saveRunningHand(std::nullopt);
    return;
  }
  const RoomData* room = seat.getRoomData();
  saveRunningHand(
      Value::map({{"gameId", seat.getGameId()}, {"roomId", room->roomId}, {"penalty", leavePenalty(room)}}));
}

std::int64_t GameSingleManager::chargeInterruptedHand() {
  const auto kept = runningHand();
  if (!kept) return 0;
  const std::int64_t penalty = std::max<std::int64_t>(0, (*kept)["penalty"].asInt(0));
  print_manager("GameSingleManager: the offline hand %d of room %d was left running: leave penalty %d",
                (*kept)["gameId"].asInt(0), (*kept)["roomId"].asInt(0), penalty);
  RobotManager& robots = gMgr().getRobotManager();
  const auto beansBefore = robots.getRobotData(RobotManager::kSelfRobotId);
  robots.addBean(-penalty);
  const auto beansAfter = robots.getRobotData(RobotManager::kSelfRobotId);
  // A balance never goes below 0: what is told is what was taken, not the whole charge.
  const std::int64_t taken =
      beansBefore && beansAfter ? std::max<std::int64_t>(0, beansBefore->gold - beansAfter->gold) : 0;
  // The charge and the dropped hand go out in one write: a kill between them can neither charge
  // the hand twice nor leave the charge untold.
  if (taken > 0) file_->set(kUntoldChargeKey, std::max<std::int64_t>(0, (*file_)[kUntoldChargeKey].asInt(0)) + taken);
  saveRunningHand(std::nullopt);
  return taken;
}

std::int64_t GameSingleManager::takeUntoldCharge() {
  const std::int64_t untold = std::max<std::int64_t>(0, (*file_)[kUntoldChargeKey].asInt(0));
  if ((*file_)[kUntoldChargeKey].isAbsent()) return 0;
  file_->erase(kUntoldChargeKey);
  save();
  return untold;
}

std::optional<int> GameSingleManager::getModeType() const { return kGameSingleMode; }

GameManagerBase::EnterResult GameSingleManager::enterRoomWithData(const RoomDataPtr& room, bool stopOnMismatch) {
  if (!room) return std::nullopt;
  RobotManager& robots = gMgr().getRobotManager();
  const int status = room->statusWithGold(robots.getBean());
  if (stopOnMismatch && status != 0) return status;

  const auto count = static_cast<std::size_t>(std::max<std::int64_t>(room->playerCount, 1));
  std::vector<std::int64_t> uids{RobotManager::kSelfRobotId};
  const auto robotIds = gMgr().getRoomManager().getRobotIdListWithRoomId(room->roomId, count - 1);
  uids.insert(uids.end(), robotIds.begin(), robotIds.end());
  std::vector<Value> players;
  if (uids.size() != count) {
    print_manager("Warning: GameSingleManager:enterRoomWithData room %d has no robot row for %d players", room->roomId,
                  room->playerCount);
  } else {
    for (std::size_t i = 0; i < uids.size(); ++i) {
      Value player = robots.getSingleGamePlayerTable(uids[i]);
      if (uids[i] != RobotManager::kSelfRobotId && room->statusWithGold(player["gold"].asInt(0)) == -1) {
        // A robot that could not afford the room sits down with the room's bean value.
        player.set("gold", room->bean);
      }
      player.set("direction", count == 2 ? kTwoSeats[i % 2] : kFourSeats[i % 4]);
      players.push_back(std::move(player));
    }
  }
  setGameRoomData(std::make_shared<GameRoomData>(room, std::move(players)));
  if (seatData_ && !seatData_->getIsPlaying()) initSeatData();
  return status;
}

void GameSingleManager::updateRobotBean(GameRoomData& room) {
  const RoomDataPtr& roomData = room.getRoomData();
  if (!roomData) return;
  for (const auto& player : room.getPlayerDataArr()) {
    if (player->getUid() == RobotManager::kSelfRobotId) continue;
    if (player->getGold() < roomData->bean) player->setGold(roomData->bean);
  }
}

bool GameSingleManager::startGame() { return startLocalTable(true); }

bool GameSingleManager::changeGame() { return startLocalTable(false); }

bool GameSingleManager::startLocalTable(bool takeFee) {
  postStopEvents();
  if (!gameRoomData_ || !gameRoomData_->getRoomData()) return false;
  const RoomDataPtr room = gameRoomData_->getRoomData();
  if (gameRoomData_->getPlayerCount() != static_cast<std::size_t>(room->playerCount)) {
    print_manager("Warning: GameSingleManager:startGame room %d has no full table", room->roomId);
    return false;
  }
  // The players' tables are taken before the records are topped up and charged: a room fresh from
  // the robot rows has made no record yet and hands its tables as they are, instead of each
  // record's table form, with the records it makes from them. Each table then takes its record's
  // gold and robot flag.
  SeatGameRoomData start = gameRoomData_->toSeatGameRoomData();
  updateRobotBean(*gameRoomData_);
  const auto& records = gameRoomData_->getPlayerDataArr();
  if (takeFee && room->fee > 0) {
    gMgr().getRobotManager().addBean(-room->fee);
    for (const auto& player : records) {
      if (player->getUid() != RobotManager::kSelfRobotId) player->setGold(player->getGold() - room->fee);
    }
  }
  for (std::size_t i = 0; i < start.players.size() && i < records.size(); ++i) {
    start.players[i].set("gold", records[i]->property("gold"));
    start.players[i].set("isRobot", records[i]->getRobot());
  }
  // Records made from the tables above now differ from them only in what was just copied in:
  // they are the hand's players as its table would make them.
  std::vector<GameRoomData::PlayerPtr> made = std::move(start.records);
  SeatManager& seats = gMgr().getSeatManager();
  seats.setRoomData(*room);
  Value description = seats.createSingleGame(RobotManager::kSelfRobotId, std::move(start));
  if (!description.isMap()) {
    print_manager("Warning: GameSingleManager:startGame no table could be made for room %d", room->roomId);
    return false;
  }
  // The table is given up to its start: it is not copied to be read.
  seats.postLocalStart(std::move(description), std::move(made));
  // The hand is the player's from its deal on: a kill from here costs what leaving would.
  if (seatData_) keepRunningHand(*seatData_);
  return true;
}

void GameSingleManager::didExitScene(bool keepRoom) {
  if (seatData_ && seatData_->getIsPlaying() && seatData_->getIsPlayingWithUid(RobotManager::kSelfRobotId)) {
    gMgr().getRobotManager().addBean(-leavePenalty(seatData_->getRoomData()));
  }
  // Charged here, or nothing to charge: a later start has nothing left to take.
  if (runningHand()) saveRunningHand(std::nullopt);
  if (!keepRoom) gameRoomData_.reset();
  dropSeatData();
  SeatManager& seats = gMgr().getSeatManager();
  if (seats.getIsSingle()) seats.setSeatData(nullptr);
}

bool GameSingleManager::requestChat(std::int64_t uid, const ChatData& chat) {
  bus().sendMsg(EVENT_PUBLISH_CHAT, Value::map({{"uid", uid}, {"chatData", chat.totable()}}));
  return true;
}

}  // namespace mj
