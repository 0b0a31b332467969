#pragma once
// The start-up order of the app stage: named steps in a fixed order, each completing before the
// next begins, because each uses what the earlier ones bound (the registry before anything is
// fetched from it, the device bridge before the stores, the bus before the first listener, the
// stores and parameters before the managers that read them).
//
// Every step has its place in kStartupOrder. A subsystem adds its step with
// `sequence.install(StartupStep::kLogging, [] { ... })` and it lands in its place whatever the
// order of the install calls; a name outside the order is refused.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mj {

namespace StartupStep {
inline constexpr std::string_view kEngineCompatibility = "UpdateAgentFix";
inline constexpr std::string_view kDisplayFactories = "displayFactories";
inline constexpr std::string_view kGlobalHelpers = "globalHelpers";
inline constexpr std::string_view kSchemaRecordBase = "schemaRecordBase";
inline constexpr std::string_view kNodeExtensions = "nodeExtensions";
inline constexpr std::string_view kEngineFramework = "engineFramework";
inline constexpr std::string_view kManagerRegistry = "gMgr";
inline constexpr std::string_view kUIScale = "gUIScale";
inline constexpr std::string_view kLauncherSeam = "AppToLaunch";
inline constexpr std::string_view kCatalogues = "catalogues";
inline constexpr std::string_view kStoreConfig = "storeConfig";
inline constexpr std::string_view kDeviceBridge = "gAppMiddleMgr";
inline constexpr std::string_view kAudioFileSuffix = "kAudioFileSuffix";
inline constexpr std::string_view kLogging = "logging";
inline constexpr std::string_view kEventBus = "eventBus";
inline constexpr std::string_view kCryptoClockUtils = "cryptoRZTimeUtils";
inline constexpr std::string_view kStoreManagers = "storeManagers";
inline constexpr std::string_view kAudioManager = "gAudioMgr";
inline constexpr std::string_view kNetworkStatus = "NetworkManager";
inline constexpr std::string_view kNetworkClient = "networkClient";
inline constexpr std::string_view kUiKit = "uiKit";
// The room screens: the room list, variant picker, search, settings, rules viewer and ad views.
inline constexpr std::string_view kRoomScreens = "roomScreens";
inline constexpr std::string_view kPayDialogs = "payDialogs";
inline constexpr std::string_view kPackageHelpers = "packageHelpers";
inline constexpr std::string_view kGeneralDialogs = "generalDialogs";
inline constexpr std::string_view kSmartDealing = "lib_zn";
inline constexpr std::string_view kStatisticsManager = "gRZSTMgr";
inline constexpr std::string_view kParamsManager = "gParamsManager";
inline constexpr std::string_view kSearchPaths = "searchPaths";
inline constexpr std::string_view kAccessors = "accessors";
inline constexpr std::string_view kPublishListeners = "initPublishListener";
inline constexpr std::string_view kStatisticsTimer = "startSendEventScheduler";
// The lobby screens (login, home, authorization, guide overlays) bind what they answer.
inline constexpr std::string_view kLobbyScreens = "lobbyScreens";
inline constexpr std::string_view kCreateApp = "createApp";
inline constexpr std::string_view kRunApp = "run";
}  // namespace StartupStep

// The whole order, including steps whose subsystem is not part of the build yet. The fixed
// values gBackAfterTime and displayTable are compiled constants and need no step.
inline constexpr std::array<std::string_view, 35> kStartupOrder = {
    StartupStep::kEngineCompatibility, StartupStep::kDisplayFactories, StartupStep::kGlobalHelpers,
    StartupStep::kSchemaRecordBase,    StartupStep::kNodeExtensions,   StartupStep::kEngineFramework,
    StartupStep::kManagerRegistry,     StartupStep::kUIScale,          StartupStep::kLauncherSeam,
    StartupStep::kCatalogues,          StartupStep::kStoreConfig,      StartupStep::kDeviceBridge,
    StartupStep::kAudioFileSuffix,     StartupStep::kLogging,          StartupStep::kEventBus,
    StartupStep::kCryptoClockUtils,    StartupStep::kStoreManagers,    StartupStep::kAudioManager,
    StartupStep::kNetworkStatus,       StartupStep::kNetworkClient,    StartupStep::kUiKit,
    StartupStep::kPayDialogs,          StartupStep::kRoomScreens,      StartupStep::kPackageHelpers,
    StartupStep::kGeneralDialogs,      StartupStep::kSmartDealing,     StartupStep::kStatisticsManager,
    StartupStep::kParamsManager,       StartupStep::kSearchPaths,      StartupStep::kAccessors,
    StartupStep::kPublishListeners,    StartupStep::kStatisticsTimer,  StartupStep::kLobbyScreens,
    StartupStep::kCreateApp,           StartupStep::kRunApp,
};

class StartupSequence {
 public:
  // Puts the step `name` at its place in kStartupOrder. Throws std::invalid_argument for a name
  // outside the order or one installed already.
  void install(std::string_view name, std::function<void()> run);
  // Adds more work to the step `name`, installed already: it runs after the work installed so
  // far for that step (a subsystem binds its seams in the step where its managers are made).
  // Throws std::invalid_argument for a step that is not installed.
  void append(std::string_view name, std::function<void()> run);
  bool has(std::string_view name) const;
  // Names of the installed steps, in the order they run.
  std::vector<std::string_view> names() const;
  // Runs every step in order, once: a second call does nothing.
  void run();
  bool hasRun() const { return ran_; }

 private:
  struct Step {
    std::size_t rank = 0;
    std::string_view name;
    std::function<void()> run;
  };
  std::vector<Step> steps_;
  bool ran_ = false;
};

class GameApp;
struct GameAppHooks;

// The app stage as far as the build has it: binds the registry, loads the catalogue tables,
// creates the bus, starts the publishing managers, then creates the application object with
// `hooks` and runs it. Other subsystems install their steps into `sequence()` before `run()`.
class AppStartup {
 public:
  explicit AppStartup(const GameAppHooks& hooks);
  ~AppStartup();
  StartupSequence& sequence() { return sequence_; }
  void run() { sequence_.run(); }
  // The application object, once its step has run.
  GameApp* app() const { return app_.get(); }
  // The application object's hooks until its step makes it (subsystems bind theirs before).
  GameAppHooks& appHooks() { return *hooks_; }

 private:
  StartupSequence sequence_;
  std::unique_ptr<GameAppHooks> hooks_;
  std::unique_ptr<GameApp> app_;
};

}  // namespace mj
