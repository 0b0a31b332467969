#pragma once
// The item table as the item panels list it: the catalogue's rows in the table's own order (the
// shipped table, then the rows the server added), not ordered by id.

#include <vector>

#include "app/models/item/ItemData.h"

namespace mj {

// Every catalogue entry, in item-table order.
std::vector<ItemDataPtr> itemTableRows();

}  // namespace mj
