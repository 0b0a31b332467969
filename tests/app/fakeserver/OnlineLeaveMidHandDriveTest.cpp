// Leaving an online hand mid-way, in the real client (`mahjong --headless --drive`) against the
// loopback game service: "确定退出" sends the player home while the hand goes on at the server in
// trustee play; home shows the gold the server holds (the table fee is gone), and asking a hall
// for a table offers the way back to the running hand, which the player re-enters.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "../road/RoadSteps.h"
#include "ServiceDrive.h"
#include "fakes/LoopbackGame.h"
#include "support/ShippedSchema.h"

namespace mj {
namespace {

using testing::DriverSession;
using testing::touchables;
namespace service = testing::service;

constexpr std::int64_t kStartGold = 200000;

TEST(OnlineLeaveMidHand, HomeShowsTheServersGoldAndAHallLeadsBackToTheHand) {
  fakes::LoopbackGameOptions options = service::pastTheTutorial();
  options.startGold = kStartGold;
  fakes::LoopbackGame svc(mj::testing::shippedSchema(), options);
  ASSERT_TRUE(svc.ok());
  DriverSession client({"--skip-launch", "--server", svc.address()});
  ASSERT_NO_FATAL_FAILURE(testing::quickStartOnlineTable(client, "hall_202"));
  ASSERT_TRUE(client.until([&] { return client.findByType("BottomPlayerCardsNode").has_value(); }, 10));
  client.wait(2.5);  // the key is heard once the table has stood a moment

  const std::int64_t uid = svc.lastUid();
  const std::int64_t serverGold = svc.goldOf(uid);
  ASSERT_LT(serverGold, kStartGold) << "the room takes a fee as the hand starts";
  ASSERT_EQ(svc.handsStarted(), 1);

  ASSERT_TRUE(client.key("back"));
  ASSERT_TRUE(client.until([&] { return client.findByText("确定退出").has_value(); }, 3)) << touchables(client.tree());
  client.wait(1.0);
  ASSERT_TRUE(client.tapText("确定退出")) << touchables(client.tree());
  ASSERT_TRUE(client.untilScene("HomeScene", 5)) << client.scene() << "\n" << touchables(client.tree());

  // Home shows what the server holds, not the gold from before the fee.
  EXPECT_TRUE(client.until([&] { return service::profileBarShows(client, serverGold); }, 5))
      << "server " << serverGold << "\n"
      << service::texts(client);
  EXPECT_FALSE(service::profileBarShows(client, kStartGold)) << service::texts(client);
  EXPECT_EQ(svc.handsSettled(), 0) << "the hand goes on";

  // The hall's room pick opens as ever; asking it for a table offers the running hand instead of
  // a new one, and going back re-enters it.
  service::clearDialogs(client);
  testing::tapQuickStartOfHall(client, "hall_202");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(client.untilShows("您还有牌局正在进行中，是否返回牌局？", 5)) << client.scene() << "\n"
                                                                            << touchables(client.tree());
  EXPECT_EQ(client.scene(), "ChooseMjModeScene") << "no search starts while a hand runs";
  client.wait(1.0);
  ASSERT_TRUE(client.tapText("返回牌局")) << touchables(client.tree());
  ASSERT_TRUE(client.untilScene("GameOnlineScene", 10)) << client.scene() << "\n" << touchables(client.tree());
  EXPECT_TRUE(client.until([&] { return client.findByType("BottomPlayerCardsNode").has_value(); }, 10))
      << touchables(client.tree());
  EXPECT_EQ(svc.handsStarted(), 1) << "the same hand, not a new one";
  EXPECT_EQ(svc.goldOf(uid), serverGold) << "no second fee";
  client.quit();
}

}  // namespace
}  // namespace mj
