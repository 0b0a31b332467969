// The bag manager's equipment: the seven parts, install and uninstall, the tables of buffs,
// charm, table cloths and card backs.
#include "app/configs/EquipPartIdConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/models/bag/BagManager.h"
#include "app/network/NetCode.h"
#include "app/network/RequestBase.h"

namespace mj {

CommerceSend BagManager::requestEquipInfo(std::int64_t uid) {
  return sendCommerceRequest(REQUEST_BAG_EQUIP_INFO, Value::map({{"uid", uid}}), alive_,
                             [this](RequestBase& answered) { responseEquipInfo(answered); });
}

// The records are built before the code is checked because the event carries them for a failed
// answer too. equips_ changes only on OK.
void BagManager::responseEquipInfo(RequestBase& answered) {
  const auto records = newList<EquipData>(answered.getResponseModel()["equips"]);
  Value data = Value::list();
  for (const auto& r : records) data.push(r->toTable());
  if (answered.getCode() == NetCode::OK) {
    // The new map is built aside and then replaces equips_ as a whole, so a part missing from the
    // answer becomes empty. If two records name the same part, the later one wins.
    std::map<std::int64_t, EquipDataPtr> map;
    for (const auto& r : records) {
      map[r->getPartId()] = r;
      // Worn items go through didLookItem before updateIsHasUnread runs below, so the recount
      // already knows about them.
      if (auto id = r->getItemId()) didLookItem(*id);
    }
    equips_ = std::move(map);
    didInitEquip_ = true;
    updateIsHasUnread();
  }
  post("responseEquipInfo", Value::map({{"data", data}, {"code", answered.getCode()}}));
}

// Allows one open install per part: installingParts_ holds the part from before the send until the
// answer, and a second request for it is refused meanwhile. Other parts are not held up.
CommerceSend BagManager::requestInstallEquip(std::int64_t uid, std::int64_t partId, const BagItemPtr& entry) {
  if (partId == 0 || !entry) return CommerceSend::refused("没有装备信息");
  if (installingParts_.contains(partId)) return CommerceSend::refused("装备中...");
  installingParts_.insert(partId);
  CommerceSend sent = sendCommerceRequest(
      REQUEST_BAG_INSTALL_EQUIP,
      Value::map({{"uid", uid}, {"equip", Value::map({{"partId", partId}, {"itemId", entry->id}})}}), alive_,
      [this, partId, entry](RequestBase& answered) {
        // The part is released whatever the code, so a failed install can be tried again.
        installingParts_.erase(partId);
        if (answered.getCode() == NetCode::OK) {
          installEquipWithPartId(partId, entry);
          didLookItem(entry->id);
          // Installs are noted only while a visit is open, that is between didEnterScene and
          // didExitScene.
          if (visit_.open) visit_.installed.push_back(entry->id);
        }
        post("responseInstallEquip", Value::map({{"data", answered.getResponseModel()}, {"code", answered.getCode()}}));
      });
  // A request that was not sent gets no answer to release the part, so it is released here.
  // Otherwise each later install on this part would be refused.
  if (!sent) installingParts_.erase(partId);
  return sent;
}

CommerceSend BagManager::requestUninstallEquip(std::int64_t uid, std::int64_t partId, const BagItemPtr& entry) {
  if (partId == 0 || !entry) return CommerceSend::refused("没有装备信息");
  return sendCommerceRequest(
      REQUEST_BAG_UNISTALL_EQUIP,
      Value::map({{"uid", uid}, {"equip", Value::map({{"partId", partId}, {"itemId", entry->id}})}}), alive_,
      [this, partId](RequestBase& answered) {
        // The part is emptied only after the server agrees. Erasing a part that is already empty
        // does nothing, so a repeated answer changes nothing.
        if (answered.getCode() == NetCode::OK) uninstallEquipWithPartId(partId);
        post("responseUninstallEquip",
             Value::map({{"data", answered.getResponseModel()}, {"code", answered.getCode()}}));
      });
}

// Null covers both an empty part and equipment that has not been loaded yet.
EquipDataPtr BagManager::getEquipWithPartId(std::int64_t partId) const {
  if (!equips_) return nullptr;
  auto it = equips_->find(partId);
  return it == equips_->end() ? nullptr : it->second;
}

EquipDataPtr BagManager::getEquipWithItemId(std::int64_t itemId) const {
  if (!equips_) return nullptr;
  // equips_ is keyed by part, so finding an item means walking the parts. A record without an item
  // id never matches, and the lowest part id wins if two hold the same item.
  for (const auto& [part, equip] : *equips_) {
    if (equip && equip->getItemId() == itemId) return equip;
  }
  return nullptr;
}

// Empty both when the part has no record and when its record has no item id.
std::optional<std::int64_t> BagManager::getEquipIdWithPartId(std::int64_t partId) const {
  const auto equip = getEquipWithPartId(partId);
  return equip ? equip->getItemId() : std::nullopt;
}

void BagManager::installEquip(const EquipDataPtr& equip) {
  if (!equip || equip->getPartId() == 0) return;
  // An install may come before the first equipment answer, so the map is created when needed. A
  // record already in the part is replaced, as each part holds one.
  if (!equips_) equips_.emplace();
  (*equips_)[equip->getPartId()] = equip;
}

void BagManager::installEquipWithPartId(std::int64_t partId, const BagItemPtr& entry) {
  installEquip(EquipData::withEntry(partId, entry));
}

void BagManager::uninstallEquipWithPartId(std::int64_t partId) {
  if (equips_) equips_->erase(partId);
}

// Takes off whatever the bag no longer owns, judged by item id alone. With item 10 in part 1 and
// item 20 in part 2, rows holding only item 10 erase part 2. A record without an item id goes as
// well, and empty rows clear all parts.
void BagManager::updateEquip(const Value& rows) {
  if (!equips_) return;
  for (auto it = equips_->begin(); it != equips_->end();) {
    const auto id = it->second ? it->second->getItemId() : std::nullopt;
    bool kept = false;
    for (const Value& row : rows.items()) kept = kept || (id && row["id"].asInt() == *id);
    // erase returns the iterator after the removed record, so the loop steps forward itself only
    // when the record is kept.
    it = kept ? std::next(it) : equips_->erase(it);
  }
}

const std::map<std::int64_t, std::shared_ptr<EquipPartData>>& BagManager::getEquipPartDataDict() {
  if (!parts_) {
    parts_.emplace();
    for (const excel::EquipPartRow& row : sharedEquipTables().parts().rows()) {
      (*parts_)[row.id] =
          EquipPartData::make(Value::map({{"id", row.id}, {"type", row.type}, {"name", row.name}, {"icon", row.icon}}));
    }
  }
  return *parts_;
}

std::shared_ptr<EquipPartData> BagManager::getEquipPartDataWithId(std::int64_t partId) {
  const auto& parts = getEquipPartDataDict();
  auto it = parts.find(partId);
  return it == parts.end() ? nullptr : it->second;
}

std::optional<std::int64_t> BagManager::getPartIdWithType(std::int64_t type) {
  for (const auto& [id, part] : getEquipPartDataDict()) {
    if (part->getType() == type) return id;  // the map runs in rising id
  }
  return std::nullopt;
}

// Gives the last empty part of the type in rising id, or the first part if all of them are taken.
// If parts 3 and 4 share a type, an empty part 4 gives 4 whatever part 3 holds, and a taken part 4
// gives 3.
std::optional<std::int64_t> BagManager::getEnableInstallPartIdWithType(std::int64_t type) {
  std::optional<std::int64_t> choice;
  for (const auto& [id, part] : getEquipPartDataDict()) {
    if (part->getType() != type) continue;
    if (!choice || !getEquipWithPartId(id)) choice = id;
  }
  return choice;
}

// Lists the owned items that can go into one part, in bag order. An item worn in this same part is
// still listed; only the twin part of the kMiji pair causes an item to be left out.
BagItemList BagManager::getItemDataArrWithPartId(std::int64_t partId) {
  BagItemList out;
  if (partId == 0 || !items_ || items_->empty()) return out;
  const bool secretBook = partId == kMiji1PartId || partId == kMiji2PartId;
  // Only read when secretBook is true; for other parts the value has no meaning.
  const std::int64_t otherPart = partId == kMiji1PartId ? kMiji2PartId : kMiji1PartId;
  // The walk uses a copy because a catalogue lookup may reach back into the bag and change items_.
  const BagItemList entries = *items_;
  for (const auto& entry : entries) {
    const auto item = catalogue(entry->id);
    if (!item) continue;
    // An item the catalogue gives to kMiji1PartId fits both parts of the pair, while one given to
    // kMiji2PartId fits only that part.
    const bool fits = item->getPartId() == partId || (partId == kMiji2PartId && item->getPartId() == kMiji1PartId);
    if (!fits) continue;
    // An item worn in one part of the pair is not offered for the other, so the same item is not
    // put in both.
    if (secretBook && getEquipIdWithPartId(otherPart) == entry->id) continue;
    out.push_back(entry);
  }
  return out;
}

// ever says whether the item can be equipped at all, need the level it asks for, now whether the
// player has reached it. For a level 5 item and a player at level 3 that is ever true, need 5, now
// false. An item missing from the catalogue gives the default BagCheck.
BagCheck BagManager::isEnableInstall(const BagItemData& entry) {
  const auto item = catalogue(entry.id);
  if (!item) return {};
  BagCheck c;
  c.ever = item->getEnableEquip();
  c.need = c.ever ? item->getLevel() : 0;
  // An unknown player level counts as 0, so an item that needs level 1 or more cannot be installed
  // until the level is known.
  c.now = c.ever && c.need <= commerceServices().newLevel().value_or(0);
  return c;
}

// A part that holds a record answers false at once, even if the bag has a better item for it.
bool BagManager::isEmptyPartAndEnableInstall(std::int64_t partId) {
  if (getEquipWithPartId(partId)) return false;
  for (const auto& entry : getItemDataArrWithPartId(partId)) {
    if (isEnableInstall(*entry).now) return true;
  }
  return false;
}

bool BagManager::hasEmptyPartAndEnableInstall() {
  for (std::int64_t part : getAllPartId()) {
    if (isEmptyPartAndEnableInstall(part)) return true;
  }
  return false;
}

BagItemPtr BagManager::getEnableInstallItemData() {
  if (!items_) return nullptr;
  const BagItemList entries = *items_;
  for (const auto& entry : entries) {
    // Items already worn are passed over, but the part they belong to may be taken by another
    // item, so this does not promise an empty part.
    if (isEnableInstall(*entry).now && !getEquipWithItemId(entry->id)) return entry;
  }
  return nullptr;
}

const std::map<std::int64_t, std::shared_ptr<EquipBuffData>>& BagManager::getEquipBuffDataDict() {
  if (!buffs_) {
    buffs_.emplace();
    for (const auto& [id, row] : sharedEquipTables().buffs().all()) {
      (*buffs_)[id] = EquipBuffData::make(Value::map({{"id", row.id},
                                                      {"buffDetail", row.buffDetail},
                                                      {"settleExpAddPer", row.settleExpAddPer},
                                                      {"settleWinGoldAddPer", row.settleWinGoldAddPer},
                                                      {"seatDiamondPer", row.seatDiamondPer},
                                                      {"drawWinPer", row.drawWinPer},
                                                      {"addMaxDoubleTimes", row.addMaxDoubleTimes},
                                                      {"enableShowWinHint", row.enableShowWinHint}}));
    }
  }
  return *buffs_;
}

std::shared_ptr<EquipBuffData> BagManager::getEquipBuffDataWithId(std::int64_t itemId) {
  const auto& d = getEquipBuffDataDict();
  auto it = d.find(itemId);
  return it == d.end() ? nullptr : it->second;
}

const std::map<std::int64_t, std::shared_ptr<EquipEvaluationData>>& BagManager::getEquipEvaluationDataDict() {
  if (!evaluations_) {
    evaluations_.emplace();
    for (const auto& [id, charm] : sharedEquipTables().evaluations().all()) {
      (*evaluations_)[id] = EquipEvaluationData::make(Value::map({{"id", id}, {"evaluation", charm}}));
    }
  }
  return *evaluations_;
}

// No item and an item without a charm row both give 0, so the result can be added up over parts
// without checks for empty ones.
std::int64_t BagManager::getEquipEvaluationWithId(std::optional<std::int64_t> itemId) {
  if (!itemId) return 0;
  const auto& d = getEquipEvaluationDataDict();
  auto it = d.find(*itemId);
  return it == d.end() ? 0 : it->second->getEvaluation();
}

const std::map<std::int64_t, std::shared_ptr<DeskData>>& BagManager::getDeskDataDict() {
  if (!desks_) {
    desks_.emplace();
    for (const excel::DeskRow& row : sharedEquipTables().desks().rows()) {
      (*desks_)[row.id] =
          DeskData::make(Value::map({{"id", row.id}, {"smallImage", row.smallImage}, {"bigImage", row.bigImage}}));
    }
  }
  return *desks_;
}

// The row with id 0 is the default table cloth. The result is null if the table has no such row.
std::shared_ptr<DeskData> BagManager::getDefaultDeskData() {
  const auto& d = getDeskDataDict();
  auto it = d.find(0);
  return it == d.end() ? nullptr : it->second;
}

// The default stands in only when nothing is installed. An installed item without a row of its own
// gives null, so callers must be ready for that.
std::shared_ptr<DeskData> BagManager::getCurrentDeskData() {
  const auto installed = getEquipIdWithPartId(kDeskPartId);
  if (!installed) return getDefaultDeskData();
  const auto& d = getDeskDataDict();
  auto it = d.find(*installed);
  return it == d.end() ? nullptr : it->second;
}

const std::map<std::int64_t, std::shared_ptr<CardBackgroundData>>& BagManager::getCardBackgroundDataDict() {
  if (!backs_) {
    backs_.emplace();
    for (const excel::CardBackRow& row : sharedEquipTables().backs().rows()) {
      (*backs_)[row.id] = CardBackgroundData::make(Value::map({{"id", row.id}}));
    }
  }
  return *backs_;
}

std::shared_ptr<CardBackgroundData> BagManager::getDefaultCardBackgroundData() {
  const auto& d = getCardBackgroundDataDict();
  auto it = d.find(0);
  return it == d.end() ? nullptr : it->second;
}

// Chooses as getCurrentDeskData does: row 0 is used when the part is empty, and null comes back
// when the installed item has no row here.
std::shared_ptr<CardBackgroundData> BagManager::getCurrentCardBackgroundData() {
  const auto installed = getEquipIdWithPartId(kCardPartId);
  if (!installed) return getDefaultCardBackgroundData();
  const auto& d = getCardBackgroundDataDict();
  auto it = d.find(*installed);
  return it == d.end() ? nullptr : it->second;
}

}  // namespace mj
