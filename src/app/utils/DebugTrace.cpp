#include "app/utils/DebugTrace.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "app/utils/Log.h"
#include "engine/base/CallbackGuard.h"

namespace mj {
namespace {

struct TraceState {
  // Contexts in force, outermost first.
  std::vector<std::string> active;
  // Contexts an exception in flight has left, innermost first.
  std::vector<std::string> unwound;
  int reporting = 0;
  std::size_t reports = 0;
};

TraceState& traceState() {
  // One thread runs the app; a thread of its own would keep its own chain.
  thread_local TraceState state;
  return state;
}

std::string demangled(const char* name) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
  return status == 0 && out ? std::string(out.get()) : std::string(name);
}

std::string tracebackText(const std::vector<std::string>& lines) {
  std::string text = "stack traceback:";
  for (const std::string& line : lines) {
    text += "\n\t";
    text += line;
  }
  return text;
}

template <typename F>
void quietly(F&& f) noexcept {
  try {
    f();
  } catch (...) {
    // The handler raises nothing of its own: a failing service only loses its step.
  }
}

std::string report(std::string_view err, const std::vector<std::string>& traceback) {
  TraceState& s = traceState();
  std::string body(err);
  body += '\n';
  body += tracebackText(traceback);
  std::string text = std::string(kDebugTracePrefix) + body;
  ++s.reports;

  const DebugTraceServices& services = debugTraceServices();
  if (s.reporting > 0) {
    // An error raised while reporting one: print it plainly and stop there.
    quietly([&] { log::consoleError(text); });
    return text;
  }
  ++s.reporting;
  quietly([&] {
    if (services.appPrint) {
      services.appPrint(text);
    } else if (services.launchPrint) {
      services.launchPrint(text);
    }
  });
  quietly([&] {
    if (services.plainPrint) {
      services.plainPrint(text);
    } else {
      log::consoleError(text);
    }
  });
  quietly([&] {
    if (services.reportClientError) services.reportClientError(body);
  });
  quietly([&] {
    if (services.post) services.post(kOnDebugEvent, Value::map({{"msg", text}}));
  });
  --s.reporting;
  return text;
}

}  // namespace

DebugTraceServices& debugTraceServices() {
  static DebugTraceServices services;
  return services;
}

ErrorContext::ErrorContext(std::string label) : uncaughtAtStart_(std::uncaught_exceptions()) {
  TraceState& s = traceState();
  // Normal work begins: whatever an earlier exception left was handled by now.
  if (uncaughtAtStart_ == 0) s.unwound.clear();
  s.active.push_back(std::move(label));
}

ErrorContext::~ErrorContext() {
  TraceState& s = traceState();
  if (s.active.empty()) return;
  if (std::uncaught_exceptions() > uncaughtAtStart_) {
    s.unwound.push_back(std::move(s.active.back()));
  } else if (uncaughtAtStart_ == 0) {
    // Work that ended normally: a trail left by an exception handled inside it is over.
    s.unwound.clear();
  }
  s.active.pop_back();
}

std::vector<std::string> currentTraceback() {
  const TraceState& s = traceState();
  std::vector<std::string> lines;
  if (std::current_exception()) lines = s.unwound;
  for (auto it = s.active.rbegin(); it != s.active.rend(); ++it) lines.push_back(*it);
  return lines;
}

std::string debugTrace(std::string_view err) {
  try {
    std::vector<std::string> lines;
    for (const std::string& label : currentTraceback()) lines.push_back("in " + label);
    return report(err, lines);
  } catch (...) { return std::string(kDebugTracePrefix) + std::string(err); }
}

std::size_t debugTraceCount() { return traceState().reports; }

std::string reportCurrentException(std::string_view context) {
  try {
    std::string err;
    std::string type;
    try {
      throw;
    } catch (const std::exception& e) {
      err = e.what();
      type = demangled(typeid(e).name());
    } catch (...) {
      err = "unknown exception";
      const std::type_info* t = abi::__cxa_current_exception_type();
      type = t ? demangled(t->name()) : std::string("unknown");
    }
    std::vector<std::string> lines{"thrown as " + type};
    for (const std::string& label : currentTraceback()) lines.push_back("in " + label);
    if (lines.size() == 1) lines.push_back("in " + std::string(context));
    traceState().unwound.clear();
    return report(err, lines);
  } catch (...) { return std::string(kDebugTracePrefix) + "unreportable error in " + std::string(context); }
}

eng::Scheduler::Callback guardedTimer(std::string label, eng::Scheduler::Callback callback) {
  return [label = std::move(label), callback = std::move(callback)](float dt) {
    guardedCall(label, [&] { callback(dt); });
  };
}

std::function<void()> guardedTask(std::string label, std::function<void()> task) {
  return [label = std::move(label), task = std::move(task)] { guardedCall(label, task); };
}

void bindEngineCallbackErrors() {
  eng::setCallbackErrorHandler([](std::string_view where, std::string_view what) {
    debugTrace(std::string(what) + " (in the engine's " + std::string(where) + ")");
  });
}

}  // namespace mj
