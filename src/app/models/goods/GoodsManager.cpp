/*
 * Builds the map of goods on sale and picks the goods that best fit a player's shortfall. On the
 * first lookup build reads the catalogue, makes a GoodsData from each row, drops what
 * needFilterGoods refuses and hands the billing ids to the app bridge. getChargeDataArrWithItemId
 * groups the kept goods by currency and pickCurrency chooses from such a group, while hearts are
 * chosen straight from the map. Later lookups do not rebuild the map, so it reflects the payment
 * settings at the time of the build.
 */
#include "app/models/goods/GoodsManager.h"

#include "app/GlobalMgr.h"
#include "app/configs/ItemIdConfig.h"
#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/GoodsTables.h"
#include "app/models/item/CommerceServices.h"
#include "app/models/pay/PayManager.h"
#include "app/utils/Log.h"
#include "app/utils/UmengConfig.h"
#include "app/utils/bridge/AppMiddleMgr.h"

namespace mj {

MJ_DEFINE_MANAGER(GoodsManager)

namespace {

Value itemRows(const std::vector<excel::ItemCount>& rows) {
  Value out = Value::list();
  for (const excel::ItemCount& c : rows) {
    Value row = Value::map({{"id", c.id}, {"count", c.count}});
    if (c.isGift) row.set("isGift", true);
    out.push(std::move(row));
  }
  return out;
}

}  // namespace

// The keys have to match the names in GoodsData::schema. The price is still plain yuan here;
// GoodsData::adjustProperties obscures it.
Value goodsRowValue(const excel::GoodsRow& g) {
  Value v = Value::map({{"id", g.id},
                        {"jfid", g.jfid},
                        {"itemId", g.itemId},
                        {"name", g.name},
                        {"desc", g.desc},
                        {"giftDesc", g.giftDesc},
                        {"icon", g.icon},
                        {"rmb", g.rmb},
                        {"diamond", g.diamond},
                        {"voucher", g.voucher},
                        {"oldRmb", g.oldRmb},
                        {"oldDiamond", g.oldDiamond},
                        {"oldVoucher", g.oldVoucher},
                        {"isDisableDiscount", g.isDisableDiscount},
                        {"enableSms", g.enableSms},
                        {"onlySms", g.onlySms},
                        {"items", itemRows(g.items)},
                        {"firstGiftDesc", g.firstGiftDesc},
                        {"priceRatioDesc", g.priceRatioDesc},
                        {"platform", g.platform},
                        {"enableCoupon", g.enableCoupon},
                        {"packageId", g.packageId},
                        {"payAlertType", g.payAlertType},
                        {"paySuccessType", g.paySuccessType},
                        {"storeCellFlagType", g.storeCellFlagType},
                        {"specialDesc", g.specialDesc},
                        {"isRebate", g.isRebate},
                        {"storeSubTitle", g.storeSubTitle}});
  if (!g.vipItems.empty()) v.set("vipItems", itemRows(g.vipItems));
  // Left out when empty, so the field may hold no list at all; isHaveFirstGift therefore checks
  // isList first.
  if (!g.firstItems.empty()) v.set("firstItems", itemRows(g.firstItems));
  return v;
}

bool GoodsManager::needFilterGoods(const GoodsData& goods) {
  const bool appStore = gAppMiddleMgr().app_isAppStore();
  const std::int64_t platform = goods.getPlatform();
  // Platform 3 passes in both kinds of build, 2 only in the App Store build and 1 only elsewhere;
  // any other value is dropped.
  if (platform != 3 && platform != (appStore ? 2 : 1)) return true;
  // Goods without a yuan price, such as those sold for diamonds, are kept here and skip the
  // payment checks below.
  if (!(goods.getRmb() > 0)) return false;
  CommerceServices& s = commerceServices();
  if (s.paramSwitch(kConfigShenHeOpen) && goods.getId() != goods.getJfid()) return true;
  PayManager& pay = gMgr().getPayManager();
  const auto& smsList = pay.getEnableSmsPayGoodsIdList();
  // True when there is no other pay type and the SMS list is exactly {0}. In that state an empty
  // pay type list is no reason to drop the goods.
  const bool smsOnlyClosed = pay.getOtherPayTypeIdList().empty() && smsList.size() == 1 && smsList.front() == 0;
  if (!smsOnlyClosed && goods.getSupportPayTypeList().empty()) return true;
  const double maxRmb = pay.getMaxRmb();
  const double minRmb = pay.getMinRmb();
  // -1 means no limit, and the limits themselves are allowed: with a maximum of 30, goods at 30
  // stay and goods at 30.5 go.
  if (maxRmb != -1 && goods.getRmb() > maxRmb) return true;
  if (minRmb != -1 && goods.getRmb() < minRmb) return true;
  if (goods.getId() == kOnceOnlyGoodsId && pay.getPayCount(kOnceOnlyGoodsId) > 0) return true;
  return false;
}

void GoodsManager::build() {
  // Set first, so that a lookup made while the build runs gets the part-filled map instead of
  // starting another build.
  built_ = true;
  goods_.clear();
  // The reader drops only what this platform never sells; the sale filter is ours.
  excel::GoodsFilter platformOnly;
  platformOnly.appStoreBuild = gAppMiddleMgr().app_isAppStore();
  const excel::GoodsCatalogue catalogue = excel::GoodsCatalogue::load(platformOnly);
  std::vector<std::int64_t> billing;
  for (const auto& [id, row] : catalogue.all()) {
    auto goods = GoodsData::make(goodsRowValue(row));
    if (needFilterGoods(*goods)) continue;
    // Only priced goods that are their own billing entry go to the bridge; ids 3, 7 and 12 are
    // sent as "3,7,12".
    if (goods->getRmb() > 0 && goods->getId() == goods->getJfid()) billing.push_back(goods->getId());
    goods_[id] = std::move(goods);
  }
  std::string list;
  for (std::int64_t id : billing) list += (list.empty() ? "" : ",") + std::to_string(id);  // the map runs ascending
  gAppMiddleMgr().pay_setGoodsJfidListString(list);
}

const GoodsManager::GoodsDict& GoodsManager::getGoodsDataDict() {
  if (!built_) build();
  return goods_;
}

const Value& GoodsManager::getGoodsConfig() { return excel::table(excel::GoodsCatalogue::kModule); }

GoodsDataPtr GoodsManager::getGoodsWithId(std::int64_t goodsId) {
  const auto& d = getGoodsDataDict();
  auto it = d.find(goodsId);
  return it == d.end() ? nullptr : it->second;
}

// Null means the item is not one of the three currencies; an empty list means nothing is on sale
// for it. A group is made once and the pointer leads into charges_.
const std::vector<GoodsDataPtr>* GoodsManager::getChargeDataArrWithItemId(std::int64_t itemId) {
  if (itemId != ItemId::kGold && itemId != ItemId::kDiamond && itemId != ItemId::kBean) return nullptr;
  auto it = charges_.find(itemId);
  if (it == charges_.end()) {
    std::vector<GoodsDataPtr> list;
    for (const auto& [id, goods] : getGoodsDataDict()) {
      if (goods->getItemId() == itemId) list.push_back(goods);
    }
    it = charges_.emplace(itemId, std::move(list)).first;
  }
  return &it->second;
}

double GoodsManager::getQuickMinRmb() {
  const std::string text = commerceServices().paramText(kConfigPayQuickMinRmb);
  const auto n = Value(text).toNumber();
  return n ? *n : 6.0;
}

GoodsDataPtr GoodsManager::pickCurrency(std::int64_t itemId, std::optional<double> shortfall, bool diamondRules) {
  const auto* candidates = getChargeDataArrWithItemId(itemId);
  if (!candidates || candidates->empty()) return nullptr;
  // A missing, zero or negative shortfall makes the need 0, which leaves the floor and the lowest
  // price to decide.
  const double need = shortfall && *shortfall > 0 ? *shortfall : 0;
  const double floor = getQuickMinRmb();
  const bool vip = commerceServices().vipLevel() > 0;
  const auto amount = [&](const GoodsData& g) {
    return itemId == ItemId::kGold      ? g.getGainGoldCount(vip)
           : itemId == ItemId::kDiamond ? g.getGainDiamondCount(vip)
                                        : g.getGainBeanCount(vip);
  };
  // Compares by price floor, then by covering the need, then by price, then by amount. With a
  // floor of 6 and a need of 1000, goods at 1 for 2000, 6 for 600, 12 for 1200 and 30 for 3000
  // give the one at 12. A need of 5000 is covered by none, so gold and beans take the one at 30
  // and diamonds the one at 6.
  const auto better = [&](const GoodsData& c, const GoodsData& p) {
    const bool cFloor = c.getRmb() >= floor, pFloor = p.getRmb() >= floor;
    if (cFloor != pFloor) return cFloor;
    const bool cCovers = amount(c) >= need, pCovers = amount(p) >= need;
    if (cCovers != pCovers) return cCovers;
    // By now both goods cover the need or neither does, so cCovers speaks for both.
    const bool cheaperWins = diamondRules || cCovers;
    if (c.getRmb() != p.getRmb()) return cheaperWins ? c.getRmb() < p.getRmb() : c.getRmb() > p.getRmb();
    return amount(c) > amount(p);
  };
  GoodsDataPtr pick = candidates->front();
  for (const auto& c : *candidates) {
    if (c != pick && better(*c, *pick)) pick = c;
  }
  return pick;
}

GoodsDataPtr GoodsManager::getGoodsWithDeltaGold(std::optional<double> shortfall) {
  return pickCurrency(ItemId::kGold, shortfall, false);
}
GoodsDataPtr GoodsManager::getGoodsWithDeltaBean(std::optional<double> shortfall) {
  return pickCurrency(ItemId::kBean, shortfall, false);
}
GoodsDataPtr GoodsManager::getGoodsWithDeltaDiamond(std::optional<double> shortfall) {
  return pickCurrency(ItemId::kDiamond, shortfall, true);
}

// Takes the smallest amount that covers the need, or the largest if none does: from 10, 50 and 100
// a need of 30 gives 50 and a need of 200 gives 100. Only the first content row counts, and price
// plays no part. Among equal covering amounts the higher id wins.
GoodsDataPtr GoodsManager::getGoodsWithDeltaHeart(std::optional<double> shortfall) {
  const double need = shortfall && *shortfall > 0 ? *shortfall : 0;
  GoodsDataPtr pick;
  double pickAmount = 0;
  for (const auto& [id, goods] : getGoodsDataDict()) {
    if (goods->getItemId() != ItemId::kHeart || goods->getItems().empty()) continue;
    const double a = goods->getItems().at(0)["count"].asDouble();
    const bool replace = !pick || (a >= need && pickAmount < need) ||
                         (a >= need && pickAmount >= need && a <= pickAmount) ||
                         (a < need && pickAmount < need && a > pickAmount);
    if (replace) {
      pick = goods;
      pickAmount = a;
    }
  }
  return pick;
}

bool GoodsManager::isHaveFirstGift(const GoodsData& goods) {
  return goods.getFirstItems().isList() && !goods.getFirstItems().empty() &&
         !gMgr().getPayManager().isGoodsHavetoPayRecord(goods.getId());
}

GoodsDataPtr GoodsManager::getGoodsDataWithItemId(std::int64_t itemId) {
  // Loaded on the first call and kept for the run. The result is null both for an item without a
  // row and for goods the filter dropped.
  static const excel::ItemBuyTable itemBuy = excel::ItemBuyTable::load();
  const auto goodsId = itemBuy.goodsIdForItem(itemId);
  return goodsId ? getGoodsWithId(*goodsId) : nullptr;
}

}  // namespace mj
