// The returning-player dialog in the real client (`mahjong --headless --drive`): a player who
// logs in at a loopback login and game server is told by the game server that the returning
// player's package was just triggered; the home screen's start-up chain opens 回归豪礼, the
// player looks at both pages and taps their buttons.

#include <gtest/gtest.h>

#include <ctime>

#include "../vip/LoopbackHomeDrive.h"

namespace mj::testing {
namespace {

Value gold(std::int64_t count) { return Value::list({Value::map({{"id", 101}, {"count", count}})}); }

class PackageReturnDriveTest : public LoopbackHomeDrive {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(startServers(Value::map({{"uid", kUid}, {"nickname", "归来"}, {"lv", 9}, {"gold", 7000}})));
    const std::int64_t end = static_cast<std::int64_t>(std::time(nullptr)) + 30 * 86400;
    game_->respond("package_huigui_get_info", [end](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200},
                         {"today", 2},
                         {"endTimestamp", end},
                         {"isTrigge", 1},
                         {"awardList", Value::list({Value::map({{"id", 1}, {"didAward", 2}, {"items", gold(10000)}}),
                                                    Value::map({{"id", 2}, {"didAward", 1}, {"items", gold(15000)}}),
                                                    Value::map({{"id", 3}, {"didAward", 0}, {"items", gold(20000)}})})},
                         {"chargeInfo", Value::list({Value::map({{"gid", 526}, {"didBuy", 0}})})}});
    });
    game_->respond("package_huigui_get_sign_award", [](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200}, {"items", gold(15000)}});
    });
  }
  // The start-up chain opens the dialog once home shows (the activities, whose sign-in wheel
  // would come first, are switched off).
  static void openByTheChain(DriverSession& client) {
    ASSERT_TRUE(client.untilScene("HomeScene", 60)) << client.stderrText();
    ASSERT_TRUE(client.until([&] { return client.shows("回归豪礼"); }, 20)) << texts(client);
    client.wait(3);  // the scale-in and the loading curtain
  }
  // A returning player finished the new-player guide long ago.
  DriverSession::Prepare returningPlayerStore() {
    const int loginPort = login_->port();
    return [loginPort](const std::filesystem::path& writable) {
      testing::writePlayerStore(writable, [loginPort] {
        testing::setLoopbackEndpoints(loginPort);
        setValue(kIsGuideFinish, true);
      });
    };
  }
  static std::vector<std::string> args() { return {"--skip-launch", "--online-param", "activityOpen=0"}; }
};

TEST_F(PackageReturnDriveTest, TheChainOpensItOnTheClaimableDayDrawnFromItsArt) {
  DriverSession client(args(), returningPlayerStore());
  ASSERT_NO_FATAL_FAILURE(openByTheChain(client));
  EXPECT_TRUE(client.shows("第2天")) << texts(client);
  EXPECT_TRUE(client.shows("15000金币")) << texts(client);
  EXPECT_TRUE(client.shows("活动结束剩余时间：")) << texts(client);
  const auto tree = client.tree();
  for (const DriveNode& n : tree.nodes()) EXPECT_FALSE(n.missing) << n.type << " " << n.image.value_or("");
  const auto claim = tree.byName("claim");
  ASSERT_TRUE(claim);
  const auto dialog = tree.byType("PackageReturnGoldNode");
  ASSERT_TRUE(dialog);

  auto shot = client.shot("drive_package_return.png");
  ASSERT_TRUE(shot);
  // The red banner across the top of the page, the yellow claim button, the dimmed home.
  const SDL_Color banner = shot->mean(dialog->x + 40, dialog->y + dialog->height - 60, 200, 30);
  EXPECT_GT(banner.r, 150);
  EXPECT_LT(banner.g, 90);
  const SDL_Color button = shot->mean(claim->centreX() - 30, claim->centreY() - 8, 60, 16);
  EXPECT_GT(button.r, 200);
  EXPECT_GT(button.g, 150);
  EXPECT_LT(button.b, 120);
  const SDL_Color corner = shot->mean(10, 300, 20, 40);
  EXPECT_LT(corner.r + corner.g + corner.b, 360);
  expectEveryDialogRegistered(client);
  client.quit();
}

class PackageReturnButtonsTest : public PackageReturnDriveTest, public ::testing::WithParamInterface<DialogTap> {};

TEST_P(PackageReturnButtonsTest, TheButtonDoesWhatItSays) {
  DriverSession client(args(), returningPlayerStore());
  ASSERT_NO_FATAL_FAILURE(openByTheChain(client));
  ASSERT_NO_FATAL_FAILURE(tapAndCheck(client, GetParam()));
  client.quit();
}

INSTANTIATE_TEST_SUITE_P(PackageReturn, PackageReturnButtonsTest,
                         ::testing::Values(
                             // today's gold: asked for once, the reward dialog opens with it
                             DialogTap{nullptr, "claim", "确  定", nullptr, "package_huigui_get_sign_award"},
                             // the recharge tab: the offer's old price and its buy button
                             DialogTap{nullptr, "returnTab_2", "立即购买", "15000金币", nullptr},
                             // buying starts the purchase flow above the dialog: the real-name form comes first
                             DialogTap{"returnTab_2", "buy", "实名认证", nullptr, nullptr},
                             // the close button: the dialog goes
                             DialogTap{nullptr, "returnClose", nullptr, "回归豪礼", nullptr}),
                         [](const ::testing::TestParamInfo<DialogTap>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mj::testing
