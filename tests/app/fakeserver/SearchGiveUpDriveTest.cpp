// A table search the real client gives up on, against the loopback game service. The service
// keeps its delays by the client's clock, so the client's 15 s give-up comes long before a table
// the service takes a minute of it to find: the give-up calls the search off at the service, which
// then never seats the player nor takes the room's fee. A start that comes after the give-up all
// the same (one that crossed the call-off) is the player's hand: the lobby leads back to it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <thread>

#include "../road/RoadSteps.h"
#include "ServiceDrive.h"
#include "fakes/LoopbackGame.h"

namespace mj {
namespace {

using testing::touchables;

// Home after the search screen gave up on its table (15 s of the client's clock).
void untilGivenUp(testing::service::OnlineDrive& drive) {
  auto& client = drive.client;
  ASSERT_TRUE(client.until([&] { return client.scene() == "SearchScene"; }, 5)) << client.scene();
  ASSERT_TRUE(client.until([&] { return client.scene() == "HomeScene"; }, 30, 0.5)) << client.scene();
}

TEST(SearchGiveUpDrive, ASearchGivenUpIsCalledOffAndNeverSeatsNorChargesThePlayer) {
  fakes::LoopbackGameOptions options = testing::service::pastTheGuides();
  options.startDelay = std::chrono::seconds(60);
  testing::service::OnlineDrive drive(options);
  auto& [service, client] = drive;
  ASSERT_NO_FATAL_FAILURE(drive.toHome());
  const std::int64_t uid = service.lastUid();
  const std::int64_t gold = service.goldOf(uid);
  ASSERT_GT(gold, 0);

  ASSERT_NO_FATAL_FAILURE(testing::tapQuickStartOfHall(client, "hall_203"));
  ASSERT_TRUE(client.until([&] { return service.searching(uid); }, 5)) << "the search never reached the service";
  ASSERT_NO_FATAL_FAILURE(untilGivenUp(drive));

  EXPECT_TRUE(client.until([&] { return !service.searching(uid); }, 5))
      << "the service still looks for a table for a player back home";
  EXPECT_EQ(service.game().count("seat_leave"), 1u);
  EXPECT_EQ(service.handsStarted(), 0);
  EXPECT_EQ(service.goldOf(uid), gold) << "the room's fee was taken for a hand the player never sees";
  client.quit();
}

TEST(SearchGiveUpDrive, AStartAfterTheGiveUpIsThePlayersHandAndTheLobbyLeadsBackToIt) {
  fakes::LoopbackGameOptions options = testing::service::pastTheGuides();
  testing::service::OnlineDrive drive(options);
  auto& [service, client] = drive;
  // A service that takes the search and has not found the table when the client gives up.
  service.handle("seat_enter_new", [](fakes::LoopbackGame&, const fakes::LoopbackGame::Call&) -> std::optional<Value> {
    return Value::map({{"code", 200}});
  });
  ASSERT_NO_FATAL_FAILURE(drive.toHome());
  const std::int64_t uid = service.lastUid();

  ASSERT_NO_FATAL_FAILURE(testing::tapQuickStartOfHall(client, "hall_203"));
  ASSERT_NO_FATAL_FAILURE(untilGivenUp(drive));
  ASSERT_TRUE(client.until([&] { return service.game().count("seat_leave") == 1; }, 5));
  client.wait(1.0);

  // The table's start crossed the call-off: it reaches the client at home, for the room searched.
  std::optional<Value> asked;
  for (const auto& r : service.game().received()) {
    if (r.name == "seat_enter_new") asked = r.body;
  }
  ASSERT_TRUE(asked);
  service.pushTo(uid, "on_seat_start",
                 service.seatTable(uid, (*asked)["hall"].asInt(), (*asked)["room"].asInt(), 880001));
  client.wait(2.0);
  EXPECT_EQ(client.scene(), "HomeScene") << "the late start took the player away from where he is";

  // What home opens by itself on the way back closed, asking for a table again (the hall's
  // quick start) offers the hand already started, and "返回牌局" sits the player at it, dealt.
  testing::service::clearDialogs(client);
  ASSERT_NO_FATAL_FAILURE(testing::tapQuickStartOfHall(client, "hall_203"));
  ASSERT_TRUE(client.untilShows("您还有牌局正在进行中", 5)) << testing::service::texts(client);
  ASSERT_TRUE(client.tapText("返回牌局")) << touchables(client.tree());
  ASSERT_TRUE(client.until([&] { return client.scene() == "GameOnlineScene"; }, 10)) << client.scene();
  EXPECT_TRUE(client.until([&] { return client.findByKind("BottomPlayerCardsNode").has_value(); }, 10))
      << touchables(client.tree());
  EXPECT_EQ(service.game().count("seat_enter_new"), 1u) << "the player was sent searching again";
  client.quit();
}

}  // namespace
}  // namespace mj
