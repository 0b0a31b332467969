/*
 * Adds the bean package button to the base table UI when the layout is built, and on a reload
 * updates the table menu before the base reload runs. A click on the package button comes back
 * through the target set in initLayout and opens a dialog on the current controller's alert layer.
 * Menu clicks go through the base handler first, then the winnable-tiles item is handled here.
 */
#include "app/views/game/ui/GameSingleUiLayer.h"

#include "app/DisplayTable.h"
#include "app/GlobalMgr.h"
#include "app/controllers/ControllerBase.h"
#include "app/models/package/PackageManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/UiKit.h"
#include "app/views/game/ui/GameStartMenuNode.h"
#include "app/views/game/ui/GameTableMenu.h"

namespace mj {

void GameSingleUiLayer::initLayout() {
  GameUiLayerBase::initLayout();
  if (gMgr().getPackageManager().getBeanPackageDataArr().empty()) return;
  beanPackageNode_ = newBeanPackageNode();
  const eng::Size screen = screenSize();
  const float margin = (screen.width - static_cast<float>(displayTable.width)) / 2.0f;
  // Subtracting the margin turns a distance from the screen's edge into a table x. On a 1600 x 720
  // screen with a table 1280 wide, the margin is 160 and the ratio 2.22 picks 100, so x is -60.
  const float fromEdge = screen.height > 0 && screen.width / screen.height > 2.0f ? 100.0f : 50.0f;
  beanPackageNode_->setPosition(fromEdge - margin, static_cast<float>(displayTable.top) - 40.0f);
  beanPackageNode_->setTarget(selfAs<GameSingleUiLayer>());
  getTopLayer()->addChild(beanPackageNode_);
  beanPackageNode_->playAnim();
}

std::shared_ptr<BeanPackageNode> GameSingleUiLayer::newBeanPackageNode() { return BeanPackageNode::create(); }

void GameSingleUiLayer::beanPackageNodeDidClicked(BeanPackageNode&) {
  auto controller = ControllerBase::current();
  if (controller && controller->getAlertRootLayer()) controller->getAlertRootLayer()->showBeanPackageAlert();
}

std::shared_ptr<GameStartMenuNode> GameSingleUiLayer::newStartMenuNode() {
  return GameStartMenuNode::create<GameSingleStartMenuNode>();
}

void GameSingleUiLayer::reloadData(bool needDeal) {
  if (getIsExited()) return;
  resetTableMenuItems(needDeal);
  GameUiLayerBase::reloadData(needDeal);
}

void GameSingleUiLayer::tableMenuItemButtonOnClicked(GameTableMenu& menu, RZButton& button) {
  GameUiLayerBase::tableMenuItemButtonOnClicked(menu, button);
  if (GameTableMenu::btnTypeOf(button) == kKeHuPaiBtn) kehupaiOnClicked(button);
}

void GameSingleUiLayer::kehupaiOnClicked(RZButton&) { showOwnWaitingTiles(false, true); }

}  // namespace mj
