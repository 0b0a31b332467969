#include "app/utils/bridge/BridgeStartup.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/utils/DeviceInputs.h"
#include "app/utils/bridge/AppMiddleDesktop.h"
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

}  // namespace
}  // namespace mj
