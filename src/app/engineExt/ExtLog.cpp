/*
 * Sends each message to two logs, the engine's at the matching level and the app's through
 * print_app.
 */
#include "app/engineExt/ExtLog.h"

#include "app/utils/Log.h"
#include "engine/base/Log.h"

namespace mj {

void extLogError(std::string_view message) {
  eng::logLine(eng::LogLevel::Error, std::string(message));
  print_app(message);
}

void extLogInfo(std::string_view message) {
  eng::logLine(eng::LogLevel::Info, std::string(message));
  print_app(message);
}

}  // namespace mj
