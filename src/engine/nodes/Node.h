#pragma once
// Node: the element of the scene graph. Nodes are reference counted and made by factory
// functions (`Node::create()`); a parent owns its children, a child knows its parent without
// owning it.
//
// Geometry: a node is placed at `position` in its parent's space; its own space has the origin
// at its bottom-left corner and spans its content size. The anchor point (fractions of the
// content size) is the point that sits at `position`, and the point scaling and rotation
// (degrees, clockwise) turn around.
//
// Order: children draw by local z-order, equal z in the order they were added (changing a
// child's z puts it after the others of the same z). Children with negative z draw before the
// node itself.
//
// Life cycle: when a node joins the running scene it gets onEnter, then onEnterTransitionFinish
// once the scene's transition is over; when it leaves, onExitTransitionStart and onExit; when
// it is removed with cleanup, cleanup, which stops its actions, timers and touch listeners.
// These are the engine's own steps (subclasses that override them call the base). Delivery of
// the same five events to the node's event handler (`handleNodeEvent`) is switched on per node
// with setNodeEventsEnabled.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"
#include "engine/base/Scheduler.h"

namespace eng {

class Renderer;
class Scene;

enum class NodeEvent { Enter, EnterTransitionFinish, ExitTransitionStart, Exit, Cleanup };

class Node : public std::enable_shared_from_this<Node> {
 public:
  static std::shared_ptr<Node> create();

  Node();
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // A process-unique serial number; never reused.
  std::uint64_t getId() const { return id_; }
  // The class name, for logs and debug dumps.
  virtual const char* getDescription() const { return "Node"; }

  // --- tags and names
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  const std::string& getName() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // --- geometry
  void setPosition(Vec2 p) { position_ = p; }
  void setPosition(float x, float y) { position_ = {x, y}; }
  const Vec2& getPosition() const { return position_; }
  void setPositionX(float x) { position_.x = x; }
  void setPositionY(float y) { position_.y = y; }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }
  void setAnchorPoint(Vec2 a) { anchor_ = a; }
  const Vec2& getAnchorPoint() const { return anchor_; }
  // The anchor in points of the node's own space.
  Vec2 getAnchorPointInPoints() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }
  virtual void setContentSize(Size size) { size_ = size; }
  const Size& getContentSize() const { return size_; }
  void setScale(float s) { scaleX_ = scaleY_ = s; }
  void setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
  }
  void setScaleX(float s) { scaleX_ = s; }
  void setScaleY(float s) { scaleY_ = s; }
  // The x scale (the uniform scale when both are equal).
  float getScale() const { return scaleX_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  void setRotation(float degrees) { rotation_ = degrees; }
  float getRotation() const { return rotation_; }
  // A flat transform applied in the node's own space about its anchor point, after scale and
  // rotation: the stand-in for a camera turned about the node (OrbitCamera sets it).
  void setAdditionalTransform(const AffineTransform& t) {
    additional_ = t;
    hasAdditional_ = true;
  }
  void clearAdditionalTransform() {
    additional_ = {};
    hasAdditional_ = false;
  }
  bool hasAdditionalTransform() const { return hasAdditional_; }
  const AffineTransform& getAdditionalTransform() const { return additional_; }
  void setVisible(bool v) { visible_ = v; }
  bool isVisible() const { return visible_; }

  // --- colour and opacity. A node passes its displayed values on to its children only when
  // cascading is on; otherwise children start from opaque white.
  virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
  std::uint8_t getOpacity() const { return opacity_; }
  virtual void setColor(Color3B color) { color_ = color; }
  const Color3B& getColor() const { return color_; }
  void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
  bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
  void setCascadeColorEnabled(bool on) { cascadeColor_ = on; }
  bool isCascadeColorEnabled() const { return cascadeColor_; }
  // The opacity and colour drawn, after the parents' cascades.
  std::uint8_t getDisplayedOpacity() const;
  Color3B getDisplayedColor() const;

  // --- z-order
  void setLocalZOrder(int z);
  int getLocalZOrder() const { return zOrder_; }

  // --- the tree
  void addChild(const std::shared_ptr<Node>& child);
  void addChild(const std::shared_ptr<Node>& child, int zOrder);
  void addChild(const std::shared_ptr<Node>& child, int zOrder, int tag);
  void addChild(const std::shared_ptr<Node>& child, int zOrder, std::string name);
  // Removes a child; with cleanup its actions, timers and listeners (and those of its
  // subtree) are stopped.
  void removeChild(const std::shared_ptr<Node>& child, bool cleanup = true);
  void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeChildByName(std::string_view name, bool cleanup = true);
  void removeAllChildren(bool cleanup = true);
  void removeFromParent(bool cleanup = true);
  // Moves the node under `newParent` keeping its actions and timers (no cleanup).
  void reparent(Node& newParent, int zOrder);
  std::shared_ptr<Node> getChildByTag(int tag) const;
  std::shared_ptr<Node> getChildByName(std::string_view name) const;
  // Children in drawing order (z-order, then order of adding).
  const std::vector<std::shared_ptr<Node>>& getChildren() const;
  std::size_t getChildrenCount() const { return children_.size(); }
  Node* getParent() const { return parent_; }
  // The scene this node is in, or nullptr.
  Scene* getScene();
  virtual Scene* asScene() { return nullptr; }

  // --- transforms
  // From the node's own space to its parent's space.
  AffineTransform getNodeToParentTransform() const;
  AffineTransform getNodeToWorldTransform() const;
  AffineTransform getWorldToNodeTransform() const;
  Vec2 convertToNodeSpace(Vec2 worldPoint) const;
  Vec2 convertToWorldSpace(Vec2 nodePoint) const;
  // The same, with node points relative to the anchor point.
  Vec2 convertToNodeSpaceAR(Vec2 worldPoint) const;
  Vec2 convertToWorldSpaceAR(Vec2 nodePoint) const;
  // The box around the node's content in its parent's space.
  Rect getBoundingBox() const;

  // --- life cycle
  virtual void onEnter();
  virtual void onEnterTransitionFinish();
  virtual void onExitTransitionStart();
  virtual void onExit();
  virtual void cleanup();
  bool isRunning() const { return running_; }
  void setNodeEventsEnabled(bool enabled) { nodeEventsEnabled_ = enabled; }
  bool isNodeEventsEnabled() const { return nodeEventsEnabled_; }
  // The handler that `handleNodeEvent` calls by default.
  void setNodeEventHandler(std::function<void(NodeEvent)> handler) { nodeEventHandler_ = std::move(handler); }

  // --- actions (the returned pointer is the handle to stop one)
  ActionPtr runAction(ActionPtr action);
  void stopAction(const ActionPtr& action);
  void stopActionByTag(int tag);
  void stopAllActions();
  Action* getActionByTag(int tag) const;
  std::size_t getNumberOfRunningActions() const;

  // --- timers owned by the node (see Scheduler for the rules)
  TimerId scheduleTimer(Scheduler::Callback callback, double interval, std::uint32_t times = kRepeatForever,
                        double delay = 0.0);
  TimerId scheduleTimerOnce(std::function<void()> callback, double delay);
  // Calls `callback` every frame with the frame time.
  TimerId scheduleUpdate(Scheduler::Callback callback) { return scheduleTimer(std::move(callback), 0.0); }
  bool unscheduleTimer(TimerId id);
  void unscheduleAllTimers();
  // Pauses the node's own timers and actions (its children are not affected).
  void pauseSchedulerAndActions() { schedulerPaused_ = true; }
  void resumeSchedulerAndActions() { schedulerPaused_ = false; }
  bool isSchedulerPaused() const { return schedulerPaused_; }

  // --- a flag touch listeners consult to ignore touches on a subtree (set per node; the
  // engine's own dispatch does not read it).
  void setTouchDisabled(bool disabled) { touchDisabled_ = disabled; }
  bool isTouchDisabled() const { return touchDisabled_; }

  // --- drawing
  // Draws the node and its subtree. `parentWorld` is the parent's node-to-world transform.
  virtual void visit(Renderer& renderer, const AffineTransform& parentWorld, std::uint8_t parentOpacity,
                     Color3B parentColor);
  // Calls `fn` for every node of the subtree in drawing order (what is drawn last comes last).
  void visitInDrawOrder(const std::function<void(Node&)>& fn);

  // --- data that other layers keep on a node, one object per type, living and dying with the
  // node (the app's flags, caches and components of a view).
  template <class T>
  T* findAttachment() const {
    for (const auto& [key, object] : attachments_) {
      if (key == attachmentKey<T>()) return static_cast<T*>(object.get());
    }
    return nullptr;
  }
  // The node's object of type T, made (default-constructed) on first use.
  template <class T>
  T& attachment() {
    if (T* found = findAttachment<T>()) return *found;
    auto object = std::make_shared<T>();
    T& ref = *object;
    attachments_.emplace_back(attachmentKey<T>(), std::move(object));
    return ref;
  }

 protected:
  // Draws the node itself. `world` maps its own space to design points.
  virtual void draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity, Color3B color);
  // Delivers a life-cycle event when node events are enabled; calls the handler by default.
  virtual void handleNodeEvent(NodeEvent event);

 private:
  void insertChild(const std::shared_ptr<Node>& child, int zOrder);
  void detachChild(std::size_t index, bool cleanup);
  void sortChildren() const;
  void deliver(NodeEvent event);
  bool isTransitionFinishedAbove() const;

  std::uint64_t id_ = 0;
  int tag_ = -1;
  std::string name_;
  Vec2 position_;
  Vec2 anchor_;
  Size size_;
  float scaleX_ = 1.0f;
  float scaleY_ = 1.0f;
  float rotation_ = 0.0f;
  AffineTransform additional_;
  bool hasAdditional_ = false;
  bool visible_ = true;
  std::uint8_t opacity_ = 255;
  Color3B color_;
  bool cascadeOpacity_ = false;
  bool cascadeColor_ = false;
  int zOrder_ = 0;
  std::uint64_t orderOfArrival_ = 0;

  Node* parent_ = nullptr;
  mutable std::vector<std::shared_ptr<Node>> children_;
  mutable bool reorderDirty_ = false;

  bool running_ = false;
  bool transitionFinished_ = false;
  bool nodeEventsEnabled_ = false;
  bool schedulerPaused_ = false;
  bool touchDisabled_ = false;
  std::function<void(NodeEvent)> nodeEventHandler_;

  // One address per type, the same in every translation unit (a static of an inline function).
  template <class T>
  static const void* attachmentKey() {
    static const char key = 0;
    return &key;
  }
  std::vector<std::pair<const void*, std::shared_ptr<void>>> attachments_;
};

using NodePtr = std::shared_ptr<Node>;

}  // namespace eng
