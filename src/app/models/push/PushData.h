#pragma once
// PushData: one reminder notification of the plan, handed to the phone with its delay.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/engineExt/ModelBase.h"
#include "platform/value/Value.h"

namespace mj {

class PushData : public SchemaRecord<PushData> {
 public:
  static constexpr std::string_view kClassName = "PushData";
  // Reminder styles.
  static constexpr std::int64_t kStyleRedPacket = 1;
  static constexpr std::int64_t kStylePhoneCredit = 2;

  static const Schema& schema();

  std::int64_t getId() const { return id_.asInt(); }
  std::int64_t getStyle() const { return style_.asInt(); }
  std::int64_t getPriority() const { return priority_.asInt(); }
  std::string getTitle() const { return title_.asString(); }
  std::string getContent() const { return content_.asString(); }
  // "%Y-%m-%d HH:MM" in UTC+8.
  std::string getDate() const { return date_.asString(); }
  std::int64_t getDelay() const { return delay_.asInt(); }
  void setDelay(std::int64_t seconds) { delay_ = seconds; }
  // The moment of `date` read as UTC+8 wall time, worked out once; 0 without a date.
  std::int64_t getDateTimestamp();

  Value toTable() const override { return getProperties({"id", "style", "priority", "title", "content"}); }

 private:
  Value id_;
  Value style_;
  Value priority_;
  Value title_;
  Value content_;
  Value date_;
  Value delay_;
  std::optional<std::int64_t> timestamp_;
};

}  // namespace mj
