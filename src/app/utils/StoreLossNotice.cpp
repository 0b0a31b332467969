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
  if (pending_) scheduleCheck();
}

void StoreLossNotice::noteLoss(std::string_view path) {
  if (std::find(lost_.begin(), lost_.end(), path) != lost_.end()) return;
  lost_.emplace_back(path);
  print_app("StoreLossNotice - no good copy of \"%s\": its data is lost", std::string(path));
  if (pending_) return;
  pending_ = true;
  scheduleCheck();
}

void StoreLossNotice::reset() {
  if (auto scheduler = checkScheduler_.lock()) scheduler->cancel(checkTask_);
  checkTask_ = DelayScheduler::kNoTask;
  checkScheduler_.reset();
  hooks_.shownScreen = nullptr;
  hooks_.toast = nullptr;
  lost_.clear();
  pending_ = false;
  seenScreen_ = nullptr;
}

void StoreLossNotice::scheduleCheck() {
  if (checkTask_ != DelayScheduler::kNoTask || !hooks_.shownScreen || !hooks_.toast) return;
  auto scheduler = delayScheduler();
  if (!scheduler) return;
  checkScheduler_ = scheduler;
  checkTask_ = scheduler->scheduleOnce(kCheckPeriod, [this] {
    checkTask_ = DelayScheduler::kNoTask;
    check();
  });
}

void StoreLossNotice::check() {
  if (!pending_) return;
  const void* screen = hooks_.shownScreen ? hooks_.shownScreen() : nullptr;
  if (screen && screen == seenScreen_) {
    pending_ = false;
    seenScreen_ = nullptr;
    hooks_.toast(kText, kToastSeconds);
    return;
  }
  seenScreen_ = screen;
  scheduleCheck();
}

}  // namespace mj
