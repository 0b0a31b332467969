/*
 * Builds an achievement record from a table row by way of a property map, whose keys must match
 * the names in the schema.
 */
#include "app/models/achievement/AchievementData.h"

#include "app/configs/fromExcel/LiveOpsTables.h"
#include "app/models/daily/ItemRows.h"

namespace mj {

const Schema& AchievementData::schema() {
  // Built once, on a copy of the goal's schema, which stays unchanged.
  static const Schema s =
      Schema(GoalRecord::schema()).number("type", &AchievementData::type_, 0).text("name", &AchievementData::name_);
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
  // Items and params are set only when the row has them; otherwise their keys stay absent from the
  // map.
  if (!row.items.empty()) properties.set("items", itemRowsOf(row.items));
  if (row.params.isMap()) properties.set("params", row.params);
  return make(properties);
}

}  // namespace mj
