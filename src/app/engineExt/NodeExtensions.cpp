/*
 * Changes how scene nodes look, take touches and are found by name. The grey flag, the blocking
 * listener and the name cache are attachments on the node itself, so no outside table has to
 * follow the tree. isGray and isBlocking only look for an existing attachment and read a missing
 * one as false. Colour and opacity changes share one subtree walk, while touch blocking builds on
 * the visibility and hit tests.
 */
#include "app/engineExt/NodeExtensions.h"

#include <cmath>
#include <map>
#include <numbers>

#include "app/AppController.h"
#include "app/engineExt/ExtLog.h"
#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/events/EventDispatcher.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

struct GrayState {
  bool isGray_ = false;
};

// The handle can outlive the listener's registration, so a filled pointer alone does not mean
// blocking; isRegistered has to be asked too.
struct BlockState {
  std::shared_ptr<eng::EventListenerTouchOneByOne> blockListener_;
};

// The named-node cache. Weak handles: the cache finds a node wherever it has moved, but never
// keeps a node alive that the tree has let go.
struct ViewCache {
  std::map<std::string, std::weak_ptr<eng::Node>, std::less<>> views;
};

template <class Fn>
void forSubtree(eng::Node& node, const Fn& fn) {
  // The node comes before its children, whose list is read after this call, so children the call
  // adds are visited too.
  fn(node);
  // A copy: the call may change the children.
  const std::vector<std::shared_ptr<eng::Node>> children = node.getChildren();
  for (const auto& child : children) forSubtree(*child, fn);
}

void dumpInto(eng::Node& node, int depth, std::string& out) {
  std::string line(static_cast<std::size_t>(depth > 0 ? depth : 0), '-');
  line += " ";
  line += node.getDescription();
  line += " #" + std::to_string(node.getId());
  if (!node.getName().empty()) line += " \"" + node.getName() + "\"";
  extLogInfo(line);
  out += line;
  out += '\n';
  for (const auto& child : node.getChildren()) dumpInto(*child, depth + 1, out);
}

}  // namespace

// ---- grey, colour and opacity

void setGray(eng::Node& node, bool gray) {
  GrayState& state = node.attachment<GrayState>();
  // An equal flag ends the walk here: a child whose own flag was changed separately keeps it until
  // this node's flag flips.
  if (state.isGray_ == gray) return;
  // Stored before the label and childless exits, so isGray answers true even for nodes whose
  // drawing did not change.
  state.isGray_ = gray;
  // Labels keep their colours: their text is drawn with its own colour and outline.
  if (dynamic_cast<eng::Label*>(&node)) return;
  if (node.getChildrenCount() == 0) {
    if (auto* sprite = dynamic_cast<eng::Sprite*>(&node)) sprite->setGrey(gray);
    return;
  }
  const std::vector<std::shared_ptr<eng::Node>> children = node.getChildren();
  for (const auto& child : children) setGray(*child, gray);
}

bool isGray(const eng::Node& node) {
  const GrayState* state = node.findAttachment<GrayState>();
  return state && state->isGray_;
}

void setChildrenColor(eng::Node& node, eng::Color3B color) {
  forSubtree(node, [color](eng::Node& n) { n.setColor(color); });
}

void tintChildrenToColor(eng::Node& node, double duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  forSubtree(node, [=](eng::Node& n) { n.runAction(eng::TintTo::create(duration, eng::Color3B{red, green, blue})); });
}

void setChildrenOpacity(eng::Node& node, std::uint8_t opacity) {
  forSubtree(node, [opacity](eng::Node& n) { n.setOpacity(opacity); });
}

void fadeChildrenToOpacity(eng::Node& node, double duration, std::uint8_t opacity) {
  forSubtree(node, [=](eng::Node& n) { n.runAction(eng::FadeTo::create(duration, opacity)); });
}

// ---- hit tests and visibility

bool containsLocationPoint(const eng::Node& node, eng::Vec2 point) {
  const eng::Size& size = node.getContentSize();
  return eng::Rect(0.0f, 0.0f, size.width, size.height).containsPoint(point);
}

bool containsWorldPoint(const eng::Node& node, eng::Vec2 point) {
  return containsLocationPoint(node, node.convertToNodeSpace(point));
}

bool isRealVisible(const eng::Node& node) {
  for (const eng::Node* n = &node; n; n = n->getParent()) {
    if (!n->isVisible()) return false;
  }
  return true;
}

std::shared_ptr<AppController> getSceneController(const eng::Node& node) {
  for (const eng::Node* n = &node; n; n = n->getParent()) {
    // The nearest owner decides: the search stops there even when its getController gives null.
    if (const auto* owner = dynamic_cast<const SceneControllerOwner*>(n)) return owner->getController();
  }
  return nullptr;
}

// ---- blocking touches

void setBlock(eng::Node& node, bool block) {
  BlockState& state = node.attachment<BlockState>();
  eng::EventDispatcher& dispatcher = eng::Director::instance().eventDispatcher();
  if (!block) {
    if (state.blockListener_) dispatcher.removeEventListener(state.blockListener_);
    state.blockListener_.reset();
    return;
  }
  // A listener the node's cleanup took away is installed again.
  if (state.blockListener_ && state.blockListener_->isRegistered()) return;
  auto listener = eng::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  // The node's attachment holds the listener, so a shared handle here would make the two keep each
  // other alive. A hidden node, or a touch outside it, gives false and leaves the touch unclaimed.
  listener->onTouchBegan = [weak = node.weak_from_this()](const eng::Touch& touch) {
    const auto owner = weak.lock();
    return owner && isRealVisible(*owner) && containsWorldPoint(*owner, touch.getLocation());
  };
  // Only a listener the dispatcher accepted is stored, so after a refusal isBlocking stays false
  // and the next call tries again.
  if (dispatcher.addEventListenerWithSceneGraphPriority(listener, node)) state.blockListener_ = std::move(listener);
}

bool isBlocking(const eng::Node& node) {
  const BlockState* state = node.findAttachment<BlockState>();
  return state && state->blockListener_ && state->blockListener_->isRegistered();
}

// ---- named nodes

std::shared_ptr<eng::Node> getChildInSubNodes(const std::vector<std::shared_ptr<eng::Node>>& nodes,
                                              std::string_view name) {
  std::vector<std::shared_ptr<eng::Node>> level = nodes;
  std::vector<std::shared_ptr<eng::Node>> next;
  while (!level.empty()) {
    // The starting nodes' own names are not tested. A whole level is asked before going deeper:
    // with starting nodes A and B, a child of B beats a grandchild of A.
    for (const auto& n : level) {
      if (auto child = n->getChildByName(name)) return child;
    }
    next.clear();
    for (const auto& n : level) {
      const auto& children = n->getChildren();
      next.insert(next.end(), children.begin(), children.end());
    }
    level.swap(next);
  }
  return nullptr;
}

std::shared_ptr<eng::Node> findViewByName(eng::Node& node, std::string_view name) {
  ViewCache& cache = node.attachment<ViewCache>();
  if (const auto it = cache.views.find(name); it != cache.views.end()) {
    // A live entry wins even if another node below now bears the name; an expired one is dropped
    // and the tree searched afresh.
    if (auto cached = it->second.lock()) return cached;
    cache.views.erase(it);
  }
  std::shared_ptr<eng::Node> found = node.getChildByName(name);
  if (!found) found = getChildInSubNodes(node.getChildren(), name);
  if (!found) {
    extLogError("can not find : " + std::string(name));
    return nullptr;
  }
  cache.views[std::string(name)] = found;
  return found;
}

void cacheViewByName(eng::Node& node, std::string_view name, const std::shared_ptr<eng::Node>& view) {
  ViewCache& cache = node.attachment<ViewCache>();
  if (view) {
    // Replaces any earlier entry, so findViewByName returns this view without a search; a null
    // view instead forgets the name.
    cache.views[std::string(name)] = view;
  } else if (const auto it = cache.views.find(name); it != cache.views.end()) {
    cache.views.erase(it);
  }
}

// ---- debug

std::string dumpNode(eng::Node& node, int depth) {
  std::string out;
  dumpInto(node, depth, out);
  return out;
}

// ---- motion

eng::Vec2 bezierControlPoint(eng::Vec2 from, eng::Vec2 to, bool otherSide, float height) {
  const eng::Vec2 mid{(from.x + to.x) / 2.0f, (from.y + to.y) / 2.0f};
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  double theta = 0.0;
  // The arc tangent keeps the cosine from going negative, so on sloped lines the side does not
  // depend on the direction of travel. From (0, 0) to (300, 0) with height 150 the result is (150,
  // -150), or (150, 150) with otherSide. A vertical line would divide by zero and gets its angle
  // from the sign of dy, so there the side does change with direction.
  if (dx != 0.0) {
    theta = std::atan(dy / dx);
  } else if (dy != 0.0) {
    theta = dy > 0.0 ? std::numbers::pi / 2.0 : -std::numbers::pi / 2.0;
  }
  const float s = static_cast<float>(std::sin(theta)) * height;
  const float c = static_cast<float>(std::cos(theta)) * height;
  return otherSide ? eng::Vec2{mid.x - s, mid.y + c} : eng::Vec2{mid.x + s, mid.y - c};
}

std::shared_ptr<eng::BezierTo> getBezierAnimate(eng::Vec2 from, eng::Vec2 to, std::optional<double> duration,
                                                bool otherSide, float height) {
  const eng::Vec2 control = bezierControlPoint(from, to, otherSide, height);
  // Points 600 apart take 2 seconds; equal points give a duration of 0.
  const double seconds = duration.value_or(from.distance(to) / 300.0);
  return eng::BezierTo::create(seconds, eng::BezierConfig{control, control, to});
}

}  // namespace mj
