/*
 * Implements the views' node helpers on top of engine listeners and actions. A touch registration
 * is a shared record captured by the three phase callbacks; "began" decides the claim and stores
 * the location that later phases report as the previous one. Timed calls are action sequences run
 * by the node, and per-frame listeners reuse the same repeating action. The remaining helpers
 * cover the cached device identifier, list copying and file reading.
 */
#include "app/UpdateAgentFix.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "app/utils/Crypto.h"
#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/events/EventDispatcher.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Node.h"

namespace mj {
namespace {

// The state one touch registration shares between its phases: the node (weakly, so the
// listener that the dispatcher keeps never keeps the node alive), the listener and the
// location of the previous event.
struct TouchRegistration {
  std::weak_ptr<eng::Node> node;
  NodeEventListener listener;
  eng::Vec2 remembered;
};

// Serves "moved" and "ended". The listener's answer is dropped, and the disable-touch flag is not
// looked at here, so a touch already claimed keeps reporting after the flag is set.
void report(const std::shared_ptr<TouchRegistration>& reg, const char* phase, const eng::Touch& touch) {
  // A node that went away during the touch is never called.
  if (reg->node.expired()) return;
  const eng::Vec2 at = touch.getLocation();
  NodeTouchEvent event{phase, at.x, at.y, reg->remembered.x, reg->remembered.y};
  // Stored after the event is built and before the listener runs. With "began" at (10, 10) and a
  // move to (14, 10), the event carries previous (10, 10), and the next one carries (14, 10).
  reg->remembered = at;
  if (reg->listener) reg->listener(event);
}

void addTouchRegistration(eng::Node& node, NodeEventListener listener, bool swallow) {
  auto reg = std::make_shared<TouchRegistration>();
  // The node must already be owned by a shared_ptr. Otherwise this weak pointer is empty and every
  // "began" is refused.
  reg->node = node.weak_from_this();
  reg->listener = std::move(listener);

  auto touch = eng::EventListenerTouchOneByOne::create();
  touch->setSwallowTouches(swallow);
  touch->onTouchBegan = [reg](const eng::Touch& t) {
    // The lock keeps the node alive until this callback returns, even if the listener removes it
    // from the scene.
    const auto owner = reg->node.lock();
    if (!owner || owner->isTouchDisabled()) return false;
    const eng::Vec2 at = t.getLocation();
    reg->remembered = at;
    if (!reg->listener) return false;
    return reg->listener(NodeTouchEvent{"began", at.x, at.y, at.x, at.y});
  };
  touch->onTouchMoved = [reg](const eng::Touch& t) { report(reg, "moved", t); };
  // No cancel handler: the dispatcher reports a cancelled touch through onTouchEnded.
  touch->onTouchEnded = [reg](const eng::Touch& t) { report(reg, "ended", t); };
  eng::Director::instance().eventDispatcher().addEventListenerWithSceneGraphPriority(touch, node);
}

std::string& openUdidCache() {
  static std::string udid;
  return udid;
}

// Strips spaces, tabs and line ends from both sides, so " ab\n" becomes "ab". Text made only of
// these gives an empty string.
std::string trimmed(std::string text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

}  // namespace

void setNodeEventEnabled(eng::Node& node, bool enabled) { node.setNodeEventsEnabled(enabled); }

eng::ActionPtr schedule(eng::Node& node, std::function<void()> callback, double interval) {
  // The delay stands before the call in the repeated sequence, which is why nothing is called at
  // the moment of scheduling.
  auto repeat = eng::RepeatForever::create(
      eng::Sequence::create({eng::DelayTime::create(interval), eng::CallFunc::create(std::move(callback))}));
  return node.runAction(repeat);
}

eng::ActionPtr performWithDelay(eng::Node& node, std::function<void()> callback, double delay) {
  return node.runAction(
      eng::Sequence::create({eng::DelayTime::create(delay), eng::CallFunc::create(std::move(callback))}));
}

// Sets the flag on the nodes present now; a child added later keeps its own flag until this is
// called again.
void setChildrenDisableTouch(eng::Node& target, bool disabled) {
  target.setTouchDisabled(disabled);
  for (const auto& child : target.getChildren()) setChildrenDisableTouch(*child, disabled);
}

bool isDisableTouch(const eng::Node& node) { return node.isTouchDisabled(); }

void addNodeEventListener(eng::Node& node, int eventType, NodeEventListener listener, std::optional<bool> swallow) {
  switch (eventType) {
    case NODE_TOUCH_EVENT:
    // Both touch types register in the same way; there is no separate capture pass.
    case NODE_TOUCH_CAPTURE_EVENT: addTouchRegistration(node, std::move(listener), swallow.value_or(true)); return;
    case NODE_ENTER_FRAME_EVENT:
      // An empty std::function throws when called, so no action is started for one.
      if (listener) {
        schedule(
            node, [listener = std::move(listener)] { listener(NodeTouchEvent{}); }, 0.0);
      }
      return;
    default:
      // Accepted and ignored: the views register these types without relying on them.
      return;
  }
}

eng::Node& setTouchEnabled(eng::Node& node, bool) { return node; }
eng::Node& setTouchSwallowEnabled(eng::Node& node, bool) { return node; }

eng::DrawNode& drawPolygon(eng::DrawNode& node, const std::vector<eng::Vec2>& points, const DrawStyle& style) {
  node.drawPolygon(points, style.fillColor, style.borderWidth, style.borderColor);
  return node;
}

eng::DrawNode& drawDot(eng::DrawNode& node, eng::Vec2 position, float radius, eng::Color4F color) {
  node.drawDot(position, radius, color);
  return node;
}

// An empty cache means "not computed yet". The digest is never empty, so the files are read once
// until resetOpenUDID clears the cache.
std::string getOpenUDID() {
  std::string& udid = openUdidCache();
  if (!udid.empty()) return udid;
  std::string source;
  for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    if (auto text = readfile(path)) {
      source = trimmed(*text);
      // A file that is missing, unreadable or blank after trimming lets the loop try the next
      // path.
      if (!source.empty()) break;
    }
  }
  if (source.empty()) source = eng::FileUtils::instance().getWritablePath();
  udid = crypto::md5(source);
  return udid;
}

void resetOpenUDID() { openUdidCache().clear(); }

void insertto(Value& destination, const Value& source, std::optional<std::int64_t> begin) {
  if (!source.isList() || source.empty()) return;
  if (!destination.isList()) {
    if (!destination.isAbsent()) return;  // not a list: nothing to append to
    destination = Value::list();
  }
  Value::List& into = destination.mutableItems();
  std::size_t at = into.size();
  // Turns the 1-based start into an index. With [a, b, c], source [x, y] and begin 3, the index is
  // 2: x replaces c and y is appended, giving [a, b, x, y]. Begin 4 fails the range check and
  // appends both. The test for a positive begin comes first, so the cast never sees a negative
  // number.
  if (begin && *begin > 0 && static_cast<std::size_t>(*begin - 1) < into.size()) {
    at = static_cast<std::size_t>(*begin - 1);
  }
  // Copy first: the source may be the destination itself.
  const Value::List items = source.items();
  for (const Value& item : items) {
    if (at < into.size()) {
      into[at] = item;
    } else {
      into.push_back(item);
    }
    ++at;
  }
}

std::optional<std::string> readfile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  // An empty file sets the fail state on the output stream, not the bad state on the input, so the
  // result is an empty string and not nullopt.
  content << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return content.str();
}

}  // namespace mj
