#include "launch/LaunchStartupSteps.h"

#include "app/AppDecisions.h"
#include "app/StartupOrder.h"
#include "app/utils/DebugTrace.h"
#include "app/utils/bridge/AppMiddleMgr.h"
#include "engine/files/FileUtils.h"
#include "launch/LaunchMgr.h"

namespace mj {

void installLaunchStartupSteps(StartupSequence& sequence) {
  sequence.install(StartupStep::kSearchPaths, [] {
    guardedCall("start-up step searchPaths", [] {
      const std::vector<std::string> front = frontSearchPaths(gLaunchMgr().getRegengManager().getRegengDirectory());
      eng::FileUtils& files = eng::FileUtils::instance();
      // Each goes in front of the one before, so the list's first ends up first.
      for (auto it = front.rbegin(); it != front.rend(); ++it) files.addSearchPath(*it, true);
      gAppMiddleMgr().services().resVersion = [] { return kResVersion(); };
    });
  });
}

}  // namespace mj
