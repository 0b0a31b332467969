#pragma once
// minigame_adapter: the game-202 engine's only links to the rest of the app. The player record
// lives in the mini-game manager's file (its "game202Info" key); the clock, the register day and
// the number of payments are the mini-game manager's services.

#include <cstdint>
#include <functional>

#include "platform/value/Value.h"

namespace mj {
class MiniGamesManager;
}  // namespace mj

namespace mj::game202 {

class minigame_adapter {
 public:
  using ManagerRef = std::function<MiniGamesManager&()>;

  // Through the registry's mini-game manager.
  minigame_adapter();
  explicit minigame_adapter(ManagerRef manager) : manager_(std::move(manager)) {}

  // The stored record; a missing or unreadable one is replaced by an empty map, which is stored.
  Value getUserdata();
  void setUserdata(const Value& record);
  bool getDebugFlag();
  // Server-synchronised seconds.
  std::int64_t getCurrentTime();
  // Days since registration, 1 on the day of registration.
  std::int64_t getRegisterDay();
  // Lifetime number of payments.
  std::int64_t getChargeTimes();

 private:
  ManagerRef manager_;
};

}  // namespace mj::game202
