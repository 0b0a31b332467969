#pragma once
// GoalRecord: a goal with progress, as the achievements and the day tasks share it: its text,
// target, award items, icon and go-button action, and the player's progress towards the target
// with the claimed flag the server keeps.
//
// goalStateOf: where a player stands with a goal. Short of the target it is in progress, even
// when marked claimed; reached, it is claimable until claimed.

#include <cstdint>
#include <optional>
#include <string>

#include "app/engineExt/ModelBase.h"
#include "platform/value/Value.h"

namespace mj {

enum class GoalState { InProgress, Claimable, Claimed };

constexpr GoalState goalStateOf(std::int64_t progress, std::int64_t goal, bool claimed) {
  if (progress < goal) return GoalState::InProgress;
  return claimed ? GoalState::Claimed : GoalState::Claimable;
}

class GoalRecord : public ModelBase {
 public:
  // id, progress, done, content, maxProgress, items, actionId, params and icon.
  static const Schema& schema();

  std::int64_t getProgress() const { return progress_.asInt(0); }
  void setProgress(std::int64_t progress) { progress_ = progress; }
  bool getDone() const { return done_.truthy(); }
  void setDone(bool done) { done_ = done; }
  std::string getContent() const { return content_.asString(); }
  std::int64_t getMaxProgress() const { return maxProgress_.asInt(0); }
  // The award items; absent for a goal without award.
  const Value& getItems() const { return items_; }
  std::int64_t getActionId() const { return actionId_.asInt(0); }
  const Value& getParams() const { return params_; }
  const Value& getParamsTable() const { return params_; }
  std::string getIcon() const { return icon_.asString(); }
  // Whether the award has at least one item.
  bool hasAwardItems() const { return !items_.empty(); }

  // The icon as a download address (worked out once).
  const std::string& getIconUrl() const;
  // The award items ({id, count} rows; a list, empty without award), as the item views read them.
  const Value& getItemDataArr() const;

  // {id, progress, done}.
  Value toTable() const override;
  std::string tostring() const override { return toTable().toJson(); }

 protected:
  GoalRecord() = default;

  Value id_;

 private:
  Value progress_;
  Value done_;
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
