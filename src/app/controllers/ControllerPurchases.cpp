// The purchase entry of every controller and the purchase dialogs' answers, forwarded to the
// components that export them (PayProtocal, GoodsBuyAlertProtocal, PackageAlertProtocal,
// AchievementCompleteProtocal).
#include "app/GlobalMgr.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/protocals/AlertRouting.h"
#include "app/controllers/protocals/PayProtocal.h"
#include "app/models/rankmatch/RankmatchManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/LoadingRootLayer.h"
#include "app/scenes/root/ToastRootLayer.h"

namespace mj {

// The component is looked up by its exported name and not by its type, so whichever one answers it
// gets the purchase; with none, the request is dropped without a message.
void ControllerBase::buyGoods(const GoodsDataPtr& goods, bool fromDialog, const std::string& reason,
                              const BagItemPtr& coupon) {
  // PurchaseEntry takes the coupon as a Value: a null coupon becomes a default Value, which also
  // keeps totable() from being called through a null pointer.
  if (auto* entry = exported<PurchaseEntry>("buyGoods"))
    entry->buyGoods(goods, fromDialog, reason, coupon ? coupon->totable() : Value());
}

// Asks for PayProtocal by type, unlike buyGoods; a controller without that component ignores the
// request.
void ControllerBase::payGoods(const PayRequest& request) {
  if (auto pay = getComponent<PayProtocal>()) pay->payGoods(request);
}

// Returns what PayProtocal returns, or null when the controller has no such component, so callers
// must check the result before using it.
std::shared_ptr<AlertLayerBase> ControllerBase::showPayTypePicker(const GoodsDataPtr& goods,
                                                                  const std::string& reason) {
  auto pay = getComponent<PayProtocal>();
  return pay ? pay->showPayTypePicker(goods, reason) : nullptr;
}

std::shared_ptr<AlertLayerBase> ControllerBase::showPayFailed(const OrderDataPtr& order) {
  auto pay = getComponent<PayProtocal>();
  return pay ? pay->showPayFailed(order) : nullptr;
}

std::shared_ptr<AlertLayerBase> ControllerBase::showPaySuccessful(const OrderDataPtr& order) {
  auto pay = getComponent<PayProtocal>();
  return pay ? pay->showPaySuccessful(order) : nullptr;
}

// Puts the loading layer up, then sends the sign-up. The layer comes down here in two cases: the
// request could not be sent, or the callback reports a timeout. When the request did go out, this
// method returns with the layer still up.
void ControllerBase::signupRankmatch(std::int64_t rankmatchId, std::int64_t modelId, std::int64_t roundId) {
  // The callback may run after this controller is gone, so it captures a weak pointer; an owning
  // one would keep the controller alive for as long as the callback is stored.
  std::weak_ptr<ControllerBase> weak = weakSelfAs<ControllerBase>();
  if (loadingRootLayer_) {
    LoadingOptions options;
    options.text = "请求报名中...";
    options.delayShowTime = 1.0;
    options.needBlock = true;
    options.delayTime = 15.0;
    options.callBack = [weak](LoadingLayer&) {
      auto self = weak.lock();
      if (!self) return;
      self->showToast("请求报名超时");
      // The layer is tested again because the callback runs later, outside the check made around
      // showLoading.
      if (self->loadingRootLayer_) self->loadingRootLayer_->hideLoading();
    };
    loadingRootLayer_->showLoading(options);
  }
  // Sent after showLoading, since a refusal comes back at once and must find the layer already up
  // to take it down. In the other order the layer would appear after the refusal and stay until
  // the timeout.
  const RequestSent sent = gMgr().getRankmatchManager().requestSignUp(rankmatchId, modelId, roundId);
  if (!sent.sent) {
    if (loadingRootLayer_) loadingRootLayer_->hideLoading();
    showToast(sent.reason);
  }
}

// ---- the answers, forwarded

namespace {

// Runs call on the component that exports Report under this name; without one it hides the dialog,
// so the player is not left with a dialog nobody answers. Report and name must belong to the same
// operation: the string finds the export, the type is the interface it is used through. When a
// component does answer, hiding the dialog is left to it.
template <class Report, class Call>
void forwardOrHide(const ControllerBase& controller, std::string_view name, AlertLayerBase& dialog, Call call) {
  if (auto* c = controller.exported<Report>(name)) {
    call(*c);
  } else {
    dialog.hide(true);
  }
}

}  // namespace

void ControllerBase::payTypePickerDidSelectedPayType(AlertLayerBase& dialog, const PayTypePtr& payType,
                                                     const BagItemPtr& coupon) {
  // The lambda borrows the arguments by reference, which holds because forwardOrHide calls it
  // before returning; it must not be stored for later.
  forwardOrHide<PayTypePickerDidSelectedPayType>(*this, "payTypePickerDidSelectedPayType", dialog, [&](auto& c) {
    c.payTypePickerDidSelectedPayType(dialog, payType, coupon);
  });
}

void ControllerBase::payTypePickerDidClickedClose(AlertLayerBase& dialog) {
  forwardOrHide<PayTypePickerDidClickedClose>(*this, "payTypePickerDidClickedClose", dialog,
                                              [&](auto& c) { c.payTypePickerDidClickedClose(dialog); });
}

void ControllerBase::packagePayTypePickerDidSelectedPayType(AlertLayerBase& dialog, const PayTypePtr& payType,
                                                            const BagItemPtr& coupon) {
  // A package dialog stays open whatever happens: without the answer the pick is dropped.
  if (auto* c = exported<PackagePayTypePickerDidSelectedPayType>("packagePayTypePickerDidSelectedPayType"))
    c->packagePayTypePickerDidSelectedPayType(dialog, payType, coupon);
}

void ControllerBase::payFailDidSelectedPayType(AlertLayerBase& dialog, const PayTypePtr& payType,
                                               const BagItemPtr& coupon) {
  forwardOrHide<PayFailDidSelectedPayType>(*this, "payFailDidSelectedPayType", dialog,
                                           [&](auto& c) { c.payFailDidSelectedPayType(dialog, payType, coupon); });
}

void ControllerBase::payFailDidClosed(AlertLayerBase& dialog) {
  forwardOrHide<PayFailDidClosed>(*this, "payFailDidClosed", dialog, [&](auto& c) { c.payFailDidClosed(dialog); });
}

// The coupon is passed on unchecked, so handling a null one is up to the component that answers.
void ControllerBase::goodsBuyAlertDidClickedConfirm(AlertLayerBase& dialog, const BagItemPtr& coupon) {
  forwardOrHide<GoodsBuyAlertDidClickedConfirm>(*this, "goodsBuyAlertDidClickedConfirm", dialog,
                                                [&](auto& c) { c.goodsBuyAlertDidClickedConfirm(dialog, coupon); });
}

void ControllerBase::goodsBuyAlertDidClickedClose(AlertLayerBase& dialog) {
  forwardOrHide<GoodsBuyAlertDidClickedClose>(*this, "goodsBuyAlertDidClickedClose", dialog,
                                              [&](auto& c) { c.goodsBuyAlertDidClickedClose(dialog); });
}

// Cancel and close are separate reports, so a component may export one without the other; the one
// it lacks falls back to hiding the dialog.
void ControllerBase::packageAlertDidClickedCancel(AlertLayerBase& dialog) {
  forwardOrHide<PackageAlertDidClickedCancel>(*this, "packageAlertDidClickedCancel", dialog,
                                              [&](auto& c) { c.packageAlertDidClickedCancel(dialog); });
}

void ControllerBase::packageAlertDidClickedConfirm(AlertLayerBase& dialog, const BagItemPtr& coupon) {
  forwardOrHide<PackageAlertDidClickedConfirm>(*this, "packageAlertDidClickedConfirm", dialog,
                                               [&](auto& c) { c.packageAlertDidClickedConfirm(dialog, coupon); });
}

void ControllerBase::packageAlertDidClickedClose(AlertLayerBase& dialog) {
  forwardOrHide<PackageAlertDidClickedClose>(*this, "packageAlertDidClickedClose", dialog,
                                             [&](auto& c) { c.packageAlertDidClickedClose(dialog); });
}

void ControllerBase::package07OnGetClicked(AlertLayerBase& dialog, const BagItemPtr& coupon) {
  forwardOrHide<Package07OnGetClicked>(*this, "package07OnGetClicked", dialog,
                                       [&](auto& c) { c.package07OnGetClicked(dialog, coupon); });
}

void ControllerBase::package07FrameNodeDidClickedClose(AlertLayerBase& dialog) {
  forwardOrHide<Package07FrameNodeDidClickedClose>(*this, "package07FrameNodeDidClickedClose", dialog,
                                                   [&](auto& c) { c.package07FrameNodeDidClickedClose(dialog); });
}

void ControllerBase::achievementCompleteAlertDidClickedConfirm(AlertLayerBase& dialog) {
  forwardOrHide<AchievementCompleteAlertDidClickedConfirm>(
      *this, "achievementCompleteAlertDidClickedConfirm", dialog,
      [&](auto& c) { c.achievementCompleteAlertDidClickedConfirm(dialog); });
}

// Does not go through forwardOrHide: with no component to share, the press has no effect and the
// dialog stays open, so the player can still confirm or close it.
void ControllerBase::achievementCompleteAlertDidClickedShare(AlertLayerBase& dialog) {
  if (auto* c = exported<AchievementCompleteAlertDidClickedShare>("achievementCompleteAlertDidClickedShare"))
    c->achievementCompleteAlertDidClickedShare(dialog);
}

void ControllerBase::achievementCompleteAlertDidClickedClose(AlertLayerBase& dialog) {
  forwardOrHide<AchievementCompleteAlertDidClickedClose>(
      *this, "achievementCompleteAlertDidClickedClose", dialog,
      [&](auto& c) { c.achievementCompleteAlertDidClickedClose(dialog); });
}

}  // namespace mj
