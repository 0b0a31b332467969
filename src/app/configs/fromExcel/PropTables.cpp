/*
 * Decides which table props a room offers, what state a prop is in and in which order settlement
 * lists buffs. The tables are filled once by their constructors, which record a problem for a row
 * they refuse, and are only read afterwards. Buffs are kept in a map by id, while props stay in a
 * vector because their row order is the order of the bar.
 */
#include "app/configs/fromExcel/PropTables.h"

#include <algorithm>

#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/RowReader.h"

namespace mj::excel {

// The order of the tests ranks the states: a prop in use shows as such whatever the VIP level, and
// a level below the limit hides a prop that is already in the bag. A level equal to the limit is
// enough.
PropStatus propStatus(bool inUseThisGame, std::int64_t vipLevel, std::int64_t vipLimit, std::int64_t countInBag) {
  if (inUseThisGame) return PropStatus::kInUse;
  if (vipLevel < vipLimit) return PropStatus::kVipTooLow;
  if (countInBag > 0) return PropStatus::kInBag;
  return PropStatus::kBuyAndUse;
}

SeatPropsTable SeatPropsTable::load() {
  SeatPropsTable t(table(kModule));
  logProblems(t.problems());
  return t;
}

SeatPropsTable::SeatPropsTable(const Value& rows) {
  forEachRow(kModule, rows, problems_, [&](RowReader& r, std::size_t) {
    SeatPropsRow p;
    p.itemId = r.integer("itemId");
    p.roomLevels = r.integersOr("roomLevels");
    if (!r.ok()) return;
    // Searches the rows accepted so far, so the first row of a prop stays.
    if (getSeatPropsConfigWithItemId(p.itemId)) {
      r.problem("prop " + std::to_string(p.itemId) + " appears twice");
      return;
    }
    rows_.push_back(std::move(p));
  });
}

const SeatPropsRow* SeatPropsTable::getSeatPropsConfigWithItemId(std::int64_t itemId) const {
  for (const auto& p : rows_) {
    if (p.itemId == itemId) return &p;
  }
  return nullptr;
}

std::vector<std::int64_t> SeatPropsTable::propsForRoom(std::int64_t roomLevel, bool inRankMatch) const {
  std::vector<std::int64_t> out;
  for (const auto& p : rows_) {
    if (std::find(p.roomLevels.begin(), p.roomLevels.end(), roomLevel) != p.roomLevels.end()) out.push_back(p.itemId);
  }
  // The bonus is added only if the table has a row for it, and not a second time when the room's
  // own levels already listed it.
  if (inRankMatch && getSeatPropsConfigWithItemId(kRankMatchPropId) &&
      std::find(out.begin(), out.end(), kRankMatchPropId) == out.end()) {
    out.push_back(kRankMatchPropId);
  }
  return out;
}

BuffTable BuffTable::load() {
  BuffTable t(table(kModule));
  logProblems(t.problems());
  return t;
}

BuffTable::BuffTable(const Value& map) {
  if (!map.isMap()) {
    problems_.push_back(std::string(kModule) + ": not a map keyed by buff id");
    return;
  }
  for (const auto& [key, row] : map.entries()) {
    // The reader is named after the map key, so a problem can be traced even when `buffId` itself
    // cannot be read.
    RowReader r(std::string(kModule) + " key \"" + key + "\"", row, problems_);
    BuffRow b;
    b.buffId = r.integer("buffId");
    b.name = r.textOr("name", "");
    b.showPriority = r.integer("showPriority");
    if (!r.ok()) continue;
    if (parseIdKey(key) != b.buffId) {
      r.problem("`buffId` " + std::to_string(b.buffId) + " differs from its key");
      continue;
    }
    // std::move is only a cast, so b.buffId can still be read as the key before the assignment
    // empties `b`.
    byId_[b.buffId] = std::move(b);
  }
}

std::optional<std::int64_t> BuffTable::getShowPriorityByBuffId(std::int64_t buffId) const {
  auto it = byId_.find(buffId);
  // Nothing instead of 0, so that sorting can tell a missing row from a real priority of 0.
  if (it == byId_.end()) return std::nullopt;
  return it->second.showPriority;
}

void BuffTable::sortForSettlement(std::vector<SettledBuff>& buffs) const {
  auto rank = [&](const SettledBuff& b) {
    auto p = getShowPriorityByBuffId(b.buffId);
    // Pairs compare by their first part, then their second: a buff in effect with priority 5 is
    // {0, 5} and comes before one not in effect with priority 1, {1, 1}. INT64_MAX puts a buff
    // without a row at the end of its own group.
    return std::pair{b.inEffect ? 0 : 1, p ? *p : INT64_MAX};
  };
  // Stable, so buffs of equal rank keep the order in which they came in.
  std::stable_sort(buffs.begin(), buffs.end(),
                   [&](const SettledBuff& a, const SettledBuff& b) { return rank(a) < rank(b); });
}

BuffPropsTable::BuffPropsTable(const Value& rows) {
  forEachRow(kModule, rows, problems_, [&](RowReader& r, std::size_t) {
    const auto itemId = r.integer("itemId");
    const Value& list = r.raw("actionList");
    if (!r.ok()) return;
    std::vector<BuffAction> actions;
    for (const auto& a : list.items()) {
      if (!a.isList() || a.size() != 3 || !a[0].isInt() || !a[1].isString() || !a[2].isInt() ||
          (a[1].str() != "+" && a[1].str() != "=")) {
        r.problem("`actionList` holds an entry that is not {buff id, \"+\" or \"=\", amount}");
        // One bad entry drops the whole row; nothing is stored until every entry has passed.
        return;
      }
      actions.push_back({a[0].asInt(), a[1].str(), a[2].asInt()});
    }
    if (!list.isList() || actions.empty()) {
      r.problem("`actionList` is not a list of actions");
      return;
    }
    // A later row for the same item replaces the earlier one.
    actions_[itemId] = std::move(actions);
  });
}

}  // namespace mj::excel
