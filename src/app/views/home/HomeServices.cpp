/*
 * Binds the questions and actions of the home screen to the managers that answer them, as one
 * table of functions. defaultHomeServices builds the table, homeServices hands out the single
 * shared copy, and setHomeServices swaps in another one whose gaps are filled from fresh defaults.
 * A caller goes through the shared table to a small function, which fetches its manager or the
 * current controller at that moment. Missing data mostly comes back as an empty Value, an empty
 * optional or false, so the views do not handle the managers' null pointers. A new service needs a
 * binding in defaultHomeServices and a line in setHomeServices.
 */
#include "app/views/home/HomeServices.h"

#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/PackageIdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/SceneServices.h"
#include "app/models/DataBase.h"
#include "app/models/activity/ActivityManager.h"
#include "app/models/advertisement/AdvertisementManager.h"
#include "app/models/authorize/AuthorizeManager.h"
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
#include "app/scenes/root/AlertRootLayer.h"
#include "app/utils/Log.h"
#include "app/utils/SeamFill.h"
#include "app/utils/StoredUid.h"
#include "app/utils/Stores.h"
#include "app/utils/bridge/AppMiddleMgr.h"

namespace mj {
namespace {

// These shortcuts ask gMgr() again on each call and keep no reference, so nothing here depends on
// when a manager was created.
HallManager& halls() { return gMgr().getHallManager(); }
PackageManager& packages() { return gMgr().getPackageManager(); }
CustomizedManager& customized() { return gMgr().getCustomizedManager(); }

// The dialog of a package number (the returning-player and broke packages have dialogs of
// their own; 23 to 31 are 1040 + the number).
std::optional<std::int64_t> packageDialogId(std::int64_t pid) {
  namespace P = PackageIdConfig;
  // The named packages are matched first, so the range rule after the switch sees only numbers
  // that have no case of their own.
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
  // Package 25, for example, opens dialog 1065. A number outside the range has no dialog, and the
  // empty result makes showPackageAlertById return false. Widening the range requires that the
  // dialog numbers continue in the same step.
  if (pid >= 23 && pid <= 31) return 1040 + pid;
  return std::nullopt;
}

}  // namespace

// Building the table runs none of its functions and touches no manager. The functions capture
// nothing, so their answers are as fresh as the managers at the time of the call, and copying the
// table copies no game state.
HomeServices defaultHomeServices() {
  HomeServices s;
  s.homeHalls = [] { return halls().getShowOnlineHallDataAtHome(); };
  s.onlineHalls = [] { return halls().getShowOnlineHallData(); };
  s.homeBtnMaxCount = [] { return halls().getHomeBtnMaxCount(); };
  s.hallWithId = [](std::int64_t id) { return halls().getHallWithId(id); };
  s.homeQuickStartHallId = [] { return halls().getHomeQuickStartHallId(); };
  s.singleHallIds = [] { return halls().getShowSingleHallIdList(); };
  s.hallOnlineNum = [](std::int64_t id) { return halls().getHallOnlineNum(id); };
  // Without a stored user id the request is silently left out, and the caller is not told. The
  // mail, golden eggs and customized sign-in requests below keep the same rule.
  s.requestHallOnlineNum = [] {
    if (auto uid = storedUid()) halls().requestHallOnlineNum(*uid);
  };
  s.hallGuideWords = [] { return halls().getHallGuideWordArr(); };
  s.enterMostHall = [] { return gMgr().getGameOnlineManager().getEnterMostHall(); };
  // Gives the game's data only when the player is in a surpass game and that data is a map;
  // otherwise an empty Value. A caller can thus take a map as the sign that a game is running and
  // needs no second question.
  s.surpassGame = [] {
    SurpassManager& surpass = gMgr().getSurpassManager();
    if (!surpass.isInSurpassGame() || !surpass.getSurpassGameInfo().isMap()) return Value();
    return surpass.getSurpassGameInfo();
  };

  s.surpassNoticeDue = [] { return gMgr().getSurpassManager().getSurpassFirstShowAtHome(); };
  // Entering a room is the work of the controller on screen. If there is none, or the hall pointer
  // is null, the call does nothing, so callers may pass on the result of a hall lookup unchecked.
  s.quickEnterRoom = [](const HomeServices::HallPtr& hall, std::int64_t minRoomLevel) {
    if (auto controller = ControllerBase::current(); controller && hall) controller->quickEnterRoom(hall, minRoomLevel);
  };
  s.guideEnterRoom = [](const HomeServices::HallPtr& hall) {
    if (auto controller = ControllerBase::current(); controller && hall) controller->quickEnterRoomForNewPlayer(hall);
  };
  // The null tests come before the hall is dereferenced, since the controller takes it by
  // reference. False therefore also covers the case in which there was no controller or no hall to
  // check.
  s.checkGameTutorial = [](const HomeServices::HallPtr& hall) {
    auto controller = ControllerBase::current();
    return controller && hall && controller->checkGameTutorial(*hall);
  };
  s.showExit = [] {
    auto controller = ControllerBase::current();
    // Both tests are needed: a controller may be current while it has no alert layer to show the
    // exit dialog on.
    if (controller && controller->getAlertRootLayer()) controller->getAlertRootLayer()->showExit();
  };
  s.gold = [] { return gMgr().getUserManager().getGold(); };
  s.maxGold = [] { return gMgr().getUserManager().getMaxGold(); };
  s.hasUserData = [] { return gMgr().getUserManager().getUserData() != nullptr; };
  // The function itself is bound here, not its result, so the id is read anew at each call and may
  // be empty.
  s.uid = storedUid;
  s.daysOfRegisterAfter = [] { return gMgr().getLoginManager().getDaysOfRegisterAfter(); };
  s.registerTime = [] { return gMgr().getLoginManager().getRegisterTime(); };

  s.taskUnread = [] { return gMgr().getTaskManager().getIsHasUnread(); };
  // The cast gives the count a 64-bit type whatever integer the manager returns; the title and VIP
  // counts below do the same.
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

  // Two managers are involved: the rank manager decides whether the button is shown, while the
  // rankmatch manager supplies its picture address and red-point message. A change to one leaves
  // the other's answers as they were.
  s.showsHomeRankmatchButton = [] { return gMgr().getRankManager().isNeedShowHomeRankmatchButton(); };
  s.rankmatchButtonUrl = [] { return gMgr().getRankmatchManager().getHomeButtonUrl(); };
  s.rankmatchRedPointMsg = [] { return gMgr().getRankmatchManager().getHomeButtonRedPointMsg(); };
  s.clearRankUIData = [] { gMgr().getRankmatchManager().clearRankUIData(); };
  // An empty Value means that no profile has been loaded, which keeps that case apart from a real
  // model id of 0.
  s.rankmatchModelId = [] {
    const auto& profile = gMgr().getRankmatchManager().getProfileData();
    return profile ? Value(profile->modelId) : Value();
  };
  // "show" and "signedUp" are present in every answer. "model" and "round" are added only when the
  // notice carries them, so a reader must test for these two before using their fields.
  s.rankmatchHomeNotice = [] {
    RankmatchHomeNotice notice = gMgr().getRankmatchManager().isNeedShowHomeRankmatchNotice();
    Value v = Value::map({{"show", notice.show}, {"signedUp", notice.signedUp}});
    if (notice.model) v.set("model", data::totable(*notice.model));
    if (notice.round) v.set("round", data::totable(*notice.round));
    return v;
  };

  // The typed record is turned into a plain Value for the views. No record gives an empty optional
  // rather than an empty Value, so the caller can tell the two apart.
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
  // Tests only that the conditions exist, not how many there are or whether one of them is met.
  s.hasPackageConditions = [] { return packageConditionHelper().getPackageConditions() != nullptr; };
  s.startPackageDelayTriggerTimer = [] { packages().startPackageDelayTriggerTimer(); };
  s.stopPackageDelayTriggerTimer = [] { packages().stopPackageDelayTriggerTimer(); };
  // The two refusals, for the broke and the down recharge, are reset together, so callers cannot
  // leave one of them standing by mistake.
  s.clearSeatRefusedRecharges = [] {
    packageConditionHelper().setIsDidAtSeatRefusedBrokeRecharge(false);
    packageConditionHelper().setIsDidAtSeatRefusedDownRecharge(false);
  };
  s.refusedRechargeAndReliefOver = [](const Value& row) {
    return packageConditionHelper().checkIsRefusedRechargeAndReliefOver(row);
  };
  // The caller gets a copy; editing it does not change what the manager holds. clearHuiGuiTrigger
  // below is the way to write a change back.
  s.huiGuiInfo = [] {
    const Value* info = packages().getHuiGuiInfo();
    return info ? *info : Value();
  };
  // The manager gives read access only, so the record is copied, changed in one field and handed
  // back whole; its other fields survive. Without a record nothing is written, which avoids
  // creating one that holds the flag alone.
  s.clearHuiGuiTrigger = [] {
    const Value* info = packages().getHuiGuiInfo();
    if (!info) return;
    Value copy = *info;
    copy.set("isTrigge", 0);
    packages().setHuiGuiInfo(std::move(copy));
  };
  // Asking and reporting are separate calls for packages 36 and 33: the question can be put
  // without marking the package as shown, and the caller reports the showing itself.
  s.package36NeedShow = [] { return packages().doesPackage36NeedShow(); };
  s.didPackage36Show = [] { packages().didPackage36Show(); };
  s.package33NeedShow = [] { return packages().doesPackage33NeedShow(); };
  s.didPackage33Show = [] { packages().didPackage33Show(); };
  s.package37MinGold = [](std::optional<std::int64_t> gid) { return packages().getPackage37MinGold(gid); };
  s.updatePackage37StoreRedPoint = [] { packages().updatePackage37StoreRedPoint(); };
  s.updateStorageInfo = [] { packageStorageHelper().updateStorageInfo(); };
  // Rows are copied, so a caller may keep or change its list while the helper updates its own. A
  // null list and an empty list both arrive as an empty vector and cannot be told apart here.
  s.storageInfo = [] {
    const std::vector<Value>* rows = packageStorageHelper().getStorageInfo();
    return rows ? *rows : std::vector<Value>{};
  };
  s.storageTotalRedPoint = [] { return packageStorageHelper().getTotalRedPoint(); };
  s.storageRedPointData = [] { return packageStorageHelper().getStorageRedPointData(); };
  s.removeStorageGuideId = [](std::int64_t pid) { packageStorageHelper().removeStorageGuideId(pid); };
  s.storageTipPid = [] { return packageStorageHelper().getShowPackageStorageTipPid(); };
  s.resetStorageTip = [](std::int64_t pid, bool flag) {
    packageStorageHelper().resetPackageStorageTipByPid(pid, flag);
  };
  s.showPackageAlertById = [](const Value& params, bool isAuto) {
    // The package's dialog by its number: the registered dialog of the package screens.
    auto controller = ControllerBase::current();
    // The number's type is tested before asInt reads it. Each failed test returns false without
    // side effects, so the caller can go on to something else.
    if (!controller || !controller->getAlertRootLayer() || !params["pid"].isNumber()) return false;
    const std::optional<std::int64_t> id = packageDialogId(params["pid"].asInt());
    if (!id) return false;
    // The arguments are copied because the caller's map must stay as it is; an "isAuto" already
    // among them is overwritten by the flag given to this call.
    Value args = params.isMap() ? params : Value::map();
    args.set("isAuto", isAuto);
    // True means that the alert layer really returned a dialog. A known package number alone is
    // not enough, because the layer may still give back null.
    return controller->getAlertRootLayer()->showRegisteredDialog(*id, args) != nullptr;
  };
  // A package without a row and one whose title is empty are treated alike, so a caller that
  // receives a title can show it without testing for an empty text.
  s.packageTitle = [](std::int64_t pid) -> std::optional<std::string> {
    const auto* row = packageStorageHelper().getTriggerPackageIdConfig(pid);
    if (!row || row->title.empty()) return std::nullopt;
    return row->title;
  };

  // Translates the controller's result into the table's own type, the controller's panel becoming
  // the view. With no controller the result holds no view, and HomeRootLayer then adds no banner.
  s.showAdvertisement = [](std::int64_t position, bool isTest, const Value& panel) {
    auto controller = ControllerBase::current();
    if (!controller) return HomeServices::AdShown{};
    const ControllerBase::AdShown shown = controller->showAdvertisement(position, isTest, panel);
    return HomeServices::AdShown{shown.shown, shown.panel};
  };
  s.adAllowed = [](std::int64_t position) {
    return gMgr().getAdvertisementManager().checkAdAllowShowByPositionId(position);
  };
  s.isAdGroupUser = [] { return gMgr().getAdvertisementManager().isAdGroupUser(); };
  s.clearAd = [](std::int64_t position) { gMgr().getAdvertisementManager().clearAd(position); };
  // An empty Value stands for a position without advertisement data; otherwise the caller owns a
  // copy.
  s.adInfo = [](std::int64_t position) {
    const Value* info = gMgr().getAdvertisementManager().getAdInfoByPositionId(position);
    return info ? *info : Value();
  };
  // The clicked and closed marks are kept per position. HomeRootLayer sets both to false for its
  // own banner position when the screen has been entered, before it asks adAllowed.
  s.setAdClicked = [](std::int64_t position, bool flag) {
    gMgr().getAdvertisementManager().setAdClickedByPositionId(position, flag);
  };
  s.setAdClosed = [](std::int64_t position, bool flag) {
    gMgr().getAdvertisementManager().setAdClosedByPositionId(position, flag);
  };
  s.showedAdInHome = [] { return gMgr().getAdvertisementManager().getShowedAdInHome(); };
  s.setShowedAdInHome = [](bool flag) { gMgr().getAdvertisementManager().setShowedAdInHome(flag); };

  s.takeUntoldSingleCharge = [] { return gMgr().getGameSingleManager().takeUntoldCharge(); };
  // Reading uses the flag up. A value never stored counts as true, so the first call returns true
  // and stores false, and the next one returns false. Call it once per decision and keep the
  // answer.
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
  // Take care with the names: the manager's didShowNotice() is the call that marks the notice,
  // while the service of the same name above only reads getDidShowNotice().
  s.markNoticeShown = [] { gMgr().getNoticeManager().didShowNotice(); };
  s.customizedAutoShow = [] { return customized().getNeedAutoShow(); };
  s.setCustomizedAutoShow = [](bool flag) { customized().setNeedAutoShow(flag); };
  s.hasCustomizedSignData = [] { return customized().getCustomizedSignData() != nullptr; };
  // False can mean that the award is disabled or that the sign-in data has not arrived;
  // hasCustomizedSignData tells the two cases apart.
  s.customizedAwardEnabled = [] {
    auto data = customized().getCustomizedSignData();
    return data && data->getEnableAward();
  };
  s.customizedCheckUpdate = [] { return customized().checkUpdate(); };
  s.launchedFromCenter = [] { return customized().getIsLaunchFromCenter(); };
  // A missing entry or one that is not a string, such as a number, gives an empty text; numbers
  // are not converted.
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
  // This limit is answered by the guest manager, unlike the other customized sign-in services,
  // which ask the customized manager.
  s.isLimitGetCustomizedSignAward = [] { return gMgr().getGuestManager().isLimitGetCustomizedSignAward(); };
  s.openGameCenter = [] { return gMgr().getAuthorizeManager().openGameCenter(); };
  s.checkNetRelief = [] { return gMgr().getReliefManager().checkNetRelief(); };
  s.reliefChecked = [] { return gMgr().getReliefManager().isCheckedRelief(); };
  s.setReliefChecked = [](bool flag) { gMgr().getReliefManager().setCheckedRelief(flag); };
  // Equipment and bag are reported as loaded separately, so a caller that needs both must ask both
  // questions.
  s.didInitEquip = [] { return gMgr().getBagManager().getDidInitEquip(); };
  s.didInitBag = [] { return gMgr().getBagManager().getDidInitBag(); };
  // Converts the expired-item record into a table for the views; an empty Value means that there
  // is nothing to show.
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
  // The platform call's outcome is not read here, so true says only that the request was made, not
  // that the social center opened.
  s.socialCenter = [] {
    gAppMiddleMgr().app_goToSocialCenter();
    return true;
  };

  // The statistics functions take Values, hence the wrapping. Clicks in the profile bar arrive
  // here as well, through homeProfileServices, which turns its string views into strings first.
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

// The table is a local static, built on the first call, so its use does not depend on the order in
// which global objects are initialised. Both accessors below work on this one object.
HomeServices& storage() {
  static HomeServices services = defaultHomeServices();
  return services;
}

}  // namespace

// Returns the live table, not a copy. The reference stays valid after setHomeServices, which
// assigns into the same object, but its functions may then be different ones.
HomeServices& homeServices() { return storage(); }

// Gaps are filled from a new default table, not from the one in use, so replacements do not add
// up: give gold in one call and only uid in the next, and gold is answered by the user manager
// again. An entirely empty table restores the defaults.
void setHomeServices(HomeServices given) {
  HomeServices d = defaultHomeServices();
  // Every member: a test sets the few it decides and the rest keep the managers' answers.
  fillUnbound(given.homeHalls, d.homeHalls);
  // Each member needs its own line in this list. One that is left out stays unbound whenever the
  // caller did not give it, and calling an empty std::function throws std::bad_function_call.
  fillUnbound(given.onlineHalls, d.onlineHalls);
  fillUnbound(given.homeBtnMaxCount, d.homeBtnMaxCount);
  fillUnbound(given.hallWithId, d.hallWithId);
  fillUnbound(given.homeQuickStartHallId, d.homeQuickStartHallId);
  fillUnbound(given.singleHallIds, d.singleHallIds);
  fillUnbound(given.hallOnlineNum, d.hallOnlineNum);
  fillUnbound(given.requestHallOnlineNum, d.requestHallOnlineNum);
  fillUnbound(given.hallGuideWords, d.hallGuideWords);
  fillUnbound(given.enterMostHall, d.enterMostHall);
  fillUnbound(given.surpassGame, d.surpassGame);
  fillUnbound(given.surpassNoticeDue, d.surpassNoticeDue);
  fillUnbound(given.quickEnterRoom, d.quickEnterRoom);
  fillUnbound(given.guideEnterRoom, d.guideEnterRoom);
  fillUnbound(given.checkGameTutorial, d.checkGameTutorial);
  fillUnbound(given.showExit, d.showExit);
  // Replacing gold does not change the amount in the profile bar, which homeProfileServices reads
  // from the user manager directly.
  fillUnbound(given.gold, d.gold);
  fillUnbound(given.maxGold, d.maxGold);
  fillUnbound(given.hasUserData, d.hasUserData);
  // Replacing uid affects only callers that ask this service. The default request functions call
  // storedUid themselves, so a test that must stop or redirect those requests has to replace them
  // too.
  fillUnbound(given.uid, d.uid);
  fillUnbound(given.daysOfRegisterAfter, d.daysOfRegisterAfter);
  fillUnbound(given.registerTime, d.registerTime);
  fillUnbound(given.taskUnread, d.taskUnread);
  fillUnbound(given.taskUnreadNum, d.taskUnreadNum);
  fillUnbound(given.mailUnread, d.mailUnread);
  fillUnbound(given.mailUnreadNum, d.mailUnreadNum);
  fillUnbound(given.mailHasReal, d.mailHasReal);
  fillUnbound(given.mailHasHuafei, d.mailHasHuafei);
  fillUnbound(given.mailSysNum, d.mailSysNum);
  fillUnbound(given.requestMailUnread, d.requestMailUnread);
  fillUnbound(given.titleUnread, d.titleUnread);
  fillUnbound(given.titleUnreadNum, d.titleUnreadNum);
  fillUnbound(given.vipUnread, d.vipUnread);
  fillUnbound(given.vipUnreadNum, d.vipUnreadNum);
  fillUnbound(given.bagUnread, d.bagUnread);
  fillUnbound(given.bagUnreadNum, d.bagUnreadNum);
  fillUnbound(given.bagHasUnreadCoupon, d.bagHasUnreadCoupon);
  fillUnbound(given.bagHasUnreadReal, d.bagHasUnreadReal);
  fillUnbound(given.bagHasUnreadHuafei, d.bagHasUnreadHuafei);
  fillUnbound(given.storeUnread, d.storeUnread);
  fillUnbound(given.miniGamesOpen, d.miniGamesOpen);
  fillUnbound(given.activityOpen, d.activityOpen);
  fillUnbound(given.activityUnread, d.activityUnread);
  fillUnbound(given.activityUnreadTitle, d.activityUnreadTitle);
  fillUnbound(given.activityUnreadBubble, d.activityUnreadBubble);
  fillUnbound(given.goldenEggsInfo, d.goldenEggsInfo);
  fillUnbound(given.goldenEggsAlertData, d.goldenEggsAlertData);
  fillUnbound(given.requestGoldenEggsInfo, d.requestGoldenEggsInfo);
  fillUnbound(given.openActivityId, d.openActivityId);
  fillUnbound(given.setOpenActivityId, d.setOpenActivityId);
  fillUnbound(given.isPopupActivityAlert, d.isPopupActivityAlert);
  fillUnbound(given.showsHomeRankmatchButton, d.showsHomeRankmatchButton);
  fillUnbound(given.rankmatchButtonUrl, d.rankmatchButtonUrl);
  fillUnbound(given.rankmatchRedPointMsg, d.rankmatchRedPointMsg);
  fillUnbound(given.clearRankUIData, d.clearRankUIData);
  fillUnbound(given.rankmatchModelId, d.rankmatchModelId);
  fillUnbound(given.rankmatchHomeNotice, d.rankmatchHomeNotice);
  fillUnbound(given.packageAlertData, d.packageAlertData);
  fillUnbound(given.packageAlertShowed, d.packageAlertShowed);
  fillUnbound(given.packageInfo, d.packageInfo);
  fillUnbound(given.p22FitGid, d.p22FitGid);
  fillUnbound(given.requestCommonTriggerEx, d.requestCommonTriggerEx);
  fillUnbound(given.hasPackageConditions, d.hasPackageConditions);
  fillUnbound(given.startPackageDelayTriggerTimer, d.startPackageDelayTriggerTimer);
  fillUnbound(given.stopPackageDelayTriggerTimer, d.stopPackageDelayTriggerTimer);
  fillUnbound(given.clearSeatRefusedRecharges, d.clearSeatRefusedRecharges);
  fillUnbound(given.refusedRechargeAndReliefOver, d.refusedRechargeAndReliefOver);
  fillUnbound(given.huiGuiInfo, d.huiGuiInfo);
  fillUnbound(given.clearHuiGuiTrigger, d.clearHuiGuiTrigger);
  // Members are filled one by one, not in pairs: with only package36NeedShow replaced,
  // didPackage36Show still calls the real package manager. The same holds for the other question
  // and report pairs.
  fillUnbound(given.package36NeedShow, d.package36NeedShow);
  fillUnbound(given.didPackage36Show, d.didPackage36Show);
  fillUnbound(given.package33NeedShow, d.package33NeedShow);
  fillUnbound(given.didPackage33Show, d.didPackage33Show);
  fillUnbound(given.package37MinGold, d.package37MinGold);
  fillUnbound(given.updatePackage37StoreRedPoint, d.updatePackage37StoreRedPoint);
  fillUnbound(given.updateStorageInfo, d.updateStorageInfo);
  fillUnbound(given.storageInfo, d.storageInfo);
  fillUnbound(given.storageTotalRedPoint, d.storageTotalRedPoint);
  fillUnbound(given.storageRedPointData, d.storageRedPointData);
  fillUnbound(given.removeStorageGuideId, d.removeStorageGuideId);
  fillUnbound(given.storageTipPid, d.storageTipPid);
  fillUnbound(given.resetStorageTip, d.resetStorageTip);
  fillUnbound(given.showPackageAlertById, d.showPackageAlertById);
  fillUnbound(given.packageTitle, d.packageTitle);
  fillUnbound(given.showAdvertisement, d.showAdvertisement);
  // To keep the home banner away it is enough to replace this one with a function returning false:
  // HomeRootLayer asks it before showAdvertisement.
  fillUnbound(given.adAllowed, d.adAllowed);
  fillUnbound(given.isAdGroupUser, d.isAdGroupUser);
  fillUnbound(given.clearAd, d.clearAd);
  fillUnbound(given.adInfo, d.adInfo);
  fillUnbound(given.setAdClicked, d.setAdClicked);
  fillUnbound(given.setAdClosed, d.setAdClosed);
  fillUnbound(given.showedAdInHome, d.showedAdInHome);
  fillUnbound(given.setShowedAdInHome, d.setShowedAdInHome);
  // The default for this one writes to the store when it is called, so a test that leaves it
  // unbound changes the stored flag. The order of these lines has no effect, as each touches one
  // member.
  fillUnbound(given.takeFirstEnterHomeFlag, d.takeFirstEnterHomeFlag);
  fillUnbound(given.takeUntoldSingleCharge, d.takeUntoldSingleCharge);
  fillUnbound(given.didGetQianyi, d.didGetQianyi);
  fillUnbound(given.didShowQianyi, d.didShowQianyi);
  fillUnbound(given.setDidShowQianyi, d.setDidShowQianyi);
  fillUnbound(given.qianyiNeedShowAlert, d.qianyiNeedShowAlert);
  fillUnbound(given.qianyiTipMsg, d.qianyiTipMsg);
  fillUnbound(given.qianyiForceMsg, d.qianyiForceMsg);
  fillUnbound(given.qianyiAwardMsg, d.qianyiAwardMsg);
  fillUnbound(given.qianyiIsForce, d.qianyiIsForce);
  fillUnbound(given.qianyiRequestingAward, d.qianyiRequestingAward);
  fillUnbound(given.qianyiMatch, d.qianyiMatch);
  fillUnbound(given.didGetSignInfo, d.didGetSignInfo);
  fillUnbound(given.signTodayShowed, d.signTodayShowed);
  fillUnbound(given.signTodayDrawed, d.signTodayDrawed);
  fillUnbound(given.guideOpen, d.guideOpen);
  fillUnbound(given.mainlineGuideFinished, d.mainlineGuideFinished);
  fillUnbound(given.setMainlineGuideFinish, d.setMainlineGuideFinish);
  fillUnbound(given.didGetNotice, d.didGetNotice);
  fillUnbound(given.didShowNotice, d.didShowNotice);
  fillUnbound(given.markNoticeShown, d.markNoticeShown);
  fillUnbound(given.customizedAutoShow, d.customizedAutoShow);
  fillUnbound(given.setCustomizedAutoShow, d.setCustomizedAutoShow);
  fillUnbound(given.hasCustomizedSignData, d.hasCustomizedSignData);
  fillUnbound(given.customizedAwardEnabled, d.customizedAwardEnabled);
  fillUnbound(given.customizedCheckUpdate, d.customizedCheckUpdate);
  fillUnbound(given.launchedFromCenter, d.launchedFromCenter);
  fillUnbound(given.customizedConfigText, d.customizedConfigText);
  fillUnbound(given.requestCustomizedSignInfo, d.requestCustomizedSignInfo);
  fillUnbound(given.requestCustomizedSignAward, d.requestCustomizedSignAward);
  // The profile bar asks this through homeServices() too, so a replacement is seen there as well,
  // in contrast to the money values.
  fillUnbound(given.isTeQuanOpen, d.isTeQuanOpen);
  fillUnbound(given.stClickedCustomizedButton, d.stClickedCustomizedButton);
  fillUnbound(given.isLimitGetCustomizedSignAward, d.isLimitGetCustomizedSignAward);
  fillUnbound(given.openGameCenter, d.openGameCenter);
  fillUnbound(given.checkNetRelief, d.checkNetRelief);
  fillUnbound(given.reliefChecked, d.reliefChecked);
  fillUnbound(given.setReliefChecked, d.setReliefChecked);
  fillUnbound(given.didInitEquip, d.didInitEquip);
  fillUnbound(given.didInitBag, d.didInitBag);
  fillUnbound(given.itemTimeOverData, d.itemTimeOverData);
  fillUnbound(given.certificationHomeShowed, d.certificationHomeShowed);
  fillUnbound(given.setCertificationHomeShowed, d.setCertificationHomeShowed);
  fillUnbound(given.isCertification, d.isCertification);
  fillUnbound(given.updateBagInfo, d.updateBagInfo);
  fillUnbound(given.checkPushEvent, d.checkPushEvent);
  fillUnbound(given.updateLocalPush, d.updateLocalPush);
  fillUnbound(given.socialCenter, d.socialCenter);
  fillUnbound(given.homeMenuClicked, d.homeMenuClicked);
  fillUnbound(given.showNoticeStatistic, d.showNoticeStatistic);
  fillUnbound(given.guideFinished, d.guideFinished);
  fillUnbound(given.homeGuideGameBtnClick, d.homeGuideGameBtnClick);
  fillUnbound(given.goldenEggsAlertShowed, d.goldenEggsAlertShowed);
  fillUnbound(given.socialCenterButtonClicked, d.socialCenterButtonClicked);
  fillUnbound(given.homeMenuAdShowed, d.homeMenuAdShowed);
  // Installed only after the gaps are filled, so callers do not meet a half-filled table. The move
  // replaces the previous table whole, including functions bound by an earlier call.
  storage() = std::move(given);
}

}  // namespace mj
