/*
 * Turns printf-style messages into strings and passes each line to one process-wide sink, or to
 * standard error while that sink is empty. The level functions format first and then share
 * logLine; logErrorOnce gets there only if its key is new to a set that grows until resetLogOnce
 * empties it.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <set>

namespace eng {
namespace {

LogSink& sinkSlot() {
  static LogSink sink;
  return sink;
}

std::set<std::string, std::less<>>& seenKeys() {
  static std::set<std::string, std::less<>> keys;
  return keys;
}

std::string format(const char* fmt, va_list args) {
  // Measuring consumes a va_list, so the first pass reads a copy and leaves args whole for the
  // second.
  va_list copy;
  va_copy(copy, args);
  const int n = std::vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  if (n <= 0) return {};
  std::string out(static_cast<std::size_t>(n), '\0');
  // The extra byte is for the terminator: "ab" gives n = 2, and a limit of 2 would cut off the b.
  std::vsnprintf(out.data(), out.size() + 1, fmt, args);
  return out;
}

const char* levelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

}  // namespace

LogSink setLogSink(LogSink sink) {
  LogSink previous = std::move(sinkSlot());
  sinkSlot() = std::move(sink);
  return previous;
}

void logLine(LogLevel level, const std::string& line) {
  if (const LogSink& sink = sinkSlot()) {
    sink(level, line);
    return;
  }
  std::fprintf(stderr, "[engine %s] %s\n", levelName(level), line.c_str());
}

// A macro because va_start must run inside the variadic function itself.
#define ENG_LOG_BODY(level)             \
  va_list args;                         \
  va_start(args, fmt);                  \
  std::string line = format(fmt, args); \
  va_end(args);                         \
  logLine(level, line)

void logInfo(const char* fmt, ...) { ENG_LOG_BODY(LogLevel::Info); }
void logWarning(const char* fmt, ...) { ENG_LOG_BODY(LogLevel::Warning); }
void logError(const char* fmt, ...) { ENG_LOG_BODY(LogLevel::Error); }

#undef ENG_LOG_BODY

void logErrorOnce(std::string_view key, const std::string& line) {
  if (!seenKeys().emplace(key).second) return;
  logLine(LogLevel::Error, line);
}

void resetLogOnce() { seenKeys().clear(); }

}  // namespace eng
