#pragma once
// LaunchApp: the launch stage, from the boot step to the start of the app stage.
//
//   boot: the launcher's managers (store, saved endpoints), the hot-update boot rule and its
//         folders in front of the search paths, the launcher seam;
//   logo: shown for at least LaunchTimings::logoDuration; meanwhile the client-activation
//         statistic, the launcher's online parameters and the automatic version check go out;
//   transition: when the logo is over before the version answer, a "checking" screen waits at
//         most LaunchTimings::versionWait, then the app stage starts without an answer (no
//         server: offline play never waits long);
//   app update: a new app version shows the app-update screen (install through the device
//         bridge; "later" goes on unless the update is forced);
//   hot update: a forced resource update shows the hot-update screen with progress and starts
//         the app stage once installed (or, after a failure, with the resources as they were);
//         a resource update that is not forced downloads in the background from the app stage
//         on, and is installed at the next start;
//   start app: the resource updater is told to go on in the background, then the app stage's
//         start runs (once).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/utils/MsgBus.h"
#include "engine/base/Scheduler.h"
#include "launch/LaunchMiddleMgr.h"
#include "launch/LaunchUpdateManager.h"

namespace eng {
class Scene;
}

namespace mj {

struct LaunchStageOptions {
  // The app stage's start.
  std::function<void()> startApp;
  // The writable folder (empty: the engine's).
  std::string writablePath;
  LaunchMiddleMgr::Hooks bridge = LaunchMiddleMgr::deviceBridgeHooks();
  // The shipped resource version (0: the build's).
  std::int64_t shippedResVersion = 0;
};

// The boot step alone: the launcher's managers, the hot-update boot rule, search paths and the
// seam (a run that skips the launch screens still takes an installed hot update).
void bootLaunchStage(const LaunchStageOptions& options);

class LaunchApp : public MsgListener, public std::enable_shared_from_this<LaunchApp> {
  struct MadeByCreate {};

 public:
  enum class Phase { kIdle, kLogo, kTransition, kAppUpdate, kHotUpdate, kStarted };

  static std::shared_ptr<LaunchApp> create(LaunchStageOptions options);
  LaunchApp(MadeByCreate, LaunchStageOptions options);
  ~LaunchApp() override;

  // Boots and shows the logo; everything after runs on the frame loop.
  void run();
  Phase phase() const { return phase_; }
  bool isAppStarted() const { return phase_ == Phase::kStarted; }
  // The scene the launch stage shows now (none once the app stage started).
  const std::shared_ptr<eng::Scene>& currentScene() const { return scene_; }

  // The app-update screen's buttons (also reached by touch).
  void onAppUpdateConfirmed();
  void onAppUpdateLater();

 private:
  void show(std::shared_ptr<eng::Scene> scene);
  void onLogoDone();
  void onVersionAnswer(const Value& answer);
  void onVersionWaitOver();
  void route();
  void routeResourceUpdate();
  void runHotUpdate(std::int64_t resVersion);
  void onHotUpdateFinished(bool ok);
  void startApp();
  void stopTimers();
  void setStatusText(const std::string& text);

  LaunchStageOptions options_;
  Phase phase_ = Phase::kIdle;
  bool logoDone_ = false;
  std::optional<VersionAnswer> answer_;
  std::shared_ptr<eng::Scene> scene_;
  eng::TimerId pollTimer_ = eng::kInvalidTimer;
  eng::TimerId logoTimer_ = eng::kInvalidTimer;
  eng::TimerId waitTimer_ = eng::kInvalidTimer;
  eng::TimerId startTimer_ = eng::kInvalidTimer;
};

}  // namespace mj
