#include "app/startup/StartupStepsUiKit.h"

#include "app/StartupOrder.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/UiKit.h"
#include "app/utils/AudioManager.h"
#include "app/utils/DebugTrace.h"
#include "app/utils/bridge/AppMiddleMgr.h"

namespace mj {

void installUiKitStartupStep(StartupSequence& sequence, UiKitStepOptions options) {
  sequence.install(StartupStep::kUiKit, [options = std::move(options)] {
    guardedCall("start-up step uiKit", [&options] {
      UiKitServices services;
      services.audioFileSuffix =
          options.audioFileSuffix ? options.audioFileSuffix() : gAppMiddleMgr().getAudioFileSuffix();
      services.playEffect = [](const std::string& path) { gAudioMgr().playEffect(path); };
      // The other services keep their defaults: the display factories' atlas loader (until the
      // scene controllers bind theirs), the system clock and the app's shared generator.
      setUiKitServices(std::move(services));
      setNetImageCache(nullptr);
    });
  });
}

}  // namespace mj
