#include "app/StartupStepsTable.h"

#include "app/GameApp.h"
#include "app/StartupOrder.h"
#include "app/mahjong-zn/lib_zn.h"
#include "app/models/game/GameModes.h"
#include "app/models/rank/RankManager.h"
#include "app/models/seat/VariantTables.h"
#include "app/models/seat/ai/AiManager.h"
#include "app/models/seat/ai/ComputerPlayers.h"
#include "app/models/seat/ai/SeatZnOldAdapter.h"
#include "app/models/seat/mjGuoBiao/VariantServices.h"

namespace mj {

void installTableStartupSteps(StartupSequence& sequence) {
  sequence.install(StartupStep::kSmartDealing, [] {
    // The smart engine is made here, once for the run (its tables are read on first use).
    zn::lib_zn::engine();
    registerVariantTables();
    // The game modes answer the table's questions of halls, rooms, robots and the kept table.
    installGameModes();
    installRankLinks();
    // The older decision engine answers while the smart engine is switched off; it wraps the
    // members bound so far, so it comes after every other binding of the table's services.
    installOlderDecisionEngine();
    VariantServices variants = variantServices();
    variants.olderEngineLackCardType = [](const SeatData& seat, const SeatPlayerCardsData& player) {
      // The older engine reads the player's tiles only; it changes neither.
      return SeatZnOldAdapter::getBestLackCardType(const_cast<SeatData&>(seat), player);
    };
    setVariantServices(std::move(variants));
    // After the dealing engines: the computer players wrap whichever engine is bound.
    installComputerPlayers();
  });
}

void bindComputerPlayerHooks(GameAppHooks& hooks) {
  hooks.startGameAi = [] { AiManager::getInstance().startGameAi(); };
  hooks.stopGameAi = [] { AiManager::getInstance().stopGameAi(); };
}

}  // namespace mj
