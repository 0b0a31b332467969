#pragma once
// The player's bag: every item entry the server reports, the equipment installed in the seven
// parts, the coupons, fragments and the new marks. Reached as gMgr().getBagManager().
//
// It talks to the game server with the "backpack_" messages, follows the push "on_user_items"
// (rows of one frame are applied together), keeps the bag file (what the player has looked at,
// which time-limited entries existed) and a timer for the next entry that runs out. Every answer
// posts its bus event whatever its code, with the code in the data.
//
// Bus events: "responseBagInfo", "responseAddItems", "responseItemConfig", "onPublishUserItems"
// {didAddGold, didAddDiamond, isHeart}, "kDidAddBean", EVENT_BAG_NEED_UPDATE_FOR_END_TIME,
// "responseEquipInfo", "responseInstallEquip", "responseUninstallEquip", "responseMergeFragment",
// "responseSaleItem", "responseSaleTimeItem", "responseUseItem", "responseExchangeHuafei",
// "responseExchangeReal", "responseCouponLockOrderId", "responseCouponUnlockOrderId",
// "handle_query_coupon", "handle_get_coupon", "kDidUpdateBagIsHasUnread",
// "kDidUpdateMessageIsHasUnread".

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/ManagerPaths.h"
#include "app/configs/EquipPartIdConfig.h"
#include "app/models/ManagerBase.h"
#include "app/models/bag/BagRecords.h"
#include "app/models/bag/EquipRecords.h"
#include "app/models/item/CommerceServices.h"
#include "app/utils/GameState.h"

namespace mj {

class RequestBase;
class PublishBase;

// Results of the install, merge and use checks: possible now, possible at all, what it needs.
struct BagCheck {
  bool now = false;
  bool ever = false;
  std::int64_t need = 0;
};

// One visit of the bag scene: what was worn when the player came in, and what was installed,
// sold and merged (item ids, in the order the server confirmed them) until the player left.
// Nothing else reads it; it is the visit's own account.
struct BagVisit {
  bool open = false;
  std::map<std::int64_t, std::int64_t> wornOnEntry;  // part id -> item id
  std::vector<std::int64_t> installed;
  std::vector<std::int64_t> sold;
  std::vector<std::int64_t> merged;  // the fragments merged
};

class BagManager : public ManagerBase {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kBagManager;
  static constexpr double kSaveDelay = 0.1;
  static constexpr double kApplyDelay = 1.0 / 60.0;
  static constexpr int kMaxItemConfigRequests = 5;
  static constexpr std::int64_t kDefaultMergeCount = 30;

  BagManager();
  ~BagManager() override;

  void init() override;
  void initPublishListener() override;

  // ---- the item store
  // The bag, or nothing when it is not loaded.
  const std::optional<BagItemList>& getAllItemData() const { return items_; }
  BagItemPtr getItem(std::int64_t id, std::optional<std::int64_t> bid = std::nullopt) const;
  std::int64_t getItemCount(std::int64_t id, std::optional<std::int64_t> bid = std::nullopt) const;
  BagItemList getItemDataArrWithTypeList(const std::vector<std::int64_t>& types);
  void updateItemCount(std::int64_t id, std::optional<std::int64_t> count, std::optional<std::int64_t> bid,
                       std::optional<std::int64_t> endTime);
  void removeItem(std::int64_t id, std::optional<std::int64_t> bid);
  // Queues rows {id, count, bid, endTime, add}; delay 0 applies them at once, otherwise one
  // frame later together with the rows arriving meanwhile.
  void updateUserItems(const Value& rows, std::optional<double> delay = std::nullopt);
  void onPublishUserItems(const Value& push);

  void updateBagInfo();
  CommerceSend requestBagInfo(std::int64_t uid);
  void responseBagInfo(RequestBase& answered);
  // The debug grant; sent=true and reason "bean" when only beans were granted.
  CommerceSend requestAddItems(std::int64_t uid, const Value& rows);
  CommerceSend requestItemConfig(std::int64_t uid);

  std::vector<std::shared_ptr<BagTabData>> getBagTabDataArr();
  std::shared_ptr<BagTabData> getTabDataWithId(std::int64_t tid);
  bool getDidInitBag() const { return didInitBag_; }
  bool getDidInitEquip() const { return didInitEquip_; }
  bool getNeedUpdateBagInfo() const { return needUpdate_; }
  void setNeedUpdateBagInfo(bool v) { needUpdate_ = v; }
  const AwardDataPtr& getNewPlayerAward() const { return newPlayerAward_; }
  bool isRequestingBag() const { return bagRequesting_; }

  void didChangeDay() override;
  void didDisconnectedSocket() override;
  void didDisconnectedHttp() override;
  // The login road calls this after the player's own profile arrived.
  void didReceiveSelfInfo();
  void clearOldLocalData();
  // The bag scene's entry and exit: the visit's record starts with the worn equipment and empty
  // lists, and ends (its last state is kept until the next visit).
  void didEnterScene();
  void didExitScene();
  const BagVisit& getVisit() const { return visit_; }

  // ---- equipment
  CommerceSend requestEquipInfo(std::int64_t uid);
  CommerceSend requestInstallEquip(std::int64_t uid, std::int64_t partId, const BagItemPtr& entry);
  CommerceSend requestUninstallEquip(std::int64_t uid, std::int64_t partId, const BagItemPtr& entry);
  const std::optional<std::map<std::int64_t, EquipDataPtr>>& getEquipDict() const { return equips_; }
  EquipDataPtr getEquipWithPartId(std::int64_t partId) const;
  EquipDataPtr getEquipWithItemId(std::int64_t itemId) const;
  std::optional<std::int64_t> getEquipIdWithPartId(std::int64_t partId) const;
  void installEquip(const EquipDataPtr& equip);
  void installEquipWithPartId(std::int64_t partId, const BagItemPtr& entry);
  void uninstallEquipWithPartId(std::int64_t partId);
  void updateEquip(const Value& rows);
  static std::vector<std::int64_t> getAllPartId() { return {1, 2, 3, 4, 5, 6, 7}; }
  const std::map<std::int64_t, std::shared_ptr<EquipPartData>>& getEquipPartDataDict();
  std::shared_ptr<EquipPartData> getEquipPartDataWithId(std::int64_t partId);
  std::optional<std::int64_t> getPartIdWithType(std::int64_t type);
  std::optional<std::int64_t> getEnableInstallPartIdWithType(std::int64_t type);
  BagItemList getItemDataArrWithPartId(std::int64_t partId);
  BagCheck isEnableInstall(const BagItemData& entry);
  bool isEmptyPartAndEnableInstall(std::int64_t partId);
  bool hasEmptyPartAndEnableInstall();
  BagItemPtr getEnableInstallItemData();
  const std::map<std::int64_t, std::shared_ptr<EquipBuffData>>& getEquipBuffDataDict();
  std::shared_ptr<EquipBuffData> getEquipBuffDataWithId(std::int64_t itemId);
  const std::map<std::int64_t, std::shared_ptr<EquipEvaluationData>>& getEquipEvaluationDataDict();
  std::int64_t getEquipEvaluationWithId(std::optional<std::int64_t> itemId);
  const std::map<std::int64_t, std::shared_ptr<DeskData>>& getDeskDataDict();
  std::shared_ptr<DeskData> getDefaultDeskData();
  std::shared_ptr<DeskData> getCurrentDeskData();
  const std::map<std::int64_t, std::shared_ptr<CardBackgroundData>>& getCardBackgroundDataDict();
  std::shared_ptr<CardBackgroundData> getDefaultCardBackgroundData();
  std::shared_ptr<CardBackgroundData> getCurrentCardBackgroundData();
  bool isInstallingPart(std::int64_t partId) const { return installingParts_.contains(partId); }

  // ---- fragments, sale, use and exchange
  const std::map<std::int64_t, std::shared_ptr<MergeData>>& getMergeDataDict();
  std::shared_ptr<MergeData> getMergeDataWithId(std::int64_t fragmentId);
  BagCheck isEnableMerge(const BagItemData& entry);
  BagItemPtr getEnableMergeItemData();
  BagItemPtr getEnableMergeAndUnlookItemData();
  CommerceSend requestMergeFragment(std::int64_t uid, std::optional<std::int64_t> fragmentId,
                                    std::int64_t fragmentCount = 1, std::optional<std::int64_t> mergeId = {},
                                    std::int64_t mergeCount = kDefaultMergeCount);
  CommerceSend requestSaleItem(std::int64_t uid, std::optional<std::int64_t> itemId, std::optional<std::int64_t> count,
                               std::optional<std::int64_t> price);
  CommerceSend requestSaleTimeItem(std::int64_t uid, std::optional<std::int64_t> itemId,
                                   std::optional<std::int64_t> count, std::optional<std::int64_t> price,
                                   std::optional<std::int64_t> bid);
  BagCheck isEnableUse(const BagItemData& entry);
  BagItemPtr getEnableUseItemData();
  CommerceSend requestUseItem(std::int64_t uid, std::optional<std::int64_t> itemId, std::int64_t count = 1);
  CommerceSend requestExchangeHuafei(std::int64_t uid, const BagItemPtr& entry, const std::string& phone);
  CommerceSend requestExchangeReal(std::int64_t uid, const BagItemPtr& entry, const std::string& phone,
                                   const std::string& name, const std::string& address);

  // ---- coupons
  // The server's flag, set from every system-information push ("couponEnabled"; unset when the
  // push names none).
  void setCouponEnabled(std::optional<bool> v) { couponEnabled_ = v; }
  std::optional<bool> getCouponEnabled() const { return couponEnabled_; }
  bool isCouponOpen();
  const std::map<std::int64_t, std::shared_ptr<CouponData>>& getCouponDataDict();
  std::shared_ptr<CouponData> getCouponDataWithId(std::int64_t itemId);
  std::int64_t getCouponDeductible(std::int64_t itemId);
  BagItemPtr getCouponItemDataWithPrice(std::int64_t priceFen);
  CommerceSend requestCouponLockOrderId(std::int64_t uid, const BagItemPtr& coupon, const std::string& orderId);
  void addCouponUnlockOrder(const std::string& orderId);
  void removeCouponUnlockOrderId(const std::string& orderId);
  void couponUnlockAllOrderId();
  CommerceSend requestCouponUnlockOrderId(std::int64_t uid, const std::string& orderId);
  const std::vector<std::string>& getCouponUnlockOrderIdList() const { return unlockOrders_; }
  void setCouponUnlockOrderIdList(std::vector<std::string> v) { unlockOrders_ = std::move(v); }
  CommerceSend requestQueryCoupon();
  CommerceSend requestGetCoupon(const Value& packageId);
  const Value& getCouponInfo() const { return couponInfo_; }
  void setCouponInfo(Value v) { couponInfo_ = std::move(v); }
  bool checkCouponPackageOver();
  bool checkCouponExistByShowWay(const Value& way);
  // The purchase flow's failure text after a refused lock of the coupon named `couponName`.
  static std::string couponLockFailText(int code, const std::string& couponName);

  // ---- new marks and run-out items
  bool isDidLookItem(std::int64_t itemId) const;
  void didLookItem(std::int64_t itemId);
  bool isNeedMarkNew(const BagItemData& entry);
  void updateIsHasUnread();
  bool getIsHasUnread() const;
  std::int64_t getUnreadNum() const { return unreadNum_; }
  bool getHasCoupon() const { return hasCoupon_; }
  bool getHasUnreadCoupon() const { return hasUnreadCoupon_; }
  bool getHasHuafei() const { return hasHuafei_; }
  bool getHasUnreadHuafei() const { return hasUnreadHuafei_; }
  bool getHasReal() const { return hasReal_; }
  bool getHasUnreadReal() const { return hasUnreadReal_; }
  std::shared_ptr<ItemTimeOverData> getNeedShowItemTimeOverData();
  void removeWillOverItem(std::int64_t itemId, std::optional<std::int64_t> bid);

  // The bag file's content and file (tests and debug panels).
  const std::shared_ptr<Value>& bagData() const { return bagData_; }
  const std::shared_ptr<GameState>& bagFile() const { return bagState_; }
  bool hasEndTimeTimer() const { return endTimeTimer_ != kNoCommerceTimer; }

 private:
  struct Flags {
    bool didAddGold = false;
    bool didAddDiamond = false;
    bool isHeart = false;
  };

  void applyWaitingRows();
  void resetEndTimeTimer();
  void saveBagDataLater();
  void post(std::string_view event, const Value& data = Value::map());
  std::int64_t uid() const;
  ItemDataPtr catalogue(std::int64_t itemId);
  // The item installed in the part the catalogue gives the item (either secret-book part for a
  // secret book).
  bool isInstalledInItsPart(const BagItemData& entry, const ItemData& item) const;

  void responseEquipInfo(RequestBase& answered);

  std::shared_ptr<int> alive_ = std::make_shared<int>(0);

  std::optional<BagItemList> items_;
  std::optional<std::map<std::int64_t, EquipDataPtr>> equips_;
  bool needUpdate_ = false;
  bool bagRequesting_ = false;
  bool itemConfigRequesting_ = false;
  int itemConfigRequests_ = 0;
  Value waitingRows_ = Value::list();
  std::uint64_t pendingApply_ = kNoCommerceTimer;
  std::uint64_t endTimeTimer_ = kNoCommerceTimer;
  Value timeLimitedEntries_ = Value::list();
  bool didInitBag_ = false;
  bool didInitEquip_ = false;
  AwardDataPtr newPlayerAward_;
  std::optional<std::vector<std::shared_ptr<BagTabData>>> tabs_;
  std::set<std::int64_t> installingParts_;
  BagVisit visit_;

  std::optional<std::map<std::int64_t, std::shared_ptr<EquipPartData>>> parts_;
  std::optional<std::map<std::int64_t, std::shared_ptr<EquipBuffData>>> buffs_;
  std::optional<std::map<std::int64_t, std::shared_ptr<EquipEvaluationData>>> evaluations_;
  std::optional<std::map<std::int64_t, std::shared_ptr<DeskData>>> desks_;
  std::optional<std::map<std::int64_t, std::shared_ptr<CardBackgroundData>>> backs_;
  std::optional<std::map<std::int64_t, std::shared_ptr<MergeData>>> merges_;
  std::optional<std::map<std::int64_t, std::shared_ptr<CouponData>>> coupons_;

  std::optional<bool> couponEnabled_;
  Value couponInfo_;
  std::vector<std::string> unlockOrders_;

  bool isHasUnread_ = false;
  std::int64_t unreadNum_ = 0;
  bool hasCoupon_ = false;
  bool hasUnreadCoupon_ = false;
  bool hasHuafei_ = false;
  bool hasUnreadHuafei_ = false;
  bool hasReal_ = false;
  bool hasUnreadReal_ = false;
  bool timeOverDone_ = false;

  std::shared_ptr<Value> bagData_ = std::make_shared<Value>(Value::map());
  std::shared_ptr<GameState> bagState_;
};

}  // namespace mj
