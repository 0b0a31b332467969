#include "app/models/achievement/AchievementData.h"

#include "app/configs/fromExcel/LiveOpsTables.h"
#include "app/engineExt/ImageHelpers.h"
#include "app/models/daily/ItemRows.h"

namespace mj {

const Schema& AchievementData::schema() {
  static const Schema s = Schema(ModelBase::schema())
                              .number("id", &AchievementData::id_, 0)
                              .number("progress", &AchievementData::progress_, 0)
                              .boolean("done", &AchievementData::done_, false)
                              .number("type", &AchievementData::type_, 0)
                              .text("name", &AchievementData::name_)
                              .text("content", &AchievementData::content_)
                              .number("maxProgress", &AchievementData::maxProgress_, 0)
                              .table("items", &AchievementData::items_)
                              .number("actionId", &AchievementData::actionId_, 0)
                              .table("params", &AchievementData::params_)
                              .text("icon", &AchievementData::icon_);
  return s;
}

std::shared_ptr<AchievementData> AchievementData::fromRow(const excel::AchievementRow& row) {
  Value properties = Value::map({{"id", row.id},
                                 {"type", row.type},
                                 {"name", row.name},
                                 {"content", row.content},
                                 {"icon", row.icon},
                                 {"maxProgress", row.maxProgress},
                                 {"actionId", row.actionId}});
  if (!row.items.empty()) properties.set("items", itemRowsOf(row.items));
  if (row.params.isMap()) properties.set("params", row.params);
  return make(properties);
}

const std::string& AchievementData::getIconUrl() const {
  if (!iconUrl_) iconUrl_ = NetImageUrl(icon_.asString(), "");
  return *iconUrl_;
}

const Value& AchievementData::getItemDataArr() const {
  if (!itemDataArr_) itemDataArr_ = items_.isList() ? items_ : Value::list();
  return *itemDataArr_;
}

Value AchievementData::toTable() const {
  return Value::map({{"id", id_}, {"progress", progress_}, {"done", done_}});
}

}  // namespace mj
