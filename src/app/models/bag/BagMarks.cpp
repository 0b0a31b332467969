// The bag manager's new marks (what the player has not looked at or can act on now) and the
#include <algorithm>
// time-limited entries that ran out while the player was away.
#include "app/configs/fromExcel/ItemTables.h"
#include "app/models/bag/BagManager.h"
#include "app/utils/Log.h"

namespace mj {

// Without a loaded map every item counts as looked at, so equipment raises no mark until the bag
// file's map is there. Keys are item ids without the bid, so one look covers all entries of an id.
bool BagManager::isDidLookItem(std::int64_t itemId) const {
  const Value& looked = (*bagData_)["didLookItemMap"];
  if (!looked.isMap()) return true;
  return looked.has(std::to_string(itemId));
}

void BagManager::didLookItem(std::int64_t itemId) {
  if (!(*bagData_)["didLookItemMap"].isMap()) return;
  const std::string key = std::to_string(itemId);
  if ((*bagData_)["didLookItemMap"].has(key)) return;
  bagData_->slot("didLookItemMap").set(key, true);
  // The look is written at once, not through saveBagDataLater(). Without bagState_ it stays in
  // memory only, and a failed write is logged while the look still counts.
  if (bagState_ && !bagState_->save(*bagData_)) print_manager("bag file not written");
}

// The first kind that fits decides. A usable item stays marked after the look, except a level
// gift, which then needs isEnableUse().now. A fragment needs both no look and a merge possible
// now.
bool BagManager::isNeedMarkNew(const BagItemData& entry) {
  const auto item = catalogue(entry.id);
  if (!item) return false;
  const bool looked = isDidLookItem(entry.id);
  if (item->getEnableEquip()) return !looked;
  if (item->getEnableUse()) {
    if (!looked) return true;
    if (item->getType() == ItemType::kLevelGift) return isEnableUse(entry).now;
    return true;
  }
  if (item->getEnableHe()) return !looked && isEnableMerge(entry).now;
  if (looked) return false;
  const auto allTab = getTabDataWithId(excel::BagTabTable::kAllTabId);
  return allTab && allTab->listsType(item->getType());
}

void BagManager::updateIsHasUnread() {
  bool badge = false;
  std::int64_t unread = 0;
  struct KindFlags {
    bool seen = false;
    bool unread = false;
  } coupon, huafei, real;
  if (items_) {
    const BagItemList entries = *items_;
    for (const auto& entry : entries) {
      const auto item = catalogue(entry->id);
      if (!item) continue;
      const bool marked = isNeedMarkNew(*entry);
      if (marked) {
        // A composite item adds 1 however many are held, other items add their count: 20 of a
        // composite and 3 of another marked item make 4.
        unread += item->getEnableComposite() ? 1 : entry->count;
        badge = true;
      }
      KindFlags* kind = item->getType() == ItemType::kCoupon   ? &coupon
                        : item->getType() == ItemType::kHuafei ? &huafei
                        : item->getType() == ItemType::kReal   ? &real
                                                               : nullptr;
      // The first entry of a kind in bag order settles its unread flag; later ones are ignored.
      if (kind && !kind->seen) {
        kind->seen = true;
        kind->unread = marked;
      }
    }
  }
  hasCoupon_ = coupon.seen;
  hasUnreadCoupon_ = coupon.unread;
  hasHuafei_ = huafei.seen;
  post("kDidUpdateMessageIsHasUnread");
  hasUnreadHuafei_ = huafei.unread;
  hasReal_ = real.seen;
  post("kDidUpdateMessageIsHasUnread");
  hasUnreadReal_ = real.unread;
  unreadNum_ = unread;
  isHasUnread_ = badge;
  post("kDidUpdateBagIsHasUnread");
}

bool BagManager::getIsHasUnread() const { return commerceServices().isLogin() && isHasUnread_; }

// Answers once per manager: the flag is set before the work, so later calls give null even if the
// first found nothing. timeLimitedEntries_ must be filled by then, or every saved row counts as
// run out and the saved list is emptied.
std::shared_ptr<ItemTimeOverData> BagManager::getNeedShowItemTimeOverData() {
  if (timeOverDone_) return nullptr;
  timeOverDone_ = true;
  Value left = (*bagData_)["willOverItemList"].isList() ? (*bagData_)["willOverItemList"] : Value::list();
  Value collected = Value::list();
  for (const Value& limited : timeLimitedEntries_.items()) {
    const std::int64_t id = limited["id"].asInt();
    const auto bid = bidOf(limited["bid"]);
    auto& rows = left.mutableItems();
    // Rows still in the bag leave the saved list; what stays has run out. Saved 5 and 7 with 7 and
    // 9 present reports 5 and stores 7 and 9.
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [&](const Value& r) { return r["id"].asInt() == id && bidOf(r["bid"]) == bid; }),
               rows.end());
    Value row = Value::map({{"id", id}});
    if (bid) row.set("bid", *bid);
    collected.push(std::move(row));
  }
  bagData_->set("willOverItemList", std::move(collected));
  saveBagDataLater();
  if (left.empty()) return nullptr;
  for (Value& row : left.mutableItems()) row.set("count", 0);
  return ItemTimeOverData::create(Value::map({{"items", std::move(left)}}));
}

void BagManager::removeWillOverItem(std::int64_t itemId, std::optional<std::int64_t> bid) {
  if (!(*bagData_)["willOverItemList"].isList()) return;
  auto& rows = bagData_->slot("willOverItemList").mutableItems();
  for (auto it = rows.begin(); it != rows.end(); ++it) {
    // Id and bid must both match, and no bid matches only a row without one. The row removed here
    // is not reported as run out later.
    if ((*it)["id"].asInt() == itemId && bidOf((*it)["bid"]) == bid) {
      rows.erase(it);
      saveBagDataLater();
      return;
    }
  }
}

}  // namespace mj
