#pragma once
// MessageData: one system mail. Its words are stored only in `content`, the JSON text the server
// sent ({title, message, icon, items, vipItems}); title, message, icon and award are rebuilt from
// it when the mail is made.
//
// States (`status`): 1 new without award, 2 new with an award waiting, 3 read without award,
// 4 read with an award waiting, 5 award taken.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/engineExt/ModelBase.h"
#include "platform/value/Value.h"

namespace mj {

class MessageData : public SchemaRecord<MessageData> {
 public:
  static constexpr std::string_view kClassName = "MessageData";
  static constexpr int kNew = 1;
  static constexpr int kNewWithAward = 2;
  static constexpr int kRead = 3;
  static constexpr int kReadWithAward = 4;
  static constexpr int kAwardTaken = 5;
  static constexpr std::int64_t kKeepSeconds = 604800;  // mail is kept 7 days

  static const Schema& schema();

  // A mail from a server or file table; none when `content` is missing, empty, not JSON, or
  // lacks its title or message. Lists of mails drop the entries that give none.
  static std::shared_ptr<MessageData> create(const Value& table);

  std::int64_t getId() const { return id_.asInt(); }
  std::int64_t getTimestamp() const { return timestamp_.asInt(); }
  std::string getContent() const { return content_.asString(); }
  std::string getTitle() const { return title_.asString(); }
  std::string getIcon() const { return icon_.asString(); }
  std::string getMessage() const { return message_.asString(); }
  bool getDone() const { return done_.asBool(); }
  int getStatus() const { return status_.asInt32(kNew); }
  void setStatus(int status) { status_ = status; }
  // Marks the award taken (status 5 with true).
  void setDone(bool done);
  // The award table {items, vipItems}; absent when the mail carries no items.
  const Value& getAwardData() const { return awardData_; }

  std::string getStatusIconUrl() const;
  std::string getIconUrl();
  // The send date "%Y-%m-%d" in UTC+8.
  std::string getTimeStr();
  // The laid-out height of the message at font size 20 within `width`, at least `minHeight`.
  double getMaxHeight(double width, double minHeight);
  double getMinHeight(double width, double minHeight);
  // The first 30 characters followed by the "...更多" link when the message is taller than
  // `minHeight`; none otherwise.
  std::optional<std::string> getSummary(double width, double minHeight);
  bool isTimeout() const;
  // Opening a mail: 1 -> 3, 2 -> 4.
  void updateRead();
  bool isUnread() const { return getStatus() == kNew || getStatus() == kNewWithAward; }

  Value toTable() const override { return getProperties({"id", "timestamp", "content", "status"}); }
  std::string tostring() const override { return toTable().toJson(); }

  // How the views measure rich text: (text, font size, width) -> height. The default estimates
  // from the characters (a CJK character one font size wide, others half); the view layer binds
  // the rich-text label's own measure.
  using TextMeasure = std::function<double(std::string_view text, double fontSize, double width)>;
  static void setTextMeasure(TextMeasure measure);

 protected:
  void deriveMembers() override;

 private:
  Value id_;
  Value timestamp_;
  Value content_;
  Value icon_;
  Value title_;
  Value message_;
  Value done_;
  Value status_;
  Value awardData_;
  std::optional<std::string> iconUrl_;
  std::optional<std::string> timeStr_;
  std::optional<double> maxHeight_;
  std::optional<double> minHeight_;
  std::optional<std::optional<std::string>> summary_;
};

}  // namespace mj
