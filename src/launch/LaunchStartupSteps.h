#pragma once
// What the launch stage adds to the app stage's start-up: the search-path step (the hot-update
// "res/equip" and "res/image/icon", then the shipped ones, in front of the paths the boot step
// set) and the device bridge's reader of the resource version in use (kResVersion).

namespace mj {

class StartupSequence;

void installLaunchStartupSteps(StartupSequence& sequence);

}  // namespace mj
