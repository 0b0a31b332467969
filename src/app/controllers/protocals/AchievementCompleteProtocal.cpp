/*
 * Answers the share press by reading the link switch at that moment and handing the choice to the
 * scene services.
 */
#include "app/controllers/protocals/AchievementCompleteProtocal.h"

#include "app/controllers/SceneServices.h"
#include "app/utils/UmengConfig.h"

namespace mj {

void AchievementCompleteProtocal::achievementCompleteAlertDidClickedShare(AlertLayerBase&) {
  sceneServices().shareScreen(sceneServices().onlineSwitch(kConfigShareIsHasLink));
}

}  // namespace mj
