#pragma once
// Log lines of the engine extensions: errors go to the engine's log (where the engine's own
// display errors go, and where tests read them) and to the app's log file.

#include <string>
#include <string_view>

namespace mj {

void extLogError(std::string_view message);
void extLogInfo(std::string_view message);

}  // namespace mj
