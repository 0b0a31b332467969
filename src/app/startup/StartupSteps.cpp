#include "app/startup/StartupSteps.h"

#include <filesystem>
#include <memory>
#include <optional>

#include "app/GameApp.h"
#include "app/GlobalMgr.h"
#include "app/StartupOrder.h"
#include "app/configs/BuildConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/engineExt/UrlOpener.h"
#include "app/models/DataBase.h"
#include "app/models/UserData.h"
#include "app/utils/AccountCopy.h"
#include "app/utils/AudioManager.h"
#include "app/utils/DebugTrace.h"
#include "app/utils/DeviceInputs.h"
#include "app/utils/EngineDelayScheduler.h"
#include "app/utils/LaunchToApp.h"
#include "app/utils/Log.h"
#include "app/utils/MsgBus.h"
#include "app/utils/NetworkManager.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/StoreRoster.h"
#include "app/utils/StoreSettings.h"
#include "app/utils/Stores.h"
#include "app/utils/TodayManager.h"
#include "app/utils/UmengConfig.h"
#include "app/utils/UserDataPath.h"
#include "app/utils/bridge/AppMiddleMgr.h"
#include "engine/Director.h"
#include "platform/log/PlatformLog.h"

namespace mj {
namespace {

void install(StartupSequence& sequence, std::string_view step, std::function<void()> body) {
  sequence.install(step, [step, body = std::move(body)] { guardedCall("start-up step " + std::string(step), body); });
}

template <class T>
std::shared_ptr<T> registryManager(std::string_view path) {
  return std::dynamic_pointer_cast<T>(gMgr().getManager(path));
}

// The frame loop's HTTP service is polled once a frame by a timer of the scheduler.

void routePlatformLog(PlatformLogArea area, std::string_view line) {
  switch (area) {
    case PlatformLogArea::Http: print_http(line); break;
    case PlatformLogArea::Socket:
    case PlatformLogArea::Sproto: print_socket(line); break;
    case PlatformLogArea::Zlib: print_app(line); break;
  }
}

}  // namespace

// What the steps keep of the options. The player store's hooks are handed to the store's
// factory when its step runs and not kept: no unbound copy of them stays behind.
struct KeptOptions {
  std::function<std::string()> userDataFolder;
  RZTime::DeviceClock deviceClock;
  std::optional<UserDefaultManager::Hooks> playerStoreHooks;
};

// The device answers the player store asks for while it opens: the first-run nickname and the
// mute status from the device bridge, the frame statistics from the engine. Hooks the caller
// bound stay as they are.
UserDefaultManager::Hooks deviceBoundStoreHooks(UserDefaultManager::Hooks hooks) {
  if (!hooks.deviceName) hooks.deviceName = [] { return gAppMiddleMgr().device_getDeviceName(); };
  if (!hooks.muteStatus) hooks.muteStatus = [] { return gAppMiddleMgr().app_getMuteStatus(); };
  if (!hooks.showFps) hooks.showFps = [](bool shown) { eng::Director::instance().setDisplayStats(shown); };
  return hooks;
}

void bindCoreAppHooks(GameAppHooks& hooks) {
  hooks.stopBackgroundMusic = [] { gAudioMgr().stopBackgroundMusic(); };
  hooks.openUrl = [](const std::string& url) { openWebUrl(url); };
  hooks.isPackageInstalled = [](const std::string& package) { return gAppMiddleMgr().apk_checkInstall(package); };
  // The migration file the channel features wrote: absent when there is none, empty when it
  // cannot be read.
  hooks.migrationFile = [] {
    auto state = createUserDataState(store::kQianyiConfigFileName);
    std::error_code ec;
    if (!state || !std::filesystem::exists(state->getGameStatePath(), ec)) return Value();
    auto loaded = state->load();
    return loaded && loaded->isMap() ? *loaded : Value::map();
  };
  hooks.storeAiRandomNum = [](std::int64_t n) { setValue(kAiRandomNum, n); };
}

void installCoreServiceSteps(StartupSequence& sequence, CoreServiceOptions options) {
  auto shared = std::make_shared<KeptOptions>(KeptOptions{
      std::move(options.userDataFolder), std::move(options.deviceClock), std::move(options.playerStoreHooks)});

  // The launch stage's questions reach the application object's current controller.
  install(sequence, StartupStep::kLauncherSeam, [] { bindAppStageToApplicationObject(); });

  // The stores save on the frame loop's scheduler.
  install(sequence, StartupStep::kStoreConfig,
          [] { setDelayScheduler(std::make_shared<EngineDelayScheduler>(eng::Director::instance().scheduler())); });

  // The folder first: the log files and every store lie in it.
  install(sequence, StartupStep::kLogging, [shared] {
    setUserDataSavePath(shared->userDataFolder ? shared->userDataFolder() : deviceUserDataSavePath());
    log::addSecret(deploymentSettings().httpSignSalt);
    setPlatformLogSink(routePlatformLog);
    debugTraceServices().appPrint = [](std::string_view report) { printInfo(report); };
    bindEngineCallbackErrors();
  });

  // The bus exists from here on, so errors are posted on it too.
  install(sequence, StartupStep::kCryptoClockUtils, [shared] {
    // Without a clock of its own the run keeps the one already installed: a drive that passed
    // the launch stage runs on its simulated clock, and a countdown must not jump to the
    // machine's when the app stage starts.
    if (shared->deviceClock) RZTime::setDeviceClock(shared->deviceClock);
    debugTraceServices().post = [](std::string_view name, const Value& data) { sendMsg(name, data); };
  });

  install(sequence, StartupStep::kStoreManagers, [shared] {
    UserDefaultManager::Hooks hooks =
        deviceBoundStoreHooks(shared->playerStoreHooks.value_or(UserDefaultManager::Hooks{}));
    shared->playerStoreHooks.reset();
    hooks.loginHttpIp = [] { return serverEndpoints().LoginHttpIp; };
    hooks.applyEndpoint = [](std::string_view key, const Value& value) {
      Value saved = Value::map();
      saved.set(key, value);
      applySavedEndpoints(serverEndpoints(), saved);
    };
    gMgr().registerManagerFactory(UserDefaultManager::kModulePath,
                                  [hooks] { return std::make_shared<UserDefaultManager>(hooks); });
    bindStores(registryManager<UserDefaultManager>(UserDefaultManager::kModulePath),
               registryManager<TodayManager>(TodayManager::kModulePath));
    // The account in both stores: one that lost it takes it from the other. Then the roster of
    // the stores written on this device, kept with the account, tells a lost store from a
    // first run.
    accountcopy::reconcile();
    StoreRoster::instance().open();
    // The parameter manager may ask the service at once; the network client's step, later in
    // the order, starts the HTTP poll before the first frame.
    gOnlineParamMgr();
  });

  install(sequence, StartupStep::kAudioManager, [] { gAudioMgr(); });

  install(sequence, StartupStep::kNetworkStatus, [] { gNetworkManager().startLinstener(); });

  install(sequence, StartupStep::kParamsManager, [] { gParamsManager(); });

  // The player record reads the player store and the parameters through the accessors.
  install(sequence, StartupStep::kAccessors, [] {
    UserData::Services services = UserData::services();
    services.loggedInUid = [] { return getValue(kUid).asInt(0); };
    services.headImageHost = [] { return serverEndpoints().UserHeadUrl; };
    services.changeHeadOpen = [] { return gParamsManager().getBoolValueWithVersionCode(kConfigChangeHeadOpen); };
    UserData::setServices(std::move(services));
    // Debug builds may show player ids in place of the names of records built from the server's.
    data::setShowUidInsteadOfNickname([] { return !kIsRelease && getValue(kTestShowUid).truthy(); });
  });
}

}  // namespace mj
