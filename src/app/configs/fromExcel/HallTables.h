#pragma once
// The catalogue of places to play: halls (`HallConfig`, a variant in one mode) and rooms
// (`RoomClientConfig`, the stake levels of a hall). Hall ids are the mode times 100 plus the
// game type; room ids are the hall id times 100 plus the level (plus 10 in A/B set 1), and each
// tutorial hall has the one room hall id times 100 plus 99.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/configs/fromExcel/Problems.h"
#include "platform/value/Value.h"

namespace mj::excel {

class RowReader;

struct HallRow {
  std::int64_t id = 0;
  std::string name;
  std::int64_t modeType = 0;  // 1 single-player, 2 online, 9 tutorial
  std::int64_t gameType = 0;  // 1-6
  bool isSingle = false;
  std::string detail;
  std::int64_t gameRuleTabId = 0;
  std::int64_t hue = 0;
  std::int64_t priority = 0;
  bool isShow = false;
  std::int64_t tutorialHallId = 0;
  std::string guideWord;
  bool needYHFGuide = false;
  bool isShowLight = false;  // no row sets it
};

class HallTable {
 public:
  static constexpr std::string_view kModule = "HallConfig";
  static constexpr std::int64_t kSingleMode = 1;
  static constexpr std::int64_t kOnlineMode = 2;
  static constexpr std::int64_t kTutorialMode = 9;

  static HallTable load();
  explicit HallTable(const Value& rows);

  // The hall with id `id`, or nothing.
  const HallRow* find(std::int64_t id) const;
  // The listed halls of one mode, by ascending priority.
  std::vector<const HallRow*> shownHalls(std::int64_t modeType) const;
  const std::vector<HallRow>& rows() const { return rows_; }
  const Problems& problems() const { return problems_; }

 private:
  std::vector<HallRow> rows_;
  std::map<std::int64_t, std::size_t> byId_;
  Problems problems_;
};

struct RoomRow {
  std::int64_t roomId = 0;
  std::int64_t hallId = 0;
  std::string name;
  std::string hallName;  // copied from the hall when the catalogue knows the halls
  std::int64_t roomLevel = 0;
  std::int64_t modeType = 0;
  std::int64_t gameType = 0;
  bool isSingle = false;
  std::int64_t playerCount = 4;
  std::int64_t min = 0;
  std::int64_t max = -1;  // -1: no upper bound
  std::int64_t base = 0;
  std::int64_t fee = 0;
  std::int64_t bean = 0;
  std::int64_t actionTime = 0;
  std::int64_t ver = 0;
  std::int64_t ab = 0;
  std::int64_t minPoint = 0;

  // -1 too poor (below `min`), 1 too rich (above a positive `max`), 0 the balance fits.
  int statusWithGold(std::int64_t gold) const;
  bool fits(std::int64_t gold) const { return statusWithGold(gold) == 0; }
};

// Reads one room row; false (and problems noted) when it is not a usable room.
bool readRoomRow(RowReader& reader, RoomRow& out);

// The rooms in force for one A/B set: the shipped rows merged with the stored ones and with
// rows the server sends. Rooms keep the order of their rows, so a hall's first room is its
// lowest and its last its highest.
class RoomCatalogue {
 public:
  static constexpr std::string_view kModule = "RoomClientConfig";
  // Server rows for rooms the catalogue does not know are taken only above this id.
  static constexpr std::int64_t kLowestNewServerRoomId = 10000;

  // The shipped rows of set `ab`.
  static RoomCatalogue load(std::int64_t ab);
  RoomCatalogue(const Value& rows, std::int64_t ab);

  // The catalogue at start-up: the stored rows of set `ab`, unless the shipped rows of that set
  // carry a higher `ver`, in which case the shipped rows replace them (and the caller writes
  // them to the room file; `replacedStored` tells it so).
  static RoomCatalogue merge(const Value& shippedRows, const Value& storedRows, std::int64_t ab, bool* replacedStored);

  // A row from the server: replaces the row of its room when its `ver` is higher; a room the
  // catalogue does not know is added only when its id is at least kLowestNewServerRoomId.
  // True when the catalogue changed.
  bool applyServerRow(const Value& row);

  // Copies each hall's name into its rooms.
  void attachHallNames(const HallTable& halls);

  const RoomRow* find(std::int64_t roomId) const;
  const RoomRow* find(std::int64_t hallId, std::int64_t roomId) const;
  const RoomRow* findByLevel(std::int64_t hallId, std::int64_t level) const;
  // The rooms of a hall, lowest first.
  std::vector<const RoomRow*> rooms(std::int64_t hallId) const;
  const RoomRow* minRoom(std::int64_t hallId) const;
  const RoomRow* maxRoom(std::int64_t hallId) const;
  // The highest room of the hall that the balance fits, scanning down from the top.
  const RoomRow* roomForBalance(std::int64_t hallId, std::int64_t gold) const;
  // The highest `ver` of the rows in force (0 when none).
  std::int64_t highestVer() const;
  // The rows in force, for the room file.
  Value toRows() const;

  std::int64_t ab() const { return ab_; }
  const std::vector<RoomRow>& all() const { return rooms_; }
  const Problems& problems() const { return problems_; }

 private:
  RoomCatalogue() = default;
  void take(const Value& rows, std::string_view module);

  std::int64_t ab_ = 0;
  std::vector<RoomRow> rooms_;
  std::vector<Value> sourceRows_;  // the row each room was read from, written back to the room file
  Problems problems_;
};

}  // namespace mj::excel
