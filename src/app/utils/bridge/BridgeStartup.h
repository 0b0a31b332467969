#pragma once
// The device bridge's start-up step: binds gAppMiddleMgr for the running platform and makes it
// the source of the device answers the core services read (channel, version code, native
// configuration, network type, user-data folder).

namespace mj {

class StartupSequence;

void installDeviceBridgeStep(StartupSequence& sequence);
// The binding itself (the step runs it after initAppMiddleMgr).
void bindDeviceInputsToBridge();

}  // namespace mj
