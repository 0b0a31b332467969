#pragma once
// What the driver sees of the screen: the visible nodes of the running scene as a person would
// describe them (what kind of thing, its name, the text it shows, the picture it draws, where
// it is and whether it answers a touch). It lives in the ui kit, whose nodes it reads, because
// the screens read it too: the version line steps past what the running screen shows.
//
// A node is visible when it and every ancestor up to the scene are visible. Rectangles are in
// design points, origin at the bottom left of the screen: the box around the node's content
// after every transform of its ancestors.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/base/Geometry.h"
#include "engine/nodes/Node.h"
#include "platform/value/Value.h"

namespace mj::drive {

// The node's text when it shows one: a label, a rich-text label, a bitmap label, a text field,
// an edit box (as drawn: a password box shows its mask, never the text typed).
std::optional<std::string> nodeText(const eng::Node& node);
// The picture a sprite or a nine-slice draws: its atlas frame name, the file below "res/"
// (else the file as loaded), or for a missing picture the name that was asked for.
std::optional<std::string> nodeImage(const eng::Node& node);
// Whether a missing picture's placeholder is drawn instead.
bool nodeImageMissing(const eng::Node& node);
// The node's content box in design points.
eng::Rect worldRect(const eng::Node& node);
// The node and every ancestor are visible.
bool isShown(const eng::Node& node);

// A variant's own view class is named after the view it extends with the variant's prefix
// ("GuiYangZhuoJiCardNode" is a tile view, "GuiYangZhuoJiBottomHandCardsNode" the own hand):
// whether `type` is the class `kind` or a variant's own of it.
bool isKindOf(std::string_view type, std::string_view kind);

// Which visible nodes a look picks: every criterion given must hold (an empty one matches
// anything). `type` is the class, `kind` the class or a variant's own (isKindOf), `text` the
// whole text shown, `holds` a part of it, `image` the picture drawn (nodeImage).
struct NodeQuery {
  std::string type;
  std::string kind;
  std::string name;
  std::string text;
  std::string holds;
  std::string image;

  bool empty() const {
    return type.empty() && kind.empty() && name.empty() && text.empty() && holds.empty() && image.empty();
  }
  // Whether the node itself (visible or not) meets the query.
  bool matches(const eng::Node& node) const;
};

// Every visible node below `root` (the root included), parents before children and children
// in drawing order, each {"id", "parent" (absent for the root), "type", "name", "text",
// "image", "missing", "rect", "touchable"}; "text", "image" and "missing" only when they apply.
// `touchable` holds the ids of nodes followed by a listening touch listener.
Value describeVisibleNodes(eng::Node& root, const std::unordered_set<std::uint64_t>& touchable);
// The same list as compact JSON text appended to `out`, written as the nodes are visited (a
// screen's tree is the driver's largest answer, asked for after most steps of a drive); with a
// query, only the nodes that meet it, at most `limit` of them.
void writeVisibleNodes(eng::Node& root, const std::unordered_set<std::uint64_t>& touchable, std::string& out,
                       const NodeQuery& only = {}, std::size_t limit = static_cast<std::size_t>(-1));
// Whether a touch reaches the node: it has a listening touch listener (its id is in
// `touchable`), neither it nor an ancestor is touch-disabled, and a button is enabled.
bool isTouchableNode(const eng::Node& node, const std::unordered_set<std::uint64_t>& touchable);
// The touchable ids of the engine's dispatcher now.
std::unordered_set<std::uint64_t> touchableNodeIds();

// The visible node of that id below `root`, or nullptr.
eng::Node* findShownNode(eng::Node& root, std::uint64_t id);
// Whether a visible node below `root` is of class `type` (its description), has the name, or
// shows the text; an empty criterion matches anything.
bool hasShownNode(eng::Node& root, std::string_view type, std::string_view name, std::string_view text);
// Whether a visible node below `root` meets the query.
bool hasShownNode(eng::Node& root, const NodeQuery& query);
// The first visible node below `root` (the root included, parents before children) that meets
// the query, or nullptr.
eng::Node* findShownNode(eng::Node& root, const NodeQuery& query);

}  // namespace mj::drive
