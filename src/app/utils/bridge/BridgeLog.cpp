/*
 * Joins the prefix and the text into one string, then logs it.
 */
#include "app/utils/bridge/BridgeLog.h"

#include <string>

namespace mj {

void bridgeLog(eng::LogLevel level, std::string_view text) {
  std::string line = "[AppMiddle] ";
  line.append(text);
  eng::logLine(level, line);
}

}  // namespace mj
