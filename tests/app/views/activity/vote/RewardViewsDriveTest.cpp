// The vote rules and the red packet's reveal in the real client, through the driver: each opened
// on the home screen (`--open-dialog view:PATH`) after the real start-up, looked at by pixel and
// used as a player would.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/DriverSession.h"

namespace mj::testing {
namespace {

TEST(RewardViewsDriveTest, TheVoteRulesOpenOnTheirFirstTabSwitchTabsAndClose) {
  DriverSession client({"--skip-launch", "--open-dialog", "view:activity.vote.VoteRuleAlertLayer"});
  ASSERT_TRUE(client.untilScene("HomeScene", 60)) << client.stderrText();
  ASSERT_TRUE(client.untilText("未获取到玩法说明", 30));
  client.wait(0.5);
  const auto tree = client.tree();
  const auto points = tree.byName("voteRuleTab2");
  const auto play = tree.byName("voteRuleTab1");
  ASSERT_TRUE(points && play);
  for (const DriveNode& n : tree.nodes()) EXPECT_FALSE(n.missing) << n.type << " " << n.image.value_or("");
  const auto path = client.folder() / "drive_vote_rules.png";
  ASSERT_TRUE(client.screenshot(path));
  auto shot = PngImage::load(path);
  ASSERT_TRUE(shot);
  // The selected tab is orange, the others brown.
  const SDL_Color on = shot->mean(play->x + 10, play->y + 40, 12, 12);
  const SDL_Color off = shot->mean(points->x + 10, points->y + 40, 12, 12);
  EXPECT_GT(on.r, 200);
  EXPECT_LT(off.r, 200);

  ASSERT_TRUE(client.tap(*points));
  client.wait(0.5);
  EXPECT_FALSE(client.findByText("未获取到玩法说明")) << "the first page hides";
  // The frame's close button: the touchable button at the frame's top right.
  std::optional<DriveNode> corner;
  const DriveTree second = client.tree();
  for (const DriveNode& n : second.nodes()) {
    if (n.touchable && n.width < 100 && n.x > 800 && n.y > 450) corner = n;
  }
  ASSERT_TRUE(corner) << "no close button";
  ASSERT_TRUE(client.tap(*corner));
  client.wait(1.0);
  EXPECT_FALSE(client.findByName("voteRuleTab2")) << "closed";
  client.quit();
}

TEST(RewardViewsDriveTest, TheRedPacketOpensOnATapAndShowsItsAmount) {
  DriverSession client({"--skip-launch", "--open-dialog", "view:ShouQiHongBaoAnimAlertLayer"});
  ASSERT_TRUE(client.untilScene("HomeScene", 60)) << client.stderrText();
  client.untilName("hongbaoTapFace", 15);
  // Opened without a record: nothing won, shown all the same; it reveals by itself.
  ASSERT_TRUE(client.untilText("0.00元", 5));
  const auto path = client.folder() / "drive_hongbao_open.png";
  ASSERT_TRUE(client.screenshot(path));
  auto shot = PngImage::load(path);
  ASSERT_TRUE(shot);
  const SDL_Color packet = shot->mean(569 - 40, 230, 20, 20);
  EXPECT_GT(packet.r, 180);
  EXPECT_LT(packet.g, 90);
  const SDL_Color corner = shot->mean(10, 300, 20, 40);
  EXPECT_LT(corner.r + corner.g + corner.b, 300);
  // Once outside taps are on, a tap anywhere closes it.
  client.wait(2.0);
  ASSERT_TRUE(client.tapAt(1100, 320));
  client.wait(1.0);
  EXPECT_FALSE(client.findByText("0.00元")) << "closed";
  client.quit();
}

}  // namespace
}  // namespace mj::testing
