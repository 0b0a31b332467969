/*
 * Checks the start-up sequence of the core services, first as a list of step names and then by
 * running it against a temporary folder and a fake launch stage. The fixture fills the options
 * that the steps are installed with, and each test installs them before it calls run. What the
 * steps bind is process-wide, so the fixture undoes it after each test. Delayed saves run on the
 * director's scheduler, which the tests advance by hand. A last test pins the texts of stored
 * keys.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "ParamsTestSupport.h"
#include "UtilsTestSupport.h"
#include "app/GameApp.h"
#include "app/GlobalMgr.h"
#include "app/StartupOrder.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/UserData.h"
#include "app/startup/StartupSteps.h"
#include "app/utils/AudioManager.h"
#include "app/utils/DebugTrace.h"
#include "app/utils/DelayScheduler.h"
#include "app/utils/LaunchToApp.h"
#include "app/utils/MessageRecordManager.h"
#include "app/utils/MsgBus.h"
#include "app/utils/NetworkManager.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/StoreSettings.h"
#include "app/utils/Stores.h"
#include "app/utils/UserDataPath.h"
#include "engine/Director.h"
#include "support/Probe.h"

namespace mj {
namespace {

TEST(StartupSteps, CoreServicesTakeTheirFixedPlaces) {
  AppStartup startup{GameAppHooks{}};
  installCoreServiceSteps(startup.sequence());
  const std::vector<std::string_view> expected{
      StartupStep::kManagerRegistry,  StartupStep::kLauncherSeam,     StartupStep::kCatalogues,
      StartupStep::kStoreConfig,      StartupStep::kLogging,          StartupStep::kEventBus,
      StartupStep::kCryptoClockUtils, StartupStep::kStoreManagers,    StartupStep::kAudioManager,
      StartupStep::kNetworkStatus,    StartupStep::kNetworkClient,    StartupStep::kParamsManager,
      StartupStep::kAccessors,        StartupStep::kPublishListeners, StartupStep::kCreateApp,
      StartupStep::kRunApp,
  };
  // The whole list is compared, so a step added, dropped or moved fails here. The sequence is not
  // run.
  EXPECT_EQ(startup.sequence().names(), expected);
}

// A whole start-up of the app stage into a temporary folder, with the launch stage holding a
// parameter set so that no request leaves the machine.
class StartupRun : public ::testing::Test {
 protected:
  struct Heard : MsgListener {
    std::vector<Value> debug;
  };

  // The values set here come back in the checks: 5 as the stored parameter time, "-1" as a closed
  // changeHeadOpen, "Desk" as the nickname. The listener is registered before any step runs, so it
  // also hears what start-up itself posts.
  void SetUp() override {
    launch.paramTime = 5;
    launch.params = Value::map({{"changeHeadOpen", Value::map({{"0", "-1"}})}});
    options.userDataFolder = [this] { return dir.path(); };
    options.deviceClock = [] { return std::int64_t{1700000000}; };
    options.playerStoreHooks.deviceName = [] { return std::string("Desk"); };
    regMsg(
        heard, [this](const MsgEvent& e) { heard.debug.push_back(e.msg); }, kOnDebugEvent);
  }
  // These services outlive the fixture, and several hold lambdas that capture it or its options.
  // Monitor and scheduled saves are stopped before the stores are unbound, so no later frame works
  // for a test that has ended.
  void TearDown() override {
    gNetworkManager().stopLinstener();
    eng::Director::instance().scheduler().unscheduleAll();
    debugTraceServices() = {};
    bindStores(nullptr, nullptr);
    setDelayScheduler(nullptr);
    RZTime::setDeviceClock(nullptr);
    setUserDataSavePath("");
    bindAppStage(nullptr);
    for (std::string_view path : {ManagerPath::kUserDefaultManager, ManagerPath::kTodayManager,
                                  ManagerPath::kOnlineParamManager, ManagerPath::kMessageRecordManager}) {
      // Dropping the managers from the registry makes the next test start with new ones instead of
      // this test's values.
      gMgr().clearManager(path);
    }
  }

  testing::TempDir dir;
  testing::FakeLaunchStage launch;
  CoreServiceOptions options;
  Heard heard;
  // Frames of 0.05 s of the director's scheduler, which the stores' delayed saves run on.
  testing::FrameLoop directorFrames_{[] {
    eng::Scheduler& scheduler = eng::Director::instance().scheduler();
    scheduler.beginFrame();
    scheduler.update(0.05);
  }};
};

TEST_F(StartupRun, EveryServiceIsBoundAndTheStoresSaveOnTheFrameLoop) {
  auto controller = std::make_shared<AppController>();
  GameAppHooks hooks;
  // Both hooks hand out the same controller, which lets the test compare it with
  // applicationController() further down.
  hooks.replaceScene = [controller](const SceneRequest&) { return controller; };
  hooks.runningSceneController = [controller] { return controller; };
  AppStartup startup(hooks);
  installCoreServiceSteps(startup.sequence(), options);
  startup.run();

  EXPECT_EQ(userDataSavePath(), dir.path());
  ASSERT_NE(gUserDefaultMgr(), nullptr);
  // Addresses are compared: the global accessor and the registry must give one object, or values
  // set through one would be missing in the other.
  EXPECT_EQ(gUserDefaultMgr().get(), &gMgr().getUserDefaultManager());
  ASSERT_NE(gTodayMgr(), nullptr);
  EXPECT_EQ(gTodayMgr().get(), &gMgr().getTodayManager());
  EXPECT_EQ(getValue(kNickname), Value("Desk"));
  EXPECT_EQ(&gParamsManager(), &gOnlineParamMgr());
  EXPECT_EQ(gParamsManager().getStoredTime(), 5);
  // The time taken over from the launch stage is also written to the launch stage's own store.
  EXPECT_EQ(launch.store[std::string(kLuanchOnlineTime)], Value(5));
  EXPECT_TRUE(gNetworkManager().isListening());
  EXPECT_EQ(RZTime::deviceTime(), 1700000000);
  ASSERT_NE(delayScheduler(), nullptr);
  EXPECT_NO_THROW(gMgr().getMessageRecordManager());

  // The accessors as the player record sees them.
  setValue(kUid, 77);
  EXPECT_EQ(UserData::services().loggedInUid(), 77);
  EXPECT_FALSE(UserData::services().changeHeadOpen());

  // The launch stage reaches the application object's controller.
  EXPECT_EQ(applicationController(), controller);

  // Nothing written yet; the delayed saves run on the director's scheduler.
  const std::string playerFile = dir.file(std::string(store::kUserDefaultFileName));
  const std::string paramFile = dir.file(std::string(store::kOnlineConfigFileName));
  EXPECT_FALSE(std::filesystem::exists(playerFile));
  // Four frames of 0.05 s make 0.2 s, enough for both delayed saves to fall due. No frame has run
  // before this, which is why the file was still absent.
  directorFrames_.run(4);
  EXPECT_TRUE(std::filesystem::exists(playerFile));
  EXPECT_TRUE(std::filesystem::exists(paramFile));

  // Errors now reach the bus.
  debugTrace("after start-up");
  // One message in all: a start-up without errors posted nothing before this trace.
  ASSERT_EQ(heard.debug.size(), 1u);
  // Just the beginning is compared, so more text may follow the message.
  EXPECT_EQ(heard.debug[0]["msg"].str().rfind("APP ERROR: after start-up", 0), 0u);
}

TEST_F(StartupRun, AFailingStepIsReportedAndTheLaterStepsStillRun) {
  // The return type is needed because a body that only throws would be deduced as void. The option
  // is replaced before the steps are installed, since they receive the options there.
  options.userDataFolder = []() -> std::string { throw std::runtime_error("no writable folder"); };
  AppStartup startup{GameAppHooks{}};
  installCoreServiceSteps(startup.sequence(), options);
  // The trace count belongs to the process and may not be zero, so the test checks its growth: one
  // failing step, one trace.
  const std::size_t before = debugTraceCount();
  startup.run();

  EXPECT_EQ(debugTraceCount(), before + 1);
  ASSERT_EQ(heard.debug.size(), 0u);  // the bus post is bound by a later step than the failure
  // The folder option threw before it gave a path, so the save path is still the empty one.
  EXPECT_TRUE(userDataSavePath().empty());
  // The stores exist but keep nothing; the parameters and the monitor are there.
  EXPECT_NE(gUserDefaultMgr(), nullptr);
  EXPECT_EQ(gParamsManager().getStoredTime(), 5);
  EXPECT_TRUE(gNetworkManager().isListening());
  // The application object comes from a step far behind the failed one, which shows that the run
  // went on.
  ASSERT_NE(startup.app(), nullptr);
}

TEST(StoreKeys, TextsOtherCodeReadDirectlyNeverChange) {
  const std::pair<std::string_view, std::string_view> fixed[] = {
      {kUid, "uid"},
      {kClickDiscard, "clickDiscard"},
      {kIp, "ip"},
      {kPort, "port"},
      {storekey::kJtDeltaTime, "jtdeltatime"},
      {storekey::kTestDeltaTime, "testDeltaTime"},
      {storekey::kLastTime, "lastTime"},
  };
  // The constants are compared with literal texts, so a changed key fails here before code that
  // uses the literal misses its value.
  for (const auto& [key, text] : fixed) EXPECT_EQ(key, text);
}

}  // namespace
}  // namespace mj
