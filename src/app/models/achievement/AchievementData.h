#pragma once
// AchievementData: one achievement of the achievement table (a lifetime goal with its text,
// target, icon, award and go-button action) carrying the server's progress and claimed flag.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/engineExt/ModelBase.h"
#include "platform/value/Value.h"

namespace mj {

namespace excel {
struct AchievementRow;
}

class AchievementData : public SchemaRecord<AchievementData> {
 public:
  static constexpr std::string_view kClassName = "AchievementData";
  static const Schema& schema();

  static std::shared_ptr<AchievementData> fromRow(const excel::AchievementRow& row);

  std::int64_t getAchievementId() const { return id_.asInt(0); }
  std::int64_t getProgress() const { return progress_.asInt(0); }
  void setProgress(std::int64_t progress) { progress_ = progress; }
  bool getDone() const { return done_.truthy(); }
  void setDone(bool done) { done_ = done; }
  std::int64_t getType() const { return type_.asInt(0); }
  std::string getName() const { return name_.asString(); }
  std::string getContent() const { return content_.asString(); }
  std::int64_t getMaxProgress() const { return maxProgress_.asInt(0); }
  // The award items; absent for an achievement without award.
  const Value& getItems() const { return items_; }
  std::int64_t getActionId() const { return actionId_.asInt(0); }
  const Value& getParams() const { return params_; }
  std::string getIcon() const { return icon_.asString(); }
  bool hasAwardItems() const { return !items_.empty(); }

  // Reached its target.
  bool isReward() const { return getProgress() >= getMaxProgress(); }
  // Reached and not claimed yet.
  bool isHasRewardRedPoint() const { return isReward() && !getDone(); }

  const std::string& getIconUrl() const;
  // The award items as {id, count} rows; an empty list without award.
  const Value& getItemDataArr() const;
  const Value& getParamsTable() const { return params_; }

  // {id, progress, done}.
  Value toTable() const override;
  std::string tostring() const override { return toTable().toJson(); }

 private:
  Value id_;
  Value progress_;
  Value done_;
  Value type_;
  Value name_;
  Value content_;
  Value maxProgress_;
  Value items_;
  Value actionId_;
  Value params_;
  Value icon_;
  mutable std::optional<std::string> iconUrl_;
  mutable std::optional<Value> itemDataArr_;
};

}  // namespace mj
