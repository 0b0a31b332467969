#pragma once
// The account subsystem's start-up: its managers (login, user, VIP, titles, guests,
// authorization, channel features) answer what the other subsystems ask of the player, the login
// and the connection. The answers are bound in the accessors step, before the registry's push
// managers are made; each reaches its manager through the registry when it is asked.

namespace mj {

class StartupSequence;
struct GameAppHooks;

// Also answers the application object's questions of the login and the first scene.
void installAccountStartupStep(StartupSequence& sequence, GameAppHooks& appHooks);

// What the step binds (the wiring tests call it on its own).
void bindAccountSeams();

}  // namespace mj
