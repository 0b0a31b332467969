/*
 * Registers builders for activity-centre tabs and alert dialogs, so that the code opening one
 * needs its name or id and not its class. Each builder is a lambda run later with the opener's
 * argument value, so registering creates no view. The tab builders return plain nodes; the dialog
 * builders return alert layers for the alert stack.
 */
#include "app/views/activity/eggs/RewardDialogs.h"

#include "app/configs/AlertIdConfig.h"
#include "app/controllers/protocals/ActionProtocal.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/views/activity/ActivityPanels.h"
#include "app/views/activity/eggs/GoldenEggsAlertLayer.h"
#include "app/views/activity/hongbao/HongBaoWithdrawal.h"
#include "app/views/activity/hongbao/ShouQiHongBaoAnimAlertLayer.h"
#include "app/views/activity/hongbao/ShouQiHongBaoPanel.h"
#include "app/views/activity/vote/VoteRuleAlertLayer.h"

namespace mj {
namespace {

// The activity centre's tab of the red-packet withdrawal.
constexpr std::int64_t kWithdrawalActivityId = 1000017;

}  // namespace

void registerRewardDialogs() {
  // The seven-day red packets and their withdrawal are tabs of the activity centre; "前往提现"
  // on the first asks the centre (the panel's target) for the second.
  registerActivityPanel("ActivityShouQiHongBaoLayer", [](const Value& args) -> std::shared_ptr<NodeBase> {
    auto panel = ActivityShouQiHongBaoLayer::create(args);
    // The panel keeps this callback, so holding the panel weakly avoids a reference cycle that
    // would keep it alive.
    std::weak_ptr<ActivityShouQiHongBaoLayer> weak = panel;
    panel->setWithdrawalOpener([weak] {
      auto self = weak.lock();
      auto target = self ? self->getTarget() : nullptr;
      // A dead panel or a missing target leaves a null pointer here, and the cast then gives null,
      // so the tap does nothing.
      if (auto* centre = dynamic_cast<ActivityTabReceiver*>(target.get())) {
        // The tab is chosen before the reload, so that the reload can show it.
        centre->setSelectedTabId(Value(kWithdrawalActivityId));
        centre->reloadView();
      }
    });
    return panel;
  });
  registerActivityPanel("ActivityHongBaoTiXianLayer", [](const Value& args) -> std::shared_ptr<NodeBase> {
    return ActivityHongBaoTiXianLayer::create(args);
  });
  AlertRootLayer::registerDialog(
      AlertId::kGoldenEggsAlertLayer,
      [](const Value& args) -> std::shared_ptr<AlertLayerBase> { return GoldenEggsAlertLayer::create(args); });
  AlertRootLayer::registerView(
      ShouQiHongBaoAnimAlertLayer::kViewPath,
      [](const Value& args) -> std::shared_ptr<AlertLayerBase> { return ShouQiHongBaoAnimAlertLayer::create(args); });
  AlertRootLayer::registerView(VoteRuleAlertLayer::kViewPath, [](const Value& args) -> std::shared_ptr<AlertLayerBase> {
    return VoteRuleAlertLayer::create(args);
  });
}

}  // namespace mj
