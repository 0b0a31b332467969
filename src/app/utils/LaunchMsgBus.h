#pragma once
// The launch stage's own event bus: the same kind of bus as the app's, kept apart so that the
// launcher's screens and the app never hear each other's events.

#include <string_view>

#include "app/utils/MsgBus.h"

namespace mj {

// The launcher's bus, created on first use and kept for the run.
MsgBus& launchMsgBus();

void sendLaunchMsg(std::string_view name, const Value& data = Value::absent());
void regLaunchMsg(MsgListener& listener, MsgHandler handler, std::string_view name);
void unregLaunchMsg(MsgListener& listener, std::string_view name);
void unregAllLaunchMsg(MsgListener& listener);

}  // namespace mj
