#pragma once
// ControllerBase: the single child of every scene. It draws nothing itself: it loads the sprite
// sheets every screen needs, becomes the application's current controller, attaches the
// controller components, builds the stack of root layers at fixed depths, answers the back key,
// listens on the bus for the events every screen reacts to (ControllerEvents.cpp) from the end of
// its scene's entry transition to the start of its exit transition, and unloads the sheets the
// next controller does not use when it is cleaned up.
//
// Made in two steps (ControllerBase::create<T>(params)): the constructor stores the parameters,
// then build() runs the construction steps that need the controller's shared handle, calling the
// hooks a scene controller overrides (initSceneRootLayer, initComponent, initEventListener, ...).
//
// Depths among the controller's children: the scene root layer 0, the update progress node 90,
// the debug layer 99 (debug builds), the alert stack 100, the launcher's version layer 110, the
// guide 200, the loading indicator 300, the toasts 400.
//
// Views report to the controller by the delegate convention (ViewTarget.h); the controller
// implements the reports its components answer and forwards each to the component that exports
// it (ControllerComponent.h), doing the view's default when none does.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppController.h"
#include "app/controllers/ControllerComponent.h"
#include "app/controllers/ControllerReports.h"
#include "app/controllers/home/LobbyDialogReports.h"
#include "app/controllers/protocals/PurchaseReports.h"
#include "app/uikit/NodeBase.h"
#include "app/uikit/NormalAlertLayer.h"
#include "app/uikit/ProfileNode.h"
#include "app/utils/LaunchToApp.h"
#include "app/utils/MsgBus.h"
#include "engine/base/Geometry.h"
#include "platform/value/Value.h"

namespace eng {
class EventListenerKeyboard;
}

namespace mj {

class AlertRootLayer;
class GuideRootLayer;
class LoadingRootLayer;
class SceneRootLayer;
class ToastRootLayer;
class TestRootLayer;
class AppVersionRootLayer;
class ControllerBase;
class HallData;
namespace excel {
struct RoomRow;
}
using RoomData = excel::RoomRow;

// What a root layer is built from: its controller and the scene's parameter table.
struct RootLayerParams {
  std::weak_ptr<ControllerBase> controller;
  Value args;
};

// Depths of the root layers among the controller's children.
namespace RootLayerDepth {
inline constexpr int kScene = 0;
inline constexpr int kUpdateProgress = 90;
inline constexpr int kTest = 99;
inline constexpr int kAlert = 100;
inline constexpr int kVersion = 110;
inline constexpr int kGuide = 200;
inline constexpr int kLoading = 300;
inline constexpr int kToast = 400;
}  // namespace RootLayerDepth

// The sheets every controller loads, in this order.
inline constexpr std::string_view kCommonPlists[] = {"texture/unc_alert.plist", "texture/unc_btn.plist",
                                                     "texture/unc_public.plist"};

// Options of shakeAction.
struct ShakeOptions {
  double time = 0.1;
  float strength = 10.0f;
  // Offsets; absent: one of three built-in paths at random; a point without both coordinates
  // stops the shake (logged).
  std::optional<std::vector<std::optional<eng::Vec2>>> points{};
};

class ControllerBase : public NodeBase,
                       public AppController,
                       public MsgListener,
                       public ProfileDidClickedAddGold,
                       public ProfileDidClickedAddDiamond,
                       public ProfileDidClickedAddBean,
                       public ProfileDidClickedHead,
                       public SceneMenuDidClickedBack,
                       public TitleCompleteAlertDidClickedConfirm,
                       public TitleCompleteAlertDidClickedShare,
                       public TitleCompleteAlertDidClickedClose,
                       public PlayerInfoAlertLayerClickedClose,
                       public RankmatchAlertDidClickedRule,
                       public UploadHeadLayerDidHide,
                       public GainAwardAlertDidClickedConfirm,
                       public GainAwardAlertDidClickedClose,
                       public UpdateLevelAlertDidClickedClose,
                       public AlertDidClickedClose,
                       public AlertDidClickedLeft,
                       public AlertDidClickedRight,
                       public FeedbackAlertDidClickedSend,
                       public FeedbackAlertDidClickedCallService,
                       public FeedbackAlertDidClickedClose,
                       public PurchaseAnswers,
                       public LaunchSeamController {
 public:
  // Constructs T with the parameter table, then builds it.
  template <class T>
  static std::shared_ptr<T> create(Value params = Value()) {
    auto controller = std::make_shared<T>(std::move(params));
    controller->build();
    return controller;
  }

  explicit ControllerBase(Value params);
  ~ControllerBase() override;
  const char* getDescription() const override { return "ControllerBase"; }
  // The class name other parts compare ("HomeController", "GameOnlineController", ...).
  virtual std::string getClassName() const { return "ControllerBase"; }

  // The construction steps: common sheets, current controller, components, root layers, profile.
  void build();

  // The controller made current last while it lives (the application's, when there is one).
  static std::shared_ptr<ControllerBase> current();

  // ---- hooks (a scene controller overrides them and calls the base where it adds to it)
  virtual void initComponent(const Value& params);
  virtual void initSceneRootLayer(const RootLayerParams& params);
  virtual void initAlertRootLayer(const RootLayerParams& params);
  virtual void initGuideRootLayer(const RootLayerParams& params);
  virtual void initLoadingRootLayer(const RootLayerParams& params);
  virtual void initToastRootLayer(const RootLayerParams& params);
  virtual void initTestRootLayer(const RootLayerParams& params);
  virtual void initVersionRootLayer(const RootLayerParams& params);
  // Registers the bus events every screen reacts to; a subclass calls the base, then adds.
  virtual void initEventListener();
  // The screen's back action; nothing in the base.
  virtual void backOnClicked() {}
  // The screen's own construction steps, run once the base's construction (components, root
  // layers, profile) is complete; nothing in the base.
  virtual void didBuild() {}

  // ---- components
  // Attaches the component, binds it and records its exported names; gives the component.
  std::shared_ptr<ControllerComponent> addComponent(std::shared_ptr<ControllerComponent> component);
  template <class T>
  std::shared_ptr<T> getComponent() const {
    for (auto it = components_.rbegin(); it != components_.rend(); ++it)
      if (auto c = std::dynamic_pointer_cast<T>(*it)) return c;
    return nullptr;
  }
  const std::vector<std::shared_ptr<ControllerComponent>>& getComponents() const { return components_; }
  // Whether an attached component exports `name`.
  bool hasExportedMethod(std::string_view name) const;
  // The newest attached component that exports `name` and implements Report.
  template <class Report>
  Report* exported(std::string_view name) const {
    for (auto it = components_.rbegin(); it != components_.rend(); ++it) {
      if (!exports(**it, name)) continue;
      if (auto* r = dynamic_cast<Report*>(it->get())) return r;
    }
    return nullptr;
  }

  // ---- root layers
  std::shared_ptr<ViewTarget> getTarget() const { return target_.lock(); }
  ControllerBase& setTarget(const std::shared_ptr<ViewTarget>& target);
  const std::shared_ptr<SceneRootLayer>& getSceneRootLayer() const { return sceneRootlayer_; }
  ControllerBase& setSceneRootLayer(std::shared_ptr<SceneRootLayer> layer);
  const std::shared_ptr<AlertRootLayer>& getAlertRootLayer() const { return alertRootLayer_; }
  ControllerBase& setAlertRootLayer(std::shared_ptr<AlertRootLayer> layer);
  const std::shared_ptr<GuideRootLayer>& getGuideRootLayer() const { return guideRootLayer_; }
  ControllerBase& setGuideRootLayer(std::shared_ptr<GuideRootLayer> layer);
  const std::shared_ptr<LoadingRootLayer>& getLoadingRootLayer() const { return loadingRootLayer_; }
  ControllerBase& setLoadingRootLayer(std::shared_ptr<LoadingRootLayer> layer);
  const std::shared_ptr<ToastRootLayer>& getToastRootLayer() const { return toastRootLayer_; }
  ControllerBase& setToastRootLayer(std::shared_ptr<ToastRootLayer> layer);
  const std::shared_ptr<TestRootLayer>& getTestRootLayer() const { return testRootLayer_; }
  ControllerBase& setTestRootLayer(std::shared_ptr<TestRootLayer> layer);
  const std::shared_ptr<AppVersionRootLayer>& getVersionRootLayer() const { return versionRootLayer_; }
  ControllerBase& setVersionRootLayer(std::shared_ptr<AppVersionRootLayer> layer);
  const std::shared_ptr<eng::Node>& getUpdateProgressRootNode() const { return progressRootNode_; }

  // ---- flags
  bool getEnableAutoLogin() const { return enableAutoLogin_; }
  ControllerBase& setEnableAutoLogin(bool on);
  bool getNeedShowNetworkError() const { return needShowNetworkError_; }
  ControllerBase& setNeedShowNetworkError(bool on);
  bool getDidShowWebView() const { return didShowWebView_; }
  // True closes every dialog but the always-on-top ones and hides the loading indicator.
  ControllerBase& setDidShowWebView(bool on);
  bool getMinEnabled() const { return minEnabled_; }
  // Shows or hides the scene root layer's update progress node, when it has one.
  ControllerBase& setMinEnabled(bool on);
  std::int64_t getEnterTime() const { return enterTime_; }
  void setEnterTime(std::int64_t seconds) { enterTime_ = seconds; }
  bool getEnableBack() const { return enableBack_; }
  std::shared_ptr<ControllerBase> getWillEnterController() const { return willEnterController_.lock(); }
  bool getWillEnterTable() const { return willEnterTable_; }
  void setWillEnterTable(bool on) { willEnterTable_ = on; }
  const Value& getParams() const { return params_; }

  // ---- AppController
  void setWillEnterController(const std::weak_ptr<AppController>& next) override;
  void popScene() override;
  void didShowScene(std::string_view sceneName) override;
  std::vector<std::string> getPlistArr() const override { return plistArr_; }

  // ---- sprite sheets
  // Resolves the path; an unresolved path or one loaded already does nothing; otherwise the full
  // path is listed and its frames loaded.
  void addPlist(const std::string& path);

  // ---- back key and navigation
  // Registered when the screen begins to come in, so a press during its fade is heard.
  void addAndroidKeyboardEventListenter();
  // A press of the back key, as the keyboard gives it. Once the screen that replaces this one is
  // made, the press is that screen's (never the leaving one's); a screen still coming in drops it;
  // otherwise didClickedBackKey answers it.
  void backKeyPressed();
  // The loading layer first, then the alert stack, then (after the guard) backOnClicked.
  virtual void didClickedBackKey();
  void sceneMenuDidClickedBack(SceneMenuNode& menu) override;

  // ---- forwarding and small services
  void reloadProfile();
  void reloadView();
  std::size_t getAlertCount() const;
  // "didCancelPay" {data = goods}; `surrender` marks a declined surrender offer (the table
  // controllers extend it).
  virtual void didCancelPay(const Value& goods, bool surrender = false);
  void didPaySuccussfulAndDone(const Value& value);
  void shakeAction(const ShakeOptions& options = {});

  // ---- answers forwarded to the components
  void profileDidClickedAddGold(ProfileNode& bar) override;
  void profileDidClickedAddDiamond(ProfileNode& bar) override;
  void profileDidClickedAddBean(ProfileNode& bar) override;
  void profileDidClickedHead(ProfileNode& bar) override;
  void titleCompleteAlertDidClickedConfirm(AlertLayerBase& alert) override;
  void titleCompleteAlertDidClickedShare(AlertLayerBase& alert) override;
  // Logs, then the component's answer (which hides the dialog). The home controller overrides
  // it, calls the base and goes on with its start-up chain.
  void titleCompleteAlertDidClickedClose(AlertLayerBase& alert) override;
  void playerInfoAlertLayerClickedClose(AlertLayerBase& alert) override;
  void rankmatchAlertDidClickedRule(AlertLayerBase& alert, bool byPlayer) override;
  void uploadHeadLayerDidHide(AlertLayerBase& alert) override;
  // The three buttons of the dialogs on the stack, answered by the alert component by dialog id
  // (AlertLayerProtocal); without it the dialog hides.
  void alertDidClickedClose(AlertLayerBase& alert) override;
  void alertDidClickedLeft(AlertLayerBase& alert, RZButton& button) override;
  void alertDidClickedRight(AlertLayerBase& alert, RZButton& button) override;

  // ---- the feedback dialog, answered by FeedbackAlertProtocal where a screen installs it (the
  // home and authorization screens); elsewhere the dialog hides itself
  void feedbackAlertDidClickedSend(AlertLayerBase& dialog, const std::string& text) override;
  void feedbackAlertDidClickedCallService(AlertLayerBase& dialog) override;
  void feedbackAlertDidClickedClose(AlertLayerBase& dialog) override;

  // ---- the award chain (ControllerEvents.cpp)
  void gainAwardAlertDidClickedConfirm(AlertLayerBase& alert) override;
  void gainAwardAlertDidClickedClose(AlertLayerBase& alert) override;
  void updateLevelAlertDidClickedClose(AlertLayerBase& alert) override;
  // True when it showed the level-up dialog.
  bool showLevelUp();
  void showNewAchievement();
  void showNewTitle(double delaySeconds);
  bool isNewTitleCheckPending() const { return delayShowNewTitleHandle_ != nullptr; }

  // ---- advertising and sharing (ControllerAds.cpp)
  struct AdShown {
    bool shown = false;
    std::shared_ptr<eng::Node> panel{};  // the in-panel ad for the caller to place, or none
  };
  // The position's ad by weight: a rewarded video of scheme 4 goes straight to the native host,
  // the in-panel scheme 3 gives the panel view back, every other pair opens the ad dialog; a
  // pair the presentation table lacks shows the mismatch toast and is reported as failed.
  AdShown showAdvertisement(std::int64_t positionId, bool isTest = false, const Value& adPanelInfo = Value());
  // The position's current ad through the native host at {needClose, adSize, adPos} (defaults:
  // a close control, 540 x 90, centred; a banner at least 300 x 50 device-independent pixels);
  // desktop builds also draw the placeholder.
  void loadAndShowAd(std::int64_t positionId, const Value& options = Value());
  // The desktop placeholder of a native ad, one per position, on the alert stack.
  void showTestAd(const Value& params);
  // A screenshot, or the game's web link, shared to a WeChat chat through the device bridge.
  void shareScreenToWX();
  void shareScreenToWXWeb();
  // The ad views made by path ("ADNormalLayer", "ADTestNode"); the ad views' screen registers
  // them.
  using AdViewFactory = std::function<std::shared_ptr<eng::Node>(const Value& params)>;
  static void registerAdView(std::string path, AdViewFactory factory);

  // ---- navigation (ActionProtocal's operations, forwarded); returns the controller
  ControllerBase& doEventAction(const Value& actionId, const Value& params = Value());
  bool isExistActionById(const Value& value) const;

  // ---- connection (ConnectProtocal's operations, forwarded)
  bool getIsLogin() const;
  bool checkConnectStatus();
  // The connection gate of online entry (controllers/room/RoomEntry.cpp): false when the
  // connection check fails; otherwise asks for the player's own profile when none is loaded yet,
  // and true.
  bool checkNetword();
  void loginAgain();

  // ---- the launcher seam (LaunchToApp; bodies in ControllerLaunchSeam.cpp): a table in play
  // holds back the launch stage's update dialogs; its toasts go to this screen's toast layer.
  // The screen's table (a game controller's) is playing or choosing the void suit.
  bool isTableInPlay() const override;
  // The toast layer with its default show time; nothing without one.
  void showLaunchToast(std::string_view text) override;

  // ---- room entry (controllers/room/RoomEntry.cpp)
  // Whether a hand is in progress (void-suit choice or play) while logged in; when it is, the
  // dialog that offers the way back to it (kExistGame, or kMiniGameReturnToSeat from the
  // mini-game entry) is shown.
  bool isExistGame(bool fromMiniGame = false);
  // Enters one chosen room: online through the search scene, offline straight to the table; a
  // balance that does not fit opens the short-of-money offer (with the hall's fitting room when
  // `offerFittingRoom`) or the move-up dialog. Rooms of level 1 skip the balance check.
  void enterRoom(const std::shared_ptr<const RoomData>& room, bool offerFittingRoom);
  // Enters a hall, the game manager choosing the room (never below `minRoomLevel` when above 0).
  void quickEnterRoom(const std::shared_ptr<const HallData>& hall, std::int64_t minRoomLevel = 0);
  // A new player's first game in a hall: the lowest room whose range holds the balance, so that
  // one lost hand at a high base does not leave the player short of the room's entry; the
  // hall's usual choice when the balance fits no room (or is not known yet).
  void quickEnterRoomForNewPlayer(const std::shared_ptr<const HallData>& hall);
  // The best fitting online room of the home screen's quick-start hall among those levels.
  void quickEnterOnlineRoomByLevels(std::vector<std::int64_t> levels);
  // The table scene of the mode (1 offline, 2 online), with {autoStart}.
  void enterTable(int mode, bool autoStart = false);
  // Sends a first visit of the hall into its tutorial; true when it did.
  bool checkGameTutorial(const HallData& hall);

  // ---- purchases (ControllerPurchases.cpp): the purchase entry, the purchase flow's operations
  // and the purchase dialogs' answers, each forwarded to the component that exports it (a
  // dialog whose answer no component exports hides itself).
  // The purchase entry (PayProtocal's buyGoods, the PurchaseEntry of AlertRouting.h): goods
  // priced in yuan go to the purchase flow, goods priced in diamonds to the diamond purchase
  // dialog.
  void buyGoods(const GoodsDataPtr& goods, bool fromDialog, const std::string& reason,
                const BagItemPtr& coupon = nullptr);
  void payGoods(const PayRequest& request);
  std::shared_ptr<AlertLayerBase> showPayTypePicker(const GoodsDataPtr& goods, const std::string& reason);
  std::shared_ptr<AlertLayerBase> showPayFailed(const OrderDataPtr& order);
  std::shared_ptr<AlertLayerBase> showPaySuccessful(const OrderDataPtr& order);
  // Signs up for a ranked match round behind the blocking "请求报名中..." indicator (shown after
  // 1 s, given up after 15 s with the toast "请求报名超时").
  void signupRankmatch(std::int64_t rankmatchId, std::int64_t modelId, std::int64_t roundId);
  void payTypePickerDidSelectedPayType(AlertLayerBase& dialog, const PayTypePtr& payType,
                                       const BagItemPtr& coupon) override;
  void payTypePickerDidClickedClose(AlertLayerBase& dialog) override;
  void packagePayTypePickerDidSelectedPayType(AlertLayerBase& dialog, const PayTypePtr& payType,
                                              const BagItemPtr& coupon) override;
  void payFailDidSelectedPayType(AlertLayerBase& dialog, const PayTypePtr& payType, const BagItemPtr& coupon) override;
  void payFailDidClosed(AlertLayerBase& dialog) override;
  void goodsBuyAlertDidClickedConfirm(AlertLayerBase& dialog, const BagItemPtr& coupon) override;
  void goodsBuyAlertDidClickedClose(AlertLayerBase& dialog) override;
  void packageAlertDidClickedCancel(AlertLayerBase& dialog) override;
  void packageAlertDidClickedConfirm(AlertLayerBase& dialog, const BagItemPtr& coupon) override;
  void packageAlertDidClickedClose(AlertLayerBase& dialog) override;
  void package07OnGetClicked(AlertLayerBase& dialog, const BagItemPtr& coupon) override;
  void package07FrameNodeDidClickedClose(AlertLayerBase& dialog) override;
  void achievementCompleteAlertDidClickedConfirm(AlertLayerBase& dialog) override;
  void achievementCompleteAlertDidClickedShare(AlertLayerBase& dialog) override;
  void achievementCompleteAlertDidClickedClose(AlertLayerBase& dialog) override;

  // ---- life cycle
  void onEnter() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  void onExit() override;
  void onCleanup() override;

 protected:
  // The bus the controller listens on.
  MsgBus& bus() const;
  // Registers `handler` (a member of this controller) for `name`; the handler holds the
  // controller weakly.
  template <class Self>
  void listen(std::string_view name, void (Self::*handler)(const Value&)) {
    std::weak_ptr<Self> weak = std::static_pointer_cast<Self>(weakSelfAs<ControllerBase>().lock());
    bus().regMsg(
        *this,
        [weak, handler](const MsgEvent& event) {
          if (auto self = weak.lock()) ((*self).*handler)(event.msg);
        },
        name);
  }

 public:
  // ---- the bus handlers every screen has (ControllerEvents.cpp); public so that tests and
  // scene controllers can call them by name.
  void handleEnterForeground(const Value& msg);
  void handleDidResponseSelfInfo(const Value& msg);
  void handleDidResponseUserInfo(const Value& msg);
  void handleSetPassword(const Value& msg);
  void handleSubmitSmsVerificationCode(const Value& msg);
  void handleBagInfo(const Value& msg);
  void handleOnAchievement(const Value& msg);
  void handleOnTask(const Value& msg);
  void handleDidUpdateOrderResult(const Value& msg);
  void handleOrderResultPending(const Value& msg);
  void handleImagePickerResult(const Value& msg);
  void handleDidAddBean(const Value& msg);
  void handleDebug(const Value& msg);
  void handleSocketConnectError(const Value& msg);
  void handleSocketConnectFail(const Value& msg);
  void handleHttpRequestFail(const Value& msg);
  void handleReconnectTimeout(const Value& msg);
  void handleLevelUp(const Value& msg);
  void handleLoginSuccess(const Value& msg);
  void handleNetworkChange(const Value& msg);
  void handDidResponseVipAddLevel(const Value& msg);
  void handleOnTitle(const Value& msg);
  void handleMarqueeInfo(const Value& msg);
  void handleSysMarqueeInfo(const Value& msg);
  void handleBuyGoods(const Value& msg);
  void handleOnUserItems(const Value& msg);
  void handlerRankmatchSignup(const Value& msg);
  void handleQianyiGetAward(const Value& msg);
  virtual void handleRedSignAward(const Value& msg);
  virtual void handleUserSystemInfo(const Value& msg);
  void handleRechargeCarnivalAward(const Value& msg);
  void handleHeadChange(const Value& msg);
  void handleAwardGameStar(const Value& msg);
  void handleDiamondToGold(const Value& msg);
  void handleGetCoupon(const Value& msg);
  void handleBagNeedUpdate(const Value& msg);
  void handleGetAdAward(const Value& msg);
  void handleDidResponseGetVipLevelPackage(const Value& msg);
  void handleResponseGetFreePackageAward(const Value& msg);
  void handleGetPackageAward(const Value& msg);

 private:
  static bool exports(const ControllerComponent& component, std::string_view name);
  void unloadSheetsNotIn(const ControllerBase& next);
  void showToast(std::string_view text, double seconds = 1.0);
  void showAward(const Value& award);

  Value params_;
  std::weak_ptr<ViewTarget> target_;
  std::shared_ptr<SceneRootLayer> sceneRootlayer_;
  std::shared_ptr<AlertRootLayer> alertRootLayer_;
  std::shared_ptr<GuideRootLayer> guideRootLayer_;
  std::shared_ptr<LoadingRootLayer> loadingRootLayer_;
  std::shared_ptr<ToastRootLayer> toastRootLayer_;
  std::shared_ptr<TestRootLayer> testRootLayer_;
  std::shared_ptr<AppVersionRootLayer> versionRootLayer_;
  std::shared_ptr<eng::Node> progressRootNode_;
  std::vector<std::shared_ptr<ControllerComponent>> components_;
  std::shared_ptr<eng::EventListenerKeyboard> keyListener_;
  bool enableAutoLogin_ = false;
  bool needShowNetworkError_ = true;
  bool didShowWebView_ = false;
  bool minEnabled_ = true;
  std::int64_t enterTime_ = 0;
  bool enableBack_ = false;
  // The entry transition has finished: from then on the key is answered (after the guard).
  bool entered_ = false;
  std::weak_ptr<ControllerBase> willEnterController_;
  std::vector<std::string> plistArr_;
  bool willEnterTable_ = false;
  eng::ActionPtr delayShowNewTitleHandle_;
};

}  // namespace mj
