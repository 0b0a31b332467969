#pragma once
// The game-202 cadence engine's single objects, made together and kept together: the adapter,
// the generator, the shared utilities, the parameters, operations, rules and events, the event
// handlers and the facade. Each refers to the others through the engine.
//
// The app uses one engine, `shared()`, made on first use with the registry's mini-game manager
// behind its adapter and a generator seeded from the device; tests make their own with an
// adapter and a seed of their choosing. Every random choice of the rules takes the engine's
// generator, so a seed fixes them all.

#include <cstdint>
#include <memory>

#include "app/models/minigame/game202/util202_minigame.h"

namespace mj::game202 {

class minigame_adapter;
class util202_cadence_action;
class util202_cadence_params;
class util202_cadence;
class util202_cadence_event;
class manager_202;
class lib_minigame202;

class Game202Engine {
 public:
  Game202Engine(std::shared_ptr<minigame_adapter> adapter, std::uint32_t seed);
  ~Game202Engine();
  Game202Engine(const Game202Engine&) = delete;
  Game202Engine& operator=(const Game202Engine&) = delete;

  static Game202Engine& shared();
  // Replaces the app's engine (tests; a debug panel resetting the engine).
  static void setShared(std::unique_ptr<Game202Engine> engine);

  minigame_adapter& adapter() { return *adapter_; }
  Game202Random& random() { return random_; }
  void seed(std::uint32_t value) { random_.seed(value); }
  util202_minigame& utils() { return utils_; }
  util202_cadence_action& action() { return *action_; }
  util202_cadence_params& params() { return *params_; }
  util202_cadence& cadence() { return *cadence_; }
  util202_cadence_event& event() { return *event_; }
  manager_202& manager() { return *manager_; }
  lib_minigame202& lib() { return *lib_; }

 private:
  std::shared_ptr<minigame_adapter> adapter_;
  Game202Random random_;
  util202_minigame utils_;
  std::unique_ptr<util202_cadence_action> action_;
  std::unique_ptr<util202_cadence_params> params_;
  std::unique_ptr<util202_cadence> cadence_;
  std::unique_ptr<util202_cadence_event> event_;
  std::unique_ptr<manager_202> manager_;
  std::unique_ptr<lib_minigame202> lib_;
};

}  // namespace mj::game202
