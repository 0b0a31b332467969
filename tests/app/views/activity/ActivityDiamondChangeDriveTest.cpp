// The diamond change tab in the real client (`mahjong --headless --drive`): the player logs in at a
// loopback login and game server that runs a diamond change, opens the activity centre from the
// home screen, picks the tab, looks at it and exchanges; with no diamonds the tap only toasts.

#include <gtest/gtest.h>

#include "../vip/LoopbackHomeDrive.h"

namespace mj::testing {
namespace {

constexpr std::int64_t kStart = 1772207999;  // 2026-02-27 in UTC+8
constexpr std::int64_t kEnd = 1772380800;    // 2026-03-02 in UTC+8

class DiamondChangeDriveTest : public LoopbackHomeDrive {
 protected:
  void start(std::int64_t diamonds) {
    ASSERT_NO_FATAL_FAILURE(startServers(Value::map({{"uid", kUid}, {"nickname", "阿钻"}, {"lv", 5}, {"gold", 6000}})));
    // The diamonds held are the bag's item 201.
    game_->respond("backpack_get_info", [diamonds](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200}, {"items", Value::list({Value::map({{"id", 201}, {"count", diamonds}})})}});
    });
    game_->respond("user_get_activity_list", [](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200}, {"activitys", Value::list()}});
    });
    game_->respond("activity_tcp_get_diamond_gold_info", [](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200},
                         {"startTime", kStart},
                         {"endTime", kEnd},
                         {"proportion", 1000},
                         {"count", 1},
                         {"mode", 1},
                         {"exchangeQuantity", 1}});
    });
    game_->respond("activity_tcp_diamond_to_gold", [diamonds](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200},
                         {"count", 0},
                         {"items", Value::list({Value::map({{"id", 101}, {"count", diamonds * 1000}})})}});
    });
  }
  static void openTab(DriverSession& client) {
    ASSERT_NO_FATAL_FAILURE(openFromHome(client, "6000", "kActivityButton", "钻石换金币"));
    auto tab = client.tree().byName("activityTab_1000014");
    ASSERT_TRUE(tab) << texts(client);
    ASSERT_TRUE(client.tap(*tab));
    ASSERT_TRUE(client.until([&] { return client.shows("兑换比例1:1000"); }, 5)) << texts(client);
  }
};

TEST_F(DiamondChangeDriveTest, TheTabShowsTheDiamondsAndTheGoldTheyBuyAndExchangesThemAll) {
  ASSERT_NO_FATAL_FAILURE(start(25));
  DriverSession client({"--skip-launch"}, loopbackStore());
  ASSERT_NO_FATAL_FAILURE(openTab(client));
  EXPECT_TRUE(client.shows("活动时间：2026.02.27 - 2026.03.02")) << texts(client);
  EXPECT_TRUE(client.shows("25000")) << texts(client);
  EXPECT_TRUE(client.shows("活动期间内仅可以兑换1次金币")) << texts(client);
  const auto tree = client.tree();
  for (const DriveNode& n : tree.nodes()) EXPECT_FALSE(n.missing) << n.type << " " << n.image.value_or("");
  const auto button = tree.byName("diamondChange");
  const auto arrow = tree.byName("changeArrow");
  ASSERT_TRUE(button && arrow) << texts(client);

  auto shot = client.shot("drive_activity_diamond_change.png");
  ASSERT_TRUE(shot);
  // The orange arrow between the panels and the yellow exchange button.
  const SDL_Color a = shot->mean(arrow->x + 10, arrow->y + arrow->height / 2 - 3, 8, 6);
  EXPECT_GT(a.r, 200) << int(a.r) << "," << int(a.g) << "," << int(a.b);
  EXPECT_GT(a.g, 110);
  EXPECT_LT(a.b, 80);
  const SDL_Color b = shot->mean(button->x + 12, button->y + button->height / 2, 10, 6);
  EXPECT_GT(b.r, 200) << int(b.r) << "," << int(b.g) << "," << int(b.b);
  EXPECT_GT(b.g, 150);
  EXPECT_LT(b.b, 120);

  ASSERT_TRUE(client.tap(*button));
  ASSERT_TRUE(client.until([&] { return game_->count("activity_tcp_diamond_to_gold") == 1; }, 5));
  // Nothing left to exchange: the button says so.
  EXPECT_TRUE(client.until([&] { return client.shows("已兑换"); }, 5)) << texts(client);
  client.quit();
}

TEST_F(DiamondChangeDriveTest, WithoutDiamondsTheTapOnlyToasts) {
  ASSERT_NO_FATAL_FAILURE(start(0));
  DriverSession client({"--skip-launch"}, loopbackStore());
  ASSERT_NO_FATAL_FAILURE(openTab(client));
  auto button = client.tree().byName("diamondChange");
  ASSERT_TRUE(button);
  ASSERT_TRUE(client.tap(*button));
  EXPECT_TRUE(client.until([&] { return client.shows("钻石为0，无法兑换"); }, 3)) << texts(client);
  client.wait(1);
  EXPECT_EQ(game_->count("activity_tcp_diamond_to_gold"), 0u);
  client.quit();
}

}  // namespace
}  // namespace mj::testing
