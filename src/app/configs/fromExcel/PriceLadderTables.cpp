/*
 * Reads the tables of packages that sell one of several goods, and answers which goods, cell or
 * text to show. Each load() fetches its data, builds the table and logs the problems the
 * constructor gathered; a constructor keeps the rows that pass its checks and leaves the others
 * out. Lookups walk the kept rows in table order and take the first match. For the discount
 * packages ladder() has to come first: the static choosers expect its price-sorted result, not the
 * stored rows, whose price is still 0.
 */
#include "app/configs/fromExcel/PriceLadderTables.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/RowReader.h"
#include "app/configs/fromExcel/TableText.h"

namespace mj::excel {

std::string_view DiscountLadderTable::ladderModule(std::int64_t packageId) {
  return packageId == 36 ? "Package36TagConifg" : "Package33GoldConifg";
}

std::string_view DiscountLadderTable::conditionModule(std::int64_t packageId) {
  return packageId == 36 ? "Package36Condition" : "Package33Condition";
}

DiscountLadderTable DiscountLadderTable::load(std::int64_t packageId) {
  DiscountLadderTable t(table(conditionModule(packageId)), table(ladderModule(packageId)), packageId);
  logProblems(t.problems());
  return t;
}

DiscountLadderTable::DiscountLadderTable(const Value& condition, const Value& rows, std::int64_t packageId) {
  RowReader c(std::string(conditionModule(packageId)), condition, problems_);
  registerDays_ = c.integer("registerDays");
  resetPeriod_ = c.integer("resetPeriod");
  // With a period of 0 needsReset() would be true on the offer's first day already, as today -
  // offerDay is 0 then. The value is reported but not replaced.
  if (c.ok() && resetPeriod_ < 1) c.problem("`resetPeriod` below 1");
  forEachRow(ladderModule(packageId), rows, problems_, [&](RowReader& r, std::size_t) {
    DiscountStep s;
    s.gid = r.integer("gid");
    s.discount = r.number("discount");
    // Ends here when a column could not be read, so the checks below judge real values only.
    if (!r.ok()) return;
    if (s.discount <= 0 || s.discount > 10) r.problem("`discount` is not within 0 to 10");
    if (std::any_of(rows_.begin(), rows_.end(), [&](const DiscountStep& o) { return o.gid == s.gid; })) {
      r.problem("goods " + std::to_string(s.gid) + " appears twice");
    }
    if (r.ok()) rows_.push_back(s);
  });
}

std::vector<DiscountStep> DiscountLadderTable::ladder(
    const std::function<std::optional<double>(std::int64_t)>& priceOf) const {
  std::vector<DiscountStep> out;
  // Each step is taken by value, so the price is filled in on the copy and rows_ keeps its 0.
  for (auto s : rows_) {
    auto price = priceOf(s.gid);
    if (!price) continue;
    s.price = *price;
    out.push_back(s);
  }
  // Stable, so goods of equal price stay in table order.
  std::stable_sort(out.begin(), out.end(),
                   [](const DiscountStep& a, const DiscountStep& b) { return a.price < b.price; });
  return out;
}

// Picks the step whose price lies nearest to `a`, and the dearer one on a tie; the ladder must be
// sorted by price. With prices 6, 12 and 30, an average of 9 is 3 away from both neighbours and
// gives index 1, while 8 gives index 0. Anything up to 6 gives the first step, anything above 30
// the last.
std::optional<std::size_t> DiscountLadderTable::chooseFirstOffer(const std::vector<DiscountStep>& ladder, double a) {
  if (ladder.empty()) return std::nullopt;
  if (a <= ladder.front().price) return 0;
  for (std::size_t i = 1; i < ladder.size(); ++i) {
    if (ladder[i].price < a) continue;
    return ladder[i].price - a <= a - ladder[i - 1].price ? i : i - 1;
  }
  return ladder.size() - 1;
}

std::optional<std::size_t> DiscountLadderTable::currentForServerPrice(const std::vector<DiscountStep>& ladder,
                                                                      double serverPrice) {
  if (ladder.empty()) return std::nullopt;
  std::optional<std::size_t> best;
  for (std::size_t i = 0; i < ladder.size(); ++i) {
    // No early exit: the last match wins, which in a sorted ladder is the dearest, and the later
    // one among equal prices.
    if (ladder[i].price <= serverPrice) best = i;
  }
  return best ? best : std::optional<std::size_t>(0);
}

// Fills up to three places in two passes. With five steps, `current` 3 and nothing bought, the
// first pass takes 3 and 4, and the second comes down from the top, passes over both and adds 2. A
// ladder of three steps or fewer is shown whole.
std::vector<ShownStep> DiscountLadderTable::shownSteps(const std::vector<DiscountStep>& ladder, std::size_t current,
                                                       const std::function<bool(std::int64_t)>& bought) {
  std::vector<ShownStep> shown;
  auto listed = [&](std::size_t i) {
    return std::any_of(shown.begin(), shown.end(), [&](const ShownStep& s) { return s.index == i; });
  };
  // Bought goods are passed over here, so a step from this pass always carries false.
  for (std::size_t i = current; i < ladder.size() && shown.size() < 3; ++i) {
    if (!bought(ladder[i].gid)) shown.push_back({i, false});
  }
  // The second pass may bring bought goods back to fill the places, now marked as bought. Testing
  // `i-- > 0` before the body lets the unsigned index reach 0 without wrapping.
  for (std::size_t i = ladder.size(); i-- > 0 && shown.size() < 3;) {
    if (!listed(i)) shown.push_back({i, bought(ladder[i].gid)});
  }
  std::sort(shown.begin(), shown.end(),
            [&](const ShownStep& a, const ShownStep& b) { return ladder[a.index].price < ladder[b.index].price; });
  return shown;
}

double DiscountLadderTable::firstTriggerPrice(const std::vector<DiscountStep>& ladder) {
  double sum = 0;
  // A ladder with one step gives that step's price, an empty one gives 0.
  for (std::size_t i = 0; i < ladder.size() && i < 2; ++i) sum += ladder[i].price;
  return sum;
}

DiscountLadderTable::Label DiscountLadderTable::discountLabel(double discount) {
  char buf[32];
  // Ten is left out because it needs two digits: 3 becomes "3折" at scale 1, but 10 becomes "10.0折"
  // at 0.9.
  const bool oneCharacter = discount == std::floor(discount) && discount >= 0 && discount < 10;
  if (oneCharacter) {
    std::snprintf(buf, sizeof buf, "%d折", static_cast<int>(discount));
    return {buf, 1};
  }
  std::snprintf(buf, sizeof buf, "%0.1f折", discount);
  return {buf, 0.9};
}

WheelCellTable WheelCellTable::load() {
  WheelCellTable t(table(kModule));
  logProblems(t.problems());
  return t;
}

WheelCellTable::WheelCellTable(const Value& rows) {
  forEachRow(kModule, rows, problems_, [&](RowReader& r, std::size_t) {
    WheelCell c;
    c.gid = r.integer("gid");
    c.id = r.integer("id");
    c.bg = r.textOr("bg", "");
    c.isNeedParticle = r.booleanOr("isNeedParticle", false);
    c.ver = r.integerOr("ver", 0);
    if (!r.ok()) return;
    // Looks among the cells kept so far, so the first of two equal cells stays. Goods and position
    // count together: wheels of different goods may use the same positions.
    if (cell(c.gid, c.id)) {
      r.problem("goods " + std::to_string(c.gid) + " has cell " + std::to_string(c.id) + " twice");
      return;
    }
    cells_.push_back(std::move(c));
  });
}

// The pointer leads into cells_, so it must not outlive the table.
const WheelCell* WheelCellTable::cell(std::int64_t gid, std::int64_t position) const {
  for (const auto& c : cells_) {
    if (c.gid == gid && c.id == position) return &c;
  }
  return nullptr;
}

std::string SeatPropsPackageRow::dialogMsg(double price, double oldPrice) const {
  // The map's keys have to match the placeholder names in `msg`.
  return fillPlaceholders(msg, Value::map({{"price", price}, {"oldPrice", oldPrice}}));
}

SeatPropsPackageTable SeatPropsPackageTable::load() {
  SeatPropsPackageTable t(table(kModule));
  logProblems(t.problems());
  return t;
}

SeatPropsPackageTable::SeatPropsPackageTable(const Value& rows) {
  forEachRow(kModule, rows, problems_, [&](RowReader& r, std::size_t) {
    SeatPropsPackageRow p;
    p.id = r.integer("id");
    p.roomLevels = r.integers("roomLevels");
    p.title = r.textOr("title", "");
    // The message is the one text a row must have; title and alignment fall back to defaults.
    p.msg = r.text("msg");
    p.alignment = r.textOr("alignment", "居中");
    p.enableBack = r.booleanOr("enableBack", false);
    p.enableOutside = r.booleanOr("enableOutside", false);
    p.needCloseBtn = r.booleanOr("needCloseBtn", false);
    if (r.ok()) rows_.push_back(std::move(p));
  });
}

const SeatPropsPackageRow* SeatPropsPackageTable::rowForRoomLevel(std::optional<std::int64_t> roomLevel) const {
  // A given level that no row lists yields null; only a missing level is turned into 1.
  const std::int64_t level = roomLevel.value_or(1);
  for (const auto& p : rows_) {
    if (std::find(p.roomLevels.begin(), p.roomLevels.end(), level) != p.roomLevels.end()) return &p;
  }
  return nullptr;
}

LossPackageTable LossPackageTable::load() {
  LossPackageTable t(table(kModule));
  logProblems(t.problems());
  return t;
}

LossPackageTable::LossPackageTable(const Value& rows) {
  forEachRow(kModule, rows, problems_, [&](RowReader& r, std::size_t) {
    Row row;
    row.id = r.integer("id");
    row.gid = r.integer("gid");
    const auto range = r.integers("goldsRange");
    if (!r.ok()) return;
    // A high end of -1 is exempt from the order check because it means no upper bound: {1000, -1}
    // is accepted, {1000, 500} is not.
    if (range.size() != 2 || (range[1] != -1 && range[1] < range[0])) {
      r.problem("`goldsRange` is not {low, high}");
      return;
    }
    row.low = range[0];
    row.high = range[1];
    rows_.push_back(row);
  });
}

std::optional<std::int64_t> LossPackageTable::goodsForLoss(std::int64_t settlementTotal) const {
  // The sign is dropped, so totals of -500 and 500 find the same goods.
  const std::int64_t v = settlementTotal < 0 ? -settlementTotal : settlementTotal;
  for (const auto& row : rows_) {
    // Both ends belong to the range, and where ranges overlap the earlier row wins.
    if (v >= row.low && (row.high == -1 || v <= row.high)) return row.gid;
  }
  return std::nullopt;
}

SpecialOfferGiftTable SpecialOfferGiftTable::load() {
  SpecialOfferGiftTable t(table(kModule));
  logProblems(t.problems());
  return t;
}

// Reads the columns only to check them and then stores the raw row, found at n - 1 because n
// counts from 1. The defaults passed here are not written back: a row without `times` stays
// without it.
SpecialOfferGiftTable::SpecialOfferGiftTable(const Value& rows) {
  forEachRow(kModule, rows, problems_, [&](RowReader& r, std::size_t n) {
    r.integer("id");
    r.textOr("icon", "");
    r.textOr("infoImg", "");
    r.textOr("name", "");
    r.integerOr("times", 1);
    if (r.ok()) rows_.push_back(rows.at(n - 1));
  });
}

std::vector<Value> SpecialOfferGiftTable::packageRecords(
    const std::function<const Value*(std::int64_t)>& goodsRow) const {
  std::vector<Value> out;
  for (const auto& row : rows_) {
    const Value* goods = goodsRow(row["id"].asInt());
    if (!goods) continue;
    Value record = *goods;
    // The gift row is laid on last, so its value replaces the goods' value under the same key,
    // `id` included.
    for (const auto& [k, v] : row.entries()) record.set(k, v);
    out.push_back(std::move(record));
  }
  return out;
}

std::vector<std::int64_t> SpecialOfferGiftTable::goodsIds() const {
  std::vector<std::int64_t> out;
  for (const auto& row : rows_) out.push_back(row["id"].asInt());
  return out;
}

std::string_view SpecialPackageTable::moduleFor(double payMinRmb) { return payMinRmb <= 0.1 ? kModule : kTwoModule; }

SpecialPackageTable SpecialPackageTable::load(double payMinRmb) {
  // Chosen once, so the rows and the module name in the problems belong to the same table. A price
  // of -1 or 0.1 picks kModule, 6 picks kTwoModule.
  const auto module = moduleFor(payMinRmb);
  SpecialPackageTable t(table(module), module);
  logProblems(t.problems());
  return t;
}

SpecialPackageTable::SpecialPackageTable(const Value& rows, std::string_view module) {
  forEachRow(module, rows, problems_, [&](RowReader& r, std::size_t) {
    Row row;
    row.id = r.integer("id");
    row.specialGoodsId = r.integer("specialGoodsId");
    row.name = r.textOr("name", "");
    row.descImage = r.textOr("descImage", "");
    row.leftButton = r.textOr("leftButton", "");
    row.rightButton = r.textOr("rightButton", "");
    if (!r.ok()) return;
    // Uses the lookup on the rows kept so far; a second row for the same goods is reported and the
    // first stays in force.
    if (specialGoodsFor(row.id)) {
      r.problem("goods " + std::to_string(row.id) + " appears twice");
      return;
    }
    rows_.push_back(std::move(row));
  });
}

std::optional<std::int64_t> SpecialPackageTable::specialGoodsFor(std::int64_t gid) const {
  for (const auto& row : rows_) {
    if (row.id == gid) return row.specialGoodsId;
  }
  return std::nullopt;
}

// Keeps nothing of what it reads: the values are fetched for the reader's checks, and the problems
// found are the whole result.
Problems checkLuckyPackage(const Value& config, const Value& cells) {
  Problems p;
  forEachRow("PackageXingYunConfig", config, p, [&](RowReader& r, std::size_t) {
    r.integer("gid");
    r.text("name");
    r.text("desc");
    r.integer("buyDayLimit");
    r.integer("eachAwardTimes");
    r.textOr("remainTimesFormat", "");
    r.textOr("ruleFormat", "");
  });
  forEachRow("PackageXingYunCellAwardClient", cells, p, [&](RowReader& r, std::size_t n) {
    // The id is read first and ok() asked afterwards, so an id that could not be read is not
    // reported as out of place too.
    if (r.integer("id") != static_cast<std::int64_t>(n) && r.ok()) r.problem("cell out of place");
    r.integer("luckyId");
    if (readItemCounts(r, "items").size() != 1 && r.ok()) r.problem("a cell gives not one reward");
  });
  return p;
}

}  // namespace mj::excel
