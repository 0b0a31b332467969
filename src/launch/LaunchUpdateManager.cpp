#include "launch/LaunchUpdateManager.h"

#include <chrono>

#include "app/utils/LaunchMsgBus.h"
#include "launch/LaunchConfig.h"
#include "launch/LaunchEvents.h"
#include "launch/LaunchLog.h"
#include "platform/http/HttpRequest.h"
#include "platform/http/HttpService.h"

namespace mj {

bool isDownloadAddress(std::string_view url) {
  if (!url.starts_with("http://") && !url.starts_with("https://")) return false;
  if (url.size() > 2048) return false;
  for (unsigned char c : url) {
    if (c <= 0x20 || c == 0x7f) return false;
  }
  return url.size() > (url.starts_with("https://") ? 8u : 7u);
}

Value VersionAnswer::toValue() const {
  Value v = Value::map({{"code", code}, {"isAuto", isAuto}});
  if (app) {
    v.set("appUpdate",
          Value::map({{"version", app->version}, {"url", app->url}, {"force", app->force}, {"desc", app->desc}}));
  }
  if (res)
    v.set("resUpdate", Value::map({{"resVersion", res->resVersion}, {"force", res->force}, {"desc", res->desc}}));
  return v;
}

VersionAnswer parseVersionAnswer(int status, std::string_view body, std::string_view runningAppVersion,
                                 std::int64_t currentResVersion) {
  VersionAnswer out;
  if (status < 200 || status > 206) return out;
  std::optional<Value> answer = Value::parseJson(body);
  if (!answer || !answer->isMap()) return out;
  const Value& code = (*answer)["code"];
  if (!code.isInt()) return out;
  out.code = static_cast<int>(code.asInt());
  if (out.code != 200) return out;
  const Value& params = (*answer)["params"];
  if (!params.isMap()) return out;
  auto text = [&params](std::string_view key) {
    const Value& v = params[key];
    return v.isString() ? v.str() : std::string();
  };
  auto flag = [&params](std::string_view key) {
    const Value& v = params[key];
    return v.isBool() && v.asBool();
  };
  const std::string appVersion = text("appVersion");
  const std::string appUrl = text("appUrl");
  if (!appVersion.empty() && appVersion != runningAppVersion && isDownloadAddress(appUrl)) {
    out.app = AppUpdateInfo{appVersion, appUrl, flag("appForce"), text("appDesc")};
  }
  const Value& resVersion = params["resVersion"];
  if (resVersion.isInt() && resVersion.asInt() > currentResVersion) {
    out.res = ResUpdateInfo{resVersion.asInt(), flag("resForce"), text("resDesc")};
  }
  return out;
}

LaunchUpdateManager::~LaunchUpdateManager() {
  *alive_ = false;
  if (request_) request_->abort();
}

void LaunchUpdateManager::requestVersion(bool isAuto) {
  isAuto_ = isAuto;
  if (isRequesting()) return;
  if (!hooks_.service || !hooks_.host) {
    deliver(VersionAnswer{0, isAuto_, std::nullopt, std::nullopt});
    return;
  }
  const std::string appVersion = hooks_.appVersion ? hooks_.appVersion() : std::string();
  const std::string url = versionServiceUrl(hooks_.host(), hooks_.platform ? hooks_.platform() : std::string(),
                                            hooks_.channel ? hooks_.channel() : 0, appVersion);
  request_ = HttpRequest::create(HttpMethod::Get, url);
  request_->setResponseType(HttpResponseType::Text);
  request_->setTimeout(std::chrono::milliseconds(launchTimings().versionRequestMs));
  request_->setOnComplete([this, appVersion](HttpRequest& done) {
    const std::shared_ptr<HttpRequest> keep = std::move(request_);
    const std::int64_t res = hooks_.resVersion ? hooks_.resVersion() : 0;
    VersionAnswer answer =
        parseVersionAnswer(done.succeeded() ? done.status() : 0, done.responseText(), appVersion, res);
    const double hold = hooks_.holdBack ? hooks_.holdBack() : 0.0;
    if (hold > 0.0 && hooks_.scheduler) {
      holding_ = true;
      std::weak_ptr<bool> alive = alive_;
      hooks_.scheduler->scheduleOnce(hold, [this, alive, answer] {
        if (alive.expired()) return;
        holding_ = false;
        deliver(answer);
      });
      return;
    }
    deliver(std::move(answer));
  });
  print_launch("version check (%s)", isAuto_ ? "automatic" : "asked for");
  if (!request_->send(*hooks_.service)) {
    request_.reset();
    deliver(VersionAnswer{0, isAuto_, std::nullopt, std::nullopt});
  }
}

void LaunchUpdateManager::deliver(VersionAnswer answer) {
  answer.isAuto = isAuto_;
  lastAnswer_ = answer;
  print_launch("version answer: code %d, app update %s, resource update %s", answer.code,
               answer.app ? answer.app->version : std::string("none"),
               answer.res ? std::to_string(answer.res->resVersion) : std::string("none"));
  sendLaunchMsg(kLaunchResponseCheckUpdateEvent, answer.toValue());
}

}  // namespace mj
