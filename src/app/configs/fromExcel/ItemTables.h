#pragma once
// The things a player can own: the item catalogue (`ItemConfig`), item types (`ItemTypeConfig`),
// quality colours (`QaConfig`), the bag's tabs (`BagTabConfig`) and the coupons
// (`CouponSumConfig`, amounts in fen).

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/configs/fromExcel/Problems.h"
#include "app/configs/fromExcel/TableText.h"
#include "platform/value/Value.h"

namespace mj::excel {

class RowReader;

class EquipTables;

struct ItemRow {
  std::int64_t id = 0;
  std::int64_t type = 0;
  std::string name;
  std::string detail;
  std::int64_t qa = 0;  // 0: no quality colour
  std::int64_t level = 0;
  std::int64_t vipLimit = 0;
  std::int64_t price = 0;  // gold per piece when sold
  bool enableSale = false;
  bool enableHe = false;
  bool enableBatchHe = false;
  bool enableEquip = false;
  bool enableUse = false;
  bool enableBatchUse = false;
  bool enableComposite = true;
  bool hasLastDate = false;
  std::int64_t termOfValidity = 0;
  std::int64_t seq = 0;
  std::int64_t ver = 0;
  // Taken from the equipment tables when the catalogue is built.
  std::int64_t partId = 0;  // 0: the item goes on no part
  std::string partName;
  std::int64_t evaluation = 0;
  std::optional<std::string> buffDetail;

  // The item with a count as texts name it: "3000金币" for the counted currencies, the coupon's
  // name alone, "名x3", "名7天" for an item that lasts, and "金额: 1.5元" for a red packet (fen).
  std::string nameWithCount(std::int64_t count) const;
};

// The device's item catalogue: the shipped rows, or the stored ones when they are newer, with
// the rows the server sends merged in by `ver`.
class ItemCatalogue {
 public:
  static constexpr std::string_view kModule = "ItemConfig";

  static ItemCatalogue load();
  explicit ItemCatalogue(const Value& rows);

  // The catalogue at start: the stored rows unless the shipped rows' highest `ver` is at least
  // theirs (also when nothing is stored); `replacedStored` tells the caller to save the shipped
  // rows.
  static ItemCatalogue merge(const Value& shippedRows, const Value& storedRows, bool* replacedStored);
  // Rows from the server: each replaces the row of its id when its `ver` is higher, or is added
  // when the id is new. True when the catalogue changed.
  bool updateItemConfig(const Value& serverRows);
  // Copies part, charm and effect text of the equipment tables onto the records.
  void attachEquipment(const EquipTables& equip);

  const ItemRow* getItemConfigDataWithId(std::int64_t id) const;
  // The highest `ver` of the rows (0 when empty).
  std::int64_t getItemConfigVer() const;
  // The rows for the catalogue file.
  Value toRows() const;
  const std::vector<ItemRow>& all() const { return items_; }
  const Problems& problems() const { return problems_; }

 private:
  ItemCatalogue() = default;
  void take(const Value& rows, std::string_view module);

  std::vector<ItemRow> items_;
  std::vector<Value> sourceRows_;
  std::map<std::int64_t, std::size_t> byId_;
  Problems problems_;
};

class ItemTypeTable {
 public:
  static constexpr std::string_view kModule = "ItemTypeConfig";
  static ItemTypeTable load();
  explicit ItemTypeTable(const Value& rows);
  const std::string* nameOf(std::int64_t type) const;
  const std::map<std::int64_t, std::string>& all() const { return names_; }
  const Problems& problems() const { return problems_; }

 private:
  std::map<std::int64_t, std::string> names_;
  Problems problems_;
};

struct QualityRow {
  std::int64_t id = 0;
  std::string name;
  std::string color;      // frame tint
  std::string fontColor;  // item name in texts
  // Only six hex digits (without "#") give a colour.
  std::optional<Rgb> frameColor() const;
  std::optional<Rgb> textColor() const;
};

class QualityTable {
 public:
  static constexpr std::string_view kModule = "QaConfig";
  static QualityTable load();
  explicit QualityTable(const Value& rows);
  const QualityRow* getItemQualityDataWithId(std::int64_t qa) const;
  const std::vector<QualityRow>& rows() const { return rows_; }
  const Problems& problems() const { return problems_; }

 private:
  std::vector<QualityRow> rows_;
  Problems problems_;
};

struct BagTabRow {
  std::int64_t tid = 0;
  std::int64_t seq = 0;
  std::string name;
  std::string image;
  std::vector<std::int64_t> typeList;
  bool lists(std::int64_t itemType) const;
};

class BagTabTable {
 public:
  static constexpr std::string_view kModule = "BagTabConfig";
  // The tab the bag opens on, whose types also decide which looked-at items count as new.
  static constexpr std::int64_t kAllTabId = 4;

  // Sorts the shared table by `seq` in place (the bag shows it in that order), then reads it.
  static BagTabTable load();
  explicit BagTabTable(const Value& rows);

  const std::vector<BagTabRow>& getBagTabDataArr() const { return tabs_; }
  const BagTabRow* getTabDataWithId(std::int64_t tid) const;
  const Problems& problems() const { return problems_; }

 private:
  std::vector<BagTabRow> tabs_;
  Problems problems_;
};

struct CouponRow {
  std::int64_t itemId = 0;
  std::int64_t deductible = 0;  // fen taken off
  std::int64_t limit = 0;       // applies to prices (fen) strictly above this
  bool appliesTo(std::int64_t priceFen) const { return priceFen > limit; }
};

// A coupon in the bag, as the best-coupon choice needs it.
struct BagCoupon {
  std::int64_t itemId = 0;
  std::int64_t endTime = 0;
};

class CouponTable {
 public:
  static constexpr std::string_view kModule = "CouponSumConfig";
  static CouponTable load();
  explicit CouponTable(const Value& rows);
  const CouponRow* getCouponDataWithId(std::int64_t itemId) const;
  std::int64_t getCouponDeductible(std::int64_t itemId) const;
  // The index of the best coupon in `bag` for a price in fen: the largest deductible among those
  // that apply, the earliest end time between equal ones. Nothing when none applies.
  std::optional<std::size_t> bestCouponFor(std::span<const BagCoupon> bag, std::int64_t priceFen) const;
  // The price paid with the coupon; nothing when it would be 0 or less (the purchase is refused).
  static std::optional<std::int64_t> paidPrice(std::int64_t priceFen, std::int64_t deductible);
  // The purchase button's label: "减%d元" with the deductible in whole yuan.
  static std::string buttonLabel(std::int64_t deductible);
  const std::map<std::int64_t, CouponRow>& all() const { return byItem_; }
  const Problems& problems() const { return problems_; }

 private:
  std::map<std::int64_t, CouponRow> byItem_;
  Problems problems_;
};

}  // namespace mj::excel
