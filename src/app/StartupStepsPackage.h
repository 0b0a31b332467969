#pragma once
// The start-up step packageHelpers: the gift packages' condition and storage helpers are made
// (the package manager loads the box's store file when it is made).

namespace mj {

class StartupSequence;

void installPackageHelpersStep(StartupSequence& sequence);

}  // namespace mj
