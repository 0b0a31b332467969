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
  bool isReward() const { return getProgress() >= getMaxProgress(); }
  // Reached and not claimed yet.
  bool isHasRewardRedPoint() const { return goalState() == GoalState::Claimable; }
  // The goal's state, but an achievement marked claimed is claimed even short of its target
  // (a day task marked so is still in progress): its row shows the stamp, not the go button.
  GoalState goalState() const {
    return getDone() ? GoalState::Claimed : goalStateOf(getProgress(), getMaxProgress(), false);
  }

 private:
  Value type_;
  Value name_;
};

}  // namespace mj
