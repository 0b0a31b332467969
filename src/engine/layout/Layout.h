#pragma once
// Layout files: the project's own JSON form of editor layouts, in res/layouts/<name>.json.
//
//   { "format": "mj-layout", "version": 1,
//     "atlases": ["texture/widgets_demo.plist"],          loaded before the tree is built
//     "root": NODE,
//     "timeline": TIMELINE }                              optional
//
// NODE (every field optional but "type"):
//   "type": "Node" | "Sprite" | "Scale9" | "Label" | "BitmapLabel" | "Button" | "TextField" |
//           "ProgressBar" | "Layer" | "Particle"
//   "name", "tag", "position": [x, y], "anchor": [x, y] (default per type, as in code),
//   "size": [w, h] (not negative), "scale": s or [sx, sy], "rotation" (degrees, clockwise),
//   "z", "visible", "opacity" (0..255), "color": "#rrggbb" (tint), "flipX", "flipY",
//   "children": [NODE, ...]
//   Sprite:      "image" ("#frame" or a file)
//   Scale9:      "image", "capInsets": [x, y, w, h] (the centre rectangle, origin top left)
//   Label:       "text", "font", "fontSize", "textColor": "#rrggbb[aa]",
//                "align": "left|center|right", "valign": "top|center|bottom" (with "size" the
//                text wraps and aligns in that box), "outline": {"color", "width"}
//   BitmapLabel: "text", "fnt", "align"
//   Button:      "normal", "pressed", "disabled", "scale9", "capInsets", "title", "titleFont",
//                "titleSize", "titleColor", "enabled", "zoomOnPress", "swallowTouches"
//   TextField:   "text", "placeholder", "font", "fontSize", "maxLength", "textColor",
//                "placeholderColor"
//   ProgressBar: "image", "percent" (0..100), "direction": "left|right"
//   Layer:       a colour layer of "size" in "color" with "opacity"
//   Particle:    "file" (a particle description)
//
// TIMELINE (60 frames a second):
//   { "duration": frames (default: the last key or range end),
//     "animations": { "animation0": [start, end], ... },
//     "events": [ { "frame": 30, "name": "event_open_finish" } ],
//     "tracks": [ { "node": name, "property": "position|scale|rotation|opacity|color|visible|frame",
//                   "keys": [ { "frame": 0, "value": ..., "ease": "linear|in|out|inOut|step" } ] } ] }
//   Values: position [x, y]; scale s or [sx, sy]; rotation, opacity numbers; color "#rrggbb";
//   visible true/false; frame "#name" or a file. A track's node is found by name in the tree.
//
// A file that is missing or malformed, has an unknown type or property, a negative size,
// names a frame, picture, font or particle file that cannot be found, or a track node that
// is not in the tree, is refused whole with a logged error: the result is an empty node and
// no timeline. Nesting is limited to kMaxLayoutDepth and kMaxLayoutNodes nodes.

#include <memory>
#include <string>
#include <string_view>

#include "engine/layout/Timeline.h"
#include "engine/nodes/Node.h"

namespace eng {

inline constexpr int kMaxLayoutDepth = 64;
inline constexpr int kMaxLayoutNodes = 10000;
inline constexpr const char* kLayoutFolder = "layouts/";

struct LayoutResult {
  std::shared_ptr<Node> root;          // never null: an empty node when refused
  std::shared_ptr<Timeline> timeline;  // null without a timeline (or when refused)
  bool ok = false;
  std::string error;
};

class LayoutLoader {
 public:
  // "node_guide_hand" or "app/login/scene_login" -> "layouts/<name>.json" (a name that ends in
  // ".json" is taken as it is below the folder).
  static std::string pathForName(const std::string& name);
  static LayoutResult load(const std::string& name);
  static LayoutResult loadFromString(const std::string& json, const std::string& source = "<text>");
};

// The first node of that name in the subtree, the root included (depth first, in child order).
std::shared_ptr<Node> findNodeByName(Node& root, std::string_view name);
template <class T>
std::shared_ptr<T> findNodeByName(Node& root, std::string_view name) {
  return std::dynamic_pointer_cast<T>(findNodeByName(root, name));
}

// Runs the timeline on the layout's root and plays it from its first frame.
void playTimeline(const LayoutResult& layout, bool loop);
// Plays the timeline once from its first frame and removes the root after the timeline's
// length (frames / 60 seconds); `done` is called just before the removal.
void playOnceThenRemove(const LayoutResult& layout, std::function<void()> done = {});

}  // namespace eng
