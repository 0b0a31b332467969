/*
 * Forwards the launch stage's messages to one bus, built on first use; a listener has to be
 * unregistered here, on the same bus that registered it.
 */
#include "app/utils/LaunchMsgBus.h"

namespace mj {

MsgBus& launchMsgBus() {
  static MsgBus bus;
  return bus;
}

void sendLaunchMsg(std::string_view name, const Value& data) { launchMsgBus().sendMsg(name, data); }
void regLaunchMsg(MsgListener& listener, MsgHandler handler, std::string_view name) {
  launchMsgBus().regMsg(listener, std::move(handler), name);
}
void unregLaunchMsg(MsgListener& listener, std::string_view name) { launchMsgBus().unregMsg(listener, name); }
void unregAllLaunchMsg(MsgListener& listener) { launchMsgBus().unregAllMsg(listener); }

}  // namespace mj
