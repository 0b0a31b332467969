#pragma once
// What the driver sees of the screen: the visible nodes of the running scene as a person would
// describe them (what kind of thing, its name, the text it shows, the picture it draws, where
// it is and whether it answers a touch).
//
// A node is visible when it and every ancestor up to the scene are visible. Rectangles are in
// design points, origin at the bottom left of the screen: the box around the node's content
// after every transform of its ancestors.

#include <cstdint>
#include <optional>
#include <string>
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

// Every visible node below `root` (the root included), parents before children and children
// in drawing order, each {"id", "parent" (absent for the root), "type", "name", "text",
// "image", "missing", "rect", "touchable"}; "text", "image" and "missing" only when they apply.
// `touchable` holds the ids of nodes followed by a listening touch listener.
Value describeVisibleNodes(eng::Node& root, const std::unordered_set<std::uint64_t>& touchable);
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

}  // namespace mj::drive
