#include "app/models/game/GameRoomData.h"

namespace mj {

std::shared_ptr<GameRoomData> GameRoomData::fromSeat(SeatData& seat) {
  auto room = std::make_shared<GameRoomData>();
  if (const RoomData* r = seat.getRoomData()) room->roomData_ = cloneRoom(*r);
  std::vector<PlayerPtr> records = seat.getPlayerDataArr();
  for (const auto& p : records) room->players_.push_back(p->toTable());
  room->playerDataArr_ = std::move(records);
  return room;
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
  for (const auto& p : getPlayerDataArr()) out.players.push_back(p->toTable());
  return out;
}

std::optional<ChatData> ChatData::fromJson(const Value& text) {
  if (!text.isString()) return std::nullopt;
  auto decoded = Value::parseJson(text.str());
  if (!decoded || !decoded->isMap()) return std::nullopt;
  return create(*decoded);
}

}  // namespace mj
