#pragma once
// AchievementData: one achievement of the achievement table (a lifetime goal with its text,
// target, icon, award and go-button action) carrying the server's progress and claimed flag.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/models/daily/GoalRecord.h"
#include "platform/value/Value.h"

namespace mj {

namespace excel {
struct AchievementRow;
}

class AchievementData : public SchemaRecord<AchievementData, GoalRecord> {
 public:
  static constexpr std::string_view kClassName = "AchievementData";
  // The goal's fields, then type and name.
  static const Schema& schema();

  static std::shared_ptr<AchievementData> fromRow(const excel::AchievementRow& row);

  std::int64_t getAchievementId() const { return id_.asInt(0); }
  std::int64_t getType() const { return type_.asInt(0); }
  std::string getName() const { return name_.asString(); }

  // Reached its target.
  bool isReward() const { return goalState() != GoalState::InProgress; }
  // Reached and not claimed yet.
  bool isHasRewardRedPoint() const { return goalState() == GoalState::Claimable; }
  GoalState goalState() const { return goalStateOf(getProgress(), getMaxProgress(), getDone()); }

 private:
  Value type_;
  Value name_;
};

}  // namespace mj
