/*
 * Wraps the area picker in a dialog and acts as its target, so the picker's two reports arrive
 * here. A finished choice runs the stored callback and then hides the dialog; a cancel just hides
 * it. Both handlers ignore reports that come while the dialog is already hiding.
 */
#include "app/views/public/area/AreaSelectAlertLayer.h"

#include "app/GlobalMgr.h"
#include "app/models/user/UserManager.h"
#include "app/uikit/UiKit.h"

namespace mj {

AreaSelectAlertLayer::AreaSelectAlertLayer(const Value& params) : areas_(params["areas"]) {}

void AreaSelectAlertLayer::init() {
  AlertLayerBase::init();
  setEnableBackKeyToClose(true);
  setEnableOutside(false);
  addBlockLayer();
  const eng::Size screen = screenSize();
  setContentSize(screen);
  // Anything but a map in the parameters, including nothing at all, falls back to the user
  // manager's table.
  const Value& areas = areas_.isMap() ? areas_ : gMgr().getUserManager().getAreaConfigs();
  picker_ = AreaSelectNode::create(areas);
  picker_->setTarget(selfAs<AreaSelectAlertLayer>());
  picker_->setPosition(screen.width / 2.0f, 0.0f);
  addChild(picker_, 1);
}

void AreaSelectAlertLayer::areaChangeCallback(AreaSelectNode&, const std::vector<std::string>& names) {
  if (getHiding()) return;
  auto self = selfAs<AreaSelectAlertLayer>();  // the callback may open or close other dialogs
  if (callback_) callback_(names);
  hide(false);
}

void AreaSelectAlertLayer::closeOnClicked(AreaSelectNode&, const std::vector<std::string>&) {
  if (getHiding()) return;
  hide(false);
}

}  // namespace mj
