/*
 * Turns sent or saved tables into the typed records and a win back into its table. Each reader
 * pulls its fields through a SeatTableReader, which gathers refusals, and looks at ok() once at
 * the end, so a record comes out whole or not at all. For a win, create, readBack and toTable must
 * agree on fields and bounds, while the pattern records are derived later from its ids, on first
 * request.
 */
#include "app/models/seat/SeatSmallRecords.h"

#include <algorithm>

#include "app/models/seat/SeatTableReader.h"
#include "app/models/seat/mjGuiYangZhuoJi/logic/GuiYangZhuoJiPointDataBase.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointDataBase.h"
#include "app/models/seat/mjRaVarav/logic/RaVaravPointDataBase.h"

namespace mj {

namespace {
// 127 is 1+2+4+...+64, so the range takes every combination of the seven lowest bits.
constexpr int kAllStatusBits = 127;
// The bounds a win's table is read within: its code is one byte, its patterns are pattern ids.
constexpr int kMaxWinAction = 255;
constexpr std::int64_t kMaxPatternId = 100000;
bool isPatternId(std::int64_t id) { return id >= 0 && id <= kMaxPatternId; }
}  // namespace

std::optional<SeatOutData> SeatOutData::fromTable(const Value& t) {
  SeatTableReader r(t, "SeatOutData");
  const int card = r.integerIn("card", 0, 1, kMaxTileId);
  const int status = r.integerIn("status", 0, 0, kAllStatusBits);
  // The default 0 lies below the lowest tile id 1, so an absent card has to be refused here
  // instead of passing as 0.
  if (!t.has("card")) r.refuse("card", "is missing");
  if (!r.ok()) return std::nullopt;
  return SeatOutData(card, status);
}

std::optional<SeatTaskData> SeatTaskData::create(const Value& t) {
  // This exit is silent and comes before the reader exists, because having no task is a normal
  // state.
  if (!t.isMap() || t["id"].isAbsent()) return std::nullopt;
  SeatTableReader r(t, "SeatTaskData");
  SeatTaskData task;
  task.id_ = r.integer("id", 0);
  task.value_ = r.integer("value", 0);
  task.double_ = r.integer("double", 0);
  if (!r.ok()) return std::nullopt;
  return task;
}

std::optional<SeatWinData> SeatWinData::create(const Value& t) {
  if (t.isAbsent()) return std::nullopt;
  SeatTableReader r(t, "SeatWinData");
  SeatWinData w;
  w.action_ = r.integerIn("action", 0, 0, kMaxWinAction);
  w.uid_ = r.integer("uid", 0);
  w.fromUid_ = r.integer("fromUid", 0);
  if (auto points = r.integerList("points")) {
    // Makes a present but empty list differ from a missing one, which leaves points_ unset.
    w.points_.emplace();
    for (auto id : *points) {
      if (!isPatternId(id)) {
        r.refuse("points", "holds an entry that is not a pattern id");
        break;
      }
      w.points_->push_back(static_cast<int>(id));
    }
  }
  w.allPoint_ = r.integer("allPoint", 0);
  if (!r.ok()) return std::nullopt;
  return w;
}

std::optional<SeatWinData> SeatWinData::readBack() const {
  // Every field of the table form reads back as it is, so only the bounds of the reader are
  // asked; the pattern records are left to be made again, as for a record fresh from a table.
  if (action_ < 0 || action_ > kMaxWinAction) return std::nullopt;
  // An empty list passes; {3, 100001} gives nothing.
  if (points_ && !std::all_of(points_->begin(), points_->end(), [](int id) { return isPatternId(id); })) {
    return std::nullopt;
  }
  // A field added to the record must be copied here too, or it falls back to its default.
  SeatWinData w;
  w.action_ = action_;
  w.uid_ = uid_;
  w.fromUid_ = fromUid_;
  w.points_ = points_;
  w.allPoint_ = allPoint_;
  return w;
}

Value SeatWinData::toTable() const {
  Value t = Value::map({{"action", action_}, {"uid", uid_}, {"fromUid", fromUid_}, {"allPoint", allPoint_}});
  // The key is left out when there is no list, so create reads none back.
  if (points_) t.set("points", intListValue(*points_));
  return t;
}

namespace {
template <class Record>
std::vector<PointDataBase> pointRecords(const std::optional<std::vector<int>>& ids) {
  std::vector<PointDataBase> out;
  if (!ids) return out;
  for (int id : *ids) {
    // Order and duplicates are kept: an id listed twice gives two records.
    if (auto record = Record::create(id)) out.push_back(*record);
  }
  return out;
}
}  // namespace

const std::vector<PointDataBase>& SeatWinData::getGuoBiaoPointDataArr() const {
  // Even an empty result counts as made, so points_ must be set before the first call.
  if (!pointDataArr_) pointDataArr_ = pointRecords<GuoBiaoPointDataBase>(points_);
  return *pointDataArr_;
}

const std::vector<PointDataBase>& SeatWinData::getRavaravPointDataArr() const {
  if (!pointDataArr_) pointDataArr_ = pointRecords<RaVaravPointDataBase>(points_);
  return *pointDataArr_;
}

const std::vector<PointDataBase>& SeatWinData::getGuiYangZhuoJiPointDataArr() const {
  if (!pointDataArr_) pointDataArr_ = pointRecords<GuiYangZhuoJiPointDataBase>(points_);
  return *pointDataArr_;
}

std::optional<TingCardData> TingCardData::fromTable(const Value& t) {
  SeatTableReader r(t, "TingCardData");
  TingCardData c;
  // Unlike a discard, 0 is within range here, so a missing card reads as 0.
  c.card_ = r.integerIn("card", 0, 0, kMaxTileId);
  c.point_ = r.integer("point", 0);
  if (!r.ok()) return std::nullopt;
  return c;
}

}  // namespace mj
