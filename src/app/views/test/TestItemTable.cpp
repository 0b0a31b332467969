/*
 * Walks the stored item rows in order and resolves each numeric id through the item manager; a row
 * without a numeric id or a match is left out.
 */
#include "app/views/test/TestItemTable.h"

#include "app/GlobalMgr.h"
#include "app/models/item/ItemManager.h"

namespace mj {

std::vector<ItemDataPtr> itemTableRows() {
  ItemManager& items = gMgr().getItemManager();
  items.getItemDataDict();  // loads the tables into the stored state
  std::vector<ItemDataPtr> rows;
  for (const Value& row : (*items.storedState())["items"].items()) {
    if (auto item = row["id"].isNumber() ? items.findItemConfig(row["id"].asInt()) : nullptr) rows.push_back(item);
  }
  return rows;
}

}  // namespace mj
