#include "app/configs/AlertIdConfig.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/views/detail/CameraChoiceAlertLayer.h"
#include "app/views/detail/DetailedInfoAlertLayer.h"

namespace mj {

void registerProfileViews() {
  AlertRootLayer::registerDialog(AlertId::kDetailedInfoAlertLayer,
                                 [](const Value& args) -> std::shared_ptr<AlertLayerBase> {
                                   return DetailedInfoAlertLayer::create(args);
                                 });
  AlertRootLayer::registerDialog(AlertId::kCameraChoiceAlertLayer,
                                 [](const Value& args) -> std::shared_ptr<AlertLayerBase> {
                                   return CameraChoiceAlertLayer::create(args);
                                 });
}

}  // namespace mj
