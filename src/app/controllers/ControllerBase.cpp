/*
 * Sets up a screen's controller, routes the reports of its views and tears it down again.
 * Construction runs through build(), which publishes the controller as current before components
 * and root layers are made, because views look it up while they are being created. View reports
 * then pass through exported(), which picks a component by exported name and interface, with a
 * default here when none matches. Back presses travel from the key listener through backKeyPressed
 * to didClickedBackKey, steered by the successor handle and the entry flags. The life-cycle
 * methods switch the listeners and flags on and off, and the list kept by addPlist decides at
 * cleanup which sheets can go.
 */
#include "app/controllers/ControllerBase.h"

#include <algorithm>
#include <array>
#include <random>

#include "app/AppDecisions.h"
#include "app/DisplayTable.h"
#include "app/GameApp.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/BuildConfig.h"
#include "app/controllers/ProfileHold.h"
#include "app/controllers/SceneServices.h"
#include "app/controllers/protocals/ActionProtocal.h"
#include "app/controllers/protocals/BaseProtocals.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/GuideRootLayer.h"
#include "app/scenes/root/LoadingRootLayer.h"
#include "app/scenes/root/SceneRootLayer.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/uikit/ToastNode.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Log.h"
#include "app/views/public/DialogParts.h"
#include "app/views/test/TestRootLayer.h"
#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Events.h"
#include "engine/render/Texture.h"
#include "launch/views/AppVersionRootLayer.h"

namespace mj {
namespace {

// The controller made current last, for runs without an application object (tests, tools).
std::weak_ptr<ControllerBase>& currentSlot() {
  // Held weakly, so being current does not keep a controller alive; once it is destroyed, lock()
  // gives null.
  static std::weak_ptr<ControllerBase> current;
  return current;
}

// The three built-in shake paths.
const std::array<std::array<eng::Vec2, 4>, 3> kShakePaths = {{
    {{{0, 0}, {-1, 1}, {0, 1}, {0, 0}}},
    {{{0, 0}, {1, 1}, {-1, 0}, {0, 0}}},
    {{{0, 0}, {1, -1}, {-1, 1}, {0, 0}}},
}};

}  // namespace

// Any value that is not a map, the default empty Value included, becomes an empty map, so the
// hooks receive a map in every case.
ControllerBase::ControllerBase(Value params) : params_(params.isMap() ? std::move(params) : Value::map()) {}

ControllerBase::~ControllerBase() = default;

// The application's controller wins. The slot is consulted when there is no application, when it
// has no controller yet, or when its controller is not a ControllerBase. The result can be null.
std::shared_ptr<ControllerBase> ControllerBase::current() {
  if (GameApp* a = app()) {
    if (auto c = std::dynamic_pointer_cast<ControllerBase>(a->getController())) return c;
  }
  return currentSlot().lock();
}

// Call it once, after a shared_ptr owns the object, as create<T> does: selfAs needs that owner,
// and virtual hooks called from the constructor would not reach the subclass.
void ControllerBase::build() {
  auto self = selfAs<ControllerBase>();
  for (std::string_view plist : kCommonPlists) addPlist(std::string(plist));
  // The kit's sheet holds the top bar, the currency bars and the buttons that many screens draw
  // without loading it (the shop among them). Kept by every screen, it is never unloaded when
  // one screen replaces another, so a screen reached from one that had no use for it (the shop
  // from the bag) still finds its pictures.
  addPlist(dialogs::kKitSheet);

  // The new controller becomes current at once, while the old scene is still on screen, so
  // dialogs and toasts asked for from here on land in the new screen.
  auto previous = currentSlot().lock();
  // Set even when an application object exists, so current() still has an answer if the
  // application's controller fails the cast.
  currentSlot() = self;
  if (GameApp* a = app()) {
    a->setController(self);
  } else if (previous && previous != self) {
    // Without an application object the outgoing controller learns of its successor here; its back
    // key and sheet unloading depend on that handle.
    previous->setWillEnterController(self);
  }
  // Views load their sheets through the current controller, so its list names them too.
  uiKit().addPlist = [](const std::string& plist) {
    // Looks the controller up on every call instead of capturing self, so the hook outlives this
    // controller and always serves the one that is current at that moment.
    if (auto controller = ControllerBase::current()) {
      controller->addPlist(plist);
    } else {
      // Loaded this way the sheet enters no controller's list, so unloadSheetsNotIn does not
      // consider it.
      sceneServices().loadAtlas(plist);
    }
  };

  // The scene root layer is normally not there yet, so this only stores the flag; the visibility
  // branch has nothing to act on.
  setMinEnabled(true);
  // Components come before the root layers, so a report sent while a layer is being built already
  // finds the component that answers it.
  initComponent(params_);
  RootLayerParams rootParams{self, params_};
  initSceneRootLayer(rootParams);
  initAlertRootLayer(rootParams);
  initGuideRootLayer(rootParams);
  initLoadingRootLayer(rootParams);
  initToastRootLayer(rootParams);
  initTestRootLayer(rootParams);
  initVersionRootLayer(rootParams);
  // The network-error flag keeps what the scene controller's constructor chose (on by default).
  reloadProfile();
  // Last, so a subclass can rely on its components, layers and profile bar being in place.
  didBuild();
}

// ---- hooks

void ControllerBase::initComponent(const Value&) {
  // Order matters: exported() and getComponent() search from the newest back, so a component that
  // a subclass adds after calling this base takes precedence over a base one with the same export.
  for (auto& component : makeBaseComponents()) addComponent(std::move(component));
}

void ControllerBase::initSceneRootLayer(const RootLayerParams& params) {
  // The setter does the attaching and binding, so an override that builds its own layer only has
  // to hand it over.
  setSceneRootLayer(SceneRootLayer::create(params));
}

void ControllerBase::initAlertRootLayer(const RootLayerParams& params) {
  auto layer = AlertRootLayer::create(params);
  // The depth, not the order of creation, places the layer among its siblings. The plain setter
  // setAlertRootLayer does neither this nor the binding below, so an override of this hook has to
  // do both.
  addChild(layer, RootLayerDepth::kAlert);
  layer->setController(selfAs<ControllerBase>());
  alertRootLayer_ = std::move(layer);
}

void ControllerBase::initGuideRootLayer(const RootLayerParams& params) {
  auto layer = GuideRootLayer::create(params);
  addChild(layer, RootLayerDepth::kGuide);
  layer->setController(selfAs<ControllerBase>());
  guideRootLayer_ = std::move(layer);
}

void ControllerBase::initLoadingRootLayer(const RootLayerParams& params) {
  auto layer = LoadingRootLayer::create(params);
  addChild(layer, RootLayerDepth::kLoading);
  layer->setController(selfAs<ControllerBase>());
  loadingRootLayer_ = std::move(layer);
}

void ControllerBase::initToastRootLayer(const RootLayerParams& params) {
  auto layer = ToastRootLayer::create(params);
  addChild(layer, RootLayerDepth::kToast);
  layer->setController(selfAs<ControllerBase>());
  toastRootLayer_ = std::move(layer);
}

void ControllerBase::initTestRootLayer([[maybe_unused]] const RootLayerParams& params) {
  // A release build has no debug entry, and nothing of the debug menu is linked from here.
  if constexpr (!kIsRelease) {
    // Even a build that contains the debug layer can refuse it at run time; testRootLayer_ then
    // stays null and users of the getter must expect that.
    if (sceneServices().isRelease() || !debugEntryEnabled()) return;
    auto layer = TestRootLayer::create(params);
    addChild(layer, RootLayerDepth::kTest);
    layer->setController(selfAs<ControllerBase>());
    testRootLayer_ = std::move(layer);
  }
}

void ControllerBase::initVersionRootLayer(const RootLayerParams&) {
  // The progress node is a child of the controller, not of the version layer that receives it. It
  // can therefore lie at depth 90, beneath the dialogs at 100, while the version layer lies above
  // them at 110.
  progressRootNode_ = std::make_shared<eng::Node>();
  addChild(progressRootNode_, RootLayerDepth::kUpdateProgress);
  auto layer = AppVersionRootLayer::create({progressRootNode_});
  addChild(layer, RootLayerDepth::kVersion);
  versionRootLayer_ = std::move(layer);
}

// ---- components

std::shared_ptr<ControllerComponent> ControllerBase::addComponent(std::shared_ptr<ControllerComponent> component) {
  if (!component) return nullptr;
  // Bound before it is listed, so a component that can be found already knows its controller.
  component->bind(selfAs<ControllerBase>());
  components_.push_back(component);
  return component;
}

// The names are kept in a local so that begin and end belong to the same container.
bool ControllerBase::exports(const ControllerComponent& component, std::string_view name) {
  const auto names = component.exportMethods();
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Checks the name alone. exported() also demands the matching interface, so it can return null for
// a name that this reports as present.
bool ControllerBase::hasExportedMethod(std::string_view name) const {
  return std::any_of(components_.begin(), components_.end(), [name](const auto& c) { return exports(*c, name); });
}

// ---- accessors

ControllerBase& ControllerBase::setTarget(const std::shared_ptr<ViewTarget>& target) {
  target_ = target;
  return *this;
}

ControllerBase& ControllerBase::setSceneRootLayer(std::shared_ptr<SceneRootLayer> layer) {
  // A replaced layer leaves the tree; setting the same layer again must not detach it. Passing
  // null removes the old layer and leaves the slot empty.
  if (sceneRootlayer_ && sceneRootlayer_ != layer) sceneRootlayer_->removeFromParent();
  sceneRootlayer_ = std::move(layer);
  if (sceneRootlayer_) {
    // A layer that already has a parent is left where it is, which avoids adding a node twice.
    if (!sceneRootlayer_->getParent()) addChild(sceneRootlayer_, RootLayerDepth::kScene);
    sceneRootlayer_->setController(selfAs<ControllerBase>());
  }
  return *this;
}

ControllerBase& ControllerBase::setAlertRootLayer(std::shared_ptr<AlertRootLayer> layer) {
  // Only swaps the handle: the old layer is not removed from the tree, and the new one is neither
  // added nor bound. The setters for the guide, loading, toast, test and version layers work the
  // same way.
  alertRootLayer_ = std::move(layer);
  return *this;
}
ControllerBase& ControllerBase::setGuideRootLayer(std::shared_ptr<GuideRootLayer> layer) {
  guideRootLayer_ = std::move(layer);
  return *this;
}
ControllerBase& ControllerBase::setLoadingRootLayer(std::shared_ptr<LoadingRootLayer> layer) {
  loadingRootLayer_ = std::move(layer);
  return *this;
}
ControllerBase& ControllerBase::setToastRootLayer(std::shared_ptr<ToastRootLayer> layer) {
  toastRootLayer_ = std::move(layer);
  return *this;
}
ControllerBase& ControllerBase::setTestRootLayer(std::shared_ptr<TestRootLayer> layer) {
  testRootLayer_ = std::move(layer);
  return *this;
}
ControllerBase& ControllerBase::setVersionRootLayer(std::shared_ptr<AppVersionRootLayer> layer) {
  versionRootLayer_ = std::move(layer);
  return *this;
}

ControllerBase& ControllerBase::setEnableAutoLogin(bool on) {
  enableAutoLogin_ = on;
  return *this;
}

ControllerBase& ControllerBase::setNeedShowNetworkError(bool on) {
  needShowNetworkError_ = on;
  return *this;
}

ControllerBase& ControllerBase::setDidShowWebView(bool on) {
  didShowWebView_ = on;
  // Only switching on has side effects; switching off brings back neither the dialogs nor the
  // loading indicator.
  if (on) {
    if (alertRootLayer_) alertRootLayer_->popAllAlertLayer();
    if (loadingRootLayer_) loadingRootLayer_->hideLoading();
  }
  return *this;
}

ControllerBase& ControllerBase::setMinEnabled(bool on) {
  minEnabled_ = on;
  if (sceneRootlayer_) {
    if (auto progress = sceneRootlayer_->getUpdateProgressNode()) progress->setVisible(on);
  }
  return *this;
}

// ---- AppController

void ControllerBase::setWillEnterController(const std::weak_ptr<AppController>& next) {
  // An expired handle, or a controller that is not a ControllerBase, clears the successor. This
  // screen then answers its own back key and unloads no sheets at cleanup.
  willEnterController_ = std::dynamic_pointer_cast<ControllerBase>(next.lock());
}

void ControllerBase::popScene() {
  // Asks for the component that exports this very name; without one the call does nothing.
  if (auto history = exported<ScenePopper>("popScene")) history->popScene();
}

void ControllerBase::didShowScene(std::string_view sceneName) {
  if (auto history = exported<ScenePopper>("didShowScene")) history->didShowScene(sceneName);
}

// ---- sprite sheets

void ControllerBase::addPlist(const std::string& path) {
  // Comparing resolved paths makes two spellings of the same file count as one sheet, and keeps
  // the lists of two controllers comparable in unloadSheetsNotIn.
  const std::string full = sceneServices().fullPath(path);
  if (full.empty()) return;
  if (std::find(plistArr_.begin(), plistArr_.end(), full) != plistArr_.end()) return;
  plistArr_.push_back(full);
  sceneServices().loadAtlas(full);
}

void ControllerBase::unloadSheetsNotIn(const ControllerBase& next) {
  // Compares this controller's list with the successor's, so whatever the next screen needs must
  // be in its list before this one is cleaned up.
  for (const std::string& path : atlasesToUnload(plistArr_, next.plistArr_)) {
    print_app("remove plist " + path);
    sceneServices().unloadAtlas(path);
  }
}

// ---- back key

void ControllerBase::addAndroidKeyboardEventListenter() {
  // Both onEnter and onEnterTransitionFinish call this; the check keeps one press from being
  // answered twice.
  if (keyListener_) return;
  keyListener_ = eng::EventListenerKeyboard::create();
  // The controller owns the listener and the listener owns the lambda, so a strong capture would
  // form a cycle and the controller would never be freed.
  std::weak_ptr<ControllerBase> weak = weakSelfAs<ControllerBase>();
  const bool android = sceneServices().isAndroid();
  keyListener_->onKeyReleased = [weak, android](const eng::KeyEvent& key) {
    // Backspace counts as back on Android only; elsewhere it is an ordinary key.
    const bool back = key.code == eng::KeyCode::Back || (android && key.code == eng::KeyCode::Backspace);
    if (!back) return;
    if (auto self = weak.lock()) self->backKeyPressed();
  };
  eng::Director::instance().eventDispatcher().addEventListenerWithSceneGraphPriority(keyListener_, *this);
}

void ControllerBase::backKeyPressed() {
  // The screen that replaces this one is made (it is the app's controller already, and this
  // screen's dialogs and back action go with this screen): the press is for the screen to come,
  // which, like any screen, answers nothing before its entry has finished.
  if (auto next = willEnterController_.lock(); next && next.get() != this) {
    // The comparison with this prevents endless recursion if a controller were named its own
    // successor. The successor runs the same checks, so a press moves along a chain of
    // replacements to the last one. If the successor has died, lock() gives null and this screen
    // handles the press.
    next->backKeyPressed();
    return;
  }
  // entered_ is not cleared when the screen leaves; from then on enableBack_ blocks the screen's
  // own back action.
  if (!entered_) {
    print_app("back key: ignored, " + getClassName() + " is still coming in");
    return;
  }
  didClickedBackKey();
}

void ControllerBase::didClickedBackKey() {
  // One log line says who took the key, so a press that seems lost can be traced.
  if (loadingRootLayer_ && loadingRootLayer_->backKeyOnClicked()) {
    print_app("back key: taken by the waiting overlay");
    return;
  }
  if (alertRootLayer_ && !alertRootLayer_->getAlertArr().empty()) {
    // Logged before the dialog is told, since its answer may take it off the stack that this
    // reference points into.
    const auto& newest = alertRootLayer_->getAlertArr().back();
    print_app(std::string("back key: taken by the dialog ") + newest->getDescription());
    alertRootLayer_->backKeyOnClicked();
    return;
  }
  if (!enableBack_) {
    print_app("back key: ignored, the screen is leaving");
    return;
  }
  // Whole seconds: the key is ignored for one to two seconds after entering.
  const std::int64_t now = sceneServices().serverSeconds();
  // Equality blocks as well. If gBackAfterTime is 1 and the screen entered at second 100, presses
  // at 100 and 101 are ignored and 102 is the first accepted: as little as just over one real
  // second, or nearly two, depending on where in second 100 the entry fell.
  if (static_cast<double>(enterTime_) + gBackAfterTime >= static_cast<double>(now)) {
    print_app("back key: ignored, entered at " + std::to_string(enterTime_) + ", now " + std::to_string(now));
    return;
  }
  print_app("back key: " + getClassName() + " goes back");
  backOnClicked();
}

// The on-screen back button goes straight to the action, without the overlay, dialog and time
// checks of the key.
void ControllerBase::sceneMenuDidClickedBack(SceneMenuNode&) { backOnClicked(); }

// ---- forwarding

void ControllerBase::reloadProfile() {
  // A held bar refreshes once its last hold ends.
  if (ProfileHold::deferRefresh(*this)) return;
  if (sceneRootlayer_) sceneRootlayer_->reloadProfile();
}

void ControllerBase::reloadView() {
  if (sceneRootlayer_) sceneRootlayer_->reloadView();
}

std::size_t ControllerBase::getAlertCount() const {
  return alertRootLayer_ ? alertRootLayer_->getAlertArr().size() : 0;
}

// The surrender flag is ignored here; it exists for overrides. The goods travel under "data".
void ControllerBase::didCancelPay(const Value& goods, bool) {
  bus().sendMsg("didCancelPay", Value::map({{"data", goods}}));
}

void ControllerBase::didPaySuccussfulAndDone(const Value& value) {
  bus().sendMsg("didPaySuccussfulAndDone", Value::map({{"data", value}}));
}

void ControllerBase::shakeAction(const ShakeOptions& options) {
  std::vector<std::optional<eng::Vec2>> points;
  if (options.points) {
    points = *options.points;
  } else {
    // Both bounds are inclusive, hence the minus one: three paths give the indices 0 to 2.
    std::uniform_int_distribution<int> pick(0, static_cast<int>(kShakePaths.size()) - 1);
    for (const eng::Vec2& p : kShakePaths[static_cast<std::size_t>(pick(uiKit().random()))]) points.emplace_back(p);
  }
  // An empty list supplied by the caller ends here, before any running action is stopped.
  if (points.empty()) return;
  std::vector<eng::Vec2> path;
  path.reserve(points.size() + 1);
  for (const auto& p : points) {
    // One missing point cancels the whole shake. As stopAllActions has not run yet, current
    // actions carry on untouched.
    if (!p) {
      print_app("......error: offPos.x or offPos.y is nill!......");
      return;
    }
    // Each offset is multiplied by 1 + strength, not by strength: at the default 10, the point
    // (-1, 1) becomes (-11, 11). A strength of 0 keeps the offsets as given.
    path.push_back({p->x + p->x * options.strength, p->y + p->y * options.strength});
  }
  // Makes the path finish at the origin so the screen is not left displaced. The built-in paths
  // already end there and get no extra point.
  if (path.back().x != 0.0f || path.back().y != 0.0f) path.push_back({0.0f, 0.0f});
  // A new shake replaces one still running instead of competing with it for the position. Every
  // other action on the controller node stops too.
  stopAllActions();
  runAction(eng::CatmullRomTo::create(options.time, std::move(path)));
}

// ---- answers forwarded to the components

void ControllerBase::profileDidClickedAddGold(ProfileNode& bar) {
  // The four profile bar reports have no default: without a component that exports the name, the
  // tap does nothing.
  if (auto* c = exported<ProfileDidClickedAddGold>("profileDidClickedAddGold")) c->profileDidClickedAddGold(bar);
}
void ControllerBase::profileDidClickedAddDiamond(ProfileNode& bar) {
  if (auto* c = exported<ProfileDidClickedAddDiamond>("profileDidClickedAddDiamond"))
    c->profileDidClickedAddDiamond(bar);
}
void ControllerBase::profileDidClickedAddBean(ProfileNode& bar) {
  if (auto* c = exported<ProfileDidClickedAddBean>("profileDidClickedAddBean")) c->profileDidClickedAddBean(bar);
}
void ControllerBase::profileDidClickedHead(ProfileNode& bar) {
  if (auto* c = exported<ProfileDidClickedHead>("profileDidClickedHead")) c->profileDidClickedHead(bar);
}

void ControllerBase::titleCompleteAlertDidClickedConfirm(AlertLayerBase& alert) {
  if (auto* c = exported<TitleCompleteAlertDidClickedConfirm>("titleCompleteAlertDidClickedConfirm")) {
    c->titleCompleteAlertDidClickedConfirm(alert);
  } else {
    alert.hide(true);
  }
}
void ControllerBase::titleCompleteAlertDidClickedShare(AlertLayerBase& alert) {
  // Without an answering component the dialog stays open, unlike confirm and close, which hide it.
  if (auto* c = exported<TitleCompleteAlertDidClickedShare>("titleCompleteAlertDidClickedShare"))
    c->titleCompleteAlertDidClickedShare(alert);
}
void ControllerBase::titleCompleteAlertDidClickedClose(AlertLayerBase& alert) {
  print_app("ControllerBase titleCompleteAlertDidClickedClose");
  if (auto* c = exported<TitleCompleteAlertDidClickedClose>("titleCompleteAlertDidClickedClose")) {
    c->titleCompleteAlertDidClickedClose(alert);
  } else {
    alert.hide(true);
  }
}
void ControllerBase::playerInfoAlertLayerClickedClose(AlertLayerBase& alert) {
  if (auto* c = exported<PlayerInfoAlertLayerClickedClose>("playerInfoAlertLayerClickedClose")) {
    c->playerInfoAlertLayerClickedClose(alert);
  } else {
    alert.hide(true);
  }
}
void ControllerBase::rankmatchAlertDidClickedRule(AlertLayerBase& alert, bool byPlayer) {
  // No default here either; the dialog is left as it is.
  if (auto* c = exported<RankmatchAlertDidClickedRule>("rankmatchAlertDidClickedRule"))
    c->rankmatchAlertDidClickedRule(alert, byPlayer);
}
void ControllerBase::uploadHeadLayerDidHide(AlertLayerBase& alert) {
  if (auto* c = exported<UploadHeadLayerDidHide>("uploadHeadLayerDidHide")) {
    c->uploadHeadLayerDidHide(alert);
  } else {
    // The default moves the controller back to the origin instead of hiding the dialog, which this
    // report says is already hidden.
    setPosition(0.0f, 0.0f);
  }
}

void ControllerBase::alertDidClickedClose(AlertLayerBase& alert) {
  // An exporting component takes over completely: the default hide is skipped, so the component
  // must close the dialog itself. The left, right and feedback reports follow the same rule.
  if (auto* c = exported<AlertDidClickedClose>("alertDidClickedClose")) {
    c->alertDidClickedClose(alert);
  } else {
    alert.hide(true);
  }
}
void ControllerBase::alertDidClickedLeft(AlertLayerBase& alert, RZButton& button) {
  if (auto* c = exported<AlertDidClickedLeft>("alertDidClickedLeft")) {
    c->alertDidClickedLeft(alert, button);
  } else {
    alert.hide(true);
  }
}
void ControllerBase::alertDidClickedRight(AlertLayerBase& alert, RZButton& button) {
  if (auto* c = exported<AlertDidClickedRight>("alertDidClickedRight")) {
    c->alertDidClickedRight(alert, button);
  } else {
    alert.hide(true);
  }
}

// ---- the feedback dialog

void ControllerBase::feedbackAlertDidClickedSend(AlertLayerBase& dialog, const std::string& text) {
  if (auto* c = exported<FeedbackAlertDidClickedSend>("feedbackAlertDidClickedSend")) {
    c->feedbackAlertDidClickedSend(dialog, text);
  } else {
    dialog.hide(true);
  }
}
void ControllerBase::feedbackAlertDidClickedCallService(AlertLayerBase& dialog) {
  if (auto* c = exported<FeedbackAlertDidClickedCallService>("feedbackAlertDidClickedCallService")) {
    c->feedbackAlertDidClickedCallService(dialog);
  } else {
    dialog.hide(true);
  }
}
void ControllerBase::feedbackAlertDidClickedClose(AlertLayerBase& dialog) {
  if (auto* c = exported<FeedbackAlertDidClickedClose>("feedbackAlertDidClickedClose")) {
    c->feedbackAlertDidClickedClose(dialog);
  } else {
    dialog.hide(true);
  }
}

// ---- navigation

ControllerBase& ControllerBase::doEventAction(const Value& actionId, const Value& params) {
  // Found by type rather than by exported name; without the component the action is dropped, and
  // the controller is still returned for chaining.
  if (auto actions = getComponent<ActionProtocal>()) actions->doEventAction(actionId, params);
  return *this;
}

bool ControllerBase::isExistActionById(const Value& value) const {
  // The lookup itself is static, but the answer is false unless the component that could run the
  // action is attached.
  return getComponent<ActionProtocal>() != nullptr && ActionProtocal::isExistActionById(value);
}

// ---- connection

bool ControllerBase::getIsLogin() const { return sceneServices().isLogin(); }

bool ControllerBase::checkConnectStatus() {
  // The component's check takes precedence; the plain login state is only the fallback.
  if (auto* c = exported<ConnectionChecker>("checkConnectStatus")) return c->checkConnectStatus();
  return getIsLogin();
}

void ControllerBase::loginAgain() {
  // Same interface as the check above but a different exported name, so a component has to export
  // both to answer both.
  if (auto* c = exported<ConnectionChecker>("connectAgain")) c->connectAgain();
}

// ---- life cycle

void ControllerBase::onEnter() {
  NodeBase::onEnter();
  print_app(getClassName() + " onEnter");
  addAndroidKeyboardEventListenter();
}

void ControllerBase::onEnterTransitionFinish() {
  // The bus listeners come first: the screen's views may post as their own entry finishes
  // (a table that starts its first hand at once), and the controller must hear it.
  initEventListener();
  NodeBase::onEnterTransitionFinish();
  // Does nothing when the listener from onEnter is still registered.
  addAndroidKeyboardEventListenter();
  reloadProfile();
  enableBack_ = true;
  sceneServices().autoShowUpdateAlert();
  // Taken when the transition ends, not in onEnter, so a long transition does not use up the back
  // key's guard time.
  enterTime_ = sceneServices().serverSeconds();
  entered_ = true;
}

void ControllerBase::onExitTransitionStart() {
  // First, so that no bus message reaches a handler while the screen is being taken down.
  bus().unregAllMsg(*this);
  NodeBase::onExitTransitionStart();  // stops the actions: delayed work of the screen is dropped
  // The delayed action has just been stopped; dropping its handle makes isNewTitleCheckPending
  // report false.
  delayShowNewTitleHandle_.reset();
  enableBack_ = false;
  if (keyListener_) {
    eng::Director::instance().eventDispatcher().removeEventListener(keyListener_);
    // Clearing the handle lets a later onEnter register a fresh listener.
    keyListener_.reset();
  }
}

void ControllerBase::onExit() {
  NodeBase::onExit();
  print_app(getClassName() + " onExit");
}

void ControllerBase::onCleanup() {
  // Repeated for registrations made after the exit transition began, or for a cleanup that had no
  // such transition.
  bus().unregAllMsg(*this);
  // Textures that no sprite or frame uses any more go a little later, once the old scene's
  // nodes are gone.
  eng::Director::instance().scheduler().scheduleOnce(
      [] {
        // Runs after the delay, when the engine may have stopped; it captures nothing from the
        // controller, which may be gone by then.
        if (eng::Director::instance().isStarted()) eng::Director::instance().textureCache().removeUnusedTextures();
      },
      0.1);
  // Without a living successor nothing is unloaded, as there is no list to compare with.
  if (auto next = willEnterController_.lock()) unloadSheetsNotIn(*next);
}

MsgBus& ControllerBase::bus() const { return sceneServices().bus(); }

void ControllerBase::showToast(std::string_view text, double seconds) {
  // Without a toast layer the message is dropped silently.
  if (toastRootLayer_) toastRootLayer_->addToast(std::string(text), seconds);
}

void ControllerBase::showAward(const Value& award) {
  if (alertRootLayer_) alertRootLayer_->showGainAwardAlert(award);
}

}  // namespace mj
