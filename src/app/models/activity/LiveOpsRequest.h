#pragma once
// What every live-operations manager does the same way: send one message on the game socket and
// take its answer back while the manager lives, log each step in the manager family, and turn
// replies into award tables.
//
//   return liveops::sendGame(self_, "MarqueeManager", "requestMarqueeInfo", REQUEST_MERQUEE_INFO,
//                            Value::map({{"uid", uid}}), &MarqueeManager::responseMarqueeInfo);
//
// A request's result is `RequestResult`: ok, or not ok with the reason ("参数错误", the socket
// client's refusal). Answers that arrive after the manager was released are dropped, since the
// completion holds the manager's token weakly.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/network/RequestBase.h"
#include "app/utils/MsgBus.h"
#include "platform/value/Value.h"

namespace mj {

struct RequestResult {
  bool ok = false;
  std::string reason;
  explicit operator bool() const { return ok; }
  static RequestResult sent() { return {true, {}}; }
  static RequestResult refused(std::string_view why) { return {false, std::string(why)}; }
};

namespace liveops {

inline constexpr std::string_view kParamError = "参数错误";

// The token a manager keeps for its completions.
template <class M>
using SelfToken = std::shared_ptr<M*>;

// Sends on the game socket; false with the socket client's reason when it refused.
RequestResult sendToGameServer(const std::shared_ptr<RequestBase>& request);

// Logs "----> <owner>:<operation>" and sends `name` with `data`; the answered request goes to
// `handler` of the manager behind `self`. `extra` fields ride along with the request.
template <class M>
RequestResult sendGame(const SelfToken<M>& self, std::string_view owner, std::string_view operation,
                       std::string_view name, Value data, void (M::*handler)(RequestBase&), Value extra = Value::map());

// "----> <owner>:<operation>" before a request goes out.
void logSend(std::string_view owner, std::string_view operation);
// "<---- <owner>:<operation>" for an answer, "<~~~~ ..." for a push.
void logAnswer(std::string_view owner, std::string_view operation);
void logPush(std::string_view owner, std::string_view operation);
// "~~~~> <owner>:<operation> 广播已收到请求［<what>］的回复" and then the event posted.
void broadcastAnswer(std::string_view owner, std::string_view operation, std::string_view what, std::string_view event,
                     const Value& payload);
// "~~~~> <owner>:<operation> 广播收到［<what>］的消息" and then the event posted.
void broadcastPush(std::string_view owner, std::string_view operation, std::string_view what, std::string_view event,
                   const Value& payload);

// The award of a reply in the form AwardData is built from: {items, vipItems, firstItems} of
// the reply; absent when all three are missing or empty.
Value awardTable(const Value& reply);
// Whether the award's `items` hold an item whose configured type is `itemType` (73 phone
// credit, 100 real goods).
bool awardHasItemType(const Value& award, std::int64_t itemType);

// A number field read leniently (absent or not a number: `def`).
inline std::int64_t intOf(const Value& v, std::int64_t def = 0) { return v.isNumber() ? v.asInt() : def; }

template <class M>
RequestResult sendGame(const SelfToken<M>& self, std::string_view owner, std::string_view operation,
                       std::string_view name, Value data, void (M::*handler)(RequestBase&), Value extra) {
  std::weak_ptr<M*> weak = self;
  auto request = std::make_shared<RequestBase>(
      std::move(data),
      [weak, handler](RequestBase& done) {
        if (auto alive = weak.lock()) ((*alive)->*handler)(done);
      },
      std::string(name));
  for (const auto& [key, value] : extra.entries()) request->extra().set(key, value);
  logSend(owner, operation);
  return sendToGameServer(request);
}

}  // namespace liveops
}  // namespace mj
