#pragma once
// The answers of the device bridge that the core services read: the channel and version code
// (online parameters), the native build configuration (online parameters), the network type
// (network status monitor), the platform name and the user-data folder (start-up).
//
// The bridge binds these once at start-up; until it does, each answers as documented below, so
// every service works (as the desktop build) before the bridge exists. Services read them on
// every use, never keeping a copy, so a late binding takes effect at once.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace mj {

struct DeviceInputs {
  // device_getChannelId: the distribution channel; 0 while unbound.
  std::function<std::int64_t()> channelId;
  // device_getVersionCode: the app's version code; 0 while unbound.
  std::function<std::int64_t()> versionCode;
  // config_getStringForKey(key, "null"): the native build configuration's text for a key, or
  // nothing (the bridge's "null"); nothing while unbound.
  std::function<std::optional<std::string>(std::string_view key)> configString;
  // app_getNetworkType: 0 no network, 1 Wi-Fi, 2 mobile data; 1 while unbound, as the desktop
  // host always answers.
  std::function<int()> networkType;
  // The platform name the engine reports ("android", "ios", "windows", "linux", ...); "linux"
  // while unbound.
  std::function<std::string()> targetPlatform;
  // device_getUserDataSavePath: the writable folder of state and log files; the engine's
  // writable path while unbound.
  std::function<std::string()> userDataSavePath;
};

// The process's bindings (empty members answer the defaults above).
DeviceInputs& deviceInputs();

// The answers, with the defaults applied.
std::int64_t deviceChannelId();
std::int64_t deviceVersionCode();
std::optional<std::string> deviceConfigString(std::string_view key);
int deviceNetworkType();
std::string deviceTargetPlatform();
std::string deviceUserDataSavePath();

}  // namespace mj
