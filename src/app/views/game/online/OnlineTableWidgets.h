#pragma once
// The widgets of the online table that other screens' subsystems draw: the table treasure chest
// and the robot-challenge node of the daily features. Their screens bind these factories in
// their start-up step; until then the online table has neither (the seams name the screens).
//
// A factory gets the online UI layer as the widget's delegate and gives the widget's node; the
// treasure chest's node also answers TableTreasureChest so the table can refresh it.

#include <memory>

#include "app/uikit/ViewTarget.h"
#include "app/utils/Seam.h"

namespace eng {
class Node;
}

namespace mj {

// What the table asks of its treasure chest.
class TableTreasureChest {
 public:
  virtual ~TableTreasureChest() = default;
  // Shows the box of level 1 as the treasure manager holds it.
  virtual void reloadView() = 0;
  // The bubble that tells what the box holds (shown when a new hand is dealt).
  virtual void showNoticeInfo() = 0;
};

struct OnlineTableWidgets {
  using Factory = std::shared_ptr<eng::Node>(const std::shared_ptr<ViewTarget>& delegate);
  Seam<Factory> newTreasureChestNode{"OnlineTableWidgets.newTreasureChestNode", SeamOwner::kDaily,
                                     SeamUnbound{"view not built yet: 牌桌宝箱"}};
  Seam<Factory> newSurpassNode{"OnlineTableWidgets.newSurpassNode", SeamOwner::kDaily,
                               SeamUnbound{"view not built yet: 牌桌挑战"}};
};

// The factories, bound by the widgets' screens.
OnlineTableWidgets& onlineTableWidgets();

}  // namespace mj
