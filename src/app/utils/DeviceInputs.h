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

#include "app/utils/Seam.h"

namespace mj {

// The engine's writable folder (the user-data folder before the bridge answers).
std::string engineWritablePath();

// Each answer the desktop host gives is also the defined answer while no bridge is bound.
struct DeviceInputs {
  // device_getChannelId: the distribution channel; 0 while unbound.
  Seam<std::int64_t()> channelId{"DeviceInputs.channelId", SeamOwner::kDevice,
                                 SeamDefault<std::int64_t()>([] { return std::int64_t{0}; })};
  // device_getVersionCode: the app's version code; 0 while unbound.
  Seam<std::int64_t()> versionCode{"DeviceInputs.versionCode", SeamOwner::kDevice,
                                   SeamDefault<std::int64_t()>([] { return std::int64_t{0}; })};
  // config_getStringForKey(key, "null"): the native build configuration's text for a key, or
  // nothing (the bridge's "null"); nothing while unbound.
  Seam<std::optional<std::string>(std::string_view key)> configString{
      "DeviceInputs.configString", SeamOwner::kDevice,
      SeamDefault<std::optional<std::string>(std::string_view)>(
          [](std::string_view) { return std::optional<std::string>(); })};
  // app_getNetworkType: 0 no network, 1 Wi-Fi, 2 mobile data; 1 while unbound, as the desktop
  // host always answers.
  Seam<int()> networkType{"DeviceInputs.networkType", SeamOwner::kDevice, SeamDefault<int()>([] { return 1; })};
  // The platform name the engine reports ("android", "ios", "windows", "linux", ...); "linux"
  // while unbound.
  Seam<std::string()> targetPlatform{"DeviceInputs.targetPlatform", SeamOwner::kEngine,
                                     SeamDefault<std::string()>([] { return std::string("linux"); })};
  // device_getUserDataSavePath: the writable folder of state and log files; the engine's
  // writable path while unbound.
  Seam<std::string()> userDataSavePath{"DeviceInputs.userDataSavePath", SeamOwner::kDevice,
                                       SeamDefault<std::string()>(engineWritablePath)};
};

// The process's bindings (unbound members answer the defaults above).
DeviceInputs& deviceInputs();

// The answers, with the defaults applied.
std::int64_t deviceChannelId();
std::int64_t deviceVersionCode();
std::optional<std::string> deviceConfigString(std::string_view key);
int deviceNetworkType();
std::string deviceTargetPlatform();
std::string deviceUserDataSavePath();

}  // namespace mj
