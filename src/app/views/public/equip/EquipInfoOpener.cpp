/*
 * Opens the equipment dialog from a button and refreshes it while it is open. Both free functions
 * look the dialog up by its alert id on the given stack, so no pointer to it is kept here. A tap
 * goes through the button's listener to equipOnClicked(), which takes the stack from the current
 * controller.
 */
#include "app/views/public/equip/EquipInfoOpener.h"

#include "app/configs/AlertIdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/views/public/equip/EquipInfoAlertLayer.h"
#include "engine/nodes/Sprite.h"

namespace mj {

std::shared_ptr<AlertLayerBase> openEquipInfo(AlertRootLayer& alerts) {
  if (auto open = alerts.getAlertLayerWithId(AlertId::kEquipInfo)) return open;
  return alerts.showRegisteredDialog(AlertId::kEquipInfo, Value::map());
}

void reloadOpenEquipInfo(AlertRootLayer& alerts) {
  // The cast also gives null for a dialog of another type under this id, which is then left alone.
  if (auto* dialog = dynamic_cast<EquipInfoAlertLayer*>(alerts.getAlertLayerWithId(AlertId::kEquipInfo).get())) {
    dialog->reloadData();
  }
}

void EquipButtonNode::init() {
  NodeBase::init();
  addPlist(kSheet);
  auto picture = newSprite(kFrame);
  const eng::Size size = picture->getContentSize();
  setContentSize(size);
  setAnchorPoint({0.5f, 0.5f});
  button_ = ButtonHelper::createScaleButton(picture, kPressedScale);
  button_->setAnchorPoint({0.5f, 0.5f});
  button_->setPosition(size.width / 2.0f, size.height / 2.0f);
  button_->setName("equipBtn");
  // This node holds the button and the button its listener; a strong capture would close that ring
  // and keep both alive.
  std::weak_ptr<EquipButtonNode> weak = weakSelfAs<EquipButtonNode>();
  button_->setClickedListener([weak](RZButton& pressed) {
    if (auto self = weak.lock()) self->equipOnClicked(pressed);
  });
  addChild(button_);
}

void EquipButtonNode::equipOnClicked(RZButton&) {
  auto controller = ControllerBase::current();
  if (controller && controller->getAlertRootLayer()) openEquipInfo(*controller->getAlertRootLayer());
}

}  // namespace mj
