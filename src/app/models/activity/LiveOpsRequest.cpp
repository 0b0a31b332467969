/*
 * Shared helpers for the live-operations managers: sending on the game socket, logging each step,
 * posting events and picking the award lists out of a reply. The send helper turns a refusal by
 * the socket client into a result that carries the reason; the broadcast helpers log first and
 * then post the event.
 */
#include "app/models/activity/LiveOpsRequest.h"

#include "app/models/activity/LiveOpsServices.h"
#include "app/network/Network.h"
#include "app/utils/Log.h"

namespace mj::liveops {

RequestResult sendToGameServer(const std::shared_ptr<RequestBase>& request) {
  SocketClient& socket = gSocketClient();
  if (socket.sendGameServer(request)) return RequestResult::sent();
  // The reason is kept by the socket client, not by the request, so it is read straight after the
  // refused send.
  return RequestResult::refused(socket.lastRefusal());
}

void logSend(std::string_view owner, std::string_view operation) { print_manager("----> %s:%s", owner, operation); }
void logAnswer(std::string_view owner, std::string_view operation) { print_manager("<---- %s:%s", owner, operation); }
void logPush(std::string_view owner, std::string_view operation) { print_manager("<~~~~ %s:%s", owner, operation); }

void broadcastAnswer(std::string_view owner, std::string_view operation, std::string_view what, std::string_view event,
                     const Value& payload) {
  print_manager("~~~~> %s:%s 广播已收到请求［%s］的回复", owner, operation, what);
  sendMsg(event, payload);
}

void broadcastPush(std::string_view owner, std::string_view operation, std::string_view what, std::string_view event,
                   const Value& payload) {
  print_manager("~~~~> %s:%s 广播收到［%s］的消息", owner, operation, what);
  sendMsg(event, payload);
}

Value awardTable(const Value& reply) {
  Value award = Value::map();
  bool any = false;
  for (const char* key : {"items", "vipItems", "firstItems"}) {
    const Value& list = reply[key];
    // Empty lists are left out, so a reply with no items and one vipItems entry gives an award
    // with vipItems alone.
    if (list.isList() && !list.empty()) {
      award.set(key, list);
      any = true;
    }
  }
  return any ? award : Value();
}

bool awardHasItemType(const Value& award, std::int64_t itemType) {
  for (const Value& item : award["items"].items()) {
    const Value config = liveOpsServices().itemConfig(intOf(item["id"]));
    // A config without a numeric type reads as -1, so it is not taken for type 0. The search
    // covers items only, not vipItems or firstItems.
    if (intOf(config["type"], -1) == itemType) return true;
  }
  return false;
}

}  // namespace mj::liveops
