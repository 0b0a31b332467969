#pragma once
// The owner a view reports to, its target, and the reports themselves.
//
// Any object that can be a view's target derives from ViewTarget (the kit's views do, and so do
// the scene controllers). A view keeps its target weakly: it never owns or keeps it alive, and
// a target that has gone away is simply absent.
//
// A report is one small interface per operation, named as the operation is: a target "has" the
// operation when it implements that interface (a dialog's target answers alertDidClickedLeft by
// deriving from AlertDidClickedLeft). The view asks with targetAs<Interface>() and calls the
// operation only when the target has it; otherwise it does nothing or its own default (a dialog
// hides itself). The first argument of every report is the reporting view.

#include <memory>

namespace mj {

class ViewTarget {
 public:
  virtual ~ViewTarget() = default;
};

// The target as the report interface `Report`, or nullptr when there is no target or it lacks
// that operation. The pointer is valid while the caller holds `holder`.
template <class Report>
Report* targetAs(const std::shared_ptr<ViewTarget>& holder) {
  return dynamic_cast<Report*>(holder.get());
}

}  // namespace mj
