#include "launch/LaunchSTManager.h"

#include <chrono>

#include "app/configs/BuildConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/network/MessageSchemas.h"
#include "launch/LaunchConfig.h"
#include "launch/LaunchLog.h"
#include "launch/LaunchUserDefaultManager.h"
#include "platform/crypto/Md5.h"
#include "platform/http/HttpRequest.h"
#include "platform/http/HttpService.h"
#include "platform/sproto/SprotoHost.h"

namespace mj {
namespace {

inline constexpr std::string_view kLaunchEventMessage = "launch_client_event";
inline constexpr std::int64_t kStnumberModulus = 100000000;

}  // namespace

LaunchSTManager::LaunchSTManager(LaunchUserDefaultManager& store, HttpService& service, Hooks hooks)
    : store_(&store), service_(&service), hooks_(std::move(hooks)) {}

LaunchSTManager::~LaunchSTManager() { *alive_ = false; }

std::int64_t LaunchSTManager::clientActivateTime() {
  const Value stored = store_->getValueForKey(kLuanchClientActivateTime);
  const std::int64_t known = stored.isNumber() ? stored.asInt() : 0;
  if (known != 0) return known;
  const std::int64_t now = hooks_.deviceTime ? hooks_.deviceTime() : 0;
  store_->setValueForKey(kLuanchClientActivateTime, Value(now));
  return now;
}

std::int64_t LaunchSTManager::nextStnumber() {
  const Value stored = store_->getValueForKey(kLuanchStnumber);
  const std::int64_t last = stored.isNumber() ? stored.asInt() : 0;
  const std::int64_t next = ((last % kStnumberModulus) + 1) % kStnumberModulus;
  store_->setValueForKey(kLuanchStnumber, Value(next));
  return next;
}

bool LaunchSTManager::stClientActivate() {
  return stLaunchEvent(LaunchEventId::kClientActivate, std::to_string(clientActivateTime()));
}

bool LaunchSTManager::stLaunchEvent(std::int64_t id, std::string_view label) {
  if (!schemas_) schemas_ = MessageSchemas::loadShipped();
  if (!schemas_->schema() || !schemas_->hasMessage(kLaunchEventMessage)) {
    print_launch("statistics: no schema of %s", kLaunchEventMessage);
    return false;
  }
  const std::string host = hooks_.host ? hooks_.host() : std::string();
  const int port = hooks_.port ? hooks_.port() : 0;
  if (host.empty() || port <= 0 || port > 65535) return false;

  const Value uid = store_->getValueForKey(kLuanchUid);
  const Value uuid = store_->getValueForKey(kLuanchUuid);
  const std::string version = hooks_.appVersion ? hooks_.appVersion() : std::string();
  const std::int64_t channel = hooks_.channel ? hooks_.channel() : 0;
  Value event = Value::map({{"id", id},
                            {"time", hooks_.deviceTime ? hooks_.deviceTime() : 0},
                            {"label", std::string(label)},
                            {"seq", nextStnumber()}});
  Value body = Value::map({{"uid", uid.isNumber() ? uid.asInt() : 0},
                           {"ver", version},
                           {"chn", channel},
                           {"events", Value::list({std::move(event)})},
                           {"uuid", uuid.isString() ? uuid.str() : std::string()}});
  sproto::Host encoder(schemas_->schema());
  std::string packed;
  if (!encoder.request(kLaunchEventMessage, body, ++session_, packed)) {
    print_launch("statistics: %s does not encode", kLaunchEventMessage);
    return false;
  }
  std::string signedBytes = packed + (hooks_.signSalt ? hooks_.signSalt() : std::string());
  auto request =
      HttpRequest::create(HttpMethod::Post, messageServerUrl(host, port, kMessageHttpPath, md5Hex(signedBytes)));
  request->setBody(std::move(packed));
  request->setResponseType(HttpResponseType::Binary);
  request->setTimeout(std::chrono::milliseconds(launchTimings().statisticsRequestMs));
  std::weak_ptr<bool> alive = alive_;
  request->setOnComplete([this, alive](HttpRequest&) {
    if (!alive.expired()) --inFlight_;
  });
  if (!request->send(*service_)) return false;
  ++inFlight_;
  return true;
}

}  // namespace mj
