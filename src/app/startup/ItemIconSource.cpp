/*
 * Answers an icon lookup in two hops through the item manager: the id gives the item, and the
 * item's quality number gives the row that holds the frame colour.
 */
#include "app/startup/ItemIconSource.h"

#include "app/GlobalMgr.h"
#include "app/models/item/ItemManager.h"

namespace mj {

std::optional<ItemIconConfig> ItemManagerIconSource::itemIconConfig(std::int64_t id) {
  ItemManager& items = gMgr().getItemManager();
  const ItemDataPtr item = items.getItemConfigDataWithId(id);
  if (!item) return std::nullopt;
  // Stays empty when the quality row or its colour is missing; the item still gets its
  // configuration.
  std::optional<eng::Color3B> quality;
  if (const auto q = items.getItemQualityDataWithId(item->getQuality())) {
    if (const auto c = q->getColorData()) quality = eng::Color3B{c->r, c->g, c->b};
  }
  return itemIconConfigOf(item->getId(), item->getType(), item->getHasLastDate(), quality);
}

void bindItemIconSource() { setItemConfigSource(std::make_shared<ItemManagerIconSource>()); }

}  // namespace mj
