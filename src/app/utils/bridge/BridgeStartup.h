#pragma once
// The device bridge's start-up step: binds gAppMiddleMgr for the running platform and makes it
// the source of the device answers the core services read (channel, version code, native
// configuration, network type, user-data folder), and lets it read the player store's debug
// channel id.

namespace mj {

class StartupSequence;

void installDeviceBridgeStep(StartupSequence& sequence);
// The binding itself (the step runs it after initAppMiddleMgr).
void bindDeviceInputsToBridge();
// Makes the bound bridge read the debug channel id from the player store at every call (the
// store is bound later in start-up; until then the id reads as unset).
void bindBridgeToPlayerStore();

}  // namespace mj
