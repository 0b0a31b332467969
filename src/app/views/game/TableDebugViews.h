#pragma once
// The table's debug views that the debug panels draw: the computer players' step debugger,
// opened by the invisible button at the table's centre in builds that are not release builds.
// The debug panels bind the factory in their start-up step.

#include <memory>

#include "app/utils/Seam.h"

namespace eng {
class Node;
}

namespace mj {

class SeatData;

struct TableDebugViews {
  // A new step debugger over the table record of the running hand.
  using Factory = std::shared_ptr<eng::Node>(const std::shared_ptr<SeatData>& table);
  Seam<Factory> newZnGameDebugNode{"TableDebugViews.newZnGameDebugNode", SeamOwner::kViews,
                                   SeamUnbound{"view not built yet: AI step debugger"}};
};

TableDebugViews& tableDebugViews();

}  // namespace mj
