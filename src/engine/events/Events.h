#pragma once
// Input and notification listeners of the event dispatcher.
//
// Touch: one touch at a time (the mouse is the touch on desktop). A one-by-one listener claims
// a touch by answering true to "began"; only claiming listeners hear the touch's moves and end.
// A claimed touch on a swallowing listener is offered to no listener behind it. A cancelled
// touch reaches onTouchCancelled, or onTouchEnded when no cancel handler is set.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Geometry.h"

namespace eng {

class Node;

struct Touch {
  int id = 0;
  Vec2 location;
  Vec2 previousLocation;
  Vec2 startLocation;

  Vec2 getLocation() const { return location; }
  Vec2 getPreviousLocation() const { return previousLocation; }
  Vec2 getStartLocation() const { return startLocation; }
  Vec2 getDelta() const { return location - previousLocation; }
};

enum class KeyCode : std::int32_t {
  Unknown = 0,
  Back,  // Escape on desktop, the back key on phones
  Menu,
  Enter,
  Space,
  Backspace,
  Tab,
  Up,
  Down,
  Left,
  Right,
  Character,  // a printable key; see KeyEvent::character
};

struct KeyEvent {
  KeyCode code = KeyCode::Unknown;
  // The key's character for printable keys (lower case letters, digits), else 0.
  char32_t character = 0;
};

class EventListener {
 public:
  enum class Kind { TouchOneByOne, Keyboard, Custom };

  virtual ~EventListener() = default;
  EventListener(const EventListener&) = delete;
  EventListener& operator=(const EventListener&) = delete;

  Kind getKind() const { return kind_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  bool isRegistered() const { return registered_; }

 protected:
  explicit EventListener(Kind kind) : kind_(kind) {}

 private:
  friend class EventDispatcher;
  Kind kind_ = Kind::Custom;
  bool enabled_ = true;
  bool registered_ = false;
  // Scene-graph listeners: the node they follow. Fixed-priority listeners: none.
  bool sceneGraph_ = false;
  std::uint64_t nodeId_ = 0;
  std::weak_ptr<Node> node_;
  int fixedPriority_ = 0;
  std::uint64_t serial_ = 0;
};

class EventListenerTouchOneByOne : public EventListener {
 public:
  static std::shared_ptr<EventListenerTouchOneByOne> create() { return std::make_shared<EventListenerTouchOneByOne>(); }
  EventListenerTouchOneByOne() : EventListener(Kind::TouchOneByOne) {}

  void setSwallowTouches(bool swallow) { swallow_ = swallow; }
  bool isSwallowTouches() const { return swallow_; }

  // Answers whether the listener claims the touch.
  std::function<bool(const Touch&)> onTouchBegan;
  std::function<void(const Touch&)> onTouchMoved;
  std::function<void(const Touch&)> onTouchEnded;
  std::function<void(const Touch&)> onTouchCancelled;

 private:
  bool swallow_ = false;
};

class EventListenerKeyboard : public EventListener {
 public:
  static std::shared_ptr<EventListenerKeyboard> create() { return std::make_shared<EventListenerKeyboard>(); }
  EventListenerKeyboard() : EventListener(Kind::Keyboard) {}

  std::function<void(const KeyEvent&)> onKeyPressed;
  std::function<void(const KeyEvent&)> onKeyReleased;
};

struct CustomEvent {
  std::string name;
  std::any data;
};

class EventListenerCustom : public EventListener {
 public:
  EventListenerCustom(std::string name, std::function<void(const CustomEvent&)> callback)
      : EventListener(Kind::Custom), name_(std::move(name)), callback_(std::move(callback)) {}
  const std::string& getEventName() const { return name_; }

 private:
  friend class EventDispatcher;
  std::string name_;
  std::function<void(const CustomEvent&)> callback_;
};

// The notifications the director posts when the app goes to the background and comes back.
inline constexpr const char* kAppEnterBackgroundEvent = "APP_ENTER_BACKGROUND_EVENT";
inline constexpr const char* kAppEnterForegroundEvent = "APP_ENTER_FOREGROUND_EVENT";

}  // namespace eng
