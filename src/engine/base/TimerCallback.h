#pragma once
// The callable a timer runs: move-only, and held in place when it is small (InlineCallback.h
// says why). It receives the time since the timer's previous call.

#include "engine/base/InlineCallback.h"

namespace eng {

using TimerCallback = InlineCallback<void(float)>;

}  // namespace eng
