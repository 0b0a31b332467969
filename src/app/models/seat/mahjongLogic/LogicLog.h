#pragma once
// Info lines of the hand analysis and scoring ("Warning: ..." and the refusal texts). They go
// to the error stream; nothing here is on a per-call hot path except refusals of bad input.

#include <cstdarg>
#include <cstdio>

namespace mj {

[[gnu::format(printf, 1, 2)]] inline void logicLog(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::fputs("[mjlogic] ", stderr);
  std::vfprintf(stderr, format, args);
  std::fputc('\n', stderr);
  va_end(args);
}

}  // namespace mj
