/*
 * Drives the launch as a state machine in which phase_ decides which events still count. Two
 * things race after run: the logo timer and the version answer; route is called once both are in,
 * and picks the app-update screen, the hot update or the plain start. All paths that go on to the
 * app end in startApp, which acts only once. Handlers check phase_ first, so a late timer, answer
 * or button press is dropped. Callbacks given to the scheduler, the message bus, the scenes and
 * the updater hold weak references, so none of them keeps the object alive.
 */
#include "launch/LaunchApp.h"

#include "app/network/Network.h"
#include "app/utils/DebugTrace.h"
#include "app/utils/EngineDelayScheduler.h"
#include "app/utils/LaunchMsgBus.h"
#include "app/utils/UserDataPath.h"
#include "engine/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scene.h"
#include "launch/LaunchConfig.h"
#include "launch/LaunchEvents.h"
#include "launch/LaunchLog.h"
#include "launch/LaunchMgr.h"
#include "launch/LaunchOnlineParamManager.h"
#include "launch/LaunchRegengUpdater.h"
#include "launch/LaunchSTManager.h"
#include "launch/LaunchUpdateManager.h"
#include "launch/views/LaunchViews.h"
#include "platform/http/HttpService.h"

namespace mj {
namespace {

// Turns the answer's value tree into a VersionAnswer. The app and res parts are filled only when
// their entry is a map; otherwise they stay empty, and that emptiness is what route and
// routeResourceUpdate test. The fallback code 0 is not 200, so an answer without a usable code
// leads to a plain start.
VersionAnswer answerFromValue(const Value& v) {
  VersionAnswer a;
  a.code = static_cast<int>(v["code"].asInt(0));
  a.isAuto = v["isAuto"].asBool(true);
  if (const Value& app = v["appUpdate"]; app.isMap()) {
    a.app =
        AppUpdateInfo{app["version"].asString(), app["url"].asString(), app["force"].asBool(), app["desc"].asString()};
  }
  if (const Value& res = v["resUpdate"]; res.isMap()) {
    a.res = ResUpdateInfo{res["resVersion"].asInt(), res["force"].asBool(), res["desc"].asString()};
  }
  return a;
}

}  // namespace

// Sets up what the managers need and then initialises them. The delay scheduler has to exist
// before the options are filled, because o.scheduler takes whatever delayScheduler() returns at
// that point. A scheduler or save path that is already set is kept.
void bootLaunchStage(const LaunchStageOptions& options) {
  // Errors before the app stage are printed through the launcher's print.
  debugTraceServices().launchPrint = [](std::string_view report) { print_launch(report); };
  eng::Director& director = eng::Director::instance();
  // The launcher's store saves on the frame loop like every store.
  if (!delayScheduler()) setDelayScheduler(std::make_shared<EngineDelayScheduler>(director.scheduler()));
  eng::FileUtils& files = eng::FileUtils::instance();
  LaunchMgr::Options o;
  o.writablePath = options.writablePath.empty() ? files.getWritablePath() : options.writablePath;
  // The launcher's lines reach the log file from the first one; the app stage's bridge step
  // sets the same folder again from the device's answer.
  if (userDataSavePath().empty()) setUserDataSavePath(o.writablePath);
  o.bridge = options.bridge;
  o.scheduler = delayScheduler();
  o.shippedResVersion = options.shippedResVersion;
  o.files = &files;
  gLaunchMgr().init(std::move(o));
}

std::shared_ptr<LaunchApp> LaunchApp::create(LaunchStageOptions options) {
  return std::make_shared<LaunchApp>(MadeByCreate{}, std::move(options));
}

LaunchApp::LaunchApp(MadeByCreate, LaunchStageOptions options) : options_(std::move(options)) {}

// stopTimers leaves the poll timer alone, since polling may outlast the launch screens, so it is
// ended here separately.
LaunchApp::~LaunchApp() {
  stopTimers();
  eng::Director& director = eng::Director::instance();
  if (pollTimer_ != eng::kInvalidTimer) director.scheduler().unschedule(pollTimer_);
}

// Cancels the three one-shot timers and clears their ids, which makes a second call harmless. The
// timer callbacks clear their own id before they go on, so startApp, when reached from one of
// them, does not unschedule the timer that is just firing.
void LaunchApp::stopTimers() {
  eng::Scheduler& scheduler = eng::Director::instance().scheduler();
  for (eng::TimerId* t : {&logoTimer_, &waitTimer_, &startTimer_}) {
    if (*t != eng::kInvalidTimer) scheduler.unschedule(*t);
    *t = eng::kInvalidTimer;
  }
}

// The director needs runWithScene for its very first scene and replaceScene after that. scene_ is
// kept because the progress bar and the status label are later looked up in it by name.
void LaunchApp::show(std::shared_ptr<eng::Scene> scene) {
  scene_ = std::move(scene);
  eng::Director& director = eng::Director::instance();
  if (!director.getRunningScene()) {
    director.runWithScene(scene_);
  } else {
    director.replaceScene(scene_);
  }
}

void LaunchApp::run() {
  // A second call would register the listener and schedule the timers again, so only an idle
  // object starts.
  if (phase_ != Phase::kIdle) return;
  bootLaunchStage(options_);
  eng::Scheduler& scheduler = eng::Director::instance().scheduler();
  // Valid only because create builds the object through a shared pointer.
  std::weak_ptr<LaunchApp> self = weak_from_this();
  // The launcher's requests move with the frames until the app stage polls them itself.
  pollTimer_ = scheduler.schedule([](float) { HttpService::shared().poll(); }, 0.0);
  regLaunchMsg(
      *this,
      [self](const MsgEvent& e) {
        if (auto alive = self.lock()) alive->onVersionAnswer(e.msg);
      },
      kLaunchResponseCheckUpdateEvent);

  // Set before the version request goes out, since onVersionAnswer ignores answers in any phase
  // but the logo and the transition.
  phase_ = Phase::kLogo;
  show(createLogoScene());
  LaunchMgr& mgr = gLaunchMgr();
  mgr.getSTManager().stClientActivate();
  mgr.getOnlineParamManager().requestParams(mgr.httpService(), launchEndpoints().LaunchParamHttpUrl,
                                            mgr.platformType());
  logoTimer_ = scheduler.scheduleOnce(guardedTask("launch logo",
                                                  [self] {
                                                    if (auto alive = self.lock()) {
                                                      alive->logoTimer_ = eng::kInvalidTimer;
                                                      alive->onLogoDone();
                                                    }
                                                  }),
                                      launchTimings().logoDuration);
  // Requested last, when the listener, the phase and the logo timer are all in place, so even an
  // immediate answer is received and held until the logo ends.
  mgr.getUpdateManager().requestVersion(true);
}

// Ends the logo's minimum time. Say the logo lasts 2 s: an answer after 1 s is stored and routed
// here at 2 s, while an answer after 3 s finds logoDone_ set and is routed by onVersionAnswer at
// once, from the transition screen.
void LaunchApp::onLogoDone() {
  if (phase_ != Phase::kLogo) return;
  logoDone_ = true;
  if (answer_) {
    route();
    return;
  }
  phase_ = Phase::kTransition;
  show(createTransitionScene());
  std::weak_ptr<LaunchApp> self = weak_from_this();
  waitTimer_ = eng::Director::instance().scheduler().scheduleOnce(guardedTask("launch version wait",
                                                                              [self] {
                                                                                if (auto alive = self.lock()) {
                                                                                  alive->waitTimer_ =
                                                                                      eng::kInvalidTimer;
                                                                                  alive->onVersionWaitOver();
                                                                                }
                                                                              }),
                                                                  launchTimings().versionWait);
}

void LaunchApp::onVersionAnswer(const Value& answer) {
  // Later answers (a check the app asked for) belong to the version layer.
  if (phase_ != Phase::kLogo && phase_ != Phase::kTransition) return;
  // The first answer wins; a second one during the logo must not replace what route will act on.
  if (answer_) return;
  answer_ = answerFromValue(answer);
  gLaunchMgr().getSTManager().stLaunchEvent(LaunchEventId::kVersionAnswer, std::to_string(answer_->code));
  if (logoDone_) route();
}

// Gives up on the version check. No answer is stored, and since startApp changes the phase, one
// that arrives afterwards is ignored.
void LaunchApp::onVersionWaitOver() {
  if (phase_ != Phase::kTransition) return;
  print_launch("no version answer in %d s: the app starts", launchTimings().versionWait);
  gLaunchMgr().getSTManager().stLaunchEvent(LaunchEventId::kVersionFailed);
  startApp();
}

// Chooses the next step from the stored answer. An app update comes before a resource update: when
// the answer holds both, the resource part waits until the user picks "later".
void LaunchApp::route() {
  // Without this the wait could still run out behind a later screen; the phase check in
  // onVersionWaitOver would drop it, but the timer has no more use.
  if (waitTimer_ != eng::kInvalidTimer) {
    eng::Director::instance().scheduler().unschedule(waitTimer_);
    waitTimer_ = eng::kInvalidTimer;
  }
  if (!answer_ || answer_->code != 200) {
    startApp();
    return;
  }
  if (answer_->app) {
    phase_ = Phase::kAppUpdate;
    gLaunchMgr().getSTManager().stLaunchEvent(LaunchEventId::kAppUpdateShown, answer_->app->version);
    std::weak_ptr<LaunchApp> self = weak_from_this();
    show(createAppUpdateScene(
        *answer_->app,
        [self] {
          if (auto alive = self.lock()) alive->onAppUpdateConfirmed();
        },
        [self] {
          if (auto alive = self.lock()) alive->onAppUpdateLater();
        }));
    return;
  }
  routeResourceUpdate();
}

// Starts the install and stays in the app-update phase whatever the result, so after a failure the
// user sees the status text and can press the button again.
void LaunchApp::onAppUpdateConfirmed() {
  if (phase_ != Phase::kAppUpdate || !answer_ || !answer_->app) return;
  LaunchMgr& mgr = gLaunchMgr();
  mgr.getSTManager().stLaunchEvent(LaunchEventId::kAppUpdateAccepted, answer_->app->version);
  if (mgr.getMiddleMgr().apk_install(answer_->app->url)) return;  // the host takes over
  setStatusText(std::string(kLaunchInstallFailedText));
}

void LaunchApp::onAppUpdateLater() {
  // The force flag is checked here as well, so a forced update cannot be put off even if this
  // method is called directly.
  if (phase_ != Phase::kAppUpdate || !answer_ || !answer_->app || answer_->app->force) return;
  // The version layer offers it again in the app stage.
  gLaunchMgr().getUpdateManager().setPendingAppAlert(true);
  routeResourceUpdate();
}

void LaunchApp::routeResourceUpdate() {
  if (!answer_ || !answer_->res) {
    startApp();
    return;
  }
  if (answer_->res->force) {
    runHotUpdate(answer_->res->resVersion);
    return;
  }
  // Started before startApp, which looks for a running updater and sends it to the background.
  gLaunchMgr().startRegengUpdate(answer_->res->resVersion);
  gLaunchMgr().getSTManager().stLaunchEvent(LaunchEventId::kRegengStart, std::to_string(answer_->res->resVersion));
  startApp();
}

// Shows the progress screen and ties the updater to it. The phase must be set before the updater
// can report, because onHotUpdateFinished returns in any other phase, and the scene must be shown
// before progress arrives, because the bar is searched for in scene_.
void LaunchApp::runHotUpdate(std::int64_t resVersion) {
  phase_ = Phase::kHotUpdate;
  show(createHotUpdateScene());
  LaunchMgr& mgr = gLaunchMgr();
  mgr.getSTManager().stLaunchEvent(LaunchEventId::kRegengStart, std::to_string(resVersion));
  std::shared_ptr<LaunchRegengUpdater> updater = mgr.startRegengUpdate(resVersion);
  std::weak_ptr<LaunchApp> self = weak_from_this();
  updater->setOnProgress([self](const RegengProgress& p) {
    auto alive = self.lock();
    if (!alive || !alive->scene_) return;
    auto bar = std::dynamic_pointer_cast<LaunchProgressBar>(alive->scene_->getChildByName("progressBar"));
    if (!bar) return;
    // Bytes are preferred, then files, and with neither total the bar is full. 300 of 1200 bytes
    // gives 25 percent; with no byte total, 3 of 4 files gives 75. The order of the tests also
    // avoids a division by zero.
    const double part = p.bytesTotal > 0   ? static_cast<double>(p.bytesDone) / static_cast<double>(p.bytesTotal)
                        : p.filesTotal > 0 ? static_cast<double>(p.filesDone) / static_cast<double>(p.filesTotal)
                                           : 1.0;
    bar->setPercent(static_cast<float>(part * 100.0));
  });
  updater->setOnFinished([self](bool ok, const std::string&) {
    if (auto alive = self.lock()) alive->onHotUpdateFinished(ok);
  });
  // An updater that finished before the handlers were set (nothing left to fetch) reports here.
  if (updater->state() == LaunchRegengUpdater::State::kDone) onHotUpdateFinished(true);
  if (updater->state() == LaunchRegengUpdater::State::kFailed) onHotUpdateFinished(false);
}

// Installs the download or reports the failure, then starts the app after a short pause that
// leaves the status text readable. The phase stays at the hot update until the timer fires.
void LaunchApp::onHotUpdateFinished(bool ok) {
  if (phase_ != Phase::kHotUpdate) return;
  LaunchMgr& mgr = gLaunchMgr();
  double pause = launchTimings().failedUpdatePause;
  if (ok) {
    LaunchRegengManager& regeng = mgr.getRegengManager();
    // Installed now, before the app stage reads a single file.
    if (regeng.promoteDownload()) {
      // The boot rule runs again after the promotion, and the search paths are applied after it,
      // so that they follow the version just installed.
      regeng.boot(mgr.getMiddleMgr().device_getVersion(), regeng.shippedResVersion());
      regeng.applySearchPaths(eng::FileUtils::instance());
    }
    // Read after the boot above, so the event carries the version now in force.
    mgr.getSTManager().stLaunchEvent(LaunchEventId::kRegengSuccess, std::to_string(kResVersion()));
    setStatusText(std::string(kLaunchRegengDoneText));
    pause = 0.2;
  } else {
    const auto& updater = mgr.getRegengUpdater();
    mgr.getSTManager().stLaunchEvent(LaunchEventId::kRegengFail, updater ? updater->failReason() : std::string());
    setStatusText(std::string(kLaunchRegengFailedText));
  }
  std::weak_ptr<LaunchApp> self = weak_from_this();
  startTimer_ = eng::Director::instance().scheduler().scheduleOnce(guardedTask("launch start after the hot update",
                                                                               [self] {
                                                                                 if (auto alive = self.lock()) {
                                                                                   alive->startTimer_ =
                                                                                       eng::kInvalidTimer;
                                                                                   alive->startApp();
                                                                                 }
                                                                               }),
                                                                   pause);
}

// Writes a line at the bottom of the current scene. The label is found by name and reused, so
// repeated texts replace each other; a new scene gets its own label on first use.
void LaunchApp::setStatusText(const std::string& text) {
  if (!scene_) return;
  auto label = std::dynamic_pointer_cast<eng::Label>(scene_->getChildByName("statusLabel"));
  if (!label) {
    label = createLaunchLabel(text, 24);
    label->setName("statusLabel");
    const eng::Size size = eng::Director::instance().getWinSize();
    label->setPosition(size.width / 2.0f, 40.0f);
    scene_->addChild(label, 10);
  }
  label->setString(text);
}

void LaunchApp::startApp() {
  if (phase_ == Phase::kStarted) return;
  // Set before anything else runs, so a call that comes back here from the steps below returns at
  // once.
  phase_ = Phase::kStarted;
  stopTimers();
  scene_.reset();
  LaunchMgr& mgr = gLaunchMgr();
  if (const auto& updater = mgr.getRegengUpdater(); updater && updater->isRunning()) updater->setBackground(true);
  mgr.getSTManager().stLaunchEvent(LaunchEventId::kEnterApp, std::to_string(kResVersion()));
  print_launch("starting the app stage (resource version %d)", kResVersion());
  // An empty start function is allowed: the launch stage then ends without starting anything. The
  // network check comes after this call, so a network client set up by it is counted; if there is
  // none, the launcher's own polling goes on until this object is destroyed.
  if (options_.startApp) options_.startApp();
  // The app stage polls the HTTP service from its network client on.
  if (network::isInitialized() && pollTimer_ != eng::kInvalidTimer) {
    eng::Director::instance().scheduler().unschedule(pollTimer_);
    pollTimer_ = eng::kInvalidTimer;
  }
}

}  // namespace mj
