/*
 * Keeps the sign-in wheel's record and day flags in step with the server. The login road decides
 * whether the wheel is open and, if so, starts the info request, whose checked answer becomes the
 * record. Spin, claim and status-push answers then patch that record in place instead of fetching
 * it again. Each answer ends in a bus event carrying the code, so screens react to events and read
 * the state through the getters.
 */
#include "app/models/sign/SignManager.h"

#include "app/GlobalMgr.h"
#include "app/configs/EventConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/configs/fromExcel/ExcelTable.h"
#include "app/models/account/AccountLinks.h"
#include "app/network/NetCode.h"
#include "app/network/PublishBase.h"
#include "app/network/RequestBase.h"
#include "app/utils/Log.h"
#include "app/utils/Stores.h"

namespace mj {

MJ_DEFINE_MANAGER(SignManager)

namespace {

std::int64_t ownUid() { return getValue(kUid).asInt(0); }

// The check on `pos` matters because responseSign02022Info keys its slot dictionary by that
// number. One slot without it fails the whole list.
bool isSlotList(const Value& slots) {
  if (!isListOfMaps(slots)) return false;
  for (const Value& slot : slots.items()) {
    if (!slot["pos"].isNumber()) return false;
  }
  return true;
}

// A numeric `day` is required because the claim answer and the status push find their milestone by
// comparing it.
bool isMilestoneList(const Value& days) {
  if (!isListOfMaps(days)) return false;
  for (const Value& day : days.items()) {
    if (!day["day"].isNumber()) return false;
  }
  return true;
}

}  // namespace

void SignManager::init() {
  ManagerBase::init();
  AccountLinks links;
  // Through the registry, so the login road never holds on to a released manager.
  links.updateSign02022 = [](bool open, bool drawedToday) {
    SignManager& sign = gMgr().getSignManager();
    sign.setSign02022Open(open);
    // Both flags are set before the request goes out, so the login answer's values hold until the
    // info answer replaces the drawn flag.
    sign.setTodayDrawed(drawedToday);
    if (open) sign.requestSign02022Info();
  };
  setAccountLinks(std::move(links));
}

void SignManager::initPublishListener() {
  // Emptying the list first keeps a repeated call from leaving two listeners for the same push.
  clearPublishListener();
  publisherArr_.push_back(
      std::make_shared<PublishBase>([this](PublishBase& push) { onPublishSign02022Status(push.getResponseModel()); },
                                    std::string(ON_USER_SIGN02022_STATUS), bus()));
}

// Shared by the change of day, the account change and both connection losses. The record, the
// angle and the open mark are left to the callers.
void SignManager::clearDayFlags() {
  didGetInfo_ = false;
  todayDrawed_ = false;
  todayShowed_ = false;
}

void SignManager::clearLocalData() {
  clearDayFlags();
  lastAngle_ = 0.0;
}

void SignManager::didChangeDay() {
  clearDayFlags();
  // Dropped before the new request, so yesterday's milestones are not shown while the answer is on
  // its way. Until then the unread number is 0 and isAllAwardGot() is false.
  info_ = Value();
  requestSign02022Info();
}

bool SignManager::isAllAwardGot() const {
  const Value& days = info_["dayInfoList"];
  // An empty milestone list must give false, or the loop below would fall through and report all
  // awards as claimed.
  if (!info_.isMap() || days.empty()) return false;
  for (const Value& day : days.items()) {
    if (day["status"].asInt(kNotReached) != kClaimed) return false;
  }
  return true;
}

int SignManager::getSign02022UnreadNum() const {
  if (!info_.isMap()) return 0;
  // Example: an unused spin with milestone states 1, 2, 1, 0 gives 1 + 2 = 3. After the spin the
  // same record gives 2.
  int n = info_["isDrawToday"].truthy() ? 0 : 1;
  for (const Value& day : info_["dayInfoList"].items()) n += day["status"].asInt(kNotReached) == kReadyToClaim ? 1 : 0;
  return n;
}

// ---------------------------------------------------------------------------------------------
// Requests.

SendAnswer SignManager::requestSign02022Info() {
  auto request = std::make_shared<RequestBase>(
      Value::map({{"uid", ownUid()}}),
      [weak = weak_from_this()](RequestBase& done) {
        if (auto self = weak.lock()) self->responseSign02022Info(done);
      },
      std::string(kMsgGetInfo));
  return sendDailyRequest(request, kClassName, "requestSign02022Info");
}

void SignManager::responseSign02022Info(RequestBase& request) {
  logAnswerArrived(kClassName, "responseSign02022Info");
  const Value& answer = request.getResponseModel();
  // A working copy: it is broadcast as it came unless the answer is accepted, in which case it
  // gains `rouletteDict` and also becomes the record.
  Value data = answer;
  if (request.getCode() == NetCode::OK) {
    // Both lists are checked before anything is stored, so a refused answer leaves the old record
    // and flags untouched.
    if (!isSlotList(answer["rouletteList"]) || !isMilestoneList(answer["dayInfoList"])) {
      print_manager("SignManager: a wheel record of the wrong form is refused");
    } else {
      Value dict = Value::map();
      for (const Value& slot : answer["rouletteList"].items()) dict.set(excel::idKey(slot["pos"].asInt()), slot);
      data.set("rouletteDict", std::move(dict));
      info_ = data;
      didGetInfo_ = true;
      todayDrawed_ = answer["isDrawToday"].truthy();
      // An unused spin lets the wheel be shown again. When the spin is already used, the shown
      // flag keeps its value.
      if (!todayDrawed_) todayShowed_ = false;
    }
  }
  logAnswerBroadcast("responseSign02022Info", "签到转盘信息");
  bus().sendMsg(kEventResponseInfo, Value::map({{"data", data}, {"code", request.getCode()}}));
}

SendAnswer SignManager::requestGetSign02022DrawAward() {
  auto request = std::make_shared<RequestBase>(
      Value::map({{"uid", ownUid()}}),
      [weak = weak_from_this()](RequestBase& done) {
        if (auto self = weak.lock()) self->responseGetSign02022DrawAward(done);
      },
      std::string(kMsgDrawAward));
  return sendDailyRequest(request, kClassName, "requestGetSign02022DrawAward");
}

void SignManager::responseGetSign02022DrawAward(RequestBase& request) {
  logAnswerArrived(kClassName, "responseGetSign02022DrawAward");
  const int code = request.getCode();
  // "Already drawn" counts like success, because either way today's spin is used. Without it a
  // client that missed the first answer would go on offering the spin.
  if (code == NetCode::OK || code == NetCode::SIGN_ROULETTE::DRAW_ALREADY) {
    todayDrawed_ = true;
    // The flag and the record both hold this fact. getSign02022UnreadNum() reads the record, so
    // without this line the spin would still be counted.
    if (info_.isMap()) info_.set("isDrawToday", true);
  }
  logAnswerBroadcast("responseGetSign02022DrawAward", "签到转盘抽奖");
  bus().sendMsg(kEventResponseDrawAward, Value::map({{"data", request.getResponseModel()}, {"code", code}}));
}

SendAnswer SignManager::requestGetSign02022Award(std::optional<std::int64_t> day) {
  // Refused before a request is built, so nothing is sent and no answer event follows.
  if (!day || *day <= 0) return SendAnswer::refused(kReasonBadArgument);
  const std::int64_t d = *day;
  auto request = std::make_shared<RequestBase>(
      Value::map({{"uid", ownUid()}, {"day", d}}),
      [weak = weak_from_this(), d](RequestBase& done) {
        if (auto self = weak.lock()) self->responseGetSign02022Award(done, d);
      },
      std::string(kMsgAward));
  return sendDailyRequest(request, kClassName, "requestGetSign02022Award");
}

void SignManager::responseGetSign02022Award(RequestBase& request, std::int64_t day) {
  logAnswerArrived(kClassName, "responseGetSign02022Award");
  const int code = request.getCode();
  // An award already claimed is marked as claimed too, which brings a lagging record up to date.
  // Without a record there is nothing to mark, yet the event still goes out.
  if ((code == NetCode::OK || code == NetCode::SIGN_ROULETTE::AWARD_ALREADY) && info_.isMap()) {
    for (Value& milestone : info_.slot("dayInfoList").mutableItems()) {
      if (milestone["day"].asInt(-1) == day) milestone.set("status", kClaimed);
    }
  }
  logAnswerBroadcast("responseGetSign02022Award", "签到累计奖励");
  bus().sendMsg(kEventResponseAward, Value::map({{"data", request.getResponseModel()}, {"code", code}, {"day", day}}));
}

// ---------------------------------------------------------------------------------------------
// The status push.

void SignManager::onPublishSign02022Status(const Value& push) {
  logPushArrived(kClassName, "onPublishSign02022Status");
  // Either number may be missing, but one that is present must be numeric. The whole push is
  // refused otherwise, before the record is touched.
  if (!push.isMap() || !(push["totalTimes"].isAbsent() || push["totalTimes"].isNumber()) ||
      !(push["activeDay"].isAbsent() || push["activeDay"].isNumber())) {
    print_manager("SignManager: a status push of the wrong form is refused");
    return;
  }
  // A push can come before the info answer. The small record made here gives the loop below a list
  // to walk and `totalTimes` a place to go.
  if (!info_.isMap()) info_ = Value::map({{"dayInfoList", Value::list()}});
  if (push["activeDay"].isNumber()) {
    for (Value& milestone : info_.slot("dayInfoList").mutableItems()) {
      if (milestone["day"].asInt(-1) == push["activeDay"].asInt()) milestone.set("status", push["status"]);
    }
  }
  if (push.has("totalTimes")) info_.set("totalTimes", push["totalTimes"]);
  logPushBroadcast("onPublishSign02022Status", "签到转盘状态");
  bus().sendMsg(EVENT_ON_USER_SIGN02022_STATUS, Value::map({{"data", push}}));
}

}  // namespace mj
