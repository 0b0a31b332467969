#include "app/StartupStepsTable.h"

#include "app/GameApp.h"
#include "app/StartupOrder.h"
#include "app/mahjong-zn/lib_zn.h"
#include "app/models/game/GameModes.h"
#include "app/models/seat/VariantTables.h"
#include "app/models/seat/ai/AiManager.h"
#include "app/models/seat/ai/ComputerPlayers.h"

namespace mj {

void installTableStartupSteps(StartupSequence& sequence) {
  sequence.install(StartupStep::kSmartDealing, [] {
    // The smart engine is made here, once for the run (its tables are read on first use).
    zn::lib_zn::engine();
    registerVariantTables();
    // The game modes answer the table's questions of halls, rooms, robots and the kept table.
    installGameModes();
    // After the dealing engines: the computer players wrap whichever engine is bound.
    installComputerPlayers();
  });
}

void bindComputerPlayerHooks(GameAppHooks& hooks) {
  hooks.startGameAi = [] { AiManager::getInstance().startGameAi(); };
  hooks.stopGameAi = [] { AiManager::getInstance().stopGameAi(); };
}

}  // namespace mj
