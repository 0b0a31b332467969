#include <gtest/gtest.h>

#include <memory>

#include "app/StartupOrder.h"
#include "app/configs/BuildConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/utils/DeviceInputs.h"
#include "app/utils/Stores.h"
#include "app/utils/UserDataPath.h"
#include "app/utils/UtilsTestSupport.h"
#include "app/utils/bridge/AppMiddleDesktop.h"
#include "app/utils/bridge/BridgeStartup.h"
#include "app/utils/bridge/BridgeTestSupport.h"

namespace mj {
namespace {

TEST(BridgeStartup, TheCoreServicesReadTheirDeviceAnswersFromTheBoundBridge) {
  MsgBus bus;
  bridgetest::ManualClock clock;
  const DeviceInputs inputsBefore = deviceInputs();
  std::unique_ptr<AppMiddleMgr> before =
      setAppMiddleMgr(std::make_unique<AppMiddleManager>(bridgetest::testServices(bus, clock.scheduler)));
  // Unbound, the services answer their own defaults.
  deviceInputs() = DeviceInputs{};
  EXPECT_EQ(deviceChannelId(), 0);
  EXPECT_EQ(deviceVersionCode(), 0);

  bindDeviceInputsToBridge();
  EXPECT_EQ(deviceChannelId(), gAppMiddleMgr().device_getChannelId());
  EXPECT_EQ(deviceVersionCode(), 23201);
  EXPECT_EQ(deviceUserDataSavePath(), std::string(bridgetest::kTestWritablePath));
  EXPECT_EQ(deviceNetworkType(), 1);
  // The desktop's native configuration has no such key: its "null" reads as no value.
  EXPECT_FALSE(deviceConfigString("noSuchNativeKey"));

  deviceInputs() = inputsBefore;
  setAppMiddleMgr(std::move(before));
}

// The start-up step itself: the bridge it binds answers the player store's debug channel id,
// read at every call, so an id typed into the debug menu is what the next request reports.
TEST(BridgeStartup, TheStartupStepsBridgeTakesTheStoredDebugChannelId) {
  const DeviceInputs inputsBefore = deviceInputs();
  std::unique_ptr<AppMiddleMgr> before = setAppMiddleMgr(nullptr);
  {
    testing::StoreEnvironment env;
    StartupSequence sequence;
    installDeviceBridgeStep(sequence);
    sequence.run();
    // The step points the user-data folder at the engine's; the stores stay in the test's.
    setUserDataSavePath(env.dir.path());
    // Before the store is bound the id reads as unset.
    EXPECT_EQ(gAppMiddleMgr().device_getChannelId(), kDesktopChannelId);
    auto store = std::make_shared<UserDefaultManager>();
    store->init();
    auto today = std::make_shared<TodayManager>();
    today->init();
    bindStores(store, today);
    struct Case {
      Value stored;
      std::int64_t debugAnswer;
    };
    const Case cases[] = {{Value(), kDesktopChannelId},   {Value(25), 25},     {Value(0), kDesktopChannelId},
                          {Value(-3), kDesktopChannelId}, {Value(7001), 7001}, {Value("25"), kDesktopChannelId}};
    for (const Case& c : cases) {
      setValue(kDebugChannelId, c.stored);
      const std::int64_t expected = kIsRelease ? kDesktopChannelId : c.debugAnswer;
      EXPECT_EQ(gAppMiddleMgr().device_getChannelId(), expected) << "case " << (&c - cases);
      // The core services read the same answer through the bridge.
      EXPECT_EQ(deviceChannelId(), expected) << "case " << (&c - cases);
    }
  }
  deviceInputs() = inputsBefore;
  setAppMiddleMgr(std::move(before));
}

}  // namespace
}  // namespace mj
