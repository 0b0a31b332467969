/*
 * Turns a server message record, whose `content` is itself JSON text, into a model with title,
 * text, award lists and read state. create checks and unpacks the record, and deriveMembers reads
 * the award out of the content. Display values such as the height, date and summary are worked out
 * on first use and then kept.
 */
#include "app/models/message/MessageData.h"

#include <algorithm>
#include <cmath>

#include "app/engineExt/ImageHelpers.h"
#include "app/engineExt/TextHelpers.h"
#include "app/models/activity/LiveOpsRequest.h"
#include "app/utils/RZTime.h"

namespace mj {
namespace {

constexpr double kMessageFontSize = 20;
constexpr std::size_t kSummaryChars = 30;
constexpr std::string_view kMoreLink = "<div fontcolor=#0f10f2>...更多</div>";

// Each piece between newlines takes its measured width divided by `width`, rounded up, and at
// least one line. At font size 20 and width 300, a piece 620 wide takes 3 lines and a blank one 1,
// giving a height of 80.
double estimateHeight(std::string_view text, double fontSize, double width) {
  if (width <= 0) return 0;
  double lines = 0;
  double lineWidth = 0;
  std::size_t start = 0;
  auto flush = [&](std::string_view piece) {
    lineWidth = getCharLen(piece, fontSize);
    lines += std::max(1.0, std::ceil(lineWidth / width));
  };
  // Runs one step past the end so that the last piece, which no newline closes, is counted too.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\n') {
      flush(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return lines * fontSize;
}

// One measure shared by all messages. setTextMeasure replaces it, and an empty function brings the
// estimate back; heights already kept by a message do not change.
MessageData::TextMeasure& measure() {
  static MessageData::TextMeasure m = estimateHeight;
  return m;
}

}  // namespace

const Schema& MessageData::schema() {
  static const Schema s = Schema(ModelBase::schema())
                              .number("id", &MessageData::id_, 0)
                              .number("timestamp", &MessageData::timestamp_, 0)
                              .text("content", &MessageData::content_)
                              .text("icon", &MessageData::icon_)
                              .text("title", &MessageData::title_)
                              .text("message", &MessageData::message_)
                              .boolean("done", &MessageData::done_, false)
                              .number("status", &MessageData::status_, kNew);
  return s;
}

void MessageData::setTextMeasure(TextMeasure m) { measure() = m ? std::move(m) : TextMeasure(estimateHeight); }

// Returns null unless `content` is a JSON map with a text title and a text message.
std::shared_ptr<MessageData> MessageData::create(const Value& table) {
  if (!table.isMap()) return nullptr;
  const Value& content = table["content"];
  if (!content.isString() || content.str().empty()) return nullptr;
  const auto decoded = Value::parseJson(content.str());
  if (!decoded || !decoded->isMap() || !(*decoded)["title"].isString() || !(*decoded)["message"].isString()) {
    return nullptr;
  }
  Value t = table;
  for (const char* key : {"title", "message", "icon", "items", "vipItems"}) {
    if ((*decoded)[key].isAbsent()) {
      // A field the content lacks is erased, so a value in the outer record cannot stand in for
      // it.
      t.erase(key);
    } else {
      t.set(key, (*decoded)[key]);
    }
  }
  const bool hasItems = t["items"].isList() && !t["items"].empty();
  // A status sent by the server is kept, and only `items` counts here, not `vipItems`. The `get`
  // flag comes last and overrides both.
  if (t["status"].isAbsent() && hasItems) t.set("status", kNewWithAward);
  if (t["get"].truthy()) t.set("status", kAwardTaken);
  return make(t);
}

// Reset first, so content without item lists leaves no earlier award behind. Either list alone is
// enough to make an award.
void MessageData::deriveMembers() {
  // The award comes from the content's item lists; the record's own fields never carry one.
  awardData_ = Value();
  const auto decoded = Value::parseJson(content_.asString());
  if (decoded) {
    Value award = Value::map();
    bool any = false;
    for (const char* key : {"items", "vipItems"}) {
      const Value& list = (*decoded)[key];
      if (list.isList() && !list.empty()) {
        award.set(key, list);
        any = true;
      }
    }
    if (any) awardData_ = std::move(award);
  }
}

void MessageData::setDone(bool done) {
  done_ = done;
  // Passing false clears only the flag; the status stays as it was.
  if (done) status_ = kAwardTaken;
}

std::string MessageData::getStatusIconUrl() const { return "#mail_icon_" + std::to_string(getStatus()) + ".png"; }

std::string MessageData::getIconUrl() {
  if (!iconUrl_) iconUrl_ = NetImageUrl(getIcon());
  return *iconUrl_;
}

std::string MessageData::getTimeStr() {
  if (!timeStr_) timeStr_ = RZTime::GetTimeString("%Y-%m-%d", getTimestamp());
  return *timeStr_;
}

// The first call fixes the result, so `width` and `minHeight` of later calls have no effect.
double MessageData::getMaxHeight(double width, double minHeight) {
  if (!maxHeight_) maxHeight_ = std::max(minHeight, measure()(getMessage(), kMessageFontSize, width));
  return *maxHeight_;
}

double MessageData::getMinHeight(double, double minHeight) {
  if (!minHeight_) minHeight_ = minHeight;
  return *minHeight_;
}

std::optional<std::string> MessageData::getSummary(double width, double minHeight) {
  if (!summary_) {
    if (getMaxHeight(width, minHeight) <= minHeight) {
      // The outer optional now holds an empty inner one, meaning "worked out, no summary needed".
      // With a minimum of 60, a text of height 60 ends here and one of 80 gets the shortened text
      // with the link.
      summary_.emplace(std::nullopt);
    } else {
      summary_.emplace(SubStringWithLength(getMessage(), kSummaryChars) + std::string(kMoreLink));
    }
  }
  return *summary_;
}

bool MessageData::isTimeout() const { return RZTime::GetCurrentTime() - getTimestamp() > kKeepSeconds; }

// Only the two new states change, so a message whose award was taken keeps that status.
void MessageData::updateRead() {
  if (getStatus() == kNew) status_ = kRead;
  else if (getStatus() == kNewWithAward) status_ = kReadWithAward;
}

}  // namespace mj
