#include "app/controllers/protocals/PackageAlertProtocal.h"

#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/models/st/STManager.h"
#include "app/models/surpass/SurpassManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/views/pay/common/PurchaseKit.h"

namespace mj {
namespace {

struct PackageAlertLink {
  std::weak_ptr<AlertLayerBase> packageAlert;
};

}  // namespace

std::shared_ptr<AlertLayerBase> packageAlertOf(const AlertLayerBase& confirmation) {
  const auto* link = confirmation.findAttachment<PackageAlertLink>();
  return link ? link->packageAlert.lock() : nullptr;
}

void PackageAlertProtocal::packageBtnSTEvent(const std::string& reason, const std::string& label,
                                             const GoodsDataPtr& goods) {
  const pay::PurchaseReport report{reason, goods};
  gRZSTMgr().stLEPayAlertButtonClicked(reason, goods ? Value(goods->getId()) : Value(),
                                       report.recommendedPayType() ? Value(*report.recommendedPayType()) : Value(),
                                       label, Value(), report.hasFirstGift());
}

void PackageAlertProtocal::packageAlertDidClickedConfirm(AlertLayerBase& dialog, const BagItemPtr& coupon) {
  const auto* package = dynamic_cast<const PurchaseDialog*>(&dialog);
  if (auto controller = getTarget())
    controller->buyGoods(package ? package->getGoodsData() : nullptr, true, std::string(kPackageReason), coupon);
  dialog.hide(true);
}

void PackageAlertProtocal::package07OnGetClicked(AlertLayerBase& dialog, const BagItemPtr& coupon) {
  const auto* package = dynamic_cast<const PurchaseDialog*>(&dialog);
  const GoodsDataPtr goods = package ? package->getGoodsData() : nullptr;
  if (!goods) return;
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
    confirmation->attachment<PackageAlertLink>().packageAlert =
        std::static_pointer_cast<AlertLayerBase>(dialog.shared_from_this());
  }
  const auto* package = dynamic_cast<const PurchaseDialog*>(&dialog);
  if (const GoodsDataPtr goods = package ? package->getGoodsData() : nullptr)
    packageBtnSTEvent(std::string(kPackage07Reason), "关闭", goods);
}

}  // namespace mj
