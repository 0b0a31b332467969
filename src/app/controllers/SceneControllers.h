#pragma once
// The controller class of each screen. Each carries the class name other parts compare
// ("HomeController", "GameOnlineController", ...) and, where its screen needs them, its own
// components. Their screens' own layers, dialogs and answers come with the screens; until then
// each builds the base controller's root layers around an empty scene root layer.

#include <memory>
#include <string>

#include "app/controllers/ControllerBase.h"
#include "app/controllers/MiniGameController.h"
#include "app/controllers/activity/ActivityDetailsController.h"
#include "app/controllers/game/GameControllers.h"
#include "app/controllers/protocals/PurchaseReports.h"
#include "app/views/bag/BagEquipNode.h"
#include "app/views/bag/BagItemListView.h"
#include "app/views/bag/EquipPickerLayer.h"
#include "app/views/bag/ItemDetailLayer.h"
#include "app/views/bag/MergeFragmentLayer.h"
#include "app/views/exchange/ExchangeForms.h"

namespace mj {

// The shop's controller: it builds StoreRootLayer from the entry arguments, shows the shop's
// screen ad (position 16) once the entry has finished, and switches tabs for the dialogs that
// send the player to another tab of the shop.
class StoreRootLayer;
class StoreController : public ControllerBase, public StoreTabChanger {
 public:
  static constexpr std::int64_t kScreenAdPosition = 16;
  // A dropped socket in the shop reconnects by itself.
  explicit StoreController(Value params) : ControllerBase(std::move(params)) { setEnableAutoLogin(true); }
  const char* getDescription() const override { return "StoreController"; }
  std::string getClassName() const override { return "StoreController"; }
  void initSceneRootLayer(const RootLayerParams& params) override;
  void onEnterTransitionFinish() override;
  // The back button (and key): the scene before the shop, the home screen without one.
  void backOnClicked() override { popScene(); }
  // A sub tab of 0 asks for none.
  void changeStoreTab(std::int64_t tabId, std::int64_t subTabId) override;
  std::shared_ptr<StoreRootLayer> getStoreRootLayer() const;
};

// The bag screen's controller: it also answers the grid's cells, the item detail's buttons and
// the sell dialog.
class BagController : public ControllerBase,
                      public BagItemListDidClickedCell,
                      public BagEquipNodeDidClickedCell,
                      public EquipPickerDidClickedCell,
                      public ItemDetailDidClicked,
                      public MergeFragmentLayerDidClickedMerge,
                      public MergeFragmentLayerDidClickedBatchHe,
                      public MergeFragmentLayerDidClickedClose,
                      public ExchangeHuafeiLayerClickedConfirm,
                      public ExchangeRealLayerClickedConfirm,
                      public ExchangeHongBaoKaLayerClickedConfirm,
                      public SaleItemLayerDidClickedCancel,
                      public SaleItemLayerDidClickedSale,
                      public SaleItemLayerDidClickedSaleAll,
                      public SaleItemLayerDidClickedClose {
 public:
  // A dropped socket in the bag reconnects by itself.
  explicit BagController(Value params) : ControllerBase(std::move(params)) { setEnableAutoLogin(true); }
  const char* getDescription() const override { return "BagController"; }
  std::string getClassName() const override { return "BagController"; }
  void initComponent(const Value& params) override;
  // The bag's screen: BagRootLayer, reloaded on the bag's answers and the item pushes.
  void initSceneRootLayer(const RootLayerParams& params) override;
  void initEventListener() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  void backOnClicked() override;
  void saleItemLayerDidClickedCancel(AlertLayerBase& dialog) override;
  void saleItemLayerDidClickedSale(AlertLayerBase& dialog) override;
  void saleItemLayerDidClickedSaleAll(AlertLayerBase& dialog) override;
  void saleItemLayerDidClickedClose(AlertLayerBase& dialog) override;
  // A touched cell opens its entry's detail beside it and counts the item as seen.
  void bagItemListDidClickedCell(BagItemListView& list, BagItemCell& cell) override;
  // Opens the detail of `entry` beside `anchor` as drawn.
  std::shared_ptr<AlertLayerBase> showItemDetail(const BagItemPtr& entry, const eng::Node& anchor);
  void itemDetailDidClicked(ItemDetailLayer& popup, ItemDetailAction action) override;
  // A worn slot opens its item's detail; an empty one the picker for its part.
  void bagEquipNodeDidClickedCell(BagEquipNode& panel, EquipCell& cell) override;
  void equipPickerDidClickedCell(EquipPickerLayer& picker, BagItemCell& cell) override;
  // The merge popup and the exchange forms, answered by the controller's components.
  void mergeFragmentLayerDidClickedMerge(MergeFragmentLayer& popup) override;
  void mergeFragmentLayerDidClickedBatchHe(MergeFragmentLayer& popup) override;
  void mergeFragmentLayerDidClickedClose(MergeFragmentLayer& popup) override;
  void exchangeHuafeiLayerClickedConfirm(ExchangeHuafeiLayer& form, const std::string& phone) override;
  void exchangeRealLayerClickedConfirm(ExchangeRealLayer& form, const std::string& phone, const std::string& name,
                                       const std::string& area, const std::string& address) override;
  void exchangeHongBaoKaLayerClickedConfirm(ExchangeHongBaoKaLayer& form, const std::string& phone,
                                            const std::string& name) override;

 private:
  void reloadBag(const Value& msg);
  // The server's answers to the item forms: the result dialog, then the bag again.
  void handleMergeFragment(const Value& msg);
  void handleSaleItem(const Value& msg);
  void handleSaleTimeItem(const Value& msg);
  void handleUseItem(const Value& msg);
  void handleExchangeHuafei(const Value& msg);
  void handleExchangeReal(const Value& msg);
  void showSaleAnswer(const Value& msg, std::int64_t gold);
  void showExchangeAnswer(const Value& msg, bool real);
  void handleInstallEquip(const Value& msg);
  void handleUninstallEquip(const Value& msg);
};

}  // namespace mj
