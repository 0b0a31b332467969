#pragma once
// What the mini-game needs of the rest of the client, one function each. A member left empty
// takes the fallback named beside it, so the mini-game runs (and is tested) before the
// subsystems it reads exist. `MiniGameServices::appServices()` binds what the client has.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace mj {

class GameState;
class RequestBase;

namespace game202 {
class lib_minigame202;
}  // namespace game202

struct MiniGameServices {
  // The bag's gold (item 101, the bag manager's getItemCount); empty: 0.
  std::function<std::int64_t()> bagGold;
  // The online switch "minigamesOpen" for this build; empty: on.
  std::function<bool()> miniGamesOpen;
  // Hands a request to the game socket (gSocketClient().sendGameServer); false when refused.
  // Empty: every request is refused.
  std::function<bool(const std::shared_ptr<RequestBase>& request)> sendGameServer;
  // Puts a folder in front of the engine's file search paths; empty: nothing.
  std::function<void(const std::string& folder)> addSearchPathFront;
  // Server-synchronised seconds (RZTime::GetCurrentTime); empty: RZTime::GetCurrentTime.
  std::function<std::int64_t()> currentTime;
  // Opens the state file "minigames.data"; empty: createUserDataState.
  std::function<std::shared_ptr<GameState>()> openState;
  // Days since registration, 1 on the day of registration (the login manager's
  // getRegisterDay); empty: 0, so no rule for new players applies.
  std::function<std::int64_t()> registerDay;
  // The player's lifetime number of payments (the gift packages' getCountPayTimes); empty: 0.
  std::function<std::int64_t()> chargeTimes;
  // The logged-in player's id; empty: the player store's kUid (0 when none).
  std::function<std::int64_t()> uid;
  // The game-202 rules engine; empty: Game202Engine::shared().lib().
  std::function<game202::lib_minigame202&()> cadence;

  // The client's bindings: the online parameters, the game socket, the engine's search paths,
  // the clock, the state file, the player store's uid and the shared engine. The bag, the
  // register day and the payment count stay at their fallbacks until their subsystems exist.
  static MiniGameServices appServices();
};

}  // namespace mj
