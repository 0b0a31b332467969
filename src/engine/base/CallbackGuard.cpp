/*
 * Keeps one process-wide error handler and passes callback failures to it, or to the log when none
 * is set.
 */
#include "engine/base/CallbackGuard.h"

#include <string>

#include "engine/base/Log.h"

namespace eng {
namespace {
// A function-local static is built on first use, so a handler can be installed even during static
// initialisation.
CallbackErrorHandler& handlerSlot() {
  static CallbackErrorHandler handler;
  return handler;
}
}  // namespace

CallbackErrorHandler setCallbackErrorHandler(CallbackErrorHandler handler) {
  CallbackErrorHandler previous = std::move(handlerSlot());
  handlerSlot() = std::move(handler);
  return previous;
}

void reportCallbackError(std::string_view where, std::string_view what) noexcept {
  try {
    if (const auto& handler = handlerSlot()) {
      handler(where, what);
      return;
    }
    logLine(LogLevel::Error, "callback failed in " + std::string(where) + ": " + std::string(what));
  } catch (...) {
    // A failing error handler must not take the frame down either.
  }
}

}  // namespace eng
