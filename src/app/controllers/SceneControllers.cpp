#include "app/controllers/SceneControllers.h"

#include "app/controllers/protocals/BaseProtocals.h"

namespace mj {

void BagController::initComponent(const Value& params) {
  ControllerBase::initComponent(params);
  addComponent(std::make_shared<SaleItemProtocal>());
}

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
