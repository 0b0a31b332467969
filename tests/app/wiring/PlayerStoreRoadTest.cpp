// The player store as the real start-up opens it on a fresh install: the first-run nickname is
// the device's name, and the debug setting that shows player ids reaches the records built from
// the server's tables.
#include "app/configs/SettingKeyConfig.h"
#include "app/models/DataBase.h"
#include "app/utils/Stores.h"
#include "app/utils/bridge/AppMiddleMgr.h"
#include "app/wiring/RealClientSupport.h"

namespace mj::wiringtest {
namespace {

using PlayerStoreRoadTest = RealClientTest;

TEST_F(PlayerStoreRoadTest, AFreshInstallIsNamedAfterTheDevice) {
  const std::string device = gAppMiddleMgr().device_getDeviceName();
  ASSERT_FALSE(device.empty());
  EXPECT_EQ(getValue(kNickname).asString(), device);
}

TEST_F(PlayerStoreRoadTest, TheDebugSettingShowsPlayerIdsInPlaceOfNamesOutsideReleaseBuilds) {
  EXPECT_FALSE(data::showUidInsteadOfNickname()) << "off until the setting is on";
  setValue(kTestShowUid, true);
  EXPECT_EQ(data::showUidInsteadOfNickname(), !kIsRelease);
  setValue(kTestShowUid, false);
  EXPECT_FALSE(data::showUidInsteadOfNickname());
}

}  // namespace
}  // namespace mj::wiringtest
