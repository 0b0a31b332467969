// The payment manager's pay limits (day and month caps of limited pay types, the purchase
// interval) and the SMS error score.
#include <algorithm>

#include "app/configs/SettingKeyConfig.h"
#include "app/configs/fromExcel/GoodsTables.h"
#include "app/models/pay/PayManager.h"
#include "app/utils/Log.h"
#include "app/utils/RZTime.h"
#include "app/utils/Stores.h"

namespace mj {

namespace {

constexpr std::string_view kCommon = "common";
constexpr std::int64_t kMonthBlockHours = 720;

// The fallback serves twice: for a parameter that is not set, and for one whose value does not
// read as a number.
std::int64_t param(std::string_view key, std::int64_t fallback) {
  return commerceServices().gameParam(key, Value(fallback)).asInt(fallback);
}

// Adds `delta` to the figure of `type` in the table stored under `key`; the new figure.
double addFigure(Value& table, const std::string& type, double delta) {
  // Nothing stored yet, or something that is not a map, starts the totals afresh.
  if (!table.isMap()) table = Value::map();
  const double now = table[type].asDouble() + delta;
  table.set(type, now);
  return now;
}

bool listHas(const Value& list, std::int64_t payType) {
  for (const Value& v : list.items()) {
    if (v.isNumber() && v.asInt() == payType) return true;
  }
  return false;
}

}  // namespace

// Adds one payment to four running totals of its pay type: the amount and the count, each for the
// day and for the month. A total that equals its cap already reaches it: with 2000 stored and a
// cap of 3000, a payment of 1000 limits the type. A cap without a parameter reads as 0, so the
// first payment reaches it.
void PayManager::payLimit(double priceFen, std::int64_t payType, const std::string& /*errcode*/) {
  const std::string type = std::to_string(payType);
  // Marks the type for the purchase interval even when no cap is reached. This set lives in memory
  // only and init empties it, unlike the stored list of refused types.
  limitedTypes_.insert(type);
  bool reached = false;
  bool monthReached = false;

  Value dayDegrees = getTodayValue(kDidBuyDayLimitDegreesArr);
  // addFigure changes the table inside the condition, so the save further down must follow whether
  // or not the cap was reached.
  if (addFigure(dayDegrees, type, priceFen) >= static_cast<double>(param("dayLimitDegrees", 0))) {
    reached = true;
    didPayErrorCode(std::string(kCommon), "dayLimitDegrees");
  }
  setTodayValue(kDidBuyDayLimitDegreesArr, dayDegrees);
  Value dayCount = getTodayValue(kDidBuyDayLimitCountArr);
  if (addFigure(dayCount, type, 1) >= static_cast<double>(param("dayLimitCount", 0))) {
    reached = true;
    didPayErrorCode(std::string(kCommon), "dayLimitCount");
  }
  setTodayValue(kDidBuyDayLimitCountArr, dayCount);
  Value monthDegrees = getValue(kDidBuyMonthLimitDegreesArr);
  if (addFigure(monthDegrees, type, priceFen) >= static_cast<double>(param("monthLimitDegrees", 0))) {
    reached = monthReached = true;
    didPayErrorCode(std::string(kCommon), "monthLimitDegrees");
  }
  setValue(kDidBuyMonthLimitDegreesArr, monthDegrees);
  Value monthCount = getValue(kDidBuyMonthLimitCountArr);
  if (addFigure(monthCount, type, 1) >= static_cast<double>(param("monthLimitCount", 0))) {
    reached = monthReached = true;
    didPayErrorCode(std::string(kCommon), "monthLimitCount");
  }
  setValue(kDidBuyMonthLimitCountArr, monthCount);
  if (monthReached) {
    Value overTimes = getValue(kMonthLinitOverTimeArr);
    if (!overTimes.isMap()) overTimes = Value::map();
    // The end is 720 hours ahead, that is 30 days, and is kept for each type. Reaching a month cap
    // again moves it further on.
    overTimes.set(type, RZTime::getTimeWithCurrentTimeAndDeltaTime(kMonthBlockHours));
    setValue(kMonthLinitOverTimeArr, overTimes);
  }
  if (reached) {
    Value limited = getValue(kLimitPayTypes);
    if (!limited.isList()) limited = Value::list();
    // Listed once: a check that finds no limit takes the type off with one removal.
    if (!listHas(limited, payType)) limited.push(payType);
    setValue(kLimitPayTypes, limited);
  }
}

// Only types that payLimit has listed are examined; others pass without a look at their totals.
// This call also writes: it ends a month block that has run out and takes a type off the list once
// its day totals allow it.
bool PayManager::checkPayLimit(std::int64_t payType) {
  Value limited = getValue(kLimitPayTypes);
  if (!listHas(limited, payType)) return false;
  const std::string type = std::to_string(payType);
  const std::int64_t now = RZTime::GetCurrentTime();
  const Value overTimes = getValue(kMonthLinitOverTimeArr);
  const Value& end = overTimes[type];
  if (end.isNumber()) {
    // The block lifts on the calendar day of its end, not at the exact time: one that ends at
    // 18:00 no longer refuses at 9:00 that day.
    if (now < end.asInt() && !RZTime::isSameDay(now, end.asInt())) return true;  // inside the month block
    // The block's last day has come (or passed unchecked): the month period is over for every type.
    setValue(kMonthLinitOverTimeArr, Value());
    setValue(kDidBuyMonthLimitDegreesArr, Value());
    setValue(kDidBuyMonthLimitCountArr, Value());
  }
  // Other listed types lost their month block above as well, so at their next check they too are
  // judged by these day totals alone.
  const double degrees = getTodayValue(kDidBuyDayLimitDegreesArr)[type].asDouble();
  const double count = getTodayValue(kDidBuyDayLimitCountArr)[type].asDouble();
  const bool refused = degrees >= static_cast<double>(param("dayLimitDegrees", 0)) ||
                       count >= static_cast<double>(param("dayLimitCount", 0));
  if (!refused) {
    auto& items = limited.mutableItems();
    auto it =
        std::find_if(items.begin(), items.end(), [&](const Value& v) { return v.isNumber() && v.asInt() == payType; });
    if (it != items.end()) items.erase(it);
    setValue(kLimitPayTypes, limited);
  }
  return refused;
}

// Only limited types have to wait, but each call that passes, of whatever type, starts a new
// interval. With an interval of 20, a pass at 1000 sets the end to 1020; a limited type asking at
// 1005 is told 16 and may go on at 1021. A refusal leaves the end where it was, so asking again
// does not lengthen the wait, though it does count towards the error score.
std::optional<std::int64_t> PayManager::checkIntervalForLimitPayType(std::int64_t payType) {
  const std::int64_t now = RZTime::GetCurrentTime();
  if (limitedTypes_.contains(std::to_string(payType)) && now <= limitPayTime_) {
    didPayErrorCode(std::string(kCommon), "payInterval");
    return limitPayTime_ - now + 1;
  }
  limitPayTime_ = now + param("payInterval", 20);
  return std::nullopt;
}

const std::map<std::string, std::int64_t>& PayManager::getPayErrorCodeMap() {
  if (!errorScores_) {
    const excel::PayErrorScores table = excel::PayErrorScores::load();
    errorScores_.emplace();
    for (const auto& [key, score] : table.all()) (*errorScores_)[key] = score;
  }
  return *errorScores_;
}

// An empty or unlisted key gives nothing, which didPayErrorCode counts as 0.
std::optional<std::int64_t> PayManager::getPayErrorCodeScore(const std::string& key) {
  if (key.empty()) return std::nullopt;
  const auto& map = getPayErrorCodeMap();
  auto it = map.find(key);
  if (it == map.end()) return std::nullopt;
  return it->second;
}

std::int64_t PayManager::getPayErrorScore() const {
  const Value v = getValue(kSmsPayErrorScore);
  return v.isNumber() ? v.asInt() : 0;
}

void PayManager::didPayErrorCode(const std::string& payname, const std::string& code) {
  // "common" and "payInterval" look up "common_payInterval"; without a payname the code alone is
  // the key.
  const std::string key = payname.empty() ? code : payname + "_" + code;
  const std::int64_t added = getPayErrorCodeScore(key).value_or(0);
  const std::int64_t stored = getPayErrorScore();
  // A stored 4 with 3 added stays at the maximum of 5, and a negative score cannot take the total
  // below 0.
  const std::int64_t score = std::clamp<std::int64_t>(stored + added, 0, kMaxPayErrorScore);
  if (score != stored) setValue(kSmsPayErrorScore, score);
}

void PayManager::clearPayErrorCodeScore() {
  if (getPayErrorScore() != 0) setValue(kSmsPayErrorScore, 0);
}

// From the maximum on, getDefaultPayType no longer answers with SMS.
bool PayManager::getIsNotRecommendSmsPay() const { return getPayErrorScore() >= kMaxPayErrorScore; }

}  // namespace mj
