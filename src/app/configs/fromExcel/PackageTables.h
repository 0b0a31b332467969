#pragma once
// The gift-package catalogue: the packages the client knows (`TriggerPackageClientConfig`, row
// order significant), the recharge package (`PackageConfig`, goods rows with package columns),
// and the nine template packages 23 to 31, each with a price ladder per player group
// (`Package23ClientConfig` ...) and a record of trigger conditions
// (`Package23TriggerConditions` ...). `RechargePackageCondition` and
// `PackageStorageGuideConifg` are loaded by operations nothing uses.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/configs/fromExcel/GoodsTables.h"
#include "app/configs/fromExcel/Problems.h"
#include "platform/value/Value.h"

namespace mj::excel {

class RowReader;

class SpecialPackageTable;

struct TriggerPackageRow {
  std::int64_t id = 0;  // package number
  std::string title;
  std::string iconUrl;
  bool isIntoBox = false;                  // column `isIntoBox` 1
  std::optional<std::int64_t> triggeRate;  // percent; absent or negative: always
  // The home-screen tip's form of the name.
  std::string bracketTitle() const { return "【" + title + "】"; }
  // Whether a rate draw of 1 to 100 lets the package be offered.
  bool rateAllows(std::int64_t draw) const { return !triggeRate || *triggeRate < 0 || draw <= *triggeRate; }
};

class TriggerPackageTable {
 public:
  static constexpr std::string_view kModule = "TriggerPackageClientConfig";
  static TriggerPackageTable load();
  explicit TriggerPackageTable(const Value& rows);
  const TriggerPackageRow* find(std::int64_t packageId) const;
  // The rows in table order: the engine makes one helper per row in this order.
  const std::vector<TriggerPackageRow>& rows() const { return rows_; }
  // Whether a triggered package of this number stays in the package box (the engine offers only
  // some numbers to the box; a package without a row is never boxed).
  bool keepsInBox(std::int64_t packageId) const;
  // The first package, in row order, for which `tipShown` holds.
  const TriggerPackageRow* firstTip(const std::function<bool(std::int64_t packageId)>& tipShown) const;
  const Problems& problems() const { return problems_; }

 private:
  std::vector<TriggerPackageRow> rows_;
  Problems problems_;
};

struct RechargePackageRow {
  GoodsRow goods;
  std::string packageDesc;
  std::string packageGiftDesc;
  std::int64_t times = -1;  // purchases per player; below 0 unlimited
};

// What the recharge-package choice needs to know of the player and the shop.
struct RechargeContext {
  bool hasPaid = false;
  std::function<bool(std::int64_t goodsId)> goodsExists;
  std::function<std::int64_t(std::int64_t goodsId)> payCount;
};

class RechargePackageTable {
 public:
  static constexpr std::string_view kModule = "PackageConfig";
  // Drops rows whose price lies outside the pay limits (-1: no limit).
  static RechargePackageTable load(double payMinRmb, double payMaxRmb);
  RechargePackageTable(const Value& rows, double payMinRmb, double payMaxRmb);
  // The current recharge package: the first row whose goods exists and is not sold out; none for
  // a player who has never paid.
  const RechargePackageRow* current(const RechargeContext& context, const SpecialPackageTable& special) const;
  const std::vector<RechargePackageRow>& rows() const { return rows_; }
  const Problems& problems() const { return problems_; }

 private:
  std::vector<RechargePackageRow> rows_;
  Problems problems_;
};

// Packages 23 to 28: {gid, groupId, gradeId, currPrice, orginPrice}. Packages 29 to 31 (the gold
// bags) add {id, price, highestGold} and use `price` for `currPrice`.
struct LadderRow {
  std::int64_t id = 0;  // gold bags: the grade's number across groups, sent as `wid`
  std::int64_t gid = 0;
  std::int64_t groupId = 0;
  std::int64_t gradeId = 0;
  double currPrice = 0;
  double orginPrice = 0;
  std::int64_t highestGold = 0;
};

class TemplateLadder {
 public:
  static constexpr std::int64_t kFirstPackage = 23;
  static constexpr std::int64_t kLastPackage = 31;
  static constexpr std::int64_t kFirstGoldBag = 29;
  // "Package23ClientConfig" ... "Package31ClientConfig".
  static std::string moduleFor(std::int64_t packageId);
  // The engine's name of the package in its condition log.
  static std::string_view logName(std::int64_t packageId);

  static TemplateLadder load(std::int64_t packageId);
  TemplateLadder(const Value& rows, std::int64_t packageId);
  std::int64_t packageId() const { return packageId_; }
  bool isGoldBag() const { return packageId_ >= kFirstGoldBag; }
  // The ladder row of a goods id (the dialog data), nothing without one.
  const LadderRow* rowOfGoods(std::int64_t gid) const;
  const std::vector<LadderRow>& rows() const { return rows_; }
  const Problems& problems() const { return problems_; }

 private:
  std::int64_t packageId_ = 0;
  std::vector<LadderRow> rows_;
  Problems problems_;
};

// The trigger conditions of a template package, as read from its table. The package engine
// (PackageHelperLooped::checkTriggerConditions) runs the checks.
struct TriggerConditions {
  static constexpr double kDefaultDelay = 3;
  double delayCheckTime = kDefaultDelay;
  std::int64_t launchTriggerCount = 0;  // tested only above 0
  std::int64_t maxTriggerCount = 0;     // tested only above 0
  bool isNeedReliefOver = false;
  std::vector<std::int64_t> remainGoldRange;  // tested only when not empty

  // "Package23TriggerConditions" ...
  static std::string moduleFor(std::int64_t packageId);
  static TriggerConditions load(std::int64_t packageId);
  static std::optional<TriggerConditions> from(const Value& record, std::string_view module, Problems& problems);
};

}  // namespace mj::excel
