/*
 * Registers a factory for each of the two VIP views with AlertRootLayer, which can then create
 * them by key.
 */
#include "app/views/vip/VipViews.h"

#include "app/configs/AlertIdConfig.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/views/vip/VipAlertLayer.h"
#include "app/views/vip/VipUpLevelEffectLayer.h"

namespace mj {

void registerVipViews() {
  AlertRootLayer::registerDialog(AlertId::kVipAlertLayer, [](const Value& args) -> std::shared_ptr<AlertLayerBase> {
    return VipAlertLayer::create(args);
  });
  AlertRootLayer::registerView(kVipUpLevelEffectView, [](const Value& args) -> std::shared_ptr<AlertLayerBase> {
    // The effect receives just the "addlevel" entry, while the dialog above receives the whole
    // argument value.
    return VipUpLevelEffectLayer::create(args["addlevel"]);
  });
}

}  // namespace mj
