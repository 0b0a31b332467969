/*
 * Answers the recharge-package dialogs by reading the goods from the dialog and passing them to
 * the controller's buyGoods with a fixed reason. The ordinary package dialog is hidden right after
 * that call, while package 07 stays open and reports its clicks through packageBtnSTEvent. Closing
 * package 07 opens a second confirmation that carries a pointer to the package dialog.
 */
#include "app/controllers/protocals/PackageAlertProtocal.h"

#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/protocals/AlertRouting.h"
#include "app/models/st/STManager.h"
#include "app/models/surpass/SurpassManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/views/pay/common/PurchaseKit.h"

namespace mj {
namespace {

// Gives null for a dialog that is not a GoodsDialog, so callers need no check of their own on its
// type.
GoodsDataPtr goodsOfDialog(const AlertLayerBase& dialog) {
  const auto* offer = dynamic_cast<const GoodsDialog*>(&dialog);
  return offer ? offer->getGoodsData() : nullptr;
}

}  // namespace

void PackageAlertProtocal::packageBtnSTEvent(const std::string& reason, const std::string& label,
                                             const GoodsDataPtr& goods) {
  const pay::PurchaseReport report{reason, goods};
  // Missing goods or pay type are reported as empty values rather than as zero.
  gRZSTMgr().stLEPayAlertButtonClicked(reason, goods ? Value(goods->getId()) : Value(),
                                       report.recommendedPayType() ? Value(*report.recommendedPayType()) : Value(),
                                       label, Value(), report.hasFirstGift());
}

void PackageAlertProtocal::packageAlertDidClickedConfirm(AlertLayerBase& dialog, const BagItemPtr& coupon) {
  if (auto controller = getTarget())
    controller->buyGoods(goodsOfDialog(dialog), true, std::string(kPackageReason), coupon);
  dialog.hide(true);
}

void PackageAlertProtocal::package07OnGetClicked(AlertLayerBase& dialog, const BagItemPtr& coupon) {
  const GoodsDataPtr goods = goodsOfDialog(dialog);
  if (!goods) return;
  // The mark is set on the goods record itself and before buyGoods, so the purchase starts with it
  // in place.
  goods->setPackageId(kPackage07);
  if (auto controller = getTarget()) controller->buyGoods(goods, true, std::string(kPackage07Reason), coupon);
  packageBtnSTEvent(std::string(kPackage07Reason), "立即购买", goods);
}

void PackageAlertProtocal::package07FrameNodeDidClickedClose(AlertLayerBase& dialog) {
  auto controller = getTarget();
  auto alerts = controller ? controller->getAlertRootLayer() : nullptr;
  if (!alerts) return;
  const std::int64_t id = gMgr().getSurpassManager().isWillOutSurpassGame() ? AlertId::kSurpassTPSecondConfirm
                                                                            : AlertId::kTirggerPackageSecondConfirm;
  if (auto confirmation = alerts->addAlertLayerWithConfig(id)) {
    // shared_from_this yields a base pointer, hence the cast. The shared pointer keeps the package
    // dialog alive while the confirmation holds it.
    alertContext(*confirmation).packageAlert = std::static_pointer_cast<AlertLayerBase>(dialog.shared_from_this());
  }
  // The close is reported even if the confirmation could not be opened, but not when there is no
  // alert layer at all.
  if (const GoodsDataPtr goods = goodsOfDialog(dialog)) packageBtnSTEvent(std::string(kPackage07Reason), "关闭", goods);
}

}  // namespace mj
