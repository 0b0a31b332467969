/*
 * Implements containers that drive child actions, instant actions, and intervals that write node
 * properties. Containers call their children directly, without the manager, and turn their own
 * progress into the child's. The property intervals capture the node's state in startWithTarget
 * and compute each value from that snapshot, so steps don't pile up rounding errors. A callback
 * inside a child may stop the parent, so the looping containers check target_ again after a
 * child's update.
 */
#include "engine/actions/Actions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/CallbackGuard.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Animation.h"

namespace eng {
namespace {

double sumDurations(const std::vector<FiniteActionPtr>& actions) {
  double total = 0.0;
  for (const auto& a : actions) total += a ? a->getDuration() : 0.0;
  return total;
}

double longestDuration(const std::vector<FiniteActionPtr>& actions) {
  double longest = 0.0;
  for (const auto& a : actions) longest = std::max(longest, a ? a->getDuration() : 0.0);
  return longest;
}

std::vector<FiniteActionPtr> withoutNulls(std::vector<FiniteActionPtr> actions) {
  std::erase(actions, nullptr);
  return actions;
}

}  // namespace

// ---------------------------------------------------------------- Sequence

std::shared_ptr<Sequence> Sequence::create(std::vector<FiniteActionPtr> actions) {
  return std::make_shared<Sequence>(std::move(actions));
}

// The base class is initialised first, so durations are read before the list is moved away.
// Children of 1, 0 and 2 seconds give ends_ of 1, 1 and 3.
Sequence::Sequence(std::vector<FiniteActionPtr> actions)
    : ActionInterval(sumDurations(actions)), actions_(withoutNulls(std::move(actions))) {
  double end = 0.0;
  for (const auto& a : actions_) {
    end += a->getDuration();
    ends_.push_back(end);
  }
}

// No child starts here: each one starts in update() when its turn comes, so it captures the node
// as its predecessor left it.
void Sequence::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  index_ = 0;
  currentStarted_ = false;
}

void Sequence::stop() {
  if (index_ < actions_.size() && currentStarted_ && actions_[index_]->isRunning()) actions_[index_]->stop();
  ActionInterval::stop();
}

// One call can finish several children. With children of 1 and 2 seconds, t = 0.5 means now = 1.5:
// the first gets update(1.0) and stops, the second starts and gets (1.5 - 1) / 2 = 0.25.
void Sequence::update(double t) {
  Node* target = target_;
  const double now = t * duration_;
  while (index_ < actions_.size()) {
    const FiniteActionPtr& current = actions_[index_];
    if (!currentStarted_) {
      current->startWithTarget(target);
      currentStarted_ = true;
    }
    const double end = ends_[index_];
    // At t = 1 the remaining children are completed one after another, whatever the rounding of
    // their end times.
    if (t >= 1.0 || now + kTimeEpsilon >= end) {
      current->update(1.0);
      if (current->isRunning()) current->stop();
      // A call inside may have stopped this sequence.
      if (!target_) return;
      ++index_;
      currentStarted_ = false;
      continue;
    }
    const double begin = end - current->getDuration();
    current->update(std::clamp((now - begin) / current->getDuration(), 0.0, 1.0));
    return;
  }
}

// ---------------------------------------------------------------- Spawn

std::shared_ptr<Spawn> Spawn::create(std::vector<FiniteActionPtr> actions) {
  return std::make_shared<Spawn>(std::move(actions));
}

Spawn::Spawn(std::vector<FiniteActionPtr> actions)
    : ActionInterval(longestDuration(actions)), actions_(withoutNulls(std::move(actions))) {}

void Spawn::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  finished_.assign(actions_.size(), false);
  for (const auto& a : actions_) a->startWithTarget(target);
}

void Spawn::stop() {
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    if (!finished_[i] && actions_[i]->isRunning()) actions_[i]->stop();
  }
  ActionInterval::stop();
}

// Children share one clock and are not stretched to the longest: at t = 0.5 of a 4 second spawn, a
// 1 second child is already complete and a 4 second one gets 0.5.
void Spawn::update(double t) {
  const double now = t * duration_;
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    if (finished_[i]) continue;
    const FiniteActionPtr& a = actions_[i];
    const double d = a->getDuration();
    if (t >= 1.0 || now + kTimeEpsilon >= d) {
      // Marked before the call: if update(1.0) makes this spawn stop, stop() skips this child and
      // it is ended below.
      finished_[i] = true;
      a->update(1.0);
      if (a->isRunning()) a->stop();
    } else {
      a->update(now / d);
    }
    if (!target_) return;
  }
}

// ---------------------------------------------------------------- Repeat

std::shared_ptr<Repeat> Repeat::create(FiniteActionPtr action, unsigned times) {
  return std::make_shared<Repeat>(std::move(action), times);
}

Repeat::Repeat(FiniteActionPtr action, unsigned times)
    : ActionInterval(action ? action->getDuration() * std::max(1u, times) : 0.0),
      inner_(std::move(action)),
      times_(std::max(1u, times)) {}

void Repeat::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  done_ = 0;
  if (inner_) inner_->startWithTarget(target);
}

void Repeat::stop() {
  if (inner_ && inner_->isRunning()) inner_->stop();
  ActionInterval::stop();
}

// With 3 runs of 0.5 seconds, t = 0.8 means now = 1.2: two runs are completed in turn and the
// third gets (1.2 - 1.0) / 0.5 = 0.4. An inner action of zero length goes through its runs in a
// single call.
void Repeat::update(double t) {
  if (!inner_) return;
  Node* target = target_;
  const double d = inner_->getDuration();
  const double now = t * duration_;
  while (done_ < times_) {
    const double end = d * (done_ + 1);
    if (t >= 1.0 || now + kTimeEpsilon >= end) {
      inner_->update(1.0);
      if (inner_->isRunning()) inner_->stop();
      if (!target_) return;
      ++done_;
      // Restarting makes the inner action capture the node again, so a repeated MoveBy goes on
      // from where the last run ended.
      if (done_ < times_) inner_->startWithTarget(target);
      continue;
    }
    inner_->update(std::clamp((now - d * done_) / d, 0.0, 1.0));
    return;
  }
}

// ---------------------------------------------------------------- RepeatForever

std::shared_ptr<RepeatForever> RepeatForever::create(std::shared_ptr<ActionInterval> action) {
  return std::make_shared<RepeatForever>(std::move(action));
}

RepeatForever::RepeatForever(std::shared_ptr<ActionInterval> action) : inner_(std::move(action)) {}

void RepeatForever::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  if (inner_) inner_->startWithTarget(target);
}

void RepeatForever::stop() {
  if (inner_ && inner_->isRunning()) inner_->stop();
  Action::stop();
}

// Drives the inner action through step(), because its elapsed time shows how far it ran past its
// end. With a 1 second period, 0.9 seconds done and dt = 0.3, the run ends 0.2 late and the next
// one starts with those 0.2 seconds.
void RepeatForever::step(double dt) {
  if (!inner_) return;
  Node* target = target_;
  inner_->step(dt);
  // A callback in the step may have stopped this action; restarting the inner one then would leave
  // it running without a parent.
  if (!target_ || !inner_->isDone()) return;
  const double d = inner_->getDuration();
  // Has to be read before the restart sets the elapsed time back to 0.
  double rest = inner_->getElapsed() - d;
  if (inner_->isRunning()) inner_->stop();
  inner_->startWithTarget(target);
  // At most one run ends per frame: keep less than one period of the time beyond the end.
  if (d > kTimeEpsilon && rest > kTimeEpsilon) {
    rest = std::fmod(rest, d);
    if (rest + kTimeEpsilon < d) inner_->step(rest);
  }
}

// ---------------------------------------------------------------- instants

std::shared_ptr<DelayTime> DelayTime::create(double seconds) { return std::make_shared<DelayTime>(seconds); }

std::shared_ptr<CallFunc> CallFunc::create(std::function<void()> call) {
  return std::make_shared<CallFunc>(std::move(call));
}

void CallFunc::update(double t) {
  // Exactly one call per run, however the parent drives the progress.
  if (t < 1.0 || !call_) return;
  guardedInvoke("call action", call_);
}

void Show::update(double) {
  if (target_) target_->setVisible(true);
}

void Hide::update(double) {
  if (target_) target_->setVisible(false);
}

void Place::update(double) {
  if (target_) target_->setPosition(position_);
}

void RemoveSelf::update(double) {
  if (target_) target_->removeFromParent(cleanup_);
}

// ---------------------------------------------------------------- move, scale, rotate

std::shared_ptr<MoveBy> MoveBy::create(double duration, Vec2 delta) {
  return std::make_shared<MoveBy>(duration, delta);
}

void MoveBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getPosition();
}

// Writes start plus a share of delta, not a per-frame increment, so a position set from elsewhere
// during the move is overwritten. From (100, 50) with delta (40, 0), t = 0.25 gives (110, 50).
void MoveBy::update(double t) {
  if (target_) target_->setPosition(start_ + delta_ * static_cast<float>(t));
}

std::shared_ptr<MoveTo> MoveTo::create(double duration, Vec2 position) {
  return std::make_shared<MoveTo>(duration, position);
}

// The base call must come first because it records start_. A second run that begins at end_ has
// delta 0 and holds still.
void MoveTo::startWithTarget(Node* target) {
  MoveBy::startWithTarget(target);
  delta_ = end_ - start_;
}

std::shared_ptr<ScaleTo> ScaleTo::create(double duration, float scale) {
  return std::make_shared<ScaleTo>(duration, scale, scale);
}

std::shared_ptr<ScaleTo> ScaleTo::create(double duration, float scaleX, float scaleY) {
  return std::make_shared<ScaleTo>(duration, scaleX, scaleY);
}

void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  startX_ = target->getScaleX();
  startY_ = target->getScaleY();
  deltaX_ = endX_ - startX_;
  deltaY_ = endY_ - startY_;
}

void ScaleTo::update(double t) {
  if (!target_) return;
  const float f = static_cast<float>(t);
  target_->setScale(startX_ + deltaX_ * f, startY_ + deltaY_ * f);
}

std::shared_ptr<ScaleBy> ScaleBy::create(double duration, float scale) {
  return std::make_shared<ScaleBy>(duration, scale, scale);
}

std::shared_ptr<ScaleBy> ScaleBy::create(double duration, float scaleX, float scaleY) {
  return std::make_shared<ScaleBy>(duration, scaleX, scaleY);
}

// Here endX_ and endY_ are factors: a start of 2 with factor 1.5 gives delta 1, ending at 3.
void ScaleBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  startX_ = target->getScaleX();
  startY_ = target->getScaleY();
  deltaX_ = startX_ * endX_ - startX_;
  deltaY_ = startY_ * endY_ - startY_;
}

std::shared_ptr<RotateBy> RotateBy::create(double duration, float degrees) {
  return std::make_shared<RotateBy>(duration, degrees);
}

void RotateBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getRotation();
}

void RotateBy::update(double t) {
  if (target_) target_->setRotation(start_ + delta_ * static_cast<float>(t));
}

std::shared_ptr<RotateTo> RotateTo::create(double duration, float degrees) {
  return std::make_shared<RotateTo>(duration, degrees);
}

// A start of 350 becomes -10, so turning to 10 is +20, not -340. The final angle matches end_ only
// up to full turns: from 0 to 270 the delta is -90 and the node ends at -90.
void RotateTo::startWithTarget(Node* target) {
  RotateBy::startWithTarget(target);
  // Bring the start into (-180, 180] and turn the short way.
  start_ = std::fmod(start_, 360.0f);
  if (start_ > 180.0f) start_ -= 360.0f;
  if (start_ <= -180.0f) start_ += 360.0f;
  delta_ = std::fmod(end_ - start_, 360.0f);
  if (delta_ > 180.0f) delta_ -= 360.0f;
  if (delta_ < -180.0f) delta_ += 360.0f;
}

// ---------------------------------------------------------------- fade, tint

std::shared_ptr<FadeTo> FadeTo::create(double duration, std::uint8_t opacity) {
  return std::make_shared<FadeTo>(duration, opacity);
}

void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getOpacity();
}

void FadeTo::update(double t) {
  if (!target_) return;
  // Clamped because an ease can pass progress outside 0 to 1: fading 0 to 255 at t = 1.1 would
  // give 280.5.
  const double v = start_ + (static_cast<double>(end_) - start_) * t;
  target_->setOpacity(static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 255.0))));
}

std::shared_ptr<TintTo> TintTo::create(double duration, Color3B color) {
  return std::make_shared<TintTo>(duration, color);
}

void TintTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getColor();
}

void TintTo::update(double t) {
  if (!target_) return;
  auto mix = [t](std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(std::lround(a + (static_cast<double>(b) - a) * t));
  };
  target_->setColor({mix(start_.r, end_.r), mix(start_.g, end_.g), mix(start_.b, end_.b)});
}

// ---------------------------------------------------------------- Bezier

namespace {
// One coordinate of a cubic Bezier curve, with weights that add up to 1. At t = 0.5 they are 1/8,
// 3/8, 3/8 and 1/8, so 0, 80, 80, 160 gives 80.
float bezierAt(float a, float b, float c, float d, float t) {
  const float u = 1.0f - t;
  return u * u * u * a + 3.0f * t * u * u * b + 3.0f * t * t * u * c + t * t * t * d;
}
}  // namespace

std::shared_ptr<BezierBy> BezierBy::create(double duration, const BezierConfig& config) {
  return std::make_shared<BezierBy>(duration, config);
}

void BezierBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getPosition();
}

void BezierBy::update(double t) {
  if (!target_) return;
  const float f = static_cast<float>(t);
  const float x = bezierAt(0.0f, config_.controlPoint1.x, config_.controlPoint2.x, config_.endPosition.x, f);
  const float y = bezierAt(0.0f, config_.controlPoint1.y, config_.controlPoint2.y, config_.endPosition.y, f);
  target_->setPosition(start_ + Vec2{x, y});
}

std::shared_ptr<BezierTo> BezierTo::create(double duration, const BezierConfig& config) {
  return std::make_shared<BezierTo>(duration, config);
}

// absolute_ keeps the points as given and config_ is rebuilt on each start, so a repeated run from
// another position still reaches the same end.
void BezierTo::startWithTarget(Node* target) {
  BezierBy::startWithTarget(target);
  config_.controlPoint1 = absolute_.controlPoint1 - start_;
  config_.controlPoint2 = absolute_.controlPoint2 - start_;
  config_.endPosition = absolute_.endPosition - start_;
}

// ---------------------------------------------------------------- splines

std::shared_ptr<CardinalSplineTo> CardinalSplineTo::create(double duration, std::vector<Vec2> points, float tension) {
  return std::make_shared<CardinalSplineTo>(duration, std::move(points), tension, false);
}

CardinalSplineTo::CardinalSplineTo(double duration, std::vector<Vec2> points, float tension, bool relative)
    : ActionInterval(duration), points_(std::move(points)), tension_(tension), relative_(relative) {}

void CardinalSplineTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getPosition();
}

// Each segment between neighbouring points gets the same time whatever its length. Five points
// make 4 segments, so t = 0.6 is 2.4: segment 2, 0.4 of the way.
Vec2 CardinalSplineTo::pointAt(const std::vector<Vec2>& points, float tension, double t) {
  if (points.empty()) return {};
  const std::size_t n = points.size();
  if (n == 1) return points[0];
  const double clamped = std::clamp(t, 0.0, 1.0);
  const double segments = static_cast<double>(n - 1);
  std::size_t seg = static_cast<std::size_t>(clamped * segments);
  // t = 1 would land on a segment past the last; it becomes the last one with lt = 1.
  if (seg >= n - 1) seg = n - 2;
  const float lt = static_cast<float>(clamped * segments - static_cast<double>(seg));
  auto at = [&](std::ptrdiff_t i) {
    return points[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(i, 0, static_cast<std::ptrdiff_t>(n) - 1))];
  };
  const auto i = static_cast<std::ptrdiff_t>(seg);
  const Vec2 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
  // Hermite form: tangents (1 - tension) * (p[i+1] - p[i-1]) / 2 ... with s = (1 - tension) / 2.
  const float s = (1.0f - tension) / 2.0f;
  const float t2 = lt * lt, t3 = t2 * lt;
  // The weights add up to 1. At lt = 0 only b2 is left and at lt = 1 only b3, so the curve passes
  // through the points at any tension; tension 1 makes s zero and the segments straight.
  const float b1 = s * (-t3 + 2 * t2 - lt);
  const float b2 = s * (-t3 + t2) + (2 * t3 - 3 * t2 + 1);
  const float b3 = s * (t3 - 2 * t2 + lt) + (-2 * t3 + 3 * t2);
  const float b4 = s * (t3 - t2);
  return {p0.x * b1 + p1.x * b2 + p2.x * b3 + p3.x * b4, p0.y * b1 + p1.y * b2 + p2.y * b3 + p3.y * b4};
}

void CardinalSplineTo::update(double t) {
  if (!target_ || points_.empty()) return;
  const Vec2 p = pointAt(points_, tension_, t);
  target_->setPosition(relative_ ? start_ + p : p);
}

// ---------------------------------------------------------------- Animate

std::shared_ptr<Animate> Animate::create(std::shared_ptr<Animation> animation) {
  return std::make_shared<Animate>(std::move(animation));
}

Animate::Animate(std::shared_ptr<Animation> animation)
    : ActionInterval(animation ? animation->getDuration() : 0.0), animation_(std::move(animation)) {}

// lastFrame_ = -1 makes the first update set a frame. On a target that isn't a sprite the action
// still runs out its time, changing nothing.
void Animate::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  lastFrame_ = -1;
  auto* sprite = dynamic_cast<Sprite*>(target);
  original_ = sprite ? sprite->getSpriteFrame() : nullptr;
  if (!sprite) logError("Animate: the target is not a sprite");
}

// Restores after both a finished and an interrupted run, since both end through stop(). The base
// call comes last because it clears target_.
void Animate::stop() {
  if (animation_ && animation_->getRestoreOriginalFrame() && original_) {
    if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setSpriteFrame(original_);
  }
  original_ = nullptr;
  ActionInterval::stop();
}

void Animate::update(double t) {
  auto* sprite = dynamic_cast<Sprite*>(target_);
  if (!sprite || !animation_ || animation_->getFrames().empty()) return;
  const auto& frames = animation_->getFrames();
  const std::size_t perLoop = frames.size();
  const std::size_t total = perLoop * animation_->getLoops();
  // With 4 frames and 2 loops, t = 0.7 gives 5.6, index 5, frame 1. The epsilon keeps a product
  // just under a whole number from showing the previous frame; t = 1 gives 8, capped to 7, the
  // last frame.
  std::size_t index = static_cast<std::size_t>(t * static_cast<double>(total) + kTimeEpsilon);
  if (index >= total) index = total - 1;
  const int frame = static_cast<int>(index % perLoop);
  if (frame == lastFrame_) return;
  lastFrame_ = frame;
  sprite->setSpriteFrame(frames[static_cast<std::size_t>(frame)]);
}

// ---------------------------------------------------------------- eases

ActionEase::ActionEase(std::shared_ptr<ActionInterval> inner)
    : ActionInterval(inner ? inner->getDuration() : 0.0), inner_(std::move(inner)) {}

void ActionEase::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (inner_) inner_->startWithTarget(target);
}

void ActionEase::stop() {
  if (inner_ && inner_->isRunning()) inner_->stop();
  ActionInterval::stop();
}

// Bends the progress and passes it straight to the inner update(), so the inner action's own clock
// stands still. t = 1 bypasses the curve so that the inner action ends exactly at 1.
void ActionEase::update(double t) {
  if (inner_) inner_->update(t >= 1.0 ? 1.0 : ease(t));
}

double EaseSineIn::ease(double t) const { return 1.0 - std::cos(t * std::numbers::pi / 2.0); }
double EaseSineOut::ease(double t) const { return std::sin(t * std::numbers::pi / 2.0); }
double EaseSineInOut::ease(double t) const { return -0.5 * (std::cos(std::numbers::pi * t) - 1.0); }
// 2^-10 is about 0.001, not 0, so the start needs its own case; the out curve has the same gap at
// t = 1.
double EaseExponentialIn::ease(double t) const { return t == 0.0 ? 0.0 : std::pow(2.0, 10.0 * (t - 1.0)); }
double EaseExponentialOut::ease(double t) const { return t >= 1.0 ? 1.0 : 1.0 - std::pow(2.0, -10.0 * t); }
// Each half runs on doubled time: t = 0.25 gives 0.5 * 2^-5 = 0.0156 and t = 0.75 gives 0.9844.
double EaseExponentialInOut::ease(double t) const {
  if (t <= 0.0 || t >= 1.0) return t;
  t *= 2.0;
  if (t < 1.0) return 0.5 * std::pow(2.0, 10.0 * (t - 1.0));
  return 0.5 * (2.0 - std::pow(2.0, -10.0 * (t - 1.0)));
}
double EaseBackIn::ease(double t) const {
  constexpr double overshoot = 1.70158;
  return t * t * ((overshoot + 1.0) * t - overshoot);
}
// Overshoots and returns: t = 0.5 gives about 1.088. An inner Sequence, Spawn or Repeat takes a
// value of 1 or more as its end and completes at that moment.
double EaseBackOut::ease(double t) const {
  constexpr double overshoot = 1.70158;
  t -= 1.0;
  return t * t * ((overshoot + 1.0) * t + overshoot) + 1.0;
}
double EaseIn::ease(double t) const { return std::pow(t, rate_); }
double EaseOut::ease(double t) const { return std::pow(t, 1.0 / rate_); }
// Two mirrored halves meet at 0.5: with rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
double EaseInOut::ease(double t) const {
  t *= 2.0;
  if (t < 1.0) return 0.5 * std::pow(t, rate_);
  return 1.0 - 0.5 * std::pow(2.0 - t, rate_);
}

}  // namespace eng
