#pragma once
// The bridge's own log lines, one function until the app's logging families exist. Lines go to
// the engine's log with a "[AppMiddle]" prefix, so a test that installs an engine log sink
// reads them.

#include <string_view>

#include "engine/base/Log.h"

namespace mj {

void bridgeLog(eng::LogLevel level, std::string_view text);
inline void bridgeError(std::string_view text) { bridgeLog(eng::LogLevel::Error, text); }
inline void bridgeInfo(std::string_view text) { bridgeLog(eng::LogLevel::Info, text); }

}  // namespace mj
