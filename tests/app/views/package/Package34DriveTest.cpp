// A driven client logged in at the loopback servers, whose game server offers the lucky package
// with no ticket held: the dialog opens by its id over the dimmed home screen with the wheel's
// ten cells; buying goes to the payment (which fails: the pay-failed dialog shows, and once it is
// closed the pay button is back); the frame's close button ends it.

#include <cstdlib>

#include "PackagePayDrive.h"
#include "app/configs/AlertIdConfig.h"

namespace mj::testing {
namespace {

class Package34DriveTest : public PackagePayDrive {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(startPayServers());
    game_->respond("package_get_info", [](const Value&) -> std::optional<Value> {
      // The server's cell record carries its prize flat: {pos, id, count}.
      Value cells = Value::list();
      for (int pos = 1; pos <= 10; ++pos) cells.push(Value::map({{"pos", pos}, {"id", 101}, {"count", pos * 10000}}));
      return Value::map({{"code", 200},
                         {"packageInfo", Value::list({Value::map({{"pid", 34},
                                                                  {"gid", 456},
                                                                  {"luckyId", 3},
                                                                  {"drawTimes", 0},
                                                                  {"progress", 2},
                                                                  {"maxProgress", 10},
                                                                  {"drawPosition", 6},
                                                                  {"isDayEnd", false},
                                                                  {"roulleteList", cells}})})}});
    });
  }
  void TearDown() override { unsetenv("MJ_DESKTOP_PAY"); }

  // The node named `name` inside the lucky package dialog.
  static std::optional<DriveNode> inDialog(DriverSession& client, const std::string& name) {
    const auto tree = client.tree();
    const auto dialog = tree.byType("Package34AlertLayer");
    if (!dialog) return std::nullopt;
    for (const auto& n : tree.subtree(dialog->id)) {
      if (n.name == name) return n;
    }
    return std::nullopt;
  }
};

TEST_F(Package34DriveTest, TheLuckyPackageOpensDrawnAndItsPayAndCloseButtonsWork) {
  setenv("MJ_DESKTOP_PAY", "cancel", 1);
  DriverSession client({"--skip-launch", "--online-param", "activityOpen=0", "--online-param", "guideOpen=0",
                        "--open-dialog", "dialog:" + std::to_string(AlertId::kPackage34AlertLayer)},
                       payingStore());
  ASSERT_TRUE(client.untilScene("HomeScene", 60)) << client.stderrText();
  ASSERT_TRUE(client.until([&] { return client.findByType("Package34AlertLayer").has_value(); }, 15))
      << client.stderrText() << texts(client);
  client.wait(1.5);
  const auto tree = client.tree();
  const auto dialog = tree.byType("Package34AlertLayer");
  ASSERT_TRUE(dialog);
  for (const DriveNode& n : tree.subtree(dialog->id)) EXPECT_FALSE(n.missing) << n.type << " " << n.image.value_or("");
  for (int pos = 1; pos <= 10; ++pos) EXPECT_TRUE(inDialog(client, "cell_" + std::to_string(pos))) << pos;
  EXPECT_TRUE(client.shows("2/10")) << texts(client);
  EXPECT_TRUE(client.shows("X0"));
  // The prize of cell 2 (20 000 gold) in digit images: 2, then the ten-thousand image.
  {
    const auto cell = inDialog(client, "cell_2");
    ASSERT_TRUE(cell);
    std::vector<std::string> images;
    for (const auto& n : tree.subtree(cell->id)) {
      if (n.image && n.image->find("font_num_cqg_") != std::string::npos) images.push_back(*n.image);
    }
    ASSERT_EQ(images.size(), 2u) << "the prize of cell 2";
    EXPECT_NE(images[0].find("font_num_cqg_2"), std::string::npos) << images[0];
    EXPECT_NE(images[1].find("font_num_cqg_wan"), std::string::npos) << images[1];
  }

  auto shot = client.shot("drive_package_34.png");
  ASSERT_TRUE(shot);
  const auto pay = inDialog(client, "pay");
  ASSERT_TRUE(pay);
  // The yellow pay button, the purple wheel above it, an orange prize cell, the dimmed home at
  // the screen's edge.
  const SDL_Color button = shot->mean(pay->centreX() - 20, pay->centreY() - 6, 40, 12);
  EXPECT_GT(button.r, 170);
  EXPECT_GT(button.g, 120);
  EXPECT_LT(button.b, 140);
  const auto cell = inDialog(client, "cell_2");
  ASSERT_TRUE(cell);
  const SDL_Color face = shot->mean(cell->centreX() - 30, cell->centreY() + 20, 20, 8);
  EXPECT_GT(face.r, 200) << int(face.r) << "," << int(face.g) << "," << int(face.b);
  EXPECT_GT(face.g, 100);
  EXPECT_LT(face.b, 60);
  const SDL_Color wheel = shot->mean(cell->centreX() + 60, cell->centreY() + 60, 10, 6);
  EXPECT_GT(wheel.b, wheel.g) << int(wheel.r) << "," << int(wheel.g) << "," << int(wheel.b);
  const SDL_Color corner = shot->mean(10, 300, 20, 40);
  EXPECT_LT(corner.r + corner.g + corner.b, 360);

  // Buying: past the real-name form (cancelled, which lets the purchase go on), the payment
  // fails; closing the pay-failed dialog gives the pay button back.
  ASSERT_TRUE(client.tap(*pay));
  ASSERT_TRUE(client.until([&] { return client.shows("实名认证"); }, 5)) << texts(client);
  ASSERT_TRUE(client.tapText("取  消")) << texts(client);
  if (client.until([&] { return client.shows("是否确认"); }, 2)) {
    ASSERT_TRUE(client.tapText("确认支付")) << texts(client);
  }
  ASSERT_TRUE(client.until([&] { return client.findByType("PayFailAlertLayer").has_value(); }, 10)) << texts(client);
  {
    const auto waiting = inDialog(client, "pay");
    ASSERT_TRUE(waiting);
    EXPECT_FALSE(waiting->touchable) << "the tapped pay button waits for the purchase's end";
  }
  ASSERT_TRUE(client.tapCloseOf("PayFailAlertLayer")) << "PayFailAlertLayer has no close button";
  EXPECT_TRUE(client.until([&] { return !client.findByType("PayFailAlertLayer"); }, 3));
  EXPECT_TRUE(client.until(
      [&] {
        const auto back = inDialog(client, "pay");
        return back && back->touchable;
      },
      3))
      << "the pay button is back";

  const auto close = inDialog(client, "close");
  ASSERT_TRUE(close);
  ASSERT_TRUE(client.tap(*close));
  EXPECT_TRUE(client.until([&] { return !client.findByType("Package34AlertLayer"); }, 3)) << texts(client);
  expectEveryDialogRegistered(client);
  client.quit();
}

}  // namespace
}  // namespace mj::testing
