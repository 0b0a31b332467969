/*
 * Wraps a panel obtained through the `equipPanel` seam in a dialog, with a fallback when none can
 * be had. init() assembles panel and close button, onEnter() passes the dialog's target on to the
 * panel, and reloadData() reaches the panel through a cast. A tap on the button ends in close(),
 * which asks the target before hiding.
 */
#include "app/views/public/equip/EquipInfoAlertLayer.h"

#include "app/configs/AlertIdConfig.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/views/public/DialogParts.h"
#include "engine/nodes/Sprite.h"

namespace mj {

Seam<std::shared_ptr<NodeBase>(eng::Size size)> EquipInfoAlertLayer::equipPanel{
    "EquipInfoAlertLayer.equipPanel", SeamOwner::kViews, SeamUnbound{"view not built yet: 背包"}};

void EquipInfoAlertLayer::init() {
  AlertLayerBase::init();
  dialogs::loadSheets();
  addPlist(kBagSheet);
  setId(AlertId::kEquipInfo);
  const eng::Size size{kWidth, kHeight};
  auto root = dialogs::openCentred(*this, size, true, true);
  // Null for an unbound seam and also when the bound function returns nothing; both take the
  // fallback.
  equipNode_ = equipPanel ? equipPanel(size) : nullptr;
  if (!equipNode_) {
    // Without the bag's panel: an empty one of its size, so the dialog still stands.
    equipNode_ = makeView<NodeBase>();
    equipNode_->addChild(newScale9Sprite("#public_alert_bg.png", kWidth / 2.0f, kHeight / 2.0f, size));
  }
  equipNode_->setContentSize(size);
  root->addChild(equipNode_, 0);
  closeButton_ =
      dialogs::scaleButton(*this, newSprite(AlertFrameNode::kCloseImage), &EquipInfoAlertLayer::closeOnClicked);
  closeButton_->setAnchorPoint({0.5f, 0.5f});
  // The anchor is the button's middle, so its centre lands at (398, 467).
  closeButton_->setPosition(kWidth - 42.0f, kHeight - 48.0f);
  root->addChild(closeButton_, 5);
  show(true);
}

void EquipInfoAlertLayer::onEnter() {
  AlertLayerBase::onEnter();
  // The alert stack made the controller this dialog's target: the panel reports to it too.
  if (equipNode_) equipNode_->setTarget(getTarget());
}

void EquipInfoAlertLayer::reloadData() {
  // The fallback panel is no EquipPanel: the cast gives null and nothing reloads.
  if (auto* panel = dynamic_cast<EquipPanel*>(equipNode_.get())) panel->reloadData();
}

void EquipInfoAlertLayer::closeOnClicked(RZButton&) { close(); }

void EquipInfoAlertLayer::close() {
  auto target = getTarget();
  // A target with this interface decides alone; hide() is then not called here.
  if (auto* t = dynamic_cast<EquipInfoAlertDidClickedClose*>(target.get())) {
    t->equipInfoAlertDidClickedClose(*this);
  } else {
    hide(true);
  }
}

}  // namespace mj
