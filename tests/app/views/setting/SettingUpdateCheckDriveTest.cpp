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

std::optional<DriveNode> touchableAround(const DriveTree& tree, const std::optional<DriveNode>& node) {
  for (auto up = node; up; up = tree.byId(up->parent)) {
    if (up->touchable) return up;
  }
  return std::nullopt;
}

bool tapTouchableAround(DriverSession& client, const std::optional<DriveNode>& node) {
  const auto button = touchableAround(client.tree(), node);
  return button && client.tap(*button);
}

// Frames of a tenth of a second, up to `seconds`, until the toast shows; the check's answer
// comes in real time, so each frame leaves it a moment.
bool toastWithin(DriverSession& client, double seconds) {
  for (double waited = 0; waited < seconds; waited += 0.1) {
    if (client.findByText(kFailed)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    client.wait(0.1);
  }
  return client.findByText(kFailed).has_value();
}

class SettingUpdateCheckDrive : public ::testing::TestWithParam<bool> {};

TEST_P(SettingUpdateCheckDrive, TheAboutPagesCheckWithoutANetworkSaysItFailedAtEveryPress) {
  const bool skipLaunch = GetParam();
  DriverSession client(skipLaunch ? std::vector<std::string>{"--skip-launch"} : std::vector<std::string>{});
  ASSERT_TRUE(hometest::untilHomeReady(client));
  const auto settings = testing::byImage(client.tree(), "public_topbar_setting.png");
  ASSERT_TRUE(settings);
  ASSERT_TRUE(tapTouchableAround(client, settings));
  ASSERT_TRUE(client.untilType("SettingAlertLayer", 3));
  client.wait(1.0);  // the scale-in
  ASSERT_TRUE(tapTouchableAround(client, client.findByText("关    于")));
  ASSERT_TRUE(client.untilText("检查更新", 3));
  client.wait(0.5);
  for (int press = 1; press <= 2; ++press) {
    SCOPED_TRACE("press " + std::to_string(press));
    ASSERT_FALSE(client.findByText(kFailed)) << "the toast before the press";
    ASSERT_TRUE(tapTouchableAround(client, client.findByText("检查更新")));
    EXPECT_TRUE(toastWithin(client, 8)) << "the check said nothing\n" << client.stderrText();
    // The toast goes by itself; the dialog stays for the next press.
    for (int i = 0; i < 60 && client.findByText(kFailed); ++i) client.wait(0.1);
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
