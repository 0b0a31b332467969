// The login welfare tab in the real client (`mahjong --headless --drive`): the player logs in at a
// loopback login and game server that holds a seven-day welfare on its third day, opens the
// activity centre from the home screen, picks the welfare tab, looks at it and receives today's
// award; and, with today's award already taken and the later days still to come, finds the tab
// last in the list, below the tabs that have something for him, and scrolls down to it.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <vector>

#include "../vip/LoopbackHomeDrive.h"

namespace mj::testing {
namespace {

// A week on its third day in the states given, day 1 first.
Value welfareDays(const std::array<int, 7>& states = {1, 2, 0, 3, 3, 3, 3}) {  // received, overdue, today, to come
  Value days = Value::list();
  for (int i = 0; i < 7; ++i) {
    const std::int64_t id = i + 1;
    days.push(Value::map({{"id", id},
                          {"day", id},
                          {"title", "第" + std::to_string(id) + "天"},
                          {"itemsDesc", "金豆x" + std::to_string(id * 1000)},
                          {"representItem", Value::map({{"id", 101}, {"count", id * 1000}})},
                          {"representDesc", "金豆"},
                          {"valueDesc", "价值" + std::to_string(id) + "元"},
                          {"status", states[static_cast<std::size_t>(i)]}}));
  }
  return days;
}

class UserWelfareDriveTest : public LoopbackHomeDrive {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(startServers(Value::map({{"uid", kUid}, {"nickname", "阿福"}, {"lv", 5}, {"gold", 6000}})));
    answerWeek(welfareDays());
    game_->respond("activity_tcp_player_welfare_award", [](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200}, {"items", Value::list({Value::map({{"id", 101}, {"count", 3000}})})}});
    });
  }
  void answerWeek(const Value& days) {
    const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
    game_->respond("activity_tcp_player_welfare_get_info", [now, days](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200},
                         {"startDate", now - 2 * 86400},
                         {"updTime", now},
                         {"ver", 9},
                         {"tabName", "七日福利"},
                         {"daySignList", days}});
    });
  }
  // Four more tabs with something for the player, listed before a welfare that has nothing.
  void answerOtherTabs() {
    const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
    game_->respond("activity_tcp_get_diamond_gold_info", [now](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200},
                         {"startTime", now - 86400},
                         {"endTime", now + 7 * 86400},
                         {"proportion", 1000},
                         {"count", 1},
                         {"mode", 2},
                         {"exchangeQuantity", 1}});
    });
    game_->respond("activity_tcp_get_money_pool_info", [now](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200},
                         {"id", 1},
                         {"startTime", now - 3600},
                         {"endTime", now + 86400},
                         {"goldPool", 100000},
                         {"myGold", 0},
                         {"myRecharge", 0},
                         {"refreshTime", 10}});
    });
    game_->respond("activity_tcp_get_recharge_carnival_info", [now](const Value&) -> std::optional<Value> {
      const Value row = Value::map(
          {{"id", 1}, {"title", "狂欢礼包"}, {"items", Value::list({Value::map({{"id", 101}, {"count", 100}})})}});
      return Value::map({{"code", 200},
                         {"ver", 1},
                         {"startTime", now - 86400},
                         {"endTime", now + 6 * 86400},
                         {"awardInfo", Value::list({row, row})},
                         {"status", Value::list({0, 1})}});
    });
    game_->respond("user_question_get_info", [](const Value&) -> std::optional<Value> {
      const Value answers = Value::list({Value::map({{"answer", "是"}}), Value::map({{"answer", "否"}})});
      return Value::map(
          {{"code", 200},
           {"ver", 1},
           {"questionList", Value::list({Value::map({{"id", 1}, {"title", "喜欢吗？"}, {"answerList", answers}})})},
           {"items", Value::list({Value::map({{"id", 101}, {"count", 500}})})}});
    });
  }
  // The tab cells of the open centre, top first.
  static std::vector<DriveNode> tabsTopFirst(const DriveTree& tree) {
    std::vector<DriveNode> tabs;
    for (const DriveNode& n : tree.allOfType("ActivityTabCell")) tabs.push_back(n);
    std::sort(tabs.begin(), tabs.end(), [](const DriveNode& a, const DriveNode& b) { return a.y > b.y; });
    return tabs;
  }
};

TEST_F(UserWelfareDriveTest, TheWelfareTabShowsTheWeekAroundTodayAndReceivesTodaysAward) {
  DriverSession client({"--skip-launch"}, loopbackStore());
  ASSERT_NO_FATAL_FAILURE(openFromHome(client, "6000", "kActivityButton", "七日福利"));
  auto welfare = client.tree().byName("activityTab_1000020");
  ASSERT_TRUE(welfare) << texts(client);
  ASSERT_TRUE(client.tap(*welfare));
  ASSERT_TRUE(client.until([&] { return client.shows("后过期"); }, 3)) << texts(client);
  const auto tree = client.tree();
  for (const DriveNode& n : tree.nodes())
    EXPECT_FALSE(n.missing) << n.type << " " << n.name << " " << n.image.value_or("");
  auto today = tree.byName("welfareReceive_3");
  ASSERT_TRUE(today) << texts(client);
  EXPECT_TRUE(client.shows("第3天"));
  EXPECT_TRUE(client.shows("后可领取"));

  auto shot = client.shot("drive_user_welfare.png");
  ASSERT_TRUE(shot);
  // Today's yellow receive button.
  const SDL_Color face = shot->mean(today->centreX() - 72, today->centreY() - 4, 14, 8);
  EXPECT_GT(face.r, 200) << int(face.r) << "," << int(face.g) << "," << int(face.b);
  EXPECT_GT(face.g, 160);
  EXPECT_LT(face.b, 140);
  // Tomorrow's button, still closed, is grey.
  auto tomorrow = tree.byName("welfareReceive_4");
  ASSERT_TRUE(tomorrow);
  const SDL_Color grey = shot->mean(tomorrow->centreX() - 72, tomorrow->centreY() - 4, 14, 8);
  EXPECT_LT(std::abs(int(grey.r) - int(grey.b)), 30) << int(grey.r) << "," << int(grey.g) << "," << int(grey.b);
  // The dark foot of today's card, under its countdown.
  const SDL_Color foot = shot->mean(today->centreX() - 90, today->y - 36, 8, 8);
  EXPECT_LT(foot.r + foot.g + foot.b, 330) << int(foot.r) << "," << int(foot.g) << "," << int(foot.b);

  ASSERT_TRUE(client.tap(*today));
  ASSERT_TRUE(client.until([&] { return game_->count("activity_tcp_player_welfare_award") == 1; }, 5));
  ASSERT_TRUE(client.until([&] { return !client.tree().byName("welfareReceive_3"); }, 5)) << texts(client);
  bool found = false;
  for (const auto& r : game_->received()) {
    if (r.name != "activity_tcp_player_welfare_award") continue;
    found = true;
    EXPECT_EQ(r.body["day"].asInt(), 3);
    EXPECT_EQ(r.body["ver"].asInt(), 9);
  }
  EXPECT_TRUE(found);
  // Tomorrow stays to come.
  EXPECT_TRUE(client.tree().byName("welfareReceive_4"));
  client.quit();
}

TEST_F(UserWelfareDriveTest, AWeekWithNothingToReceiveTodayStandsLastAndIsReachedByScrolling) {
  answerWeek(welfareDays({1, 2, 1, 3, 3, 3, 3}));  // today's award already received
  answerOtherTabs();
  DriverSession client({"--skip-launch"}, loopbackStore());
  ASSERT_NO_FATAL_FAILURE(openFromHome(client, "6000", "kActivityButton", "钻石换金币"));
  ASSERT_TRUE(client.until([&] { return client.tree().byName("activityTab_1000020").has_value(); }, 5))
      << texts(client);
  auto tree = client.tree();
  const auto list = tree.byName("activityTabs");
  ASSERT_TRUE(list);
  auto tabs = tabsTopFirst(tree);
  ASSERT_GE(tabs.size(), 6u) << texts(client);
  // Last, and wholly below the list's window: the tabs with something to take come first.
  EXPECT_EQ(tabs.back().name, "activityTab_1000020");
  EXPECT_LT(tabs.back().y + tabs.back().height, list->y + 1.0f) << tabs.back().describe() << " in " << list->describe();
  for (std::size_t i = 0; i + 1 < tabs.size(); ++i) EXPECT_NE(tabs[i].name, "activityTab_1000020");

  // Dragging the list up brings the tab in whole; a tap on it shows the week.
  for (int i = 0; i < 3; ++i) {
    const auto welfare = client.tree().byName("activityTab_1000020");
    ASSERT_TRUE(welfare);
    if (welfare->y >= list->y - 1.0f) break;
    ASSERT_TRUE(client.drag(list->centreX(), list->y + 60.0f, list->centreX(), list->y + list->height - 40.0f, 0.5));
    client.wait(1.0);
  }
  const auto welfare = client.tree().byName("activityTab_1000020");
  ASSERT_TRUE(welfare);
  EXPECT_GE(welfare->y, list->y - 1.0f) << welfare->describe() << " in " << list->describe();
  EXPECT_LE(welfare->y + welfare->height, list->y + list->height + 1.0f) << welfare->describe();
  ASSERT_TRUE(client.shot("drive_user_welfare_last_tab.png"));
  ASSERT_TRUE(client.tap(*welfare));
  ASSERT_TRUE(client.until([&] { return client.shows("后可领取"); }, 3)) << texts(client);
  tree = client.tree();
  EXPECT_TRUE(tree.byName("welfareReceive_4")) << texts(client);
  EXPECT_FALSE(tree.byName("welfareReceive_3")) << "today's award was received";
  EXPECT_FALSE(client.shows("后过期")) << "nothing is receivable today";
  ASSERT_TRUE(client.shot("drive_user_welfare_nothing_today.png"));
  client.quit();
}

}  // namespace
}  // namespace mj::testing
