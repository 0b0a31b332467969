// The bag manager's item store, its requests and answers, the bag file, the end-time timer, the
// bag tabs and the life cycle. Equipment, item operations, coupons and new marks live in the
// other BagManager*.cpp files.
#include "app/models/bag/BagManager.h"

#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/configs/EventConfig.h"
#include "app/configs/ItemIdConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/configs/fromExcel/ItemTables.h"
#include "app/models/item/ItemManager.h"
#include "app/network/NetCode.h"
#include "app/network/Publishes.h"
#include "app/network/RequestBase.h"
#include "app/utils/Log.h"
#include "app/utils/RZTime.h"
#include "app/utils/StoreSettings.h"
#include "app/utils/Stores.h"

namespace mj {

MJ_DEFINE_MANAGER(BagManager)

BagManager::BagManager() = default;

// Both timers have callbacks that use this manager, so they are cancelled before it goes away.
BagManager::~BagManager() {
  commerceCancel(pendingApply_);
  commerceCancel(endTimeTimer_);
}

std::int64_t BagManager::uid() const { return commerceServices().uid(); }

// The lookup may reach back into the bag, so methods that call it while walking the item list take
// a copy of the list first.
ItemDataPtr BagManager::catalogue(std::int64_t itemId) {
  return gMgr().getItemManager().getItemConfigDataWithId(itemId);
}

void BagManager::post(std::string_view event, const Value& data) { bus().sendMsg(event, data); }

// Loads the bag file and resets the state that belongs to one session. A file that is missing,
// empty or not a map is replaced by a new map and saved. The item list is not touched here; it
// comes with the bag answer.
void BagManager::init() {
  ManagerBase::init();
  bagState_ = createUserDataState(store::kBagDataFileName);
  auto loaded = bagState_ ? bagState_->load() : std::nullopt;
  if (loaded && loaded->isMap() && !loaded->empty()) {
    *bagData_ = std::move(*loaded);
  } else {
    *bagData_ = Value::map();
    saveBagDataLater();
  }
  isHasUnread_ = false;
  couponInfo_ = Value();
  installingParts_.clear();
}

void BagManager::initPublishListener() {
  // Old listeners go first, so that calling this again does not make each push count twice.
  clearPublishListener();
  publisherArr_.push_back(std::make_shared<PublishUserItems>(
      [this](PublishBase& push) { onPublishUserItems(push.getResponseModel()); }, bus()));
}

void BagManager::saveBagDataLater() {
  // Without a bagState_ nothing is written, and changes to bagData_ last only in memory.
  if (bagState_) bagState_->delaySave(bagData_, kSaveDelay);
}

// ---- the item store

BagItemPtr BagManager::getItem(std::int64_t id, std::optional<std::int64_t> bid) const {
  // Null means either that the item is not owned or that the list is not loaded. Id 0 stands for
  // no item and never matches.
  if (id == 0 || !items_) return nullptr;
  for (const auto& entry : *items_) {
    if (entry->matches(id, bid)) return entry;
  }
  return nullptr;
}

std::int64_t BagManager::getItemCount(std::int64_t id, std::optional<std::int64_t> bid) const {
  const auto entry = getItem(id, bid);
  return entry ? entry->count : 0;
}

// An item of the kMiji pair may sit in either of its two parts, so both are checked; for other
// items only their own part matters. Part 0 means the item cannot be worn.
bool BagManager::isInstalledInItsPart(const BagItemData& entry, const ItemData& item) const {
  const std::int64_t part = item.getPartId();
  if (part == 0) return false;
  if (part == kMiji1PartId || part == kMiji2PartId) {
    return getEquipIdWithPartId(kMiji1PartId) == entry.id || getEquipIdWithPartId(kMiji2PartId) == entry.id;
  }
  return getEquipIdWithPartId(part) == entry.id;
}

// Builds the content of a tab from the catalogue types it asks for, in bag order. Worn items are
// left out, and so are items the catalogue does not know.
BagItemList BagManager::getItemDataArrWithTypeList(const std::vector<std::int64_t>& types) {
  BagItemList out;
  if (types.empty() || !items_ || items_->empty()) return out;
  const BagItemList entries = *items_;  // a catalogue lookup may reach back into the bag
  for (const auto& entry : entries) {
    const auto item = catalogue(entry->id);
    if (!item) continue;
    if (std::find(types.begin(), types.end(), item->getType()) == types.end()) continue;
    if (isInstalledInItsPart(*entry, *item)) continue;
    out.push_back(entry);
  }
  return out;
}

// Sets one entry to a new total, not by a difference: an entry with 5 and a count of 8 ends at 8.
// A count of 0 removes the entry, and a missing count changes nothing. Beans are not kept in this
// list.
void BagManager::updateItemCount(std::int64_t id, std::optional<std::int64_t> count, std::optional<std::int64_t> bid,
                                 std::optional<std::int64_t> endTime) {
  if (id == 0 || !count || id == ItemId::kBean) return;
  // While coupons are off, rows for coupon items are ignored, so they neither enter the list nor
  // change in it.
  if (!isCouponOpen()) {
    const auto item = gMgr().getItemManager().findItemConfig(id);
    if (item && item->isCoupon()) return;
  }
  if (*count == 0) {
    removeItem(id, bid);
  } else if (items_) {
    bool found = false;
    for (auto& entry : *items_) {
      if (!entry->matches(id, bid)) continue;
      entry->count = *count;
      // The end time is overwritten even when none was given, so a row without one turns the entry
      // into an unlimited one.
      entry->endTime = endTime;
      found = true;
      break;
    }
    if (!found) {
      auto entry = std::make_shared<BagItemData>();
      entry->id = id;
      entry->count = *count;
      entry->bid = bid;
      entry->endTime = endTime;
      items_->push_back(std::move(entry));
    }
  }
  // The balances are set even when the item list is not loaded, and a count of 0 reaches them as
  // well although the entry itself was removed.
  CommerceServices& s = commerceServices();
  if (id == ItemId::kGold) s.setGold(*count);
  if (id == ItemId::kDiamond) s.setDiamond(*count);
}

void BagManager::removeItem(std::int64_t id, std::optional<std::int64_t> bid) {
  if (!items_) return;
  // Only the first match is taken out; an item that is not in the list is ignored.
  auto it = std::find_if(items_->begin(), items_->end(), [&](const BagItemPtr& e) { return e->matches(id, bid); });
  if (it != items_->end()) items_->erase(it);
}

void BagManager::onPublishUserItems(const Value& push) {
  if (!push["uid"].isNumber() || push["uid"].asInt() != uid()) {
    print_manager("on_user_items for another player ignored");
    return;
  }
  updateUserItems(push["items"]);
}

// Collects rows in waitingRows_ so that several pushes in a short time are applied as one batch. A
// delay of 0 or less applies everything waiting at once. Otherwise the first call starts the
// timer, and later calls before it fires add their rows without moving it.
void BagManager::updateUserItems(const Value& rows, std::optional<double> delay) {
  for (const Value& row : rows.items()) {
    // Rows without a numeric id are dropped here, so applyWaitingRows can read the id without
    // checking it.
    if (row.isMap() && row["id"].isNumber()) waitingRows_.push(row);
  }
  if (delay && *delay <= 0) {
    commerceCancel(pendingApply_);
    applyWaitingRows();
    return;
  }
  if (pendingApply_ != kNoCommerceTimer) return;
  pendingApply_ = commerceLater(delay.value_or(kApplyDelay), alive_, [this] {
    pendingApply_ = kNoCommerceTimer;
    applyWaitingRows();
  });
}

void BagManager::applyWaitingRows() {
  pendingApply_ = kNoCommerceTimer;
  Flags flags;
  bool profile = false;
  bool recount = false;
  bool stale = false;
  bool hongBao = false;
  // The rows are taken out before any is applied, so rows that arrive during the work wait for the
  // next batch and do not disturb the loop.
  const Value rows = std::move(waitingRows_);
  waitingRows_ = Value::list();
  for (const Value& row : rows.items()) {
    const std::int64_t id = row["id"].asInt();
    const std::optional<std::int64_t> count =
        row["count"].isNumber() ? std::optional(row["count"].asInt()) : std::nullopt;
    const std::optional<std::int64_t> endTime =
        row["endTime"].isNumber() ? std::optional(row["endTime"].asInt()) : std::nullopt;
    // Rows are applied in the order they came, so the later of two rows for the same entry decides
    // its count.
    updateItemCount(id, count, bidOf(row["bid"]), endTime);
    switch (id) {
      case ItemId::kGold: flags.didAddGold = row["add"].asDouble() > 0; break;
      case ItemId::kDiamond: flags.didAddDiamond = row["add"].asDouble() > 0; break;
      case ItemId::kVip:
      case ItemId::kBean: break;
      case ItemId::kExp: profile = true; break;
      case ItemId::kHeart: flags.isHeart = true; break;
      case ItemId::kHongBao: hongBao = true; break;
      // Any item without a case of its own calls for a new unread count and marks the list as
      // stale, so the next updateBagInfo fetches it again.
      default:
        recount = true;
        stale = true;
        break;
    }
  }
  CommerceServices& s = commerceServices();
  // The follow-up requests wait until the loop has ended, so ten rows of the same kind still cause
  // one request.
  if (profile) s.requestUserInfo(uid());
  if (recount) updateIsHasUnread();
  if (stale) needUpdate_ = true;
  if (hongBao) s.requestHongBaoInfo();
  // With no list loaded the rows had nowhere to go, so the whole bag is requested instead.
  if (!items_) {
    needUpdate_ = false;
    requestBagInfo(uid());
  }
  resetEndTimeTimer();
  post("onPublishUserItems",
       Value::map(
           {{"didAddGold", flags.didAddGold}, {"didAddDiamond", flags.didAddDiamond}, {"isHeart", flags.isHeart}}));
}

// Keeps one timer, set for the entry that ends first, and starts again from the current list on
// each call. Entries with end time 0 have no limit and are skipped.
void BagManager::resetEndTimeTimer() {
  commerceCancel(endTimeTimer_);
  if (!items_) return;
  std::int64_t earliest = 0;
  for (const auto& entry : *items_) {
    const std::int64_t end = entry->endTimeOrZero();
    if (end > 0 && (earliest == 0 || end < earliest)) earliest = end;
  }
  if (earliest == 0) return;
  const std::int64_t now = RZTime::GetCurrentTime();
  // Something has already run out: the list is marked stale and listeners are told. No timer is
  // started, so this does not repeat until something calls the method again.
  if (earliest <= now) {
    needUpdate_ = true;
    post(EVENT_BAG_NEED_UPDATE_FOR_END_TIME, Value::map());
    return;
  }
  // The extra 2 puts the next check past the end time. With an end at 1000 and a current time of
  // 940 the delay is 62, so the check at 1002 finds the entry over and posts the event.
  endTimeTimer_ = commerceLater(static_cast<double>(earliest - now + 2), alive_, [this] {
    endTimeTimer_ = kNoCommerceTimer;
    resetEndTimeTimer();
  });
}

// ---- the bag request

void BagManager::updateBagInfo() {
  // A loaded list that is not marked stale is good enough, so callers may use this freely without
  // causing a request each time.
  if (items_ && !needUpdate_) return;
  needUpdate_ = false;
  requestBagInfo(uid());
}

CommerceSend BagManager::requestBagInfo(std::int64_t uid) {
  commerceCancel(endTimeTimer_);
  if (bagRequesting_) return CommerceSend::refused("正在请求中");
  bagRequesting_ = true;
  CommerceSend sent = sendCommerceRequest(REQUEST_BAG_INFO, Value::map({{"uid", uid}}), alive_,
                                          [this](RequestBase& answered) { responseBagInfo(answered); });
  // A request that was not sent gets no answer to clear the flag, and leaving it set would refuse
  // every later bag request.
  if (!sent) bagRequesting_ = false;
  return sent;
}

// Rebuilds the store from a full bag answer. The steps depend on their order: the list is emptied,
// filled through updateUserItems, then used to drop lost equipment, and only after that are the
// unread marks counted. On failure the old list stays and the event carries whatever rows came.
void BagManager::responseBagInfo(RequestBase& answered) {
  bagRequesting_ = false;
  const Value& answer = answered.getResponseModel();
  BagItemList entries;
  for (const Value& row : answer["items"].items()) {
    if (auto entry = BagItemData::create(row)) entries.push_back(std::move(entry));
  }
  Value data = Value::list();
  if (answered.getCode() == NetCode::OK) {
    // The list must exist before updateUserItems runs. updateItemCount adds entries only to an
    // existing list, and applyWaitingRows would ask for the bag again if there were none.
    items_ = BagItemList{};
    BagItemList kept;
    bool hasDiamond = false;
    Value timeLimited = Value::list();
    for (auto& entry : entries) {
      if (entry->id == ItemId::kBean) continue;
      hasDiamond = hasDiamond || entry->id == ItemId::kDiamond;
      if (entry->endTimeOrZero() > 0) timeLimited.push(entry->totable());
      kept.push_back(entry);
    }
    // The rows hold a diamond entry even if the answer has none, so code that reads them can count
    // on finding one.
    if (!hasDiamond) {
      auto diamond = std::make_shared<BagItemData>();
      diamond->id = ItemId::kDiamond;
      kept.push_back(std::move(diamond));
    }
    Value rows = Value::list();
    for (const auto& entry : kept) rows.push(entry->totable());
    data = rows;
    // A delay of 0 applies the rows now, because the steps below need the filled list. Pushed rows
    // still waiting are applied in the same batch but ahead of these, so the full answer has the
    // last word.
    updateUserItems(rows, 0.0);
    updateEquip(rows);

    timeLimitedEntries_ = timeLimited;
    // The will-over record only gains entries here; one that has left the bag stays until
    // removeWillOverItem or clearOldLocalData takes it out. Id and bid together make an entry, so
    // item 7 with bid 1 and item 7 with bid 2 are kept as two.
    Value& willOver = bagData_->slot("willOverItemList");
    if (!willOver.isList()) willOver = Value::list();
    for (const Value& limited : timeLimited.items()) {
      bool present = false;
      for (const Value& row : willOver.items()) {
        present = present || (row["id"].asInt() == limited["id"].asInt() && bidOf(row["bid"]) == bidOf(limited["bid"]));
      }
      if (present) continue;
      Value row = Value::map({{"id", limited["id"]}});
      if (limited.has("bid")) row.set("bid", limited["bid"]);
      willOver.push(std::move(row));
    }
    if (!(*bagData_)["didLookItemMap"].isMap()) {
      // Nothing owned at the moment the record starts shows as new.
      Value looked = Value::map();
      for (const auto& entry : kept) looked.set(std::to_string(entry->id), true);
      bagData_->set("didLookItemMap", std::move(looked));
    }
    saveBagDataLater();
    didInitBag_ = true;
    updateIsHasUnread();
    // Applying the rows above marks the list as stale for ordinary items, so the mark has to be
    // cleared after that and not before.
    needUpdate_ = false;
  } else {
    for (const auto& entry : entries) data.push(entry->totable());
  }
  post("responseBagInfo", Value::map({{"data", data}, {"code", answered.getCode()}}));
}

// Beans are added on the client and the other rows go to the server. For 50 beans and one item 7,
// addBean gets 50 and the request holds item 7 alone.
CommerceSend BagManager::requestAddItems(std::int64_t uid, const Value& rows) {
  if (!rows.isList() || rows.empty()) return CommerceSend::refused("参数错误");
  Value rest = Value::list();
  bool beanTaken = false;
  for (const Value& row : rows.items()) {
    if (!beanTaken && row["id"].asInt() == ItemId::kBean) {
      beanTaken = true;
      const std::int64_t count = row["count"].asInt();
      commerceServices().addBean(count);
      commerceServices().showToast("增减 金豆:" + std::to_string(count));
      continue;
    }
    rest.push(row);
  }
  // With nothing but beans no request is needed. The caller still gets a successful send, and
  // kDidAddBean takes the place of responseAddItems.
  if (rest.empty()) {
    post("kDidAddBean");
    return {true, {}};
  }
  return sendCommerceRequest(
      REQUEST_BAG_ADD_ITEMS, Value::map({{"uid", uid}, {"items", rest}}), alive_, [this](RequestBase& answered) {
        post("responseAddItems", Value::map({{"data", answered.getResponseModel()}, {"code", answered.getCode()}}));
      });
}

CommerceSend BagManager::requestItemConfig(std::int64_t uid) {
  if (itemConfigRequesting_) return CommerceSend::refused("正在请求中");
  if (itemConfigRequests_ >= kMaxItemConfigRequests) return CommerceSend::refused("次数太多了（5次）");
  // Counted before the send, so a request that fails uses up one of the allowed tries too.
  ++itemConfigRequests_;
  const std::int64_t ver = gMgr().getItemManager().getItemConfigVer();
  itemConfigRequesting_ = true;
  CommerceSend sent = sendCommerceRequest(
      REQUEST_BAG_GET_CONFIG, Value::map({{"uid", uid}, {"ver", ver}}), alive_, [this](RequestBase& answered) {
        itemConfigRequesting_ = false;
        if (answered.getCode() == NetCode::OK) {
          gMgr().getItemManager().updateItemConfig(answered.getResponseModel()["list"]);
        }
        post("responseItemConfig", Value::map({{"code", answered.getCode()}}));
      });
  if (!sent) itemConfigRequesting_ = false;
  return sent;
}

// The tabs are built and sorted once. The caller gets its own vector, but the tab objects in it
// are shared with the manager.
std::vector<std::shared_ptr<BagTabData>> BagManager::getBagTabDataArr() {
  if (!tabs_) {
    tabs_.emplace();
    const excel::BagTabTable tabTable = excel::BagTabTable::load();
    for (const excel::BagTabRow& row : tabTable.getBagTabDataArr()) {
      Value types = Value::list();
      for (std::int64_t t : row.typeList) types.push(t);
      tabs_->push_back(BagTabData::make(Value::map(
          {{"tid", row.tid}, {"seq", row.seq}, {"name", row.name}, {"typeList", types}, {"image", row.image}})));
    }
    // The stable sort keeps tabs with the same seq in the order of the table.
    std::stable_sort(tabs_->begin(), tabs_->end(),
                     [](const auto& a, const auto& b) { return a->getSeq() < b->getSeq(); });
  }
  return *tabs_;
}

std::shared_ptr<BagTabData> BagManager::getTabDataWithId(std::int64_t tid) {
  for (const auto& tab : getBagTabDataArr()) {
    if (tab->getTId() == tid) return tab;
  }
  return nullptr;
}

// ---- life cycle

void BagManager::didChangeDay() {
  // Both lists are requested directly on a new day, without the check for a stale list that
  // updateBagInfo makes.
  requestBagInfo(uid());
  requestEquipInfo(uid());
}

void BagManager::didDisconnectedSocket() {
  // Dropping the list makes the bag count as not loaded, so the next updateBagInfo requests it.
  // The flag is cleared because the answer to an open request may never come, and requestBagInfo
  // would then keep refusing.
  items_.reset();
  bagRequesting_ = false;
  commerceCancel(endTimeTimer_);
}

void BagManager::didDisconnectedHttp() { didDisconnectedSocket(); }

void BagManager::didReceiveSelfInfo() {
  requestBagInfo(uid());
  requestEquipInfo(uid());
  // Orders whose unlock has not been settled are tried again here.
  couponUnlockAllOrderId();
}

// Starts an empty visit record and copies the ids of the worn items, so installs made during the
// visit do not change what was worn on entry.
void BagManager::didEnterScene() {
  visit_ = BagVisit{};
  visit_.open = true;
  if (equips_) {
    for (const auto& [partId, equip] : *equips_) {
      if (const auto itemId = equip ? equip->getItemId() : std::nullopt) visit_.wornOnEntry[partId] = *itemId;
    }
  }
}

void BagManager::didExitScene() {
  // Answers that arrive after this no longer add to the record. What was noted stays in visit_
  // until the next entry replaces it.
  visit_.open = false;
  updateIsHasUnread();
}

// Of the bag file only the will-over record is erased; the marks of items already looked at stay.
void BagManager::clearOldLocalData() {
  installingParts_.clear();
  items_.reset();
  bagData_->erase("willOverItemList");
  saveBagDataLater();
}

}  // namespace mj
