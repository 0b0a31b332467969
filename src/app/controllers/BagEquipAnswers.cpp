// The bag controller's part in wearing: the panel's and the picker's reports go to the
// controller's components; after a successful wearing every dialog closes and the equip sound
// plays, and the bag redraws after either answer.

#include "app/controllers/SceneControllers.h"
#include "app/controllers/protocals/EquipProtocals.h"
#include "app/network/NetCode.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/UiKit.h"
#include "app/utils/AudioManager.h"

namespace mj {
namespace {

bool succeeded(const Value& msg) { return msg["code"].isNumber() && msg["code"].asInt() == NetCode::OK; }

}  // namespace

void BagController::bagEquipNodeDidClickedCell(BagEquipNode& panel, EquipCell& cell) {
  if (auto* c = exported<BagEquipNodeDidClickedCell>("bagEquipNodeDidClickedCell")) {
    c->bagEquipNodeDidClickedCell(panel, cell);
  }
}

void BagController::equipPickerDidClickedCell(EquipPickerLayer& picker, BagItemCell& cell) {
  if (auto* c = exported<EquipPickerDidClickedCell>("equipPickerDidClickedCell")) {
    c->equipPickerDidClickedCell(picker, cell);
  }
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
