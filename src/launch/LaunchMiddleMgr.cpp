#include "launch/LaunchMiddleMgr.h"

#include "app/configs/SettingKeyConfig.h"
#include "app/utils/bridge/AppMiddleMgr.h"
#include "launch/LaunchUserDefaultManager.h"

namespace mj {

LaunchMiddleMgr::Hooks LaunchMiddleMgr::deviceBridgeHooks() {
  Hooks h;
  h.platformName = [] { return std::string(gAppMiddleMgr().platformName()); };
  h.appVersion = [] { return gAppMiddleMgr().device_getVersion(); };
  h.channelId = [] { return gAppMiddleMgr().device_getChannelId(); };
  h.udid = [] { return gAppMiddleMgr().device_getUDID(); };
  h.installApp = [](std::string_view url) {
    AppMiddleMgr& bridge = gAppMiddleMgr();
    return bridge.apk_install(url, bridge.app_getPackageName());
  };
  return h;
}

LaunchMiddleMgr::LaunchMiddleMgr(Hooks hooks, LaunchUserDefaultManager& store, bool debugSwitch)
    : hooks_(std::move(hooks)), store_(&store), debugSwitch_(debugSwitch) {}

std::string LaunchMiddleMgr::platformName() const { return hooks_.platformName ? hooks_.platformName() : "desktop"; }

std::string LaunchMiddleMgr::device_getVersion() const { return hooks_.appVersion ? hooks_.appVersion() : ""; }

std::int64_t LaunchMiddleMgr::device_getChannelId() const {
  if (debugSwitch_) {
    const Value stored = store_->getValueForKey(kDebugChannelId);
    if (stored.isNumber() && stored.asInt() > 0) return stored.asInt();
  }
  return hooks_.channelId ? hooks_.channelId() : 0;
}

std::string LaunchMiddleMgr::device_getUDID() const { return hooks_.udid ? hooks_.udid() : ""; }

bool LaunchMiddleMgr::apk_install(std::string_view url) const {
  return hooks_.installApp ? hooks_.installApp(url) : false;
}

}  // namespace mj
