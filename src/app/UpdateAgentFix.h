#pragma once
// The node interface every view is written against, over the engine's nodes: numbered node
// event types, one touch callback per registration that hears every phase as a small record,
// repeating and delayed calls owned by a node, a flag that mutes the touch registrations of a
// whole subtree, polygon drawing with default colours, and a few small shims (the device's
// open identifier, list append, whole-file read).
//
// Touch registrations (`addNodeEventListener` with NODE_TOUCH_EVENT or
// NODE_TOUCH_CAPTURE_EVENT):
// - the node drawn on top is asked first (the engine's scene-graph priority);
// - at "began" a node whose disable-touch flag is set does not claim and its listener is not
//   called; otherwise the listener's answer claims the touch;
// - only a claimed touch reports "moved" and "ended"; a cancelled touch arrives as "ended";
// - a claimed touch on a swallowing registration (the default) reaches nothing behind it;
// - prevX / prevY are the location of the registration's previous event ("began": the same
//   location);
// - a registration lasts as long as the node; only the disable-touch flag and the node's
//   removal stop it (setTouchEnabled does not).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"
#include "platform/value/Value.h"

namespace eng {
class DrawNode;
class Node;
}  // namespace eng

namespace mj {

// Node event types, the first argument of addNodeEventListener.
inline constexpr int NODE_EVENT = 0;
inline constexpr int NODE_ENTER_FRAME_EVENT = 1;
inline constexpr int NODE_TOUCH_EVENT = 2;
inline constexpr int NODE_TOUCH_CAPTURE_EVENT = 3;
inline constexpr int MENU_ITEM_CLICKED_EVENT = 4;
inline constexpr int ACCELERATE_EVENT = 5;
inline constexpr int KEYPAD_EVENT = 6;

// Touch phases; no event carries one.
inline constexpr int NODE_TOUCH_CAPTURING_PHASE = 0;
inline constexpr int NODE_TOUCH_TARGETING_PHASE = 1;

// One touch event of a registration, built fresh for every call. Locations are in the scene's
// coordinates (the space containsWorldPoint takes).
struct NodeTouchEvent {
  std::string name;  // "began", "moved" or "ended"
  float x = 0.0f;
  float y = 0.0f;
  float prevX = 0.0f;
  float prevY = 0.0f;
};

// The listener of a node event. For a touch its answer to "began" claims the touch (the
// answers to the other phases are not read). For NODE_ENTER_FRAME_EVENT it is called every
// frame with an empty record.
using NodeEventListener = std::function<bool(const NodeTouchEvent& event)>;

// --- operations on every node

// Switches the delivery of the node's life-cycle events (enter, enter-transition-finish,
// exit-transition-start, exit, cleanup) to its event handler on or off.
void setNodeEventEnabled(eng::Node& node, bool enabled);

// A repeating action on the node: each repetition waits `interval` seconds, then calls
// `callback`; the first call comes one interval after the start (interval 0: every frame). It
// pauses with the node and ends when the node's actions are stopped or the node is cleaned up.
eng::ActionPtr schedule(eng::Node& node, std::function<void()> callback, double interval);

// Waits `delay` seconds, then calls `callback` once. A node cleaned up (removed) or whose
// actions are stopped before then never makes the call.
eng::ActionPtr performWithDelay(eng::Node& node, std::function<void()> callback, double delay);

// Sets the disable-touch flag of `target` and of every node below it.
void setChildrenDisableTouch(eng::Node& target, bool disabled);
bool isDisableTouch(const eng::Node& node);

// Registers `listener` for the event type. Touch types make a touch registration (see above;
// an absent `swallow` means true); NODE_ENTER_FRAME_EVENT calls it every frame until the node's
// actions stop; the other types are accepted and register nothing.
void addNodeEventListener(eng::Node& node, int eventType, NodeEventListener listener,
                          std::optional<bool> swallow = std::nullopt);

// These do nothing and return the node, so calls chain: a plain node has no touch switch of
// its own, and its touch registrations stop only through the disable-touch flag or removal.
eng::Node& setTouchEnabled(eng::Node& node, bool enabled);
eng::Node& setTouchSwallowEnabled(eng::Node& node, bool swallow);

// --- drawing nodes

// Fill and border of the shapes; the defaults are an opaque white fill without a border.
struct DrawStyle {
  eng::Color4F fillColor{1.0f, 1.0f, 1.0f, 1.0f};
  float borderWidth = 0.0f;
  eng::Color4F borderColor{0.0f, 0.0f, 0.0f, 1.0f};
};

// The closed polygon through `points` with the style.
eng::DrawNode& drawPolygon(eng::DrawNode& node, const std::vector<eng::Vec2>& points, const DrawStyle& style = {});
eng::DrawNode& drawDot(eng::DrawNode& node, eng::Vec2 position, float radius, eng::Color4F color);

// --- shims

// A text that identifies this device and stays the same from run to run: the MD5 digest of the
// machine's identifier, or of the app's writable folder where the machine has none.
std::string getOpenUDID();
// Recomputes the identifier on the next call (start-up does it once; tests use it).
void resetOpenUDID();

// Copies the items of `source` into the list `destination` from the 1-based position `begin`
// on, overwriting what is there; an absent or non-positive `begin` appends. A `begin` beyond
// the end also appends (a list has no holes). An absent or empty source changes nothing.
void insertto(Value& destination, const Value& source, std::optional<std::int64_t> begin = std::nullopt);

template <class T>
void insertto(std::vector<T>& destination, const std::vector<T>& source,
              std::optional<std::int64_t> begin = std::nullopt) {
  std::size_t at = destination.size();
  if (begin && *begin > 0 && static_cast<std::size_t>(*begin - 1) < destination.size()) {
    at = static_cast<std::size_t>(*begin - 1);
  }
  for (const T& item : source) {
    if (at < destination.size()) {
      destination[at] = item;
    } else {
      destination.push_back(item);
    }
    ++at;
  }
}

// The whole content of the file at `path`, or nothing when it cannot be opened.
std::optional<std::string> readfile(const std::string& path);

}  // namespace mj
