#pragma once
// The game modes' start-up (subsystem of halls, rooms, the guide, the tutorial and ranked
// matches): their managers answer what the scene framework asks of the guide, the tutorial's
// overlays, the halls and the ranked matches. Bound in the step that installs the game modes.

namespace mj {

class StartupSequence;
struct GameAppHooks;

// Also answers the application object's A/B decision inputs (the saved weak-network game).
void installGameModesStartupStep(StartupSequence& sequence, GameAppHooks& appHooks);

// What the step binds (the wiring tests call it on its own).
void bindGameModeSeams();

}  // namespace mj
