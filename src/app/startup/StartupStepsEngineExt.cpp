#include "app/startup/StartupStepsEngineExt.h"

#include <chrono>
#include <cstdint>

#include "app/DisplayTable.h"
#include "app/StartupOrder.h"
#include "app/UpdateAgentFix.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/LabelFitting.h"
#include "app/engineExt/RandomHelpers.h"
#include "app/engineExt/RandomSeed.h"
#include "app/engineExt/UrlOpener.h"
#include "engine/Director.h"
#include "engine/widgets/WebView.h"

namespace mj {

void installEngineExtStartupSteps(StartupSequence& sequence) {
  // The device's open identifier is fixed once for the run.
  sequence.install(StartupStep::kEngineCompatibility, [] {
    resetOpenUDID();
    getOpenUDID();
  });
  // The default font is used as a font file only when it ships. Web views open their pages in
  // the system browser (this build embeds none).
  sequence.install(StartupStep::kDisplayFactories, [] {
    initFontRegistry();
    eng::WebView::setUrlOpener(openWebUrl);
  });
  // The shared generator of the draws is seeded once, from the clock unless the run fixed its
  // seed; fitted nicknames start afresh.
  sequence.install(StartupStep::kGlobalHelpers, [] {
    seedGlobalRandomAtStartUp();
    clearNicknameCache();
  });
  // The node operations keep their state on the nodes themselves: nothing to bind.
  sequence.install(StartupStep::kNodeExtensions, [] {});
  // The screen's width over the design width, for the views that scale with it.
  sequence.install(StartupStep::kUIScale, [] {
    const eng::Director& director = eng::Director::instance();
    const eng::Size frame = director.isStarted() ? director.getFrameSize() : eng::Size{};
    setUIScale(uiScaleForScreen(frame.width, frame.height));
  });
}

}  // namespace mj
