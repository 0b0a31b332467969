/*
 * Turns account-side config rows into typed tables and answers the questions asked of them. Each
 * load() fetches its module's shared value, parses it through a RowReader and logs the problems
 * found; the row tables also keep those problems beside their rows. Inside the forEachRow
 * callbacks a return skips just that row, so the remaining rows still load. The sign-in award is a
 * single record rather than a list, and its load() also writes to the shared value.
 */
#include "app/configs/fromExcel/AccountTables.h"

#include <algorithm>

#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/RowReader.h"

namespace mj::excel {

CustomizedSignAward::DialogTexts CustomizedSignAward::dialogTexts(State state) const {
  switch (state) {
    case State::kAvailableLaunchedFromCenter: return {didLaunchFromCenterTips, getAwardTips, false};
    case State::kAvailableNotFromCenter: return {tips, disableGetAwardTips, true};
    case State::kTakenToday: break;
  }
  // Reached by kTakenToday through the break; the top line is the same as when the award is
  // available but the game was not launched from the center.
  return {tips, didGetAwardTips, false};
}

void CustomizedSignAward::addColorColumn(Value& record) {
  // The early return on an existing column makes repeated calls harmless to the shared record, as
  // load() calls this every time.
  if (!record.isMap() || record.has("color")) return;
  const auto rgb = parseRgb(record["colorStr"].asString());
  // An unreadable colour leaves the record as it was; from() is what reports it.
  if (!rgb) return;
  record.set("color", Value::map({{"r", rgb->r}, {"g", rgb->g}, {"b", rgb->b}}));
}

std::optional<CustomizedSignAward> CustomizedSignAward::from(const Value& record, Problems& problems) {
  RowReader r(std::string(kModule), record, problems);
  CustomizedSignAward c;
  c.infoProtoName = r.text("infoProtoName");
  c.awardProtoName = r.text("awardProtoName");
  c.resVer = r.text("resVer");
  c.colorStr = r.text("colorStr");
  c.tips = r.text("tips");
  c.didLaunchFromCenterTips = r.text("didLaunchFromCenterTips");
  c.getAwardTips = r.text("getAwardTips");
  c.disableGetAwardTips = r.text("disableGetAwardTips");
  c.didGetAwardTips = r.text("didGetAwardTips");
  c.confirmBtnName = r.text("confirmBtnName");
  c.gotoCenterBtnName = r.text("gotoCenterBtnName");
  c.ruleTitle = r.textOr("ruleTitle", "");
  c.ruleDetail = r.textOr("ruleDetail", "");
  c.toast1 = r.textOr("toast1", "");
  c.toast2 = r.textOr("toast2", "");
  c.toast3 = r.textOr("toast3", "");
  // Tested after all the columns have been read, so that one pass covers the whole record before
  // giving up.
  if (!r.ok()) return std::nullopt;
  // Parsed from colorStr again rather than taken from the `color` column, so from() also works on
  // a record that addColorColumn has not touched.
  const auto rgb = parseRgb(c.colorStr);
  if (!rgb) {
    r.problem("`colorStr` is not a colour");
    return std::nullopt;
  }
  c.color = *rgb;
  return c;
}

CustomizedSignAward CustomizedSignAward::load(Problems* problems) {
  Value& shared = mutableTable(kModule);
  // Runs before from() and regardless of its outcome, so the shared record can gain its colour
  // even when another column is bad.
  addColorColumn(shared);
  Problems found;
  auto c = from(shared, found);
  logProblems(found);
  // Appends to the caller's list and keeps what is already in it.
  if (problems) problems->insert(problems->end(), found.begin(), found.end());
  // A bad record gives a default-constructed award with empty texts, so callers that must tell the
  // difference have to pass `problems`.
  return c ? *c : CustomizedSignAward{};
}

GuestLimitTable GuestLimitTable::load() {
  GuestLimitTable t(table(kModule));
  logProblems(t.problems());
  return t;
}

GuestLimitTable::GuestLimitTable(const Value& rows) {
  forEachRow(kModule, rows, problems_, [&](RowReader& r, std::size_t) {
    Row row;
    row.guestType = r.integer("guestType");
    row.limitId = r.integer("limitId");
    row.startDay = r.integer("startDay");
    row.desc = r.textOr("desc", "");
    if (!r.ok()) return;
    if (row.startDay < 1) r.problem("`startDay` is before the day of registration");
    // ok() is asked again because the startDay check may have added a problem since the first
    // test.
    if (r.ok()) rows_.push_back(std::move(row));
  });
}

bool GuestLimitTable::isBarred(std::int64_t guestType, std::int64_t limitId, std::int64_t registerDay,
                               bool guestPayEnabled) const {
  constexpr std::int64_t kLimitPay = 2;
  // Comes before the row search, so enabled guest pay overrides any row for limit 2.
  if (limitId == kLimitPay && guestPayEnabled) return false;
  for (const auto& row : rows_) {
    // The first row matching both ids decides, and later duplicates are not looked at. The start
    // day itself is barred: with startDay 3, day 2 gives false and day 3 gives true.
    if (row.guestType == guestType && row.limitId == limitId) return registerDay >= row.startDay;
  }
  // A pair without a row is not barred.
  return false;
}

// Each block's kind is settled by the first of `text`, `image` and `space` that has the right
// type, so a block with both text and image becomes text. For example,
// [{"text":"Hi"},{"space":10}] gives a text block of size 24 and a space of height 10. An empty
// list is a valid answer without blocks.
std::optional<std::vector<AnswerBlock>> FaqTable::parseAnswer(std::string_view json) {
  auto parsed = Value::parseJson(json);
  if (!parsed || !parsed->isList()) return std::nullopt;
  std::vector<AnswerBlock> out;
  for (const auto& b : parsed->items()) {
    AnswerBlock block;
    if (b["text"].isString()) {
      block.kind = AnswerBlock::Kind::kText;
      block.text = b["text"].str();
      block.size = b["size"].asInt(24);
      if (b["color"].isString()) block.color = b["color"].str();
      if (b["align"].isString()) block.align = b["align"].str();
    } else if (b["image"].isString()) {
      block.kind = AnswerBlock::Kind::kImage;
      block.image = b["image"].str();
      block.width = b["width"].asInt();
      block.height = b["height"].asInt();
    } else if (b["space"].isNumber()) {
      block.kind = AnswerBlock::Kind::kSpace;
      block.height = b["space"].asInt();
    } else {
      // One unknown block rejects the whole answer, so a partly readable answer is never returned.
      return std::nullopt;
    }
    out.push_back(std::move(block));
  }
  return out;
}

FaqTable FaqTable::load() {
  FaqTable t(table(kModule));
  logProblems(t.problems());
  return t;
}

FaqTable::FaqTable(const Value& rows) {
  forEachRow(kModule, rows, problems_, [&](RowReader& r, std::size_t) {
    Row row;
    row.id = r.integer("id");
    r.integerOr("seq", 0);
    row.question = r.text("question");
    const auto answer = r.text("answer");
    // Left unset when the column is absent, which entriesFor() takes as every channel; a column
    // holding an empty list would match no channel.
    if (r.has("channel")) row.channel = r.integers("channel");
    row.unchannel = r.integersOr("unchannel");
    // The JSON is parsed only for rows whose columns were read well.
    if (!r.ok()) return;
    auto blocks = parseAnswer(answer);
    if (!blocks) {
      r.problem("`answer` is not a list of text, image and space blocks");
      return;
    }
    row.answer = std::move(*blocks);
    rows_.push_back(std::move(row));
  });
}

std::vector<FaqEntry> FaqTable::entriesFor(std::int64_t channelId) const {
  std::vector<FaqEntry> out;
  for (const auto& row : rows_) {
    if (row.channel && std::find(row.channel->begin(), row.channel->end(), channelId) == row.channel->end()) continue;
    // The exclusion is tested after the inclusion, so a channel in both lists does not see the
    // entry.
    if (std::find(row.unchannel.begin(), row.unchannel.end(), channelId) != row.unchannel.end()) continue;
    // The number comes from the entries already taken, which leaves no gaps: if the second of
    // three rows is hidden, the others get 1 and 2, while rowId keeps the table's own id.
    out.push_back({static_cast<std::int64_t>(out.size()) + 1, row.id, row.question, row.answer});
  }
  return out;
}

QaaTable QaaTable::load() {
  QaaTable t(table(kModule));
  logProblems(t.problems());
  return t;
}

QaaTable::QaaTable(const Value& rows) {
  forEachRow(kModule, rows, problems_, [&](RowReader& r, std::size_t) {
    QaPair q;
    q.question = r.text("question");
    q.answer = r.text("answer");
    // The value is read but not kept; pairs stay in row order.
    r.integerOr("no", 0);
    if (r.ok()) pairs_.push_back(std::move(q));
  });
}

Problems QaaTable::checkQuestionnaire(const Value& rows) {
  Problems p;
  forEachRow(kQuestionnaireModule, rows, p, [&](RowReader& r, std::size_t) {
    r.text("question");
    int answers = 0;
    for (const char* column : {"answer1", "answer2", "answer3", "answer4", "answer5"}) {
      // Counts filled columns wherever they are, so answer1 and answer4 alone make two.
      if (!r.textOr(column, "").empty()) ++answers;
    }
    r.integerOr("no", 0);
    if (r.ok() && answers < 2) r.problem("fewer than two answers");
  });
  return p;
}

}  // namespace mj::excel
