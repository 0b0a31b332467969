/*
 * Sends each log line to the installed sink, or to standard error when there is none, with one
 * mutex guarding the sink.
 */
#include "platform/log/PlatformLog.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

namespace mj {
namespace {

// The sink may be swapped by tests while a resolver thread is finishing, so guard it.
std::mutex& sinkMutex() {
  static std::mutex m;
  return m;
}

PlatformLogSink& sinkSlot() {
  static PlatformLogSink sink;
  return sink;
}

}  // namespace

const char* platformLogAreaName(PlatformLogArea area) {
  switch (area) {
    case PlatformLogArea::Http: return "HTTP";
    case PlatformLogArea::Socket: return "SOCKET";
    case PlatformLogArea::Sproto: return "SPROTO";
    case PlatformLogArea::Zlib: return "ZLIB";
  }
  return "PLATFORM";
}

void setPlatformLogSink(PlatformLogSink sink) {
  std::lock_guard lock(sinkMutex());
  sinkSlot() = std::move(sink);
}

void platformLog(PlatformLogArea area, std::string_view line) {
  PlatformLogSink sink;
  {
    std::lock_guard lock(sinkMutex());
    // The copy lets the sink run without the lock, so it may log or replace the sink itself
    // without deadlocking.
    sink = sinkSlot();
  }
  if (sink) {
    sink(area, line);
    return;
  }
  // A string_view need not end in NUL, hence the explicit length.
  std::fprintf(stderr, "[%s] %.*s\n", platformLogAreaName(area), static_cast<int>(line.size()), line.data());
}

}  // namespace mj
