/*
 * Binds the commerce managers to the player store, the parameters and the socket client through
 * one shared table of replaceable functions, and gives them guarded requests and timers. Both
 * carry a weak token that is checked just before the callback runs, so an owner that is gone is
 * not called back. The table is read anew on each request, so a replaced entry takes effect from
 * the next send.
 */
#include "app/models/item/CommerceServices.h"

#include "app/configs/BuildConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/configs/fromExcel/GameParams.h"
#include "app/engineExt/ImageHelpers.h"
#include "app/mahjong-zn/lib_zn.h"
#include "app/models/seat/ai/AiKParamsManager.h"
#include "app/network/Network.h"
#include "app/utils/Log.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/Stores.h"

namespace mj {

// The lambdas look up their manager when called, so building the table reaches none of them; only
// releaseBuild is read at once. Hooks not assigned here stay as their declaration leaves them.
CommerceServices defaultCommerceServices() {
  CommerceServices s;
  s.uid = [] { return getValue(kUid, Value(0)).asInt(); };

  s.paramText = [](std::string_view key) { return gParamsManager().getNormalValue(key).toString(); };
  s.paramSwitch = [](std::string_view key) { return gParamsManager().getBoolValueWithVersionCode(key); };
  s.gameParam = [](std::string_view key, const Value& def) { return getParamValue(key, def); };
  s.releaseBuild = kIsRelease;

  s.sendGameServer = [](const std::shared_ptr<RequestBase>& r) { return gSocketClient().sendGameServer(r); };
  s.lastSendRefusal = [] { return gSocketClient().lastRefusal(); };
  s.sendHttp = [](const std::shared_ptr<HttpRequest>& r) { return r && r->send(); };
  s.payBaseUrl = [] { return serverEndpoints().PayBaseUrl; };

  s.checkDownloadImage = [](std::string_view url) { mj::checkDownloadImage(url); };

  return s;
}

CommerceServices& commerceServices() {
  static CommerceServices services = defaultCommerceServices();
  return services;
}

// Assigns into the same static object, so references from commerceServices() stay valid and see
// the defaults again.
void resetCommerceServices() { commerceServices() = defaultCommerceServices(); }

}  // namespace mj

#include "app/network/RequestBase.h"
#include "app/utils/DelayScheduler.h"

namespace mj {

// An empty `alive` counts as expired, so a caller that passes no live token never gets `done`.
CommerceSend sendCommerceRequest(std::string_view name, Value data, std::weak_ptr<void> alive,
                                 std::function<void(RequestBase&)> done, Value extra) {
  auto request = std::make_shared<RequestBase>(
      std::move(data),
      [alive = std::move(alive), done = std::move(done)](RequestBase& answered) {
        if (alive.expired()) return;
        if (done) done(answered);
      },
      std::string(name));
  if (extra.isMap()) request->extra() = std::move(extra);
  CommerceServices& s = commerceServices();
  if (s.sendGameServer && s.sendGameServer(request)) return {true, {}};
  std::string reason = s.lastSendRefusal ? s.lastSendRefusal() : std::string();
  // Also covers an unbound sendGameServer, so a refused send carries a text.
  if (reason.empty()) reason = "网络未连接无法请求";
  print_manager("%s not sent: %s", name, reason);
  return CommerceSend::refused(reason);
}

std::uint64_t commerceLater(double seconds, std::weak_ptr<void> alive, std::function<void()> fn) {
  const auto scheduler = delayScheduler();
  if (!scheduler) {
    print_manager("commerce: no scheduler bound, a timer of %f s is dropped", seconds);
    // The work is dropped, not run at once; the caller can tell only by this handle.
    return kNoCommerceTimer;
  }
  return scheduler->scheduleOnce(seconds, [alive = std::move(alive), fn = std::move(fn)] {
    if (!alive.expired() && fn) fn();
  });
}

void commerceCancel(std::uint64_t& timer) {
  if (timer == kNoCommerceTimer) return;
  if (const auto scheduler = delayScheduler()) scheduler->cancel(timer);
  // Cleared even when no scheduler is left, so a second cancel does nothing.
  timer = kNoCommerceTimer;
}

}  // namespace mj
