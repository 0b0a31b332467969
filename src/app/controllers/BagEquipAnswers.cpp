// The bag controller's answers to the equipment panel and the equipment picker: a worn slot
// opens its item's detail, an empty one the picker for its part (unless the screen already
// shows dialogs enough); a picked item is worn, the take-off choice takes the worn one off.

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/AlertIdConfig.h"
#include "app/controllers/SceneControllers.h"
#include "app/controllers/protocals/BaseProtocals.h"
#include "app/models/bag/BagManager.h"
#include "app/network/NetCode.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/uikit/UiKit.h"
#include "app/utils/AudioManager.h"
#include "app/utils/Log.h"

namespace mj {
namespace {

constexpr const char* kLevelTooLow = "等级不足，可前往商城购买经验";

// Whether the node stands inside a dialog (the table's equipment dialog) rather than on a screen.
bool insideDialog(const eng::Node& node) {
  for (const eng::Node* n = node.getParent(); n; n = n->getParent()) {
    if (dynamic_cast<const AlertLayerBase*>(n)) return true;
  }
  return false;
}

void toast(const ControllerBase& controller, const std::string& text) {
  if (const auto& toasts = controller.getToastRootLayer()) toasts->addToast(text);
}

bool succeeded(const Value& msg) { return msg["code"].isNumber() && msg["code"].asInt() == NetCode::OK; }

}  // namespace

void BagController::bagEquipNodeDidClickedCell(BagEquipNode& panel, EquipCell& cell) {
  const EquipDataPtr& equip = cell.getData();
  if (equip && equip->getItemData()) {
    showItemDetail(equip->getItemData(), cell);
    return;
  }
  const auto& alerts = getAlertRootLayer();
  if (!alerts) return;
  const std::size_t limit = insideDialog(panel) ? 1 : 2;
  const std::size_t open = getAlertCount();
  if (open > limit) {
    print_app("已经显示了" + std::to_string(open) + "个弹框, 不出现装备选择弹框");
    return;
  }
  const eng::Vec2 corner = cell.convertToWorldSpace({0.0f, 0.0f});
  const eng::Size s = cell.getContentSize();
  alerts->showRegisteredDialog(
      AlertId::kEquipPicker,
      Value::map({{"partId", cell.getPartId()},
                  {"itemCellRect", Value::list({corner.x - 10.0f, corner.y, s.width, s.height})}}));
}

void BagController::equipPickerDidClickedCell(EquipPickerLayer& picker, BagItemCell& cell) {
  BagManager& bag = gMgr().getBagManager();
  const std::int64_t part = picker.getPartId();
  if (const BagItemPtr& entry = cell.getData()) {
    if (!bag.isEnableInstall(*entry).now) {
      toast(*this, kLevelTooLow);
      return;
    }
    const CommerceSend sent = bag.requestInstallEquip(playerUidNumber(), part, entry);
    if (!sent && !sent.reason.empty()) toast(*this, sent.reason);
    picker.hide(false);
    return;
  }
  if (!cell.getIsUninstall()) return;
  if (const EquipDataPtr worn = bag.getEquipWithPartId(part); worn && worn->getItemData()) {
    bag.requestUninstallEquip(playerUidNumber(), part, worn->getItemData());
  }
  picker.hide(false);
}

void BagController::handleInstallEquip(const Value& msg) {
  if (succeeded(msg)) {
    if (const auto& alerts = getAlertRootLayer()) alerts->popAllAlertLayer();
    gAudioMgr().playEffect(soundPath("use_equip"));
  }
  reloadBag(msg);
}

void BagController::handleUninstallEquip(const Value& msg) {
  if (succeeded(msg)) gAudioMgr().playEffect(soundPath("use_equip"));
  reloadBag(msg);
}

}  // namespace mj
