// The next hand at the same two-player table, as a player takes it: after the settlement he
// presses "继续游戏", the service takes the fee and goes on finding the table for a while. The
// client keeps its connection meanwhile (the service answers its heartbeat), stays at the table
// and plays the hand once it is found; it never goes home with the fee paid and no hand.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "../road/RoadSteps.h"
#include "ServiceDrive.h"
#include "fakes/LoopbackGame.h"
#include "support/HandByTaps.h"
#include "support/ShippedSchema.h"

namespace mj {
namespace {

using testing::DriverSession;
using testing::touchables;

constexpr const char* kMasterRoom = "room_20115";  // "大师场" of the two-player hall

TEST(ContinuedTableDrive, TheNextHandFoundAfterAWhileIsPlayedAtTheSameTable) {
  fakes::LoopbackGameOptions options = testing::service::pastTheTutorial();
  options.startGold = 2812088;  // the master room admits 1800000 and up
  testing::service::OnlineDrive drive(options);
  auto& [service, client] = drive;
  // The two-player hall's master room, picked from the more-modes screen.
  ASSERT_NO_FATAL_FAILURE(drive.toHome());
  ASSERT_TRUE(client.tapNamed("moreModes")) << testing::service::texts(client);
  ASSERT_TRUE(client.until([&] { return client.findByName("hall_201").has_value(); }, 5, 0.1)) << client.scene();
  client.wait(1.0);
  ASSERT_TRUE(client.tapNamed("hall_201")) << touchables(client.tree());
  ASSERT_TRUE(client.until([&] { return client.findByName(kMasterRoom).has_value(); }, 3, 0.1))
      << touchables(client.tree());
  client.wait(1.0);
  ASSERT_TRUE(client.tapNamed(kMasterRoom)) << touchables(client.tree());
  ASSERT_TRUE(client.until([&] { return client.scene() == "GameOnlineScene"; }, 25, 0.1)) << client.scene();
  ASSERT_TRUE(client.until([&] { return client.findByKind("BottomPlayerCardsNode").has_value(); }, 10, 0.1));
  const auto first = testing::playHandByTaps(client);
  ASSERT_TRUE(first.ended) << first.discards << " discards\n" << touchables(client.tree());
  ASSERT_TRUE(client.until([&] { return service.handsSettled() == 1; }, 10, 0.1)) << client.stderrText();
  ASSERT_TRUE(client.until([&] { return client.tree().byText("继续游戏").has_value(); }, 20, 0.1))
      << touchables(client.tree());

  // The next table takes longer to find than the client needs to give up a silent connection
  // (its heartbeat unanswered for two periods of 12 s of its clock, which the service follows).
  service.setStartDelay(std::chrono::milliseconds(40000));
  ASSERT_TRUE(client.tapText("继续游戏")) << testing::service::texts(client);
  // The service takes the fee and counts the hand once the table is found; until then it is
  // looking for one.
  ASSERT_TRUE(client.until([&] { return service.searching(service.lastUid()); }, 5, 0.1))
      << "the next hand was not asked for";
  client.wait(30.0);
  ASSERT_TRUE(service.searching(service.lastUid())) << "found before two heartbeat periods passed";
  ASSERT_EQ(client.scene(), "GameOnlineScene") << "the client left the table while the next one was found";

  // Found: the new hand is dealt at the table and played to its end.
  ASSERT_TRUE(client.until([&] { return testing::ownHand(client.tree()).size() >= 13; }, 60, 0.1))
      << client.scene() << "\n"
      << touchables(client.tree());
  EXPECT_EQ(service.handsStarted(), 2);
  const auto second = testing::playHandByTaps(client);
  EXPECT_TRUE(second.ended) << second.discards << " discards\n" << touchables(client.tree());
  EXPECT_TRUE(client.until([&] { return service.handsSettled() == 2; }, 10, 0.1)) << client.stderrText();
  client.quit();
}

}  // namespace
}  // namespace mj
