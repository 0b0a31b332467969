/*
 * Lets a touch drag move a node, with an optional label that prints the node's position. The
 * component is stored as an attachment of the node and points back to it weakly, so its methods
 * lock that pointer before they use the node. Dragging goes through one touch listener that checks
 * the enabled flag at each event; a move shifts the node, refreshes the label and then runs the
 * callback.
 */
#include "app/engineExt/DraggableProtocolEx.h"

#include <cstdio>

#include "app/UpdateAgentFix.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/ExtLog.h"
#include "app/engineExt/NodeExtensions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Node.h"

namespace mj {
namespace {

// The node's component, kept with the node.
struct DraggableSlot {
  std::unique_ptr<DraggableProtocolEx> component;
};

constexpr int kPositionLabelOrder = 10;

}  // namespace

DraggableProtocolEx& DraggableProtocolEx::attachTo(eng::Node& target) {
  DraggableSlot& slot = target.attachment<DraggableSlot>();
  if (!slot.component) {
    slot.component = std::make_unique<DraggableProtocolEx>();
    // Weak because the node owns the component through its attachment; a shared pointer here would
    // form a cycle and keep both alive.
    slot.component->target_ = target.weak_from_this();
  }
  return *slot.component;
}

DraggableProtocolEx* DraggableProtocolEx::find(const eng::Node& target) {
  const DraggableSlot* slot = target.findAttachment<DraggableSlot>();
  return slot ? slot->component.get() : nullptr;
}

eng::Node* DraggableProtocolEx::exportMethods() {
  setDraggableEnable(true);
  return showPosition();
}

eng::Node* DraggableProtocolEx::setDraggableEnable(bool enabled) {
  const auto target = target_.lock();
  if (!target) return nullptr;
  enabled_ = enabled;
  // registered_ is never reset: switching off only clears enabled_ and leaves the listener in
  // place, so switching on again adds no second listener that would move the node twice per step.
  if (enabled && !registered_) {
    registered_ = true;
    // The component lives on the node, so the registration (which lasts as long as the node)
    // never outlives it; the raw handle is safe.
    DraggableProtocolEx* self = this;
    addNodeEventListener(
        *target, NODE_TOUCH_EVENT,
        [self](const NodeTouchEvent& event) {
          const auto node = self->target_.lock();
          if (!node || !self->enabled_) return false;
          if (event.name == "began") {
            if (!containsWorldPoint(*node, {event.x, event.y})) {
              extLogInfo("DraggableProtocolEx - touch didn't in viewRect");
              return false;
            }
            return true;
          }
          if (event.name == "moved") {
            // Adds the step since the previous touch point, so the node does not jump to the
            // finger: at (100, 50), a step from (200, 300) to (203, 298) gives (103, 48).
            node->setPosition(node->getPosition() + eng::Vec2{event.x - event.prevX, event.y - event.prevY});
            self->updatePositionLabel();
            if (self->updateCallback_) self->updateCallback_();
          }
          return true;
        },
        true);
  }
  return target.get();
}

eng::Node* DraggableProtocolEx::showPosition() {
  const auto target = target_.lock();
  if (!target) return nullptr;
  if (!positionLabel_) {
    LabelParams params;
    params.size = 20.0f;
    params.color = eng::Color4B{255, 0, 0, 255};
    params.align = eng::TextHAlignment::Left;
    positionLabel_ = newTTFLabel(params);
    if (!positionLabel_) return target.get();
    positionLabel_->setAnchorPoint({0.0f, 0.0f});
    positionLabel_->setPosition(0.0f, 0.0f);
    target->addChild(positionLabel_, kPositionLabelOrder);
  }
  // Must come before the update, which skips a hidden label; otherwise a label shown again would
  // keep its old text.
  positionLabel_->setVisible(true);
  updatePositionLabel();
  return target.get();
}

eng::Node* DraggableProtocolEx::hidePosition() {
  if (positionLabel_) positionLabel_->setVisible(false);
  const auto target = target_.lock();
  return target.get();
}

void DraggableProtocolEx::updatePositionLabel() {
  const auto target = target_.lock();
  if (!target || !positionLabel_ || !positionLabel_->isVisible()) return;
  char text[64];
  std::snprintf(text, sizeof text, "[%.1f, %.1f]", target->getPositionX(), target->getPositionY());
  positionLabel_->setString(text);
}

}  // namespace mj
