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
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppController.h"
#include "app/controllers/ControllerComponent.h"
#include "app/controllers/ControllerReports.h"
#include "app/uikit/NodeBase.h"
#include "app/uikit/ProfileNode.h"
#include "app/utils/MsgBus.h"
#include "engine/base/Geometry.h"
#include "launch/LaunchToApp.h"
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
class SeatData;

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
  void addAndroidKeyboardEventListenter();
  // The loading layer first, then the alert stack, then (after the guard) backOnClicked.
  void didClickedBackKey();
  void sceneMenuDidClickedBack(SceneMenuNode& menu) override;

  // ---- forwarding and small services
  void reloadProfile();
  void reloadView();
  std::size_t getAlertCount() const;
  virtual void didCancelPay(const Value& goods);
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

  // ---- the award chain (ControllerEvents.cpp)
  void gainAwardAlertDidClickedConfirm(AlertLayerBase& alert) override;
  void gainAwardAlertDidClickedClose(AlertLayerBase& alert) override;
  void updateLevelAlertDidClickedClose(AlertLayerBase& alert) override;
  // True when it showed the level-up dialog.
  bool showLevelUp();
  void showNewAchievement();
  void showNewTitle(double delaySeconds);
  bool isNewTitleCheckPending() const { return delayShowNewTitleHandle_ != nullptr; }

  // ---- navigation (ActionProtocal's operations, forwarded); returns the controller
  ControllerBase& doEventAction(const Value& actionId, const Value& params = Value());
  bool isExistActionById(const Value& value) const;

  // ---- connection (ConnectProtocal's operations, forwarded)
  bool getIsLogin() const;
  bool checkConnectStatus();
  bool checkNetword() { return checkConnectStatus(); }
  void loginAgain();

  // ---- the launcher seam (LaunchToApp; bodies in ControllerLaunchSeam.cpp): a table in play
  // holds back the launch stage's update dialogs; its toasts go to this screen's toast layer.
  // The table of the screen: game controllers give the table manager's, the others none.
  virtual std::shared_ptr<SeatData> getSeatData() const { return nullptr; }
  // The screen's table is playing or choosing the void suit.
  bool isTableInPlay() const override;
  // The toast layer with its default show time; nothing without one.
  void showLaunchToast(std::string_view text) override;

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
  void handleBagInfo(const Value& msg);
  void handleOnAchievement(const Value& msg);
  void handleOnTask(const Value& msg);
  void handleDidUpdateOrderResult(const Value& msg);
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
  std::weak_ptr<ControllerBase> willEnterController_;
  std::vector<std::string> plistArr_;
  bool willEnterTable_ = false;
  eng::ActionPtr delayShowNewTitleHandle_;
};

}  // namespace mj
