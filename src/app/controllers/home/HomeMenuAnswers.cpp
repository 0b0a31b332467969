// The home controller's answers to the home menu, the profile bar, the stored-packages button and
// board, the golden-egg icon, the game-centre sign-in dialog and the dialogs whose closing goes
// on with the start-up chain. Answers that need the server stop after the connection check when
// the player is not logged in (the check reports it).

#include "app/UpdateAgentFix.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/EventActionConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/PackageIdConfig.h"
#include "app/controllers/SceneServices.h"
#include "app/controllers/home/HomeController.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/GuideRootLayer.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/uikit/Badges.h"
#include "app/views/home/HomeMenuNode.h"
#include "app/views/home/HomePackageBoard.h"
#include "app/views/home/HomeRootLayer.h"
#include "app/views/home/HomeServices.h"
#include "app/views/home/HomeSideButtons.h"

namespace mj {
namespace {

// A missing red dot counts as not shown, so callers may pass a null pointer for buttons that have
// none.
bool shown(const std::shared_ptr<RedPointNode>& point) { return point && point->isVisible(); }

void enter(std::string_view scene, const Value& params = Value()) { sceneServices().enterScene(scene, params, false); }

}  // namespace

// Records the tap together with whether the button's red dot was visible at that moment. Handlers
// call it before checkNetword(), so taps made without a connection are counted too, and before any
// dialog opens that might change the dot.
void HomeController::menuStatistic(const std::string& name, const std::shared_ptr<RedPointNode>& point,
                                   const std::string& extra) {
  homeServices().homeMenuClicked(name, shown(point), extra);
}

// ---- the bottom bar

void HomeController::homeMenuDidClickedStore(HomeMenuNode& menu, RZButton&) {
  menuStatistic("商城", menu.getStoreRedPoint());
  if (!checkNetword()) return;
  enter("StoreScene");
}

void HomeController::homeMenuDidClickedVip(HomeMenuNode& menu, RZButton&) {
  menuStatistic("VIP", menu.getVipRedPoint());
  if (!checkNetword()) return;
  openDialog(AlertId::kVipAlertLayer, Value::map());
}

void HomeController::homeMenuDidClickedNews(HomeMenuNode& menu, RZButton&) {
  HomeServices& s = homeServices();
  // A real prize outranks phone credit: mail holding both is recorded as "有奖品", mail with only
  // credit as "有话费", and anything else with an empty extra.
  menuStatistic("消息", menu.getMessageRedPoint(), s.mailHasReal() ? "有奖品" : s.mailHasHuafei() ? "有话费" : "");
  if (!checkNetword()) return;
  openDialog(AlertId::kMessageAlertLayer, Value::map());
}

void HomeController::homeMenuDidClickedTitle(HomeMenuNode& menu, RZButton&) {
  menuStatistic("称号", menu.getTitleRedPoint());
  if (!checkNetword()) return;
  openDialog(AlertId::kTitleAlertLayer, Value::map());
}

void HomeController::homeMenuDidClickedTask(HomeMenuNode& menu, RZButton&) {
  menuStatistic("任务", menu.getTaskRedPoint());
  if (!checkNetword()) return;
  if (getAlertRootLayer()) getAlertRootLayer()->showTaskAlertLayer(Value::map());
}

void HomeController::homeMenuDidClickedBag(HomeMenuNode& menu, RZButton&) {
  menuStatistic("背包", menu.getBagRedPoint());
  if (!checkNetword()) return;
  enter("BagScene");
}

void HomeController::homeMenuDidClickedMiniGames(HomeMenuNode&, RZButton&) {
  menuStatistic("小游戏", nullptr);
  if (!checkNetword()) return;
  // Goes through the shared event action instead of entering a scene directly, with the game to
  // show passed as a parameter.
  doEventAction(Value(EventActionId::kShowMiniGameScene), Value::map({{"gameId", 202}}));
}

// ---- the left and right columns

void HomeController::homeMenuDidClickedActivity(HomeMenuNode& menu, RZButton&) {
  // The column button may be absent or of another type. The cast then gives null, and the tap is
  // recorded as having no red dot.
  auto button = std::dynamic_pointer_cast<HomeActivityAnimNode>(menu.findColumnButton(HomeMenuNode::kActivityButton));
  menuStatistic("活动", button ? button->getRedPoint() : nullptr);
  if (!checkNetword()) return;
  HomeServices& s = homeServices();
  // With the centre already open, a second one is not stacked on top. The remembered tab is
  // dropped as well, since a leftover id would make the check below swallow the next tap after the
  // centre closes.
  if (isDialogOpen(AlertId::kActivity)) {
    s.setOpenActivityId(std::nullopt);
    return;
  }
  if (s.openActivityId()) return;  // the centre is about to open on its tab
  openActivityCentre(true, false, std::nullopt);
}

void HomeController::homeMenuDidClickedRankmatch(HomeMenuNode& menu, RZButton&) {
  auto button = std::dynamic_pointer_cast<HomeRankmatchNode>(menu.findColumnButton(HomeMenuNode::kRankmatchButton));
  menuStatistic("赢话费活动", button ? button->getRedPoint() : nullptr);
  if (!checkNetword()) return;
  // This check comes before clearRankUIData(), so tapping again while the ranking is open does not
  // wipe the data under it. A new dialog starts from cleared data.
  if (isDialogOpen(AlertId::kRank)) return;
  HomeServices& s = homeServices();
  s.clearRankUIData();
  openDialog(AlertId::kRank, Value::map({{"entranceName", "大厅"}, {"modelId", s.rankmatchModelId()}}));
}

// The number of stored packages decides the outcome: none hides the button, one opens that
// package's dialog directly, and two or more open the board under the button. Each of these
// records the tap once, with the seconds left as extra. A tap that fails the connection check is
// not recorded here.
void HomeController::homeMenuPackageOnClicked(HomeMenuNode& menu, RZButton& clicked) {
  auto* button = dynamic_cast<HomePackageNode*>(&clicked);
  HomeServices& s = homeServices();
  // Seconds until the offer ends, by the server's clock and not the device's. An end of 1000 at
  // server time 940 gives 60, and an end already passed gives a negative number.
  const std::int64_t left = button ? button->getEndTimestamp().value_or(0) - sceneServices().serverSeconds() : 0;
  if (!checkNetword()) return;
  if (button) button->hideTipNode();
  // Both are read before any guide id is removed below, so the statistics and the board describe
  // the state at the moment of the tap.
  const Value redPoints = s.storageRedPointData();
  const std::vector<Value> stored = s.storageInfo();
  sceneServices().checkIsSameDay();
  // The button can outlive its last package. It then hides itself, and the tap is still recorded.
  if (stored.empty()) {
    clicked.setVisible(false);
    s.homeMenuClicked("触发礼包", !redPoints.isAbsent(), std::to_string(left));
    return;
  }
  if (stored.size() == 1) {
    const Value& row = stored.front();
    // Opening the package counts as having seen it, so its guide id goes first and
    // reloadPackageBtn() afterwards refreshes the button without it. A row whose pid is not a
    // number still opens, but removes no id.
    if (row["pid"].isNumber()) s.removeStorageGuideId(row["pid"].asInt());
    s.showPackageAlertById(row, false);
    reloadPackageBtn();
    // The package id is appended to the recorded name, so pid 12 gives "触发礼包12". Without a numeric
    // pid the plain name is used.
    s.homeMenuClicked("触发礼包" + (row["pid"].isNumber() ? std::to_string(row["pid"].asInt()) : std::string()),
                      !redPoints.isAbsent(), std::to_string(left));
    return;
  }
  s.homeMenuClicked("触发礼包", !redPoints.isAbsent(), std::to_string(left));
  // Takes the package UI off the menu while the board is up. homePackageBoardLayerDidClosed()
  // brings it back with fresh data.
  menu.showPackageUI(false, Value());
  // Under the button: its right edge, 40 points below its middle (in the root layer's space).
  const eng::Size size = clicked.getContentSize();
  // This is the button's top-left corner, since y grows upwards in node space. It goes through
  // world space because the button and the root layer have different parents.
  const eng::Vec2 world = clicked.convertToWorldSpace({0.0f, size.height});
  Value list = Value::list();
  for (const Value& row : stored) list.push(row);
  auto root = getHomeRootLayer();
  if (!root) return;
  const eng::Vec2 at = root->convertToNodeSpace(world);
  // Half the width and half the height lead from the corner to the button's middle, and 40 more go
  // below it. A 100 by 80 button with its corner at (200, 300) gives (250, 220).
  const eng::Vec2 pos{at.x + size.width / 2.0f, at.y - size.height / 2.0f - 40.0f};
  root->showPackageBoardLayer(Value::map(
      {{"pos", Value::map({{"x", pos.x}, {"y", pos.y}})}, {"storageList", list}, {"redPointData", redPoints}}));
}

void HomeController::homeMenuDidClickedPackage20(HomeMenuNode& menu, RZButton&) {
  menuStatistic("首充大礼包", nullptr);
  if (!checkNetword()) return;
  // No data means the package can no longer be offered, so its button is removed instead of
  // opening an empty dialog.
  const std::optional<Value> data = homeServices().packageAlertData(PackageIdConfig::kPackage20);
  if (!data) {
    menu.removePackage20Node();
    return;
  }
  openDialog(AlertId::kPackage20AlertLayer, Value::map({{"data", *data}}));
}

// Makes no connection check and records no menu tap here, unlike the other buttons of the columns.
void HomeController::homeMenuDidClickedAdNative(HomeMenuNode&, RZButton&) {
  homeServices().showAdvertisement(kNativeAdPosition, false, Value());
}

// The caller says whether the offer has expired. An expired icon is removed after the toast, so it
// cannot be tapped again. When the service has no data for a running offer, the tap is recorded
// but nothing opens.
void HomeController::goldenEggsIconNodeOnClick(GoldenEggsIconNode&, bool expired) {
  HomeServices& s = homeServices();
  s.homeMenuClicked("免费金蛋", false, "");
  if (expired) {
    showHomeToast("金蛋活动已过期");
    if (auto menu = getHomeMenu()) menu->removeGoldenEggsIconNode();
    return;
  }
  if (auto data = s.goldenEggsAlertData()) {
    s.goldenEggsAlertShowed("大厅", (*data)["status"]);
    openDialog(AlertId::kGoldenEggsAlertLayer, Value::map({{"data", *data}}));
  }
}

// ---- the hall area

bool HomeController::isCanClickHallMenu(HomeMenuNode* menu) {
  // The first tap takes the flag and later ones are refused until kHallDebounce has passed, so a
  // quick double tap cannot enter two rooms. The flag belongs to the controller and is shared by
  // all halls.
  if (clickedHallMenu_) return false;
  clickedHallMenu_ = true;
  // The delayed action may fire after the controller is gone, so it holds only a weak reference.
  std::weak_ptr<HomeController> weak = weakSelfAs<HomeController>();
  eng::Node* host = menu ? static_cast<eng::Node*>(menu) : static_cast<eng::Node*>(this);
  performWithDelay(
      *host,
      [weak] {
        if (auto self = weak.lock()) self->clickedHallMenu_ = false;
      },
      kHallDebounce);
  return true;
}

// Returns true only when a guide layer is up and checkGuideProgress(1, 1) accepts the tap. The
// guide step is then reported as finished with the hall's name, and the caller must take the
// guided way into the room.
bool HomeController::clickChooseHallGuideBtn(const std::string& hallName) {
  auto guides = getGuideRootLayer();
  if (!guides || !guides->getGuideLayer()) return false;
  if (auto* block = dynamic_cast<GuideBlockable*>(guides->getGuideLayer().get())) block->setIsBlock(true);
  if (!guides->checkGuideProgress(1, 1)) return false;
  homeServices().guideFinished(Value(1), Value(hallName));
  return true;
}

void HomeController::homeMenuDidClickedGameHall(HomeMenuNode* menu, const std::shared_ptr<HallData>& hall) {
  // The null check comes first, so a missing hall does not use up the debounce and block the next
  // real tap.
  if (!hall || !isCanClickHallMenu(menu)) return;
  HomeServices& s = homeServices();
  s.homeMenuClicked(hall->getName(), false, "");
  if (!checkNetword()) return;
  if (clickChooseHallGuideBtn(hall->getName())) {
    s.homeGuideGameBtnClick(hall->getName());
    s.setMainlineGuideFinish();
    // A true result from checkGameTutorial() means the tutorial takes over, so the room is entered
    // only on false. The guided way skips the mode selection that other taps lead to.
    if (!s.checkGameTutorial(hall)) s.guideEnterRoom(hall);
    return;
  }
  // The hall's id and game type go along, so the scene opens for this hall.
  // handleMenuDidClickedMoreMode() enters the same scene without parameters.
  enter("ChooseMjModeScene",
        Value::map({{"isRoomPick", true}, {"hallId", hall->getId()}, {"gameType", hall->getGameType()}}));
}

void HomeController::homeMenuDidClickedQuickStart(HomeMenuNode&, RZButton& button) {
  HomeServices& s = homeServices();
  auto menu = getHomeMenu();
  auto face = menu ? menu->getQuickStartFace() : nullptr;
  // Only the menu's current quick-start button counts. A tap from a button that has since been
  // replaced is dropped before anything is recorded, because the face read below would belong to
  // another button.
  if (!face || menu->getQuickStartButton().get() != &button) return;
  const std::int64_t hallId = face->getHallId();
  s.homeMenuClicked("快速开始", false, std::to_string(hallId));
  if (!checkNetword()) return;
  // Runs before the hall lookup, so the main guide is marked finished even if the hall turns out
  // to be unknown.
  s.setMainlineGuideFinish();
  auto hall = s.hallWithId(hallId);
  if (!hall) return;  // an unknown hall enters no room
  if (!s.checkGameTutorial(hall)) s.quickEnterRoom(hall, face->getMinRoomLevel());
}

void HomeController::handleMenuDidClickedMoreMode(HomeMenuNode&, RZButton&) {
  homeServices().homeMenuClicked("更多玩法", false, "");
  enter("ChooseMjModeScene");
}

// Replays a tap on the real button, so the statistics, connection check and tutorial check apply
// here as well. The button passed is the menu's own, which satisfies the identity check in the
// handler.
void HomeController::reliefStartGame() {
  auto menu = getHomeMenu();
  if (!menu || !menu->getQuickStartButton()) return;
  homeMenuDidClickedQuickStart(*menu, *menu->getQuickStartButton());
}

void HomeController::simulationClickRoomHallBtn(std::int64_t hallId) {
  if (!getHomeRootLayer()) return;
  auto hall = homeServices().hallWithId(hallId);
  if (!hall) return;
  // The menu may be null here: the handler accepts that, and the debounce timer then runs on the
  // controller. The debounce also covers simulated taps, so one that follows a real tap too
  // closely is dropped.
  homeMenuDidClickedGameHall(getHomeMenu().get(), hall);
}

// ---- the profile bar

void HomeController::profileDidClickedSetting(ProfileNode&) {
  if (getAlertRootLayer()) getAlertRootLayer()->showSettingAlertLayer();
}

void HomeController::profileDidClickedKefu(ProfileNode&) {
  if (getAlertRootLayer()) getAlertRootLayer()->showFeedbackAlert();
}

void HomeController::profileDidClickedCustomized(ProfileNode&) {
  HomeServices& s = homeServices();
  showCustomizedSignAwardAlert(false);
  // The first flag is true when no update is waiting. The second is true when sign-in data exists
  // but its award cannot be taken. Both are read after the dialog has been asked for.
  s.stClickedCustomizedButton(!s.customizedCheckUpdate(), s.hasCustomizedSignData() && !s.customizedAwardEnabled());
}

void HomeController::profileDidClickedSocialCenter(ProfileNode&) {
  homeServices().socialCenterButtonClicked();
  homeServices().socialCenter();
}

// ---- the stored-packages board

void HomeController::homePackageBoardOnClickd(HomePackageBoardNode&, HomePackageIconNode& icon) {
  // An icon without a package id removes nothing, but the menu button is refreshed either way.
  if (auto pid = icon.getPackageId()) homeServices().removeStorageGuideId(*pid);
  reloadPackageBtn();
}

// The counterpart of the showPackageUI(false, ...) call made when the board opened. The data is
// built anew because taps on the board may have removed guide ids meanwhile.
void HomeController::homePackageBoardLayerDidClosed(HomePackageBoardLayer&) {
  if (auto root = getHomeRootLayer()) root->showPackageUI(true, packageButtonData());
}

// ---- dialogs that go on with the chain

void HomeController::activityAlertDidClickedClose(AlertLayerBase& dialog) {
  dialog.hide(true);
  showStartAlert();
}

// These three only move the start-up chain on to its next step; unlike the activity handler above,
// they do not hide the dialog here.
void HomeController::goldenEggsAlertCloseOnClicked(AlertLayerBase&) { showStartAlert(); }
void HomeController::onCertificationAlertLayerCancelClicked(AlertLayerBase&) { showStartAlert(); }
void HomeController::onCertificationAlertLayerSaveClicked(AlertLayerBase&) { showStartAlert(); }

void HomeController::customizedSignAlertDidClickedConfirm(AlertLayerBase& dialog) {
  reloadCustomizedBtnUnread();
  dialog.hide(true);
  showStartAlert();
}

// Closing is treated exactly like confirming, so both ways out refresh the badge and continue the
// chain.
void HomeController::customizedSignAlertDidClickedClose(AlertLayerBase& dialog) {
  customizedSignAlertDidClickedConfirm(dialog);
}

// An account that is limited from taking the award gets the guest login hint, and this dialog
// stays open beneath it. Otherwise the game centre is opened, and the dialog hides only if that
// worked. If it did not, the configured toast is shown and the dialog stays.
void HomeController::customizedSignAlertDidClickedGoto(AlertLayerBase& dialog) {
  HomeServices& s = homeServices();
  if (s.isLimitGetCustomizedSignAward()) {
    if (getAlertRootLayer())
      getAlertRootLayer()->showGuestLoginHint(Value(kLimitGetCustomizedSignAward),
                                              "领取<div1 fontcolor=#ff0000>奖励</div1>");
    return;
  }
  if (s.openGameCenter()) {
    // The start-up chain is not continued here, since the player is leaving for the game centre.
    dialog.hide(false);
    return;
  }
  const std::string toast = s.customizedConfigText("toast3");
  if (!toast.empty()) showHomeToast(toast);
}

void HomeController::customizedSignAlertDidClickedRule(AlertLayerBase&) {
  openView("CustomizedSignHelpLayer", Value::map());
}

void HomeController::gainAwardAlertDidClickedConfirm(AlertLayerBase& alert) {
  alert.hide(true);
  // A level-up dialog takes precedence over the chain. When it opens, the chain waits and is
  // resumed by updateLevelAlertDidClickedClose().
  if (showLevelUp()) return;
  showStartAlert();
}

void HomeController::updateLevelAlertDidClickedClose(AlertLayerBase& alert) {
  ControllerBase::updateLevelAlertDidClickedClose(alert);
  // Checked after the base class has run, because a completed-title dialog may be up by then. In
  // that case titleCompleteAlertDidClickedClose() resumes the chain, so two dialogs do not both
  // start the next step.
  if (!isDialogOpen(AlertId::kCompleteTitle)) showStartAlert();
}

void HomeController::titleCompleteAlertDidClickedClose(AlertLayerBase& alert) {
  ControllerBase::titleCompleteAlertDidClickedClose(alert);
  showStartAlert();
}

void HomeController::didCancelPay(const Value& goods, bool surrender) {
  ControllerBase::didCancelPay(goods, surrender);
  auto centre = getAlertRootLayer() ? getAlertRootLayer()->getAlertLayerWithId(AlertId::kActivity) : nullptr;
  // If the activity centre is not open, the cast of a null pointer gives null and nothing is
  // refreshed. Only a dialog that implements the receiver interface is told of the cancelled
  // payment.
  if (auto* open = dynamic_cast<ActivityPayStateReceiver*>(centre.get())) open->updatePayState();
}

// ---- the back key

void HomeController::backOnClicked() {
  // An open guide swallows the key, so it cannot be skipped this way. Next the root layer may use
  // it, for example to close something of its own, and only an unused press brings up the exit
  // prompt.
  if (guideUp()) return;
  if (auto root = getHomeRootLayer(); root && root->backOnClicked()) return;
  homeServices().showExit();
}

// ---- the home dialog components' answers

#define MJ_FORWARD(Report, method, params, args)             \
  void HomeController::method params {                       \
    if (auto* c = exported<Report>(#method)) c->method args; \
  }
// Each line defines a handler that looks up the component exporting that method and passes the
// call on. The lookup uses the method's name as text, so it must match the string in the
// component's exportMethods(): changePasswordCancelClicked, for example, is found through
// ChangePasswordAlertProtocal. Without such a component the report is dropped quietly, so a
// misspelt export shows up as a button that does nothing.
MJ_FORWARD(ChangePasswordCancelClicked, changePasswordCancelClicked, (AlertLayerBase & form), (form))
MJ_FORWARD(ChangePasswordConfirmClicked, changePasswordConfirmClicked,
           (AlertLayerBase & form, const std::string& oldPassword, const std::string& newPassword),
           (form, oldPassword, newPassword))
MJ_FORWARD(CancelOriginalPasswordClicked, cancelOriginalPasswordClicked, (AlertLayerBase & form), (form))
MJ_FORWARD(ConfirmOriginalPasswordClicked, confirmOriginalPasswordClicked,
           (AlertLayerBase & form, const std::string& newPassword), (form, newPassword))
MJ_FORWARD(SwitchAccountConfirmClicked, switchAccountConfirmClicked,
           (AlertLayerBase & form, const std::string& account, const std::string& password), (form, account, password))
MJ_FORWARD(SwitchAccountCancelClicked, switchAccountCancelClicked, (AlertLayerBase & form), (form))
MJ_FORWARD(MessageAlertDidClickedDeleteAll, messageAlertDidClickedDeleteAll, (AlertLayerBase & box), (box))
MJ_FORWARD(MessageAlertDidClickedDelete, messageAlertDidClickedDelete, (AlertLayerBase & box, const Value& message),
           (box, message))
MJ_FORWARD(MessageAlertDidClickedAward, messageAlertDidClickedAward, (AlertLayerBase & box, const Value& message),
           (box, message))
MJ_FORWARD(MessageAlertDidClickedClose, messageAlertDidClickedClose, (AlertLayerBase & box), (box))
#undef MJ_FORWARD

}  // namespace mj
