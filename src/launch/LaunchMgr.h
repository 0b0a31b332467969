#pragma once
// gLaunchMgr(): the launch stage's managers, one set per process.
//
//   gLaunchMgr().getUserDefaultManager()   the launcher's store (LaunchUserDefaultManager)
//   gLaunchMgr().getRegengManager()        the hot-update folder and kResVersion
//   gLaunchMgr().getOnlineParamManager()   the launcher's online parameters
//   gLaunchMgr().getUpdateManager()        the version check (requestVersion)
//   gLaunchMgr().getSTManager()            the launch statistics
//   gLaunchMgr().getMiddleMgr()            the launcher's device questions
//   gLaunchMgr().getRegengUpdater()        the hot update under way or finished (may be null)
//
// init() opens the store, puts the saved log and parameter endpoints in force, runs the boot
// rule of the hot-update folder and binds the launcher seam (AppToLaunch). Before init the
// getters give managers that keep nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/utils/DelayScheduler.h"
#include "launch/LaunchMiddleMgr.h"
#include "launch/LaunchRegengManager.h"

namespace eng {
class FileUtils;
}

namespace mj {

class HttpService;
class LaunchOnlineParamManager;
class LaunchRegengUpdater;
class LaunchSTManager;
class LaunchUpdateManager;
class LaunchUserDefaultManager;

class LaunchMgr {
 public:
  struct Options {
    std::string writablePath;        // ends in "/"
    HttpService* service = nullptr;  // null: the shared service the frame loop polls
    LaunchMiddleMgr::Hooks bridge = LaunchMiddleMgr::deviceBridgeHooks();
    std::shared_ptr<DelayScheduler> scheduler;  // the debug waits; null: none
    std::function<std::int64_t()> deviceTime;   // seconds; null: the system clock
    std::int64_t shippedResVersion = 0;         // 0: the build's kShippedResVersion
    eng::FileUtils* files = nullptr;            // where the hot-update folder goes in front (null: none)
  };

  LaunchMgr();
  ~LaunchMgr();
  LaunchMgr(const LaunchMgr&) = delete;
  LaunchMgr& operator=(const LaunchMgr&) = delete;

  LaunchRegengManager::BootResult init(Options options);
  bool isInitialized() const { return initialized_; }
  // Back to the state before init (tests); the seam is unbound.
  void reset();

  LaunchUserDefaultManager& getUserDefaultManager() { return *store_; }
  LaunchRegengManager& getRegengManager() { return regeng_; }
  LaunchOnlineParamManager& getOnlineParamManager() { return *params_; }
  LaunchUpdateManager& getUpdateManager() { return *update_; }
  LaunchSTManager& getSTManager() { return *st_; }
  LaunchMiddleMgr& getMiddleMgr() { return *middle_; }
  HttpService& httpService() { return *service_; }

  // The hot update of `resVersion` from the configured resource server, started; the one under
  // way when it targets the same version.
  std::shared_ptr<LaunchRegengUpdater> startRegengUpdate(std::int64_t resVersion);
  const std::shared_ptr<LaunchRegengUpdater>& getRegengUpdater() const { return updater_; }

  // The platform type sent to the parameter service: "1" on Android and Windows, else "2".
  std::string platformType() const;

 private:
  void build();
  void bindSeam();
  void applySavedEndpoints();

  Options options_;
  HttpService* service_ = nullptr;
  std::unique_ptr<LaunchUserDefaultManager> store_;
  LaunchRegengManager regeng_;
  std::unique_ptr<LaunchOnlineParamManager> params_;
  std::unique_ptr<LaunchUpdateManager> update_;
  std::unique_ptr<LaunchSTManager> st_;
  std::unique_ptr<LaunchMiddleMgr> middle_;
  std::shared_ptr<LaunchRegengUpdater> updater_;
  bool initialized_ = false;
};

LaunchMgr& gLaunchMgr();

// kResVersion: the resource version in use (the shipped one, raised by an installed hot update).
std::int64_t kResVersion();

}  // namespace mj
