/*
 * Runs the ladder offers of packages 33 and 36 with one body of code, where member_ picks the
 * config tables and is36() the differences in storage, red points and events. A price step is
 * chosen from the player's average payment or from a server answer and held in curGid_, with the
 * goods already bought in boughtGids_. These two decide the three goods shown and the gids sent
 * with requests, so they must be set before a request is built. Triggering waits until both the
 * allow list and the package infos have arrived. A mark kept per day limits how often the dialog
 * shows.
 */
#include "app/models/package/PackageHelpersSpecialGold.h"

#include <algorithm>
#include <cmath>

#include "app/GlobalMgr.h"
#include "app/configs/EventConfig.h"
#include "app/configs/OrderStatusConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/PriceLadderTables.h"
#include "app/models/package/PackageConditionHelper.h"
#include "app/models/package/PackageServices.h"
#include "app/models/package/PackageStorageHelper.h"
#include "app/network/NetCode.h"
#include "app/utils/RZTime.h"
#include "app/utils/Stores.h"

namespace mj {

namespace {

bool contains(const std::vector<std::int64_t>& list, std::int64_t gid) {
  return std::find(list.begin(), list.end(), gid) != list.end();
}

// Entries that are not numbers are dropped, so the result can be shorter than the server's list.
std::vector<std::int64_t> gidList(const Value& gids) {
  std::vector<std::int64_t> out;
  for (const Value& g : gids.items()) {
    if (g.isNumber()) out.push_back(g.asInt());
  }
  return out;
}

}  // namespace

const Value& PackageHelperSpecialGold::condition() const {
  return excel::table(excel::DiscountLadderTable::conditionModule(member_));
}

std::string_view PackageHelperSpecialGold::showKey() const { return is36() ? kNeedShowPackage36 : kNeedShowPackage33; }

const Value* PackageHelperSpecialGold::getDayStatementList() const {
  return packageConditionHelper().getDayStatementList();
}

// Unknown goods count as price 0.
double PackageHelperSpecialGold::priceOf(std::int64_t gid) {
  const GoodsDataPtr goods = packageutil::goods(gid);
  return goods ? goods->getRmb() : 0;
}

// ---- ladder and price levels

const std::vector<GoodsDataPtr>& PackageHelperSpecialGold::getGoldData(bool refresh) {
  // The ladder is built once and kept; refresh rebuilds it in place, so pointers or iterators into
  // the earlier content must not be kept across that call. Rows with unknown goods are left out.
  if (!goldData_ || refresh) {
    goldData_.emplace();
    for (const Value& row : excel::table(excel::DiscountLadderTable::ladderModule(member_)).items()) {
      if (GoodsDataPtr goods = packageutil::goods(row["gid"])) goldData_->push_back(std::move(goods));
    }
    // The price searches, the first trigger price and the display list depend on this ascending
    // order. Equal prices keep their table order.
    std::stable_sort(goldData_->begin(), goldData_->end(),
                     [](const GoodsDataPtr& a, const GoodsDataPtr& b) { return a->getRmb() < b->getRmb(); });
  }
  return *goldData_;
}

// Rounds down to the dearest goods not above the price, and falls back to the cheapest when all
// cost more. On a ladder of 6, 12 and 30, a price of 20 gives 12 and a price of 3 gives 6.
std::optional<std::int64_t> PackageHelperSpecialGold::getGidWithPrice(double price) {
  const auto& ladder = getGoldData();
  if (ladder.empty()) return std::nullopt;
  std::optional<std::int64_t> found;
  for (const GoodsDataPtr& goods : ladder) {
    if (goods->getRmb() <= price) found = goods->getId();
  }
  return found ? found : std::optional(ladder.front()->getId());
}

// Picks the step nearest to the average, unlike getGidWithPrice, which rounds down. On a ladder of
// 6, 12 and 30, an average of 20 gives 12 (8 away against 10), while 21 is 9 from both and gives
// 30. Averages beyond either end take the end step.
std::optional<std::int64_t> PackageHelperSpecialGold::calculateCurGid(double average) {
  const auto& ladder = getGoldData();
  if (ladder.empty()) return std::nullopt;
  if (average <= ladder.front()->getRmb()) return ladder.front()->getId();
  for (std::size_t i = 1; i < ladder.size(); ++i) {
    const double price = ladder[i]->getRmb();
    if (price < average) continue;
    const double before = ladder[i - 1]->getRmb();
    // A tie goes to the dearer goods.
    return (average - before < price - average) ? ladder[i - 1]->getId() : ladder[i]->getId();
  }
  return ladder.back()->getId();
}

// Divides total amount by total payments, so a day with many payments weighs more than a day with
// one. The division by 100 brings the result to the scale of getRmb, which it is compared with.
// Days of 1200 in 2 payments and 600 in 1 give 1800 / 3 / 100 = 6. No payments give 0, which leads
// to the cheapest step.
double PackageHelperSpecialGold::getDailyActivePayAverage() const {
  const Value* list = getDayStatementList();
  if (!list) return 0;
  double count = 0;
  double times = 0;
  for (const Value& row : list->items()) {
    count += row["payCount"].asDouble(0);
    times += row["payTimes"].asDouble(0);
  }
  return times > 0 ? count / times / 100.0 : 0;
}

bool PackageHelperSpecialGold::isDailyActivePaid() const {
  const Value* list = getDayStatementList();
  if (!list) return false;
  const std::size_t n = list->size();
  // Looks at the last entries of the list only. With 10 entries and a period of 7 it starts at
  // index 3; a shorter list is read whole, and the test keeps the unsigned subtraction from
  // wrapping.
  const std::size_t from = n > getDailyActivePeriod() ? n - getDailyActivePeriod() : 0;
  for (std::size_t i = from; i < n; ++i) {
    if ((*list)[i]["payTimes"].asInt(0) > 0) return true;
  }
  return false;
}

// Counts days from the last payment, or from the start when there was none. With a resetPeriod of
// 7, the seventh day already resets. If both times are missing the count starts at time 0, which
// in practice means a reset.
bool PackageHelperSpecialGold::doesNeedReset(const Value& lastPay, const Value& start) const {
  const std::int64_t base = lastPay.isNumber() ? lastPay.asInt() : start.asInt(0);
  const std::int64_t days = RZTime::GetToday() - RZTime::GetDay(base);
  return days >= condition()["resetPeriod"].asInt(0);
}

bool PackageHelperSpecialGold::hasEoughDaysToTrigger() const {
  return condition()["registerDays"].asInt(0) <= packageServices().daysOfRegisterAfter();
}

// Missing info or a missing end time counts as expired, and so does the exact end second.
bool PackageHelperSpecialGold::doesExpire() const {
  const Value& end = getInfo()["endTimestamp"];
  if (!getInfo().isMap() || !end.isNumber()) return true;
  return packageutil::now() >= end.asInt();
}

bool PackageHelperSpecialGold::doesAllowTrigger() const {
  return gMgr().getPackageManager().checkAllowTriggerWithPid(member_).value_or(false);
}

// The sum of the two cheapest steps, 18 on a ladder of 6, 12 and 30; a ladder with one step gives
// just its price.
double PackageHelperSpecialGold::getFirstTriggerPrice() {
  const auto& ladder = getGoldData();
  double price = 0;
  for (std::size_t i = 0; i < ladder.size() && i < 2; ++i) price += ladder[i]->getRmb();
  return price;
}

// ---- display list

std::vector<PackageGoldStep> PackageHelperSpecialGold::getCurGoldArr() {
  std::vector<PackageGoldStep> shown;
  // Nothing is shown until a known goods is the current step, so requests built before that carry
  // an empty gids list.
  if (!curGid_ || !packageutil::goods(*curGid_)) return shown;
  const auto& ladder = getGoldData();
  const double current = priceOf(*curGid_);
  auto listed = [&](std::int64_t gid) {
    return std::any_of(shown.begin(), shown.end(), [gid](const PackageGoldStep& s) { return s.goods->getId() == gid; });
  };
  // First come up to three goods not yet bought, from the current price upwards.
  for (const GoodsDataPtr& goods : ladder) {
    if (goods->getRmb() < current) continue;
    if (shown.size() >= 3) break;
    if (contains(boughtGids_, goods->getId())) continue;
    shown.push_back({goods, false});
  }
  // Free places are filled from the dearest down, now with bought goods too, which are marked as
  // paid. On a ladder of 6, 12, 30 and 68 with current step 30 already bought, the first pass
  // gives 68 and this one adds 30 (paid) and 12 (not paid).
  for (std::size_t i = ladder.size(); i-- > 0 && shown.size() < 3;) {
    if (listed(ladder[i]->getId())) continue;
    shown.push_back({ladder[i], contains(boughtGids_, ladder[i]->getId())});
  }
  // The second pass appends in falling order, so the list has to be sorted again for display.
  std::stable_sort(shown.begin(), shown.end(), [](const PackageGoldStep& a, const PackageGoldStep& b) {
    return a.goods->getRmb() < b.goods->getRmb();
  });
  return shown;
}

Value PackageHelperSpecialGold::getGidsList() {
  Value list = Value::list();
  for (const PackageGoldStep& step : getCurGoldArr()) list.push(step.goods->getId());
  return list;
}

Value PackageHelperSpecialGold::displayTable() {
  Value list = Value::list();
  for (const PackageGoldStep& step : getCurGoldArr())
    list.push(Value::map({{"gid", step.goods->getId()}, {"isPay", step.isPay}}));
  return list;
}

// ---- info and triggers

void PackageHelperSpecialGold::getInfoSuccessful(const Value& info) {
  if (!info.isMap()) return;
  Value data = info;
  // Package 36 stores the raw answer at once, so it is kept on the reset path too; without a reset
  // it is stored again below with the changes made here. Package 33 stores once, after the
  // branches.
  if (is36()) setInfo(data);
  const bool reset = doesNeedReset(data["lastPayTimestamp"], data["startTimestamp"]);
  if (!reset) {
    const Value& lastPay = data["lastPayTimestamp"];
    // Paid today: the offer goes on as the server describes it, bought goods included.
    if (lastPay.isNumber() && RZTime::IsToday(lastPay.asInt())) {
      curGid_ = getGidWithPrice(data["price"].asDouble(0));
      boughtGids_ = gidList(data["gids"]);
      if (is36() && data["status"].asInt(0) == 0) {
        packageStorageHelper().updateStorageRedPointData(false, member_, PackageStorageHelper::Award, true);
      }
    } else {
      // No payment today: the dearest goods in the server's list becomes the current step and the
      // bought list starts over. Bought goods at 6 and 30 lead to a new round from 30. If none of
      // them is known, the step comes from the price in the answer.
      std::optional<std::int64_t> dearest;
      double dearestPrice = -1;
      for (std::int64_t gid : gidList(data["gids"])) {
        if (const GoodsDataPtr goods = packageutil::goods(gid); goods && goods->getRmb() > dearestPrice) {
          dearest = gid;
          dearestPrice = goods->getRmb();
        }
      }
      if (dearest) {
        curGid_ = dearest;
        boughtGids_.clear();
        // The answer to the request below may still list the old goods; this makes
        // updateSuccessful drop them once.
        dropNextUpdateGoods_ = true;
        if (is36()) {
          data.erase("gids");
          data.set("price", priceOf(*dearest));
        }
      } else {
        curGid_ = getGidWithPrice(data["price"].asDouble(0));
        boughtGids_ = gidList(data["gids"]);
      }
      // Must follow the changes to curGid_ and boughtGids_, because the request derives its gids
      // from them.
      requestPackageUpdate(curGid_);
    }
    if (is36()) {
      setInfo(data);
      packageStorageHelper().addStorageInfo(member_, data["endTimestamp"].asInt(0), curGid_, false);
    }
  }
  if (!is36()) setInfo(data);
  initShowData();
  // Runs last, so the trigger starts from stored info and a prepared show mark. Passing no gid
  // makes it choose the step from the payment average.
  if (reset) doTrigger(std::nullopt);
}

void PackageHelperSpecialGold::getInfoFailed(int code, const Value& request) { triggerAttempt(code, request); }

void PackageHelperSpecialGold::triggerAttempt(std::optional<int> code, const Value& request) {
  // A not-found answer for this very package forgets the current step and so opens the way to a
  // new trigger. After other failures an existing step stays and blocks it.
  if (code && *code == NetCode::PACKAGE::PACKAGE_UNFOUND && request["pid"].asInt(0) == member_) curGid_.reset();
  if (!hasEoughDaysToTrigger() || !doesAllowTrigger() || curGid_) return;
  initShowData();
  doTrigger(std::nullopt);
}

// The allow list and the infos can arrive in either order; the later of the two starts the
// attempt.
void PackageHelperSpecialGold::didGetAllowTriggerList() {
  gotAllowList_ = true;
  if (gotAllInfo_) triggerAttempt(std::nullopt, Value());
}

void PackageHelperSpecialGold::didGetAllInfo() {
  // Remembers that package 36 had neither an allow list nor info at this point. doTrigger uses the
  // flag up and sends the first trigger price in place of the step's own.
  if (is36() && !gMgr().getPackageManager().getAllowTriggerList() && !getInfo().isMap()) {
    setValue(PackageManager::kIsResetPackage36FirstTrigger, true);
  }
  gotAllInfo_ = true;
  if (gotAllowList_) triggerAttempt(std::nullopt, Value());
}

void PackageHelperSpecialGold::doTrigger(std::optional<std::int64_t> gid) {
  if (!gid) gid = calculateCurGid(getDailyActivePayAverage());
  // Set before the goods check and before getGidsList, which reads it. With unknown goods the step
  // stays set but no request goes out.
  curGid_ = gid;
  const GoodsDataPtr goods = gid ? packageutil::goods(*gid) : nullptr;
  if (!goods) return;
  double price = goods->getRmb();
  if (is36() && getValue(PackageManager::kIsResetPackage36FirstTrigger, Value(false)).truthy()) {
    // Cleared before sending, so the special price goes out with one trigger. The update request
    // that follows carries the step's normal price.
    setValue(PackageManager::kIsResetPackage36FirstTrigger, false);
    price = getFirstTriggerPrice();
  }
  PackageManager& manager = gMgr().getPackageManager();
  manager.requestPackageTrigger(packageServices().uid(),
                                Value::map({{"pid", member_}, {"price", price}, {"gids", getGidsList()}}));
  requestPackageUpdate(gid);
}

void PackageHelperSpecialGold::requestPackageUpdate(std::optional<std::int64_t> gid) {
  const GoodsDataPtr goods = gid ? packageutil::goods(*gid) : nullptr;
  const auto& ladder = getGoldData();
  // Without known goods the cheapest step's price is sent, or 0 when the ladder is empty.
  const double price = goods ? goods->getRmb() : (ladder.empty() ? 0 : ladder.front()->getRmb());
  gMgr().getPackageManager().requestPackageUpdate(
      packageServices().uid(), Value::map({{"price", price}, {"pid", member_}, {"gids", getGidsList()}}));
}

void PackageHelperSpecialGold::triggerSuccessful(const Value& info) {
  if (!info.isMap()) return;
  packageStorageHelper().addStorageInfo(
      member_, info["endTimestamp"].isNumber() ? std::optional(info["endTimestamp"].asInt()) : std::nullopt,
      std::nullopt, true);
  // The price in the answer decides the step, replacing the one chosen locally. As it rounds down,
  // an answer of 18 on a ladder of 6, 12 and 30 gives 12.
  curGid_ = getGidWithPrice(info["price"].asDouble(0));
  initShowData();
  setInfo(info);
  if (!is36()) gMgr().getPackageManager().bus().sendMsg(EVENT_RESPONSE_TRIGGER_PACKAGE_33);
}

void PackageHelperSpecialGold::updateSuccessful(const Value& info) {
  if (!info.isMap()) return;
  // Tests the end time of the info stored so far, not that of the answer, so it has to come before
  // setInfo.
  if (is36() && doesExpire()) return;
  Value data = info;
  if (dropNextUpdateGoods_) {
    data.erase("gids");
    dropNextUpdateGoods_ = false;
  }
  if (is36()) {
    // Status 1 lights the award point and other values put it out.
    packageStorageHelper().updateStorageRedPointData(data["status"].asInt(0) == 1, member_, PackageStorageHelper::Award,
                                                     true);
  }
  setInfo(data);
  gMgr().getPackageManager().bus().sendMsg(is36() ? "event_on_package_gold_outlet" : "event_on_package_33_update",
                                           Value::map({{"data", data}}));
}

std::optional<bool> PackageHelperSpecialGold::dealPackageDataByOrderData(const Value& order) {
  if (order["status"].asInt(-1) == OrderStatus::kPaySucceeded) {
    const std::int64_t gid = order["goodsId"].asInt(0);
    // Comes before displayTable, so the goods just paid for is already marked as paid in the
    // message.
    addBoughtGids(gid);
    if (is36()) {
      gMgr().getPackageManager().bus().sendMsg(
          EVENT_PACKAGE36_PAY_RESULT, Value::map({{"orderData", order}, {"gid", gid}, {"displayArr", displayTable()}}));
    } else {
      gMgr().getPackageManager().bus().sendMsg(EVENT_SPECIAL_OFFER_GOLD_PAY_RESULT,
                                               Value::map({{"orderData", order}, {"displayArr", displayTable()}}));
    }
  }
  return false;
}

std::optional<PackageAlertData> PackageHelperSpecialGold::getAlertData(const Value&) {
  const Value& info = getInfo();
  if (!info.isMap()) return std::nullopt;
  PackageAlertData data;
  Value alertInfo = info;
  alertInfo.set("config", excel::table(excel::DiscountLadderTable::ladderModule(member_)));
  alertInfo.set("name", getPackageTitle());
  // displayArr and goodsDataArr are built from the same steps in the same order, so their indexes
  // match.
  alertInfo.set("displayArr", displayTable());
  for (const PackageGoldStep& step : getCurGoldArr()) data.goodsDataArr.push_back(step.goods);
  data.fields = Value::map({{"endTimestamp", info["endTimestamp"]}, {"alertInfo", std::move(alertInfo)}});
  return data;
}

// ---- show rule

bool PackageHelperSpecialGold::doesNeedShow() {
  if (!doesAllowTrigger()) return false;
  // Package 33 needs a current step to show; package 36 can show without one. A day without a
  // stored mark counts as not shown yet.
  if (!is36() && !curGid_) return false;
  if (!getTodayValue(showKey(), Value(true)).truthy()) return false;
  return !doesExpire();
}

void PackageHelperSpecialGold::didShow() { setTodayValue(showKey(), false); }

// Turns today's mark off for a player who paid within the active period, so the dialog doesn't
// show by itself. updateShowData turns it on again for the same players and ignores its argument;
// for others neither changes the mark.
void PackageHelperSpecialGold::initShowData() {
  if (getTodayValue(showKey(), Value(true)).truthy() && isDailyActivePaid()) setTodayValue(showKey(), false);
}

void PackageHelperSpecialGold::updateShowData(bool) {
  if (isDailyActivePaid()) setTodayValue(showKey(), true);
}

// ---- debug

PackageTriggerCheck PackageHelperSpecialGold::checkTriggerConditions() {
  // Reports on the registration days alone; the allow list and the current step, which
  // triggerAttempt also checks, are not part of the result.
  PackageTriggerCheck check;
  check.passed = hasEoughDaysToTrigger();
  check.lines.push_back(is36() ? "开始：检查礼包（36）金币特卖场" : "开始：检查礼包（33）特价金币");
  check.lines.push_back("1、是否满足注册天数" + std::to_string(condition()["registerDays"].asInt(0)) + "天：" +
                        (check.passed ? "true" : "false"));
  check.lines.push_back(check.passed ? "条件符合" : "条件不符合");
  return check;
}

std::optional<Value> PackageHelperSpecialGold::getTestPickerDataSource() {
  const Value& rows = excel::table(excel::DiscountLadderTable::ladderModule(member_));
  Value list = Value::list();
  // Fewer than three rows give an empty list, not an absent one.
  if (rows.size() < 3) return list;
  // Builds one choice per starting row, in table order and not by price: four rows give starts 0
  // and 1. Unknown goods are passed over, so a choice may reach further down than three rows.
  for (std::size_t i = 0; i + 2 < rows.size(); ++i) {
    const GoodsDataPtr goods = packageutil::goods(rows[i]["gid"]);
    if (!goods) continue;
    Value gids = Value::list();
    for (std::size_t j = i; j < rows.size() && gids.size() < 3; ++j) {
      if (packageutil::goodsKnown(rows[j]["gid"])) gids.push(rows[j]["gid"].asInt());
    }
    list.push(Value::map({{"gids", std::move(gids)}, {"price", goods->getRmb()}}));
  }
  return list;
}

// ---- 36 awards

void PackageHelper36::awardSuccessful(const AwardDataPtr& award) {
  // Success and failure share one event. Listeners tell them apart by the code, 200 here, and find
  // the award under "data" on success but the request on failure.
  const Value data = award ? award->getProperties({"items", "vipItems", "firstItems"}) : Value();
  gMgr().getPackageManager().bus().sendMsg("event_on_package36_update_Award",
                                           Value::map({{"code", 200}, {"data", data}}));
}

void PackageHelper36::awardFailed(int code, const Value& request) {
  gMgr().getPackageManager().bus().sendMsg("event_on_package36_update_Award",
                                           Value::map({{"code", code}, {"data", request}}));
}

}  // namespace mj
