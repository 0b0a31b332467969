/*
 * Tells the alert layer how to build each of the bag's dialogs, by registering functions that
 * create a popup from the arguments given on opening. registerBagViews has to run before any of
 * these dialogs is requested.
 */
#include "app/views/bag/BagViews.h"

#include "app/configs/AlertIdConfig.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/views/bag/BagEquipNode.h"
#include "app/views/bag/EquipPickerLayer.h"
#include "app/views/bag/ItemDetailLayer.h"
#include "app/views/bag/MergeFragmentLayer.h"
#include "app/views/bag/SaleItemLayer.h"
#include "app/views/public/equip/EquipInfoAlertLayer.h"
#include "app/views/sign/SignCellInfoLayer.h"

namespace mj {

void registerBagViews() {
  const auto detail = [](const Value& args) -> std::shared_ptr<AlertLayerBase> {
    auto popup = ItemDetailLayer::create(args);
    // itemCellRect wins whenever it is present, and rect is read only when it is absent. If the
    // chosen value is not a valid rectangle, the popup is returned without one being set; there is
    // no second try with the other key.
    const Value& rect = args["itemCellRect"].isAbsent() ? args["rect"] : args["itemCellRect"];
    if (auto r = SignCellInfoLayer::rectOf(rect)) popup->setItemCellRect(*r);
    return popup;
  };
  AlertRootLayer::registerDialog(AlertId::kItemDetail, detail);
  // The same function serves the id and the view path, so both ways of opening give the same
  // popup.
  AlertRootLayer::registerView(kItemDetailView, detail);

  const auto picker = [](const Value& args) -> std::shared_ptr<AlertLayerBase> {
    auto popup = EquipPickerLayer::create(args);
    const Value& rect = args["itemCellRect"].isAbsent() ? args["rect"] : args["itemCellRect"];
    if (auto r = SignCellInfoLayer::rectOf(rect)) popup->setItemCellRect(*r);
    return popup;
  };
  AlertRootLayer::registerDialog(AlertId::kEquipPicker, picker);
  AlertRootLayer::registerView(kEquipPickerView, picker);

  AlertRootLayer::registerView(
      kSaleItemView, [](const Value& args) -> std::shared_ptr<AlertLayerBase> { return SaleItemLayer::create(args); });
  AlertRootLayer::registerView(kSaleTimeItemView, [](const Value& args) -> std::shared_ptr<AlertLayerBase> {
    return SaleTimeItemLayer::create(args);
  });
  AlertRootLayer::registerView(kMergeFragmentView, [](const Value& args) -> std::shared_ptr<AlertLayerBase> {
    return MergeFragmentLayer::create(args);
  });

  // The table's equipment dialog shows the bag's own panel.
  EquipInfoAlertLayer::equipPanel = [](eng::Size size) -> std::shared_ptr<NodeBase> {
    // Each call makes a new panel in the requested size, separate from the one on the bag screen.
    return BagEquipNode::create(size);
  };
}

}  // namespace mj
