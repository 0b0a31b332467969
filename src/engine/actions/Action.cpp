/*
 * Turns accumulated frame time into progress for interval actions and latches completion once that
 * progress reaches 1.
 */
#include "engine/actions/Action.h"

#include <algorithm>

#include "engine/base/Scheduler.h"

namespace eng {

ActionInterval::ActionInterval(double duration) { duration_ = std::max(0.0, duration); }

void ActionInterval::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  elapsed_ = 0.0;
  finished_ = false;
}

void ActionInterval::step(double dt) {
  elapsed_ += dt;
  double t = 1.0;
  // A duration of about zero skips the division, so such an action finishes on its first step.
  if (duration_ > kTimeEpsilon && elapsed_ + kTimeEpsilon < duration_) t = std::max(0.0, elapsed_ / duration_);
  if (t >= 1.0) finished_ = true;
  update(t);
}

bool ActionInterval::isDone() const { return finished_; }

}  // namespace eng
