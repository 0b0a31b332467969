#pragma once
// Actions: changes of a node over time (move, fade, ...) and their compositions. An action runs
// on one node at a time; running an action object that is already running elsewhere is refused.
//
// A finite action maps its progress t (0 at the start, 1 at the end) onto the node in `update`.
// Interval actions accumulate the frame times they are given in double; an action started
// during a frame receives time from the next frame on (the same rule as timers).

#include <cstdint>
#include <memory>

namespace eng {

class Node;

class Action {
 public:
  virtual ~Action() = default;
  Action() = default;
  Action(const Action&) = delete;
  Action& operator=(const Action&) = delete;

  // Called once when the action starts on `target`.
  virtual void startWithTarget(Node* target) { target_ = target; }
  // Ends the action where it stands; afterwards it has no target.
  virtual void stop() { target_ = nullptr; }
  // Advances the action by `dt` seconds.
  virtual void step(double dt) = 0;
  virtual bool isDone() const = 0;

  bool isRunning() const { return target_ != nullptr; }
  Node* getTarget() const { return target_; }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

 protected:
  Node* target_ = nullptr;
  int tag_ = -1;

 private:
  friend class ActionManager;
  // Which run of the action the manager's entry belongs to (an action can be run again after
  // it ended).
  std::uint64_t runSerial_ = 0;
};

class FiniteTimeAction : public Action {
 public:
  double getDuration() const { return duration_; }
  // Applies progress t in [0, 1].
  virtual void update(double t) = 0;
  // Time given to the action since it started (0 for instant actions).
  virtual double getElapsed() const { return 0.0; }

 protected:
  double duration_ = 0.0;
};

// An action that happens at once: done on its first step.
class ActionInstant : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
  }
  void step(double) override {
    done_ = true;
    update(1.0);
  }
  bool isDone() const override { return done_; }

 private:
  bool done_ = false;
};

// An action that takes `duration` seconds.
class ActionInterval : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  void step(double dt) override;
  bool isDone() const override;
  double getElapsed() const override { return elapsed_; }

 protected:
  explicit ActionInterval(double duration);

 private:
  double elapsed_ = 0.0;
  bool finished_ = false;
};

using ActionPtr = std::shared_ptr<Action>;
using FiniteActionPtr = std::shared_ptr<FiniteTimeAction>;
using IntervalActionPtr = std::shared_ptr<ActionInterval>;

}  // namespace eng
