// The two roads a player takes to a hand, through the real client driven as a person drives it
// (look at the screen, tap it): offline from start-up (the launch stage, the login scene) and the
// home screen's offline hall through the room list to the table, the end of the hand and back
// home; online as a guest against the loopback game service (login, the hall's room picker, quick
// start, the search screen, the online table, the settlement the server records) and back home
// with the gold the server keeps, to the hall's rooms and home again.
#include <gtest/gtest.h>

#include <chrono>

#include "RoadSteps.h"
#include "app/network/MessageSchemas.h"
#include "fakes/LoopbackGame.h"
#include "support/DriverSession.h"
#include "support/HandByTaps.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;

using testing::byImage;
using testing::clearHomeDialogs;
using testing::namedWithText;
using testing::tappable;
using testing::touchables;
using testing::untilImage;

TEST(PlayRoadTest, OfflineFromStartUpThroughTheRoomListToTheEndOfAHandAndHome) {
  // From start-up: the launch stage finds no update server and goes on to the login scene.
  DriverSession client(std::vector<std::string>{});
  ASSERT_TRUE(client.until([&] { return client.scene() == "LoginScene"; }, 5, 0.1)) << client.stderrText();
  ASSERT_TRUE(client.until([&] { return client.scene() == "HomeScene"; }, 30, 0.1)) << client.stderrText();
  // No server: the login gave up and the home says what is left to play.
  EXPECT_TRUE(client.untilText("当前未登录账号,只能进行单机游戏", 2));
  clearHomeDialogs(client);
  const DriveTree home = client.tree();
  auto offline = byImage(home, "public_topbar_djc.png");
  ASSERT_TRUE(offline) << "the home screen's offline entry\n" << touchables(home);
  client.tap(*offline);
  ASSERT_TRUE(client.until([&] { return client.scene() == "RoomScene"; }, 5, 0.1)) << client.stderrText();
  client.wait(1.0);
  // The first visit offers the offline gift; taking it closes it.
  if (auto take = client.findByText("领   取")) {
    client.tap(*take);
    client.wait(1.0);
  }
  DriveTree rooms = client.tree();
  auto hall = rooms.byName("hall_102");
  ASSERT_TRUE(hall) << touchables(rooms);
  client.tap(*hall);
  ASSERT_TRUE(client.untilType("RoomSmallCell", 3));
  client.wait(1.0);
  auto first = namedWithText(client.tree(), "room_102", "初级场");
  ASSERT_TRUE(first) << touchables(client.tree());
  client.tap(*first);
  ASSERT_TRUE(client.until([&] { return client.scene() == "GameSingleScene"; }, 10, 0.1)) << client.stderrText();
  ASSERT_TRUE(client.untilType("BottomPlayerCardsNode", 10)) << touchables(client.tree());
  const auto played = testing::playHandByTaps(client);
  ASSERT_TRUE(played.ended);
  EXPECT_GE(played.discards, 1);
  // The settlement follows the hand's result; its return button leaves the table.
  ASSERT_TRUE(client.untilKind("SettleCell", 15)) << touchables(client.tree());
  auto leave = untilImage(client, "public_topbar_return.png", 5);
  ASSERT_TRUE(leave) << touchables(client.tree());
  client.tap(*leave);
  client.wait(1.0);
  if (auto gift = untilImage(client, "package_public_icon_gift_1.png", 2)) {
    // The gift after a hand: one of three, then its award.
    client.tap(*gift);
    client.wait(1.5);
    if (auto play = client.findByText("马上打牌")) client.tap(*play);
    client.wait(1.0);
  }
  auto more = untilImage(client, "table_public_menu_more.png", 3);
  ASSERT_TRUE(more);
  client.tap(*more);
  auto quit = untilImage(client, "table_public_more_menu_quit.png", 2);
  ASSERT_TRUE(quit) << touchables(client.tree());
  client.tap(*quit);
  client.wait(1.0);
  // The gift's "马上打牌" dealt the next hand: leaving it is confirmed (and counts as a loss).
  if (auto confirm = client.findByText("确定退出")) client.tap(*confirm);
  ASSERT_TRUE(client.until([&] { return client.scene() == "RoomScene"; }, 5, 0.1)) << touchables(client.tree());
  client.wait(1.5);
  auto back = untilImage(client, "public_topbar_return.png", 3);
  ASSERT_TRUE(back) << touchables(client.tree());
  client.tap(*back);
  EXPECT_TRUE(client.until([&] { return client.scene() == "HomeScene"; }, 5, 0.1)) << touchables(client.tree());
}

TEST(PlayRoadTest, OnlineAsAGuestFromTheLoginToTheSettlementTheServerRecords) {
  auto schemas = MessageSchemas::loadShipped();
  ASSERT_TRUE(schemas->schema()) << schemas->error();
  fakes::LoopbackGameOptions options;
  options.startGold = 200000;
  options.startDelay = std::chrono::milliseconds(3000);  // the search screen stays while it is looked at
  // A hand lost here may leave the player broke: its way out is the broke offer, not a relief.
  options.reliefsPerDay = 0;
  // A player past the tutorial: the service's offer of it to a new guest has its own test.
  options.onlineParams["tutorialOpen"] = "-1";
  fakes::LoopbackGame server(schemas->schema(), options);
  ASSERT_TRUE(server.ok());

  DriverSession client({"--skip-launch", "--server", server.address()});
  ASSERT_TRUE(client.until([&] { return client.scene() == "HomeScene"; }, 30, 0.1)) << client.stderrText();
  // Logged in as a guest: the account was made and the own profile asked for on the socket.
  ASSERT_TRUE(client.until([&] { return server.game().count("user_self_info") > 0; }, 10, 0.1));
  const std::int64_t uid = server.lastUid();
  EXPECT_GE(uid, options.firstUid);
  EXPECT_EQ(server.game().count("usr_auth_token"), 1u);
  clearHomeDialogs(client);

  // The online halls come with the server's hall list: an online hall opens its room picker.
  ASSERT_TRUE(client.until(
      [&] { return client.findByType("HomeMjHallNode") && tappable(client.tree(), "HomeMjHallNode").has_value(); }, 10,
      0.1))
      << touchables(client.tree());
  // The top bar shows the account's gold as the server gave it.
  EXPECT_TRUE(client.until([&] { return client.findByText(std::to_string(options.startGold)).has_value(); }, 5, 0.1));
  const DriveTree home = client.tree();
  auto hall = tappable(home, "HomeMjHallNode");
  ASSERT_TRUE(hall) << "the home screen's online hall button\n" << touchables(home);
  client.tap(*hall);
  ASSERT_TRUE(client.until([&] { return client.scene() == "ChooseMjModeScene"; }, 5, 0.1)) << client.stderrText();
  client.wait(1.0);
  auto quick = client.findByName("quickStart");
  ASSERT_TRUE(quick) << "the picker's quick start\n" << touchables(client.tree());
  client.tap(*quick);
  // Quick start seats the player: the search screen, then the table the server starts.
  ASSERT_TRUE(client.until([&] { return client.scene() == "SearchScene"; }, 5, 0.1)) << client.stderrText();
  {
    const std::string path = testing::keepShot(client, "search.png");
    auto search = testing::PngImage::load(path);
    ASSERT_TRUE(search);
    // The search screen: the night-blue sweep behind everything; the hall's and the room's name
    // plates side by side under the title, darker than the sky; the own head (a pink placeholder
    // face) at the bottom centre.
    const SDL_Color sky = search->at(300, 500);
    EXPECT_GT(sky.b, sky.r + 30) << "the search's sky " << int(sky.r) << "," << int(sky.g) << "," << int(sky.b);
    for (const float x : {430.0f, 600.0f}) {
      const SDL_Color plate = search->at(x, 335);
      EXPECT_LT(plate.r + plate.g + plate.b + 30, sky.r + sky.g + sky.b) << "a name plate at x " << x;
    }
    EXPECT_TRUE(client.findByType("SearchHead")) << touchables(client.tree());
    for (const float x : {540.0f, 600.0f}) {
      // The head picture's upper corners, beside the placeholder's glyph.
      const SDL_Color head = search->at(x, 150);
      EXPECT_GT(head.r, 150) << "the own head at x " << x;
      EXPECT_GT(head.r, head.g + 40) << "the own head at x " << x;
    }
  }
  ASSERT_TRUE(client.until([&] { return client.scene() == "GameOnlineScene"; }, 20, 0.1)) << client.stderrText();
  EXPECT_EQ(server.handsStarted(), 1);
  ASSERT_TRUE(client.until([&] { return client.findByType("BottomPlayerCardsNode").has_value(); }, 10, 0.1));

  const auto played = testing::playHandByTaps(client);
  ASSERT_TRUE(played.ended) << played.discards << " discards\n" << touchables(client.tree());
  EXPECT_GE(played.discards, 1);
  // The hand was drawn on the online table: the own tiles' cream fronts on the table cloth.
  ASSERT_FALSE(played.midHand.empty());
  auto image = testing::PngImage::load(played.midHand);
  ASSERT_TRUE(image);
  const auto hand = testing::ownHand(played.midTree);
  ASSERT_GE(hand.size(), 4u);
  const SDL_Color front = image->at(hand.front().x + 4, hand.front().y + 6);
  EXPECT_GT(front.r + front.g + front.b, 3 * 200);
  const SDL_Color cloth = image->at(300, 300);
  EXPECT_GT(cloth.g, cloth.r + 40);

  // The client settles the hand it dealt with the server, which keeps the new gold and announces
  // the settlement back: the table then shows it.
  ASSERT_TRUE(client.until([&] { return server.handsSettled() == 1; }, 10, 0.1)) << client.stderrText();
  const std::optional<Value> own = server.lastSettleRowOf(uid);
  ASSERT_TRUE(own);
  EXPECT_EQ(server.goldOf(uid), (*own)["gold"].asInt());
  ASSERT_TRUE(client.until([&] { return client.findByKind("SettleCell").has_value(); }, 15, 0.1))
      << touchables(client.tree());

  // The settlement's return leaves the player at the table; its exit goes home, where the top bar
  // shows the gold the server keeps.
  std::optional<DriveNode> leave;
  ASSERT_TRUE(
      client.until([&] { return (leave = client.findByImage("public_topbar_return.png")).has_value(); }, 10, 0.1))
      << touchables(client.tree());
  client.tap(*leave);
  client.wait(1.5);
  EXPECT_FALSE(client.findByKind("SettleLayer")) << "the settlement closed";
  EXPECT_EQ(client.scene(), "GameOnlineScene");
  testing::closeTableDialogs(client);
  // The table menu's exit, confirmed when a next hand is dealt. A player whom the hand left with
  // less than the next room asks is offered gold to buy instead, and leaves ("离开牌桌").
  for (int attempt = 0; attempt < 3 && client.scene() != "HomeScene"; ++attempt) {
    const DriveTree now = client.tree();
    if (auto concede = now.byText("离开牌桌")) {
      const auto button = now.ancestorOfType(*concede, "RZButton");
      ASSERT_TRUE(button) << touchables(now);
      client.tap(*button);
      client.until([&] { return client.scene() == "HomeScene"; }, 2.0, 0.1);
      continue;
    }
    auto more = now.byName("jiahaoBtn");
    ASSERT_TRUE(more) << touchables(now);
    client.tap(*more);
    client.wait(1.0);
    auto exit = client.findByName("exitBtn");
    ASSERT_TRUE(exit) << touchables(client.tree());
    client.tap(*exit);
    client.wait(0.5);
    if (auto confirm = client.findByText("确定退出")) client.tap(*confirm);
    client.until([&] { return client.scene() == "HomeScene"; }, 1.5, 0.1);
  }
  ASSERT_TRUE(client.until([&] { return client.scene() == "HomeScene"; }, 10, 0.1)) << client.scene() << "\n"
                                                                                    << touchables(client.tree());
  clearHomeDialogs(client);
  const std::string kept = std::to_string(server.goldOf(uid));
  EXPECT_TRUE(client.until([&] { return client.findByText(kept).has_value(); }, 5, 0.1))
      << "the home's gold after the hand, " << kept << "\n"
      << touchables(client.tree());

  // A player the hand left without the first room's minimum gets gold from the server first
  // (as a purchase or relief would bring it; those have their own tests).
  if (server.goldOf(uid) < 1000) {
    server.grant(uid, Value::list({Value::map({{"id", 101}, {"count", 50000}})}));
    const std::string topped = std::to_string(server.goldOf(uid));
    ASSERT_TRUE(client.until([&] { return client.findByText(topped).has_value(); }, 5, 0.1))
        << touchables(client.tree());
  }
  clearHomeDialogs(client);
  // The hall's rooms once more, and back home by the top bar's return, as a player looks around.
  ASSERT_TRUE(client.until([&] { return client.findByName("hall_203").has_value(); }, 5, 0.1))
      << touchables(client.tree());
  client.tap(*client.findByName("hall_203"));
  ASSERT_TRUE(client.until([&] { return client.scene() == "ChooseMjModeScene"; }, 5, 0.1)) << client.scene() << "\n"
                                                                                           << touchables(client.tree());
  client.wait(1.0);
  EXPECT_EQ(testing::namedFrom(client.tree(), "room_203").size(), 6u) << "the hall's six room cells\n"
                                                                      << touchables(client.tree());
  for (int step = 0; step < 2 && client.scene() != "HomeScene"; ++step) {
    auto back = untilImage(client, "public_topbar_return.png", 3);
    ASSERT_TRUE(back) << touchables(client.tree());
    client.tap(*back);
    client.wait(1.0);
  }
  EXPECT_TRUE(client.until([&] { return client.scene() == "HomeScene"; }, 5, 0.1)) << client.scene();
}

}  // namespace
}  // namespace mj
