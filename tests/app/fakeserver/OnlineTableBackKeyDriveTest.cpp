// The back key on the way to and at the online table, in the real client (`mahjong --headless
// --drive`) against the loopback game service: the search for a table cannot be cancelled (the
// key does nothing; the search gives up by itself after 15 seconds); during a hand it asks
// before leaving; the settlement screen does not close by it; between hands, when the player
// takes part in no hand, it leaves for home at once.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "../road/RoadSteps.h"
#include "ServiceDrive.h"
#include "app/network/MessageSchemas.h"
#include "fakes/LoopbackGame.h"
#include "support/HandByTaps.h"
#include "support/ShippedSchema.h"

namespace mj {
namespace {

using testing::byImage;
using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;
using testing::touchables;

TEST(OnlineTableBackKey, BetweenHandsLeavesForHomeAndDuringAHandAsksFirst) {
  testing::service::OnlineDrive drive;
  auto& [service, client] = drive;
  ASSERT_NO_FATAL_FAILURE(drive.toTable("hall_202"));
  client.wait(2.5);  // the key is heard once the table has stood a moment

  // During the hand: the leave dialog, and the table stays.
  ASSERT_TRUE(client.key("back"));
  ASSERT_TRUE(client.until([&] { return client.findByText("确定退出").has_value(); }, 3)) << touchables(client.tree());
  client.wait(1.0);
  auto stay = client.findByText("继续游戏");
  ASSERT_TRUE(stay) << touchables(client.tree());
  ASSERT_TRUE(client.tapText("继续游戏"));
  client.wait(1.0);
  EXPECT_FALSE(client.findByText("确定退出")) << touchables(client.tree());
  EXPECT_EQ(client.scene(), "GameOnlineScene");

  const auto played = testing::playHandByTaps(client);
  ASSERT_TRUE(played.ended) << played.discards << " discards\n" << touchables(client.tree());
  ASSERT_TRUE(client.until([&] { return service.handsSettled() == 1; }, 10)) << client.stderrText();
  ASSERT_TRUE(client.until([&] { return client.tree().byKind("SettleCell").has_value(); }, 15))
      << touchables(client.tree());
  // The settlement screen does not close by the back key: the player stays on it.
  client.wait(1.5);
  ASSERT_TRUE(client.key("back"));
  client.wait(1.5);
  EXPECT_EQ(client.scene(), "GameOnlineScene");
  EXPECT_TRUE(client.tree().byKind("SettleCell")) << touchables(client.tree());
  std::optional<DriveNode> back;
  ASSERT_TRUE(client.until([&] { return (back = byImage(client.tree(), "public_topbar_return.png")).has_value(); }, 10))
      << touchables(client.tree());
  client.tap(*back);
  client.wait(1.5);
  ASSERT_FALSE(client.tree().byKind("SettleLayer")) << "the settlement closed";
  ASSERT_EQ(client.scene(), "GameOnlineScene");
  testing::closeTableDialogs(client);
  client.wait(1.0);

  // Between hands: the back key leaves the table for home, asking nothing.
  ASSERT_TRUE(client.key("back"));
  EXPECT_TRUE(client.untilScene("HomeScene", 5)) << client.scene() << "\n" << touchables(client.tree());
  EXPECT_EQ(service.handsStarted(), 1) << "no next hand was asked for";
  client.quit();
}

TEST(OnlineTableBackKey, TheSearchIsNotCancelledByItAndGivesUpAfterFifteenSeconds) {
  fakes::LoopbackGameOptions options = testing::service::pastTheTutorial();
  options.startDelay = std::chrono::milliseconds(120000);  // no table is found meanwhile
  testing::service::OnlineDrive drive(options);
  auto& [service, client] = drive;
  ASSERT_TRUE(client.untilScene("HomeScene", 30)) << client.stderrText();
  testing::clearHomeDialogs(client);
  testing::tapQuickStartOfHall(client, "hall_203");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(client.untilScene("SearchScene", 5)) << client.scene();
  client.wait(3.0);
  ASSERT_TRUE(client.key("back"));
  client.wait(2.0);
  EXPECT_EQ(client.scene(), "SearchScene") << "the search goes on";
  EXPECT_TRUE(client.untilScene("HomeScene", 15)) << client.scene();
  client.quit();
}

}  // namespace
}  // namespace mj
