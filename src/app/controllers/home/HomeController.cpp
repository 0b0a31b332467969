/*
 * Runs the home screen's controller: it builds the layer tree, fills the screen once the entry
 * transition is over, and then turns bus events into screen updates. Account, package, hall and
 * activity data is read through homeServices(), while the controller itself keeps little more than
 * the entry parameters, a few flags and the idle timer. Answers that may change what should greet
 * the player end in showStartAlert(), and those that touch stored packages end in
 * reloadPackageBtn(). Layers and menu are looked up on use and checked for null, so an event that
 * finds no view skips that part of its work.
 */
#include "app/controllers/home/HomeController.h"

#include "app/UpdateAgentFix.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/EventConfig.h"
#include "app/configs/PackageIdConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/controllers/SceneServices.h"
#include "app/controllers/home/HomeDialogProtocals.h"
#include "app/controllers/protocals/BaseProtocals.h"
#include "app/controllers/protocals/PackageAlertProtocal.h"
#include "app/network/NetCode.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/GuideRootLayer.h"
#include "app/scenes/root/LoadingRootLayer.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/utils/Log.h"
#include "app/views/home/HomeMenuNode.h"
#include "app/views/home/HomeRootLayer.h"
#include "app/views/home/HomeServices.h"

namespace mj {
namespace {

// A toast fades out for this long after its time.
constexpr double kToastFadeSeconds = 0.5;

}  // namespace

// The function-local static outlives each controller, and the returned reference lets a caller
// read and set the same flag. didBuild uses it so that a second visit to the home screen skips the
// push setup.
bool& HomeController::didUpdatePush() {
  static bool flag = false;
  return flag;
}

bool& HomeController::didShowCustomizedToast() {
  static bool flag = false;
  return flag;
}

// The base takes the parameters by move, so they are read back through getParams() and not from
// the moved-from argument. An empty toast text is stored as no toast, which lets the entry code
// test toast_ alone, and a failedCode that is not a number is dropped.
HomeController::HomeController(Value params) : ControllerBase(std::move(params)) {
  const Value& p = getParams();
  if (p["failedCode"].isNumber()) failedCode_ = p["failedCode"].asInt();
  if (p["toast"].isString() && !p["toast"].str().empty()) toast_ = p["toast"].str();
}

// The cast gives null while no root layer is set or when it is of another type, so callers test
// the result before using it.
std::shared_ptr<HomeRootLayer> HomeController::getHomeRootLayer() const {
  return std::dynamic_pointer_cast<HomeRootLayer>(getSceneRootLayer());
}

std::shared_ptr<HomeMenuNode> HomeController::getHomeMenu() const {
  auto root = getHomeRootLayer();
  return root ? root->getHomeMenu() : nullptr;
}

void HomeController::initComponent(const Value& params) {
  ControllerBase::initComponent(params);
  addComponent(std::make_shared<FeedbackAlertProtocal>());
  addComponent(std::make_shared<PackageAlertProtocal>());
  addComponent(std::make_shared<MessageAlertProtocal>());
  addComponent(std::make_shared<ChangePasswordAlertProtocal>());
  addComponent(std::make_shared<LoginAlertProtocal>());
  addComponent(std::make_shared<UploadHeadProtocal>());
}

void HomeController::initSceneRootLayer(const RootLayerParams& params) {
  auto root = HomeRootLayer::create(params);
  setSceneRootLayer(root);
  root->setTarget(selfAs<HomeController>());
}

// Runs before the entry transition, so the work here must not depend on the screen being fully
// shown. Content that is refreshed on each visit is handled in onEnterTransitionFinish.
void HomeController::didBuild() {
  HomeServices& s = homeServices();
  // The reconnect policy reconnects on this screen.
  setEnableAutoLogin(true);
  firstEnterHomeFlag_ = s.takeFirstEnterHomeFlag();
  if (!didUpdatePush()) {
    didUpdatePush() = true;
    s.checkPushEvent();
    s.updateLocalPush();
  }
  // The stored tab is cleared only after the activity centre was asked to open. While activities
  // are closed the id stays stored, so a later visit can still open it. The centre opens without
  // animation and marked as automatic.
  if (auto tab = s.openActivityId(); tab && s.activityOpen()) {
    openActivityCentre(false, true, tab);
    s.setOpenActivityId(std::nullopt);
  }
  addPlist(kSignPlist);
}

void HomeController::onEnterTransitionFinish() {
  ControllerBase::onEnterTransitionFinish();
  HomeServices& s = homeServices();
  setQuickStartHall();
  s.requestHallOnlineNum();
  const Value sysNum = s.mailSysNum();
  // Unread mail is requested when the count is unknown or zero; a count that is already above zero
  // spares the request.
  if (!sysNum.isNumber() || sysNum.asInt() == 0) s.requestMailUnread();
  // One state of the login is shown. A login screen that gave up while the account manager's
  // login still runs (its lost answers being asked again) is not the end of it: the overlay of
  // the running login shows, not the "not logged in" toast beside it; and a player whose socket
  // login held while his own information was still being asked again is logged in, not told
  // otherwise (the profile bar fills when the answer comes).
  const bool logining = sceneServices().isLogining();
  // Both values feed the choice below. With failedCode 5, a toast and a login still running,
  // toasted is false, and the network error is skipped too because toast_ is set, leaving just the
  // overlay. The same toast without a failedCode is shown whatever the login state.
  const bool loginScreenFailure = failedCode_.has_value();
  const bool toasted = toast_ && !(loginScreenFailure && (logining || sceneServices().isLogin()));
  if (toasted) {
    showHomeToast(*toast_, kToastSeconds);
  } else if (failedCode_ && !toast_ && getAlertRootLayer()) {
    // The code is appended to the text, so a failedCode of 7 reads "其它界面:7".
    getAlertRootLayer()->showNetworkError("其它界面:" + std::to_string(*failedCode_));
  }
  if (logining && getLoadingRootLayer()) getLoadingRootLayer()->showLoginAgain();
  // Beans a start took for an offline hand the last run left running: the player hears why they
  // dropped, on the first home screen he sees after it; after the entry toast, which stands over
  // dialogs and would hide its words.
  if (const std::int64_t charged = s.takeUntoldSingleCharge(); charged > 0) {
    // The message may run seconds later, when the player has already left the screen. A weak
    // pointer keeps the delayed call from holding the controller alive, and the lock inside turns
    // a late call into a no-op.
    std::weak_ptr<HomeController> self = weakSelfAs<HomeController>();
    const auto tell = [self, charged] {
      auto home = self.lock();
      if (!home || !home->getAlertRootLayer()) return;
      home->getAlertRootLayer()->addAlertLayerWithConfig(AlertId::kSingleUnfinishedHandCharged,
                                                         Value::map({{"cost", charged}}));
    };
    // With an entry toast the dialog waits 3.0 + 0.5 = 3.5 seconds, the toast's time plus its
    // fade. Without one it is added at once, ahead of the package conditions and the start-up
    // chain below.
    if (toasted) performWithDelay(*this, tell, kToastSeconds + kToastFadeSeconds);
    else tell();
  }
  s.updateBagInfo();
  s.updateStorageInfo();
  reloadPackageBtn();  // as when the stored-packages button's countdown ends
  // The trigger is requested only when package 22 has data and a fitting gid exists for the
  // player's highest gold; otherwise nothing is sent.
  if (s.packageAlertData(PackageIdConfig::kPackage22)) {
    if (auto gid = s.p22FitGid(s.maxGold())) s.requestCommonTriggerEx(PackageIdConfig::kPackage22, {*gid});
  }
  // The handler ignores its message, so an empty value is enough to take the same path as the bus
  // event, including its checks for a guide or an open dialog.
  if (s.hasPackageConditions()) handleGetPackageConditions(Value());
  if (s.isTeQuanOpen()) reloadCustomizedBtnUnread();
  std::weak_ptr<HomeController> weak = weakSelfAs<HomeController>();
  // The handle is kept so that the exit can drop it and isIdleTimerRunning() can report it. The
  // callback holds the controller weakly, since a strong pointer would form a cycle through
  // idleTimer_.
  idleTimer_ = schedule(
      *this,
      [weak] {
        if (auto self = weak.lock()) self->checkStartAlertByTimer();
      },
      kIdleSeconds);
  if (auto root = getHomeRootLayer()) root->updateRankmatchButton();
  // The chain comes last, after the requests and refreshes above have been issued.
  showStartAlert();
}

void HomeController::onExitTransitionStart() {
  ControllerBase::onExitTransitionStart();
  HomeServices& s = homeServices();
  s.clearSeatRefusedRecharges();
  s.stopPackageDelayTriggerTimer();
  idleTimer_.reset();  // the base stopped the controller's actions, the timer among them
  s.clearAd(kStartAdPosition);
}

// ---- home menu operations

void HomeController::setQuickStartHall() {
  // Without a menu or its quick-start face there is nothing to fill, and the services are not
  // asked.
  auto menu = getHomeMenu();
  if (!menu || !menu->getQuickStartFace()) return;
  HomeServices& s = homeServices();
  std::int64_t hallId = s.homeQuickStartHallId();
  std::int64_t level = 0;
  // A surpass game with a numeric hallId replaces the default hall. For example, hallId 12 with
  // roomLevel 3 gives hall 12 and level 3, while the same map without a numeric roomLevel gives
  // level 0. In other cases the default hall stays, with level 0.
  const Value surpass = s.surpassGame();
  if (surpass.isMap() && surpass["hallId"].isNumber()) {
    hallId = surpass["hallId"].asInt();
    level = surpass["roomLevel"].isNumber() ? surpass["roomLevel"].asInt() : 0;
  }
  auto face = menu->getQuickStartFace();
  face->setHallId(hallId);
  face->setMinRoomLevel(level);
  // An unknown hall still sets its id and level on the face, but the title is set to an empty
  // string so that the name of an earlier hall does not remain.
  auto hall = s.hallWithId(hallId);
  face->setHallTitle(hall ? hall->getName() : std::string());
}

// Gathers the stored packages and their red points at the moment of the call. With no stored
// package, info is still a list, just an empty one.
Value HomeController::packageButtonData() const {
  HomeServices& s = homeServices();
  Value info = Value::list();
  for (const Value& row : s.storageInfo()) info.push(row);
  return Value::map(
      {{"info", info}, {"totalRedPoint", s.storageTotalRedPoint()}, {"redPointData", s.storageRedPointData()}});
}

void HomeController::reloadPackageBtn() {
  if (auto root = getHomeRootLayer()) root->reloadPackageBtn(packageButtonData());
}

void HomeController::homePackageCountDownFinish(HomePackageNode&) { reloadPackageBtn(); }

// The unread marks are reloaded after the three menu parts have been set up again; the other order
// would apply them to parts about to be initialised.
void HomeController::refreshHomeMenu() {
  auto menu = getHomeMenu();
  if (!menu) return;
  menu->initLeftMenuNode();
  menu->initRightMenuNode();
  menu->initBottomMenuNode();
  menu->reloadAllUnread();
}

// ---- small helpers

void HomeController::showHomeToast(const std::string& text, double seconds) {
  if (getToastRootLayer()) getToastRootLayer()->addToast(text, seconds);
}

bool HomeController::guideUp() const { return getGuideRootLayer() && getGuideRootLayer()->getGuideLayer() != nullptr; }

// Returns null without an alert layer, so the result must be tested before use. openDialog below
// follows the same rule.
std::shared_ptr<AlertLayerBase> HomeController::openView(const std::string& path, const Value& args) {
  return getAlertRootLayer() ? getAlertRootLayer()->showRegisteredView(path, args) : nullptr;
}

std::shared_ptr<AlertLayerBase> HomeController::openDialog(std::int64_t id, const Value& args) {
  return getAlertRootLayer() ? getAlertRootLayer()->showRegisteredDialog(id, args) : nullptr;
}

bool HomeController::isDialogOpen(std::int64_t id) const {
  return getAlertRootLayer() && getAlertRootLayer()->getAlertLayerWithId(id) != nullptr;
}

// The tabId key is left out when no tab is given, so the dialog can tell "no tab chosen" from a
// real id. The animated flag goes both into the dialog's arguments and to the layer that shows it.
void HomeController::openActivityCentre(bool animated, bool isAuto, std::optional<std::int64_t> tabId) {
  Value args = Value::map({{"animated", animated}, {"isAuto", isAuto}});
  if (tabId) args.set("tabId", *tabId);
  if (getAlertRootLayer()) getAlertRootLayer()->showRegisteredDialog(AlertId::kActivity, args, animated);
}

// ---- bus events

void HomeController::initEventListener() {
  // The base must register first. The bus keeps one registration per name, so with the order
  // reversed the base's handlers would replace the extended ones listed at the end.
  ControllerBase::initEventListener();
  listen("responseSignInfo", &HomeController::handleSignInfo);
  listen("responseNoticeInfo", &HomeController::handleChain);
  listen("responseUseItem", &HomeController::handleChain);
  listen("responseEquipInfo", &HomeController::handleChain);
  listen(EVENT_RESPONSE_HALL_ONLINE_NUM, &HomeController::handleHallOnlineNum);
  listen("responseRelief", &HomeController::handleOnResponseRelief);
  listen("responseCustomizedSignInfo", &HomeController::handleChain);
  listen("kDidUpdateCustomizedResource", &HomeController::handleChain);
  listen("responseQianyiInfo", &HomeController::handleQianyiInfo);
  listen("responseMiniGameList", &HomeController::handleMiniGameList);
  listen(EVENT_RESPONSE_TRIGGER_PACKAGE_33, &HomeController::handleChain);
  listen(EVENT_RESPONSE_RANKMATCH_GET_INFO_CONFIG, &HomeController::handleRankmatchGetInfoConfig);
  listen(EVENT_RESPONSE_COMMON_GET_INFO, &HomeController::handleCommonGetInfo);
  listen(EVENT_UPDATE_STORAGE_INFO, &HomeController::handleCommonGetInfo);
  listen(EVENT_RESPONSE_HUIGUI_GET_AWARD_INFO, &HomeController::handleCommonGetInfo);
  listen(EVENT_UI_DID_PUSH_ALERT, &HomeController::handleUiDidPushAlert);
  listen(EVENT_UI_CLOSE_ALL_ALERT, &HomeController::handleUiCloseAllAlert);
  listen(EVENT_RESPONSE_GET_PACKAGE_CONDITIONS, &HomeController::handleGetPackageConditions);
  listen(EVENT_PACKAGE_ALERT_CLOSED, &HomeController::handleChain);
  listen(EVENT_RESPONSE_COMMON_GET_TRIGGER, &HomeController::handlePackageTrigger);
  listen("responsePackageTrigger", &HomeController::handlePackageTrigger);
  listen(EVENT_PUBLISH_SETTLE, &HomeController::handleOnSettle);
  listen("responseGetSign02022Award", &HomeController::handleGetSign02022Award);
  listen("responseGetCommentAward", &HomeController::handleGetCommentAward);
  listen("responseGetUserWelfare", &HomeController::handleGetUserWelfare);
  listen("reset_unlimit_gold_info", &HomeController::handleReloadPackageBtn);
  listen("responseGoldenEggsGetAward", &HomeController::handleGoldenEggsGetAward);
  listen("responseAdGetInfo", &HomeController::handleAdGetInfo);
  listen("e_middle_ad_showed", &HomeController::handleAdShowed);
  listen("user_gold_change", &HomeController::handleUserGoldChange);
  listen("e_middle_go_to_social_center", &HomeController::handleGoToSocialCenter);
  // The base's answers that the home screen extends (the bus keeps one registration per name,
  // so these replace the base's; each runs the base's answer first).
  listen("APP_ENTER_FOREGROUND_EVENT", &HomeController::handleEnterForegroundHome);
  listen("didResponseSelfInfo", &HomeController::handleSelfInfoHome);
  listen("didResponseUserInfo", &HomeController::handleUserInfoHome);
  listen("responseBagInfo", &HomeController::handleBagInfoHome);
  listen("handle_get_ad_award", &HomeController::handleGetAdAwardHome);
}

// The message is not looked at: the arrival of the answer is the signal, and the chain decides
// from the current data whether to show something.
void HomeController::handleChain(const Value&) { showStartAlert(); }
void HomeController::handleSignInfo(const Value&) { showStartAlert(); }
void HomeController::handleReloadPackageBtn(const Value&) { reloadPackageBtn(); }

void HomeController::handleHallOnlineNum(const Value&) {
  auto menu = getHomeMenu();
  if (!menu) return;
  const auto& ids = menu->getShowMjModeTypeArr();
  const auto& faces = menu->getHallFaces();
  // Mode ids and faces are paired by index, and the loop stops at the shortest of both lists and
  // four. With five ids and three faces, three counts are set.
  for (std::size_t i = 0; i < ids.size() && i < faces.size() && i < 4; ++i)
    faces[i]->setOnlinePlayerCount(homeServices().hallOnlineNum(ids[i]));
}

void HomeController::handleOnResponseRelief(const Value& msg) {
  if (msg["code"].asInt() == NetCode::OK) {
    reloadProfile();
  } else {
    showHomeToast("领取救济失败");
  }
}

void HomeController::handleQianyiInfo(const Value&) {
  // Open dialogs are closed only when qianyiMatch() is false, and this happens before the chain
  // runs so that they do not stand in its way.
  if (!homeServices().qianyiMatch() && getAlertRootLayer()) getAlertRootLayer()->popAllAlertLayer(true);
  showStartAlert();
}

void HomeController::handleMiniGameList(const Value&) { refreshHomeMenu(); }

void HomeController::handleRankmatchGetInfoConfig(const Value&) {
  if (auto root = getHomeRootLayer()) root->updateRankmatchButton();
}

void HomeController::handleCommonGetInfo(const Value&) { reloadPackageBtn(); }

void HomeController::handleUiDidPushAlert(const Value& msg) {
  // A missing class name becomes an empty string, which is not in the quiet list below and
  // therefore stops the timer like any other dialog.
  const std::string className =
      msg[kAlertLayerKey]["className"].isString() ? msg[kAlertLayerKey]["className"].str() : "";
  const bool quiet = className == "MessageAlertLayer" || className == "TaskAlertLayer" ||
                     className == "TitleAlertLayer" || className == "VipAlertLayer";
  // The delayed package trigger runs on over the quiet dialogs only. "VipAlertLayer" starts it
  // when no guide is up, while the same dialog during a guide stops it.
  if (quiet && !guideUp()) {
    homeServices().startPackageDelayTriggerTimer();
  } else {
    homeServices().stopPackageDelayTriggerTimer();
  }
}

void HomeController::handleUiCloseAllAlert(const Value&) {
  if (!guideUp()) homeServices().startPackageDelayTriggerTimer();
}

void HomeController::handleGetPackageConditions(const Value&) {
  // The timer is not started over a guide or an open dialog. A later close-all event can start it
  // through handleUiCloseAllAlert.
  if (guideUp() || (getAlertRootLayer() && getAlertRootLayer()->isExistsAlert())) return;
  homeServices().startPackageDelayTriggerTimer();
}

void HomeController::handlePackageTrigger(const Value& msg) {
  const Value& data = msg["data"];
  // The package id may sit inside data or at the top level of the message; the one in data wins
  // when it is a number.
  const Value& pid = data["pid"].isNumber() ? data["pid"] : msg["pid"];
  if (!pid.isNumber()) return;
  const std::int64_t id = pid.asInt();
  // Package 22 goes through the start-up chain, so it takes its turn among the other greetings.
  // Ids 23 to 31, both ends included, are shown directly: 25 opens its own dialog, while 32 does
  // nothing here.
  if (id == PackageIdConfig::kPackage22) {
    showStartAlert();
  } else if (id >= 23 && id <= 31) {
    homeServices().showPackageAlertById(Value::map({{"pid", id}}), true);
  }
}

void HomeController::handleOnSettle(const Value&) { homeServices().startPackageDelayTriggerTimer(); }

// Shared by the award answers below. Success shows the message's data, and returns even without an
// alert layer, so a granted award is never reported as a failure. For other codes the caller's
// function may supply a text; nullopt falls back to "网络错误".
void HomeController::showAwardFromAnswer(const Value& msg,
                                         const std::function<std::optional<std::string>(std::int64_t)>& failureText) {
  const std::int64_t code = msg["code"].asInt();
  if (code == NetCode::OK) {
    if (getAlertRootLayer()) getAlertRootLayer()->showGainAwardAlert(msg["data"]);
    return;
  }
  showHomeToast(failureText(code).value_or("网络错误"));
}

void HomeController::handleGetSign02022Award(const Value& msg) {
  showAwardFromAnswer(msg, [](std::int64_t code) -> std::optional<std::string> {
    if (code == NetCode::SIGN_ROULETTE::AWARD_ALREADY) return "您已领取该奖励";
    return std::nullopt;
  });
}

void HomeController::handleGetCommentAward(const Value& msg) {
  // No code has a text of its own here, so each failure shows the general network error.
  showAwardFromAnswer(msg, [](std::int64_t) { return std::optional<std::string>(); });
}

void HomeController::handleGetUserWelfare(const Value& msg) {
  showAwardFromAnswer(msg, [](std::int64_t code) -> std::optional<std::string> {
    if (code == NetCode::ACTIVITY::NEWBIE_GIFT_ALREADY_GET_AWARD) return "您已经领取过该天的奖励了";
    if (code == NetCode::ACTIVITY::NEWBIE_GIFT_OUT_DATE) return "对不起，该天奖励已经过期了";
    return std::nullopt;
  });
}

void HomeController::handleGoldenEggsGetAward(const Value& msg) {
  // The activity manager posts the egg's award table as `data` (absent for a failed claim).
  const Value& award = msg["data"];
  // No code is read: an award that is not a map counts as a failed claim and is passed over
  // without a toast.
  if (award.isMap() && getAlertRootLayer()) getAlertRootLayer()->showGainAwardAlert(award);
}

void HomeController::handleAdGetInfo(const Value& msg) {
  // A failed answer leaves the chain, the banner and the native ad as they are.
  if (msg["code"].asInt() != NetCode::OK) return;
  showStartAlert();
  if (auto root = getHomeRootLayer()) root->reloadAdvertisement(HomeRootLayer::kBannerPosition);
  if (auto menu = getHomeMenu()) menu->resetAdNativeNode();
}

void HomeController::handleAdShowed(const Value& msg) {
  // Ads shown at other positions, such as the start-up ad at 7, do not touch the menu's native
  // node.
  if (msg["code"].asInt() == 200 && msg["positionId"].asInt() == kNativeAdPosition) {
    if (auto menu = getHomeMenu()) menu->resetAdNativeNode();
  }
}

void HomeController::handleUserGoldChange(const Value&) {
  // The red point is updated before the button is rebuilt, because packageButtonData() collects
  // the red points during the rebuild.
  homeServices().updatePackage37StoreRedPoint();
  reloadPackageBtn();
}

void HomeController::handleGoToSocialCenter(const Value& msg) {
  if (msg["code"].asInt() != 200) showHomeToast("此设备不支持社区跳转");
}

void HomeController::handleEnterForegroundHome(const Value& msg) {
  // The base's handler has a different name, so a plain call reaches it without recursion. Unlike
  // the local push update, which runs once per process, the push events are checked again on each
  // return to the foreground.
  handleEnterForeground(msg);
  showStartAlert();
  homeServices().checkPushEvent();
}

void HomeController::handleSelfInfoHome(const Value& msg) {
  handleDidResponseSelfInfo(msg);
  // While the detailed info dialog is open the new data belongs in it, so the view is reloaded in
  // place and the chain is not run over it. A dialog that does not implement DialogViewReload
  // stays unchanged, and the chain is still skipped.
  if (auto dialog =
          getAlertRootLayer() ? getAlertRootLayer()->getAlertLayerWithId(AlertId::kDetailedInfoAlertLayer) : nullptr) {
    if (auto* view = dynamic_cast<DialogViewReload*>(dialog.get())) view->reloadView();
    return;
  }
  showStartAlert();
}

void HomeController::handleUserInfoHome(const Value& msg) {
  handleDidResponseUserInfo(msg);
  // An answer about the player himself also counts as self info and takes that path with an empty
  // message. Information about another player ends with the base's handling.
  if (msg["isSelfInfo"].asBool()) handleSelfInfoHome(Value());
}

void HomeController::handleBagInfoHome(const Value& msg) {
  handleBagInfo(msg);
  showStartAlert();
}

void HomeController::handleRedSignAward(const Value& msg) {
  // This overrides a virtual of the base, so the base's version needs the qualified name; an
  // unqualified call would recurse without end. handleUserSystemInfo below does the same.
  ControllerBase::handleRedSignAward(msg);
  reloadPackageBtn();
}

void HomeController::handleUserSystemInfo(const Value& msg) {
  ControllerBase::handleUserSystemInfo(msg);
  homeServices().requestHallOnlineNum();
  refreshHomeMenu();
  // The loading overlay is hidden last, once the menu has been refreshed underneath it.
  if (getLoadingRootLayer()) getLoadingRootLayer()->hideLoading();
}

void HomeController::handleGetAdAwardHome(const Value& msg) {
  handleGetAdAward(msg);
  if (msg["code"].asInt() == 200) {
    if (auto menu = getHomeMenu()) menu->resetAdNativeNode(true);
  }
}

}  // namespace mj
