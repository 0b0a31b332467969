/*
 * Lets scenes fetch toast data and lets the marquee box draw its lines without knowing the
 * managers behind them. The binding is appended to the accessors step, and each bound call finds
 * its manager through gMgr() when it runs.
 */
#include "app/StartupStepsLiveOps.h"

#include <memory>

#include "app/GlobalMgr.h"
#include "app/StartupOrder.h"
#include "app/controllers/SceneServices.h"
#include "app/models/marquee/MarqueeManager.h"
#include "app/models/toast/ToastManager.h"
#include "app/uikit/MarqueeBox.h"

namespace mj {
namespace {

// The marquee box takes its lines from the marquee manager of the registry.
class MarqueeManagerSource final : public MarqueeMessageSource {
 public:
  std::size_t getMessageCount() override { return gMgr().getMarqueeManager().getMessageCount(); }
  std::optional<std::string> getMessage() override { return gMgr().getMarqueeManager().getMessage(); }
};

void bindSceneServices() {
  SceneServices& s = sceneServices();
  // The manager's pointer is handed on as it is, with no copy made here.
  s.toastData = [](std::int64_t id, const Value& fields) -> const Value* {
    return gMgr().getToastManager().getToastData(id, fields);
  };
  s.marqueeSource = []() -> std::shared_ptr<MarqueeMessageSource> {
    // Made on the first request and then shared by every caller. That works because the source has
    // no state of its own: the messages stay in the manager.
    static const auto source = std::make_shared<MarqueeManagerSource>();
    return source;
  };
  s.addMarqueeInfo = [](const std::string& text) { gMgr().getMarqueeManager().addInfo(Value(text)); };
  s.requestMarqueeInfo = [] { gMgr().getMarqueeManager().getMarqueeInfo(); };
}

}  // namespace

void bindLiveOpsSeams() { bindSceneServices(); }

void installLiveOpsStartupStep(StartupSequence& sequence) {
  sequence.append(StartupStep::kAccessors, bindLiveOpsSeams);
}

}  // namespace mj
