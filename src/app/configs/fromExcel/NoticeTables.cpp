/*
 * Turns five config tables into typed rows and answers lookups on them. Each constructor hands its
 * rows to forEachRow with a callback that reads and checks the columns; a row that fails is left
 * out while the rest stay usable, and load() logs the problems collected on the way. The marquee
 * table alone rewrites its rows after loading, on each successful lookup. Push rows pass through
 * two stages: plan() lays out the notifications, then toSchedule() filters them against the time
 * and the finished tasks.
 */
#include "app/configs/fromExcel/NoticeTables.h"

#include <algorithm>
#include <cstdio>

#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/RowReader.h"
#include "app/configs/fromExcel/TableText.h"
#include "app/utils/Log.h"

namespace mj::excel {

AdFrameRow::Caption AdFrameRow::nativeCaption(std::int64_t awardGold) const {
  Caption c;
  c.pre = preTip;
  // A midTip hides the award altogether. Without one, an award of 500 gives the middle "500" with
  // middleIsGold set, and an award of 0 is still shown, as "0".
  if (!midTip.empty()) {
    c.middle = midTip;
  } else {
    c.middle = std::to_string(awardGold);
    c.middleIsGold = true;
  }
  c.last = lastTip;
  return c;
}

std::optional<std::string> AdFrameRow::interstitialCaption(std::int64_t awardGold) const {
  if (awardGold <= 0 || interstitialTip.empty()) return std::nullopt;
  // The format is the table's: only its one "%d" is replaced, nothing is passed to printf.
  const auto at = interstitialTip.find("%d");
  if (at == std::string::npos) return interstitialTip;
  // Filled in on a copy, so the row keeps its placeholder for the next call. With 500, "get %d
  // coins" becomes "get 500 coins"; a second "%d" would stay as plain text.
  std::string out = interstitialTip;
  out.replace(at, 2, std::to_string(awardGold));
  return out;
}

AdFrameTable AdFrameTable::load() {
  AdFrameTable t(table(kModule));
  logProblems(t.problems());
  return t;
}

AdFrameTable::AdFrameTable(const Value& rows) {
  forEachRow(kModule, rows, problems_, [&](RowReader& r, std::size_t) {
    AdFrameRow a;
    a.id = r.integer("id");
    a.name = r.textOr("name", "");
    a.icon = r.textOr("icon", "");
    a.nativeTitle = r.textOr("nativeTitle", "");
    a.preTip = r.textOr("preTip", "");
    a.midTip = r.textOr("midTip", "");
    a.lastTip = r.textOr("lastTip", "");
    a.interstitialTitle = r.textOr("interstitialTitle", "");
    a.interstitialTip = r.textOr("interstitialTip", "");
    if (!r.ok()) return;
    // find() sees the rows kept so far, so the first row of a position wins and later ones are
    // refused.
    if (find(a.id)) {
      r.problem("position " + std::to_string(a.id) + " appears twice");
      return;
    }
    rows_.push_back(std::move(a));
  });
}

const AdFrameRow* AdFrameTable::find(std::int64_t positionId) const {
  for (const auto& a : rows_) {
    if (a.id == positionId) return &a;
  }
  return nullptr;
}

std::int64_t AdFrameTable::awardGold(const Value& serverItems) {
  std::int64_t gold = 0;
  for (const auto& e : serverItems.items()) {
    // Several entries of item 101 add up: counts of 200 and 300 give 500. A list without that item
    // gives 0, for which interstitialCaption returns nothing.
    if (e["id"].asInt() == 101) gold += e["count"].asInt();
  }
  return gold;
}

MarqueeTable MarqueeTable::load() {
  // Takes tableCopy where the other tables here take table(), because getMarqueeRealData writes
  // into the rows.
  MarqueeTable t(tableCopy(kModule));
  logProblems(t.problems());
  return t;
}

namespace {

// Checks the shapes conditionsHold relies on, so that it can compare without testing types again.
// An absent column is accepted and sets no condition; `values` only has to be a map, since its
// entries are compared one to one.
bool checkConditionColumns(RowReader& r) {
  for (const char* column : {"ranges", "lists", "values"}) {
    const Value& c = r.raw(column);
    if (c.isAbsent()) continue;
    if (!c.isMap()) {
      r.problem("`" + std::string(column) + "` is not a record of fields");
      return false;
    }
    for (const auto& [field, test] : c.entries()) {
      const bool isList = test.isList() && !test.empty();
      // Starts from isList so that an empty list, whose loop finds nothing to object to, does not
      // pass as a list of numbers.
      bool numbers = isList;
      for (const auto& v : test.items()) numbers = numbers && v.isNumber();
      if (std::string_view(column) == "ranges" && !numbers) {
        r.problem("range of `" + field + "` is not a list of numbers");
        return false;
      }
      if (std::string_view(column) == "lists" && !isList) {
        r.problem("list of `" + field + "` is empty or not a list");
        return false;
      }
    }
  }
  return true;
}

}  // namespace

MarqueeTable::MarqueeTable(Value rows) : rows_(std::move(rows)) {
  Value kept = Value::list();
  forEachRow(kModule, rows_, problems_, [&](RowReader& r, std::size_t n) {
    const auto id = r.integer("id");
    // The results of these two reads are dropped; they are made for the check by r.ok() below.
    r.textOr("name", "");
    r.text("format");
    if (!r.ok() || !checkConditionColumns(r)) return;
    if (byId_.contains(id)) {
      r.problem("rule " + std::to_string(id) + " appears twice");
      return;
    }
    Value row = rows_.at(n - 1);
    // getMarqueeRealData overwrites `format` with the filled line, so the template needs a column
    // of its own to be filled again the next time.
    row.set("tplFormat", row["format"]);
    // The size before the push is the index the row is about to get. It can differ from n - 1 once
    // an earlier row has been refused.
    byId_[id] = kept.size();
    kept.push(std::move(row));
  });
  // Replaced only after the loop, which still reads the old rows_. From here on no row is added or
  // removed, so the indexes in byId_ stay right.
  rows_ = std::move(kept);
}

bool MarqueeTable::conditionsHold(const Value& row, const Value& fields) {
  for (const auto& [field, range] : row["ranges"].entries()) {
    const auto v = fields[field].toNumber();
    // A field that does not give a number fails the rule; it is not taken as 0.
    if (!v) return false;
    const auto& bounds = range.items();
    // Three or more numbers are a set, not an interval: {1, 5, 9} admits 5 but not 6, while {1, 9}
    // admits both, ends included.
    if (bounds.size() > 2) {
      if (std::none_of(bounds.begin(), bounds.end(), [&](const Value& b) { return b.asDouble() == *v; })) return false;
      continue;
    }
    if (bounds.empty() || *v < bounds[0].asDouble()) return false;
    if (bounds.size() == 2 && *v > bounds[1].asDouble()) return false;
  }
  for (const auto& [field, list] : row["lists"].entries()) {
    const Value& v = fields[field];
    if (std::none_of(list.items().begin(), list.items().end(), [&](const Value& e) { return looselyEqual(v, e); }))
      return false;
  }
  for (const auto& [field, expected] : row["values"].entries()) {
    if (!looselyEqual(fields[field], expected)) return false;
  }
  return true;
}

// Returns a pointer into the table itself. The next successful call for the same rule rewrites
// `format` in that row, so a caller that needs the earlier line must copy it first. When a
// condition fails, the row is left as it was.
const Value* MarqueeTable::getMarqueeRealData(std::int64_t ruleId, const Value& fields) {
  auto it = byId_.find(ruleId);
  if (it == byId_.end()) {
    print_manager(kNotFound);
    return nullptr;
  }
  Value& row = rows_.mutableItems()[it->second];
  if (!conditionsHold(row, fields)) return nullptr;
  row.set("format", fillPlaceholders(row["tplFormat"].str(), fields));
  return &row;
}

std::string MarqueeTable::clientLine(std::string_view format) {
  std::string out;
  out.reserve(format.size() + 8);
  for (std::size_t i = 0; i < format.size();) {
    // Matches the bare letters, so opening and closing tags change alike: "<div>a</div>" becomes
    // "<div1>a</div1>". Run the conversion once per line, as a second pass would make "div11".
    if (format.compare(i, 3, "div") == 0) {
      out += "div1";
      i += 3;
    } else {
      out += format[i++];
    }
  }
  return out;
}

std::optional<std::int64_t> PushTable::parseTime(std::string_view text) {
  int h = 0, m = 0;
  char tail = 0;
  if (text.size() < 3 || text.size() > 5) return std::nullopt;
  const std::string s(text);
  // The trailing %c catches leftover text: "20:08" fills two fields and passes, "8:05x" fills
  // three and is refused. The result for "20:08" is 2008, which plan() takes apart again with /
  // 100 and % 100.
  if (std::sscanf(s.c_str(), "%d:%d%c", &h, &m, &tail) != 2 || h < 0 || h > 23 || m < 0 || m > 59) return std::nullopt;
  return h * 100 + m;
}

PushTable PushTable::load() {
  PushTable t(table(kModule));
  logProblems(t.problems());
  return t;
}

PushTable::PushTable(const Value& rows) {
  forEachRow(kModule, rows, problems_, [&](RowReader& r, std::size_t) {
    PushRow p;
    p.id = r.integer("id");
    p.title = r.text("title");
    p.content = r.text("content");
    p.style = r.integerOr("style", 1);
    p.priority = r.integerOr("priority", 1);
    const auto days = r.integers("days");
    const Value& times = r.raw("times");
    if (!r.ok()) return;
    // Accepts one day, or two in ascending order, counted from 1. A single day becomes both
    // firstDay and lastDay, which plan() uses to tell it from a range.
    if (days.empty() || days.size() > 2 || days.front() < 1 || (days.size() == 2 && days[1] < days[0])) {
      r.problem("`days` is not one day or a range of days");
      return;
    }
    p.firstDay = days.front();
    p.lastDay = days.back();
    for (const auto& t : times.items()) {
      auto hm = t.isString() ? parseTime(t.str()) : std::nullopt;
      if (!hm) {
        // One bad time drops the whole row, not just that time.
        r.problem("`times` holds a time that is not \"HH:MM\"");
        return;
      }
      p.minutesOfDay.push_back(*hm);
    }
    if (p.minutesOfDay.empty()) {
      r.problem("`times` is empty");
      return;
    }
    rows_.push_back(std::move(p));
  });
}

std::vector<PlannedNotification> PushTable::plan(std::int64_t todayStart, std::int64_t registerDay) const {
  std::vector<PlannedNotification> out;
  for (const auto& p : rows_) {
    // A range starts at today at the earliest; a single day is planned as it is.
    const std::int64_t from = p.firstDay == p.lastDay ? p.firstDay : std::max(p.firstDay, registerDay);
    // On day 3, a range of days 1 to 5 gives offsets 0, 1 and 2, and a range that ended before
    // today gives nothing. A single day already past gets a negative offset and so a past fire
    // time, which toSchedule() removes.
    for (std::int64_t d = from; d <= p.lastDay; ++d) {
      for (auto hm : p.minutesOfDay) {
        PlannedNotification n;
        n.index = static_cast<std::int64_t>(out.size()) + 1;
        n.pushId = p.id;
        n.style = p.style;
        n.priority = p.priority;
        n.title = p.title;
        n.content = p.content;
        n.dayOffset = d - registerDay;
        // For offset 1 and 20:08 this adds 86400 + 72000 + 480 seconds to todayStart.
        n.fireTime = todayStart + n.dayOffset * 86400 + (hm / 100) * 3600 + (hm % 100) * 60;
        out.push_back(std::move(n));
      }
    }
  }
  return out;
}

std::vector<PlannedNotification> PushTable::toSchedule(std::vector<PlannedNotification> planned, std::int64_t now,
                                                       bool redPacketDone, bool phoneCreditDone) {
  std::vector<PlannedNotification> kept;
  for (auto& n : planned) {
    // Past and finished reminders go before the comparison by fire time, so that they cannot push
    // out one that is still due.
    if (n.fireTime <= now) continue;
    // Only today's reminders are dropped as done; those of later days stay in the schedule.
    if (n.dayOffset == 0 && ((n.style == 1 && redPacketDone) || (n.style == 2 && phoneCreditDone))) continue;
    // A replacement takes the slot of the one it beats, so the list keeps the order in which fire
    // times first appeared. With priorities 2, 1, 1 at one time, the third is kept.
    auto same =
        std::find_if(kept.begin(), kept.end(), [&](const PlannedNotification& k) { return k.fireTime == n.fireTime; });
    if (same == kept.end()) {
      kept.push_back(std::move(n));
    } else if (n.priority <= same->priority) {
      *same = std::move(n);
    }
  }
  return kept;
}

ExchangeCodeTable ExchangeCodeTable::load() {
  ExchangeCodeTable t(table(kModule));
  logProblems(t.problems());
  return t;
}

ExchangeCodeTable::ExchangeCodeTable(const Value& rows) {
  forEachRow(kModule, rows, problems_, [&](RowReader& r, std::size_t) {
    const auto id = r.integer("id");
    ExchangeCodeHelp h{r.text("title"), r.text("content")};
    if (!r.ok()) return;
    if (byId_.contains(id)) {
      r.problem("id " + std::to_string(id) + " appears twice");
      return;
    }
    byId_[id] = std::move(h);
  });
}

std::optional<ExchangeCodeHelp> ExchangeCodeTable::helpFor(const Value& activityId,
                                                           std::string_view companyName) const {
  const auto id = activityId.toNumber();
  if (!id) return std::nullopt;
  auto it = byId_.find(static_cast<std::int64_t>(*id));
  // The cast cuts off a fraction, so 3.5 would find row 3; comparing the key with the original
  // number refuses it.
  if (it == byId_.end() || static_cast<double>(it->first) != *id) return std::nullopt;
  // A copy, so the company name of one call does not stay in the table for the next.
  ExchangeCodeHelp h = it->second;
  h.content = fillPlaceholders(h.content, Value::map({{"companyName", Value(companyName)}}));
  return h;
}

SettingTabTable SettingTabTable::load() {
  SettingTabTable t(table(kModule));
  logProblems(t.problems());
  return t;
}

SettingTabTable::SettingTabTable(const Value& rows) {
  forEachRow(kModule, rows, problems_, [&](RowReader& r, std::size_t) {
    SettingTab t;
    t.tid = r.integer("tid");
    t.seq = r.integerOr("seq", 0);
    t.name = r.text("name");
    if (!r.ok()) return;
    // Tab numbers must be unique for find() to be unambiguous; the first row of a number is kept.
    if (find(t.tid)) {
      r.problem("tab " + std::to_string(t.tid) + " appears twice");
      return;
    }
    tabs_.push_back(std::move(t));
  });
}

const SettingTab* SettingTabTable::find(std::int64_t tid) const {
  for (const auto& t : tabs_) {
    if (t.tid == tid) return &t;
  }
  return nullptr;
}

}  // namespace mj::excel
