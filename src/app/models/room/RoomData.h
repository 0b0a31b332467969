#pragma once
// RoomData: one room of the room catalogue, a stake level of a hall: the range of gold (online)
// or beans (offline) a player must hold, the base stake, the fee, the time per action and the
// players at the table. Its fields are the room table's columns (excel::RoomRow, which also
// gives `statusWithGold`); the catalogue keeps one shared record per room, and a caller that
// changes values works on a `clone`.

#include <memory>
#include <string>
#include <string_view>

#include "app/configs/fromExcel/HallTables.h"
#include "platform/value/Value.h"

namespace mj {

using RoomData = excel::RoomRow;
using RoomDataPtr = std::shared_ptr<RoomData>;

// A deep copy.
inline RoomDataPtr cloneRoom(const RoomData& room) { return std::make_shared<RoomData>(room); }

// The art names of a room, derived from its level on every call.
struct RoomArt {
  static constexpr std::string_view kBaseLabelImage = "home_difen.png";
  // "#search_room_name_%d.png"
  static std::string searchNameImage(const RoomData& room);
  // "room_online_level_btn_%d.png"
  static std::string buttonImage(const RoomData& room);
  // "room_online_base_%d.png"
  static std::string baseImage(const RoomData& room);
  // The name image of the room's hall (the hall's rule over the room's mode and game type,
  // which are its hall's).
  static std::string hallNameImage(const RoomData& room);
};

// The money the room is played for, as the player reads it: "金豆" (beans) in an offline room,
// "金币" (gold) online and at the tutorial's table.
std::string_view roomCurrencyName(const RoomData& room);

// The short form of a room for logs: {hallId, roomId, fee, base}.
Value roomLogTable(const RoomData& room);

}  // namespace mj
