#include "app/views/game/tutorial/GameTutorialUiLayer.h"

#include "app/views/game/ui/GameMoreMenu.h"
#include "app/views/game/ui/GameTableMenu.h"

namespace mj {

void GameTutorialHeadNode::init() {
  GameHeadNode::init();
  setEnabled(false);
}

std::shared_ptr<GameHeadNode> GameTutorialManagerPlayerLayer::newHeadNode() { return GameTutorialHeadNode::create(); }

void GameTutorialUiLayer::initLayout() {
  GameUiLayerBase::initLayout();
  // The base builds its menus as part of its layout; the tutorial table takes them away again,
  // so nothing of them can be seen or touched.
  if (getMoreMenu()) getMoreMenu()->removeFromParent();
  if (getTableMenu()) getTableMenu()->removeFromParent();
}

std::shared_ptr<GameManagerPlayerLayer> GameTutorialUiLayer::newManagerPlayerLayer() {
  GameManagerPlayerLayerParams params;
  params.playerCount = getPlayerCount();
  // The tutorial heads show gold, as at the online table the tutorial leads to.
  params.isSingle = false;
  params.bottomLayer = getBottomLayer();
  params.middleLayer = getMiddleLayer();
  params.topLayer = getTopLayer();
  params.isShowHeadVip = getIsShowHeadVip();
  return GameManagerPlayerLayer::create<GameTutorialManagerPlayerLayer>(std::move(params));
}

}  // namespace mj
