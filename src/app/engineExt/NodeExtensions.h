#pragma once
// Operations every view node gains from the app: greying out, colouring and fading a whole
// subtree, hit tests in scene coordinates, real visibility, the controller of a node's scene,
// blocking the touches under a node, finding a named node below a node (with a cache), a
// debug dump and a Bezier move.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/UpdateAgentFix.h"
#include "engine/base/Geometry.h"

namespace eng {
class BezierTo;
class Node;
}  // namespace eng

namespace mj {

class AppController;

// ---- grey, colour and opacity

// Does nothing when the node's grey flag already equals `gray`. Otherwise stores the flag and:
// a label is left as it is; a node without children is drawn grey (sprites) or in colour
// again; any other node passes the call on to each of its children and is not greyed itself.
void setGray(eng::Node& node, bool gray);
bool isGray(const eng::Node& node);

// The colour / opacity of the node and of every node below it, at once or as a tint / fade
// action of `duration` seconds on each.
void setChildrenColor(eng::Node& node, eng::Color3B color);
void tintChildrenToColor(eng::Node& node, double duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
void setChildrenOpacity(eng::Node& node, std::uint8_t opacity);
void fadeChildrenToOpacity(eng::Node& node, double duration, std::uint8_t opacity);

// ---- hit tests and visibility

// Whether a point of the node's own space lies in the rectangle from (0, 0) to its content
// size (edges included).
bool containsLocationPoint(const eng::Node& node, eng::Vec2 point);
// The same for a point in scene coordinates (the touch locations), so scaled and rotated nodes
// are tested as drawn.
bool containsWorldPoint(const eng::Node& node, eng::Vec2 point);
// False when the node or any node above it is hidden.
bool isRealVisible(const eng::Node& node);

// Nodes that know the controller of their scene (the scenes and their root layers).
class SceneControllerOwner {
 public:
  virtual ~SceneControllerOwner() = default;
  virtual std::shared_ptr<AppController> getController() const = 0;
};
// The controller of the first node from this one up through its parents that knows one.
std::shared_ptr<AppController> getSceneController(const eng::Node& node);

// ---- blocking touches

// With true, installs (once) a swallowing touch listener in the node's place in the scene
// graph that claims every touch starting on the node while it is really visible, so nothing
// under it hears those touches. The disable-touch flag does not affect it. With false,
// removes it.
void setBlock(eng::Node& node, bool block);
bool isBlocking(const eng::Node& node);

// ---- named nodes

// Breadth first: the first child named `name` of the nodes in order, then the same one level
// down (all children of all the nodes, in order). Nothing when no node has that name.
std::shared_ptr<eng::Node> getChildInSubNodes(const std::vector<std::shared_ptr<eng::Node>>& nodes,
                                              std::string_view name);
// The node cached under `name` on this node; else the direct child of that name; else the
// breadth-first search below. A node found is cached on this node (it stays found after it
// moves elsewhere, for as long as it exists). When none is found, the error line
// "can not find : <name>" is logged and nothing returned.
std::shared_ptr<eng::Node> findViewByName(eng::Node& node, std::string_view name);
// Keeps `view` under `name` on this node (a replacement of a named layout node).
void cacheViewByName(eng::Node& node, std::string_view name, const std::shared_ptr<eng::Node>& view);

// ---- debug

// One line per node of the subtree: `depth` dashes, the node's id and class, then its children
// with one dash more. Logged and returned.
std::string dumpNode(eng::Node& node, int depth = 1);

// ---- motion

// The control point of a Bezier move from `from` to `to`: the midpoint moved by `height`
// square to the line between them, with θ the arc tangent of the line's slope, by
// (sin θ, -cos θ) (below a level line), or by (-sin θ, cos θ) with otherSide. A vertical line
// has θ = ±90 degrees; two equal points have θ = 0.
eng::Vec2 bezierControlPoint(eng::Vec2 from, eng::Vec2 to, bool otherSide = false, float height = 150.0f);
// A move along the Bezier curve through that control point, ending at `to` (it starts from
// wherever the node stands when it runs, `from` as a rule); the default duration is the
// distance from `from` to `to` / 300 seconds.
std::shared_ptr<eng::BezierTo> getBezierAnimate(eng::Vec2 from, eng::Vec2 to,
                                                std::optional<double> duration = std::nullopt, bool otherSide = false,
                                                float height = 150.0f);

}  // namespace mj
