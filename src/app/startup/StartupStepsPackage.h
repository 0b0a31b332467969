#pragma once
// The start-up step packageHelpers: the gift packages' condition and storage helpers are made
// (the package manager loads the box's store file when it is made), and the package engine
// answers the login road, the activity centre, the online game manager and the mini-game.

namespace mj {

class StartupSequence;

void installPackageHelpersStep(StartupSequence& sequence);

// What the step binds (the wiring tests call it on its own).
void bindPackageSeams();

}  // namespace mj
