#pragma once
// GoodsBuyAlertProtocal: the answers of the diamond purchase dialog (a base component of every
// controller).
//
// Confirm: when the dialog found the player short of diamonds it carries the recharge goods
// that covers the shortfall, and that goods is bought with money through the controller's
// buyGoods (reported as "购买钻石"); otherwise the item is bought with diamonds on the server
// (the store's requestBuyGoods; reported as "购买道具"); the answer "responseBuyGoods" then
// shows the success or failure dialog. The dialog hides either way. Close hides it.

#include <string_view>
#include <vector>

#include "app/controllers/ControllerComponent.h"
#include "app/controllers/protocals/PurchaseReports.h"

namespace mj {

class GoodsBuyAlertProtocal : public ControllerComponent,
                              public GoodsBuyAlertDidClickedConfirm,
                              public GoodsBuyAlertDidClickedClose {
 public:
  static constexpr std::string_view kBuyDiamondLabel = "购买钻石";
  static constexpr std::string_view kBuyItemLabel = "购买道具";

  std::string_view getName() const override { return "GoodsBuyAlertProtocal"; }
  std::vector<std::string_view> exportMethods() const override {
    return {"goodsBuyAlertDidClickedConfirm", "goodsBuyAlertDidClickedClose"};
  }
  void goodsBuyAlertDidClickedConfirm(AlertLayerBase& dialog, const BagItemPtr& coupon) override;
  void goodsBuyAlertDidClickedClose(AlertLayerBase& dialog) override { dialog.hide(true); }
};

}  // namespace mj
