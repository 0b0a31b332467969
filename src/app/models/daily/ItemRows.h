#pragma once
// A table's reward list as the item rows records carry: [{id, count}], with `isGift` on gift
// entries.

#include <vector>

#include "app/configs/fromExcel/TableText.h"
#include "platform/value/Value.h"

namespace mj {

inline Value itemRowsOf(const std::vector<excel::ItemCount>& items) {
  Value rows = Value::list();
  for (const excel::ItemCount& item : items) {
    Value row = Value::map({{"id", item.id}, {"count", item.count}});
    if (item.isGift) row.set("isGift", true);
    rows.push(std::move(row));
  }
  return rows;
}

}  // namespace mj
