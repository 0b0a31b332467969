#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "EngineFixture.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/Node.h"

namespace engtest {
namespace {

using eng::Scheduler;

// The scheduler alone (no director), driven frame by frame.
struct Clock {
  Scheduler scheduler;
  void frame(double dt) {
    scheduler.beginFrame();
    scheduler.update(dt);
  }
  void frames(int n, double dt = kFrame) {
    for (int i = 0; i < n; ++i) frame(dt);
  }
};

TEST(Scheduler, ThreeFramesOfASixtiethReachFiftyMilliseconds) {
  Clock clock;
  std::vector<std::uint64_t> firedOn;
  clock.scheduler.schedule([&](float) { firedOn.push_back(clock.scheduler.frame()); }, 0.05);
  clock.frames(12);
  ASSERT_EQ(firedOn.size(), 4u);
  EXPECT_EQ(firedOn, (std::vector<std::uint64_t>{3, 6, 9, 12}));
}

TEST(Scheduler, FiresAtMostOncePerFrameAndDropsTheBacklog) {
  Clock clock;
  int calls = 0;
  float lastDt = 0.0f;
  clock.scheduler.schedule(
      [&](float dt) {
        ++calls;
        lastDt = dt;
      },
      0.05);
  clock.frame(1.0);  // a one-second stall
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(lastDt, 1.0f, 1e-6);
  // Less than one period carries over, so the next call is not a whole period late.
  clock.frame(0.03);
  EXPECT_EQ(calls, 1);
  clock.frame(0.03);
  EXPECT_EQ(calls, 2);
}

TEST(Scheduler, RemainderCarriesOverBetweenPeriods) {
  Clock clock;
  int calls = 0;
  clock.scheduler.schedule([&](float) { ++calls; }, 0.02);
  // 1/60 frames: 0.0167, 0.0333 (fire, 0.0133 left), 0.03 (fire, 0.01 left), 0.0267 (fire) ...
  clock.frames(60);
  // One second holds 50 periods, and carrying the remainder loses none of them.
  EXPECT_EQ(calls, 50);
}

TEST(Scheduler, DelayRepeatCountAndOnce) {
  struct Case {
    const char* what;
    double interval;
    std::uint32_t times;
    double delay;
    std::vector<std::uint64_t> frames;  // frames with a call, within 20 frames of 0.1 s
  };
  const Case cases[] = {
      {"interval only", 0.5, eng::kRepeatForever, 0.0, {5, 10, 15, 20}},
      {"delay then interval", 0.5, eng::kRepeatForever, 0.3, {3, 8, 13, 18}},
      {"three calls", 0.2, 3, 0.0, {2, 4, 6}},
      {"every frame, twice", 0.0, 2, 0.0, {1, 2}},
      {"once after delay", 0.0, 1, 1.2, {12}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Clock clock;
    std::vector<std::uint64_t> got;
    const auto id =
        clock.scheduler.schedule([&](float) { got.push_back(clock.scheduler.frame()); }, c.interval, c.times, c.delay);
    clock.frames(20, 0.1);
    EXPECT_EQ(got, c.frames);
    EXPECT_EQ(clock.scheduler.isScheduled(id), c.times == eng::kRepeatForever);
  }
}

TEST(Scheduler, ScheduledDuringAFrameStartsWithTheNextFrame) {
  Clock clock;
  std::vector<std::uint64_t> inner;
  clock.scheduler.schedule(
      [&](float) { clock.scheduler.schedule([&](float) { inner.push_back(clock.scheduler.frame()); }, 0.0, 1); }, 0.0,
      1);
  clock.frames(3);
  EXPECT_EQ(inner, (std::vector<std::uint64_t>{2}));
}

// Timers made while the timers are being stepped wait aside until the step ends; meanwhile their
// handles already work, and once they join the others they run in the order they were made,
// after every timer made before them.
TEST(Scheduler, TimersMadeDuringAFrameKeepTheirHandlesAndOrder) {
  Clock clock;
  std::vector<int> order;
  std::vector<eng::TimerId> made;
  bool madeThem = false;
  clock.scheduler.schedule(
      [&](float) {
        order.push_back(-1);
        if (std::exchange(madeThem, true)) return;
        // Enough of them that the list they wait in grows while they are made.
        for (int i = 0; i < 40; ++i) {
          made.push_back(
              clock.scheduler.schedule([&order, i](float) { order.push_back(i); }, 0.0, 1, i % 2 == 0 ? 0.0 : 0.1));
        }
        EXPECT_TRUE(clock.scheduler.isScheduled(made[3]));
        EXPECT_TRUE(clock.scheduler.unschedule(made[4]));
        EXPECT_FALSE(clock.scheduler.isScheduled(made[4]));
      },
      0.0);
  clock.frame(0.05);
  EXPECT_EQ(order, (std::vector<int>{-1}));
  ASSERT_EQ(made.size(), 40u);
  EXPECT_TRUE(std::is_sorted(made.begin(), made.end()));
  EXPECT_EQ(clock.scheduler.timerCount(), 40u);
  order.clear();
  // Next frame the ones without a delay run; the others wait their 0.1 s, which two frames of
  // 0.05 s give them.
  clock.frame(0.05);
  std::vector<int> want{-1};
  for (int i = 0; i < 40; i += 2) {
    if (i != 4) want.push_back(i);
  }
  EXPECT_EQ(order, want);
  order.clear();
  clock.frame(0.05);
  want = {-1};
  for (int i = 1; i < 40; i += 2) want.push_back(i);
  EXPECT_EQ(order, want);
  EXPECT_EQ(clock.scheduler.timerCount(), 1u);
}

// During a step the timers it made wait apart from the others; a handle finds its timer in
// either place, and after the step (the old timers all done) the new ones run on in order with
// the timers made after them.
TEST(Scheduler, HandlesFindTheirTimersWhileTheNewOnesWait) {
  Clock clock;
  Scheduler& s = clock.scheduler;
  std::vector<int> calls;
  const eng::TimerId old = s.schedule([&](float) { calls.push_back(0); }, 0.0);
  const eng::TimerId ended = s.schedule([&](float) { calls.push_back(1); }, 0.0, 1);
  eng::TimerId made = eng::kInvalidTimer;
  eng::TimerId madeLater = eng::kInvalidTimer;
  s.scheduleOnce(
      [&] {
        made = s.schedule([&](float) { calls.push_back(2); }, 0.0);
        madeLater = s.schedule([&](float) { calls.push_back(3); }, 0.0, 1);
        struct Case {
          const char* what;
          eng::TimerId id;
          bool scheduled;
        };
        const Case cases[] = {
            {"an older timer", old, true},
            {"an older timer done this frame", ended, false},
            {"a timer made in this step", made, true},
            {"the next timer made in it", madeLater, true},
            {"an id not made yet", madeLater + 1, false},
            {"no timer", eng::kInvalidTimer, false},
        };
        for (const Case& c : cases) EXPECT_EQ(s.isScheduled(c.id), c.scheduled) << c.what;
        EXPECT_TRUE(s.unschedule(old));
        EXPECT_FALSE(s.isScheduled(old));
        EXPECT_FALSE(s.unschedule(old));
        EXPECT_TRUE(s.isScheduled(made)) << "stopping an older timer leaves the new ones";
      },
      0.0);
  clock.frame(kFrame);
  EXPECT_EQ(calls, (std::vector<int>{0, 1}));
  EXPECT_EQ(s.timerCount(), 2u);
  EXPECT_TRUE(s.isScheduled(made));
  EXPECT_TRUE(s.isScheduled(madeLater));
  const eng::TimerId between = s.schedule([&](float) { calls.push_back(4); }, 0.0, 1);
  clock.frame(kFrame);
  EXPECT_EQ(calls, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_FALSE(s.isScheduled(madeLater));
  EXPECT_FALSE(s.isScheduled(between));
  EXPECT_TRUE(s.unschedule(made));
  EXPECT_EQ(s.timerCount(), 0u);
}

TEST(Scheduler, UnscheduleFromInsideACallbackAndByHandle) {
  Clock clock;
  int a = 0, b = 0;
  eng::TimerId first = eng::kInvalidTimer;
  first = clock.scheduler.schedule(
      [&](float) {
        ++a;
        clock.scheduler.unschedule(first);
      },
      0.0);
  const auto second = clock.scheduler.schedule([&](float) { ++b; }, 0.0);
  clock.frames(3);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 3);
  EXPECT_TRUE(clock.scheduler.unschedule(second));
  EXPECT_FALSE(clock.scheduler.unschedule(second));
  clock.frames(2);
  EXPECT_EQ(b, 3);
  EXPECT_EQ(clock.scheduler.timerCount(), 0u);
}

TEST(Scheduler, NextFrameCallsRunOnceAtTheStartOfTheNextStep) {
  Clock clock;
  std::vector<int> order;
  clock.scheduler.schedule([&](float) { order.push_back(2); }, 0.0, 1);
  clock.scheduler.performInNextFrame([&] { order.push_back(1); });
  clock.frames(2);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

class NodeTimerTest : public EngineTest {};

TEST_F(NodeTimerTest, NodeTimersPauseWithTheNodeAndDieWithIt) {
  auto node = eng::Node::create();
  int calls = 0;
  node->scheduleTimer([&](float) { ++calls; }, 0.0);
  frames(3);
  EXPECT_EQ(calls, 0) << "a node outside the running scene does not tick";
  scene().addChild(node);
  frames(3);
  EXPECT_EQ(calls, 3);
  node->pauseSchedulerAndActions();
  frames(2);
  EXPECT_EQ(calls, 3);
  node->resumeSchedulerAndActions();
  frames(1);
  EXPECT_EQ(calls, 4);
  node->removeFromParent(false);
  frames(2);
  EXPECT_EQ(calls, 4);
  scene().addChild(node);
  frames(1);
  EXPECT_EQ(calls, 5) << "exit without cleanup keeps the timer";
  std::weak_ptr<eng::Node> weak = node;
  node->removeFromParent();
  node.reset();
  EXPECT_TRUE(weak.expired());
  frames(2);
  EXPECT_EQ(calls, 5);
  EXPECT_EQ(director().scheduler().timerCount(), 0u);
}

TEST_F(NodeTimerTest, GlobalTimersNeedNoNode) {
  int saves = 0;
  director().scheduler().scheduleOnce([&] { ++saves; }, 0.1);
  frames(5);
  EXPECT_EQ(saves, 0);
  frames(1);
  EXPECT_EQ(saves, 1);
  frames(10);
  EXPECT_EQ(saves, 1);
}

TEST_F(NodeTimerTest, PausedDirectorRunsNoTimers) {
  int calls = 0;
  director().scheduler().schedule([&](float) { ++calls; }, 0.0);
  director().pause();
  EXPECT_TRUE(director().isPaused());
  frames(3);
  EXPECT_EQ(calls, 0);
  director().resume();
  frames(1);
  EXPECT_EQ(calls, 1);
}

// A loop that jumps straight to the frame of the next due call sees the same calls, on the same
// frames, as one that runs every frame: timers of several periods and delays, a timer that
// schedules another from its call, and one that is cancelled on the way.
TEST(Scheduler, JumpingToTheNextCallGivesTheCallsOfEveryFrame) {
  struct Call {
    long frame;
    int timer;
    bool operator==(const Call&) const = default;
  };
  auto play = [](bool jump) {
    Clock clock;
    long frame = 0;
    std::vector<Call> calls;
    Scheduler& s = clock.scheduler;
    s.schedule([&](float) { calls.push_back({frame, 1}); }, 0.05);
    s.schedule([&](float) { calls.push_back({frame, 2}); }, 0.3, 4, 0.2);
    s.scheduleOnce(
        [&] {
          calls.push_back({frame, 3});
          s.scheduleOnce([&] { calls.push_back({frame, 4}); }, 0.7);
        },
        1.0);
    const eng::TimerId cancelled = s.schedule([&](float) { calls.push_back({frame, 5}); }, 0.45);
    s.scheduleOnce([&] { s.unschedule(cancelled); }, 1.4);
    while (frame < 200) {
      long frames = 1;
      if (jump) {
        const std::optional<double> lacking = s.timeUntilNextCall();
        frames = lacking ? std::max(1L, static_cast<long>(std::ceil((*lacking - eng::kTimeEpsilon) / kFrame))) : 200;
        frames = std::min(frames, 200 - frame);
      }
      frame += frames;
      clock.frame(kFrame * static_cast<double>(frames));
    }
    return calls;
  };
  const std::vector<Call> everyFrame = play(false);
  ASSERT_GT(everyFrame.size(), 60u);
  EXPECT_EQ(play(true), everyFrame);
}

TEST(Scheduler, TimeUntilNextCall) {
  Clock clock;
  Scheduler& s = clock.scheduler;
  EXPECT_FALSE(s.timeUntilNextCall().has_value());
  const eng::TimerId slow = s.schedule([](float) {}, 2.0, eng::kRepeatForever, 0.5);
  ASSERT_TRUE(s.timeUntilNextCall().has_value());
  EXPECT_DOUBLE_EQ(*s.timeUntilNextCall(), 0.5);
  clock.frames(6);
  EXPECT_NEAR(*s.timeUntilNextCall(), 0.4, 1e-9);
  // A per-frame update or a next-frame call runs whatever the frame's length.
  const eng::TimerId perFrame = s.schedule([](float) {}, 0.0);
  EXPECT_DOUBLE_EQ(*s.timeUntilNextCall(), 0.0);
  s.unschedule(perFrame);
  s.performInNextFrame([] {});
  EXPECT_DOUBLE_EQ(*s.timeUntilNextCall(), 0.0);
  clock.frame(kFrame);
  s.unschedule(slow);
  EXPECT_FALSE(s.timeUntilNextCall().has_value());
}

// Asked during a step, the wait counts the timers the step's calls made, which have not yet
// joined the others, and leaves out the ones they stopped.
TEST(Scheduler, TimeUntilNextCallAskedDuringAStepCountsTheTimersMadeInIt) {
  Clock clock;
  Scheduler& s = clock.scheduler;
  s.schedule([](float) {}, 3.0);
  std::vector<double> asked;
  s.scheduleOnce(
      [&] {
        asked.push_back(s.timeUntilNextCall().value_or(-1));
        s.scheduleOnce([] {}, 0.25);
        asked.push_back(s.timeUntilNextCall().value_or(-1));
        const eng::TimerId stopped = s.scheduleOnce([] {}, 0.1);
        asked.push_back(s.timeUntilNextCall().value_or(-1));
        s.unschedule(stopped);
        asked.push_back(s.timeUntilNextCall().value_or(-1));
      },
      1.0);
  clock.frame(1.0);
  ASSERT_EQ(asked.size(), 4u);
  EXPECT_NEAR(asked[0], 2.0, 1e-9) << "the repeating timer alone";
  EXPECT_NEAR(asked[1], 0.25, 1e-9);
  EXPECT_NEAR(asked[2], 0.1, 1e-9);
  EXPECT_NEAR(asked[3], 0.25, 1e-9);
  EXPECT_NEAR(s.timeUntilNextCall().value_or(-1), 0.25, 1e-9) << "after the step, with the new timers joined";
}

// The wait after a step reflects whatever the step's calls and the code between steps did to the
// timers: a call that stops a timer the step has already passed, one that stops a later timer or
// itself, a timer made or stopped between steps.
TEST(Scheduler, TimeUntilNextCallAfterAStepSeesEveryTimerStoppedOrMade) {
  struct Case {
    const char* what;
    double earlyInterval;  // a repeating timer made first
    double stopperDelay;   // a one-shot made second, which stops `stops`
    int stops;             // 0 none, 1 the first timer, 3 the third timer
    double lateInterval;   // a repeating timer made third
    std::optional<double> expected;
  };
  const std::vector<Case> cases{
      {"nothing stopped: the soonest lack", 2.0, 0.5, 0, 0.7, 0.2},
      {"an earlier timer stopped by a later one's call", 2.0, 0.5, 1, 3.0, 2.5},
      {"a later timer stopped before its turn", 2.0, 0.5, 3, 0.7, 1.5},
      {"both others stopped", 2.0, 0.5, 1, 0.0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Clock clock;
    Scheduler& s = clock.scheduler;
    const eng::TimerId early = s.schedule([](float) {}, c.earlyInterval);
    eng::TimerId late = eng::kInvalidTimer;
    s.scheduleOnce(
        [&] {
          if (c.stops == 1 || c.lateInterval == 0.0) s.unschedule(early);
          if (c.stops == 3 || c.lateInterval == 0.0) s.unschedule(late);
        },
        c.stopperDelay);
    late = s.schedule([](float) {}, c.lateInterval == 0.0 ? 9.0 : c.lateInterval);
    clock.frame(c.stopperDelay);
    const std::optional<double> wait = s.timeUntilNextCall();
    ASSERT_EQ(wait.has_value(), c.expected.has_value());
    if (wait) { EXPECT_NEAR(*wait, *c.expected, 1e-9); }
  }

  {
    // A timer made in a step and stopped in the same step is neither kept nor waited for.
    Clock clock;
    Scheduler& s = clock.scheduler;
    s.schedule([](float) {}, 2.0);
    s.scheduleOnce([&] { s.unschedule(s.schedule([](float) {}, 0.1)); }, 0.5);
    clock.frame(0.5);
    EXPECT_EQ(s.timerCount(), 1u);
    EXPECT_NEAR(s.timeUntilNextCall().value_or(-1), 1.5, 1e-9);
  }

  // Between steps.
  Clock clock;
  Scheduler& s = clock.scheduler;
  const eng::TimerId soon = s.schedule([](float) {}, 0.3);
  s.schedule([](float) {}, 1.0);
  clock.frame(0.1);
  EXPECT_NEAR(s.timeUntilNextCall().value_or(-1), 0.2, 1e-9);
  const eng::TimerId sooner = s.scheduleOnce([] {}, 0.05);
  EXPECT_NEAR(s.timeUntilNextCall().value_or(-1), 0.05, 1e-9) << "a timer made after the step";
  s.unschedule(sooner);
  s.unschedule(soon);
  EXPECT_NEAR(s.timeUntilNextCall().value_or(-1), 0.9, 1e-9) << "timers stopped after the step";
  clock.frame(0.1);
  EXPECT_NEAR(s.timeUntilNextCall().value_or(-1), 0.8, 1e-9);
  s.unscheduleAll();
  EXPECT_FALSE(s.timeUntilNextCall().has_value());
}

// The wait as a plain number is the optional one (never: kNever; due: 0 or less) after every kind
// of step: one where a repeating timer alone ran, one whose call ended its timer and made the
// next, one that made a timer between the start of the frame and the step (it gets no time from
// that frame), one that stopped a timer, and between steps.
TEST(Scheduler, SecondsToNextCallIsTheWaitTimeUntilNextCallGives) {
  struct Case {
    const char* what;
    std::function<void(Clock&)> play;
    std::optional<double> expected;
  };
  const std::vector<Case> cases{
      {"no timer", [](Clock&) {}, std::nullopt},
      {"a repeating timer alone, stepped",
       [](Clock& c) {
         c.scheduler.schedule([](float) {}, 0.05);
         c.frames(4);  // called on the third frame, one frame into the next period
       },
       0.05 - kFrame},
      {"a one-shot whose call made the next",
       [](Clock& c) {
         Scheduler& s = c.scheduler;
         s.scheduleOnce([&s] { s.scheduleOnce([] {}, 0.4); }, 0.1);
         c.frame(0.1);
       },
       0.4},
      {"a timer made after the frame began and before its step",
       [](Clock& c) {
         c.scheduler.schedule([](float) {}, 1.0);
         c.scheduler.beginFrame();
         c.scheduler.schedule([](float) {}, 0.3);
         c.scheduler.update(0.2);
       },
       0.3},
      {"a timer stopped by another's call",
       [](Clock& c) {
         Scheduler& s = c.scheduler;
         const eng::TimerId soon = s.schedule([](float) {}, 0.5);
         s.schedule([](float) {}, 2.0);
         s.scheduleOnce([&s, soon] { s.unschedule(soon); }, 0.25);
         c.frame(0.25);
       },
       1.75},
      {"every timer ended",
       [](Clock& c) {
         c.scheduler.schedule([](float) {}, 0.1, 2);
         c.frames(2, 0.1);
       },
       std::nullopt},
      {"a per-frame update",
       [](Clock& c) {
         c.scheduler.schedule([](float) {}, 0.0);
         c.frame(kFrame);
       },
       0.0},
      {"a next-frame call asked for between steps",
       [](Clock& c) {
         c.scheduler.schedule([](float) {}, 3.0);
         c.frame(kFrame);
         c.scheduler.performInNextFrame([] {});
       },
       0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Clock clock;
    c.play(clock);
    const std::optional<double> wait = clock.scheduler.timeUntilNextCall();
    const double seconds = clock.scheduler.secondsToNextCall();
    ASSERT_EQ(wait.has_value(), c.expected.has_value());
    if (!c.expected) {
      EXPECT_EQ(seconds, Scheduler::kNever);
      continue;
    }
    EXPECT_NEAR(*wait, *c.expected, 1e-9);
    if (*c.expected > 0.0) {
      EXPECT_NEAR(seconds, *c.expected, 1e-9);
    } else {
      EXPECT_LE(seconds, 0.0);
    }
  }
}

// A node's timer counts only while its node runs, which can change between steps without the
// scheduler being told.
TEST_F(NodeTimerTest, TimeUntilNextCallLeavesOutTheTimersOfANodePausedAfterTheStep) {
  Scheduler& s = director().scheduler();
  s.schedule([](float) {}, 5.0);
  frames(1);
  // Whatever else the director keeps, with the global timer.
  const std::optional<double> withoutNode = s.timeUntilNextCall();
  ASSERT_TRUE(withoutNode.has_value());
  auto node = eng::Node::create();
  scene().addChild(node);
  node->scheduleTimer([](float) {}, 0.2);
  frames(1);
  const std::optional<double> running = s.timeUntilNextCall();
  ASSERT_TRUE(running.has_value());
  EXPECT_LE(*running, 0.2 - kFrame + 1e-9);
  node->pauseSchedulerAndActions();
  const std::optional<double> paused = s.timeUntilNextCall();
  ASSERT_TRUE(paused.has_value());
  EXPECT_NEAR(*paused, std::max(0.0, *withoutNode - kFrame), 1e-9) << "the paused node's timer is left out";
}

}  // namespace
}  // namespace engtest
