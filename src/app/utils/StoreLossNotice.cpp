/*
 * Queues the texts the player must be told and shows them one at a time as toasts. Noting a file
 * records its path and may queue a text; a delayed check then takes the front text once two checks
 * in a row saw the same screen. At most one check is pending, and checks stop when the queue is
 * empty.
 */
#include "app/utils/StoreLossNotice.h"

#include <algorithm>

#include "app/utils/Log.h"

namespace mj {

StoreLossNotice& StoreLossNotice::instance() {
  static StoreLossNotice notice;
  return notice;
}

void StoreLossNotice::bind(Hooks hooks) {
  hooks_.shownScreen = hooks.shownScreen;
  hooks_.toast = hooks.toast;
  if (!waiting_.empty()) scheduleCheck(kCheckPeriod);
}

// A further loss joins a text still waiting; after that toast was shown, a new path queues the
// text again.
void StoreLossNotice::noteLoss(std::string_view path) {
  if (std::find(lost_.begin(), lost_.end(), path) != lost_.end()) return;
  lost_.emplace_back(path);
  print_app("StoreLossNotice - no good copy of \"%s\": its data is lost", std::string(path));
  wait(kText);
}

void StoreLossNotice::noteUnsaved(std::string_view path) {
  if (std::find(unsaved_.begin(), unsaved_.end(), path) != unsaved_.end()) return;
  const bool first = unsaved_.empty();
  unsaved_.emplace_back(path);
  print_app("StoreLossNotice - \"%s\" cannot be written: progress is not saved", std::string(path));
  if (first) wait(kUnsavedText);
}

void StoreLossNotice::wait(std::string_view text) {
  if (std::find(waiting_.begin(), waiting_.end(), text) != waiting_.end()) return;
  waiting_.push_back(text);
  scheduleCheck(kCheckPeriod);
}

void StoreLossNotice::reset() {
  // The weak pointer names the scheduler that took the task; if it is gone, there is nothing to
  // cancel.
  if (auto scheduler = checkScheduler_.lock()) scheduler->cancel(checkTask_);
  checkTask_ = DelayScheduler::kNoTask;
  checkScheduler_.reset();
  hooks_.shownScreen = nullptr;
  hooks_.toast = nullptr;
  lost_.clear();
  unsaved_.clear();
  waiting_.clear();
  seenScreen_ = nullptr;
}

void StoreLossNotice::scheduleCheck(double delay) {
  if (checkTask_ != DelayScheduler::kNoTask || !hooks_.shownScreen || !hooks_.toast) return;
  auto scheduler = delayScheduler();
  if (!scheduler) return;
  checkScheduler_ = scheduler;
  checkTask_ = scheduler->scheduleOnce(delay, [this] {
    // Cleared before check(), which could not schedule its successor while a task still counts as
    // pending.
    checkTask_ = DelayScheduler::kNoTask;
    check();
  });
}

void StoreLossNotice::check() {
  if (waiting_.empty()) return;
  const void* screen = hooks_.shownScreen ? hooks_.shownScreen() : nullptr;
  // A screen first seen at 0.5 s is told at 1.0 s if it still shows; a change or a gap starts the
  // wait over.
  if (!screen || screen != seenScreen_) {
    seenScreen_ = screen;
    scheduleCheck(kCheckPeriod);
    return;
  }
  const std::string_view text = waiting_.front();
  waiting_.erase(waiting_.begin());
  print_app("StoreLossNotice - told: %s", std::string(text));
  hooks_.toast(text, kToastSeconds);
  // The next notice once this toast has gone, on the screen then showing (this one, when it
  // stays); none left: the checks stop.
  if (!waiting_.empty()) {
    scheduleCheck(kToastSeconds);
  } else {
    // Forgotten so that a later notice again needs two sightings.
    seenScreen_ = nullptr;
  }
}

}  // namespace mj
