#pragma once
// launch::Mediator: the launcher's own view mediator (the launcher stands apart from the app's
// UI kit). It keeps a layout node as its component and hears when that node is cleaned up
// (removed from its scene with cleanup), when onCleanup runs; the base onCleanup forgets the
// component, so a mediator never holds a node past its life in the scene. Subclasses add the
// behaviour of one layout (its buttons, texts, progress).
//
// A mediator takes over the node's life-cycle handler (Node::setNodeEventHandler).

#include <memory>
#include <string_view>

namespace eng {
class Node;
}

namespace mj::launch {

class Mediator : public std::enable_shared_from_this<Mediator> {
 public:
  // Makes a mediator of type T (a Mediator) over `component`, with T's constructor arguments
  // after it.
  template <class T, class... A>
  static std::shared_ptr<T> create(std::shared_ptr<eng::Node> component, A&&... args) {
    auto mediator = std::make_shared<T>(std::forward<A>(args)...);
    mediator->attach(std::move(component));
    return mediator;
  }

  Mediator() = default;
  virtual ~Mediator() = default;
  Mediator(const Mediator&) = delete;
  Mediator& operator=(const Mediator&) = delete;

  const std::shared_ptr<eng::Node>& getComponent() const { return component_; }
  // The named node below the component (level by level), or null.
  std::shared_ptr<eng::Node> findViewByName(std::string_view name) const;
  void setVisible(bool visible);
  bool isVisible() const;

  // Runs when the component is cleaned up; the base forgets it.
  virtual void onCleanup();

 protected:
  void attach(std::shared_ptr<eng::Node> component);

 private:
  std::shared_ptr<eng::Node> component_;
};

}  // namespace mj::launch
