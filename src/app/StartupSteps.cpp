#include "app/StartupSteps.h"

#include <memory>

#include "app/GlobalMgr.h"
#include "app/StartupOrder.h"
#include "app/configs/BuildConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/UserData.h"
#include "app/utils/AudioManager.h"
#include "app/utils/DebugTrace.h"
#include "app/utils/DeviceInputs.h"
#include "app/utils/EngineDelayScheduler.h"
#include "app/utils/Log.h"
#include "app/utils/MsgBus.h"
#include "app/utils/NetworkManager.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/Stores.h"
#include "app/utils/TodayManager.h"
#include "app/utils/UmengConfig.h"
#include "app/utils/UserDataPath.h"
#include "engine/Director.h"
#include "launch/LaunchToApp.h"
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

void installCoreServiceSteps(StartupSequence& sequence, CoreServiceOptions options) {
  auto shared = std::make_shared<CoreServiceOptions>(std::move(options));

  // The launch stage's questions reach the application object's current controller.
  install(sequence, StartupStep::kLauncherSeam, [] { bindAppStageToApplicationObject(); });

  // The stores save on the frame loop's scheduler.
  install(sequence, StartupStep::kStoreConfig, [] {
    setDelayScheduler(std::make_shared<EngineDelayScheduler>(eng::Director::instance().scheduler()));
  });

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
    RZTime::setDeviceClock(shared->deviceClock);
    debugTraceServices().post = [](std::string_view name, const Value& data) { sendMsg(name, data); };
  });

  install(sequence, StartupStep::kStoreManagers, [shared] {
    UserDefaultManager::Hooks hooks = shared->playerStoreHooks;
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
  });
}

}  // namespace mj
