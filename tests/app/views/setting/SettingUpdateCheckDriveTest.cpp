// The settings' "检查更新" without a network, as a player asks for it: the about page's button
// says the check failed (a toast over the dialog) at every press, with the launch stage as the
// player starts the client and without it.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/views/home/HomeDriveSupport.h"

namespace mj::setting_update_check_test {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;

constexpr const char* kFailed = "检查更新失败，请稍后再试";

class SettingUpdateCheckDrive : public ::testing::TestWithParam<bool> {};

TEST_P(SettingUpdateCheckDrive, TheAboutPagesCheckWithoutANetworkSaysItFailedAtEveryPress) {
  const bool skipLaunch = GetParam();
  DriverSession client(skipLaunch ? std::vector<std::string>{"--skip-launch"} : std::vector<std::string>{});
  ASSERT_TRUE(hometest::untilHomeReady(client));
  ASSERT_TRUE(client.tapImage("public_topbar_setting.png"));
  ASSERT_TRUE(client.untilType("SettingAlertLayer", 3));
  client.wait(1.0);  // the scale-in
  ASSERT_TRUE(client.tapText("关    于"));
  ASSERT_TRUE(client.untilText("检查更新", 3));
  client.wait(0.5);
  for (int press = 1; press <= 2; ++press) {
    SCOPED_TRACE("press " + std::to_string(press));
    ASSERT_FALSE(client.findByText(kFailed)) << "the toast before the press";
    ASSERT_TRUE(client.tapText("检查更新"));
    EXPECT_TRUE(client.untilTextShown(kFailed, 8)) << "the check said nothing\n" << client.stderrText();
    // The toast goes by itself; the dialog stays for the next press.
    client.until([&] { return !client.findByText(kFailed); }, 6, 0.1);
    EXPECT_TRUE(client.findByType("SettingAlertLayer"));
  }
  client.quit();
}

INSTANTIATE_TEST_SUITE_P(Starts, SettingUpdateCheckDrive, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "SkippingTheLaunch" : "ThroughTheLaunch");
                         });

}  // namespace
}  // namespace mj::setting_update_check_test
