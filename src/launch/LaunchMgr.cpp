#include "launch/LaunchMgr.h"

#include <ctime>

#include "app/AppDecisions.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/utils/AppToLaunch.h"
#include "app/utils/bridge/AppMiddleMgr.h"
#include "launch/LaunchConfig.h"
#include "launch/LaunchLog.h"
#include "launch/LaunchOnlineParamManager.h"
#include "launch/LaunchRegengUpdater.h"
#include "launch/LaunchSTManager.h"
#include "launch/LaunchUpdateManager.h"
#include "launch/LaunchUserDefaultManager.h"
#include "platform/http/HttpService.h"

namespace mj {

LaunchMgr::LaunchMgr() { build(); }
LaunchMgr::~LaunchMgr() = default;

void LaunchMgr::build() {
  service_ = options_.service ? options_.service : &HttpService::shared();
  updater_.reset();
  st_.reset();
  update_.reset();
  params_.reset();
  middle_.reset();
  store_ = std::make_unique<LaunchUserDefaultManager>();
  middle_ = std::make_unique<LaunchMiddleMgr>(options_.bridge, *store_, kIsDebug);
  params_ = std::make_unique<LaunchOnlineParamManager>(*store_);

  LaunchUpdateManager::Hooks u;
  u.service = service_;
  u.host = [] { return launchEndpoints().LaunchVersionHttpUrl; };
  u.platform = [this] { return middle_->platformName(); };
  u.channel = [this] { return middle_->device_getChannelId(); };
  u.appVersion = [this] { return middle_->device_getVersion(); };
  u.resVersion = [this] { return regeng_.getResVersion(); };
  u.holdBack = [this] {
    if (!kIsDebug) return 0.0;
    const Value v = store_->getValueForKey(kDebugGetVersionDuration);
    return v.isNumber() ? v.asDouble() : 0.0;
  };
  u.scheduler = options_.scheduler;
  update_ = std::make_unique<LaunchUpdateManager>(std::move(u));

  LaunchSTManager::Hooks s;
  s.deviceTime = options_.deviceTime ? options_.deviceTime
                                     : std::function<std::int64_t()>([] { return std::int64_t(std::time(nullptr)); });
  s.appVersion = [this] { return middle_->device_getVersion(); };
  s.channel = [this] { return middle_->device_getChannelId(); };
  s.host = [] { return launchEndpoints().LaunchLogHttpIp; };
  s.port = [] { return launchEndpoints().LaunchLogHttpPort; };
  s.signSalt = [] { return deploymentSettings().httpSignSalt; };
  st_ = std::make_unique<LaunchSTManager>(*store_, *service_, std::move(s));
}

LaunchRegengManager::BootResult LaunchMgr::init(Options options) {
  options_ = std::move(options);
  build();
  store_->init(options_.writablePath);
  applySavedEndpoints();
  regeng_.setWritablePath(options_.writablePath);
  const std::int64_t shipped = options_.shippedResVersion > 0 ? options_.shippedResVersion : kShippedResVersion;
  LaunchRegengManager::BootResult boot = regeng_.boot(middle_->device_getVersion(), shipped);
  if (options_.files) regeng_.applySearchPaths(*options_.files);
  bindSeam();
  initialized_ = true;
  print_launch("launcher ready: app %s, resource version %d", middle_->device_getVersion(), regeng_.getResVersion());
  return boot;
}

void LaunchMgr::reset() {
  bindLaunchStage({});
  options_ = Options{};
  regeng_ = LaunchRegengManager{};
  build();
  initialized_ = false;
}

void LaunchMgr::applySavedEndpoints() {
  LaunchEndpoints& e = launchEndpoints();
  const Value& data = *store_->data();
  if (const Value& ip = data[kLaunchLogHttpIp]; ip.isString() && !ip.str().empty()) e.LaunchLogHttpIp = ip.str();
  if (const Value& port = data[kLaunchLogHttpPort]; port.isInt() && port.asInt() > 0 && port.asInt() <= 65535) {
    e.LaunchLogHttpPort = static_cast<int>(port.asInt());
  }
  if (const Value& url = data[kLaunchParamHttpUrl]; url.isString() && !url.str().empty()) {
    e.LaunchParamHttpUrl = url.str();
  }
}

void LaunchMgr::bindSeam() {
  LaunchStageHooks h;
  h.requestVersion = [this](bool isAuto) { update_->requestVersion(isAuto); };
  h.setValueForKey = [this](std::string_view key, const Value& value) { store_->setValueForKey(key, value); };
  h.getValueForKey = [this](std::string_view key) { return store_->getValueForKey(key); };
  h.onlineParamTime = [this] { return params_->getParams().time; };
  h.onlineParams = [this] { return params_->getParams().params; };
  bindLaunchStage(std::move(h));
}

std::shared_ptr<LaunchRegengUpdater> LaunchMgr::startRegengUpdate(std::int64_t resVersion) {
  if (updater_ && updater_->target().resVersion == resVersion &&
      updater_->state() != LaunchRegengUpdater::State::kFailed) {
    return updater_;
  }
  LaunchRegengUpdater::Target target;
  target.appVersion = middle_->device_getVersion();
  target.resVersion = resVersion;
  target.baseUrl = regengBaseUrl(launchEndpoints().LaunchResHttpUrl, target.appVersion, resVersion);
  LaunchRegengUpdater::DebugOptions debug;
  debug.enabled = kIsDebug;
  if (kIsDebug) {
    debug.failIndex1 = store_->getValueForKey(kDebugDownloadFailIndex1).asInt(-1);
    debug.failIndex2 = store_->getValueForKey(kDebugDownloadFailIndex2).asInt(-1);
    debug.minDownloadDuration = store_->getValueForKey(kDebugMinDownloadDuration).asDouble(0.0);
  }
  updater_ = LaunchRegengUpdater::create(regeng_, *service_, std::move(target), debug, options_.scheduler);
  updater_->start();
  return updater_;
}

std::string LaunchMgr::platformType() const { return osPlatformTypeFor(currentPlatformName()); }

LaunchMgr& gLaunchMgr() {
  static LaunchMgr mgr;
  return mgr;
}

std::int64_t kResVersion() { return gLaunchMgr().getRegengManager().getResVersion(); }

}  // namespace mj
