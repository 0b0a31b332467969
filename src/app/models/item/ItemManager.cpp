/*
 * Holds the item catalogue in two forms: raw rows in stored_, which go to disk, and the ItemData
 * objects in items_, built from those rows. The first getter call loads the tables and keeps
 * either the shipped or the stored rows. Server rows are merged into stored_, then saved and
 * turned into objects again, so a catalogue change has to go through stored_ or the next rebuild
 * drops it.
 */
#include "app/models/item/ItemManager.h"

#include "app/GlobalMgr.h"
#include "app/configs/fromExcel/ItemTables.h"
#include "app/models/bag/BagManager.h"
#include "app/models/bag/EquipRecords.h"
#include "app/models/item/CommerceServices.h"
#include "app/utils/Log.h"
#include "app/utils/StoreSettings.h"
#include "app/utils/Stores.h"

namespace mj {

MJ_DEFINE_MANAGER(ItemManager)

void ItemManager::init() {
  ManagerBase::init();
  state_ = createUserDataState(store::kItemConfigFileName);
  // The loaded content is assigned into the object stored_ already points to, so a pointer taken
  // from storedState() stays current.
  auto loaded = state_ ? state_->load() : std::nullopt;
  *stored_ = loaded && loaded->isMap() ? *loaded : Value::map();
}

void ItemManager::scheduleSave() {
  if (state_) state_->delaySave(stored_, kSaveDelay);
}

std::int64_t ItemManager::getMaxVer(const Value& rows) {
  std::int64_t ver = 0;
  for (const Value& row : rows.items()) ver = std::max(ver, row["ver"].asInt());
  return ver;
}

void ItemManager::loadTables() {
  // Set before the work, so a getter reached during the load returns what is there instead of
  // starting a second load.
  tablesLoaded_ = true;
  types_.clear();
  const excel::ItemTypeTable typeTable = excel::ItemTypeTable::load();
  for (const auto& [id, name] : typeTable.all()) {
    types_[id] = ItemTypeData::make(Value::map({{"id", id}, {"name", name}}));
  }
  qualities_.clear();
  const excel::QualityTable qualityTable = excel::QualityTable::load();
  for (const excel::QualityRow& q : qualityTable.rows()) {
    qualities_[q.id] = ItemQualityData::make(
        Value::map({{"id", q.id}, {"name", q.name}, {"color", q.color}, {"fontColor", q.fontColor}}));
  }
  const excel::ItemCatalogue shipped = excel::ItemCatalogue::load();
  const std::int64_t shippedMax = shipped.getItemConfigVer();
  const Value& storedItems = (*stored_)["items"];
  // A missing list counts as version 0. One list is taken whole, without merging: stored rows at 5
  // and 9 lose to a shipped 9, while a stored 10 keeps the entire stored list.
  const std::int64_t storedMax = storedItems.isList() ? getMaxVer(storedItems) : 0;
  // On an equal version the shipped table wins: a build at least as new as everything the
  // server sent drops the server's rows.
  if (storedMax <= shippedMax) {
    stored_->set("items", shipped.toRows());
    stored_->set("ver", shippedMax);
    scheduleSave();
  }
  rebuildItemTable();
}

void ItemManager::rebuildItemTable() {
  const excel::EquipTables& equip = sharedEquipTables();
  ItemDict table;
  for (const Value& row : (*stored_)["items"].items()) {
    if (!row.isMap() || !row["id"].isNumber()) {
      print_manager("ItemManager: item row without id skipped");
      continue;
    }
    auto item = ItemData::make(row);
    if (const excel::EquipPartRow* part = equip.parts().partOfType(item->getType())) {
      item->setPartId(part->id);
      item->setPartName(part->name);
    }
    item->setEvaluation(equip.evaluations().charmOf(item->getId()));
    if (const excel::EquipBuffRow* buff = equip.buffs().find(item->getId())) item->setBuffInfo(buff->buffDetail);
    // Of two rows with the same id, the later one stays.
    table[item->getId()] = std::move(item);
  }
  // Replaces the map in one step; entries that callers still hold live on with their old data.
  items_ = std::move(table);
}

const ItemManager::TypeDict& ItemManager::getItemTypeDataArr() {
  if (!tablesLoaded_) loadTables();
  return types_;
}
const ItemManager::QualityDict& ItemManager::getQualityDataArr() {
  if (!tablesLoaded_) loadTables();
  return qualities_;
}
const ItemManager::ItemDict& ItemManager::getItemDataDict() {
  if (!tablesLoaded_) loadTables();
  return items_;
}

std::shared_ptr<ItemTypeData> ItemManager::getItemTypeDataWithId(std::int64_t typeId) {
  const auto& d = getItemTypeDataArr();
  auto it = d.find(typeId);
  return it == d.end() ? nullptr : it->second;
}

std::shared_ptr<ItemQualityData> ItemManager::getItemQualityDataWithId(std::int64_t qualityId) {
  const auto& d = getQualityDataArr();
  auto it = d.find(qualityId);
  return it == d.end() ? nullptr : it->second;
}

ItemDataPtr ItemManager::findItemConfig(std::int64_t itemId) {
  const auto& d = getItemDataDict();
  auto it = d.find(itemId);
  return it == d.end() ? nullptr : it->second;
}

ItemDataPtr ItemManager::getItemConfigDataWithId(std::int64_t itemId) {
  if (auto found = findItemConfig(itemId)) return found;
  // The caller still gets null for this lookup and has to ask again once newer rows are merged.
  gMgr().getBagManager().requestItemConfig(commerceServices().uid());
  return nullptr;
}

ItemDataPtr ItemManager::createItemData(std::int64_t itemId, std::optional<double> count) {
  if (auto entry = findItemConfig(itemId)) {
    // Catalogue entries are shared, so the count goes on a copy. Without a count the copy keeps
    // the entry's own, while a bare record gets 0.
    auto copy = std::make_shared<ItemData>(*entry);
    if (count) copy->setCount(*count);
    return copy;
  }
  return ItemData::bare(itemId, count.value_or(0));
}

void ItemManager::updateItemConfig(const Value& rows) {
  if (!rows.isList() || rows.empty()) return;
  // With no stored list yet, the shipped rows come first, so the server's rows extend them. This
  // must precede taking the reference below, because loadTables replaces the list.
  if (!(*stored_)["items"].isList()) loadTables();
  Value& list = stored_->slot("items");
  if (!list.isList()) list = Value::list();
  for (const Value& row : rows.items()) {
    if (!row.isMap() || !row["id"].isNumber()) {
      print_manager("ItemManager: server item row without id refused");
      continue;
    }
    const std::int64_t id = row["id"].asInt();
    bool known = false;
    for (Value& stored : list.mutableItems()) {
      if (stored["id"].asInt() != id) continue;
      known = true;
      // An equal version changes nothing: over a stored 3, an incoming 3 is ignored and a 4
      // replaces the whole row.
      if (row["ver"].asInt() > stored["ver"].asInt()) stored = row;
    }
    if (!known) list.push(row);
  }
  // Taken over the merged list, not the batch: rows at 3, 7 and 5 give 7.
  stored_->set("ver", getMaxVer(list));
  scheduleSave();
  rebuildItemTable();
}

std::int64_t ItemManager::getItemConfigVer() {
  if (!(*stored_)["ver"].isNumber()) loadTables();
  return (*stored_)["ver"].asInt();
}

}  // namespace mj
