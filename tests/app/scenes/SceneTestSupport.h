/*
 * Builds a service table from lambdas that capture the running test, so most fakes read or write
 * one of its members. SetUp registers the scenes, resets the state that outlives a test and
 * installs the table; TearDown replaces it with an empty one. enter() makes a scene, hands it to
 * the director and reports it as shown, and probe() pushes a dialog onto its controller. Tests
 * write the input members before the step that reads them and inspect the recording members
 * afterwards. Scene requests are only recorded, so a requested scene appears only if the test
 * enters it.
 */
#pragma once
// A headless engine with the scene framework's services replaced by recording fakes: a fixed
// server and device clock, switches by key, a login state the test sets, recorded scene
// requests, music, statistics and sprite sheets. Scenes are entered by name through the
// registry, as the application's scene entry does.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../uikit/UiKitTestSupport.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/SceneServices.h"
#include "app/controllers/protocals/BaseProtocals.h"
#include "app/scenes/SceneBase.h"
#include "app/scenes/SceneRegistry.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/GuideRootLayer.h"
#include "app/scenes/root/LoadingRootLayer.h"
#include "app/scenes/root/SceneRootLayer.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/uikit/ToastNode.h"
#include "app/utils/MsgBus.h"
#include "app/views/test/TestRootLayer.h"
#include "engine/nodes/Label.h"

namespace mj::scenetest {

// One call of the enterScene fake. The name is copied into a string because the service receives
// only a view of it.
struct SceneRequestRecord {
  std::string name;
  Value params;
  bool instant = false;
};

// A dialog of its own class, with an id, that records how it was closed.
class ProbeDialog : public AlertLayerBase {
 public:
  // Without a value the dialog has no id, which is what probe() passes by default.
  explicit ProbeDialog(std::optional<std::int64_t> id) { setId(id); }
  const char* getDescription() const override { return "ProbeDialog"; }
  void init() override {
    AlertLayerBase::init();
    addBlockLayer();
  }
  // Counts requests to close, not completed closings: with keepOpen set, two calls give closes ==
  // 2 while the dialog stays up.
  void close() override {
    ++closes;
    if (!keepOpen) AlertLayerBase::close();
  }
  int closes = 0;
  bool keepOpen = false;
};

// A controller that counts its back actions.
class ProbeController : public ControllerBase {
 public:
  using ControllerBase::ControllerBase;
  std::string getClassName() const override { return "ProbeController"; }
  // Does not call the base, so a back action changes nothing but the count, and a test can press
  // again on the same scene.
  void backOnClicked() override { ++backs; }
  int backs = 0;
};

class SceneTest : public uitest::UiKitTest {
 protected:
  void SetUp() override {
    UiKitTest::SetUp();
    registerAppScenes();
    // Wires by hand what a scene needs: the controller is both a child, so that it lives in the
    // node tree, and the scene's registered controller.
    registerScene("ProbeScene", [](const Value& params) {
      MadeScene made;
      auto scene = std::make_shared<SceneBase>("ProbeScene");
      made.scene = scene;
      made.controller = ControllerBase::create<ProbeController>(params);
      scene->addChild(std::static_pointer_cast<ControllerBase>(made.controller));
      scene->setController(std::static_pointer_cast<ControllerBase>(made.controller));
      return made;
    });
    // These values are reached through functions returning references and survive from test to
    // test. A construction moment left by an earlier home scene, for instance, could add a
    // duration report to the next test.
    sceneHistory().clear();
    kRestoreLoading() = false;
    firstMarqueeOfRun() = true;
    HomeScene::constructedAt().reset();
    setSceneServices(fakes());
  }

  void TearDown() override {
    // The installed lambdas hold a pointer to this fixture, so they have to be gone before it is
    // destroyed.
    setSceneServices({});
    sceneHistory().clear();
    UiKitTest::TearDown();
  }

  SceneServices fakes() {
    SceneServices s;
    // Reads the member on each call, so a test that adds 1 to server_ moves the clock at once
    // without installing the services again.
    s.serverSeconds = [this] { return server_; };
    s.deviceSeconds = [this] { return device_; };
    s.isRelease = [this] { return release_; };
    s.isAndroid = [] { return false; };
    s.onlineSwitch = [this](std::string_view key) {
      // Uses find, so asking for an unknown key answers false without adding it to the map.
      auto it = switches_.find(std::string(key));
      return it != switches_.end() ? it->second : false;
    };
    s.appVersion = [] { return std::string("2.3.1"); };
    s.resVersion = [] { return std::string("7"); };
    s.onlineText = [](std::string_view key) {
      return key == "serviceCall"     ? std::string("400-800")
             : key == "authorizeName" ? std::string("微信")
                                      : std::string();
    };
    s.playerUid = [this] { return uid_; };
    // Answers true as if the scene had been entered, while the current scene stays where it is.
    s.enterScene = [this](std::string_view name, const Value& params, bool instant) {
      requests_.push_back({std::string(name), params, instant});
      return true;
    };
    s.checkIsSameDay = [this] { ++dayChecks_; };
    s.playBackgroundMusic = [this](const std::string& music) { music_.push_back(music); };
    s.audioFileSuffix = [] { return std::string("mp3"); };
    // The second argument is dropped; the label already carries the scene and its seconds, as in
    // StoreScene;75.
    s.reportSceneDuration = [this](std::string_view label, std::int64_t) { durations_.emplace_back(label); };
    s.autoShowUpdateAlert = [] {};
    s.checkUpdate = [this](bool) { ++updateChecks_; };
    s.loadAtlas = [this](const std::string& p) { loaded_.push_back(p); };
    s.unloadAtlas = [this](const std::string& p) { unloaded_.push_back(p); };
    // rfind with position 0 is a test for a prefix: missing/y.plist gives an empty path, which
    // stands for a file not found, and texture/x.plist gives /res/texture/x.plist.
    s.fullPath = [](const std::string& p) { return p.rfind("missing", 0) == 0 ? std::string() : "/res/" + p; };
    s.playerProfile = [] { return std::optional<ProfileRecord>(); };
    s.isLogin = [this] { return isLogin_; };
    s.isLogining = [this] { return isLogining_; };
    // The call is counted whatever the answer, so a test can tell a login that was refused from
    // one that was never tried.
    s.loginAgain = [this](bool) {
      ++loginAgains_;
      return loginAgainStarts_;
    };
    s.autoLoginAgain = [this] { return autoLogin_; };
    s.initReconnect = [this] { ++initReconnects_; };
    s.closeConnect = [this] { ++closes_; };
    s.setMaxReconnectCount = [this](int n) { maxReconnect_ = n; };
    s.getMaxReconnectCount = [this] { return maxReconnect_; };
    s.getReconnectCount = [this] { return reconnectCount_; };
    s.networkStatus = [this] { return networkStatus_; };
    s.platformLoginGateClosed = [this] { return gateClosed_; };
    s.lastLoginErrorText = [this] { return lastLoginError_; };
    s.reportNetworkError = [this](std::string_view r) { netErrors_.emplace_back(r); };
    s.reportGuideShowed = [this](std::int64_t id) { guideShown_.push_back(id); };
    s.reportRankmatchAlertClicked = [this](std::string_view w) { rankmatchClicks_.emplace_back(w); };
    // Calls through the member, so a test may swap validStep_ after the services are installed.
    // The default accepts every step.
    s.isValidCurGuideStep = [this](std::int64_t line, std::int64_t id) { return validStep_(line, id); };
    s.isGuideMainLineFinished = [this] { return mainLineFinished_; };
    s.saveGuideStepState = [this](std::int64_t line, std::int64_t id, bool done) {
      // The flag is stored as 1 or 0 to fit the array of three integers: line, id, done.
      savedSteps_.push_back({line, id, done ? 1 : 0});
    };
    // Ids up to tutorialHints_ have an entry and later ones give an empty Value. With 3, ids 1 to
    // 3 answer and 4 does not; the default of 0 leaves ids from 1 up without any.
    s.tutorialGuideInfo = [this](std::int64_t id) { return id <= tutorialHints_ ? Value::map({{"id", id}}) : Value(); };
    s.shareScreen = [this](bool link) { shares_.push_back(link); };
    s.rankmatchRuleText = [] { return std::string("每周一开赛"); };
    s.oldLevel = [this] { return oldLevel_; };
    s.newLevel = [this] { return newLevel_; };
    // Makes both levels equal, so a rise counts as shown: old 3 and new 4 become 4 and 4.
    s.didShowLevelUp = [this] { oldLevel_ = newLevel_; };
    return s;
  }

  // Enters `name` as the application's scene entry does and lets it finish entering.
  template <class C = ControllerBase>
  std::shared_ptr<C> enter(const std::string& name, const Value& params = Value()) {
    MadeScene made = createScene(name, params);
    director().replaceScene(made.scene);
    // The scene has to finish entering before didShowScene, which records it in the history.
    settle();
    if (made.controller) made.controller->didShowScene(name);
    current_ = made.scene;
    // Null when the scene has no controller or its class is not C, so a test that names a class
    // should check the result first.
    return std::dynamic_pointer_cast<C>(made.controller);
  }

  // Returns the dialog even when the root layer refuses it; the caller can tell by its missing
  // parent.
  std::shared_ptr<ProbeDialog> probe(ControllerBase& controller, std::optional<std::int64_t> id = std::nullopt) {
    auto dialog = makeView<ProbeDialog>(id);
    controller.getAlertRootLayer()->pushAlertLayer(dialog);
    return dialog;
  }

  // The texts of the toasts on screen, oldest first.
  static std::vector<std::string> toastTexts(const ControllerBase& controller) {
    std::vector<std::string> texts;
    for (const auto& child : controller.getToastRootLayer()->getStackNode()->getChildren()) {
      // Children of the stack that are not toasts are passed over.
      if (auto toast = std::dynamic_pointer_cast<ToastNode>(child)) texts.push_back(toast->getLabel()->getString());
    }
    return texts;
  }

  void pressBack() { headless().pressKey(eng::KeyCode::Back); }

  // The screens' sprite sheets really load (the fixture otherwise only records them), for
  // screenshots checked by pixels.
  void useRealArt() {
    // Starts from a copy of the installed table, so the other fakes stay in place. Call it before
    // entering a scene whose sheets should load; from then on loaded_ and unloaded_ record
    // nothing.
    SceneServices services = sceneServices();
    const SceneServices real = defaultSceneServices();
    services.loadAtlas = real.loadAtlas;
    services.unloadAtlas = real.unloadAtlas;
    services.fullPath = real.fullPath;
    setSceneServices(std::move(services));
  }

  std::int64_t server_ = 1700000000;
  std::int64_t device_ = 1000;
  bool release_ = false;
  // Switches that are on unless a test turns them off; a key not listed here reads as off.
  std::map<std::string, bool> switches_{{"singleOpen", true}, {"marqueeOpen", true}, {"guideOpen", true}};
  std::vector<SceneRequestRecord> requests_;
  int dayChecks_ = 0;
  std::vector<std::string> music_;
  std::vector<std::string> durations_;
  int updateChecks_ = 0;
  std::vector<std::string> loaded_;
  std::vector<std::string> unloaded_;
  bool isLogin_ = false;
  bool isLogining_ = false;
  int loginAgains_ = 0;
  bool loginAgainStarts_ = false;
  SceneServices::AutoLogin autoLogin_{};
  int initReconnects_ = 0;
  int closes_ = 0;
  int maxReconnect_ = 0;
  int reconnectCount_ = 0;
  int networkStatus_ = 1;
  bool gateClosed_ = false;
  std::optional<std::string> lastLoginError_;
  std::vector<std::string> netErrors_;
  std::vector<std::int64_t> guideShown_;
  std::vector<std::string> rankmatchClicks_;
  std::function<bool(std::int64_t, std::int64_t)> validStep_ = [](std::int64_t, std::int64_t) { return true; };
  bool mainLineFinished_ = false;
  std::vector<std::array<std::int64_t, 3>> savedSteps_;
  std::int64_t tutorialHints_ = 0;
  std::vector<bool> shares_;
  std::optional<std::int64_t> oldLevel_;
  std::optional<std::int64_t> newLevel_;
  std::optional<std::string> uid_;
  // Shares ownership of the scene entered last, so its children can be examined after enter()
  // returns.
  std::shared_ptr<eng::Scene> current_;
};

}  // namespace mj::scenetest
