/*
 * Merges tabs configured in a local table with the activities the server sends, and derives the
 * home button's title and the pop-up decision from the merged result. The table is read on first
 * need into one long-lived record per id; each tab getter fetches its record, decides whether the
 * tab shows, and writes red point and position into that same record. A server answer replaces the
 * server list, starts the template steps and is then broadcast on the bus. Getters therefore
 * change state as they read, and callers holding a record see later updates to it.
 */
#include "app/models/activity/ActivityManager.h"

#include <algorithm>
#include <random>

#include "app/GlobalMgr.h"
#include "app/configs/IdConfig.h"
#include "app/configs/PackageIdConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/LiveOpsTables.h"
#include "app/models/activity/LiveOpsServices.h"
#include "app/models/hongbao/HongBaoManager.h"
#include "app/network/NetCode.h"
#include "app/network/Publishes.h"
#include "app/utils/Log.h"
#include "app/utils/RZTime.h"
#include "app/utils/Stores.h"
#include "app/utils/UmengConfig.h"

namespace mj {

MJ_DEFINE_MANAGER(ActivityManager)

namespace {

constexpr std::string_view kOwner = "ActivityManager";
constexpr std::string_view kListEvent = "responseActivityList";
constexpr std::string_view kRebatePush = "on_activity_rebate_update";
constexpr std::string_view kVotePush = "on_votematch_profile_update";
constexpr std::string_view kDeductEvent = "kToDeductActivityCount";
constexpr std::string_view kBuyCountEvent = "onResponseAddActivityCount";

// An empty list passes, an absent value does not, so a caller that accepts a missing list has to
// test for that first.
bool listOfMaps(const Value& v) {
  if (!v.isList()) return false;
  return std::all_of(v.items().begin(), v.items().end(), [](const Value& e) { return e.isMap(); });
}

}  // namespace

// Seeded from the system's random device; setRandom replaces the generator when a repeatable
// sequence is wanted.
ActivityManager::ActivityManager() : rng_(std::random_device{}()) {}
ActivityManager::~ActivityManager() = default;

// ---- life cycle ------------------------------------------------------------------------------

void ActivityManager::init() {
  ManagerBase::init();
  // Templates are reached through readActivityTplFile, which hands out only verified files of an
  // installed template; the writable folder is never put on the search paths, so no file there
  // can stand in for a shipped one.
  updaters_.clear();
  // These viewed marks live in memory only, unlike the template marks that setViewedActivityTpl
  // writes to the store.
  viewed_.clear();
}

void ActivityManager::clear() {
  // templateUpdater hands out shared pointers, so an updater may outlive this map. Its listener is
  // removed first so that it can't report to the manager afterwards.
  for (auto& [id, updater] : updaters_) {
    if (updater) updater->setListener(nullptr);
  }
  updaters_.clear();
  ManagerBase::clear();
}

void ActivityManager::initEventListener() {
  ManagerBase::initEventListener();
  MsgBus& b = bus();
  b.regMsg(
      *this, [this](const MsgEvent& e) { onDeductActivityCount(e.msg); }, kDeductEvent);
  b.regMsg(
      *this, [this](const MsgEvent& e) { onResponseAddActivityCount(e.msg); }, kBuyCountEvent);
}

void ActivityManager::initPublishListener() {
  // Starts from an empty set, so calling this again doesn't leave two listeners answering the same
  // push.
  clearPublishListener();
  publisherArr_.push_back(std::make_shared<PublishActivityAddCount>([this](PublishBase& p) {
    liveops::logPush(kOwner, "onPublishActivityAddCount");
    onPublishActivityAddCount(p.getResponseModel());
  }));
  publisherArr_.push_back(std::make_shared<PublishBase>(
      [this](PublishBase& p) {
        liveops::logPush(kOwner, "onPublishRechargeCarnivalStatus");
        onPublishRechargeCarnivalStatus(p.getResponseModel());
      },
      std::string(ON_RECHARGE_CARNIVAL_STATUS)));
  publisherArr_.push_back(std::make_shared<PublishBase>(
      [this](PublishBase& p) {
        liveops::logPush(kOwner, "onPublishActivityRebateUpdate");
        onPublishActivityRebateUpdate(p.getResponseModel());
      },
      std::string(kRebatePush)));
  publisherArr_.push_back(std::make_shared<PublishBase>(
      [this](PublishBase& p) {
        liveops::logPush(kOwner, "onPublishVoteMatchProfileUpdate");
        onPublishVoteMatchProfileUpdate(p.getResponseModel());
      },
      std::string(kVotePush)));
}

// Rebuilds all local records from the table, which drops any red point, name or position the tab
// getters had written into the old ones. The getters reach it through ensureConfig, so the table
// is read once unless this is called directly.
void ActivityManager::initConfig() {
  localRecords_.clear();
  localRows_.clear();
  // The typed reader checks the rows; only the rows it accepts become tabs.
  const excel::LocalActivityTable checked = excel::LocalActivityTable::load();
  for (const Value& row : excel::table(kLocalTableModule).items()) {
    const std::int64_t id = liveops::intOf(row["id"]);
    // With two rows of the same id the first one wins. Both maps are filled together, so an id has
    // a record exactly when it has a raw row.
    if (!checked.find(id) || localRecords_.contains(id)) continue;
    localRows_[id] = row;
    localRecords_[id] = ActivityData::make(row);
  }
  const Value& offers = excel::table(kSpecialOfferTableModule);
  // Falls back to an empty list so that the loops over the offers need no check of their own.
  specialOfferRows_ = offers.isList() ? offers : Value::list();
  configLoaded_ = true;
}

void ActivityManager::ensureConfig() {
  if (!configLoaded_) initConfig();
}

// Resets the once-per-day memory flags and asks again for data that depends on the day. Clearing
// didPopup_ lets pop-up mode "1" show the centre once more. The flags read through getTodayValue
// aren't touched here.
void ActivityManager::didChangeDay() {
  didPopup_ = false;
  requestUserWelfareInfo();
  didShowGoldenEggsAlert_ = false;
  const Value uid = liveops::uid();
  requestGoldenEggsGetInfo(uid);
  requestActivityRebateGetInfo(uid);
  requestVoteMatchGetInfo();
}

void ActivityManager::clearOldLocalData() {
  if (RZData() && RZDataState()) RZDataState()->delaySave(RZData(), 0.1);
  setValue("kAppCommentFlag", 0);
  commentGuide_ = Value();
  // An absent value hides the questionnaire tab until setQAInfo or a new answer fills it again.
  qaInfo_ = Value();
  setUserWelfareInfo(Value());
  setPicActionsInfo(Value());
}

// ---- the list --------------------------------------------------------------------------------

RequestResult ActivityManager::requestActivityList(const Value& uid) {
  if (uid.isAbsent()) return RequestResult::refused(liveops::kParamError);
  // While template downloads are queued a new list is refused, because its answer would replace
  // serverList_ and run the template steps again in the middle of that work.
  if (!queue_.empty()) return RequestResult::refused(kUpdating);
  return liveops::sendGame(self_, kOwner, "requestActivityList", REQUEST_ACTIVITY_LIST, Value::map({{"uid", uid}}),
                           &ActivityManager::responseActivityList);
}

// Handles the list in three ways. A malformed list changes nothing and broadcasts an empty one; a
// failure code keeps the previous serverList_ but still broadcasts whatever rows came; success
// stores the records, updates red points and bubbles, and starts the template work. Listeners get
// exactly one event in each case, with the code included.
void ActivityManager::responseActivityList(RequestBase& request) {
  liveops::logAnswer(kOwner, "responseActivityList");
  const int code = request.getCode();
  const Value& rows = request.getResponseModel()["activitys"];
  std::vector<std::shared_ptr<ActivityData>> records;
  // A missing list is accepted and treated as no activities; only a present value of the wrong
  // shape is refused.
  if (!rows.isAbsent() && !listOfMaps(rows)) {
    print_manager("ActivityManager: refused an activity list: %s", rows.toJson());
    liveops::broadcastAnswer(kOwner, "responseActivityList", "活动列表", kListEvent,
                             Value::map({{"data", Value::list()}, {"code", code}}));
    return;
  }
  const bool storeReview = liveops::isStoreReview();
  for (const Value& row : rows.items()) {
    // Activities that need payment are left out during store review, both from the stored list and
    // from the broadcast.
    if (storeReview && row["isNeedPay"].truthy()) continue;
    records.push_back(ActivityData::make(row));
  }
  if (code == NetCode::OK) {
    // An empty successful answer still replaces the old list, so ended activities disappear. The
    // bubble and the template loop are left alone in that case.
    serverList_ = records;
    if (!records.empty()) {
      bool news = false;
      for (const auto& a : records) {
        // The count is stored even when the red point is off: a count of 3 on an activity that
        // needs no red point gives (false, 3).
        a->setRedPoint(a->getCount() > 0 && a->getIsNeedRedPoint(), a->getCount());
        // The viewed mark is kept in the player store, so an activity whose bubble was seen
        // doesn't raise it again after a restart.
        if (a->getIsNeedBubble() && !isViewedActivityTpl(a->getId())) {
          a->setHasBubble(true);
          news = true;
        }
        templateStep(*a);
      }
      unreadBubble_ = news ? Value(kNewActivityBubble) : Value();
      // Runs once, after templateStep has seen every record of the answer.
      loopUpdateActivityTpls();
    }
  }
  Value data = Value::list();
  // Built after the loop above, so the tables carry the new red point and bubble state.
  for (const auto& a : records) data.push(a->toEventTable());
  liveops::broadcastAnswer(kOwner, "responseActivityList", "活动列表", kListEvent,
                           Value::map({{"data", data}, {"code", code}}));
}

// ---- tabs -----------------------------------------------------------------------------------

const std::map<std::int64_t, std::shared_ptr<ActivityData>>& ActivityManager::getLocalActivityDataDict() {
  ensureConfig();
  return localRecords_;
}

std::shared_ptr<ActivityData> ActivityManager::getLocalActivityDataWithId(std::int64_t id) { return local(id); }

// Returns the shared record itself, not a copy: what a getter sets on it stays until the next
// getter call or initConfig. Null when the table has no accepted row for the id.
std::shared_ptr<ActivityData> ActivityManager::local(std::int64_t id) {
  ensureConfig();
  auto it = localRecords_.find(id);
  return it == localRecords_.end() ? nullptr : it->second;
}

Value ActivityManager::getActivityConfig(std::int64_t id) {
  ensureConfig();
  auto it = localRows_.find(id);
  return it == localRows_.end() ? Value() : it->second;
}

const Value& ActivityManager::getSpecialOfferGiftConfig() {
  ensureConfig();
  return specialOfferRows_;
}

bool ActivityManager::needsRedPoint(std::int64_t id) {
  auto record = local(id);
  return record && record->getIsNeedRedPoint();
}

void ActivityManager::setActivityViewed(std::int64_t id, bool flag) {
  if (flag) viewed_.insert(id);
  else viewed_.erase(id);
}

bool ActivityManager::isViewedActivityTpl(std::int64_t id) const {
  return getValue(kViewedActivityTpls)[std::to_string(id)].truthy();
}

// Reads the whole map, changes one entry and writes it back. A stored value that isn't a map is
// replaced by an empty one, and clearing a mark removes its key instead of storing false.
void ActivityManager::setViewedActivityTpl(std::int64_t id, bool flag) {
  Value viewed = getValue(kViewedActivityTpls);
  if (!viewed.isMap()) viewed = Value::map();
  if (flag) {
    viewed.set(std::to_string(id), true);
  } else {
    viewed.erase(std::to_string(id));
  }
  setValue(kViewedActivityTpls, std::move(viewed));
}

// Runs each tab getter again on every call, so visibility, red points and positions are current,
// at the cost of the full work each time. A getter returns null to keep its tab out of the list.
std::vector<std::shared_ptr<ActivityData>> ActivityManager::getAllActivityData() {
  std::vector<std::shared_ptr<ActivityData>> tabs;
  auto add = [&](std::shared_ptr<ActivityData> tab) {
    if (tab) tabs.push_back(std::move(tab));
  };
  add(getSpecialOfferGiftActivityData());
  add(getQAActivityData());
  add(getExchangeCodeActivityData());
  add(getUserWelfareActivityData());
  add(getPackage20ActivityData());
  add(getPackageActivityData());
  add(getPackage19ActivityData());
  add(getPackage34ActivityData());
  add(getRechargeCarnivalData());
  add(getMoneyPoolData());
  add(getDiamondChangePackageActivityData());
  if (auto pictures = getPicActionsInfoData()) {
    for (auto& p : *pictures) add(p);
  }
  add(getHongBaoTiXianActivityData());
  add(getCommentGuideInfoData());
  add(getShouqiHongbaoInfoData());
  add(getSignInfoData());
  add(getPackage38ActivityData());
  add(getActivityRebateData());
  add(getVoteInfoData());
  // No server tabs are added before the first successful answer.
  if (serverList_) {
    for (const auto& a : *serverList_) add(a);
  }
  // Sorts by current position, which getters may have switched to the reverse position to move a
  // finished tab, then by id. Tabs equal in both keep the order in which they were added.
  std::stable_sort(tabs.begin(), tabs.end(), [](const auto& a, const auto& b) {
    if (a->getCurrentSeq() != b->getCurrentSeq()) return a->getCurrentSeq() < b->getCurrentSeq();
    return a->getId() < b->getId();
  });
  return tabs;
}

// Searches only the tabs shown now, so a configured but hidden tab gives null;
// getLocalActivityDataWithId finds it regardless. Each call rebuilds the whole list.
std::shared_ptr<ActivityData> ActivityManager::getActivityDataWithId(std::int64_t id) {
  for (auto& tab : getAllActivityData()) {
    if (tab->getId() == id) return tab;
  }
  return nullptr;
}

// Either a confirmed order or a non-zero pay count is enough to make the goods count as bought.
bool ActivityManager::isGoodsUnbought(std::int64_t goodsId) const {
  const LiveOpsServices& s = liveOpsServices();
  return !s.didConfirmedOrder(goodsId) && s.payCount(goodsId) == 0;
}

std::shared_ptr<ActivityData> ActivityManager::getSpecialOfferGiftActivityData() {
  // Has to come first: local() loads the table, and specialOfferRows_ is empty until then.
  auto tab = local(kSpecialOfferGiftId);
  if (!tab) return nullptr;
  if (!liveops::paramOn(kConfigActivityOpenTHDLB) || liveOpsServices().payTypeIds().empty()) return nullptr;
  std::int64_t unbought = 0;
  for (const Value& row : specialOfferRows_.items()) {
    const std::int64_t id = liveops::intOf(row["id"]);
    // Offers without a matching goods entry don't count. With three offers, one bought and one
    // unknown to the goods service, unbought is 1 and the tab shows.
    if (!liveOpsServices().goodsWithId(id).isAbsent() && isGoodsUnbought(id)) ++unbought;
  }
  if (unbought == 0) return nullptr;
  tab->setRedPoint(tab->getIsNeedRedPoint() && !viewedSpecialOffer_, unbought);
  return tab;
}

std::shared_ptr<ActivityData> ActivityManager::getQAActivityData() {
  auto tab = local(kQaId);
  // The tab exists only between receiving the questionnaire and committing its answers.
  if (!tab || qaInfo_.isAbsent() || qaInfo_["commitedAnswer"].truthy()) return nullptr;
  const bool on = tab->getIsNeedRedPoint() && !isActivityViewed(kQaId);
  tab->setRedPoint(on, on ? 1 : 0);
  return tab;
}

std::shared_ptr<ActivityData> ActivityManager::getExchangeCodeActivityData() {
  auto tab = local(kExchangeCodeId);
  if (!tab || liveops::isStoreReview() || !liveops::paramOn(kConfigActivityOpenDHZX)) return nullptr;
  tab->setRedPoint(false, 0);
  return tab;
}

std::shared_ptr<ActivityData> ActivityManager::getPackage20ActivityData() {
  auto tab = local(kPackagePackage);
  if (!tab) return nullptr;
  const Value data = liveOpsServices().packageAlertData(PackageIdConfig::kPackage20);
  if (data.isAbsent() || !data["isInActivity"].truthy()) return nullptr;
  const bool on = tab->getIsNeedRedPoint() && !viewedPackage20_;
  tab->setRedPoint(on, on ? 1 : 0);
  return tab;
}

std::shared_ptr<ActivityData> ActivityManager::getPackageActivityData() {
  auto tab = local(kPackageId);
  // This tab gives way whenever the package 19 switch is on, whether or not that other tab has
  // data to show.
  if (!tab || liveops::paramOn(kConfigPackage19Open)) return nullptr;
  const Value package = liveOpsServices().currentPackageData();
  if (package.isAbsent()) return nullptr;
  // The name is written into the shared record and remains there until another package name
  // replaces it.
  if (package["name"].isString()) tab->setName(package["name"].str());
  if (tab->getIsNeedRedPoint()) {
    const bool on = !getTodayValue(kIsDidShowPackageRedPoint).truthy();
    tab->setRedPoint(on, on ? 1 : 0);
  }
  return tab;
}

std::shared_ptr<ActivityData> ActivityManager::getPackage19ActivityData() {
  auto tab = local(kPackage19Id);
  if (!tab) return nullptr;
  const Value data = liveOpsServices().packageAlertData(PackageIdConfig::kPackage19);
  if (data.isAbsent()) return nullptr;
  if (tab->getIsNeedRedPoint() && !getTodayValue(kIsDidShowDailyFirstRedPoint).truthy()) {
    tab->setRedPoint(true, 1);
  } else {
    tab->setRedPoint(false, 0);
    const std::int64_t boughtToday =
        liveops::intOf(liveOpsServices().packageBuyItem(PackageIdConfig::kPackage19)["dayTimes"]);
    // Below the daily limit the tab keeps its normal place, otherwise it takes the reverse one.
    // With buyNum 2, one purchase today keeps it in place and the second moves it.
    tab->setCurrentSeq(boughtToday < liveops::intOf(data["buyNum"]) ? tab->getSeq() : tab->getReverseSeq());
  }
  return tab;
}

std::shared_ptr<ActivityData> ActivityManager::getPackage34ActivityData() {
  auto tab = local(kPackage34Id);
  if (!tab) return nullptr;
  const Value info = liveOpsServices().packageInfo(PackageIdConfig::kPackage34);
  if (info.isAbsent()) return nullptr;
  if (info["isDayEnd"].truthy()) {
    tab->setHasRedPoint(false);
    tab->setCurrentSeq(tab->getReverseSeq());
  } else if (tab->getIsNeedRedPoint()) {
    const std::int64_t draws = liveops::intOf(info["drawTimes"]);
    std::int64_t count = 0;
    // Remaining draws are the red point's number, so drawTimes 3 shows 3. With none left, the
    // count is 1 until the red point has been shown and 0 after that. The hideLooked flag set here
    // also decides the home title: getIsHasUnread reads false as gold to collect.
    if (draws > 0) {
      count = draws;
      tab->setHideLooked(false);
    } else {
      tab->setHideLooked(true);
      count = tab->getIsDidShowRedPoint() ? 0 : 1;
    }
    tab->setRedPoint(count > 0, count);
    tab->setCurrentSeq(tab->getSeq());
  } else {
    tab->setHasRedPoint(false);
    tab->setCurrentSeq(tab->getReverseSeq());
  }
  return tab;
}

std::shared_ptr<ActivityData> ActivityManager::getHongBaoTiXianActivityData() {
  auto tab = local(kHongBaoTiXian);
  HongBaoManager& hongbao = gMgr().getHongBaoManager();
  if (!tab || !hongbao.isOpen()) return nullptr;
  if (tab->getIsNeedRedPoint()) {
    // The limit itself qualifies: 999 shows no red point, 1000 does.
    const bool on = hongbao.getRemainMoney() >= kCashOutMinimumFen;
    tab->setRedPoint(on, on ? 1 : 0);
  }
  return tab;
}

std::shared_ptr<ActivityData> ActivityManager::getShouqiHongbaoInfoData() {
  auto tab = local(kShouqiHongbao);
  HongBaoManager& hongbao = gMgr().getHongBaoManager();
  if (!tab || !hongbao.isOpen() || !hongbao.getRedSignOpen()) return nullptr;
  const auto end = hongbao.getHongBaoEndTime();
  // A missing end time hides the tab as an expired one does; an end equal to the current time
  // still counts as running.
  if (!end || *end < RZTime::GetCurrentTime()) return nullptr;
  std::int64_t count = 0;
  if (tab->getIsNeedRedPoint()) {
    for (const HongBaoData& day : hongbao.getSevenDayHongBaoSignData())
      count += day.status == HongBaoData::kToday ? 1 : 0;
  }
  if (count > 0) {
    tab->setRedPoint(true, count);
  } else {
    tab->setRedPoint(false, 0);
    tab->setCurrentSeq(tab->getReverseSeq());
  }
  return tab;
}

std::shared_ptr<ActivityData> ActivityManager::getSignInfoData() {
  auto tab = local(kSignId);
  if (!tab) return nullptr;
  // A tab configured without a red point keeps its record untouched, position included.
  if (tab->getIsNeedRedPoint()) {
    const std::int64_t count = liveOpsServices().sign02022UnreadNum();
    if (count > 0) {
      tab->setRedPoint(true, count);
      tab->setCurrentSeq(tab->getSeq());
    } else {
      tab->setRedPoint(false, 0);
      tab->setCurrentSeq(tab->getReverseSeq());
    }
  }
  return tab;
}

std::shared_ptr<ActivityData> ActivityManager::getPackage38ActivityData() {
  auto tab = local(kPackage38Id);
  if (!tab) return nullptr;
  const Value info = liveOpsServices().packageInfo(PackageIdConfig::kPackage38);
  if (info.isAbsent()) return nullptr;
  if (tab->getIsNeedRedPoint()) {
    // Set to true so that getIsHasUnread titles this tab as an offer and not as gold.
    tab->setHideLooked(true);
    const std::int64_t count = info["isAbleBuy"].truthy() && !tab->getIsDidShowRedPoint() ? 1 : 0;
    tab->setRedPoint(count > 0, count);
    tab->setCurrentSeq(tab->getSeq());
  } else {
    tab->setHasRedPoint(false);
    tab->setCurrentSeq(tab->getReverseSeq());
  }
  return tab;
}

// Joins each special offer to the goods rows with the same id, then orders the result for display.
// Unbought at 30, bought at 6 and unbought at 12 come out as 12, 30, 6.
Value ActivityManager::getSpecialOfferGiftData() {
  ensureConfig();
  struct Offer {
    Value row;
    bool unbought = false;
    double rmb = 0;
  };
  std::vector<Offer> offers;
  const Value goodsRows = liveOpsServices().goodsConfig();
  for (const Value& special : specialOfferRows_.items()) {
    const std::int64_t id = liveops::intOf(special["id"]);
    for (const Value& goods : goodsRows.items()) {
      if (liveops::intOf(goods["id"]) != id || liveOpsServices().goodsWithId(id).isAbsent()) continue;
      // Works on a copy of the goods row; where both rows have a field, the special offer's value
      // wins.
      Value row = goods;
      for (const auto& [key, value] : special.entries()) row.set(key, value);
      // The sort price comes from the goods row, so an rmb field in the offer row changes what is
      // shown but not the order.
      offers.push_back({std::move(row), isGoodsUnbought(id), goods["rmb"].asDouble()});
    }
  }
  std::stable_sort(offers.begin(), offers.end(), [](const Offer& a, const Offer& b) {
    if (a.unbought != b.unbought) return a.unbought;
    return a.rmb < b.rmb;
  });
  Value out = Value::list();
  for (auto& o : offers) out.push(std::move(o.row));
  return out;
}

// ---- home button and pop-up ------------------------------------------------------------------

bool ActivityManager::doesActivityOpen() const {
  return !liveops::isStoreReview() && liveops::paramOn(kConfigActivityOpen);
}

// Also sets the title that getUnreadTitle returns, so call this before reading it. When it returns
// false the previous title stays as it was.
bool ActivityManager::getIsHasUnread() {
  if (!liveOpsServices().isLogin()) return false;
  bool any = false;
  // Kinds are collected over all tabs first and ranked afterwards, so the title doesn't depend on
  // tab order.
  bool redPacket = false, gold = false, offer = false, cashOut = false;
  std::optional<std::string> rebateTitle;
  for (const auto& tab : getAllActivityData()) {
    if (!tab->getHasRedPoint()) continue;
    any = true;
    switch (tab->getId()) {
      case kShouqiHongbao: redPacket = true; break;
      case kQaId:
      case kUserWelfare:
      case kCommentGuide: gold = true; break;
      case kRebateId:
        // Tabs arrive in list order, and the first rebate title found is kept.
        if (!rebateTitle && tab->getHasRebateTitle()) rebateTitle = tab->getHasRebateTitle();
        break;
      case kPackagePackage:
      case kSpecialOfferGiftId:
      case kPackage34Id:
      case kPackage38Id:
        offer = true;
        // Such a tab raises two flags and gold outranks offer: package 34 with draws left gives
        // "有金币", without draws "有优惠".
        if (tab->hideLookedFlag() == false) gold = true;
        break;
      case kHongBaoTiXian: cashOut = true; break;
      default: break;
    }
  }
  if (!any) return false;
  // Red packet comes before gold, then the rebate title, offer and cash-out. Cash-out is the
  // number 1 instead of a text, so readers must handle both types. Unread tabs of any other id
  // fall back to the gold title.
  if (redPacket) unreadTitle_ = Value("有红包");
  else if (gold) unreadTitle_ = Value("有金币");
  else if (rebateTitle) unreadTitle_ = Value(*rebateTitle);
  else if (offer) unreadTitle_ = Value("有优惠");
  else if (cashOut) unreadTitle_ = Value(1);
  else unreadTitle_ = Value("有金币");
  return true;
}

// The setting may arrive as text or as a number; both become text so that the caller compares
// strings. Anything else counts as mode "1".
std::string ActivityManager::getActivityPopupMode() const {
  const Value mode = liveOpsServices().paramText(kConfigActivityPopupMode);
  if (mode.isString()) return mode.str();
  if (mode.isNumber()) return mode.toString();
  return "1";
}

bool ActivityManager::isPopupActivityAlert() {
  const std::string mode = getActivityPopupMode();
  // Asking changes nothing in this mode: the answer stays true until didShowActivityAlert is
  // called, and becomes true again when the day changes.
  if (mode == "1") return !didPopup_;
  if (mode == "2") {
    if (getTodayValue(kIsTodayDidShowActivityAlert).truthy()) return false;
    // In this mode the question itself uses up the day's pop-up. A second call on the same day
    // returns false even if the first caller showed nothing, so ask only when ready to show it.
    setTodayValue(kIsTodayDidShowActivityAlert, true);
    return true;
  }
  // Any other mode turns the pop-up off.
  return false;
}

}  // namespace mj
