/*
 * Turns the confirm presses of the bag's item forms into requests or follow-up dialogs. A merge
 * and a phone-credit exchange go straight to the bag manager, while the other two exchanges only
 * open a confirmation and send nothing themselves. The exchange forms share one order: store the
 * input, act if the entry and the screen are there, then hide, so the input is kept even when
 * nothing could be sent.
 */
#include "app/controllers/protocals/BagFormProtocals.h"

#include "app/GlobalMgr.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/configs/ToastIdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/protocals/BaseProtocals.h"
#include "app/models/bag/BagManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/utils/Stores.h"

namespace mj {
namespace {

// What a failure dialog says when no answer came back.
constexpr const char* kExchangeNotSent = "网络异常，请稍后重试";

}  // namespace

// Both amounts sent are scaled by the same number of merges. With `possible` 3, `needed` 10 and a
// merge count of 2, a batch sends 30 and 6, a single merge 10 and 2.
void MergeFragmentProtocal::merge(MergeFragmentLayer& popup, bool all) {
  const auto& entry = popup.getData();
  const auto& rule = popup.getMergeData();
  // Without the entry or its rule there is nothing to compute, so the press has no effect and the
  // popup stays open.
  if (!entry || !rule) return;
  const MergeFigures f = mergeFigures(*entry, *rule);
  if (f.possible < 1) {
    auto controller = getTarget();
    if (controller && controller->getToastRootLayer())
      controller->getToastRootLayer()->addToastByConfigId(ToastId::kFragmentNotEnough);
    // Leaves before the hide at the end, which keeps the popup open behind the toast.
    return;
  }
  const std::int64_t times = all ? f.possible : 1;
  gMgr().getBagManager().requestMergeFragment(playerUidNumber(), entry->id, times * f.needed, rule->getMergeId(),
                                              times * rule->getMergeCount());
  popup.hide(true);
}

void ExchangeHuafeiProtocal::exchangeHuafeiLayerClickedConfirm(ExchangeHuafeiLayer& form, const std::string& phone) {
  setValue(kExchangePhone, Value(phone));
  if (const auto& entry = form.getData()) {
    // A false return means the request did not go out, so the fixed network text stands in for a
    // server answer. Without an entry neither the request nor the dialog happens and the form just
    // closes.
    if (!gMgr().getBagManager().requestExchangeHuafei(playerUidNumber(), entry, phone)) {
      auto controller = getTarget();
      if (controller && controller->getAlertRootLayer())
        controller->getAlertRootLayer()->showExchangeHuafeiFailed(entry, kExchangeNotSent);
    }
  }
  form.hide(true);
}

void ExchangeRealProtocal::exchangeRealLayerClickedConfirm(ExchangeRealLayer& form, const std::string& phone,
                                                           const std::string& name, const std::string& area,
                                                           const std::string& address) {
  // Stored before the confirmation opens, because its right button sends these stored values.
  setValue(kExchangeRealPhone, Value(phone));
  setValue(kExchangeRealName, Value(name));
  setValue(kExchangeRealArea, Value(area));
  setValue(kExchangeRealAddress, Value(address));
  auto controller = getTarget();
  // If the entry, the controller or its alert layer is missing, no confirmation appears, yet the
  // input stays stored and the form still closes.
  if (form.getData() && controller && controller->getAlertRootLayer()) {
    controller->getAlertRootLayer()->showExchangeRealConfirm(form.getData(), phone, name, area, address);
  }
  form.hide(true);
}

void ExchangeHongBaoKaProtocal::exchangeHongBaoKaLayerClickedConfirm(ExchangeHongBaoKaLayer& form,
                                                                     const std::string& phone,
                                                                     const std::string& name) {
  // Written under this form's own setting constants, apart from those of the other two exchange
  // forms.
  setValue(kExchangeHongBaoKaPhone, Value(phone));
  setValue(kExchangeHongBaoKaName, Value(name));
  auto controller = getTarget();
  if (form.getData() && controller && controller->getAlertRootLayer()) {
    controller->getAlertRootLayer()->showExchangeHongBaoKaConfirm(form.getData(), phone, name);
  }
  form.hide(true);
}

}  // namespace mj
