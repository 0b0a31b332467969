#pragma once
// The subsystems' start-up steps in one list: each subsystem binds the seams its managers answer
// in its own step (StartupStepsAccount.h, StartupStepsCommerce.h, ...), next to where its
// managers are made, and binds its part of the application object's hooks before the object is
// made. Installed after the core service steps, whose accessors step several of them extend.

namespace mj {

class AppStartup;

void installFeatureStartupSteps(AppStartup& startup);

}  // namespace mj
