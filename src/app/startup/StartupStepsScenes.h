#pragma once
// The scene framework's start-up: the current screen's controller answers what the managers ask
// of the screen (toasts, whether a table shows, the restore overlay, the way into the online
// table, the back action). Bound in the accessors step, before the registry's push managers are
// made; each answer asks the controller current at that moment.

namespace mj {

class StartupSequence;
struct GameAppHooks;

// Also answers the application object's toast.
void installScenesStartupStep(StartupSequence& sequence, GameAppHooks& appHooks);

// What the step binds (the wiring tests call it on its own).
void bindSceneSeams();

}  // namespace mj
