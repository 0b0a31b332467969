#pragma once
// The item icons' configuration source over the item manager's catalogue: the shipped table
// merged with the rows the server added, so an item the server added shows its icon, its quality
// frame and the picture of its kind like a shipped one. Bound by the commerce start-up, which
// joins the item manager to the ui kit's icon slot: the models lie below the kit and do not know it.

#include "app/uikit/ItemNode.h"

namespace mj {

class ItemManager;

class ItemManagerIconSource : public ItemConfigSource {
 public:
  // An id the catalogue lacks gives nothing and, as every lookup of the manager does, asks the
  // server for newer item rows.
  std::optional<ItemIconConfig> itemIconConfig(std::int64_t id) override;
};

// Binds the source for every item icon.
void bindItemIconSource();

}  // namespace mj
