/*
 * Hands factories for the tutorial's views to the registries of the table, alert and guide root
 * layers. The two lambdas build nothing here; each creates its view only when its registry calls
 * it.
 */
#include "app/views/game/tutorial/TutorialViews.h"

#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/GuideRootLayer.h"
#include "app/views/game/tutorial/GameTutorialAlerts.h"
#include "app/views/game/tutorial/GameTutorialRootLayer.h"
#include "app/views/guide/GameTutorialGuideLayer.h"

namespace mj {

void registerTutorialViews() {
  registerTableRootLayer(GameTutorialRootLayer::kViewName,
                         [](GameRootLayerParams params) -> std::shared_ptr<GameRootLayerBase> {
                           return GameTutorialRootLayer::create(std::move(params));
                         });
  // The alert's arguments arrive as a loose Value, so whoever opens it by name must supply the key
  // "hallName".
  AlertRootLayer::registerView(GameTutorialConfirmAlertLayer::kViewName,
                               [](const Value& args) -> std::shared_ptr<AlertLayerBase> {
                                 return GameTutorialConfirmAlertLayer::create(args["hallName"].asString());
                               });
  registerTutorialGuideLayer(newGameTutorialGuideLayer);
}

}  // namespace mj
