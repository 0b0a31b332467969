#include "app/models/task/TaskData.h"

#include "app/configs/fromExcel/DailyTables.h"
#include "app/engineExt/ImageHelpers.h"
#include "app/models/daily/ItemRows.h"

namespace mj {

const Schema& TaskData::schema() {
  static const Schema s = Schema(ModelBase::schema())
                              .number("id", &TaskData::id_, 0)
                              .number("progress", &TaskData::progress_, 0)
                              .boolean("done", &TaskData::done_, false)
                              .boolean("isSpecial", &TaskData::isSpecial_, false)
                              .text("content", &TaskData::content_)
                              .number("maxProgress", &TaskData::maxProgress_, 0)
                              .table("items", &TaskData::items_)
                              .number("actionId", &TaskData::actionId_, 0)
                              .table("params", &TaskData::params_)
                              .number("weight", &TaskData::weight_, 0)
                              .text("icon", &TaskData::icon_)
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
  if (row.params.isMap()) properties.set("params", row.params);
  return make(properties);
}

const std::string& TaskData::getIconUrl() const {
  if (!iconUrl_) iconUrl_ = NetImageUrl(icon_.asString(), "");
  return *iconUrl_;
}

const Value& TaskData::getItemDataArr() const {
  if (!itemDataArr_) itemDataArr_ = items_.isList() ? items_ : Value::list();
  return *itemDataArr_;
}

Value TaskData::toTable() const {
  return Value::map({{"id", id_}, {"progress", progress_}, {"done", done_}});
}

}  // namespace mj
