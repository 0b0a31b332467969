#pragma once
// TaskData: one daily task. A configuration task carries the row of the task table (text,
// target, award, icon, the go button's action); a day's task carries what the server sends
// (id, progress, claimed).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/models/daily/GoalRecord.h"
#include "platform/value/Value.h"

namespace mj {

namespace excel {
struct TaskRow;
}

class TaskData : public SchemaRecord<TaskData, GoalRecord> {
 public:
  static constexpr std::string_view kClassName = "TaskData";
  // The goal's fields, then isSpecial, weight, mode, taskContent and priority.
  static const Schema& schema();

  // The configuration task of a table row.
  static std::shared_ptr<TaskData> fromRow(const excel::TaskRow& row);

  std::int64_t getTaskId() const { return id_.asInt(0); }
  bool getIsSpecial() const { return isSpecial_.truthy(); }
  std::int64_t getWeight() const { return weight_.asInt(0); }
  std::int64_t getMode() const { return mode_.asInt(0); }
  std::string getTaskContent() const { return taskContent_.asString(); }
  std::int64_t getPriority() const { return priority_.asInt(0); }

 private:
  Value isSpecial_;
  Value weight_;
  Value mode_;
  Value taskContent_;
  Value priority_;
};

}  // namespace mj
