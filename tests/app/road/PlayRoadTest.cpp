// The two roads a player takes to a hand, through the real client driven as a person drives it
// (look at the screen, tap it): offline from the home screen's offline hall through the room list
// to the table and the end of the hand; online as a guest against the loopback game service
// (login, the hall's room picker, quick start, the search screen, the online table, the
// settlement the server records).
#include <gtest/gtest.h>

#include <chrono>

#include "app/network/MessageSchemas.h"
#include "fakes/LoopbackGame.h"
#include "support/DriverSession.h"
#include "support/HandByTaps.h"
#include "RoadSteps.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;

using testing::byImage;
using testing::clearHomeDialogs;
using testing::paced;
using testing::pacedScene;
using testing::tappable;
using testing::touchables;
using testing::untilImage;

TEST(PlayRoadTest, OfflineFromTheHomeScreenThroughTheRoomListToTheEndOfAHand) {
  DriverSession client({"--skip-launch"});
  ASSERT_TRUE(client.untilScene("HomeScene", 30)) << client.stderrText();
  // No server: the login gave up and the home says what is left to play.
  EXPECT_TRUE(client.untilText("当前未登录账号,只能进行单机游戏", 2));
  clearHomeDialogs(client);
  const DriveTree home = client.tree();
  auto offline = byImage(home, "public_topbar_djc.png");
  ASSERT_TRUE(offline) << "the home screen's offline entry\n" << touchables(home);
  client.tap(*offline);
  ASSERT_TRUE(client.untilScene("RoomScene", 5)) << client.stderrText();
  client.wait(1.0);
  // The first visit offers the offline gift; taking it closes it.
  if (auto take = client.findByText("领   取")) {
    client.tap(*take);
    client.wait(1.0);
  }
  DriveTree rooms = client.tree();
  auto hall = byImage(rooms, "room_single_wf_btn_3.png");
  ASSERT_TRUE(hall) << touchables(rooms);
  client.tap(*hall);
  ASSERT_TRUE(client.untilType("RoomSmallCell", 3));
  client.wait(1.0);
  auto first = client.findByText("初级场");
  ASSERT_TRUE(first) << touchables(client.tree());
  client.tap(*first);
  ASSERT_TRUE(client.untilScene("GameSingleScene", 10)) << client.stderrText();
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
  ASSERT_TRUE(client.untilScene("RoomScene", 5)) << touchables(client.tree());
  client.wait(1.5);
  auto back = untilImage(client, "public_topbar_return.png", 3);
  ASSERT_TRUE(back) << touchables(client.tree());
  client.tap(*back);
  EXPECT_TRUE(client.untilScene("HomeScene", 5)) << touchables(client.tree());
}

TEST(PlayRoadTest, OnlineAsAGuestFromTheLoginToTheSettlementTheServerRecords) {
  auto schemas = MessageSchemas::loadShipped();
  ASSERT_TRUE(schemas->schema()) << schemas->error();
  fakes::LoopbackGameOptions options;
  options.startGold = 200000;
  options.startDelay = std::chrono::milliseconds(200);
  fakes::LoopbackGame server(schemas->schema(), options);
  ASSERT_TRUE(server.ok());

  DriverSession client({"--skip-launch", "--server", server.address()});
  ASSERT_TRUE(pacedScene(client, "HomeScene", 30)) << client.stderrText();
  // Logged in as a guest: the account was made and the own profile asked for on the socket.
  ASSERT_TRUE(paced(client, [&] { return server.game().count("user_self_info") > 0; }, 10));
  const std::int64_t uid = server.lastUid();
  EXPECT_GE(uid, options.firstUid);
  EXPECT_EQ(server.game().count("usr_auth_token"), 1u);
  clearHomeDialogs(client);

  // The online halls come with the server's hall list: an online hall opens its room picker.
  ASSERT_TRUE(paced(client, [&] { return tappable(client.tree(), "HomeMjHallNode").has_value(); }, 10))
      << touchables(client.tree());
  // The top bar shows the account's gold as the server gave it.
  EXPECT_TRUE(paced(client, [&] { return client.findByText(std::to_string(options.startGold)).has_value(); }, 5));
  const DriveTree home = client.tree();
  auto hall = tappable(home, "HomeMjHallNode");
  ASSERT_TRUE(hall) << "the home screen's online hall button\n" << touchables(home);
  client.tap(*hall);
  ASSERT_TRUE(pacedScene(client, "ChooseMjModeScene", 5)) << client.stderrText();
  client.wait(1.0);
  auto quick = tappable(client.tree(), "QuickStartNode");
  ASSERT_TRUE(quick) << "the picker's quick start";
  client.tap(*quick);
  // Quick start seats the player: the search screen, then the table the server starts.
  ASSERT_TRUE(pacedScene(client, "SearchScene", 5)) << client.stderrText();
  ASSERT_TRUE(pacedScene(client, "GameOnlineScene", 20)) << client.stderrText();
  EXPECT_EQ(server.handsStarted(), 1);
  ASSERT_TRUE(paced(client, [&] { return client.findByType("BottomPlayerCardsNode").has_value(); }, 10));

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
  ASSERT_TRUE(paced(client, [&] { return server.handsSettled() == 1; }, 10)) << client.stderrText();
  std::optional<Value> own;
  for (const auto& m : server.game().received()) {
    if (m.name != "seat_weak_settle") continue;
    for (const Value& row : m.body["settles"].items()) {
      if (row["uid"].asInt() == uid) own = row;
    }
  }
  ASSERT_TRUE(own);
  EXPECT_EQ(server.goldOf(uid), (*own)["gold"].asInt());
  EXPECT_TRUE(paced(client, [&] { return client.tree().byKind("SettleCell").has_value(); }, 15))
      << touchables(client.tree());
}

}  // namespace
}  // namespace mj
