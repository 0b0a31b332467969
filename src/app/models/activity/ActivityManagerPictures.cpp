// Picture activities, the rate-the-app guide, the golden eggs and the rebate wheel.

#include <algorithm>

#include "app/configs/IdConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/engineExt/ImageHelpers.h"
#include "app/models/activity/ActivityManager.h"
#include "app/models/activity/LiveOpsServices.h"
#include "app/network/NetCode.h"
#include "app/utils/Log.h"
#include "app/utils/RZTime.h"
#include "app/utils/Stores.h"
#include "app/utils/UmengConfig.h"
#include "app/utils/bridge/AppMiddleMgr.h"

namespace mj {
namespace {

// Requests and stores the data of four features (picture activities, the rating guide, golden eggs
// and the rebate wheel) and builds what the interface shows from it. Request methods refuse an
// absent uid and name a response method, which updates the stored state before it broadcasts the
// answer. The getters send no requests and work from that state together with configuration, so
// they give an empty result until a successful info answer has arrived. Tabs get their red point
// each time they are built, from viewed marks, flags or remaining draws.
constexpr std::string_view kOwner = "ActivityManager";
constexpr std::string_view kCommentFlagKey = "kAppCommentFlag";
constexpr std::string_view kCommentInfoMessage = "activity_tcp_beg_praise_get_info";
constexpr std::string_view kCommentAwardMessage = "activity_tcp_beg_praise_award";
constexpr std::string_view kEggInfoMessage = "activity_tcp_golden_egg_get_info";
constexpr std::string_view kEggAwardMessage = "activity_tcp_golden_egg_get_award";
constexpr std::string_view kRebateInfoMessage = "activity_tcp_rebate_get_info";
constexpr std::string_view kRebateDrawMessage = "activity_tcp_rebate_update";

// A JSON text decoded to a map; absent when it is not one.
Value decodedMap(const Value& text) {
  if (!text.isString()) return Value();
  auto v = Value::parseJson(text.str());
  return v && v->isMap() ? *v : Value();
}

// Orders wheel cells by ascending pos, so positions 2, 0, 1 become 0, 1, 2. Anything but a list
// gives an empty list, which getIndexByBuff and the cell count check can use without a special
// case.
Value sortedCells(const Value& cells) {
  Value sorted = cells.isList() ? cells : Value::list();
  std::stable_sort(sorted.mutableItems().begin(), sorted.mutableItems().end(),
                   [](const Value& a, const Value& b) { return a["pos"].asInt() < b["pos"].asInt(); });
  return sorted;
}

}  // namespace

// ---- picture activities ----------------------------------------------------------------------

bool ActivityManager::isPicActionOpen() const { return liveops::paramOn(kConfigPicActionOpen); }

RequestResult ActivityManager::requestPicActionsInfo() {
  // The switch is tested before the uid, so a closed feature is reported with its own refusal code
  // rather than as a parameter error.
  if (!isPicActionOpen()) return RequestResult::refused(kPicActionClosed);
  const Value uid = liveops::uid();
  if (uid.isAbsent()) return RequestResult::refused(liveops::kParamError);
  return liveops::sendGame(self_, kOwner, "requestPicActionsInfo", REQUEST_PICACTIONS_INFO, Value::map({{"uid", uid}}),
                           &ActivityManager::responsePicActionsInfo);
}

void ActivityManager::responsePicActionsInfo(RequestBase& request) {
  liveops::logAnswer(kOwner, "responsePicActionsInfo");
  const Value& a = request.getResponseModel();
  if (request.getCode() == NetCode::OK) {
    const Value& list = a["activityList"];
    // Every record needs a numeric tabId, since it becomes the key of picById_ and the id of the
    // tab. One bad record refuses the whole list and keeps the earlier one; an absent list is
    // accepted and clears the stored activities.
    const bool wellFormed =
        list.isAbsent() || (list.isList() && std::all_of(list.items().begin(), list.items().end(),
                                                         [](const Value& r) { return r["tabId"].isNumber(); }));
    if (wellFormed) {
      setPicActionsInfo(list);
    } else {
      print_manager("ActivityManager: refused picture activities: %s", list.toJson());
    }
  }
  liveops::broadcastAnswer(kOwner, "responsePicActionsInfo", "纯图活动", "responsePicActionsInfo",
                           Value::map({{"data", a}, {"code", request.getCode()}}));
}

// Rebuilds the ordered list and the lookup by tabId together, so both describe the same answer.
// They are cleared first, which makes an empty or absent list mean no picture activities.
void ActivityManager::setPicActionsInfo(const Value& list) {
  picById_.clear();
  picActions_ = Value();
  if (!list.isList() || list.empty()) return;
  picActions_ = Value::list();
  for (const Value& row : list.items()) {
    Value record = row;
    // actionInfo can arrive as JSON text and is decoded once here for all readers. Text that
    // doesn't hold a map leaves the field absent; a value that isn't text is kept as it came.
    if (row["actionInfo"].isString()) record.set("actionInfo", decodedMap(row["actionInfo"]));
    picActions_.push(record);
    // With a repeated tabId the last record wins in the lookup, while picActions_ keeps both.
    picById_[liveops::intOf(row["tabId"])] = record;
  }
}

// The pointer refers into picById_ and is null for an unknown tabId. Don't keep it across
// setPicActionsInfo, which clears the map.
const Value* ActivityManager::getPicActionInfo(std::int64_t tabId) const {
  auto it = picById_.find(tabId);
  return it == picById_.end() ? nullptr : &it->second;
}

// Makes one new tab per stored record. The single kPicAction config row serves as the template for
// all of them, and the record supplies the id and, where present with the right type, the icon,
// name and order.
std::optional<std::vector<std::shared_ptr<ActivityData>>> ActivityManager::getPicActionsInfoData() {
  if (picActions_.empty()) return std::nullopt;
  const Value row = getActivityConfig(kPicAction);
  if (row.isAbsent()) return std::nullopt;
  std::vector<std::shared_ptr<ActivityData>> tabs;
  for (const Value& record : picActions_.items()) {
    Value tabRow = row;
    // The id has to be replaced before make is called, since the viewed check below uses the tab's
    // own id to tell the picture tabs apart.
    tabRow.set("id", record["tabId"]);
    auto tab = ActivityData::make(tabRow);
    if (record["tabIcon"].isString()) tab->setTabIcon(record["tabIcon"].str());
    if (record["tabName"].isString()) tab->setName(record["tabName"].str());
    if (record["seq"].isNumber()) tab->setCurrentSeq(record["seq"].asInt());
    // The red point stays on with a count of 1 until this tab has been viewed.
    const bool on = !isActivityViewed(tab->getId());
    tab->setRedPoint(on, on ? 1 : 0);
    tabs.push_back(std::move(tab));
  }
  return tabs;
}

// ---- rate-the-app guide ----------------------------------------------------------------------

RequestResult ActivityManager::requestCommentGuideInfo() {
  const Value uid = liveops::uid();
  if (uid.isAbsent()) return RequestResult::refused(liveops::kParamError);
  return liveops::sendGame(self_, kOwner, "requestCommentGuideInfo", kCommentInfoMessage, Value::map({{"uid", uid}}),
                           &ActivityManager::responseCommentGuideInfo);
}

// A successful answer either replaces the stored guide or clears it; a failed code leaves it as it
// was. Listeners get the raw answer in each case, even if the guide was dropped.
void ActivityManager::responseCommentGuideInfo(RequestBase& request) {
  liveops::logAnswer(kOwner, "responseCommentGuideInfo");
  const Value& a = request.getResponseModel();
  if (request.getCode() == NetCode::OK) {
    const Value action = decodedMap(a["actionInfo"]);
    // Both package names must be present as text. If actionInfo couldn't be decoded, action is
    // absent and this test fails as well, so the guide is cleared.
    if (!action["marketPkg"].isString() || !action["appPkg"].isString()) {
      commentGuide_ = Value();
    } else if (!gAppMiddleMgr().isApplicationExist(action["marketPkg"].str())) {
      print_manager("应用商城没有安装，不显示引导好评活动");
      commentGuide_ = Value();
    } else {
      Value record = a;
      record.set("actionInfo", action);
      // The flag comes from local storage, not from the server, and is 0 when nothing has been
      // stored. getCommentGuideInfoData reads it from the record.
      record.set("commentFlag", liveops::intOf(getValue(kCommentFlagKey, 0)));
      commentGuide_ = std::move(record);
    }
  }
  liveops::broadcastAnswer(kOwner, "responseCommentGuideInfo", "好评有奖", "responseCommentGuideInfo",
                           Value::map({{"data", a}, {"code", request.getCode()}}));
}

RequestResult ActivityManager::requestGetCommentAward(const Value& id) {
  const Value uid = liveops::uid();
  if (uid.isAbsent()) return RequestResult::refused(liveops::kParamError);
  return liveops::sendGame(self_, kOwner, "requestGetCommentAward", kCommentAwardMessage,
                           Value::map({{"uid", uid}, {"id", id}}), &ActivityManager::responseGetCommentAward);
}

void ActivityManager::responseGetCommentAward(RequestBase& request) {
  liveops::logAnswer(kOwner, "responseGetCommentAward");
  if (request.getCode() == NetCode::OK) {
    setValue(kCommentFlagKey, 0);
    // The value 2 makes getCommentGuideInfoData return no tab from now on, without waiting for
    // another info answer. There may be no stored guide at this point, hence the isMap check.
    if (commentGuide_.isMap()) commentGuide_.set("commentFlag", 2);
  }
  liveops::broadcastAnswer(kOwner, "responseGetCommentAward", "好评奖励", "responseGetCommentAward",
                           Value::map({{"data", request.getResponseModel()}, {"code", request.getCode()}}));
}

// Returns null when no guide is stored, when the award has been taken (flag 2), or when there is
// no local activity for it.
std::shared_ptr<ActivityData> ActivityManager::getCommentGuideInfoData() {
  if (!commentGuide_.isMap()) return nullptr;
  const std::int64_t flag = liveops::intOf(commentGuide_["commentFlag"]);
  if (flag == 2) return nullptr;
  auto tab = local(kCommentGuide);
  if (!tab) return nullptr;
  if (tab->getIsNeedRedPoint()) {
    // Flag 1 keeps the red point on even after the tab has been viewed; with other flags, viewing
    // the tab turns it off.
    const bool on = flag == 1 || !isActivityViewed(kCommentGuide);
    tab->setRedPoint(on, on ? 1 : 0);
  }
  return tab;
}

// ---- golden eggs -----------------------------------------------------------------------------

bool ActivityManager::isOpenGoldenEggs() const { return liveops::paramOn(kConfigGoldenEggsOpen); }

RequestResult ActivityManager::requestGoldenEggsGetInfo(const Value& uid) {
  if (uid.isAbsent()) return RequestResult::refused(liveops::kParamError);
  return liveops::sendGame(self_, kOwner, "requestGoldenEggsGetInfo", kEggInfoMessage, Value::map({{"uid", uid}}),
                           &ActivityManager::responseGoldenEggsGetInfo);
}

void ActivityManager::responseGoldenEggsGetInfo(RequestBase& request) {
  liveops::logAnswer(kOwner, "responseGoldenEggsGetInfo");
  // Set for failed answers too, so it records that an answer came, not that egg data is available.
  didGetGoldenEggs_ = true;
  // Unlike the other info answers here, a failed code or a reply that isn't a map discards the
  // stored data.
  goldenEggs_ =
      request.getCode() == NetCode::OK && request.getResponseModel().isMap() ? request.getResponseModel() : Value();
  liveops::broadcastAnswer(kOwner, "responseGoldenEggsGetInfo", "金蛋", "responseGoldenEggsGetInfo",
                           Value::map({{"data", request.getResponseModel()}, {"code", request.getCode()}}));
}

RequestResult ActivityManager::requestGoldenEggsGetAward(const Value& uid) {
  if (uid.isAbsent()) return RequestResult::refused(liveops::kParamError);
  return liveops::sendGame(self_, kOwner, "requestGoldenEggsGetAward", kEggAwardMessage, Value::map({{"uid", uid}}),
                           &ActivityManager::responseGoldenEggsGetAward);
}

void ActivityManager::responseGoldenEggsGetAward(RequestBase& request) {
  liveops::logAnswer(kOwner, "responseGoldenEggsGetAward");
  // Stays absent unless the code is OK, so listeners must check the code before they read the
  // award.
  Value award;
  if (request.getCode() == NetCode::OK) {
    updateGoldenEggsInfo(request.getResponseModel());
    award = liveops::awardTable(request.getResponseModel());
  }
  liveops::broadcastAnswer(kOwner, "responseGoldenEggsGetAward", "金蛋奖励", "responseGoldenEggsGetAward",
                           Value::map({{"data", award}, {"code", request.getCode()}}));
}

// Merges an award reply into the stored egg data and does nothing if there is none.
void ActivityManager::updateGoldenEggsInfo(const Value& reply) {
  if (!goldenEggs_.isMap()) return;
  // The three timestamps are taken over together or not at all, so the stored period never mixes
  // old and new times. If one is missing, the old times stay and the status is removed.
  const bool complete =
      reply["startTimestamp"].isNumber() && reply["endTimestamp"].isNumber() && reply["awardTimestamp"].isNumber();
  if (complete) {
    goldenEggs_.set("status", 2);
    for (const char* key : {"startTimestamp", "endTimestamp", "awardTimestamp"}) goldenEggs_.set(key, reply[key]);
  } else {
    goldenEggs_.erase("status");
  }
}

// Collects everything the egg alert shows, from the stored data and the item tables. Only the
// first entry of items is used, as the fragment that merges into a bigger item; if the fragment's
// config, its merge data or the merged item's config is missing, there is no alert data.
std::optional<Value> ActivityManager::getGoldenEggsAlertData() const {
  if (!goldenEggs_.isMap()) return std::nullopt;
  const Value& fragment = goldenEggs_["items"][0];
  const std::int64_t fragmentId = liveops::intOf(fragment["id"]);
  const Value config = liveOpsServices().itemConfig(fragmentId);
  const Value merge = liveOpsServices().mergeData(fragmentId);
  if (config.isAbsent() || merge.isAbsent()) return std::nullopt;
  const Value mergeConfig = liveOpsServices().itemConfig(liveops::intOf(merge["mergeId"]));
  if (mergeConfig.isAbsent()) return std::nullopt;
  const std::int64_t start = liveops::intOf(goldenEggs_["startTimestamp"]);
  // Progress is measured from the award time. With award time 400, start 1000 and the present at
  // 700, progress is 300 of 600. Without an award time the start stands in for it and maxProgress
  // is 0.
  const std::int64_t a = goldenEggs_["awardTimestamp"].isNumber() ? goldenEggs_["awardTimestamp"].asInt() : start;
  return Value::map({{"status", goldenEggs_["status"]},
                     {"startTimestamp", goldenEggs_["startTimestamp"]},
                     {"endTimestamp", goldenEggs_["endTimestamp"]},
                     {"awardTimestamp", a},
                     {"progress", RZTime::GetCurrentTime() - a},
                     {"maxProgress", start - a},
                     {"awardItemData", config},
                     {"awardFragmenCount", liveops::intOf(fragment["count"])},
                     {"bagFragmenCount", liveOpsServices().itemCount(fragmentId)},
                     {"mergeItemName", mergeConfig["name"]},
                     {"mergeItemNeedFragmenCount", liveops::intOf(merge["count"])}});
}

// ---- rebate wheel ----------------------------------------------------------------------------

std::string ActivityManager::rebateStartKey(const Value& uid) { return uid.toString() + "_rebateStartIndex"; }

RequestResult ActivityManager::requestActivityRebateGetInfo(const Value& uid) {
  if (uid.isAbsent()) return RequestResult::refused(liveops::kParamError);
  return liveops::sendGame(self_, kOwner, "requestActivityRebateGetInfo", kRebateInfoMessage,
                           Value::map({{"uid", uid}}), &ActivityManager::responseActivityRebateGetInfo);
}

void ActivityManager::responseActivityRebateGetInfo(RequestBase& request) {
  liveops::logAnswer(kOwner, "responseActivityRebateGetInfo");
  const Value& a = request.getResponseModel();
  if (request.getCode() == NetCode::OK) {
    const Value& cells = a["roulleteList"];
    // A cell list of the wrong type refuses the whole answer, so info and cells from different
    // answers aren't mixed. An absent list passes and leaves the wheel without cells.
    if (!cells.isAbsent() && !cells.isList()) {
      print_manager("ActivityManager: refused a rebate wheel: %s", cells.toJson());
    } else {
      rebateInfo_ = a["activityInfo"];
      // Starts fetching the banner as soon as its address is known.
      if (rebateInfo_["banner"].isString()) checkDownloadImage(rebateInfo_["banner"].str());
      rebateCells_ = sortedCells(cells);
    }
  }
  liveops::broadcastAnswer(kOwner, "responseActivityRebateGetInfo", "大返利", "responseActivityRebateGetInfo",
                           Value::map({{"data", a}, {"code", request.getCode()}}));
}

RequestResult ActivityManager::requestActivityRebateUpdate(const Value& uid) {
  if (uid.isAbsent()) return RequestResult::refused(liveops::kParamError);
  return liveops::sendGame(self_, kOwner, "requestActivityRebateUpdate", kRebateDrawMessage, Value::map({{"uid", uid}}),
                           &ActivityManager::responseActivityRebateUpdate);
}

// Takes over the new info, picks the cell where the wheel stops, and then passes the multiplier on
// to the shop. endIndex stays absent if the draw failed or no cell carries the drawn buff.
void ActivityManager::responseActivityRebateUpdate(RequestBase& request) {
  liveops::logAnswer(kOwner, "responseActivityRebateUpdate");
  const Value& a = request.getResponseModel();
  Value endIndex;
  if (request.getCode() == NetCode::OK) {
    rebateInfo_ = a["activityInfo"];
    const Value buff = rebateInfo_["buffTimes"];
    // Looks the buff up in rebateCells_, which only the info answer fills, so that answer has to
    // come before a draw for a cell to be found.
    if (const auto cell = getIndexByBuff(buff)) {
      endIndex = *cell;
      // The very cell that is broadcast gets stored. As getIndexByBuff picks at random, calling it
      // a second time could give a different one.
      setValue(rebateStartKey(liveops::uid()), *cell);
    }
    liveOpsServices().setRebateValue(buff);
    liveOpsServices().requestShopRebateGetInfo(liveops::uid());
  }
  liveops::broadcastAnswer(
      kOwner, "responseActivityRebateUpdate", "大返利抽奖", "responseActivityRebateUpdate",
      Value::map({{"data", a["activityInfo"]}, {"endIndex", endIndex}, {"code", request.getCode()}}));
}

// Replaces the info and updates the shop as a draw does, but picks no cell and leaves the wheel's
// cells alone. A push that isn't a map changes nothing and is still broadcast.
void ActivityManager::onPublishActivityRebateUpdate(const Value& push) {
  if (push.isMap()) {
    rebateInfo_ = push["activityInfo"];
    liveOpsServices().setRebateValue(rebateInfo_["buffTimes"]);
    liveOpsServices().requestShopRebateGetInfo(liveops::uid());
  }
  liveops::broadcastPush(kOwner, "onPublishActivityRebateUpdate", "大返利", "onPublishActivityRebateUpdate",
                         Value::map({{"data", push}}));
}

// Returns 0 without info and kNoDrawLimit when neither limit is a number, so callers must test for
// that constant before using the result as a count.
std::int64_t ActivityManager::getActivityRebateRemainDrawTimes() const {
  if (!rebateInfo_.isMap()) return 0;
  const Value& T = rebateInfo_["maxLotteryTime"];
  const Value& D = rebateInfo_["maxDayLotteryTime"];
  const std::int64_t t = liveops::intOf(rebateInfo_["totalLotteryTime"]);
  const std::int64_t d = liveops::intOf(rebateInfo_["dayLotteryTime"]);
  if (T.isNumber() && D.isNumber()) {
    // A used-up total gives 0 whatever the day allows. Otherwise the day's figure is returned:
    // with a total limit of 10 and 4 used, a day limit of 3 and 1 used, that is 3 - 1 = 2.
    std::int64_t left = std::max<std::int64_t>(T.asInt() - t, 0);
    if (left > 0) left = std::max<std::int64_t>(std::min(D.asInt(), T.asInt()) - d, 0);
    return left;
  }
  if (D.isNumber()) return std::max<std::int64_t>(D.asInt() - d, 0);
  if (T.isNumber()) return std::max<std::int64_t>(T.asInt() - t, 0);
  return kNoDrawLimit;
}

// Several cells may carry the same buff, and one of them is chosen at random. If positions 2 and 7
// both match, the index drawn is 0 or 1 and the result is 2 or 7. No match gives nullopt, which
// also keeps the range below from being empty.
std::optional<std::int64_t> ActivityManager::getIndexByBuff(const Value& buff) {
  std::vector<std::int64_t> cells;
  for (const Value& c : rebateCells_.items()) {
    if (c["buff"] == buff) cells.push_back(c["pos"].asInt());
  }
  if (cells.empty()) return std::nullopt;
  const std::int64_t pick = excel::uniformInt(0, static_cast<std::int64_t>(cells.size()) - 1, rng_);
  return cells[static_cast<std::size_t>(pick)];
}

std::shared_ptr<ActivityData> ActivityManager::getActivityRebateData() {
  // The tab needs info and exactly kRebateCells cells; an incomplete wheel is not shown.
  if (!rebateInfo_.isMap() || rebateCells_.size() != kRebateCells) return nullptr;
  const Value& period = rebateInfo_["dataActivty"];
  const std::int64_t now = RZTime::GetCurrentTime();
  // Both ends of the display period are inclusive.
  if (now < liveops::intOf(period["showStartTimestamp"]) || now > liveops::intOf(period["showEndTimestamp"])) {
    return nullptr;
  }
  auto tab = local(kRebateId);
  if (!tab) return nullptr;
  if (period["name"].isString()) tab->setName(period["name"].str());
  if (period["icon"].isString()) tab->setTabIcon(period["icon"].str());
  if (tab->getIsNeedRedPoint()) {
    tab->setHasRebateTitle(rebateInfo_["hallActivityTips"].isString()
                               ? std::optional<std::string>(rebateInfo_["hallActivityTips"].str())
                               : std::nullopt);
    std::int64_t left = getActivityRebateRemainDrawTimes();
    // Unlimited draws appear as a count of 1, so the sentinel itself never reaches the red point.
    if (left == kNoDrawLimit) left = 1;
    tab->setRedPoint(left > 0, left);
    // The tab takes its normal place in this branch and its reverse place in the other. The choice
    // depends on whether it wants a red point, not on the draws left.
    tab->setCurrentSeq(tab->getSeq());
  } else {
    tab->setRedPoint(false, 0);
    tab->setCurrentSeq(tab->getReverseSeq());
  }
  return tab;
}

}  // namespace mj
