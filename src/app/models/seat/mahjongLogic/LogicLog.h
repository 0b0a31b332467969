#pragma once
// Info lines of the hand analysis and scoring ("Warning: ..." and the refusal texts). They go
// to the error stream; nothing here is on a per-call hot path except refusals of bad input.
// A benchmark keeps them back while it times (LogicLogSilence).

#include <cstdarg>
#include <cstdio>

namespace mj {

// Whether the lines are kept back on this thread (LogicLogSilence).
inline thread_local int gLogicLogSilenced = 0;

// While one lives, this thread's info lines are kept back: a benchmark that answers the same
// hands round after round times the rules, not the writes of the same line to the error stream.
class LogicLogSilence {
 public:
  LogicLogSilence() { ++gLogicLogSilenced; }
  ~LogicLogSilence() { --gLogicLogSilenced; }
  LogicLogSilence(const LogicLogSilence&) = delete;
  LogicLogSilence& operator=(const LogicLogSilence&) = delete;
};

[[gnu::format(printf, 1, 2)]] inline void logicLog(const char* format, ...) {
  if (gLogicLogSilenced > 0) return;
  std::va_list args;
  va_start(args, format);
  std::fputs("[mjlogic] ", stderr);
  std::vfprintf(stderr, format, args);
  std::fputc('\n', stderr);
  va_end(args);
}

}  // namespace mj
