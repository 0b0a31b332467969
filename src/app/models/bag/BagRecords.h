#pragma once
// Records of rewards and of the bag: `AwardData` (what anything that grants items gives),
// `BagItemData` (one bag entry), `ItemTimeOverData` (entries that ran out), `BagTabData` (a tab of
// the bag screen), `MergeData` (a fragment's merge rule) and `CouponData` (a coupon's rule).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/engineExt/ModelBase.h"
#include "app/models/DataBase.h"
#include "app/models/item/ItemData.h"

namespace mj {

class AwardData : public SchemaRecord<AwardData> {
 public:
  static constexpr std::string_view kClassName = "AwardData";
  static const Schema& schema();

  // Nothing when the table is absent or none of items, vipItems and firstItems holds a row.
  // Every row of the table's firstItems is marked isFirstGift in the caller's table itself.
  static std::shared_ptr<AwardData> create(Value& table);
  static std::shared_ptr<AwardData> create(const Value& table);
  // Whether a table would give a reward at all.
  static bool hasRows(const Value& table);

  const Value& getItems() const { return items_; }
  const Value& getVipItems() const { return vipItems_; }
  const Value& getFirstItems() const { return firstItems_; }
  void setAward(Value rows) { items_ = std::move(rows); }
  void setVipAward(Value rows) { vipItems_ = std::move(rows); }
  void setFirstItems(Value rows) { firstItems_ = std::move(rows); }

  // The derived item lists; absent when the rows were missing or empty.
  const std::optional<ItemDataList>& getItemDataArr() const { return itemDataArr_; }
  const std::optional<ItemDataList>& getVipItemDataArr() const { return vipItemDataArr_; }
  const std::optional<ItemDataList>& getFirstItemDataArr() const { return firstItemDataArr_; }
  void setItemDataArr(std::optional<ItemDataList> v) { itemDataArr_ = std::move(v); }
  void setVipItemDataArr(std::optional<ItemDataList> v) { vipItemDataArr_ = std::move(v); }
  void setFirstItemDataArr(std::optional<ItemDataList> v) { firstItemDataArr_ = std::move(v); }

  // Copies of the items followed by the first items themselves; a lone list is given as it is.
  ItemDataList getNormalItemDataArr() const;
  // Whether the items (not the VIP or first items) hold a phone-credit card / real goods.
  bool hasHuafei() const;
  bool hasReal() const;

  Value toTable() const override;  // {items, vipItems}
  std::string tostring() const override { return "<AwardData>"; }

 protected:
  void deriveMembers() override;

 private:
  bool scan(std::optional<bool>& cache, bool (ItemData::*kind)() const) const;

  Value id_, items_, vipItems_, firstItems_;
  std::optional<ItemDataList> itemDataArr_, vipItemDataArr_, firstItemDataArr_;
  mutable std::optional<bool> hasHuafei_, hasReal_;
};

using AwardDataPtr = std::shared_ptr<AwardData>;

// One bag entry; identified by (id, bid), a lookup without bid matching the entry without one.
struct BagItemData {
  static constexpr std::string_view kClassName = "BagItemData";
  std::int64_t id = 0;
  std::int64_t count = 0;
  std::optional<std::int64_t> bid;
  std::optional<std::int64_t> endTime;
  static constexpr auto kProperties =
      data::properties(data::prop("id", &BagItemData::id), data::prop("count", &BagItemData::count),
                       data::prop("bid", &BagItemData::bid), data::prop("endTime", &BagItemData::endTime));

  // Nothing unless a table is given.
  static std::shared_ptr<BagItemData> create(const Value& table);
  std::int64_t getId() const { return id; }
  std::int64_t getCount() const { return count; }
  const std::optional<std::int64_t>& getBid() const { return bid; }
  const std::optional<std::int64_t>& getEndTime() const { return endTime; }
  // The end time above 0, or 0 for an entry that does not run out.
  std::int64_t endTimeOrZero() const { return endTime.value_or(0) > 0 ? *endTime : 0; }
  bool matches(std::int64_t itemId, const std::optional<std::int64_t>& instance) const {
    return id == itemId && bid == instance;
  }
  Value totable() const;
};

using BagItemPtr = std::shared_ptr<BagItemData>;
using BagItemList = std::vector<BagItemPtr>;

// An instance id read from a row: nothing when absent or not a number.
std::optional<std::int64_t> bidOf(const Value& v);

class ItemTimeOverData : public SchemaRecord<ItemTimeOverData> {
 public:
  static constexpr std::string_view kClassName = "ItemTimeOverData";
  static const Schema& schema();
  // Nothing when the table is absent or its items are missing or empty.
  static std::shared_ptr<ItemTimeOverData> create(const Value& table);
  const Value& getItems() const { return items_; }
  const ItemDataList& getItemDataArr() const { return itemDataArr_; }
  void setItemDataArr(ItemDataList v) { itemDataArr_ = std::move(v); }
  Value toTable() const override { return Value::map({{"items", items_}}); }
  std::string tostring() const override { return "<ItemTimeOverData>"; }

 protected:
  void deriveMembers() override { itemDataArr_ = itemDataListOf(items_); }

 private:
  Value id_, items_;
  ItemDataList itemDataArr_;
};

class BagTabData : public SchemaRecord<BagTabData> {
 public:
  static constexpr std::string_view kClassName = "BagTabData";
  static const Schema& schema();
  std::int64_t getTId() const { return tid_.asInt(); }
  std::int64_t getSeq() const { return seq_.asInt(); }
  std::string getName() const { return name_.asString(); }
  const Value& getTypeList() const { return typeList_; }
  std::string getImage() const { return image_.asString(); }
  void setTId(std::int64_t v) { tid_ = v; }
  void setSeq(std::int64_t v) { seq_ = v; }
  void setName(std::string v) { name_ = std::move(v); }
  void setTypeList(Value v) { typeList_ = std::move(v); }
  void setImage(std::string v) { image_ = std::move(v); }
  bool listsType(std::int64_t type) const;
  Value toTable() const override;
  std::string tostring() const override { return "<BagTabData>"; }

 private:
  Value tid_, seq_, name_, typeList_, image_;
};

class MergeData : public SchemaRecord<MergeData> {
 public:
  static constexpr std::string_view kClassName = "MergeData";
  static const Schema& schema();
  std::int64_t getFragmentId() const { return fragmentId_.asInt(); }
  std::int64_t getCount() const { return count_.asInt(); }
  std::int64_t getMergeId() const { return mergeId_.asInt(); }
  std::int64_t getMergeCount() const { return mergeCount_.asInt(); }
  void setFragmentId(std::int64_t v) { fragmentId_ = v; }
  void setCount(std::int64_t v) { count_ = v; }
  void setMergeId(std::int64_t v) { mergeId_ = v; }
  void setMergeCount(std::int64_t v) { mergeCount_ = v; }
  Value toTable() const override;
  std::string tostring() const override { return "<MergeData>"; }

 private:
  Value fragmentId_, count_, mergeId_, mergeCount_;
};

// A coupon's rule: `deductible` fen off a price (fen) above `limit`.
struct CouponData {
  static constexpr std::string_view kClassName = "CouponData";
  std::int64_t itemId = 0;
  std::int64_t deductible = 0;
  std::int64_t limit = 0;
  static constexpr auto kProperties =
      data::properties(data::prop("itemId", &CouponData::itemId), data::prop("deductible", &CouponData::deductible),
                       data::prop("limit", &CouponData::limit));
  static std::shared_ptr<CouponData> create(const Value& table);
  std::int64_t getItemId() const { return itemId; }
  std::int64_t getDeductible() const { return deductible; }
  std::int64_t getLimit() const { return limit; }
  bool enableWithPrice(std::int64_t priceFen) const { return limit < priceFen; }
};

}  // namespace mj
