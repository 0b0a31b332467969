#pragma once
// Delivers touches, keys and custom notifications to listeners.
//
// Order of touch listeners: fixed priorities below 0 first (lowest first), then the listeners
// that follow nodes, the node drawn on top first, then fixed priorities above 0. Listeners
// following a node hear nothing while the node is not running; they are removed with the
// node's cleanup. Keys reach every enabled keyboard listener in the same order.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Events.h"

namespace eng {

class Node;

class EventDispatcher {
 public:
  EventDispatcher() = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  // Registers `listener` to follow `node` (its priority is the node's place in the drawing
  // order). Refused (logged) when the listener is already registered or the node is not held
  // by a shared pointer.
  bool addEventListenerWithSceneGraphPriority(const std::shared_ptr<EventListener>& listener, Node& node);
  // Registers `listener` with a fixed priority; 0 is reserved for scene-graph listeners.
  bool addEventListenerWithFixedPriority(const std::shared_ptr<EventListener>& listener, int priority);
  std::shared_ptr<EventListenerCustom> addCustomEventListener(const std::string& name,
                                                              std::function<void(const CustomEvent&)> callback);
  void removeEventListener(const std::shared_ptr<EventListener>& listener);
  void removeEventListener(EventListener* listener);
  void removeEventListenersForNode(std::uint64_t nodeId);
  void removeCustomEventListeners(const std::string& name);
  void removeAllEventListeners();

  void dispatchCustomEvent(const std::string& name, std::any data = {});

  // Input from the backend; locations in design points.
  void touchBegan(Vec2 location);
  void touchMoved(Vec2 location);
  void touchEnded(Vec2 location);
  void touchCancelled();
  void keyPressed(const KeyEvent& key);
  void keyReleased(const KeyEvent& key);
  // Ends a touch in progress as cancelled (the scene changes under it).
  void cancelActiveTouch();
  bool isTouchActive() const { return touchActive_; }
  // While false, new touches are ignored (scene transitions switch touches off).
  void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }

  std::size_t listenerCount() const;
  // The nodes followed by an enabled touch listener that would hear a touch now (running
  // nodes only), for tools that describe what on screen can be touched.
  std::vector<std::uint64_t> touchListeningNodeIds() const;

 private:
  bool registerListener(const std::shared_ptr<EventListener>& listener);
  std::vector<std::shared_ptr<EventListener>> orderedListeners(EventListener::Kind kind) const;
  bool isListening(const EventListener& listener) const;
  // Drops listeners whose node is gone without a cleanup.
  void pruneExpired();

  std::vector<std::shared_ptr<EventListener>> listeners_;
  std::vector<std::shared_ptr<EventListenerTouchOneByOne>> claimed_;
  Touch touch_;
  bool touchActive_ = false;
  bool touchEnabled_ = true;
  std::uint64_t nextSerial_ = 1;
};

}  // namespace eng
