/*
 * Connects the mini-games manager to the scenes, the login, the payments, the table and the
 * statistics through callbacks that find the manager when they are called. Payments and settled
 * hands go into the manager's cadence methods, and the trace lines these return are written to the
 * log.
 */
#include "app/startup/StartupStepsMiniGame.h"

#include "app/GlobalMgr.h"
#include "app/StartupOrder.h"
#include "app/controllers/SceneServices.h"
#include "app/models/account/AccountLinks.h"
#include "app/models/game/GameModeLinks.h"
#include "app/models/item/CommerceServices.h"
#include "app/models/minigame/MiniGamesManager.h"
#include "app/models/seat/SeatData.h"
#include "app/models/st/STManager.h"
#include "app/utils/Log.h"

namespace mj {
namespace {

MiniGamesManager& miniGames() { return gMgr().getMiniGamesManager(); }

void logLines(const game202::TraceLines& lines) {
  // The line is passed as an argument and not as the format, so a percent sign in it is printed as
  // it stands.
  for (const auto& line : lines) print_ai("%s", line);
}

void bindSceneServices() {
  SceneServices& s = sceneServices();
  // An id the manager does not know yields a null pointer, which is reported here as false.
  s.miniGameExists = [](std::int64_t gameId) { return miniGames().getGameInfo(gameId) != nullptr; };
  s.setCurMiniGame = [](std::int64_t gameId) { miniGames().setCurGameId(gameId); };
}

// The login road asks for the game list; every payment and every settled online hand reach the
// game-202 rules engine.
void bindMiniGameAnswers() {
  AccountLinks links;
  links.requestMiniGameList = [] { miniGames().requestMiniGameList(); };
  setAccountLinks(std::move(links));

  commerceServices().miniGameDidCharge = [](const Value& charge) { logLines(miniGames().cadenceDidCharge(charge)); };

  GameModeLinks modes;
  modes.miniGameDidSettle = [](const std::shared_ptr<SeatData>& seat) {
    // A null seat still reaches the manager, as an empty Value; the call is not skipped.
    logLines(miniGames().cadenceDidMJSettle(seat ? seat->toTable() : Value()));
  };
  setGameModeLinks(std::move(modes));

  STManager::Hooks& st = gRZSTMgr().hooks();
  // Until a level has been stored, the answer is 1.
  st.miniGameCannonLevel = [] { return miniGames().getValueForKey(MiniGamesManager::kCurPaotLevelKey, Value(1)); };
  st.miniGameCannonPowers = [] {
    // The list is built anew at each call in the order of the constant table, so a caller that
    // changes its list does not affect the next one.
    Value powers = Value::list();
    for (std::int64_t power : MiniGamesManager::kGame202Weili) powers.push(Value(power));
    return powers;
  };
}

}  // namespace

void bindMiniGameSeams() {
  bindSceneServices();
  bindMiniGameAnswers();
}

void installMiniGameStartupStep(StartupSequence& sequence) {
  sequence.append(StartupStep::kAccessors, bindMiniGameSeams);
}

}  // namespace mj
