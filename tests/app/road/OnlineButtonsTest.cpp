// The buttons of the online road, tapped through the driver against the loopback game service:
// a home hall opens the variant screen's room picker, its back button goes home, its quick start
// and its rooms search and then seat the player at the online table, and a search the server
// never answers gives up after 15 s and goes home.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "RoadSteps.h"
#include "app/network/MessageSchemas.h"
#include "fakes/LoopbackGame.h"
#include "support/DriverSession.h"

namespace mj {
namespace {

using testing::DriverSession;

struct OnlineCase {
  const char* name;
  std::vector<std::string> taps;  // after the home hall: "#picture" or "@driver name" (see byDriverName)
  std::chrono::milliseconds startDelay;
  std::int64_t gold;                 // the guest account's gold
  const char* during;                // a scene the taps lead to before the wait, or nullptr
  double waitAfter;                  // simulated seconds after the last tap (no real pause)
  std::vector<const char*> scenes;   // the scenes that follow, in order
  const char* expectType;            // a node class on screen at the end, or nullptr
  const char* absentType = nullptr;  // a node class not on screen at the end
};

void PrintTo(const OnlineCase& k, std::ostream* os) { *os << k.name; }

bool tapOne(DriverSession& client, const std::string& what) {
  for (double t = 0; t < 3; t += 0.1) {
    const auto tree = client.tree();
    std::optional<testing::DriveNode> node =
        what[0] == '#' ? testing::byImage(tree, what.substr(1)) : testing::byDriverName(tree, what.substr(1));
    if (node) return client.tap(*node);
    client.wait(0.1);
  }
  return false;
}

class OnlineButtonsTest : public ::testing::TestWithParam<OnlineCase> {};

TEST_P(OnlineButtonsTest, DoesWhatItSays) {
  const OnlineCase& c = GetParam();
  auto schemas = MessageSchemas::loadShipped();
  ASSERT_TRUE(schemas->schema()) << schemas->error();
  fakes::LoopbackGameOptions options;
  options.startDelay = c.startDelay;
  options.startGold = c.gold;
  // A player past the tutorial: the service's offer of it to a new guest has its own test.
  options.onlineParams["tutorialOpen"] = "-1";
  fakes::LoopbackGame server(schemas->schema(), options);
  ASSERT_TRUE(server.ok());

  DriverSession client({"--skip-launch", "--server", server.address()});
  ASSERT_TRUE(client.until([&] { return client.scene() == "HomeScene"; }, 30, 0.1)) << client.stderrText();
  testing::clearHomeDialogs(client);
  ASSERT_TRUE(client.until([&] { return testing::tappable(client.tree(), "HomeMjHallNode").has_value(); }, 10, 0.1));
  ASSERT_TRUE(tapOne(client, "@hall_203"));
  ASSERT_TRUE(client.until([&] { return client.scene() == "ChooseMjModeScene"; }, 5, 0.1)) << client.scene();
  client.wait(1.0);
  for (const std::string& tap : c.taps) {
    ASSERT_TRUE(tapOne(client, tap)) << tap << "\n" << testing::touchables(client.tree());
    client.wait(0.5);
  }
  if (c.during) {
    ASSERT_TRUE(client.until([&] { return client.scene() == c.during; }, 5, 0.1)) << c.name << ": " << client.scene();
  }
  if (c.waitAfter > 0) client.wait(c.waitAfter);
  for (const char* scene : c.scenes) {
    EXPECT_TRUE(client.until([&] { return client.scene() == scene; }, 20, 0.1))
        << c.name << ": " << scene << " expected, " << client.scene();
  }
  if (c.expectType) {
    EXPECT_TRUE(client.until([&] { return client.findByType(c.expectType).has_value(); }, 5, 0.1))
        << c.name << "\n"
        << testing::touchables(client.tree());
  }
  if (c.absentType) { EXPECT_FALSE(client.findByType(c.absentType).has_value()) << c.name; }
}

using std::chrono::milliseconds;

const OnlineCase kCases[] = {
    {"AHomeHallOpensThePicker",
     {},
     milliseconds(0),
     200000,
     nullptr,
     0,
     {"ChooseMjModeScene"},
     "HomeRoomCell",
     "MjModeListNode"},
    {"BackFromThePickerShowsTheHalls",
     {"#public_topbar_return.png"},
     milliseconds(0),
     200000,
     nullptr,
     0,
     {"ChooseMjModeScene"},
     "MjModeListNode",
     "HomeRoomCell"},
    {"BackFromTheHallsGoesHome",
     {"#public_topbar_return.png", "#public_topbar_return.png"},
     milliseconds(0),
     200000,
     nullptr,
     0,
     {"HomeScene"},
     "HomeMjHallNode"},
    {"QuickStartSearchesAndSeats",
     {"@quickStart"},
     milliseconds(300),
     200000,
     nullptr,
     0,
     {"SearchScene", "GameOnlineScene"},
     nullptr},
    // The first room takes any balance; richer players are sent up by its gold check.
    {"TheFirstRoomSearchesAndSeats",
     {"@room_203*"},
     milliseconds(300),
     3000,
     nullptr,
     0,
     {"SearchScene", "GameOnlineScene"},
     nullptr},
    {"ASearchNobodyAnswersGivesUpAfter15s",
     {"@quickStart"},
     milliseconds(60000),
     200000,
     "SearchScene",
     16,
     {"HomeScene"},
     nullptr},
};

INSTANTIATE_TEST_SUITE_P(Online, OnlineButtonsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<OnlineCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mj
