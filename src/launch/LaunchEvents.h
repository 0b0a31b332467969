#pragma once
// Event names of the launch stage's bus.

#include <string_view>

#include "app/utils/AppToLaunch.h"

namespace mj {

// The version service answered (or failed): {code, isAuto, appUpdate?, resUpdate?}. code 200
// is an answer; anything else a failed check.
inline constexpr std::string_view kLaunchResponseCheckUpdateEvent = "e_response_check_update";
// A hot update moved on: {filesDone, filesTotal, bytesDone, bytesTotal}.
inline constexpr std::string_view kLaunchRegengProgressEvent = "e_regeng_progress";
// A hot update ended: {ok, reason, resVersion, installed}.
inline constexpr std::string_view kLaunchRegengFinishedEvent = "e_regeng_finished";
// The version layer's update dialogs: shown and closed ({kind = "app" or "res"}).
inline constexpr std::string_view kLaunchUpdateAlertShownEvent = "e_update_alert_shown";
inline constexpr std::string_view kLaunchUpdateAlertClosedEvent = "e_update_alert_closed";

}  // namespace mj
