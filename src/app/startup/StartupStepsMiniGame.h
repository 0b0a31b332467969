#pragma once
// The mini-game's start-up: its manager answers what the other subsystems ask of the mini-game
// (its games, the current game, its bookkeeping of hands and payments). Bound in the accessors
// step, before the registry's push managers are made.

namespace mj {

class StartupSequence;

void installMiniGameStartupStep(StartupSequence& sequence);

// What the step binds (the wiring tests call it on its own).
void bindMiniGameSeams();

}  // namespace mj
