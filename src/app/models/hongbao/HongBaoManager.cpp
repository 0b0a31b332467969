/*
 * Runs the red-packet sign-in: it loads the day table, asks the server for the account, the sign
 * state and the award, and keeps the answers. The sign state is a bit mask of taken days plus
 * today's number, from which the day states, the sign map and the double-day check are derived.
 * Answers are checked before they are stored, and events tell the panels to redraw. A day change
 * clears the marks of the day and asks for the sign state again.
 */
#include "app/models/hongbao/HongBaoManager.h"

#include "app/GlobalMgr.h"
#include "app/configs/ProtoConfig.h"
#include "app/configs/fromExcel/ExcelTable.h"
#include "app/models/activity/LiveOpsServices.h"
#include "app/models/push/PushManager.h"
#include "app/network/NetCode.h"
#include "app/utils/Log.h"
#include "app/utils/RZTime.h"
#include "app/utils/Stores.h"

namespace mj {

MJ_DEFINE_MANAGER(HongBaoManager)

namespace {

constexpr std::string_view kOwner = "HongBaoManager";
constexpr std::string_view kInfoEvent = "responseGetHongBaoInfo";
constexpr std::string_view kSignInfoEvent = "responseSignInfo";
constexpr std::string_view kSignAwardEvent = "responseRedSignAward";
constexpr std::int64_t kSixDays = 6 * RZTime::kSecondsPerDay;
constexpr std::int64_t kSevenDays = 7 * RZTime::kSecondsPerDay;

// Lets an optional answer field be missing but not of the wrong type; kind is the Value type test
// to apply.
bool absentOr(const Value& v, bool (Value::*kind)() const) { return v.isAbsent() || (v.*kind)(); }

}  // namespace

void HongBaoManager::reloadConfig() {
  allDays_.clear();
  sevenDays_.clear();
  signRedVer_ = 0;
  bool verFound = false;
  for (const Value& row : excel::table(kTableModule).items()) {
    auto day = data::create<HongBaoData>(row);
    if (!day) continue;
    // The version comes from the first accepted row with a numeric ver; later rows do not change
    // it.
    if (!verFound && row["ver"].isNumber()) {
      signRedVer_ = row["ver"].asInt();
      verFound = true;
    }
    allDays_.push_back(*day);
  }
  // These are copies of the first kSignDays accepted rows in table order, so the states written to
  // them later do not reach allDays_.
  for (std::size_t i = 0; i < allDays_.size() && i < static_cast<std::size_t>(kSignDays); ++i) {
    sevenDays_.push_back(allDays_[i]);
  }
  configLoaded_ = true;
}

void HongBaoManager::ensureConfig() {
  if (!configLoaded_) reloadConfig();
}

const std::vector<HongBaoData>& HongBaoManager::getAllSignRedData() {
  ensureConfig();
  return allDays_;
}

std::int64_t HongBaoManager::getSignRedVer() {
  ensureConfig();
  return signRedVer_;
}

RequestResult HongBaoManager::requestGetHongBaoInfo() {
  const Value uid = liveops::uid();
  // Without a uid nothing is sent and the caller gets the refusal at once.
  if (uid.isAbsent()) return RequestResult::refused(liveops::kParamError);
  return liveops::sendGame(self_, kOwner, "requestGetHongBaoInfo", REQUEST_GET_RED_INFO, Value::map({{"uid", uid}}),
                           &HongBaoManager::responseGetHongBaoInfo);
}

void HongBaoManager::responseGetHongBaoInfo(RequestBase& request) {
  liveops::logAnswer(kOwner, "responseGetHongBaoInfo");
  const Value& a = request.getResponseModel();
  if (request.getCode() == NetCode::OK) {
    // The four fields are checked together before any is stored, so one bad field leaves the whole
    // former account in place.
    if (absentOr(a["red"], &Value::isNumber) && absentOr(a["extractDetail"], &Value::isList) &&
        absentOr(a["redCode"], &Value::isString) && absentOr(a["bindWx"], &Value::isBool)) {
      remainMoney_ = liveops::intOf(a["red"]);
      extractDetail_ = a["extractDetail"].isList() ? a["extractDetail"] : Value::list();
      redCode_ = a["redCode"].asString();
      bindWx_ = a["bindWx"].asBool();
    } else {
      print_manager("HongBaoManager: refused a red-packet account answer: %s", a.toJson());
    }
  }
  // Sent for failed and refused answers too, with the answer as it came; listeners have to look at
  // the code.
  liveops::broadcastAnswer(kOwner, "responseGetHongBaoInfo", "红包信息", kInfoEvent,
                           Value::map({{"data", a}, {"code", request.getCode()}}));
}

RequestResult HongBaoManager::requestSignInfo(const Value& uid) {
  if (uid.isAbsent()) return RequestResult::refused(liveops::kParamError);
  return liveops::sendGame(self_, kOwner, "requestSignInfo", REQUEST_USER_SIGN_INFO, Value::map({{"uid", uid}}),
                           &HongBaoManager::responseSignInfo);
}

void HongBaoManager::responseSignInfo(RequestBase& request) {
  liveops::logAnswer(kOwner, "responseSignInfo");
  if (request.getCode() == NetCode::OK) {
    updateRedInfo(request.getResponseModel());
    // updateRedInfo sends the event itself on success, so going on would send it twice.
    return;
  }
  liveops::broadcastAnswer(kOwner, "responseSignInfo", "红包签到信息", kSignInfoEvent,
                           Value::map({{"code", request.getCode()}}));
}

void HongBaoManager::updateRedInfo(const Value& info) {
  const Value& openValue = info["redSignOpen"];
  const Value& status = info["redSignStatus"];
  const Value& day = info["redSignNowDay"];
  // Refused information changes nothing and sends no event.
  if (!absentOr(openValue, &Value::isBool) || !absentOr(status, &Value::isNumber) || !absentOr(day, &Value::isNumber)) {
    print_manager("HongBaoManager: refused sign information: %s", info.toJson());
    return;
  }
  const bool open = openValue.asBool();
  const std::int64_t s = liveops::intOf(status);
  const std::int64_t d = liveops::intOf(day, 1);
  // Tests the new values, since the fields are not yet assigned. This only ever sets todayTaken_;
  // clearing it is left to didChangeDay, so a claim already counted in this run is not undone by
  // an answer that lacks it.
  if (open && isOpen() && bitSet(s, d)) {
    todayTaken_ = true;
    didReceivedHongBao();
  }
  signOpen_ = open;
  signStatus_ = s;
  nowDay_ = d;
  // Last, so that listeners read the new state.
  sendMsg(kSignInfoEvent, Value::map({{"code", NetCode::OK}}));
}

RequestResult HongBaoManager::requestSignAward(const Value& uid) {
  if (uid.isAbsent()) return RequestResult::refused(liveops::kParamError);
  // Reading the version loads the day table if that has not happened yet.
  return liveops::sendGame(self_, kOwner, "requestSignAward", REQUEST_USER_SIGN_AWARD,
                           Value::map({{"uid", uid}, {"ver", getSignRedVer()}}), &HongBaoManager::responseSignAward);
}

void HongBaoManager::responseSignAward(RequestBase& request) {
  liveops::logAnswer(kOwner, "responseSignAward");
  const Value award = liveops::awardTable(request.getResponseModel());
  // The range keeps the shift defined and the mask positive.
  if (request.getCode() == NetCode::OK && signOpen_ && nowDay_ >= 1 && nowDay_ <= 62) {
    // Day n is bit n - 1: on day 3 a mask of 3 (days 1 and 2) becomes 7.
    signStatus_ |= std::int64_t{1} << (nowDay_ - 1);
  }
  // A failed claim still counts today as taken for this run: the panel refuses a second try.
  todayTaken_ = true;
  didReceivedHongBao();
  liveops::broadcastAnswer(kOwner, "responseSignAward", "领取红包", kSignAwardEvent,
                           Value::map({{"data", award}, {"code", request.getCode()}}));
}

std::vector<HongBaoData>& HongBaoManager::getSevenDayHongBaoSignData() {
  ensureConfig();
  // The states are worked out anew on each call and written into the shared rows, so call this
  // again after the sign state changed. With today 3 and only day 1 taken, the days read taken,
  // missed, today, then to come. The taken bit is tested first, so a day already taken never shows
  // as missed or today.
  for (HongBaoData& row : sevenDays_) {
    const std::int64_t n = row.day;
    if (bitSet(signStatus_, n)) {
      row.status = HongBaoData::kTaken;
    } else if (n < nowDay_) {
      row.status = HongBaoData::kMissed;
    } else if (n > nowDay_) {
      row.status = HongBaoData::kToCome;
    } else {
      row.status = HongBaoData::kToday;
    }
  }
  return sevenDays_;
}

bool HongBaoManager::isSevenDayHongBaoSign() const { return signOpen_ && nowDay_ <= kSignDays; }

bool HongBaoManager::todayIsDoubleHongBaoSign() {
  if (!isSevenDayHongBaoSign()) return false;
  ensureConfig();
  for (const HongBaoData& row : sevenDays_) {
    if (row.day == nowDay_) return row.isDouble;
  }
  return false;
}

std::int64_t HongBaoManager::getHongBaoRemainTime() const {
  if (!isSevenDayHongBaoSign()) return 0;
  const std::int64_t now = RZTime::GetCurrentTime();
  // The result is a point in time, not a duration: now plus the days after today plus what
  // getOneDayRemainTime gives for now.
  return now + (kSignDays - nowDay_) * RZTime::kSecondsPerDay + RZTime::getOneDayRemainTime(now);
}

std::optional<std::int64_t> HongBaoManager::getHongBaoEndTime() {
  // Kept after the first success. While the registration time is unknown nothing is stored, and
  // the next call tries again.
  if (!endTime_) {
    const auto registered = liveOpsServices().registerTime();
    if (!registered) return std::nullopt;
    // If getOneDayRemainTime gives 3600 for the registration time, the end is registration + 3600
    // seconds + six days.
    endTime_ = *registered + RZTime::getOneDayRemainTime(*registered) + kSixDays;
  }
  return endTime_;
}

bool HongBaoManager::isDidEnd() {
  const auto end = getHongBaoEndTime();
  // Seven more days must pass after the end time; an unknown end counts as not ended.
  return end && *end + kSevenDays < RZTime::GetCurrentTime();
}

std::vector<bool> HongBaoManager::getDidSignMap() const {
  std::vector<bool> out;
  // Entry 0 stands for day 1.
  for (std::int64_t n = 1; n <= kSignDays; ++n) out.push_back(bitSet(signStatus_, n));
  return out;
}

void HongBaoManager::didReceivedHongBao() {
  // The mark is written once a day, while the local push is updated on every call.
  if (!getTodayValue(kReceivedTodayKey).truthy()) setTodayValue(kReceivedTodayKey, true);
  gMgr().getPushManager().updateLocalPush();
}

void HongBaoManager::didChangeDay() {
  // This can only close the sign-in; it does not open it again.
  if (isDidEnd()) open_ = false;
  requestSignInfo(liveops::uid());
  // Yesterday's mark is dropped here; the answer to the request sets it again if the server
  // already counts the new day as taken.
  todayTaken_ = false;
  guestRefused_ = false;
}

}  // namespace mj
