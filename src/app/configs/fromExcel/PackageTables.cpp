/*
 * Reads the gift-package tables and answers which package to offer, box or describe. The
 * constructors check row by row, leave out what fails and keep table order, which decides the
 * outcome wherever the first match wins. The recharge choice also consults the special-package
 * table, so a purchase of a variant counts against the package it stands for. Trigger conditions
 * are a single record, not a list of rows, and fall back to defaults when refused.
 */
#include "app/configs/fromExcel/PackageTables.h"

#include <algorithm>
#include <array>

#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/PriceLadderTables.h"
#include "app/configs/fromExcel/RowReader.h"

namespace mj::excel {

TriggerPackageTable TriggerPackageTable::load() {
  TriggerPackageTable t(table(kModule));
  logProblems(t.problems());
  return t;
}

TriggerPackageTable::TriggerPackageTable(const Value& rows) {
  forEachRow(kModule, rows, problems_, [&](RowReader& r, std::size_t) {
    TriggerPackageRow p;
    p.id = r.integer("id");
    p.title = r.textOr("title", "");
    p.iconUrl = r.textOr("iconUrl", "");
    p.isIntoBox = r.integerOr("isIntoBox", 0) == 1;
    // Keeps an absent column apart from a rate of 0: without a rate, rateAllows() accepts every
    // draw, while 0 refuses all draws from 1 to 100.
    if (r.has("triggeRate")) p.triggeRate = r.integer("triggeRate");
    if (!r.ok()) return;
    if (find(p.id)) {
      r.problem("package " + std::to_string(p.id) + " appears twice");
      return;
    }
    rows_.push_back(std::move(p));
  });
}

const TriggerPackageRow* TriggerPackageTable::find(std::int64_t packageId) const {
  for (const auto& p : rows_) {
    if (p.id == packageId) return &p;
  }
  return nullptr;
}

bool TriggerPackageTable::keepsInBox(std::int64_t packageId) const {
  constexpr std::array<std::int64_t, 17> kOfferedToBox = {5,  10, 13, 18, 22, 23, 24, 25, 26,
                                                          27, 28, 29, 30, 31, 33, 36, 37};
  // Both tests must pass: a number outside the list, such as 11, stays out of the box even if its
  // row has `isIntoBox` 1. A new boxed package therefore needs an entry here as well as in the
  // table.
  if (std::find(kOfferedToBox.begin(), kOfferedToBox.end(), packageId) == kOfferedToBox.end()) return false;
  const TriggerPackageRow* p = find(packageId);
  return p && p->isIntoBox;
}

const TriggerPackageRow* TriggerPackageTable::firstTip(const std::function<bool(std::int64_t)>& tipShown) const {
  for (const auto& p : rows_) {
    // The callback runs row by row and stops at the first yes, so it must be callable whenever the
    // table has rows.
    if (tipShown(p.id)) return &p;
  }
  return nullptr;
}

RechargePackageTable RechargePackageTable::load(double payMinRmb, double payMaxRmb) {
  RechargePackageTable t(table(kModule), payMinRmb, payMaxRmb);
  logProblems(t.problems());
  return t;
}

RechargePackageTable::RechargePackageTable(const Value& rows, double payMinRmb, double payMaxRmb) {
  forEachRow(kModule, rows, problems_, [&](RowReader& r, std::size_t) {
    RechargePackageRow p;
    if (!readGoodsRow(r, p.goods)) return;
    p.packageDesc = r.textOr("packageDesc", "");
    p.packageGiftDesc = r.textOr("packageGiftDesc", "");
    p.times = r.integerOr("times", -1);
    if (!r.ok()) return;
    // Price limits come after the checks, so a malformed row is treated as a problem while one
    // merely out of range is dropped silently. Both limits are inclusive: with 6 and 30, prices of
    // 6 and 30 stay.
    if (payMaxRmb != -1 && p.goods.rmb > payMaxRmb) return;
    if (payMinRmb != -1 && p.goods.rmb < payMinRmb) return;
    rows_.push_back(std::move(p));
  });
}

const RechargePackageRow* RechargePackageTable::current(const RechargeContext& c,
                                                        const SpecialPackageTable& special) const {
  if (!c.hasPaid) return nullptr;
  for (const auto& p : rows_) {
    const std::int64_t gid = p.goods.id;
    // Without a goodsExists callback no package is offered at all, whereas a missing payCount
    // below counts as no purchases.
    if (!c.goodsExists || !c.goodsExists(gid)) continue;
    if (p.times >= 0) {
      const auto count = [&](std::int64_t id) { return c.payCount ? c.payCount(id) : 0; };
      if (count(gid) >= p.times) continue;
      // The two counts are compared separately, not added: with `times` 2, one purchase of the
      // goods and one of its variant still leave the package on offer, and two of either end it.
      if (auto variant = special.specialGoodsFor(gid); variant && count(*variant) >= p.times) continue;
    }
    return &p;
  }
  return nullptr;
}

std::string TemplateLadder::moduleFor(std::int64_t packageId) {
  return "Package" + std::to_string(packageId) + "ClientConfig";
}

std::string_view TemplateLadder::logName(std::int64_t packageId) {
  // Ordered by package number, since the index is packageId - kFirstPackage: 23 takes the first
  // name and 31 the ninth. The range check below keeps the index inside the array.
  static constexpr std::array<std::string_view, 9> kNames = {"全民放",   "超值礼包", "幸运宝箱", "雀神礼包",  "超值购",
                                                             "王者盛宴", "洪福宝袋", "招财进宝", "幸运摇一摇"};
  if (packageId < kFirstPackage || packageId > kLastPackage) return {};
  return kNames[static_cast<std::size_t>(packageId - kFirstPackage)];
}

TemplateLadder TemplateLadder::load(std::int64_t packageId) {
  const std::string module = moduleFor(packageId);
  TemplateLadder t(table(module), packageId);
  logProblems(t.problems());
  return t;
}

// packageId_ is set before the rows are read because isGoldBag() depends on it and decides which
// columns are expected.
TemplateLadder::TemplateLadder(const Value& rows, std::int64_t packageId) : packageId_(packageId) {
  const std::string module = moduleFor(packageId);
  forEachRow(module, rows, problems_, [&](RowReader& r, std::size_t) {
    LadderRow row;
    row.gid = r.integer("gid");
    row.groupId = r.integer("groupId");
    row.gradeId = r.integer("gradeId");
    if (isGoldBag()) {
      row.id = r.integer("id");
      row.currPrice = r.number("price");
      row.highestGold = r.integer("highestGold");
      // Read for the column check only; neither value is kept.
      r.integerOr("diamondRefresh", 0);
      r.integerOr("freeTimes", 0);
    } else {
      row.currPrice = r.number("currPrice");
      row.orginPrice = r.number("orginPrice");
    }
    if (!r.ok()) return;
    for (const auto& o : rows_) {
      // The pair of group and grade must be unique, so the same grade may appear in several
      // groups. A repeated gid is not refused, and rowOfGoods() then returns the first.
      if (o.groupId == row.groupId && o.gradeId == row.gradeId) {
        r.problem("group " + std::to_string(row.groupId) + " has grade " + std::to_string(row.gradeId) + " twice");
        return;
      }
    }
    rows_.push_back(row);
  });
}

const LadderRow* TemplateLadder::rowOfGoods(std::int64_t gid) const {
  for (const auto& r : rows_) {
    if (r.gid == gid) return &r;
  }
  return nullptr;
}

std::string TriggerConditions::moduleFor(std::int64_t packageId) {
  return "Package" + std::to_string(packageId) + "TriggerConditions";
}

std::optional<TriggerConditions> TriggerConditions::from(const Value& record, std::string_view module,
                                                         Problems& problems) {
  RowReader r(std::string(module), record, problems);
  TriggerConditions c;
  c.delayCheckTime = r.numberOr("delayCheckTime", kDefaultDelay);
  c.launchTriggerCount = r.integerOr("launchTriggerCount", 0);
  c.maxTriggerCount = r.integerOr("maxTriggerCount", 0);
  c.isNeedReliefOver = r.booleanOr("isNeedReliefOver", false);
  c.remainGoldRange = r.integersOr("remainGoldRange");
  if (!r.ok()) return std::nullopt;
  // An empty range means no gold condition and passes. Otherwise exactly two numbers are needed,
  // and equal ones are allowed.
  if (!c.remainGoldRange.empty() && (c.remainGoldRange.size() != 2 || c.remainGoldRange[0] > c.remainGoldRange[1])) {
    r.problem("`remainGoldRange` is not {low, high}");
    return std::nullopt;
  }
  return c;
}

TriggerConditions TriggerConditions::load(std::int64_t packageId) {
  const std::string module = moduleFor(packageId);
  Problems p;
  auto c = from(table(module), module, p);
  logProblems(p);
  // A refused record gives the plain defaults: a delay of 3, no count limits and no gold range.
  // The caller cannot tell this from a table that says the same; only the log shows it.
  return c ? *c : TriggerConditions{};
}

}  // namespace mj::excel
