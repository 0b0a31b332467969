/*
 * Turns the tip table into a list of TipData on first use and serves tip texts from it, in table
 * order or by a random draw. Both text getters go through getTipDataArr, so whichever call comes
 * first does the building.
 */
#include "app/models/tip/TipManager.h"

#include <random>

#include "app/GlobalMgr.h"
#include "app/configs/fromExcel/DailyTables.h"
#include "app/configs/fromExcel/ExcelTable.h"
#include "app/utils/Log.h"

namespace mj {

MJ_DEFINE_MANAGER(TipManager)

TipManager::TipManager() : rng_(std::random_device{}()) {}

TipManager::TipManager(Value rows) : rows_(std::move(rows)), rng_(std::random_device{}()) {}

const TipManager::TipList& TipManager::getTipDataArr() {
  if (built_) return tips_;
  // Set before the rows are read, so a malformed table is logged once and the list then stays
  // empty.
  built_ = true;
  const Value& rows = rows_.isAbsent() ? excel::table(excel::TipTable::kModule) : rows_;
  if (!rows.isAbsent() && !rows.isList()) {
    print_manager("TipManager: the tip table is not a list of rows");
    return tips_;
  }
  for (const Value& row : rows.items()) {
    if (!row.isMap()) {
      print_manager("TipManager: a tip row that is not a record is skipped");
      continue;
    }
    tips_.push_back(TipData::make(row));
  }
  return tips_;
}

std::optional<std::vector<std::string>> TipManager::getAllTipString() {
  const TipList& tips = getTipDataArr();
  if (tips.empty()) return std::nullopt;
  std::vector<std::string> out;
  out.reserve(tips.size());
  for (const auto& tip : tips) out.push_back(tip->getContent());
  return out;
}

std::optional<std::string> TipManager::getRandomTipString() {
  const TipList& tips = getTipDataArr();
  if (tips.empty()) return std::nullopt;
  // The index runs from 0 to size - 1, so five tips give 0 to 4. The empty check above keeps the
  // upper bound from becoming -1.
  const auto index = excel::uniformInt(0, static_cast<std::int64_t>(tips.size()) - 1, rng_);
  return tips[static_cast<std::size_t>(index)]->getContent();
}

}  // namespace mj
