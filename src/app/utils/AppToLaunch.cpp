#include "app/utils/AppToLaunch.h"

#include "app/utils/LaunchMsgBus.h"
#include "app/utils/LaunchToApp.h"

namespace mj {
namespace {

LaunchStageHooks& hooks() {
  static LaunchStageHooks h;
  return h;
}

}  // namespace

void bindLaunchStage(LaunchStageHooks h) { hooks() = std::move(h); }
const LaunchStageHooks& launchStageHooks() { return hooks(); }

namespace AppToLaunch {

void autoShowUpdateAlert() {
  if (!applicationController()) return;
  if (isTableInPlay()) return;
  sendLaunchMsg(kLaunchAutoShowAlertEvent);
}

void checkUpdate(bool isAuto) {
  if (hooks().requestVersion) hooks().requestVersion(isAuto);
}

void setValueForKey(std::string_view key, const Value& value) {
  if (hooks().setValueForKey) hooks().setValueForKey(key, value);
}

Value getValueForKey(std::string_view key) { return hooks().getValueForKey ? hooks().getValueForKey(key) : Value(); }

std::optional<LaunchOnlineParams> getOnlineParam(std::int64_t time) {
  const LaunchStageHooks& h = hooks();
  if (!h.onlineParamTime) return std::nullopt;
  const std::optional<std::int64_t> launchTime = h.onlineParamTime();
  if (!launchTime || *launchTime < time) return std::nullopt;
  std::optional<LaunchOnlineParams> out(std::in_place);
  if (h.onlineParams) out->params = h.onlineParams();
  // Without parameters (the service said nothing changed) there is nothing to hand over.
  if (out->params.isAbsent()) return std::nullopt;
  out->time = *launchTime;
  return out;
}

}  // namespace AppToLaunch
}  // namespace mj
