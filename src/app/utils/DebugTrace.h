#pragma once
// The process-wide error handler. `debugTrace(err)` prints an error with the chain of contexts
// it happened in (the traceback), reports it as a client-error statistic and posts it on the
// bus as "on.debug", where debug builds' controllers show it in a dialog.
//
// Each of its services is reached only once start-up has bound it (DebugTraceServices), so the
// handler works from the first line of the process: before the app stage, the report goes to
// the launch stage's print (or the console) and nothing is reported or posted.
//
// Code that calls into work which may fail without the process having to end (a timer, a
// start-up step, a completion) runs it through `guardedCall`: an exception leaving the work is
// reported once and the caller goes on. `ErrorContext` names a stretch of work for the
// traceback; contexts left by an exception are kept, so the traceback shows where it was thrown.
// (An exception caught and dropped inside a context, followed by another before any context
// begins or ends, shows the first one's contexts too: the chain is a guide, not a proof.)

#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Scheduler.h"
#include "platform/value/Value.h"

namespace mj {

inline constexpr std::string_view kOnDebugEvent = "on.debug";
// The first line of every report marks it as an error of the client's own code.
inline constexpr std::string_view kDebugTracePrefix = "APP ERROR: ";

struct DebugTraceServices {
  // The app's information print family; bound by the logging step.
  std::function<void(std::string_view report)> appPrint;
  // The launch stage's print; bound by the launch stage.
  std::function<void(std::string_view report)> launchPrint;
  // The plain print that always follows; standard error while unbound.
  std::function<void(std::string_view report)> plainPrint;
  // The statistics manager's client-error statistic (the error and its traceback, without the
  // prefix); bound once the statistics manager exists.
  std::function<void(std::string_view errorAndTraceback)> reportClientError;
  // The bus post; bound once the bus exists.
  std::function<void(std::string_view name, const Value& data)> post;
};

// The process's bindings.
DebugTraceServices& debugTraceServices();

// Reports `err` with the current traceback and returns the report text. Never throws.
std::string debugTrace(std::string_view err);

// Makes debugTrace the engine's handler of failing callbacks (timers, actions, listeners), so
// each is reported like any other error of the client and the frame goes on.
void bindEngineCallbackErrors();

// How many reports debugTrace made in this process (the debug menu shows it).
std::size_t debugTraceCount();

// Names the work of its scope in the traceback of an error raised inside it.
class ErrorContext {
 public:
  explicit ErrorContext(std::string label);
  ~ErrorContext();
  ErrorContext(const ErrorContext&) = delete;
  ErrorContext& operator=(const ErrorContext&) = delete;

 private:
  int uncaughtAtStart_ = 0;
};

// The contexts in force, innermost first, followed by those an exception in flight has left.
std::vector<std::string> currentTraceback();

// Reports the exception being handled (inside a catch block) under `context`; returns the
// report text.
std::string reportCurrentException(std::string_view context);

// Runs `fn` inside the context `label`. An exception leaving it is reported once through
// debugTrace and swallowed: false is returned and the caller goes on.
template <typename F>
bool guardedCall(std::string_view label, F&& fn) noexcept {
  try {
    ErrorContext context{std::string(label)};
    std::forward<F>(fn)();
    return true;
  } catch (...) {
    reportCurrentException(label);
    return false;
  }
}

// A timer callback that runs `callback` through guardedCall: a failing call is reported and the
// timer keeps its schedule.
eng::Scheduler::Callback guardedTimer(std::string label, eng::Scheduler::Callback callback);
// The same for a call without arguments (one-shot timers, completions).
std::function<void()> guardedTask(std::string label, std::function<void()> task);

}  // namespace mj
