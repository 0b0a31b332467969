// The golden-egg hen in the real client (`mahjong --headless --drive`): the player logs in at a
// loopback login and game server whose golden-egg answer has an egg ready, taps the hen's icon in
// the home screen's left column, looks at the dialog and taps its buttons.

#include <gtest/gtest.h>

#include <ctime>

#include "../../vip/LoopbackHomeDrive.h"

namespace mj::testing {
namespace {

// Drives a running client from outside: the server's two golden-egg answers are prepared first,
// then a session starts, and the tests find nodes by type, name or visible text and tap them.
// Nothing here steps frames, so each expected change is polled for with a time limit in seconds.
// openHen() is the common road to the open dialog, and what follows is judged by the texts shown,
// the node tree, a screenshot and the requests the game server counted.
constexpr const char* kInfo = "activity_tcp_golden_egg_get_info";
constexpr const char* kAward = "activity_tcp_golden_egg_get_award";

Value fragments() { return Value::list({Value::map({{"id", 5003}, {"count", 2}})}); }

class GoldenEggsDriveTest : public LoopbackHomeDrive {
 protected:
  void SetUp() override {
    // A fatal failure inside a helper only leaves that helper; this wrapper makes it end SetUp()
    // as well.
    ASSERT_NO_FATAL_FAILURE(
        startServers(Value::map({{"uid", kUid}, {"nickname", "阿蛋"}, {"lv", 5}, {"gold", 5000}, {"vipLevel", 1}})));
    // Read once and copied into both answers, so their times fit together however late a request
    // comes.
    const std::int64_t now = std::time(nullptr);
    game_->respond(kInfo, [now](const Value&) -> std::optional<Value> {
      // The start is a minute past, so the wait is over and the bar is full. The end lies 30 days
      // ahead, so the egg cannot expire during a slow run.
      return Value::map({{"code", 200},
                         {"status", 1},
                         {"startTimestamp", now - 60},
                         {"endTimestamp", now + 30 * 86400},
                         {"awardTimestamp", now - 3600},
                         {"items", fragments()}});
    });
    game_->respond(kAward, [now](const Value&) -> std::optional<Value> {
      // The start moves three hours ahead and the award time to now, which describes a new wait:
      // the dialog goes over to the eating hen.
      return Value::map({{"code", 200},
                         {"items", fragments()},
                         {"startTimestamp", now + 3 * 3600},
                         {"endTimestamp", now + 4 * 3600},
                         {"awardTimestamp", now}});
    });
  }
  DriverSession start() {
    return DriverSession({"--skip-launch", "--online-param", "goldenEggsOpen=1", "--online-param", "guideOpen=0"},
                         loopbackStore());
  }
  // Home, logged in, the hen's icon in the left column, tapped until the dialog shows.
  void openHen(DriverSession& client) {
    ASSERT_TRUE(client.untilScene("HomeScene", 60)) << client.stderrText();
    // 5000 is the gold of the player record from SetUp(), so seeing it shows that the login data
    // has reached the home screen.
    ASSERT_TRUE(client.until([&] { return client.shows("5000"); }, 10)) << client.stderrText();
    // The message is built only on failure. Its lambda picks the log lines about the eggs; "olden"
    // without its first letter matches both "Golden" and "golden".
    ASSERT_TRUE(client.until([&] { return client.findByType("GoldenEggsIconNode").has_value(); }, 10))
        << "no golden-egg icon (" << game_->count(kInfo) << " info requests): " << texts(client) << [&] {
             std::string lines;
             for (const std::string& l : client.log()) {
               if (l.find("olden") != std::string::npos || l.find("金蛋") != std::string::npos) lines += l + "\n";
             }
             return lines;
           }();
    client.wait(3);  // the loading curtain lifts and lets touches through
    // Looked up again after the wait, so that the tap uses the icon's present place.
    auto icon = client.findByType("GoldenEggsIconNode");
    ASSERT_TRUE(icon);
    ASSERT_TRUE(client.tap(*icon));
    ASSERT_TRUE(client.until([&] { return client.shows("点击领取金蛋"); }, 5)) << texts(client);
    client.wait(1.0);
  }
};

TEST_F(GoldenEggsDriveTest, TheHomeIconOpensTheHenWithTheEggReadyDrawnFromTheServersRecord) {
  DriverSession client = start();
  ASSERT_NO_FATAL_FAILURE(openHen(client));
  EXPECT_GE(game_->count(kInfo), 1u);
  EXPECT_TRUE(client.shows("黄金手碎片")) << texts(client);
  EXPECT_TRUE(client.shows("x2")) << texts(client);
  EXPECT_TRUE(client.shows("100%")) << texts(client);
  const auto tree = client.tree();
  // Every node in the tree is checked, not just the dialog's, and a failure names the type and
  // image concerned.
  for (const DriveNode& n : tree.nodes()) EXPECT_FALSE(n.missing) << n.type << " " << n.image.value_or("");

  auto shot = client.shot("drive_golden_eggs.png");
  ASSERT_TRUE(shot);
  const auto egg = tree.byName("goldenEggsEgg");
  const auto receive = tree.byName("goldenEggsReceive");
  const auto hen = tree.byName("goldenEggsHen");
  ASSERT_TRUE(egg && receive && hen);
  // The gold egg, the amber button, the hen's white body, the dimmed home screen at the corner.
  const SDL_Color gold = shot->mean(egg->x + 20, egg->y + 30, 20, 20);
  EXPECT_GT(gold.r, 200);
  EXPECT_GT(gold.g, 150);
  EXPECT_LT(gold.b, 90);
  const SDL_Color button = shot->mean(receive->x + 14, receive->centreY() - 5, 16, 10);
  EXPECT_GT(button.r, 200);
  EXPECT_LT(button.b, 60);
  const SDL_Color body = shot->mean(hen->x + 30, hen->y + 40, 16, 16);
  EXPECT_GT(body.r + body.g + body.b, 700);
  const SDL_Color corner = shot->mean(5, 300, 20, 40);
  // The three channels add up to at most 765, so below 360 is less than half of full brightness.
  EXPECT_LT(corner.r + corner.g + corner.b, 360);
  client.quit();
}

TEST_F(GoldenEggsDriveTest, TakingTheEggSendsTheClaimAndTheRewardsCloseShowsTheHenEating) {
  DriverSession client = start();
  ASSERT_NO_FATAL_FAILURE(openHen(client));
  auto receive = client.findByName("goldenEggsReceive");
  ASSERT_TRUE(receive);
  ASSERT_TRUE(client.tap(*receive));
  // Waits for the claim to be counted first; without a request the loop below would check nothing
  // and still pass.
  ASSERT_TRUE(client.until([&] { return game_->count(kAward) == 1; }, 5));
  for (const auto& r : game_->received()) {
    if (r.name == kAward) { EXPECT_EQ(r.body["uid"].asInt(), kUid); }
  }
  // The reward dialog shows above the hen; its confirm closes it and the hen eats.
  ASSERT_TRUE(client.until([&] { return client.shows("确") || client.shows("收下"); }, 5)) << texts(client);
  client.wait(1.0);
  std::optional<DriveNode> confirm;
  const DriveTree shown = client.tree();
  for (const DriveNode& n : shown.nodes()) {
    // Either wording will do, and the last matching node wins. The node is copied, so it stays
    // usable after the loop.
    if (n.text && (n.text->find("确") != std::string::npos || n.text->find("收下") != std::string::npos)) confirm = n;
  }
  ASSERT_TRUE(confirm) << texts(client);
  ASSERT_TRUE(client.tap(*confirm));
  EXPECT_TRUE(client.until([&] { return client.shows("每次我吃饱后"); }, 5)) << texts(client);
  EXPECT_TRUE(client.shows("黄金手: ") || client.shows(": ")) << texts(client);
  EXPECT_FALSE(client.findByName("goldenEggsReceive")) << "no receive button while the hen eats";
  expectEveryDialogRegistered(client);
  client.quit();
}

TEST_F(GoldenEggsDriveTest, TheCloseButtonClosesTheHen) {
  DriverSession client = start();
  ASSERT_NO_FATAL_FAILURE(openHen(client));
  auto close = client.findByName("goldenEggsClose");
  ASSERT_TRUE(close);
  ASSERT_TRUE(client.tap(*close));
  // The ready hen's words serve as the sign of the dialog, the same text openHen() waited for.
  EXPECT_TRUE(client.until([&] { return !client.shows("点击领取金蛋"); }, 5)) << texts(client);
  // Closing must not take the egg on the way out.
  EXPECT_EQ(game_->count(kAward), 0u);
  expectEveryDialogRegistered(client);
  client.quit();
}

}  // namespace
}  // namespace mj::testing
