#include "app/ClientMain.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <iostream>

#include "app/GameApp.h"
#include "app/GlobalMgr.h"
#include "app/StartupOrder.h"
#include "app/autoplay/Autoplay.h"
#include "app/configs/BuildConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/controllers/game/GameTableEntry.h"
#include "app/driver/Driver.h"
#include "app/driver/LayoutTour.h"
#include "app/scenes/SceneBase.h"
#include "app/scenes/SceneRegistry.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/startup/FeatureLinks.h"
#include "app/startup/StartupSteps.h"
#include "app/startup/StartupStepsEngineExt.h"
#include "app/startup/StartupStepsStatistics.h"
#include "app/startup/StartupStepsUiKit.h"
#include "app/startup/StartupStepsWiring.h"
#include "app/utils/AudioManager.h"
#include "app/utils/DebugTrace.h"
#include "app/utils/GameState.h"
#include "app/utils/RZTime.h"
#include "app/utils/Stores.h"
#include "app/utils/bridge/AppMiddleMgr.h"
#include "app/utils/bridge/BridgeStartup.h"
#include "app/views/bag/BagViews.h"
#include "app/views/customized/CustomizedSignAlertLayer.h"
#include "app/views/game/seat/settlenew/SettleViews.h"
#include "app/views/game/seat/settlenew/VariantSeatLayers.h"
#include "app/views/game/tutorial/TutorialEntry.h"
#include "app/views/game/tutorial/TutorialViews.h"
#include "app/views/game/ui/TableUiViews.h"
#include "app/views/home/LobbyScreensStartup.h"
#include "app/views/pay/PayDialogsStartup.h"
#include "app/views/public/DialogOpener.h"
#include "app/views/public/GeneralDialogs.h"
#include "app/views/room/RoomScreensStartup.h"
#include "app/views/sign/SignViews.h"
#include "app/views/surpass/SurpassViews.h"
#include "app/views/test/TestRootLayer.h"
#include "app/views/test/TestZnGameDebugNode.h"
#include "app/views/test/equip/TestHandEditorConfig.h"
#include "app/views/title/TitleViews.h"
#include "app/views/treasure/TreasureViews.h"
#include "app/views/vip/VipViews.h"
#include "engine/Director.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/demo/DemoScene.h"
#include "engine/demo/WidgetDemoScene.h"
#include "engine/files/FileUtils.h"
#include "engine/render/SpriteFrame.h"
#include "engine/text/FontLibrary.h"
#include "launch/LaunchApp.h"
#include "launch/LaunchStartupSteps.h"

namespace mj {
namespace {

// The running scene's controller, as the last scene entry made it.
std::weak_ptr<AppController>& runningController() {
  static std::weak_ptr<AppController> controller;
  return controller;
}

GameAppHooks engineHooks() {
  eng::Director& director = eng::Director::instance();
  GameAppHooks h;
  h.scheduleOnce = [&director](double delay, std::function<void()> fn) {
    director.scheduler().scheduleOnce(std::move(fn), delay);
  };
  h.replaceScene = [&director](const SceneRequest& request) -> std::shared_ptr<AppController> {
    MadeScene made = createScene(request.name, request.args);
    if (!director.getRunningScene()) {
      director.runWithScene(made.scene);
    } else {
      director.replaceScene(made.scene, request.transition.empty() ? 0.0 : request.time);
    }
    runningController() = made.controller;
    return made.controller;
  };
  h.runningSceneController = [] { return runningController().lock(); };
  h.pauseEngine = [&director] { director.pause(); };
  h.resumeEngine = [&director] { director.resume(); };
  h.isEnginePaused = [&director] { return director.isPaused(); };
  h.unloadAtlas = [&director](const std::string& path) {
    director.spriteFrameCache().removeSpriteFramesFromFile(path);
  };
  h.endMainLoop = [&director] { director.end(); };
  h.quitProcess = [&director] { director.end(); };
  h.targetPlatform = [] { return std::string(currentPlatformName()); };
  h.deviceClockSeconds = [] { return static_cast<std::int64_t>(std::time(nullptr)); };
  h.now = [] { return static_cast<double>(RZTime::GetCurrentTime()); };
  h.dayChanged = [] { return !RZTime::CheckIsSameDay(); };
  h.firstDayCheck = [] { return !RZTime::HasDayCheckTime(); };
  h.channelId = [] { return std::to_string(gAppMiddleMgr().device_getChannelId()); };
  h.reportAiMode = reportAiModeDecision;
  h.playRunningSceneMusic = [&director] {
    auto* scene = dynamic_cast<SceneBase*>(director.getRunningScene());
    if (scene && !scene->getMusicName().empty()) gAudioMgr().playBackgroundMusic(scene->getMusicName());
  };
  h.listenForAppNotices = [&director](std::function<void()> onBackground,
                                      std::function<void()> onForeground) -> std::shared_ptr<void> {
    eng::EventDispatcher& events = director.eventDispatcher();
    auto background = std::make_shared<eng::EventListenerCustom>(
        eng::kAppEnterBackgroundEvent, [onBackground](const eng::CustomEvent&) { onBackground(); });
    auto foreground = std::make_shared<eng::EventListenerCustom>(
        eng::kAppEnterForegroundEvent, [onForeground](const eng::CustomEvent&) { onForeground(); });
    events.addEventListenerWithFixedPriority(background, 1);
    events.addEventListenerWithFixedPriority(foreground, 1);
    // The token ends the subscription when the application object goes.
    return std::shared_ptr<void>(nullptr, [background, foreground](void*) {
      eng::EventDispatcher& dispatcher = eng::Director::instance().eventDispatcher();
      dispatcher.removeEventListener(background);
      dispatcher.removeEventListener(foreground);
    });
  };
  return h;
}

// The app stage: its start-up runs the steps that exist, in their order, and enters the first
// scene. The object lives until the run ends.
std::unique_ptr<AppStartup> startAppStage() {
  auto startup = std::make_unique<AppStartup>(engineHooks());
  StartupSequence& sequence = startup->sequence();
  installEngineExtStartupSteps(sequence);
  installDeviceBridgeStep(sequence);
  installCoreServiceSteps(sequence, CoreServiceOptions{});
  installUiKitStartupStep(sequence, UiKitStepOptions{});
  installRoomScreensStep(sequence);
  installPayDialogsStep(sequence);
  installGeneralDialogsStep(sequence);
  installLobbyScreensStep(sequence);
  installFeatureStartupSteps(*startup);
  installLaunchStartupSteps(sequence);
  // A debug build plays the hand-skin tables its editors saved in an earlier run.
  if (!kIsRelease) sequence.append(StartupStep::kSearchPaths, [] { equipedit::useSavedEditedTables(); });
  registerAppScenes();
  registerSettleViews();
  registerTableUiViews();
  registerVipViews();
  registerTitleViews();
  registerSignViews();
  registerBagViews();
  registerCustomizedViews();
  registerTreasureViews();
  registerSurpassViews();
  registerTestViews();
  registerVariantSeatLayers();

  registerTutorialViews();
  startup->run();
  return startup;
}

}  // namespace

std::unique_ptr<AppStartup> bootAndStartAppStage() {
  bootLaunchStage(LaunchStageOptions{});
  return startAppStage();
}

namespace {

void runFrames(const ClientOptions& options, eng::HeadlessBackend* offscreen) {
  eng::Director& director = eng::Director::instance();
  if (offscreen) {
    const long count = options.frames > 0 ? options.frames : kDefaultHeadlessFrames;
    for (long f = 0; f < count && !director.isEndRequested(); ++f) offscreen->advance(1.0 / 60.0);
  } else {
    director.runLoop(options.frames);
  }
}

// The parameters of --online-param, as the debug overrides of the parameter manager: with the
// overrides on, every other key reads its built-in default.
void applyDebugOnlineParams(const std::vector<std::pair<std::string, std::string>>& params) {
  if (params.empty()) return;
  Value config = getValue(kDebugOlineParamConfig);
  if (!config.isMap()) config = Value::map();
  for (const auto& [key, value] : params) config.set(key, value);
  setValue(kDebugOlineParamConfig, std::move(config));
  setValue(kDebugOlineParamOpen, true);
}

// The launch stage first (logo, version check, updates), whose start-app step starts the app
// stage; with skipLaunch only the launcher's boot step runs before the app stage.
int runStages(const ClientOptions& options, eng::HeadlessBackend* offscreen) {
  // The error handler serves both stages: a failing timer, action or listener of the launch
  // stage is reported like one of the app stage.
  bindEngineCallbackErrors();
  std::unique_ptr<AppStartup> appStage;
  auto startApp = [&appStage, &options] {
    if (appStage) return;
    appStage = startAppStage();
    applyDebugOnlineParams(options.onlineParams);
    if (options.enterTable != 0) enterOfflineTableWhenReady(options.enterTable);
    if (auto spec = parseDialogSpec(options.openDialog)) openDialogWhenReady(std::move(*spec));

    if (options.enterTutorial != 0) offerTutorialWhenReady(options.enterTutorial);
  };
  LaunchStageOptions launchOptions;
  launchOptions.startApp = startApp;
  std::shared_ptr<LaunchApp> launch;
  // Autoplay starts the app stage at once, so its hands meet the same start-up whether the
  // client then runs frame by frame or not at all.
  if (options.skipLaunch || options.autoplay > 0 || options.checkLayout || !options.gallery.empty()) {
    bootLaunchStage(launchOptions);
    startApp();
  } else {
    launch = LaunchApp::create(std::move(launchOptions));
    launch->run();
  }
  int status = 0;
  if (options.checkLayout || !options.gallery.empty()) {
    drive::LayoutTourOptions tour;
    tour.only = options.layoutScreens;
    tour.galleryDir = options.gallery;
    tour.printFindings = options.checkLayout;
    status = drive::runLayoutTour(*offscreen, tour, stdout);
  } else if (options.checkWiring) {
    // The launch stage passes without a server; then the first scene is entered and shown.
    eng::Director& director = eng::Director::instance();
    long frames = 0;
    for (; frames < kWiringCheckMaxFrames && !(appStage && app() && app()->getController()); ++frames) {
      offscreen->advance(1.0 / 60.0);
    }
    for (long f = 0; f < 60 && !director.isEndRequested(); ++f) offscreen->advance(1.0 / 60.0);
    status = printWiringCheck(checkWiring(), stdout);
  } else if (options.autoplay > 0) {
    AutoplayOptions autoplay;
    autoplay.hands = options.autoplay;
    autoplay.seed = options.seed;
    autoplay.screenshotDir = options.screenshots;
    eng::Director& director = eng::Director::instance();
    // Pictures need the client's frames; without them the table model plays alone.
    std::function<void()> advanceFrame;
    if (!options.screenshots.empty()) advanceFrame = [offscreen] { offscreen->advance(1.0 / 60.0); };
    const bool played = runAutoplay(
        autoplay, advanceFrame, [&director](const std::string& path) { return director.saveScreenshot(path); },
        [](const AutoplayHand& hand) {
          std::printf("%s\n", hand.toJsonLine().c_str());
          std::fflush(stdout);
        });
    if (!played) status = 1;
  } else if (options.drive) {
    DriveOptions drive;
    drive.seed = options.seed;
    status = runDrive(*offscreen, std::cin, std::cout, drive);
  } else {
    runFrames(options, offscreen);
  }
  launch.reset();
  appStage.reset();
  return status;
}

}  // namespace

bool prepareOutputFolder(const std::string& dir, std::string* why) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path path(dir);
  if (fs::exists(path, ec)) {
    if (fs::is_directory(path, ec)) return true;
    if (why) *why = "exists and is not a folder";
    return false;
  }
  if (!fs::create_directories(path, ec) || ec) {
    if (why) *why = "the folder cannot be made (" + (ec ? ec.message() : std::string("unknown reason")) + ")";
    return false;
  }
  return true;
}

int runClient(const ClientOptions& options) {
  eng::Director& director = eng::Director::instance();
  if (options.autoplay > 0 && !options.headless) {
    std::fprintf(stderr, "mahjong: --autoplay runs headless only (add --headless)\n");
    return 2;
  }
  if (options.drive && !options.headless) {
    std::fprintf(stderr, "mahjong: --drive runs headless only (add --headless)\n");
    return 2;
  }
  if (options.enterTable != 0 && kIsRelease && !options.headless) {
    std::fprintf(stderr, "mahjong: --enter-table is for debug builds and headless runs\n");
    return 2;
  }
  if (options.enterTutorial != 0 && kIsRelease && !options.headless) {
    std::fprintf(stderr, "mahjong: --enter-tutorial is for debug builds and headless runs\n");
    return 2;
  }
  if (!options.onlineParams.empty() && kIsRelease && !options.headless) {
    std::fprintf(stderr, "mahjong: --online-param is for debug builds and headless runs\n");
    return 2;
  }
  if (options.checkWiring && !options.headless) {
    std::fprintf(stderr, "mahjong: --check-wiring runs headless only (add --headless)\n");
    return 2;
  }
  if ((options.checkLayout || !options.gallery.empty()) && !options.headless) {
    std::fprintf(stderr, "mahjong: --check-layout and --gallery run headless only (add --headless)\n");
    return 2;
  }
  // The folders pictures go into exist before the run, or the run does not start.
  for (const auto& [flag, dir] :
       {std::pair{"--screenshots", &options.screenshots}, std::pair{"--gallery", &options.gallery}}) {
    std::string why;
    if (!dir->empty() && !prepareOutputFolder(*dir, &why)) {
      std::fprintf(stderr, "mahjong: %s %s: %s\n", flag, dir->c_str(), why.c_str());
      return 2;
    }
  }
  // The tour of the screens and the pictures of autoplayed hands show them as a player sees
  // them: without the developer's entry.
  setDebugEntryEnabled(options.debugEntry && !options.checkLayout && options.gallery.empty() && options.autoplay <= 0);
  eng::HeadlessBackend* offscreen = nullptr;
  if (options.headless) {
    offscreen = &director.startHeadless();
  } else if (!director.startWindow("麻将")) {
    std::fprintf(stderr, "mahjong: no window could be opened (try --headless)\n");
    return 1;
  }
  // The system font found at one start is taken at the next while it is the same file: finding
  // it again costs fontconfig's whole configuration load.
  eng::FontLibrary::instance().rememberSystemFontsIn(eng::FileUtils::instance().getWritablePath());

  int status = 0;
  if (options.demo == "engine" || options.demo == "widgets") {
    director.runWithScene(options.demo == "engine" ? eng::createDemoScene() : eng::createWidgetDemoScene());
    if (options.drive) {
      status = runDrive(*offscreen, std::cin, std::cout, DriveOptions{options.seed});
    } else {
      runFrames(options, offscreen);
    }
  } else if (!options.demo.empty()) {
    std::fprintf(stderr, "mahjong: unknown demo '%s'\n", options.demo.c_str());
    director.shutdown();
    return 2;
  } else {
    status = runStages(options, offscreen);
  }
  if (!options.screenshot.empty() && !director.saveScreenshot(options.screenshot)) status = 1;
  // A change made in the run's last tenth of a second is still waiting for its delayed save.
  GameState::saveAllPending();
  director.shutdown();
  return status;
}

}  // namespace mj
