#pragma once
// The controller class of each screen. Each carries the class name other parts compare
// ("HomeController", "GameOnlineController", ...) and, where its screen needs them, its own
// components. Their screens' own layers, dialogs and answers come with the screens; until then
// each builds the base controller's root layers around an empty scene root layer.

#include <memory>
#include <string>

#include "app/controllers/ControllerBase.h"
#include "app/controllers/activity/ActivityDetailsController.h"
#include "app/controllers/game/GameControllers.h"

namespace mj {

#define MJ_SCENE_CONTROLLER(Name, Base)                                   \
  class Name : public Base {                                              \
   public:                                                                \
    using Base::Base;                                                     \
    const char* getDescription() const override { return #Name; }         \
    std::string getClassName() const override { return #Name; }           \
  };

MJ_SCENE_CONTROLLER(MiniGameController, ControllerBase)
MJ_SCENE_CONTROLLER(StoreController, ControllerBase)

#undef MJ_SCENE_CONTROLLER

// The bag screen's controller: it also answers the sell dialog.
class BagController : public ControllerBase,
                      public SaleItemLayerDidClickedCancel,
                      public SaleItemLayerDidClickedSale,
                      public SaleItemLayerDidClickedSaleAll,
                      public SaleItemLayerDidClickedClose {
 public:
  using ControllerBase::ControllerBase;
  const char* getDescription() const override { return "BagController"; }
  std::string getClassName() const override { return "BagController"; }
  void initComponent(const Value& params) override;
  void saleItemLayerDidClickedCancel(AlertLayerBase& dialog) override;
  void saleItemLayerDidClickedSale(AlertLayerBase& dialog) override;
  void saleItemLayerDidClickedSaleAll(AlertLayerBase& dialog) override;
  void saleItemLayerDidClickedClose(AlertLayerBase& dialog) override;
};



}  // namespace mj
