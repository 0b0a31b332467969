/*
 * Moves a container inside a clipped window by drag, glide or timed animation. The container's
 * position is the only store of the offset, and changes made here are reported through
 * notifyIfMoved, which filters out repeats. A touch passes from touchBegan to touchMoved, which
 * records a velocity, and touchEnded turns that into a glide, a spring back or a tap. One timer
 * calls step for both kinds of motion, and motion_ tells step which one is running.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/nodes/ClippingNode.h"

namespace eng {
namespace {

// With a view of 100 and content of 300 the argument is -200, so -250 becomes -200 and 10 becomes
// 0. With content of 60 it is 40 and both limits are 40, which pins the content there.
float clampAxis(float v, float viewMinusContent) {
  // Resting range [view - content, max(0, view - content)].
  return std::max(viewMinusContent, std::min(v, std::max(0.0f, viewMinusContent)));
}

}  // namespace

std::shared_ptr<ScrollView> ScrollView::create(Size viewSize, std::shared_ptr<Node> container) {
  auto view = std::make_shared<ScrollView>();
  view->setViewSize(viewSize);
  view->setContainer(container ? std::move(container) : Node::create());
  return view;
}

ScrollView::ScrollView() {
  setClippingRegion({0.0f, 0.0f, 0.0f, 0.0f});
  listener_ = EventListenerTouchOneByOne::create();
  listener_->setSwallowTouches(true);
}

void ScrollView::onEnter() {
  ClippingRectangleNode::onEnter();
  // Registered on entering, so a view removed with cleanup and added again still scrolls. The
  // handlers hold the view weakly: a claimed touch may outlive it.
  if (!listener_->isRegistered()) {
    // The handlers are made here and not in the constructor, since weak_from_this yields nothing
    // until a shared_ptr owns the view.
    std::weak_ptr<Node> weak = weak_from_this();
    auto self = [weak]() { return std::static_pointer_cast<ScrollView>(weak.lock()); };
    listener_->onTouchBegan = [self](const Touch& t) {
      auto v = self();
      return v && v->touchBegan(t);
    };
    listener_->onTouchMoved = [self](const Touch& t) {
      if (auto v = self()) v->touchMoved(t);
    };
    listener_->onTouchEnded = [self](const Touch& t) {
      if (auto v = self()) v->touchEnded(t);
    };
    // A cancelled touch neither glides nor counts as a tap; the content only returns to its
    // resting range.
    listener_->onTouchCancelled = [self](const Touch&) {
      if (auto v = self()) {
        v->touching_ = false;
        v->dragging_ = false;
        v->springBackIfNeeded();
      }
    };
    Director::instance().eventDispatcher().addEventListenerWithSceneGraphPriority(listener_, *this);
  }
  // A motion requested before entering, or one whose timer was removed meanwhile, gets a timer
  // now.
  if (motion_ != Motion::None) startMotion();
}

void ScrollView::setViewSize(Size size) {
  const Size s{std::max(0.0f, size.width), std::max(0.0f, size.height)};
  // The base version is named explicitly because the override of setContentSize calls this method
  // and would recurse without end.
  Node::setContentSize(s);
  setClippingRegion({0.0f, 0.0f, s.width, s.height});
}

void ScrollView::setContentSize(Size size) { setViewSize(size); }

void ScrollView::setContainer(std::shared_ptr<Node> container) {
  if (container == container_) return;
  if (container_) removeChild(container_, true);
  container_ = std::move(container);
  if (container_) {
    container_->setAnchorPoint({0.0f, 0.0f});
    addChild(container_, 0);
  }
  // Forgetting the last report makes a new container announce its offset even when it stands where
  // the old one stood.
  notifiedOnce_ = false;
  notifyIfMoved();
}

void ScrollView::setContainerSize(Size size) {
  if (container_) container_->setContentSize({std::max(0.0f, size.width), std::max(0.0f, size.height)});
}

Size ScrollView::getContainerSize() const { return container_ ? container_->getContentSize() : Size{}; }

void ScrollView::addToContainer(const std::shared_ptr<Node>& child, int zOrder) {
  if (container_) container_->addChild(child, zOrder);
}

Vec2 ScrollView::getContentOffset() const { return container_ ? container_->getPosition() : Vec2{}; }

// The container's scale counts: a height of 200 at scale 2 in a view of 300 gives 300 - 400 =
// -100.
Vec2 ScrollView::minContainerOffset() const {
  if (!container_) return {};
  const Size view = getViewSize();
  const Size c = container_->getContentSize();
  return {view.width - c.width * container_->getScaleX(), view.height - c.height * container_->getScaleY()};
}

Vec2 ScrollView::maxContainerOffset() const {
  const Vec2 m = minContainerOffset();
  return {std::max(0.0f, m.x), std::max(0.0f, m.y)};
}

Vec2 ScrollView::clampOffset(Vec2 offset) const {
  const Vec2 m = minContainerOffset();
  return {clampAxis(offset.x, m.x), clampAxis(offset.y, m.y)};
}

Vec2 ScrollView::axisMask() const {
  switch (direction_) {
    case ScrollDirection::None: return {0.0f, 0.0f};
    case ScrollDirection::Horizontal: return {1.0f, 0.0f};
    case ScrollDirection::Vertical: return {0.0f, 1.0f};
    case ScrollDirection::Both: return {1.0f, 1.0f};
  }
  return {1.0f, 1.0f};
}

void ScrollView::setTouchEnabled(bool on) {
  touchEnabled_ = on;
  listener_->setEnabled(on);
  if (!on) {
    touching_ = false;
    dragging_ = false;
  }
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
  scrolled_ = true;
  // Clamping comes before the branch so that both the jump and the animation end within range;
  // setContentOffsetInDuration does not clamp by itself.
  if (!bounceable_) offset = clampOffset(offset);
  if (animated) {
    setContentOffsetInDuration(offset, kScrollAnimationSeconds);
    return;
  }
  stopScrolling();
  applyOffset(offset);
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, double seconds) {
  scrolled_ = true;
  // Besides jumping at once, this keeps a zero duration away from the division in step.
  if (seconds <= 0.0) {
    stopScrolling();
    applyOffset(offset);
    return;
  }
  motion_ = Motion::Animate;
  // Starting from the current offset lets a new animation take over from a running one without a
  // jump.
  animFrom_ = getContentOffset();
  animTo_ = offset;
  animElapsed_ = 0.0;
  animDuration_ = seconds;
  startMotion();
}

void ScrollView::stopScrolling() {
  motion_ = Motion::None;
  velocity_ = {};
  if (timer_ != kInvalidTimer) {
    unscheduleTimer(timer_);
    timer_ = kInvalidTimer;
  }
}

void ScrollView::applyOffset(Vec2 offset) {
  if (!container_) return;
  container_->setPosition(offset);
  notifyIfMoved();
}

void ScrollView::notifyIfMoved() {
  if (!container_) return;
  const Vec2 now = container_->getPosition();
  // notifiedOnce_ lets the first report through even at (0, 0). The position is remembered before
  // the callback runs, so a nested call at the same position returns here and does not recurse.
  if (notifiedOnce_ && now == lastNotified_) return;
  notifiedOnce_ = true;
  lastNotified_ = now;
  onOffsetChanged();
}

void ScrollView::onOffsetChanged() {
  if (onScroll_) onScroll_(*this);
}

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentWorld, std::uint8_t parentOpacity,
                       Color3B parentColor) {
  // The container may have been moved directly; whoever follows the offset hears of it before
  // the frame shows it.
  notifyIfMoved();
  ClippingRectangleNode::visit(renderer, parentWorld, parentOpacity, parentColor);
}

// ---------------------------------------------------------------- touches

bool ScrollView::touchBegan(const Touch& touch) {
  if (!touchEnabled_ || !container_ || !isRunning() || !isVisibleInTree(*this)) return false;
  const Vec2 local = convertToNodeSpace(touch.getLocation());
  const Size view = getViewSize();
  if (!Rect{0.0f, 0.0f, view.width, view.height}.containsPoint(local)) return false;
  if (!isWorldPointVisible(*this, touch.getLocation())) return false;
  // A touch catches a moving view. If that happens past an end and no drag follows, touchEnded
  // springs the content back before it reports the tap.
  stopScrolling();
  touching_ = true;
  dragging_ = false;
  touchStartLocal_ = local;
  return true;
}

void ScrollView::touchMoved(const Touch& touch) {
  if (!touching_ || !container_) return;
  const Vec2 mask = axisMask();
  const Vec2 now = convertToNodeSpace(touch.getLocation());
  const Vec2 before = convertToNodeSpace(touch.getPreviousLocation());
  if (!dragging_) {
    const Vec2 moved = now - touchStartLocal_;
    // Only movement along the scroll direction counts: in a vertical view a move of (30, 4) has
    // length 4 and does not start a drag. With direction None the length stays 0, so the touch
    // remains a tap.
    if (Vec2{moved.x * mask.x, moved.y * mask.y}.length() < kScrollDragStartDistance) return;
    dragging_ = true;
    scrolled_ = true;
  }
  // Distances in the window's space move the container in its parent's (this) space.
  const Vec2 delta{(now.x - before.x) * mask.x, (now.y - before.y) * mask.y};
  const Vec2 current = getContentOffset();
  Vec2 next = current + delta;
  // An axis where rest differs from next would pass its end. With a range of [-200, 0], a current
  // offset of 0 and a delta of 20, next is 20 and rest is 0, so a bouncing view moves to 10 and a
  // fixed one stays at 0.
  const Vec2 rest = clampOffset(next);
  if (bounceable_) {
    // Past an end the content follows at half speed.
    if (rest.x != next.x) next.x = current.x + delta.x * 0.5f;
    if (rest.y != next.y) next.y = current.y + delta.y * 0.5f;
  } else {
    next = rest;
  }
  // Taken after halving or clamping, so the glide continues at the content's speed, not the
  // finger's.
  velocity_ = next - current;
  applyOffset(next);
}

void ScrollView::touchEnded(const Touch& touch) {
  if (!touching_) return;
  touching_ = false;
  if (dragging_) {
    dragging_ = false;
    // The same limit ends a glide in step, so a slower release goes straight to the resting check.
    if (velocity_.length() > 0.5f) {
      motion_ = Motion::Glide;
      startMotion();
    } else {
      springBackIfNeeded();
    }
    return;
  }
  springBackIfNeeded();
  onTapped(touch.getLocation());
}

// ---------------------------------------------------------------- motion

void ScrollView::startMotion() {
  // The id alone is not enough: the timer may have been unscheduled from outside, as TableView
  // does for nodes in recycled cells, leaving a stale id here.
  if (timer_ != kInvalidTimer && Director::instance().scheduler().isScheduled(timer_)) return;
  std::weak_ptr<Node> weak = weak_from_this();
  if (weak.expired()) return;
  timer_ = scheduleUpdate([weak](float dt) {
    if (auto self = weak.lock()) static_cast<ScrollView&>(*self).step(dt);
  });
}

void ScrollView::springBackIfNeeded() {
  const Vec2 now = getContentOffset();
  const Vec2 rest = clampOffset(now);
  if (rest == now) {
    stopScrolling();
    return;
  }
  setContentOffsetInDuration(rest, kScrollBounceSeconds);
}

void ScrollView::step(float dt) {
  if (motion_ == Motion::Animate) {
    animElapsed_ += dt;
    const double t = std::min(1.0, animElapsed_ / animDuration_);
    // Quadratic ease-out: at half the time the content has covered 0.75 of the way, and at t = 1
    // exactly all of it.
    const float eased = static_cast<float>(1.0 - (1.0 - t) * (1.0 - t));
    applyOffset(animFrom_ + (animTo_ - animFrom_) * eased);
    if (t >= 1.0) stopScrolling();
    return;
  }
  if (motion_ != Motion::Glide) {
    stopScrolling();
    return;
  }
  // Velocity is per 1/60 s, so a step of 1/30 s counts as 2 frames: the content moves twice the
  // velocity and the speed is multiplied by 0.95 squared, 0.9025.
  const float frames = dt * 60.0f;
  Vec2 next = getContentOffset() + velocity_ * frames;
  const Vec2 rest = clampOffset(next);
  float keep = std::pow(1.0f - kScrollDeceleration, frames);
  // Without bounce, only the axis that reached its end stops; the other glides on.
  if (!bounceable_) {
    if (rest.x != next.x) velocity_.x = 0.0f;
    if (rest.y != next.y) velocity_.y = 0.0f;
    next = rest;
  } else if (rest != next) {
    // Past an end the glide brakes hard before springing back.
    keep *= std::pow(0.5f, frames);
  }
  velocity_ = velocity_ * keep;
  applyOffset(next);
  // springBackIfNeeded then either stops the timer or turns the motion into an animation back into
  // range.
  if (velocity_.length() < 0.5f) {
    motion_ = Motion::None;
    springBackIfNeeded();
  }
}

}  // namespace eng
