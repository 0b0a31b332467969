#pragma once
// TaskData: one daily task. A configuration task carries the row of the task table (text,
// target, award, icon, the go button's action); a day's task carries what the server sends
// (id, progress, claimed).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/engineExt/ModelBase.h"
#include "platform/value/Value.h"

namespace mj {

namespace excel {
struct TaskRow;
}

class TaskData : public SchemaRecord<TaskData> {
 public:
  static constexpr std::string_view kClassName = "TaskData";
  static const Schema& schema();

  // The configuration task of a table row.
  static std::shared_ptr<TaskData> fromRow(const excel::TaskRow& row);

  std::int64_t getTaskId() const { return id_.asInt(0); }
  std::int64_t getProgress() const { return progress_.asInt(0); }
  void setProgress(std::int64_t progress) { progress_ = progress; }
  bool getDone() const { return done_.truthy(); }
  void setDone(bool done) { done_ = done; }
  bool getIsSpecial() const { return isSpecial_.truthy(); }
  std::string getContent() const { return content_.asString(); }
  std::int64_t getMaxProgress() const { return maxProgress_.asInt(0); }
  const Value& getItems() const { return items_; }
  std::int64_t getActionId() const { return actionId_.asInt(0); }
  const Value& getParams() const { return params_; }
  std::int64_t getWeight() const { return weight_.asInt(0); }
  std::string getIcon() const { return icon_.asString(); }
  std::int64_t getMode() const { return mode_.asInt(0); }
  std::string getTaskContent() const { return taskContent_.asString(); }
  std::int64_t getPriority() const { return priority_.asInt(0); }
  // Whether the award has at least one item.
  bool hasAwardItems() const { return !items_.empty(); }

  // The icon as a download address (worked out once).
  const std::string& getIconUrl() const;
  // The award items ({id, count} rows; a list, empty without award), as the item views read them.
  const Value& getItemDataArr() const;
  const Value& getParamsTable() const { return params_; }

  // {id, progress, done}.
  Value toTable() const override;
  std::string tostring() const override { return toTable().toJson(); }

 private:
  Value id_;
  Value progress_;
  Value done_;
  Value isSpecial_;
  Value content_;
  Value maxProgress_;
  Value items_;
  Value actionId_;
  Value params_;
  Value weight_;
  Value icon_;
  Value mode_;
  Value taskContent_;
  Value priority_;
  mutable std::optional<std::string> iconUrl_;
  mutable std::optional<Value> itemDataArr_;
};

}  // namespace mj
