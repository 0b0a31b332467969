/*
 * Implements the small shared behaviour of views and of the mediator: weakly held targets,
 * stopping actions on exit, and forwarding cleanup. A mediator reaches its component only through
 * a weak handle, so its methods have to cope with a component that is gone.
 */
#include "app/uikit/NodeBase.h"

#include "app/engineExt/ExtLog.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/uikit/UiKit.h"

namespace mj {

NodeBase::NodeBase() { setNodeEventsEnabled(true); }

std::shared_ptr<NodeBase> NodeBase::setTarget(const std::shared_ptr<ViewTarget>& target) {
  target_ = target;
  return selfAs<NodeBase>();
}

void NodeBase::onExitTransitionStart() {
  eng::Node::onExitTransitionStart();
  stopAllActions();
}

// The engine's cleanup runs first, so onCleanup overrides see a node already cleaned up.
void NodeBase::cleanup() {
  eng::Node::cleanup();
  onCleanup();
}

LayerBase::LayerBase() {
  setAnchorPoint({0.0f, 0.0f});
  setContentSize(screenSize());
}

void LayerBase::init() {
  const std::string bar(20, 'x');
  extLogInfo(bar + " " + getDescription() + " " + bar);
}

std::shared_ptr<TableViewCellBase> TableViewCellBase::setTarget(const std::shared_ptr<ViewTarget>& target) {
  target_ = target;
  return std::static_pointer_cast<TableViewCellBase>(shared_from_this());
}

Mediator::Mediator(const std::shared_ptr<eng::Node>& component)
    : component_(component), self_(std::make_shared<Mediator*>(this)) {
  if (!component) return;
  component->setNodeEventsEnabled(true);
  // The handler holds a weak handle to a cell containing the mediator's address; once the mediator
  // and its cell are gone, lock() fails and the event is ignored.
  std::weak_ptr<Mediator*> weak = self_;
  component->setNodeEventHandler([weak](eng::NodeEvent event) {
    if (event != eng::NodeEvent::Cleanup) return;
    if (auto self = weak.lock()) (*self)->onCleanup();
  });
}

Mediator::~Mediator() = default;

std::shared_ptr<eng::Node> Mediator::findViewByName(std::string_view name) {
  auto component = component_.lock();
  if (!component) return nullptr;
  return mj::findViewByName(*component, name);
}

void Mediator::setVisible(bool visible) {
  if (auto component = component_.lock()) component->setVisible(visible);
}

// From here on findViewByName returns nullptr and setVisible does nothing.
void Mediator::onCleanup() { component_.reset(); }

}  // namespace mj
