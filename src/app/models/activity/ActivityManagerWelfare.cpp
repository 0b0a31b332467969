// Login welfare, recharge carnival, money pool and diamonds to gold: their records, requests and
// the offer tests of their tabs.

#include <algorithm>

#include "app/configs/EventConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/models/activity/ActivityManager.h"
#include "app/models/activity/LiveOpsServices.h"
#include "app/network/NetCode.h"
#include "app/utils/Log.h"
#include "app/utils/RZTime.h"
#include "app/utils/Stores.h"

namespace mj {
namespace {

// Serves four independent features in the same pattern: a request goes out through
// liveops::sendGame, its handler stores the answer on success and broadcasts it in either case,
// and a getter turns the stored record into a tab or returns null. Pushes and award answers patch
// the stored record, so the tabs change without another request. Recharge carnival also keeps its
// record under a key, because the server may later send only the changed figures. Money pool ranks
// are collected page by page, with the last requested rank remembered for each pool.
constexpr std::string_view kOwner = "ActivityManager";
constexpr std::string_view kWelfareInfoMessage = "activity_tcp_player_welfare_get_info";
constexpr std::string_view kWelfareAwardMessage = "activity_tcp_player_welfare_award";
constexpr std::string_view kCarnivalKey = "rechargeCarnivalInfo";
constexpr std::string_view kCarnivalCheckedKey = "kIsCheckRechargeCarnivalActiviy";
constexpr std::string_view kMoneyPoolViewedKey = "didViewMoneyPool";

// Absent is accepted because answers may leave the list out. Anything else must be a list whose
// entries are all maps, as the code that stores it reads fields from each entry.
bool absentOrListOfMaps(const Value& v) {
  if (v.isAbsent()) return true;
  if (!v.isList()) return false;
  return std::all_of(v.items().begin(), v.items().end(), [](const Value& e) { return e.isMap(); });
}

// Sets entry `awardId` (1-based) of a status list, growing it with 0 entries as needed.
void setStatusEntry(Value& record, std::int64_t awardId, const Value& status) {
  // The upper limit bounds the growth below, so one odd id from the server cannot make the list
  // huge.
  if (awardId < 1 || awardId > 1000) return;
  Value& list = record.slot("status");
  if (!list.isList()) list = Value::list();
  while (list.size() < static_cast<std::size_t>(awardId)) list.push(0);
  list.mutableItems()[static_cast<std::size_t>(awardId - 1)] = status;
}

}  // namespace

// ---- login welfare ---------------------------------------------------------------------------

void ActivityManager::setUserWelfareInfo(Value info) {
  // The day objects are rebuilt from the new record. Passing a value that is not a map therefore
  // empties both the record and the days.
  welfareDays_.clear();
  welfare_ = info.isMap() ? std::move(info) : Value();
  for (const Value& day : welfare_["daySignList"].items()) welfareDays_.push_back(UserWelfareData::make(day));
}

RequestResult ActivityManager::requestUserWelfareInfo() {
  const Value uid = liveops::uid();
  if (uid.isAbsent()) return RequestResult::refused(liveops::kParamError);
  return liveops::sendGame(self_, kOwner, "requestUserWelfareInfo", kWelfareInfoMessage, Value::map({{"uid", uid}}),
                           &ActivityManager::responseUserWelfareInfo);
}

void ActivityManager::responseUserWelfareInfo(RequestBase& request) {
  liveops::logAnswer(kOwner, "responseUserWelfareInfo");
  const Value& a = request.getResponseModel();
  if (request.getCode() == NetCode::OK) {
    if (absentOrListOfMaps(a["daySignList"])) {
      setUserWelfareInfo(a);
      // Must follow the store, since it works on the day objects and the updTime just received. It
      // brings statuses computed on an earlier day up to today.
      checkGiftStatus();
    } else {
      print_manager("ActivityManager: refused login welfare: %s", a.toJson());
    }
  }
  liveops::broadcastAnswer(kOwner, "responseUserWelfareInfo", "用户福利", "responseUserWelfareInfo",
                           Value::map({{"data", a}, {"code", request.getCode()}}));
}

RequestResult ActivityManager::requestGetUserWelfare(const Value& day, const Value& ver) {
  const Value uid = liveops::uid();
  if (uid.isAbsent() || !day.isNumber()) return RequestResult::refused(liveops::kParamError);
  // The day goes out a second time as extra data, and responseGetUserWelfare marks the day it
  // finds there.
  return liveops::sendGame(self_, kOwner, "requestGetUserWelfare", kWelfareAwardMessage,
                           Value::map({{"uid", uid}, {"day", day}, {"ver", ver}}),
                           &ActivityManager::responseGetUserWelfare, Value::map({{"day", day}}));
}

void ActivityManager::responseGetUserWelfare(RequestBase& request) {
  liveops::logAnswer(kOwner, "responseGetUserWelfare");
  const Value day = request.extra()["day"];
  // The day is marked locally, without fetching the record again. checkGiftStatus leaves received
  // days alone, so the mark survives the change of day.
  if (request.getCode() == NetCode::OK) updateStatusOfTheDay(liveops::intOf(day), kReceived);
  liveops::broadcastAnswer(
      kOwner, "responseGetUserWelfare", "领取用户福利", "responseGetUserWelfare",
      Value::map({{"data", request.getResponseModel()}, {"day", day}, {"code", request.getCode()}}));
}

// Days count from 1: on the start date the difference is 0 and the result 1, and two days later it
// is 3.
std::int64_t ActivityManager::getUserWelfareCurrentDay() const {
  return RZTime::getDeltaDay(RZTime::GetCurrentTime(), liveops::intOf(welfare_["startDate"])) + 1;
}

// An id that matches no day is ignored.
void ActivityManager::updateStatusOfTheDay(std::int64_t dayId, int status) {
  for (const auto& day : welfareDays_) {
    if (day->getId() == dayId) {
      day->setStatus(status);
      return;
    }
  }
}

// Recomputes the statuses at most once per day and returns true only if it did. When updTime is
// from today, the statuses are already current and stay as they are.
bool ActivityManager::checkGiftStatus() {
  if (welfare_.isAbsent()) return false;
  const std::int64_t now = RZTime::GetCurrentTime();
  if (RZTime::getDeltaDay(now, liveops::intOf(welfare_["updTime"])) < 1) return false;
  // Moves the mark to now, so later calls on the same day stop at the test above.
  welfare_.set("updTime", now);
  const std::int64_t today = getUserWelfareCurrentDay();
  for (const auto& day : welfareDays_) {
    if (day->getStatus() == kReceived) continue;
    // On day 3, an unclaimed day 2 becomes overdue, day 3 can be claimed and day 4 is not yet
    // open.
    if (day->getId() < today) day->setStatus(kOverdue);
    else if (day->getId() > today) day->setStatus(kNotReceive);
    else day->setStatus(kCanReceive);
  }
  return true;
}

// Reads the statuses as they stand and does not refresh them. After midnight they are right only
// once checkGiftStatus has run.
std::shared_ptr<ActivityData> ActivityManager::getUserWelfareActivityData() {
  auto tab = local(kUserWelfare);
  if (!tab || welfare_.isAbsent()) return nullptr;
  if (welfare_["tabName"].isString()) tab->setName(welfare_["tabName"].str());
  const bool claimable = std::any_of(welfareDays_.begin(), welfareDays_.end(),
                                     [](const auto& d) { return d->getStatus() == kCanReceive; });
  // Without the red point feature the tab keeps its position too, as both are set together below.
  if (!tab->getIsNeedRedPoint()) return tab;
  if (claimable) {
    tab->setRedPoint(true, 1);
    tab->setCurrentSeq(tab->getSeq());
  } else {
    tab->setRedPoint(false, 0);
    // With nothing to claim the tab takes its reverse position; the normal one returns as soon as
    // a day can be claimed.
    tab->setCurrentSeq(tab->getReverseSeq());
  }
  return tab;
}

// ---- recharge carnival -----------------------------------------------------------------------

RequestResult ActivityManager::requestRechargeCarnivalInfo() {
  const Value uid = liveops::uid();
  if (uid.isAbsent()) return RequestResult::refused(liveops::kParamError);
  // Sends the version of the kept carnival, which allows an answer without award rows.
  // responseRechargeCarnivalInfo then merges that answer into the kept copy.
  return liveops::sendGame(self_, kOwner, "requestRechargeCarnivalInfo", REQUEST_RECHARGE_CARNIVAL_INFO,
                           Value::map({{"uid", uid}, {"ver", getValue(kCarnivalKey)["ver"]}}),
                           &ActivityManager::responseRechargeCarnivalInfo);
}

void ActivityManager::responseRechargeCarnivalInfo(RequestBase& request) {
  liveops::logAnswer(kOwner, "responseRechargeCarnivalInfo");
  const Value& a = request.getResponseModel();
  if (request.getCode() == NetCode::OK) {
    // The whole answer is refused if either list has the wrong type, so the record and the kept
    // copy do not change by halves.
    if (!absentOrListOfMaps(a["awardInfo"]) || (!a["status"].isAbsent() && !a["status"].isList())) {
      print_manager("ActivityManager: refused a recharge carnival: %s", a.toJson());
    } else if (a["awardInfo"].isList()) {
      carnival_ = a;
      setValue(kCarnivalKey, a);
      // A new carnival brings its own award rows: the rows split off the old one go.
      carnivalList_.reset();
      carnivalPackage_.reset();
    } else {
      Value stored = getValue(kCarnivalKey);
      // A short answer makes sense only on top of a kept carnival. Without one it is not stored,
      // though it is still broadcast.
      if (stored.isMap()) {
        stored.set("status", a["status"]);
        stored.set("backupCount", a["backupCount"]);
        // An absent field means that the server has no such figure now. Its key is removed, so
        // neither an old number nor an empty entry remains.
        if (a["status"].isAbsent()) stored.erase("status");
        if (a["backupCount"].isAbsent()) stored.erase("backupCount");
        // Takes the merged copy whole, which also brings back the award rows if the record in
        // memory was still empty.
        carnival_ = stored;
        setValue(kCarnivalKey, stored);
      }
    }
  }
  liveops::broadcastAnswer(kOwner, "responseRechargeCarnivalInfo", "充值狂欢", EVENT_RESPONSE_RECHARGE_CARNIVAL_INFO,
                           Value::map({{"data", a}, {"code", request.getCode()}}));
}

RequestResult ActivityManager::requestRechargeCarnivalAward(const Value& ver, const Value& awardId) {
  // Checked apart from the uid so that the log tells a missing award id from a missing player.
  if (awardId.isAbsent()) {
    print_manager("ActivityManager: a recharge carnival award without an award id is not sent");
    return RequestResult::refused(liveops::kParamError);
  }
  const Value uid = liveops::uid();
  if (uid.isAbsent()) return RequestResult::refused(liveops::kParamError);
  return liveops::sendGame(self_, kOwner, "requestRechargeCarnivalAward", REQUEST_RECHARGE_CARNIVAL_AWARD,
                           Value::map({{"uid", uid}, {"ver", ver}, {"awardId", awardId}}),
                           &ActivityManager::responseRechargeCarnivalAward, Value::map({{"awardId", awardId}}));
}

void ActivityManager::responseRechargeCarnivalAward(RequestBase& request) {
  liveops::logAnswer(kOwner, "responseRechargeCarnivalAward");
  const Value& a = request.getResponseModel();
  Value award;
  if (request.getCode() == NetCode::OK) {
    if (carnival_.isMap()) {
      // The statuses are replaced only by a real list, while backupCount is taken over even when
      // absent. getRechargeCarnivalData sees the result at its next call.
      if (a["status"].isList()) carnival_.set("status", a["status"]);
      carnival_.set("backupCount", a["backupCount"]);
    }
    // Built only on success; after a failure awardData goes out absent, and listeners have to look
    // at the code.
    award = liveops::awardTable(a);
  }
  liveops::broadcastAnswer(
      kOwner, "responseRechargeCarnivalAward", "充值狂欢奖励", EVENT_RESPONSE_RECHARGE_CARNIVAL_AWARD,
      Value::map(
          {{"awardId", request.extra()["awardId"]}, {"data", a}, {"awardData", award}, {"code", request.getCode()}}));
}

void ActivityManager::onPublishRechargeCarnivalStatus(const Value& push) {
  if (carnival_.isMap()) {
    // The push names a single award, so one entry changes and the others keep their status.
    if (push["awardId"].isNumber()) setStatusEntry(carnival_, push["awardId"].asInt(), push["status"]);
    if (push["backupCount"].isNumber()) {
      carnival_.set("backupCount", push["backupCount"]);
    } else {
      // A push without a number here means that no backup count is left, so the old one must not
      // go on feeding the red point.
      carnival_.erase("backupCount");
    }
  }
  liveops::broadcastPush(kOwner, "onPublishRechargeCarnivalStatus", "充值狂欢状态", EVENT_ON_RECHARGE_CARNIVAL_STATUS,
                         Value::map({{"data", push}}));
}

// Changes only the record in memory, and does nothing before a carnival has arrived.
void ActivityManager::setRechargeCarnivalStatusById(std::int64_t awardId, std::int64_t status) {
  if (carnival_.isMap()) setStatusEntry(carnival_, awardId, Value(status));
}

// The rows are split off once and kept until a complete carnival arrives. Nothing is cached while
// there is no carnival, so an early call does not block a later result.
Value ActivityManager::getRechargeCarnivalList() {
  if (!carnivalList_) {
    if (!carnival_.isMap()) return Value();
    Value days = Value::list();
    const auto& rows = carnival_["awardInfo"].items();
    // Row 0 is the package, which getRechargeCarnivalPackageInfo returns, so the list starts at 1.
    // Eight rows give seven entries, and an empty list gives none.
    for (std::size_t i = 1; i < rows.size(); ++i) days.push(rows[i]);
    carnivalList_ = days;
  }
  return *carnivalList_;
}

Value ActivityManager::getRechargeCarnivalPackageInfo() {
  if (!carnivalPackage_) {
    if (!carnival_.isMap()) return Value();
    carnivalPackage_ = carnival_["awardInfo"][0];
  }
  return *carnivalPackage_;
}

std::shared_ptr<ActivityData> ActivityManager::getRechargeCarnivalData() {
  auto tab = local(kRechargeCarnival);
  if (!tab || !carnival_.isMap()) return nullptr;
  // n counts what can still be claimed: the backup count plus each status equal to 1. A
  // backupCount of 2 with statuses [1,0,1] gives 4.
  std::int64_t n = liveops::intOf(carnival_["backupCount"]);
  for (const Value& s : carnival_["status"].items()) n += liveops::intOf(s) == 1 ? 1 : 0;
  // After the end the tab stays as long as something is left to claim.
  if (RZTime::GetCurrentTime() > liveops::intOf(carnival_["endTime"]) && n <= 0) return nullptr;
  // Lights the red point until the player has looked at the carnival once. It must follow the end
  // test, or an ended carnival that was never opened would stay on show.
  if (n <= 0 && !getValue(kCarnivalCheckedKey).truthy()) n = 1;
  if (tab->getIsNeedRedPoint()) tab->setRedPoint(n > 0, n > 0 ? n : 0);
  return tab;
}

// ---- money pool ------------------------------------------------------------------------------

RequestResult ActivityManager::requestMoneyPoolInfo() {
  const Value uid = liveops::uid();
  if (uid.isAbsent()) return RequestResult::refused(liveops::kParamError);
  return liveops::sendGame(self_, kOwner, "requestMoneyPoolInfo", REQUEST_MONEY_POOL_INFO, Value::map({{"uid", uid}}),
                           &ActivityManager::responseMoneyPoolInfo);
}

void ActivityManager::responseMoneyPoolInfo(RequestBase& request) {
  liveops::logAnswer(kOwner, "responseMoneyPoolInfo");
  // Stored without a shape check; getMoneyPoolData tests for a map before it uses the record.
  if (request.getCode() == NetCode::OK) moneyPool_ = request.getResponseModel();
  liveops::broadcastAnswer(kOwner, "responseMoneyPoolInfo", "储钱罐", EVENT_RESPONSE_MONEY_POOL_INFO,
                           Value::map({{"data", request.getResponseModel()}, {"code", request.getCode()}}));
}

// Maps the pool id, as text, to the last rank already requested with success. The map is created
// on first use, so the request can look a pool up before any page has arrived.
const Value& ActivityManager::getMoneyPoolEndRankIndex() {
  if (!endRankIndex_.isMap()) endRankIndex_ = Value::map();
  return endRankIndex_;
}

RequestResult ActivityManager::requestMoneyPoolRank(std::int64_t poolId) {
  const Value uid = liveops::uid();
  if (uid.isAbsent()) return RequestResult::refused(liveops::kParamError);
  const std::string key = std::to_string(poolId);
  // The next page begins right after the last one. With a page size of 20, say, a new pool asks
  // for ranks 1 to 20 and then for 21 to 40.
  const std::int64_t startRank = liveops::intOf(getMoneyPoolEndRankIndex()[key]) + 1;
  const std::int64_t endRank = startRank + kMoneyPoolPageSize - 1;
  // The ranks travel as extra data because the handler needs them to tell a first page from a
  // later one and to move the end index.
  return liveops::sendGame(self_, kOwner, "requestMoneyPoolRank", REQUEST_MONEY_POOL_RANK,
                           Value::map({{"uid", uid}, {"id", poolId}, {"startRank", startRank}, {"endRank", endRank}}),
                           &ActivityManager::responseMoneyPoolRank,
                           Value::map({{"id", poolId}, {"startRank", startRank}, {"endRank", endRank}}));
}

void ActivityManager::responseMoneyPoolRank(RequestBase& request) {
  liveops::logAnswer(kOwner, "responseMoneyPoolRank");
  const Value& a = request.getResponseModel();
  const Value& extra = request.extra();
  if (request.getCode() == NetCode::OK) {
    if (!absentOrListOfMaps(a["list"])) {
      print_manager("ActivityManager: refused a money pool rank page: %s", a.toJson());
    } else {
      const std::string key = std::to_string(liveops::intOf(extra["id"]));
      getMoneyPoolEndRankIndex();
      // The index moves only here, after a valid page, so a failed or refused page is requested
      // again with the same ranks. It takes the rank that was asked for, not the number of rows
      // received.
      endRankIndex_.set(key, extra["endRank"]);
      const Value page = a["list"].isList() ? a["list"] : Value::list();
      // A first page starts the collection afresh with this pool alone. Later pages are appended,
      // which relies on their arriving in rank order.
      if (!rankPages_.isMap() || liveops::intOf(extra["startRank"]) == 1) {
        rankPages_ = Value::map({{key, Value::map({{"list", page}})}});
      } else {
        Value& pool = rankPages_.slot(key);
        Value& rows = pool.slot("list");
        if (!rows.isList()) rows = Value::list();
        for (const Value& row : page.items()) rows.push(row);
      }
      // Looked up again because the first branch replaces the whole map. Both branches then take
      // the player's own row and hasMore from the latest page.
      Value& pool = rankPages_.slot(key);
      pool.set("myRank", a["myRank"]);
      pool.set("hasMore", a["hasMore"]);
      rankCount_ = a["rankCount"];
    }
  }
  liveops::broadcastAnswer(
      kOwner, "responseMoneyPoolRank", "储钱罐排行", EVENT_RESPONSE_MONEY_POOL_RANK,
      Value::map({{"id", extra["id"]}, {"startRank", extra["startRank"]}, {"data", a}, {"code", request.getCode()}}));
}

// These getters take the pool id as decimal text, "7" for pool 7, the same key that
// responseMoneyPoolRank builds.
Value ActivityManager::getMyMoneyPollRankList(std::string_view poolKey) const { return rankPages_[poolKey]["list"]; }
Value ActivityManager::getMyMoneyPollRankInfo(std::string_view poolKey) const { return rankPages_[poolKey]["myRank"]; }
Value ActivityManager::getMoneyPoolRankHasMore(std::string_view poolKey) const {
  return rankPages_[poolKey]["hasMore"];
}

void ActivityManager::setMyMoneyPollRankInfo(std::string_view poolKey, const Value& row) {
  // Lets a row be set before any page has arrived. The next first page replaces it with the
  // server's myRank.
  if (!rankPages_.isMap()) rankPages_ = Value::map();
  rankPages_.slot(poolKey).set("myRank", row);
}

std::shared_ptr<ActivityData> ActivityManager::getMoneyPoolData() {
  auto tab = local(kMoneyPool);
  if (!tab || !moneyPool_.isMap()) return nullptr;
  // The tab is still offered in the very second of endTime and disappears after it.
  if (RZTime::GetCurrentTime() > liveops::intOf(moneyPool_["endTime"])) return nullptr;
  if (tab->getIsNeedRedPoint()) {
    // The viewed mark is read as a value of today, so the red point comes back each day until the
    // pool is opened.
    const bool on = !getTodayValue(kMoneyPoolViewedKey).truthy();
    tab->setRedPoint(on, on ? 1 : 0);
  }
  return tab;
}

// ---- diamonds to gold ------------------------------------------------------------------------

RequestResult ActivityManager::requestDiamondGoldInfo() {
  return liveops::sendGame(self_, kOwner, "requestDiamondGoldInfo", REQUEST_DIAMOND_GOLD_INFO, Value::map(),
                           &ActivityManager::responseDiamondGoldInfo);
}

void ActivityManager::responseDiamondGoldInfo(RequestBase& request) {
  liveops::logAnswer(kOwner, "responseDiamondGoldInfo");
  if (request.getCode() == NetCode::OK) diamondGold_ = request.getResponseModel();
  liveops::broadcastAnswer(kOwner, "responseDiamondGoldInfo", "钻石换金币", EVENT_RESPONSE_DIAMOND_GOLD_INFO,
                           Value::map({{"data", request.getResponseModel()}, {"code", request.getCode()}}));
}

RequestResult ActivityManager::requestDiamondToGold() {
  return liveops::sendGame(self_, kOwner, "requestDiamondToGold", REQUEST_DIAMOND_TO_GOLD, Value::map(),
                           &ActivityManager::responseDiamondToGold);
}

void ActivityManager::responseDiamondToGold(RequestBase& request) {
  liveops::logAnswer(kOwner, "responseDiamondToGold");
  const Value& a = request.getResponseModel();
  // Only the count changes, and only on a record already loaded. An answer without a numeric count
  // leaves the old number standing.
  if (request.getCode() == NetCode::OK && diamondGold_.isMap() && a["count"].isNumber()) {
    diamondGold_.set("count", a["count"]);
  }
  liveops::broadcastAnswer(kOwner, "responseDiamondToGold", "兑换金币", EVENT_RESPONSE_DIAMOND_TO_GOLD,
                           Value::map({{"data", a}, {"code", request.getCode()}}));
}

std::shared_ptr<ActivityData> ActivityManager::getDiamondChangePackageActivityData() {
  auto tab = local(kDiamondChange);
  if (!tab || !diamondGold_.isMap()) return nullptr;
  if (tab->getIsNeedRedPoint()) {
    // The red point needs both an exchange left and diamonds to spend. With a count of 3 but no
    // diamonds the tab is shown without it.
    const bool on = liveops::intOf(diamondGold_["count"]) > 0 && liveops::intOf(liveOpsServices().diamond()) > 0;
    tab->setRedPoint(on, on ? 1 : 0);
  }
  return tab;
}

}  // namespace mj
