/*
 * Turns four configuration tables into typed rows and answers lookups, tab ordering and weighted
 * draws on them. A `load` fetches the module's rows, passes them to the constructor and logs the
 * problems collected there. The constructor reads each row through a RowReader and stores it once
 * its checks pass, so a refused row leaves a problem behind while the rows around it still load.
 * The lookups and draws then work on the stored rows without changing them.
 */
#include "app/configs/fromExcel/LiveOpsTables.h"

#include <algorithm>

#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/RowReader.h"

namespace mj::excel {

AchievementTable AchievementTable::load() {
  AchievementTable t(table(kModule));
  logProblems(t.problems());
  return t;
}

AchievementTable::AchievementTable(const Value& rows) {
  forEachRow(kModule, rows, problems_, [&](RowReader& r, std::size_t) {
    AchievementRow a;
    a.id = r.integer("id");
    a.type = r.integer("type");
    a.name = r.text("name");
    a.content = r.textOr("content", "");
    a.icon = r.textOr("icon", "");
    a.maxProgress = r.integer("maxProgress");
    a.items = readItemCounts(r, "items");
    a.actionId = r.integerOr("actionId", 0);
    a.params = r.raw("params");
    // `raw` hands the value over whatever its type, so the shape is checked here. An absent
    // `params` passes.
    if (!a.params.isAbsent() && !a.params.isMap()) r.problem("`params` is not a record");
    if (!r.ok()) return;
    // The first accepted row of an id stays. `find` sees stored rows only, so an earlier row that
    // was refused does not count as a duplicate.
    if (find(a.id)) {
      r.problem("achievement " + std::to_string(a.id) + " appears twice");
      return;
    }
    rows_.push_back(std::move(a));
  });
}

// Returns a pointer into `rows_`, which must not be used after the table is gone.
const AchievementRow* AchievementTable::find(std::int64_t id) const {
  for (const auto& a : rows_) {
    if (a.id == id) return &a;
  }
  return nullptr;
}

LocalActivityTable LocalActivityTable::load() {
  LocalActivityTable t(table(kModule));
  logProblems(t.problems());
  return t;
}

LocalActivityTable::LocalActivityTable(const Value& rows) {
  forEachRow(kModule, rows, problems_, [&](RowReader& r, std::size_t) {
    LocalActivityRow a;
    a.id = r.integer("id");
    a.name = r.text("name");
    a.seq = r.integer("seq");
    // Stays empty when the column is absent, because `placeOf` tests for presence and 0 is a
    // possible place.
    if (r.has("reverseSeq")) a.reverseSeq = r.integer("reverseSeq");
    a.tabIcon = r.textOr("tabIcon", "");
    a.isNeedRedPoint = r.booleanOr("isNeedRedPoint", false);
    a.timeStr = r.textOr("timeStr", "");
    r.booleanOr("isNeedPlay", false);
    if (!r.ok()) return;
    if (find(a.id)) {
      r.problem("activity " + std::to_string(a.id) + " appears twice");
      return;
    }
    rows_.push_back(std::move(a));
  });
}

const LocalActivityRow* LocalActivityTable::find(std::int64_t id) const {
  for (const auto& a : rows_) {
    if (a.id == id) return &a;
  }
  return nullptr;
}

// The ids are fixed here: giving another activity a `reverseSeq` in the table does not make it
// move until its id joins this list.
bool LocalActivityTable::switchesPlace(std::int64_t activityId) {
  constexpr std::array<std::int64_t, 7> kSwitching = {1000015, 1000019, 1000020, 1000022, 1000023, 1000024, 1000025};
  return std::find(kSwitching.begin(), kSwitching.end(), activityId) != kSwitching.end();
}

// With seq 3 and reverseSeq 12, activity 1000019 stands at 12 when it has nothing for the player
// and at 3 otherwise. An id that does not switch stays at 3 either way.
std::int64_t LocalActivityTable::placeOf(const LocalActivityRow& row, bool hasSomethingForPlayer) {
  if (!hasSomethingForPlayer && row.reverseSeq && switchesPlace(row.id)) return *row.reverseSeq;
  return row.seq;
}

void LocalActivityTable::sortTabs(std::vector<ActivityTab>& tabs) {
  std::sort(tabs.begin(), tabs.end(), [](const ActivityTab& a, const ActivityTab& b) {
    // std::sort may reorder equal elements, so the id decides ties and keeps the tab order
    // repeatable.
    return a.place != b.place ? a.place < b.place : a.id < b.id;
  });
}

SignRedTable SignRedTable::load() {
  SignRedTable t(table(kModule));
  logProblems(t.problems());
  return t;
}

SignRedTable::SignRedTable(const Value& rows) {
  forEachRow(kModule, rows, problems_, [&](RowReader& r, std::size_t n) {
    SignRedDay d;
    d.day = r.integer("day");
    d.name = r.text("name");
    d.ver = r.integerOr("ver", 0);
    d.hasRed = r.booleanOr("hasRed", false);
    d.isDouble = r.booleanOr("double", false);
    d.items = readItemCounts(r, "items");
    d.bgName = r.textOr("bgName", "");
    if (!r.ok()) return;
    if (d.day != static_cast<std::int64_t>(n)) {
      r.problem("day " + std::to_string(d.day) + " out of place");
      return;
    }
    days_.push_back(std::move(d));
  });
  // A short table is reported but keeps its rows; `day` answers null beyond them.
  if (days_.size() < static_cast<std::size_t>(kDays))
    problems_.push_back(std::string(kModule) + ": fewer than seven days");
}

const SignRedDay* SignRedTable::day(std::int64_t n) const {
  // The range is tested before the cast, since n = 0 would otherwise wrap to a huge index.
  if (n < 1 || n > kDays || n > static_cast<std::int64_t>(days_.size())) return nullptr;
  return &days_[static_cast<std::size_t>(n - 1)];
}

std::int64_t SignRedTable::claimVer() const { return days_.empty() ? 0 : days_.front().ver; }

bool SignRedTable::isDoubleDay(std::int64_t today) const {
  const SignRedDay* d = day(today);
  return d && d->isDouble;
}

// The claimed bit is tested first, so a claimed today reads kClaimed, not kToday. With today 3 and
// status word 5 (bits 0 and 2), the result is {0, -1, 0, 2, 2, 2, 2}.
std::array<int, 7> SignRedTable::dayStatuses(std::int64_t today, std::int64_t statusWord) {
  std::array<int, 7> out{};
  for (std::int64_t n = 1; n <= kDays; ++n) {
    int& s = out[static_cast<std::size_t>(n - 1)];
    if ((statusWord >> (n - 1)) & 1) s = kClaimed;
    else if (n < today) s = kMissed;
    else if (n == today) s = kToday;
    else s = kToCome;
  }
  return out;
}

ReliefSingleTable ReliefSingleTable::load() {
  ReliefSingleTable t(table(kModule));
  logProblems(t.problems());
  return t;
}

ReliefSingleTable::ReliefSingleTable(const Value& rows) {
  forEachRow(kModule, rows, problems_, [&](RowReader& r, std::size_t) {
    ReliefAmount a;
    a.id = r.integer("id");
    a.goldCount = r.integer("goldCount");
    a.weight = r.integer("weight");
    a.showWeight = r.integer("showWeight");
    if (!r.ok()) return;
    // An amount of 0 is refused too, so a 0 from the draws can only mean that no row was picked.
    // Weights may be 0.
    if (a.goldCount <= 0 || a.weight < 0 || a.showWeight < 0) r.problem("an amount or weight below 0");
    if (r.ok()) rows_.push_back(a);
  });
}

std::int64_t ReliefSingleTable::drawAward(Random& rng) const {
  auto i = pickWeightedBy(
      rows_, [](const ReliefAmount& a) { return a.weight; }, rng);
  return i ? rows_[*i].goldCount : 0;
}

// Drawn independently of `drawAward`, so it can return the same amount as the award or as an
// earlier box.
std::int64_t ReliefSingleTable::drawShown(Random& rng) const {
  auto i = pickWeightedBy(
      rows_, [](const ReliefAmount& a) { return a.showWeight; }, rng);
  return i ? rows_[*i].goldCount : 0;
}

}  // namespace mj::excel
