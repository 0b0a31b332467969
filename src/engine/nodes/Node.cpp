/*
 * Keeps a tree of nodes and runs its life cycle, transforms and drawing. A parent owns its
 * children through shared pointers, while a child points back with a plain pointer that is set on
 * insertion and cleared on removal. Enter and exit events travel down the tree and are also sent
 * when a child joins or leaves a running parent. Drawing walks the same tree, multiplying
 * transforms, opacity and colour on the way down. Actions, timers and listeners live in the
 * Director's managers under the node's id, and cleanup removes them there.
 */
#include "engine/nodes/Node.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>

#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/nodes/Scene.h"

namespace eng {
namespace {

// Ids count up from 1 and are not reused, so an entry kept under an old id cannot match a later
// node that happens to get the same address.
std::uint64_t nextNodeId() {
  static std::uint64_t next = 1;
  return next++;
}

std::uint64_t nextArrival() {
  static std::uint64_t next = 1;
  return next++;
}

}  // namespace

std::shared_ptr<Node> Node::create() { return std::make_shared<Node>(); }

Node::Node() : id_(nextNodeId()) {}

Node::~Node() {
  // Children may outlive this node through other references; they must not point back here.
  for (const auto& child : children_) child->parent_ = nullptr;
}

// Walks upwards and stops at the first ancestor that does not cascade, just as visit restarts its
// children at 255 there. Opacity 128 under a cascading parent of 128 gives 128 * 128 / 255 = 64.
std::uint8_t Node::getDisplayedOpacity() const {
  unsigned value = opacity_;
  for (const Node* p = parent_; p; p = p->parent_) {
    if (!p->cascadeOpacity_) break;
    value = value * p->opacity_ / 255u;
  }
  return static_cast<std::uint8_t>(value);
}

Color3B Node::getDisplayedColor() const {
  unsigned r = color_.r, g = color_.g, b = color_.b;
  for (const Node* p = parent_; p; p = p->parent_) {
    if (!p->cascadeColor_) break;
    r = r * p->color_.r / 255u;
    g = g * p->color_.g / 255u;
    b = b * p->color_.b / 255u;
  }
  return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
}

void Node::setLocalZOrder(int z) {
  zOrder_ = z;
  // A new z puts the node after the others of the same z.
  orderOfArrival_ = nextArrival();
  if (parent_) parent_->reorderDirty_ = true;
}

void Node::addChild(const std::shared_ptr<Node>& child) {
  if (child) insertChild(child, child->zOrder_);
}

void Node::addChild(const std::shared_ptr<Node>& child, int zOrder) { insertChild(child, zOrder); }

void Node::addChild(const std::shared_ptr<Node>& child, int zOrder, int tag) {
  if (!child) return;
  child->tag_ = tag;
  insertChild(child, zOrder);
}

void Node::addChild(const std::shared_ptr<Node>& child, int zOrder, std::string name) {
  if (!child) return;
  child->name_ = std::move(name);
  insertChild(child, zOrder);
}

void Node::insertChild(const std::shared_ptr<Node>& child, int zOrder) {
  if (!child) return;
  if (child->parent_) {
    logError("addChild: node %llu already has a parent", static_cast<unsigned long long>(child->id_));
    return;
  }
  // Walks from this node to the root. Were the child among these ancestors, the tree would become
  // a loop and every walk along parent_ would run forever.
  for (const Node* p = this; p; p = p->parent_) {
    if (p == child.get()) {
      logError("addChild: a node cannot be added below itself");
      return;
    }
  }
  child->zOrder_ = zOrder;
  child->orderOfArrival_ = nextArrival();
  child->parent_ = this;
  children_.push_back(child);
  reorderDirty_ = true;
  // A child joining a running parent catches up on the events it missed. If the parent's
  // transition is still under way, the second event is left to the parent's own
  // onEnterTransitionFinish, which reaches this child then.
  if (running_) {
    child->onEnter();
    if (transitionFinished_) child->onEnterTransitionFinish();
  }
}

void Node::detachChild(std::size_t index, bool cleanup) {
  // Keep the child alive through its exit even when the parent held the last reference.
  std::shared_ptr<Node> child = children_[index];
  if (running_ && child->running_) {
    child->onExitTransitionStart();
    child->onExit();
  }
  // Runs whether or not the node was running. parent_ is still set during the exit and cleanup
  // handlers, so they can reach the parent; it is cleared only at the end.
  if (cleanup) child->cleanup();
  // The exit handlers may have changed the children; find the child again.
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it != children_.end()) children_.erase(it);
  child->parent_ = nullptr;
}

void Node::removeChild(const std::shared_ptr<Node>& child, bool cleanup) { removeChild(child.get(), cleanup); }

// Looks at direct children only; a null pointer or a node from elsewhere is ignored.
void Node::removeChild(Node* child, bool cleanup) {
  if (!child) return;
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].get() == child) {
      detachChild(i, cleanup);
      return;
    }
  }
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (auto child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(std::string_view name, bool cleanup) {
  if (auto child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
  // Works on a copy, because each removal shortens children_ and its handlers may change it too. A
  // child that a handler has already removed is simply not found, and one added meanwhile stays.
  std::vector<std::shared_ptr<Node>> all = children_;
  for (const auto& child : all) removeChild(child, cleanup);
}

void Node::removeFromParent(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

void Node::reparent(Node& newParent, int zOrder) {
  // The old parent's list may hold the last other reference, so this one keeps the node alive
  // between the two parents. The node must itself be owned by a shared_ptr. Passing false skips
  // cleanup, so its actions, timers and listeners survive the move.
  std::shared_ptr<Node> self = shared_from_this();
  removeFromParent(false);
  newParent.addChild(self, zOrder);
}

std::shared_ptr<Node> Node::getChildByTag(int tag) const {
  for (const auto& child : children_) {
    if (child->tag_ == tag) return child;
  }
  return nullptr;
}

std::shared_ptr<Node> Node::getChildByName(std::string_view name) const {
  if (name.empty()) return nullptr;
  for (const auto& child : children_) {
    if (child->name_ == name) return child;
  }
  return nullptr;
}

// Sorting waits until the order is needed, so many insertions cost one sort. Whatever changes a z
// or an arrival number must set reorderDirty_ on the parent, or the old order stays.
void Node::sortChildren() const {
  if (!reorderDirty_) return;
  std::stable_sort(children_.begin(), children_.end(), [](const auto& a, const auto& b) {
    if (a->zOrder_ != b->zOrder_) return a->zOrder_ < b->zOrder_;
    return a->orderOfArrival_ < b->orderOfArrival_;
  });
  reorderDirty_ = false;
}

// Returns the live list, not a copy: adding or removing children while iterating over it
// invalidates the iterators.
const std::vector<std::shared_ptr<Node>>& Node::getChildren() const {
  sortChildren();
  return children_;
}

Scene* Node::getScene() {
  Node* n = this;
  while (n->parent_) n = n->parent_;
  return n->asScene();
}

AffineTransform Node::getNodeToParentTransform() const {
  const double radians = static_cast<double>(rotation_) * std::numbers::pi / 180.0;
  const float c = static_cast<float>(std::cos(radians));
  const float s = static_cast<float>(std::sin(radians));
  const Vec2 anchor = getAnchorPointInPoints();
  // position * rotate(clockwise) * scale * translate(-anchor)
  AffineTransform t;
  t.a = c * scaleX_;
  t.b = -s * scaleX_;
  t.c = s * scaleY_;
  t.d = c * scaleY_;
  // Chosen so that the anchor lands exactly on position_; rotation and scale therefore turn about
  // the anchor. At 90 degrees and scale 1 the node's x axis maps to (0, -1), clockwise with y up.
  t.tx = position_.x - (t.a * anchor.x + t.c * anchor.y);
  t.ty = position_.y - (t.b * anchor.x + t.d * anchor.y);
  if (hasAdditional_) {
    // The rightmost factor applies first: the anchor moves to the origin, the additional transform
    // acts there, and the anchor moves back.
    const AffineTransform toAnchor{1, 0, 0, 1, anchor.x, anchor.y};
    const AffineTransform fromAnchor{1, 0, 0, 1, -anchor.x, -anchor.y};
    t = t * toAnchor * additional_ * fromAnchor;
  }
  return t;
}

// Nothing is cached, so each call walks to the root. Every parent multiplies from the left, as in
// visit.
AffineTransform Node::getNodeToWorldTransform() const {
  AffineTransform t = getNodeToParentTransform();
  for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
  return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

// The AR pair measures from the anchor instead of the node's origin: with the anchor at (50, 50),
// the node-space point (60, 50) becomes (10, 0).
Vec2 Node::convertToNodeSpaceAR(Vec2 worldPoint) const {
  return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(Vec2 nodePoint) const {
  return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Rect Node::getBoundingBox() const {
  return getNodeToParentTransform().applyToRect({0.0f, 0.0f, size_.width, size_.height});
}

// --- life cycle

void Node::deliver(NodeEvent event) {
  if (nodeEventsEnabled_) handleNodeEvent(event);
}

void Node::handleNodeEvent(NodeEvent event) {
  if (nodeEventHandler_) nodeEventHandler_(event);
}

void Node::onEnter() {
  transitionFinished_ = false;
  // Set before any handler runs, so a child added by one is entered at once by insertChild. The
  // loop's running_ check then keeps it from entering twice, and the parent_ check skips children
  // removed since the snapshot.
  running_ = true;
  std::vector<std::shared_ptr<Node>> snapshot = children_;
  for (const auto& child : snapshot) {
    if (child->parent_ == this && !child->running_) child->onEnter();
  }
  deliver(NodeEvent::Enter);
}

void Node::onEnterTransitionFinish() {
  transitionFinished_ = true;
  std::vector<std::shared_ptr<Node>> snapshot = children_;
  for (const auto& child : snapshot) {
    if (child->parent_ == this && child->running_ && !child->transitionFinished_) child->onEnterTransitionFinish();
  }
  deliver(NodeEvent::EnterTransitionFinish);
}

void Node::onExitTransitionStart() {
  // The exit events reach a node before its children, the reverse of the enter events.
  deliver(NodeEvent::ExitTransitionStart);
  std::vector<std::shared_ptr<Node>> snapshot = children_;
  for (const auto& child : snapshot) {
    if (child->parent_ == this && child->running_) child->onExitTransitionStart();
  }
}

void Node::onExit() {
  // Handlers see their subtree still running.
  deliver(NodeEvent::Exit);
  std::vector<std::shared_ptr<Node>> snapshot = children_;
  for (const auto& child : snapshot) {
    if (child->parent_ == this && child->running_) child->onExit();
  }
  running_ = false;
  transitionFinished_ = false;
}

void Node::cleanup() {
  Director& director = Director::instance();
  director.actionManager().removeAllActionsFromTarget(id_);
  director.scheduler().unscheduleAllForNode(id_);
  director.eventDispatcher().removeEventListenersForNode(id_);
  deliver(NodeEvent::Cleanup);
  // Descends into all children regardless of running_, so a subtree that was never entered loses
  // its actions, timers and listeners as well.
  std::vector<std::shared_ptr<Node>> snapshot = children_;
  for (const auto& child : snapshot) child->cleanup();
}

// --- actions

ActionPtr Node::runAction(ActionPtr action) {
  if (!action) return nullptr;
  Director& director = Director::instance();
  if (!director.actionManager().addAction(action, *this, director.scheduler().frame())) return nullptr;
  return action;
}

void Node::stopAction(const ActionPtr& action) {
  // The target check keeps a node from stopping an action that runs on another one.
  if (action && action->getTarget() == this) Director::instance().actionManager().removeAction(action.get());
}

void Node::stopActionByTag(int tag) { Director::instance().actionManager().removeActionByTag(tag, id_); }

void Node::stopAllActions() { Director::instance().actionManager().removeAllActionsFromTarget(id_); }

Action* Node::getActionByTag(int tag) const { return Director::instance().actionManager().getActionByTag(tag, id_); }

std::size_t Node::getNumberOfRunningActions() const {
  return Director::instance().actionManager().numberOfRunningActions(id_);
}

// --- timers

TimerId Node::scheduleTimer(Scheduler::Callback callback, double interval, std::uint32_t times, double delay) {
  return Director::instance().scheduler().scheduleForNode(*this, std::move(callback), interval, times, delay);
}

TimerId Node::scheduleTimerOnce(std::function<void()> callback, double delay) {
  // An empty function must be caught here: wrapped in the lambda it would look like a valid
  // callback and throw std::bad_function_call when called. The wait is passed as the interval of a
  // single run, with no separate start delay.
  if (!callback) return kInvalidTimer;
  return scheduleTimer([cb = std::move(callback)](float) { cb(); }, delay, 1, 0.0);
}

bool Node::unscheduleTimer(TimerId id) { return Director::instance().scheduler().unschedule(id); }

void Node::unscheduleAllTimers() { Director::instance().scheduler().unscheduleAllForNode(id_); }

// --- drawing

void Node::draw(Renderer&, const AffineTransform&, std::uint8_t, Color3B) {}

void Node::visit(Renderer& renderer, const AffineTransform& parentWorld, std::uint8_t parentOpacity,
                 Color3B parentColor) {
  // Hides the whole subtree, since the children are visited only from here.
  if (!visible_) return;
  const AffineTransform world = parentWorld * getNodeToParentTransform();
  const std::uint8_t opacity = static_cast<std::uint8_t>(unsigned(opacity_) * parentOpacity / 255u);
  const Color3B color{static_cast<std::uint8_t>(unsigned(color_.r) * parentColor.r / 255u),
                      static_cast<std::uint8_t>(unsigned(color_.g) * parentColor.g / 255u),
                      static_cast<std::uint8_t>(unsigned(color_.b) * parentColor.b / 255u)};
  const std::uint8_t childOpacity = cascadeOpacity_ ? opacity : 255;
  const Color3B childColor = cascadeColor_ ? color : Color3B::white();
  sortChildren();
  // Children below z 0 go behind the node's own picture, the rest in front: with z -1, 0 and 2,
  // the order is -1, the node, 0, 2. The split relies on the sort just done.
  std::size_t i = 0;
  for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) {
    children_[i]->visit(renderer, world, childOpacity, childColor);
  }
  draw(renderer, world, opacity, color);
  for (; i < children_.size(); ++i) children_[i]->visit(renderer, world, childOpacity, childColor);
}

// Follows the order of visit but does not test visible_, so fn also gets hidden nodes.
void Node::visitInDrawOrder(const std::function<void(Node&)>& fn) {
  sortChildren();
  std::size_t i = 0;
  for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) children_[i]->visitInDrawOrder(fn);
  fn(*this);
  for (; i < children_.size(); ++i) children_[i]->visitInDrawOrder(fn);
}

}  // namespace eng
