#pragma once
// Every callback the engine makes (timers, next-frame calls, call actions, touch and key
// listeners) runs through guardedInvoke: an exception leaving one callback is handed to the
// installed handler and the frame goes on, so one failing view cannot stop every other timer
// or leave the scheduler half-way through a step. The app installs its error handler here.

#include <exception>
#include <functional>
#include <string_view>

namespace eng {

using CallbackErrorHandler = std::function<void(std::string_view where, std::string_view what)>;

// Installs `handler` (an empty one restores the default, which logs an error line) and returns
// the previous one.
CallbackErrorHandler setCallbackErrorHandler(CallbackErrorHandler handler);
void reportCallbackError(std::string_view where, std::string_view what) noexcept;

// Calls `fn`; an exception leaving it is reported and `fallback` is returned instead.
template <typename R, typename F>
R guardedInvoke(std::string_view where, R fallback, F&& fn) noexcept {
  try {
    return fn();
  } catch (const std::exception& e) { reportCallbackError(where, e.what()); } catch (...) {
    reportCallbackError(where, "unknown exception");
  }
  return fallback;
}

template <typename F>
void guardedInvoke(std::string_view where, F&& fn) noexcept {
  try {
    fn();
  } catch (const std::exception& e) { reportCallbackError(where, e.what()); } catch (...) {
    reportCallbackError(where, "unknown exception");
  }
}

}  // namespace eng
