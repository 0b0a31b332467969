#pragma once
// Controller components: small objects attached to a controller that give it the answers of
// whole families of dialogs and views (the scene history, the profile bar, the reconnect
// policy, ...), so that every controller answers them the same way.
//
// A component names the operations it exports (`exportMethods`). The controller implements the
// report interface of each exported operation (ViewTarget.h) and forwards the report to the
// newest attached component that exports that name and implements the interface; with no such
// component the controller does the view's default (a dialog hides itself). A component reaches
// its controller as its target, held weakly: a component never keeps its controller alive.

#include <memory>
#include <string_view>
#include <vector>

namespace mj {

class ControllerBase;

class ControllerComponent {
 public:
  virtual ~ControllerComponent() = default;
  // The component's name: its class name.
  virtual std::string_view getName() const = 0;
  // The names of the operations it installs on its controller.
  virtual std::vector<std::string_view> exportMethods() const = 0;

  // Binds the component to its owner (the controller keeps the component, not the reverse).
  void bind(const std::shared_ptr<ControllerBase>& owner) { target_ = owner; }
  std::shared_ptr<ControllerBase> getTarget() const { return target_.lock(); }

 private:
  std::weak_ptr<ControllerBase> target_;
};

}  // namespace mj
