#pragma once
// The three base classes of the app's views and the mediator of layout trees.
//
// NodeBase (a plain node), LayerBase (a screen-sized layer) and TableViewCellBase (a cell of
// the engine's table view) give a view its target (ViewTarget.h) and, for the first two, the
// life-cycle hooks. A view is built in two steps by makeView<T>(args...): the constructor
// takes the arguments, then init() builds what needs the node's shared handle (touch
// listeners, children that report back to it). Every kit class has a `create` that does this.
//
// Life cycle, in order: onEnter, onEnterTransitionFinish (the screen's entry transition is
// over), onExitTransitionStart, onExit, onCleanup (removed with cleanup). A view starts its
// timers and bus listeners when the entry transition has finished and drops them when the exit
// transition starts; the bases stop the node's own actions at that moment, so no animation of a
// view outlives its screen. A subclass that overrides a hook calls the base's.

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "app/uikit/ViewTarget.h"
#include "engine/nodes/Node.h"
#include "engine/widgets/TableView.h"

namespace mj {

// Constructs T with the arguments, then runs its init().
template <class T, class... Args>
std::shared_ptr<T> makeView(Args&&... args) {
  auto view = std::make_shared<T>(std::forward<Args>(args)...);
  view->init();
  return view;
}

class NodeBase : public eng::Node, public ViewTarget {
 public:
  // Switches the node's life-cycle notifications on.
  NodeBase();
  const char* getDescription() const override { return "NodeBase"; }

  // The second building step (makeView runs it once); empty in the base.
  virtual void init() {}

  std::shared_ptr<ViewTarget> getTarget() const { return target_.lock(); }
  // Stores the target (weakly) and gives the view back, so a view can be made, given its target
  // and added to its parent in one expression.
  std::shared_ptr<NodeBase> setTarget(const std::shared_ptr<ViewTarget>& target);
  // The target as a report interface, or nullptr (see ViewTarget.h). Hold the shared handle of
  // getTarget() while calling through it when the call may release the target.
  template <class Report>
  Report* targetAs() const {
    return dynamic_cast<Report*>(target_.lock().get());
  }

  // Life cycle. The base stops the node's own actions when the exit transition starts.
  void onExitTransitionStart() override;
  void cleanup() override;
  virtual void onCleanup() {}

 protected:
  // The node's own shared handle, as this class.
  template <class T>
  std::shared_ptr<T> selfAs() {
    return std::static_pointer_cast<T>(shared_from_this());
  }
  template <class T>
  std::weak_ptr<T> weakSelfAs() {
    return std::weak_ptr<T>(selfAs<T>());
  }

 private:
  std::weak_ptr<ViewTarget> target_;
};

// A layer as large as the screen, anchored at its bottom-left corner. Building it writes an
// info line "xxxxxxxxxxxxxxxxxxxx <class> xxxxxxxxxxxxxxxxxxxx" naming its class (the
// description of the most derived class).
class LayerBase : public NodeBase {
 public:
  LayerBase();
  const char* getDescription() const override { return "LayerBase"; }
  void init() override;
};

// A cell of the engine's table view with a target; no life-cycle notifications.
class TableViewCellBase : public eng::TableViewCell, public ViewTarget {
 public:
  const char* getDescription() const override { return "TableViewCellBase"; }
  virtual void init() {}
  std::shared_ptr<ViewTarget> getTarget() const { return target_.lock(); }
  std::shared_ptr<TableViewCellBase> setTarget(const std::shared_ptr<ViewTarget>& target);
  template <class Report>
  Report* targetAs() const {
    return dynamic_cast<Report*>(target_.lock().get());
  }

 private:
  std::weak_ptr<ViewTarget> target_;
};

// Works on a node tree built from a layout file (the component). The mediator does not own
// the component: it takes over the component's node-event handler and forgets the component
// when the component is cleaned up.
class Mediator {
 public:
  explicit Mediator(const std::shared_ptr<eng::Node>& component);
  virtual ~Mediator();
  Mediator(const Mediator&) = delete;
  Mediator& operator=(const Mediator&) = delete;

  // The node of that name in the component's tree (the node search of the node extensions:
  // remembered on the component, logged "can not find : <name>" when absent).
  std::shared_ptr<eng::Node> findViewByName(std::string_view name);
  template <class T>
  std::shared_ptr<T> findViewByName(std::string_view name) {
    return std::dynamic_pointer_cast<T>(findViewByName(name));
  }
  std::shared_ptr<eng::Node> getComponent() const { return component_.lock(); }
  void setVisible(bool visible);
  // Drops the component; the component's cleanup calls it.
  virtual void onCleanup();

 protected:
  // Expires when the mediator is destroyed: callbacks that outlive it check it first.
  std::weak_ptr<Mediator*> lifeline() const { return self_; }

 private:
  std::weak_ptr<eng::Node> component_;
  // Shared with the component's handler, so a handler that outlives the mediator calls nothing.
  std::shared_ptr<Mediator*> self_;
};

}  // namespace mj
