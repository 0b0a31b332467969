#pragma once
// Items: the catalogue entry of a thing a player can own (`ItemData`, also the bare {id, count}
// row of rewards and goods), item types (`ItemTypeData`) and item qualities (`ItemQualityData`).
//
// Derived values (icon names, image addresses, kind flags, parsed colours) are worked out on
// the first ask and kept; setters change only the raw field.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/engineExt/ModelBase.h"
#include "engine/base/Geometry.h"

namespace mj {

// File names of the item icons; "%d" receives the item id.
namespace itemicon {
inline constexpr std::string_view kBigIconAFormat = "icon_item_big_a_%d.png";
inline constexpr std::string_view kBigIconBFormat = "icon_item_big_b_%d.png";
inline constexpr std::string_view kMiddleIconBFormat = "icon_item_middle_b_%d.png";
inline constexpr std::string_view kSmallIconAFormat = "icon_item_small_a_%d.png";
inline constexpr std::string_view kMaxIconBFormat = "icon_item_max_b_%d.png";
inline constexpr std::string_view kBtnIconCouponFormat = "btn_icon_coupon_%d.png";
// The one "%d" of `format` replaced by `id`.
std::string formatIcon(std::string_view format, std::int64_t id);
}  // namespace itemicon

// The local picture of an item kind (gold, diamonds, beans, coupons, table props, ...), shown
// where an item's own icon has not come from the icon server (offline, or the server does not
// answer): "image/item_kind/item_kind_<kind>.png". Types without a kind of their own show a gift.
std::string itemKindIcon(std::int64_t type);

// Catalogue types with a role of their own.
namespace ItemType {
inline constexpr std::int64_t kHongBao = 4;
inline constexpr std::int64_t kLevelGift = 71;
inline constexpr std::int64_t kHuafei = 73;
inline constexpr std::int64_t kCoupon = 74;
inline constexpr std::int64_t kHongBaoKa = 75;
inline constexpr std::int64_t kReal = 100;
}  // namespace ItemType

class ItemData : public SchemaRecord<ItemData> {
 public:
  static constexpr std::string_view kClassName = "ItemData";
  static const Schema& schema();

  // A bare row of `id` and `count`.
  static std::shared_ptr<ItemData> bare(std::int64_t id, double count);

  std::int64_t getId() const { return id_.asInt(); }
  void setId(std::int64_t v) { id_ = v; }
  std::int64_t getType() const { return type_.asInt(); }
  void setType(std::int64_t v) { type_ = v; }
  std::string getName() const { return name_.asString(); }
  void setName(std::string v) { name_ = std::move(v); }
  std::int64_t getLevel() const { return level_.asInt(); }
  void setLevel(std::int64_t v) { level_ = v; }
  std::int64_t getQuality() const { return qa_.asInt(); }
  void setQuality(std::int64_t v) { qa_ = v; }
  std::string getDetail() const { return detail_.asString(); }
  void setDetail(std::string v) { detail_ = std::move(v); }
  bool getEnableSale() const { return enableSale_.asBool(); }
  void setEnableSale(bool v) { enableSale_ = v; }
  bool getEnableHe() const { return enableHe_.asBool(); }
  void setEnableHe(bool v) { enableHe_ = v; }
  bool getEnableBatchHe() const { return enableBatchHe_.asBool(); }
  void setEnableBatchHe(bool v) { enableBatchHe_ = v; }
  bool getEnableEquip() const { return enableEquip_.asBool(); }
  void setEnableEquip(bool v) { enableEquip_ = v; }
  bool getEnableUse() const { return enableUse_.asBool(); }
  void setEnableUse(bool v) { enableUse_ = v; }
  bool getEnableBatchUse() const { return enableBatchUse_.asBool(); }
  void setEnableBatchUse(bool v) { enableBatchUse_ = v; }
  bool getEnableComposite() const { return enableComposite_.asBool(true); }
  void setEnableComposite(bool v) { enableComposite_ = v; }
  std::int64_t getPrice() const { return price_.asInt(); }
  void setPrice(std::int64_t v) { price_ = v; }
  bool getHasLastDate() const { return hasLastDate_.asBool(); }
  void setHasLastDate(bool v) { hasLastDate_ = v; }
  double getCount() const { return count_.asDouble(); }
  void setCount(double v) { count_ = v; }
  bool getIsGift() const { return isGift_.asBool(); }
  void setIsGift(bool v) { isGift_ = v; }
  bool getIsFirstGift() const { return isFirstGift_.asBool(); }
  void setIsFirstGift(bool v) { isFirstGift_ = v; }
  bool getIsRebateGift() const { return isRebateGift_.asBool(); }
  void setIsRebateGift(bool v) { isRebateGift_ = v; }
  const Value& getVer() const { return ver_; }
  void setVer(std::int64_t v) { ver_ = v; }
  std::string getTitle() const { return title_.asString(); }
  void setTitle(std::string v) { title_ = std::move(v); }
  const Value& getTermOfValidity() const { return termOfValidity_; }
  const Value& getSeq() const { return seq_; }
  std::int64_t getVipLimit() const { return vipLimit_.asInt(); }
  void setVipLimit(std::int64_t v) { vipLimit_ = v; }

  // Filled in by the catalogue for its entries; empty on bare rows.
  std::int64_t getPartId() const { return partId_; }
  void setPartId(std::int64_t v) { partId_ = v; }
  const std::string& getPartName() const { return partName_; }
  void setPartName(std::string v) { partName_ = std::move(v); }
  std::int64_t getEvaluation() const { return evaluation_; }
  void setEvaluation(std::int64_t v) { evaluation_ = v; }
  const std::optional<std::string>& getBuffInfo() const { return buffInfo_; }
  void setBuffInfo(std::optional<std::string> v) { buffInfo_ = std::move(v); }

  // Icon names (made from the formats on first ask) and their image addresses.
  const std::string& getIcon() const;
  const std::string& getMiddleIcon() const;
  const std::string& getSmallIcon() const;
  const std::string& getMaxIcon() const;
  const std::string& getSignIcon() const;
  const std::string& getCouponIcon() const;
  void setIcon(std::string v) { icon_ = std::move(v); }
  void setMiddleIcon(std::string v) { middleIcon_ = std::move(v); }
  void setSmallIcon(std::string v) { smallIcon_ = std::move(v); }
  void setSignIcon(std::string v) { signIcon_ = std::move(v); }
  const std::string& getIconUrl() const;
  const std::string& getMiddleIconUrl() const;
  const std::string& getSmallIconUrl() const;
  const std::string& getMaxIconUrl() const;
  const std::string& getSignIconUrl() const;

  // Kind flags from `type`; a bare row (type 0) is none of them.
  bool isHongBao() const;
  bool isHuafei() const;
  bool isCoupon() const;
  bool isHongBaoKa() const;
  bool isReal() const;

  // itemKindIcon of the item's type; a bare row (type 0) has the gift's.
  std::string getKindIcon() const { return itemKindIcon(getType()); }

  // The name with a count, for reward lists: "3000金币", "贵族7天", "名x3", or a coupon's name.
  std::string getNameWithCount(double count) const;

  Value toTable() const override;  // {id, count}
  std::string tostring() const override;

 private:
  bool kind(std::optional<bool>& cache, std::int64_t type) const;
  const std::string& iconOf(std::optional<std::string>& cache, std::string_view format) const;
  const std::string& urlOf(std::optional<std::string>& cache, const std::string& name) const;

  Value id_, type_, name_, level_, qa_, detail_, enableSale_, enableHe_, enableBatchHe_, enableEquip_, enableUse_,
      enableBatchUse_, enableComposite_, price_, hasLastDate_, count_, isGift_, isFirstGift_, ver_, title_,
      termOfValidity_, seq_, vipLimit_, isRebateGift_;

  std::int64_t partId_ = 0;
  std::string partName_;
  std::int64_t evaluation_ = 0;
  std::optional<std::string> buffInfo_;

  mutable std::optional<std::string> icon_, middleIcon_, smallIcon_, maxIcon_, signIcon_, couponIcon_;
  mutable std::optional<std::string> iconUrl_, middleIconUrl_, smallIconUrl_, maxIconUrl_, signIconUrl_;
  mutable std::optional<bool> isHongBao_, isHuafei_, isCoupon_, isHongBaoKa_, isReal_;
};

using ItemDataPtr = std::shared_ptr<ItemData>;
using ItemDataList = std::vector<ItemDataPtr>;

// The items of a list of {id, count, ...} rows, in order; rows that are no table are skipped.
ItemDataList itemDataListOf(const Value& rows);

class ItemTypeData : public SchemaRecord<ItemTypeData> {
 public:
  static constexpr std::string_view kClassName = "ItemTypeData";
  static const Schema& schema();
  std::int64_t getId() const { return id_.asInt(); }
  std::string getName() const { return name_.asString(); }
  Value toTable() const override;

 private:
  Value id_, name_;
};

class ItemQualityData : public SchemaRecord<ItemQualityData> {
 public:
  static constexpr std::string_view kClassName = "ItemQualityData";
  static const Schema& schema();
  std::int64_t getId() const { return id_.asInt(); }
  std::string getName() const { return name_.asString(); }
  std::string getColor() const { return color_.asString(); }
  std::string getFontColor() const { return fontColor_.asString(); }
  // The opaque colour of six hex digits (RRGGBB, no "#"); nothing for any other text.
  std::optional<eng::Color4B> getColorData() const;
  std::optional<eng::Color4B> getFontColorData() const;
  Value toTable() const override;  // {id, color}
  std::string tostring() const override { return "<ItemQualityData>"; }

 private:
  static std::optional<eng::Color4B> parse(const Value& text, std::optional<eng::Color4B>& cache);
  Value id_, name_, color_, fontColor_;
  mutable std::optional<eng::Color4B> colorData_, fontColorData_;
};

}  // namespace mj
