/*
 * Drives the mini-game scene: builds its root layer, passes a renewed login on to it, and handles
 * leaving the scene and buying gold. The root layer is kept by the base controller, so the methods
 * that need the mini-game's own calls fetch it through a dynamic cast and skip those calls when it
 * is null.
 */
#include "app/controllers/MiniGameController.h"

#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/controllers/SceneServices.h"
#include "app/models/goods/GoodsManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/views/minigame/MiniGameRootLayer.h"

namespace mj {

MiniGameController::MiniGameController(Value params) : ControllerBase(std::move(params)) {
  setEnableAutoLogin(true);
  setNeedShowNetworkError(true);
}

void MiniGameController::initSceneRootLayer(const RootLayerParams& params) {
  setSceneRootLayer(MiniGameRootLayer::create(params));
}

std::shared_ptr<MiniGameRootLayer> MiniGameController::getMiniGameRootLayer() const {
  return std::dynamic_pointer_cast<MiniGameRootLayer>(getSceneRootLayer());
}

void MiniGameController::initEventListener() {
  ControllerBase::initEventListener();
  // Replaces the base's registration of the same event with one that also tells the game.
  listen("responseSocketEntry", &MiniGameController::handleReLogin);
}

void MiniGameController::handleReLogin(const Value& msg) {
  // The base's login handling runs first, so the game hears of the reconnect once that has
  // returned.
  handleLoginSuccess(msg);
  if (auto root = getMiniGameRootLayer()) root->onReConnect(msg);
}

void MiniGameController::backOnClicked() {
  auto root = getMiniGameRootLayer();
  // True means the layer has taken over the exit, so the scene stays. Without a root layer there
  // is nobody to ask and the home scene is entered directly.
  if (root && root->onExitGameConform()) return;
  if (root) root->setGameStatus(-1);
  sceneServices().enterScene("HomeScene", Value(), false);
}

void MiniGameController::goldOnClicked() {
  if (!checkNetword()) return;
  auto goods = gMgr().getGoodsManager().getGoodsWithDeltaGold(0.0);
  if (const auto& alerts = getAlertRootLayer()) {
    alerts->showQuickRechargeAlertWithConfigId(AlertId::kQuickChargeGold, goods, kGoldReason);
  }
}

}  // namespace mj
