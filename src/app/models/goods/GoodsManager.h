#pragma once
// The goods the game sells in this build: the goods table from the shipped goods sheet, kept
// only where this build, the store mode and the pay types can sell them; lookups by id; and the
// goods to offer a player who lacks gold, diamonds, beans or hearts. Reached as
// gMgr().getGoodsManager().

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "app/ManagerBase.h"
#include "app/ManagerPaths.h"
#include "app/models/goods/GoodsData.h"

namespace mj {

class GoodsManager : public ManagerBase {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kGoodsManager;
  // Goods sold once per player.
  static constexpr std::int64_t kOnceOnlyGoodsId = 50;

  using GoodsDict = std::map<std::int64_t, GoodsDataPtr>;
  using ChargeDict = std::map<std::int64_t, std::vector<GoodsDataPtr>>;

  const GoodsDict& getGoodsDataDict();
  // Every row of the goods sheet, kept or not.
  const Value& getGoodsConfig();
  void setGoodsDataDict(GoodsDict d) {
    goods_ = std::move(d);
    built_ = true;
  }
  const ChargeDict& getChargeDataDict() const { return charges_; }
  void setChargeDataDict(ChargeDict d) { charges_ = std::move(d); }

  GoodsDataPtr getGoodsWithId(std::int64_t goodsId);
  // The goods selling gold (101), diamonds (201) or beans (901); nothing for any other item.
  const std::vector<GoodsDataPtr>* getChargeDataArrWithItemId(std::int64_t itemId);
  GoodsDataPtr getGoodsWithDeltaGold(std::optional<double> shortfall = std::nullopt);
  GoodsDataPtr getGoodsWithDeltaDiamond(std::optional<double> shortfall = std::nullopt);
  GoodsDataPtr getGoodsWithDeltaBean(std::optional<double> shortfall = std::nullopt);
  GoodsDataPtr getGoodsWithDeltaHeart(std::optional<double> shortfall = std::nullopt);
  bool isHaveFirstGift(const GoodsData& goods);
  // The goods that sells a table prop.
  GoodsDataPtr getGoodsDataWithItemId(std::int64_t itemId);
  // "payQuickMinRmb" as a number, 6 when missing or no number.
  double getQuickMinRmb();
  // True when the goods must not be sold in this run.
  bool needFilterGoods(const GoodsData& goods);

 private:
  void build();
  GoodsDataPtr pickCurrency(std::int64_t itemId, std::optional<double> shortfall, bool diamondRules);

  bool built_ = false;
  GoodsDict goods_;
  ChargeDict charges_;
};

// The goods record of a goods-sheet row read by the goods reader.
namespace excel {
struct GoodsRow;
}
Value goodsRowValue(const excel::GoodsRow& row);

}  // namespace mj
