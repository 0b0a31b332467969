/*
 * Builds the play layer for the mini-game manager's current game at init, then mostly relays
 * calls. Reconnects and exit questions go down to the play layer; its return and add-gold clicks
 * go up to the controller. Game lists are heard only between onEnterTransitionFinish and
 * onExitTransitionStart, and a list lacking gameId_ opens the closed dialog.
 */
#include "app/views/minigame/MiniGameRootLayer.h"

#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/controllers/MiniGameController.h"
#include "app/network/NetCode.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/utils/Log.h"
#include "app/views/minigame/minigame_202/GameLayer.h"
#include "app/views/public/DialogParts.h"

namespace mj {

void MiniGameRootLayer::init() {
  MiniGameRootLayerBase::init();
  gameStatus_ = 0;
  const auto info = gMgr().getMiniGamesManager().getCurGameInfo();
  gameId_ = info ? (*info)["id"].asInt(0) : 0;
  initLayout();
}

void MiniGameRootLayer::initLayout() {
  if (gameId_ != MiniGamesManager::kGame202Id) {
    // The entry checks that the game is listed; a scene entered without one stays empty.
    printError("mini-game scene: no play layer for game %d", gameId_);
    return;
  }
  auto layer = game202::GameLayer::create(gameId_);
  // The play layer reaches its return and add-gold handlers through this target.
  layer->setTarget(selfAs<MiniGameRootLayer>());
  addChild(layer);
  gameLayer_ = layer;
}

void MiniGameRootLayer::onEnterTransitionFinish() {
  MiniGameRootLayerBase::onEnterTransitionFinish();
  dialogs::listen(*this, MiniGamesManager::kEventResponseMiniGameList, &MiniGameRootLayer::handleMiniGameList);
}

void MiniGameRootLayer::onExitTransitionStart() {
  unregMsg(*this, MiniGamesManager::kEventResponseMiniGameList);
  MiniGameRootLayerBase::onExitTransitionStart();
}

void MiniGameRootLayer::handleMiniGameList(const Value& msg) {
  // A failed answer says nothing about which games are offered, so it must not lead to the closed
  // dialog.
  if (msg["code"].asInt(0) != NetCode::OK) return;
  if (gMgr().getMiniGamesManager().getGameInfo(gameId_)) return;
  if (auto alerts = getAlertRootLayer()) {
    // Lists can arrive repeatedly; one dialog is enough.
    if (!alerts->getAlertLayerWithId(AlertId::kMiniGameClosed))
      alerts->addAlertLayerWithConfig(AlertId::kMiniGameClosed);
  }
}

void MiniGameRootLayer::onReConnect(const Value& event) {
  // Back after a lost connection: the list tells which shots the server booked meanwhile (an
  // answer lost with the connection) and whether the game is still offered.
  if (event["code"].asInt(0) == NetCode::OK) gMgr().getMiniGamesManager().requestMiniGameList();
  // gameLayer_ stays null when initLayout found no layer for the id, so each use tests it first.
  if (gameLayer_) gameLayer_->onReConnect(event);
}

void MiniGameRootLayer::reloadProfile() { gMgr().getMiniGamesManager().reloadGameStar(); }

// Without a play layer the answer is false: no dialog has taken over the leaving.
bool MiniGameRootLayer::onExitGameConform() { return gameLayer_ && gameLayer_->onExitGameConform(); }

void MiniGameRootLayer::returnOnClicked() {
  gMgr().getMiniGamesManager().requestExitGame(gameId_);
  if (auto controller = getController()) controller->backOnClicked();
}

void MiniGameRootLayer::goldOnClicked() {
  if (auto controller = std::dynamic_pointer_cast<MiniGameController>(getController())) controller->goldOnClicked();
}

}  // namespace mj
