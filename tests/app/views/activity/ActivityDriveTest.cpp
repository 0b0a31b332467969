// The activity centre in the real client (`mahjong --headless --drive`): the player logs in at a
// loopback login and game server whose activity list holds one server activity (its template not
// installed), taps the home screen's activity button, looks at the centre, switches tabs and taps
// its buttons.

#include <gtest/gtest.h>

#include "../vip/LoopbackHomeDrive.h"

namespace mj::testing {
namespace {

constexpr std::int64_t kServerActivity = 501;

class ActivityDriveTest : public LoopbackHomeDrive {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(startServers(Value::map({{"uid", kUid}, {"nickname", "阿活"}, {"lv", 5}, {"gold", 6000}})));
    game_->respond("user_get_activity_list", [](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200},
                         {"activitys", Value::list({Value::map({{"id", kServerActivity},
                                                                {"name", "周末狂欢"},
                                                                {"seq", 0},
                                                                {"tplId", 0},
                                                                {"count", 3},
                                                                {"isNeedRedPoint", true},
                                                                {"isNeedBubble", true}})})}});
    });
  }
  static void openCentre(DriverSession& client) { openFromHome(client, "6000", "kActivityButton", "周末狂欢"); }
  static std::optional<DriveNode> tab(DriverSession& client, std::int64_t id) {
    return client.tree().byName("activityTab_" + std::to_string(id));
  }
};

TEST_F(ActivityDriveTest, TheHomeActivityButtonOpensTheCentreWithTheServerActivityFirstAndItsMarks) {
  DriverSession client({"--skip-launch"}, loopbackStore());
  ASSERT_NO_FATAL_FAILURE(openCentre(client));
  EXPECT_TRUE(client.shows("兑换中心")) << texts(client);
  EXPECT_TRUE(client.shows("每日签到")) << texts(client);
  // The server activity comes first (its place 0) once the fresh list has arrived.
  const auto server = tab(client, kServerActivity);
  ASSERT_TRUE(server) << texts(client);
  const auto tabs = client.tree();
  for (const DriveNode& other : tabs.nodes()) {
    if (other.name.rfind("activityTab_", 0) == 0) { EXPECT_LE(other.y, server->y) << other.name; }
  }
  // Its template is not installed: picked, it shows the failure panel with the reload button.
  ASSERT_TRUE(client.tap(*server));
  ASSERT_TRUE(client.until([&] { return client.shows("活动加载失败，请重新尝试"); }, 3)) << texts(client);
  const auto tree = client.tree();
  for (const DriveNode& n : tree.nodes()) EXPECT_FALSE(n.missing) << n.type << " " << n.image.value_or("");
  ASSERT_TRUE(tree.byName("activityTplReload"));

  auto shot = client.shot("drive_activity.png");
  ASSERT_TRUE(shot);
  // The selected tab's yellow face at its right end, below the red point.
  const SDL_Color face = shot->mean(server->x + server->width - 40, server->y + 20, 20, 10);
  EXPECT_GT(face.r, 200) << int(face.r) << "," << int(face.g) << "," << int(face.b);
  EXPECT_GT(face.g, 170);
  EXPECT_LT(face.b, 170);
  // The red point with the activity's count at the tab's top right corner.
  const SDL_Color point = shot->mean(server->x + server->width - 35, server->y + server->height - 20, 4, 4);
  EXPECT_GT(point.r, 180) << int(point.r) << "," << int(point.g) << "," << int(point.b);
  EXPECT_LT(point.g, 120);
  // The dimmed home screen at the left edge.
  const SDL_Color corner = shot->mean(4, 300, 10, 40);
  EXPECT_LT(corner.r + corner.g + corner.b, 360);
  client.quit();
}

TEST_F(ActivityDriveTest, SwitchingTabsHidesTheTemplateFailureAndComingBackShowsItAgain) {
  DriverSession client({"--skip-launch"}, loopbackStore());
  ASSERT_NO_FATAL_FAILURE(openCentre(client));
  auto picked = tab(client, kServerActivity);
  ASSERT_TRUE(picked) << texts(client);
  ASSERT_TRUE(client.tap(*picked));
  ASSERT_TRUE(client.until([&] { return client.shows("活动加载失败，请重新尝试"); }, 3)) << texts(client);
  auto exchange = tab(client, 1000002);
  ASSERT_TRUE(exchange) << texts(client);
  ASSERT_TRUE(client.tap(*exchange));
  ASSERT_TRUE(client.until([&] { return !client.shows("活动加载失败，请重新尝试"); }, 3)) << texts(client);
  auto shot = client.shot("drive_activity_exchange.png");
  ASSERT_TRUE(shot);
  auto server = tab(client, kServerActivity);
  ASSERT_TRUE(server);
  ASSERT_TRUE(client.tap(*server));
  ASSERT_TRUE(client.until([&] { return client.shows("活动加载失败，请重新尝试"); }, 3)) << texts(client);
  client.quit();
}

class ActivityButtonsTest : public ActivityDriveTest, public ::testing::WithParamInterface<DialogTap> {};

TEST_P(ActivityButtonsTest, TheButtonDoesWhatItSays) {
  DriverSession client({"--skip-launch"}, loopbackStore());
  ASSERT_NO_FATAL_FAILURE(openCentre(client));
  ASSERT_NO_FATAL_FAILURE(tapAndCheck(client, GetParam()));
  client.quit();
}

INSTANTIATE_TEST_SUITE_P(Activity, ActivityButtonsTest,
                         ::testing::Values(
                             // the sign-in tab: the failure panel goes with the server activity's tab
                             DialogTap{"activityTab_501", "activityTab_1000023", nullptr, "活动加载失败，请重新尝试",
                                       nullptr},
                             // the exchange centre's redeem with nothing typed: its tip, nothing sent
                             DialogTap{"activityTab_1000002", "exchangeCodeRedeem", "兑换码不能为空", nullptr, nullptr},
                             // the daily draw's button closes the centre on its way to the wheel
                             DialogTap{"activityTab_1000023", "openDraw", nullptr, "周末狂欢", nullptr},
                             // the close button closes the whole centre
                             DialogTap{nullptr, "activityClose", nullptr, "周末狂欢", nullptr}),
                         [](const ::testing::TestParamInfo<DialogTap>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mj::testing

namespace mj::testing {
namespace {

// The exchange centre's tip line, as a player who redeems with nothing typed sees it, stands
// between the entry box and the redeem button, touching neither.
TEST_F(ActivityDriveTest, TheExchangeCentresTipStandsClearOfItsRedeemButton) {
  DriverSession client({"--skip-launch"}, loopbackStore());
  ASSERT_NO_FATAL_FAILURE(openCentre(client));
  auto exchange = tab(client, 1000002);
  ASSERT_TRUE(exchange) << texts(client);
  ASSERT_TRUE(client.tap(*exchange));
  ASSERT_TRUE(client.untilName("exchangeCodeRedeem", 3));
  client.wait(0.5);
  ASSERT_TRUE(client.tap(*client.findByName("exchangeCodeRedeem")));
  ASSERT_TRUE(client.untilText("兑换码不能为空", 2));
  const DriveTree tree = client.tree();
  const auto tip = tree.byText("兑换码不能为空");
  const auto redeem = tree.byName("exchangeCodeRedeem");
  ASSERT_TRUE(tip && redeem);
  EXPECT_FALSE(tip->sharesAreaWith(*redeem)) << tip->describe() << " over " << redeem->describe();
  EXPECT_GE(tip->y, redeem->y + redeem->height + 2) << tip->describe() << " / " << redeem->describe();
  // Nor does it rise into the entry box above it.
  const auto input = tree.byName("exchangeCodeInput");
  ASSERT_TRUE(input);
  EXPECT_LE(tip->y + tip->height, input->y) << tip->describe() << " under " << input->describe();
  client.quit();
}

}  // namespace
}  // namespace mj::testing
