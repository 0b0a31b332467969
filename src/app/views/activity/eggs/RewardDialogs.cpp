#include "app/views/activity/eggs/RewardDialogs.h"

#include "app/configs/AlertIdConfig.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/views/activity/eggs/GoldenEggsAlertLayer.h"
#include "app/views/activity/hongbao/ShouQiHongBaoAnimAlertLayer.h"
#include "app/views/activity/vote/VoteRuleAlertLayer.h"

namespace mj {

void registerRewardDialogs() {
  AlertRootLayer::registerDialog(AlertId::kGoldenEggsAlertLayer, [](const Value& args) -> std::shared_ptr<AlertLayerBase> {
    return GoldenEggsAlertLayer::create(args);
  });
  AlertRootLayer::registerView(ShouQiHongBaoAnimAlertLayer::kViewPath, [](const Value& args) -> std::shared_ptr<AlertLayerBase> {
    return ShouQiHongBaoAnimAlertLayer::create(args);
  });
  AlertRootLayer::registerView(VoteRuleAlertLayer::kViewPath, [](const Value& args) -> std::shared_ptr<AlertLayerBase> {
    return VoteRuleAlertLayer::create(args);
  });
}

}  // namespace mj
