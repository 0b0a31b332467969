#pragma once
// The player's package condition data as the server last sent it (payments, active days, the
// per-package counters of purchases, refusals and triggers), the refusals made at the table and
// the tests the package helpers and screens ask about the player. Nothing of it is saved: the
// server sends it again at login, on a new day, after every paid order and every refusal.
//
// One shared object: packageConditionHelper().

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/value/Value.h"

namespace mj {

namespace excel {
struct RefusalFlags;
}

class PackageConditionHelper {
 public:
  // ---- the data
  // Absent data counts as an empty table; every buy-time row is handed to the package manager's
  // params record of its package, shared, so a count changed through one is seen through both.
  // In debug builds the tester's stored test values are laid over the data first
  // (PackageDebugOverrides.h).
  void setPackageConditions(const Value& data);
  // Lays the stored test values afresh over the server's last data (after a tester edited
  // them); nothing before the first data. Counts changed locally since that data start again
  // from it.
  void reapplyDebugOverrides();
  void setBuyItem();
  // Nothing before the first answer.
  const Value* getPackageConditions() const { return data_ ? &*data_ : nullptr; }

  // ---- fields, 0 when absent
  std::int64_t getTotalPay() const { return field("totalPay"); }
  std::int64_t getCountPayTimes() const { return field("countPayTimes"); }
  std::int64_t getMinPay() const { return field("minPay"); }
  std::int64_t getMaxPay() const { return field("maxPay"); }
  std::int64_t getDateLastPay() const { return field("dateLastPay"); }
  std::int64_t getActiviteDays() const { return field("activiteDays"); }
  std::int64_t getDateLastLogout() const { return field("dateLastLogout"); }
  std::int64_t getDateFirstPay() const { return field("dateFirstPay"); }
  double getLastPay() const;
  std::int64_t getCountPayDays() const { return field("countPayDays"); }
  std::int64_t getActiveDayArr() const { return field("activeDayArr"); }
  std::int64_t getPayDayArr() const { return field("payDayArr"); }
  // Nothing when there is no day list.
  const Value* getDayStatementList() const;

  // ---- derived tests
  bool isPayed() const { return getTotalPay() > 0; }
  bool todayIsPayed() const;
  bool activeDaysIsPayed(std::int64_t from, std::optional<std::int64_t> to = std::nullopt) const;
  double getPayAverageByParams(double a, double b, double c) const;
  // Set flags among the first n of the last 32 days (most recent bit first); the count is kept
  // until the next data, whatever n later calls pass. Nothing before the first data.
  std::optional<std::int64_t> getPayDayArrCount(int n);
  std::optional<std::int64_t> getActiveDayArrCount(int n);
  // The date of the n-th most recent active day, 0 when there are fewer.
  std::int64_t getActivedTimeByDay(std::optional<std::int64_t> n) const;
  // The local count of successful payments of the goods, 0 without a goods id.
  std::int64_t getPackageTimes(std::optional<std::int64_t> gid) const;
  static std::int64_t getCountByArr(std::size_t n, const std::vector<std::int64_t>& list);

  // ---- buy-time rows
  std::shared_ptr<Value> getTriggerPackageBuyTimesById(std::int64_t pid) const;
  std::int64_t getPackageTriggeTimes(std::int64_t pid) const;
  void addPackageTriggerTimes(std::int64_t pid);

  // ---- the package table
  std::optional<std::int64_t> getPackageTriggeRate(std::int64_t pid) const;

  // ---- flags of the table and of the day
  bool getIsDidAtSeatRefusedBrokeRecharge() const { return refusedBrokeRecharge_; }
  void setIsDidAtSeatRefusedBrokeRecharge(bool v) { refusedBrokeRecharge_ = v; }
  bool getIsDidAtSeatRefusedDownRecharge() const { return refusedDownRecharge_; }
  void setIsDidAtSeatRefusedDownRecharge(bool v) { refusedDownRecharge_ = v; }
  bool getIsTodayDidShowSeatRecharge() const;
  void setIsTodayDidShowSeatRecharge(bool v);

  // A table row with the flags isNeedRefusedBrokeRecharge, isNeedRefusedDownRecharge and
  // isNeedReliefOver.
  bool checkIsRefusedRechargeAndReliefOver(const Value& row) const;
  bool checkIsRefusedRechargeAndReliefOver(const excel::RefusalFlags& flags) const;

  // Back to the state of a new run (tests).
  void reset() { *this = PackageConditionHelper(); }

 private:
  std::int64_t field(std::string_view key) const;
  static std::optional<std::int64_t> countBits(std::int64_t bits, int n);

  std::optional<Value> data_;
  std::optional<Value> serverData_;  // as the server sent it, before the test values
  std::vector<std::shared_ptr<Value>> buyRows_;
  // -1 after new data (not counted yet); nothing before the first data.
  std::optional<std::int64_t> payDayCount_, activeDayCount_;
  bool refusedBrokeRecharge_ = false;
  bool refusedDownRecharge_ = false;
};

PackageConditionHelper& packageConditionHelper();

}  // namespace mj
