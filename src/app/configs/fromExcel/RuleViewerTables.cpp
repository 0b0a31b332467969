/*
 * Builds the rules viewer's tabs and line styles from their tables, and cuts and styles the text
 * of a rules file. Rows are checked one by one through a `RowReader`; a faulty row leaves a
 * problem and is dropped while the rest are kept. The lookups hand out pointers into the vectors
 * filled by the constructors, so those pointers last no longer than the table object they came
 * from.
 */
#include "app/configs/fromExcel/RuleViewerTables.h"

#include <algorithm>

#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/RowReader.h"
#include "app/configs/fromExcel/TableText.h"

namespace mj::excel {

RuleTabTables RuleTabTables::load() {
  Value& tabs = mutableTable(kTabModule);
  Value& content = mutableTable(kContentModule);
  // Sorting comes before reading, so the row numbers in problem messages count the sorted rows,
  // not the order the tables had before.
  sortRowsBySeq(tabs);
  sortRowsBySeq(content);
  RuleTabTables t(tabs, content);
  logProblems(t.problems());
  return t;
}

RuleTabTables::RuleTabTables(const Value& tabs, const Value& contentTabs) {
  forEachRow(kTabModule, tabs, problems_, [&](RowReader& r, std::size_t) {
    RuleTab t;
    t.tid = r.integer("tid");
    t.name = r.text("name");
    t.seq = r.integer("seq");
    // The value is dropped; the call is here for its check, as a `subTid` of the wrong kind
    // refuses the row while an absent one is accepted.
    r.integerOr("subTid", 1);
    t.config = r.text("config");
    if (!r.ok()) return;
    // The file name is joined to a folder path: it must stay a plain name.
    if (t.config.empty() || t.config.find('/') != std::string::npos || t.config.find("..") != std::string::npos) {
      r.problem("`config` is not a plain file name");
      return;
    }
    // The first row with a `tid` wins; a later one is reported and left out, so `find` has one
    // answer for each id.
    if (find(t.tid)) {
      r.problem("tab " + std::to_string(t.tid) + " appears twice");
      return;
    }
    tabs_.push_back(std::move(t));
  });
  forEachRow(kContentModule, contentTabs, problems_, [&](RowReader& r, std::size_t) {
    ContentTab t;
    t.tid = r.integer("tid");
    t.seq = r.integer("seq");
    t.name = r.text("name");
    if (r.ok()) content_.push_back(std::move(t));
  });
  // The constructor can also be called with unsorted tables, so the order by `seq` is set here as
  // well; rows with equal `seq` keep their table order.
  std::stable_sort(tabs_.begin(), tabs_.end(), [](const RuleTab& a, const RuleTab& b) { return a.seq < b.seq; });
  std::stable_sort(content_.begin(), content_.end(),
                   [](const ContentTab& a, const ContentTab& b) { return a.seq < b.seq; });
}

const RuleTab* RuleTabTables::find(std::int64_t tid) const {
  for (const auto& t : tabs_) {
    if (t.tid == tid) return &t;
  }
  return nullptr;
}

std::vector<const ContentTab*> RuleTabTables::contentTabs(bool hasPicturePages) const {
  std::vector<const ContentTab*> out;
  for (const auto& t : content_) {
    if (t.tid == kPictureTabId && !hasPicturePages) continue;
    out.push_back(&t);
  }
  return out;
}

// A requested id without a tab falls through to the last shown one, and that is checked the same
// way. The final 1 is returned without a lookup.
std::int64_t RuleTabTables::openingTab(std::optional<std::int64_t> requested,
                                       std::optional<std::int64_t> lastShown) const {
  if (requested && find(*requested)) return *requested;
  if (lastShown && find(*lastShown)) return *lastShown;
  return 1;
}

std::optional<std::string> ruleSection(std::string_view fileText, std::string_view name) {
  const std::string open = "<" + std::string(name) + ">";
  const std::string close = "</" + std::string(name) + ">";
  const auto start = fileText.find(open);
  if (start == std::string_view::npos) return std::nullopt;
  const auto from = start + open.size();
  // Searching from the end of the opening tag keeps `end` at or after `from`. In "<a>xy</a>"
  // `from` is 3 and `end` is 5, which gives "xy".
  const auto end = fileText.find(close, from);
  if (end == std::string_view::npos) return std::nullopt;
  return std::string(fileText.substr(from, end - from));
}

RuleFormatTable RuleFormatTable::load() {
  RuleFormatTable t(table(kModule));
  logProblems(t.problems());
  return t;
}

RuleFormatTable::RuleFormatTable(const Value& rows) {
  forEachRow(kModule, rows, problems_, [&](RowReader& r, std::size_t) {
    RuleLineStyle s;
    s.contents = r.text("contents");
    std::string color = r.textOr("color", "713815");
    // Both "#713815" and "713815" are accepted and stored without the "#"; a colour that does not
    // parse makes `ok()` false below, so the row is refused.
    if (color.starts_with('#')) color.erase(0, 1);
    if (!parseRgb(color)) r.problem("`color` is not a colour");
    s.color = color;
    s.size = r.integerOr("size", 20);
    s.bold = r.booleanOr("bold", false);
    if (r.ok()) styles_.push_back(std::move(s));
  });
}

namespace {
std::string_view trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\n");
  return s.substr(first, last - first + 1);
}
}  // namespace

RuleFormatTable::StyledLine RuleFormatTable::styleLine(std::string_view line) const {
  StyledLine out;
  std::string text(line);
  // Table order decides, not the place in the line: with tags of rows 1 and 2 both present, row 1
  // gives the style and the tag of row 2 stays in the text.
  for (const auto& s : styles_) {
    const std::string tag = "<" + s.contents + ">";
    auto at = text.find(tag);
    if (at == std::string::npos) continue;
    out.style = &s;
    // Every occurrence of the chosen tag goes, wherever it stands in the line.
    for (; at != std::string::npos; at = text.find(tag, at)) text.erase(at, tag.size());
    break;
  }
  if (!out.style) {
    for (const auto& s : styles_) {
      if (s.contents == "text") out.style = &s;
    }
  }
  out.text = std::string(trim(text));
  return out;
}

}  // namespace mj::excel
