/*
 * Joins the device bridge to the core services by storing lambdas, so an answer is fetched when it
 * is asked for and not at binding time. The installed step creates the bridge first, because
 * bindBridgeToPlayerStore writes into its services at once.
 */
#include "app/utils/bridge/BridgeStartup.h"

#include "app/StartupOrder.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/utils/DeviceInputs.h"
#include "app/utils/Stores.h"
#include "app/utils/bridge/AppMiddleMgr.h"

namespace mj {

void bindDeviceInputsToBridge() {
  DeviceInputs& in = deviceInputs();
  in.channelId = [] { return gAppMiddleMgr().device_getChannelId(); };
  in.versionCode = [] { return gAppMiddleMgr().device_getVersionCode(); };
  in.configString = [](std::string_view key) -> std::optional<std::string> {
    // The text "null" stands for a missing value in this exchange; an empty text still counts as a
    // value.
    std::string text = gAppMiddleMgr().config_getStringForKey(key, "null");
    if (text == "null") return std::nullopt;
    return text;
  };
  in.networkType = [] { return gAppMiddleMgr().app_getNetworkType(); };
  in.userDataSavePath = [] { return gAppMiddleMgr().device_getUserDataSavePath(); };
  in.targetPlatform = [] { return std::string(currentPlatformName()); };
}

void bindBridgeToPlayerStore() {
  gAppMiddleMgr().services().debugChannelId = [] {
    const Value stored = getValue(kDebugChannelId);
    // A stored value that is not a number reads as 0, which resolveChannelId takes as unset.
    return stored.isNumber() ? stored.asInt(0) : std::int64_t{0};
  };
}

void installDeviceBridgeStep(StartupSequence& sequence) {
  sequence.install(StartupStep::kDeviceBridge, [] {
    initAppMiddleMgr();
    bindDeviceInputsToBridge();
    bindBridgeToPlayerStore();
  });
}

}  // namespace mj
