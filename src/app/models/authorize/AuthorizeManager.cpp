/*
 * Answers login questions and operations from one of two sources: the platform's functions, or
 * values in the player store when debug simulation is on. Both sources report through
 * onPlatformCallback, which checks the text, ends the wait begun by authorizeLoginWithType,
 * remembers a successful type and then sends the bus event. A platform function that is not set
 * counts as "no", an empty text or an empty list, except that exit falls back to the device
 * bridge.
 */
#include "app/models/authorize/AuthorizeManager.h"

#include <algorithm>
#include <charconv>

#include "app/GlobalMgr.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/account/AccountLinks.h"
#include "app/models/account/AccountNames.h"
#include "app/models/guest/GuestManager.h"
#include "app/utils/Log.h"
#include "app/utils/StoreSettings.h"
#include "app/utils/Stores.h"
#include "app/utils/UmengConfig.h"
#include "app/utils/bridge/AppMiddleMgr.h"

namespace mj {

MJ_DEFINE_MANAGER(AuthorizeManager)

namespace {

// The whole text must be a decimal integer: "200" gives 200, while "", "20x", " 5" and a number
// too big for 64 bits give nothing.
std::optional<std::int64_t> wholeNumber(std::string_view text) {
  std::int64_t v = 0;
  const auto* end = text.data() + text.size();
  const auto r = std::from_chars(text.data(), end, v);
  if (text.empty() || r.ec != std::errc() || r.ptr != end) return std::nullopt;
  return v;
}

// Empty fields are kept ("a||b" gives "a", "", "b") and a text without a bar gives one part, so
// parts[0] may be read unchecked. The parts are views into the caller's text and must not outlive
// it.
std::vector<std::string_view> splitBar(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t bar = text.find('|', start);
    parts.push_back(text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  return parts;
}

std::string callbackText(std::string_view name, int code, std::string_view msg, int type) {
  return std::string(name) + "|" + std::to_string(code) + "|" + std::string(msg) + "|" + std::to_string(type);
}

}  // namespace

AuthorizeManager::~AuthorizeManager() {
  // The scheduler the timers were put on, not the links: at the end of the run the links may
  // already be gone when the managers go.
  if (!timerScheduler_) return;
  for (eng::TimerId id : timers_) timerScheduler_->unschedule(id);
}

void AuthorizeManager::init() {
  ManagerBase::init();
  if (!debugAuthOpen()) return;
  const double delay = getValue(kDebugAuthInitTime).asDouble(0.0);
  // Set-up success is the default and sends nothing; only a stored failure produces an answer.
  // With the stored types "0,3,5" that answer carries type 3, the first that is not the guest
  // type.
  if (getValue(kDebugAuthInitSuccess, Value(true)).truthy()) return;
  const auto types = getNoYoukeAuthorizeTypeList();
  simulate(delay, callbackText(kCallbackFinished, kCodeFailure, "初始化失败", types.empty() ? 0 : types.front()));
}

bool AuthorizeManager::debugAuthOpen() const {
  // The build check comes first, so debug values left in the store change nothing in a release
  // build.
  return !accountLinks().releaseBuild && getValue(kDebugAuthOpen).truthy();
}

std::vector<int> AuthorizeManager::rawTypeList() {
  if (debugAuthOpen()) {
    std::vector<int> types;
    const std::string list = getValue(kDebugAuthTypeList).asString();
    std::size_t start = 0;
    while (start <= list.size()) {
      const std::size_t comma = list.find(',', start);
      const std::string_view item =
          std::string_view(list).substr(start, comma == std::string::npos ? std::string::npos : comma - start);
      // Items that are not whole numbers are dropped without a log line: "1, 2,x,3" gives 1 and 3,
      // because the space spoils " 2".
      if (auto v = wholeNumber(item)) types.push_back(static_cast<int>(*v));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    return types;
  }
  return platform_.typeList ? platform_.typeList() : std::vector<int>{};
}

std::vector<int> AuthorizeManager::getAuthorizeTypeList() {
  std::vector<int> types = rawTypeList();
  if (!getYoukeShowOpen()) std::erase(types, kGuestType);
  return types;
}

std::vector<int> AuthorizeManager::getNoYoukeAuthorizeTypeList() {
  std::vector<int> types = rawTypeList();
  std::erase(types, kGuestType);
  return types;
}

bool AuthorizeManager::getNeedAuthorize() {
  const auto types = rawTypeList();
  return std::any_of(types.begin(), types.end(), [](int t) { return t != kGuestType; });
}

// The stored type counts only while it is still offered. With 3 stored and only 1 and 2 offered,
// the answer is the default value, or nothing when that is not a number. A stored guest type falls
// through the same way.
std::optional<std::int64_t> AuthorizeManager::getLastSuccessType() {
  const Value stored = getValue(kAuthorizeType);
  if (stored.isNumber()) {
    const auto offered = getNoYoukeAuthorizeTypeList();
    if (std::find(offered.begin(), offered.end(), stored.asInt()) != offered.end()) return stored.asInt();
  }
  const Value& fallback = DefaultValueMap()[kAuthorizeType];
  if (fallback.isNumber()) return fallback.asInt();
  return std::nullopt;
}

void AuthorizeManager::setLastSuccessType(std::optional<std::int64_t> type) {
  setValue(kAuthorizeType, type ? Value(*type) : Value());
  // The success mark is set for types above 0 and is not cleared here, so a later guest login or
  // an empty type leaves it standing.
  if (type && *type > 0) setValue(kAuthorizeDidSuccess, true);
}

bool AuthorizeManager::getLoginSuccess() {
  if (debugAuthOpen()) return debugLoginSuccess_;
  return platform_.loginSuccess && platform_.loginSuccess();
}

bool AuthorizeManager::getYoukeShowOpen() {
  if (!askLink(accountLinks().paramSwitch, false, kConfigAuthorizeYoukeOpen)) return false;
  return !gMgr().getGuestManager().isLimitLogin();
}

// With the guest switch off the answer is no, even after an earlier success. With it on, an
// earlier success still lets the player in when the guest limits refuse.
bool AuthorizeManager::getEnableEnterHomeWhatNotReachable() {
  if (!askLink(accountLinks().paramSwitch, false, kConfigAuthorizeYoukeOpen)) return false;
  return getYoukeShowOpen() || getValue(kAuthorizeDidSuccess).truthy();
}

std::string AuthorizeManager::getNickname() { return platform_.nickname ? platform_.nickname() : std::string(); }
std::string AuthorizeManager::getHeadUrl() { return platform_.headUrl ? platform_.headUrl() : std::string(); }

void AuthorizeManager::authorizeLoginWithType(int type) {
  if (debugAuthOpen()) {
    waitLogin_ = true;
    const double delay = getValue(kDebugAuthLoginTime).asDouble(0.0);
    const bool ok = getValue(kDebugAuthLoginSuccess, Value(true)).truthy();
    simulate(delay, ok ? callbackText(kCallbackFinished, kCodeSuccess, "登录成功", type)
                       : callbackText(kCallbackFinished, kCodeFailure, "登录失败", type));
    return;
  }
  waitLogin_ = platform_.login && platform_.login(type);
}

// The callback holds a weak pointer, so an answer due after the manager is gone is dropped. The
// manager must be owned by a shared_ptr, or the pointer is empty from the start. The scheduler is
// kept for the destructor.
void AuthorizeManager::simulate(double delay, std::string text) {
  timerScheduler_ = &accountLinks().scheduler();
  timers_.push_back(timerScheduler_->scheduleOnce(
      [weak = weak_from_this(), text = std::move(text)] {
        if (auto self = weak.lock()) self->onPlatformCallback(text);
      },
      delay));
}

bool AuthorizeManager::showLogin() {
  if (debugAuthOpen()) {
    if (getNeedAuthorize()) {
      // This timer is not added to timers_ because its callback uses nothing of the manager. True
      // is returned even when no scene is entered.
      accountLinks().scheduler().scheduleOnce(
          [] {
            callLink(accountLinks().enterScene, std::string_view("AuthorizeScene"), Value::map({{"mode", 0}}));
          },
          0.0);
    }
    return true;
  }
  return platform_.showLogin && platform_.showLogin();
}

bool AuthorizeManager::showExit() { return platform_.showExit && platform_.showExit(); }

bool AuthorizeManager::exit() {
  if (platform_.exit) return platform_.exit();
  return gAppMiddleMgr().app_exit();
}

bool AuthorizeManager::openGameCenter() { return platform_.openGameCenter && platform_.openGameCenter(); }

bool AuthorizeManager::getIsLaunchFromCenter() {
  if (!accountLinks().releaseBuild && getValue(kDebugLaunchFromCenter).truthy()) return true;
  return platform_.isLaunchFromCenter && platform_.isLaunchFromCenter();
}

// The text is checked completely before any state changes, so a refused one leaves the wait and
// the stored type as they were. "app.authorizeFinished|200|ok|3" stores type 3 and sends code 200;
// without the last field the type is 0.
bool AuthorizeManager::onPlatformCallback(std::string_view text) {
  const auto parts = splitBar(text);
  std::string_view event;
  if (parts[0] == kCallbackFinished) event = kEventAuthFinished;
  if (parts[0] == kCallbackSwitchAccountFinished) event = kEventAuthSwitchAccountFinished;
  if (parts[0] == kCallbackExit) event = kEventAuthExit;
  std::int64_t code = 0;
  std::int64_t type = 0;
  // A bar inside the message adds a part: "app.authorizeFinished|500|a|b|3" has five and is
  // refused.
  bool readable = !event.empty() && parts.size() >= 3 && parts.size() <= 4;
  if (readable) {
    const auto c = wholeNumber(parts[1]);
    readable = c.has_value();
    code = c.value_or(0);
  }
  if (readable && parts.size() == 4) {
    const auto t = wholeNumber(parts[3]);
    readable = t.has_value();
    type = t.value_or(0);
  }
  if (!readable) {
    print_manager("authorize: platform answer refused");
    return false;
  }
  // Any accepted answer ends the wait, including failures and exits. The success state is also
  // stored before the event goes out, so listeners that ask the manager see the new values.
  waitLogin_ = false;
  if (code == kCodeSuccess && event != kEventAuthExit) {
    if (debugAuthOpen()) debugLoginSuccess_ = true;
    setLastSuccessType(type);
  }
  bus().sendMsg(event, Value::map({{"code", code}, {"msg", std::string(parts[2])}, {"authorizeType", type}}));
  return true;
}

}  // namespace mj
