#pragma once
// The concrete actions. Each is made by its `create` function and runs through
// `Node::runAction`.
//
// Composition rules: a Sequence runs its actions one after the other, handing the time left
// over by one to the next, so instant actions at a boundary happen in the frame the boundary is
// reached. A Spawn runs its actions together and lasts as long as the longest. Repeat runs its
// action n times in a row; RepeatForever restarts it whenever it ends, at most once per frame,
// carrying the time beyond the end into the next run (the timer rule of the scheduler).

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace eng {

class Animation;
class SpriteFrame;

// ---- composition

class Sequence : public ActionInterval {
 public:
  static std::shared_ptr<Sequence> create(std::vector<FiniteActionPtr> actions);
  static std::shared_ptr<Sequence> create(std::initializer_list<FiniteActionPtr> actions) {
    return create(std::vector<FiniteActionPtr>(actions));
  }
  explicit Sequence(std::vector<FiniteActionPtr> actions);
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(double t) override;

 private:
  std::vector<FiniteActionPtr> actions_;
  std::vector<double> ends_;
  std::size_t index_ = 0;
  bool currentStarted_ = false;
};

class Spawn : public ActionInterval {
 public:
  static std::shared_ptr<Spawn> create(std::vector<FiniteActionPtr> actions);
  static std::shared_ptr<Spawn> create(std::initializer_list<FiniteActionPtr> actions) {
    return create(std::vector<FiniteActionPtr>(actions));
  }
  explicit Spawn(std::vector<FiniteActionPtr> actions);
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(double t) override;

 private:
  std::vector<FiniteActionPtr> actions_;
  std::vector<bool> finished_;
};

class Repeat : public ActionInterval {
 public:
  static std::shared_ptr<Repeat> create(FiniteActionPtr action, unsigned times);
  Repeat(FiniteActionPtr action, unsigned times);
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(double t) override;

 private:
  FiniteActionPtr inner_;
  unsigned times_ = 1;
  unsigned done_ = 0;
};

class RepeatForever : public Action {
 public:
  static std::shared_ptr<RepeatForever> create(std::shared_ptr<ActionInterval> action);
  explicit RepeatForever(std::shared_ptr<ActionInterval> action);
  void startWithTarget(Node* target) override;
  void stop() override;
  void step(double dt) override;
  bool isDone() const override { return false; }

 private:
  std::shared_ptr<ActionInterval> inner_;
};

// ---- time and calls

class DelayTime : public ActionInterval {
 public:
  static std::shared_ptr<DelayTime> create(double seconds);
  explicit DelayTime(double seconds) : ActionInterval(seconds) {}
  void update(double) override {}
};

class CallFunc : public ActionInstant {
 public:
  static std::shared_ptr<CallFunc> create(std::function<void()> call);
  explicit CallFunc(std::function<void()> call) : call_(std::move(call)) {}
  void update(double t) override;

 private:
  std::function<void()> call_;
};

class Show : public ActionInstant {
 public:
  static std::shared_ptr<Show> create() { return std::make_shared<Show>(); }
  void update(double) override;
};

class Hide : public ActionInstant {
 public:
  static std::shared_ptr<Hide> create() { return std::make_shared<Hide>(); }
  void update(double) override;
};

class Place : public ActionInstant {
 public:
  static std::shared_ptr<Place> create(Vec2 position) { return std::make_shared<Place>(position); }
  explicit Place(Vec2 position) : position_(position) {}
  void update(double) override;

 private:
  Vec2 position_;
};

// Removes the node from its parent (with cleanup unless told otherwise).
class RemoveSelf : public ActionInstant {
 public:
  static std::shared_ptr<RemoveSelf> create(bool cleanup = true) { return std::make_shared<RemoveSelf>(cleanup); }
  explicit RemoveSelf(bool cleanup) : cleanup_(cleanup) {}
  void update(double) override;

 private:
  bool cleanup_ = true;
};

// ---- node properties

class MoveBy : public ActionInterval {
 public:
  static std::shared_ptr<MoveBy> create(double duration, Vec2 delta);
  MoveBy(double duration, Vec2 delta) : ActionInterval(duration), delta_(delta) {}
  void startWithTarget(Node* target) override;
  void update(double t) override;

 protected:
  Vec2 delta_;
  Vec2 start_;
};

class MoveTo : public MoveBy {
 public:
  static std::shared_ptr<MoveTo> create(double duration, Vec2 position);
  MoveTo(double duration, Vec2 position) : MoveBy(duration, {}), end_(position) {}
  void startWithTarget(Node* target) override;

 private:
  Vec2 end_;
};

class ScaleTo : public ActionInterval {
 public:
  static std::shared_ptr<ScaleTo> create(double duration, float scale);
  static std::shared_ptr<ScaleTo> create(double duration, float scaleX, float scaleY);
  ScaleTo(double duration, float sx, float sy) : ActionInterval(duration), endX_(sx), endY_(sy) {}
  void startWithTarget(Node* target) override;
  void update(double t) override;

 protected:
  float endX_ = 1.0f, endY_ = 1.0f;
  float startX_ = 1.0f, startY_ = 1.0f;
  float deltaX_ = 0.0f, deltaY_ = 0.0f;
};

// Multiplies the scale by the given factors over the duration.
class ScaleBy : public ScaleTo {
 public:
  static std::shared_ptr<ScaleBy> create(double duration, float scale);
  static std::shared_ptr<ScaleBy> create(double duration, float scaleX, float scaleY);
  ScaleBy(double duration, float sx, float sy) : ScaleTo(duration, sx, sy) {}
  void startWithTarget(Node* target) override;
};

class RotateBy : public ActionInterval {
 public:
  static std::shared_ptr<RotateBy> create(double duration, float degrees);
  RotateBy(double duration, float degrees) : ActionInterval(duration), delta_(degrees) {}
  void startWithTarget(Node* target) override;
  void update(double t) override;

 protected:
  float delta_ = 0.0f;
  float start_ = 0.0f;
};

// Turns to an angle the short way round.
class RotateTo : public RotateBy {
 public:
  static std::shared_ptr<RotateTo> create(double duration, float degrees);
  RotateTo(double duration, float degrees) : RotateBy(duration, 0.0f), end_(degrees) {}
  void startWithTarget(Node* target) override;

 private:
  float end_ = 0.0f;
};

class FadeTo : public ActionInterval {
 public:
  static std::shared_ptr<FadeTo> create(double duration, std::uint8_t opacity);
  FadeTo(double duration, std::uint8_t opacity) : ActionInterval(duration), end_(opacity) {}
  void startWithTarget(Node* target) override;
  void update(double t) override;

 private:
  std::uint8_t end_ = 255;
  std::uint8_t start_ = 255;
};

// Fades to fully opaque / fully transparent from the current opacity.
struct FadeIn {
  static std::shared_ptr<FadeTo> create(double duration) { return FadeTo::create(duration, 255); }
};
struct FadeOut {
  static std::shared_ptr<FadeTo> create(double duration) { return FadeTo::create(duration, 0); }
};

class TintTo : public ActionInterval {
 public:
  static std::shared_ptr<TintTo> create(double duration, Color3B color);
  TintTo(double duration, Color3B color) : ActionInterval(duration), end_(color) {}
  void startWithTarget(Node* target) override;
  void update(double t) override;

 private:
  Color3B end_;
  Color3B start_;
};

// Cubic Bezier from the current position through two control points to an end point; with
// BezierBy the points are relative to the start.
struct BezierConfig {
  Vec2 controlPoint1;
  Vec2 controlPoint2;
  Vec2 endPosition;
};

class BezierBy : public ActionInterval {
 public:
  static std::shared_ptr<BezierBy> create(double duration, const BezierConfig& config);
  BezierBy(double duration, const BezierConfig& config) : ActionInterval(duration), config_(config) {}
  void startWithTarget(Node* target) override;
  void update(double t) override;

 protected:
  BezierConfig config_;
  Vec2 start_;
};

class BezierTo : public BezierBy {
 public:
  static std::shared_ptr<BezierTo> create(double duration, const BezierConfig& config);
  BezierTo(double duration, const BezierConfig& config) : BezierBy(duration, config), absolute_(config) {}
  void startWithTarget(Node* target) override;

 private:
  BezierConfig absolute_;
};

// Cardinal spline through the points (tension 0.5 is the Catmull-Rom spline), evenly timed
// per segment. With the "By" forms the points are offsets from the start position.
class CardinalSplineTo : public ActionInterval {
 public:
  static std::shared_ptr<CardinalSplineTo> create(double duration, std::vector<Vec2> points, float tension);
  CardinalSplineTo(double duration, std::vector<Vec2> points, float tension, bool relative);
  void startWithTarget(Node* target) override;
  void update(double t) override;
  // The spline position at t in [0, 1] (for tests and previews).
  static Vec2 pointAt(const std::vector<Vec2>& points, float tension, double t);

 private:
  std::vector<Vec2> points_;
  float tension_ = 0.5f;
  bool relative_ = false;
  Vec2 start_;
};

struct CatmullRomTo {
  static std::shared_ptr<CardinalSplineTo> create(double duration, std::vector<Vec2> points) {
    return std::make_shared<CardinalSplineTo>(duration, std::move(points), 0.5f, false);
  }
};
struct CatmullRomBy {
  static std::shared_ptr<CardinalSplineTo> create(double duration, std::vector<Vec2> points) {
    return std::make_shared<CardinalSplineTo>(duration, std::move(points), 0.5f, true);
  }
};

// Shows the frames of an animation on a sprite, each for the animation's delay per frame.
class Animate : public ActionInterval {
 public:
  static std::shared_ptr<Animate> create(std::shared_ptr<Animation> animation);
  explicit Animate(std::shared_ptr<Animation> animation);
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(double t) override;
  const std::shared_ptr<Animation>& getAnimation() const { return animation_; }

 private:
  std::shared_ptr<Animation> animation_;
  std::shared_ptr<SpriteFrame> original_;
  int lastFrame_ = -1;
};

// ---- eases: run an interval action with its progress bent by a curve

class ActionEase : public ActionInterval {
 public:
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(double t) override;
  virtual double ease(double t) const = 0;

 protected:
  explicit ActionEase(std::shared_ptr<ActionInterval> inner);
  std::shared_ptr<ActionInterval> inner_;
};

#define ENG_DECLARE_EASE(Name)                                                             \
  class Name : public ActionEase {                                                         \
   public:                                                                                 \
    static std::shared_ptr<Name> create(std::shared_ptr<ActionInterval> inner) {           \
      return std::make_shared<Name>(std::move(inner));                                     \
    }                                                                                      \
    explicit Name(std::shared_ptr<ActionInterval> inner) : ActionEase(std::move(inner)) {} \
    double ease(double t) const override;                                                  \
  };

ENG_DECLARE_EASE(EaseSineIn)
ENG_DECLARE_EASE(EaseSineOut)
ENG_DECLARE_EASE(EaseSineInOut)
ENG_DECLARE_EASE(EaseExponentialIn)
ENG_DECLARE_EASE(EaseExponentialOut)
ENG_DECLARE_EASE(EaseExponentialInOut)
ENG_DECLARE_EASE(EaseBackIn)
ENG_DECLARE_EASE(EaseBackOut)
#undef ENG_DECLARE_EASE

#define ENG_DECLARE_RATE_EASE(Name)                                                                         \
  class Name : public ActionEase {                                                                          \
   public:                                                                                                  \
    static std::shared_ptr<Name> create(std::shared_ptr<ActionInterval> inner, double rate) {               \
      return std::make_shared<Name>(std::move(inner), rate);                                                \
    }                                                                                                       \
    Name(std::shared_ptr<ActionInterval> inner, double rate) : ActionEase(std::move(inner)), rate_(rate) {} \
    double ease(double t) const override;                                                                   \
                                                                                                            \
   private:                                                                                                 \
    double rate_ = 2.0;                                                                                     \
  };

// EaseIn: t^rate; EaseOut: t^(1/rate); EaseInOut: the in curve on the first half, mirrored on
// the second.
ENG_DECLARE_RATE_EASE(EaseIn)
ENG_DECLARE_RATE_EASE(EaseOut)
ENG_DECLARE_RATE_EASE(EaseInOut)
#undef ENG_DECLARE_RATE_EASE

}  // namespace eng
