// The rebate wheel's run and its value texts: the highlight always comes to rest on the stop
// cell, whatever the start cell, the slow-down length, the moment the cell becomes known and
// the frame times.

#include <gtest/gtest.h>

#include "app/views/activity/RebateTurntable.h"

namespace mj {
namespace {

TEST(RebateTurntableTest, ValueTextsReadAsMultiplesPercentagesOrTheFallback) {
  struct Case {
    std::int64_t value;
    const char* text;
  };
  // Above 100 the value reads as a multiple with no trailing zeros, so 150 is 1.5 and 200 is 2;
  // 100 itself and lower stay percentages, and zero or less gives the fallback.
  const Case cases[] = {{150, "1.5倍"}, {200, "2倍"}, {101, "1.01倍"},   {100, "100%"},
                        {30, "30%"},    {1, "1%"},    {0, "谢谢\n参与"}, {-5, "谢谢\n参与"}};
  for (const Case& c : cases) EXPECT_EQ(rebateValueText(c.value, "谢谢\n参与"), c.text) << c.value;
  EXPECT_EQ(rebateValueText(0, ""), "");
}

TEST(RebateTurntableTest, TheExampleRunRestsOnItsCellAfterAboutSixSeconds) {
  RebateTurntable spin;
  spin.start(1, 12);
  // Until the stop cell is known the run is given 99999 laps of 12 cells, so it keeps turning
  // while the answer is awaited.
  EXPECT_EQ(spin.totalSteps(), 99999 * 12);
  spin.advance(0.5);  // still speeding up
  spin.setStopCell(5);
  // Three laps plus the way from cell 1 to cell 5: 36 + 5 - 1.
  EXPECT_EQ(spin.totalSteps(), 40);
  EXPECT_NEAR(spin.restTime(), 1.561 + 2.0 + 2.341, 0.01);
  int frames = 0;
  while (!spin.advance(1.0 / 60.0) && frames < 100000) ++frames;
  EXPECT_EQ(spin.currentCell(), 5);
  EXPECT_EQ(spin.stepsTaken(), 40);
  EXPECT_NEAR(spin.elapsed(), 5.902, 0.05);
  EXPECT_FALSE(spin.isRunning());
  // The call that brought the run to rest returned true and ended the loop above; calls after it
  // return false.
  EXPECT_FALSE(spin.advance(1.0));  // a finished run stays where it is
  EXPECT_EQ(spin.currentCell(), 5);
}

TEST(RebateTurntableTest, TheHighlightAlwaysRestsOnTheStopCell) {
  const double frameTimes[] = {1.0 / 60.0, 0.37, 2.5};
  // The answer is given on the first frame at or after these times: with frames of 2.5 seconds,
  // the one due at 3.0 comes at 5.0.
  const double answerAt[] = {0.1, 3.0, 9.0};
  for (int start = 1; start <= 12; ++start) {
    for (int slowDown : {8, 11, 16}) {
      for (int stop : {1, 5, 12, start}) {
        for (double dt : frameTimes) {
          for (double at : answerAt) {
            RebateTurntable spin;
            spin.start(start, slowDown);
            bool told = false;
            int guard = 0;
            std::int64_t lastSteps = 0;
            bool done = false;
            while (!done && ++guard < 200000) {
              if (!told && spin.elapsed() >= at) {
                spin.setStopCell(stop);
                told = true;
                EXPECT_GE(spin.totalSteps(), 25);
              }
              done = spin.advance(dt) && told;
              EXPECT_GE(spin.stepsTaken(), lastSteps);
              lastSteps = spin.stepsTaken();
            }
            ASSERT_TRUE(done) << start << " " << slowDown << " " << stop << " " << dt << " " << at;
            EXPECT_EQ(spin.currentCell(), stop) << start << " " << slowDown << " " << stop << " " << dt << " " << at;
          }
        }
      }
    }
  }
}

TEST(RebateTurntableTest, AnAnswerDuringTheSpeedUpGivesThreeLaps) {
  for (int start = 1; start <= 12; ++start) {
    for (int stop = 1; stop <= 12; ++stop) {
      RebateTurntable spin;
      spin.start(start, 8);
      spin.setStopCell(stop);
      // The extremes are start 12 with stop 1, 36 - 11 = 25, and start 1 with stop 12, 36 + 11 =
      // 47.
      EXPECT_EQ(spin.totalSteps(), 36 + stop - start);
      EXPECT_GE(spin.totalSteps(), 25);
      EXPECT_LE(spin.totalSteps(), 47);
    }
  }
  // Later answers keep two laps ahead of the highlight.
  RebateTurntable spin;
  spin.start(3, 8);
  for (int i = 0; i < 600; ++i) spin.advance(1.0 / 60.0);
  const std::int64_t taken = spin.stepsTaken();
  spin.setStopCell(7);
  // Laps taken are rounded down: 100 steps would give 12 * (8 + 2) + 4 = 124. The way still ahead
  // is therefore 17 to 28 steps, depending on how far into a lap the highlight is.
  EXPECT_EQ(spin.totalSteps(), 12 * (taken / 12 + 2) + 7 - 3);
}

}  // namespace
}  // namespace mj
