#pragma once
// The packages that offer one recharge at a time: returning player 5 (`PackageHuiGuiChargeConfig`,
// `PackageHuiGuiSignConfig`, `PackageHuiGuiSignAward`), luck change 7 (`PackageZhuanYunConfig`,
// `PackageZhuanYunAlertConfig`), broke 10 (`BrokePackageAlertConfig`), the broke quick recharge
// at the table 13 (`GiveUpRechargeConfig`), unlimited gold 18 (`ClientPackageUnlimitGoldConfig`),
// daily first recharge 19 (`DaliyFirstRechargePackageConfig`), first recharge 20
// (`FirstRechargePackageAlertConfig`), back to peak 22 (`PackagePeaknessConfig`,
// `PackagePeaknessLevelConfig`), the cash machine (`PackageAtmConfig`) and the bean packages of
// offline play (`BeanPackageConfig`, `BeanPackageAlertConfig`).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/configs/fromExcel/Problems.h"
#include "app/configs/fromExcel/TableText.h"
#include "platform/value/Value.h"

namespace mj::excel {

class RowReader;

// The frame columns of a dialog record.
struct DialogFrame {
  std::string title;
  std::string alignment = "居中";
  bool enableBack = false;
  bool enableOutside = false;
  bool needCloseBtn = false;
  static DialogFrame read(RowReader& reader);
  // The alert stack writes the dialog's alert id into the shared record before showing it.
  static void markAlertId(std::string_view module, std::int64_t alertId);
};

// The refusal and relief conditions of a rule row.
struct RefusalFlags {
  bool isNeedRefusedBrokeRecharge = false;
  bool isNeedRefusedDownRecharge = false;
  bool isNeedReliefOver = false;
};
// What the player did at the table since last leaving the home screen.
struct RefusalState {
  bool refusedBrokeRecharge = false;
  bool refusedDownRecharge = false;
  bool onlineReliefAvailable = false;
};
// The refusal part passes when a refusal the row asks for happened (a row that asks for none
// never passes); then the relief part fails while relief is available, when the row asks.
bool checkIsRefusedRechargeAndReliefOver(const RefusalFlags& flags, const RefusalState& state);

// ---- package 5
struct HuiGuiChargeRow {
  std::int64_t gid = 0;
  double oldPrice = 0;
  std::string buttonTitle1;  // buy
  std::string buttonTitle2;  // bought
  std::string image;
  std::string name;
};

class HuiGuiTables {
 public:
  static constexpr std::string_view kChargeModule = "PackageHuiGuiChargeConfig";
  static constexpr std::string_view kSignModule = "PackageHuiGuiSignConfig";
  static constexpr std::string_view kAwardModule = "PackageHuiGuiSignAward";
  static HuiGuiTables load();
  HuiGuiTables(const Value& charge, const Value& sign);
  const HuiGuiChargeRow* chargeRowFor(std::int64_t gid) const;
  const std::string& signBanner() const { return signImage_; }
  // The claim button's title: claim, claimed (come back tomorrow), or all claimed.
  const std::string& signButtonTitle(bool claimedToday, bool lastDay) const;
  const Problems& problems() const { return problems_; }
  static Problems checkAwards(const Value& rows);

 private:
  std::vector<HuiGuiChargeRow> charge_;
  std::string signTitles_[3];
  std::string signImage_;
  Problems problems_;
};

// ---- package 7
struct ZhuanYunRow {
  std::int64_t id = 0;
  std::int64_t gid = 0;
  double price = 0;
  std::string leftIcon;
  std::string rightIcon;
};

class ZhuanYunTables {
 public:
  static constexpr std::string_view kModule = "PackageZhuanYunConfig";
  static constexpr std::string_view kSkinModule = "PackageZhuanYunAlertConfig";
  static constexpr std::int64_t kDefaultSkinCycle = 30;  // static parameter "zhuanYunSkinReplacementCycle"
  static constexpr std::int64_t kDefaultButtonId = 3;

  static ZhuanYunTables load();
  ZhuanYunTables(const Value& rows, const Value& skins);
  const ZhuanYunRow* rowFor(std::int64_t gid) const;
  // The luck-change package id the weak-network game sends with its settlement: the first row's.
  std::int64_t packageId() const { return rows_.empty() ? 0 : rows_.front().id; }
  // The dialog skin of a register day: ((day / cycle) mod skins) + 1.
  std::int64_t skinNumber(std::int64_t registerDay, std::int64_t cycle) const;
  // The dialog's data: the offered goods' row with the skin's columns laid over it; nothing for
  // goods without a row. The shared rows are not changed.
  std::optional<Value> dialogData(std::int64_t gid, std::int64_t registerDay, std::int64_t cycle) const;
  const std::vector<ZhuanYunRow>& rows() const { return rows_; }
  std::size_t skinCount() const { return skins_.size(); }
  const Problems& problems() const { return problems_; }

 private:
  std::vector<ZhuanYunRow> rows_;
  std::vector<Value> sourceRows_;
  std::vector<Value> skins_;
  Problems problems_;
};

// ---- package 10
struct BrokePackageAlert {
  static constexpr std::string_view kModule = "BrokePackageAlertConfig";
  static constexpr std::string_view kDefaultMsg = "您有一条消息";
  static constexpr std::string_view kDefaultTip = "此机会只有一次，取消后将永久失去机会";
  static constexpr std::string_view kDefaultAvatar = "#package_10_caishen.png";
  static constexpr std::string_view kDefaultTitleImg = "#package_10_title.png";
  std::int64_t gid = 0;
  std::string msg{kDefaultMsg};
  std::string tip{kDefaultTip};
  std::string avatarImg{kDefaultAvatar};
  std::string titleImg{kDefaultTitleImg};
  DialogFrame frame;
  static std::optional<BrokePackageAlert> from(const Value& record, Problems& problems);
  static BrokePackageAlert load();
};

// ---- package 13
class GiveUpRechargeTable {
 public:
  static constexpr std::string_view kModule = "GiveUpRechargeConfig";
  // What a computer player gains by a pretend recharge in a room without a row.
  static constexpr std::int64_t kRobotGoldWithoutRow = 10000;
  static GiveUpRechargeTable load();
  explicit GiveUpRechargeTable(const Value& rows);
  // The goods offered in room `roomId` (first match); 0 when the room has no row.
  std::int64_t goodsForRoom(std::int64_t roomId) const;
  struct Row {
    std::int64_t roomId = 0;
    std::int64_t gid = 0;
  };
  const std::vector<Row>& rows() const { return rows_; }
  const Problems& problems() const { return problems_; }

 private:
  std::vector<Row> rows_;
  Problems problems_;
};

// ---- packages 18 and the cash machine: a goods per plan
class PlanGoodsTable {
 public:
  static constexpr std::string_view kUnlimitGoldModule = "ClientPackageUnlimitGoldConfig";
  static constexpr std::string_view kAtmModule = "PackageAtmConfig";
  static PlanGoodsTable load(std::string_view module);
  PlanGoodsTable(const Value& rows, std::string_view module);
  // The goods of the first row with `plan`.
  std::optional<std::int64_t> goodsForPlan(std::int64_t plan) const;
  const std::vector<std::pair<std::int64_t, std::int64_t>>& rows() const { return rows_; }
  const Problems& problems() const { return problems_; }

 private:
  std::vector<std::pair<std::int64_t, std::int64_t>> rows_;  // plan, goods
  Problems problems_;
};

// ---- package 19
struct DailyFirstRecharge {
  static constexpr std::string_view kModule = "DaliyFirstRechargePackageConfig";
  std::int64_t gid = 0;
  bool isPayed = false;  // shown only to players who have paid before
  std::string bgImg;
  std::string gainTipStr;
  std::int64_t buyNum = 1;
  std::string buyButtonStr = "购买";
  std::string disBuyButtonStr = "明日可买";
  std::int64_t baoXiangItemId = 0;
  bool canBuy(std::int64_t boughtToday) const { return boughtToday < buyNum; }
  std::string limitText() const { return "每天限购" + std::to_string(buyNum) + "次"; }
  // Only the first row is read.
  static std::optional<DailyFirstRecharge> from(const Value& rows, Problems& problems);
  static DailyFirstRecharge load();
};

// ---- package 20
struct FirstRechargeRow {
  std::int64_t gid = 0;
  std::int64_t startDays = 0;
  std::int64_t endDays = -1;  // -1: no end
  bool isPayDismiss = false;
  std::string showVersion = "-1";
  bool isShowCouponPackage = false;
  bool isInActivity = false;
  std::int64_t loginOpenStartDays = 1;
  std::int64_t loginOpenEndDays = 1;
  RefusalFlags refusal;
  bool isQuickChargeOpen = false;
  std::int64_t cost = 0;
  std::int64_t showHomeEndDays = 0;
  std::string showTipTitleImg;
  std::string tipStr;
};

struct FirstRechargeContext {
  std::int64_t registerDay = 1;
  bool hasPaid = false;
  bool couponsOn = false;
  std::string registerVersion;
};

class FirstRechargeTable {
 public:
  static constexpr std::string_view kModule = "FirstRechargePackageAlertConfig";
  static FirstRechargeTable load();
  explicit FirstRechargeTable(const Value& rows);
  static bool applies(const FirstRechargeRow& row, const FirstRechargeContext& context);
  // The first row that applies and whose goods exists.
  const FirstRechargeRow* choose(const FirstRechargeContext& context,
                                 const std::function<bool(std::int64_t gid)>& goodsExists) const;
  // Whether the home screen shows the dialog by itself on `registerDay`: inside the row's login
  // window always, outside it only when the refusal and relief conditions pass.
  static bool showsByItself(const FirstRechargeRow& row, std::int64_t registerDay, const RefusalState& state);
  // The one rule of the `showVersion` column (the package-20 helper asks it too): "-1" matches
  // any version; else the register version must not be lower than the row's, the three numbers
  // compared from the first, the first unequal number deciding (2.23.0 and 3.0.0 pass "2.22.1",
  // 2.21.9 does not); a version that is not three numbers never matches.
  static bool versionMatches(std::string_view registerVersion, std::string_view showVersion);
  // A column value the rule can read: "-1" or three numbers.
  static bool isShowVersion(std::string_view showVersion);
  const std::vector<FirstRechargeRow>& rows() const { return rows_; }
  const Problems& problems() const { return problems_; }

 private:
  std::vector<FirstRechargeRow> rows_;
  Problems problems_;
};

// ---- package 22
struct PeakRule {
  std::int64_t id = 0;
  RefusalFlags refusal;
  std::int64_t registerFrom = 0;
  std::int64_t registerUntil = -1;  // the day before which the range ends; -1: no end
  bool isPayed = false;
  std::int64_t afterDaysTrigger = 0;
  std::int64_t refusedTimesNoTrigger = -1;
  std::int64_t triggerTimesOfDay = 0;
};

struct PeakContext {
  RefusalState refusal;
  std::int64_t registerDay = 0;
  bool hasPaid = false;
  std::int64_t lastTriggerTime = 0;  // 0: never triggered
  std::int64_t lastTriggerDay = 0;
  std::vector<std::int64_t> activeDays;  // day numbers of the player's daily statements
  std::int64_t refusedTimes = 0;
  std::int64_t triggersToday = 0;
};

class PeakTables {
 public:
  static constexpr std::string_view kRuleModule = "PackagePeaknessConfig";
  static constexpr std::string_view kLevelModule = "PackagePeaknessLevelConfig";
  static PeakTables load();
  PeakTables(const Value& rules, const Value& levels);
  // The first rule that passes every step; nothing when none does.
  const PeakRule* firstPassingRule(const PeakContext& context) const;
  static bool passes(const PeakRule& rule, const PeakContext& context);
  // The goods for the player's highest gold ever held; nothing outside every range.
  std::optional<std::int64_t> goodsForHighestGold(std::int64_t highestGold) const;
  const std::vector<PeakRule>& rules() const { return rules_; }
  struct Level {
    std::int64_t minLose = 0;
    std::int64_t maxLose = 0;
    std::int64_t gid = 0;
  };
  const std::vector<Level>& levels() const { return levels_; }
  const Problems& problems() const { return problems_; }

 private:
  std::vector<PeakRule> rules_;
  std::vector<Level> levels_;
  Problems problems_;
};

// ---- bean packages
struct BeanPackageRow {
  std::int64_t gid = 0;
  std::string icon;
  std::int64_t infoModel = 3;  // 3 when absent
  std::optional<std::int64_t> maxBuyCount;
  std::string rebateImg;
};

class BeanPackageTables {
 public:
  static constexpr std::string_view kModule = "BeanPackageConfig";
  static constexpr std::string_view kAlertModule = "BeanPackageAlertConfig";
  static BeanPackageTables load();
  BeanPackageTables(const Value& rows, const Value& alert);
  // The rows whose goods exist, in row order.
  std::vector<const BeanPackageRow*> shown(const std::function<bool(std::int64_t gid)>& goodsExists) const;
  // The info line of a row. `payTypesMarkup` is "仅限" + the other pay types' icons + "购买"
  // when the device supports SMS and other pay types exist, else empty.
  static std::string infoText(const BeanPackageRow& row, std::int64_t boughtToday, std::string_view payTypesMarkup);
  const std::vector<BeanPackageRow>& rows() const { return rows_; }
  const DialogFrame& frame() const { return frame_; }
  const Problems& problems() const { return problems_; }

 private:
  std::vector<BeanPackageRow> rows_;
  DialogFrame frame_;
  Problems problems_;
};

}  // namespace mj::excel
