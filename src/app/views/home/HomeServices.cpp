#include "app/views/home/HomeServices.h"

#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/PackageIdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/SceneServices.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/models/DataBase.h"
#include "app/models/activity/ActivityManager.h"
#include "app/models/advertisement/AdvertisementManager.h"
#include "app/models/bag/BagManager.h"
#include "app/models/customized/CustomizedManager.h"
#include "app/models/gameOnline/GameOnlineManager.h"
#include "app/models/gameSingle/GameSingleManager.h"
#include "app/models/guest/GuestManager.h"
#include "app/models/guide/GuideManager.h"
#include "app/models/hall/HallManager.h"
#include "app/models/login/LoginManager.h"
#include "app/models/message/MessageManager.h"
#include "app/models/minigame/MiniGamesManager.h"
#include "app/models/notice/NoticeManager.h"
#include "app/models/package/PackageConditionHelper.h"
#include "app/models/package/PackageManager.h"
#include "app/models/package/PackageStorageHelper.h"
#include "app/models/push/PushManager.h"
#include "app/models/rank/RankManager.h"
#include "app/models/rankmatch/RankmatchManager.h"
#include "app/models/relief/ReliefManager.h"
#include "app/models/sign/SignManager.h"
#include "app/models/st/STManager.h"
#include "app/models/store/StoreManager.h"
#include "app/models/surpass/SurpassManager.h"
#include "app/models/task/TaskManager.h"
#include "app/models/title/TitleManager.h"
#include "app/models/user/UserManager.h"
#include "app/models/vip/VipManager.h"
#include "app/models/authorize/AuthorizeManager.h"
#include "app/utils/Log.h"
#include "app/utils/Stores.h"
#include "app/utils/bridge/AppMiddleMgr.h"

namespace mj {
namespace {

HallManager& halls() { return gMgr().getHallManager(); }
PackageManager& packages() { return gMgr().getPackageManager(); }
CustomizedManager& customized() { return gMgr().getCustomizedManager(); }

std::optional<std::int64_t> storedUid() {
  const Value uid = getValue(kUid);
  if (uid.isNumber()) return uid.asInt();
  if (uid.isString() && !uid.str().empty()) {
    try {
      return std::stoll(uid.str());
    } catch (...) {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

// The dialog of a package number (the returning-player and broke packages have dialogs of
// their own; 23 to 31 are 1040 + the number).
std::optional<std::int64_t> packageDialogId(std::int64_t pid) {
  namespace P = PackageIdConfig;
  switch (pid) {
    case P::kHuiGui: return AlertId::kPackageReturnAlertLayer;
    case P::kPoChan: return AlertId::kBrokePackage;
    case P::kPackage07: return AlertId::kPackage07AlertLayer;
    case P::kPackage18: return AlertId::kPackage18AlertLayer;
    case P::kPackage20: return AlertId::kPackage20AlertLayer;
    case P::kPackage22: return AlertId::kPackage22AlertLayer;
    case P::kPackage33: return AlertId::kPackage33AlertLayer;
    case P::kPackage34: return AlertId::kPackage34AlertLayer;
    case P::kPackage35: return AlertId::kPackage35AlertLayer;
    case P::kPackage36: return AlertId::kPackage36AlertLayer;
    case P::kPackage37: return AlertId::kPackage37AlertLayer;
    case P::kPackage38: return AlertId::kPackage38AlertLayer;
    case P::kPackage39: return AlertId::kPackage39AlertLayer;
    default: break;
  }
  if (pid >= 23 && pid <= 31) return 1040 + pid;
  return std::nullopt;
}

template <class F>
void fill(F& member, F fallback) {
  if (!member) member = std::move(fallback);
}

}  // namespace

HomeServices defaultHomeServices() {
  HomeServices s;
  s.homeHalls = [] { return halls().getShowOnlineHallDataAtHome(); };
  s.onlineHalls = [] { return halls().getShowOnlineHallData(); };
  s.homeBtnMaxCount = [] { return halls().getHomeBtnMaxCount(); };
  s.hallWithId = [](std::int64_t id) { return halls().getHallWithId(id); };
  s.homeQuickStartHallId = [] { return halls().getHomeQuickStartHallId(); };
  s.singleHallIds = [] { return halls().getShowSingleHallIdList(); };
  s.hallOnlineNum = [](std::int64_t id) { return halls().getHallOnlineNum(id); };
  s.requestHallOnlineNum = [] {
    if (auto uid = storedUid()) halls().requestHallOnlineNum(*uid);
  };
  s.hallGuideWords = [] { return halls().getHallGuideWordArr(); };
  s.enterMostHall = [] { return gMgr().getGameOnlineManager().getEnterMostHall(); };
  s.surpassGame = [] {
    SurpassManager& surpass = gMgr().getSurpassManager();
    if (!surpass.isInSurpassGame() || !surpass.getSurpassGameInfo().isMap()) return Value();
    return surpass.getSurpassGameInfo();
  };

  s.surpassNoticeDue = [] { return gMgr().getSurpassManager().getSurpassFirstShowAtHome(); };
  s.quickEnterRoom = [](const HomeServices::HallPtr& hall, std::int64_t minRoomLevel) {
    if (auto controller = ControllerBase::current(); controller && hall) controller->quickEnterRoom(hall, minRoomLevel);
  };
  s.guideEnterRoom = [](const HomeServices::HallPtr& hall) {
    if (auto controller = ControllerBase::current(); controller && hall) controller->quickEnterRoomForNewPlayer(hall);
  };
  s.checkGameTutorial = [](const HomeServices::HallPtr& hall) {
    auto controller = ControllerBase::current();
    return controller && hall && controller->checkGameTutorial(*hall);
  };
  s.showExit = [] {
    auto controller = ControllerBase::current();
    if (controller && controller->getAlertRootLayer()) controller->getAlertRootLayer()->showExit();
  };
  s.gold = [] { return gMgr().getUserManager().getGold(); };
  s.maxGold = [] { return gMgr().getUserManager().getMaxGold(); };
  s.hasUserData = [] { return gMgr().getUserManager().getUserData() != nullptr; };
  s.uid = storedUid;
  s.daysOfRegisterAfter = [] { return gMgr().getLoginManager().getDaysOfRegisterAfter(); };
  s.registerTime = [] { return gMgr().getLoginManager().getRegisterTime(); };

  s.taskUnread = [] { return gMgr().getTaskManager().getIsHasUnread(); };
  s.taskUnreadNum = [] { return static_cast<std::int64_t>(gMgr().getTaskManager().getUnreadNum()); };
  s.mailUnread = [] { return gMgr().getMessageManager().getIsHasUnread(); };
  s.mailUnreadNum = [] { return gMgr().getMessageManager().getUnreadNum(); };
  s.mailHasReal = [] { return gMgr().getMessageManager().getHasReal(); };
  s.mailHasHuafei = [] { return gMgr().getMessageManager().getHasHuafei(); };
  s.mailSysNum = [] { return gMgr().getMessageManager().getSysNum(); };
  s.requestMailUnread = [] {
    if (auto uid = storedUid()) gMgr().getMessageManager().requestMessageUnread(Value(*uid));
  };
  s.titleUnread = [] { return gMgr().getTitleManager().getIsHasUnread(); };
  s.titleUnreadNum = [] { return static_cast<std::int64_t>(gMgr().getTitleManager().getUnreadNum()); };
  s.vipUnread = [] { return gMgr().getVipManager().getIsHasUnread(); };
  s.vipUnreadNum = [] { return static_cast<std::int64_t>(gMgr().getVipManager().getUnreadNum()); };
  s.bagUnread = [] { return gMgr().getBagManager().getIsHasUnread(); };
  s.bagUnreadNum = [] { return gMgr().getBagManager().getUnreadNum(); };
  s.bagHasUnreadCoupon = [] { return gMgr().getBagManager().getHasUnreadCoupon(); };
  s.bagHasUnreadReal = [] { return gMgr().getBagManager().getHasUnreadReal(); };
  s.bagHasUnreadHuafei = [] { return gMgr().getBagManager().getHasUnreadHuafei(); };
  s.storeUnread = [] { return gMgr().getStoreManager().getIsHasUnread(); };
  s.miniGamesOpen = [] { return gMgr().getMiniGamesManager().isOpen(); };

  s.activityOpen = [] { return gMgr().getActivityManager().doesActivityOpen(); };
  s.activityUnread = [] { return gMgr().getActivityManager().getIsHasUnread(); };
  s.activityUnreadTitle = [] { return gMgr().getActivityManager().getUnreadTitle(); };
  s.activityUnreadBubble = [] { return gMgr().getActivityManager().getUnreadBubble(); };
  s.goldenEggsInfo = [] { return gMgr().getActivityManager().getGoldenEggsInfo(); };
  s.goldenEggsAlertData = [] { return gMgr().getActivityManager().getGoldenEggsAlertData(); };
  s.requestGoldenEggsInfo = [] {
    if (auto uid = storedUid()) gMgr().getActivityManager().requestGoldenEggsGetInfo(Value(*uid));
  };
  s.openActivityId = [] { return gMgr().getActivityManager().getOpenActivityId(); };
  s.setOpenActivityId = [](std::optional<std::int64_t> id) { gMgr().getActivityManager().setOpenActivityId(id); };
  s.isPopupActivityAlert = [] { return gMgr().getActivityManager().isPopupActivityAlert(); };

  s.showsHomeRankmatchButton = [] { return gMgr().getRankManager().isNeedShowHomeRankmatchButton(); };
  s.rankmatchButtonUrl = [] { return gMgr().getRankmatchManager().getHomeButtonUrl(); };
  s.rankmatchRedPointMsg = [] { return gMgr().getRankmatchManager().getHomeButtonRedPointMsg(); };
  s.clearRankUIData = [] { gMgr().getRankmatchManager().clearRankUIData(); };
  s.rankmatchModelId = [] {
    const auto& profile = gMgr().getRankmatchManager().getProfileData();
    return profile ? Value(profile->modelId) : Value();
  };
  s.rankmatchHomeNotice = [] {
    RankmatchHomeNotice notice = gMgr().getRankmatchManager().isNeedShowHomeRankmatchNotice();
    Value v = Value::map({{"show", notice.show}, {"signedUp", notice.signedUp}});
    if (notice.model) v.set("model", data::totable(*notice.model));
    if (notice.round) v.set("round", data::totable(*notice.round));
    return v;
  };

  s.packageAlertData = [](std::int64_t pid) -> std::optional<Value> {
    auto data = packages().getPackageAlertData(pid);
    if (!data) return std::nullopt;
    return data->toValue();
  };
  s.packageAlertShowed = [](std::int64_t pid) { return packages().isPackageAlertLayerShowed(pid); };
  s.packageInfo = [](std::int64_t pid) { return packages().getPackageInfo(pid); };
  s.p22FitGid = [](std::int64_t maxGold) { return packages().p22GetFitGidByMaxGold(Value(maxGold)); };
  s.requestCommonTriggerEx = [](std::int64_t pid, const std::vector<std::int64_t>& gids) {
    packages().requestCommonTriggerEx(pid, gids);
  };
  s.hasPackageConditions = [] { return packageConditionHelper().getPackageConditions() != nullptr; };
  s.startPackageDelayTriggerTimer = [] { packages().startPackageDelayTriggerTimer(); };
  s.stopPackageDelayTriggerTimer = [] { packages().stopPackageDelayTriggerTimer(); };
  s.clearSeatRefusedRecharges = [] {
    packageConditionHelper().setIsDidAtSeatRefusedBrokeRecharge(false);
    packageConditionHelper().setIsDidAtSeatRefusedDownRecharge(false);
  };
  s.refusedRechargeAndReliefOver = [](const Value& row) {
    return packageConditionHelper().checkIsRefusedRechargeAndReliefOver(row);
  };
  s.huiGuiInfo = [] {
    const Value* info = packages().getHuiGuiInfo();
    return info ? *info : Value();
  };
  s.clearHuiGuiTrigger = [] {
    const Value* info = packages().getHuiGuiInfo();
    if (!info) return;
    Value copy = *info;
    copy.set("isTrigge", 0);
    packages().setHuiGuiInfo(std::move(copy));
  };
  s.package36NeedShow = [] { return packages().doesPackage36NeedShow(); };
  s.didPackage36Show = [] { packages().didPackage36Show(); };
  s.package33NeedShow = [] { return packages().doesPackage33NeedShow(); };
  s.didPackage33Show = [] { packages().didPackage33Show(); };
  s.package37MinGold = [](std::optional<std::int64_t> gid) { return packages().getPackage37MinGold(gid); };
  s.updatePackage37StoreRedPoint = [] { packages().updatePackage37StoreRedPoint(); };
  s.updateStorageInfo = [] { packageStorageHelper().updateStorageInfo(); };
  s.storageInfo = [] {
    const std::vector<Value>* rows = packageStorageHelper().getStorageInfo();
    return rows ? *rows : std::vector<Value>{};
  };
  s.storageTotalRedPoint = [] { return packageStorageHelper().getTotalRedPoint(); };
  s.storageRedPointData = [] { return packageStorageHelper().getStorageRedPointData(); };
  s.removeStorageGuideId = [](std::int64_t pid) { packageStorageHelper().removeStorageGuideId(pid); };
  s.storageTipPid = [] { return packageStorageHelper().getShowPackageStorageTipPid(); };
  s.resetStorageTip = [](std::int64_t pid, bool flag) { packageStorageHelper().resetPackageStorageTipByPid(pid, flag); };
  s.showPackageAlertById = [](const Value& params, bool isAuto) {
    // The package's dialog by its number: the registered dialog of the package screens.
    auto controller = ControllerBase::current();
    if (!controller || !controller->getAlertRootLayer() || !params["pid"].isNumber()) return false;
    const std::optional<std::int64_t> id = packageDialogId(params["pid"].asInt());
    if (!id) return false;
    Value args = params.isMap() ? params : Value::map();
    args.set("isAuto", isAuto);
    return controller->getAlertRootLayer()->showRegisteredDialog(*id, args) != nullptr;
  };
  s.packageTitle = [](std::int64_t pid) -> std::optional<std::string> {
    const auto* row = packageStorageHelper().getTriggerPackageIdConfig(pid);
    if (!row || row->title.empty()) return std::nullopt;
    return row->title;
  };

  s.showAdvertisement = [](std::int64_t position, bool isTest, const Value& panel) {
    auto controller = ControllerBase::current();
    if (!controller) return HomeServices::AdShown{};
    const ControllerBase::AdShown shown = controller->showAdvertisement(position, isTest, panel);
    return HomeServices::AdShown{shown.shown, shown.panel};
  };
  s.adAllowed = [](std::int64_t position) { return gMgr().getAdvertisementManager().checkAdAllowShowByPositionId(position); };
  s.isAdGroupUser = [] { return gMgr().getAdvertisementManager().isAdGroupUser(); };
  s.clearAd = [](std::int64_t position) { gMgr().getAdvertisementManager().clearAd(position); };
  s.adInfo = [](std::int64_t position) {
    const Value* info = gMgr().getAdvertisementManager().getAdInfoByPositionId(position);
    return info ? *info : Value();
  };
  s.setAdClicked = [](std::int64_t position, bool flag) {
    gMgr().getAdvertisementManager().setAdClickedByPositionId(position, flag);
  };
  s.setAdClosed = [](std::int64_t position, bool flag) {
    gMgr().getAdvertisementManager().setAdClosedByPositionId(position, flag);
  };
  s.showedAdInHome = [] { return gMgr().getAdvertisementManager().getShowedAdInHome(); };
  s.setShowedAdInHome = [](bool flag) { gMgr().getAdvertisementManager().setShowedAdInHome(flag); };

  s.takeUntoldSingleCharge = [] { return gMgr().getGameSingleManager().takeUntoldCharge(); };
  s.takeFirstEnterHomeFlag = [] {
    const bool first = getValue(kFirstEnterHomeFlag, true).truthy();
    if (first) setValue(kFirstEnterHomeFlag, false);
    return first;
  };
  // The chain waits until the migration information is known (asked after the own profile, or
  // known at once when the feature is off), not until its award was taken: most players never
  // take one, and their chain would wait for ever (no sign-in, guide, notice or package).
  s.didGetQianyi = [] { return customized().getIsQianyiInfoKnown(); };
  s.didShowQianyi = [] { return customized().getDidShowQianyi(); };
  s.setDidShowQianyi = [](bool flag) { customized().setDidShowQianyi(flag); };
  s.qianyiNeedShowAlert = [] { return customized().getNeedShowAlert(); };
  s.qianyiTipMsg = [] { return customized().getQianyiTipUpdateMsg(); };
  s.qianyiForceMsg = [] { return customized().getQianyiForceUpdateMsg(); };
  s.qianyiAwardMsg = [] { return customized().getQianyiGetAwardMsg(); };
  s.qianyiIsForce = [] { return customized().getQianyiIsForce(); };
  s.qianyiRequestingAward = [] { return customized().getIsRequestingQianyiAward(); };
  s.qianyiMatch = [] { return customized().getQianyiMatch(); };
  s.didGetSignInfo = [] { return gMgr().getSignManager().getIsDidGetSignInfo(); };
  s.signTodayShowed = [] { return gMgr().getSignManager().getTodayShowed(); };
  s.signTodayDrawed = [] { return gMgr().getSignManager().getTodayDrawed(); };
  s.guideOpen = [] { return gMgr().getGuideManager().isOpen(); };
  s.mainlineGuideFinished = [] { return gMgr().getGuideManager().isMainlineGuideFinish(); };
  s.setMainlineGuideFinish = [] { gMgr().getGuideManager().setMainlineGuideFinish(); };
  s.didGetNotice = [] { return gMgr().getNoticeManager().getDidGetNotice(); };
  s.didShowNotice = [] { return gMgr().getNoticeManager().getDidShowNotice(); };
  s.markNoticeShown = [] { gMgr().getNoticeManager().didShowNotice(); };
  s.customizedAutoShow = [] { return customized().getNeedAutoShow(); };
  s.setCustomizedAutoShow = [](bool flag) { customized().setNeedAutoShow(flag); };
  s.hasCustomizedSignData = [] { return customized().getCustomizedSignData() != nullptr; };
  s.customizedAwardEnabled = [] {
    auto data = customized().getCustomizedSignData();
    return data && data->getEnableAward();
  };
  s.customizedCheckUpdate = [] { return customized().checkUpdate(); };
  s.launchedFromCenter = [] { return customized().getIsLaunchFromCenter(); };
  s.customizedConfigText = [](std::string_view key) {
    const Value& v = customized().getConfig()[key];
    return v.isString() ? v.str() : std::string();
  };
  s.requestCustomizedSignInfo = [] {
    if (auto uid = storedUid()) customized().requestCustomizedSignInfo(*uid);
  };
  s.requestCustomizedSignAward = [] {
    if (auto uid = storedUid()) customized().requestCustomizedSignAward(*uid);
  };
  s.isTeQuanOpen = [] { return customized().isTeQuanOpen(); };
  s.stClickedCustomizedButton = [](bool first, bool second) { customized().stClickedCustomizedButton(first, second); };
  s.isLimitGetCustomizedSignAward = [] { return gMgr().getGuestManager().isLimitGetCustomizedSignAward(); };
  s.openGameCenter = [] { return gMgr().getAuthorizeManager().openGameCenter(); };
  s.checkNetRelief = [] { return gMgr().getReliefManager().checkNetRelief(); };
  s.reliefChecked = [] { return gMgr().getReliefManager().isCheckedRelief(); };
  s.setReliefChecked = [](bool flag) { gMgr().getReliefManager().setCheckedRelief(flag); };
  s.didInitEquip = [] { return gMgr().getBagManager().getDidInitEquip(); };
  s.didInitBag = [] { return gMgr().getBagManager().getDidInitBag(); };
  s.itemTimeOverData = [] {
    auto data = gMgr().getBagManager().getNeedShowItemTimeOverData();
    return data ? data->toTable() : Value();
  };
  s.certificationHomeShowed = [] { return gMgr().getUserManager().getIsCertificationHomeShowed(); };
  s.setCertificationHomeShowed = [](bool flag) { gMgr().getUserManager().setIsCertificationHomeShowed(flag); };
  s.isCertification = [] { return gMgr().getUserManager().getIsCertification(); };
  s.updateBagInfo = [] { gMgr().getBagManager().updateBagInfo(); };
  s.checkPushEvent = [] { gMgr().getPushManager().checkPushEvent(); };
  s.updateLocalPush = [] { gMgr().getPushManager().updateLocalPush(); };
  s.socialCenter = [] {
    gAppMiddleMgr().app_goToSocialCenter();
    return true;
  };

  s.homeMenuClicked = [](const std::string& name, bool redPoint, const std::string& extra) {
    gRZSTMgr().stLEHomeMenuClicked(Value(name), Value(redPoint), Value(extra));
  };
  s.showNoticeStatistic = [] { gRZSTMgr().stLEShowNoticeAlert(); };
  s.guideFinished = [](const Value& step, const Value& target) { gRZSTMgr().stLEGuideFinished(step, target); };
  s.homeGuideGameBtnClick = [](const std::string& what) { gRZSTMgr().stLEHomeGuideGameBtnClick(Value(what)); };
  s.goldenEggsAlertShowed = [](const std::string& place, const Value& status) {
    gRZSTMgr().stLEGoldenEggsAlertShowed(Value(place), status);
  };
  s.socialCenterButtonClicked = [] { gRZSTMgr().stLESocialCenterButtonClicked(); };
  s.homeMenuAdShowed = [](const Value& ad) { gRZSTMgr().stLEHomeMenuAdShowed(ad); };
  return s;
}

namespace {

HomeServices& storage() {
  static HomeServices services = defaultHomeServices();
  return services;
}

}  // namespace

HomeServices& homeServices() { return storage(); }

void setHomeServices(HomeServices given) {
  HomeServices d = defaultHomeServices();
  // Every member: a test sets the few it decides and the rest keep the managers' answers.
  fill(given.homeHalls, d.homeHalls);
  fill(given.onlineHalls, d.onlineHalls);
  fill(given.homeBtnMaxCount, d.homeBtnMaxCount);
  fill(given.hallWithId, d.hallWithId);
  fill(given.homeQuickStartHallId, d.homeQuickStartHallId);
  fill(given.singleHallIds, d.singleHallIds);
  fill(given.hallOnlineNum, d.hallOnlineNum);
  fill(given.requestHallOnlineNum, d.requestHallOnlineNum);
  fill(given.hallGuideWords, d.hallGuideWords);
  fill(given.enterMostHall, d.enterMostHall);
  fill(given.surpassGame, d.surpassGame);
  fill(given.surpassNoticeDue, d.surpassNoticeDue);
  fill(given.quickEnterRoom, d.quickEnterRoom);
  fill(given.guideEnterRoom, d.guideEnterRoom);
  fill(given.checkGameTutorial, d.checkGameTutorial);
  fill(given.showExit, d.showExit);
  fill(given.gold, d.gold);
  fill(given.maxGold, d.maxGold);
  fill(given.hasUserData, d.hasUserData);
  fill(given.uid, d.uid);
  fill(given.daysOfRegisterAfter, d.daysOfRegisterAfter);
  fill(given.registerTime, d.registerTime);
  fill(given.taskUnread, d.taskUnread);
  fill(given.taskUnreadNum, d.taskUnreadNum);
  fill(given.mailUnread, d.mailUnread);
  fill(given.mailUnreadNum, d.mailUnreadNum);
  fill(given.mailHasReal, d.mailHasReal);
  fill(given.mailHasHuafei, d.mailHasHuafei);
  fill(given.mailSysNum, d.mailSysNum);
  fill(given.requestMailUnread, d.requestMailUnread);
  fill(given.titleUnread, d.titleUnread);
  fill(given.titleUnreadNum, d.titleUnreadNum);
  fill(given.vipUnread, d.vipUnread);
  fill(given.vipUnreadNum, d.vipUnreadNum);
  fill(given.bagUnread, d.bagUnread);
  fill(given.bagUnreadNum, d.bagUnreadNum);
  fill(given.bagHasUnreadCoupon, d.bagHasUnreadCoupon);
  fill(given.bagHasUnreadReal, d.bagHasUnreadReal);
  fill(given.bagHasUnreadHuafei, d.bagHasUnreadHuafei);
  fill(given.storeUnread, d.storeUnread);
  fill(given.miniGamesOpen, d.miniGamesOpen);
  fill(given.activityOpen, d.activityOpen);
  fill(given.activityUnread, d.activityUnread);
  fill(given.activityUnreadTitle, d.activityUnreadTitle);
  fill(given.activityUnreadBubble, d.activityUnreadBubble);
  fill(given.goldenEggsInfo, d.goldenEggsInfo);
  fill(given.goldenEggsAlertData, d.goldenEggsAlertData);
  fill(given.requestGoldenEggsInfo, d.requestGoldenEggsInfo);
  fill(given.openActivityId, d.openActivityId);
  fill(given.setOpenActivityId, d.setOpenActivityId);
  fill(given.isPopupActivityAlert, d.isPopupActivityAlert);
  fill(given.showsHomeRankmatchButton, d.showsHomeRankmatchButton);
  fill(given.rankmatchButtonUrl, d.rankmatchButtonUrl);
  fill(given.rankmatchRedPointMsg, d.rankmatchRedPointMsg);
  fill(given.clearRankUIData, d.clearRankUIData);
  fill(given.rankmatchModelId, d.rankmatchModelId);
  fill(given.rankmatchHomeNotice, d.rankmatchHomeNotice);
  fill(given.packageAlertData, d.packageAlertData);
  fill(given.packageAlertShowed, d.packageAlertShowed);
  fill(given.packageInfo, d.packageInfo);
  fill(given.p22FitGid, d.p22FitGid);
  fill(given.requestCommonTriggerEx, d.requestCommonTriggerEx);
  fill(given.hasPackageConditions, d.hasPackageConditions);
  fill(given.startPackageDelayTriggerTimer, d.startPackageDelayTriggerTimer);
  fill(given.stopPackageDelayTriggerTimer, d.stopPackageDelayTriggerTimer);
  fill(given.clearSeatRefusedRecharges, d.clearSeatRefusedRecharges);
  fill(given.refusedRechargeAndReliefOver, d.refusedRechargeAndReliefOver);
  fill(given.huiGuiInfo, d.huiGuiInfo);
  fill(given.clearHuiGuiTrigger, d.clearHuiGuiTrigger);
  fill(given.package36NeedShow, d.package36NeedShow);
  fill(given.didPackage36Show, d.didPackage36Show);
  fill(given.package33NeedShow, d.package33NeedShow);
  fill(given.didPackage33Show, d.didPackage33Show);
  fill(given.package37MinGold, d.package37MinGold);
  fill(given.updatePackage37StoreRedPoint, d.updatePackage37StoreRedPoint);
  fill(given.updateStorageInfo, d.updateStorageInfo);
  fill(given.storageInfo, d.storageInfo);
  fill(given.storageTotalRedPoint, d.storageTotalRedPoint);
  fill(given.storageRedPointData, d.storageRedPointData);
  fill(given.removeStorageGuideId, d.removeStorageGuideId);
  fill(given.storageTipPid, d.storageTipPid);
  fill(given.resetStorageTip, d.resetStorageTip);
  fill(given.showPackageAlertById, d.showPackageAlertById);
  fill(given.packageTitle, d.packageTitle);
  fill(given.showAdvertisement, d.showAdvertisement);
  fill(given.adAllowed, d.adAllowed);
  fill(given.isAdGroupUser, d.isAdGroupUser);
  fill(given.clearAd, d.clearAd);
  fill(given.adInfo, d.adInfo);
  fill(given.setAdClicked, d.setAdClicked);
  fill(given.setAdClosed, d.setAdClosed);
  fill(given.showedAdInHome, d.showedAdInHome);
  fill(given.setShowedAdInHome, d.setShowedAdInHome);
  fill(given.takeFirstEnterHomeFlag, d.takeFirstEnterHomeFlag);
  fill(given.takeUntoldSingleCharge, d.takeUntoldSingleCharge);
  fill(given.didGetQianyi, d.didGetQianyi);
  fill(given.didShowQianyi, d.didShowQianyi);
  fill(given.setDidShowQianyi, d.setDidShowQianyi);
  fill(given.qianyiNeedShowAlert, d.qianyiNeedShowAlert);
  fill(given.qianyiTipMsg, d.qianyiTipMsg);
  fill(given.qianyiForceMsg, d.qianyiForceMsg);
  fill(given.qianyiAwardMsg, d.qianyiAwardMsg);
  fill(given.qianyiIsForce, d.qianyiIsForce);
  fill(given.qianyiRequestingAward, d.qianyiRequestingAward);
  fill(given.qianyiMatch, d.qianyiMatch);
  fill(given.didGetSignInfo, d.didGetSignInfo);
  fill(given.signTodayShowed, d.signTodayShowed);
  fill(given.signTodayDrawed, d.signTodayDrawed);
  fill(given.guideOpen, d.guideOpen);
  fill(given.mainlineGuideFinished, d.mainlineGuideFinished);
  fill(given.setMainlineGuideFinish, d.setMainlineGuideFinish);
  fill(given.didGetNotice, d.didGetNotice);
  fill(given.didShowNotice, d.didShowNotice);
  fill(given.markNoticeShown, d.markNoticeShown);
  fill(given.customizedAutoShow, d.customizedAutoShow);
  fill(given.setCustomizedAutoShow, d.setCustomizedAutoShow);
  fill(given.hasCustomizedSignData, d.hasCustomizedSignData);
  fill(given.customizedAwardEnabled, d.customizedAwardEnabled);
  fill(given.customizedCheckUpdate, d.customizedCheckUpdate);
  fill(given.launchedFromCenter, d.launchedFromCenter);
  fill(given.customizedConfigText, d.customizedConfigText);
  fill(given.requestCustomizedSignInfo, d.requestCustomizedSignInfo);
  fill(given.requestCustomizedSignAward, d.requestCustomizedSignAward);
  fill(given.isTeQuanOpen, d.isTeQuanOpen);
  fill(given.stClickedCustomizedButton, d.stClickedCustomizedButton);
  fill(given.isLimitGetCustomizedSignAward, d.isLimitGetCustomizedSignAward);
  fill(given.openGameCenter, d.openGameCenter);
  fill(given.checkNetRelief, d.checkNetRelief);
  fill(given.reliefChecked, d.reliefChecked);
  fill(given.setReliefChecked, d.setReliefChecked);
  fill(given.didInitEquip, d.didInitEquip);
  fill(given.didInitBag, d.didInitBag);
  fill(given.itemTimeOverData, d.itemTimeOverData);
  fill(given.certificationHomeShowed, d.certificationHomeShowed);
  fill(given.setCertificationHomeShowed, d.setCertificationHomeShowed);
  fill(given.isCertification, d.isCertification);
  fill(given.updateBagInfo, d.updateBagInfo);
  fill(given.checkPushEvent, d.checkPushEvent);
  fill(given.updateLocalPush, d.updateLocalPush);
  fill(given.socialCenter, d.socialCenter);
  fill(given.homeMenuClicked, d.homeMenuClicked);
  fill(given.showNoticeStatistic, d.showNoticeStatistic);
  fill(given.guideFinished, d.guideFinished);
  fill(given.homeGuideGameBtnClick, d.homeGuideGameBtnClick);
  fill(given.goldenEggsAlertShowed, d.goldenEggsAlertShowed);
  fill(given.socialCenterButtonClicked, d.socialCenterButtonClicked);
  fill(given.homeMenuAdShowed, d.homeMenuAdShowed);
  storage() = std::move(given);
}

}  // namespace mj
