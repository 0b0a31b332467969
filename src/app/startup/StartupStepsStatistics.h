#pragma once
// The start-up steps of statistics reporting: the reporter itself (with the error handler's
// client-error statistic bound to it) and, once the managers' push listeners are registered,
// its 5-second send timer. Until the timer starts, every record is sent at once.

#include "app/AppDecisions.h"

namespace mj {

class StartupSequence;

void installStatisticsSteps(StartupSequence& sequence);

// The reporter's answers to the other subsystems' statistics seams (bound by the reporter's
// step; the wiring tests call it on its own).
void bindStatisticsSeams();

// The statistic of the A/B decision of computer play (for GameAppHooks::reportAiMode).
void reportAiModeDecision(const AiModeDecision& decision);

}  // namespace mj
