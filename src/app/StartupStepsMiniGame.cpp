/*
 * Gives scenes a check that a mini game exists and a way to select the current one, both forwarded
 * to the mini-games manager when called.
 */
#include "app/StartupStepsMiniGame.h"

#include "app/GlobalMgr.h"
#include "app/StartupOrder.h"
#include "app/controllers/SceneServices.h"
#include "app/models/minigame/MiniGamesManager.h"

namespace mj {
namespace {

void bindSceneServices() {
  SceneServices& s = sceneServices();
  // Only the presence of the game's info is reported, so callers get no pointer to keep.
  s.miniGameExists = [](std::int64_t gameId) { return gMgr().getMiniGamesManager().getGameInfo(gameId) != nullptr; };
  s.setCurMiniGame = [](std::int64_t gameId) { gMgr().getMiniGamesManager().setCurGameId(gameId); };
}

}  // namespace

void bindMiniGameSeams() { bindSceneServices(); }

void installMiniGameStartupStep(StartupSequence& sequence) {
  sequence.append(StartupStep::kAccessors, bindMiniGameSeams);
}

}  // namespace mj
