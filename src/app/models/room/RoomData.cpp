/*
 * Builds a room's display strings and its log form afresh from the record's fields, so a changed
 * room shows on the next call. Most picture names put roomLevel between fixed text: level 3 gives
 * "room_online_base_3.png".
 */
#include "app/models/room/RoomData.h"

#include "app/configs/GameModeConfig.h"
#include "app/models/hall/HallData.h"

namespace mj {

namespace {

std::string withLevel(std::string_view front, const RoomData& room, std::string_view back) {
  return std::string(front) + std::to_string(room.roomLevel) + std::string(back);
}

}  // namespace

// isSingle alone does not settle the name, because a tutorial room may carry that flag too.
std::string_view roomCurrencyName(const RoomData& room) {
  return room.isSingle && room.modeType != kGameTutorialMode ? "金豆" : "金币";
}

std::string RoomArt::searchNameImage(const RoomData& room) { return withLevel("#search_room_name_", room, ".png"); }

std::string RoomArt::buttonImage(const RoomData& room) { return withLevel("room_online_level_btn_", room, ".png"); }

std::string RoomArt::baseImage(const RoomData& room) { return withLevel("room_online_base_", room, ".png"); }

// The temporary hall gets just the two fields copied here; the rest keep their defaults.
std::string RoomArt::hallNameImage(const RoomData& room) {
  HallData hall;
  hall.modeType = room.modeType;
  hall.gameType = room.gameType;
  return hall.getNameImage();
}

Value roomLogTable(const RoomData& room) {
  return Value::map({{"hallId", room.hallId}, {"roomId", room.roomId}, {"fee", room.fee}, {"base", room.base}});
}

}  // namespace mj
