#pragma once
// The two records of the game modes: GameRoomData, the table being joined (the room and its
// players), and ChatData, one table chat message.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/models/DataBase.h"
#include "app/models/room/RoomData.h"
#include "app/models/seat/SeatPlayerData.h"
#include "platform/value/Value.h"

namespace mj {

class SeatData;
struct SeatGameRoomData;

class GameRoomData {
 public:
  using PlayerPtr = std::shared_ptr<SeatPlayerData>;

  GameRoomData() = default;
  GameRoomData(RoomDataPtr room, std::vector<Value> players)
      : roomData_(std::move(room)), players_(std::move(players)) {}
  // The game room of a running table: its room record and its own player records.
  static std::shared_ptr<GameRoomData> fromSeat(SeatData& seat);

  const RoomDataPtr& getRoomData() const { return roomData_; }
  void setRoomData(RoomDataPtr room) { roomData_ = std::move(room); }
  // The player tables, one per seat, the player first. A game room made from a running table
  // holds its records: their tables are made from them when first asked for.
  const std::vector<Value>& getPlayers() const;
  // How many players sit at the table (no table is made to count them).
  std::size_t getPlayerCount() const;
  // Replacing the players keeps the records: whoever replaces them clears the records too.
  void setPlayers(std::vector<Value> players);
  // One record per player table, in the same order, built on first use.
  const std::vector<PlayerPtr>& getPlayerDataArr();
  void setPlayerDataArr(std::optional<std::vector<PlayerPtr>> records);
  void clearPlayerDataArr();
  PlayerPtr getPlayerDataWithUid(std::int64_t uid);
  // Marks every record with that uid ready.
  void ready(std::int64_t uid);
  // The room and the players' tables, as a local hand is created from: the records' table forms once
  // records were made, else the tables the room was given (which carry no robot flag unless given one).
  SeatGameRoomData toSeatGameRoomData();

 private:
  // The records' tables, when the records came first and no table was made yet.
  void makePendingPlayers() const;

  RoomDataPtr roomData_{};
  mutable std::vector<Value> players_{};
  mutable bool playersPending_ = false;
  std::optional<std::vector<PlayerPtr>> playerDataArr_{};
};

// One chat message of a table: a phrase (kChat) or a face (kFace) by its id, with the phrase's
// text. On the wire it travels as the JSON text of its table.
struct ChatData {
  static constexpr std::string_view kClassName = "ChatData";
  std::int64_t type = 0;
  std::int64_t tagId = 0;
  Value content = Value(0);
  static constexpr auto kProperties =
      data::properties(data::prop("type", &ChatData::type), data::prop("tagId", &ChatData::tagId),
                       data::prop("content", &ChatData::content));

  static std::optional<ChatData> create(const Value& t) { return data::create<ChatData>(t); }
  Value totable() const { return data::totable(*this); }
  // The record from the JSON text of its table; nothing for a text that is not such JSON.
  static std::optional<ChatData> fromJson(const Value& text);
};

}  // namespace mj
