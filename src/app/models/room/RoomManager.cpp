/*
 * Merges the built-in room table with the rows saved on the device into one catalogue, and answers
 * lookups from shared records copied out of it. Server rows change the catalogue first, then the
 * file is saved and the records are made anew. Lookups by id or level that find nothing ask the
 * server for its configuration and still return null at once; an event tells when the answer has
 * arrived.
 */
#include "app/models/room/RoomManager.h"

#include <algorithm>

#include "app/GameApp.h"
#include "app/GlobalMgr.h"
#include "app/configs/EventConfig.h"
#include "app/configs/fromExcel/ExcelTable.h"
#include "app/models/hall/HallManager.h"
#include "app/network/NetCode.h"
#include "app/network/Requests.h"
#include "app/utils/GameState.h"
#include "app/utils/Log.h"
#include "app/utils/StoreSettings.h"
#include "app/utils/Stores.h"

namespace mj {

MJ_DEFINE_MANAGER(RoomManager)

namespace {

// A missing or non-number field counts as 0, so a reply without versions never looks newer than a
// room or catalogue at version 0 or above.
std::int64_t numberOr0(const Value& v) { return v.isNumber() ? v.asInt() : 0; }

}  // namespace

void RoomManager::init() {
  ManagerBase::init();
  initConfig();
}

void RoomManager::initConfig() {
  // Lookups and updates call this too, so the catalogue exists whichever comes first; once it
  // does, the call ends here.
  if (catalogue_) return;
  state_ = createUserDataState(store::kRoomConfigFileName);
  // With no loadable file, or one that is not a map, the merge below gets no stored rows and works
  // from the built-in table.
  Value loaded = state_->load().value_or(Value::map());
  if (!loaded.isMap()) loaded = Value::map();
  *file_ = std::move(loaded);
  bool replaced = false;
  const std::int64_t ab = aiModeSwitches().kAiMode2;
  catalogue_ =
      excel::RoomCatalogue::merge(excel::table(excel::RoomCatalogue::kModule), (*file_)["items"], ab, &replaced);
  if (replaced) saveFile();
  rebuildRecords();
}

// Rows and version are taken from the catalogue together, so the stored number belongs to the
// stored rows.
void RoomManager::saveFile() {
  file_->set("items", catalogue_->toRows());
  file_->set("ver", catalogue_->highestVer());
  if (state_) state_->delaySave(file_, kSaveDelay);
}

// Makes new record objects, so a pointer handed out earlier stays valid but no longer follows the
// catalogue. Hall names are attached first because each record is a copy of its row. Both indexes
// share one object per room: a change made through either shows in the other.
void RoomManager::rebuildRecords() {
  catalogue_->attachHallNames(gMgr().getHallManager().getHallTable());
  records_.clear();
  byHall_.clear();
  for (const auto& row : catalogue_->all()) {
    auto record = std::make_shared<RoomData>(row);
    records_.push_back(record);
    byHall_[record->hallId].push_back(std::move(record));
  }
}

// ---- lookups -----------------------------------------------------------------------------------

const std::map<std::int64_t, std::vector<RoomDataPtr>>& RoomManager::getRoomList() {
  initConfig();
  return byHall_;
}

// Returns a copy of the list, empty for an unknown hall; its pointers keep the records alive even
// if the indexes are rebuilt meanwhile.
std::vector<RoomDataPtr> RoomManager::getRoomListWithHallId(std::int64_t hallId) {
  const auto& list = getRoomList();
  auto it = list.find(hallId);
  return it == list.end() ? std::vector<RoomDataPtr>{} : it->second;
}

RoomDataPtr RoomManager::getRoomWithHallIdAndRoomId(std::int64_t hallId, std::int64_t roomId) {
  for (const auto& room : getRoomListWithHallId(hallId)) {
    if (room->roomId == roomId) return room;
  }
  requestRoomConfig();
  return nullptr;
}

RoomDataPtr RoomManager::getRoomWithHallIdAndRoomLevel(std::int64_t hallId, std::int64_t level) {
  for (const auto& room : getRoomListWithHallId(hallId)) {
    if (room->roomLevel == level) return room;
  }
  requestRoomConfig();
  return nullptr;
}

RoomDataPtr RoomManager::getRoomWithRoomId(std::int64_t roomId) {
  initConfig();
  for (const auto& room : records_) {
    if (room->roomId == roomId) return room;
  }
  requestRoomConfig();
  return nullptr;
}

// Searches from the end of the hall's list: if the second and third rooms both give status 0, this
// returns the third and getLowestRoomWithHallIdAndGold the second. An absent gold counts as 0
// here, but gives null there. Neither asks the server on a miss.
RoomDataPtr RoomManager::getRoomWithHallIdAndGold(std::int64_t hallId, std::optional<std::int64_t> gold) {
  const auto rooms = getRoomListWithHallId(hallId);
  for (auto it = rooms.rbegin(); it != rooms.rend(); ++it) {
    if ((*it)->statusWithGold(gold.value_or(0)) == 0) return *it;
  }
  return nullptr;
}

RoomDataPtr RoomManager::getLowestRoomWithHallIdAndGold(std::int64_t hallId, std::optional<std::int64_t> gold) {
  if (!gold) return nullptr;
  for (const auto& room : getRoomListWithHallId(hallId)) {
    if (room->statusWithGold(*gold) == 0) return room;
  }
  return nullptr;
}

// No stakes are compared: this is the first room in catalogue order, and getMaxRoomWithHallId
// takes the last.
RoomDataPtr RoomManager::getMinRoomWithHallId(std::int64_t hallId) {
  const auto rooms = getRoomListWithHallId(hallId);
  return rooms.empty() ? nullptr : rooms.front();
}

RoomDataPtr RoomManager::getMaxRoomWithHallId(std::int64_t hallId) {
  const auto rooms = getRoomListWithHallId(hallId);
  return rooms.empty() ? nullptr : rooms.back();
}

std::vector<RoomDataPtr> RoomManager::getSameGameTypeRooms(std::int64_t gameType) {
  std::vector<RoomDataPtr> out;
  for (const auto& [hall, rooms] : getRoomList()) {
    for (const auto& room : rooms) {
      if (room->gameType == gameType) out.push_back(room);
    }
  }
  return out;
}

// Each match replaces the one before, so the last in list order wins. The minimum must be strictly
// below the gold: from room 2 with 1000 gold, room 3 with min 500 qualifies and room 4 with min
// 1000 does not.
RoomDataPtr RoomManager::getFindUpRoomData(std::int64_t hallId, std::int64_t roomId, std::int64_t gold) {
  RoomDataPtr found;
  for (const auto& room : getRoomListWithHallId(hallId)) {
    if (room->roomId > roomId && room->min < gold) found = room;
  }
  return found;
}

const excel::SingleRoomRobotTable::Row* RoomManager::getRobotRoomInfoWithId(std::int64_t roomId) {
  if (!robots_) robots_.emplace(excel::SingleRoomRobotTable::load());
  for (const auto& row : robots_->rows()) {
    if (row.roomId == roomId) return &row;
  }
  return nullptr;
}

// All or nothing: with three uids in the row, a count of 2 gives the first two and a count of 4
// gives an empty list. The size check also keeps the end iterator within the row.
std::vector<std::int64_t> RoomManager::getRobotIdListWithRoomId(std::int64_t roomId, std::size_t count) {
  const auto* row = getRobotRoomInfoWithId(roomId);
  if (!row || row->robotUids.size() < count) return {};
  return std::vector<std::int64_t>(row->robotUids.begin(), row->robotUids.begin() + static_cast<std::ptrdiff_t>(count));
}

// ---- updates -----------------------------------------------------------------------------------

RequestSent RoomManager::requestRoomConfig() {
  if (requesting_) return {false, std::string(kRefusedOutstanding)};
  requesting_ = true;
  if (requestCount_ >= kMaxRequestCount) {
    print_manager("RoomManager:requestRoomConfig %s", kRefusedTooMany);
    return {false, std::string(kRefusedTooMany)};
  }
  ++requestCount_;
  Value data = Value::map({{"ver", getRoomConfigVer()}, {"ab", aiModeSwitches().kAiMode2}});
  // The callback holds a weak pointer, so an answer that comes after the manager is gone is
  // dropped.
  auto request = std::make_shared<RequestSeatConfig>(std::move(data), [weak = weak_from_this()](RequestBase& done) {
    if (auto self = weak.lock()) self->responseRoomConfig(done);
  });
  return gameModeLinks().sendGameServer(request);
}

// The event goes out for failed answers too, with their code. It is sent after the update, so
// listeners that look rooms up already find the new records.
void RoomManager::responseRoomConfig(RequestBase& request) {
  requesting_ = false;
  const int code = request.getCode();
  if (code == NetCode::OK) updateRoomConfig(request.getResponseModel()["rooms"]);
  bus().sendMsg(kEventResponseRoomConfig, Value::map({{"code", code}}));
}

// An empty or non-list answer leaves the catalogue as it is. Otherwise a bad row is skipped and
// the rest still apply, with one save and one rebuild after the loop.
void RoomManager::updateRoomConfig(const Value& rows) {
  if (!rows.isList() || rows.empty()) return;
  initConfig();
  for (const Value& row : rows.items()) {
    if (!row.isMap()) {
      print_manager("Warning: RoomManager:updateRoomConfig a server row that is not a table");
      continue;
    }
    catalogue_->applyServerRow(row);
  }
  saveFile();
  rebuildRecords();
}

void RoomManager::checkRoomVersion(std::int64_t hallId, std::int64_t roomId, const Value& reply) {
  const std::int64_t ver = numberOr0(reply["ver"]);
  const std::int64_t maxVer = numberOr0(reply["maxVer"]);
  // On a miss the lookup has already asked for the configuration, so nothing more is needed here.
  RoomDataPtr room = getRoomWithHallIdAndRoomId(hallId, roomId);
  if (!room) return;
  if (room->ver < ver) {
    room->min = numberOr0(reply["min"]);
    room->max = numberOr0(reply["max"]);
    room->fee = numberOr0(reply["fee"]);
    room->minPoint = numberOr0(reply["minPoint"]);
    room->base = numberOr0(reply["base"]);
    bus().sendMsg(EVENT_RESPONSE_CURROOM_CONFIG_CHANGE, Value::map({{"code", NetCode::OK}}));
  }
  // This compares the whole catalogue, not the one room: with a highest version of 7, a maxVer of
  // 9 asks for the configuration and 7 does not.
  if (getRoomConfigVer() < maxVer) requestRoomConfig();
}

std::int64_t RoomManager::getRoomConfigVer() {
  initConfig();
  return catalogue_->highestVer();
}

// Writes into the shared records, so holders of the current pointers see the four values at once.
// The loop goes on after a match, reaching every record with that id; an unknown id changes
// nothing.
void RoomManager::updateCatalogueRoom(const RoomData& room) {
  initConfig();
  for (const auto& record : records_) {
    if (record->roomId != room.roomId) continue;
    record->base = room.base;
    record->playerCount = room.playerCount;
    record->gameType = room.gameType;
    record->actionTime = room.actionTime;
  }
}

}  // namespace mj
