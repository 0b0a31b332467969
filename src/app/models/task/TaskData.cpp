/*
 * Adds the task's own fields to the goal's schema and turns a row of the task table into a task:
 * fromRow() writes the row into a map and hands it to make(). The keys of that map have to match
 * the schema's names.
 */
#include "app/models/task/TaskData.h"

#include "app/configs/fromExcel/DailyTables.h"
#include "app/models/daily/ItemRows.h"

namespace mj {

const Schema& TaskData::schema() {
  // `mode` has no default, unlike `weight` and `priority`; getMode() supplies the 0 itself.
  static const Schema s = Schema(GoalRecord::schema())
                              .boolean("isSpecial", &TaskData::isSpecial_, false)
                              .number("weight", &TaskData::weight_, 0)
                              // The task table writes the mode as a number.
                              .number("mode", &TaskData::mode_)
                              .text("taskContent", &TaskData::taskContent_)
                              .number("priority", &TaskData::priority_, 0);
  return s;
}

std::shared_ptr<TaskData> TaskData::fromRow(const excel::TaskRow& row) {
  Value properties = Value::map({{"id", row.id},
                                 {"content", row.content},
                                 {"maxProgress", row.maxProgress},
                                 {"items", itemRowsOf(row.items)},
                                 {"actionId", row.actionId},
                                 {"isSpecial", row.isSpecial},
                                 {"priority", row.priority},
                                 {"weight", row.weight},
                                 {"icon", row.icon},
                                 {"mode", row.mode},
                                 {"taskContent", row.taskContent}});
  // Anything but a map is left out, so `params` is then absent instead of holding a value of
  // another kind.
  if (row.params.isMap()) properties.set("params", row.params);
  return make(properties);
}

}  // namespace mj
