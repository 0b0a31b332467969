/*
 * Keeps listeners in one list in order of registration and works out the order of delivery anew
 * for each touch start and key. A touch start asks the touch listeners in turn; those that accept
 * go into claimed_, and the moves and the end or cancel of that touch go to them alone. Handlers
 * may add or remove listeners while a delivery runs, so the loops walk over copies and check the
 * registered_ flag, which removal clears, before each call. There is no locking, so the calls have
 * to come from one thread.
 */
#include "engine/events/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/Director.h"
#include "engine/base/CallbackGuard.h"
#include "engine/base/Log.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"

namespace eng {

bool EventDispatcher::registerListener(const std::shared_ptr<EventListener>& listener) {
  if (!listener) return false;
  if (listener->registered_) {
    logError("event listener registered twice");
    return false;
  }
  listener->registered_ = true;
  // The serial number grows with each registration and settles ties in orderedListeners; a
  // listener that is removed and added again gets a new one.
  listener->serial_ = nextSerial_++;
  listeners_.push_back(listener);
  return true;
}

bool EventDispatcher::addEventListenerWithSceneGraphPriority(const std::shared_ptr<EventListener>& listener,
                                                             Node& node) {
  if (!listener) return false;
  // This handle is empty for a node that no shared pointer owns, and isListening could never lock
  // it later.
  std::weak_ptr<Node> handle = node.weak_from_this();
  if (handle.expired()) {
    logError("event listener: the node is not held by a shared pointer");
    return false;
  }
  // Checked before the fields below are written: registerListener would refuse too, but by then a
  // live listener would already follow another node.
  if (listener->registered_) {
    logError("event listener registered twice");
    return false;
  }
  listener->sceneGraph_ = true;
  listener->nodeId_ = node.getId();
  listener->node_ = std::move(handle);
  listener->fixedPriority_ = 0;
  return registerListener(listener);
}

bool EventDispatcher::addEventListenerWithFixedPriority(const std::shared_ptr<EventListener>& listener, int priority) {
  if (!listener) return false;
  if (priority == 0) {
    logError("fixed priority 0 is reserved for scene-graph listeners");
    return false;
  }
  if (listener->registered_) {
    logError("event listener registered twice");
    return false;
  }
  listener->sceneGraph_ = false;
  listener->fixedPriority_ = priority;
  return registerListener(listener);
}

std::shared_ptr<EventListenerCustom> EventDispatcher::addCustomEventListener(
    const std::string& name, std::function<void(const CustomEvent&)> callback) {
  auto listener = std::make_shared<EventListenerCustom>(name, std::move(callback));
  listener->fixedPriority_ = 1;
  registerListener(listener);
  return listener;
}

void EventDispatcher::removeEventListener(const std::shared_ptr<EventListener>& listener) {
  removeEventListener(listener.get());
}

void EventDispatcher::removeEventListener(EventListener* listener) {
  if (!listener || !listener->registered_) return;
  // The flag is cleared first, as the erase may destroy the listener. It also silences the
  // listener in a delivery that is already walking over a copy of the list.
  listener->registered_ = false;
  std::erase_if(listeners_, [listener](const auto& l) { return l.get() == listener; });
  std::erase_if(claimed_, [listener](const auto& l) { return l.get() == listener; });
}

void EventDispatcher::removeEventListenersForNode(std::uint64_t nodeId) {
  for (const auto& l : listeners_) {
    if (l->sceneGraph_ && l->nodeId_ == nodeId) l->registered_ = false;
  }
  std::erase_if(listeners_, [](const auto& l) { return !l->registered_; });
  std::erase_if(claimed_, [](const auto& l) { return !l->registered_; });
}

void EventDispatcher::removeCustomEventListeners(const std::string& name) {
  for (const auto& l : listeners_) {
    if (l->kind_ == EventListener::Kind::Custom && static_cast<EventListenerCustom&>(*l).name_ == name) {
      l->registered_ = false;
    }
  }
  std::erase_if(listeners_, [](const auto& l) { return !l->registered_; });
}

void EventDispatcher::removeAllEventListeners() {
  for (const auto& l : listeners_) l->registered_ = false;
  listeners_.clear();
  claimed_.clear();
  // Claimed listeners hear no end or cancel here; later moves and the end of the same touch are
  // ignored until the next touchBegan.
  touchActive_ = false;
}

std::size_t EventDispatcher::listenerCount() const { return listeners_.size(); }

std::vector<std::uint64_t> EventDispatcher::touchListeningNodeIds() const {
  std::vector<std::uint64_t> ids;
  for (const auto& l : listeners_) {
    if (l->kind_ == EventListener::Kind::TouchOneByOne && l->sceneGraph_ && isListening(*l)) ids.push_back(l->nodeId_);
  }
  return ids;
}

bool EventDispatcher::isListening(const EventListener& l) const {
  if (!l.registered_ || !l.enabled_) return false;
  if (!l.sceneGraph_) return true;
  std::shared_ptr<Node> node = l.node_.lock();
  return node && node->isRunning();
}

// Returns a snapshot that shares ownership of the listeners, so it stays valid while handlers
// remove some. Fixed priorities -5, -1, 2 and 7 with two nodes give -5, -1, the upper node, the
// lower node, 2, 7. Fixed listeners of equal priority come in the order they were added, the
// reverse of those on one node.
std::vector<std::shared_ptr<EventListener>> EventDispatcher::orderedListeners(EventListener::Kind kind) const {
  std::vector<std::shared_ptr<EventListener>> before, graph, after;
  for (const auto& l : listeners_) {
    if (l->kind_ != kind || !isListening(*l)) continue;
    if (!l->sceneGraph_) {
      (l->fixedPriority_ < 0 ? before : after).push_back(l);
    } else {
      graph.push_back(l);
    }
  }
  auto byPriority = [](const auto& a, const auto& b) {
    if (a->fixedPriority_ != b->fixedPriority_) return a->fixedPriority_ < b->fixedPriority_;
    return a->serial_ < b->serial_;
  };
  std::stable_sort(before.begin(), before.end(), byPriority);
  std::stable_sort(after.begin(), after.end(), byPriority);
  if (!graph.empty()) {
    // The place of each listening node in the drawing order of the running scene; drawn later
    // means on top, and on top is asked first. Several listeners on one node: the one added
    // last is asked first.
    std::unordered_map<std::uint64_t, std::size_t> order;
    if (Scene* scene = Director::instance().getRunningScene()) {
      std::size_t index = 0;
      scene->visitInDrawOrder([&](Node& n) { order.emplace(n.getId(), ++index); });
    }
    // Drops listeners whose node the running scene does not visit, and all node listeners when no
    // scene runs. The lookups in the sort below therefore find each id and insert nothing.
    std::erase_if(graph, [&](const auto& l) { return !order.contains(l->nodeId_); });
    std::stable_sort(graph.begin(), graph.end(), [&](const auto& a, const auto& b) {
      const std::size_t oa = order[a->nodeId_], ob = order[b->nodeId_];
      if (oa != ob) return oa > ob;
      return a->serial_ > b->serial_;
    });
  }
  std::vector<std::shared_ptr<EventListener>> all;
  all.reserve(before.size() + graph.size() + after.size());
  for (auto* part : {&before, &graph, &after}) all.insert(all.end(), part->begin(), part->end());
  return all;
}

void EventDispatcher::pruneExpired() {
  for (const auto& l : listeners_) {
    if (l->sceneGraph_ && l->node_.expired()) l->registered_ = false;
  }
  std::erase_if(listeners_, [](const auto& l) { return !l->registered_; });
}

void EventDispatcher::touchBegan(Vec2 location) {
  // Only one touch is tracked, so a new one first cancels the one in progress, even while new
  // touches are switched off.
  if (touchActive_) cancelActiveTouch();
  pruneExpired();
  if (!touchEnabled_) return;
  touch_ = Touch{0, location, location, location};
  touchActive_ = true;
  claimed_.clear();
  for (const auto& l : orderedListeners(EventListener::Kind::TouchOneByOne)) {
    auto touchListener = std::static_pointer_cast<EventListenerTouchOneByOne>(l);
    // An earlier listener may have removed or disabled this one.
    if (!isListening(*touchListener) || !touchListener->onTouchBegan) continue;
    if (!guardedInvoke("touch began", false, [&] { return touchListener->onTouchBegan(touch_); })) continue;
    // A handler may remove its own listener and still return true; claiming it then would put it
    // into claimed_ after its removal.
    if (!touchListener->registered_) continue;
    claimed_.push_back(touchListener);
    // A claim without swallowing lets the listeners further down be asked too, so several can
    // follow one touch.
    if (touchListener->isSwallowTouches()) break;
  }
}

void EventDispatcher::touchMoved(Vec2 location) {
  if (!touchActive_) return;
  touch_.previousLocation = touch_.location;
  touch_.location = location;
  // The loop needs a copy because a handler that removes a listener changes claimed_.
  const auto claimed = claimed_;
  for (const auto& l : claimed) {
    if (l->registered_ && l->enabled_ && l->onTouchMoved)
      guardedInvoke("touch moved", [&] { l->onTouchMoved(touch_); });
  }
}

void EventDispatcher::touchEnded(Vec2 location) {
  if (!touchActive_) return;
  touch_.previousLocation = touch_.location;
  touch_.location = location;
  // The state is cleared before the handlers run, so a handler that calls cancelActiveTouch finds
  // no touch and nobody hears the end twice.
  touchActive_ = false;
  std::vector<std::shared_ptr<EventListenerTouchOneByOne>> claimed;
  claimed.swap(claimed_);
  for (const auto& l : claimed) {
    if (l->registered_ && l->enabled_ && l->onTouchEnded)
      guardedInvoke("touch ended", [&] { l->onTouchEnded(touch_); });
  }
}

void EventDispatcher::touchCancelled() {
  if (!touchActive_) return;
  touchActive_ = false;
  // A cancel brings no position: the last one is kept and both fields become equal, so a handler
  // sees no movement.
  touch_.previousLocation = touch_.location;
  std::vector<std::shared_ptr<EventListenerTouchOneByOne>> claimed;
  claimed.swap(claimed_);
  for (const auto& l : claimed) {
    if (!l->registered_ || !l->enabled_) continue;
    // Without a cancel handler the listener hears the cancel as the end of the touch.
    if (l->onTouchCancelled) {
      guardedInvoke("touch cancelled", [&] { l->onTouchCancelled(touch_); });
    } else if (l->onTouchEnded) {
      guardedInvoke("touch ended", [&] { l->onTouchEnded(touch_); });
    }
  }
}

void EventDispatcher::cancelActiveTouch() { touchCancelled(); }

void EventDispatcher::keyPressed(const KeyEvent& key) {
  pruneExpired();
  for (const auto& l : orderedListeners(EventListener::Kind::Keyboard)) {
    auto& k = static_cast<EventListenerKeyboard&>(*l);
    if (isListening(k) && k.onKeyPressed) guardedInvoke("key pressed", [&] { k.onKeyPressed(key); });
  }
}

void EventDispatcher::keyReleased(const KeyEvent& key) {
  for (const auto& l : orderedListeners(EventListener::Kind::Keyboard)) {
    auto& k = static_cast<EventListenerKeyboard&>(*l);
    if (isListening(k) && k.onKeyReleased) guardedInvoke("key released", [&] { k.onKeyReleased(key); });
  }
}

void EventDispatcher::dispatchCustomEvent(const std::string& name, std::any data) {
  const CustomEvent event{name, std::move(data)};
  std::vector<std::shared_ptr<EventListener>> targets;
  // The targets are collected before the first call, in order of registration, not of priority. A
  // listener added by a handler misses this event, and one removed by a handler is skipped by the
  // check below.
  for (const auto& l : listeners_) {
    if (l->kind_ == EventListener::Kind::Custom && static_cast<EventListenerCustom&>(*l).name_ == name) {
      targets.push_back(l);
    }
  }
  for (const auto& l : targets) {
    auto& c = static_cast<EventListenerCustom&>(*l);
    if (isListening(c) && c.callback_) guardedInvoke("custom event", [&] { c.callback_(event); });
  }
}

}  // namespace eng
