/*
 * Reads the tutorial and guide tables into typed rows and answers lookups on them. The `load`
 * functions fetch the shared table, construct the object and log its problems, while the
 * constructors only collect problems, so a checker can build the same objects and gather the
 * problems itself. A row with a problem is left out, except in GuideFont, which overlays one row
 * on its defaults. Pointers returned by the find methods refer into the table object and are valid
 * only while it lives.
 */
#include "app/configs/fromExcel/TutorialTables.h"

#include <algorithm>
#include <cstdio>

#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/RowReader.h"

namespace mj::excel {
namespace {

// Reads a hand and requires both valid tile ids, 1 to 34, and the exact number of tiles. A bad
// tile is still added, but the problem it raises keeps the caller from storing the row.
std::vector<int> readTiles(RowReader& r, std::string_view column, std::size_t expected) {
  std::vector<int> tiles;
  for (auto t : r.integers(column)) {
    if (t < 1 || t > 34)
      r.problem("column `" + std::string(column) + "` holds " + std::to_string(t) + ", not a tile id");
    tiles.push_back(static_cast<int>(t));
  }
  // The count is judged only on a row without problems so far, so one bad column does not bring a
  // second message about its length.
  if (r.ok() && tiles.size() != expected) {
    r.problem("column `" + std::string(column) + "` holds " + std::to_string(tiles.size()) + " tiles, not " +
              std::to_string(expected));
  }
  return tiles;
}

// Reads an optional group of N numbers, such as a point (2) or a rectangle (4). An absent column
// gives nothing and is no problem; a wrong number of values gives nothing and is reported, unless
// the reader already has a problem.
template <std::size_t N>
std::optional<std::array<double, N>> readPoint(RowReader& r, std::string_view column) {
  if (!r.has(column)) return std::nullopt;
  auto values = r.numbers(column);
  if (values.size() != N) {
    if (r.ok()) r.problem("column `" + std::string(column) + "` does not hold " + std::to_string(N) + " numbers");
    return std::nullopt;
  }
  std::array<double, N> out{};
  std::copy(values.begin(), values.end(), out.begin());
  return out;
}

}  // namespace

TutorialSeatTable TutorialSeatTable::load() {
  TutorialSeatTable t(table(kModule));
  logProblems(t.problems());
  return t;
}

// A row is kept only when all four balances and all four hands are right, so users of a found row
// need not check sizes again.
TutorialSeatTable::TutorialSeatTable(const Value& rows) {
  forEachRow(kModule, rows, problems_, [&](RowReader& r, std::size_t) {
    TutorialSeatRow row;
    row.hallId = r.integer("hallId");
    auto golds = r.integers("playerGolds");
    // The size is tested before copying because the destination has a fixed length.
    if (golds.size() == 4) {
      std::copy(golds.begin(), golds.end(), row.playerGolds.begin());
    } else if (r.ok()) {
      r.problem("column `playerGolds` does not hold four balances");
    }
    // The bottom seat starts with 14 tiles and the others with 13, so a full deal is 53 tiles.
    row.bottomCards = readTiles(r, "bottomCards", 14);
    row.rightCards = readTiles(r, "rightCards", 13);
    row.topCards = readTiles(r, "topCards", 13);
    row.leftCards = readTiles(r, "leftCards", 13);
    if (r.ok()) rows_.push_back(std::move(row));
  });
}

const TutorialSeatRow* TutorialSeatTable::find(std::int64_t hallId) const {
  for (const auto& row : rows_) {
    if (row.hallId == hallId) return &row;
  }
  return nullptr;
}

// Game types count from 1 and the array from 0, so type 3 gives "XLCH". A type outside 1 to 6
// gives an empty prefix, which the two module-name functions turn into an empty name.
std::string_view tutorialPrefix(std::int64_t gameType) {
  static constexpr std::array<std::string_view, 6> kPrefixes = {"GBER", "GBDZ", "XLCH", "FKXZ", "GYZJ", "XZDD"};
  if (gameType < 1 || gameType > 6) return {};
  return kPrefixes[static_cast<std::size_t>(gameType - 1)];
}

std::string tutorialActionModule(std::int64_t gameType) {
  auto prefix = tutorialPrefix(gameType);
  return prefix.empty() ? std::string() : std::string(prefix) + "TutorialActionConfig";
}

std::string tutorialGuideModule(std::int64_t gameType) {
  auto prefix = tutorialPrefix(gameType);
  return prefix.empty() ? std::string() : std::string(prefix) + "TutorialGuideConfig";
}

// An unknown game type has an empty module name. It is read as an absent table under a readable
// label, so no table is looked up by an empty name and the log still says what was read.
TutorialActionScript TutorialActionScript::load(std::int64_t gameType) {
  const std::string module = tutorialActionModule(gameType);
  TutorialActionScript s(module.empty() ? Value::absent() : table(module),
                         module.empty() ? "tutorial actions" : module);
  logProblems(s.problems());
  return s;
}

// Builds the script and holds it to its numbering: each id must equal the row's position, which
// also rules out repeats.
TutorialActionScript::TutorialActionScript(const Value& rows, std::string_view module) {
  forEachRow(module, rows, problems_, [&](RowReader& r, std::size_t n) {
    TutorialActionRow row;
    row.id = r.integer("id");
    row.uid = r.integer("uid");
    row.actionId = r.integer("actionId");
    row.cardId = r.integer("cardId");
    row.autoPlay = r.boolean("auto");
    // Steps are found by id and played in id order.
    if (row.id != static_cast<std::int64_t>(n)) r.problem("step " + std::to_string(row.id) + " out of order");
    if (row.cardId < 1 || row.cardId > 34) r.problem("tile " + std::to_string(row.cardId) + " is not a tile id");
    // A refused row leaves a gap, after which an id no longer matches its index in rows_. Steps
    // therefore have to be found by id.
    if (r.ok()) rows_.push_back(row);
  });
}

// Finds the first automatic step at or after `id`. Kept rows are in rising id order, so the first
// match is also the nearest: with automatic steps 2 and 5, id 3 gives 5 and id 6 gives null.
const TutorialActionRow* TutorialActionScript::autoActionFrom(std::int64_t id) const {
  for (const auto& row : rows_) {
    if (row.id >= id && row.autoPlay) return &row;
  }
  return nullptr;
}

// Handles an unknown game type the same way as the action script, with an absent table and a label
// of its own.
TutorialGuideTable TutorialGuideTable::load(std::int64_t gameType) {
  const std::string module = tutorialGuideModule(gameType);
  TutorialGuideTable t(module.empty() ? Value::absent() : table(module), module.empty() ? "tutorial guides" : module);
  logProblems(t.problems());
  return t;
}

// Only `id` is required. The other columns fall back to empty texts, false, 0 or no point, so an
// overlay states just the parts it shows.
TutorialGuideTable::TutorialGuideTable(const Value& rows, std::string_view module) {
  forEachRow(module, rows, problems_, [&](RowReader& r, std::size_t n) {
    TutorialGuideRow row;
    row.id = r.integer("id");
    row.tip = r.textOr("tip", "");
    row.tipPos = readPoint<2>(r, "tipPos");
    row.tipFlippedX = r.booleanOr("tipFlippedX", false);
    row.toast = r.textOr("toast", "");
    row.stencilRect = readPoint<4>(r, "stencilRect");
    row.handOffset = readPoint<2>(r, "handOffset");
    row.frameFile = r.textOr("frameFile", "");
    row.framePos = readPoint<2>(r, "framePos");
    row.alertMsg = r.textOr("alertMsg", "");
    row.btnTitle = r.textOr("btnTitle", "");
    row.btnType = r.integerOr("btnType", 0);
    // Overlays are shown one after the other by id.
    if (row.id != static_cast<std::int64_t>(n)) r.problem("overlay " + std::to_string(row.id) + " out of order");
    if (r.ok()) rows_.push_back(std::move(row));
  });
}

const TutorialGuideRow* TutorialGuideTable::find(std::int64_t id) const {
  for (const auto& row : rows_) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

GuideTable GuideTable::load() {
  GuideTable t(table(kModule));
  logProblems(t.problems());
  return t;
}

// Stores the steps and, in the same pass, sums up each guide line as its first step id and its
// number of steps.
GuideTable::GuideTable(const Value& rows) {
  forEachRow(kModule, rows, problems_, [&](RowReader& r, std::size_t) {
    GuideStepRow row;
    row.id = r.integer("id");
    row.guideLine = r.integer("guideLine");
    row.content = r.textOr("content", "");
    row.title = r.textOr("title", "");
    row.frameWidth = r.integerOr("frameWidth", 0);
    row.frameHeight = r.integerOr("frameHeight", 0);
    row.isSkip = r.booleanOr("isSkip", false);
    row.needCountDown = r.booleanOr("needCountDown", false);
    row.isExcuteAllToDone = r.booleanOr("isExcuteAllToDone", false);
    // Returns from the callback for this row only. It must come before the counting below, so that
    // a refused row adds nothing to its line.
    if (!r.ok()) return;
    // try_emplace leaves an existing entry alone, so `first` stays the id of the line's first kept
    // row. The length starts at 0 because the increment below counts that row too: steps 4, 5 and
    // 6 give first 4 and length 3.
    auto [it, added] = lines_.try_emplace(row.guideLine, Line{row.id, 0});
    ++it->second.length;
    rows_.push_back(std::move(row));
  });
}

const GuideStepRow* GuideTable::find(std::int64_t id) const {
  for (const auto& row : rows_) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

std::optional<GuideTable::Line> GuideTable::line(std::int64_t guideLine) const {
  auto it = lines_.find(guideLine);
  if (it == lines_.end()) return std::nullopt;
  return it->second;
}

// Derives the last id from the first and the count, which holds as long as the steps of the line
// have consecutive ids: first 4 and length 3 give 6. Without any main-line step there is no
// answer.
std::optional<std::int64_t> GuideTable::mainlineLastStep() const {
  auto main = line(kMainLine);
  if (!main) return std::nullopt;
  return main->first + main->length - 1;
}

bool GuideTable::isValidStep(std::int64_t guideLine, std::int64_t step) const {
  auto l = line(guideLine);
  // The end is exclusive: a line with first 4 and length 3 accepts step 6 and refuses step 7. An
  // unknown line refuses every step.
  return l && step < l->first + l->length;
}

GuideFont GuideFont::load() {
  Problems problems;
  GuideFont f = from(table(kModule), problems);
  logProblems(problems);
  return f;
}

// Starts from the default font and lets the table override it. Problems go to the caller's list,
// so `load` can log them and a checker can collect them, and a font is returned in either case.
GuideFont GuideFont::from(const Value& rows, Problems& problems) {
  GuideFont font;
  forEachRow(kModule, rows, problems, [&](RowReader& r, std::size_t n) {
    if (n != 1) return;  // read as row 1
    // The present value serves as the fallback, so an absent column keeps the default.
    font.titleColor = r.textOr("titleColor", font.titleColor);
    font.titleSize = r.integerOr("titleSize", font.titleSize);
    font.contentColor = r.textOr("contentColor", font.contentColor);
    font.contentSize = r.integerOr("contentSize", font.contentSize);
  });
  return font;
}

// Lists the pictures of the public and private page ranges in page order. With `msg` "p%02d.png",
// public pages from 5 (length 2) and private pages from 1 (length 1), the result is p01.png,
// p05.png, p06.png.
std::vector<std::string> GameTypeGuide::picturePaths() const {
  std::vector<std::pair<std::int64_t, std::int64_t>> ranges;
  // A range with no pages is dropped, whatever its start says.
  if (publicLength > 0) ranges.emplace_back(publicStart, publicLength);
  if (privateLength > 0) ranges.emplace_back(privateStart, privateLength);
  // Pairs sort by their start, so the range with the lower pages comes first, be it public or
  // private.
  std::sort(ranges.begin(), ranges.end());
  std::vector<std::string> paths;
  for (const auto& [start, length] : ranges) {
    for (std::int64_t n = start; n < start + length; ++n) {
      // The pattern is table data: only its one "%02d" is filled, never handed to printf.
      std::string path = msg;
      // Large enough for any 64-bit number with its sign and the closing zero.
      char number[24];
      // Two digits are a minimum, not a limit: 7 becomes "07" and 100 stays "100".
      std::snprintf(number, sizeof number, "%02lld", static_cast<long long>(n));
      if (auto at = path.find("%02d"); at != std::string::npos) path.replace(at, 4, number);
      paths.push_back(std::move(path));
    }
  }
  return paths;
}

GameTypeGuideTable GameTypeGuideTable::load() {
  GameTypeGuideTable t(table(kModule));
  logProblems(t.problems());
  return t;
}

// Unlike the list tables, this one is a map whose text keys are game types, so each entry gets its
// own reader, labelled with the key so that problems can be traced.
GameTypeGuideTable::GameTypeGuideTable(const Value& map) {
  if (!map.isMap()) {
    problems_.push_back(std::string(kModule) + ": not a map keyed by game type");
    return;
  }
  for (const auto& [key, entry] : map.entries()) {
    RowReader r(std::string(kModule) + " key \"" + key + "\"", entry, problems_);
    auto gameType = parseIdKey(key);
    if (!gameType) r.problem("key is not a game type");
    GameTypeGuide g;
    g.id = r.integer("id");
    g.msg = r.text("msg");
    g.publicStart = r.integerOr("publicStart", 0);
    g.publicLength = r.integerOr("publicLength", 0);
    g.privateStart = r.integerOr("privateStart", 0);
    g.privateLength = r.integerOr("privateLength", 0);
    g.modeArr = r.integersOr("modeArr");
    // Compared only when the key could be read; a bad key has already been reported.
    if (gameType && g.id != *gameType) r.problem("`id` " + std::to_string(g.id) + " differs from its key");
    // Counting every "%" as well as finding "%02d" refuses a path with a second pattern or a stray
    // percent sign, so picturePaths has exactly one place to fill.
    if (std::count(g.msg.begin(), g.msg.end(), '%') != 1 || g.msg.find("%02d") == std::string::npos) {
      r.problem("`msg` is not a path with one %02d");
    }
    // A key that did not parse was reported above, so r.ok() also guards the dereference of
    // gameType.
    if (r.ok()) byType_[*gameType] = std::move(g);
  }
}

const GameTypeGuide* GameTypeGuideTable::find(std::int64_t gameType) const {
  auto it = byType_.find(gameType);
  return it == byType_.end() ? nullptr : &it->second;
}

}  // namespace mj::excel
