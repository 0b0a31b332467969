#include "app/views/bag/BagViews.h"

#include "app/configs/AlertIdConfig.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/views/bag/ItemDetailLayer.h"
#include "app/views/sign/SignCellInfoLayer.h"

namespace mj {

void registerBagViews() {
  const auto detail = [](const Value& args) -> std::shared_ptr<AlertLayerBase> {
    auto popup = ItemDetailLayer::create(args);
    const Value& rect = args["itemCellRect"].isAbsent() ? args["rect"] : args["itemCellRect"];
    if (auto r = SignCellInfoLayer::rectOf(rect)) popup->setItemCellRect(*r);
    return popup;
  };
  AlertRootLayer::registerDialog(AlertId::kItemDetail, detail);
  AlertRootLayer::registerView(kItemDetailView, detail);
}

}  // namespace mj
