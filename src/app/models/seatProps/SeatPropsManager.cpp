/*
 * Joins prop, goods, item and bag data into the rows offered in the current room, and sends the
 * use and buy-and-use requests. One flag spans both requests, so neither can start while the other
 * waits for its answer. A successful answer marks the prop as in use and patches the last room
 * data that was built, so its status changes without a rebuild. The buff functions keep no state
 * of their own and work on the list handed to them.
 */
#include "app/models/seatProps/SeatPropsManager.h"

#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/models/bag/BagManager.h"
#include "app/models/goods/GoodsManager.h"
#include "app/models/item/ItemManager.h"
#include "app/network/NetCode.h"
#include "app/network/RequestBase.h"
#include "app/utils/Stores.h"

namespace mj {

MJ_DEFINE_MANAGER(SeatPropsManager)

void SeatPropsManager::init() {
  ManagerBase::init();
  requesting_ = false;
  // Loads both tables up front; otherwise the getters would do so on first use.
  getSeatPropsConfig();
  getBuffConfig();
}

const excel::SeatPropsTable& SeatPropsManager::getSeatPropsConfig() {
  if (!props_) props_.emplace(excel::SeatPropsTable::load());
  return *props_;
}

const excel::BuffTable& SeatPropsManager::getBuffConfig() {
  if (!buffs_) buffs_.emplace(excel::BuffTable::load());
  return *buffs_;
}

const excel::SeatPropsRow* SeatPropsManager::getSeatPropsConfigWithItemId(std::int64_t itemId) {
  return getSeatPropsConfig().getSeatPropsConfigWithItemId(itemId);
}

bool SeatPropsManager::isSeatPropsInUse(std::int64_t itemId) const {
  return std::find(inUse_.begin(), inUse_.end(), itemId) != inUse_.end();
}

// Gives nothing when the item has no goods or no item record, and the caller then leaves the prop
// out of the list.
std::optional<SeatPropRow> SeatPropsManager::buildRow(std::int64_t itemId) {
  const auto goods = gMgr().getGoodsManager().getGoodsDataWithItemId(itemId);
  const auto item = gMgr().getItemManager().getItemConfigDataWithId(itemId);
  if (!goods || !item) return std::nullopt;
  SeatPropRow row;
  row.itemId = itemId;
  row.count = gMgr().getBagManager().getItemCount(itemId);
  row.vipLimit = item->getVipLimit();
  row.diamond = goods->getDiamond();
  row.goodsId = goods->getId();
  row.name = goods->getName();
  const std::int64_t vip = commerceServices().vipLevel();
  // The order of the tests matters: a prop in effect shows 4 whatever else holds, and a VIP level
  // that is too low hides ownership. With VIP 2, a limit of 5 and 3 owned, the status is 3, not 1.
  if (isSeatPropsInUse(itemId)) row.status = 4;
  else if (vip < row.vipLimit) row.status = 3;
  else if (row.count > 0) row.status = 1;
  else row.status = 2;
  return row;
}

std::optional<SeatPropsRoomData> SeatPropsManager::getCurRoomSeatPropsData() {
  const auto room = commerceServices().currentRoom();
  if (!room) return std::nullopt;
  SeatPropsRoomData data;
  data.roomId = room->roomId;
  const excel::SeatPropsTable& table = getSeatPropsConfig();
  for (const excel::SeatPropsRow& prop : table.rows()) {
    if (prop.roomLevels.empty()) continue;
    if (std::find(prop.roomLevels.begin(), prop.roomLevels.end(), room->roomLevel) == prop.roomLevels.end()) continue;
    if (auto row = buildRow(prop.itemId)) data.rows.push_back(std::move(*row));
  }
  // This prop is offered by the kind of match, not by room level, and only if the table has a row
  // for it.
  if (table.getSeatPropsConfigWithItemId(excel::SeatPropsTable::kRankMatchPropId) &&
      commerceServices().isRankMatching()) {
    if (auto row = buildRow(excel::SeatPropsTable::kRankMatchPropId)) data.rows.push_back(std::move(*row));
  }
  // The copy is what setSeatPropsInUse updates later. A call made without a current room returns
  // earlier and leaves the previous copy in place.
  roomData_ = data;
  return data;
}

// The delta is the change to the owned count: -1 after using an owned prop, 0 when the server
// reports it already used, and the bought amount less one after a purchase. A prop already marked
// is left alone, so its count is not adjusted twice.
void SeatPropsManager::setSeatPropsInUse(std::int64_t itemId, std::int64_t delta) {
  if (isSeatPropsInUse(itemId)) return;
  inUse_.push_back(itemId);
  if (!roomData_) return;
  for (SeatPropRow& row : roomData_->rows) {
    if (row.itemId != itemId) continue;
    row.status = 4;
    row.count += delta;
  }
}

bool SeatPropsManager::isNeedShowUseNode() {
  // Counts 0 to 4 let the panel show; after the fifth counted close it stays hidden while that
  // stored value lasts.
  return open_ && getTodayValue(kCloseByHandKey, Value(0)).asInt() < kMaxCloseByHand;
}

void SeatPropsManager::didUseNodeCloseByHand() {
  // A close counts only when no prop is in use.
  if (!inUse_.empty()) return;
  setTodayValue(kCloseByHandKey, getTodayValue(kCloseByHandKey, Value(0)).asInt() + 1);
}

CommerceSend SeatPropsManager::requestUseSeatProps(std::int64_t itemId) {
  if (requesting_) return CommerceSend::refused("请等待……");
  // Raised before the send, so that an answer handled during the call can clear it without it
  // being set again afterwards.
  requesting_ = true;
  CommerceSend sent = sendCommerceRequest(
      kUseProp, Value::map({{"uid", commerceServices().uid()}, {"id", itemId}}), alive_,
      [this, itemId](RequestBase& answered) {
        // Lowered before the message goes out, so a listener can start the next request from its
        // handler.
        requesting_ = false;
        if (answered.getCode() == NetCode::OK) setSeatPropsInUse(itemId, -1);
        else if (answered.getCode() == NetCode::GAME_PROP::ALREADY_USED) setSeatPropsInUse(itemId, 0);
        bus().sendMsg("responseUseSeatProps",
                      Value::map({{"code", answered.getCode()}, {"data", answered.getResponseModel()}}));
      });
  // A refused send gets no answer: the flag would stay set and every later prop answer "请等待……".
  if (!sent) requesting_ = false;
  return sent;
}

CommerceSend SeatPropsManager::requestBuySeatPropsAndUse(std::int64_t itemId, std::int64_t goodsId) {
  if (requesting_) return CommerceSend::refused("请等待……");
  requesting_ = true;
  CommerceSend sent = sendCommerceRequest(
      kBuyAndUseProp, Value::map({{"uid", commerceServices().uid()}, {"id", itemId}, {"goodsId", goodsId}}), alive_,
      [this, itemId](RequestBase& answered) {
        requesting_ = false;
        if (answered.getCode() == NetCode::OK) {
          // The answer may list several rows or other items, so the rows of this prop are summed.
          // Rows of 2 and 1 give 3 bought, and the count rises by 2 because one is consumed.
          std::int64_t bought = 0;
          for (const Value& row : answered.getResponseModel()["items"].items()) {
            if (row["id"].asInt() == itemId) bought += row["count"].asInt();
          }
          setSeatPropsInUse(itemId, bought - 1);  // the bought prop is used at once
        } else if (answered.getCode() == NetCode::GAME_PROP::ALREADY_USED) {
          setSeatPropsInUse(itemId, 0);
        }
        bus().sendMsg("responseBuySeatPropsAndUse",
                      Value::map({{"code", answered.getCode()}, {"data", answered.getResponseModel()}}));
      });
  if (!sent) requesting_ = false;
  return sent;
}

bool SeatPropsManager::isBuffTakeEffect(const Value& buffs, std::optional<std::int64_t> buffId) {
  if (!buffId) return false;
  for (const Value& b : buffs.items()) {
    // Id and active status must meet in the same entry; an inactive duplicate does not end the
    // search.
    if (b["id"].asInt() == *buffId && b["status"].asInt() == 1) return true;
  }
  return false;
}

// Adds over all active buffs: two active ones giving 10 and 5 of the item and an inactive one
// giving 20 make 15.
double SeatPropsManager::getBuffsAddNum(const Value& buffs, std::int64_t itemId) {
  double sum = 0;
  for (const Value& b : buffs.items()) {
    if (b["status"].asInt() == 1) sum += getItemCountByAddItems(b["addItems"], itemId);
  }
  return sum;
}

// Unlike getBuffsAddNum, takes the first match instead of a sum. An active entry whose value is
// not a number is passed over, and 0 is returned if none fits.
double SeatPropsManager::getBuffsAddValueByBuffId(const Value& buffs, std::int64_t buffId) {
  for (const Value& b : buffs.items()) {
    if (b["id"].asInt() == buffId && b["status"].asInt() == 1 && b["value"].isNumber()) return b["value"].asDouble();
  }
  return 0;
}

double SeatPropsManager::getItemCountByAddItems(const Value& addItems, std::optional<std::int64_t> itemId) {
  if (!itemId) return 0;
  double sum = 0;
  for (const Value& row : addItems.items()) {
    // Repeated rows of one item add up.
    if (row["id"].asInt() == *itemId) sum += row["count"].asDouble();
  }
  return sum;
}

std::int64_t SeatPropsManager::getShowPriorityByBuffId(std::int64_t buffId) {
  return getBuffConfig().getShowPriorityByBuffId(buffId).value_or(kUnknownBuffPriority);
}

}  // namespace mj
