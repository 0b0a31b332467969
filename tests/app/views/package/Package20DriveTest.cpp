// A new player logged in at the loopback servers, whose game server says the first-recharge
// package was never bought: the "+" of the profile bar's gold opens the first-recharge dialog,
// drawn over the dimmed home screen; buying goes to the payment (which fails, so the pay-failed
// dialog shows and, once closed, the buy button is back); the close button ends it and the home
// screen goes on.

#include <cstdlib>
#include <ctime>

#include "../vip/LoopbackHomeDrive.h"

namespace mj::testing {
namespace {

class Package20DriveTest : public LoopbackHomeDrive {
 protected:
  void SetUp() override {
    const Value user = Value::map({{"uid", kUid}, {"nickname", "新人"}, {"lv", 1}, {"gold", 3000}});
    ASSERT_NO_FATAL_FAILURE(startServers(user));
    // Registered an hour ago, on this version: a new player, whom the first rows of the
    // first-recharge table are offered to.
    fakes::answerLoginsAs(*login_, kUid, game_->port(), static_cast<std::int64_t>(std::time(nullptr)) - 3600);
    game_->respond("user_self_info", [user](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200}, {"user", user}, {"gameId", 0}, {"roomId", 0}, {"registerVersion", "2.32.1"}});
    });
    pay_ = std::make_unique<fakes::FakeHttpServer>(schemas_->schema());
    game_->respond("package_get_conditions", [](const Value&) -> std::optional<Value> {
      return Value::map(
          {{"code", 200}, {"packageBuyTimes", Value::list({Value::map({{"id", 20}, {"totalTimes", 0}})})}});
    });
  }
  void TearDown() override { unsetenv("MJ_DESKTOP_PAY"); }

  std::unique_ptr<fakes::FakeHttpServer> pay_;
};

TEST_F(Package20DriveTest, TheGoldPlusOpensItDrawnAndItsBuyAndCloseButtonsWork) {
  setenv("MJ_DESKTOP_PAY", "cancel", 1);
  DriverSession client({"--skip-launch", "--online-param", "activityOpen=0", "--online-param", "guideOpen=0",
                        "--online-param", "packageOpenFirstRecharege=1"},
                       payingStore(pay_->url("")));
  ASSERT_TRUE(client.untilScene("HomeScene", 60)) << client.stderrText();
  ASSERT_TRUE(client.until([&] { return client.shows("3000"); }, 10)) << client.stderrText();
  client.wait(3);  // the loading curtain lifts and the package answers are in
  // The "+" of the profile bar's gold offers the package to a player who never paid.
  {
    const auto tree = client.tree();
    const auto bar = tree.byType("GoldButtonNode");
    ASSERT_TRUE(bar);
    std::optional<DriveNode> plus;
    for (const auto& n : tree.subtree(bar->id)) {
      if (n.type == "RZButton") plus = n;
    }
    ASSERT_TRUE(plus);
    ASSERT_TRUE(client.tap(*plus));
  }
  ASSERT_TRUE(client.until([&] { return client.findByType("Package20AlertLayer").has_value(); }, 5)) << texts(client);
  client.wait(1.5);  // the scale-in
  const auto tree = client.tree();
  const auto dialog = tree.byType("Package20AlertLayer");
  ASSERT_TRUE(dialog);
  bool titled = false;
  for (const DriveNode& n : tree.subtree(dialog->id)) {
    EXPECT_FALSE(n.missing) << n.type << " " << n.name << " " << n.image.value_or("");
    if (n.image && n.image->find("package_20_title") != std::string::npos) titled = true;
  }
  EXPECT_TRUE(titled) << "the title picture";
  EXPECT_TRUE(client.shows("后结束")) << texts(client);
  EXPECT_TRUE(client.shows("立即购买"));

  auto shot = client.shot("drive_package_20.png");
  ASSERT_TRUE(shot);
  const auto buy = tree.byName("buyButton");
  ASSERT_TRUE(buy);
  // The yellow buy button, the dialog's dark red panel above it, its orange title band at the
  // top, and the dimmed home screen at the left edge.
  const SDL_Color button = shot->mean(buy->centreX() - 20, buy->centreY() - 6, 40, 12);
  EXPECT_GT(button.r, 170);
  EXPECT_GT(button.g, 120);
  EXPECT_LT(button.b, 140);
  const SDL_Color panel = shot->mean(buy->centreX() - 20, buy->y + buy->height + 60, 40, 10);
  EXPECT_GT(panel.r, 90) << int(panel.r) << "," << int(panel.g) << "," << int(panel.b);
  EXPECT_LT(panel.g, 60);
  EXPECT_LT(panel.b, 60);
  const auto root = tree.byName("rootPanel");
  ASSERT_TRUE(root);
  const SDL_Color band = shot->mean(root->x + 40, root->y + root->height - 50, 40, 20);
  EXPECT_GT(band.r, 150) << int(band.r) << "," << int(band.g) << "," << int(band.b);
  EXPECT_GT(band.g, 40);
  const SDL_Color corner = shot->mean(4, 300, 10, 40);
  EXPECT_LT(corner.r + corner.g + corner.b, 360);

  // Buying: past the real-name form (cancelled, which lets the purchase go on), the payment
  // fails; closing the pay-failed dialog brings the buy button back.
  ASSERT_TRUE(client.tap(*buy));
  ASSERT_TRUE(client.until([&] { return client.shows("实名认证"); }, 5)) << texts(client);
  auto cancel = client.findByText("取  消");
  ASSERT_TRUE(cancel);
  ASSERT_TRUE(client.tap(*cancel));
  if (client.until([&] { return client.shows("是否确认"); }, 2)) {
    auto confirm = client.findByText("确认支付");
    ASSERT_TRUE(confirm);
    ASSERT_TRUE(client.tap(*confirm));
  }
  ASSERT_TRUE(client.until([&] { return client.findByType("PayFailAlertLayer").has_value(); }, 10)) << texts(client);
  EXPECT_TRUE(isDimmed(client, "buyButton")) << "the tapped buy button waits for the purchase's end";
  {
    const auto now = client.tree();
    const auto failed = now.allOfType("PayFailAlertLayer");
    ASSERT_FALSE(failed.empty());
    std::optional<DriveNode> close;
    for (const auto& n : now.subtree(failed.back().id)) {
      if (n.image && n.image->find("btn_close") != std::string::npos) close = now.ancestorOfType(n, "RZButton");
    }
    ASSERT_TRUE(close);
    ASSERT_TRUE(client.tap(*close));
  }
  EXPECT_TRUE(client.until([&] { return !client.findByType("PayFailAlertLayer"); }, 3));
  EXPECT_TRUE(client.findByType("Package20AlertLayer").has_value()) << "the package dialog stays";
  EXPECT_TRUE(client.until([&] { return !isDimmed(client, "buyButton"); }, 3)) << "the buy button is back";

  // Closing: the home screen takes the dialog away.
  const auto close = client.tree().byName("closeButton");
  ASSERT_TRUE(close);
  ASSERT_TRUE(client.tap(*close));
  EXPECT_TRUE(client.until([&] { return !client.findByType("Package20AlertLayer"); }, 3)) << texts(client);
  expectEveryDialogRegistered(client);
  client.quit();
}

}  // namespace
}  // namespace mj::testing
