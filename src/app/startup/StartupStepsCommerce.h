#pragma once
// The commerce subsystem's start-up (items, goods, payments, the bag, the shop, table props):
// its managers answer what the other subsystems ask of money, goods, orders and the bag. Bound
// in the accessors step, before the registry's push managers are made.

namespace mj {

class StartupSequence;
struct GameAppHooks;

// Also answers the application object's questions of a payment under way.
void installCommerceStartupStep(StartupSequence& sequence, GameAppHooks& appHooks);

// What the step binds (the wiring tests call it on its own).
void bindCommerceSeams();

}  // namespace mj
