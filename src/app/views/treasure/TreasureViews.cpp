/*
 * Registers a factory for the chest dialog under its view name and stores a second factory in the
 * online table's widget hooks, so both views are built on demand and the chest button gets its
 * target.
 */
#include "app/views/treasure/TreasureViews.h"

#include "app/scenes/root/AlertRootLayer.h"
#include "app/views/game/online/OnlineTableWidgets.h"
#include "app/views/treasure/TreasureChestAlertLayer.h"
#include "app/views/treasure/TreasureChestNode.h"

namespace mj {

void registerTreasureViews() {
  AlertRootLayer::registerView("TreasureChestAlertLayer", [](const Value&) -> std::shared_ptr<AlertLayerBase> {
    return TreasureChestAlertLayer::create();
  });
  onlineTableWidgets().newTreasureChestNode =
      [](const std::shared_ptr<ViewTarget>& delegate) -> std::shared_ptr<eng::Node> {
    auto node = TreasureChestNode::create();
    node->setTarget(delegate);
    return node;
  };
}

}  // namespace mj
