/*
 * Reads task, tip, title and special-point rows into typed members and answers lookups on them.
 * Each load fetches its table, lets the constructor do the reading and logs the problems the
 * constructor gathered. A row is stored only if its reader is still ok after the checks, so
 * lookups see accepted rows alone. Where an id or count repeats, the first accepted row stays. The
 * title load also edits the shared table before reading it.
 */
#include "app/configs/fromExcel/DailyTables.h"

#include <algorithm>

#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/RowReader.h"

namespace mj::excel {

TaskTable TaskTable::load() {
  TaskTable t(table(kModule));
  logProblems(t.problems());
  return t;
}

TaskTable::TaskTable(const Value& rows) {
  forEachRow(kModule, rows, problems_, [&](RowReader& r, std::size_t) {
    TaskRow t;
    t.id = r.integer("id");
    t.content = r.text("content");
    t.maxProgress = r.integer("maxProgress");
    t.items = readItemCounts(r, "items");
    t.actionId = r.integerOr("actionId", 0);
    t.params = r.raw("params");
    t.isSpecial = r.booleanOr("isSpecial", false);
    t.priority = r.integerOr("priority", 0);
    t.weight = r.integerOr("weight", 0);
    t.icon = r.textOr("icon", "");
    t.mode = r.integerOr("mode", 0);
    t.taskContent = r.textOr("taskContent", "");
    // An absent `params` passes; one that is present has to be a map.
    if (!t.params.isAbsent() && !t.params.isMap()) r.problem("`params` is not a record");
    if (!r.ok()) return;
    if (t.maxProgress < 1) r.problem("`maxProgress` below 1");
    // find sees only the rows stored so far, so of two rows with one id the earlier stays and the
    // later is refused.
    if (find(t.id)) r.problem("task " + std::to_string(t.id) + " appears twice");
    if (r.ok()) rows_.push_back(std::move(t));
  });
}

// The pointer leads into rows_, so it must not outlive the table.
const TaskRow* TaskTable::find(std::int64_t id) const {
  for (const auto& t : rows_) {
    if (t.id == id) return &t;
  }
  return nullptr;
}

// Ids without a row are dropped silently and repeats are kept: with rows 1, 2 and 3, the list 3,
// 9, 3 gives 3, 3.
std::vector<std::int64_t> TaskTable::known(const std::vector<std::int64_t>& serverIds) const {
  std::vector<std::int64_t> out;
  for (auto id : serverIds) {
    if (find(id)) out.push_back(id);
  }
  return out;
}

TipTable TipTable::load() {
  TipTable t(table(kModule));
  logProblems(t.problems());
  return t;
}

TipTable::TipTable(const Value& rows) {
  forEachRow(kModule, rows, problems_, [&](RowReader& r, std::size_t) {
    // Read for its check alone: the value is not kept, but a row without a usable id is refused
    // below.
    r.integer("id");
    auto content = r.text("content");
    if (r.ok()) contents_.push_back(std::move(content));
  });
}

const std::string* TipTable::randomTip(Random& rng) const {
  if (contents_.empty()) return nullptr;
  // uniformInt includes both ends, hence the size less 1; with an empty list that bound would be
  // -1, which the test above rules out.
  return &contents_[static_cast<std::size_t>(uniformInt(0, static_cast<std::int64_t>(contents_.size()) - 1, rng))];
}

// Takes out every occurrence of the id. Rows that are not maps, or whose `achievements` is not a
// list, are left as they are for the constructor to judge.
void TitleTable::removeAchievement(Value& rows, std::int64_t achievementId) {
  for (auto& row : rows.mutableItems()) {
    if (!row.isMap() || !row["achievements"].isList()) continue;
    auto& list = row.slot("achievements").mutableItems();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const Value& v) { return v.isInt() && v.asInt() == achievementId; }),
               list.end());
  }
}

TitleTable TitleTable::load(bool bindPhoneOpen) {
  Value& shared = mutableTable(kModule);
  // Has to come before the construction, because the constructor copies each list into its row and
  // would keep 603.
  if (!bindPhoneOpen) removeAchievement(shared, kBindPhoneAchievement);
  TitleTable t(shared);
  logProblems(t.problems());
  return t;
}

TitleTable::TitleTable(const Value& rows) {
  forEachRow(kModule, rows, problems_, [&](RowReader& r, std::size_t) {
    TitleRow t;
    t.id = r.integer("id");
    t.name = r.text("name");
    t.achievements = r.integers("achievements");
    t.icon = r.textOr("icon", "");
    if (!r.ok()) return;
    if (find(t.id)) {
      r.problem("title " + std::to_string(t.id) + " appears twice");
      return;
    }
    rows_.push_back(std::move(t));
  });
}

// Follows the order of the rows, not the size of the ids: ids 7, 2, 5 make 7 the default.
std::optional<std::int64_t> TitleTable::defaultTitleId() const {
  if (rows_.empty()) return std::nullopt;
  return rows_.front().id;
}

std::string TitleTable::nameOf(std::int64_t id) const {
  const TitleRow* t = find(id);
  return t ? t->name : std::string(kNoTitleName);
}

const TitleRow* TitleTable::find(std::int64_t id) const {
  for (const auto& t : rows_) {
    if (t.id == id) return &t;
  }
  return nullptr;
}

bool TitleTable::isComplete(std::int64_t id, const std::function<bool(std::int64_t)>& rewarded) const {
  const TitleRow* t = find(id);
  if (!t) return false;
  // all_of over an empty list is true, so a title that asks for nothing is complete, while an
  // unknown id has already returned false.
  return std::all_of(t->achievements.begin(), t->achievements.end(), [&](std::int64_t a) { return rewarded(a); });
}

SpecialPointTable SpecialPointTable::load(std::string_view module) {
  SpecialPointTable t(table(module), module);
  logProblems(t.problems());
  return t;
}

SpecialPointTable::SpecialPointTable(const Value& rows, std::string_view module) {
  forEachRow(module, rows, problems_, [&](RowReader& r, std::size_t) {
    const auto count = r.integer("count");
    Row row;
    row.two = r.integer("two");
    row.four = r.integer("four");
    // The RaVarav column is written `sichuan` in the sheets; a `ravarav` column wins when present.
    row.ravarav = r.has("ravarav") ? r.integer("ravarav") : r.integer("sichuan");
    row.ziyise = r.integer("ziyise");
    if (!r.ok()) return;
    if (byCount_.contains(count)) {
      r.problem("count " + std::to_string(count) + " appears twice");
      return;
    }
    byCount_[count] = row;
  });
}

// Only game types 1 and 2 look at honoursOneSuit: type 3 gives kRavarav with either value.
SpecialPointTable::Column SpecialPointTable::columnFor(std::int64_t gameType, bool honoursOneSuit) {
  if (gameType == 1) return honoursOneSuit ? Column::kZiyise : Column::kTwo;
  if (gameType == 2) return honoursOneSuit ? Column::kZiyise : Column::kFour;
  return Column::kRavarav;
}

std::optional<std::int64_t> SpecialPointTable::threshold(std::int64_t wallCount, Column column) const {
  // The wall count must match a row exactly; there is no fallback to the nearest count.
  auto it = byCount_.find(wallCount);
  if (it == byCount_.end()) return std::nullopt;
  const Row& row = it->second;
  std::int64_t v = 0;
  switch (column) {
    case Column::kTwo: v = row.two; break;
    case Column::kFour: v = row.four; break;
    case Column::kRavarav: v = row.ravarav; break;
    case Column::kZiyise: v = row.ziyise; break;
  }
  if (v < 1) return std::nullopt;
  return v;
}

}  // namespace mj::excel
