#pragma once
// The commerce subsystem's start-up (items, goods, payments, the bag, the shop, table props):
// its managers answer what the other subsystems ask of money, goods, orders and the bag. Bound
// in the accessors step, before the registry's push managers are made.

namespace mj {

class StartupSequence;

void installCommerceStartupStep(StartupSequence& sequence);

// What the step binds (the wiring tests call it on its own).
void bindCommerceSeams();

}  // namespace mj
