#pragma once
// What the kit's views use of the rest of the app, in one place: the click sound and the sound
// file suffix, the loading of sprite sheets through the current controller, the device clock,
// the random generator of the effects, and the screen size. Start-up binds the app's services
// (installUiKitStartupStep); until then, and in tests, the defaults below apply.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "app/engineExt/RandomHelpers.h"
#include "app/utils/Seam.h"
#include "engine/base/Geometry.h"

namespace mj {

struct UiKitServices {
  // Plays a sound effect file ("sound/click.mp3"); the audio manager plays it only while the
  // sound setting is on and the file exists. Default: the audio manager.
  Seam<void(const std::string& path)> playEffect{"UiKitServices.playEffect", SeamOwner::kAudio};
  // "ogg" on Android, "mp3" on iOS and the desktop; start-up asks the device bridge.
  std::string audioFileSuffix = "mp3";
  // Loads a sprite sheet for the current screen, once per controller. Default: the display
  // factories' atlas loader, once per run.
  Seam<void(const std::string& plist)> addPlist{"UiKitServices.addPlist", SeamOwner::kScenes};
  // The device clock in whole seconds (when a dialog was built).
  Seam<std::int64_t()> deviceSeconds{"UiKitServices.deviceSeconds", SeamOwner::kClock};
  // The generator of the effects' draws. Default: the app's shared generator.
  Seam<RandomEngine&()> random{"UiKitServices.random", SeamOwner::kCore};
};

// The kit's services (defaults filled in on first use).
UiKitServices& uiKit();
// Replaces them; empty members take the defaults.
void setUiKitServices(UiKitServices services);

// "sound/<name>.<suffix>".
std::string soundPath(std::string_view name);
// Plays the kit's click sound ("sound/click.<suffix>").
void playClickSound();
// Loads the sprite sheet through uiKit().addPlist.
void addPlist(const std::string& plist);
// The visible design size (the director's window size; the design resolution when the engine
// does not run).
eng::Size screenSize();

}  // namespace mj
