#pragma once
// What the shop sells and how it is paid: the goods catalogue (`GoodsClientConfig`), the goods
// that sells each table prop (`ItemBuyConfig`), the pay types (`PayTypeConfig`) and the weights
// of failed SMS payments (`PayCodeScoreConfig`). Prices of goods are yuan; diamond prices are
// whole diamonds.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/configs/fromExcel/Problems.h"
#include "app/configs/fromExcel/TableText.h"
#include "platform/value/Value.h"

namespace mj::excel {

class RowReader;

struct GoodsRow {
  std::int64_t id = 0;
  std::int64_t jfid = 0;  // billing point of the native payment; the goods' own id when absent
  std::string name;
  std::string aliasName;
  std::int64_t itemId = 0;
  std::vector<ItemCount> items;
  std::vector<ItemCount> vipItems;
  std::vector<ItemCount> firstItems;
  double rmb = 0;
  std::int64_t diamond = 0;
  double voucher = 0;
  double oldRmb = 0;
  double oldDiamond = 0;
  double oldVoucher = 0;
  std::int64_t platform = 3;  // 1 builds other than App Store, 2 App Store builds, 3 both
  bool enableSms = false;
  bool onlySms = false;
  bool isDisableDiscount = false;
  bool enableCoupon = false;
  bool enableVipAdd = false;
  bool isRebate = false;
  std::string icon;
  std::string priceRatioDesc;
  std::string storeSubTitle;
  std::int64_t storeCellFlagType = 0;
  std::string desc;
  std::string giftDesc;
  std::string firstGiftDesc;
  std::string specialDesc;
  std::int64_t payAlertType = 1;
  std::int64_t paySuccessType = 1;
  std::int64_t packageId = 0;

  bool hasMoneyPrice() const { return rmb > 0; }
  bool isFree() const { return rmb <= 0 && diamond <= 0; }
  // The corner label of the shop cell: a free goods always shows label 4.
  std::int64_t cellFlag() const { return isFree() ? 4 : storeCellFlagType; }
  bool soldIn(bool appStoreBuild) const { return platform == 3 || platform == (appStoreBuild ? 2 : 1); }
};

// Reads the goods columns of a row (also used by the package tables, whose rows are goods rows
// with package columns added); false when the row is unusable.
bool readGoodsRow(RowReader& reader, GoodsRow& out);

// What decides whether a goods is offered in this run.
struct GoodsFilter {
  bool appStoreBuild = false;
  bool storeReview = false;  // online parameter "shenHeOpen"
  double payMaxRmb = -1;     // -1: no limit
  double payMinRmb = -1;
  // Whether some pay type can pay for the goods; unset means every goods can be paid.
  std::function<bool(const GoodsRow&)> supportsSomePayType;
  // No pay type but SMS is offered and the native SMS goods list is exactly {0}: goods without a
  // pay type stay in.
  bool smsOnlyWithOpenList = false;
  bool boughtOnceOnlyGoods = false;  // the player has bought goods 50 before
};

class GoodsCatalogue {
 public:
  static constexpr std::string_view kModule = "GoodsClientConfig";
  // The goods sold only once per player.
  static constexpr std::int64_t kOnceOnlyGoodsId = 50;

  static GoodsCatalogue load(const GoodsFilter& filter);
  GoodsCatalogue(const Value& rows, const GoodsFilter& filter);

  // The kept goods of `id`; nothing for an id without a row or whose row was left out.
  const GoodsRow* getGoodsWithId(std::int64_t id) const;
  // The goods selling currency `itemId` (101 gold, 201 diamonds, 901 beans) in ascending id;
  // empty for any other item.
  std::vector<const GoodsRow*> getChargeDataArrWithItemId(std::int64_t itemId) const;
  // The ids of kept money goods that are sold on their own billing point, ascending, joined by
  // "," for the native payment layer.
  std::string jfidListString() const;
  const std::map<std::int64_t, GoodsRow>& all() const { return byId_; }
  // Rows left out by the filter (for the debug panels).
  const std::vector<std::int64_t>& leftOut() const { return leftOut_; }
  const Problems& problems() const { return problems_; }

  // Whether the filter keeps `g`.
  static bool keeps(const GoodsRow& g, const GoodsFilter& filter);

 private:
  std::map<std::int64_t, GoodsRow> byId_;
  std::vector<std::int64_t> leftOut_;
  Problems problems_;
};

// The goods that sells each table prop, keyed by the prop's item id.
class ItemBuyTable {
 public:
  static constexpr std::string_view kModule = "ItemBuyConfig";
  static ItemBuyTable load();
  explicit ItemBuyTable(const Value& map);
  std::optional<std::int64_t> goodsIdForItem(std::int64_t itemId) const;
  // The goods record of the prop `itemId`; nothing when it is no prop or its goods is not kept.
  const GoodsRow* getGoodsDataWithItemId(std::int64_t itemId, const GoodsCatalogue& goods) const;
  const std::map<std::int64_t, std::int64_t>& all() const { return goodsByItem_; }
  const Problems& problems() const { return problems_; }

 private:
  std::map<std::int64_t, std::int64_t> goodsByItem_;
  Problems problems_;
};

struct PayTypeRow {
  std::int64_t id = 0;
  std::string name;
  std::string icon;
  std::string smallIcon;
  std::int64_t discount = 100;  // percent of the price that is paid
};

class PayTypeTable {
 public:
  static constexpr std::string_view kModule = "PayTypeConfig";
  // The row that stands for the channel's own pay type; the online parameters rename it.
  static constexpr std::int64_t kOtherPayType = 16;

  struct OtherPayNames {
    std::optional<std::string> name;       // "payOtherName"
    std::optional<std::string> icon;       // "payOtherIcon"
    std::optional<std::string> smallIcon;  // "payOtherIconSmall"
  };

  static PayTypeTable load(const OtherPayNames& other);
  PayTypeTable(const Value& rows, const OtherPayNames& other);
  const PayTypeRow* getPayTypeDataWithId(std::int64_t id) const;
  const std::map<std::int64_t, PayTypeRow>& all() const { return byId_; }
  const Problems& problems() const { return problems_; }

 private:
  std::map<std::int64_t, PayTypeRow> byId_;
  Problems problems_;
};

// The weight of each failed SMS payment, keyed by channel name and error code.
class PayErrorScores {
 public:
  static constexpr std::string_view kModule = "PayCodeScoreConfig";
  static constexpr std::int64_t kMaxPayErrorScore = 5;
  // The channel of the client's own limit events.
  static constexpr std::string_view kCommonPayName = "common";

  static PayErrorScores load();
  explicit PayErrorScores(const Value& rows);
  // The score of an error; the code alone is looked up when no channel is reported; 0 when the
  // table has no such row.
  std::int64_t scoreOf(std::string_view payname, std::string_view errorCode) const;
  // The stored score after one failure weighing `added`, kept within 0..kMaxPayErrorScore.
  static std::int64_t addScore(std::int64_t stored, std::int64_t added);
  const std::map<std::string, std::int64_t, std::less<>>& all() const { return scores_; }
  const Problems& problems() const { return problems_; }

 private:
  std::map<std::string, std::int64_t, std::less<>> scores_;
  Problems problems_;
};

}  // namespace mj::excel
