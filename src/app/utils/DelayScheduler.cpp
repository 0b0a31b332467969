/*
 * Keeps the process's one scheduler in a function-local static, which the setter replaces and the
 * getter shares out.
 */
#include "app/utils/DelayScheduler.h"

namespace mj {
namespace {

std::shared_ptr<DelayScheduler>& bound() {
  static std::shared_ptr<DelayScheduler> scheduler;
  return scheduler;
}

}  // namespace

void setDelayScheduler(std::shared_ptr<DelayScheduler> scheduler) { bound() = std::move(scheduler); }

std::shared_ptr<DelayScheduler> delayScheduler() { return bound(); }

}  // namespace mj
