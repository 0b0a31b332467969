#pragma once
// Goods for sale: currencies and items for money (yuan) or diamonds, and the goods behind every
// gift package. The yuan price is never held in plain form (see getRmb). Derived values (pay
// type lists, gain counts, price text) are worked out on the first ask and kept for the record's
// life; the goods manager hands out shared records.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/engineExt/ModelBase.h"
#include "app/models/item/ItemData.h"

namespace mj {

class GoodsData : public SchemaRecord<GoodsData> {
 public:
  static constexpr std::string_view kClassName = "GoodsData";
  // The bytes the yuan price (in fen) is combined with; any value works as long as both ways
  // use the same.
  static constexpr std::string_view kPriceKey = "qzvmkrtep";
  static const Schema& schema();

  std::int64_t getId() const { return id_.asInt(); }
  void setId(std::int64_t v) { id_ = v; }
  std::int64_t getJfid() const { return jfid_.asInt(); }
  void setJfid(std::int64_t v) { jfid_ = v; }
  std::int64_t getItemId() const { return itemId_.asInt(); }
  void setItemId(std::int64_t v) { itemId_ = v; }
  std::string getName() const { return name_.asString(); }
  void setName(std::string v) { name_ = std::move(v); }
  std::string getGiftDesc() const { return giftDesc_.asString(); }
  std::string getIcon() const { return icon_.asString(); }
  void setIcon(std::string v) { icon_ = std::move(v); }
  // The price in yuan, read back from its obscured form.
  double getRmb() const;
  std::int64_t getDiamond() const { return diamond_.asInt(); }
  double getVoucher() const { return voucher_.asDouble(); }
  double getOldRmb() const { return oldRmb_.asDouble(); }
  std::int64_t getOldDiamond() const { return oldDiamond_.asInt(); }
  double getOldVoucher() const { return oldVoucher_.asDouble(); }
  bool getIsDisableDiscount() const { return isDisableDiscount_.asBool(); }
  // True only when the goods allows SMS and the payment manager accepts SMS for its billing id.
  bool getEnableSms() const;
  bool getOnlySms() const { return onlySms_.asBool(); }
  const Value& getItems() const { return items_; }
  const Value& getVipItems() const { return vipItems_; }
  const Value& getFirstItems() const { return firstItems_; }
  std::string getFirstGiftDesc() const { return firstGiftDesc_.asString(); }
  std::string getPriceRatioDesc() const { return priceRatioDesc_.asString(); }
  void setPriceRatioDesc(std::string v) { priceRatioDesc_ = std::move(v); }
  std::int64_t getPlatform() const { return platform_.asInt(); }
  bool getEnableCoupon() const { return enableCoupon_.asBool(); }
  std::int64_t getPackageId() const { return packageId_.asInt(); }
  void setPackageId(std::int64_t v) { packageId_ = v; }
  std::int64_t getPayAlertType() const { return payAlertType_.asInt(); }
  std::int64_t getPaySuccessType() const { return paySuccessType_.asInt(); }
  std::int64_t getStoreCellFlagType() const { return storeCellFlagType_.asInt(); }
  std::string getSpecialDesc() const { return specialDesc_.asString(); }
  bool getIsRebate() const { return isRebate_.asBool(); }
  std::string getStoreSubTitle() const { return storeSubTitle_.asString(); }
  void setStoreSubTitle(std::string v) { storeSubTitle_ = std::move(v); }
  // Extra data of an offer that is no goods of the table (the video offer's ad record).
  const Value& getAdInfo() const { return adInfo_; }
  void setAdInfo(Value v) { adInfo_ = std::move(v); }

  // ---- worked out once
  const std::string& getIconUrl() const;
  ItemDataPtr getItemConfig() const;
  bool getIsFree() const;
  const ItemDataList& getItemDataArr() const;
  const ItemDataList& getVipItemDataArr() const;
  ItemDataList getGiftItemDataArr() const;
  double getGainGoldCount(bool withVip) const;
  double getGainDiamondCount(bool withVip) const;
  double getGainBeanCount(bool withVip) const;
  const std::vector<std::int64_t>& getSupportPayTypeList() const;
  std::optional<std::int64_t> getOnlySupportPayType() const;
  std::optional<std::int64_t> getDefaultPayType() const;
  std::int64_t getMinDiscount() const;
  const std::string& getRichPriceString(double scale = 0.5) const;

  // ---- worked out on every ask
  bool isSupportWithType(std::int64_t payType) const;
  std::vector<std::int64_t> getNotRecommendPayTypeList() const;
  std::vector<std::int64_t> getRecommendPayTypeList() const;
  std::vector<std::int64_t> getBestPayTayList() const;
  bool isBean() const;

  Value toTable() const override { return Value::map({{"id", id_}, {"name", name_}}); }
  std::string tostring() const override { return toTable().toJson(); }

 protected:
  void adjustProperties(Value& properties) override;

 private:
  static std::int64_t obscure(std::int64_t fen);
  double gain(int slot, std::int64_t itemId, bool withVip) const;

  Value id_, jfid_, itemId_, name_, desc_, giftDesc_, icon_, rmb_, diamond_, voucher_, oldRmb_, oldDiamond_,
      oldVoucher_, isDisableDiscount_, enableSms_, onlySms_, items_, vipItems_, firstGiftDesc_, priceRatioDesc_,
      firstItems_, platform_, enableCoupon_, packageId_, payAlertType_, paySuccessType_, storeCellFlagType_,
      specialDesc_, isRebate_, storeSubTitle_;
  Value adInfo_;

  mutable std::optional<std::string> iconUrl_;
  mutable ItemDataPtr itemConfig_;
  mutable std::optional<bool> isFree_;
  mutable std::optional<ItemDataList> itemDataArr_, vipItemDataArr_;
  mutable std::array<std::array<std::optional<double>, 2>, 3> gains_{};
  mutable std::optional<std::vector<std::int64_t>> supportPayTypes_;
  mutable std::optional<std::optional<std::int64_t>> defaultPayType_;
  mutable std::optional<std::int64_t> minDiscount_;
  mutable std::optional<std::pair<double, std::string>> richPrice_;
};

using GoodsDataPtr = std::shared_ptr<GoodsData>;

}  // namespace mj
