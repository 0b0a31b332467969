/*
 * Keeps one entry per node, in the order the nodes first got an action, and steps the entries'
 * actions in update(). An item counts only while its action runs under the serial given at its
 * start, so stopping the action is enough to retire the item. compact() sweeps retired items
 * afterwards; during update() it waits for the end of the walk, because a step can run callbacks
 * that add or remove actions.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/nodes/Node.h"

namespace eng {

bool ActionManager::addAction(const ActionPtr& action, Node& target, std::uint64_t frame) {
  if (!action) return false;
  if (action->isRunning()) {
    logError("runAction: the action already runs on a node");
    return false;
  }
  std::weak_ptr<Node> handle = target.weak_from_this();
  if (handle.expired()) {
    logError("runAction: the node is not held by a shared pointer");
    return false;
  }
  auto it = byNode_.find(target.getId());
  std::shared_ptr<Entry> entry;
  if (it == byNode_.end()) {
    entry = std::make_shared<Entry>();
    entry->node = std::move(handle);
    entry->nodeId = target.getId();
    byNode_.emplace(entry->nodeId, entry);
    order_.push_back(entry);
  } else {
    entry = it->second;
  }
  // A fresh serial keeps a leftover item of an earlier run dead: stopped as run 5 and added again
  // as run 9, the action revives only the new item.
  action->runSerial_ = nextSerial_++;
  entry->actions.push_back({action, frame, action->runSerial_});
  action->startWithTarget(&target);
  return true;
}

void ActionManager::removeAction(const Action* action) {
  if (!action) return;
  for (const auto& entry : order_) {
    for (Item& item : entry->actions) {
      // Serials are unique, so at most one item per action is live and the search can end here.
      if (item.action.get() == action && item.live()) {
        item.action->stop();
        if (!updating_) compact();
        return;
      }
    }
  }
}

void ActionManager::removeAllActionsFromTarget(std::uint64_t nodeId) {
  auto it = byNode_.find(nodeId);
  if (it == byNode_.end()) return;
  // Copy: a stop handler may start or stop actions of the same node.
  std::vector<Item> items = it->second->actions;
  for (Item& item : items) {
    if (item.live()) item.action->stop();
  }
  if (!updating_) compact();
}

void ActionManager::removeActionByTag(int tag, std::uint64_t nodeId) {
  auto it = byNode_.find(nodeId);
  if (it == byNode_.end()) return;
  for (Item& item : it->second->actions) {
    if (item.live() && item.action->getTag() == tag) {
      ActionPtr keep = item.action;
      keep->stop();
      break;
    }
  }
  if (!updating_) compact();
}

Action* ActionManager::getActionByTag(int tag, std::uint64_t nodeId) const {
  auto it = byNode_.find(nodeId);
  if (it == byNode_.end()) return nullptr;
  for (const Item& item : it->second->actions) {
    if (item.live() && item.action->getTag() == tag) return item.action.get();
  }
  return nullptr;
}

std::size_t ActionManager::numberOfRunningActions(std::uint64_t nodeId) const {
  auto it = byNode_.find(nodeId);
  if (it == byNode_.end()) return 0;
  return static_cast<std::size_t>(
      std::count_if(it->second->actions.begin(), it->second->actions.end(), [](const Item& i) { return i.live(); }));
}

std::size_t ActionManager::totalRunningActions() const {
  std::size_t n = 0;
  for (const auto& entry : order_) n += numberOfRunningActions(entry->nodeId);
  return n;
}

void ActionManager::removeAll() {
  // Both containers are emptied before the first stop(), so actions that a stop handler adds go
  // into new entries and don't disturb this loop.
  std::vector<std::shared_ptr<Entry>> entries;
  entries.swap(order_);
  byNode_.clear();
  for (const auto& entry : entries) {
    for (Item& item : entry->actions) {
      if (item.live()) item.action->stop();
    }
  }
}

void ActionManager::compact() {
  for (const auto& entry : order_) {
    std::erase_if(entry->actions, [](const Item& i) { return !i.live(); });
  }
  // An entry leaves order_ and byNode_ together; one left only in the map would take new actions
  // that update() doesn't reach.
  std::erase_if(order_, [this](const std::shared_ptr<Entry>& e) {
    if (!e->actions.empty() && !e->node.expired()) return false;
    byNode_.erase(e->nodeId);
    return true;
  });
}

void ActionManager::update(double dt, std::uint64_t frame) {
  updating_ = true;
  // Indexes survive a step that appends and reallocates, and the local shared pointers keep the
  // entry and node alive if the step drops them.
  for (std::size_t e = 0; e < order_.size(); ++e) {
    std::shared_ptr<Entry> entry = order_[e];
    std::shared_ptr<Node> node = entry->node.lock();
    if (!node) {
      // The node is gone without a cleanup: its actions end with it.
      for (Item& item : entry->actions) {
        if (item.live()) item.action->stop();
      }
      continue;
    }
    if (!node->isRunning() || node->isSchedulerPaused()) continue;
    for (std::size_t i = 0; i < entry->actions.size(); ++i) {
      // With frame 8, an item added in frame 7 runs, while one added in frame 8 waits for the next
      // update.
      if (entry->actions[i].addedFrame >= frame || !entry->actions[i].live()) continue;
      ActionPtr action = entry->actions[i].action;
      const std::uint64_t serial = action->runSerial_;
      action->step(dt);
      // The step may have stopped the action and started it again; the serial check keeps the new
      // run from being ended here.
      if (action->isRunning() && action->runSerial_ == serial && action->isDone()) action->stop();
    }
  }
  updating_ = false;
  compact();
}

}  // namespace eng
