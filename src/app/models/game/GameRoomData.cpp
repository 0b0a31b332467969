#include "app/models/game/GameRoomData.h"

#include "app/models/seat/SeatData.h"

namespace mj {

std::shared_ptr<GameRoomData> GameRoomData::fromSeat(SeatData& seat) {
  auto room = std::make_shared<GameRoomData>();
  if (const RoomData* r = seat.getRoomData()) room->roomData_ = cloneRoom(*r);
  // The tables wait for a reader: a local table's room is mostly replaced by the next hand's
  // before anyone reads them.
  room->playerDataArr_ = seat.getPlayerDataArr();
  room->playersPending_ = true;
  return room;
}

void GameRoomData::makePendingPlayers() const {
  if (!playersPending_) return;
  playersPending_ = false;
  players_.clear();
  if (playerDataArr_) {
    for (const auto& p : *playerDataArr_) players_.push_back(p->toTable());
  }
}

const std::vector<Value>& GameRoomData::getPlayers() const {
  makePendingPlayers();
  return players_;
}

std::size_t GameRoomData::getPlayerCount() const {
  return playersPending_ && playerDataArr_ ? playerDataArr_->size() : players_.size();
}

void GameRoomData::setPlayers(std::vector<Value> players) {
  players_ = std::move(players);
  playersPending_ = false;
}

void GameRoomData::setPlayerDataArr(std::optional<std::vector<PlayerPtr>> records) {
  makePendingPlayers();
  playerDataArr_ = std::move(records);
}

void GameRoomData::clearPlayerDataArr() {
  makePendingPlayers();
  playerDataArr_.reset();
}

const std::vector<GameRoomData::PlayerPtr>& GameRoomData::getPlayerDataArr() {
  if (!playerDataArr_) {
    std::vector<PlayerPtr> records;
    for (const Value& p : players_) records.push_back(SeatPlayerData::make(p));
    playerDataArr_ = std::move(records);
  }
  return *playerDataArr_;
}

GameRoomData::PlayerPtr GameRoomData::getPlayerDataWithUid(std::int64_t uid) {
  for (const auto& p : getPlayerDataArr()) {
    if (p->getUid() == uid) return p;
  }
  return nullptr;
}

void GameRoomData::ready(std::int64_t uid) {
  for (const auto& p : getPlayerDataArr()) {
    if (p->getUid() == uid) p->setReady(true);
  }
}

SeatGameRoomData GameRoomData::toSeatGameRoomData() {
  SeatGameRoomData out;
  if (roomData_) out.room = *roomData_;
  if (!playerDataArr_) {
    // No record was made from the tables yet: they are the players as they sat down. A table that
    // holds only fields of the records' table form makes the same record as that form does, so
    // the hand is made from the tables without a record and its table form made in between (a
    // new offline table's players, made from the robot rows, are such tables). They carry no
    // robot flag unless they were given one: the offline start puts each record's in. The
    // records are made from these tables now, and handed on with them: the hand seats them
    // rather than making each player from his table a second time.
    out.players = players_;
    out.records = getPlayerDataArr();
    return out;
  }
  out.players.reserve(playerDataArr_->size());
  for (const auto& p : *playerDataArr_) out.players.push_back(p->toTable());
  return out;
}

std::optional<ChatData> ChatData::fromJson(const Value& text) {
  if (!text.isString()) return std::nullopt;
  auto decoded = Value::parseJson(text.str());
  if (!decoded || !decoded->isMap()) return std::nullopt;
  return create(*decoded);
}

}  // namespace mj
