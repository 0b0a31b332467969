#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Scheduler.h"
#include "engine/base/TimerCallback.h"

namespace engtest {
namespace {

using eng::TimerCallback;

TEST(TimerCallback, EmptyCallablesGiveAnEmptyCallback) {
  void (*none)(float) = nullptr;
  EXPECT_FALSE(TimerCallback(none));
  EXPECT_FALSE(TimerCallback(std::function<void(float)>()));
  EXPECT_FALSE(TimerCallback(nullptr));
  EXPECT_FALSE(TimerCallback());
  // A lambda without captures converts to a function pointer, which is never null.
  EXPECT_TRUE(TimerCallback([](float) {}));

  // The scheduler refuses an empty callable, as it did when callbacks were std::function.
  eng::Scheduler scheduler;
  EXPECT_EQ(scheduler.schedule(std::function<void(float)>(), 0.1), eng::kInvalidTimer);
  EXPECT_EQ(scheduler.timerCount(), 0u);
}

TEST(TimerCallback, ASmallCallableIsHeldInPlaceAndALargeOneOnTheHeap) {
  auto owner = std::make_shared<int>(0);
  std::weak_ptr<int> weak = owner;
  int calls = 0;
  TimerCallback small([weak, &calls](float) { calls += weak.expired() ? 0 : 1; });
  EXPECT_TRUE(small.isHeldInPlace());
  // The widest the computer players set: their owner and table held weakly, a move, two numbers.
  std::shared_ptr<int> move = owner;
  std::int64_t who = 3, number = 12;
  TimerCallback wide([weak, who, weak2 = weak, move, number, &calls](float) {
    if (!weak.expired() && !weak2.expired() && move) calls += static_cast<int>(who + number);
  });
  EXPECT_FALSE(wide.isHeldInPlace()) << "a reference more than fits";
  TimerCallback fits([weak, who, weak2 = weak, move, number](float) {
    if (!weak.expired() && !weak2.expired() && move) *move = static_cast<int>(who + number);
  });
  EXPECT_TRUE(fits.isHeldInPlace());
  fits(0.f);
  EXPECT_EQ(*owner, 15);

  std::array<double, 16> big{};
  big[15] = 2.5;
  double sum = 0;
  TimerCallback large([big, &sum](float dt) { sum += big[15] * dt; });
  EXPECT_TRUE(static_cast<bool>(large));
  EXPECT_FALSE(large.isHeldInPlace());

  small(0.f);
  large(2.f);
  EXPECT_EQ(calls, 1);
  EXPECT_DOUBLE_EQ(sum, 5.0);
}

TEST(TimerCallback, MovingHandsTheCallableOverAndEachCaptureIsReleasedOnce) {
  // Each capture holds a reference; the count tells how many live copies there are.
  auto token = std::make_shared<int>(7);
  std::vector<int> seen;
  for (bool large : {false, true}) {
    seen.clear();
    TimerCallback first;
    if (large) {
      std::array<char, 80> pad{};
      first = TimerCallback([token, pad, &seen](float) { seen.push_back(*token + pad[0]); });
    } else {
      first = TimerCallback([token, &seen](float) { seen.push_back(*token); });
    }
    EXPECT_EQ(token.use_count(), 2) << "large " << large;
    TimerCallback second(std::move(first));
    EXPECT_FALSE(first);  // NOLINT(bugprone-use-after-move): a moved-from callback is empty
    EXPECT_EQ(token.use_count(), 2);
    TimerCallback third;
    third = std::move(second);
    EXPECT_FALSE(second);  // NOLINT(bugprone-use-after-move)
    third(0.f);
    EXPECT_EQ(seen, std::vector<int>{7});
    // Assigning over a held callable releases it.
    third = TimerCallback([](float) {});
    EXPECT_EQ(token.use_count(), 1) << "large " << large;
  }
}

TEST(TimerCallback, AMutableCallableKeepsItsStateBetweenCalls) {
  std::vector<int> seen;
  TimerCallback counter([n = 0, &seen](float) mutable { seen.push_back(++n); });
  const TimerCallback& asConst = counter;
  asConst(0.f);
  asConst(0.f);
  counter(0.f);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST(TimerCallback, TimersKeepTheirCallablesWhileTheSchedulerMovesThem) {
  // Timers set during a step wait aside and join the list afterwards; the list grows and
  // compacts. Every callable must survive those moves with its captures intact.
  eng::Scheduler scheduler;
  auto token = std::make_shared<int>(0);
  std::vector<int> fired;
  for (int i = 0; i < 40; ++i) {
    scheduler.schedule(
        [i, token, &fired, &scheduler](float) {
          fired.push_back(i);
          if (i % 4 == 0) scheduler.schedule([i, token, &fired](float) { fired.push_back(100 + i); }, 0.0, 1);
        },
        0.0, 1);
  }
  EXPECT_EQ(token.use_count(), 41);
  for (int frame = 0; frame < 3; ++frame) {
    scheduler.beginFrame();
    scheduler.update(1.0 / 60);
  }
  ASSERT_EQ(fired.size(), 50u);
  for (int i = 0; i < 40; ++i) EXPECT_EQ(fired[i], i);
  for (int k = 0; k < 10; ++k) EXPECT_EQ(fired[40 + k], 100 + 4 * k);
  EXPECT_EQ(scheduler.timerCount(), 0u);
  EXPECT_EQ(token.use_count(), 1);
}

}  // namespace
}  // namespace engtest
