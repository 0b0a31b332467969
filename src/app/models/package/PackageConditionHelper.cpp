/*
 * Holds the player's package condition record and answers questions about payments, active days
 * and package counters from it. setPackageConditions is the entry point: it stores the server's
 * record, lays test values over it outside release builds, resets the cached day counts and
 * rebuilds the buy rows. The getters then read the resulting data_, never serverData_. Buy rows
 * are shared with the package manager, so a counter raised here shows there too. Before the first
 * record the plain fields read as 0.
 */
#include "app/models/package/PackageConditionHelper.h"

#include <algorithm>
#include <cstdint>

#include "app/GlobalMgr.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/configs/fromExcel/RechargeOfferTables.h"
#include "app/models/package/PackageDayBits.h"
#include "app/models/package/PackageDebugOverrides.h"
#include "app/models/package/PackageManager.h"
#include "app/models/package/PackageServices.h"
#include "app/models/package/PackageStorageHelper.h"
#include "app/models/pay/PayManager.h"
#include "app/utils/RZTime.h"
#include "app/utils/Stores.h"

namespace mj {

PackageConditionHelper& packageConditionHelper() {
  static PackageConditionHelper helper;
  return helper;
}

void PackageConditionHelper::setPackageConditions(const Value& data) {
  // The record is kept without test values so that reapplyDebugOverrides can start from it again,
  // and a test value the tester has removed does not linger.
  serverData_ = data.isMap() ? data : Value::map();
  data_ = packageServices().releaseBuild ? *serverData_
                                         : applyPackageDebugOverrides(*serverData_, storedPackageDebugOverrides());
  // The -1 marks a count as due. It cannot be mistaken for a result, since a count over 32 flags
  // lies between 0 and 32.
  payDayCount_ = -1;
  activeDayCount_ = -1;
  buyRows_.clear();
  for (const Value& row : (*data_)["packageBuyTimes"].items()) {
    if (row.isMap()) buyRows_.push_back(std::make_shared<Value>(row));
  }
  // Has to follow the rebuilding of buyRows_, otherwise the manager would keep the rows of the
  // previous data.
  setBuyItem();
}

void PackageConditionHelper::reapplyDebugOverrides() {
  // The call assigns serverData_, so it is given a separate Value and not a reference to that
  // member.
  if (serverData_) setPackageConditions(Value(*serverData_));
}

void PackageConditionHelper::setBuyItem() {
  PackageManager& manager = gMgr().getPackageManager();
  for (const auto& row : buyRows_) manager.getPackageParams((*row)["id"].asInt(0)).buyItem = row;
}

std::int64_t PackageConditionHelper::field(std::string_view key) const {
  if (!data_) return 0;
  return (*data_)[key].asInt(0);
}

double PackageConditionHelper::getLastPay() const { return data_ ? (*data_)["lastPay"].asDouble(0) : 0; }

// The pointer leads into data_, so it must not be kept across the next setPackageConditions.
const Value* PackageConditionHelper::getDayStatementList() const {
  if (!data_ || !(*data_)["dayStatementList"].isList()) return nullptr;
  return &(*data_)["dayStatementList"];
}

bool PackageConditionHelper::todayIsPayed() const {
  const std::int64_t last = getDateLastPay();
  return last > 0 && RZTime::IsToday(last);
}

// True when there is a last payment and its day difference d lies outside from..to, both ends
// counting as inside. For 0 to 7, d = 7 gives false and d = 8 gives true. Without a payment the
// result is false, and without an upper end the range is practically open.
bool PackageConditionHelper::activeDaysIsPayed(std::int64_t from, std::optional<std::int64_t> to) const {
  const std::int64_t last = getDateLastPay();
  if (last <= 0) return false;
  const std::int64_t d = RZTime::getDeltaDay(RZTime::GetCurrentTime(), last);
  const std::int64_t upTo = to.value_or(99999999);
  return !(from <= d && d <= upTo);
}

double PackageConditionHelper::getPayAverageByParams(double a, double b, double c) const {
  const double times = static_cast<double>(getCountPayTimes());
  const double days = static_cast<double>(getCountPayDays());
  const double lastPay = getLastPay();
  // Also keeps the divisions below from dividing by zero.
  if (times <= 0 || days <= 0 || lastPay <= 0) return 0;
  const double average = static_cast<double>(getTotalPay()) / 100.0 / times;
  // With totalPay 6000, 3 payments on 2 days and lastPay 10, the average is 20. For a = 1, b =
  // 0.5, c = 0.1 the result is 20 * (1 + 0.5 * 0.5) + 1 = 26.
  return average * (a + (times / days - 1) * b) + lastPay * c;
}

std::vector<int> splitPackageDayBits(std::int64_t bits) {
  // Only the low 32 bits count, and the unsigned type makes the shifts bring in zeros. A mask of
  // -1 therefore gives 32 set flags, and 0x80000000 sets just the first.
  const auto flags = static_cast<std::uint32_t>(bits);
  std::vector<int> out(32);
  for (int i = 0; i < 32; ++i) out[static_cast<std::size_t>(i)] = static_cast<int>((flags >> (31 - i)) & 1u);
  return out;
}

std::optional<std::int64_t> PackageConditionHelper::countBits(std::int64_t bits, int n) {
  const std::vector<int> flags = splitPackageDayBits(bits);
  // Keeps the loop inside the 32 flags: n = 40 counts them all and a negative n counts none.
  const auto upTo = static_cast<std::size_t>(std::clamp(n, 0, 32));
  std::int64_t count = 0;
  for (std::size_t i = 0; i < upTo; ++i) count += flags[i];
  return count;
}

std::optional<std::int64_t> PackageConditionHelper::getPayDayArrCount(int n) {
  if (!payDayCount_) return std::nullopt;
  if (*payDayCount_ == -1) payDayCount_ = countBits(getPayDayArr(), n);
  return payDayCount_;
}

std::optional<std::int64_t> PackageConditionHelper::getActiveDayArrCount(int n) {
  if (!activeDayCount_) return std::nullopt;
  if (*activeDayCount_ == -1) activeDayCount_ = countBits(getActiveDayArr(), n);
  return activeDayCount_;
}

// Here n counts from 1. Dates 20, 30, 10 sort to 30, 20, 10, so n = 2 gives 20 and n = 4 gives 0.
// The sort makes the result independent of the order of the list.
std::int64_t PackageConditionHelper::getActivedTimeByDay(std::optional<std::int64_t> n) const {
  if (!n || *n <= 0) return 0;
  const Value* list = getDayStatementList();
  if (!list || static_cast<std::int64_t>(list->size()) < *n) return 0;
  std::vector<std::int64_t> dates;
  dates.reserve(list->size());
  for (const Value& row : list->items()) dates.push_back(row["date"].asInt(0));
  std::stable_sort(dates.begin(), dates.end(), [](std::int64_t a, std::int64_t b) { return a > b; });
  return dates[static_cast<std::size_t>(*n - 1)];
}

std::int64_t PackageConditionHelper::getPackageTimes(std::optional<std::int64_t> gid) const {
  if (!gid) return 0;
  return gMgr().getPayManager().getPayCount(gid);
}

std::int64_t PackageConditionHelper::getCountByArr(std::size_t n, const std::vector<std::int64_t>& list) {
  std::int64_t sum = 0;
  // An n beyond the end sums the whole list.
  for (std::size_t i = 0; i < n && i < list.size(); ++i) sum += list[i];
  return sum;
}

std::shared_ptr<Value> PackageConditionHelper::getTriggerPackageBuyTimesById(std::int64_t pid) const {
  for (const auto& row : buyRows_) {
    if ((*row)["id"].asInt(0) == pid) return row;
  }
  return nullptr;
}

std::int64_t PackageConditionHelper::getPackageTriggeTimes(std::int64_t pid) const {
  const auto row = getTriggerPackageBuyTimesById(pid);
  return row ? (*row)["dayTriggeTimes"].asInt(0) : 0;
}

// Changes the shared row in place. A package without a row is left alone and no row is created, so
// its count stays 0.
void PackageConditionHelper::addPackageTriggerTimes(std::int64_t pid) {
  if (const auto row = getTriggerPackageBuyTimesById(pid))
    row->set("dayTriggeTimes", (*row)["dayTriggeTimes"].asInt(0) + 1);
}

std::optional<std::int64_t> PackageConditionHelper::getPackageTriggeRate(std::int64_t pid) const {
  const excel::TriggerPackageRow* row = packageStorageHelper().getTriggerPackageIdConfig(pid);
  // Nothing means that the package is not in the table, which callers can tell from a configured
  // rate of 0.
  if (!row) return std::nullopt;
  return row->triggeRate;
}

bool PackageConditionHelper::getIsTodayDidShowSeatRecharge() const {
  return getTodayValue(kIsTodayDidShowSeatRecharge, Value(false)).asBool();
}

void PackageConditionHelper::setIsTodayDidShowSeatRecharge(bool v) { setTodayValue(kIsTodayDidShowSeatRecharge, v); }

bool PackageConditionHelper::checkIsRefusedRechargeAndReliefOver(const Value& row) const {
  excel::RefusalFlags flags;
  flags.isNeedRefusedBrokeRecharge = row["isNeedRefusedBrokeRecharge"].truthy();
  flags.isNeedRefusedDownRecharge = row["isNeedRefusedDownRecharge"].truthy();
  flags.isNeedReliefOver = row["isNeedReliefOver"].truthy();
  return checkIsRefusedRechargeAndReliefOver(flags);
}

bool PackageConditionHelper::checkIsRefusedRechargeAndReliefOver(const excel::RefusalFlags& flags) const {
  excel::RefusalState state;
  state.refusedBrokeRecharge = refusedBrokeRecharge_;
  state.refusedDownRecharge = refusedDownRecharge_;
  // The relief check is called only when the flags ask for it. Otherwise the state says that no
  // relief is available.
  state.onlineReliefAvailable = flags.isNeedReliefOver && packageServices().checkNetRelief();
  return excel::checkIsRefusedRechargeAndReliefOver(flags, state);
}

}  // namespace mj
