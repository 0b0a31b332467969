#pragma once
// The engine's log: one line per message, to standard error unless a sink is installed (tests
// install one to read what was logged).

#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, const std::string&)>;

// Installs `sink` (an empty sink restores standard error) and returns the previous one.
LogSink setLogSink(LogSink sink);

void logLine(LogLevel level, const std::string& line);
[[gnu::format(printf, 1, 2)]] void logInfo(const char* fmt, ...);
[[gnu::format(printf, 1, 2)]] void logWarning(const char* fmt, ...);
[[gnu::format(printf, 1, 2)]] void logError(const char* fmt, ...);
// Logs an error only the first time `key` is seen, so a missing picture drawn every frame
// does not flood the log.
void logErrorOnce(std::string_view key, const std::string& line);
// Forgets the keys seen by logErrorOnce (a new engine run starts with a clean slate).
void resetLogOnce();

}  // namespace eng
