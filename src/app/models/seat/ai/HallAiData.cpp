/*
 * Turns rows of the hall table and the special-hand tables into the records the older engine looks
 * up. fromRow copies one hall's six table names, and an empty name becomes no name at all.
 * SpecialPointTable reads its rows once, in its constructor; find then looks up a wall count, and
 * the row it gives picks a threshold by the kind of hall.
 */
#include "app/models/seat/ai/HallAiData.h"

#include "app/configs/IdConfig.h"

namespace mj {

namespace {

std::optional<std::string> nameOrNone(const std::string& name) {
  if (name.empty()) return std::nullopt;
  return name;
}

}  // namespace

HallAiData HallAiData::fromRow(const excel::HallAiRow& row) {
  HallAiData out;
  out.hallId = row.hallId;
  out.cardLevelWeightList = nameOrNone(row.cardLevelWeightList);
  out.cardLevelTingWeightList = nameOrNone(row.cardLevelTingWeightList);
  out.playerKDict = nameOrNone(row.playerKDict);
  out.playerKTingDict = nameOrNone(row.playerKTingDict);
  out.robotKDict = nameOrNone(row.robotKDict);
  out.robotKTingDict = nameOrNone(row.robotKTingDict);
  return out;
}

bool SpecialPointAiData::isTwo(std::int64_t hallId) { return hallId == k2SingleHall || hallId == k2ClassicHall; }

bool SpecialPointAiData::isFour(std::int64_t hallId) { return hallId == k4SingleHall || hallId == k4ClassicHall; }

double SpecialPointAiData::getCountWithHallId(std::int64_t hallId, bool honour) const {
  if (isTwo(hallId)) return honour ? ziyise : two;
  if (isFour(hallId)) return four;
  return ravarav;
}

SpecialPointTable::SpecialPointTable(const Value& rows, std::string_view module) {
  excel::forEachRow(module, rows, problems_, [&](excel::RowReader& r, std::size_t) {
    SpecialPointAiData row;
    const std::int64_t count = r.integer("count");
    row.count = static_cast<double>(count);
    row.two = r.numberOr("two", 0);
    row.four = r.numberOr("four", 0);
    // The RaVarav column is written `sichuan` in the shipped rows; `ravarav` is read first.
    row.ravarav = r.numberOr("ravarav", r.numberOr("sichuan", 0));
    row.ziyise = r.numberOr("ziyise", 0);
    // A row the reader has refused is not stored, so an earlier row of the same count stays in
    // place.
    if (r.ok()) rows_[count] = row;
  });
}

// Matches the exact count only: a count without a row gives null, not the nearest row. The pointer
// leads into rows_, so it must not outlive this table.
const SpecialPointAiData* SpecialPointTable::find(std::int64_t wallCount) const {
  auto it = rows_.find(wallCount);
  return it == rows_.end() ? nullptr : &it->second;
}

}  // namespace mj
