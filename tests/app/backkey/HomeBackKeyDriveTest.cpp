// The back key on the home screen, in the real client (`mahjong --headless --drive`), offline and
// logged in to the loopback service: past the screen's first seconds it asks whether to leave
// with the exit dialog of a player who has not played yet this login; the key closes that dialog
// again and the next press asks again; "狠心离开" ends the client. The offline halls list ignores
// the key for one to two whole seconds after it has come in, and then leaves at the first press.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../fakeserver/ServiceDrive.h"
#include "../views/home/HomeDriveSupport.h"
#include "OfflineRoomsRoad.h"
#include "fakes/LoopbackGame.h"
#include "support/ShippedSchema.h"

namespace mj {
namespace {

using testing::DriverSession;
using namespace testing::service;
using testing::backkey::offlineRoomsByTheNetworkError;

// Past the controllers' guard of one to two whole seconds after a screen has come in.
constexpr double kHomePastTheGuard = 2.5;

constexpr const char* kExitTitle = "退出游戏";
constexpr const char* kNotPlayedYet = "您本次登录还没打牌呢，去牌桌上试试手气吧~";

bool exitDialogShown(DriverSession& client) {
  return client.shows(kExitTitle) && client.shows(kNotPlayedYet) && client.shows("狠心离开") &&
         client.shows("试试手气");
}

struct HomeCase {
  const char* name;
  bool online;
};

void PrintTo(const HomeCase& c, std::ostream* os) { *os << c.name; }

class HomeBackKey : public ::testing::TestWithParam<HomeCase> {};

TEST_P(HomeBackKey, AsksWithTheExitDialogWhichTheKeyClosesAndItsLeaveButtonEndsTheClient) {
  const HomeCase& k = GetParam();
  std::optional<fakes::LoopbackGame> service;
  std::vector<std::string> args{"--skip-launch"};
  if (k.online) {
    service.emplace(mj::testing::shippedSchema(), pastTheTutorial());
    ASSERT_TRUE(service->ok());
    args.insert(args.end(), {"--server", service->address()});
  }
  DriverSession client(args);
  if (k.online) {
    ASSERT_TRUE(untilHome(client)) << client.stderrText();
    // The start-up chain's dialogs (the sign-in wheel takes no back key) are closed first.
    ASSERT_TRUE(client.until([&] { return client.findByType("SignAlertLayer").has_value(); }, 20)) << texts(client);
  } else {
    ASSERT_TRUE(hometest::untilHomeReady(client));
  }
  clearDialogs(client);
  client.wait(kHomePastTheGuard);
  ASSERT_FALSE(client.findByType("NormalAlertLayer")) << texts(client);
  ASSERT_FALSE(client.shows(kExitTitle));

  ASSERT_TRUE(client.key("back"));
  EXPECT_TRUE(client.until([&] { return exitDialogShown(client); }, 2)) << texts(client);
  EXPECT_EQ(client.scene(), "HomeScene");

  // The dialog closes by the key; the home screen stays and the next press asks again.
  client.wait(0.5);
  ASSERT_TRUE(client.key("back"));
  EXPECT_TRUE(client.until([&] { return !client.shows(kExitTitle); }, 2)) << texts(client);
  EXPECT_EQ(client.scene(), "HomeScene");
  client.wait(0.5);
  ASSERT_TRUE(client.key("back"));
  ASSERT_TRUE(client.until([&] { return exitDialogShown(client); }, 2)) << texts(client);

  ASSERT_TRUE(client.tapText("狠心离开")) << texts(client);
  bool ended = false;
  for (int i = 0; i < 20 && !ended; ++i) ended = !client.wait(0.25) || !client.running();
  EXPECT_TRUE(ended) << "the client is still running after \"狠心离开\"";
}

INSTANTIATE_TEST_SUITE_P(Home, HomeBackKey, ::testing::Values(HomeCase{"Offline", false}, HomeCase{"LoggedIn", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the offline halls list: the guard after entering

// Whether the log since the last look says the key went this way.
bool loggedBackKey(DriverSession& client, const std::string& part) {
  for (const auto& line : client.log()) {
    if (line.find("back key: " + part) != std::string::npos) return true;
  }
  return false;
}

// The key is ignored for one to two whole seconds after the list has come in (the second it came
// in and the next), then the first press leaves it for home.
TEST(OfflineHallsBackKey, IsIgnoredForOneToTwoSecondsAfterEnteringThenTheFirstPressLeaves) {
  DriverSession client({"--skip-launch"});
  ASSERT_NO_FATAL_FAILURE(offlineRoomsByTheNetworkError(client));
  // The new player's bean gift greets the first entry: taken, it does not come back.
  if (client.until([&] { return client.findByText("领   取").has_value(); }, 5)) {
    ASSERT_TRUE(client.tapText("领   取"));
    client.wait(1.0);
    clearDialogs(client);
  }
  client.wait(kHomePastTheGuard);
  client.log();
  ASSERT_TRUE(client.key("back"));
  ASSERT_TRUE(client.until([&] { return client.scene() == "HomeScene"; }, 3)) << client.scene() << texts(client);
  client.wait(kHomePastTheGuard);

  ASSERT_NO_FATAL_FAILURE(offlineRoomsByTheNetworkError(client));
  client.log();
  // A press every quarter second from half a second after the list came in.
  client.wait(0.5);
  double pressedAt = 0.5;
  bool left = false;
  int ignored = 0;
  for (; pressedAt <= 4.0 && !left; pressedAt += 0.25) {
    ASSERT_FALSE(client.findByType("NormalAlertLayer")) << "a dialog takes the key\n" << texts(client);
    ASSERT_TRUE(client.key("back"));
    const auto lines = client.log();
    for (const auto& line : lines) {
      if (line.find("back key: RoomController goes back") != std::string::npos) left = true;
      if (line.find("back key: ignored") != std::string::npos) ++ignored;
    }
    if (!left) client.wait(0.25);
  }
  ASSERT_TRUE(left) << "no press left the list within 4 s";
  pressedAt -= 0.25;
  EXPECT_GE(pressedAt, 1.0) << "the key went through in the guard";
  EXPECT_LE(pressedAt, 2.75) << "the guard lasts longer than two seconds";
  EXPECT_GE(ignored, 2);
  EXPECT_TRUE(client.until([&] { return client.scene() == "HomeScene"; }, 3)) << client.scene();
  EXPECT_FALSE(loggedBackKey(client, "RoomController goes back")) << "one press left, once";
}

}  // namespace
}  // namespace mj
