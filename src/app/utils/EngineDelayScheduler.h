#pragma once
// The stores' delayed saves on the engine's scheduler: each save is a one-shot timer of the
// frame loop, run through the error handler, so a save that fails is reported and the frame
// goes on.

#include <string>

#include "app/utils/DelayScheduler.h"
#include "engine/base/Scheduler.h"

namespace mj {

class EngineDelayScheduler final : public DelayScheduler {
 public:
  // `scheduler` must outlive this object (the director's scheduler lives for the process).
  explicit EngineDelayScheduler(eng::Scheduler& scheduler, std::string label = "delayed save")
      : scheduler_(&scheduler), label_(std::move(label)) {}

  TaskId scheduleOnce(double delaySeconds, std::function<void()> task) override;
  void cancel(TaskId id) override;

 private:
  eng::Scheduler* scheduler_ = nullptr;
  std::string label_;
};

}  // namespace mj
