#pragma once
// LaunchMiddleMgr: the little the launch stage asks of the device: platform name, app version,
// channel id, device id and the install of a new app version. By default each question goes to
// the device bridge (gAppMiddleMgr); the channel id takes the launcher store's kDebugChannelId
// when it is above 0 and the launcher's kIsDebug is set.
//
// Installing a downloaded app package is the host's work: the bridge's apk_install is the seam
// (the desktop has no installer and answers false).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace mj {

class LaunchUserDefaultManager;

class LaunchMiddleMgr {
 public:
  struct Hooks {
    std::function<std::string()> platformName;
    std::function<std::string()> appVersion;
    std::function<std::int64_t()> channelId;  // the built channel id
    std::function<std::string()> udid;
    std::function<bool(std::string_view url)> installApp;
  };
  // Every question to the device bridge.
  static Hooks deviceBridgeHooks();

  LaunchMiddleMgr(Hooks hooks, LaunchUserDefaultManager& store, bool debugSwitch);

  std::string platformName() const;
  std::string device_getVersion() const;
  std::int64_t device_getChannelId() const;
  std::string device_getUDID() const;
  // Hands the address of the new app version to the host; false when it cannot install.
  bool apk_install(std::string_view url) const;

 private:
  Hooks hooks_;
  LaunchUserDefaultManager* store_ = nullptr;
  bool debugSwitch_ = false;
};

}  // namespace mj
