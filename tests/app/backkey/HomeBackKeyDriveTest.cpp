// The back key on the home screen, in the real client (`mahjong --headless --drive`), offline and
// logged in to the loopback service: past the screen's first seconds it asks whether to leave
// with the exit dialog of a player who has not played yet this login; the key closes that dialog
// again and the next press asks again; "狠心离开" ends the client.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../fakeserver/ServiceDrive.h"
#include "../views/home/HomeDriveSupport.h"
#include "fakes/LoopbackGame.h"
#include "support/ShippedSchema.h"

namespace mj {
namespace {

using testing::DriverSession;
using namespace testing::service;

// Past the controllers' guard of one to two whole seconds after a screen has come in.
constexpr double kHomePastTheGuard = 2.5;

constexpr const char* kExitTitle = "退出游戏";
constexpr const char* kNotPlayedYet = "您本次登录还没打牌呢，去牌桌上试试手气吧~";

bool exitDialogShown(DriverSession& client) {
  return shows(client, kExitTitle) && shows(client, kNotPlayedYet) && shows(client, "狠心离开") &&
         shows(client, "试试手气");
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
    ASSERT_TRUE(within(client, 20, [&] { return client.findByType("SignAlertLayer").has_value(); })) << texts(client);
  } else {
    ASSERT_TRUE(hometest::untilHomeReady(client));
  }
  clearDialogs(client);
  settle(client, kHomePastTheGuard);
  ASSERT_FALSE(client.findByType("NormalAlertLayer")) << texts(client);
  ASSERT_FALSE(shows(client, kExitTitle));

  ASSERT_TRUE(client.key("back"));
  EXPECT_TRUE(within(client, 2, [&] { return exitDialogShown(client); })) << texts(client);
  EXPECT_EQ(client.scene(), "HomeScene");

  // The dialog closes by the key; the home screen stays and the next press asks again.
  settle(client, 0.5);
  ASSERT_TRUE(client.key("back"));
  EXPECT_TRUE(within(client, 2, [&] { return !shows(client, kExitTitle); })) << texts(client);
  EXPECT_EQ(client.scene(), "HomeScene");
  settle(client, 0.5);
  ASSERT_TRUE(client.key("back"));
  ASSERT_TRUE(within(client, 2, [&] { return exitDialogShown(client); })) << texts(client);

  ASSERT_TRUE(tapButton(client, "狠心离开")) << texts(client);
  bool ended = false;
  for (int i = 0; i < 20 && !ended; ++i) ended = !client.wait(0.25) || !client.running();
  EXPECT_TRUE(ended) << "the client is still running after \"狠心离开\"";
}

INSTANTIATE_TEST_SUITE_P(Home, HomeBackKey,
                         ::testing::Values(HomeCase{"Offline", false}, HomeCase{"LoggedIn", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mj
