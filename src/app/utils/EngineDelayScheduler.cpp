/*
 * Turns each delayed task into a guarded one-shot engine timer.
 */
#include "app/utils/EngineDelayScheduler.h"

#include "app/utils/DebugTrace.h"

namespace mj {

// Ids cross unconverted; were the two values different, cancel() could skip a real timer.
static_assert(DelayScheduler::kNoTask == eng::kInvalidTimer, "both name the missing timer 0");

DelayScheduler::TaskId EngineDelayScheduler::scheduleOnce(double delaySeconds, std::function<void()> task) {
  if (!task) return kNoTask;
  return scheduler_->scheduleOnce(guardedTask(label_, std::move(task)), delaySeconds);
}

void EngineDelayScheduler::cancel(TaskId id) {
  if (id != kNoTask) scheduler_->unschedule(id);
}

}  // namespace mj
