#pragma once
// LaunchOnlineParamManager: the launcher's own request to the online-parameter service, made
// while the logo shows with the time stored under kLuanchOnlineTime, and what it answered.
//
// After code 200 with a time: the answer's "params" (an empty object when absent) and "time".
// After code 201: no parameter set, and the answer's time (the time asked with when the answer
// has none). After a failed request or any other answer: neither. The app's online parameters
// take the set through the launcher seam (AppToLaunch::getOnlineParam).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/value/Value.h"

namespace mj {

class HttpRequest;
class HttpService;
class LaunchUserDefaultManager;

class LaunchOnlineParamManager {
 public:
  struct Params {
    std::optional<std::int64_t> time;
    Value params;  // absent when there is no parameter set
  };

  // `store` must outlive the manager.
  explicit LaunchOnlineParamManager(LaunchUserDefaultManager& store) : store_(&store) {}
  ~LaunchOnlineParamManager();
  LaunchOnlineParamManager(const LaunchOnlineParamManager&) = delete;
  LaunchOnlineParamManager& operator=(const LaunchOnlineParamManager&) = delete;

  // GET "http://<host>/client_parameter?type=<platformType>&time=<stored time>"; `done` runs
  // once the answer has been taken (or the request failed). False when it could not be sent.
  bool requestParams(HttpService& service, std::string_view host, std::string_view platformType,
                     std::function<void()> done = {});
  // Takes one answer of the service: `status` 0 for none, `body` its text.
  void onAnswer(int status, std::string_view body, std::int64_t askedTime);

  Params getParams() const { return {time_, params_}; }
  // Keeps both for getParams and stores the time under kLuanchOnlineTime.
  void saveParams(std::int64_t time, Value params);
  bool isRequesting() const { return request_ != nullptr; }

 private:
  LaunchUserDefaultManager* store_ = nullptr;
  std::optional<std::int64_t> time_;
  Value params_;
  std::shared_ptr<HttpRequest> request_;
};

}  // namespace mj
