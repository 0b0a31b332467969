#pragma once
// ScrollView: a clipped window over a larger container that the finger drags.
//
// The node's own box (its content size) is the window, the view size; it clips its children
// to it. The container is a child anchored at its bottom-left corner; its size is the scrolled
// area and its position is the content offset: (0, 0) puts the container's bottom-left corner
// at the window's, and (0, view height - container height) shows the container's top. On each
// axis the offset rests within [view - container, max(0, view - container)]; a container
// smaller than the window therefore rests against the window's top or right edge, as grids
// expect. Nothing is drawn for scroll bars.
//
// Touches: a touch that begins inside the window (and is not clipped away by an ancestor) is
// claimed and swallowed, so buttons inside the view that do not swallow touches still scroll
// it. The content follows the finger once it has moved kScrollDragStartDistance points; on
// release it glides on and slows down. With bounce on, the content can be dragged past its
// ends (at half the finger's speed) and springs back over kScrollBounceSeconds; with bounce
// off it stops at its ends. Setting the offset with animation moves it over
// kScrollAnimationSeconds with an ease-out.

#include <functional>
#include <memory>

#include "engine/events/Events.h"
#include "engine/nodes/ClippingRectangleNode.h"

namespace eng {

enum class ScrollDirection { None, Horizontal, Vertical, Both };

inline constexpr float kScrollDragStartDistance = 7.0f;
inline constexpr double kScrollBounceSeconds = 0.15;
inline constexpr double kScrollAnimationSeconds = 0.15;
// The glide loses this fraction of its speed every 1/60 s.
inline constexpr float kScrollDeceleration = 0.05f;

class ScrollView : public ClippingRectangleNode {
 public:
  using ScrollCallback = std::function<void(ScrollView&)>;

  // A window of `viewSize`; without a container an empty one is made.
  static std::shared_ptr<ScrollView> create(Size viewSize, std::shared_ptr<Node> container = nullptr);
  ScrollView();
  const char* getDescription() const override { return "ScrollView"; }

  // --- the window (the node's content size)
  void setViewSize(Size size);
  Size getViewSize() const { return getContentSize(); }
  void setContentSize(Size size) override;

  // --- the container
  void setContainer(std::shared_ptr<Node> container);
  const std::shared_ptr<Node>& getContainer() const { return container_; }
  void setContainerSize(Size size);
  Size getContainerSize() const;
  void addToContainer(const std::shared_ptr<Node>& child, int zOrder = 0);

  // --- the offset (the container's position)
  Vec2 getContentOffset() const;
  // With bounce off the offset is kept within its resting range.
  void setContentOffset(Vec2 offset, bool animated = false);
  void setContentOffsetInDuration(Vec2 offset, double seconds);
  // The resting range of the offset on each axis.
  Vec2 minContainerOffset() const;
  Vec2 maxContainerOffset() const;
  Vec2 clampOffset(Vec2 offset) const;

  // --- behaviour
  void setDirection(ScrollDirection direction) { direction_ = direction; }
  ScrollDirection getDirection() const { return direction_; }
  void setBounceable(bool on) { bounceable_ = on; }
  bool isBounceable() const { return bounceable_; }
  void setTouchEnabled(bool on);
  bool isTouchEnabled() const { return touchEnabled_; }
  bool isDragging() const { return dragging_; }
  // Whether the offset was ever chosen, by a drag or by the program (setContentOffset and its
  // animated form); a table's own layout of its cells does not count. A list nobody scrolled
  // is expected to show its start.
  bool wasScrolled() const { return scrolled_; }
  // Gliding, springing back or moving to an animated offset.
  bool isScrolling() const { return motion_ != Motion::None; }
  // Ends any glide or animation where the content stands.
  void stopScrolling();
  // Called after every change of the offset.
  void setScrollCallback(ScrollCallback callback) { onScroll_ = std::move(callback); }

  void onEnter() override;
  void visit(Renderer& renderer, const AffineTransform& parentWorld, std::uint8_t parentOpacity,
             Color3B parentColor) override;

 protected:
  // Called after every change of the offset (a table view lays out its cells here); the
  // default calls the scroll callback.
  virtual void onOffsetChanged();
  // Touch hooks for subclasses: a touch that ended without dragging (a tap) and its point.
  virtual void onTapped(Vec2 worldPoint) { (void)worldPoint; }
  void notifyIfMoved();

 private:
  enum class Motion { None, Glide, Animate };
  bool touchBegan(const Touch& touch);
  void touchMoved(const Touch& touch);
  void touchEnded(const Touch& touch);
  void step(float dt);
  void startMotion();
  void springBackIfNeeded();
  void applyOffset(Vec2 offset);
  Vec2 axisMask() const;

  std::shared_ptr<Node> container_;
  ScrollDirection direction_ = ScrollDirection::Both;
  bool bounceable_ = true;
  bool touchEnabled_ = true;
  bool dragging_ = false;
  bool touching_ = false;
  bool scrolled_ = false;
  Vec2 touchStartLocal_;
  Vec2 velocity_;  // points per 1/60 s
  Motion motion_ = Motion::None;
  Vec2 animFrom_;
  Vec2 animTo_;
  double animElapsed_ = 0.0;
  double animDuration_ = 0.0;
  Vec2 lastNotified_;
  bool notifiedOnce_ = false;
  TimerId timer_ = kInvalidTimer;
  std::shared_ptr<EventListenerTouchOneByOne> listener_;
  ScrollCallback onScroll_;
};

}  // namespace eng
