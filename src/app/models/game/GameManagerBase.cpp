/*
 * Answers the questions the game modes share about the player, the room and the running table, and
 * picks a room for a balance. The mode reported by the virtual getModeType decides whose uid and
 * gold are used, and the other reads build on these. The game room and the table are held
 * separately: installing a table rebuilds the room from it, while dropping the table leaves the
 * room in place until the scene is left.
 */
#include "app/models/game/GameManagerBase.h"

#include "app/GlobalMgr.h"
#include "app/configs/EventConfig.h"
#include "app/configs/GameModeConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/game/GameModeLinks.h"
#include "app/models/robot/RobotManager.h"
#include "app/models/room/RoomManager.h"
#include "app/models/seat/SeatManager.h"
#include "app/utils/MsgBus.h"
#include "app/utils/Stores.h"

namespace mj {

// The base reports no mode, which counts as not single.
bool GameManagerBase::getIsSingle() const {
  const auto mode = getModeType();
  return mode && (*mode == kGameSingleMode || *mode == kGameTutorialMode);
}

bool GameManagerBase::getIsPlaying() const { return seatData_ && seatData_->getIsPlaying(); }

std::int64_t GameManagerBase::getSelfUid() const {
  if (getIsSingle()) return RobotManager::kSelfRobotId;
  return getValue(kUid, Value(0)).asInt(0);
}

// Offline modes play for the robot manager's beans, the others for the user's gold, with an
// unknown amount read as 0.
std::int64_t GameManagerBase::getSelfGold() const {
  if (getIsSingle()) return gMgr().getRobotManager().getBean();
  return gameModeLinks().userGold().value_or(0);
}

std::int64_t GameManagerBase::getSelfSettleGold() {
  if (!gameRoomData_) return 0;
  const auto self = gameRoomData_->getPlayerDataWithUid(getSelfUid());
  return self ? self->getSettleGold() : 0;
}

// While the table runs in the same room, each call returns a fresh copy, so callers should compare
// room ids, not pointers. A table of another room is ignored in favour of the game room's record.
std::shared_ptr<const RoomData> GameManagerBase::getRoomData() const {
  RoomDataPtr room = gameRoomData_ ? gameRoomData_->getRoomData() : nullptr;
  if (seatData_ && room) {
    // The running table's copy carries its own base, fee and action time.
    if (const RoomData* running = seatData_->getRoomData(); running && running->roomId == room->roomId) {
      return cloneRoom(*running);
    }
  }
  return room;
}

std::optional<std::int64_t> GameManagerBase::getHallId() const {
  const auto room = getRoomData();
  return room ? std::optional<std::int64_t>(room->hallId) : std::nullopt;
}

std::optional<std::int64_t> GameManagerBase::getGameType() const {
  const auto room = getRoomData();
  return room ? std::optional<std::int64_t>(room->gameType) : std::nullopt;
}

std::optional<std::int64_t> GameManagerBase::getPlayerCount() const {
  const auto room = getRoomData();
  return room ? std::optional<std::int64_t>(room->playerCount) : std::nullopt;
}

std::vector<GameRoomData::PlayerPtr> GameManagerBase::getPlayerDataArr() {
  if (!gameRoomData_) return {};
  return gameRoomData_->getPlayerDataArr();
}

void GameManagerBase::setSeatData(SeatData::Ptr seat) {
  // Installing the same table again must not rebuild the game room, which would replace the player
  // records held in it.
  if (seat == seatData_) return;
  seatData_ = std::move(seat);
  if (seatData_) {
    gameRoomData_ = GameRoomData::fromSeat(*seatData_);
    isWeakGame_ = seatData_->getIsWeakGame();
  } else {
    // The game room is deliberately kept, so room and player reads still work after the table is
    // dropped.
    isWeakGame_ = false;
  }
}

void GameManagerBase::updateProfileGold(std::optional<std::int64_t> gold) {
  if (!gameRoomData_) return;
  if (auto self = gameRoomData_->getPlayerDataWithUid(getSelfUid())) self->updateProfileGold(gold);
}

GameManagerBase::EnterResult GameManagerBase::quickEnterRoomWithHallId(std::int64_t hallId, bool stopOnMismatch) {
  RoomManager& rooms = gMgr().getRoomManager();
  RoomDataPtr room = rooms.getRoomWithHallIdAndGold(hallId, getSelfGold());
  if (!room) room = rooms.getMinRoomWithHallId(hallId);
  return enterRoomWithData(room, stopOnMismatch);
}

GameManagerBase::EnterResult GameManagerBase::quickEnterRoomWithMinRoomLevel(std::int64_t hallId,
                                                                             std::int64_t minLevel) {
  RoomManager& rooms = gMgr().getRoomManager();
  RoomDataPtr room = rooms.getRoomWithHallIdAndGold(hallId, getSelfGold());
  if (!room) room = rooms.getMinRoomWithHallId(hallId);
  // The floor wins over the balance: if the gold fits level 2 and `minLevel` is 3, the level 3
  // room is taken, and the result may then report a balance that does not fit.
  if (room && room->roomLevel < minLevel) room = rooms.getRoomWithHallIdAndRoomLevel(hallId, minLevel);
  return enterRoomWithData(room, false);
}

// The base only rates the balance; it neither stores the room nor looks at the second argument.
GameManagerBase::EnterResult GameManagerBase::enterRoomWithData(const RoomDataPtr& room, bool) {
  if (!room) return std::nullopt;
  return room->statusWithGold(getSelfGold());
}

void GameManagerBase::didExitScene(bool) {
  // Needs its own reset, because dropping the table does not clear the game room.
  gameRoomData_.reset();
  dropSeatData();
}

void GameManagerBase::initSeatData() {
  dropSeatData();
  // Should the seat manager pass the null back to this manager, setSeatData returns early, since
  // the table here is already gone.
  gMgr().getSeatManager().setSeatData(nullptr);
}

void GameManagerBase::postStopEvents() {
  bus().sendMsg(EVENT_STOP_AICHAT_MODE, Value::map());
  bus().sendMsg(EVENT_STOP_GAMEAI, Value::map());
}

}  // namespace mj
