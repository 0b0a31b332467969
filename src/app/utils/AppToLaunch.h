#pragma once
// The operations the app stage calls on the launch stage. The two stages share a process but
// keep their own managers, stores and buses; they meet only through AppToLaunch and LaunchToApp,
// which (with the launcher's bus, LaunchMsgBus.h) lie in the core below both: the app's stores
// and parameters call AppToLaunch, and the launch stage binds it.
//
// The launch stage binds what it offers (LaunchStageHooks) when it starts; an operation whose
// hook is unbound does nothing and answers nothing, so the app runs without a launch stage
// (tests, tools).

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/value/Value.h"

namespace mj {

// Posted on the launch stage's bus when its version layer may show a pending update dialog.
inline constexpr std::string_view kLaunchAutoShowAlertEvent = "e_app_auto_show_alert";

struct LaunchStageHooks {
  // The launch stage's update manager: requestVersion(isAuto).
  std::function<void(bool isAuto)> requestVersion;
  // The launch stage's store.
  std::function<void(std::string_view key, const Value& value)> setValueForKey;
  std::function<Value(std::string_view key)> getValueForKey;
  // The launch stage's parameter manager: the time of its latest answer from the parameter
  // service (nothing when it holds none) and its parameters (absent when the service answered
  // that nothing changed).
  std::function<std::optional<std::int64_t>()> onlineParamTime;
  std::function<Value()> onlineParams;
};

// Replaces the launch stage's bindings (all of them).
void bindLaunchStage(LaunchStageHooks hooks);
const LaunchStageHooks& launchStageHooks();

// The launch stage's parameter set as it hands it over.
struct LaunchOnlineParams {
  Value params;
  std::int64_t time = 0;
};

namespace AppToLaunch {

// Lets the launch stage show its pending update dialog, unless a game is in play or the app
// has no current controller.
void autoShowUpdateAlert();
// Asks the launch stage to check the version service now (isAuto: the automatic check).
void checkUpdate(bool isAuto);
// Writes `key` in the launch stage's store.
void setValueForKey(std::string_view key, const Value& value);
// The launch stage's stored value, absent when it has none or is not bound.
Value getValueForKey(std::string_view key);
// The launch stage's parameters and their time, when it holds a time not older than `time`
// and parameters with it; otherwise nothing.
std::optional<LaunchOnlineParams> getOnlineParam(std::int64_t time);

}  // namespace AppToLaunch
}  // namespace mj
