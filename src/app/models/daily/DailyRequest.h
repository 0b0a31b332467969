#pragma once
// The shared road of the daily features' requests and pushes: send on the game socket with the
// request's log line, the log lines of answers, pushes and broadcasts, and the award of an
// answer.
//
// Every step of a request writes one manager line:
//   "----> TaskManager:requestTaskInfo"                     when it is sent
//   "<---- TaskManager:responseTaskInfo"                    when its answer arrives
//   "<~~~~ TaskManager:onPublishTask"                       when a push arrives
//   "~~~~> responseTaskInfo 广播已收到请求［任务信息］的回复"   just before an answer's event
//   "~~~~> onPublishTask 广播收到［任务完成］的消息"            just before a push's event

#include <memory>
#include <string>
#include <string_view>

#include "platform/value/Value.h"

namespace mj {

class RequestBase;

// What a request operation answers: sent, or not and why.
struct SendAnswer {
  bool sent = false;
  std::string reason;  // empty when sent
  explicit operator bool() const { return sent; }
  static SendAnswer refused(std::string_view why) { return SendAnswer{false, std::string(why)}; }
};

// Reasons of the daily features' own refusals.
inline constexpr std::string_view kReasonBadArgument = "参数错误";
inline constexpr std::string_view kReasonPending = "请等待……";

// Sends `request` on the game socket of the daily links, writing the request's line first; the
// socket client's refusal text when it refuses.
SendAnswer sendDailyRequest(const std::shared_ptr<RequestBase>& request, std::string_view manager,
                            std::string_view operation);

void logAnswerArrived(std::string_view manager, std::string_view operation);
void logPushArrived(std::string_view manager, std::string_view operation);
void logAnswerBroadcast(std::string_view operation, std::string_view what);
void logPushBroadcast(std::string_view operation, std::string_view what);

// The award an answer carries ({items, vipItems, firstItems}, each a list when present), or
// absent when all three are missing or empty, as the reward dialog reads it.
Value awardOf(const Value& answer);

// Whether `v` is a list whose entries are all maps (an absent value counts as an empty list).
bool isListOfMaps(const Value& v);

}  // namespace mj
