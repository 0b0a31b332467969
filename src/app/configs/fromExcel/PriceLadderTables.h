#pragma once
// The packages that offer a choice of goods: the discount ladders of the special-offer gold
// package 33 and the gold outlet 36 (`Package33Condition`, `Package33GoldConifg`,
// `Package36Condition`, `Package36TagConifg`), the lucky wheel 34 (`Package34CellConfig`), the
// table-props package 35 (`SeatPropsPackageAlertConfig`), the loss package 39
// (`Package39AwardConfig`), the special-offer gifts (`SpecialOfferGiftConfig`) and the special
// variants of the recharge package (`SpecialPackageConfig`, `SpecialPackageTwoConfig`). The lucky
// package's tables (`PackageXingYunConfig`, `PackageXingYunCellAwardClient`) are read by no code.

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/configs/fromExcel/Problems.h"
#include "platform/value/Value.h"

namespace mj::excel {

class RowReader;

// One step of a discount ladder with its goods' price.
struct DiscountStep {
  std::int64_t gid = 0;
  double discount = 0;
  double price = 0;
};

// A goods shown by a discount package, and whether it was bought in this offer.
struct ShownStep {
  std::size_t index = 0;
  bool bought = false;
};

class DiscountLadderTable {
 public:
  // Package 33 or 36.
  static DiscountLadderTable load(std::int64_t packageId);
  DiscountLadderTable(const Value& condition, const Value& rows, std::int64_t packageId);
  static std::string_view ladderModule(std::int64_t packageId);
  static std::string_view conditionModule(std::int64_t packageId);

  std::int64_t registerDays() const { return registerDays_; }
  std::int64_t resetPeriod() const { return resetPeriod_; }
  bool triggerMet(std::int64_t registerDay) const { return registerDay >= registerDays_; }
  // The offer starts anew when its day (last payment, else start) lies `resetPeriod` or more
  // days before today.
  bool needsReset(std::int64_t offerDay, std::int64_t today) const { return today - offerDay >= resetPeriod_; }

  // The steps whose goods exist, cheapest first.
  std::vector<DiscountStep> ladder(const std::function<std::optional<double>(std::int64_t gid)>& priceOf) const;
  // The first offer's goods for an average payment of `averagePayYuan`; nothing for an empty
  // ladder.
  static std::optional<std::size_t> chooseFirstOffer(const std::vector<DiscountStep>& ladder, double averagePayYuan);
  // The goods that follows the server's price: the dearest at most that price, else the
  // cheapest.
  static std::optional<std::size_t> currentForServerPrice(const std::vector<DiscountStep>& ladder, double serverPrice);
  // The three goods shown, cheapest first.
  static std::vector<ShownStep> shownSteps(const std::vector<DiscountStep>& ladder, std::size_t current,
                                           const std::function<bool(std::int64_t gid)>& bought);
  // Package 36's trigger price for a player without package information: the two cheapest
  // prices added.
  static double firstTriggerPrice(const std::vector<DiscountStep>& ladder);

  struct Label {
    std::string text;
    double scale = 1;
  };
  // "3折" at full size for a one-character value, "2.5折" at 0.9 size for any other.
  static Label discountLabel(double discount);

  const std::vector<DiscountStep>& rows() const { return rows_; }
  const Problems& problems() const { return problems_; }

 private:
  std::int64_t registerDays_ = 0;
  std::int64_t resetPeriod_ = 0;
  std::vector<DiscountStep> rows_;  // price 0 until a ladder is built
  Problems problems_;
};

struct WheelCell {
  std::int64_t gid = 0;
  std::int64_t id = 0;  // position on the wheel
  std::string bg;
  bool isNeedParticle = false;
  std::int64_t ver = 0;
};

class WheelCellTable {
 public:
  static constexpr std::string_view kModule = "Package34CellConfig";
  static WheelCellTable load();
  explicit WheelCellTable(const Value& rows);
  // The cell at `position` of the wheel of goods `gid`.
  const WheelCell* cell(std::int64_t gid, std::int64_t position) const;
  // Package 34's configuration version: the first row's `ver`.
  std::int64_t configVersion() const { return cells_.empty() ? 0 : cells_.front().ver; }
  const std::vector<WheelCell>& cells() const { return cells_; }
  const Problems& problems() const { return problems_; }

 private:
  std::vector<WheelCell> cells_;
  Problems problems_;
};

struct SeatPropsPackageRow {
  std::int64_t id = 0;  // goods
  std::vector<std::int64_t> roomLevels;
  std::string title;
  std::string msg;  // with "#price#" and "#oldPrice#"
  std::string alignment;
  bool enableBack = false;
  bool enableOutside = false;
  bool needCloseBtn = false;
  // The message with the goods' price and former price filled in.
  std::string dialogMsg(double price, double oldPrice) const;
  std::string titleImage() const { return "package_35_title_" + std::to_string(id) + ".png"; }
};

class SeatPropsPackageTable {
 public:
  static constexpr std::string_view kModule = "SeatPropsPackageAlertConfig";
  static SeatPropsPackageTable load();
  explicit SeatPropsPackageTable(const Value& rows);
  // The first row serving `roomLevel` (a room without a level counts as level 1).
  const SeatPropsPackageRow* rowForRoomLevel(std::optional<std::int64_t> roomLevel) const;
  const std::vector<SeatPropsPackageRow>& rows() const { return rows_; }
  const Problems& problems() const { return problems_; }

 private:
  std::vector<SeatPropsPackageRow> rows_;
  Problems problems_;
};

class LossPackageTable {
 public:
  static constexpr std::string_view kModule = "Package39AwardConfig";
  static LossPackageTable load();
  explicit LossPackageTable(const Value& rows);
  // The goods for a hand's real-time settlement total (its size counts); nothing when no range
  // holds it.
  std::optional<std::int64_t> goodsForLoss(std::int64_t settlementTotal) const;
  struct Row {
    std::int64_t id = 0;
    std::int64_t gid = 0;
    std::int64_t low = 0;
    std::int64_t high = 0;  // -1: no upper bound
  };
  const std::vector<Row>& rows() const { return rows_; }
  const Problems& problems() const { return problems_; }

 private:
  std::vector<Row> rows_;
  Problems problems_;
};

class SpecialOfferGiftTable {
 public:
  static constexpr std::string_view kModule = "SpecialOfferGiftConfig";
  static SpecialOfferGiftTable load();
  explicit SpecialOfferGiftTable(const Value& rows);
  // For each row whose goods exists, a copy of the goods' catalogue row with the table row's
  // columns laid over it, in row order.
  std::vector<Value> packageRecords(const std::function<const Value*(std::int64_t gid)>& goodsRow) const;
  std::vector<std::int64_t> goodsIds() const;
  const Problems& problems() const { return problems_; }

 private:
  std::vector<Value> rows_;
  Problems problems_;
};

class SpecialPackageTable {
 public:
  static constexpr std::string_view kModule = "SpecialPackageConfig";
  static constexpr std::string_view kTwoModule = "SpecialPackageTwoConfig";
  // The table in force: the first while the lowest pay price is at most 0.1 (or unset, -1).
  static std::string_view moduleFor(double payMinRmb);
  static SpecialPackageTable load(double payMinRmb);
  SpecialPackageTable(const Value& rows, std::string_view module);
  // The special variant of recharge package goods `gid`.
  std::optional<std::int64_t> specialGoodsFor(std::int64_t gid) const;
  struct Row {
    std::int64_t id = 0;
    std::int64_t specialGoodsId = 0;
    std::string name;
    std::string descImage;
    std::string leftButton;
    std::string rightButton;
  };
  const std::vector<Row>& rows() const { return rows_; }
  const Problems& problems() const { return problems_; }

 private:
  std::vector<Row> rows_;
  Problems problems_;
};

// The lucky package's forms, and the goods and items they name.
Problems checkLuckyPackage(const Value& config, const Value& cells);

}  // namespace mj::excel
