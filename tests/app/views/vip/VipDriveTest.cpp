// The VIP dialog in the real client (`mahjong --headless --drive`): the player logs in at a
// loopback login and game server as a level-3 noble with 400 points and a claimable level-3
// package, taps VIP on the home screen's bottom menu, looks at the dialog and taps its buttons.

#include <gtest/gtest.h>

#include "LoopbackHomeDrive.h"

namespace mj::testing {
namespace {

Value items() {
  return Value::list({Value::map({{"id", 101}, {"count", 30000}}), Value::map({{"id", 201}, {"count", 50}})});
}

class VipDriveTest : public LoopbackHomeDrive {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(startServers(Value::map(
        {{"uid", kUid}, {"nickname", "阿贵"}, {"lv", 5}, {"gold", 5000}, {"vipLevel", 3}, {"vipPoint", 400}})));
    game_->respond("user_vip_level_package_get_info", [](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200},
                         {"packages", Value::list({Value::map({{"level", 3}, {"status", 1}, {"items", items()}}),
                                                   Value::map({{"level", 4}, {"status", 0}, {"items", items()}})})}});
    });
    game_->respond("user_vip_level_package_award", [](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200}, {"items", items()}});
    });
  }
  static void openVip(DriverSession& client) { openFromHome(client, "5000", "vipOnClicked", "当前等级：贵族3"); }
};

TEST_F(VipDriveTest, TheHomeVipButtonOpensTheDialogDrawnWithThePlayersLevel) {
  DriverSession client({"--skip-launch"}, loopbackStore());
  ASSERT_NO_FATAL_FAILURE(openVip(client));
  EXPECT_TRUE(shows(client, "400/1000")) << texts(client);
  EXPECT_TRUE(shows(client, "贵族3福利一览")) << texts(client);
  EXPECT_TRUE(shows(client, "600")) << texts(client);
  const auto tree = client.tree();
  const auto claim = tree.byName("rewardBtn");
  ASSERT_TRUE(claim) << "the level-3 package is claimable";
  EXPECT_EQ(tree.allNamed("packageItem").size(), 2u);
  for (const DriveNode& n : tree.nodes()) EXPECT_FALSE(n.missing) << n.type << " " << n.image.value_or("");

  auto shot = screenshot(client, "drive_vip.png");
  ASSERT_TRUE(shot);
  // The points bar: green fill at its left end, the dark track at its right end.
  const auto bar = tree.byType("GoalProgressBar");
  ASSERT_TRUE(bar);
  const SDL_Color fill = shot->mean(bar->x + 10, bar->y + 6, 20, 8);
  EXPECT_GT(fill.g, fill.r + 40) << int(fill.r) << "," << int(fill.g) << "," << int(fill.b);
  const SDL_Color track = shot->mean(bar->x + bar->width - 30, bar->y + 6, 20, 8);
  EXPECT_LT(track.r + track.g + track.b, 300);
  // The pages' light panel in the middle of the screen, above the dimmed home screen.
  const SDL_Color middle = shot->mean(569 - 40, 320 - 10, 80, 20);
  EXPECT_GT(middle.r + middle.g + middle.b, 600);
  const SDL_Color corner = shot->mean(10, 300, 20, 40);
  EXPECT_LT(corner.r + corner.g + corner.b, 360);
  client.quit();
}

class VipButtonsTest : public VipDriveTest, public ::testing::WithParamInterface<DialogTap> {};

TEST_P(VipButtonsTest, TheButtonDoesWhatItSays) {
  DriverSession client({"--skip-launch"}, loopbackStore());
  ASSERT_NO_FATAL_FAILURE(openVip(client));
  ASSERT_NO_FATAL_FAILURE(tapAndCheck(client, GetParam()));
  client.quit();
}

INSTANTIATE_TEST_SUITE_P(
    Vip, VipButtonsTest,
    ::testing::Values(
        // the get-points alert opens above the dialog
        DialogTap{nullptr, "getPoints", "贵族积分", nullptr, nullptr},
        // the next level's page: its title at once
        DialogTap{nullptr, "nextPage", "贵族4福利一览", "贵族3福利一览", nullptr},
        // the back arrow to level 2
        DialogTap{nullptr, "previousPage", "贵族2福利一览", "贵族3福利一览", nullptr},
        // the claim: sent once, the award shown by the controller
        DialogTap{nullptr, "rewardBtn", nullptr, nullptr, "user_vip_level_package_award"},
        // the close button
        DialogTap{nullptr, "vipClose", nullptr, "当前等级：贵族3", nullptr}),
    [](const ::testing::TestParamInfo<DialogTap>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mj::testing
