#pragma once
// HomeController: the controller of "HomeScene", the hub the player reaches after the login and
// returns to from every other screen.
//
// Scene parameters (may be absent): `failedCode`, the failure of a login, reconnection or search
// made on another screen, and `toast`, a text shown for 3 seconds on entry (a toast wins over
// the failure code's network-error dialog).
//
// Construction (after the base's): automatic reconnection on, the first-visit flag read (and
// cleared in the store), the push events checked once per run, a pending activity tab opened,
// the sign-in sheet loaded. Entry: the quick-start hall, the halls' online counts, unread mail,
// the toast or the network error, the login-in-progress overlay, the bag and the stored
// packages, package 22's trigger, the package conditions, the game-centre red point, the 10 s
// idle timer, the rank-match button and finally the start-up chain (HomeStartAlerts.cpp), which
// greets the player with at most one dialog per run of the chain and runs again whenever one of
// its dialogs closes or an awaited answer arrives. Exit: the table's refused-recharge marks
// cleared, the packages' delayed trigger stopped, the idle timer cancelled, the start-up ad
// removed.
//
// The answers of the home menu, the profile bar and the home dialogs are in HomeMenuAnswers.cpp;
// the dialog components it installs (feedback, packages, mail, passwords, account switch, head
// upload) answer their dialogs (HomeDialogProtocals.h).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/controllers/ControllerBase.h"
#include "app/controllers/home/LobbyDialogReports.h"
#include "app/controllers/protocals/AlertRouting.h"
#include "app/views/home/HomeMenuReports.h"
#include "engine/actions/Action.h"

namespace mj {

class HomeRootLayer;
class HomeMenuNode;

class HomeController : public ControllerBase,
                       public StartAlertChain,
                       public HallButtonSimulation,
                       public ReliefStartGame,
                       public HomeMenuDidClickedStore,
                       public HomeMenuDidClickedVip,
                       public HomeMenuDidClickedNews,
                       public HomeMenuDidClickedTitle,
                       public HomeMenuDidClickedTask,
                       public HomeMenuDidClickedBag,
                       public HomeMenuDidClickedMiniGames,
                       public HomeMenuDidClickedRankmatch,
                       public HomeMenuDidClickedActivity,
                       public HomeMenuPackageOnClicked,
                       public HomeMenuDidClickedPackage20,
                       public HomeMenuDidClickedAdNative,
                       public HomeMenuDidClickedQuickStart,
                       public HandleMenuDidClickedMoreMode,
                       public HomeMenuDidClickedGameHall,
                       public GoldenEggsIconNodeOnClick,
                       public HomePackageCountDownFinish,
                       public HomePackageBoardOnClickd,
                       public HomePackageBoardLayerDidClosed,
                       public ProfileDidClickedSetting,
                       public ProfileDidClickedKefu,
                       public ProfileDidClickedCustomized,
                       public ProfileDidClickedSocialCenter,
                       public ActivityAlertDidClickedClose,
                       public GoldenEggsAlertCloseOnClicked,
                       public OnCertificationAlertLayerCancelClicked,
                       public OnCertificationAlertLayerSaveClicked,
                       public CustomizedSignAlertDidClickedConfirm,
                       public CustomizedSignAlertDidClickedClose,
                       public CustomizedSignAlertDidClickedGoto,
                       public CustomizedSignAlertDidClickedRule,
                       public ChangePasswordCancelClicked,
                       public ChangePasswordConfirmClicked,
                       public CancelOriginalPasswordClicked,
                       public ConfirmOriginalPasswordClicked,
                       public SwitchAccountConfirmClicked,
                       public SwitchAccountCancelClicked,
                       public MessageAlertDidClickedDeleteAll,
                       public MessageAlertDidClickedDelete,
                       public MessageAlertDidClickedAward,
                       public MessageAlertDidClickedClose {
 public:
  static constexpr double kToastSeconds = 3.0;
  static constexpr double kIdleSeconds = 10.0;
  static constexpr double kHallDebounce = 0.15;
  static constexpr int kStartAdPosition = 7;
  static constexpr int kBrokeAdPosition = 2;
  static constexpr int kNativeAdPosition = 1;
  static constexpr const char* kSignPlist = "texture/sign.plist";

  explicit HomeController(Value params);
  const char* getDescription() const override { return "HomeController"; }
  std::string getClassName() const override { return "HomeController"; }

  // ---- overrides of the base
  void initComponent(const Value& params) override;
  void initSceneRootLayer(const RootLayerParams& params) override;
  void initEventListener() override;
  void didBuild() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  void backOnClicked() override;
  void didCancelPay(const Value& goods, bool surrender = false) override;

  std::shared_ptr<HomeRootLayer> getHomeRootLayer() const;
  std::shared_ptr<HomeMenuNode> getHomeMenu() const;
  std::optional<std::int64_t> getFailedCode() const { return failedCode_; }
  const std::optional<std::string>& getToast() const { return toast_; }
  bool getFirstEnterHomeFlag() const { return firstEnterHomeFlag_; }
  bool getIsGuideTrigger() const { return isGuideTrigger_; }
  bool getHomeAdShowed() const { return homeAdShowed_; }
  bool getClickedHallMenu() const { return clickedHallMenu_; }
  bool isIdleTimerRunning() const { return idleTimer_ != nullptr; }
  // Run-wide flags of every home visit.
  static bool& didUpdatePush();
  static bool& didShowCustomizedToast();

  // ---- home menu operations
  void setQuickStartHall();
  void reloadPackageBtn();
  void homePackageCountDownFinish(HomePackageNode& button) override;
  void refreshHomeMenu();

  // ---- the start-up chain (HomeStartAlerts.cpp): a run's result is true when a dialog was
  // shown, false when a step held the chain, nothing when every step passed
  void showStartAlert() override { runStartAlertChain(); }
  std::optional<bool> runStartAlertChain();
  std::optional<bool> autoShowQianyi();
  std::optional<bool> autoShowHomeAdAlert();
  std::optional<bool> autoShowSign();
  std::optional<bool> autoShowGuide();
  std::optional<bool> autoShowHuiGui();
  std::optional<bool> autoShowNotice();
  std::optional<bool> autoShowActivity();
  std::optional<bool> autoShowPackage20();
  std::optional<bool> autoShowPackage36Alert();
  std::optional<bool> autoShowPackage33Alert();
  std::optional<bool> autoShowPackage18Alert();
  std::optional<bool> autoShowPackage22();
  std::optional<bool> autoShowCustomizedSign();
  std::optional<bool> autoShowBrokeAdAlert();
  std::optional<bool> autoShowRelief();
  std::optional<bool> autoShowEquipRemainDay();
  std::optional<bool> autoShowCertificationAlert();
  std::optional<bool> autoShowStorageTip();
  void checkStartAlertByTimer();
  void autoShowRankNoticeInfo();
  // The game-centre sign-in dialog: the dialog, false (outdated resources) or nothing.
  std::optional<bool> showCustomizedSignAwardAlert(bool isAuto);
  void reloadCustomizedBtnUnread();

  // ---- menu and profile answers (HomeMenuAnswers.cpp)
  void homeMenuDidClickedStore(HomeMenuNode& menu, RZButton& button) override;
  void homeMenuDidClickedVip(HomeMenuNode& menu, RZButton& button) override;
  void homeMenuDidClickedNews(HomeMenuNode& menu, RZButton& button) override;
  void homeMenuDidClickedTitle(HomeMenuNode& menu, RZButton& button) override;
  void homeMenuDidClickedTask(HomeMenuNode& menu, RZButton& button) override;
  void homeMenuDidClickedBag(HomeMenuNode& menu, RZButton& button) override;
  void homeMenuDidClickedMiniGames(HomeMenuNode& menu, RZButton& button) override;
  void homeMenuDidClickedRankmatch(HomeMenuNode& menu, RZButton& button) override;
  void homeMenuDidClickedActivity(HomeMenuNode& menu, RZButton& button) override;
  void homeMenuPackageOnClicked(HomeMenuNode& menu, RZButton& button) override;
  void homeMenuDidClickedPackage20(HomeMenuNode& menu, RZButton& button) override;
  void homeMenuDidClickedAdNative(HomeMenuNode& menu, RZButton& button) override;
  void homeMenuDidClickedGameHall(HomeMenuNode* menu, const std::shared_ptr<HallData>& hall) override;
  void homeMenuDidClickedQuickStart(HomeMenuNode& menu, RZButton& button) override;
  void handleMenuDidClickedMoreMode(HomeMenuNode& menu, RZButton& button) override;
  void goldenEggsIconNodeOnClick(GoldenEggsIconNode& icon, bool expired) override;
  void profileDidClickedSetting(ProfileNode& bar) override;
  void profileDidClickedKefu(ProfileNode& bar) override;
  void profileDidClickedCustomized(ProfileNode& bar) override;
  void profileDidClickedSocialCenter(ProfileNode& bar) override;
  void homePackageBoardOnClickd(HomePackageBoardNode& board, HomePackageIconNode& icon) override;
  void homePackageBoardLayerDidClosed(HomePackageBoardLayer& board) override;

  // ---- dialog answers
  void activityAlertDidClickedClose(AlertLayerBase& dialog) override;
  void goldenEggsAlertCloseOnClicked(AlertLayerBase& dialog) override;
  void onCertificationAlertLayerCancelClicked(AlertLayerBase& dialog) override;
  void onCertificationAlertLayerSaveClicked(AlertLayerBase& dialog) override;
  void customizedSignAlertDidClickedConfirm(AlertLayerBase& dialog) override;
  void customizedSignAlertDidClickedClose(AlertLayerBase& dialog) override;
  void customizedSignAlertDidClickedGoto(AlertLayerBase& dialog) override;
  void customizedSignAlertDidClickedRule(AlertLayerBase& dialog) override;
  void gainAwardAlertDidClickedConfirm(AlertLayerBase& alert) override;
  void updateLevelAlertDidClickedClose(AlertLayerBase& alert) override;
  void titleCompleteAlertDidClickedClose(AlertLayerBase& alert) override;

  // ---- the home dialog components' answers, forwarded
  void changePasswordCancelClicked(AlertLayerBase& form) override;
  void changePasswordConfirmClicked(AlertLayerBase& form, const std::string& oldPassword,
                                    const std::string& newPassword) override;
  void cancelOriginalPasswordClicked(AlertLayerBase& form) override;
  void confirmOriginalPasswordClicked(AlertLayerBase& form, const std::string& newPassword) override;
  void switchAccountConfirmClicked(AlertLayerBase& form, const std::string& account,
                                   const std::string& password) override;
  void switchAccountCancelClicked(AlertLayerBase& form) override;
  void messageAlertDidClickedDeleteAll(AlertLayerBase& box) override;
  void messageAlertDidClickedDelete(AlertLayerBase& box, const Value& message) override;
  void messageAlertDidClickedAward(AlertLayerBase& box, const Value& message) override;
  void messageAlertDidClickedClose(AlertLayerBase& box) override;

  // ---- entry points of the alert routing
  void reliefStartGame() override;
  void simulationClickRoomHallBtn(std::int64_t hallId) override;
  bool isCanClickHallMenu(HomeMenuNode* menu);
  bool clickChooseHallGuideBtn(const std::string& hallName);

  // ---- the bus answers of the home screen
  void handleSignInfo(const Value& msg);
  void handleHallOnlineNum(const Value& msg);
  void handleOnResponseRelief(const Value& msg);
  void handleQianyiInfo(const Value& msg);
  void handleMiniGameList(const Value& msg);
  void handleRankmatchGetInfoConfig(const Value& msg);
  void handleCommonGetInfo(const Value& msg);
  void handleUiDidPushAlert(const Value& msg);
  void handleUiCloseAllAlert(const Value& msg);
  void handleGetPackageConditions(const Value& msg);
  void handlePackageTrigger(const Value& msg);
  void handleOnSettle(const Value& msg);
  void handleGetSign02022Award(const Value& msg);
  void handleGetCommentAward(const Value& msg);
  void handleGetUserWelfare(const Value& msg);
  void handleGoldenEggsGetAward(const Value& msg);
  void handleAdGetInfo(const Value& msg);
  void handleAdShowed(const Value& msg);
  void handleUserGoldChange(const Value& msg);
  void handleGoToSocialCenter(const Value& msg);
  void handleChain(const Value& msg);
  void handleReloadPackageBtn(const Value& msg);
  // Extensions of the base's answers (the base's answer runs first).
  void handleEnterForegroundHome(const Value& msg);
  void handleSelfInfoHome(const Value& msg);
  void handleUserInfoHome(const Value& msg);
  void handleBagInfoHome(const Value& msg);
  void handleRedSignAward(const Value& msg) override;
  void handleUserSystemInfo(const Value& msg) override;
  void handleGetAdAwardHome(const Value& msg);

 private:
  void showHomeToast(const std::string& text, double seconds = 1.0);
  bool guideUp() const;
  // The menu statistic with the button's red point.
  void menuStatistic(const std::string& name, const std::shared_ptr<RedPointNode>& point,
                     const std::string& extra = {});
  // Opens the activity centre (animated or not, automatic or not, on a tab when given).
  void openActivityCentre(bool animated, bool isAuto, std::optional<std::int64_t> tabId);
  std::shared_ptr<AlertLayerBase> openView(const std::string& path, const Value& args);
  std::shared_ptr<AlertLayerBase> openDialog(std::int64_t id, const Value& args);
  bool isDialogOpen(std::int64_t id) const;
  void showAwardFromAnswer(const Value& msg,
                           const std::function<std::optional<std::string>(std::int64_t)>& failureText);
  Value packageButtonData() const;

  std::optional<std::int64_t> failedCode_;
  std::optional<std::string> toast_;
  bool firstEnterHomeFlag_ = true;
  bool isGuideTrigger_ = false;
  bool homeAdShowed_ = false;
  bool clickedHallMenu_ = false;
  eng::ActionPtr idleTimer_;
};

}  // namespace mj
