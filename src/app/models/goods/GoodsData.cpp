/*
 * Derives from one goods row what a sale needs: contents, gains, pay types and price text. The
 * yuan price enters through adjustProperties as obscured fen and leaves through getRmb, so tests
 * here use getRmb() and never the raw rmb_. The pay type methods start from getSupportPayTypeList,
 * which is worked out once per record; the default type and lowest discount are kept too, while
 * the recommendation lists ask the payment manager again each time. Setters do not reset kept
 * values, so fields have to be set before derived values are asked for.
 */
#include "app/models/goods/GoodsData.h"

#include <algorithm>
#include <cmath>

#include "app/GlobalMgr.h"
#include "app/configs/ItemIdConfig.h"
#include "app/configs/PayTypeIdConfig.h"
#include "app/engineExt/ImageHelpers.h"
#include "app/models/goods/PriceFormat.h"
#include "app/models/item/ItemManager.h"
#include "app/models/pay/PayManager.h"

namespace mj {

// The names have to match the keys that goodsRowValue writes. items_ defaults to an empty list, so
// loops over it find nothing in goods without contents.
const Schema& GoodsData::schema() {
  static const Schema s = Schema(ModelBase::schema())
                              .number("id", &GoodsData::id_, 0)
                              .number("jfid", &GoodsData::jfid_, 0)
                              .number("itemId", &GoodsData::itemId_, 0)
                              .text("name", &GoodsData::name_)
                              .text("desc", &GoodsData::desc_)
                              .text("giftDesc", &GoodsData::giftDesc_)
                              .text("icon", &GoodsData::icon_)
                              .number("rmb", &GoodsData::rmb_, 0)
                              .number("diamond", &GoodsData::diamond_, 0)
                              .number("voucher", &GoodsData::voucher_, 0)
                              .number("oldRmb", &GoodsData::oldRmb_, 0)
                              .number("oldDiamond", &GoodsData::oldDiamond_, 0)
                              .number("oldVoucher", &GoodsData::oldVoucher_, 0)
                              .boolean("isDisableDiscount", &GoodsData::isDisableDiscount_, false)
                              .boolean("enableSms", &GoodsData::enableSms_, false)
                              .boolean("onlySms", &GoodsData::onlySms_, false)
                              .table("items", &GoodsData::items_, Value::list())
                              .table("vipItems", &GoodsData::vipItems_)
                              .text("firstGiftDesc", &GoodsData::firstGiftDesc_)
                              .text("priceRatioDesc", &GoodsData::priceRatioDesc_)
                              .table("firstItems", &GoodsData::firstItems_)
                              .number("platform", &GoodsData::platform_, 0)
                              .boolean("enableCoupon", &GoodsData::enableCoupon_, false)
                              .number("packageId", &GoodsData::packageId_, 0)
                              .number("payAlertType", &GoodsData::payAlertType_, 1)
                              .number("paySuccessType", &GoodsData::paySuccessType_, 1)
                              .number("storeCellFlagType", &GoodsData::storeCellFlagType_, 0)
                              .text("specialDesc", &GoodsData::specialDesc_)
                              .boolean("isRebate", &GoodsData::isRebate_, false)
                              .text("storeSubTitle", &GoodsData::storeSubTitle_);
  return s;
}

// XOR is its own inverse, so the same call hides and restores the value. Each key byte is below
// 256, so only the low eight bits change.
std::int64_t GoodsData::obscure(std::int64_t fen) {
  for (char c : kPriceKey) fen ^= static_cast<unsigned char>(c);
  return fen;
}

void GoodsData::adjustProperties(Value& properties) {
  // A missing price is obscured too, so that it reads back as 0.
  if (!properties.isMap()) properties = Value::map();
  const Value& rmb = properties["rmb"];
  // Rounding matters: 0.29 * 100.0 lies slightly below 29 in binary floating point, and a plain
  // cast would store 28 fen.
  properties.set("rmb", obscure(rmb.isNumber() ? std::llround(rmb.asDouble() * 100.0) : 0));
}

double GoodsData::getRmb() const { return static_cast<double>(obscure(rmb_.asInt())) / 100.0; }

bool GoodsData::getEnableSms() const {
  return enableSms_.asBool() && gMgr().getPayManager().isEnableSmsPayWithJfid(getJfid());
}

const std::string& GoodsData::getIconUrl() const {
  if (!iconUrl_) iconUrl_ = NetImageUrl(getIcon());
  return *iconUrl_;
}

ItemDataPtr GoodsData::getItemConfig() const {
  // A lookup that yields null is not remembered, so the next call asks the item manager again.
  if (!itemConfig_) itemConfig_ = gMgr().getItemManager().findItemConfig(getItemId());
  return itemConfig_;
}

bool GoodsData::getIsFree() const {
  if (!isFree_) isFree_ = !(getRmb() > 0) && !(getDiamond() > 0);
  return *isFree_;
}

const ItemDataList& GoodsData::getItemDataArr() const {
  if (!itemDataArr_) itemDataArr_ = itemDataListOf(items_);
  return *itemDataArr_;
}

const ItemDataList& GoodsData::getVipItemDataArr() const {
  if (!vipItemDataArr_) vipItemDataArr_ = itemDataListOf(vipItems_);
  return *vipItemDataArr_;
}

ItemDataList GoodsData::getGiftItemDataArr() const {
  ItemDataList out;
  for (const auto& item : getItemDataArr()) {
    if (item->getIsGift()) out.push_back(item);
  }
  return out;
}

// Sums the counts of all rows with this item id: rows of 1000 and 200 plus a VIP row of 300 give
// 1200 without VIP and 1500 with it. The cache is keyed by slot and VIP flag, not by item id, so
// each slot (0 to 2) has to stay tied to one item, as in the three callers below.
double GoodsData::gain(int slot, std::int64_t itemId, bool withVip) const {
  auto& cache = gains_[static_cast<std::size_t>(slot)][withVip ? 1 : 0];
  if (!cache) {
    double sum = 0;
    for (const Value& row : items_.items()) {
      if (row["id"].asInt() == itemId) sum += row["count"].asDouble();
    }
    if (withVip) {
      for (const Value& row : vipItems_.items()) {
        if (row["id"].asInt() == itemId) sum += row["count"].asDouble();
      }
    }
    cache = sum;
  }
  return *cache;
}

double GoodsData::getGainGoldCount(bool withVip) const { return gain(0, ItemId::kGold, withVip); }
double GoodsData::getGainDiamondCount(bool withVip) const { return gain(1, ItemId::kDiamond, withVip); }
double GoodsData::getGainBeanCount(bool withVip) const { return gain(2, ItemId::kBean, withVip); }

const std::vector<std::int64_t>& GoodsData::getSupportPayTypeList() const {
  if (!supportPayTypes_) {
    std::vector<std::int64_t> list;
    // SMS goes in first, so code that wants another type has to step over it. SMS-only goods whose
    // SMS is refused end up with an empty list, which needFilterGoods tests for.
    if (getEnableSms()) list.push_back(PayType::kSms);
    if (!getOnlySms()) {
      for (std::int64_t t : gMgr().getPayManager().getOtherPayTypeIdList()) list.push_back(t);
    }
    supportPayTypes_ = std::move(list);
  }
  return *supportPayTypes_;
}

std::optional<std::int64_t> GoodsData::getOnlySupportPayType() const {
  const auto& list = getSupportPayTypeList();
  if (list.size() == 1) return list.front();
  return std::nullopt;
}

std::optional<std::int64_t> GoodsData::getDefaultPayType() const {
  // The outer optional says whether the choice was made, the inner one whether a type was found,
  // so "no enabled type" is remembered as well.
  if (!defaultPayType_) {
    PayManager& pay = gMgr().getPayManager();
    std::optional<std::int64_t> choice;
    bool smsEnabled = false;
    for (std::int64_t t : getSupportPayTypeList()) {
      if (!pay.enablePayType(t)) continue;
      // SMS is only noted and the search goes on, so it wins solely when no other type is enabled:
      // from SMS, A and B with A disabled the result is B; with B disabled too it is SMS.
      if (t == PayType::kSms) {
        smsEnabled = true;
        continue;
      }
      choice = t;
      break;
    }
    if (!choice && smsEnabled) choice = PayType::kSms;
    defaultPayType_ = choice;
  }
  return *defaultPayType_;
}

std::int64_t GoodsData::getMinDiscount() const {
  if (!minDiscount_) {
    PayManager& pay = gMgr().getPayManager();
    // Starting at 100 caps the result: discounts of 95 and 80 give 80, and goods with no enabled
    // type give 100.
    std::int64_t lowest = 100;
    for (std::int64_t t : getSupportPayTypeList()) {
      if (!pay.enablePayType(t)) continue;
      if (const auto record = pay.getPayTypeDataWithId(t)) lowest = std::min(lowest, record->getDiscount());
    }
    minDiscount_ = lowest;
  }
  return *minDiscount_;
}

const std::string& GoodsData::getRichPriceString(double scale) const {
  // One text is kept together with its scale; another scale replaces it, also behind a reference
  // returned earlier. Yuan is tried before diamonds, so goods with both prices show the yuan
  // price.
  if (!richPrice_ || richPrice_->first != scale) {
    std::string text;
    if (getRmb() > 0) {
      text = formatPrice(gMgr().getPayManager().getRmbFormat(), getRmb());
    } else if (getDiamond() > 0) {
      text = "<img src='icon_item_middle_b_201.png' scale=" + shortestNumberText(scale) + " />" +
             std::to_string(getDiamond());
    } else {
      text = "免费";
    }
    richPrice_ = std::make_pair(scale, std::move(text));
  }
  return richPrice_->second;
}

bool GoodsData::isSupportWithType(std::int64_t payType) const {
  const auto& list = getSupportPayTypeList();
  return std::find(list.begin(), list.end(), payType) != list.end();
}

// Lists disabled types, and SMS when it is advised against; getRecommendPayTypeList returns the
// rest in the same order. From SMS, A and B with B disabled and SMS advised against, this gives
// SMS and B, the other A.
std::vector<std::int64_t> GoodsData::getNotRecommendPayTypeList() const {
  PayManager& pay = gMgr().getPayManager();
  const bool smsAdvisedAgainst = pay.getIsNotRecommendSmsPay();
  std::vector<std::int64_t> out;
  for (std::int64_t t : getSupportPayTypeList()) {
    if (!pay.enablePayType(t) || (t == PayType::kSms && smsAdvisedAgainst)) out.push_back(t);
  }
  return out;
}

std::vector<std::int64_t> GoodsData::getRecommendPayTypeList() const {
  const auto notRecommended = getNotRecommendPayTypeList();
  std::vector<std::int64_t> out;
  for (std::int64_t t : getSupportPayTypeList()) {
    if (std::find(notRecommended.begin(), notRecommended.end(), t) == notRecommended.end()) out.push_back(t);
  }
  return out;
}

std::vector<std::int64_t> GoodsData::getBestPayTayList() const {
  PayManager& pay = gMgr().getPayManager();
  const std::optional<std::int64_t> recommended = pay.getGoodsRecommendPayType(*this);
  std::vector<std::int64_t> out;
  for (std::int64_t t : getSupportPayTypeList()) {
    if (out.size() >= 3) break;
    if (!pay.enablePayType(t)) continue;
    const auto record = pay.getPayTypeDataWithId(t);
    if (!record) continue;
    // Without a recommendation the first three enabled types with a record are taken. A
    // recommended type other than SMS is taken alone, while recommended SMS also lets in
    // discounted types: SMS, A at 95, B at 100 and C at 90 give SMS, A and C.
    bool take = !recommended;
    if (recommended) { take = t == *recommended || (*recommended == PayType::kSms && record->getDiscount() < 100); }
    if (take && std::find(out.begin(), out.end(), t) == out.end()) out.push_back(t);
  }
  return out;
}

// Goes by the contents, not by getItemId, so a package that merely includes beans counts; VIP
// items do not.
bool GoodsData::isBean() const {
  for (const Value& row : items_.items()) {
    if (row["id"].asInt() == ItemId::kBean) return true;
  }
  return false;
}

}  // namespace mj
