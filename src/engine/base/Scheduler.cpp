#include "engine/base/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/base/CallbackGuard.h"
#include "engine/nodes/Node.h"

namespace eng {

namespace {

// A timer without an owner always receives time; one with an owner while the owner is running
// and not paused. No reference is taken: the owner is only looked at, on the one thread.
bool receivesTime(bool owned, const std::weak_ptr<Node>& owner) {
  if (!owned) return true;
  if (owner.expired()) return false;
  const Node* node = owner.lock().get();
  return node->isRunning() && !node->isSchedulerPaused();
}

}  // namespace

// Inline: the body of each way to schedule.
inline Scheduler::Timer& Scheduler::add(Callback&& callback, double interval, std::uint32_t times, double delay) {
  forgetNextCall();
  return (updating_ ? pending_ : timers_)
      .emplace_back(nextId_++, std::move(callback), std::max(0.0, interval), std::max(0.0, delay), times, frame_);
}

TimerId Scheduler::schedule(Callback&& callback, double interval, std::uint32_t times, double delay) {
  if (!callback || times == 0) return kInvalidTimer;
  return add(std::move(callback), interval, times, delay).id;
}

TimerId Scheduler::scheduleOnce(std::function<void()> callback, double delay) {
  if (!callback) return kInvalidTimer;
  // A one-shot timer waits its delay as its only interval.
  return schedule([cb = std::move(callback)](float) { cb(); }, delay, 1, 0.0);
}

TimerId Scheduler::scheduleForNode(Node& owner, Callback&& callback, double interval, std::uint32_t times,
                                   double delay) {
  std::weak_ptr<Node> handle = owner.weak_from_this();
  if (handle.expired() || !callback || times == 0) return kInvalidTimer;
  Timer& t = add(std::move(callback), interval, times, delay);
  t.owned = true;
  t.ownerId = owner.getId();
  t.owner = std::move(handle);
  return t.id;
}

Scheduler::Timer* Scheduler::find(TimerId id) {
  return const_cast<Timer*>(static_cast<const Scheduler*>(this)->find(id));
}

const Scheduler::Timer* Scheduler::find(TimerId id) const {
  // Every pending timer was made after every stepped one, so the id tells the one list to look in.
  const std::vector<Timer>& list = !pending_.empty() && id >= pending_.front().id ? pending_ : timers_;
  auto it = std::lower_bound(list.begin(), list.end(), id, [](const Timer& t, TimerId key) { return t.id < key; });
  if (it != list.end() && it->id == id && !it->dead) return &*it;
  return nullptr;
}

bool Scheduler::unschedule(TimerId id) {
  Timer* t = find(id);
  if (!t) return false;
  t->dead = true;
  needsCompaction_ = true;
  forgetNextCall();
  return true;
}

bool Scheduler::isScheduled(TimerId id) const { return find(id) != nullptr; }

void Scheduler::unscheduleAllForNode(std::uint64_t nodeId) {
  forgetNextCall();
  for (std::vector<Timer>* list : {&timers_, &pending_}) {
    for (Timer& t : *list) {
      if (t.owned && t.ownerId == nodeId && !t.dead) {
        t.dead = true;
        needsCompaction_ = true;
      }
    }
  }
}

void Scheduler::unscheduleAll() {
  for (std::vector<Timer>* list : {&timers_, &pending_}) {
    for (Timer& t : *list) t.dead = true;
  }
  needsCompaction_ = true;
  nextFrame_.clear();
  forgetNextCall();
}

void Scheduler::performInNextFrame(std::function<void()> call) {
  if (call) nextFrame_.push_back(std::move(call));
}

std::size_t Scheduler::timerCount() const {
  std::size_t n = 0;
  for (const std::vector<Timer>* list : {&timers_, &pending_}) {
    for (const Timer& t : *list) n += t.dead ? 0 : 1;
  }
  return n;
}

std::optional<double> Scheduler::timeUntilNextCall() const {
  const double wait = secondsToNextCall();
  if (wait == kNever) return std::nullopt;
  return std::max(0.0, wait);
}

double Scheduler::waitOfTimers() const {
  // Over the few timers a table keeps: one pass.
  double soonest = kNever;
  auto scan = [&soonest](const std::vector<Timer>& list) {
    for (const Timer& t : list) {
      if (t.dead || !receivesTime(t.owned, t.owner)) continue;
      soonest = std::min(soonest, lacking(t));
    }
  };
  scan(timers_);
  // Between steps, where the loop asks, the pending list is empty.
  if (!pending_.empty()) scan(pending_);
  return soonest;
}

// Inline: called from the one loop in update, once for every timer at every frame.
inline void Scheduler::step(Timer& t, double dt) {
  if (t.owned && t.owner.expired()) {
    t.dead = true;
    needsCompaction_ = true;
    return;
  }
  // The owner cannot go away between this check and the call: nothing else runs in between on
  // the one thread.
  if (!receivesTime(t.owned, t.owner)) return;
  t.elapsed += dt;
  const double threshold = t.useDelay ? t.delay : t.interval;
  if (t.elapsed + kTimeEpsilon < threshold) return;
  const double sinceLast = t.elapsed;
  t.elapsed -= threshold;
  t.useDelay = false;
  // Keep at most one period's remainder: a long frame does not cause a burst of calls.
  if (t.interval <= 0.0) {
    t.elapsed = 0.0;
  } else if (t.elapsed + kTimeEpsilon >= t.interval) {
    t.elapsed = std::fmod(t.elapsed, t.interval);
    // A remainder a rounding error short of a whole period is a whole period: none is left.
    if (t.elapsed + kTimeEpsilon >= t.interval) t.elapsed = 0.0;
  }
  if (t.elapsed < 0.0) t.elapsed = 0.0;
  if (t.timesLeft != kRepeatForever && --t.timesLeft == 0) {
    t.dead = true;
    needsCompaction_ = true;
  }
  guardedInvoke("timer", [&] { t.callback(static_cast<float>(sinceLast)); });
}

// Inline: the end of the one loop in update, for the steps that stopped or made a timer.
inline void Scheduler::settleAfterStep() {
  bool owned = false;
  double soonest = kNever;
  // One pass over each list keeps the live timers in their order and notes them; the pending
  // list, usually the one timer the step's call made, is walked once, not searched and then
  // walked again.
  auto keepLive = [&owned, &soonest](std::vector<Timer>& list) {
    auto kept = list.begin();
    for (auto it = list.begin(); it != list.end(); ++it) {
      if (it->dead) continue;
      owned = owned || it->owned;
      soonest = std::min(soonest, lacking(*it));
      if (kept != it) *kept = std::move(*it);
      ++kept;
    }
    list.erase(kept, list.end());
  };
  keepLive(timers_);
  keepLive(pending_);
  needsCompaction_ = false;
  noteNextCall(owned, soonest);
  if (pending_.empty()) return;
  if (timers_.empty()) {
    // The usual step: the one timer that ran is done and has made the next. The pending list
    // becomes the list as it is, no timer moved.
    timers_.swap(pending_);
    return;
  }
  for (Timer& t : pending_) timers_.push_back(std::move(t));
  pending_.clear();
}

void Scheduler::runNextFrameCalls() {
  std::vector<std::function<void()>> calls;
  calls.swap(nextFrame_);
  for (auto& call : calls) guardedInvoke("next-frame call", call);
}

void Scheduler::update(double dt) {
  // The calls change every timer's wait; a call that asks for it walks the timers.
  forgetNextCall();
  if (!nextFrame_.empty()) runNextFrameCalls();
  updating_ = true;
  const std::uint64_t frame = frame_;
  // The wait before the next call is noted as the timers are stepped: a timer's own call can
  // change only its own timing, so once a timer is past, its wait stands, unless a later call
  // stops it or makes another, which the walk at the end sees to. On a table one timer or two
  // are live at a time and nearly every step is one such call, so a second walk to note the wait
  // cost as much as the step.
  bool owned = false;
  double soonest = kNever;
  // Nothing joins or leaves this list while its timers are called (new ones wait in the pending
  // list, stopped ones are only marked), so it is walked as it stands.
  for (Timer& t : timers_) {
    if (t.dead) continue;
    if (t.addedFrame < frame) {
      step(t, dt);
      if (t.dead) continue;
    }
    owned = owned || t.owned;
    soonest = std::min(soonest, lacking(t));
  }
  updating_ = false;
  if (needsCompaction_ || !pending_.empty()) {
    settleAfterStep();
    return;
  }
  noteNextCall(owned, soonest);
}

}  // namespace eng
