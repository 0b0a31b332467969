/*
 * Binds the core app hooks, then lets each feature subsystem add its start-up steps to the one
 * sequence; those also given the hooks can bind their seams there.
 */
#include "app/FeatureLinks.h"

#include "app/StartupOrder.h"
#include "app/StartupSteps.h"
#include "app/StartupStepsAccount.h"
#include "app/StartupStepsCommerce.h"
#include "app/StartupStepsGameModes.h"
#include "app/StartupStepsLiveOps.h"
#include "app/StartupStepsMiniGame.h"
#include "app/StartupStepsPackage.h"
#include "app/StartupStepsScenes.h"
#include "app/StartupStepsStatistics.h"
#include "app/StartupStepsTable.h"

namespace mj {

void installFeatureStartupSteps(AppStartup& startup) {
  StartupSequence& sequence = startup.sequence();
  // A reference, not a copy: bindings made on a copy would never reach the startup's own hooks.
  GameAppHooks& hooks = startup.appHooks();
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
