/*
 * Sets up the shop and bag screens and ties them to their models. The shop shows its screen
 * advertisement and reloads its view once the scene is entered. The bag registers its components
 * and event handlers, tells BagManager when a visit starts and ends, and reloads when bag,
 * equipment or item news arrives. Presses in the sell dialog go to the component exporting the
 * matching report, and the dialog is hidden when there is none.
 */
#include "app/controllers/SceneControllers.h"

#include "app/GlobalMgr.h"
#include "app/controllers/protocals/BagFormProtocals.h"
#include "app/controllers/protocals/BaseProtocals.h"
#include "app/controllers/protocals/EquipProtocals.h"
#include "app/models/advertisement/AdvertisementManager.h"
#include "app/models/bag/BagManager.h"
#include "app/views/bag/BagRootLayer.h"
#include "app/views/store/StoreRootLayer.h"

namespace mj {

void StoreController::initSceneRootLayer(const RootLayerParams& params) {
  setSceneRootLayer(StoreRootLayer::create(params));
}

std::shared_ptr<StoreRootLayer> StoreController::getStoreRootLayer() const {
  return std::dynamic_pointer_cast<StoreRootLayer>(getSceneRootLayer());
}

void StoreController::onEnterTransitionFinish() {
  ControllerBase::onEnterTransitionFinish();
  // The ad is shown only when the manager allows this position; the view is reloaded either way.
  if (gMgr().getAdvertisementManager().checkAdAllowShowByPositionId(kScreenAdPosition))
    showAdvertisement(kScreenAdPosition);
  if (auto root = getStoreRootLayer()) root->reloadView();
}

void StoreController::changeStoreTab(std::int64_t tabId, std::int64_t subTabId) {
  if (auto root = getStoreRootLayer())
    root->changeStoreTab(tabId, subTabId ? std::optional<std::int64_t>(subTabId) : std::nullopt);
}

void BagController::initSceneRootLayer(const RootLayerParams& params) {
  setSceneRootLayer(BagRootLayer::create(params));
}

void BagController::initEventListener() {
  ControllerBase::initEventListener();
  // Three different events end in the same full reload, so a change announced by more than one of
  // them just reloads the bag again.
  listen("responseBagInfo", &BagController::reloadBag);
  listen("responseEquipInfo", &BagController::reloadBag);
  listen("onPublishUserItems", &BagController::reloadBag);
  listen("responseInstallEquip", &BagController::handleInstallEquip);
  listen("responseUninstallEquip", &BagController::handleUninstallEquip);
  listen("responseMergeFragment", &BagController::handleMergeFragment);
  listen("responseSaleItem", &BagController::handleSaleItem);
  listen("responseSaleTimeItem", &BagController::handleSaleTimeItem);
  listen("responseUseItem", &BagController::handleUseItem);
  listen("responseExchangeHuafei", &BagController::handleExchangeHuafei);
  listen("responseExchangeReal", &BagController::handleExchangeReal);
}

// The message is not read, and the profile bar is refreshed even when there is no root layer.
void BagController::reloadBag(const Value&) {
  reloadProfile();
  if (const auto& root = getSceneRootLayer()) root->reloadView();
}

void BagController::onEnterTransitionFinish() {
  ControllerBase::onEnterTransitionFinish();
  BagManager& bag = gMgr().getBagManager();
  // The visit is opened before the update is asked for, and didExitScene ends it in
  // onExitTransitionStart; the two calls must stay paired.
  bag.didEnterScene();
  bag.updateBagInfo();
  bag.checkCouponPackageOver();
}

void BagController::onExitTransitionStart() {
  // Every way out of the bag (the back button, a scene entered from a dialog, the home key of a
  // reconnect) ends the visit.
  gMgr().getBagManager().didExitScene();
  ControllerBase::onExitTransitionStart();
}

void BagController::backOnClicked() {
  gMgr().getBagManager().updateIsHasUnread();
  popScene();
}

void BagController::initComponent(const Value& params) {
  // The base's own set-up runs first. The sell reports below look for their answer among the
  // exported operations, so the bag's components must be added before a dialog can send one.
  ControllerBase::initComponent(params);
  addComponent(std::make_shared<EquipNodeProtocal>());
  addComponent(std::make_shared<MergeFragmentProtocal>());
  addComponent(std::make_shared<SaleItemProtocal>());
  addComponent(std::make_shared<ExchangeHuafeiProtocal>());
  addComponent(std::make_shared<ExchangeRealProtocal>());
  addComponent(std::make_shared<ExchangeHongBaoKaProtocal>());
  addComponent(std::make_shared<EquipPickerProtocal>());
}

// A component that answers decides what happens to the dialog; the hide here is just the fallback
// that keeps an unanswered one from staying on screen. The other three sell reports work the same
// way.
void BagController::saleItemLayerDidClickedCancel(AlertLayerBase& dialog) {
  if (auto* c = exported<SaleItemLayerDidClickedCancel>("saleItemLayerDidClickedCancel")) {
    c->saleItemLayerDidClickedCancel(dialog);
  } else {
    dialog.hide(true);
  }
}
void BagController::saleItemLayerDidClickedSale(AlertLayerBase& dialog) {
  if (auto* c = exported<SaleItemLayerDidClickedSale>("saleItemLayerDidClickedSale")) {
    c->saleItemLayerDidClickedSale(dialog);
  } else {
    dialog.hide(true);
  }
}
void BagController::saleItemLayerDidClickedSaleAll(AlertLayerBase& dialog) {
  if (auto* c = exported<SaleItemLayerDidClickedSaleAll>("saleItemLayerDidClickedSaleAll")) {
    c->saleItemLayerDidClickedSaleAll(dialog);
  } else {
    dialog.hide(true);
  }
}
void BagController::saleItemLayerDidClickedClose(AlertLayerBase& dialog) {
  if (auto* c = exported<SaleItemLayerDidClickedClose>("saleItemLayerDidClickedClose")) {
    c->saleItemLayerDidClickedClose(dialog);
  } else {
    dialog.hide(true);
  }
}

}  // namespace mj
