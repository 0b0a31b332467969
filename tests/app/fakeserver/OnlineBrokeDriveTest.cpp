// A new guest online with no gold, quick-started into the blood battle's lowest room. With the
// day's reliefs left, its begin offers the gold relief and one box pays enough for the room, so a
// broke guest (who may not pay) has a free way back to the game. With none left, the begin offers
// the broke recharge ("破产啦"), never the move down ("去低倍场"), which no room below it could
// answer.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "../road/RoadSteps.h"
#include "ServiceDrive.h"
#include "support/ScreenshotFolder.h"

namespace mj::online_broke_drive_test {
namespace {

using testing::DriveNode;
using testing::DriveTree;
using testing::touchables;
namespace service = testing::service;

fakes::LoopbackGameOptions brokeGuest(std::int64_t reliefsPerDay) {
  fakes::LoopbackGameOptions options = service::pastTheGuides();
  options.startGold = 0;
  options.reliefsPerDay = reliefsPerDay;
  return options;
}

// The begin of the table quick start seated the player at, unless the table already offered
// something by itself.
void beginUnlessOffered(testing::DriverSession& client) {
  client.wait(2.0);
  if (client.findByType("ReliefAlertLayer") || client.shows("立即购买")) return;
  ASSERT_TRUE(client.tapText("开   始")) << touchables(client.tree());
  client.wait(1.5);
}

// Opens the first gift box of the relief dialog on the screen.
void openReliefBox(testing::DriverSession& client) {
  const DriveTree dialog = client.tree();
  const auto relief = dialog.byType("ReliefAlertLayer");
  ASSERT_TRUE(relief);
  std::optional<DriveNode> box;
  for (const auto& n : dialog.subtree(relief->id)) {
    if (box || n.image != "package_public_icon_gift_1.png") continue;
    for (auto up = std::optional<DriveNode>(n); up && !box; up = dialog.byId(up->parent)) {
      if (up->touchable) box = up;
    }
  }
  ASSERT_TRUE(box) << touchables(dialog);
  ASSERT_TRUE(client.tap(*box));
}

TEST(OnlineBrokeDrive, ABrokeGuestsBeginOffersTheGoldReliefAndItPaysForTheRoom) {
  service::OnlineDrive drive(brokeGuest(2));
  auto& [loopback, client] = drive;
  ASSERT_TRUE(loopback.ok());
  ASSERT_NO_FATAL_FAILURE(testing::quickStartOnlineTable(client, "hall_203"));
  const std::int64_t uid = loopback.lastUid();
  ASSERT_EQ(loopback.goldOf(uid), 0);
  ASSERT_NO_FATAL_FAILURE(beginUnlessOffered(client));
  ASSERT_TRUE(client.until([&] { return client.findByType("ReliefAlertLayer").has_value(); }, 3))
      << "no relief offered to a broke guest: " << service::texts(client);
  EXPECT_FALSE(client.shows("去低倍场"));

  ASSERT_NO_FATAL_FAILURE(openReliefBox(client));
  ASSERT_TRUE(client.until([&] { return loopback.goldOf(uid) > 0; }, 5)) << service::texts(client);
  EXPECT_GE(loopback.goldOf(uid), 1000) << "the relief does not admit the cheapest room";
  // Its "马上打牌" starts the hand in the room it paid for.
  ASSERT_TRUE(client.untilShows("马上打牌", 5)) << service::texts(client);
  client.wait(1.0);
  const int handsBefore = loopback.handsStarted();
  ASSERT_TRUE(client.tapText("马上打牌"));
  EXPECT_TRUE(client.until([&] { return loopback.handsStarted() > handsBefore; }, 15))
      << "no hand started: " << service::texts(client);
  EXPECT_TRUE(client.until([&] { return !client.findByType("ReliefAlertLayer"); }, 3))
      << "the relief dialog stays over the hand";
  EXPECT_FALSE(client.shows("破产啦"));
  EXPECT_FALSE(client.shows("金币不足")) << service::texts(client);
  EXPECT_EQ(client.scene(), "GameOnlineScene");
  client.quit();
}

// The first box of the day pays 1000, short of the 2000 the cheapest room of hall 202 admits:
// the begin after the relief offers the recharge, in words that do not say the gold was all lost
// while the seat shows what the relief paid.
TEST(OnlineBrokeDrive, AReliefShortOfTheCheapestRoomIsFollowedByAnOfferThatDoesNotCallTheGoldLost) {
  service::OnlineDrive drive(brokeGuest(2));
  auto& [loopback, client] = drive;
  ASSERT_TRUE(loopback.ok());
  ASSERT_NO_FATAL_FAILURE(testing::quickStartOnlineTable(client, "hall_202"));
  const std::int64_t uid = loopback.lastUid();
  ASSERT_NO_FATAL_FAILURE(beginUnlessOffered(client));
  ASSERT_TRUE(client.until([&] { return client.findByType("ReliefAlertLayer").has_value(); }, 3))
      << "no relief offered to a broke guest: " << service::texts(client);
  ASSERT_NO_FATAL_FAILURE(openReliefBox(client));
  ASSERT_TRUE(client.until([&] { return loopback.goldOf(uid) > 0; }, 5)) << service::texts(client);
  const std::int64_t paid = loopback.goldOf(uid);
  ASSERT_GT(paid, 0);
  ASSERT_LT(paid, 2000) << "the fixture's relief must fall short of the room";
  ASSERT_TRUE(client.untilShows("马上打牌", 5)) << service::texts(client);
  client.wait(1.0);
  ASSERT_TRUE(client.tapText("马上打牌"));
  client.wait(1.5);
  client.screenshot(testing::screenshotFolder(client.folder()) / "relief_short_offer.png");
  EXPECT_TRUE(client.shows("立即购买")) << service::texts(client);
  EXPECT_TRUE(client.shows("离开牌桌")) << "the cheapest room has no room below to move to";
  EXPECT_FALSE(client.shows("输光")) << "the offer says the gold is gone while the seat shows " << paid << ": "
                                     << service::texts(client);
  EXPECT_EQ(client.scene(), "GameOnlineScene");
  client.quit();
}

TEST(OnlineBrokeDrive, WithoutReliefTheLowestRoomsBeginOffersTheBrokeRechargeNotAMoveDown) {
  service::OnlineDrive drive(brokeGuest(0));
  auto& [loopback, client] = drive;
  ASSERT_TRUE(loopback.ok());
  ASSERT_NO_FATAL_FAILURE(testing::quickStartOnlineTable(client, "hall_203"));
  ASSERT_NO_FATAL_FAILURE(beginUnlessOffered(client));
  EXPECT_FALSE(client.shows("去低倍场")) << "a move down offered where no room is lower";
  EXPECT_TRUE(client.shows("破产啦")) << service::texts(client);
  EXPECT_TRUE(client.shows("离开牌桌"));
  EXPECT_TRUE(client.shows("立即购买"));
  EXPECT_EQ(client.scene(), "GameOnlineScene");
  client.quit();
}

}  // namespace
}  // namespace mj::online_broke_drive_test
