// An online hand against the service's computer players (the client runs it) at the master
// room its gold picks, and the service gone for a while, then back with its data. Within 90 seconds the client
// names its kept hand at the login and takes it up again: the fee stays paid. Later the client
// counts its copy as gone and names none, the hand is over for both ("网络中断，本局牌局已结束")
// and nobody will ever settle it: the service gives its fee back, and the player reads the
// gold he had before the hand, at home and on the service.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../road/RoadSteps.h"
#include "ServiceDrive.h"
#include "app/stores/StoreDriveSteps.h"
#include "fakes/LoopbackGame.h"
#include "support/ShippedSchema.h"

namespace mj {
namespace {

namespace fs = std::filesystem;
using testing::DriverSession;
using testing::touchables;

constexpr std::int64_t kStartGold = 200000;

fakes::LoopbackGameOptions serviceOptions(const std::string& dataFile, int httpPort, std::uint16_t gamePort) {
  fakes::LoopbackGameOptions options = testing::service::pastTheTutorial();
  options.startGold = kStartGold;
  options.dataFile = dataFile;
  options.httpPort = httpPort;
  options.gamePort = gamePort;
  return options;
}

struct OutageCase {
  const char* name;
  double seconds;   // how long the service is away, on the client's clock
  bool handGoesOn;  // the hand is taken up at the table again
  bool feeBack;     // the account holds its gold from before the hand once the client is back
};

void PrintTo(const OutageCase& c, std::ostream* os) { *os << c.name; }

class VoidedHandFeeDriveTest : public ::testing::TestWithParam<OutageCase> {};

TEST_P(VoidedHandFeeDriveTest, AHandNobodySettlesGivesItsFeeBack) {
  const OutageCase& c = GetParam();
  const fs::path data =
      fs::temp_directory_path() / ("voided-fee-" + std::to_string(::getpid()) + "-" + c.name + ".json");
  fs::remove(data);
  auto service = std::make_unique<fakes::LoopbackGame>(testing::shippedSchema(), serviceOptions(data.string(), 0, 0));
  ASSERT_TRUE(service->ok());
  const int httpPort = service->httpPort();
  const std::uint16_t gamePort = service->gamePort();

  DriverSession client({"--skip-launch", "--server", service->address()});
  ASSERT_NO_FATAL_FAILURE(testing::quickStartOnlineTable(client, "hall_203"));
  ASSERT_TRUE(client.until([&] { return client.findByKind("BottomPlayerCardsNode").has_value(); }, 15))
      << touchables(client.tree());
  const std::int64_t uid = service->lastUid();
  // The fee is the room's, whichever room quick start picked for this gold.
  const std::int64_t fee = kStartGold - service->goldOf(uid);
  ASSERT_GT(fee, 0) << "the room's fee is paid as the hand starts";
  const std::int64_t goldAfter = c.feeBack ? kStartGold : kStartGold - fee;
  client.wait(2.0);

  // The service stops; the client asks the player whether to connect again.
  service.reset();
  ASSERT_TRUE(client.until([&] { return client.shows("重新连接"); }, 40)) << touchables(client.tree());
  client.wait(c.seconds);

  service = std::make_unique<fakes::LoopbackGame>(testing::shippedSchema(),
                                                  serviceOptions(data.string(), httpPort, gamePort));
  ASSERT_TRUE(service->ok());
  client.tapText("重新连接");
  ASSERT_TRUE(client.until([&] { return service->game().count("user_self_info") > 0; }, 30)) << client.stderrText();
  if (c.handGoesOn) {
    client.wait(3.0);
    EXPECT_EQ(client.scene(), "GameOnlineScene");
    EXPECT_TRUE(client.findByKind("BottomPlayerCardsNode")) << touchables(client.tree());
  } else {
    ASSERT_TRUE(client.until([&] { return client.scene() == "HomeScene"; }, 15)) << touchables(client.tree());
    EXPECT_TRUE(client.until([&] { return client.shows("网络中断，本局牌局已结束"); }, 3));
    client.wait(3.0);
    EXPECT_EQ(testing::counterText(client, "GoldButtonNode"), std::to_string(goldAfter)) << touchables(client.tree());
  }
  EXPECT_EQ(service->goldOf(uid), goldAfter);
  client.quit();
  service.reset();
  fs::remove(data);
}

INSTANTIATE_TEST_SUITE_P(Outages, VoidedHandFeeDriveTest,
                         ::testing::Values(OutageCase{"Short", 20, true, false},
                                           OutageCase{"OverNinetySeconds", 100, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mj
