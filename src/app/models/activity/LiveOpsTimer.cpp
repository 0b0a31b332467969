#include "app/models/activity/LiveOpsTimer.h"

#include "app/utils/Log.h"

namespace mj::liveops {

RepeatingTimer::~RepeatingTimer() { stop(); }

void RepeatingTimer::start(double interval, std::function<void()> tick) {
  if (running_) return;
  scheduler_ = delayScheduler();
  if (!scheduler_) {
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
  if (scheduler_ && task_ != DelayScheduler::kNoTask) scheduler_->cancel(task_);
  task_ = DelayScheduler::kNoTask;
}

void RepeatingTimer::arm() {
  std::weak_ptr<RepeatingTimer*> weak = self_;
  task_ = scheduler_->scheduleOnce(interval_, [weak] {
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
