#include "app/utils/bridge/AppMiddleMgr.h"

#include <utility>

#include "app/utils/UserDataPath.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

#include "app/configs/BuildConfig.h"
#include "app/utils/MsgBus.h"
#include "app/utils/bridge/AppMiddleAndroid.h"
#include "app/utils/bridge/AppMiddleDesktop.h"
#include "app/utils/bridge/AppMiddleEvents.h"
#include "app/utils/bridge/AppMiddleIos.h"
#include "app/utils/bridge/BridgeText.h"
#include "engine/Director.h"

namespace mj {

namespace {

std::unique_ptr<AppMiddleMgr>& boundBridge() {
  static std::unique_ptr<AppMiddleMgr> bridge;
  return bridge;
}

}  // namespace

AppMiddleMgr::AppMiddleMgr(AppMiddleServices services) : services_(std::move(services)) {
  // A bridge always has somewhere to post and something to time its callbacks with.
  if (!services_.bus) services_.bus = &appMsgBus();
  if (!services_.scheduler) services_.scheduler = &eng::Director::instance().scheduler();
  callbacks_ =
      std::make_shared<HostCallbacks>(*services_.bus, *services_.scheduler, [this] { return hostFileRoots(); });
}

AppMiddleMgr::~AppMiddleMgr() = default;

void AppMiddleMgr::init() { registerHostCallbacks(callbacks_); }

std::int64_t AppMiddleMgr::getResVersion() const { return services_.resVersion ? services_.resVersion() : 0; }

std::string AppMiddleMgr::getVersion() { return device_getVersion() + "." + std::to_string(getResVersion()); }

std::string AppMiddleMgr::getApnTypeName() { return std::string(apnTypeName(device_getApnType())); }

std::vector<std::string> AppMiddleMgr::hostFileRoots() {
  std::vector<std::string> roots;
  if (services_.writablePath) roots.push_back(services_.writablePath());
  roots.push_back(device_getUserDataSavePath());
  return roots;
}

void AppMiddleMgr::post(std::string_view event, const Value& data) { services_.bus->sendMsg(event, data); }

void AppMiddleMgr::postAdCleared(int adType, std::string_view adId, std::int64_t positionId) {
  post(kMiddleAdClear, Value::map({{"adType", adType}, {"adId", adId}, {"positionId", positionId}}));
}

void AppMiddleMgr::postAllAdsCleared() { post(kMiddleAdClear, Value::map({{"adType", AdType::kAll}})); }

std::int64_t AppMiddleMgr::storedDebugChannelId() const {
  if constexpr (kIsRelease) {
    return 0;
  } else {
    return services_.debugChannelId ? services_.debugChannelId() : 0;
  }
}

std::string_view currentPlatformName() {
#if defined(__ANDROID__)
  return "android";
#elif defined(__APPLE__) && TARGET_OS_IPHONE
  return "ios";
#elif defined(__APPLE__)
  return "mac";
#elif defined(_WIN32)
  return "windows";
#else
  return "linux";
#endif
}

std::unique_ptr<AppMiddleMgr> createAppMiddleMgr(std::string_view platformName, AppMiddleServices services) {
  if (platformName == "ios") return std::make_unique<AppMiddleManager_ios>(std::move(services));
  if (platformName == "android") return std::make_unique<AppMiddleManager_android>(std::move(services));
  return std::make_unique<AppMiddleManager>(std::move(services));
}

AppMiddleMgr& gAppMiddleMgr() {
  std::unique_ptr<AppMiddleMgr>& bridge = boundBridge();
  if (!bridge) bridge = createAppMiddleMgr(currentPlatformName());
  return *bridge;
}

std::unique_ptr<AppMiddleMgr> setAppMiddleMgr(std::unique_ptr<AppMiddleMgr> bridge) {
  std::unique_ptr<AppMiddleMgr> previous = std::move(boundBridge());
  boundBridge() = std::move(bridge);
  return previous;
}

AppMiddleMgr& initAppMiddleMgr(std::string_view platformName) {
  setAppMiddleMgr(createAppMiddleMgr(platformName));
  AppMiddleMgr& bridge = gAppMiddleMgr();
  bridge.init();
  setUserDataSavePath(bridge.device_getUserDataSavePath());
  return bridge;
}

}  // namespace mj
