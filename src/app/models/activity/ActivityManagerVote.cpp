// The vote match: its configuration, the player's own entry, the camps' ranking, and the offer
// test of its tab.

#include <algorithm>

#include "app/configs/IdConfig.h"
#include "app/engineExt/ImageHelpers.h"
#include "app/models/activity/ActivityManager.h"
#include "app/models/activity/LiveOpsServices.h"
#include "app/network/NetCode.h"
#include "app/utils/Log.h"
#include "app/utils/RZTime.h"

namespace mj {
namespace {

// Keeps two records from the server, the configuration and the ranking, each replaced as a whole
// by its setter together with the lookup tables built from it. Answers and pushes are checked for
// shape first, then stored, and then broadcast whether or not they were stored. selfVote_ is
// shared: both setters overwrite it, so it holds the player's entry from whichever record came
// last. The getters combine the two records, and getVoteInfoData builds the tab from them.
constexpr std::string_view kOwner = "ActivityManager";
constexpr std::string_view kInfoMessage = "votematch_get_info";
constexpr std::string_view kSupportMessage = "votematch_support_item";
constexpr std::string_view kRankMessage = "votematch_get_rank_info";
constexpr std::int64_t kCheerPointType = 1;

// Works on a copy, and anything that is not a list becomes an empty one. Rows with equal keys keep
// the server's order. By pointType and basePoint, (2,10), (1,50), (1,20) becomes (1,20), (1,50),
// (2,10).
Value sortedBy(const Value& list, const char* first, const char* second = nullptr) {
  Value sorted = list.isList() ? list : Value::list();
  std::stable_sort(sorted.mutableItems().begin(), sorted.mutableItems().end(), [&](const Value& a, const Value& b) {
    if (a[first].asInt() != b[first].asInt()) return a[first].asInt() < b[first].asInt();
    return second ? a[second].asInt() < b[second].asInt() : false;
  });
  return sorted;
}

// An absent field and an empty list both pass. Only a value of the wrong type, or a list holding
// something other than maps, makes the callers refuse the answer.
bool listOfMapsOrAbsent(const Value& v) {
  if (v.isAbsent()) return true;
  return v.isList() && std::all_of(v.items().begin(), v.items().end(), [](const Value& e) { return e.isMap(); });
}

}  // namespace

// Clears only the tables built from the configuration. voteRankById_ belongs to the ranking and is
// cleared by setVoteRankInfoData.
void ActivityManager::resetRankIndexes() {
  voteItemsById_.clear();
  voteAwardsByRank_.fill(Value());
}

RequestResult ActivityManager::requestVoteMatchGetInfo() {
  // The old records go before the uid is checked, so even a refused request leaves nothing stored.
  // Until a good answer arrives, getVoteInfoData offers no tab.
  setVoteActInfoData(Value());
  setVoteRankInfoData(Value());
  selfVote_ = Value();
  const Value uid = liveops::uid();
  if (uid.isAbsent()) return RequestResult::refused(liveops::kParamError);
  return liveops::sendGame(self_, kOwner, "requestVoteMatchGetInfo", kInfoMessage, Value::map({{"uid", uid}}),
                           &ActivityManager::responseVoteMatchGetInfo);
}

void ActivityManager::responseVoteMatchGetInfo(RequestBase& request) {
  liveops::logAnswer(kOwner, "responseVoteMatchGetInfo");
  const Value& a = request.getResponseModel();
  if (request.getCode() == NetCode::OK) {
    const Value& info = a["activityInfo"];
    if (info.isMap() && listOfMapsOrAbsent(info["voteItems"]) && listOfMapsOrAbsent(info["rankAwardItems"]) &&
        listOfMapsOrAbsent(info["pointAwardItems"])) {
      setVoteActInfoData(info);
    } else if (!info.isAbsent()) {
      // The record was already emptied by the request, and a refused answer leaves it so. An
      // answer without activityInfo is not logged as refused.
      print_manager("ActivityManager: refused a vote match: %s", info.toJson());
    }
  }
  liveops::broadcastAnswer(kOwner, "responseVoteMatchGetInfo", "大比拼", "responseVoteMatchGetInfo",
                           Value::map({{"data", a}, {"code", request.getCode()}}));
}

RequestResult ActivityManager::requestVoteMatchSupportItem(const Value& itemId) {
  const Value uid = liveops::uid();
  if (uid.isAbsent() || itemId.isAbsent()) return RequestResult::refused(liveops::kParamError);
  // The chosen id is sent along as extra data too, because the answer handler takes voteId from
  // there for its broadcast.
  return liveops::sendGame(self_, kOwner, "requestVoteMatchSupportItem", kSupportMessage,
                           Value::map({{"uid", uid}, {"id", itemId}}), &ActivityManager::responseVoteMatchSupportItem,
                           Value::map({{"voteId", itemId}}));
}

void ActivityManager::responseVoteMatchSupportItem(RequestBase& request) {
  liveops::logAnswer(kOwner, "responseVoteMatchSupportItem");
  // A vote changes the ranking, so it is fetched again. The new figures arrive through
  // responseVoteMatchGetRankInfo with a message of their own.
  if (request.getCode() == NetCode::OK) requestVoteMatchGetRankInfo();
  liveops::broadcastAnswer(
      kOwner, "responseVoteMatchSupportItem", "投票", "responseVoteMatchSupportItem",
      Value::map({{"data", Value::map({{"voteId", request.extra()["voteId"]}})}, {"code", request.getCode()}}));
}

// Unlike requestVoteMatchGetInfo, this keeps the stored ranking until a valid one replaces it, so
// a failed request loses nothing.
RequestResult ActivityManager::requestVoteMatchGetRankInfo() {
  const Value uid = liveops::uid();
  if (uid.isAbsent()) return RequestResult::refused(liveops::kParamError);
  return liveops::sendGame(self_, kOwner, "requestVoteMatchGetRankInfo", kRankMessage, Value::map({{"uid", uid}}),
                           &ActivityManager::responseVoteMatchGetRankInfo);
}

void ActivityManager::responseVoteMatchGetRankInfo(RequestBase& request) {
  liveops::logAnswer(kOwner, "responseVoteMatchGetRankInfo");
  const Value& a = request.getResponseModel();
  if (request.getCode() == NetCode::OK) {
    if (listOfMapsOrAbsent(a["itemRanks"])) {
      setVoteRankInfoData(a);
    } else {
      print_manager("ActivityManager: refused a vote ranking: %s", a.toJson());
    }
  }
  liveops::broadcastAnswer(kOwner, "responseVoteMatchGetRankInfo", "大比拼排行", "responseVoteMatchGetRankInfo",
                           Value::map({{"data", a}, {"code", request.getCode()}}));
}

void ActivityManager::onPublishVoteMatchProfileUpdate(const Value& push) {
  // A pushed ranking replaces the stored one entirely, exactly like an answer. One with a wrong
  // shape is not stored.
  if (push.isMap() && listOfMapsOrAbsent(push["itemRanks"])) setVoteRankInfoData(push);
  liveops::broadcastPush(kOwner, "onPublishVoteMatchProfileUpdate", "大比拼", "onPublishVoteMatchProfileUpdate",
                         Value::map({{"data", push}}));
}

void ActivityManager::setVoteActInfoData(const Value& record) {
  // Must come before the type test: a record that is not a map then leaves no table entries of the
  // previous configuration behind.
  resetRankIndexes();
  selfVote_ = Value();
  if (!record.isMap()) {
    voteAct_ = Value();
    return;
  }
  Value stored = record;
  if (stored["banner"].isString()) checkDownloadImage(stored["banner"].str());
  stored.set("voteItems", sortedBy(record["voteItems"], "itemId"));
  // The table holds the items under their ids. If an id occurs twice, the later item in sorted
  // order wins.
  for (const Value& item : stored["voteItems"].items()) voteItemsById_[item["itemId"].asInt()] = item;
  // Expands the rank ranges into one entry per rank. With rows [1,1], [2,3] and [4,-1], rank 3
  // takes the second row and each rank from 4 up to kVoteRanks the third, since -1 means no upper
  // end. Where ranges overlap, the first row in the server's order wins.
  for (std::int64_t r = 1; r <= kVoteRanks; ++r) {
    for (const Value& row : record["rankAwardItems"].items()) {
      const Value& range = row["rank"];
      // A row without exactly two bounds is skipped; ranks covered by no other row stay absent.
      if (range.size() != 2) continue;
      const std::int64_t first = range[0].asInt();
      const std::int64_t last = range[1].asInt();
      if (first <= r && (r <= last || last == -1)) {
        // The rank itself is the index, so entry 0 is never filled.
        voteAwardsByRank_[static_cast<std::size_t>(r)] = row["items"];
        break;
      }
    }
  }
  stored.set("pointConf", sortedBy(record["pointConf"], "pointType", "basePoint"));
  stored.set("vipPointConf", sortedBy(record["vipPointConf"], "vipLevel"));
  selfVote_ = record["playerRank"];
  voteAct_ = std::move(stored);
}

void ActivityManager::setVoteRankInfoData(const Value& record) {
  // The player's entry goes with the old ranking. If the new one has no playerRank, the entry from
  // the configuration does not come back.
  selfVote_ = Value();
  voteRankById_.clear();
  if (!record.isMap()) {
    voteRank_ = Value();
    return;
  }
  selfVote_ = record["playerRank"];
  for (const Value& row : record["itemRanks"].items()) voteRankById_[row["id"].asInt()] = row;
  voteRank_ = record;
}

// The pointer leads into the table itself and is valid only until the next setVoteActInfoData;
// callers should not keep it.
const Value* ActivityManager::getVoteItemInfoById(std::int64_t itemId) const {
  auto it = voteItemsById_.find(itemId);
  return it == voteItemsById_.end() ? nullptr : &it->second;
}

// Valid only until the next ranking is stored, which a push can cause at any time.
const Value* ActivityManager::getVoteRankDataById(std::int64_t id) const {
  auto it = voteRankById_.find(id);
  return it == voteRankById_.end() ? nullptr : &it->second;
}

const Value* ActivityManager::getVoteAwardItemsByRank(std::int64_t rank) const {
  if (rank < 1 || rank > kVoteRanks) return nullptr;
  const Value& items = voteAwardsByRank_[static_cast<std::size_t>(rank)];
  return items.isAbsent() ? nullptr : &items;
}

// Needs both records: the points and the camp's isWin come from the ranking side, the award rows
// from the configuration. Without an entry, or when the player's camp is not in the ranking, there
// is no result.
std::optional<std::pair<std::int64_t, Value>> ActivityManager::getUserPointAwardItems() const {
  if (!selfVote_.isMap() || !voteAct_.isMap()) return std::nullopt;
  const std::int64_t v = liveops::intOf(selfVote_["voteId"]);
  const std::int64_t p = liveops::intOf(selfVote_["point"]);
  const Value* camp = getVoteRankDataById(v);
  const Value& rows = voteAct_["pointAwardItems"];
  if (!camp || !rows.isList()) return std::nullopt;
  const bool won = (*camp)["isWin"].truthy();
  for (const Value& row : rows.items()) {
    // Rows for the other outcome are passed over; the first row for the camp's own outcome gives
    // the result.
    if (row["isWinRank"].truthy() != won) continue;
    const Value& range = row["pointRange"];
    if (range.size() != 2) return std::nullopt;
    const std::int64_t lowest = range[0].asInt();
    const std::int64_t highest = range[1].asInt();
    // With pointRange [100,-1], 250 points give 100 and the items. 40 points give 100 and an
    // absent value, which tells the caller the threshold without an award.
    if (lowest <= p && (p <= highest || highest == -1)) return std::make_pair(lowest, row["items"]);
    return std::make_pair(lowest, Value());
  }
  return std::nullopt;
}

// Returns -1 without a usable period, 0 before the start, 1 while voting is open and 2 afterwards.
// With start 100 and end 200, time 99 gives 0, 100 gives 1 and 200 gives 2.
int ActivityManager::getVoteMatchSupportStatus() const {
  if (!voteAct_.isMap() || !voteAct_["dataActivty"].isMap()) return -1;
  const Value& period = voteAct_["dataActivty"];
  const std::int64_t now = RZTime::GetCurrentTime();
  // A missing start counts as already begun, and a missing end as already over, because now < now
  // is false.
  const std::int64_t start = period["startTimestamp"].isNumber() ? period["startTimestamp"].asInt() : now;
  const std::int64_t end = period["endTimestamp"].isNumber() ? period["endTimestamp"].asInt() : now;
  if (now < start) return 0;
  if (now < end) return 1;
  return 2;
}

std::shared_ptr<ActivityData> ActivityManager::getVoteInfoData() {
  if (!voteAct_.isMap()) return nullptr;
  const Value& period = voteAct_["dataActivty"];
  if (!period.isMap() || !period["showEndTimestamp"].isNumber()) return nullptr;
  // The tab follows showEndTimestamp, not the end of voting, so it can remain on show while the
  // support status is already 2.
  if (period["showEndTimestamp"].asInt() < RZTime::GetCurrentTime()) return nullptr;
  const Value row = getActivityConfig(kVoteActionId);
  if (row.isAbsent()) return nullptr;
  auto tab = ActivityData::make(row);
  // The server's icon, name and position override the configured ones, each only if it has the
  // right type.
  if (voteAct_["tabIcon"].isString()) tab->setTabIcon(voteAct_["tabIcon"].str());
  if (voteAct_["tabName"].isString()) tab->setName(voteAct_["tabName"].str());
  if (voteAct_["seq"].isNumber()) tab->setCurrentSeq(voteAct_["seq"].asInt());
  if (tab->getIsNeedRedPoint()) {
    bool on = false;
    // While voting is open, a player who has voted is reminded as long as the day's cheer points
    // are still 0. In all other cases the red point only marks a tab that has not been viewed yet.
    if (getVoteMatchSupportStatus() == 1 && liveops::intOf(selfVote_["voteId"]) > 0) {
      for (const Value& r : selfVote_["pointList"].items()) {
        if (liveops::intOf(r["pointType"]) == kCheerPointType && liveops::intOf(r["dayPoint"]) == 0) on = true;
      }
    } else {
      on = !isActivityViewed(kVoteActionId);
    }
    tab->setRedPoint(on, on ? 1 : 0);
  }
  return tab;
}

}  // namespace mj
