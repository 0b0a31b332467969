#pragma once
// Fixtures of the online-parameter tests: a manager with a fixed channel, version code and
// native configuration, and a stand-in for the launch stage that records what the app wrote in
// its store.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/utils/AppToLaunch.h"
#include "app/utils/OnlineParamManager.h"

namespace mj::testing {

struct ParamsDevice {
  std::int64_t channel = 1;
  std::int64_t versionCode = 20501;
  std::string platform = "linux";
  std::map<std::string, std::string, std::less<>> native;
  int nativeAsked = 0;

  OnlineParamManager::Inputs inputs(bool releaseBuild = false, HttpService* http = nullptr) {
    OnlineParamManager::Inputs in;
    in.channelId = [this] { return channel; };
    in.versionCode = [this] { return versionCode; };
    in.targetPlatform = [this] { return platform; };
    in.configString = [this](std::string_view key) -> std::optional<std::string> {
      ++nativeAsked;
      auto it = native.find(key);
      if (it == native.end()) return std::string("null");
      return it->second;
    };
    in.releaseBuild = releaseBuild;
    in.http = http;
    return in;
  }
};

// The launch stage as the app sees it through AppToLaunch; unbound again when it goes.
struct FakeLaunchStage {
  std::optional<std::int64_t> paramTime;
  Value params;
  std::map<std::string, Value, std::less<>> store;

  FakeLaunchStage() {
    LaunchStageHooks h;
    h.onlineParamTime = [this] { return paramTime; };
    h.onlineParams = [this] { return params; };
    h.setValueForKey = [this](std::string_view key, const Value& v) { store[std::string(key)] = v; };
    h.getValueForKey = [this](std::string_view key) {
      auto it = store.find(key);
      return it == store.end() ? Value() : it->second;
    };
    bindLaunchStage(std::move(h));
  }
  ~FakeLaunchStage() { bindLaunchStage({}); }
  FakeLaunchStage(const FakeLaunchStage&) = delete;
  FakeLaunchStage& operator=(const FakeLaunchStage&) = delete;
};

}  // namespace mj::testing
