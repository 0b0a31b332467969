#pragma once
// Runs the actions of all nodes each frame. Actions of a node that is not running (not in the
// running scene) or whose scheduler is paused wait; the node's cleanup or destruction drops them.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/actions/Action.h"

namespace eng {

class Node;

class ActionManager {
 public:
  ActionManager() = default;
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;

  // Starts `action` on `target`. Refused (false, logged) for an action already running or a
  // node not held by a shared pointer.
  bool addAction(const ActionPtr& action, Node& target, std::uint64_t frame);
  void removeAction(const Action* action);
  void removeAllActionsFromTarget(std::uint64_t nodeId);
  void removeActionByTag(int tag, std::uint64_t nodeId);
  Action* getActionByTag(int tag, std::uint64_t nodeId) const;
  std::size_t numberOfRunningActions(std::uint64_t nodeId) const;
  std::size_t totalRunningActions() const;
  void removeAll();

  void update(double dt, std::uint64_t frame);

 private:
  struct Item {
    ActionPtr action;
    std::uint64_t addedFrame = 0;
    std::uint64_t serial = 0;
    bool live() const { return action->isRunning() && action->runSerial_ == serial; }
  };
  struct Entry {
    std::weak_ptr<Node> node;
    std::uint64_t nodeId = 0;
    std::vector<Item> actions;
  };

  void compact();

  std::vector<std::shared_ptr<Entry>> order_;
  std::unordered_map<std::uint64_t, std::shared_ptr<Entry>> byNode_;
  bool updating_ = false;
  std::uint64_t nextSerial_ = 1;
};

}  // namespace eng
