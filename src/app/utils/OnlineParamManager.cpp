/*
 * Keeps the parameter set {time, params} in a user-data file and answers queries for plain values
 * and switches from it. init loads the file, then takes a set from the launch stage or asks the
 * service; a set accepted from either goes through saveParams, which updates the file's table and
 * drops the caches. Without debug overrides a query tries the entry for the current channel, then
 * the native configuration, then the built-in defaults. getValue stops after the first of these
 * and marks a miss with the text "null", which the other queries look for.
 */
#include "app/utils/OnlineParamManager.h"

#include "app/AppDecisions.h"
#include "app/GlobalMgr.h"
#include "app/configs/BuildConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/utils/AppToLaunch.h"
#include "app/utils/DeviceInputs.h"
#include "app/utils/Log.h"
#include "app/utils/MsgBus.h"
#include "app/utils/StoreSettings.h"
#include "app/utils/Stores.h"
#include "app/utils/UmengConfig.h"
#include "platform/http/HttpRequest.h"
#include "platform/http/HttpService.h"

namespace mj {
namespace {

// "No value at this level".
const Value& nullText() {
  static const Value kNull("null");
  return kNull;
}

// A server value that is itself the text "null" counts as missing too, so the query moves on to
// the next level.
bool isNullText(const Value& v) { return v.isString() && v.str() == "null"; }

}  // namespace

OnlineParamManager::~OnlineParamManager() = default;

// ---- start and parameter sets

void OnlineParamManager::init() {
  clearCaches();
  initGameState();
  // Read after initGameState, since it comes from the loaded file; 0 when the file holds no
  // numeric time. The launch stage and the service are both asked with it.
  const std::int64_t storedTime = getStoredTime();
  if (std::optional<LaunchOnlineParams> launch = AppToLaunch::getOnlineParam(storedTime)) {
    if (launch->params.isMap()) {
      saveParams(launch->time, std::move(launch->params));
      return;
    }
    print_app("OnlineParamManager: the launch stage's parameters are not a table; asking the service");
  }
  requestOnlineConfig(storedTime);
}

void OnlineParamManager::initGameState() {
  state_ = createUserDataState(store::kOnlineConfigFileName);
  std::optional<Value> loaded = state_->load();
  if (!loaded) {
    state_->keepDamagedFileAside();
    *file_ = Value::map();
    state_->delaySave(file_, kSaveDelay);
  } else {
    *file_ = std::move(*loaded);
  }
  initParams();
}

// The caches hold answers worked out from the previous paramsMap_, so they must go whenever it is
// replaced. Params that are not a table become an empty one, and lookups then fall through to the
// later levels.
void OnlineParamManager::initParams() {
  const Value& params = (*file_)["params"];
  paramsMap_ = params.isMap() ? params : Value::map();
  clearCaches();
}

void OnlineParamManager::clearCaches() {
  tmpValueMap_.clear();
  tmpNormalValueMap_.clear();
  tmpBoolValueMap_.clear();
  tmpPlainBoolValueMap_.clear();
}

std::int64_t OnlineParamManager::getStoredTime() const {
  const Value& t = (*file_)["time"];
  return t.isNumber() ? t.asInt() : 0;
}

// Both fields are set before initParams, which reads the params back out of the file's table. The
// new set therefore answers queries at once, while the write to disk follows after kSaveDelay. No
// event is posted here: a set taken over from the launch stage in init changes the values
// silently.
void OnlineParamManager::saveParams(std::int64_t time, Value params) {
  file_->set("time", time);
  file_->set("params", params.isMap() ? std::move(params) : Value::map());
  initParams();
  if (state_) state_->delaySave(file_, kSaveDelay);
  AppToLaunch::setValueForKey(kLuanchOnlineTime, Value(time));
}

// ---- the service exchange

bool OnlineParamManager::requestOnlineConfig(std::int64_t time) {
  const std::string url = paramServiceUrl(serverEndpoints(), getOSPlatformType(), time);
  auto request = HttpRequest::create(HttpMethod::Get, url);
  request->setRequestHeader("Content-type", "Content-Type=application/x-www-form-urlencoded");
  request->setResponseType(HttpResponseType::Text);
  request->setTimeout(inputs_.requestTimeout);
  // The request may finish after the manager is gone. It holds only a weak reference to the
  // manager's self_ holder, so a late completion finds it expired and returns without touching the
  // object.
  std::weak_ptr<OnlineParamManager*> self = self_;
  request->setOnComplete([self](HttpRequest& done) {
    const auto alive = self.lock();
    if (!alive) return;
    OnlineParamManager& mgr = **alive;
    --mgr.pendingRequests_;
    mgr.onAnswer(done.readyState(), done.status(), done.responseText());
  });
  HttpService& service = inputs_.http ? *inputs_.http : HttpService::shared();
  if (service.send(request)) {
    ++pendingRequests_;
  } else {
    print_app("OnlineParamManager: the parameter request could not be sent");
  }
  return true;
}

void OnlineParamManager::onAnswer(int readyState, int status, std::string_view body) {
  try {
    if (readyState != HttpRequest::kDone || status < 200 || status > 206) {
      print_app("Error:statusCode %d readyState %d", status, readyState);
      responseOnlineConfig(Value());
      return;
    }
    std::string error;
    std::optional<Value> answer = Value::parseJson(body, &error);
    if (!answer) {
      print_app("OnlineParamManager: the parameter answer is not JSON (%s)", error);
      responseOnlineConfig(Value());
      return;
    }
    // The try block also covers the save and the event's handlers, which run inside this call. An
    // exception from a handler is logged below as a failed answer, though the new set is already
    // in force by then.
    responseOnlineConfig(*answer);
  } catch (const std::exception& e) {
    print_app("OnlineParamManager: the parameter answer failed: %s", std::string_view(e.what()));
    responseOnlineConfig(Value());
  }
}

void OnlineParamManager::responseOnlineConfig(const Value& answer) {
  if (answer.isAbsent()) return;
  if (!answer.isMap()) {
    print_app("OnlineParamManager: refused a parameter answer that is not an object");
    return;
  }
  const Value& code = answer["code"];
  if (!code.isNumber() || code.asDouble() != 200.0) {
    // 201: nothing changed. Any other code: the set in force stays for the run.
    print_app("OnlineParamManager: parameter answer with code %s, parameters unchanged", code.toString());
    return;
  }
  const Value& time = answer["time"];
  if (time.isAbsent()) {
    print_app("OnlineParamManager: parameter answer without a time ignored");
    return;
  }
  const Value& params = answer["params"];
  if (!time.isNumber() || (!params.isAbsent() && !params.isMap())) {
    print_app("OnlineParamManager: refused a malformed parameter answer (time or params of the wrong kind)");
    return;
  }
  // An accepted answer without params empties the set: each key then falls back to the native
  // configuration or its default.
  saveParams(time.asInt(), params.isAbsent() ? Value::map() : params);
  // Sent after the save, so a handler that queries a parameter reads the new set.
  sendMsg(kEventResponseOnlineConfig, Value::map({{"code", 200}}));
}

// ---- queries

std::int64_t OnlineParamManager::channelId() const {
  if (!inputs_.releaseBuild) {
    if (const auto& data = RZData()) {
      // Only a positive debug channel replaces the real one; 0, which also stands for a missing
      // entry, falls through to the device's channel.
      const std::int64_t debugChannel = (*data)[kDebugChannelId].asInt(0);
      if (debugChannel > 0) return debugChannel;
    }
  }
  return inputs_.channelId ? inputs_.channelId() : deviceChannelId();
}

const std::string& OnlineParamManager::versionCodeText() {
  if (!versionCodeText_) {
    versionCodeText_ = std::to_string(inputs_.versionCode ? inputs_.versionCode() : deviceVersionCode());
  }
  return *versionCodeText_;
}

std::optional<std::string> OnlineParamManager::nativeConfig(std::string_view key) const {
  std::optional<std::string> v = inputs_.configString ? inputs_.configString(key) : deviceConfigString(key);
  if (v && *v == "null") return std::nullopt;
  return v;
}

const std::string& OnlineParamManager::getOSPlatformType() {
  if (!osPlatformType_) {
    osPlatformType_ = osPlatformTypeFor(inputs_.targetPlatform ? inputs_.targetPlatform() : deviceTargetPlatform());
  }
  return *osPlatformType_;
}

// The reference points into the cache and ends at the next clearCaches, so it must not be kept
// across a new parameter set. A miss is cached as well. The channel is looked up only on the first
// query of a key, so a debug channel changed later does not show for that key until the caches are
// cleared.
const Value& OnlineParamManager::getValue(std::string_view key) {
  if (auto it = tmpValueMap_.find(key); it != tmpValueMap_.end()) return it->second;
  Value result = nullText();
  const Value& entry = paramsMap_[key];
  if (!entry.isAbsent()) {
    Value found = getValueWithChannelId(entry, channelId());
    if (!found.isAbsent()) result = std::move(found);
  }
  return tmpValueMap_.emplace(std::string(key), std::move(result)).first->second;
}

bool OnlineParamManager::debugOverridesOn() const {
  if (inputs_.releaseBuild) return false;
  const auto& data = RZData();
  return data && (*data)[kDebugOlineParamOpen].truthy();
}

Value OnlineParamManager::getTestValue(std::string_view key) const {
  if (!debugOverridesOn()) return Value();
  const Value& stored = (*RZData())[kDebugOlineParamConfig][key];
  // With overrides on, a key without a stored override gets its built-in default here, ahead of
  // any server value. The result is absent, and the normal levels are tried, only when the key has
  // no default either.
  return stored.isAbsent() ? ConfigDefaultValueMap()[key] : stored;
}

Value OnlineParamManager::getNormalValue(std::string_view key) {
  // Asked before the cache and never stored in it, so switching the overrides on or off takes
  // effect at the next query.
  if (debugOverridesOn()) {
    if (Value test = getTestValue(key); !test.isAbsent()) return test;
  }
  if (auto it = tmpNormalValueMap_.find(key); it != tmpNormalValueMap_.end()) {
    return isNullText(it->second) ? ConfigDefaultValueMap()[key] : it->second;
  }
  Value v = getValue(key);
  if (isNullText(v)) {
    if (std::optional<std::string> native = nativeConfig(key)) v = std::move(*native);
  }
  // A miss is cached as "null" rather than as the default, which is looked up again at each query.
  const Value& cached = tmpNormalValueMap_.emplace(std::string(key), std::move(v)).first->second;
  return isNullText(cached) ? ConfigDefaultValueMap()[key] : cached;
}

bool OnlineParamManager::defaultAsBool(std::string_view key) {
  const Value& def = ConfigDefaultValueMap()[key];
  return def.isBool() ? def.asBool() : def.truthy();
}

std::optional<bool> OnlineParamManager::switchFromServerValue(const Value& v) {
  // The service sends texts; a boolean it sends stands for itself, and a number for the list of
  // its digits (0 every version, -1 none).
  if (v.isString()) return isContainValue(std::string_view(v.str()), versionCodeText());
  if (v.isBool()) return v.asBool();
  if (v.isNumber()) return isContainValue(std::string_view(v.toString()), versionCodeText());
  print_app("OnlineParamManager: a switch's server value is neither text, number nor boolean");
  // This false is an answer, not a miss: neither the native configuration nor the default is asked
  // afterwards.
  return false;
}

// Reads a server text as a list of version codes. For version 105, "103,105" gives true and
// "-1,105" gives false. The text "1" is true only for version 1 here, while getBoolValue takes it
// as a plain true. Debug overrides are read as plain booleans in both.
bool OnlineParamManager::getBoolValueWithVersionCode(std::string_view key) {
  if (debugOverridesOn()) {
    if (Value test = getTestValue(key); !test.isAbsent()) return boolWithString(test);
  }
  if (auto it = tmpBoolValueMap_.find(key); it != tmpBoolValueMap_.end()) {
    return it->second ? *it->second : defaultAsBool(key);
  }
  std::optional<bool> answer;
  if (const Value& server = getValue(key); !isNullText(server)) {
    answer = switchFromServerValue(server);
  } else if (std::optional<std::string> native = nativeConfig(key)) {
    // The native configuration is a plain text, not a version-code list.
    answer = boolWithString(Value(*native));
  }
  // An empty optional records that neither the server nor the native configuration had the key,
  // which sends later queries straight to the default.
  tmpBoolValueMap_.emplace(std::string(key), answer);
  return answer ? *answer : defaultAsBool(key);
}

// Keeps its own cache, because one key can give different answers here and in
// getBoolValueWithVersionCode.
bool OnlineParamManager::getBoolValue(std::string_view key) {
  if (debugOverridesOn()) {
    if (Value test = getTestValue(key); !test.isAbsent()) return boolWithString(test);
  }
  if (auto it = tmpPlainBoolValueMap_.find(key); it != tmpPlainBoolValueMap_.end()) {
    return it->second ? *it->second : defaultAsBool(key);
  }
  std::optional<bool> answer;
  if (const Value& server = getValue(key); !isNullText(server)) {
    answer = boolWithString(server);
  } else if (std::optional<std::string> native = nativeConfig(key)) {
    answer = boolWithString(Value(*native));
  }
  tmpPlainBoolValueMap_.emplace(std::string(key), answer);
  return answer ? *answer : defaultAsBool(key);
}

// ---- list rules

bool OnlineParamManager::isContainValue(std::string_view list, std::string_view id) {
  if (list.empty() || list == "-1") return false;
  if (list == "0") return true;
  bool first = true;
  bool excluding = false;
  std::size_t start = 0;
  while (start <= list.size()) {
    const std::size_t comma = list.find(',', start);
    const std::size_t end = comma == std::string_view::npos ? list.size() : comma;
    const std::string_view item = list.substr(start, end - start);
    if (first) {
      first = false;
      if (item == "-1") {
        excluding = true;
      } else if (item == id) {
        return true;
      }
    } else if (item == id) {
      return !excluding;
    }
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return excluding;
}

// A list that is not text holds nothing, so a number 0 does not mean every id here.
bool OnlineParamManager::isContainValue(const Value& list, std::string_view id) {
  return list.isString() && isContainValue(std::string_view(list.str()), id);
}

// The keys of an entry are channel lists. A list that names the channel wins, then the first
// exclusion list that lets it through, then the "0" entry. With {"0": a, "-1,7": b, "7,9": c},
// channel 9 gets c although "-1,7" admits it too, and channel 8 gets b. Without the "7,9" key,
// channel 7 would get a.
Value OnlineParamManager::getValueWithChannelId(const Value& entry, std::int64_t channelId) {
  if (!entry.isMap()) {
    printError("Error: OnlineParamManager:getValueWithChannelId: the channel entry is not a table but %s",
               entry.toString());
    return Value();
  }
  const std::string id = std::to_string(channelId);
  const Value* fallback = nullptr;
  const Value* excludingMatch = nullptr;
  for (const auto& [list, value] : entry.entries()) {
    if (list == "0") {
      fallback = &value;
    } else if (isContainValue(std::string_view(list), id)) {
      // An exclusion match is only remembered, because a list naming the channel may still follow
      // in the walk.
      if (list.rfind("-1,", 0) != 0) return value;
      if (!excludingMatch) excludingMatch = &value;
    }
  }
  if (excludingMatch) return *excludingMatch;
  return fallback ? *fallback : Value();
}

// Only the number 1 and these exact spellings are true; "yes", "2" or "tRUE" give false, as does a
// value of another kind.
bool OnlineParamManager::boolWithString(const Value& value) {
  if (value.isBool()) return value.asBool();
  if (value.isNumber()) return value.asDouble() == 1.0;
  if (!value.isString()) return false;
  const std::string& s = value.str();
  return s == "true" || s == "t" || s == "True" || s == "T" || s == "TRUE" || s == "1";
}

MJ_DEFINE_MANAGER(OnlineParamManager)

OnlineParamManager& gOnlineParamMgr() { return gMgr().getOnlineParamManager(); }
// A second name for the same registered manager, so both accessors share one parameter set and its
// caches.
OnlineParamManager& gParamsManager() { return gMgr().getOnlineParamManager(); }

}  // namespace mj
