// The bag manager's item operations: merging fragments, selling, using and exchanging items.
#include "app/configs/ItemIdConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/models/bag/BagManager.h"
#include "app/network/NetCode.h"
#include "app/network/RequestBase.h"

namespace mj {

namespace {

// The reward lists of an award as one table (what the bus events carry).
Value awardValue(const AwardDataPtr& award) {
  // Without an award the event still carries its data key, holding an empty Value.
  if (!award) return Value();
  return award->getProperties({"items", "vipItems", "firstItems"});
}

// Prefers the server's own text and falls back to the general network message when msg is missing,
// empty or not a string. The exchange answers call it for every code, so errorMsg is filled on
// success too and listeners must look at code first.
std::string answerMessage(const Value& answer) {
  const Value& msg = answer["msg"];
  if (msg.isString() && !msg.str().empty()) return msg.str();
  return "网络异常，请稍后重试";
}

}  // namespace

// The rules are built on the first call and keyed by the table's id, which is compared with the
// ids of bag entries. Id 0 is skipped, so it never has a rule.
const std::map<std::int64_t, std::shared_ptr<MergeData>>& BagManager::getMergeDataDict() {
  if (!merges_) {
    merges_.emplace();
    for (const auto& [id, rule] : sharedEquipTables().merges().all()) {
      if (id == 0) continue;
      (*merges_)[id] = MergeData::make(Value::map({{"fragmentId", rule.fragmentId},
                                                   {"count", rule.count},
                                                   {"mergeId", rule.mergeId},
                                                   {"mergeCount", rule.mergeCount}}));
    }
  }
  return *merges_;
}

std::shared_ptr<MergeData> BagManager::getMergeDataWithId(std::int64_t fragmentId) {
  const auto& d = getMergeDataDict();
  auto it = d.find(fragmentId);
  return it == d.end() ? nullptr : it->second;
}

// Gives whether the entry holds enough fragments now, whether a merge rule exists, and how many
// fragments it takes, filled in by position. A rule for 10 fragments and an entry with 7 give
// false, true and 10; at exactly 10 the first becomes true.
BagCheck BagManager::isEnableMerge(const BagItemData& entry) {
  const auto rule = getMergeDataWithId(entry.id);
  if (!rule) return {};
  return {rule->getCount() <= entry.count, true, rule->getCount()};
}

BagItemPtr BagManager::getEnableMergeItemData() {
  if (!items_) return nullptr;
  // Walks items_ itself rather than a copy, which works because the merge check reads only the
  // rule table and makes no catalogue lookup.
  for (const auto& entry : *items_) {
    if (isEnableMerge(*entry).now) return entry;
  }
  return nullptr;
}

// Narrows getEnableMergeItemData to entries the player has not looked at, so a fragment that was
// already seen is passed over even if it can still be merged.
BagItemPtr BagManager::getEnableMergeAndUnlookItemData() {
  if (!items_) return nullptr;
  for (const auto& entry : *items_) {
    if (isEnableMerge(*entry).now && !isDidLookItem(entry->id)) return entry;
  }
  return nullptr;
}

// Only the two ids are checked here; the counts go out as given. The answer leaves items_ alone,
// so the counts shown by the bag do not change in this method.
CommerceSend BagManager::requestMergeFragment(std::int64_t uid, std::optional<std::int64_t> fragmentId,
                                              std::int64_t fragmentCount, std::optional<std::int64_t> mergeId,
                                              std::int64_t mergeCount) {
  if (!fragmentId || !mergeId) return CommerceSend::refused("没有装备信息");
  const std::int64_t produced = *mergeId, fragment = *fragmentId;
  return sendCommerceRequest(REQUEST_BAG_MERGE_FRAGMENT,
                             Value::map({{"uid", uid},
                                         {"fragment", Value::map({{"id", *fragmentId}, {"count", fragmentCount}})},
                                         {"merge", Value::map({{"id", produced}, {"count", mergeCount}})}}),
                             alive_, [this, produced, fragment, mergeCount](RequestBase& answered) {
                               // The visit notes the id of the fragment that was used up, while
                               // the event below names the item that was produced.
                               if (answered.getCode() == NetCode::OK && visit_.open) visit_.merged.push_back(fragment);
                               post("responseMergeFragment", Value::map({{"data", answered.getResponseModel()},
                                                                         {"code", answered.getCode()},
                                                                         {"mergeId", produced},
                                                                         {"mergeCount", mergeCount}}));
                             });
}

// price is for one piece and goes out beside the number sold; the server gets no total. An unset
// id, count or price refuses the sale, but a count of 0 is not caught here.
CommerceSend BagManager::requestSaleItem(std::int64_t uid, std::optional<std::int64_t> itemId,
                                         std::optional<std::int64_t> count, std::optional<std::int64_t> price) {
  if (!itemId || !count || !price) return CommerceSend::refused("没有物品信息");
  const std::int64_t id = *itemId, n = *count, unit = *price;
  return sendCommerceRequest(
      REQUEST_BAG_SALE_ITEM,
      Value::map({{"uid", uid}, {"item", Value::map({{"id", id}, {"price", unit}, {"num", n}})}}), alive_,
      [this, id, n, unit](RequestBase& answered) {
        if (answered.getCode() == NetCode::OK) {
          // The sold item leaves the will-over record, so that it is not reported as run out
          // later. There is no bid in this kind of sale, so none is passed.
          removeWillOverItem(id, std::nullopt);
          if (visit_.open) visit_.sold.push_back(id);
        }
        post("responseSaleItem", Value::map({{"data", answered.getResponseModel()},
                                             {"code", answered.getCode()},
                                             {"itemId", id},
                                             {"price", unit},
                                             {"count", n}}));
      });
}

// Sells a time-limited entry, for which the request carries one total instead of a unit price and
// a number. Selling 3 at 200 sends total 600, where requestSaleItem would send price 200 and num
// 3.
CommerceSend BagManager::requestSaleTimeItem(std::int64_t uid, std::optional<std::int64_t> itemId,
                                             std::optional<std::int64_t> count, std::optional<std::int64_t> price,
                                             std::optional<std::int64_t> bid) {
  if (!itemId || !count || !price) return CommerceSend::refused("没有物品信息");
  const std::int64_t id = *itemId;
  const std::int64_t total = *price * *count;
  Value item = Value::map({{"id", id}, {"total", total}});
  // The bid tells this entry from others with the same item id, and the key is left out when there
  // is none.
  if (bid) item.set("bid", *bid);
  return sendCommerceRequest(REQUEST_BAG_SALE_TIME_ITEM, Value::map({{"uid", uid}, {"item", item}}), alive_,
                             [this, id, total, bid](RequestBase& answered) {
                               if (answered.getCode() == NetCode::OK) {
                                 // A sold time-limited item that was installed leaves its part too.
                                 if (const auto equip = getEquipWithItemId(id))
                                   uninstallEquipWithPartId(equip->getPartId());
                                 // The bid goes along so that the record of this one entry is
                                 // meant, not that of another entry with the same item id.
                                 removeWillOverItem(id, bid);
                                 if (visit_.open) visit_.sold.push_back(id);
                               }
                               post("responseSaleTimeItem", Value::map({{"data", answered.getResponseModel()},
                                                                        {"code", answered.getCode()},
                                                                        {"itemId", id},
                                                                        {"total", total}}));
                             });
}

// Works like isEnableInstall, but asks the catalogue whether the item can be used. The level test
// includes equality: an item of level 10 is usable at player level 10, and an unknown player level
// counts as 0.
BagCheck BagManager::isEnableUse(const BagItemData& entry) {
  const auto item = catalogue(entry.id);
  if (!item) return {};
  BagCheck c;
  c.ever = item->getEnableUse();
  c.need = c.ever ? item->getLevel() : 0;
  c.now = c.ever && c.need <= commerceServices().newLevel().value_or(0);
  return c;
}

BagItemPtr BagManager::getEnableUseItemData() {
  if (!items_) return nullptr;
  // isEnableUse looks into the catalogue, which may reach back into the bag, so the walk runs over
  // a copy.
  const BagItemList entries = *items_;
  for (const auto& entry : entries) {
    if (isEnableUse(*entry).now) return entry;
  }
  return nullptr;
}

CommerceSend BagManager::requestUseItem(std::int64_t uid, std::optional<std::int64_t> itemId, std::int64_t count) {
  if (!itemId) return CommerceSend::refused("没有物品信息");
  const std::int64_t id = *itemId;
  return sendCommerceRequest(
      REQUEST_BAG_USE_ITEM, Value::map({{"uid", uid}, {"id", id}, {"count", count}}), alive_,
      [this, id](RequestBase& answered) {
        // The award is read from the answer whatever the code, because the event passes it on in
        // both cases. Listeners have to check code before they show it.
        const AwardDataPtr award = AwardData::create(answered.getResponseModel());
        // Only the award of kNewPlayerPackage is kept after the event, and only when the use
        // succeeded; other items leave newPlayerAward_ as it was.
        if (answered.getCode() == NetCode::OK && id == ItemId::kNewPlayerPackage) { newPlayerAward_ = award; }
        post("responseUseItem",
             Value::map({{"data", awardValue(award)}, {"code", answered.getCode()}, {"itemId", id}}));
      });
}

// The callback holds the entry itself, so the event can describe it even if it has left the bag by
// then. Its table is made when the answer arrives, so a count changed in the meantime shows with
// the new value.
CommerceSend BagManager::requestExchangeHuafei(std::int64_t uid, const BagItemPtr& entry, const std::string& phone) {
  if (!entry) return CommerceSend::refused("没有物品信息");
  Value data = Value::map({{"uid", uid}, {"id", entry->id}, {"phone", phone}});
  // The bid names the exact entry to exchange when several share an item id.
  if (entry->bid) data.set("bid", *entry->bid);
  return sendCommerceRequest(
      REQUEST_BAG_EXCHANGE_HUAFEI, std::move(data), alive_, [this, entry](RequestBase& answered) {
        post("responseExchangeHuafei", Value::map({{"code", answered.getCode()},
                                                   {"data", entry->totable()},
                                                   {"errorMsg", answerMessage(answered.getResponseModel())}}));
      });
}

// Follows the same path as requestExchangeHuafei with a name and an address added. Nothing is
// taken out of items_ here, even on OK.
CommerceSend BagManager::requestExchangeReal(std::int64_t uid, const BagItemPtr& entry, const std::string& phone,
                                             const std::string& name, const std::string& address) {
  if (!entry) return CommerceSend::refused("没有物品信息");
  Value data = Value::map({{"uid", uid}, {"id", entry->id}, {"phone", phone}, {"name", name}, {"address", address}});
  if (entry->bid) data.set("bid", *entry->bid);
  return sendCommerceRequest(REQUEST_BAG_EXCHANGE_REAL, std::move(data), alive_, [this, entry](RequestBase& answered) {
    // The report goes out for each answer, failed ones included, and before the event. It holds
    // the item id and the code, but not the phone, name or address.
    commerceServices().report("stLEExchangeRealResult",
                              Value::map({{"itemId", entry->id}, {"code", answered.getCode()}}));
    post("responseExchangeReal", Value::map({{"code", answered.getCode()},
                                             {"data", entry->totable()},
                                             {"errorMsg", answerMessage(answered.getResponseModel())}}));
  });
}

}  // namespace mj
