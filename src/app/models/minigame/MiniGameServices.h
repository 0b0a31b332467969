#pragma once
// What the mini-game needs of the rest of the client, one function each. A member left empty
// takes the fallback named beside it, so the mini-game runs (and is tested) before the
// subsystems it reads exist. `MiniGameServices::appServices()` binds what the client has.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/utils/Seam.h"

namespace mj {

class GameState;
class RequestBase;

namespace game202 {
class lib_minigame202;
}  // namespace game202

struct MiniGameServices {
  // The bag's gold (item 101, the bag manager's getItemCount); empty: 0.
  Seam<std::int64_t()> bagGold{"MiniGameServices.bagGold", SeamOwner::kCommerce};
  // The online switch "minigamesOpen" for this build; empty: on.
  Seam<bool()> miniGamesOpen{"MiniGameServices.miniGamesOpen", SeamOwner::kParams};
  // Hands a request to the game socket (gSocketClient().sendGameServer); false when refused.
  // Empty: every request is refused.
  Seam<bool(const std::shared_ptr<RequestBase>& request)> sendGameServer{"MiniGameServices.sendGameServer",
                                                                         SeamOwner::kNetwork};
  // Puts a folder in front of the engine's file search paths; empty: nothing.
  Seam<void(const std::string& folder)> addSearchPathFront{"MiniGameServices.addSearchPathFront", SeamOwner::kEngine};
  // Server-synchronised seconds (RZTime::GetCurrentTime); empty: RZTime::GetCurrentTime.
  Seam<std::int64_t()> currentTime{"MiniGameServices.currentTime", SeamOwner::kClock};
  // Opens the state file "minigames.data"; empty: createUserDataState.
  Seam<std::shared_ptr<GameState>()> openState{"MiniGameServices.openState", SeamOwner::kStores};
  // Days since registration, 1 on the day of registration (the login manager's
  // getRegisterDay); empty: 0, so no rule for new players applies.
  Seam<std::int64_t()> registerDay{"MiniGameServices.registerDay", SeamOwner::kAccount};
  // The player's lifetime number of payments (the gift packages' getCountPayTimes); empty: 0.
  Seam<std::int64_t()> chargeTimes{"MiniGameServices.chargeTimes", SeamOwner::kPackages};
  // The logged-in player's id; empty: the player store's kUid (0 when none).
  Seam<std::int64_t()> uid{"MiniGameServices.uid", SeamOwner::kStores};
  // The game-202 rules engine; empty: Game202Engine::shared().lib().
  Seam<game202::lib_minigame202&()> cadence{"MiniGameServices.cadence", SeamOwner::kMiniGame};

  // The application core's bindings: the online parameters, the game socket, the engine's
  // search paths, the clock, the state file, the player store's uid and the shared engine.
  static MiniGameServices appServices();
};

// The services a mini-game manager made by the registry starts with: appServices() plus what the
// commerce, account and gift-package start-up steps bind (the bag's gold, the register day, the
// payment count).
MiniGameServices& miniGameServicesInForce();

}  // namespace mj
