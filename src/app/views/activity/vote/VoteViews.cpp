/*
 * Fills the panel and dialog registries with factories for the vote tab and its dialogs, which are
 * then built by key from one argument Value.
 */
#include "app/views/activity/vote/VoteViews.h"

#include "app/scenes/root/AlertRootLayer.h"
#include "app/views/activity/ActivityPanels.h"
#include "app/views/activity/vote/ActivityVoteLayer.h"
#include "app/views/activity/vote/VoteGetPointAlertLayer.h"
#include "app/views/activity/vote/VoteRankAlertLayer.h"

namespace mj {

void registerVoteViews() {
  // The lambda names the base pointer as its return type, so its signature stays the same whatever
  // type create returns.
  registerActivityPanel(ActivityVoteLayer::kClassName,
                        [](const Value& args) -> std::shared_ptr<NodeBase> { return ActivityVoteLayer::create(args); });
  AlertRootLayer::registerView(
      VoteGetPointAlertLayer::kViewPath,
      [](const Value& args) -> std::shared_ptr<AlertLayerBase> { return VoteGetPointAlertLayer::create(args); });
  AlertRootLayer::registerView(VoteRankAlertLayer::kViewPath, [](const Value& args) -> std::shared_ptr<AlertLayerBase> {
    return VoteRankAlertLayer::create(args);
  });
}

}  // namespace mj
