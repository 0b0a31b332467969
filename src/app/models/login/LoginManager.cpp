#include "app/models/login/LoginManager.h"

#include <charconv>

#include "app/GlobalMgr.h"
#include "app/configs/EventConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/account/AccountLinks.h"
#include "app/models/account/AccountNames.h"
#include "app/models/title/TitleManager.h"
#include "app/models/user/UserManager.h"
#include "app/models/vip/VipManager.h"
#include "app/network/HttpClient.h"
#include "app/network/NetCode.h"
#include "app/network/Requests.h"
#include "app/network/SocketClient.h"
#include "app/utils/AccountCopy.h"
#include "app/utils/Log.h"
#include "app/utils/RZTime.h"
#include "app/utils/Stores.h"
#include "app/utils/UmengConfig.h"

namespace mj {

MJ_DEFINE_MANAGER(LoginManager)

namespace {

// Keys of a login answer that are credentials: kept in the player store, never posted or logged.
constexpr std::string_view kAnswerPassword = "password";
constexpr std::string_view kAnswerToken = "token";

std::string_view kindName(int kind) {
  switch (kind) {
    case 0: return "login";
    case 1: return "register";
    default: return "uuid binding";
  }
}

void keepSecret(const std::string& text) {
  if (!text.empty()) log::addSecret(text);
}

}  // namespace

LoginManager::~LoginManager() {
  // The scheduler the timers were put on, not the links: at the end of the run the links may
  // already be gone when the managers go.
  if (!timerScheduler_) return;
  if (reconnectTimer_ != eng::kInvalidTimer) timerScheduler_->unschedule(reconnectTimer_);
  if (connectRetry_ != eng::kInvalidTimer) timerScheduler_->unschedule(connectRetry_);
}

void LoginManager::init() {
  ManagerBase::init();
  // The socket client reads the flag when it reports a close or a failed connect.
  accountLinks().socket().setLoginProbe([weak = weak_from_this()] {
    auto self = weak.lock();
    return self && self->isLogin_;
  });
}

void LoginManager::clear() {
  cancelReconnectTimer();
  cancelConnectRetry();
  cancelEntry();
  if (httpSend_) httpSend_->cancel();
  httpSend_.reset();
  ManagerBase::clear();
}

std::string LoginManager::deviceUuid() const {
  const AccountLinks& links = accountLinks();
  if (!links.releaseBuild) {
    const Value test = getValue(kTestUuid);
    if (test.isString() && !test.str().empty()) return test.str();
  }
  return askLink(links.deviceUdid, std::string());
}

bool LoginManager::quickLoginRegister() {
  const std::int64_t uid = getValue(kUid).asInt(0);
  const Value storedUuid = getValue(kUuid);
  const std::string uuid = deviceUuid();
  if (uid != 0 && storedUuid.isString() && storedUuid.str() == uuid) {
    // A store of an older version holds the password itself: it is used for this one login,
    // whose answer leaves the token in its place.
    const std::string legacyPassword = getValue(kPassword).asString();
    if (!legacyPassword.empty()) return requestLogin(uid, legacyPassword, true);
    return requestTokenLogin(uid, getValue(kToken).asString());
  }
  // The account stays with the device when only its id changed (a new id scheme of the
  // system, say): the server moves the account to the new id instead of a new account being
  // made and the old one lost.
  if (uid != 0 && storedUuid.isString() && !storedUuid.str().empty()) {
    return requestUuidBanding(uid, storedUuid.str());
  }
  return requestRegister();
}

bool LoginManager::requestRegister() {
  const AccountLinks& links = accountLinks();
  Value data = Value::map({{"udid", deviceUuid()},
                           {"channel", askLink(links.channelId, std::int64_t{0})},
                           {"platform", askLink(links.osPlatformType, std::string())},
                           {"appVer", askLink(links.appVersion, std::string())},
                           {"deviceName", askLink(links.deviceName, std::string())}});
  const Value nickname = getValue(kNickname);
  if (nickname.isString()) data.set("nickname", nickname);
  const Value sex = getValue(kSex);
  if (sex.isInt()) data.set("sex", sex);
  return sendHttp(HttpKind::Register, std::move(data), false);
}

namespace {

// A login request of `uid` with one credential: {"password", ...} or {"token", ...}.
Value loginData(std::int64_t uid, std::string_view credentialKey, const std::string& credential, std::string udid) {
  const AccountLinks& links = accountLinks();
  keepSecret(credential);
  Value data = Value::map({{"uid", uid},
                           {"udid", std::move(udid)},
                           {"channel", askLink(links.channelId, std::int64_t{0})},
                           {"platform", askLink(links.osPlatformType, std::string())},
                           {"appVer", askLink(links.appVersion, std::string())},
                           {"deviceName", askLink(links.deviceName, std::string())}});
  data.set(credentialKey, credential);
  return data;
}

}  // namespace

bool LoginManager::requestLogin(std::int64_t uid, const std::string& password, bool enableRegister) {
  return sendHttp(HttpKind::Login, loginData(uid, "password", password, deviceUuid()), enableRegister);
}

bool LoginManager::requestTokenLogin(std::int64_t uid, const std::string& token) {
  return sendHttp(HttpKind::Login, loginData(uid, "token", token, deviceUuid()), true);
}

bool LoginManager::requestUuidBanding(std::int64_t uid, const std::string& oldUuid) {
  Value data = Value::map({{"uid", uid}, {"udid", deviceUuid()}, {"oldUdid", oldUuid}});
  return sendHttp(HttpKind::Banding, std::move(data), false);
}

bool LoginManager::switchAccount(std::string_view account, const std::string& password) {
  std::int64_t uid = 0;
  const auto* end = account.data() + account.size();
  const auto parsed = std::from_chars(account.data(), end, uid);
  if (account.empty() || parsed.ec != std::errc() || parsed.ptr != end || uid <= 0) {
    print_manager("login: switch account refused, the account is not a player id");
    return false;
  }
  return requestLogin(uid, password, false);
}

bool LoginManager::sendHttp(HttpKind kind, Value data, bool enableRegister) {
  // A new login supersedes the one under way: its late answers and resends are dropped.
  if (httpSend_) httpSend_->cancel();
  auto make = [kind, data](RequestBase::Callback done) -> std::shared_ptr<RequestBase> {
    switch (kind) {
      case HttpKind::Login: return std::make_shared<RequestUserLogin>(data, std::move(done));
      case HttpKind::Register: return std::make_shared<RequestUserRegister>(data, std::move(done));
      case HttpKind::Banding: return std::make_shared<RequestUuidBanding>(data, std::move(done));
    }
    return nullptr;
  };
  auto answered = [weak = weak_from_this(), kind, enableRegister](RequestBase& done) {
    if (auto self = weak.lock()) self->responseHttp(kind, done, enableRegister);
  };
  // Every send went unanswered: the login fails as one without an answer (code 0).
  auto gaveUp = [weak = weak_from_this(), kind, enableRegister] {
    auto self = weak.lock();
    if (!self) return;
    print_manager("login: %s got no answer from the login server", kindName(static_cast<int>(kind)));
    self->httpFailed(0, Value::map(), kind == HttpKind::Login ? enableRegister : true);
  };
  isLogining_ = true;
  timerScheduler_ = &accountLinks().scheduler();
  httpSend_ = ResentRequest::start(
      *timerScheduler_, kLoginServerPlan, std::move(make),
      [](const std::shared_ptr<RequestBase>& request) { return accountLinks().http().sendLoginServer(request); },
      std::move(answered), std::move(gaveUp),
      // No login server there at all: the start goes on offline at once, as it always did.
      [](const RequestBase& failed) { return HttpClient::reachedNoServer(failed.getFailReason()); });
  // A refused send never completes: nothing is running then.
  if (!httpSend_) {
    isLogining_ = false;
    print_manager("login: %s request not sent", kindName(static_cast<int>(kind)));
    return false;
  }
  return true;
}

void LoginManager::responseHttp(HttpKind kind, RequestBase& request, bool enableRegister) {
  const int code = request.getCode();
  const Value& answer = request.getResponseModel();
  print_manager("login: %s answered %d", kindName(static_cast<int>(kind)), code);
  if (kind == HttpKind::Login) {
    if (code == NetCode::OK) {
      if (!saveAccount(answer, false)) {
        httpFailed(code, answer, enableRegister);
        return;
      }
      // A login without the fall-back to registration is the player's own (switching account):
      // he typed the password, so it is his, and the profile offers to change it, not to set one.
      if (!enableRegister) setValue(kOriginalPwd, true);
      sendMsg(kEventDidResponseLogin, Value::map({{"code", code}, {"data", publicAnswer(answer)}}));
      connectGateServer_(answer["ip"].str(), static_cast<int>(answer["port"].asInt()));
      return;
    }
    // The stored account is refused or the server no longer has it: the device registers (and
    // gets its guest account back when the server still keeps it by the device's id). Without
    // this, an account the server lost would fail every start for good.
    if (enableRegister && (code == NetCode::USR::LOGIN_PASSWORD_ERROR || code == NetCode::USR::USER_NOT_EXIST ||
                           code == NetCode::USR::TOKEN_ERROR)) {
      requestRegister();
      return;
    }
    httpFailed(code, answer, enableRegister);
    return;
  }
  // A registration or a binding: the device may already hold an account on the server.
  if (code == NetCode::OK || code == NetCode::USR::ALREADY_REGISTER) {
    if (!saveAccount(answer, code == NetCode::OK && kind == HttpKind::Register)) {
      httpFailed(code, answer, true);
      return;
    }
    setValue(kOriginalPwd, code == NetCode::USR::ALREADY_REGISTER);
    if (code == NetCode::OK && kind == HttpKind::Register) {
      const std::string version = askLink(accountLinks().appVersion, std::string());
      if (!version.empty()) setValue(kRegisterVersion, version);
    }
    sendMsg(kEventDidResponseRegiser, Value::map({{"code", code}, {"data", publicAnswer(answer)}}));
    connectGateServer_(answer["ip"].str(), static_cast<int>(answer["port"].asInt()));
    return;
  }
  httpFailed(code, answer, true);
}

bool LoginManager::saveAccount(const Value& answer, bool newRegistration) {
  const std::int64_t uid = answer["uid"].asInt(0);
  const std::int64_t port = answer["port"].asInt(0);
  if (uid <= 0 || !answer["ip"].isString() || answer["ip"].str().empty() || port <= 0 || port > 65535 ||
      !answer[kAnswerToken].isString() || answer[kAnswerToken].str().empty()) {
    print_manager("login: an answer without account or game server refused");
    return false;
  }
  const std::int64_t oldUid = getValue(kUid).asInt(0);
  if (newRegistration || (oldUid != 0 && oldUid != uid)) clearUserCache();

  const std::string& token = answer[kAnswerToken].str();
  keepSecret(token);
  if (answer[kAnswerPassword].isString()) keepSecret(answer[kAnswerPassword].str());
  const std::string uuid = deviceUuid();
  setValue(kUid, uid);
  // The token is the device's credential: the server can revoke it, and a copy of the stores
  // gives nobody the player's password. A password an older version stored goes with this save
  // (and with the last good copy written beside it).
  setValue(kToken, token);
  setValue(kPassword, Value());
  setValue(kUuid, uuid);
  setValue(kIp, answer["ip"]);
  setValue(kPort, port);
  if (answer["isGuest"].isBool()) setValue(kIsGuest, answer["isGuest"]);
  const std::int64_t registerTime = answer["registerTime"].asInt(0);
  if (registerTime > 0) setValue(kAkRegisterTime, registerTime);
  setValue(kExitTime, RZTime::GetCurrentTime());
  setValue(kIsForceOut, Value());
  ServerEndpoints& endpoints = accountLinks().endpoints();
  endpoints.GameHttpIp = answer["ip"].str();
  endpoints.GameHttpPort = static_cast<int>(answer["http"].asInt(0));
  accountcopy::keep();
  isHttpLoginDone_ = true;
  return true;
}

void LoginManager::httpFailed(int code, const Value& answer, bool needDisconnect) {
  isLogining_ = false;
  if (answer["msg"].isString() && !answer["msg"].str().empty()) setValue(kNetworkErrorMsg, answer["msg"]);
  if (code == NetCode::USR::FORCE_OUT) setValue(kIsForceOut, true);
  sendMsg(EVENT_HTTP_REQUEST_FAIL, Value::map({{"code", code}, {"needDisconnect", needDisconnect}}));
}

Value LoginManager::publicAnswer(const Value& answer) const {
  Value out = answer.isMap() ? answer : Value::map();
  out.erase(kAnswerPassword);
  out.erase(kAnswerToken);
  return out;
}

bool LoginManager::connectGateServer_(const std::string& host, int port) {
  entryWithStoredToken_ = false;
  cancelConnectRetry();
  cancelEntry();
  accountLinks().socket().close();
  isLogin_ = false;
  isLogining_ = true;
  connectAttempt(host, port, true);
  return true;
}

void LoginManager::connectAttempt(const std::string& host, int port, bool mayRetry) {
  const std::uint64_t generation = ++connectGeneration_;
  const bool started = accountLinks().socket().connect(
      host, port, [weak = weak_from_this(), generation, host, port, mayRetry](bool ok, const std::string&) {
        auto self = weak.lock();
        if (!self || self->connectGeneration_ != generation) return;
        self->connected(ok, host, port, mayRetry);
      });
  if (!started) connected(false, host, port, mayRetry);
}

void LoginManager::connected(bool ok, const std::string& host, int port, bool mayRetry) {
  if (ok) {
    cancelReconnectTimer();
    requestSocketEntry();
    return;
  }
  if (!mayRetry) {
    isLogining_ = false;
    return;
  }
  // The socket client may have reported the failure (which ends a login) before this answer.
  isLogining_ = true;
  timerScheduler_ = &accountLinks().scheduler();
  connectRetry_ = timerScheduler_->scheduleOnce(
      [weak = weak_from_this(), host, port] {
        auto self = weak.lock();
        if (!self) return;
        self->connectRetry_ = eng::kInvalidTimer;
        self->connectAttempt(host, port, false);
      },
      kConnectRetryDelay);
}

void LoginManager::requestSocketEntry() {
  cancelEntry();
  const Value data = Value::map({{"uid", getValue(kUid).asInt(0)}, {"token", getValue(kToken).asString()}});
  timerScheduler_ = &accountLinks().scheduler();
  entrySend_ = ResentRequest::start(
      *timerScheduler_, kEntryPlan,
      [data](RequestBase::Callback done) { return std::make_shared<RequestConnectEntry>(data, std::move(done)); },
      [](const std::shared_ptr<RequestBase>& request) { return accountLinks().socket().sendGameServer(request); },
      [weak = weak_from_this()](RequestBase& done) {
        if (auto self = weak.lock()) self->responseSocketEntry(done);
      },
      [weak = weak_from_this()] {
        if (auto self = weak.lock()) self->entryUnanswered();
      });
  if (!entrySend_) isLogining_ = false;
}

void LoginManager::entryUnanswered() {
  print_manager("login: the game server did not answer the entry");
  entryWithStoredToken_ = false;
  closeConnect();
  sendMsg(kEventResponseSocketEntry, Value::map({{"code", 0}, {"data", Value::map()}}));
}

void LoginManager::cancelEntry() {
  if (entrySend_) entrySend_->cancel();
  entrySend_.reset();
}

void LoginManager::responseSocketEntry(RequestBase& request) {
  const int code = request.getCode();
  const bool storedToken = entryWithStoredToken_;
  entryWithStoredToken_ = false;
  isLogining_ = false;
  if (code != NetCode::OK && code != NetCode::USR::FORCE_OUT && storedToken) {
    // A reconnect enters with the token of the last login; a server that restarted or let the
    // token expire no longer knows it. The login server gives a new one: the player's retry then
    // ends in a login instead of the same refusal at every tap.
    print_manager("login: the game server refused the stored token (%d); logging in again", code);
    isHttpLoginDone_ = false;
    closeConnect();
    if (!quickLoginRegister()) {
      sendMsg(kEventResponseSocketEntry, Value::map({{"code", code}, {"data", request.getResponseModel()}}));
    }
    return;
  }
  if (code == NetCode::OK) {
    isLogin_ = true;
    print_manager("login: entered the game server");
    applyLoginDaySettings();
    callLink(accountLinks().didLogin, getValue(kAkRegisterTime).asInt(0));
  } else {
    isLogin_ = false;
    // The token is spent: the next login asks the login server for a new one.
    isHttpLoginDone_ = false;
    print_manager("login: the game server refused the entry (%d)", code);
  }
  sendMsg(kEventResponseSocketEntry, Value::map({{"code", code}, {"data", request.getResponseModel()}}));
  if (code == NetCode::OK) {
    gMgr().getUserManager().requestSelfInfo();
  } else {
    closeConnect();
  }
}

void LoginManager::applyLoginDaySettings() {
  const Value loginDay = getValue(kToastMinTimeLoginDay, Value(RZTime::GetCurrentTime()));
  if (!RZTime::IsToday(loginDay.isNumber() ? loginDay.asInt() : RZTime::GetCurrentTime())) {
    setValue(kCountToastMinTimes, 0);
  }
  const AccountLinks& links = accountLinks();
  if (!askLink(links.paramSwitch, false, kConfigRecommendDiscardOpen)) return;
  if (askLink(links.isTableShown, false)) return;
  const bool on = getValue(kRecommendDiscardState).truthy();
  const bool neverSet = getValue(kFirstSetRecommendDiscardState, Value(true)).truthy();
  const std::int64_t day = getDaysOfRegisterAfter();
  if (on && neverSet && day > 1) {
    setValue(kRecommendDiscardState, false);
  } else if (day == 1) {
    setValue(kRecommendDiscardState, true);
  }
}

void LoginManager::turnOffRecommendDiscardAfterFirstDay() {
  if (!askLink(accountLinks().paramSwitch, false, kConfigRecommendDiscardOpen)) return;
  if (getValue(kRecommendDiscardState).truthy() && getValue(kFirstSetRecommendDiscardState, Value(true)).truthy() &&
      getDaysOfRegisterAfter() > 1) {
    setValue(kRecommendDiscardState, false);
  }
}

void LoginManager::didChangeDay() { turnOffRecommendDiscardAfterFirstDay(); }

void LoginManager::closeConnect() {
  cancelConnectRetry();
  cancelEntry();
  ++connectGeneration_;
  isLogin_ = false;
  isLogining_ = false;
  accountLinks().socket().close();
}

void LoginManager::didDisconnectedSocket() {
  isLogin_ = false;
  // The entry's answer cannot come on a connection that ended.
  cancelEntry();
  // A failed connect with its retry still to come leaves the login running.
  if (connectRetry_ == eng::kInvalidTimer) isLogining_ = false;
}

bool LoginManager::loginAgain(bool force) {
  if (!force && isLogining_) return false;
  if (isHttpLoginDone_) {
    setMaxReconnectCount(kLoginAgainMaxReconnect);
    connectGateServer_(getValue(kIp).asString(), static_cast<int>(getValue(kPort).asInt(0)));
    entryWithStoredToken_ = true;
    return true;
  }
  return quickLoginRegister();
}

LoginManager::AutoLoginAnswer LoginManager::autoLoginAgain() {
  if (isLogining_) return {};
  if (reconnectCount_ >= maxReconnectCount_) {
    const bool wasReconnecting = maxReconnectCount_ > 0;
    reconnectCount_ = 0;
    maxReconnectCount_ = 0;
    return {false, std::string(wasReconnecting ? kReconnectLimitText : kNotReconnectText)};
  }
  if (loginAgain(false)) {
    ++reconnectCount_;
    startReconnectTimer();
  }
  return {true, {}};
}

void LoginManager::initReconnect() {
  reconnectCount_ = 0;
  maxReconnectCount_ = 0;
  cancelReconnectTimer();
}

void LoginManager::startReconnectTimer() {
  if (reconnectTimer_ != eng::kInvalidTimer) return;
  timerScheduler_ = &accountLinks().scheduler();
  reconnectTimer_ = timerScheduler_->scheduleOnce(
      [weak = weak_from_this()] {
        auto self = weak.lock();
        if (!self) return;
        self->reconnectTimer_ = eng::kInvalidTimer;
        self->reconnectCount_ = 0;
        self->maxReconnectCount_ = 0;
        self->bus().sendMsg(EVENT_RECONNECT_TIMEOUT);
      },
      kReconnectTimeout);
}

void LoginManager::cancelReconnectTimer() {
  if (reconnectTimer_ == eng::kInvalidTimer) return;
  accountLinks().scheduler().unschedule(reconnectTimer_);
  reconnectTimer_ = eng::kInvalidTimer;
}

void LoginManager::cancelConnectRetry() {
  if (connectRetry_ == eng::kInvalidTimer) return;
  accountLinks().scheduler().unschedule(connectRetry_);
  connectRetry_ = eng::kInvalidTimer;
}

std::optional<std::int64_t> LoginManager::getRegisterTime() const {
  const std::int64_t time = getValue(kAkRegisterTime).asInt(0);
  if (time <= 0) return std::nullopt;
  return time;
}

std::int64_t LoginManager::getDaysOfRegisterAfter() const {
  const auto time = getRegisterTime();
  if (!time) return 1;
  return RZTime::getDeltaDay(RZTime::GetCurrentTime(), *time) + 1;
}

std::int64_t LoginManager::getRegisterDay() const {
  return RZTime::getDeltaDay(RZTime::GetCurrentTime(), getRegisterTime().value_or(0)) + 1;
}

void LoginManager::clearUserCache() {
  setValue(kRechargeCarnivalInfo, Value());
  setTodayValue(kDidViewMoneyPool, Value());
  GlobalMgr& registry = gMgr();
  if (registry.hasManager(UserManager::kModulePath)) registry.getUserManager().clearLocalData();
  if (registry.hasManager(VipManager::kModulePath)) registry.getVipManager().clearLocalData();
  if (registry.hasManager(TitleManager::kModulePath)) registry.getTitleManager().didShowNewTitle();
  callLink(accountLinks().clearOtherAccountData);
}

}  // namespace mj
