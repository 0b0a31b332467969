#pragma once
// RZTime: the clock of all game logic. It follows the game server (device time minus the offset
// learned from the server's "sysTime", kept across runs in the player store under "jtdeltatime")
// and counts days from midnight to midnight in UTC+8 whatever zone the device is set to; date
// texts are written and read in UTC+8.
//
// Times are whole seconds since 1970-01-01 00:00 UTC. Day n begins at n * 86400 - 28800.
// The device clock is injectable (setDeviceClock), so tests fix "now".

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/value/Value.h"

namespace mj::RZTime {

inline constexpr std::int64_t kHoursPerDay = 24;
inline constexpr std::int64_t kMinutesPerHour = 60;
inline constexpr std::int64_t kSecondsPerMinute = 60;
inline constexpr std::int64_t kSecondsPerHour = 3600;
inline constexpr std::int64_t kSecondsPerDay = 86400;
inline constexpr std::int64_t kZoneOffset = 8 * 3600;

// The device clock: whole seconds since the epoch. nullptr restores the system clock.
using DeviceClock = std::function<std::int64_t()>;
void setDeviceClock(DeviceClock clock);
std::int64_t deviceTime();
// Forgets the offset learned in this run, the display shift and the day-change reference, as a
// new run would (tests only).
void resetForTests();

// Learns the offset from a server time; times below 10000 are ignored.
void SynTime(std::int64_t serverTime);
// Device time minus the offset (learned in this run, else the stored one, else 0); debug builds
// add the stored "testDeltaTime".
std::int64_t GetCurrentTime();
// 28800 minus the device's own offset from UTC, computed once per run.
std::int64_t GetTimeDiff();
// `time` formatted as UTC+8 wall-clock time with strftime codes.
std::string GetTimeString(std::string_view format, std::int64_t time);
// The moment at which UTC+8 wall-clock time shows the text "YYYY-MM-DD[ HH[:MM[:SS]]]";
// 0 (and an error line) for anything else.
std::int64_t GetTimestamp(const Value& text);

void InitCheckIsSameDay();
// Whether a day check or InitCheckIsSameDay has remembered a time in this run.
bool HasDayCheckTime();
// False when no check was made before; otherwise whether now - 5 s lies on the day of the last
// check. Remembers now either way.
bool CheckIsSameDay();

std::int64_t GetDay(std::int64_t time);
std::int64_t GetToday();
bool IsToday(std::int64_t time);
// An absent time prints an error line and is not today.
bool IsToday(const Value& time);
bool isSameDay(std::int64_t a, std::int64_t b);
std::int64_t getDeltaDay(std::int64_t a, std::int64_t b);

// h * 3600 + m * 60 + s, where a part counts only when above 0.
std::int64_t getTime(std::int64_t hours, std::int64_t minutes = 0, std::int64_t seconds = 0);

struct TimeForm {
  std::int64_t day = 0;
  std::int64_t hour = 0;
  std::int64_t minute = 0;
  std::int64_t second = 0;
};
TimeForm convertTimeForm(std::int64_t time);

std::int64_t getTimeWithTimeAndDeltaTime(std::int64_t time, std::int64_t hours, std::int64_t minutes = 0,
                                         std::int64_t seconds = 0);
std::int64_t getTimeWithCurrentTimeAndDeltaTime(std::int64_t hours, std::int64_t minutes = 0, std::int64_t seconds = 0);
// Seconds since the UTC+8 midnight of the time's day.
std::int64_t getOneDayPastTime(std::int64_t time);
// Seconds to the next UTC+8 midnight: 86400 exactly at a midnight.
std::int64_t getOneDayRemainTime(std::int64_t time);
std::int64_t getTodayPastTime();
std::int64_t getTodayRemainTime();
// The UTC+8 midnight that began the day of `time` (default: now), plus `dayOffset` days.
std::int64_t getZeroClockTimestamp(std::int64_t dayOffset, std::optional<std::int64_t> time = std::nullopt);

}  // namespace mj::RZTime
