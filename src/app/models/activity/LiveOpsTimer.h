#pragma once
// A repeating timer and a one-shot delay on the app's delay scheduler (the engine's scheduler
// in the running app, a manual one in tests), for managers that poll or defer work.
//
// The tick runs on the frame thread; it may stop (or restart) its own timer. Destroying the
// timer leaves its pending tick to run as a no-op: the scheduler may already be gone then (a
// manager destroyed at process exit outlives the engine's scheduler), so the destructor never
// touches it. The timer holds its scheduler weakly and only while that scheduler is bound does
// stop() cancel on it. Without a bound scheduler nothing starts (logged), so code that runs
// before start-up bound one simply has no timer.

#include <functional>
#include <memory>

#include "app/utils/DelayScheduler.h"

namespace mj::liveops {

class RepeatingTimer {
 public:
  RepeatingTimer() = default;
  ~RepeatingTimer();
  RepeatingTimer(const RepeatingTimer&) = delete;
  RepeatingTimer& operator=(const RepeatingTimer&) = delete;

  // Starts ticking every `interval` seconds; nothing when it runs already.
  void start(double interval, std::function<void()> tick);
  void stop();
  bool isRunning() const { return running_; }

 private:
  void arm();
  void fire();

  std::weak_ptr<DelayScheduler> scheduler_;
  DelayScheduler::TaskId task_ = DelayScheduler::kNoTask;
  double interval_ = 0;
  std::function<void()> tick_;
  bool running_ = false;
  std::shared_ptr<RepeatingTimer*> self_ = std::make_shared<RepeatingTimer*>(this);
};

// Runs `task` once after `delay` seconds unless `owner` has gone by then; false when no
// scheduler is bound (the task does not run).
bool runLater(double delay, std::weak_ptr<void> owner, std::function<void()> task);

}  // namespace mj::liveops
