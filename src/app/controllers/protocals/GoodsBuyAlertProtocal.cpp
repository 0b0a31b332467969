/*
 * Settles the diamond purchase dialog: confirming buys either recharge goods with money or the
 * item itself with diamonds, then reports the click and hides the dialog.
 */
#include "app/controllers/protocals/GoodsBuyAlertProtocal.h"

#include "app/GlobalMgr.h"
#include "app/controllers/ControllerBase.h"
#include "app/models/item/CommerceServices.h"
#include "app/models/store/StoreManager.h"
#include "app/views/pay/buy/GoodsBuyAlertLayer.h"
#include "app/views/pay/common/PurchaseKit.h"

namespace mj {

void GoodsBuyAlertProtocal::goodsBuyAlertDidClickedConfirm(AlertLayerBase& dialog, const BagItemPtr& coupon) {
  auto* buy = dynamic_cast<GoodsBuyDialog*>(&dialog);
  const GoodsDataPtr goods = buy ? buy->getGoodsData() : nullptr;
  if (goods) {
    const std::string reason = buy->getReason().value_or(std::string());
    // The presence of recharge goods decides the path, and the report names the goods actually
    // bought on it. The coupon goes only to the money purchase; the diamond request takes just the
    // uid and the goods id.
    if (const GoodsDataPtr payGoods = buy->getPayGoodsData()) {
      if (auto controller = getTarget()) controller->buyGoods(payGoods, true, reason, coupon);
      const pay::PurchaseReport report{reason, payGoods};
      report.clicked(report.recommendedPayType(), std::string(kBuyDiamondLabel), {});
    } else {
      gMgr().getStoreManager().requestBuyGoods(commerceServices().uid(), goods->getId());
      const pay::PurchaseReport report{reason, goods};
      report.clicked(report.recommendedPayType(), std::string(kBuyItemLabel), {});
    }
  }
  dialog.hide(true);
}

}  // namespace mj
