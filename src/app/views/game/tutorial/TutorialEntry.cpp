/*
 * Polls on a zero-interval scheduler timer until the home controller is current with no scene
 * transition running, or until the deadline passes. The timer then removes itself, so the tutorial
 * check is tried at most once per call. A timeout, an unknown hall and a refused check each end in
 * a log line of their own.
 */
#include "app/views/game/tutorial/TutorialEntry.h"

#include <memory>

#include "app/GlobalMgr.h"
#include "app/controllers/ControllerBase.h"
#include "app/models/hall/HallManager.h"
#include "app/utils/Log.h"
#include "engine/Director.h"

namespace mj {

void offerTutorialWhenReady(std::int64_t hallId, double seconds) {
  eng::Scheduler& scheduler = eng::Director::instance().scheduler();
  const double deadline = eng::Director::instance().getTotalTime() + seconds;
  // The callback has to name its own timer, but the id exists only once schedule() returns, so
  // both share this holder, filled by the assignment.
  auto id = std::make_shared<eng::TimerId>();
  *id = scheduler.schedule(
      [hallId, deadline, id](double) {
        eng::Director& director = eng::Director::instance();
        auto controller = ControllerBase::current();
        const bool ready = !director.isInTransition() && controller && controller->getClassName() == "HomeController";
        // Readiness is tested before the clock, so a home screen that appears on the very tick the
        // deadline passes is still used.
        if (!ready && director.getTotalTime() < deadline) return;
        director.scheduler().unschedule(*id);
        if (!ready) {
          printError("--enter-tutorial: the home screen did not show in time");
          return;
        }
        auto hall = gMgr().getHallManager().getHallWithId(hallId);
        if (!hall) {
          printError("--enter-tutorial: no hall %lld", static_cast<long long>(hallId));
          return;
        }
        if (!controller->checkGameTutorial(*hall)) {
          print_app("--enter-tutorial: hall %lld offers no tutorial (switch off, none, or finished)",
                    static_cast<long long>(hallId));
        }
      },
      0.0);
}

}  // namespace mj
