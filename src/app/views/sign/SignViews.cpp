/*
 * Gives the alert stack its factories for the sign-in dialog and the item card; SignAlertLayer has
 * one factory, registered under two keys.
 */
#include "app/views/sign/SignViews.h"

#include "app/configs/AlertIdConfig.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/views/sign/SignAlertLayer.h"
#include "app/views/sign/SignCellInfoLayer.h"

namespace mj {

void registerSignViews() {
  const auto wheel = [](const Value&) -> std::shared_ptr<AlertLayerBase> { return SignAlertLayer::create(); };
  AlertRootLayer::registerDialog(AlertId::kShouQiHongBaoAlertLayer, wheel);
  AlertRootLayer::registerView("SignAlertLayer", wheel);
  AlertRootLayer::registerView(kSignCellInfoView, [](const Value& args) -> std::shared_ptr<AlertLayerBase> {
    auto card = SignCellInfoLayer::create(args);
    // When rectOf finds no rect in the arguments, the card is returned without an icon cell set.
    if (auto rect = SignCellInfoLayer::rectOf(args["rect"])) card->setItemCellRect(*rect);
    return card;
  });
}

}  // namespace mj
