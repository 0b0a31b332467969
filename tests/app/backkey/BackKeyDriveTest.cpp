// The back key on the screens and dialogs a new player meets, in the real client (`mahjong
// --headless --drive`), each opened the way a player opens it: what the key does there, and that
// a press after the screen's first seconds is never lost. Dialogs whose only way out is their own
// buttons keep refusing the key (the sign-in wheel, the account switch form, the activity
// centre); the offline bean gift closes by it and comes back on the next entry, since it was not
// taken; the mini-game leaves by it before a shot and asks with its summary after one; the ranked
// match's search for players ignores it and gives up by itself.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "../fakeserver/ServiceDrive.h"
#include "../views/home/HomeDriveSupport.h"
#include "OfflineRoomsRoad.h"
#include "fakes/LoopbackGame.h"
#include "fakes/LoopbackMiniGame.h"
#include "support/HandByTaps.h"
#include "support/ShippedSchema.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using namespace testing::service;
using testing::backkey::offlineBeginnersRooms;
using testing::backkey::offlineRoomsByTheNetworkError;

// The controllers ignore the key for one to two whole seconds after a screen has come in; the
// presses below come later, as a player's do.
constexpr double kPastTheGuard = 2.5;

// Whether the app logged, since the last look at its log, that the back key went this way.
bool backKeyLine(DriverSession& client, const std::string& part) {
  for (const auto& line : client.log()) {
    if (line.find("back key: " + part) != std::string::npos) return true;
  }
  return false;
}

// ---- offline: the room list reached by "挑战单机"

TEST(BackKeyOfflineRooms, TheBeanGiftClosesByItComesBackNextTimeAndTheListThenLeavesAtTheFirstPress) {
  DriverSession client({"--skip-launch"});
  ASSERT_NO_FATAL_FAILURE(offlineRoomsByTheNetworkError(client));
  ASSERT_TRUE(client.until([&] { return client.findByType("NewPlayerGiftAlertLayer").has_value(); }, 5))
      << texts(client);
  client.wait(kPastTheGuard);
  ASSERT_TRUE(client.key("back"));
  client.wait(0.5);
  EXPECT_FALSE(client.findByType("NewPlayerGiftAlertLayer")) << "the gift refused the back key";
  EXPECT_EQ(client.scene(), "RoomScene") << "the press closes the gift only";

  // With the gift gone the very next press leaves the list.
  client.wait(0.5);
  ASSERT_TRUE(client.key("back"));
  ASSERT_TRUE(client.until([&] { return client.scene() == "HomeScene"; }, 3)) << client.scene() << "\n"
                                                                              << texts(client);
  EXPECT_TRUE(backKeyLine(client, "RoomController goes back"));

  // Not taken: the gift greets the next entry again.
  client.wait(kPastTheGuard);
  auto hall = client.findByName("hall_206");
  ASSERT_TRUE(hall) << texts(client);
  ASSERT_TRUE(client.tap(*hall));
  ASSERT_TRUE(client.untilText("挑战单机", 5)) << texts(client);
  ASSERT_TRUE(client.tapText("挑战单机"));
  ASSERT_TRUE(client.untilScene("RoomScene", 5));
  EXPECT_TRUE(client.until([&] { return client.findByType("NewPlayerGiftAlertLayer").has_value(); }, 5))
      << "a gift closed without taking it comes back\n"
      << texts(client);
  client.quit();
}

// A hand at an offline table reached through that list: the settlement screen stays through the
// key (its buttons are the way on), and after its return arrow the key leaves the table between
// hands at the first press, for the offline halls.
TEST(BackKeyOfflineRooms, TheSettlementRefusesItAndTheTableBetweenHandsLeavesAtTheFirstPress) {
  DriverSession client({"--skip-launch"});
  ASSERT_NO_FATAL_FAILURE(offlineBeginnersRooms(client));
  auto room = testing::namedWithText(client.tree(), "room_102", "初级场");
  ASSERT_TRUE(room) << texts(client);
  ASSERT_TRUE(client.tap(*room));
  ASSERT_TRUE(client.untilScene("GameSingleScene", 10)) << client.stderrText();
  ASSERT_TRUE(client.untilType("BottomPlayerCardsNode", 10)) << texts(client);
  const auto played = testing::playHandByTaps(client);
  ASSERT_TRUE(played.ended) << played.discards << " discards";
  ASSERT_TRUE(client.untilKind("SettleCell", 15)) << texts(client);
  auto leave = testing::untilImage(client, "public_topbar_return.png", 5);
  ASSERT_TRUE(leave) << texts(client);
  client.log();

  ASSERT_TRUE(client.key("back"));
  client.wait(1.0);
  EXPECT_EQ(client.scene(), "GameSingleScene");
  EXPECT_TRUE(client.tree().byKind("SettleCell")) << "the settlement closed by the back key";
  EXPECT_TRUE(backKeyLine(client, "taken by the dialog"));

  leave = testing::untilImage(client, "public_topbar_return.png", 5);
  ASSERT_TRUE(leave) << texts(client);
  ASSERT_TRUE(client.tap(*leave));
  client.wait(1.0);
  ASSERT_FALSE(client.tree().byKind("SettleCell"));
  // What the table offers after a hand (a gift of three, an up-room offer) is closed by a tap,
  // as a player does before leaving.
  for (int i = 0; i < 4 && client.findByType("NormalAlertLayer"); ++i) {
    if (!client.tapText("留在这里") && !client.tapText("取   消")) break;
    client.wait(0.6);
  }
  testing::closeTableDialogs(client);
  client.wait(1.0);
  client.log();
  ASSERT_TRUE(client.key("back"));
  EXPECT_TRUE(client.until([&] { return client.scene() == "RoomScene"; }, 5)) << client.scene() << "\n"
                                                                              << texts(client);
  client.quit();
}

// ---- online: the loopback service

struct OnlineCase {
  const char* name;
  // Opens the screen or dialog from the home screen (the start-up chain's dialogs still open).
  std::function<void(DriverSession&)> open;
  // After one press of the back key.
  std::function<void(DriverSession&)> expect;
};

void PrintTo(const OnlineCase& c, std::ostream* os) { *os << c.name; }

bool showsType(DriverSession& client, const char* type) { return client.findByType(type).has_value(); }

void untilHomeWithItsDialogs(DriverSession& client) {
  ASSERT_TRUE(untilHome(client)) << client.stderrText();
  ASSERT_TRUE(client.until([&] { return showsType(client, "SignAlertLayer"); }, 20)) << texts(client);
}

void openSignIn(DriverSession& client) { ASSERT_NO_FATAL_FAILURE(untilHomeWithItsDialogs(client)); }

void openSwitchAccount(DriverSession& client) {
  ASSERT_NO_FATAL_FAILURE(untilHomeWithItsDialogs(client));
  clearDialogs(client);
  ASSERT_NO_FATAL_FAILURE(openProfile(client));
  ASSERT_TRUE(client.tapNamed("changeAccount")) << texts(client);
  ASSERT_TRUE(client.until([&] { return showsType(client, "SwitchAccountLayer"); }, 5)) << texts(client);
}

void openMiniGame(DriverSession& client) {
  ASSERT_NO_FATAL_FAILURE(untilHomeWithItsDialogs(client));
  clearDialogs(client);
  ASSERT_TRUE(client.until([&] { return client.findByName("miniGamesOnClicked").has_value(); }, 10)) << texts(client);
  ASSERT_TRUE(client.tapNamed("miniGamesOnClicked"));
  ASSERT_TRUE(client.until([&] { return client.scene() == "MiniGameScene"; }, 5)) << client.scene();
  // The prizes come from the service; the row fills once they have arrived.
  ASSERT_TRUE(client.until([&] { return showsType(client, "Game202AwardNode"); }, 10)) << texts(client);
}

void openMiniGameAfterAShot(DriverSession& client) {
  ASSERT_NO_FATAL_FAILURE(openMiniGame(client));
  const auto balance = client.findByName("txtGameStar");
  ASSERT_TRUE(balance && balance->text) << texts(client);
  ASSERT_TRUE(client.until(
      [&] {
        client.tapNamed("btnShoot1");
        const auto now = client.findByName("txtGameStar");
        return now && now->text != balance->text;
      },
      5))
      << "the shot was not taken\n"
      << texts(client);
  client.wait(1.5);
  ASSERT_EQ(client.scene(), "MiniGameScene");
}

// The activity centre, opened by the home screen's activity button.
void openActivityCentre(DriverSession& client) {
  ASSERT_NO_FATAL_FAILURE(untilHomeWithItsDialogs(client));
  clearDialogs(client);
  ASSERT_TRUE(client.tapNamed("kActivityButton")) << texts(client);
  ASSERT_TRUE(client.until([&] { return showsType(client, "ActivityAlertLayer"); }, 5)) << texts(client);
}

// After a shot, with the catch records open over the play: the first press closes the records,
// the play itself stays.
void openMiniGameRecordsAfterAShot(DriverSession& client) {
  ASSERT_NO_FATAL_FAILURE(openMiniGameAfterAShot(client));
  ASSERT_TRUE(client.tapNamed("btnRecord")) << texts(client);
  ASSERT_TRUE(client.until([&] { return showsType(client, "CatchedAlertLayer"); }, 5)) << texts(client);
}

class BackKeyOnline : public ::testing::TestWithParam<OnlineCase> {};

TEST_P(BackKeyOnline, DoesWhatTheScreenSays) {
  const OnlineCase& k = GetParam();
  fakes::LoopbackGame service(mj::testing::shippedSchema(), pastTheTutorial());
  ASSERT_TRUE(service.ok());
  fakes::LoopbackMiniGame miniGame(service);
  DriverSession client({"--skip-launch", "--server", service.address()});
  ASSERT_NO_FATAL_FAILURE(k.open(client));
  client.wait(kPastTheGuard);
  ASSERT_TRUE(client.key("back"));
  client.wait(1.0);
  k.expect(client);
  client.quit();
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BackKeyOnline,
    ::testing::Values(
        // Its only ways out are its own buttons and its close cross.
        OnlineCase{"SignInWheelStaysOpen", openSignIn,
                   [](DriverSession& client) {
                     EXPECT_TRUE(showsType(client, "SignAlertLayer")) << texts(client);
                     EXPECT_TRUE(backKeyLine(client, "taken by the dialog SignAlertLayer"));
                     EXPECT_EQ(client.scene(), "HomeScene");
                   }},
        // The form has no close control: the key neither closes it nor reaches the profile under it.
        OnlineCase{"SwitchAccountFormStaysOpen", openSwitchAccount,
                   [](DriverSession& client) {
                     EXPECT_TRUE(showsType(client, "SwitchAccountLayer")) << texts(client);
                     EXPECT_TRUE(showsType(client, "DetailedInfoAlertLayer")) << texts(client);
                   }},
        // The centre closes by its close cross only; the key, taken by it, never reaches the
        // home screen (no exit dialog under it). Once it is closed, the key asks to exit again.
        OnlineCase{"ActivityCentreStaysOpenUntilItsCross", openActivityCentre,
                   [](DriverSession& client) {
                     EXPECT_TRUE(showsType(client, "ActivityAlertLayer")) << texts(client);
                     EXPECT_TRUE(backKeyLine(client, "taken by the dialog ActivityAlertLayer"));
                     EXPECT_FALSE(client.shows("退出游戏")) << texts(client);
                     EXPECT_EQ(client.scene(), "HomeScene");
                     ASSERT_TRUE(client.tapNamed("activityClose")) << texts(client);
                     ASSERT_TRUE(client.until([&] { return !showsType(client, "ActivityAlertLayer"); }, 3))
                         << texts(client);
                     client.wait(1.0);
                     ASSERT_TRUE(client.key("back"));
                     EXPECT_TRUE(client.until([&] { return client.shows("退出游戏"); }, 3)) << texts(client);
                   }},
        OnlineCase{"MiniGameBeforeAShotLeavesForHome", openMiniGame,
                   [](DriverSession& client) {
                     EXPECT_TRUE(client.until([&] { return client.scene() == "HomeScene"; }, 3)) << client.scene();
                   }},
        // After a shot the summary asks first; the key closes it and play goes on.
        OnlineCase{"MiniGameAfterAShotShowsTheSummaryWhichTheKeyCloses", openMiniGameAfterAShot,
                   [](DriverSession& client) {
                     ASSERT_TRUE(client.shows("结算信息")) << texts(client);
                     EXPECT_EQ(client.scene(), "MiniGameScene");
                     client.wait(0.5);
                     ASSERT_TRUE(client.key("back"));
                     client.wait(1.0);
                     EXPECT_FALSE(client.shows("结算信息")) << texts(client);
                     EXPECT_EQ(client.scene(), "MiniGameScene");
                     EXPECT_TRUE(client.findByName("btnShoot1")) << texts(client);
                   }},
        // Each later press goes one step on: the records close, the next press asks with the
        // summary, whose "下次再玩" is the way home; the key never leaves the play unasked.
        OnlineCase{"MiniGameRecordsCloseThenTheSummaryAsksAndLeadsHome", openMiniGameRecordsAfterAShot,
                   [](DriverSession& client) {
                     EXPECT_FALSE(showsType(client, "CatchedAlertLayer")) << texts(client);
                     EXPECT_TRUE(backKeyLine(client, "taken by the dialog CatchedAlertLayer"));
                     ASSERT_EQ(client.scene(), "MiniGameScene");
                     ASSERT_TRUE(client.key("back"));
                     ASSERT_TRUE(client.until([&] { return client.shows("结算信息"); }, 3)) << texts(client);
                     EXPECT_TRUE(backKeyLine(client, "MiniGameController goes back"));
                     EXPECT_EQ(client.scene(), "MiniGameScene");
                     client.wait(0.5);
                     ASSERT_TRUE(client.tapText("下次再玩")) << texts(client);
                     EXPECT_TRUE(client.until([&] { return client.scene() == "HomeScene"; }, 3)) << client.scene();
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the ranked match's search for players

// From the home screen: the ranked-match button, its panel's sign-up, then its "进入".
void enterTheRankedMatch(DriverSession& client) {
  std::optional<DriveNode> button;
  ASSERT_TRUE(client.until([&] { return (button = client.findByType("HomeRankmatchNode")).has_value(); }, 5))
      << texts(client);
  ASSERT_TRUE(client.tap(*button));
  ASSERT_TRUE(client.until([&] { return client.findByName("rankmatchSelfSignup").has_value(); }, 5)) << texts(client);
  ASSERT_NO_FATAL_FAILURE(signUpOnTheRankedPage(client));
  std::optional<DriveNode> enter;
  ASSERT_TRUE(client.until([&] { return (enter = client.findByName("rankmatchSelfEnter")).has_value(); }, 5))
      << texts(client);
  ASSERT_TRUE(client.tap(*enter));
}

// The search cannot be cancelled, by the key or otherwise; the way out when nobody is found is
// its own time limit, which takes the player home.
TEST(BackKeyRankedSearch, IsIgnoredAndTheSearchGivesUpForHomeWhenNobodyIsFound) {
  fakes::LoopbackGameOptions options = pastTheGuides();
  options.startDelay = std::chrono::milliseconds(120000);  // nobody is found meanwhile
  OnlineDrive drive(options);
  auto& client = drive.client;
  ASSERT_NO_FATAL_FAILURE(drive.toHome());
  ASSERT_NO_FATAL_FAILURE(enterTheRankedMatch(client));
  ASSERT_TRUE(client.until([&] { return client.scene() == "SearchScene"; }, 5)) << client.scene();
  client.wait(kPastTheGuard);
  client.log();
  ASSERT_TRUE(client.key("back"));
  client.wait(1.0);
  EXPECT_EQ(client.scene(), "SearchScene") << "the search goes on";
  EXPECT_TRUE(backKeyLine(client, "SearchController goes back"));
  // Entered 3.5 s ago: the search gives up 15 s after it began.
  EXPECT_TRUE(client.until([&] { return client.scene() == "HomeScene"; }, 13)) << client.scene();
  client.quit();
}

}  // namespace
}  // namespace mj
