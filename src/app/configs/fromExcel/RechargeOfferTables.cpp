/*
 * Reads the tables behind the recharge packages and decides which offer applies to a player, with
 * what goods and what dialog texts. The load() functions fetch the tables, hand them to a
 * constructor or a from() that checks them, and log the problems found. Deciding is left to
 * functions that take the player's state as arguments, so they can be called in any order once a
 * table is built. Day windows and the refusal rule are shared helpers, used by both the
 * first-recharge and the peak package.
 */
#include "app/configs/fromExcel/RechargeOfferTables.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <functional>

#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/RowReader.h"

namespace mj::excel {

// Reads the dialog columns that several tables share. Each one is optional, and the caller has to
// ask ok() afterwards, since a faulty column is not signalled by the returned frame.
DialogFrame DialogFrame::read(RowReader& r) {
  DialogFrame f;
  f.title = r.textOr("title", "");
  f.alignment = r.textOr("alignment", "居中");
  f.enableBack = r.booleanOr("enableBack", false);
  f.enableOutside = r.booleanOr("enableOutside", false);
  f.needCloseBtn = r.booleanOr("needCloseBtn", false);
  return f;
}

void DialogFrame::markAlertId(std::string_view module, std::int64_t alertId) {
  // Writes through a reference into the module's own record, so the id stays there after the call;
  // a record that is not a map is left alone.
  Value& record = mutableTable(module);
  if (record.isMap()) record.set("id", alertId);
}

// A refusal counts only where the flag asking for it is set as well: a rule asking for the broke
// refusal is not met by a down refusal. With neither refusal flag set the result is always false.
// With isNeedReliefOver, relief that is still available holds the offer back.
bool checkIsRefusedRechargeAndReliefOver(const RefusalFlags& f, const RefusalState& s) {
  const bool refused = (f.isNeedRefusedBrokeRecharge && s.refusedBrokeRecharge) ||
                       (f.isNeedRefusedDownRecharge && s.refusedDownRecharge);
  if (!refused) return false;
  return !(f.isNeedReliefOver && s.onlineReliefAvailable);
}

namespace {

RefusalFlags readRefusal(RowReader& r) {
  RefusalFlags f;
  f.isNeedRefusedBrokeRecharge = r.booleanOr("isNeedRefusedBrokeRecharge", false);
  f.isNeedRefusedDownRecharge = r.booleanOr("isNeedRefusedDownRecharge", false);
  f.isNeedReliefOver = r.booleanOr("isNeedReliefOver", false);
  return f;
}

// The register day lies from `from` up to the day before `until` (-1: no end).
bool inDayWindow(std::int64_t day, std::int64_t from, std::int64_t until) {
  // The end day is outside: 0 to 3 covers days 0, 1 and 2, and 1 to 1 covers no day at all.
  return day >= from && (until == -1 || day < until);
}

}  // namespace

// ---------------------------------------------------------------- package 5

HuiGuiTables HuiGuiTables::load() {
  HuiGuiTables t(table(kChargeModule), table(kSignModule));
  logProblems(t.problems());
  return t;
}

HuiGuiTables::HuiGuiTables(const Value& charge, const Value& sign) {
  forEachRow(kChargeModule, charge, problems_, [&](RowReader& r, std::size_t) {
    HuiGuiChargeRow row;
    row.gid = r.integer("gid");
    row.oldPrice = r.number("oldPrice");
    row.buttonTitle1 = r.text("buttonTitle1");
    row.buttonTitle2 = r.text("buttonTitle2");
    row.image = r.textOr("image", "");
    row.name = r.textOr("name", "");
    if (r.ok()) charge_.push_back(std::move(row));
  });
  // Unlike the charge table, the sign table is a single record, so one reader covers it without a
  // row loop.
  RowReader r(std::string(kSignModule), sign, problems_);
  signTitles_[0] = r.text("buttonTitle1");
  signTitles_[1] = r.text("buttonTitle2");
  signTitles_[2] = r.text("buttonTitle3");
  signImage_ = r.textOr("image", "");
}

const HuiGuiChargeRow* HuiGuiTables::chargeRowFor(std::int64_t gid) const {
  for (const auto& row : charge_) {
    if (row.gid == gid) return &row;
  }
  return nullptr;
}

// The last day matters only after the claim: before it, title 1 is shown on every day.
const std::string& HuiGuiTables::signButtonTitle(bool claimedToday, bool lastDay) const {
  if (!claimedToday) return signTitles_[0];
  return lastDay ? signTitles_[2] : signTitles_[1];
}

Problems HuiGuiTables::checkAwards(const Value& rows) {
  Problems p;
  forEachRow(kAwardModule, rows, p, [&](RowReader& r, std::size_t n) {
    const auto day = r.integer("day");
    r.text("name");
    readItemCounts(r, "items");
    // n counts from 1, so the third row must be day 3; the test is skipped for a row that already
    // has a fault.
    if (r.ok() && day != static_cast<std::int64_t>(n)) r.problem("day " + std::to_string(day) + " out of place");
  });
  return p;
}

// ---------------------------------------------------------------- package 7

ZhuanYunTables ZhuanYunTables::load() {
  ZhuanYunTables t(table(kModule), table(kSkinModule));
  logProblems(t.problems());
  return t;
}

ZhuanYunTables::ZhuanYunTables(const Value& rows, const Value& skins) {
  forEachRow(kModule, rows, problems_, [&](RowReader& r, std::size_t n) {
    ZhuanYunRow row;
    row.id = r.integer("id");
    row.gid = r.integer("gid");
    row.price = r.number("price");
    row.leftIcon = r.textOr("leftIcon", "");
    row.rightIcon = r.textOr("rightIcon", "");
    if (!r.ok()) return;
    if (rowFor(row.gid)) {
      r.problem("goods " + std::to_string(row.gid) + " appears twice");
      return;
    }
    // rows_ and sourceRows_ run in parallel: dialogData() finds the goods in the first and takes
    // the raw row at the same index from the second, so both must grow together.
    rows_.push_back(std::move(row));
    sourceRows_.push_back(rows.at(n - 1));
  });
  forEachRow(kSkinModule, skins, problems_, [&](RowReader& r, std::size_t n) {
    const auto id = r.integer("id");
    r.integerOr("buttonId", kDefaultButtonId);
    r.textOr("buttonTitle", "");
    // The frame is read for its checks alone and thrown away; the raw skin row is what gets
    // stored.
    DialogFrame::read(r);
    if (!r.ok()) return;
    // Skins are picked by position, so an id has to equal its row number, counted from 1.
    if (id != static_cast<std::int64_t>(n)) {
      r.problem("skin " + std::to_string(id) + " out of place");
      return;
    }
    skins_.push_back(skins.at(n - 1));
  });
}

const ZhuanYunRow* ZhuanYunTables::rowFor(std::int64_t gid) const {
  for (const auto& row : rows_) {
    if (row.gid == gid) return &row;
  }
  return nullptr;
}

// Gives a number counted from 1 that moves on every `cycle` days and starts over after the last
// skin. With 3 skins and a cycle of 2, days 0 and 1 give 1, day 5 gives 5 / 2 = 2 and so 3, and
// day 6 gives 1 again.
std::int64_t ZhuanYunTables::skinNumber(std::int64_t registerDay, std::int64_t cycle) const {
  const auto count = static_cast<std::int64_t>(skins_.size());
  // A cycle of 0 or less would divide by nothing: every day shows the first skin.
  if (count == 0 || cycle <= 0 || registerDay < 0) return 1;
  const std::int64_t skin = (registerDay / cycle) % count + 1;
  return skin > count ? 1 : skin;
}

// Builds the dialog in layers: the goods' raw row, the day's skin over it, then the default
// button.
std::optional<Value> ZhuanYunTables::dialogData(std::int64_t gid, std::int64_t registerDay, std::int64_t cycle) const {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (rows_[i].gid != gid) continue;
    Value data = sourceRows_[i];
    const auto skin = skinNumber(registerDay, cycle);
    // skinNumber() returns 1 even when there are no skins, so without this test an empty list
    // would be indexed.
    if (skin >= 1 && skin <= static_cast<std::int64_t>(skins_.size())) {
      for (const auto& [k, v] : skins_[static_cast<std::size_t>(skin - 1)].entries()) data.set(k, v);
    }
    // Comes last, so a buttonId from the row or the skin takes precedence.
    if (!data.has("buttonId")) data.set("buttonId", kDefaultButtonId);
    return data;
  }
  return std::nullopt;
}

// ---------------------------------------------------------------- package 10

std::optional<BrokePackageAlert> BrokePackageAlert::from(const Value& record, Problems& problems) {
  RowReader r(std::string(kModule), record, problems);
  BrokePackageAlert a;
  a.gid = r.integer("gid");
  a.msg = r.textOr("msg", kDefaultMsg);
  a.tip = r.textOr("tip", kDefaultTip);
  a.avatarImg = r.textOr("avatarImg", kDefaultAvatar);
  a.titleImg = r.textOr("titleImg", kDefaultTitleImg);
  a.frame = DialogFrame::read(r);
  // Read for its check only; the alert does not keep the name.
  r.textOr("name", "");
  if (!r.ok()) return std::nullopt;
  return a;
}

BrokePackageAlert BrokePackageAlert::load() {
  Problems p;
  auto a = from(table(kModule), p);
  logProblems(p);
  // A record that fails its checks gives the default alert, so callers get an alert in every case.
  return a ? *a : BrokePackageAlert{};
}

// ---------------------------------------------------------------- package 13

GiveUpRechargeTable GiveUpRechargeTable::load() {
  GiveUpRechargeTable t(table(kModule));
  logProblems(t.problems());
  return t;
}

GiveUpRechargeTable::GiveUpRechargeTable(const Value& rows) {
  forEachRow(kModule, rows, problems_, [&](RowReader& r, std::size_t) {
    // Braces evaluate from left to right, so roomId is read before gid.
    Row row{r.integer("roomId"), r.integer("gid")};
    if (r.ok()) rows_.push_back(row);
  });
}

std::int64_t GiveUpRechargeTable::goodsForRoom(std::int64_t roomId) const {
  for (const auto& row : rows_) {
    if (row.roomId == roomId) return row.gid;
  }
  // Here 0 stands for no goods, where the plan lookup below returns an empty optional.
  return 0;
}

// ---------------------------------------------------------------- plans

PlanGoodsTable PlanGoodsTable::load(std::string_view module) {
  PlanGoodsTable t(table(module), module);
  logProblems(t.problems());
  return t;
}

// The module name comes from the caller, so tables of the same two columns can share this class
// and still be told apart in the problems.
PlanGoodsTable::PlanGoodsTable(const Value& rows, std::string_view module) {
  forEachRow(module, rows, problems_, [&](RowReader& r, std::size_t) {
    const auto plan = r.integer("plan");
    const auto gid = r.integer("gid");
    if (r.ok()) rows_.emplace_back(plan, gid);
  });
}

std::optional<std::int64_t> PlanGoodsTable::goodsForPlan(std::int64_t plan) const {
  for (const auto& [p, gid] : rows_) {
    // Plans are not checked for duplicates; the first row of a plan decides.
    if (p == plan) return gid;
  }
  return std::nullopt;
}

// ---------------------------------------------------------------- package 19

std::optional<DailyFirstRecharge> DailyFirstRecharge::from(const Value& rows, Problems& problems) {
  if (!rows.isList() || rows.empty()) {
    problems.push_back(std::string(kModule) + ": no row");
    return std::nullopt;
  }
  // Only the first row is read, and further rows are ignored.
  RowReader r(std::string(kModule) + " row 1", rows.at(0), problems);
  DailyFirstRecharge d;
  d.gid = r.integer("gid");
  d.isPayed = r.booleanOr("isPayed", false);
  d.bgImg = r.textOr("bgImg", "");
  d.gainTipStr = r.textOr("gainTipStr", "");
  d.buyNum = r.integerOr("buyNum", 1);
  d.buyButtonStr = r.textOr("buyButtonStr", "购买");
  d.disBuyButtonStr = r.textOr("disBuyButtonStr", "明日可买");
  d.baoXiangItemId = r.integerOr("baoXiangItemId", 0);
  r.numberOr("originalCost", 0);
  if (!r.ok()) return std::nullopt;
  return d;
}

DailyFirstRecharge DailyFirstRecharge::load() {
  Problems p;
  auto d = from(table(kModule), p);
  logProblems(p);
  return d ? *d : DailyFirstRecharge{};
}

// ---------------------------------------------------------------- package 20

namespace {

// A version of three dot-separated numbers.
std::optional<std::array<long, 3>> threeNumbers(std::string_view v) {
  std::array<long, 3> parts{};
  for (std::size_t i = 0; i < 3; ++i) {
    const auto dot = v.find('.');
    const std::string_view part = i < 2 ? v.substr(0, dot) : v;
    // Leaves before remove_prefix() when a dot is missing, because npos + 1 would wrap to 0 and
    // cut nothing.
    if (part.empty() || (i < 2 && dot == std::string_view::npos)) return std::nullopt;
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), parts[i]);
    // from_chars stops at the first character it cannot use, so `end` must be compared as well to
    // refuse "3a". A number too large for long is refused through `ec`.
    if (ec != std::errc() || end != part.data() + part.size()) return std::nullopt;
    if (i < 2) v.remove_prefix(dot + 1);
  }
  return parts;
}

}  // namespace

bool FirstRechargeTable::isShowVersion(std::string_view showVersion) {
  return showVersion == "-1" || threeNumbers(showVersion).has_value();
}

// Compares as numbers and not as text, so 1.10.0 satisfies a row that asks for 1.9.5. A register
// version that cannot be parsed matches only rows with "-1".
bool FirstRechargeTable::versionMatches(std::string_view registerVersion, std::string_view showVersion) {
  if (showVersion == "-1") return true;
  const auto reg = threeNumbers(registerVersion);
  const auto show = threeNumbers(showVersion);
  if (!reg || !show) return false;
  // The register version is not lower than the row's: the first unequal number decides.
  return *reg >= *show;
}

FirstRechargeTable FirstRechargeTable::load() {
  FirstRechargeTable t(table(kModule));
  logProblems(t.problems());
  return t;
}

FirstRechargeTable::FirstRechargeTable(const Value& rows) {
  forEachRow(kModule, rows, problems_, [&](RowReader& r, std::size_t) {
    FirstRechargeRow row;
    row.gid = r.integer("gid");
    row.startDays = r.integer("startDays");
    row.endDays = r.integer("endDays");
    row.isPayDismiss = r.booleanOr("isPayDismiss", false);
    row.showVersion = r.textOr("showVersion", "-1");
    row.isShowCouponPackage = r.booleanOr("isShowCouponPackage", false);
    row.isInActivity = r.booleanOr("isInActivity", false);
    row.loginOpenStartDays = r.integerOr("loginOpenStartDays", 1);
    row.loginOpenEndDays = r.integerOr("loginOpenEndDays", 1);
    row.refusal = readRefusal(r);
    row.isQuickChargeOpen = r.booleanOr("isQuickChargeOpen", false);
    row.cost = r.integerOr("cost", 0);
    row.showHomeEndDays = r.integerOr("showHomeEndDays", 0);
    row.showTipTitleImg = r.textOr("showTipTitleImg", "");
    row.tipStr = r.textOr("tipStr", "");
    // Only checked; the row has no field for it.
    r.booleanOr("isInActivityAlertLayer", false);
    if (!r.ok()) return;
    // Refused while loading, since versionMatches() would quietly never match such a row.
    if (!isShowVersion(row.showVersion)) {
      r.problem("`showVersion` is neither \"-1\" nor three numbers");
      return;
    }
    rows_.push_back(std::move(row));
  });
}

// All conditions must hold. The two flags only ever restrict: a row without them ignores payment
// and coupons.
bool FirstRechargeTable::applies(const FirstRechargeRow& row, const FirstRechargeContext& c) {
  if (!inDayWindow(c.registerDay, row.startDays, row.endDays)) return false;
  if (row.isPayDismiss && c.hasPaid) return false;
  if (row.isShowCouponPackage && !c.couponsOn) return false;
  return versionMatches(c.registerVersion, row.showVersion);
}

const FirstRechargeRow* FirstRechargeTable::choose(const FirstRechargeContext& c,
                                                   const std::function<bool(std::int64_t)>& goodsExists) const {
  for (const auto& row : rows_) {
    // Table order is the priority. An empty goodsExists makes every row fail here, as calling an
    // empty std::function would throw.
    if (applies(row, c) && goodsExists && goodsExists(row.gid)) return &row;
  }
  return nullptr;
}

bool FirstRechargeTable::showsByItself(const FirstRechargeRow& row, std::int64_t registerDay,
                                       const RefusalState& state) {
  // Both login days default to 1, an empty window, so a row without these columns shows by itself
  // only through a refusal.
  if (inDayWindow(registerDay, row.loginOpenStartDays, row.loginOpenEndDays)) return true;
  return checkIsRefusedRechargeAndReliefOver(row.refusal, state);
}

// ---------------------------------------------------------------- package 22

PeakTables PeakTables::load() {
  PeakTables t(table(kRuleModule), table(kLevelModule));
  logProblems(t.problems());
  return t;
}

PeakTables::PeakTables(const Value& rules, const Value& levels) {
  forEachRow(kRuleModule, rules, problems_, [&](RowReader& r, std::size_t) {
    PeakRule rule;
    rule.id = r.integer("id");
    rule.refusal = readRefusal(r);
    const auto days = r.integers("registerDays");
    rule.isPayed = r.booleanOr("isPayed", false);
    rule.afterDaysTrigger = r.integer("afterDaysTrigger");
    // The default of -1 means that refusals never block the rule.
    rule.refusedTimesNoTrigger = r.integerOr("refusedTimesNoTrigger", -1);
    rule.triggerTimesOfDay = r.integer("triggerTimesOfDay");
    r.integerOr("vaildTime", 0);
    if (!r.ok()) return;
    if (days.size() != 2) {
      r.problem("`registerDays` is not {first, end}");
      return;
    }
    rule.registerFrom = days[0];
    rule.registerUntil = days[1];
    rules_.push_back(rule);
  });
  forEachRow(kLevelModule, levels, problems_, [&](RowReader& r, std::size_t) {
    Level l{r.integer("minLose"), r.integer("maxLose"), r.integer("gid")};
    if (!r.ok()) return;
    // Both ends belong to a range, so the next one must start above the last kept maxLose: after 0
    // to 999, a start of 1000 fits and 999 does not. Gaps are allowed.
    if (l.maxLose < l.minLose) r.problem("`maxLose` below `minLose`");
    else if (!levels_.empty() && l.minLose <= levels_.back().maxLose) r.problem("range overlaps the row before it");
    if (r.ok()) levels_.push_back(l);
  });
}

bool PeakTables::passes(const PeakRule& rule, const PeakContext& c) {
  // Since this test comes first, a rule without any refusal flag never passes.
  if (!checkIsRefusedRechargeAndReliefOver(rule.refusal, c.refusal)) return false;
  if (!inDayWindow(c.registerDay, rule.registerFrom, rule.registerUntil)) return false;
  if (rule.isPayed && !c.hasPaid) return false;
  // Without an earlier trigger there is nothing to wait for, so the activity test is skipped.
  if (c.lastTriggerTime != 0) {
    std::vector<std::int64_t> days = c.activeDays;
    std::sort(days.begin(), days.end(), std::greater<>());
    // Newest day first, entry n must not lie before the last trigger day. With afterDaysTrigger 2,
    // a trigger on day 10 and activity on 10, 12 and 15, n is 3 and the third entry is 10, which
    // passes; with 10 and 12 alone the list is too short. A negative setting counts as 0.
    const auto n = static_cast<std::size_t>(std::max<std::int64_t>(rule.afterDaysTrigger, 0)) + 1;
    if (days.size() < n || days[n - 1] < c.lastTriggerDay) return false;
  }
  if (rule.refusedTimesNoTrigger != -1 && c.refusedTimes >= rule.refusedTimesNoTrigger) return false;
  // Strictly below, so a limit of 1 allows one trigger a day and 0 allows none.
  return c.triggersToday < rule.triggerTimesOfDay;
}

const PeakRule* PeakTables::firstPassingRule(const PeakContext& c) const {
  for (const auto& rule : rules_) {
    // The first passing rule wins, so row order is the priority.
    if (passes(rule, c)) return &rule;
  }
  return nullptr;
}

std::optional<std::int64_t> PeakTables::goodsForHighestGold(std::int64_t highestGold) const {
  for (const auto& l : levels_) {
    if (highestGold >= l.minLose && highestGold <= l.maxLose) return l.gid;
  }
  // Gold in a gap between ranges, or outside them all, has no goods.
  return std::nullopt;
}

// ---------------------------------------------------------------- bean packages

BeanPackageTables BeanPackageTables::load() {
  BeanPackageTables t(table(kModule), table(kAlertModule));
  logProblems(t.problems());
  return t;
}

BeanPackageTables::BeanPackageTables(const Value& rows, const Value& alert) {
  forEachRow(kModule, rows, problems_, [&](RowReader& r, std::size_t) {
    BeanPackageRow row;
    row.gid = r.integer("gid");
    row.icon = r.textOr("icon", "");
    row.infoModel = r.integerOr("infoModel", 3);
    // Asked with has() so that a missing limit stays different from a limit of 0; infoText()
    // leaves out the limit text only when it is missing.
    if (r.has("maxBuyCount")) row.maxBuyCount = r.integer("maxBuyCount");
    row.rebateImg = r.textOr("rebateImg", "");
    if (!r.ok()) return;
    if (row.infoModel < 1 || row.infoModel > 3) r.problem("`infoModel` is not 1, 2 or 3");
    if (r.ok()) rows_.push_back(std::move(row));
  });
  RowReader r(std::string(kAlertModule), alert, problems_);
  frame_ = DialogFrame::read(r);
}

std::vector<const BeanPackageRow*> BeanPackageTables::shown(
    const std::function<bool(std::int64_t)>& goodsExists) const {
  std::vector<const BeanPackageRow*> out;
  for (const auto& row : rows_) {
    // The pointers lead into rows_, so the list must not outlive the table. An empty goodsExists
    // gives an empty list.
    if (goodsExists && goodsExists(row.gid)) out.push_back(&row);
  }
  return out;
}

// Model 1 gives the purchase limit, 2 the payment types and 3 both, types first.
std::string BeanPackageTables::infoText(const BeanPackageRow& row, std::int64_t boughtToday,
                                        std::string_view payTypesMarkup) {
  std::string limit;
  if (row.maxBuyCount) {
    // Cut off at 0, so 5 bought against a limit of 3 reads as 0 left and not as -2.
    const auto left = std::max<std::int64_t>(*row.maxBuyCount - boughtToday, 0);
    limit = "每天限购<div fontcolor=#d40000> " + std::to_string(*row.maxBuyCount) +
            " </div>次，今天剩余<div fontcolor=#d40000> " + std::to_string(left) + " </div>次";
  }
  if (row.infoModel == 1) return limit;
  std::string out(payTypesMarkup);
  if (row.infoModel == 2) return out;
  if (!out.empty()) out += "，";
  return out + limit;
}

}  // namespace mj::excel
