#pragma once
// The start-up step payDialogs: the purchase dialogs are registered with the alert stack (by
// their alert ids and, for those without one, by their view paths), the coupon badge component
// is bound to the buy buttons of ButtonHelper, and the identity-number check of the real-name
// form is given the region catalogue.

namespace mj {

class StartupSequence;

// The registrations themselves (the step runs them; tests call them directly).
void registerPayDialogs();
void installPayDialogsStep(StartupSequence& sequence);

// The alert ids the quick recharge offer serves.
inline constexpr int kQuickRechargeAlertIds[] = {9,  10, 11, 12,  13,  14,  15,  24, 25,
                                                 26, 45, 65, 123, 130, 131, 134, 153};

}  // namespace mj
