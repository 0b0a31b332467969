// A driven client logged in at the loopback servers, whose game server holds one template
// package offer: the home screen's stored-package button opens its dialog, drawn over the dimmed
// home screen; buying goes to the payment (which fails, so the pay-failed dialog shows and, once
// closed, the buy button is back); the close button ends it.

#include <cstdlib>
#include <ctime>

#include "PackagePayDrive.h"

namespace mj::testing {
namespace {

class PackageDialogDriveTest : public PackagePayDrive {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(startPayServers());
    game_->respond("package_get_info", [](const Value&) -> std::optional<Value> {
      const std::int64_t end = static_cast<std::int64_t>(std::time(nullptr)) + 7200;
      return Value::map(
          {{"code", 200},
           {"packageInfo", Value::list({Value::map({{"pid", 23}, {"gid", 604}, {"endTimestamp", end}})})}});
    });
  }
  void TearDown() override { unsetenv("MJ_DESKTOP_PAY"); }

  static void openFromTheBox(DriverSession& client) {
    ASSERT_TRUE(client.untilScene("HomeScene", 60)) << client.stderrText();
    ASSERT_TRUE(client.until([&] { return client.findByName("kPackageButton").has_value(); }, 15)) << texts(client);
    client.wait(3);
    auto button = client.findByName("kPackageButton");
    ASSERT_TRUE(button);
    ASSERT_TRUE(client.tap(*button));
    ASSERT_TRUE(client.until([&] { return client.findByType("Package23AlertLayer").has_value(); }, 5)) << [&] {
      std::string lines;
      const DriveTree now = client.tree();
      for (const DriveNode& n : now.nodes())
        if (n.type.find("Layer") != std::string::npos || n.type.find("Guide") != std::string::npos)
          lines += n.type + " " + n.name + "\n";
      return lines;
    }();
    client.wait(1.0);
  }
};

TEST_F(PackageDialogDriveTest, TheStoredPackageOpensDrawnAndItsBuyAndCloseButtonsWork) {
  setenv("MJ_DESKTOP_PAY", "cancel", 1);
  DriverSession client({"--skip-launch", "--online-param", "activityOpen=0", "--online-param", "guideOpen=0"},
                       payingStore());
  ASSERT_NO_FATAL_FAILURE(openFromTheBox(client));
  const auto tree = client.tree();
  for (const DriveNode& n : tree.nodes()) EXPECT_FALSE(n.missing) << n.type << " " << n.image.value_or("");
  EXPECT_TRUE(client.shows("活动结束剩余:")) << texts(client);
  EXPECT_TRUE(client.shows("立即购买"));

  auto shot = client.shot("drive_package_23.png");
  ASSERT_TRUE(shot);
  const auto buy = tree.byName("getPackageButton");
  ASSERT_TRUE(buy);
  // The yellow buy button, the package's red panel above it, the dimmed home screen at the edge.
  const SDL_Color button = shot->mean(buy->centreX() - 20, buy->centreY() - 6, 40, 12);
  EXPECT_GT(button.r, 170);
  EXPECT_GT(button.g, 120);
  EXPECT_LT(button.b, 140);
  const SDL_Color panel = shot->mean(buy->centreX() - 20, buy->y + buy->height + 140, 40, 10);
  EXPECT_GT(panel.r, 120) << int(panel.r) << "," << int(panel.g) << "," << int(panel.b);
  EXPECT_LT(panel.g, 90);
  const SDL_Color corner = shot->mean(10, 300, 20, 40);
  EXPECT_LT(corner.r + corner.g + corner.b, 360);

  // Buying: past the real-name form (cancelled, which lets the purchase go on), the payment
  // fails and the pay-failed dialog says so; closing it brings the buy button back.
  ASSERT_TRUE(client.tap(*buy));
  ASSERT_TRUE(client.until([&] { return client.shows("实名认证"); }, 5)) << texts(client);
  ASSERT_TRUE(client.tapText("取  消")) << texts(client);
  // The confirmation shows only where the online parameters ask for it.
  if (client.until([&] { return client.shows("是否确认"); }, 2)) {
    ASSERT_TRUE(client.tapText("确认支付")) << texts(client);
  }
  ASSERT_TRUE(client.until([&] { return client.findByType("PayFailAlertLayer").has_value(); }, 10)) << texts(client);
  EXPECT_TRUE(isDimmed(client, "getPackageButton")) << "the tapped buy button waits for the purchase's end";
  ASSERT_TRUE(client.tapCloseOf("PayFailAlertLayer")) << "PayFailAlertLayer has no close button";
  EXPECT_TRUE(client.until([&] { return !client.findByType("PayFailAlertLayer"); }, 3));
  EXPECT_TRUE(client.findByType("Package23AlertLayer").has_value()) << "the package dialog stays";
  EXPECT_TRUE(client.until([&] { return !isDimmed(client, "getPackageButton"); }, 3)) << "the buy button is back";

  // Closing.
  const auto close = client.tree().byName("closeButton");
  ASSERT_TRUE(close);
  ASSERT_TRUE(client.tap(*close));
  EXPECT_TRUE(client.until([&] { return !client.findByType("Package23AlertLayer"); }, 3)) << texts(client);
  expectEveryDialogRegistered(client);
  client.quit();
}

}  // namespace
}  // namespace mj::testing
