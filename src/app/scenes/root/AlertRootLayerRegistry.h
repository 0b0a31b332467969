#pragma once
// What the screens registered with the alert stack (AlertRootLayer::registerDialog and
// registerView), for the walk of the dialog catalogue and the debug opener: the ids and the
// view paths that have a factory now, each in ascending order.

#include <cstdint>
#include <string>
#include <vector>

namespace mj {

std::vector<std::int64_t> registeredAlertDialogIds();
std::vector<std::string> registeredAlertViewPaths();

}  // namespace mj
