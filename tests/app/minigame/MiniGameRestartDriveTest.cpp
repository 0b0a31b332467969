// The game service restarts while a player is in the mini-game with shots the service has not
// booked yet (misses stay with the client until the next settlement). The real client, driven as
// a player drives it, logs in again; its shots are settled with the restarted service, which
// knows its books when it kept its data file; one that kept the accounts but not the books lists
// the game with nothing booked, and the client numbers the shots after the service's seq; one that
// kept nothing has the device register anew, and the lost account's shots go with it. Each time
// the balance shown becomes the service's gold, and the client sends a handful of settlements
// and lists, not a stream of them. A service that refuses every settlement for its seq is asked a
// bounded number of times; the shots stay with the client and go with its next settlement.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "MiniGameDriveSteps.h"
#include "app/models/minigame/MiniGamesManager.h"
#include "fakes/LoopbackGame.h"
#include "fakes/LoopbackMiniGame.h"
#include "support/ScopedTempFolder.h"
#include "support/ShippedSchema.h"

namespace mj::minigame_restart_test {
namespace {

using namespace minigamedrive;

constexpr const char* kSettle = "minigame_game202_settle";
constexpr const char* kList = "minigame_get_gamelist";

// How the service comes back.
enum class Comeback {
  // On its data file, which holds the accounts and the mini-game's books.
  WithItsData,
  // On a data file that holds the accounts but not the mini-game's books (as one written before
  // the service kept them): the service books this account's shots from 0 again.
  WithoutItsBooks,
  // Without a data file: the account is gone too, and the client registers a new one.
  WithoutItsData,
};

struct RestartCase {
  const char* name;
  Comeback comeback;
  // The account's gold and booked seq at the service once the client has settled with it.
  std::int64_t gold;
  std::int64_t seq;
};

void PrintTo(const RestartCase& c, std::ostream* os) { *os << c.name; }

// The service's data file as a service that did not keep the mini-game's books wrote it.
void dropTheBooks(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::optional<Value> state = Value::parseJson(text.str());
  ASSERT_TRUE(state && state->isMap()) << file;
  state->erase("features");
  std::ofstream(file, std::ios::binary | std::ios::trunc) << state->toJson(true);
}

class MiniGameRestartDrive : public ::testing::TestWithParam<RestartCase> {};

TEST_P(MiniGameRestartDrive, UnbookedShotsAreSettledWithTheRestartedServiceAndTheBalanceIsItsGold) {
  const RestartCase& c = GetParam();
  testing::ScopedTempFolder dir("mj-minigame-restart", testing::caseTag());
  const std::filesystem::path data = dir.path() / "service.json";
  fakes::LoopbackGameOptions options = serviceOptions();
  if (c.comeback != Comeback::WithoutItsData) options.dataFile = data.string();
  auto service = std::make_unique<fakes::LoopbackGame>(mj::testing::shippedSchema(), options);
  ASSERT_TRUE(service->ok());
  auto miniGame = std::make_unique<fakes::LoopbackMiniGame>(*service, surePrize());
  DriverSession client({"--skip-launch", "--server", service->address()});
  ASSERT_NO_FATAL_FAILURE(enterMiniGame(client));
  const std::int64_t uid = service->lastUid();
  ASSERT_TRUE(showsStars(client, kStartGold, 5)) << texts(client);

  // A catch, booked at once (+200); then two misses, which the client keeps (-400).
  ASSERT_NO_FATAL_FAILURE(fire(client, Aim::Strike));
  ASSERT_TRUE(client.until([&] { return miniGame->settlementsBooked() == 1; }, 5));
  ASSERT_NO_FATAL_FAILURE(fire(client, Aim::Miss));
  ASSERT_NO_FATAL_FAILURE(fire(client, Aim::Miss));
  ASSERT_TRUE(showsStars(client, kStartGold - 200, 5)) << texts(client);
  client.wait(1.0);  // the second bullet lands: its shot is recorded
  ASSERT_EQ(service->goldOf(uid), kStartGold + 200);
  ASSERT_EQ(miniGame->bookedSeq(uid), 1);

  // The service goes and comes back on the same ports.
  options.httpPort = service->httpPort();
  options.gamePort = service->gamePort();
  miniGame.reset();
  service.reset();
  if (c.comeback == Comeback::WithoutItsBooks) { ASSERT_NO_FATAL_FAILURE(dropTheBooks(data)); }
  service = std::make_unique<fakes::LoopbackGame>(mj::testing::shippedSchema(), options);
  ASSERT_TRUE(service->ok());
  ASSERT_TRUE(service->dataLoaded());
  miniGame = std::make_unique<fakes::LoopbackMiniGame>(*service, surePrize());
  if (c.comeback == Comeback::WithItsData) {
    EXPECT_EQ(miniGame->bookedSeq(uid), 1) << "the books came back with the data file";
  }

  // Logged in again, the client settles the two misses with the service it finds; a service
  // without its data no longer knows the kept token, and the network-error dialog asks the
  // player, who retries: the device registers a new account, and the shots of the one the service
  // lost go with it.
  ASSERT_TRUE(client.until(
      [&] {
        if (client.shows("重新连接")) client.tapText("重新连接");
        return service->goldOf(uid) == c.gold && miniGame->bookedSeq(uid) == c.seq && shownStars(client) == c.gold;
      },
      60))
      << "gold " << service->goldOf(uid) << ", seq " << miniGame->bookedSeq(uid) << ", settlements "
      << service->game().count(kSettle) << ", refused " << miniGame->settlementsRefused() << "\n"
      << texts(client) << "\n"
      << client.stderrText();
  // The same account number: the kept token lets it in again, or the device's new registration
  // gets the first account of the new service.
  ASSERT_TRUE(service->lastUid() == 0 || service->lastUid() == uid) << service->lastUid();

  // Some time on, the client has asked for nothing more and still shows the service's gold.
  client.wait(45.0);
  EXPECT_EQ(shownStars(client), service->goldOf(uid)) << texts(client);
  EXPECT_EQ(miniGame->settlementsRefused(), 0) << "the client settles after the seq the list tells";
  EXPECT_LE(service->game().count(kSettle), 2u);
  EXPECT_LE(service->game().count(kList), 3u);
  EXPECT_EQ(client.scene(), "MiniGameScene");

  // The next shot is booked after the service's seq.
  ASSERT_NO_FATAL_FAILURE(fire(client, Aim::Strike));
  EXPECT_TRUE(client.until([&] { return miniGame->bookedSeq(uid) == c.seq + 1; }, 5)) << texts(client);
  EXPECT_EQ(service->goldOf(uid), c.gold + 200);
  EXPECT_TRUE(showsStars(client, c.gold + 200, 5)) << texts(client);
  client.quit();
}

INSTANTIATE_TEST_SUITE_P(Restarts, MiniGameRestartDrive,
                         ::testing::Values(
                             // Its books say 1: the two misses are 2 and 3, and their 400 leave the 5200.
                             RestartCase{"WithItsData", Comeback::WithItsData, kStartGold + 200 - 400, 3},
                             // Its books say 0: the client numbers the two misses 1 and 2 after it.
                             RestartCase{"WithoutItsBooks", Comeback::WithoutItsBooks, kStartGold + 200 - 400, 2},
                             // A new account of 5000 gold with nothing booked.
                             RestartCase{"WithoutItsData", Comeback::WithoutItsData, kStartGold, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The service refuses every settlement for its seq: the client asks for the list and settles again
// after growing waits, a bounded number of times, and then waits; the shots stay with it and go
// with its next settlement once the service takes them.
TEST(MiniGameRefusedSeqDrive, ASettlementTheServiceKeepsRefusingIsAskedAHandfulOfTimes) {
  fakes::LoopbackGame service(mj::testing::shippedSchema(), serviceOptions());
  fakes::LoopbackMiniGame miniGame(service, surePrize());
  DriverSession client({"--skip-launch", "--server", service.address()});
  ASSERT_NO_FATAL_FAILURE(enterMiniGame(client));
  const std::int64_t uid = service.lastUid();
  ASSERT_TRUE(showsStars(client, kStartGold, 5)) << texts(client);
  const std::size_t listsBefore = service.game().count(kList);

  miniGame.refuseSettlements(fakes::LoopbackMiniGame::kWrongSeq, 1000);
  ASSERT_NO_FATAL_FAILURE(fire(client, Aim::Strike));
  ASSERT_TRUE(client.until([&] { return miniGame.settlementsRefused() >= 1; }, 5));
  // Longer than every wait together.
  client.wait(60.0);
  const std::size_t retries = MiniGamesManager::kWrongSeqRetryDelays.size();
  EXPECT_EQ(service.game().count(kSettle), retries + 1) << "the first settlement and one after each wait";
  EXPECT_EQ(service.game().count(kList), listsBefore + retries) << "a list before each settlement again";
  client.wait(30.0);
  EXPECT_EQ(service.game().count(kSettle), retries + 1) << "nothing more once the waits are used up";
  EXPECT_EQ(service.goldOf(uid), kStartGold);
  EXPECT_TRUE(showsStars(client, kStartGold + 200, 1)) << "the catch stays with the client: " << texts(client);

  // The service takes settlements again: the next catch settles both.
  miniGame.refuseSettlements(0, 0);
  ASSERT_NO_FATAL_FAILURE(fire(client, Aim::Strike));
  EXPECT_TRUE(client.until([&] { return service.goldOf(uid) == kStartGold + 400; }, 5)) << texts(client);
  EXPECT_EQ(miniGame.bookedSeq(uid), 2);
  EXPECT_TRUE(showsStars(client, kStartGold + 400, 5)) << texts(client);
  client.quit();
}

}  // namespace
}  // namespace mj::minigame_restart_test
