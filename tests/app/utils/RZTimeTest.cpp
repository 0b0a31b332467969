/*
 * Checks that RZTime reads, writes and splits times by the UTC+8 clock whatever zone the device is
 * in, and that it follows the server's clock. Tests set the device's time through env.deviceNow;
 * SynTime() teaches RZTime the distance to the server, which is kept in the player store for the
 * next run. RZTime holds static state, so a test calls resetForTests() after a change of zone or
 * to stand for a new run. Times are seconds since the epoch, and most tests build on 1514736000,
 * the UTC+8 midnight that begins 2018-01-01.
 */
#include <gtest/gtest.h>

#include "UtilsTestSupport.h"
#include "app/utils/RZTime.h"
#include "app/utils/StoreSettings.h"

namespace mj {
namespace {

// Zones far from UTC+8, with and without daylight saving (POSIX rules, no zone database needed).
constexpr const char* kZones[] = {
    "UTC0",
    "PST8PDT,M3.2.0,M11.1.0",      // UTC-8 / -7
    "<-11>11",                     // UTC-11
    "<+14>-14",                    // UTC+14
    "CET-1CEST,M3.5.0,M10.5.0/3",  // UTC+1 / +2
    "CST-8",                       // UTC+8 itself
};

class RZTimeTest : public ::testing::Test {
 protected:
  testing::StoreEnvironment env;
};

TEST_F(RZTimeTest, DateTextsAreReadAsUtc8InEveryZone) {
  struct Case {
    const char* text;
    std::int64_t time;
  };
  // The length decides what is read: 10 characters give a date, 13 add the hour, 16 the minutes
  // and 19 the seconds. Other lengths give 0, such as the 12 of "2018-01-01 0". For "2018-01-01
  // 08:30" the result is 1514736000 + 8 * 3600 + 30 * 60 = 1514766600.
  const Case cases[] = {
      {"2018-01-01", 1514736000},  // 2017-12-31 16:00:00 UTC
      {"2018-01-01 00:00:00", 1514736000},
      {"2018-01-01 08", 1514764800},
      {"2018-01-01 08:30", 1514766600},
      {"2018/01/01T08:30:00", 1514766600},  // separators are not read
      {"2018-07-01 12:00:00", 1530417600},  // summer in the zones that have one
      {"2018-13-01", 1546272000},           // month 13 is January of the next year
      {"2018-01-32", 1517414400},           // day 32 is February 1st
      {"2018-1-1", 0},
      {"2018-01-01 0", 0},
      {"abcd-01-01", 0},
      {"", 0},
  };
  for (const char* zone : kZones) {
    testing::ScopedTimeZone tz(zone);
    // The zone's shift is remembered after its first use, so it has to be forgotten whenever the
    // zone changes.
    RZTime::resetForTests();
    for (const Case& c : cases) { EXPECT_EQ(RZTime::GetTimestamp(c.text), c.time) << zone << " " << c.text; }
  }
}

TEST_F(RZTimeTest, BadDateTextsPrintAnErrorLine) {
  // A text of the wrong length is named in the line; a value that is not a text gets a line of its
  // own.
  const std::pair<Value, const char*> cases[] = {
      {Value("2018-1-1"), "Error: dateStringToTimestamp len not 19 2018-1-1"},
      {Value(20180101), "Error: dateStringToTimestamp not string"},
      {Value(), "Error: dateStringToTimestamp not string"},
  };
  for (const auto& [text, line] : cases) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(RZTime::GetTimestamp(text), 0);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find(line), std::string::npos) << line;
  }
}

TEST_F(RZTimeTest, TimesAreWrittenAsUtc8WallClockInEveryZone) {
  for (const char* zone : kZones) {
    testing::ScopedTimeZone tz(zone);
    RZTime::resetForTests();
    // "Now" in winter, while the formatted times lie in summer and winter.
    env.deviceNow = 1514736000;
    // The epoch is 00:00 in UTC and so 08:00 on the UTC+8 clock.
    EXPECT_EQ(RZTime::GetTimeString("%H:%M", 0), "08:00") << zone;
    EXPECT_EQ(RZTime::GetTimeString("%Y-%m-%d %H:%M:%S", 1514736000), "2018-01-01 00:00:00") << zone;
    EXPECT_EQ(RZTime::GetTimeString("%Y-%m-%d %H:%M:%S", 1530417600), "2018-07-01 12:00:00") << zone;
    env.deviceNow = 1530417600;
    // Now that it is summer on the device, the shift is worked out afresh with daylight saving in
    // force, and a winter time still has to come out right.
    RZTime::resetForTests();
    EXPECT_EQ(RZTime::GetTimeString("%Y-%m-%d %H:%M", 1514736000), "2018-01-01 00:00") << zone;
  }
}

TEST_F(RZTimeTest, DisplayShiftIsTheDistanceOfTheDeviceZoneFromUtc8) {
  // The shift is 8 hours less the device's own distance from UTC. For UTC+14 that is 28800 - 50400
  // = -21600, and for UTC-11 it is 28800 + 39600 = 68400.
  const std::pair<const char*, std::int64_t> cases[] = {
      {"UTC0", 28800}, {"CST-8", 0}, {"<+14>-14", -21600}, {"<-11>11", 68400}};
  for (const auto& [zone, shift] : cases) {
    testing::ScopedTimeZone tz(zone);
    RZTime::resetForTests();
    EXPECT_EQ(RZTime::GetTimeDiff(), shift) << zone;
  }
  // Computed once per run: a later change of zone is not followed.
  testing::ScopedTimeZone utc("UTC0");
  RZTime::resetForTests();
  EXPECT_EQ(RZTime::GetTimeDiff(), 28800);
  testing::ScopedTimeZone shanghai("CST-8");
  EXPECT_EQ(RZTime::GetTimeDiff(), 28800);
}

TEST_F(RZTimeTest, DaysBeginAtUtc8Midnight) {
  // The day is (time + 28800) / 86400, rounded down: 57600 gives exactly 1. At -28801 the sum is
  // -1, which belongs to day -1; cutting off towards zero would give 0.
  const std::pair<std::int64_t, std::int64_t> cases[] = {
      {57600, 1}, {57599, 0}, {0, 0}, {-28800, 0}, {-28801, -1}, {1514736000, 17532}, {1514735999, 17531}};
  for (const auto& [time, day] : cases) EXPECT_EQ(RZTime::GetDay(time), day) << time;
  EXPECT_TRUE(RZTime::isSameDay(57600, 57600 + 86399));
  EXPECT_FALSE(RZTime::isSameDay(57599, 57600));
  EXPECT_EQ(RZTime::getDeltaDay(1514736000, 57600), 17531);
}

TEST_F(RZTimeTest, TimesOfDay) {
  const std::int64_t midnight = 1514736000;
  // At midnight the whole day remains, so the remaining time runs from 86400 down to 1, while the
  // past time runs from 0 to 86399.
  EXPECT_EQ(RZTime::getOneDayRemainTime(midnight), 86400);
  EXPECT_EQ(RZTime::getOneDayRemainTime(midnight + 1), 86399);
  EXPECT_EQ(RZTime::getOneDayPastTime(midnight + 3661), 3661);
  EXPECT_EQ(RZTime::getOneDayPastTime(midnight - 1), 86399);
  // The first argument counts days from the day that holds the given time, here 0 for its own
  // midnight, 1 for the next and -1 for the one before.
  EXPECT_EQ(RZTime::getZeroClockTimestamp(0, midnight + 50000), midnight);
  EXPECT_EQ(RZTime::getZeroClockTimestamp(1, midnight + 50000), midnight + 86400);
  EXPECT_EQ(RZTime::getZeroClockTimestamp(-1, midnight), midnight - 86400);

  // 3661 seconds are one hour, one minute and one second.
  const auto form = RZTime::convertTimeForm(midnight + 3661);
  EXPECT_EQ(form.day, 17532);
  EXPECT_EQ(form.hour, 1);
  EXPECT_EQ(form.minute, 1);
  EXPECT_EQ(form.second, 1);
  const auto epoch = RZTime::convertTimeForm(0);
  EXPECT_EQ(epoch.day, 0);
  EXPECT_EQ(epoch.hour, 8);

  // Negative parts count as 0: one hour and 30 seconds are 3630, and the -5 minutes take nothing
  // away.
  EXPECT_EQ(RZTime::getTime(1, -5, 30), 3630);
  EXPECT_EQ(RZTime::getTime(0, 2), 120);
  EXPECT_EQ(RZTime::getTime(-1, -1, -1), 0);
  // 100 plus no hours, one minute and five seconds.
  EXPECT_EQ(RZTime::getTimeWithTimeAndDeltaTime(100, 0, 1, 5), 165);

  // The calls below are given no time to start from and use the current one, ten minutes after
  // midnight.
  env.deviceNow = midnight + 600;
  EXPECT_EQ(RZTime::getTodayPastTime(), 600);
  EXPECT_EQ(RZTime::getTodayRemainTime(), 86400 - 600);
  EXPECT_EQ(RZTime::getTimeWithCurrentTimeAndDeltaTime(1), midnight + 600 + 3600);
  EXPECT_EQ(RZTime::getZeroClockTimestamp(0), midnight);
}

TEST_F(RZTimeTest, IsTodayFollowsTheSynchronisedClock) {
  const std::int64_t midnight = 1514736000;
  env.deviceNow = midnight + 10;
  EXPECT_TRUE(RZTime::IsToday(midnight));
  EXPECT_FALSE(RZTime::IsToday(midnight - 1));
  // The device runs 20 s ahead of the server: for the game it is still yesterday.
  RZTime::SynTime(midnight - 10);
  // The learned offset of 20 s puts the game's clock at 10 s before midnight, so the last second
  // of the old day now counts as today.
  EXPECT_TRUE(RZTime::IsToday(midnight - 1));
  EXPECT_EQ(RZTime::GetToday(), RZTime::GetDay(midnight - 1));

  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(RZTime::IsToday(Value()));
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("Bug: RZTime.IsToday time = nil"), std::string::npos);
}

TEST_F(RZTimeTest, TheServerOffsetIsLearnedAndKeptAcrossRuns) {
  auto store = std::make_shared<UserDefaultManager>();
  store->init();
  bindStores(store, nullptr);
  env.scheduler->advance(1);  // the first-run write

  env.deviceNow = 1600001000;  // 1000 s ahead of the server
  RZTime::SynTime(5000);       // implausible: ignored
  EXPECT_EQ(RZTime::GetCurrentTime(), 1600001000);
  RZTime::SynTime(1600000000);
  EXPECT_EQ(RZTime::GetCurrentTime(), 1600000000);
  // Stored as device time less server time, 1600001000 - 1600000000, so a positive value means
  // that the device runs ahead.
  EXPECT_EQ((*RZData())[storekey::kJtDeltaTime].asInt(), 1000);
  // Gives the delayed save time to reach the file, from which the second store object reads the
  // offset below.
  env.scheduler->advance(0.1);

  // The next run, before any answer from the server, uses the stored 1000 s.
  RZTime::resetForTests();
  auto nextRun = std::make_shared<UserDefaultManager>();
  nextRun->init();
  bindStores(nextRun, nullptr);
  env.deviceNow = 1600500000;
  // The stored offset is taken off the device's time: 1600500000 - 1000.
  EXPECT_EQ(RZTime::GetCurrentTime(), 1600499000);
  // The debug time panel's shift is added in debug builds.
  RZData()->set(storekey::kTestDeltaTime, 60);
  EXPECT_EQ(RZTime::GetCurrentTime(), log::kIsReleaseBuild ? 1600499000 : 1600499060);
}

TEST_F(RZTimeTest, ALearnedOffsetEqualToTheStoredOneWritesNothing) {
  auto store = std::make_shared<UserDefaultManager>();
  store->init();
  bindStores(store, nullptr);
  env.scheduler->advance(1);
  auto io = std::make_shared<testing::CountingIo>();
  // Installed only after the first-run write is over, so the counter starts at 0 and sees only the
  // writes caused by SynTime().
  RZDataState()->setFileIo(io);

  env.deviceNow = 1600000300;
  RZTime::SynTime(1600000000);
  env.scheduler->advance(0.1);
  EXPECT_EQ(io->writes, 1);
  env.deviceNow = 1600000400;
  RZTime::SynTime(1600000100);  // the same 300 s
  env.scheduler->advance(0.1);
  EXPECT_EQ(io->writes, 1);
}

TEST_F(RZTimeTest, DayChangeCheck) {
  const std::int64_t midnight = 1514736000;
  env.deviceNow = midnight - 100;
  // The remembered time is static, so this relies on starting from a fresh state. Each check
  // compares now with that time and then remembers now.
  EXPECT_FALSE(RZTime::HasDayCheckTime());
  EXPECT_FALSE(RZTime::CheckIsSameDay());  // nothing remembered yet; remembers now
  EXPECT_TRUE(RZTime::HasDayCheckTime());
  env.deviceNow = midnight - 50;
  EXPECT_TRUE(RZTime::CheckIsSameDay());
  // Up to 5 s after midnight still counts as the same day ...
  env.deviceNow = midnight + 4;
  EXPECT_TRUE(RZTime::CheckIsSameDay());
  // ... and the check remembered midnight + 4, not midnight - 1.
  env.deviceNow = midnight + 20;
  EXPECT_TRUE(RZTime::CheckIsSameDay());
  env.deviceNow = midnight + 86400 + 10;
  // More than 5 s past the next midnight, so the allowance no longer covers the change of day.
  EXPECT_FALSE(RZTime::CheckIsSameDay());

  RZTime::resetForTests();
  EXPECT_FALSE(RZTime::HasDayCheckTime());
  // Remembers the current time without comparing it with anything, so the first check after it can
  // already answer true.
  RZTime::InitCheckIsSameDay();
  EXPECT_TRUE(RZTime::HasDayCheckTime());
  env.deviceNow += 60;
  EXPECT_TRUE(RZTime::CheckIsSameDay());
}

}  // namespace
}  // namespace mj
