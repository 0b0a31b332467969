#pragma once
// The start-up steps of the engine compatibility layer and the engine extensions.

namespace mj {

class StartupSequence;

// Installs the steps UpdateAgentFix, displayFactories, globalHelpers and nodeExtensions.
void installEngineExtStartupSteps(StartupSequence& sequence);

}  // namespace mj
