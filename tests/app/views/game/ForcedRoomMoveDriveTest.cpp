// A player whose beans are over the top of the offline room he picks, on the road from the
// start-up through the home's offline hall to the hall's lowest room: the picker offers the move
// up, and the dialog names the money he plays for there, beans ("金豆"), not the online tables'
// gold. Its "前往" seats him at the table of the hall's richest room his beans fit.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "../../road/RoadSteps.h"
#include "support/DriverSession.h"
#include "support/PlayerStoreFile.h"
#include "support/ScreenshotFolder.h"

namespace mj::forced_room_move_drive_test {
namespace {

using testing::DriverSession;
using testing::DriveTree;

// Over the 50000 of hall 101's lowest room; of the rooms that admit it the richest is the fourth,
// "精英场" (30000 to 600000).
constexpr std::int64_t kBeans = 70000;
constexpr const char* kBeansMessage = "您的金豆已经超过本房间的上限啦，去更高级的房间一展身手吧！";

bool shows(const DriveTree& tree, const std::string& text) { return tree.byText(text).has_value(); }

TEST(ForcedRoomMoveDrive, TheOfflinePickersMoveUpNamesBeansAndSeatsThePlayerWhereTheyFit) {
  DriverSession client({"--seed", "3"},
                       [](const std::filesystem::path& writable) { testing::writeOfflinePlayer(writable, kBeans); });
  ASSERT_TRUE(client.untilScene("LoginScene", 5)) << client.stderrText();
  ASSERT_TRUE(client.untilScene("HomeScene", 30)) << client.stderrText();
  testing::clearHomeDialogs(client);
  const auto offline = testing::byImage(client.tree(), "public_topbar_djc.png");
  ASSERT_TRUE(offline) << testing::touchables(client.tree());
  client.tap(*offline);
  ASSERT_TRUE(client.untilScene("RoomScene", 5)) << client.stderrText();
  client.wait(1.0);
  const auto card = client.tree().byName("hall_101");
  ASSERT_TRUE(card) << testing::touchables(client.tree());
  client.tap(*card);
  ASSERT_TRUE(client.untilType("RoomSmallCell", 3));
  client.wait(1.0);
  const auto lowest = testing::namedWithText(client.tree(), "room_101", "初级场");
  ASSERT_TRUE(lowest) << testing::touchables(client.tree());
  client.tap(*lowest);
  client.wait(1.0);

  client.screenshot(testing::screenshotFolder(client.folder()) / "offline_room_move_up.png");
  const DriveTree offer = client.tree();
  EXPECT_TRUE(shows(offer, "升级房间")) << testing::touchables(offer);
  EXPECT_TRUE(shows(offer, kBeansMessage)) << testing::touchables(offer);
  EXPECT_FALSE(client.findHolding("金币")) << "gold named in an offline hall";
  EXPECT_EQ(client.scene(), "RoomScene");

  const auto go = client.findByText("前往");
  ASSERT_TRUE(go) << testing::touchables(offer);
  client.tap(*go);
  ASSERT_TRUE(client.untilScene("GameSingleScene", 10)) << client.stderrText();
  client.wait(2.0);
  client.screenshot(testing::screenshotFolder(client.folder()) / "offline_room_moved_up.png");
  EXPECT_FALSE(shows(client.tree(), kBeansMessage)) << "the room the beans fit is entered";
  EXPECT_FALSE(shows(client.tree(), "升级房间")) << testing::touchables(client.tree());
  EXPECT_TRUE(client.findHolding("(精英场)")) << "the table names its room";
  EXPECT_FALSE(client.findHolding("(初级场)"));
  client.quit();
}

}  // namespace
}  // namespace mj::forced_room_move_drive_test
