/*
 * Turns the raw hint sheets into typed rows and answers which hints a game may show. The
 * constructors read row by row through a RowReader, leave out a row that breaks a rule and note
 * why in `problems_`; `load` feeds them the shared table and logs those notes. Lookups then work
 * on the parsed rows alone, by position, since row n has to carry id n. What they return points
 * into the table object, so it must not outlive it.
 */
#include "app/configs/fromExcel/GameToastTables.h"

#include <algorithm>

#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/RowReader.h"

namespace mj::excel {
namespace {

// Appends the parsed conditions to `out`; an absent column counts as success and leaves `out`
// empty. On false, `out` may already hold the conditions before the bad one, so the caller has to
// drop the whole row.
bool readConditions(RowReader& r, std::string_view column, std::vector<HintCondition>& out) {
  const Value& list = r.raw(column);
  if (list.isAbsent()) return true;
  if (!list.isList()) {
    r.problem("column `" + std::string(column) + "` is not a list of conditions");
    return false;
  }
  for (const auto& c : list.items()) {
    const bool argOk = c.size() < 4 || c[3].isInt();
    if (!c.isList() || c.size() < 3 || c.size() > 4 || !c[0].isInt() || !c[1].isInt() || !c[2].isBool() || !argOk) {
      r.problem("column `" + std::string(column) + "` holds a condition that is not {who, id, expected[, argument]}");
      return false;
    }
    HintCondition h;
    h.who = c[0].asInt();
    h.conditionId = c[1].asInt();
    h.expected = c[2].asBool();
    // With three elements the argument stays unset, which differs from 0: {1, 5, true} has none,
    // {1, 5, true, 2} has 2.
    if (c.size() == 4) h.argument = c[3].asInt();
    out.push_back(h);
  }
  return true;
}

// An absent list accepts any value, while a present but empty one accepts nothing.
bool contains(const std::optional<std::vector<std::int64_t>>& list, std::int64_t v) {
  return !list || std::find(list->begin(), list->end(), v) != list->end();
}

}  // namespace

bool HintRow::offeredIn(std::int64_t modeType, std::int64_t gameType) const {
  return contains(modeTypeList, modeType) && contains(gameTypeList, gameType);
}

GameToastTable GameToastTable::load() {
  GameToastTable t(table(kModule));
  logProblems(t.problems());
  return t;
}

GameToastTable::GameToastTable(const Value& rows) {
  forEachRow(kModule, rows, problems_, [&](RowReader& r, std::size_t n) {
    HintRow h;
    h.id = r.integer("id");
    h.name = r.textOr("name", "");
    h.content = r.text("content");
    h.seq = r.integer("seq");
    h.showEventId = r.integer("showEventId");
    h.hideEventId = r.integerOr("hideEventId", 0);
    const auto times = r.numbers("showTime");
    h.eachGameLimit = r.integer("eachGameLimit");
    h.newUserTimes = r.integer("newUserTimes");
    h.returnUserTimes = r.integerOr("returnUserTimes", 0);
    // The `has` test keeps a missing column as "no restriction"; reading it regardless would set
    // the optional and so restrict the hint.
    if (r.has("modeTypeList")) h.modeTypeList = r.integers("modeTypeList");
    if (r.has("gameTypeList")) h.gameTypeList = r.integers("gameTypeList");
    if (!readConditions(r, "showConditionList", h.showConditionList) ||
        !readConditions(r, "hideConditionList", h.hideConditionList))
      return;
    if (!r.ok()) return;
    // Checked after `r.ok()`, so `times` is examined only for a row whose columns were read
    // without a problem. Equal bounds pass: [3, 3] is a fixed time.
    if (times.size() != 2 || times[0] > times[1]) {
      r.problem("`showTime` is not [minimum, maximum]");
      return;
    }
    h.minShowTime = times[0];
    h.maxShowTime = times[1];
    // Debug panels index the table by id, so row n must be hint n.
    if (h.id != static_cast<std::int64_t>(n)) {
      r.problem("hint " + std::to_string(h.id) + " out of place");
      return;
    }
    rows_.push_back(std::move(h));
  });
}

const HintRow* GameToastTable::find(std::int64_t id) const {
  // Ids start at 1 and the vector at 0, so hint 5 sits at index 4.
  if (id < 1 || id > static_cast<std::int64_t>(rows_.size())) return nullptr;
  const HintRow& h = rows_[static_cast<std::size_t>(id - 1)];
  // A row left out while loading moves the later ones forward, so the id is compared again: a
  // shifted slot gives null, not another hint's row.
  return h.id == id ? &h : nullptr;
}

std::vector<const HintRow*> GameToastTable::hintsFor(std::int64_t modeType, std::int64_t gameType) const {
  std::vector<const HintRow*> out;
  for (const auto& h : rows_) {
    if (h.offeredIn(modeType, gameType)) out.push_back(&h);
  }
  // std::sort does not keep the order of equal elements; the id breaks ties, so hints 9 and 4 with
  // the same `seq` come out as 4, 9.
  std::sort(out.begin(), out.end(),
            [](const HintRow* a, const HintRow* b) { return a->seq != b->seq ? a->seq < b->seq : a->id < b->id; });
  return out;
}

// With nothing stored the count starts from `newUserTimes`. For a returning player
// `returnUserTimes` is a floor, not an addition: with a floor of 3, a stored 0 becomes 3 and a
// stored 5 stays 5.
std::int64_t GameToastTable::lifetimeCount(const HintRow& row, std::optional<std::int64_t> stored,
                                           bool returningPlayer) {
  const std::int64_t left = stored ? *stored : row.newUserTimes;
  return returningPlayer ? std::max(left, row.returnUserTimes) : left;
}

GameToastConditionTable GameToastConditionTable::load() {
  GameToastConditionTable t(table(kModule));
  logProblems(t.problems());
  return t;
}

GameToastConditionTable::GameToastConditionTable(const Value& rows) {
  forEachRow(kModule, rows, problems_, [&](RowReader& r, std::size_t n) {
    const auto id = r.integer("id");
    auto fun = r.text("funName");
    r.textOr("name", "");
    if (!r.ok()) return;
    if (id != static_cast<std::int64_t>(n)) {
      r.problem("condition " + std::to_string(id) + " out of place");
      return;
    }
    tests_.push_back(std::move(fun));
  });
}

std::optional<std::string_view> GameToastConditionTable::testOf(std::int64_t id) const {
  if (id < 1 || id > static_cast<std::int64_t>(tests_.size())) return std::nullopt;
  const std::string& fun = tests_[static_cast<std::size_t>(id - 1)];
  // A row may name a test that the checker does not know; it is kept in the table but answered
  // here like a missing id.
  if (std::find(kKnownTests.begin(), kKnownTests.end(), fun) == kKnownTests.end()) return std::nullopt;
  // The view refers to the string held in `tests_`, so it is valid only while this table lives.
  return std::string_view(fun);
}

// Gives the ids in sheet order. A repeated id is reported and its first occurrence stays, so the
// result holds no duplicates.
std::vector<std::int64_t> codeTableIds(std::string_view module, const Value& rows, Problems& problems) {
  std::vector<std::int64_t> ids;
  forEachRow(module, rows, problems, [&](RowReader& r, std::size_t) {
    const auto id = r.integer("id");
    r.text("name");
    if (!r.ok()) return;
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) {
      r.problem("id " + std::to_string(id) + " appears twice");
      return;
    }
    ids.push_back(id);
  });
  return ids;
}

}  // namespace mj::excel
