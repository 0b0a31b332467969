#pragma once
// Timers of the frame loop: global timers for code that has no node (a store's delayed save,
// a socket poll), timers owned by a node, per-frame updates and next-frame calls.
//
// Timing rules, the same for every timer:
// - Time is accumulated in double and compared with a small epsilon, so three frames of 1/60 s
//   reach an interval of 0.05 s exactly.
// - A timer fires at most once per frame. The time beyond the interval carries over to the next
//   period, but a backlog of more than one interval (a long frame, a stall) is dropped: after a
//   one-second hitch a 0.05 s timer fires once, not twenty times.
// - Anything scheduled during a frame starts receiving time from the next frame; the frame's
//   time had already passed before it existed. Anything scheduled between frames starts with
//   the next frame.
// - A timer owned by a node only runs while the node is running (in the running scene) and not
//   paused; it is dropped when the node is cleaned up or destroyed.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/TimerCallback.h"

namespace eng {

class Node;

using TimerId = std::uint64_t;
inline constexpr TimerId kInvalidTimer = 0;
inline constexpr std::uint32_t kRepeatForever = 0xFFFFFFFFu;
// Tolerance of every time comparison (seconds).
inline constexpr double kTimeEpsilon = 1e-7;

class Scheduler {
 public:
  // Receives the time since the previous call (or since the start). Move-only; a small
  // callable is held without an allocation.
  using Callback = TimerCallback;

  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Calls `callback` every `interval` seconds (0: every frame). The first call comes after
  // `delay` when it is above 0, else after one interval. `times` is the number of calls in all.
  TimerId schedule(Callback&& callback, double interval, std::uint32_t times = kRepeatForever, double delay = 0.0);
  // One call after `delay` seconds (0: next frame).
  TimerId scheduleOnce(std::function<void()> callback, double delay);
  // A timer owned by `owner` (see the rules above). An owner that is not held by a shared
  // pointer cannot own timers: nothing is scheduled and kInvalidTimer is returned.
  TimerId scheduleForNode(Node& owner, Callback&& callback, double interval, std::uint32_t times = kRepeatForever,
                          double delay = 0.0);
  // Stops a timer; false when it is not scheduled (already ended or never made).
  bool unschedule(TimerId id);
  bool isScheduled(TimerId id) const;
  void unscheduleAllForNode(std::uint64_t nodeId);
  void unscheduleAll();
  // Runs `call` at the start of the next frame's timer step.
  void performInNextFrame(std::function<void()> call);

  // Frame loop (the director calls these): starts a frame, then steps the timers by `dt`.
  void beginFrame() { ++frame_; }
  void update(double dt);
  std::uint64_t frame() const { return frame_; }

  std::size_t timerCount() const;
  // Time the timers still need before the next call, for a loop that jumps over idle frames:
  // 0 when something runs in the next frame whatever its length (a next-frame call, a per-frame
  // update), else the least time any timer lacks before it fires; nothing when no timer would
  // ever fire. Timers of nodes that are not running, or are paused, receive no time and are left
  // out. One frame of that length (or more) gives exactly the calls the frames in between would.
  std::optional<double> timeUntilNextCall() const;
  // The same wait as a plain number, for the loop that asks at every jump (building and reading
  // back an optional there cost a sixth of its round): at or below 0 when something runs in the
  // next frame, kNever when no timer would ever fire.
  static constexpr double kNever = std::numeric_limits<double>::infinity();
  double secondsToNextCall() const {
    if (!nextFrame_.empty()) return 0.0;
    return nextCallKnown_ ? nextCall_ : waitOfTimers();
  }

 private:
  struct Timer {
    // Made in place with everything a new timer needs, so no member is first cleared and then set.
    Timer(TimerId timerId, Callback&& call, double every, double wait, std::uint32_t times, std::uint64_t frame)
        : id(timerId),
          callback(std::move(call)),
          interval(every),
          delay(wait),
          timesLeft(times),
          useDelay(wait > 0.0),
          addedFrame(frame) {}

    TimerId id = kInvalidTimer;
    Callback callback;
    double interval = 0.0;
    double delay = 0.0;
    double elapsed = 0.0;
    std::uint32_t timesLeft = kRepeatForever;
    bool useDelay = false;
    bool dead = false;
    bool owned = false;
    std::uint64_t ownerId = 0;
    std::weak_ptr<Node> owner;
    std::uint64_t addedFrame = 0;
  };

  // A new timer, made where it will live (the pending list during a step), with its callable
  // and timing; the callable is moved once, into its place.
  Timer& add(Callback&& callback, double interval, std::uint32_t times, double delay);
  Timer* find(TimerId id);
  const Timer* find(TimerId id) const;
  void step(Timer& t, double dt);
  // Time the timer still needs before its next call (at or below zero: due).
  static double lacking(const Timer& t) { return (t.useDelay ? t.delay : t.interval) - t.elapsed; }
  // Out of the step's way: next-frame calls are rare on a table's clock.
  void runNextFrameCalls();
  // After the timers' calls, when they stopped or made any: drops the stopped timers, lets in the
  // ones the calls made and notes the wait before the next call while it walks them.
  void settleAfterStep();
  void forgetNextCall() { nextCallKnown_ = false; }
  // Notes the wait after a step: the least time a live timer lacks (kNever: none), unless a
  // node owns one of them.
  void noteNextCall(bool ownedTimers, double soonest) {
    nextCallKnown_ = !ownedTimers;
    nextCall_ = soonest;
  }
  // The wait as secondsToNextCall answers it, found by walking the timers.
  double waitOfTimers() const;

  // Sorted by id (ids only grow), so a handle is found by binary search and order of calls
  // within a frame is the order of scheduling.
  std::vector<Timer> timers_;
  // Timers scheduled while the timers are being stepped; merged once the step ends, so the
  // timer being called never moves in memory.
  std::vector<Timer> pending_;
  std::vector<std::function<void()>> nextFrame_;
  TimerId nextId_ = 1;
  std::uint64_t frame_ = 0;
  bool updating_ = false;
  bool needsCompaction_ = false;
  // The wait secondsToNextCall answers, noted during a step and good until a timer is made or
  // stopped. A loop that jumps from call to call asks once a step, and walking the timers for
  // it cost as much as the step's own walk. Never noted while a node owns a timer: whether a
  // node runs changes without the scheduler being told.
  double nextCall_ = kNever;
  bool nextCallKnown_ = false;
};

}  // namespace eng
