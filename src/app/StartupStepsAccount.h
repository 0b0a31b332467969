#pragma once
// The account subsystem's start-up: its managers (login, user, VIP, titles, guests,
// authorization, channel features) answer what the other subsystems ask of the player, the login
// and the connection. The answers are bound in the accessors step, before the registry's push
// managers are made; each reaches its manager through the registry when it is asked.

namespace mj {

class StartupSequence;

void installAccountStartupStep(StartupSequence& sequence);

// What the step binds (the wiring tests call it on its own).
void bindAccountSeams();

}  // namespace mj
