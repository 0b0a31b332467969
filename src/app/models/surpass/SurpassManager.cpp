/*
 * Keeps one challenge record and moves it through its statuses as server answers and pushes
 * arrive. A normal answer checks the code, updates the record if its form allows and then posts an
 * event, also after a failure, so a waiting listener is told either way; the debug answers ask for
 * the record again instead. An invitation that has lapsed when it arrives is stored as refused,
 * and a refusal is sent. The room and time tests compare the record with the clock and the current
 * room and change nothing.
 */
#include "app/models/surpass/SurpassManager.h"

#include <string>

#include "app/GlobalMgr.h"
#include "app/configs/EventConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/daily/DailyLinks.h"
#include "app/network/NetCode.h"
#include "app/network/PublishBase.h"
#include "app/network/RequestBase.h"
#include "app/utils/Log.h"
#include "app/utils/RZTime.h"
#include "app/utils/Stores.h"

namespace mj {

MJ_DEFINE_MANAGER(SurpassManager)

namespace {

// A challenge record from a server: a map whose numbers are numbers. Anything else is refused.
bool isRecord(const Value& info) {
  if (!info.isMap()) return false;
  // Absent keys pass, so an empty map is a valid record and its readers use their defaults. A
  // status sent as the text "2" is refused, because the key is there but is no number. The score
  // push goes through the same test, though it needs few of these keys.
  for (std::string_view key : {"id", "hallId", "roomId", "roomLevel", "surpassCnt", "surpassStatus", "inviteEndTime",
                               "endTime", "myWinCnt", "robotWinCnt", "winFlg"}) {
    if (info.has(key) && !info[key].isNumber()) return false;
  }
  return info["item"].isAbsent() || info["item"].isMap();
}

}  // namespace

void SurpassManager::init() {
  ManagerBase::init();
  surpassFirstShowAtHome_ = true;
}

void SurpassManager::initPublishListener() {
  // Clearing first keeps a second call from adding a second listener, which would handle each push
  // twice.
  clearPublishListener();
  publisherArr_.push_back(
      std::make_shared<PublishBase>([this](PublishBase& push) { onPublishSurpassInfo(push.getResponseModel()); },
                                    std::string(ON_SURPASS_INFO), bus()));
}

// Without a record the lookup gives `kNone`, so the tests built on this need no check of their own
// for a missing record.
int SurpassManager::status() const { return static_cast<int>(surpassGameInfo_["surpassStatus"].asInt(kNone)); }

bool SurpassManager::isInSurpassGame() const {
  // The clock can end the duel before the server says so: with `endTime` 1000, time 999 is inside
  // and 1000 is outside. A missing end time reads as 0 and so counts as past.
  return status() == kRunning && RZTime::GetCurrentTime() < surpassGameInfo_["endTime"].asInt(0);
}

// Looks at the status alone and not at `endTime`, so the answer changes only when a new status is
// stored.
bool SurpassManager::isNeedCheckSurpass() const { return status() != kRunning; }

bool SurpassManager::isInSurpassRoom() const {
  if (!surpassGameInfo_.isMap()) return false;
  const DailyLinks& links = dailyLinks();
  if (!links.hasGameRoom()) return false;
  const auto room = links.onlineRoom();
  if (!room || !isInSurpassGame()) return false;
  // The hall must match exactly, while the level is a minimum: with a record level of 3, rooms of
  // level 3 and 4 count and level 2 does not.
  return room->hallId == surpassGameInfo_["hallId"].asInt(0) &&
         room->roomLevel >= surpassGameInfo_["roomLevel"].asInt(0);
}

bool SurpassManager::isWillOutSurpassGame() const {
  const DailyLinks& links = dailyLinks();
  if (!links.hasGameRoom()) return false;
  const auto room = links.onlineRoom();
  if (!room || !isInSurpassGame()) return false;
  const std::int64_t gold = links.selfGold();
  // Gold that fits no room reads as level 0, which is below any positive minimum. With a minimum
  // of 3 and a seat at level 4, gold fitting level 2 gives true and gold fitting level 3 gives
  // false.
  const std::int64_t fittingLevel = links.roomLevelForGold(room->hallId, gold).value_or(0);
  const std::int64_t minLevel = surpassGameInfo_["roomLevel"].asInt(0);
  return room->hallId == surpassGameInfo_["hallId"].asInt(0) && room->roomLevel >= minLevel && fittingLevel < minLevel;
}

void SurpassManager::applyExpiry(Value& info) {
  if (info["surpassStatus"].asInt(kNone) != kInvited) return;
  // The invitation still stands in its last second: with an end of 1000 it holds at 1000 and
  // lapses at 1001. A missing end time reads as 0 and lapses at once.
  if (info["inviteEndTime"].asInt(0) >= RZTime::GetCurrentTime()) return;
  // Marked here without waiting for the server, so the caller stores a refused record at once; the
  // answer to the refusal later writes the same status.
  info.set("surpassStatus", kRefused);
  requestSurpassRefuse();
}

// ---------------------------------------------------------------------------------------------
// Requests.

SendAnswer SurpassManager::requestSurpassGetInfo() {
  // The callback holds a weak pointer, so a request under way does not keep the manager alive, and
  // an answer that comes after its release is dropped. The other requests here do the same.
  auto request = std::make_shared<RequestBase>(
      Value::map(),
      [weak = weak_from_this()](RequestBase& done) {
        if (auto self = weak.lock()) self->responseSurpassGetInfo(done);
      },
      std::string(REQUEST_SURPASS_GET_INFO));
  return sendDailyRequest(request, kClassName, "requestSurpassGetInfo");
}

void SurpassManager::responseSurpassGetInfo(RequestBase& request) {
  logAnswerArrived(kClassName, "responseSurpassGetInfo");
  const Value& answer = request.getResponseModel();
  if (request.getCode() == NetCode::OK) {
    Value info = answer["info"];
    // An OK answer without `info` means there is no challenge, so the old record is dropped. A
    // malformed one leaves the old record in place.
    if (info.isAbsent()) {
      surpassGameInfo_ = Value();
    } else if (!isRecord(info)) {
      print_manager("SurpassManager: a challenge record of the wrong form is refused");
    } else {
      applyExpiry(info);
      surpassGameInfo_ = std::move(info);
    }
  }
  logAnswerBroadcast("responseSurpassGetInfo", "超越赛信息");
  // Sent after the record is stored, so a listener can read the new state from the manager. `data`
  // is the server's answer; the status after the expiry rule is in getSurpassGameInfo().
  bus().sendMsg(EVENT_RESPONSE_SURPASS_GET_INFO, Value::map({{"code", request.getCode()}, {"data", answer}}));
}

SendAnswer SurpassManager::requestSurpassCheck() {
  const DailyLinks& links = dailyLinks();
  // Both refusals return before a request is built, so no answer event follows them; the caller
  // has to look at the returned value.
  if (!links.hasGameRoom()) return SendAnswer::refused(kNoGameRoom);
  const auto room = links.onlineRoom();
  if (!room) return SendAnswer::refused(kNoRoom);
  auto request = std::make_shared<RequestBase>(
      Value::map({{"hallId", room->hallId}, {"roomId", room->roomId}}),
      [weak = weak_from_this()](RequestBase& done) {
        if (auto self = weak.lock()) self->responseSurpassCheck(done);
      },
      std::string(REQUEST_SURPASS_CHECK));
  return sendDailyRequest(request, kClassName, "requestSurpassCheck");
}

void SurpassManager::responseSurpassCheck(RequestBase& request) {
  logAnswerArrived(kClassName, "responseSurpassCheck");
  const Value& answer = request.getResponseModel();
  // Unlike in responseSurpassGetInfo(), a missing record is no news here: the stored one is kept,
  // not cleared.
  if (request.getCode() == NetCode::OK && answer.has("surpassInfo")) {
    Value info = answer["surpassInfo"];
    if (!isRecord(info)) {
      print_manager("SurpassManager: a challenge record of the wrong form is refused");
    } else {
      applyExpiry(info);
      surpassGameInfo_ = std::move(info);
    }
  }
  logAnswerBroadcast("responseSurpassCheck", "超越赛检查");
  bus().sendMsg(EVENT_RESPONSE_SURPASS_CHECK, Value::map({{"code", request.getCode()}, {"data", answer}}));
}

SendAnswer SurpassManager::requestSurpassSignUp() {
  auto request = std::make_shared<RequestBase>(
      Value::map({{"agree", true}}),
      [weak = weak_from_this()](RequestBase& done) {
        if (auto self = weak.lock()) self->responseSurpassSignUp(done);
      },
      std::string(REQUEST_SURPASS_SIGN_UP));
  return sendDailyRequest(request, kClassName, "requestSurpassSignUp");
}

void SurpassManager::responseSurpassSignUp(RequestBase& request) {
  logAnswerArrived(kClassName, "responseSurpassSignUp");
  const Value& answer = request.getResponseModel();
  if (request.getCode() == NetCode::OK) {
    // A sign-up answer without a well-formed record has nothing to run the duel from: the
    // record stays as it was rather than being lost.
    if (isRecord(answer["info"])) {
      surpassGameInfo_ = answer["info"];
    } else {
      print_manager("SurpassManager: a sign-up answer without a challenge record is refused");
    }
  }
  logAnswerBroadcast("responseSurpassSignUp", "超越赛报名");
  bus().sendMsg(EVENT_RESPONSE_SURPASS_SIGN_UP, Value::map({{"code", request.getCode()}}));
}

SendAnswer SurpassManager::requestSurpassRefuse() {
  // Uses the same protocol name as the sign-up, with `agree` telling the two apart. The callback,
  // not the name, decides which response method runs.
  auto request = std::make_shared<RequestBase>(
      Value::map({{"agree", false}}),
      [weak = weak_from_this()](RequestBase& done) {
        if (auto self = weak.lock()) self->responseSurpassRefuse(done);
      },
      std::string(REQUEST_SURPASS_SIGN_UP));
  return sendDailyRequest(request, kClassName, "requestSurpassRefuse");
}

void SurpassManager::responseSurpassRefuse(RequestBase& request) {
  logAnswerArrived(kClassName, "responseSurpassRefuse");
  if (request.getCode() == NetCode::OK) {
    // A refusal may be answered while no record is held, and the status needs a map to be written
    // into. The record then consists of the status alone.
    if (!surpassGameInfo_.isMap()) surpassGameInfo_ = Value::map();
    surpassGameInfo_.set("surpassStatus", kRefused);
  }
  logAnswerBroadcast("responseSurpassRefuse", "超越赛拒绝");
  bus().sendMsg(EVENT_RESPONSE_SURPASS_REFUSE, Value::map({{"code", request.getCode()}}));
}

SendAnswer SurpassManager::requestClearSurpassInfo() {
  auto request = std::make_shared<RequestBase>(
      Value::map(),
      [weak = weak_from_this()](RequestBase& done) {
        if (auto self = weak.lock()) self->responseDebugThenReload(done, "responseClearSurpassInfo");
      },
      std::string(REQUEST_SURPASS_CLEAR));
  return sendDailyRequest(request, kClassName, "requestClearSurpassInfo");
}

SendAnswer SurpassManager::requestSetActivieDay(std::optional<std::int64_t> count) {
  Value data = Value::map();
  if (count) data.set("count", *count);
  auto request = std::make_shared<RequestBase>(
      std::move(data),
      [weak = weak_from_this()](RequestBase& done) {
        if (auto self = weak.lock()) self->responseDebugThenReload(done, "responseSetActivieDay");
      },
      std::string(REQUEST_SURPASS_SET_ACTIVIE_DAY));
  return sendDailyRequest(request, kClassName, "requestSetActivieDay");
}

// Both debug requests end here. The code is only logged, and the record is asked for again even
// after a failure, so listeners hear of the outcome through EVENT_RESPONSE_SURPASS_GET_INFO.
void SurpassManager::responseDebugThenReload(RequestBase& request, std::string_view operation) {
  logAnswerArrived(kClassName, operation);
  print_manager("SurpassManager:%s code %d", operation, request.getCode());
  requestSurpassGetInfo();
}

// ---------------------------------------------------------------------------------------------
// The score push.

void SurpassManager::onPublishSurpassInfo(const Value& push) {
  logPushArrived(kClassName, "onPublishSurpassInfo");
  if (!push.isMap() || !isRecord(push)) {
    print_manager("SurpassManager: a score push of the wrong form is refused");
    return;
  }
  // Changes are gathered in a local record that replaces the member at the end. Without a stored
  // record it starts from an empty map, so an early score is kept too.
  Value record = surpassGameInfo_.isMap() ? surpassGameInfo_ : Value::map();
  // Only the score keys are merged; a hall, level or end time in the push does not replace the one
  // in the record.
  for (std::string_view key : {"robotWinCnt", "myWinCnt", "winFlg"}) {
    if (push.has(key)) record.set(key, push[key]);
  }
  if (push["endFlg"].truthy()) {
    record.set("surpassStatus", kOver);
    // Read from the push and not from the merged record: an end push without `winFlg` gives 0 and
    // adds no marquee line.
    const std::int64_t winFlg = push["winFlg"].asInt(0);
    if (winFlg != 0) {
      const std::string winner =
          winFlg == kPlayerWon ? getValue(kNickname).asString() : record["robotNickname"].asString();
      const Value& prize = record["item"]["name"];
      if (prize.isString()) {
        dailyLinks().addSurpassMarquee(winner, prize.str());
      } else {
        // Without the prize of the record there is nothing to announce beside the winner.
        print_manager("SurpassManager: the challenge ended without a known prize, no marquee line for %s", winner);
      }
    }
  }
  // Stored before the event, so a listener that calls isInSurpassGame() already sees the new
  // status. The event carries the push itself, not the merged record.
  surpassGameInfo_ = std::move(record);
  logPushBroadcast("onPublishSurpassInfo", "超越赛进度");
  bus().sendMsg(EVENT_ON_SURPASS_INFO, Value::map({{"data", push}}));
}

}  // namespace mj
