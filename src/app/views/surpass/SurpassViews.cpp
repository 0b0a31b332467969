/*
 * Hands out three factories, so a challenge view is built only when one of them is called. The two
 * dialog factories ignore the Value they are given. newSurpassNode is plainly assigned, so a
 * second call simply replaces it.
 */
#include "app/views/surpass/SurpassViews.h"

#include "app/scenes/root/AlertRootLayer.h"
#include "app/views/game/online/OnlineTableWidgets.h"
#include "app/views/surpass/SurpassAlertLayers.h"
#include "app/views/surpass/SurpassUINode.h"

namespace mj {

void registerSurpassViews() {
  AlertRootLayer::registerView(SurpassUINode::kInviteView, [](const Value&) -> std::shared_ptr<AlertLayerBase> {
    return SurpassInviteAlertLayer::create();
  });
  AlertRootLayer::registerView(SurpassUINode::kInfoView, [](const Value&) -> std::shared_ptr<AlertLayerBase> {
    return SurpassInfoAlertLayer::create();
  });
  onlineTableWidgets().newSurpassNode = [](const std::shared_ptr<ViewTarget>& delegate) -> std::shared_ptr<eng::Node> {
    auto node = SurpassUINode::create();
    node->setTarget(delegate);
    return node;
  };
}

}  // namespace mj
