/*
 * Gives the app's scenes their shared life cycle and registers a factory for each scene of the
 * catalogue. A factory constructs the scene, runs build, in which the virtual makeController
 * supplies the controller, and hands both back as a MadeScene. Entering notes the time and starts
 * the music; the end of the enter transition subscribes to the authorization messages; leaving
 * unsubscribes and reports the seconds on screen.
 */
#include "app/scenes/SceneBase.h"

#include <functional>

#include "app/AppDecisions.h"
#include "app/GlobalMgr.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/controllers/SceneControllers.h"
#include "app/controllers/SceneServices.h"
#include "app/controllers/home/HomeController.h"
#include "app/controllers/login/LoginController.h"
#include "app/controllers/room/ChooseMjModeController.h"
#include "app/controllers/room/RoomController.h"
#include "app/controllers/room/SearchController.h"
#include "app/models/minigame/MiniGamesManager.h"
#include "app/scenes/SceneRegistry.h"
#include "app/scenes/root/LoadingRootLayer.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/utils/Log.h"
#include "app/utils/Stores.h"
#include "app/utils/UmengConfig.h"
#include "app/views/authorize/AuthorizeScene.h"
#include "app/views/test/TestScene.h"

namespace mj {

std::string hallMusic() { return "back_music/hall." + sceneServices().audioFileSuffix(); }
std::string tableMusic() { return "back_music/paiju." + sceneServices().audioFileSuffix(); }

// The hall music is only a starting value: nothing plays before onEnter, so a derived constructor
// or a factory can still replace it.
SceneBase::SceneBase(std::string name) : name_(std::move(name)), musicName_(hallMusic()) { setName(name_); }

SceneBase::~SceneBase() = default;

// Kept apart from the constructor because initController and initRootLayer are virtual, and a call
// from the base constructor would not reach a derived class's overrides. The controller is made
// before the root-layer hook, so the hook can use it.
void SceneBase::build(const Value& params) {
  sceneServices().checkIsSameDay();
  initController(params);
  initRootLayer(params);
  setNodeEventsEnabled(true);
}

void SceneBase::initController(const Value& params) {
  auto controller = makeController(params);
  // A null controller is allowed: the scene then has no child from here, and the loading and toast
  // shortcuts below do nothing.
  if (!controller) return;
  addChild(controller);
  controller_ = std::move(controller);
}

std::shared_ptr<ControllerBase> SceneBase::makeController(const Value& params) {
  return ControllerBase::create<ControllerBase>(params);
}

// Only stores the pointer. Unlike initController it does not add the controller as a child.
SceneBase& SceneBase::setController(std::shared_ptr<ControllerBase> controller) {
  controller_ = std::move(controller);
  return *this;
}

SceneBase& SceneBase::setMusicName(std::string music) {
  musicName_ = std::move(music);
  return *this;
}

void SceneBase::showLoading(const LoadingOptions& options) {
  if (controller_ && controller_->getLoadingRootLayer()) controller_->getLoadingRootLayer()->showLoading(options);
}

void SceneBase::hideLoading() {
  if (controller_ && controller_->getLoadingRootLayer()) controller_->getLoadingRootLayer()->hideLoading();
}

void SceneBase::addToast(const std::string& text, double seconds) {
  if (controller_ && controller_->getToastRootLayer()) controller_->getToastRootLayer()->addToast(text, seconds);
}

void SceneBase::stSceneDuration(std::int64_t seconds) {
  // A StoreScene left after 42 seconds is reported as "StoreScene;42"; a scene with an empty name
  // is reported as UNKNOWN.
  const std::string label = (name_.empty() ? std::string("UNKNOWN") : name_) + ";" + std::to_string(seconds);
  sceneServices().reportSceneDuration(label, seconds);
}

// Both a finished authorization and an account switch end here. Code 200 goes on to the login
// scene; any other code goes to the home scene with a toast, whose text depends on whether the
// offline-play switch is on.
void SceneBase::authorizeResult(const Value& msg) {
  const SceneServices& s = sceneServices();
  if (msg["code"].asInt() == 200) {
    s.enterScene("LoginScene", Value(), true);
    return;
  }
  const std::string toast(s.onlineSwitch(kConfigSingleOpen) ? kToastOfflineOnlySingle : kToastOfflineOnly);
  s.enterScene("HomeScene", Value::map({{"toast", toast}}), false);
}

void SceneBase::handleAuthorizeFinished(const Value& msg) { authorizeResult(msg); }
void SceneBase::handleAuthorizeSwitchAccountFinished(const Value& msg) { authorizeResult(msg); }
void SceneBase::handleAuthorizeExit(const Value&) {
  sceneServices().enterScene("AuthorizeScene", Value::map({{"mode", 0}}), true);
}

void SceneBase::onEnter() {
  eng::Scene::onEnter();
  // Taken anew at each entry, so onExit measures the latest stay and not the time since
  // construction.
  enterTime_ = sceneServices().deviceSeconds();
  sceneServices().playBackgroundMusic(musicName_);
}

// Subscribes only when the transition has ended, and onExitTransitionStart unsubscribes, so a
// scene still moving in or out does not act on an authorization result.
void SceneBase::onEnterTransitionFinish() {
  eng::Scene::onEnterTransitionFinish();
  MsgBus& bus = sceneServices().bus();
  // The bus callbacks hold the scene weakly: a subscription does not keep the scene alive, and a
  // message that arrives after its end is dropped. The handlers are virtual, so calling them
  // through member pointers still reaches a derived class's override.
  std::weak_ptr<SceneBase> weak = std::static_pointer_cast<SceneBase>(shared_from_this());
  auto on = [&bus, this, weak](std::string_view name, void (SceneBase::*handler)(const Value&)) {
    bus.regMsg(
        *this,
        [weak, handler](const MsgEvent& event) {
          if (auto self = weak.lock()) ((*self).*handler)(event.msg);
        },
        name);
  };
  on("e_auth_finished", &SceneBase::handleAuthorizeFinished);
  on("e_auth_switch_account_finished", &SceneBase::handleAuthorizeSwitchAccountFinished);
  on("e_auth_exit", &SceneBase::handleAuthorizeExit);
}

void SceneBase::onExitTransitionStart() {
  sceneServices().bus().unregAllMsg(*this);
  eng::Scene::onExitTransitionStart();
}

void SceneBase::onExit() {
  eng::Scene::onExit();
  // Repeated here for a scene that exits without onExitTransitionStart having run. The duration
  // then goes through the virtual stSceneDuration, which lets HomeScene count in its own way.
  sceneServices().bus().unregAllMsg(*this);
  stSceneDuration(sceneServices().deviceSeconds() - enterTime_);
}

GameSceneBase::GameSceneBase(std::string name) : SceneBase(std::move(name)) { setMusicName(tableMusic()); }

// ---- HomeScene

std::optional<std::int64_t>& HomeScene::constructedAt() {
  static std::optional<std::int64_t> moment;
  return moment;
}

HomeScene::HomeScene(std::string name) : SceneBase(std::move(name)) {
  constructedAt() = sceneServices().deviceSeconds();
}

// Ignores the seconds since entry that onExit passes in and counts from construction. Made at 100
// and left at 160, the scene reports "HomeScene;60"; the moment is then cleared, so a further exit
// reports nothing until another home scene is made.
void HomeScene::stSceneDuration(std::int64_t) {
  auto& moment = constructedAt();
  if (!moment) return;
  const std::int64_t seconds = sceneServices().deviceSeconds() - *moment;
  moment.reset();
  sceneServices().reportSceneDuration("HomeScene;" + std::to_string(seconds), seconds);
}

std::shared_ptr<ControllerBase> HomeScene::makeController(const Value& params) {
  return ControllerBase::create<HomeController>(params);
}

// ---- the catalogue

namespace {

using ControllerFactory = std::function<std::shared_ptr<ControllerBase>(const Value&)>;

// Wraps a controller class in a function, so that one scene template serves many screens without a
// subclass for each.
template <class C>
ControllerFactory controllerOf() {
  return [](const Value& params) -> std::shared_ptr<ControllerBase> { return ControllerBase::create<C>(params); };
}

// A scene of the catalogue: its controller class and its music.
template <class Base>
class CatalogueScene : public Base {
 public:
  CatalogueScene(std::string name, ControllerFactory factory) : Base(std::move(name)), factory_(std::move(factory)) {}

 protected:
  // Reached from build, after the constructor has finished, so factory_ is already set.
  std::shared_ptr<ControllerBase> makeController(const Value& params) override { return factory_(params); }

 private:
  ControllerFactory factory_;
};

// The name and the extras are captured by value because the factory outlives this call and can run
// many times, making a new scene on each run. The controller is read after build, since build is
// what creates it.
template <class S, class... Extra>
SceneFactory sceneOf(std::string name, Extra... extra) {
  return [name, extra...](const Value& params) {
    MadeScene made;
    auto scene = std::make_shared<S>(name, extra...);
    made.scene = scene;
    scene->build(params);
    made.controller = scene->getController();
    return made;
  };
}

// The music comes as a function and is asked for each time a scene is made, so it can follow the
// state of that moment, as miniGameMusic does. It is set after construction, which would otherwise
// put the default back.
template <class S, class... Extra>
SceneFactory sceneWithMusic(std::string name, std::function<std::string()> music, Extra... extra) {
  return [name, music, extra...](const Value& params) {
    MadeScene made;
    auto scene = std::make_shared<S>(name, extra...);
    scene->setMusicName(music());
    made.scene = scene;
    scene->build(params);
    made.controller = scene->getController();
    return made;
  };
}

// With current game id 3 and suffix "mp3" this gives "back_music/minigame3_bgm.mp3"; without a
// current game the number is left out.
std::string miniGameMusic() {
  const auto id = gMgr().getMiniGamesManager().getCurGameId();
  return "back_music/minigame" + (id ? std::to_string(*id) : std::string()) + "_bgm." +
         sceneServices().audioFileSuffix();
}

}  // namespace

void registerAppScenes() {
  using Plain = CatalogueScene<SceneBase>;
  using Table = CatalogueScene<GameSceneBase>;
  registerScene("ActivityDetailsScene",
                sceneOf<Plain>("ActivityDetailsScene", controllerOf<ActivityDetailsController>()));
  registerScene("AuthorizeScene", sceneOf<AuthorizeScene>("AuthorizeScene"));
  registerScene("BagScene", [](const Value& params) {
    // Stored on every creation of the bag scene and before it is built, so the bag's controller
    // can already read the flag.
    setValue(kDidEnterBag, true);
    return sceneOf<Plain>("BagScene", controllerOf<BagController>())(params);
  });
  registerScene("ChooseMjModeScene", sceneOf<Plain>("ChooseMjModeScene", controllerOf<ChooseMjModeController>()));
  registerScene("GameOnlineScene", sceneOf<Table>("GameOnlineScene", controllerOf<GameOnlineController>()));
  registerScene("GameSingleScene", sceneOf<Table>("GameSingleScene", controllerOf<GameSingleController>()));
  registerScene("GameTutorialScene", sceneOf<Table>("GameTutorialScene", controllerOf<GameTutorialController>()));
  registerScene("HomeScene", sceneOf<HomeScene>("HomeScene"));
  registerScene("LoginScene", sceneWithMusic<Plain>(
                                  "LoginScene", [] { return std::string(); }, controllerOf<LoginController>()));
  registerScene("MiniGameScene",
                sceneWithMusic<Plain>("MiniGameScene", miniGameMusic, controllerOf<MiniGameController>()));
  registerScene("RoomScene", sceneOf<Plain>("RoomScene", controllerOf<RoomController>()));
  registerScene("SearchScene", sceneOf<Plain>("SearchScene", controllerOf<SearchController>()));
  registerScene("StoreScene", sceneOf<Plain>("StoreScene", controllerOf<StoreController>()));
  registerScene("TestScene", sceneOf<TestScene>("TestScene"));
}

}  // namespace mj
