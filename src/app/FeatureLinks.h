#pragma once
// The feature subsystems' start-up steps in one list: each subsystem binds the seams its
// managers answer in its own step (StartupStepsAccount.h, StartupStepsCommerce.h, ...), next to
// where its managers are made. Installed after the core service steps, whose accessors step
// they extend.

namespace mj {

class StartupSequence;

void installFeatureStartupSteps(StartupSequence& sequence);

void installFeatureLinks();

}  // namespace mj
