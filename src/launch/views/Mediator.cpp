#include "launch/views/Mediator.h"

#include "app/engineExt/NodeExtensions.h"
#include "engine/Director.h"
#include "engine/nodes/Node.h"

namespace mj::launch {

void Mediator::attach(std::shared_ptr<eng::Node> component) {
  component_ = std::move(component);
  if (!component_) return;
  std::weak_ptr<Mediator> self = weak_from_this();
  component_->setNodeEventsEnabled(true);
  component_->setNodeEventHandler([self](eng::NodeEvent event) {
    if (event != eng::NodeEvent::Cleanup) return;
    auto alive = self.lock();
    if (!alive) return;
    // The node may be held only by this mediator: it is let go in the next frame, never from
    // inside its own handler.
    std::shared_ptr<eng::Node> keep = alive->component_;
    alive->onCleanup();
    if (keep) eng::Director::instance().scheduler().performInNextFrame([keep] {});
  });
}

std::shared_ptr<eng::Node> Mediator::findViewByName(std::string_view name) const {
  return component_ ? mj::findViewByName(*component_, name) : nullptr;
}

void Mediator::setVisible(bool visible) {
  if (component_) component_->setVisible(visible);
}

bool Mediator::isVisible() const { return component_ && component_->isVisible(); }

void Mediator::onCleanup() { component_.reset(); }

}  // namespace mj::launch
