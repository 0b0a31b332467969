#include "launch/LaunchOnlineParamManager.h"

#include <chrono>

#include "app/configs/SettingKeyConfig.h"
#include "launch/LaunchConfig.h"
#include "launch/LaunchLog.h"
#include "launch/LaunchUserDefaultManager.h"
#include "platform/http/HttpRequest.h"
#include "platform/http/HttpService.h"

namespace mj {

LaunchOnlineParamManager::~LaunchOnlineParamManager() {
  if (request_) request_->abort();
}

bool LaunchOnlineParamManager::requestParams(HttpService& service, std::string_view host, std::string_view platformType,
                                             std::function<void()> done) {
  if (request_) return true;
  const Value stored = store_->getValueForKey(kLuanchOnlineTime);
  const std::int64_t time = stored.isNumber() ? stored.asInt() : 0;
  request_ = HttpRequest::create(HttpMethod::Get, launchParamServiceUrl(host, platformType, time));
  request_->setRequestHeader("Content-type", "Content-Type=application/x-www-form-urlencoded");
  request_->setResponseType(HttpResponseType::Text);
  request_->setTimeout(std::chrono::milliseconds(launchTimings().paramRequestMs));
  request_->setOnComplete([this, time, done = std::move(done)](HttpRequest& finished) {
    // The request is held until here; the manager aborts it when it goes first.
    const std::shared_ptr<HttpRequest> keep = std::move(request_);
    onAnswer(finished.succeeded() ? finished.status() : 0, finished.responseText(), time);
    if (done) done();
  });
  if (!request_->send(service)) {
    request_.reset();
    return false;
  }
  return true;
}

void LaunchOnlineParamManager::onAnswer(int status, std::string_view body, std::int64_t askedTime) {
  if (status < 200 || status > 206) {
    print_launch("online parameters: no answer (status %d)", status);
    return;
  }
  std::optional<Value> answer = Value::parseJson(body);
  if (!answer || !answer->isMap()) {
    print_launch("online parameters: the answer is not a JSON object");
    return;
  }
  const Value& code = (*answer)["code"];
  const Value& time = (*answer)["time"];
  if (code == Value(200) && time.isNumber()) {
    const Value& params = (*answer)["params"];
    saveParams(time.asInt(), params.isMap() ? params : Value::map());
  } else if (code == Value(201)) {
    time_ = time.isNumber() ? time.asInt() : askedTime;
    params_ = Value();
  }
}

void LaunchOnlineParamManager::saveParams(std::int64_t time, Value params) {
  time_ = time;
  params_ = std::move(params);
  store_->setValueForKey(kLuanchOnlineTime, Value(time));
}

}  // namespace mj
