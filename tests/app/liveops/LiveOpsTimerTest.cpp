#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "app/models/activity/LiveOpsTimer.h"
#include "app/utils/DelayScheduler.h"

namespace mj::liveopstest {
namespace {

// A scheduler the test runs by hand, counting what is asked of it.
class HandScheduler final : public DelayScheduler {
 public:
  TaskId scheduleOnce(double, std::function<void()> task) override {
    tasks[++last] = std::move(task);
    return last;
  }
  void cancel(TaskId id) override {
    ++cancels;
    tasks.erase(id);
  }
  // Runs every pending task once (the ones they schedule wait for the next call).
  void runPending() {
    auto due = std::move(tasks);
    tasks.clear();
    for (auto& [id, task] : due) task();
  }

  std::map<TaskId, std::function<void()>> tasks;
  TaskId last = 0;
  int cancels = 0;
};

class LiveOpsTimerTest : public ::testing::Test {
 protected:
  void SetUp() override { setDelayScheduler(scheduler); }
  void TearDown() override { setDelayScheduler(nullptr); }
  std::shared_ptr<HandScheduler> scheduler = std::make_shared<HandScheduler>();
};

TEST_F(LiveOpsTimerTest, TicksRepeatUntilStoppedAndAStopCancelsOnTheBoundScheduler) {
  liveops::RepeatingTimer timer;
  int ticks = 0;
  timer.start(180, [&] { ++ticks; });
  scheduler->runPending();
  scheduler->runPending();
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(scheduler->tasks.size(), 1u);
  timer.stop();
  EXPECT_EQ(scheduler->cancels, 1);
  EXPECT_TRUE(scheduler->tasks.empty());
  EXPECT_FALSE(timer.isRunning());
}

TEST_F(LiveOpsTimerTest, ATickLeftBehindByAStopNeverFiresIntoALaterStart) {
  liveops::RepeatingTimer timer;
  int ticks = 0;
  timer.start(60, [&] { ++ticks; });
  // Unbound for a moment: the stop cannot cancel, so the old tick stays pending.
  setDelayScheduler(nullptr);
  timer.stop();
  setDelayScheduler(scheduler);
  EXPECT_EQ(scheduler->cancels, 0);
  timer.start(60, [&] { ticks += 10; });
  ASSERT_EQ(scheduler->tasks.size(), 2u);
  scheduler->runPending();
  EXPECT_EQ(ticks, 10);
  EXPECT_EQ(scheduler->tasks.size(), 1u);  // only the new timer re-armed
}

TEST_F(LiveOpsTimerTest, DestroyingATimerNeverTouchesItsScheduler) {
  int ticks = 0;
  {
    liveops::RepeatingTimer timer;
    timer.start(180, [&] { ++ticks; });
  }
  // The scheduler may be gone by the time a manager is destroyed (process exit): nothing is
  // asked of it, and the pending tick is a no-op.
  EXPECT_EQ(scheduler->cancels, 0);
  scheduler->runPending();
  EXPECT_EQ(ticks, 0);
  EXPECT_TRUE(scheduler->tasks.empty());

  // Once unbound and released, a running timer's stop leaves the dead scheduler alone.
  std::weak_ptr<HandScheduler> weak = scheduler;
  liveops::RepeatingTimer timer;
  timer.start(180, [&] { ++ticks; });
  setDelayScheduler(nullptr);
  scheduler.reset();
  EXPECT_TRUE(weak.expired());
  timer.stop();
  EXPECT_FALSE(timer.isRunning());
}

}  // namespace
}  // namespace mj::liveopstest
