#pragma once
// "Run this once after d seconds, cancellable": what the delayed saves of the stores need from
// the engine's scheduler. Start-up binds the engine's scheduler here once; tests bind a manual
// scheduler whose clock they advance themselves. Tasks run on the frame-loop thread.

#include <cstdint>
#include <functional>
#include <memory>

namespace mj {

class DelayScheduler {
 public:
  using TaskId = std::uint64_t;
  static constexpr TaskId kNoTask = 0;

  virtual ~DelayScheduler() = default;
  // Runs `task` once, `delaySeconds` from now; returns an id other than kNoTask.
  virtual TaskId scheduleOnce(double delaySeconds, std::function<void()> task) = 0;
  // Drops a task that has not run yet; unknown or finished ids are ignored.
  virtual void cancel(TaskId id) = 0;
};

void setDelayScheduler(std::shared_ptr<DelayScheduler> scheduler);
// The bound scheduler, or nullptr before start-up bound one.
std::shared_ptr<DelayScheduler> delayScheduler();

}  // namespace mj
