/*
 * Turns clicks in the equipment panel and its picker into a detail view, a picker dialog or a
 * request to the bag manager. openFor decides what a slot opens and passes the slot's part id to
 * the picker; equipPickerDidClickedCell later reads that part back from the picker to wear or take
 * off an item. Neither component keeps state between the two clicks.
 */
#include "app/controllers/protocals/EquipProtocals.h"

#include <string>

#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/controllers/SceneControllers.h"
#include "app/controllers/protocals/BaseProtocals.h"
#include "app/models/bag/BagManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/utils/Log.h"

namespace mj {
namespace {

// Whether the node stands inside a dialog (the table's equipment dialog) rather than on a screen.
bool insideDialog(const eng::Node& node) {
  // The walk starts at the parent, so the node itself is not tested.
  for (const eng::Node* n = node.getParent(); n; n = n->getParent()) {
    if (dynamic_cast<const AlertLayerBase*>(n)) return true;
  }
  return false;
}

void toast(const ControllerBase& controller, const std::string& text) {
  if (const auto& toasts = controller.getToastRootLayer()) toasts->addToast(text);
}

}  // namespace

bool EquipNodeProtocal::openFor(BagEquipNode& panel, EquipCell& cell) {
  auto controller = getTarget();
  if (!controller) return false;
  const EquipDataPtr& equip = cell.getData();
  // Only a BagController shows details; with other controllers a filled slot falls through to the
  // picker.
  if (auto* bag = dynamic_cast<BagController*>(controller.get()); bag && equip && equip->getItemData()) {
    bag->showItemDetail(equip->getItemData(), cell);
    return true;
  }
  const auto& alerts = controller->getAlertRootLayer();
  if (!alerts) return false;
  // A panel inside a dialog has that dialog counted already, hence the lower limit. There one open
  // dialog passes and two refuse; on a screen two pass and three refuse.
  const std::size_t limit = insideDialog(panel) ? 1 : 2;
  const std::size_t open = controller->getAlertCount();
  if (open > limit) {
    print_app("已经显示了" + std::to_string(open) + "个弹框, 不出现装备选择弹框");
    return false;
  }
  const eng::Vec2 corner = cell.convertToWorldSpace({0.0f, 0.0f});
  const eng::Size s = cell.getContentSize();
  // The slot's world rectangle goes along as x, y, width, height, with x moved 10 to the left.
  return alerts->showRegisteredDialog(
             AlertId::kEquipPicker,
             Value::map({{"partId", cell.getPartId()},
                         {"itemCellRect", Value::list({corner.x - 10.0f, corner.y, s.width, s.height})}})) != nullptr;
}

void EquipPickerProtocal::equipPickerDidClickedCell(EquipPickerLayer& picker, BagItemCell& cell) {
  auto controller = getTarget();
  BagManager& bag = gMgr().getBagManager();
  const std::int64_t part = picker.getPartId();
  if (const BagItemPtr& entry = cell.getData()) {
    // Returning before hide keeps the picker open for another choice.
    if (!bag.isEnableInstall(*entry).now) {
      if (controller) toast(*controller, kEquipLevelTooLowToast);
      return;
    }
    const CommerceSend sent = bag.requestInstallEquip(playerUidNumber(), part, entry);
    // A refusal without a reason stays silent, and the picker hides whether or not the request was
    // sent.
    if (!sent && !sent.reason.empty() && controller) toast(*controller, sent.reason);
    picker.hide(false);
    return;
  }
  if (!cell.getIsUninstall()) return;
  if (const EquipDataPtr worn = bag.getEquipWithPartId(part); worn && worn->getItemData()) {
    bag.requestUninstallEquip(playerUidNumber(), part, worn->getItemData());
  }
  picker.hide(false);
}

}  // namespace mj
