// The launch stage on a headless engine: logo, transition, app-update and hot-update screens, the
// start of the app stage with and without a server, the click handler, the mediator and the
// version layer.
#include <gtest/gtest.h>

#include "app/AppController.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/network/MessageSchemas.h"
#include "app/utils/AppToLaunch.h"
#include "app/utils/DelayScheduler.h"
#include "app/utils/LaunchMsgBus.h"
#include "app/utils/LaunchToApp.h"
#include "app/utils/UtilsTestSupport.h"
#include "engine/EngineFixture.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "fakes/FakeHttpServer.h"
#include "launch/LaunchApp.h"
#include "launch/LaunchConfig.h"
#include "launch/LaunchEvents.h"
#include "launch/LaunchMgr.h"
#include "launch/LaunchRegengUpdater.h"
#include "launch/LaunchTestSupport.h"
#include "launch/LaunchUpdateManager.h"
#include "launch/LaunchUserDefaultManager.h"
#include "launch/views/AppVersionRootLayer.h"
#include "launch/views/LaunchNodeExtensions.h"
#include "launch/views/LaunchViews.h"
#include "launch/views/Mediator.h"
#include "support/PeerWait.h"
#include "support/ScreenProbe.h"

namespace mj::launchtest {
namespace {

using engtest::kFrame;

// Boots the launch stage on the headless engine with a start-of-app callback that merely counts,
// so a test can tell whether, when and how often the app stage would have begun. Tests set their
// endpoints first, then call start(), then step peer_ until the phase or count they wait for shows
// up.
class LaunchAppTest : public engtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Endpoints and timings are reached through references to shared settings, so whatever a test
    // writes there would carry over to the next one. These copies are what TearDown puts back.
    savedEndpoints_ = launchEndpoints();
    savedTimings_ = launchTimings();
    // Nothing answers here unless a test points an endpoint at its server.
    launchEndpoints().LaunchVersionHttpUrl = "127.0.0.1:1";
    launchEndpoints().LaunchParamHttpUrl = "127.0.0.1:1";
    launchEndpoints().LaunchResHttpUrl = "127.0.0.1:1";
    launchEndpoints().LaunchLogHttpIp = "127.0.0.1";
    launchEndpoints().LaunchLogHttpPort = 1;
  }
  void TearDown() override {
    // The launch stage goes first, while the fixture its callbacks point into is still whole. The
    // shared manager, scheduler, settings and app-stage binding are then put back before the
    // engine itself is torn down.
    launch_.reset();
    gLaunchMgr().reset();
    setDelayScheduler(nullptr);
    launchEndpoints() = savedEndpoints_;
    launchTimings() = savedTimings_;
    bindAppStage({});
    // An installed resource update puts a folder under this test's temporary directory at the
    // front of the shared search paths. Left there, it would be searched in later tests too.
    eng::FileUtils::instance().resetSearchPaths();
    EngineTest::TearDown();
  }
  // The bridge reports app version 2.0.0 and the shipped resources are version 5 by default. An
  // answer with resVersion 5 therefore brings nothing new, while 6, or app 2.1.0, is an update.
  void start(std::int64_t shippedResVersion = 5) {
    LaunchStageOptions o;
    o.startApp = [this] { ++appStarts_; };
    o.writablePath = tempDir_.string() + "/";
    o.bridge.appVersion = [] { return std::string("2.0.0"); };
    o.bridge.platformName = [] { return std::string("desktop"); };
    o.bridge.channelId = [] { return std::int64_t{999}; };
    // Records the address and reports failure, as a platform that cannot install would. That sends
    // the app-update screen down its failure path.
    o.bridge.installApp = [this](std::string_view url) {
      installs_.emplace_back(url);
      return false;
    };
    o.shippedResVersion = shippedResVersion;
    launch_ = LaunchApp::create(std::move(o));
    launch_->run();
  }
  // The client's clock from now until the app stage starts (2000 frames at most).
  double secondsUntilAppStarts() {
    // Measured on the engine's clock, not the wall clock, so a slow machine does not stretch the
    // result. The elapsed time is returned even if the step limit runs out first, so the caller
    // has to check appStarts_ as well.
    const double from = headless().now();
    peer_.untilSteps([&] { return appStarts_ > 0; }, 2000);
    return headless().now() - from;
  }
  // Looks below the running scene, and gives null both when no scene runs and when no node has the
  // name.
  std::shared_ptr<eng::Node> find(const std::string& name) {
    eng::Scene* running = director().getRunningScene();
    return running ? findIn(*running, name) : nullptr;
  }
  // Depth first: a child is compared, then everything below it, before its next sibling. With
  // duplicate names the first in that order wins. The node passed in is not compared itself.
  static std::shared_ptr<eng::Node> findIn(eng::Node& node, const std::string& name) {
    for (const auto& c : node.getChildren()) {
      if (c->getName() == name) return c;
      if (auto below = findIn(*c, name)) return below;
    }
    return nullptr;
  }
  // The launch stage's screens as a player sees and touches them.
  testing::ScreenProbe screen() { return {headless(), tempDir_}; }

  LaunchEndpoints savedEndpoints_;
  LaunchTimings savedTimings_;
  std::shared_ptr<LaunchApp> launch_;
  int appStarts_ = 0;
  std::vector<std::string> installs_;
  // A frame with the shared HTTP service polled before it, so that loopback answers arrive.
  testing::PeerLoop peer_{[this] {
    // The short wait gives the server threads real time to answer, while the frame after it moves
    // the engine's clock. An answer delivered by the poll can thus take effect within the same
    // step.
    HttpService::shared().waitAndPoll(std::chrono::milliseconds(2));
    frames(1);
  }};
};

TEST_F(LaunchAppTest, NoServerReachableTheAppStageStartsWithinAFewSeconds) {
  start();
  EXPECT_EQ(launch_->phase(), LaunchApp::Phase::kLogo);
  ASSERT_NE(launch_->currentScene(), nullptr);
  EXPECT_NE(findIn(*launch_->currentScene(), "logo"), nullptr);
  const double seconds = secondsUntilAppStarts();
  EXPECT_EQ(appStarts_, 1);
  EXPECT_TRUE(launch_->isAppStarted());
  // The logo's time and the wait for the version answer may run one after the other at worst; the
  // half second is slack for frame steps.
  EXPECT_LE(seconds, launchTimings().logoDuration + launchTimings().versionWait + 0.5);
  // Keeps running well past the start, so that a late failure or timeout of the version check
  // would show up as a second start.
  frames(600);
  EXPECT_EQ(appStarts_, 1);  // once
}

TEST_F(LaunchAppTest, ASilentServerGetsTheTransitionScreenThenTheAppStartsWithoutAnAnswer) {
  LaunchServiceServer server;
  server.holdAnswers();
  launchEndpoints().LaunchVersionHttpUrl = server.host();
  start();
  ASSERT_TRUE(peer_.untilSteps([&] { return launch_->phase() == LaunchApp::Phase::kTransition; }, 200));
  auto tip = std::dynamic_pointer_cast<eng::Label>(find("tipLabel"));
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->getString(), kLaunchCheckingText);
  EXPECT_EQ(appStarts_, 0);
  // The cast drops a part frame, so two frames are added to get past the deadline. With a wait of
  // 1 s and frames of 1/60 s, for example, this runs 60 + 2 = 62 frames.
  frames(static_cast<int>(launchTimings().versionWait / kFrame) + 2);
  EXPECT_EQ(appStarts_, 1);
  // The answer is let go only after the start has been checked, so the start cannot have been
  // caused by it.
  server.release();
}

TEST_F(LaunchAppTest, AnAnswerWithoutUpdatesStartsTheAppWhenTheLogoIsOver) {
  LaunchServiceServer server;
  // Both versions equal what start() reports, 2.0.0 and 5, so the answer arrives but offers no
  // update.
  server.setVersionAnswer(R"({"code":200,"params":{"appVersion":"2.0.0","resVersion":5}})");
  launchEndpoints().LaunchVersionHttpUrl = server.host();
  start();
  ASSERT_TRUE(peer_.untilSteps([&] { return gLaunchMgr().getUpdateManager().lastAnswer().has_value(); }, 50));
  EXPECT_EQ(appStarts_, 0);  // the logo still shows
  const double seconds = secondsUntilAppStarts();
  EXPECT_EQ(appStarts_, 1);
  // The clock was read after the answer had come, with part of the logo already shown. The bound
  // leaves out versionWait: once an answer is there, nothing but the logo may hold the app back.
  EXPECT_LE(seconds, launchTimings().logoDuration + 0.1);
  const auto seen = server.seen();
  ASSERT_FALSE(seen.empty());
  // The request carries what the bridge returned, with the numeric channel id 999 sent as text.
  EXPECT_EQ(seen[0].params.find("appVer")->second, "2.0.0");
  EXPECT_EQ(seen[0].params.find("channel")->second, "999");
}

TEST_F(LaunchAppTest, AnAppUpdateShowsItsScreenAndLaterGoesOnUnlessForced) {
  LaunchServiceServer server;
  server.setVersionAnswer(
      R"({"code":200,"params":{"appVersion":"2.1.0","appUrl":"https://dl.example/m.apk","appDesc":"更好玩"}})");
  launchEndpoints().LaunchVersionHttpUrl = server.host();
  start();
  ASSERT_TRUE(peer_.untilSteps([&] { return launch_->phase() == LaunchApp::Phase::kAppUpdate; }, 400));
  auto update = find("updateButton");
  auto later = find("laterButton");
  ASSERT_NE(update, nullptr);
  ASSERT_NE(later, nullptr);
  ASSERT_TRUE(screen().tap(*update));
  screen().wait(1.0 / 3.0);  // the screen answers the touch
  // Comparing the whole list also proves that one tap asked for one install.
  ASSERT_EQ(installs_, std::vector<std::string>{"https://dl.example/m.apk"});
  // The desktop cannot install: the screen says so and stays.
  auto status = std::dynamic_pointer_cast<eng::Label>(find("statusLabel"));
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->getString(), kLaunchInstallFailedText);
  EXPECT_EQ(appStarts_, 0);
  ASSERT_TRUE(screen().tap(*later));
  screen().wait(1.0 / 3.0);  // the screen answers the touch
  EXPECT_EQ(appStarts_, 1);
  // Choosing later on this screen does not use up the alert. It stays pending, so the version
  // layer can still offer the update in the app stage.
  EXPECT_TRUE(gLaunchMgr().getUpdateManager().hasPendingAppAlert());
}

TEST_F(LaunchAppTest, AForcedAppUpdateOffersNoWayPast) {
  LaunchServiceServer server;
  server.setVersionAnswer(
      R"({"code":200,"params":{"appVersion":"2.1.0","appUrl":"https://dl.example/m.apk","appForce":true}})");
  launchEndpoints().LaunchVersionHttpUrl = server.host();
  start();
  ASSERT_TRUE(peer_.untilSteps([&] { return launch_->phase() == LaunchApp::Phase::kAppUpdate; }, 400));
  EXPECT_NE(find("updateButton"), nullptr);
  EXPECT_EQ(find("laterButton"), nullptr);
  // Calls the handler directly, since there is no button to tap. A forced update has to hold in
  // the handler too, not just through the missing button.
  launch_->onAppUpdateLater();
  frames(600);
  EXPECT_EQ(appStarts_, 0);
}

// Adds two servers to the fixture: one answers the version check, the other hands out the files of
// resource version 6.
class LaunchHotUpdateTest : public LaunchAppTest {
 protected:
  // Call it before start(), which begins the version check. The file list is built from set_ at
  // this moment, so later changes to set_ do not reach the server.
  void serve(const std::string& answer) {
    versions_.setVersionAnswer(answer);
    launchEndpoints().LaunchVersionHttpUrl = versions_.host();
    launchEndpoints().LaunchResHttpUrl = "127.0.0.1:" + std::to_string(resources_.port());
    // The configured resource server's folder of version 6 of app 2.0.0.
    resources_.setFile("flist.zip", set_.flist());
    // Stores the true bytes under each name. A test that wants a damaged file must overwrite it
    // after serve(), or this loop would put the good one back.
    for (const auto& [name, bytes] : set_.files) resources_.setFile(name, bytes);
  }
  LaunchServiceServer versions_;
  // Serves GET /file/<name>; the launcher's resource URLs are ".../regeng/<app>/<res>/<name>",
  // so a small route maps them.
  struct ResourceServer {
    ResourceServer() {
      server.set_keep_alive_max_count(1);
      // The group takes in slashes, so a request ending in /6/res/texture/launch_probe.txt looks
      // up "res/texture/launch_probe.txt". Another app or resource version does not match the
      // route.
      server.Get(R"(/regeng/2\.0\.0/6/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
        // Requests are handled on the server's threads while the test may be calling setFile, so
        // both sides take the lock around the map.
        std::lock_guard lock(mutex);
        auto it = files.find(req.matches[1]);
        if (it == files.end()) {
          res.status = 404;
          return;
        }
        res.set_content(it->second, "application/octet-stream");
      });
      // Binding comes before the thread starts, so the port is known as soon as the constructor
      // returns and serve() can build the address from it.
      portNumber = server.bind_to_any_port("127.0.0.1");
      thread = std::thread([this] { server.listen_after_bind(); });
      // Waits for the listener to run, giving up after 5000 sleeps of 1 ms.
      for (int i = 0; i < 5000 && !server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ResourceServer() {
      // Stopping makes listen_after_bind return so that the join can finish. The thread must be
      // joined before the members go, as it uses the server and destroying a joinable std::thread
      // ends the process.
      server.stop();
      if (thread.joinable()) thread.join();
    }
    void setFile(const std::string& name, std::string bytes) {
      std::lock_guard lock(mutex);
      files[name] = std::move(bytes);
    }
    int port() const { return portNumber; }
    httplib::Server server;
    std::thread thread;
    int portNumber = 0;
    std::mutex mutex;
    std::map<std::string, std::string> files;
  } resources_;
  // Version 6 is one above the shipped 5. The first file lies under res/, the folder that an
  // installed update adds to the search paths.
  ResourceSet set_{"2.0.0", 6, {{"res/texture/launch_probe.txt", "from the update"}, {"b.txt", "bb"}}};
};

TEST_F(LaunchHotUpdateTest, AForcedResourceUpdateInstallsBeforeTheAppStageAndGoesInFront) {
  serve(R"({"code":200,"params":{"resVersion":6,"resForce":true}})");
  start();
  ASSERT_TRUE(peer_.untilSteps([&] { return launch_->phase() == LaunchApp::Phase::kHotUpdate; }, 400));
  EXPECT_NE(find("progressBar"), nullptr);
  ASSERT_TRUE(peer_.untilSteps([&] { return appStarts_ > 0; }, 2000));
  EXPECT_EQ(kResVersion(), 6);
  EXPECT_TRUE(gLaunchMgr().getRegengManager().isInstalled());
  const std::string regeng = tempDir_.string() + "/regeng/";
  // With regeng/res/ in front, the lookup of "texture/launch_probe.txt" below resolves to the
  // update's "res/texture/launch_probe.txt".
  EXPECT_EQ(eng::FileUtils::instance().getSearchPaths().front(), regeng + "res/");
  EXPECT_EQ(eng::FileUtils::instance().getStringFromFile("texture/launch_probe.txt"), "from the update");
}

TEST_F(LaunchHotUpdateTest, AFailedForcedUpdateStartsTheAppWithTheResourcesAsTheyWere) {
  set_.files[1].second = "bb";
  serve(R"({"code":200,"params":{"resVersion":6,"resForce":true}})");
  // The file list was made from "bb", and "XX" is also two bytes long, so a size check alone would
  // let it through.
  resources_.setFile("b.txt", "XX");  // same size, wrong digest
  start();
  ASSERT_TRUE(peer_.untilSteps([&] { return appStarts_ > 0; }, 2000));
  EXPECT_EQ(kResVersion(), 5);
  EXPECT_FALSE(gLaunchMgr().getRegengManager().isInstalled());
  EXPECT_NE(eng::FileUtils::instance().getSearchPaths().front(), tempDir_.string() + "/regeng/res/");
}

TEST_F(LaunchHotUpdateTest, AnUpdateThatIsNotForcedDownloadsInTheBackgroundForTheNextStart) {
  serve(R"({"code":200,"params":{"resVersion":6}})");
  start();
  ASSERT_TRUE(peer_.untilSteps([&] { return appStarts_ > 0; }, 400));
  auto updater = gLaunchMgr().getRegengUpdater();
  ASSERT_NE(updater, nullptr);
  ASSERT_TRUE(peer_.untilSteps([&] { return !updater->isRunning(); }, 2000));
  // No longer running could also mean that the download failed, so the state is checked as well.
  EXPECT_EQ(updater->state(), LaunchRegengUpdater::State::kDone);
  // Not in use during this run.
  EXPECT_EQ(kResVersion(), 5);
  EXPECT_TRUE(fs::exists(tempDir_ / "regeng_download/RegengInfo.txt"));
  // The next boot takes it.
  bootLaunchStage([this] {
    LaunchStageOptions o;
    o.writablePath = tempDir_.string() + "/";
    o.bridge.appVersion = [] { return std::string("2.0.0"); };
    o.shippedResVersion = 5;
    return o;
  }());
  EXPECT_EQ(kResVersion(), 6);
}

TEST_F(LaunchAppTest, TheHotUpdateDebugLayerShowsOnlyWhenTheLauncherStoreAsksForIt) {
  start();
  EXPECT_EQ(findIn(*createTransitionScene(), "regengDebugLayer"), nullptr);
  // The setting is read as a scene is built: the transition scene made before this line has no
  // layer, the one made after it does.
  gLaunchMgr().getUserDefaultManager().setValueForKey(kDebugIsShowRegengDebugInfo, true);
  for (const auto& scene : {createLogoScene(), createTransitionScene(), createHotUpdateScene()}) {
    auto layer = findIn(*scene, "regengDebugLayer");
    ASSERT_NE(layer, nullptr);
    auto label = std::dynamic_pointer_cast<eng::Label>(layer->getChildren().front());
    ASSERT_NE(label, nullptr);
    EXPECT_NE(label->getString().find("资源号: 5"), std::string::npos) << label->getString();
    EXPECT_NE(label->getString().find(tempDir_.string() + "/regeng/"), std::string::npos);
  }
}

// ---- the click handler

TEST_F(LaunchAppTest, ClickHandlerGrowsOnPressClicksAfterReleaseAndIgnoresADoubleTap) {
  auto button = eng::Sprite::create();
  button->setContentSize({100, 50});
  button->setAnchorPoint({0.5f, 0.5f});
  // Centred here, the 100 by 50 button covers x 250 to 350 and y 275 to 325, which puts the later
  // points (600, 600) and (20, 20) outside it.
  button->setPosition(300, 300);
  scene().addChild(button);
  int clicks = 0, began = 0, cancelled = 0;
  ClickHandlers h;
  h.onClick = [&] { ++clicks; };
  h.onBegan = [&] { ++began; };
  h.onCancelled = [&] { ++cancelled; };
  setClickHandler(*button, h);

  headless().touchBegan({300, 300});
  frames(10);
  EXPECT_FLOAT_EQ(button->getScale(), kClickPressedScale);
  EXPECT_EQ(began, 1);
  headless().touchEnded({300, 300});
  frames(1);
  // One frame after the release the button is still shrinking back, and the click waits for that
  // to end.
  EXPECT_EQ(clicks, 0);  // after the shrink
  frames(8);
  EXPECT_EQ(clicks, 1);
  EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
  headless().tap({300, 300});  // within 0.2 s of the click
  frames(10);
  EXPECT_EQ(clicks, 1);
  frames(10);
  headless().tap({300, 300});
  frames(10);
  EXPECT_EQ(clicks, 2);

  frames(20);
  headless().touchBegan({300, 300});
  headless().touchEnded({600, 600});  // released elsewhere
  frames(20);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(cancelled, 1);
  EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
  headless().tap({20, 20});  // outside: not even a press
  frames(20);
  // The three presses are the first tap, the one after the pause and the one released elsewhere.
  // The quick second tap would have made it four, so it was turned away before onBegan.
  EXPECT_EQ(began, 3);
}

TEST_F(LaunchAppTest, ClickHandlerWithoutScaleClicksAtOnce) {
  auto button = eng::Sprite::create();
  button->setContentSize({100, 50});
  button->setPosition(100, 100);
  scene().addChild(button);
  int clicks = 0;
  ClickHandlers h;
  h.onClick = [&] { ++clicks; };
  h.noScale = true;
  setClickHandler(*button, h);
  headless().touchBegan({150, 120});
  frames(5);
  EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
  headless().touchEnded({150, 120});
  // No frame runs between the release and this check, so without scaling the click happens inside
  // the touch call itself.
  EXPECT_EQ(clicks, 1);
}

TEST_F(LaunchAppTest, MediatorForgetsItsComponentWhenTheNodeIsCleanedUp) {
  struct Counting : launch::Mediator {
    int cleanups = 0;
    void onCleanup() override {
      ++cleanups;
      // Passes on to the base so that its own cleanup still runs; the test then expects the
      // component to be gone.
      launch::Mediator::onCleanup();
    }
  };
  auto layout = eng::Node::create();
  auto child = eng::Node::create();
  child->setName("okButton");
  layout->addChild(child);
  scene().addChild(layout);
  auto mediator = launch::Mediator::create<Counting>(layout);
  EXPECT_EQ(mediator->findViewByName("okButton"), child);
  mediator->setVisible(false);
  EXPECT_FALSE(layout->isVisible());
  EXPECT_FALSE(mediator->isVisible());
  // Once the parent and the test let go, this shows whether the mediator still keeps the node
  // alive.
  std::weak_ptr<eng::Node> weak = layout;
  layout->removeFromParent();
  layout.reset();
  EXPECT_EQ(mediator->cleanups, 1);
  EXPECT_EQ(mediator->getComponent(), nullptr);
  frames(2);
  EXPECT_TRUE(weak.expired());
}

// ---- the version layer in the app stage

struct ToastController : AppController, LaunchSeamController {
  bool inPlay = false;
  std::vector<std::string> toasts;
  // Stands in for a hand being played: while it is true, the version layer must toast instead of
  // opening its dialog.
  bool isTableInPlay() const override { return inPlay; }
  void showLaunchToast(std::string_view text) override { toasts.emplace_back(text); }
};

TEST_F(LaunchAppTest, VersionLayerSaysWhenNothingIsNewAndHoldsItsDialogWhileAHandIsPlayed) {
  start();
  ASSERT_GT(secondsUntilAppStarts(), 0.0);
  // The app stage's scene (the test's own).
  director().replaceScene(scene_);
  frames(2);
  auto controller = std::make_shared<ToastController>();
  // The bound function shares ownership of the controller, which therefore lives until the binding
  // is cleared at the end of the test.
  bindAppStage([controller] { return std::static_pointer_cast<AppController>(controller); });
  auto progressRoot = eng::Node::create();
  scene().addChild(progressRoot, 90);
  auto layer = AppVersionRootLayer::create({progressRoot});
  scene().addChild(layer, 110);
  frames(2);

  // Code 200 with both updates empty means the check worked and found nothing. The message goes
  // straight onto the bus, and the toast is expected at once, with no frame in between.
  VersionAnswer none{200, false, std::nullopt, std::nullopt};
  sendLaunchMsg(kLaunchResponseCheckUpdateEvent, none.toValue());
  ASSERT_EQ(controller->toasts.size(), 1u);
  EXPECT_EQ(controller->toasts[0], kVersionNoUpdateText);
  // Any failed check is represented here by code 0, which gets its own text instead of the one for
  // no update.
  VersionAnswer failed{0, false, std::nullopt, std::nullopt};
  sendLaunchMsg(kLaunchResponseCheckUpdateEvent, failed.toValue());
  EXPECT_EQ(controller->toasts.back(), kVersionCheckFailedText);
  VersionAnswer autoNone{200, true, std::nullopt, std::nullopt};
  sendLaunchMsg(kLaunchResponseCheckUpdateEvent, autoNone.toValue());
  EXPECT_EQ(controller->toasts.size(), 2u);  // an automatic check keeps quiet

  // A new app version while a hand is played: a toast, the dialog waits.
  controller->inPlay = true;
  // The layer reads the details from the update manager's latest answer.
  LaunchServiceServer server;
  server.setVersionAnswer(R"({"code":200,"params":{"appVersion":"2.1.0","appUrl":"https://dl.example/m.apk"}})");
  launchEndpoints().LaunchVersionHttpUrl = server.host();
  AppToLaunch::checkUpdate(true);
  // Two toasts came from the messages above, so the third is the one for this answer.
  ASSERT_TRUE(peer_.untilSteps([&] { return controller->toasts.size() == 3; }, 400));
  EXPECT_EQ(controller->toasts.back(), kVersionUpdateLaterText);
  EXPECT_FALSE(layer->isShowingAlert());
  AppToLaunch::autoShowUpdateAlert();  // still in play: nothing
  EXPECT_FALSE(layer->isShowingAlert());
  controller->inPlay = false;
  // The same call did nothing two lines earlier; now that the hand is over it opens the dialog
  // that was held back.
  AppToLaunch::autoShowUpdateAlert();
  ASSERT_TRUE(layer->isShowingAlert());
  auto later = findIn(*layer->alert(), "laterButton");
  ASSERT_NE(later, nullptr);
  ASSERT_TRUE(screen().tap(*later));
  screen().wait(1.0 / 3.0);  // the screen answers the touch
  frames(2);
  EXPECT_FALSE(layer->isShowingAlert());
  // Here later does clear the pending alert, unlike the same choice on the launch stage's screen,
  // so the dialog will not come up again for this answer.
  EXPECT_FALSE(gLaunchMgr().getUpdateManager().hasPendingAppAlert());
  bindAppStage({});
}

}  // namespace
}  // namespace mj::launchtest
