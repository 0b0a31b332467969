/*
 * Builds the engine's parts in one constructor and keeps the app-wide instance in a function-local
 * static slot. The slot is filled on the first call of shared(), and setShared swaps what it
 * holds.
 */
#include "app/models/minigame/game202/Game202Engine.h"

#include <random>

#include "app/models/minigame/game202/lib_minigame202.h"
#include "app/models/minigame/game202/manager_202.h"
#include "app/models/minigame/game202/minigame_adapter.h"
#include "app/models/minigame/game202/util202_cadence.h"
#include "app/models/minigame/game202/util202_cadence_action.h"
#include "app/models/minigame/game202/util202_cadence_event.h"
#include "app/models/minigame/game202/util202_cadence_params.h"

namespace mj::game202 {
namespace {

std::unique_ptr<Game202Engine>& sharedSlot() {
  static std::unique_ptr<Game202Engine> engine;
  return engine;
}

}  // namespace

// A null adapter is replaced by a default one, so adapter_ is set before the parts are built.
// Members are made in declaration order: random_ must stay ahead of utils_ and action_, which take
// it. The later parts receive an engine still under construction.
Game202Engine::Game202Engine(std::shared_ptr<minigame_adapter> adapter, std::uint32_t seed)
    : adapter_(adapter ? std::move(adapter) : std::make_shared<minigame_adapter>()),
      random_(seed),
      utils_(random_),
      action_(std::make_unique<util202_cadence_action>(random_)),
      params_(std::make_unique<util202_cadence_params>(*this)),
      cadence_(std::make_unique<util202_cadence>(*this)),
      event_(std::make_unique<util202_cadence_event>(*this)),
      manager_(std::make_unique<manager_202>(*this)),
      lib_(std::make_unique<lib_minigame202>(*this)) {}

// Defined here because unique_ptr needs the complete part types to delete them, and the header
// only declares them.
Game202Engine::~Game202Engine() = default;

Game202Engine& Game202Engine::shared() {
  auto& slot = sharedSlot();
  // After setShared(nullptr) the slot is empty, and the next call makes a fresh engine.
  if (!slot) slot = std::make_unique<Game202Engine>(std::make_shared<minigame_adapter>(), std::random_device{}());
  return *slot;
}

void Game202Engine::setShared(std::unique_ptr<Game202Engine> engine) { sharedSlot() = std::move(engine); }

}  // namespace mj::game202
