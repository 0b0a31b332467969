/*
 * Ties the alert ids of the profile dialogs to factories, so that AlertRootLayer can build each
 * dialog from its id, and registers the exchange forms in the same call.
 */
#include "app/configs/AlertIdConfig.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/views/detail/CameraChoiceAlertLayer.h"
#include "app/views/detail/DetailedInfoAlertLayer.h"
#include "app/views/detail/PhoneForms.h"
#include "app/views/exchange/ExchangeForms.h"

namespace mj {

void registerProfileViews() {
  registerExchangeForms();
  AlertRootLayer::registerDialog(
      AlertId::kDetailedInfoAlertLayer,
      [](const Value& args) -> std::shared_ptr<AlertLayerBase> { return DetailedInfoAlertLayer::create(args); });
  AlertRootLayer::registerDialog(
      AlertId::kCameraChoiceAlertLayer,
      [](const Value& args) -> std::shared_ptr<AlertLayerBase> { return CameraChoiceAlertLayer::create(args); });
  // The phone forms are built without arguments, so whatever the opener passes is dropped here,
  // while the two factories above hand theirs on to create().
  AlertRootLayer::registerDialog(AlertId::kBindPhoneAlertLayer, [](const Value&) -> std::shared_ptr<AlertLayerBase> {
    return BindPhoneAlertLayer::create();
  });
  AlertRootLayer::registerDialog(AlertId::kChangePhoneAlertLayer, [](const Value&) -> std::shared_ptr<AlertLayerBase> {
    return ChangePhoneAlertLayer::create();
  });
  AlertRootLayer::registerDialog(
      AlertId::kBindPhoneSuccessfulAlertLayer,
      [](const Value&) -> std::shared_ptr<AlertLayerBase> { return BindPhoneSuccessfulAlertLayer::create(); });
}

}  // namespace mj
