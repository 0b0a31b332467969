#pragma once
// PackageAlertProtocal: the answers of the recharge-package dialog (PackageAlertLayer) and of
// package 07's dialog, installed by the home controller and every table controller. Buying goes
// through the controller's buyGoods.
//
// Package dialog: "下次吧" and close hide it; the buy button buys its goods as a package under
// "充值礼包" with the coupon of the pressed button, then hides it.
// Package 07: buying marks the goods with package 7 (so the paid order is routed to it), buys
// them under "转运大礼包" and reports "立即购买"; the dialog stays (it disabled its own button and
// closes on the paid order). Its close asks a second confirmation first, 132 when the player is
// about to drop out of the surpass challenge's rooms, else 106; the confirmation keeps the
// package dialog (AlertContext::packageAlert) for the alert routing's answers.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/controllers/ControllerComponent.h"
#include "app/controllers/protocals/PurchaseReports.h"

namespace mj {

class PackageAlertProtocal : public ControllerComponent,
                             public PackageAlertDidClickedCancel,
                             public PackageAlertDidClickedConfirm,
                             public PackageAlertDidClickedClose,
                             public Package07OnGetClicked,
                             public Package07FrameNodeDidClickedClose {
 public:
  static constexpr std::string_view kPackageReason = "充值礼包";
  static constexpr std::string_view kPackage07Reason = "转运大礼包";
  static constexpr std::int64_t kPackage07 = 7;

  std::string_view getName() const override { return "PackageAlertProtocal"; }
  std::vector<std::string_view> exportMethods() const override {
    return {"packageAlertDidClickedCancel", "packageAlertDidClickedConfirm", "packageAlertDidClickedClose",
            "package07OnGetClicked", "package07FrameNodeDidClickedClose"};
  }
  void packageAlertDidClickedCancel(AlertLayerBase& dialog) override { dialog.hide(true); }
  void packageAlertDidClickedConfirm(AlertLayerBase& dialog, const BagItemPtr& coupon) override;
  void packageAlertDidClickedClose(AlertLayerBase& dialog) override { dialog.hide(true); }
  void package07OnGetClicked(AlertLayerBase& dialog, const BagItemPtr& coupon) override;
  void package07FrameNodeDidClickedClose(AlertLayerBase& dialog) override;

  // stLEPayAlertButtonClicked of a package dialog's button.
  static void packageBtnSTEvent(const std::string& reason, const std::string& label, const GoodsDataPtr& goods);
};

}  // namespace mj
