/*
 * Turns the spreadsheet rows that drive computer players into typed records: who they are, where
 * they sit, how long they wait, how they answer a loss and what they say. Each constructor reads
 * its rows through a `RowReader` and gathers complaints in `problems_`, which the matching `load`
 * then logs, so a bad row is reported without stopping the load. After that the tables are only
 * read: lookups answer with a pointer into the table's own storage, or null when nothing fits.
 * Random choices draw from the generator the caller passes in.
 */
#include "app/configs/fromExcel/RobotTables.h"

#include <cmath>
#include <cstdio>

#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/RowReader.h"

namespace mj::excel {

SingleRobotInfoTable SingleRobotInfoTable::load() {
  SingleRobotInfoTable t(table(kModule));
  logProblems(t.problems());
  return t;
}

SingleRobotInfoTable::SingleRobotInfoTable(const Value& rows) {
  forEachRow(kModule, rows, problems_, [&](RowReader& r, std::size_t) {
    RobotProfile p;
    p.uid = r.integer("uid");
    p.nickname = r.text("nickname");
    p.sex = r.integer("sex");
    p.lv = r.integer("lv");
    p.title = r.integer("title");
    p.city = r.text("city");
    // Leaves before the uid checks when a column failed to read, so they never judge a uid that
    // was not properly read.
    if (!r.ok()) return;
    // The player's own seat is -1000; robots sit below it.
    if (p.uid >= -1000) r.problem("robot uid " + std::to_string(p.uid) + " is not below -1000");
    if (byUid_.contains(p.uid)) r.problem("robot uid " + std::to_string(p.uid) + " appears twice");
    if (r.ok()) byUid_[p.uid] = std::move(p);
  });
}

const RobotProfile* SingleRobotInfoTable::find(std::int64_t uid) const {
  auto it = byUid_.find(uid);
  return it == byUid_.end() ? nullptr : &it->second;
}

SingleRoomRobotTable SingleRoomRobotTable::load() {
  SingleRoomRobotTable t(table(kModule));
  logProblems(t.problems());
  return t;
}

SingleRoomRobotTable::SingleRoomRobotTable(const Value& rows) {
  forEachRow(kModule, rows, problems_, [&](RowReader& r, std::size_t) {
    Row row;
    row.hallId = r.integer("hallId");
    row.roomId = r.integer("roomId");
    row.robotUids = r.integers("robotUids");
    if (r.ok()) rows_.push_back(std::move(row));
  });
}

// The first row of the room decides, and `hallId` is not compared. The result holds exactly
// `count` uids or none: asking for 2 from {-1001, -1002, -1003} gives the first two, asking for 4
// gives an empty list, never a shorter one.
std::vector<std::int64_t> SingleRoomRobotTable::robotIds(std::int64_t roomId, std::size_t count) const {
  for (const auto& row : rows_) {
    if (row.roomId != roomId) continue;
    if (row.robotUids.size() < count) return {};
    return {row.robotUids.begin(), row.robotUids.begin() + static_cast<std::ptrdiff_t>(count)};
  }
  return {};
}

// Rounding matters here: 0.29 * 100 is slightly below 29 in floating point, so truncating would
// give step 28 where `llround` gives 29.
double drawDelayBetween(double low, double high, Random& rng) {
  // Whole hundredths, so the steps never drift.
  const auto lowSteps = std::llround(low * 100);
  const auto highSteps = std::llround(high * 100);
  return static_cast<double>(uniformInt(lowSteps, highSteps, rng)) / 100.0;
}

// Draws in two stages: a range by weight, then a hundredth of a second step inside it. The upper
// bound passed on is one step below the range's high, unlike in `drawDelayBetween`, which passes
// its high unchanged. The delay is 0 when no range is picked.
double drawDelay(const std::vector<DelayRange>& ranges, Random& rng) {
  auto picked = pickWeightedBy(
      ranges, [](const DelayRange& r) { return r.weight; }, rng);
  if (!picked) return 0;
  const DelayRange& range = ranges[*picked];
  return static_cast<double>(uniformInt(range.lowSteps, range.highSteps - 1, rng)) / 100.0;
}

namespace {

// Reports faults through the caller's reader, so they count against the row being read. An entry
// of the wrong shape is skipped and the rest are still read. The bounds may be any numbers, but
// the weight must be an integer.
std::vector<DelayRange> readRanges(RowReader& r, std::string_view column) {
  std::vector<DelayRange> out;
  const Value& list = r.raw(column);
  if (!list.isList()) {
    r.problem("column `" + std::string(column) + "` is not a list of delay ranges");
    return out;
  }
  for (const auto& e : list.items()) {
    const Value& range = e["range"];
    if (!range.isList() || range.size() != 2 || !range[0].isNumber() || !range[1].isNumber() || !e["weight"].isInt()) {
      r.problem("column `" + std::string(column) + "` holds an entry that is not {range: [low, high], weight}");
      continue;
    }
    DelayRange d{range[0].asDouble(), range[1].asDouble(), e["weight"].asInt()};
    if (d.high <= d.low)
      r.problem("column `" + std::string(column) + "` holds a range whose high is not above its low");
    out.push_back(d);
  }
  return out;
}

}  // namespace

// The module name goes to the constructor along with its rows, so that they are read under the
// name of the table they came from.
RobotOperateTimeTable RobotOperateTimeTable::load(bool singlePlayer) {
  const auto module = singlePlayer ? kSingleModule : kOnlineModule;
  RobotOperateTimeTable t(table(module), module);
  logProblems(t.problems());
  return t;
}

RobotOperateTimeTable::RobotOperateTimeTable(const Value& rows, std::string_view module) {
  forEachRow(module, rows, problems_, [&](RowReader& r, std::size_t n) {
    OperateTimeRow row;
    row.gameType = r.integer("gameType");
    row.drawTime = r.number("drawTime");
    row.autoTime = r.number("autoTime");
    row.quickPopTimeWeight = readRanges(r, "quickPopTimeWeight");
    row.otherTimeWeight = readRanges(r, "otherTimeWeight");
    // Readers index the rows by game type.
    if (row.gameType != static_cast<std::int64_t>(n))
      r.problem("row of game type " + std::to_string(row.gameType) + " out of place");
    // Stored even after a problem, because `forGameType` finds rows by position and dropping one
    // would shift all later game types.
    rows_.push_back(std::move(row));
  });
}

// Game type 1 is `rows_[0]`. Types below 1 or past the last row give null, so the caller has to
// check.
const OperateTimeRow* RobotOperateTimeTable::forGameType(std::int64_t gameType) const {
  if (gameType < 1 || gameType > static_cast<std::int64_t>(rows_.size())) return nullptr;
  return &rows_[static_cast<std::size_t>(gameType - 1)];
}

RobotConfirmLoseTable RobotConfirmLoseTable::load(bool singlePlayer) {
  const auto module = singlePlayer ? kSingleModule : kOnlineModule;
  RobotConfirmLoseTable t(table(module), module);
  logProblems(t.problems());
  return t;
}

RobotConfirmLoseTable::RobotConfirmLoseTable(const Value& rows, std::string_view module) {
  forEachRow(module, rows, problems_, [&](RowReader& r, std::size_t) {
    ConfirmLoseRow row;
    row.type = r.integer("type");
    row.gold = r.integer("gold");
    // Column `weight1` lands in `weights[0]`, the slot `pick` reads for room level 1.
    for (std::size_t i = 0; i < row.weights.size(); ++i) row.weights[i] = r.integer("weight" + std::to_string(i + 1));
    auto time = r.numbers("time");
    if (time.size() == 2) {
      row.timeLow = time[0];
      row.timeHigh = time[1];
    } else if (r.ok()) {
      r.problem("column `time` is not [low, high]");
    }
    if (row.type < 0 || row.type > 2) r.problem("answer type " + std::to_string(row.type) + " is not 0, 1 or 2");
    if (r.ok()) rows_.push_back(row);
  });
}

// Barred answers are removed before the draw, so the remaining ones share the whole chance: with
// weights 50, 30 and 20 and the last one barred, the draw is between 50 and 30. Null means a room
// level outside 1 to 6, or that nothing could be picked.
const ConfirmLoseRow* RobotConfirmLoseTable::pick(std::int64_t roomLevel, bool reliefBarred, bool rechargeBarred,
                                                  Random& rng) const {
  if (roomLevel < 1 || roomLevel > 6) return nullptr;
  // `open` and `weights` grow in step, since the index picked from one is used in the other.
  std::vector<const ConfirmLoseRow*> open;
  std::vector<std::int64_t> weights;
  for (const auto& row : rows_) {
    if (reliefBarred && row.type == ConfirmLoseRow::kRelief) continue;
    if (rechargeBarred && row.type == ConfirmLoseRow::kRecharge) continue;
    open.push_back(&row);
    weights.push_back(row.weights[static_cast<std::size_t>(roomLevel - 1)]);
  }
  auto picked = pickWeighted(weights, rng);
  return picked ? open[*picked] : nullptr;
}

// Two digits are a minimum width: face 3, frame 1 gives "chat_face_03_01", while face 120 gives
// "chat_face_120_01". The casts make the arguments match `%lld` on platforms where `std::int64_t`
// is not `long long`.
std::string Face::frameName(std::int64_t frame) const {
  char name[48];
  std::snprintf(name, sizeof name, "chat_face_%02lld_%02lld", static_cast<long long>(id),
                static_cast<long long>(frame));
  return name;
}

ChatTables ChatTables::load() {
  ChatTables t(table(kSituationModule), table(kPhraseModule), table(kFaceModule));
  logProblems(t.problems());
  return t;
}

// Loaded on the first call and kept until the program ends, so problems are logged once for this
// copy and pointers taken from it stay valid while the program runs.
const ChatTables& ChatTables::shared() {
  static const ChatTables tables = load();
  return tables;
}

// Phrases and faces must be read before situations, because the check of each chat entry looks
// them up through `phrase` and `face`. Read in another order, valid entries would be reported as
// naming nothing.
ChatTables::ChatTables(const Value& situations, const Value& phrases, const Value& faces) {
  forEachRow(kPhraseModule, phrases, problems_, [&](RowReader& r, std::size_t) {
    Phrase p{r.integer("id"), r.text("msg")};
    if (r.ok()) phrases_.push_back(std::move(p));
  });
  forEachRow(kFaceModule, faces, problems_, [&](RowReader& r, std::size_t n) {
    // A face row without these optional columns gets first 1, last 2 and typedef 1.
    Face f{r.integer("id"), r.integerOr("first", 1), r.integerOr("last", 2), r.integerOr("typedef", 1)};
    if (f.id != static_cast<std::int64_t>(n))
      r.problem("face " + std::to_string(f.id) + " out of place: faces are read by position");
    // Kept even when out of place, so the faces after it hold their positions.
    faces_.push_back(f);
  });
  forEachRow(kSituationModule, situations, problems_, [&](RowReader& r, std::size_t) {
    ChatSituation s;
    s.id = r.integer("id");
    s.des = r.textOr("des", "");
    s.rand = r.integer("rand");
    const Value& entries = r.raw("chatTypeArr");
    if (!entries.isList()) r.problem("column `chatTypeArr` is not a list");
    for (const auto& e : entries.items()) {
      ChatEntry c{e["typeid"].asInt(-1), e["id"].asInt(0), e["rand"].asInt(0)};
      // The shape is tested first, so a malformed entry gets one complaint instead of two. After
      // that, a phrase id must be found among the phrases and a face id among the faces; any other
      // `typeid` counts as naming nothing.
      if (!e["typeid"].isInt() || !e["id"].isInt() || !e["rand"].isInt()) {
        r.problem("column `chatTypeArr` holds an entry that is not {typeid, id, rand}");
      } else if (c.typeid_ == ChatEntry::kPhrase ? !phrase(c.id) : c.typeid_ == ChatEntry::kFace ? !face(c.id) : true) {
        r.problem("chat entry " + std::to_string(c.typeid_) + ":" + std::to_string(c.id) + " names no phrase or face");
      }
      s.chatTypeArr.push_back(c);
    }
    // One bad entry is enough to keep the whole situation out, so the stored ones refer only to
    // phrases and faces that were found.
    if (r.ok()) situations_.push_back(std::move(s));
  });
}

const ChatSituation* ChatTables::situation(std::int64_t id) const {
  for (const auto& s : situations_) {
    if (s.id == id) return &s;
  }
  return nullptr;
}

// Searches by the id column, so phrases may stand in any order; if an id is repeated, the first
// row wins.
const Phrase* ChatTables::phrase(std::int64_t id) const {
  for (const auto& p : phrases_) {
    if (p.id == id) return &p;
  }
  return nullptr;
}

// Goes by position, not by the stored id: face 1 is `faces_[0]`. This holds as long as the sheet
// lists faces in id order, which the constructor checks.
const Face* ChatTables::face(std::int64_t id) const {
  if (id < 1 || id > static_cast<std::int64_t>(faces_.size())) return nullptr;
  return &faces_[static_cast<std::size_t>(id - 1)];
}

}  // namespace mj::excel
