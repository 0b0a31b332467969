/*
 * Turns the shop's configuration tables into tabs, sub-tabs and goods lists on first use, and
 * keeps these lists for later calls. Purchases, free claims and the rebate query go out as
 * requests that return at once. Their answers arrive in callbacks, which first update the day
 * store or the rebate fields and then post a bus message, so listeners read the new state. The
 * rebate texts and the shop button's red point are not stored but worked out from those fields
 * when asked for. A successful rebate answer can also start a timer that repeats the query when
 * the campaign's end time comes.
 */
#include "app/models/store/StoreManager.h"

#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/configs/ProtoConfig.h"
#include "app/configs/StoreTabIdConfig.h"
#include "app/configs/fromExcel/StoreTables.h"
#include "app/models/goods/GoodsManager.h"
#include "app/models/goods/PriceFormat.h"
#include "app/models/pay/PayManager.h"
#include "app/models/seatProps/SeatPropsManager.h"
#include "app/network/NetCode.h"
#include "app/network/RequestBase.h"
#include "app/utils/Log.h"
#include "app/utils/RZTime.h"
#include "app/utils/Stores.h"
#include "app/utils/UmengConfig.h"

namespace mj {

MJ_DEFINE_MANAGER(StoreManager)

namespace {

constexpr std::string_view kRebateGetInfo = "shopping_rebate_get_info";
constexpr std::string_view kFreePackageAward = "shopping_get_free_package_award";
// By the id / 100 rule of getSubTabDataArrByTabId these sit under tab 3. 303 is not listed, so a
// sub-tab with that id stays when table props are off.
constexpr std::int64_t kTablePropSubTabs[] = {301, 302, 304};

// A null award gives an absent value, so the "data" of a bus message can be absent and listeners
// must check for it.
Value awardValue(const AwardDataPtr& award) {
  return award ? award->getProperties({"items", "vipItems", "firstItems"}) : Value();
}

// The uid in the key keeps the claims of two accounts on one device apart. The key holds no date:
// the limit to one day comes from getTodayValue and setTodayValue.
std::string freePackageKey() { return std::to_string(commerceServices().uid()) + "_didReceiveFreePackageGoods"; }

// Uid 7 and goods 12 give "7_didReceiveFreeGoods_12".
std::string freeGoodsKey(std::int64_t goodsId) {
  return std::to_string(commerceServices().uid()) + "_didReceiveFreeGoods_" + std::to_string(goodsId);
}

}  // namespace

StoreManager::StoreManager() = default;
// The timer's callback holds a plain pointer to this manager, so a pending timer is cancelled
// before the object goes.
StoreManager::~StoreManager() { commerceCancel(rebateTimer_); }

// Only the stored unread flag is reset. The layout, the goods lists and the rebate texts stay as
// they are, so calling this again does not reload them.
void StoreManager::init() {
  ManagerBase::init();
  unread_ = false;
}

// Only appends to the three lists, so a second run would double every entry. Callers test
// layoutBuilt_ first.
void StoreManager::buildLayout() {
  layoutBuilt_ = true;
  const excel::StoreTables tables = excel::StoreTables::load();
  for (const excel::StoreGoods& g : tables.goods()) {
    rows_.push_back(StoreData::make(Value::map({{"id", g.id}, {"tid", g.tid}, {"subTid", g.subTid}, {"seq", g.seq}})));
  }
  CommerceServices& s = commerceServices();
  // The test setting is read only in builds that are not release builds, and counts as off when it
  // was not set.
  const bool showAll = !s.releaseBuild && getValue("testShowAllGoods", Value(false)).truthy();
  // Which tabs are visible is settled here once; a later change of the switch does not alter
  // tabs_.
  for (const excel::StoreTab* tab : tables.visibleTabs(s.paramSwitch(kConfigShenHeOpen), showAll)) {
    tabs_.push_back(StoreTabData::make(Value::map({{"tid", tab->tid},
                                                   {"seq", tab->seq},
                                                   {"name", tab->name},
                                                   {"image", tab->image},
                                                   {"hasSubTab", tab->hasSubTab}})));
  }
  // Sub-tabs are taken without a visibility test; getSubTabDataArr does the filtering when they
  // are asked for.
  for (const excel::StoreSubTab& sub : tables.subTabs()) {
    subTabs_.push_back(StoreTabData::make(Value::map({{"tid", sub.tid}, {"seq", sub.seq}, {"name", sub.name}})));
  }
}

// The vector is a copy but its elements are shared, so red points set by a later rebate answer
// also show in lists handed out earlier.
std::vector<std::shared_ptr<StoreTabData>> StoreManager::getTabDataArr() {
  if (!layoutBuilt_) buildLayout();
  return tabs_;
}

std::vector<std::shared_ptr<StoreTabData>> StoreManager::getSubTabDataArr() {
  if (!layoutBuilt_) buildLayout();
  if (!gMgr().getSeatPropsManager().getSeatPropsOpen()) {
    // Removed for the rest of the run: switching table props on later does not bring them back.
    std::erase_if(subTabs_, [](const auto& sub) {
      return std::find(std::begin(kTablePropSubTabs), std::end(kTablePropSubTabs), sub->getTId()) !=
             std::end(kTablePropSubTabs);
    });
  }
  return subTabs_;
}

std::vector<std::shared_ptr<StoreTabData>> StoreManager::getSubTabDataArrByTabId(std::int64_t tabId) {
  std::vector<std::shared_ptr<StoreTabData>> out;
  for (const auto& sub : getSubTabDataArr()) {
    // The hundreds of a sub-tab id name its tab: 302 / 100 is 3 in whole-number division, so 302
    // belongs to tab 3.
    if (sub->getTId() / 100 == tabId) out.push_back(sub);
  }
  return out;
}

const std::vector<std::shared_ptr<StoreData>>& StoreManager::getStoreDataConfigArr() {
  if (!layoutBuilt_) buildLayout();
  return rows_;
}

// Without a tid the result is empty, not the whole table.
std::vector<std::shared_ptr<StoreData>> StoreManager::getStoreDataArrWithTid(std::optional<std::int64_t> tid) {
  std::vector<std::shared_ptr<StoreData>> out;
  if (!tid) return out;
  for (const auto& row : getStoreDataConfigArr()) {
    if (row->getTId() == *tid) out.push_back(row);
  }
  // The stable sort keeps rows with equal seq in table order. It works on the local list, so rows_
  // keeps its own order.
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->getSeq() < b->getSeq(); });
  return out;
}

std::vector<std::shared_ptr<StoreData>> StoreManager::getStoreDataArrWithSubTid(std::optional<std::int64_t> subTid) {
  std::vector<std::shared_ptr<StoreData>> out;
  if (!subTid) return out;
  for (const auto& row : getStoreDataConfigArr()) {
    if (row->getSubTId() == *subTid) out.push_back(row);
  }
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->getSeq() < b->getSeq(); });
  return out;
}

// The list is built once per tid and kept, even when empty, so goods that become known later do
// not join a list already asked for. Rows whose id the goods manager does not know are left out.
// The returned reference stays valid when other tabs are added, because std::map does not move its
// entries.
const std::vector<GoodsDataPtr>& StoreManager::getGoodsDataArrWithTid(std::int64_t tid) {
  auto it = tabGoods_.find(tid);
  if (it == tabGoods_.end()) {
    std::vector<GoodsDataPtr> list;
    for (const auto& row : getStoreDataArrWithTid(tid)) {
      if (auto goods = gMgr().getGoodsManager().getGoodsWithId(row->getId())) list.push_back(std::move(goods));
    }
    it = tabGoods_.emplace(tid, std::move(list)).first;
  }
  return it->second;
}

// Works like getGoodsDataArrWithTid but keeps its lists in a map of its own, so a tab and a
// sub-tab with the same number cannot mix.
const std::vector<GoodsDataPtr>& StoreManager::getGoodsDataArrWithSubTid(std::int64_t subTid) {
  auto it = subTabGoods_.find(subTid);
  if (it == subTabGoods_.end()) {
    std::vector<GoodsDataPtr> list;
    for (const auto& row : getStoreDataArrWithSubTid(subTid)) {
      if (auto goods = gMgr().getGoodsManager().getGoodsWithId(row->getId())) list.push_back(std::move(goods));
    }
    it = subTabGoods_.emplace(subTid, std::move(list)).first;
  }
  return it->second;
}

bool StoreManager::isExistFirstItemsGoods() {
  PayManager& pay = gMgr().getPayManager();
  // A goods counts while it has a non-empty list of first-purchase items and the pay manager holds
  // no purchase record for it.
  const auto offersFirstGift = [&](const GoodsDataPtr& g) {
    return g->getFirstItems().isList() && !g->getFirstItems().empty() && !pay.isGoodsHavetoPayRecord(g->getId());
  };
  for (const auto& tab : getTabDataArr()) {
    for (const auto& g : getGoodsDataArrWithTid(tab->getTId())) {
      if (offersFirstGift(g)) return true;
    }
  }
  for (const auto& sub : getSubTabDataArr()) {
    for (const auto& g : getGoodsDataArrWithTid(sub->getTId())) {
      if (offersFirstGift(g)) return true;
    }
  }
  return false;
}

bool StoreManager::goodsOtherInfoOpen() { return commerceServices().paramSwitch(kConfigGoodsOtherInfoOpen); }

// One offer object is reused and refreshed on each call, so a card that holds it sees the new ad
// data. When the ad is not allowed the object is dropped and the caller gets null.
GoodsDataPtr StoreManager::getVideoGoodsData() {
  CommerceServices& s = commerceServices();
  if (!s.adAllowed(kVideoAdPosition)) {
    videoOffer_.reset();
    return nullptr;
  }
  if (!videoOffer_) {
    // The id is fixed in code. The free package uses -2, so the two offers can be told apart by
    // id.
    videoOffer_ = GoodsData::make(Value::map({{"id", -1},
                                              {"name", "免费金币"},
                                              {"icon", "icon_shop_gold_01_19.png"},
                                              {"storeSubTitle",
                                               "<div1 fontcolor=#78563B>观看视频</div1><div1>\n</div1><div1 "
                                               "fontcolor=#ff2600>可免费获得10000金币</div1>"}}));
  }
  const Value ad = s.adInfo(kVideoAdPosition);
  // The remaining count is shown only when awardFlag is set and awardTimes is a number: 3 gives
  // "还能领取 3 次". Otherwise the card says there is no limit.
  if (ad["awardFlag"].truthy() && ad["awardTimes"].isNumber()) {
    videoOffer_->setPriceRatioDesc("还能领取 " + ad["awardTimes"].toString() + " 次");
  } else {
    videoOffer_->setPriceRatioDesc("无限领取");
  }
  videoOffer_->setAdInfo(ad);
  return videoOffer_;
}

// Null while the switch is off or once today's package is claimed. The object itself is kept, so
// the same one is returned when the offer opens again.
GoodsDataPtr StoreManager::getFreePackageGoodsData() {
  if (!freePackageOpen_ || isDidReceiveFreePackageGoods()) return nullptr;
  if (!freePackageOffer_) {
    freePackageOffer_ = GoodsData::make(Value::map({{"id", -2},
                                                    {"name", "免费礼包"},
                                                    {"icon", "icon_shop_gold_03_19.png"},
                                                    {"storeSubTitle",
                                                     "<div1 fontcolor=#78563B>可随机开出</div1><div1>\n</div1><div1 "
                                                     "fontcolor=#78563B>实物碎片、金币、道具</div1>"}}));
  }
  return freePackageOffer_;
}

bool StoreManager::isDidReceiveFreePackageGoods() { return getTodayValue(freePackageKey(), Value(false)).truthy(); }

// Writing false lifts the mark, and the offer shows again on the same day if the switch is on.
void StoreManager::setDidReceiveFreePackageGoods(bool flag) { setTodayValue(freePackageKey(), flag); }

bool StoreManager::isDidReceiveFreeGoods(std::int64_t goodsId) {
  return getTodayValue(freeGoodsKey(goodsId), Value(false)).truthy();
}

void StoreManager::setDidReceiveFreeGoods(std::int64_t goodsId, bool flag) {
  setTodayValue(freeGoodsKey(goodsId), flag);
}

// Worked out afresh on each call; the flag stored by setIsHasUnread has no part in it. The first
// reason that holds supplies the text, in the order free offer, rebate, first-purchase gift.
std::pair<bool, std::optional<std::string>> StoreManager::getIsHasUnread() {
  CommerceServices& s = commerceServices();
  if (!s.isLogin()) return {false, std::nullopt};
  bool freeGold = false;
  if (s.adAllowed(kVideoAdPosition)) {
    const Value ad = s.adInfo(kVideoAdPosition);
    // At least 60 must have passed since the last award: with lastAwardTime 1000, time 1059 gives
    // false and 1060 gives true.
    freeGold = ad.isMap() && RZTime::GetCurrentTime() - ad["lastAwardTime"].asInt() >= 60;
  } else {
    // The free package is looked at only when the video ad is not allowed, and it shares the ad's
    // text.
    freeGold = freePackageOpen_ && !isDidReceiveFreePackageGoods();
  }
  if (freeGold) return {true, std::string("免费金币")};
  if (auto title = getRebateHomeRedPointTitle()) return {true, title};
  // The day count is tested first, so the search through the goods lists runs only for players
  // within 7 days of registering.
  if (s.daysOfRegisterAfter() <= 7 && isExistFirstItemsGoods()) return {true, std::string("首次双倍")};
  return {false, std::nullopt};
}

// The message goes out even when the flag did not change, and it carries no value; listeners have
// to ask for the state.
void StoreManager::setIsHasUnread(bool flag) {
  unread_ = flag;
  bus().sendMsg("kDidUpdateStoreIsHasUnread");
}

CommerceSend StoreManager::requestBuyGoods(std::optional<std::int64_t> uid, std::optional<std::int64_t> goodsId) {
  if (!uid || !goodsId) return CommerceSend::refused("参数错误");
  const std::int64_t id = *goodsId;
  return sendCommerceRequest(
      REQUEST_SHOP_BUY_GOODS, Value::map({{"uid", *uid}, {"goodsId", id}}), alive_, [this, id](RequestBase& answered) {
        const AwardDataPtr award = AwardData::create(answered.getResponseModel());
        const int code = answered.getCode();
        const auto goods = gMgr().getGoodsManager().getGoodsWithId(id);
        if (code == NetCode::OK && goods) commerceServices().marqueeBuyGoods(*goods);
        // A paid goods is not marked, whatever the code. The mark is stored before the message
        // below, so a listener that redraws the card already finds it claimed.
        if (goods && goods->getIsFree() && (code == NetCode::OK || code == NetCode::SHOP::ALREADY_GET_ORDER)) {
          setDidReceiveFreeGoods(id, true);
        }
        // Sent for failures too, so listeners must look at the code before they use the award.
        bus().sendMsg("responseBuyGoods",
                      Value::map({{"data", awardValue(award)}, {"code", answered.getCode()}, {"goodsId", id}}));
      });
}

CommerceSend StoreManager::requestGetFreePackageAward(std::optional<std::int64_t> uid) {
  if (!uid) return CommerceSend::refused("参数错误");
  return sendCommerceRequest(kFreePackageAward, Value::map({{"uid", *uid}}), alive_, [this](RequestBase& answered) {
    const int code = answered.getCode();
    // An answer of already taken also counts as today's claim; without it the offer would stay on
    // show though the server refuses it.
    if (code == NetCode::OK || code == kFreePackageAlreadyTaken) setDidReceiveFreePackageGoods(true);
    const AwardDataPtr award = code == NetCode::OK ? AwardData::create(answered.getResponseModel()) : nullptr;
    bus().sendMsg("responseGetFreePackageAward", Value::map({{"data", awardValue(award)}, {"code", code}}));
  });
}

CommerceSend StoreManager::requestShopRebateGetInfo(std::optional<std::int64_t> uid) {
  if (!uid) return CommerceSend::refused("参数错误");
  return sendCommerceRequest(kRebateGetInfo, Value::map({{"uid", *uid}}), alive_,
                             [this](RequestBase& answered) { responseShopRebateGetInfo(answered); });
}

// A failed answer leaves the earlier texts, red points and timer untouched and only posts the
// message.
void StoreManager::responseShopRebateGetInfo(RequestBase& answered) {
  const Value& a = answered.getResponseModel();
  if (answered.getCode() == NetCode::OK) {
    hallMallTips_ = a["hallMallTips"];
    mallTips_ = a["mallTips"];
    payTips_ = a["payTips"];
    payConfirmTips_ = a["payConfirmTips"];
    rebateValue_ = a["buffTimes"];
    rebateTimestamp_ = a["buffTimestamp"];
    // This string is what getPayRebateIcon hands out, so it names an image and is not a text to
    // fill in. An empty one asks for no download.
    if (payConfirmTips_.isString() && !payConfirmTips_.str().empty()) {
      commerceServices().checkDownloadImage(payConfirmTips_.str());
    }
    // Must follow the assignments above, because the title is made from mallTips_ and
    // rebateValue_.
    const auto bubble = getRebateTabRedPointTitle();
    for (const auto& tab : getTabDataArr()) {
      // The gold tab is marked in any case, the diamond tab only when there is a bubble text, and
      // the other tabs are cleared. Without a bubble text the gold tab shows a plain red point.
      const bool marked = tab->getTId() == StoreTabId::kGold || (tab->getTId() == StoreTabId::kDiamond && bubble);
      tab->setHasRedPoint(marked);
      tab->setRedBubble(marked && bubble ? Value(*bubble) : Value());
    }
    if (rebateTimestamp_.isNumber()) {
      // The earlier timer goes first, so that repeated answers do not leave several queries
      // pending.
      commerceCancel(rebateTimer_);
      const std::int64_t left = rebateTimestamp_.asInt() - RZTime::GetCurrentTime();
      // With an end time of 1000 and a clock at 940 the query repeats after 60. An end time
      // already reached starts no timer, otherwise each answer would at once cause the next query.
      if (left > 0) {
        rebateTimer_ = commerceLater(static_cast<double>(left), alive_, [this] {
          // This timer has fired, so its id is cleared before the new query; hasRebateTimer is
          // then false until an answer sets another. The uid is read now and not when the timer
          // was set.
          rebateTimer_ = kNoCommerceTimer;
          requestShopRebateGetInfo(commerceServices().uid());
        });
      }
    }
  }
  bus().sendMsg("responseShopRebateGetInfo", Value::map({{"data", a}, {"code", answered.getCode()}}));
}

// The value is a percentage, the campaign's own unless the caller gives one. 50 gives "50%", 100
// still gives "100%", and 150 gives "1.5倍". Zero, negative and NaN values give no title.
std::optional<std::string> StoreManager::getRebateTitle(std::optional<double> value) const {
  const double v = value.value_or(getRebateValue());
  if (!(v > 0)) return std::nullopt;
  if (v > 100) return shortestNumberText(v / 100) + "倍";
  return shortestNumberText(v) + "%";
}

// No text comes back when the server's tip is not a string or the rebate has no title, so callers
// can use the result as the test for showing a bubble.
std::optional<std::string> StoreManager::fillTips(const Value& tips, std::optional<double> value) const {
  const auto title = getRebateTitle(value);
  if (!tips.isString() || !title) return std::nullopt;
  return formatText(tips.str(), *title);
}

std::optional<std::string> StoreManager::getRebateHomeRedPointTitle() const {
  return fillTips(hallMallTips_, std::nullopt);
}
std::optional<std::string> StoreManager::getRebateTabRedPointTitle() const { return fillTips(mallTips_, std::nullopt); }
// A given value replaces the campaign's percentage for this text only; rebateValue_ does not
// change.
std::optional<std::string> StoreManager::getPayRebateRedPointTitle(std::optional<double> value) const {
  return fillTips(payTips_, value);
}

ItemDataList StoreManager::getFirstGiftItemDataArr(const GoodsData& goods) const {
  ItemDataList out = itemDataListOf(goods.getFirstItems());
  for (const auto& item : out) item->setIsFirstGift(true);
  return out;
}

// Only the first entry of the goods' items earns a rebate. The checks on list, length and map come
// before at(0) is used as a row.
ItemDataPtr StoreManager::getRebateGiftItemData(const GoodsDataPtr& goods) const {
  if (!goods || !goods->getIsRebate() || !(getRebateValue() > 0)) return nullptr;
  if (!goods->getItems().isList() || goods->getItems().empty() || !goods->getItems().at(0).isMap()) return nullptr;
  Value row = goods->getItems().at(0);
  // A count of 200 at a rebate of 50 gives 100, and at 150 gives 300. The result is not rounded
  // here: 5 at 50 gives 2.5.
  row.set("count", row["count"].asDouble() * getRebateValue() / 100);
  auto item = ItemData::make(row);
  item->setIsRebateGift(true);
  return item;
}

}  // namespace mj
