/*
 * Gives the alert stack one factory per purchase dialog, then binds the coupon badges and the
 * region lookup of the identity-number check. Most factories have the dialog class turn the
 * opening table into typed params and build the dialog only if those hold the goods, order or
 * package its layout rests on; otherwise they log a reason and return null. No dialog is built
 * while registering, since the factories run when one is opened.
 */
#include "app/views/pay/PayDialogsStartup.h"

#include <cstdio>

#include "app/StartupOrder.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/IDCardConfig.h"
#include "app/controllers/protocals/CouponButtonProtocal.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/utils/Log.h"
#include "app/utils/Utils.h"
#include "app/views/pay/PayDialogArgs.h"
#include "app/views/pay/buy/GoodsBuyAlertLayer.h"
#include "app/views/pay/buy/QuickRechargeAlertLayer.h"
#include "app/views/pay/certification/CertificationAlertLayer.h"
#include "app/views/pay/package/BeanPackageViews.h"
#include "app/views/pay/package/PackageAlertLayers.h"
#include "app/views/pay/result/PayResultAlertLayers.h"

namespace mj {
namespace {

// A dialog that cannot be built from what it was given is refused, with the reason logged.
std::shared_ptr<AlertLayerBase> refused(std::string_view dialog, std::string_view why) {
  // A string_view need not end in a null character, so both are copied into strings before they
  // meet %s.
  print_app("%s not opened: %s", std::string(dialog), std::string(why));
  return nullptr;
}

}  // namespace

void registerPayDialogs() {
  for (int id : kQuickRechargeAlertIds) {
    // The lambda captures nothing, so it does not know which id of the list it serves; whatever
    // differs between these offers has to arrive in args.
    AlertRootLayer::registerDialog(id, [](const Value& args) -> std::shared_ptr<AlertLayerBase> {
      auto params = QuickRechargeAlertLayer::paramsOf(args);
      if (!params.goodsData) return refused("QuickRechargeAlertLayer", "no goods");
      return QuickRechargeAlertLayer::create(std::move(params));
    });
  }
  AlertRootLayer::registerDialog(AlertId::kPayFailed, [](const Value& args) -> std::shared_ptr<AlertLayerBase> {
    auto params = PayFailAlertLayer::paramsOf(args);
    // The order is tested before its goods because the second test goes through the order pointer;
    // an order whose goods are absent is refused just like a missing order.
    if (!params.orderData || !params.orderData->getGoodsData()) return refused("PayFailAlertLayer", "no order goods");
    return PayFailAlertLayer::create(std::move(params));
  });
  AlertRootLayer::registerDialog(AlertId::kPaySuccessAlert, [](const Value& args) -> std::shared_ptr<AlertLayerBase> {
    auto params = PaySuccessAlertLayer::paramsOf(args);
    if (!params.orderData || !params.orderData->getGoodsData())
      return refused("PaySuccessAlertLayer", "no order goods");
    return PaySuccessAlertLayer::create(std::move(params));
  });
  for (int id : {AlertId::kDiamondBuySuccess, AlertId::kDiamondBuySuccessGoSeat, AlertId::kDiamondBuySuccessGoUse}) {
    AlertRootLayer::registerDialog(id, [](const Value& args) -> std::shared_ptr<AlertLayerBase> {
      auto params = BuySuccessfulAlertLayer::paramsOf(args);
      if (!params.goodsData) return refused("BuySuccessfulAlertLayer", "no goods");
      return BuySuccessfulAlertLayer::create(std::move(params));
    });
  }
  AlertRootLayer::registerDialog(AlertId::kBrokePackage, [](const Value& args) -> std::shared_ptr<AlertLayerBase> {
    auto params = GeneralPackageAlertLayer::paramsOf(args);
    if (!params.goodsData) return refused("GeneralPackageAlertLayer", "no goods");
    return GeneralPackageAlertLayer::create(std::move(params));
  });
  AlertRootLayer::registerDialog(AlertId::kBeanPackage, [](const Value& args) -> std::shared_ptr<AlertLayerBase> {
    // This factory has no refusal of its own: the params go to create just as they were read.
    return BeanPackageAlertLayer::create(BeanPackageAlertLayer::paramsOf(args));
  });
  AlertRootLayer::registerView(pay::kGoodsBuyAlertView, [](const Value& args) -> std::shared_ptr<AlertLayerBase> {
    auto params = GoodsBuyAlertLayer::paramsOf(args);
    if (!params.goodsData) return refused("GoodsBuyAlertLayer", "no goods");
    return GoodsBuyAlertLayer::create(std::move(params));
  });
  AlertRootLayer::registerView(pay::kPayTypePickerView, [](const Value& args) -> std::shared_ptr<AlertLayerBase> {
    // The picker view reads its two fields straight from args; a missing reason becomes an empty
    // text here, not kUnknownReason.
    auto goods = pay::goodsFromArgs(args);
    if (!goods) return refused("PayTypePickerLayer", "no goods");
    return PayTypePickerLayer::create(goods, pay::textOf(args, "reason"));
  });
  AlertRootLayer::registerView(pay::kPackageAlertView, [](const Value& args) -> std::shared_ptr<AlertLayerBase> {
    auto package = PackageAlertLayer::packageOf(args);
    if (!package) return refused("PackageAlertLayer", "no package");
    return PackageAlertLayer::create(std::move(package));
  });
  AlertRootLayer::registerView(pay::kCertificationView, [](const Value&) -> std::shared_ptr<AlertLayerBase> {
    return CertificationAlertLayer::create();
  });
  installCouponButtonProtocal();
  // The real-name form checks identity numbers against the region catalogue; nothing bound it
  // before the form existed.
  utils::setRegionCodeCatalogue([](std::int32_t code) {
    // Sixteen bytes hold any 32-bit number with its sign and the closing null. The zero padding
    // keeps short codes at six characters, as 1234 becomes "001234", because the lookup takes text
    // and not a number.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%06d", static_cast<int>(code));
    return isIdCardRegionCode(digits);
  });
}

// Only the function is handed over here; the registrations happen when the sequence runs the step.
void installPayDialogsStep(StartupSequence& sequence) {
  sequence.install(StartupStep::kPayDialogs, registerPayDialogs);
}

}  // namespace mj
