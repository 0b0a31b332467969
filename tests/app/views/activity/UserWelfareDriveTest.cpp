// The login welfare tab in the real client (`mahjong --headless --drive`): the player logs in at a
// loopback login and game server that holds a seven-day welfare on its third day, opens the
// activity centre from the home screen, picks the welfare tab, looks at it and receives today's
// award.

#include <gtest/gtest.h>

#include <ctime>

#include "../vip/LoopbackHomeDrive.h"

namespace mj::testing {
namespace {

Value welfareDays() {
  Value days = Value::list();
  const int states[] = {1, 2, 0, 3, 3, 3, 3};  // received, overdue, today, to come
  for (int i = 0; i < 7; ++i) {
    const std::int64_t id = i + 1;
    days.push(Value::map({{"id", id},
                          {"day", id},
                          {"title", "第" + std::to_string(id) + "天"},
                          {"itemsDesc", "金豆x" + std::to_string(id * 1000)},
                          {"representItem", Value::map({{"id", 101}, {"count", id * 1000}})},
                          {"representDesc", "金豆"},
                          {"valueDesc", "价值" + std::to_string(id) + "元"},
                          {"status", states[i]}}));
  }
  return days;
}

class UserWelfareDriveTest : public LoopbackHomeDrive {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(startServers(Value::map({{"uid", kUid}, {"nickname", "阿福"}, {"lv", 5}, {"gold", 6000}})));
    const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
    game_->respond("activity_tcp_player_welfare_get_info", [now](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200},
                         {"startDate", now - 2 * 86400},
                         {"updTime", now},
                         {"ver", 9},
                         {"tabName", "七日福利"},
                         {"daySignList", welfareDays()}});
    });
    game_->respond("activity_tcp_player_welfare_award", [](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200}, {"items", Value::list({Value::map({{"id", 101}, {"count", 3000}})})}});
    });
  }
};

TEST_F(UserWelfareDriveTest, TheWelfareTabShowsTheWeekAroundTodayAndReceivesTodaysAward) {
  DriverSession client({"--skip-launch"}, loopbackStore());
  ASSERT_NO_FATAL_FAILURE(openFromHome(client, "6000", "kActivityButton", "七日福利"));
  auto welfare = client.tree().byName("activityTab_1000020");
  ASSERT_TRUE(welfare) << texts(client);
  ASSERT_TRUE(client.tap(*welfare));
  ASSERT_TRUE(within(client, 3, [&] { return shows(client, "后过期"); })) << texts(client);
  const auto tree = client.tree();
  for (const DriveNode& n : tree.nodes()) EXPECT_FALSE(n.missing) << n.type << " " << n.name << " " << n.image.value_or("");
  auto today = tree.byName("welfareReceive_3");
  ASSERT_TRUE(today) << texts(client);
  EXPECT_TRUE(shows(client, "第3天"));
  EXPECT_TRUE(shows(client, "后可领取"));

  auto shot = screenshot(client, "drive_user_welfare.png");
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
  ASSERT_TRUE(within(client, 5, [&] { return game_->count("activity_tcp_player_welfare_award") == 1; }));
  ASSERT_TRUE(within(client, 5, [&] { return !client.tree().byName("welfareReceive_3"); })) << texts(client);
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

}  // namespace
}  // namespace mj::testing
