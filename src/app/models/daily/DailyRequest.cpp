/*
 * Sends the daily features' requests over the socket of the installed links, writes their log
 * lines, and picks out or checks parts of the answers.
 */
#include "app/models/daily/DailyRequest.h"

#include "app/models/daily/DailyLinks.h"
#include "app/network/RequestBase.h"
#include "app/network/SocketClient.h"
#include "app/utils/Log.h"

namespace mj {

SendAnswer sendDailyRequest(const std::shared_ptr<RequestBase>& request, std::string_view manager,
                            std::string_view operation) {
  // Written before the send, so a refused request leaves this line in the log as well.
  print_manager("----> %s:%s", manager, operation);
  SocketClient& socket = dailyLinks().socket();
  if (socket.sendGameServer(request)) return SendAnswer{true, {}};
  return SendAnswer::refused(socket.lastRefusal());
}

void logAnswerArrived(std::string_view manager, std::string_view operation) {
  print_manager("<---- %s:%s", manager, operation);
}

void logPushArrived(std::string_view manager, std::string_view operation) {
  print_manager("<~~~~ %s:%s", manager, operation);
}

void logAnswerBroadcast(std::string_view operation, std::string_view what) {
  print_manager("~~~~> %s 广播已收到请求［%s］的回复", operation, what);
}

void logPushBroadcast(std::string_view operation, std::string_view what) {
  print_manager("~~~~> %s 广播收到［%s］的消息", operation, what);
}

// A key that is not a list is skipped, while an empty list is copied but does not count as an
// award: items [] with one entry in vipItems gives both keys, items [] alone gives an absent
// value.
Value awardOf(const Value& answer) {
  Value award = Value::map();
  bool any = false;
  for (std::string_view key : {"items", "vipItems", "firstItems"}) {
    const Value& list = answer[key];
    if (!list.isList()) continue;
    award.set(key, list);
    any = any || !list.empty();
  }
  return any ? award : Value();
}

bool isListOfMaps(const Value& v) {
  if (v.isAbsent()) return true;
  if (!v.isList()) return false;
  for (const Value& entry : v.items()) {
    // One entry of another type rejects the whole list.
    if (!entry.isMap()) return false;
  }
  return true;
}

}  // namespace mj
