#pragma once
// The start-up step of the UI kit (uiKit): binds the kit's services to the app's.

#include <functional>
#include <string>

namespace mj {

class StartupSequence;

struct UiKitStepOptions {
  // The sound file suffix. Empty: the device bridge's answer ("ogg" on Android, "mp3" on iOS
  // and the desktop).
  std::function<std::string()> audioFileSuffix;
};

// Installs the step uiKit. It binds the click sound to the audio manager, the sound suffix,
// the device clock of the dialogs and the shared random generator of the effects, and puts the
// network images and the image helpers' downloads on the download manager.
void installUiKitStartupStep(StartupSequence& sequence, UiKitStepOptions options = {});

}  // namespace mj
