#pragma once
// RoomManager: the room catalogue (reached as gMgr().getRoomManager()). It starts from the
// shipped room table, keeps the rows of the player's A/B group (kAiMode2), merges newer rows
// from the game server by version, keeps the merged rows in the room file, and answers the
// lookups by which the entry screens and the game managers choose a room. For the offline and
// tutorial rooms it names the robots that fill the other seats.
//
// The lookups return the catalogue's own record of a room, one per room, shared by every caller;
// a caller that changes values takes a clone. A lookup by id or level that finds nothing asks
// the server for a newer table (at most five requests a run, never two at once).
//
// Request "seat_get_config" {ver, ab}; events "responseRoomConfig" {code} after every answer,
// EVENT_RESPONSE_CURROOM_CONFIG_CHANGE {code = 200} when a table answer changed a room's values.
// The room file ({items, ver}, kRoomConfigFileName) is written 0.1 s after a change.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/ManagerBase.h"
#include "app/ManagerPaths.h"
#include "app/configs/fromExcel/HallTables.h"
#include "app/configs/fromExcel/RobotTables.h"
#include "app/models/game/GameModeLinks.h"
#include "app/models/room/RoomData.h"
#include "platform/value/Value.h"

namespace mj {

class GameState;
class RequestBase;

class RoomManager : public ManagerBase, public std::enable_shared_from_this<RoomManager> {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kRoomManager;
  static constexpr int kMaxRequestCount = 5;
  static constexpr std::string_view kRefusedOutstanding = "正在请求中";
  static constexpr std::string_view kRefusedTooMany = "次数太多了（5次）";
  static constexpr std::string_view kEventResponseRoomConfig = "responseRoomConfig";
  static constexpr double kSaveDelay = 0.1;

  RoomManager() = default;

  // Builds the catalogue (the room file merged with the shipped rows of the A/B group).
  void init() override;
  void initConfig() override;

  // ---- lookups
  const std::map<std::int64_t, std::vector<RoomDataPtr>>& getRoomList();
  // The hall's rooms, lowest first; empty for a hall without rooms.
  std::vector<RoomDataPtr> getRoomListWithHallId(std::int64_t hallId);
  RoomDataPtr getRoomWithHallIdAndRoomId(std::int64_t hallId, std::int64_t roomId);
  RoomDataPtr getRoomWithHallIdAndRoomLevel(std::int64_t hallId, std::int64_t level);
  RoomDataPtr getRoomWithRoomId(std::int64_t roomId);
  // The highest room of the hall whose range holds the gold; nothing when none fits.
  RoomDataPtr getRoomWithHallIdAndGold(std::int64_t hallId, std::optional<std::int64_t> gold);
  // The lowest room of the hall whose range holds the gold; nothing when none fits.
  RoomDataPtr getLowestRoomWithHallIdAndGold(std::int64_t hallId, std::optional<std::int64_t> gold);
  RoomDataPtr getMinRoomWithHallId(std::int64_t hallId);
  RoomDataPtr getMaxRoomWithHallId(std::int64_t hallId);
  std::vector<RoomDataPtr> getSameGameTypeRooms(std::int64_t gameType);
  // The last room of the hall above `roomId` whose minimum lies below the gold.
  RoomDataPtr getFindUpRoomData(std::int64_t hallId, std::int64_t roomId, std::int64_t gold);
  const excel::SingleRoomRobotTable::Row* getRobotRoomInfoWithId(std::int64_t roomId);
  // The first `count` robots of the room's row; empty when the row is missing or shorter.
  std::vector<std::int64_t> getRobotIdListWithRoomId(std::int64_t roomId, std::size_t count);

  // ---- updates
  RequestSent requestRoomConfig();
  void responseRoomConfig(RequestBase& request);
  // Merges server rows (a newer `ver` replaces a stored row; an unknown room is added only
  // above 9999), saves the file and rebuilds the records.
  void updateRoomConfig(const Value& rows);
  // Takes a room's current values from the answer to an enter, ready or change request.
  void checkRoomVersion(std::int64_t hallId, std::int64_t roomId, const Value& reply);
  std::int64_t getRoomConfigVer();
  // Writes what the server sent for a started table (base, players, game type, seconds per
  // action) into the shared record of its room.
  void updateCatalogueRoom(const RoomData& room);

  bool isRequesting() const { return requesting_; }
  int getRequestCount() const { return requestCount_; }

 protected:
  void didDisconnectedSocket() override { requesting_ = false; }
  void didDisconnectedHttp() override { requesting_ = false; }

 private:
  void rebuildRecords();
  void saveFile();

  std::shared_ptr<GameState> state_{};
  std::shared_ptr<Value> file_ = std::make_shared<Value>(Value::map());
  std::optional<excel::RoomCatalogue> catalogue_{};
  std::vector<RoomDataPtr> records_{};
  std::map<std::int64_t, std::vector<RoomDataPtr>> byHall_{};
  std::optional<excel::SingleRoomRobotTable> robots_{};
  bool requesting_ = false;
  int requestCount_ = 0;
};

}  // namespace mj
