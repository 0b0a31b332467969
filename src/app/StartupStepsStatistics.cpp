/*
 * Routes reports from scenes, the client-error handler and the AI-mode decision to the statistics
 * manager. Start-up has two guarded steps: the first makes the manager and binds the reporters,
 * the second starts its event scheduler.
 */
#include "app/StartupStepsStatistics.h"

#include <string>

#include "app/StartupOrder.h"
#include "app/controllers/SceneServices.h"
#include "app/models/st/STManager.h"
#include "app/utils/DebugTrace.h"

namespace mj {
namespace {

// Runs the body through guardedCall under a label naming the step. The step is captured as a view,
// so its text must outlive the sequence's use of it.
void install(StartupSequence& sequence, std::string_view step, std::function<void()> body) {
  sequence.install(step, [step, body = std::move(body)] { guardedCall("start-up step " + std::string(step), body); });
}

// Keeps "no old value" apart from an old value of 0: the first becomes an absent Value, the second
// Value(0).
Value optionalInt(const std::optional<int>& value) { return value ? Value(*value) : Value(); }

void bindSceneServices() {
  SceneServices& s = sceneServices();
  s.reportSceneDuration = [](std::string_view label, std::int64_t seconds) {
    gRZSTMgr().stLESceneDuration(Value(std::string(label)), Value(seconds));
  };
  s.reportNetworkError = [](std::string_view reason) { gRZSTMgr().stLENetworkError(Value(std::string(reason))); };
  s.reportGuideShowed = [](std::int64_t step) { gRZSTMgr().stLEGuideShowed(Value(step)); };
  s.reportRankmatchAlertClicked = [](std::string_view what) {
    gRZSTMgr().stLERankmatchAlertClicked(Value(std::string(what)));
  };
}

}  // namespace

void bindStatisticsSeams() { bindSceneServices(); }

void installStatisticsSteps(StartupSequence& sequence) {
  install(sequence, StartupStep::kStatisticsManager, [] {
    gRZSTMgr();
    bindStatisticsSeams();
    debugTraceServices().reportClientError = [](std::string_view errorAndTraceback) {
      // A report that fails itself goes through the error handler again; one level is enough.
      static bool reporting = false;
      if (reporting) return;
      reporting = true;
      // The lambda holds only a view of the error text, which is enough because it is used before
      // this call returns.
      guardedCall("client-error statistic", [errorAndTraceback] { gRZSTMgr().stLEClientError(errorAndTraceback); });
      reporting = false;
    };
  });
  install(sequence, StartupStep::kStatisticsTimer, [] { gRZSTMgr().startSendEventScheduler(); });
}

void reportAiModeDecision(const AiModeDecision& d) {
  gRZSTMgr().stLEAiMode2(d.paramAb2, d.kAiMode2, optionalInt(d.oldAb2), d.paramAb3, d.kAiMode3, optionalInt(d.oldAb3),
                         d.paramAb4, d.kAiMode4);
}

}  // namespace mj
