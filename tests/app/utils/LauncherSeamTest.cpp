// The two tables between the launch stage and the app stage.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ParamsTestSupport.h"
#include "app/GameApp.h"
#include "app/utils/AppToLaunch.h"
#include "app/utils/LaunchMsgBus.h"
#include "app/utils/LaunchToApp.h"

namespace mj {
namespace {

// Implements no LaunchSeamController, so it stands for a screen that has neither a table nor a
// toast layer to offer.
struct PlainController : AppController {};

// A controller of a screen with a table (a game controller) and a toast layer.
struct TableController : AppController, LaunchSeamController {
  bool playing = false;
  std::vector<std::string> toasts;
  bool isTableInPlay() const override { return playing; }
  void showLaunchToast(std::string_view text) override { toasts.emplace_back(text); }
};

// Sets both ends up for each test: the app stage's table is bound to the application object, and
// launchListener counts the alert events posted on the launcher's bus. No application object
// exists until a test calls startApp, so the case without one can be tested too.
class LauncherSeamTest : public ::testing::Test {
 protected:
  struct LaunchListener : MsgListener {
    int alerts = 0;
  };

  void SetUp() override {
    bindAppStageToApplicationObject();
    regLaunchMsg(
        launchListener, [this](const MsgEvent&) { ++launchListener.alerts; }, kLaunchAutoShowAlertEvent);
  }
  // Binding null takes the app stage's table away again, so that the binding made in SetUp does
  // not carry over into the next test.
  void TearDown() override { bindAppStage(nullptr); }

  // The application object with `controller` current (none when null).
  void startApp(const std::shared_ptr<AppController>& controller) {
    app_ = std::make_unique<GameApp>(GameAppHooks{});
    if (controller) app_->setController(controller);
  }

  std::unique_ptr<GameApp> app_;
  LaunchListener launchListener;
};

TEST_F(LauncherSeamTest, UpdateDialogsWaitWhileAHandIsPlayed) {
  struct Case {
    const char* name;
    bool app;
    // The number picks the branch that builds the controller; `playing` is read for 2 alone.
    int controller;  // 0 none, 1 without a table, 2 with a table
    bool playing;
    bool shouldShow;
  };
  const Case cases[] = {
      {"no application object", false, 0, false, true},
      {"no current controller", true, 0, false, true},
      {"home screen", true, 1, false, true},
      {"hand in play", true, 2, true, false},
      {"hand ended", true, 2, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the application of the previous row first. Without this the row with no application
    // object would still find the old one if the rows were reordered.
    app_.reset();
    std::shared_ptr<AppController> controller;
    if (c.controller == 1) controller = std::make_shared<PlainController>();
    if (c.controller == 2) {
      auto table = std::make_shared<TableController>();
      table->playing = c.playing;
      controller = table;
    }
    if (c.app) startApp(controller);
    EXPECT_EQ(LaunchToApp::shouldAutoShowUpdateAlert(), c.shouldShow);

    // The app's own request posts on the launcher's bus only with a controller and no hand.
    launchListener.alerts = 0;
    AppToLaunch::autoShowUpdateAlert();
    // The two answers differ when no controller is current: the first two rows allow the alert but
    // expect no post. "home screen" and "hand ended" expect one event, "hand in play" none.
    EXPECT_EQ(launchListener.alerts, c.controller != 0 && c.shouldShow ? 1 : 0);
  }
}

TEST_F(LauncherSeamTest, ToastsReachTheCurrentControllersToastLayerOnly) {
  LaunchToApp::showToast("before the app");  // nothing to show it on
  auto table = std::make_shared<TableController>();
  startApp(table);
  LaunchToApp::showToast("下载中 50%");
  EXPECT_EQ(table->toasts, std::vector<std::string>{"下载中 50%"});
  auto plain = std::make_shared<PlainController>();
  app_->setController(plain);
  LaunchToApp::showToast("dropped");
  // The local shared_ptr keeps the replaced table controller alive, so its list can still be read.
  // It holds the one earlier toast, which shows that "dropped" did not go to the former
  // controller.
  EXPECT_EQ(table->toasts.size(), 1u);
}

// Parameters are handed over when the launch stage has both a time not below the asked one and a
// value that is present. With 20 asked, times 20 and 21 give them and 19 does not. Time 0 counts
// as a real time, unlike nullopt.
TEST_F(LauncherSeamTest, TheLaunchStagesParametersByTime) {
  testing::FakeLaunchStage launch;
  struct Case {
    std::optional<std::int64_t> launchTime;
    Value params;
    std::int64_t asked;
    bool given;
  };
  const Value params = Value::map({{"payOpen", Value::map({{"0", "0"}})}});
  const Case cases[] = {
      {20, params, 20, true},   // the same time
      {21, params, 20, true},   // newer
      {19, params, 20, false},  // older
      {std::nullopt, params, 0, false},
      {20, Value(), 0, false},  // answered "nothing changed": no parameters
      {0, params, 0, true},
  };
  for (const Case& c : cases) {
    launch.paramTime = c.launchTime;
    launch.params = c.params;
    const auto got = AppToLaunch::getOnlineParam(c.asked);
    ASSERT_EQ(got.has_value(), c.given) << c.asked;
    if (got) {
      // Each row marked as given has a launchTime, so the optional holds a value whenever this
      // line is reached.
      EXPECT_EQ(got->time, *c.launchTime);
      EXPECT_EQ(got->params, params);
    }
  }
}

TEST_F(LauncherSeamTest, StoreWritesAndVersionChecksReachTheLaunchStage) {
  // Unbound: nothing happens and nothing is answered.
  AppToLaunch::setValueForKey("kLuanchUid", 5);
  AppToLaunch::checkUpdate(true);
  EXPECT_TRUE(AppToLaunch::getValueForKey("kLuanchUid").isAbsent());

  testing::FakeLaunchStage launch;
  std::vector<bool> checks;
  // Starts from the hooks bound at this point and replaces one of them. The store hooks keep
  // leading to `launch`, which the store checks at the end of the test rely on.
  LaunchStageHooks hooks = launchStageHooks();
  // Captures `checks` by reference, so the hook must not be called once this test body has ended.
  hooks.requestVersion = [&](bool isAuto) { checks.push_back(isAuto); };
  bindLaunchStage(hooks);
  AppToLaunch::checkUpdate(true);
  AppToLaunch::checkUpdate(false);
  EXPECT_EQ(checks, (std::vector<bool>{true, false}));
  AppToLaunch::setValueForKey("kLuanchUid", 5);
  EXPECT_EQ(launch.store["kLuanchUid"], Value(5));
  EXPECT_EQ(AppToLaunch::getValueForKey("kLuanchUid"), Value(5));
}

}  // namespace
}  // namespace mj
