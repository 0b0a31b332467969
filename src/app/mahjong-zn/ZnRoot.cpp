/*
 * Holds the engine's debug switches and picks its config folder from the app's AI mode switches,
 * read again on each call.
 */
#include "app/mahjong-zn/ZnRoot.h"

#include "app/GameApp.h"

namespace mj::zn {
void setZnDebugForTests(bool on) { detail::znDebugSwitch = on; }

namespace {
bool& stepSwitch() {
  static bool on = false;
  return on;
}
bool& autoSwitch() {
  static bool on = false;
  return on;
}
}  // namespace

// In a release build the stored switch can be set but still reads as false.
bool DEBUG_ZN_STEP() { return !kIsRelease && stepSwitch(); }

void setDebugZnStep(bool on) { stepSwitch() = on; }

bool DEBUG_ZN_AUTO() { return !kIsRelease && autoSwitch(); }

void setDebugZnAuto(bool on) { autoSwitch() = on; }

std::string_view GetZnConfigPath() { return aiModeSwitches().kAiMode4 == 1 ? kConfigFolderB : kConfigFolderA; }

// With kAiMode3 at 0 the old folder wins, even when kAiMode4 is 1.
std::string_view currentConfigSet() { return aiModeSwitches().kAiMode3 == 1 ? GetZnConfigPath() : kConfigFolderOld; }

}  // namespace mj::zn
