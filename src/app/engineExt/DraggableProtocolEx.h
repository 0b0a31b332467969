#pragma once
// A component that makes a node draggable by touch and can show the node's position above it
// (the placement editors of the debug panels use it).
//
// The component lives on its node (`attachTo` gives the node's one component, made on first
// use) and holds the node weakly. A drag that starts on the node moves it by exactly the
// finger's movement; a touch that starts elsewhere is left to other listeners.

#include <functional>
#include <memory>

namespace eng {
class Label;
class Node;
}  // namespace eng

namespace mj {

class DraggableProtocolEx {
 public:
  static constexpr const char* kComponentName = "DraggableProtocolEx";

  // The node's component, made on first use.
  static DraggableProtocolEx& attachTo(eng::Node& target);
  // The node's component, or nothing.
  static DraggableProtocolEx* find(const eng::Node& target);

  // Switches dragging on and shows the position; returns the target.
  eng::Node* exportMethods();
  // On: the node follows drags (its touch registration is made once); off: touches are left
  // alone until dragging is switched on again. Returns the target.
  eng::Node* setDraggableEnable(bool enabled);
  // Shows the node's position "[x, y]" (one decimal) in red at its origin, above its other
  // children; the label is made on first use. Returns the target.
  eng::Node* showPosition();
  eng::Node* hidePosition();
  // Called after every move.
  void setUpdateCallback(std::function<void()> callback) { updateCallback_ = std::move(callback); }

  bool isDraggable() const { return enabled_; }
  // The position label, once made.
  const std::shared_ptr<eng::Label>& positionLabel() const { return positionLabel_; }

 private:
  void updatePositionLabel();

  std::weak_ptr<eng::Node> target_;
  std::shared_ptr<eng::Label> positionLabel_;
  std::function<void()> updateCallback_;
  bool enabled_ = false;
  bool registered_ = false;
};

}  // namespace mj
