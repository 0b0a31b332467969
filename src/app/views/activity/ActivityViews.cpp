/*
 * Connects the activity centre's dialog and its tab panels to the factories that create them.
 * registerActivityViews only stores the factories; each one runs when its dialog or panel is asked
 * for. Some panels are registered inline here, the rest through functions of their own.
 */
#include "app/views/activity/ActivityViews.h"

#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/models/activity/ActivityManager.h"
#include "app/models/activity/LiveOpsServices.h"
#include "app/models/st/STManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/views/activity/ActivityAlertLayer.h"
#include "app/views/activity/ActivityCommentGuideLayer.h"
#include "app/views/activity/ActivityExchangeCodeLayer.h"
#include "app/views/activity/ActivityMoneyPoolLayer.h"
#include "app/views/activity/ActivityOfferPanels.h"
#include "app/views/activity/ActivityPackageLayer.h"
#include "app/views/activity/ActivityPanels.h"
#include "app/views/activity/ActivityPicActionLayer.h"
#include "app/views/activity/ActivityRebateLayer.h"
#include "app/views/activity/ActivityRechargeCarnivalLayer.h"
#include "app/views/activity/ActivitySignLayer.h"
#include "app/views/activity/ActivityUserWelfareLayer.h"

namespace mj {

void registerActivityViews() {
  AlertRootLayer::registerDialog(AlertId::kActivity, [](const Value& args) -> std::shared_ptr<AlertLayerBase> {
    ActivityManager& a = gMgr().getActivityManager();
    a.requestActivityList(liveOpsServices().uid());
    a.didShowActivityAlert();
    // This value serves the report only. Without a requested tab it takes the id of the first
    // activity the manager holds at this moment, and it stays absent if the list is empty or its
    // first entry is null.
    Value tab = args["tabId"];
    if (tab.isAbsent()) {
      const auto list = a.getAllActivityData();
      if (!list.empty() && list.front()) tab = Value(list.front()->getId());
    }
    gRZSTMgr().stLEActivityAlertShowed(Value(args["isAuto"].truthy()), Value(a.getIsHasUnread()), tab);
    // The dialog receives the tab as the caller gave it, not the substitute used for the report,
    // so an absent tab remains absent there.
    return ActivityAlertLayer::create(Value::map({{"tabId", args["tabId"]}}));
  });
  registerActivityPanel(ActivityPicActionLayer::kClassName, [](const Value& args) -> std::shared_ptr<NodeBase> {
    return ActivityPicActionLayer::create(args);
  });
  registerActivityPanel(ActivityExchangeCodeLayer::kClassName, [](const Value& args) -> std::shared_ptr<NodeBase> {
    return ActivityExchangeCodeLayer::create(args);
  });
  registerActivityPanel(ActivityCommentGuideLayer::kClassName, [](const Value& args) -> std::shared_ptr<NodeBase> {
    return ActivityCommentGuideLayer::create(args);
  });
  registerActivityPanel(ActivityPackageLayer::kClassName, [](const Value& args) -> std::shared_ptr<NodeBase> {
    return ActivityPackageLayer::create(args);
  });
  registerActivityPanel(ActivitySignLayer::kClassName,
                        [](const Value& args) -> std::shared_ptr<NodeBase> { return ActivitySignLayer::create(args); });
  registerUserWelfarePanel();
  registerRechargeCarnivalPanel();
  registerMoneyPoolPanel();
  registerActivityOfferPanels();
  registerRebatePanel();
}

}  // namespace mj
