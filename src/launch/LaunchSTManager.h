#pragma once
// LaunchSTManager: the launch stage's statistics, each event one signed post of the message
// "launch_client_event" to the log server (LaunchLogHttpIp:LaunchLogHttpPort, path "pb").
//
// Every event carries the next sequence number (kLuanchStnumber + 1, modulo 100000000, stored at
// once), the device time, and the body's uid (kLuanchUid), uuid (kLuanchUuid), app version and
// channel. The client-activation event's label is the activation time: kLuanchClientActivateTime,
// which is set to the device time at its first read while it is 0 (unknown).
//
// A report that cannot be sent or is not answered is dropped: statistics never hold the launch.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace mj {

class HttpService;
class LaunchUserDefaultManager;
class MessageSchemas;

// Event ids of the launch stage's reporter (the app stage's reporter uses other numbers).
namespace LaunchEventId {
inline constexpr std::int64_t kClientActivate = 1;       // the logo shows, with the activation time
inline constexpr std::int64_t kVersionAnswer = 2;        // the version service answered (label: code)
inline constexpr std::int64_t kVersionFailed = 3;        // no version answer before the wait ran out
inline constexpr std::int64_t kAppUpdateShown = 4;       // the app-update screen showed (label: version)
inline constexpr std::int64_t kRegengStart = 5;          // a hot update started (label: resource version)
inline constexpr std::int64_t kRegengSuccess = 6;        // a hot update completed
inline constexpr std::int64_t kRegengFail = 7;           // a hot update failed (label: reason)
inline constexpr std::int64_t kAppUpdateAccepted = 341;  // the player chose to install the new app
inline constexpr std::int64_t kEnterApp = 342;           // the app stage starts (label: resource version)
}  // namespace LaunchEventId

class LaunchSTManager {
 public:
  struct Hooks {
    std::function<std::int64_t()> deviceTime;  // seconds
    std::function<std::string()> appVersion;
    std::function<std::int64_t()> channel;
    std::function<std::string()> host;  // the log server
    std::function<int()> port;
    std::function<std::string()> signSalt;
  };

  LaunchSTManager(LaunchUserDefaultManager& store, HttpService& service, Hooks hooks);
  ~LaunchSTManager();
  LaunchSTManager(const LaunchSTManager&) = delete;
  LaunchSTManager& operator=(const LaunchSTManager&) = delete;

  // Reports one event; false when it could not be sent.
  bool stLaunchEvent(std::int64_t id, std::string_view label = {});
  // The client-activation event.
  bool stClientActivate();
  // The activation time, storing the device time first while it is unknown.
  std::int64_t clientActivateTime();
  // The next sequence number, stored at once.
  std::int64_t nextStnumber();

  std::size_t inFlight() const { return inFlight_; }

 private:
  LaunchUserDefaultManager* store_ = nullptr;
  HttpService* service_ = nullptr;
  Hooks hooks_;
  std::shared_ptr<MessageSchemas> schemas_;
  std::int64_t session_ = 0;
  std::size_t inFlight_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace mj
