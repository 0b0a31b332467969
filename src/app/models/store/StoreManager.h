#pragma once
// The shop's model: the tabs, sub-tabs and goods of the shop layout, the two offers that are no
// goods of the goods table (free gold for a video, a free package once a day), buying with
// diamonds, the free package claim, the rebate campaign and its texts, and the shop button's red
// point. Reached as gMgr().getStoreManager().
//
// Bus events: "responseBuyGoods" {data = award, code, goodsId}, "responseGetFreePackageAward"
// {data, code}, "responseShopRebateGetInfo" {data, code}, "kDidUpdateStoreIsHasUnread".

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/ManagerPaths.h"
#include "app/models/ManagerBase.h"
#include "app/models/bag/BagRecords.h"
#include "app/models/goods/GoodsData.h"
#include "app/models/item/CommerceServices.h"
#include "app/models/store/StoreRecords.h"
#include "app/network/NetCode.h"

namespace mj {

class RequestBase;

class StoreManager : public ManagerBase {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kStoreManager;
  static constexpr std::int64_t kVideoAdPosition = 17;
  static constexpr std::int64_t kFreePackageAlreadyTaken = NetCode::USR::FREE_PACKAGE_ALREADY_GET;

  StoreManager();
  ~StoreManager() override;
  void init() override;

  // ---- layout and goods
  std::vector<std::shared_ptr<StoreTabData>> getTabDataArr();
  std::vector<std::shared_ptr<StoreTabData>> getSubTabDataArr();
  std::vector<std::shared_ptr<StoreTabData>> getSubTabDataArrByTabId(std::int64_t tabId);
  const std::vector<std::shared_ptr<StoreData>>& getStoreDataConfigArr();
  std::vector<std::shared_ptr<StoreData>> getStoreDataArrWithTid(std::optional<std::int64_t> tid);
  std::vector<std::shared_ptr<StoreData>> getStoreDataArrWithSubTid(std::optional<std::int64_t> subTid);
  const std::vector<GoodsDataPtr>& getGoodsDataArrWithTid(std::int64_t tid);
  const std::vector<GoodsDataPtr>& getGoodsDataArrWithSubTid(std::int64_t subTid);
  bool isExistFirstItemsGoods();
  bool goodsOtherInfoOpen();

  // ---- offers that are no goods of the table
  GoodsDataPtr getVideoGoodsData();
  GoodsDataPtr getFreePackageGoodsData();
  // The server's switch, set from every system-information push ("isShoppingFreePackage").
  bool getFreePackageOpen() const { return freePackageOpen_; }
  void setFreePackageOpen(bool v) { freePackageOpen_ = v; }
  bool isDidReceiveFreePackageGoods();
  void setDidReceiveFreePackageGoods(bool flag);
  // A free goods of the goods table is given once a day: the day's claim (given, or refused as
  // already taken) is kept in the day store per player and goods, so its card stops calling.
  bool isDidReceiveFreeGoods(std::int64_t goodsId);
  void setDidReceiveFreeGoods(std::int64_t goodsId, bool flag);

  // ---- the shop button's red point: a flag and its text
  std::pair<bool, std::optional<std::string>> getIsHasUnread();
  void setIsHasUnread(bool flag);
  bool getStoredUnread() const { return unread_; }

  // ---- server messages
  CommerceSend requestBuyGoods(std::optional<std::int64_t> uid, std::optional<std::int64_t> goodsId);
  CommerceSend requestGetFreePackageAward(std::optional<std::int64_t> uid);
  CommerceSend requestShopRebateGetInfo(std::optional<std::int64_t> uid);

  // ---- rebate texts
  double getRebateValue() const { return rebateValue_.asDouble(); }
  void setRebateValue(double v) { rebateValue_ = v; }
  std::optional<std::string> getRebateTitle(std::optional<double> value = std::nullopt) const;
  std::optional<std::string> getRebateHomeRedPointTitle() const;
  std::optional<std::string> getRebateTabRedPointTitle() const;
  std::optional<std::string> getPayRebateRedPointTitle(std::optional<double> value = std::nullopt) const;
  const Value& getPayRebateIcon() const { return payConfirmTips_; }
  ItemDataList getFirstGiftItemDataArr(const GoodsData& goods) const;
  ItemDataPtr getRebateGiftItemData(const GoodsDataPtr& goods) const;
  bool hasRebateTimer() const { return rebateTimer_ != kNoCommerceTimer; }

 private:
  void buildLayout();
  void responseShopRebateGetInfo(RequestBase& answered);
  std::optional<std::string> fillTips(const Value& tips, std::optional<double> value) const;

  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  bool layoutBuilt_ = false;
  std::vector<std::shared_ptr<StoreData>> rows_;
  std::vector<std::shared_ptr<StoreTabData>> tabs_;
  std::vector<std::shared_ptr<StoreTabData>> subTabs_;
  std::map<std::int64_t, std::vector<GoodsDataPtr>> tabGoods_, subTabGoods_;
  bool freePackageOpen_ = false;
  GoodsDataPtr videoOffer_, freePackageOffer_;
  Value hallMallTips_, mallTips_, payTips_, payConfirmTips_, rebateValue_, rebateTimestamp_;
  std::uint64_t rebateTimer_ = kNoCommerceTimer;
  bool unread_ = false;
};

}  // namespace mj
