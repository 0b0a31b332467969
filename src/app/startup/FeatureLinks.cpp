/*
 * Adds the feature subsystems' start-up bodies to one sequence and shares one set of application
 * hooks among those that answer part of them. The account body is appended before the commerce
 * one, and both go to the accessors place.
 */
#include "app/startup/FeatureLinks.h"

#include "app/StartupOrder.h"
#include "app/startup/StartupSteps.h"
#include "app/startup/StartupStepsAccount.h"
#include "app/startup/StartupStepsCommerce.h"
#include "app/startup/StartupStepsGameModes.h"
#include "app/startup/StartupStepsLiveOps.h"
#include "app/startup/StartupStepsMiniGame.h"
#include "app/startup/StartupStepsPackage.h"
#include "app/startup/StartupStepsScenes.h"
#include "app/startup/StartupStepsStatistics.h"
#include "app/startup/StartupStepsTable.h"

namespace mj {

void installFeatureStartupSteps(AppStartup& startup) {
  StartupSequence& sequence = startup.sequence();
  GameAppHooks& hooks = startup.appHooks();
  // Bound at once, not in a step, so these hooks are filled before the sequence runs.
  bindCoreAppHooks(hooks);
  installStatisticsSteps(sequence);
  installPackageHelpersStep(sequence);
  installTableStartupSteps(sequence, hooks);
  installGameModesStartupStep(sequence, hooks);
  installAccountStartupStep(sequence, hooks);
  installCommerceStartupStep(sequence, hooks);
  installLiveOpsStartupStep(sequence);
  installMiniGameStartupStep(sequence);
  installScenesStartupStep(sequence, hooks);
}

}  // namespace mj
