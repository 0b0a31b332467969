#include "app/views/game/ui/GameSingleUiLayer.h"

#include "app/views/game/ui/GameStartMenuNode.h"
#include "app/views/game/ui/GameTableMenu.h"

namespace mj {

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
