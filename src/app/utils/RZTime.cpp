/*
 * Turns the device clock into game time and does UTC+8 day arithmetic on it. SynTime stores the
 * offset between device and server in a process-wide State and in the player store, and
 * GetCurrentTime subtracts it again, so the "now" and "today" helpers follow the last offset
 * learned. The day functions add kZoneOffset first and then divide by whole days, which keeps them
 * independent of the device's zone. Text conversion works the same way, through the UTC calendar
 * functions with the shift applied by hand.
 */
#include "app/utils/RZTime.h"

#include <chrono>
#include <ctime>

#include "app/utils/Log.h"
#include "app/utils/StoreSettings.h"
#include "app/utils/Stores.h"

namespace mj::RZTime {
namespace {

// What one run remembers. An empty optional means "not known yet", which differs from a learned 0:
// an empty deltaTime_ sends GetCurrentTime to the stored offset, while 0 is used as it stands.
struct State {
  DeviceClock clock;
  std::optional<std::int64_t> deltaTime_;     // learned in this run
  std::optional<std::int64_t> shicha_;        // display shift, once per run
  std::optional<std::int64_t> tmpCheckTime_;  // last day-change check
};

State& state() {
  static State s;
  return s;
}

// Division rounded down instead of towards zero, so times before the epoch land in the right day:
// floorDiv(-1, 86400) is -1, where plain division gives 0. b must not be 0.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// For a positive b the result lies in 0..b-1 even when a is negative: floorMod(-1, 86400) is -1 +
// 86400 = 86399.
std::int64_t floorMod(std::int64_t a, std::int64_t b) { return a - floorDiv(a, b) * b; }

// Gives 0 while no player store is open, so the clock can be asked before the store is loaded.
std::int64_t storedNumber(std::string_view key) {
  const auto& data = RZData();
  return data ? (*data)[key].asInt(0) : 0;
}

bool allDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

void setDeviceClock(DeviceClock clock) { state().clock = std::move(clock); }

std::int64_t deviceTime() {
  if (state().clock) return state().clock();
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// The injected clock stays in place; a test that wants the system clock back passes nullptr to
// setDeviceClock.
void resetForTests() {
  State& s = state();
  s.deltaTime_.reset();
  s.shicha_.reset();
  s.tmpCheckTime_.reset();
}

void SynTime(std::int64_t serverTime) {
  if (serverTime < 10000) return;
  // Positive when the device runs ahead: device 1000100 and server 1000000 give 100, which
  // GetCurrentTime takes off again. It is kept in State before the store is looked at, so the
  // offset counts in this run even without a store.
  const std::int64_t delta = deviceTime() - serverTime;
  state().deltaTime_ = delta;
  const auto& data = RZData();
  if (!data) return;
  const Value& stored = (*data)[storekey::kJtDeltaTime];
  // An unchanged offset causes no write. The isNumber test keeps an absent entry apart from a
  // stored 0, so a first offset of 0 is still saved.
  if (stored.isNumber() && stored.asInt() == delta) return;
  data->set(storekey::kJtDeltaTime, delta);
  gUserDefaultMgr()->delaySave(UserDefaultManager::kSaveDelay);
}

std::int64_t GetCurrentTime() {
  const State& s = state();
  const std::int64_t delta = s.deltaTime_ ? *s.deltaTime_ : storedNumber(storekey::kJtDeltaTime);
  std::int64_t now = deviceTime() - delta;
  if constexpr (!log::kIsReleaseBuild) now += storedNumber(storekey::kTestDeltaTime);
  return now;
}

std::int64_t GetTimeDiff() {
  State& s = state();
  if (!s.shicha_) {
    const std::time_t now = static_cast<std::time_t>(deviceTime());
    std::tm local{};
    // tm_gmtoff includes daylight saving in force at this moment. A device at UTC+9 gives 28800 -
    // 32400 = -3600, and a zone change later in the run is not noticed.
    localtime_r(&now, &local);
    s.shicha_ = kZoneOffset - static_cast<std::int64_t>(local.tm_gmtoff);
  }
  return *s.shicha_;
}

std::string GetTimeString(std::string_view format, std::int64_t time) {
  // Formatted from the UTC calendar of time + 8 h, so the text is UTC+8 wall-clock time for any
  // time, also in device zones whose daylight saving differs between then and now.
  const std::time_t shifted = static_cast<std::time_t>(time + kZoneOffset);
  std::tm fields{};
  if (!gmtime_r(&shifted, &fields)) return {};
  const std::string fmt(format);
  // strftime returns 0 for an empty result as well as for a full buffer, so an empty format has to
  // leave before the growing loop.
  if (fmt.empty()) return {};
  std::string out(64 + fmt.size() * 4, '\0');
  // Each failed attempt makes the buffer four times as large. A format of 10 characters starts at
  // 104 bytes and is given up after 6656, which also ends the loop for a format that expands to
  // nothing.
  for (int attempt = 0; attempt < 4; ++attempt) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    const std::size_t n = std::strftime(out.data(), out.size(), fmt.c_str(), &fields);
#pragma GCC diagnostic pop
    if (n > 0) {
      out.resize(n);
      return out;
    }
    out.resize(out.size() * 4);
  }
  return {};
}

std::int64_t GetTimestamp(const Value& value) {
  if (!value.isString()) {
    printError("Error: dateStringToTimestamp not string");
    return 0;
  }
  std::string text = value.str();
  // The three shorter forms are filled up to 19 characters, so "2024-01-01 05" becomes "2024-01-01
  // 05:00:00" and the fixed positions below fit every accepted text.
  if (text.size() == 10) text += " 00:00:00";
  else if (text.size() == 13) text += ":00:00";
  else if (text.size() == 16) text += ":00";
  if (text.size() != 19) {
    printError("Error: dateStringToTimestamp len not 19 " + text);
    return 0;
  }
  const std::string_view t = text;
  const std::string_view parts[] = {t.substr(0, 4),  t.substr(5, 2),  t.substr(8, 2),
                                    t.substr(11, 2), t.substr(14, 2), t.substr(17, 2)};
  int numbers[6] = {};
  for (int i = 0; i < 6; ++i) {
    // The check keeps stoi from throwing on letters and from accepting a sign or leading blanks.
    // With at most four digits a part cannot overflow an int.
    if (!allDigits(parts[i])) {
      printError("Error: dateStringToTimestamp not a date " + text);
      return 0;
    }
    numbers[i] = std::stoi(std::string(parts[i]));
  }
  std::tm fields{};
  fields.tm_year = numbers[0] - 1900;
  fields.tm_mon = numbers[1] - 1;
  fields.tm_mday = numbers[2];
  fields.tm_hour = numbers[3];
  fields.tm_min = numbers[4];
  fields.tm_sec = numbers[5];
  // timegm normalises out-of-range fields (month 13, day 32) as mktime does, without the
  // device's zone: the fields are UTC+8 wall-clock time.
  return static_cast<std::int64_t>(timegm(&fields)) - kZoneOffset;
}

void InitCheckIsSameDay() { state().tmpCheckTime_ = GetCurrentTime(); }

bool HasDayCheckTime() { return state().tmpCheckTime_.has_value(); }

bool CheckIsSameDay() {
  State& s = state();
  const std::int64_t now = GetCurrentTime();
  // With no remembered time this is false before the optional is read. The comparison must come
  // before the assignment below, which overwrites the reference.
  const bool same = s.tmpCheckTime_ && isSameDay(now - 5, *s.tmpCheckTime_);
  s.tmpCheckTime_ = now;
  return same;
}

// The day changes at 16:00 UTC: 57599 is in day 0, and 57600 gives 86400 / 86400 = day 1. Rounding
// down puts -28801 in day -1.
std::int64_t GetDay(std::int64_t time) { return floorDiv(time + kZoneOffset, kSecondsPerDay); }

std::int64_t GetToday() { return GetDay(GetCurrentTime()); }

bool IsToday(std::int64_t time) { return GetDay(time) == GetToday(); }

bool IsToday(const Value& time) {
  if (!time.isNumber()) {
    printError("Bug: RZTime.IsToday time = nil");
    return false;
  }
  return IsToday(time.asInt());
}

bool isSameDay(std::int64_t a, std::int64_t b) { return GetDay(a) == GetDay(b); }

std::int64_t getDeltaDay(std::int64_t a, std::int64_t b) { return GetDay(a) - GetDay(b); }

// Negative parts are dropped, not subtracted, so getTime(1, -5, 30) is 3630 and the two functions
// that add this to a time can never move it backwards.
std::int64_t getTime(std::int64_t hours, std::int64_t minutes, std::int64_t seconds) {
  std::int64_t total = 0;
  if (hours > 0) total += hours * kSecondsPerHour;
  if (minutes > 0) total += minutes * kSecondsPerMinute;
  if (seconds > 0) total += seconds;
  return total;
}

// The day counts from the epoch in UTC+8, the other fields are the wall clock within it: time 0
// gives day 0, 08:00:00.
TimeForm convertTimeForm(std::int64_t time) {
  const std::int64_t u = time + kZoneOffset;
  // Remainders keep the sign of what is divided, as the callers expect for times before 1970.
  return TimeForm{floorDiv(u, kSecondsPerDay), floorDiv(u, kSecondsPerHour) % kHoursPerDay,
                  floorDiv(u, kSecondsPerMinute) % kMinutesPerHour, u % kSecondsPerMinute};
}

std::int64_t getTimeWithTimeAndDeltaTime(std::int64_t time, std::int64_t hours, std::int64_t minutes,
                                         std::int64_t seconds) {
  return time + getTime(hours, minutes, seconds);
}

std::int64_t getTimeWithCurrentTimeAndDeltaTime(std::int64_t hours, std::int64_t minutes, std::int64_t seconds) {
  return GetCurrentTime() + getTime(hours, minutes, seconds);
}

std::int64_t getOneDayPastTime(std::int64_t time) { return floorMod(time + kZoneOffset, kSecondsPerDay); }

std::int64_t getOneDayRemainTime(std::int64_t time) { return kSecondsPerDay - getOneDayPastTime(time); }

std::int64_t getTodayPastTime() { return getOneDayPastTime(GetCurrentTime()); }

std::int64_t getTodayRemainTime() { return getOneDayRemainTime(GetCurrentTime()); }

std::int64_t getZeroClockTimestamp(std::int64_t dayOffset, std::optional<std::int64_t> time) {
  const std::int64_t t = time ? *time : GetCurrentTime();
  // For t = 100000 the past part is 128800 - 86400 = 42400, so the midnight is 57600 and offset 1
  // gives 144000. Adding whole days is exact because UTC+8 is a fixed offset without daylight
  // saving.
  return t - getOneDayPastTime(t) + dayOffset * kSecondsPerDay;
}

}  // namespace mj::RZTime
