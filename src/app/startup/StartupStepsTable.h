#pragma once
// The start-up step that makes offline play possible (smartDealing): the smart dealing engine
// is made behind its facade, the six variant table classes are registered, the game modes
// (offline, online, tutorial) answer the table's questions, the older decision engine stands
// behind the switch that turns the smart engine off, and the computer players are tied to the
// table manager.

namespace mj {

class StartupSequence;
struct GameAppHooks;

void installTableStartupSteps(StartupSequence& sequence);
// The same, and the application object's questions of the table and the computer players
// (bound in the step, before the object is made).
void installTableStartupSteps(StartupSequence& sequence, GameAppHooks& appHooks);

// The application object's calls into the computer players (start and stop of the driver).
void bindComputerPlayerHooks(GameAppHooks& hooks);

}  // namespace mj
