#pragma once
// The live operations' start-up (the activity centre, advertising, dialog texts, red packets,
// the marquee, mail, notices, notifications, relief, and the daily features: sign-in, tasks,
// achievements, treasure boxes, the robot challenge, voice messages and the text managers):
// their managers answer what the other subsystems ask of them. Bound in the accessors step,
// before the registry's push managers are made.

namespace mj {

class StartupSequence;

void installLiveOpsStartupStep(StartupSequence& sequence);

// What the step binds (the wiring tests call it on its own).
void bindLiveOpsSeams();

}  // namespace mj
