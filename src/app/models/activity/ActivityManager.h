#pragma once
// ActivityManager: the data behind the activity centre and the home screen's activity button.
//
// Reaching it: gMgr().getActivityManager(). The activity centre calls requestActivityList when
// it opens and lists getAllActivityData(); the home button reads doesActivityOpen,
// getIsHasUnread, getUnreadTitle and getUnreadBubble; the home controller pops the centre when
// isPopupActivityAlert() says so and opens it on getOpenActivityId().
//
// One class, several parts (one source file each):
//   ActivityManager.cpp          life cycle, the server list, the built-in tabs, their order,
//                                the home button and the pop-up rule
//   ActivityManagerTemplates.cpp downloaded activity templates (ActivityTplUpdater)
//   ActivityManagerCounts.cpp    questionnaire, exchange code, server-activity awards and counts
//   ActivityManagerWelfare.cpp   login welfare, recharge carnival, money pool, diamond exchange
//   ActivityManagerPictures.cpp  picture activities, rate-the-app guide, golden eggs, rebate wheel
//   ActivityManagerVote.cpp      the vote match
//
// Tabs on the bus are ActivityData::toEventTable(); awards are award tables {items, vipItems,
// firstItems} that AwardData is built from.
//
// What persists: kViewedActivityTpls in the player store (activity id as text -> true: the
// new-activity bubble was seen), the day flags kIsDidShowPackageRedPoint,
// kIsDidShowDailyFirstRedPoint and kIsTodayDidShowActivityAlert, the settings "kAppCommentFlag",
// "rechargeCarnivalInfo", "kIsCheckRechargeCarnivalActiviy" and "<uid>_rebateStartIndex", the day
// value "didViewMoneyPool", and the installed templates in the writable folder.

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/ManagerBase.h"
#include "app/ManagerPaths.h"
#include "app/engineExt/RandomHelpers.h"
#include "app/models/activity/ActivityData.h"
#include "app/models/activity/ActivityTplUpdater.h"
#include "app/models/activity/LiveOpsRequest.h"
#include "app/models/activity/UserWelfareData.h"

namespace mj {

class HttpService;

class ActivityManager : public ManagerBase {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kActivityManager;
  static constexpr std::string_view kLocalTableModule = "LocalActivityConfig";
  static constexpr std::string_view kSpecialOfferTableModule = "SpecialOfferGiftConfig";
  static constexpr std::string_view kExchangeTableModule = "ExchangeCodeConfig";
  static constexpr std::string_view kUpdating = "活动更新中";
  static constexpr std::string_view kPicActionClosed = "纯图活动不开启";
  static constexpr std::string_view kNewActivityBubble = "有新活动";
  static constexpr std::int64_t kCashOutMinimumFen = 1000;
  static constexpr std::int64_t kNoDrawLimit = -1;
  static constexpr std::size_t kRebateCells = 12;
  static constexpr std::int64_t kMoneyPoolPageSize = 10;
  static constexpr std::int64_t kVoteRanks = 100;

  // One queued template download.
  struct TplTask {
    std::int64_t tplId = 0;
    std::int64_t aid = 0;
    std::int64_t ver = 0;
    std::optional<std::int64_t> oldVer;
  };

  ActivityManager();
  ~ActivityManager() override;

  void init() override;
  void clear() override;
  void initPublishListener() override;
  void initConfig() override;

  // ================= activity centre data =================================================
  RequestResult requestActivityList(const Value& uid);
  void responseActivityList(RequestBase& request);
  // The server list of the last successful answer (none before the first).
  const std::optional<std::vector<std::shared_ptr<ActivityData>>>& getActivityListData() const { return serverList_; }

  // The tabs to show now, red points worked out afresh, in list order.
  std::vector<std::shared_ptr<ActivityData>> getAllActivityData();
  std::shared_ptr<ActivityData> getActivityDataWithId(std::int64_t id);
  std::shared_ptr<ActivityData> getLocalActivityDataWithId(std::int64_t id);
  const std::map<std::int64_t, std::shared_ptr<ActivityData>>& getLocalActivityDataDict();
  // The raw row of `LocalActivityConfig`; absent when none.
  Value getActivityConfig(std::int64_t id);
  const Value& getSpecialOfferGiftConfig();
  // The special-offer goods rows with the special-offer fields written over them: unbought first,
  // then by price.
  Value getSpecialOfferGiftData();

  void setViewedSpecialOfferGift(bool flag) { viewedSpecialOffer_ = flag; }
  bool isViewedSpecialOfferGift() const { return viewedSpecialOffer_; }
  void setViewedPackage20(bool flag) { viewedPackage20_ = flag; }
  bool isViewedPackage20() const { return viewedPackage20_; }
  void setActivityViewed(std::int64_t id, bool flag);
  bool isActivityViewed(std::int64_t id) const { return viewed_.contains(id); }
  void setViewedActivityTpl(std::int64_t id, bool flag);
  bool isViewedActivityTpl(std::int64_t id) const;

  // The offer getters of the built-in tabs: the tab with its red point, or none.
  std::shared_ptr<ActivityData> getSpecialOfferGiftActivityData();
  std::shared_ptr<ActivityData> getQAActivityData();
  std::shared_ptr<ActivityData> getExchangeCodeActivityData();
  std::shared_ptr<ActivityData> getPackage20ActivityData();
  std::shared_ptr<ActivityData> getPackageActivityData();
  std::shared_ptr<ActivityData> getPackage19ActivityData();
  std::shared_ptr<ActivityData> getPackage34ActivityData();
  std::shared_ptr<ActivityData> getHongBaoTiXianActivityData();
  std::shared_ptr<ActivityData> getShouqiHongbaoInfoData();
  std::shared_ptr<ActivityData> getSignInfoData();
  std::shared_ptr<ActivityData> getPackage38ActivityData();

  bool doesActivityOpen() const;
  bool getIsHasUnread();
  // The home button's short title: a text, or the number 1 (the cash-out tab); none until set.
  const Value& getUnreadTitle() const { return unreadTitle_; }
  void setUnreadTitle(Value title) { unreadTitle_ = std::move(title); }
  const Value& getUnreadBubble() const { return unreadBubble_; }
  void setUnreadBubble(Value bubble) { unreadBubble_ = std::move(bubble); }
  std::string getActivityPopupMode() const;
  bool isPopupActivityAlert();
  void didShowActivityAlert() { didPopup_ = true; }
  const std::optional<std::int64_t>& getOpenActivityId() const { return openActivityId_; }
  void setOpenActivityId(std::optional<std::int64_t> id) { openActivityId_ = id; }
  const std::optional<std::int64_t>& getOpenActivityID() const { return openActivityId_; }
  void setOpenActivityID(std::optional<std::int64_t> id) { openActivityId_ = id; }
  void clearOldLocalData();

  // ================= activity templates ===================================================
  // "activity_tpl_<tplId>".
  static std::string templateName(std::int64_t tplId);
  // The template's folder in the writable area (ending in "/").
  static std::string templateFolder(std::int64_t tplId);
  static std::string localManifestPath(std::int64_t tplId);
  // A template shipped with the app: res/activity_tpl/activity_tpl_<n>/, whose
  // config/VersionConfig.json {"version": n} gives its version; none when the app ships none.
  static std::string shippedTemplateFolder(std::int64_t tplId);
  static std::optional<std::int64_t> shippedTemplateVersion(std::int64_t tplId);
  void loopUpdateActivityTpls();
  void updateActivityTpl(std::int64_t tplId, std::int64_t aid, std::int64_t ver, std::optional<std::int64_t> oldVer);
  void resetUpdateActivityTpl(std::int64_t tplId, std::int64_t aid, std::int64_t ver,
                              std::optional<std::int64_t> oldVer);
  // The installed version of template `name` ("activity_tpl_<n>"), none when not installed.
  std::optional<std::int64_t> getActivityTplVer(std::string_view name);
  std::optional<std::int64_t> getUpdateingActivityTplById(std::int64_t tplId) const;
  std::optional<std::int64_t> getUpdateFialedTplId(std::int64_t tplId) const;
  void addUpdateingActivityTplId(std::int64_t tplId) { downloading_.insert(tplId); }
  void removeUpdateingActivityTplId(std::int64_t tplId) { downloading_.erase(tplId); }
  void addUpdateFialedTplId(std::int64_t tplId) { failed_.insert(tplId); }
  void removeUpdateFialedTplId(std::int64_t tplId) { failed_.erase(tplId); }
  void releaseAssetsManager(std::int64_t tplId, bool release);
  void activityTplUpdateFinished(std::int64_t tplId, std::int64_t aid, std::int64_t ver,
                                 std::optional<std::int64_t> oldVer, int code);
  void activityTplUpdateFialed(std::int64_t tplId, std::int64_t aid, std::int64_t ver,
                               std::optional<std::int64_t> oldVer, const std::string& folder, int code);
  // A file of the template in use: of a downloaded template only when it is installed and the
  // file is one its signed record lists with the matching digest; of a shipped template (when no
  // newer one was downloaded) from the app package; none otherwise.
  std::optional<std::string> readActivityTplFile(std::int64_t tplId, std::string_view relativeName);
  const std::deque<TplTask>& templateQueue() const { return queue_; }
  std::shared_ptr<ActivityTplUpdater> templateUpdater(std::int64_t tplId) const;
  // Where template downloads are polled (default: the app's HTTP service).
  void setHttpService(HttpService* service) { http_ = service; }

  // ================= questionnaire, exchange code, counts =================================
  RequestResult requestQAInfo();
  void responseQAInfo(RequestBase& request);
  const Value& getQAInfo() const { return qaInfo_; }
  void setQAInfo(Value info) { qaInfo_ = std::move(info); }
  RequestResult requestCommitAnswers(const Value& answers, const Value& ver);
  void responseCommitAnswers(RequestBase& request);
  // The help texts {id, title, content} of the exchange tab; none when no row fits.
  std::optional<Value> getExchangeCodeDesc();
  RequestResult requestExchangeCode(const Value& uid, const Value& code);
  void responseExchangeCode(RequestBase& request);
  RequestResult requestGetActivityAward(const Value& uid, const Value& aid, const Value& items);
  RequestResult doRequestGetActivityAward(const Value& uid, const Value& aid, const Value& items) {
    return requestGetActivityAward(uid, aid, items);
  }
  void responseGetActivityAward(RequestBase& request);
  void setNeedShowAwardAlertActicity(std::int64_t aid, Value award);
  Value getNeedShowAwardAlertActicity(std::int64_t aid) const;
  void onPublishActivityAddCount(const Value& push);
  void onDeductActivityCount(const Value& msg);
  void onResponseAddActivityCount(const Value& msg);

  // ================= login welfare, carnival, money pool, diamond exchange ================
  RequestResult requestUserWelfareInfo();
  void responseUserWelfareInfo(RequestBase& request);
  const Value& getUserWelfareInfo() const { return welfare_; }
  void setUserWelfareInfo(Value info);
  const std::vector<std::shared_ptr<UserWelfareData>>& getUserWelfareDays() const { return welfareDays_; }
  RequestResult requestGetUserWelfare(const Value& day, const Value& ver);
  void responseGetUserWelfare(RequestBase& request);
  std::int64_t getUserWelfareCurrentDay() const;
  void updateStatusOfTheDay(std::int64_t dayId, int status);
  bool checkGiftStatus();
  std::shared_ptr<ActivityData> getUserWelfareActivityData();

  RequestResult requestRechargeCarnivalInfo();
  void responseRechargeCarnivalInfo(RequestBase& request);
  RequestResult requestRechargeCarnivalAward(const Value& ver, const Value& awardId);
  void responseRechargeCarnivalAward(RequestBase& request);
  void onPublishRechargeCarnivalStatus(const Value& push);
  const Value& getRechargeCarnivalInfo() const { return carnival_; }
  void setRechargeCarnivalStatusById(std::int64_t awardId, std::int64_t status);
  Value getRechargeCarnivalList();
  Value getRechargeCarnivalPackageInfo();
  std::shared_ptr<ActivityData> getRechargeCarnivalData();

  RequestResult requestMoneyPoolInfo();
  void responseMoneyPoolInfo(RequestBase& request);
  RequestResult requestMoneyPoolRank(std::int64_t poolId);
  void responseMoneyPoolRank(RequestBase& request);
  Value getMyMoneyPollRankList(std::string_view poolKey) const;
  Value getMyMoneyPollRankInfo(std::string_view poolKey) const;
  Value getMoneyPoolRankHasMore(std::string_view poolKey) const;
  const Value& getMoneyPoolRankCount() const { return rankCount_; }
  void setMyMoneyPollRankInfo(std::string_view poolKey, const Value& row);
  const Value& getMoneyPoolEndRankIndex();
  void resetMoneyPoolEndRankIndex() { endRankIndex_ = Value::map(); }
  const Value& getMoneyPoolInfo() const { return moneyPool_; }
  std::shared_ptr<ActivityData> getMoneyPoolData();

  RequestResult requestDiamondGoldInfo();
  void responseDiamondGoldInfo(RequestBase& request);
  RequestResult requestDiamondToGold();
  void responseDiamondToGold(RequestBase& request);
  const Value& getDiamondGoldInfo() const { return diamondGold_; }
  std::shared_ptr<ActivityData> getDiamondChangePackageActivityData();

  // ================= picture activities, rate-the-app, golden eggs, rebate ================
  bool isPicActionOpen() const;
  RequestResult requestPicActionsInfo();
  void responsePicActionsInfo(RequestBase& request);
  void setPicActionsInfo(const Value& list);
  const Value* getPicActionInfo(std::int64_t tabId) const;
  std::optional<std::vector<std::shared_ptr<ActivityData>>> getPicActionsInfoData();

  RequestResult requestCommentGuideInfo();
  void responseCommentGuideInfo(RequestBase& request);
  const Value& getCommentGuideInfo() const { return commentGuide_; }
  void setCommentGuideInfo(Value info) { commentGuide_ = std::move(info); }
  RequestResult requestGetCommentAward(const Value& id);
  void responseGetCommentAward(RequestBase& request);
  std::shared_ptr<ActivityData> getCommentGuideInfoData();

  bool isOpenGoldenEggs() const;
  RequestResult requestGoldenEggsGetInfo(const Value& uid);
  void responseGoldenEggsGetInfo(RequestBase& request);
  RequestResult requestGoldenEggsGetAward(const Value& uid);
  void responseGoldenEggsGetAward(RequestBase& request);
  const Value& getGoldenEggsInfo() const { return goldenEggs_; }
  void setGoldenEggsInfo(Value info) { goldenEggs_ = std::move(info); }
  void updateGoldenEggsInfo(const Value& reply);
  bool getDidGetGoldenEggsInfo() const { return didGetGoldenEggs_; }
  void setDidGetGoldenEggsInfo(bool flag) { didGetGoldenEggs_ = flag; }
  bool getDidShowedGoldenEggsAlert() const { return didShowGoldenEggsAlert_; }
  void setDidShowedGoldenEggsAlert(bool flag) { didShowGoldenEggsAlert_ = flag; }
  std::optional<Value> getGoldenEggsAlertData() const;

  RequestResult requestActivityRebateGetInfo(const Value& uid);
  void responseActivityRebateGetInfo(RequestBase& request);
  RequestResult requestActivityRebateUpdate(const Value& uid);
  void responseActivityRebateUpdate(RequestBase& request);
  void onPublishActivityRebateUpdate(const Value& push);
  const Value& getActivityRebateAlertInfo() const { return rebateInfo_; }
  const Value& getActivityRebateRoulleteList() const { return rebateCells_; }
  std::int64_t getActivityRebateRemainDrawTimes() const;
  std::optional<std::int64_t> getIndexByBuff(const Value& buff);
  std::shared_ptr<ActivityData> getActivityRebateData();
  static std::string rebateStartKey(const Value& uid);

  // ================= vote match ============================================================
  RequestResult requestVoteMatchGetInfo();
  void responseVoteMatchGetInfo(RequestBase& request);
  RequestResult requestVoteMatchSupportItem(const Value& itemId);
  void responseVoteMatchSupportItem(RequestBase& request);
  RequestResult requestVoteMatchGetRankInfo();
  void responseVoteMatchGetRankInfo(RequestBase& request);
  void onPublishVoteMatchProfileUpdate(const Value& push);
  void setVoteActInfoData(const Value& record);
  const Value& getVoteActInfoData() const { return voteAct_; }
  void setVoteRankInfoData(const Value& record);
  const Value& getVoteRankInfoData() const { return voteRank_; }
  void setSelfVoteRankInfo(Value entry) { selfVote_ = std::move(entry); }
  const Value& getSelfVoteRankInfo() const { return selfVote_; }
  const Value* getVoteItemInfoById(std::int64_t itemId) const;
  const Value* getVoteRankDataById(std::int64_t id) const;
  const Value* getVoteAwardItemsByRank(std::int64_t rank) const;
  // (lowest points, items or none), or none.
  std::optional<std::pair<std::int64_t, Value>> getUserPointAwardItems() const;
  int getVoteMatchSupportStatus() const;
  std::shared_ptr<ActivityData> getVoteInfoData();

  // Draws come from this generator (tests seed it).
  void setRandom(RandomEngine rng) { rng_ = rng; }

 protected:
  void initEventListener() override;
  void didChangeDay() override;
  void didDisconnectedSocket() override { openActivityId_.reset(); }
  void didDisconnectedHttp() override { openActivityId_.reset(); }

 private:
  void ensureConfig();
  bool needsRedPoint(std::int64_t id);
  std::shared_ptr<ActivityData> local(std::int64_t id);
  bool isGoodsUnbought(std::int64_t goodsId) const;
  void templateStep(const ActivityData& activity);
  void onTplEvent(std::int64_t tplId, const TplTask& task, const ActivityTplUpdater::Event& event);
  static void applyCountRule(ActivityData& activity);
  void resetRankIndexes();

  // ---- activity centre data
  std::optional<std::vector<std::shared_ptr<ActivityData>>> serverList_;
  std::map<std::int64_t, std::shared_ptr<ActivityData>> localRecords_;
  std::map<std::int64_t, Value> localRows_;
  Value specialOfferRows_ = Value::list();
  bool configLoaded_ = false;
  std::set<std::int64_t> viewed_;
  bool viewedSpecialOffer_ = false;
  bool viewedPackage20_ = false;
  bool didPopup_ = false;
  std::optional<std::int64_t> openActivityId_;
  Value unreadTitle_;
  Value unreadBubble_;

  // ---- templates
  std::map<std::int64_t, std::shared_ptr<ActivityTplUpdater>> updaters_;
  std::set<std::int64_t> downloading_;
  std::set<std::int64_t> failed_;
  std::deque<TplTask> queue_;
  std::map<std::string, std::optional<std::int64_t>, std::less<>> versionCache_;
  HttpService* http_ = nullptr;

  // ---- questionnaire, exchange, awards
  Value qaInfo_;
  std::optional<Value> exchangeRows_;
  std::map<std::int64_t, Value> awardsToShow_;

  // ---- welfare, carnival, money pool, diamond exchange
  Value welfare_;
  std::vector<std::shared_ptr<UserWelfareData>> welfareDays_;
  Value carnival_;
  std::optional<Value> carnivalList_;
  std::optional<Value> carnivalPackage_;
  Value moneyPool_;
  Value rankPages_;  // pool key -> {list, myRank, hasMore}; absent before the first page
  Value rankCount_;
  Value endRankIndex_;
  Value diamondGold_;

  // ---- pictures, rate-the-app, golden eggs, rebate
  Value picActions_;
  std::map<std::int64_t, Value> picById_;
  Value commentGuide_;
  Value goldenEggs_;
  bool didGetGoldenEggs_ = false;
  bool didShowGoldenEggsAlert_ = false;
  Value rebateInfo_;
  Value rebateCells_ = Value::list();

  // ---- vote match
  Value voteAct_;
  Value voteRank_;
  Value selfVote_;
  std::map<std::int64_t, Value> voteItemsById_;
  std::map<std::int64_t, Value> voteRankById_;
  std::array<Value, kVoteRanks + 1> voteAwardsByRank_{};

  RandomEngine rng_;
  liveops::SelfToken<ActivityManager> self_ = std::make_shared<ActivityManager*>(this);
};

}  // namespace mj
