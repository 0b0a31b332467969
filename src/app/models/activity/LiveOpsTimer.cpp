#include "app/models/activity/LiveOpsTimer.h"

#include "app/utils/Log.h"

namespace mj::liveops {

// The pending tick holds only the weak self token, which dies with this object.
RepeatingTimer::~RepeatingTimer() = default;

void RepeatingTimer::start(double interval, std::function<void()> tick) {
  if (running_) return;
  auto scheduler = delayScheduler();
  scheduler_ = scheduler;
  if (!scheduler) {
    print_manager("timer of %s s not started: no scheduler", interval);
    return;
  }
  interval_ = interval;
  tick_ = std::move(tick);
  running_ = true;
  arm();
}

void RepeatingTimer::stop() {
  running_ = false;
  // A scheduler that is no longer bound may be past its engine's life: its pending tick is a
  // no-op once the token below is renewed, so it is left alone.
  auto scheduler = scheduler_.lock();
  if (scheduler && scheduler == delayScheduler() && task_ != DelayScheduler::kNoTask) scheduler->cancel(task_);
  task_ = DelayScheduler::kNoTask;
  // Ticks armed before this stop must not fire into a later start.
  self_ = std::make_shared<RepeatingTimer*>(this);
}

void RepeatingTimer::arm() {
  auto scheduler = scheduler_.lock();
  if (!scheduler) {
    print_manager("timer of %s s stopped: its scheduler is gone", interval_);
    running_ = false;
    return;
  }
  std::weak_ptr<RepeatingTimer*> weak = self_;
  task_ = scheduler->scheduleOnce(interval_, [weak] {
    if (auto alive = weak.lock()) (*alive)->fire();
  });
}

void RepeatingTimer::fire() {
  task_ = DelayScheduler::kNoTask;
  // The tick may stop this timer, or stop and start it again (which arms it itself).
  auto tick = tick_;
  if (tick) tick();
  if (running_ && task_ == DelayScheduler::kNoTask) arm();
}

bool runLater(double delay, std::weak_ptr<void> owner, std::function<void()> task) {
  auto scheduler = delayScheduler();
  if (!scheduler) return false;
  scheduler->scheduleOnce(delay, [owner = std::move(owner), task = std::move(task)] {
    if (!owner.expired()) task();
  });
  return true;
}

}  // namespace mj::liveops
