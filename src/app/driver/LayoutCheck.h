#pragma once
// The layout check: what a careful person would find wrong on a screen, read off the node tree
// and the drawn frame. Each finding names the screen, the node (its path of names), the kind,
// the node's rectangle in design points and a sentence saying what is wrong.
//
// Kinds:
//   text-cut            a text that does not fit its own box, a clipping parent or the screen
//   text-overlap        two texts drawn over each other
//   text-over-control   a text over a touchable control it does not belong to
//   control-off-screen  a touchable control more than a quarter outside the screen
//   control-covered     a touchable control partly under another one drawn above it
//   missing-art         a picture drawn as the missing-art placeholder
//   tile-covered        a discard on the table under a drawn part of a player's head or of the
//                       table's teaching hint, or sharing its place with a hand or meld tile
//                       (either hides the other)
//   low-contrast        a text whose colour stands out from what it is drawn on by less than 3:1
//                       (an outlined text that stands out from its own outline is readable)
//   mark-over-tile      the newest discard's arrow over a tile face anywhere on the table (its
//                       own tile's face included), at any point of its bob
//   bubble-over-control a phrase bubble beside a head, or the ranked-match badge in the table's
//                       corner, over a control it does not belong to
//   bubble-over-meld    either of them over a tile of a seat's melds
//
// What is not a finding:
//   - nodes that are not shown (they or an ancestor invisible, or fully transparent);
//   - everything drawn below the top dialog (`LayoutScope::modalTop`): the dialog covers it;
//   - passing toasts and the developer's debug layer (`LayoutScope::ignored`);
//   - a touchable node holding a smaller control drawn over it: the panel they stand on, and
//     the panels the caller names (`LayoutScope::isPanel`);
//   - what a scrolling list holds outside its window (only the part in the window counts);
//   - a touch layer covering the whole screen (a dialog's touch blocker is not a control);
//   - a touch blocker (`setBlock`) covered by controls or reaching past the screen: it has no
//     action to lose (a control under a blocker is still found);
//   - texts of one composite: the characters of a rich-text label, a caption inside its button,
//     a text and its copy drawn a few points off as a shadow;
//   - a text or control entirely outside the screen or its clipping parent (slid out, not cut);
//   - the content of a scrolling list cut at the list's edge (it scrolls into view), except at
//     the top of a top-down table nobody has scrolled yet: that one should show its first rows;
//   - a news marquee's line cut by the marquee's window or passing under a control drawn over
//     it (it moves on: the line is read as it scrolls).
// A text belongs to a control when it lies below it in the tree, or when it lies entirely
// inside the control (its caption).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/nodes/Node.h"
#include "platform/value/Value.h"

namespace eng {
class HeadlessBackend;
}

namespace mj::drive {

inline constexpr const char* kTextCut = "text-cut";
inline constexpr const char* kTextOverlap = "text-overlap";
inline constexpr const char* kTextOverControl = "text-over-control";
inline constexpr const char* kTextUnderControl = "text-under-control";
inline constexpr const char* kControlOffScreen = "control-off-screen";
inline constexpr const char* kControlCovered = "control-covered";
inline constexpr const char* kMissingArt = "missing-art";
inline constexpr const char* kTileCovered = "tile-covered";
inline constexpr const char* kLowContrast = "low-contrast";
inline constexpr const char* kTextOnMark = "text-on-mark";
inline constexpr const char* kMarkOverTile = "mark-over-tile";
inline constexpr const char* kBubbleOverControl = "bubble-over-control";
inline constexpr const char* kBubbleOverMeld = "bubble-over-meld";

// The smallest contrast ratio (as the web's accessibility guidelines measure it) a text must
// keep against what it is drawn on.
inline constexpr double kMinContrast = 3.0;

struct LayoutFinding {
  std::string screen;
  std::string node;
  std::string kind;
  eng::Rect rect;
  std::string detail;

  // {"screen", "node", "kind", "rect": [x, y, w, h], "detail"}
  Value toValue() const;
};

// A pixel of the frame drawn without its texts, at a design point; nothing outside the frame.
using BackgroundPixel = std::function<std::optional<eng::Color4B>(eng::Vec2 designPoint)>;

struct LayoutScope {
  std::string screen;
  eng::Size screenSize{1138.0f, 640.0f};
  // The top dialog: what is drawn before it, outside it, lies under it and is not checked.
  const eng::Node* modalTop = nullptr;
  // Subtrees that are not part of the screen (passing toasts, the developer's debug layer).
  std::vector<const eng::Node*> ignored;
  // Touch-taking panels that are not controls (a dialog's frame keeping taps inside it).
  std::function<bool(const eng::Node&)> isPanel;
  // The ids of nodes with a listening touch listener.
  std::unordered_set<std::uint64_t> touchable;
  // Without one, contrast is not measured.
  BackgroundPixel background;
  // The same frame with its texts drawn: an outlined text is read against its outline.
  BackgroundPixel drawn;
};

// The WCAG contrast ratio of two colours (1 to 21).
double contrastRatio(eng::Color3B a, eng::Color3B b);

// Every finding on the shown nodes below `root`.
std::vector<LayoutFinding> checkLayout(eng::Node& root, const LayoutScope& scope);

// The running scene checked as it stands: its name is the screen unless `screen` is given, the
// running screen's top dialog covers what lies below it, and the contrast is measured on a frame
// drawn for the purpose (with the texts hidden, then drawn again with them).
std::vector<LayoutFinding> checkRunningScreen(eng::HeadlessBackend& backend, const std::string& screen = {});

}  // namespace mj::drive
