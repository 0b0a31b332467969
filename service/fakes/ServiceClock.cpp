/*
 * Serves one time from two sources: the steady clock plus offset_ while followers_ is zero,
 * followed_ otherwise. A Follower's progress goes through moveTo, which raises followed_ under
 * timeMutex_, lets go of it and only then runs the Runner callbacks under runnersMutex_. The two
 * mutexes are never held together, so a callback can call now() without blocking itself.
 */
#include "fakes/ServiceClock.h"

#include <algorithm>

namespace mj::fakes {

ServiceClock& ServiceClock::process() {
  static ServiceClock clock;
  return clock;
}

ServiceClock::Time ServiceClock::now() const {
  std::lock_guard lock(timeMutex_);
  if (followers_ > 0) return followed_;
  return std::chrono::steady_clock::now() + offset_;
}

bool ServiceClock::followed() const {
  std::lock_guard lock(timeMutex_);
  return followers_ > 0;
}

std::unique_ptr<ServiceClock::Follower> ServiceClock::follow() {
  Time start{};
  {
    std::lock_guard lock(timeMutex_);
    // The first client takes over from the steady clock where it stands (never behind the time
    // the clients before it reached).
    if (followers_ == 0) followed_ = std::max(followed_, std::chrono::steady_clock::now() + offset_);
    ++followers_;
    start = followed_;
  }
  return std::make_unique<Follower>(*this, start);
}

ServiceClock::Follower::~Follower() { clock_.leave(); }

void ServiceClock::Follower::reached(std::chrono::nanoseconds elapsed) {
  clock_.moveTo(start_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(elapsed));
}

void ServiceClock::leave() {
  std::lock_guard lock(timeMutex_);
  if (followers_ == 0) return;
  // Only the last follower to leave hands the time back. With followed_ at 10 s and the steady
  // clock at 4 s, offset_ becomes 6 s and now() goes on from 10 s.
  if (--followers_ > 0) return;
  // The steady clock takes over from the followed time, however far the clients ran ahead of it.
  offset_ = std::max(offset_, followed_ - std::chrono::steady_clock::now());
}

void ServiceClock::moveTo(Time time) {
  Time reached{};
  {
    std::lock_guard lock(timeMutex_);
    followed_ = std::max(followed_, time);
    reached = followers_ > 0 ? followed_ : std::chrono::steady_clock::now() + offset_;
  }
  catchUpTo(reached);
}

void ServiceClock::catchUp() { catchUpTo(now()); }

void ServiceClock::catchUpTo(Time time) {
  // Held through the callbacks, so a callback must not create or end a Runner, or call catchUp, on
  // this clock: the mutex is not recursive.
  std::lock_guard lock(runnersMutex_);
  for (Runner* runner : runners_) runner->catchUp_(time);
}

ServiceClock::Runner::Runner(ServiceClock& clock, CatchUp catchUp) : clock_(clock), catchUp_(std::move(catchUp)) {
  std::lock_guard lock(clock_.runnersMutex_);
  clock_.runners_.push_back(this);
}

ServiceClock::Runner::~Runner() {
  std::lock_guard lock(clock_.runnersMutex_);
  clock_.runners_.erase(std::remove(clock_.runners_.begin(), clock_.runners_.end(), this), clock_.runners_.end());
}

}  // namespace mj::fakes
