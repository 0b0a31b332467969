/*
 * Reads hall and room rows into records, notes bad rows as problems, and answers which halls are
 * listed and which room suits a balance. A load() builds its table from the shared rows and logs
 * what was noted. RoomCatalogue::merge() instead chooses between shipped and stored rows, after
 * which applyServerRow() folds in single newer ones. Room names of halls come from a loaded
 * HallTable through attachHallNames(). Lookups return pointers into the tables' own vectors, so a
 * pointer must not be kept across a change to its table or beyond its life.
 */
#include "app/configs/fromExcel/HallTables.h"

#include <algorithm>

#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/RowReader.h"

namespace mj::excel {

HallTable HallTable::load() {
  HallTable t(table(kModule));
  logProblems(t.problems());
  return t;
}

HallTable::HallTable(const Value& rows) {
  forEachRow(kModule, rows, problems_, [&](RowReader& r, std::size_t) {
    HallRow h;
    h.id = r.integer("id");
    h.name = r.text("name");
    h.modeType = r.integer("modeType");
    h.gameType = r.integer("gameType");
    h.isSingle = r.booleanOr("isSingle", false);
    h.detail = r.textOr("detail", "");
    h.gameRuleTabId = r.integerOr("gameRuleTabId", 0);
    h.hue = r.integerOr("hue", 0);
    h.priority = r.integerOr("priority", 0);
    h.isShow = r.booleanOr("isShow", false);
    h.tutorialHallId = r.integerOr("tutorialHallId", 0);
    h.guideWord = r.textOr("guideWord", "");
    h.needYHFGuide = r.booleanOr("needYHFGuide", false);
    h.isShowLight = r.booleanOr("isShowLight", false);
    if (!r.ok()) return;
    // Hall 203 passes with game type 3 (203 % 10) and mode 2 (203 / 100). A mismatch is reported,
    // but the hall is still kept.
    if (h.id % 10 != h.gameType || h.id / 100 != h.modeType) r.problem("hall id does not carry its mode and game type");
    if (byId_.contains(h.id)) {
      r.problem("hall id " + std::to_string(h.id) + " appears twice");
      return;
    }
    // Taken before the push, the size is the slot this row is about to fill. Positions, unlike
    // pointers, stay right when the vector grows or the table is copied.
    byId_[h.id] = rows_.size();
    rows_.push_back(std::move(h));
  });
  // Runs once the rows are all in, since shownHalls() hands out pointers into rows_ that a later
  // push could invalidate. Sorting puts equal priorities side by side, so comparing neighbours is
  // enough; three halls with one priority give two problems.
  for (const auto mode : {kSingleMode, kOnlineMode}) {
    auto shown = shownHalls(mode);
    for (std::size_t i = 1; i < shown.size(); ++i) {
      if (shown[i]->priority == shown[i - 1]->priority) {
        problems_.push_back(std::string(kModule) + ": halls " + std::to_string(shown[i - 1]->id) + " and " +
                            std::to_string(shown[i]->id) + " share a priority");
      }
    }
  }
}

const HallRow* HallTable::find(std::int64_t id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : &rows_[it->second];
}

std::vector<const HallRow*> HallTable::shownHalls(std::int64_t modeType) const {
  std::vector<const HallRow*> out;
  for (const auto& h : rows_) {
    if (h.modeType == modeType && h.isShow) out.push_back(&h);
  }
  // Stable, so halls of equal priority stay in row order.
  std::stable_sort(out.begin(), out.end(),
                   [](const HallRow* a, const HallRow* b) { return a->priority < b->priority; });
  return out;
}

// Both bounds are inclusive: with min 100 and max 500, 99 gives -1, 500 gives 0 and 501 gives 1. A
// max of 0 sets no bound, just as -1 does.
int RoomRow::statusWithGold(std::int64_t gold) const {
  if (gold < min) return -1;
  if (max > 0 && gold > max) return 1;
  return 0;
}

bool readRoomRow(RowReader& r, RoomRow& room) {
  room.roomId = r.integer("roomId");
  room.hallId = r.integer("hallId");
  room.name = r.textOr("name", "");
  room.roomLevel = r.integer("roomLevel");
  room.modeType = r.integerOr("modeType", 0);
  room.gameType = r.integerOr("gameType", 0);
  room.isSingle = r.booleanOr("isSingle", false);
  room.playerCount = r.integerOr("playerCount", 4);
  room.min = r.integerOr("min", 0);
  room.max = r.integerOr("max", -1);
  room.base = r.integerOr("base", 0);
  room.fee = r.integerOr("fee", 0);
  room.bean = r.integerOr("bean", 0);
  room.actionTime = r.integerOr("actionTime", 0);
  room.ver = r.integerOr("ver", 0);
  room.ab = r.integerOr("ab", 0);
  room.minPoint = r.integerOr("minPoint", 0);
  return r.ok();
}

RoomCatalogue RoomCatalogue::load(std::int64_t ab) {
  RoomCatalogue c(table(kModule), ab);
  logProblems(c.problems());
  return c;
}

RoomCatalogue::RoomCatalogue(const Value& rows, std::int64_t ab) : ab_(ab) { take(rows, kModule); }

void RoomCatalogue::take(const Value& rows, std::string_view module) {
  forEachRow(module, rows, problems_, [&](RowReader& r, std::size_t n) {
    RoomRow room;
    // Rows of another A/B set are dropped without a problem, and before the duplicate check, so
    // the same room id may occur once in each set.
    if (!readRoomRow(r, room) || room.ab != ab_) return;
    if (find(room.roomId)) {
      r.problem("room " + std::to_string(room.roomId) + " appears twice in A/B set " + std::to_string(ab_));
      return;
    }
    rooms_.push_back(std::move(room));
    // n counts rows from 1. sourceRows_ must match rooms_ index for index, because
    // applyServerRow() replaces both at one position.
    sourceRows_.push_back(rows.at(n - 1));
  });
}

RoomCatalogue RoomCatalogue::merge(const Value& shippedRows, const Value& storedRows, std::int64_t ab,
                                   bool* replacedStored) {
  RoomCatalogue shipped(shippedRows, ab);
  RoomCatalogue stored;
  stored.ab_ = ab;
  stored.take(storedRows, "room file");
  // A tie keeps the stored rows: shipped 5 against stored 5 leaves this false, 6 against 5 makes
  // it true.
  const bool replace = shipped.highestVer() > stored.highestVer();
  if (replacedStored) *replacedStored = replace;
  RoomCatalogue& chosen = replace ? shipped : stored;
  logProblems(chosen.problems_);
  // chosen is a reference, so returning it without the move would copy the whole catalogue.
  return std::move(chosen);
}

bool RoomCatalogue::applyServerRow(const Value& row) {
  Problems problems;
  RowReader r("server room row", row, problems);
  RoomRow room;
  if (!readRoomRow(r, room)) {
    logProblems(problems);
    return false;
  }
  for (std::size_t i = 0; i < rooms_.size(); ++i) {
    if (rooms_[i].roomId != room.roomId) continue;
    if (room.ver <= rooms_[i].ver) return false;
    // readRoomRow() does not fill hallName, so the name attached earlier is carried over before
    // the old record is overwritten.
    room.hallName = rooms_[i].hallName;
    rooms_[i] = std::move(room);
    sourceRows_[i] = row;
    return true;
  }
  // Reached only when no room has this id; 10000 itself is accepted.
  if (room.roomId < kLowestNewServerRoomId) return false;
  rooms_.push_back(std::move(room));
  sourceRows_.push_back(row);
  return true;
}

// A room whose hall is not found keeps the name it had. Rooms that applyServerRow() adds later
// start with an empty hallName until this runs again.
void RoomCatalogue::attachHallNames(const HallTable& halls) {
  for (auto& room : rooms_) {
    if (const HallRow* h = halls.find(room.hallId)) room.hallName = h->name;
  }
}

const RoomRow* RoomCatalogue::find(std::int64_t roomId) const {
  auto it = std::find_if(rooms_.begin(), rooms_.end(), [&](const RoomRow& r) { return r.roomId == roomId; });
  return it == rooms_.end() ? nullptr : &*it;
}

const RoomRow* RoomCatalogue::find(std::int64_t hallId, std::int64_t roomId) const {
  const RoomRow* room = find(roomId);
  return room && room->hallId == hallId ? room : nullptr;
}

const RoomRow* RoomCatalogue::findByLevel(std::int64_t hallId, std::int64_t level) const {
  for (const auto& room : rooms_) {
    if (room.hallId == hallId && room.roomLevel == level) return &room;
  }
  return nullptr;
}

std::vector<const RoomRow*> RoomCatalogue::rooms(std::int64_t hallId) const {
  std::vector<const RoomRow*> out;
  for (const auto& room : rooms_) {
    if (room.hallId == hallId) out.push_back(&room);
  }
  return out;
}

// Trusts row order and compares no stakes; a hall without rooms gives null.
const RoomRow* RoomCatalogue::minRoom(std::int64_t hallId) const {
  auto list = rooms(hallId);
  return list.empty() ? nullptr : list.front();
}

const RoomRow* RoomCatalogue::maxRoom(std::int64_t hallId) const {
  auto list = rooms(hallId);
  return list.empty() ? nullptr : list.back();
}

// With rooms of min 0, 1000 and 10000 and no upper bounds, a balance of 5000 fails the top room
// and gets the middle one. Null means the hall has no rooms or none fits.
const RoomRow* RoomCatalogue::roomForBalance(std::int64_t hallId, std::int64_t gold) const {
  auto list = rooms(hallId);
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    if ((*it)->fits(gold)) return *it;
  }
  return nullptr;
}

std::int64_t RoomCatalogue::highestVer() const {
  std::int64_t highest = 0;
  for (const auto& room : rooms_) highest = std::max(highest, room.ver);
  return highest;
}

// Writes the source rows, not the records, so columns that readRoomRow() does not read are kept.
Value RoomCatalogue::toRows() const { return Value(Value::List(sourceRows_.begin(), sourceRows_.end())); }

}  // namespace mj::excel
