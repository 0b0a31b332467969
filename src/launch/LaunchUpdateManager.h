#pragma once
// LaunchUpdateManager: the version check. requestVersion(isAuto) asks the version service
// "http://%s/version_update?platform=%s&channel=%d&appVer=%s"; the answer {code, params} reaches
// the launch screens and the version layer as "e_response_check_update" on the launcher's bus.
//
// What params may say (every member optional; anything of the wrong kind counts as absent):
//   "appVersion" (text), "appUrl" (an http or https address), "appForce" (boolean),
//   "appDesc" (text): a new app version, when it differs from the running one and has an address;
//   "resVersion" (whole number), "resForce" (boolean), "resDesc" (text): a resource update, when
//   newer than the resource version in use.
// The resource files themselves always come from the configured resource server.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/utils/DelayScheduler.h"
#include "platform/value/Value.h"

namespace mj {

class HttpRequest;
class HttpService;

struct AppUpdateInfo {
  std::string version;
  std::string url;
  bool force = false;
  std::string desc;
};

struct ResUpdateInfo {
  std::int64_t resVersion = 0;
  bool force = false;
  std::string desc;
};

struct VersionAnswer {
  int code = 0;  // 200: the service answered; anything else: the check failed
  bool isAuto = true;
  std::optional<AppUpdateInfo> app;
  std::optional<ResUpdateInfo> res;

  bool hasUpdate() const { return app.has_value() || res.has_value(); }
  // The form posted on the bus.
  Value toValue() const;
};

// Reads one answer of the version service (`status` 0: none came).
VersionAnswer parseVersionAnswer(int status, std::string_view body, std::string_view runningAppVersion,
                                 std::int64_t currentResVersion);
// True for an http or https address without spaces or control characters.
bool isDownloadAddress(std::string_view url);

class LaunchUpdateManager {
 public:
  struct Hooks {
    HttpService* service = nullptr;
    std::function<std::string()> host;         // the version service's host[:port]
    std::function<std::string()> platform;     // the platform name sent
    std::function<std::int64_t()> channel;     // the channel id sent
    std::function<std::string()> appVersion;   // the running app version
    std::function<std::int64_t()> resVersion;  // kResVersion
    // Seconds by which an answer is held back (the debug key; 0: none).
    std::function<double()> holdBack;
    std::shared_ptr<DelayScheduler> scheduler;
  };

  explicit LaunchUpdateManager(Hooks hooks) : hooks_(std::move(hooks)) {}
  ~LaunchUpdateManager();
  LaunchUpdateManager(const LaunchUpdateManager&) = delete;
  LaunchUpdateManager& operator=(const LaunchUpdateManager&) = delete;

  // Marks the check automatic (true) or asked for by the player (false) and asks the service;
  // while a request is in flight only the mark changes.
  void requestVersion(bool isAuto);
  bool isAuto() const { return isAuto_; }
  bool isRequesting() const { return request_ != nullptr || holding_; }
  // The latest answer delivered.
  const std::optional<VersionAnswer>& lastAnswer() const { return lastAnswer_; }

  // The version layer's pending dialogs, kept here so that the layer of every scene sees them.
  bool hasPendingAppAlert() const { return pendingApp_; }
  bool hasPendingResAlert() const { return pendingRes_; }
  void setPendingAppAlert(bool on) { pendingApp_ = on; }
  void setPendingResAlert(bool on) { pendingRes_ = on; }

 private:
  void deliver(VersionAnswer answer);

  Hooks hooks_;
  bool isAuto_ = true;
  bool holding_ = false;
  bool pendingApp_ = false;
  bool pendingRes_ = false;
  std::shared_ptr<HttpRequest> request_;
  std::optional<VersionAnswer> lastAnswer_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace mj
