#pragma once
// The start-up steps of the core services: the launcher seam, the stores' configuration,
// logging, the clock, the store managers and the online parameters, the audio manager, the
// network status monitor, the parameter manager's global and the accessors.
//
// installCoreServiceSteps puts each into its fixed place of the start-up order. Every step runs
// through the error handler: a step that fails is reported and start-up goes on with what the
// step would have bound left at its default (stores that keep nothing, parameters from their
// defaults).

#include <functional>
#include <string>

#include "app/utils/RZTime.h"
#include "app/utils/UserDefaultManager.h"

namespace mj {

class StartupSequence;

struct CoreServiceOptions {
  // The user-data folder of the state and log files. Empty: the device bridge's answer
  // (deviceUserDataSavePath).
  std::function<std::string()> userDataFolder;
  // The device clock of RZTime. Empty: the clock already installed (the system clock unless a
  // drive set its simulated one).
  RZTime::DeviceClock deviceClock;
  // The device answers the player store asks for while it opens (first-run nickname, mute
  // status, FPS display). Its endpoint hooks are set by the step itself.
  UserDefaultManager::Hooks playerStoreHooks;
};

void installCoreServiceSteps(StartupSequence& sequence, CoreServiceOptions options = {});

struct GameAppHooks;
// The application object's questions the core services answer: the music, the device's
// URL opener and installed apps, the account-migration file and the stored A/B number.
void bindCoreAppHooks(GameAppHooks& hooks);

}  // namespace mj
