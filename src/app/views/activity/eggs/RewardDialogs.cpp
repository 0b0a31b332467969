#include "app/views/activity/eggs/RewardDialogs.h"

#include "app/configs/AlertIdConfig.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/views/activity/eggs/GoldenEggsAlertLayer.h"

namespace mj {

void registerRewardDialogs() {
  AlertRootLayer::registerDialog(AlertId::kGoldenEggsAlertLayer, [](const Value& args) -> std::shared_ptr<AlertLayerBase> {
    return GoldenEggsAlertLayer::create(args);
  });
}

}  // namespace mj
