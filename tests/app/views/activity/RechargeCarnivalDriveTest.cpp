// The recharge carnival tab in the real client (`mahjong --headless --drive`): the player logs in
// at a loopback login and game server whose seven-day carnival is on its third day (day 1
// received, day 2 missed, day 3 recharged), opens the activity centre from the home screen, picks
// the carnival's tab, looks at it and receives day 3; the missed day offers the back-fill package.

#include <gtest/gtest.h>

#include <ctime>

#include "../vip/LoopbackHomeDrive.h"
#include "app/utils/RZTime.h"

namespace mj::testing {
namespace {

Value carnivalAnswer(std::int64_t start) {
  Value awards = Value::list({Value::map(
      {{"id", 8}, {"title", "全勤大礼包"}, {"items", Value::list({Value::map({{"id", 201}, {"count", 50}})})}})});
  for (int i = 1; i <= 7; ++i) {
    awards.push(Value::map({{"id", i},
                            {"title", "第" + std::to_string(i) + "天 充值任意金额"},
                            {"backupTitle", "第" + std::to_string(i) + "天 补领"},
                            {"items", Value::list({Value::map({{"id", 101}, {"count", i * 1000}})})}}));
  }
  return Value::map({{"code", 200},
                     {"ver", 3},
                     {"startTime", start},
                     {"endTime", start + 7 * 86400},
                     {"status", Value::list({2, 0, 1, 0, 0, 0, 0, 0})},
                     {"backupCount", 0},
                     {"actionInfo", "{\"id\": 11, \"params\": {\"tabId\": 2}}"},
                     {"awardInfo", awards}});
}

class RechargeCarnivalDriveTest : public LoopbackHomeDrive {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(startServers(Value::map({{"uid", kUid}, {"nickname", "阿欢"}, {"lv", 5}, {"gold", 6000}})));
    // Day 1 began at the UTC+8 midnight two days before today's.
    const std::int64_t start = RZTime::getZeroClockTimestamp(-2, static_cast<std::int64_t>(std::time(nullptr)));
    game_->respond("activity_tcp_get_recharge_carnival_info",
                   [start](const Value&) -> std::optional<Value> { return carnivalAnswer(start); });
    game_->respond("activity_tcp_get_recharge_carnival_award", [](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200},
                         {"items", Value::list({Value::map({{"id", 101}, {"count", 3000}})})},
                         {"status", Value::list({2, -1, 2, 0, 0, 0, 0, 0})},
                         {"backupCount", 0}});
    });
  }
};

TEST_F(RechargeCarnivalDriveTest, TheCarnivalTabShowsTheDaysAndReceivesTheRechargedDay) {
  DriverSession client({"--skip-launch"}, loopbackStore());
  ASSERT_NO_FATAL_FAILURE(openFromHome(client, "6000", "kActivityButton", "充值狂欢"));
  auto tab = client.tree().byName("activityTab_1000011");
  ASSERT_TRUE(tab) << texts(client);
  ASSERT_TRUE(client.tap(*tab));
  ASSERT_TRUE(client.until([&] { return client.shows("活动时间："); }, 3)) << texts(client);
  const auto tree = client.tree();
  for (const DriveNode& n : tree.nodes())
    EXPECT_FALSE(n.missing) << n.type << " " << n.name << " " << n.image.value_or("");
  EXPECT_TRUE(client.shows("可补领奖励：0"));
  EXPECT_TRUE(client.shows("第3天 充值任意金额"));
  EXPECT_TRUE(client.shows("全勤大礼包"));
  auto get = tree.byName("carnivalGet_3");
  ASSERT_TRUE(get) << texts(client);

  auto shot = client.shot("drive_recharge_carnival.png");
  ASSERT_TRUE(shot);
  // Day 3's yellow "领  取", left of its text.
  const SDL_Color face = shot->mean(get->x + 8, get->centreY() - 4, 10, 8);
  EXPECT_GT(face.r, 200) << int(face.r) << "," << int(face.g) << "," << int(face.b);
  EXPECT_GT(face.g, 160);
  EXPECT_LT(face.b, 140);
  // The package's grey, disabled "领  取" at the bottom right.
  auto package = tree.byName("carnivalPackageGet");
  ASSERT_TRUE(package);
  const SDL_Color grey = shot->mean(package->x + 8, package->centreY() - 4, 10, 8);
  EXPECT_LT(std::abs(int(grey.r) - int(grey.b)), 30) << int(grey.r) << "," << int(grey.g) << "," << int(grey.b);

  // The missed day's back-fill: this client's goods table holds no back-fill package.
  auto backup = tree.byName("carnivalBackup_2");
  ASSERT_TRUE(backup) << texts(client);
  ASSERT_TRUE(client.tap(*backup));
  EXPECT_TRUE(client.until([&] { return client.shows("没有补领礼包"); }, 2)) << texts(client);

  ASSERT_TRUE(client.tap(*get));
  ASSERT_TRUE(client.until([&] { return game_->count("activity_tcp_get_recharge_carnival_award") == 1; }, 5));
  ASSERT_TRUE(client.until([&] { return !client.tree().byName("carnivalGet_3"); }, 5)) << texts(client);
  for (const auto& r : game_->received()) {
    if (r.name != "activity_tcp_get_recharge_carnival_award") continue;
    EXPECT_EQ(r.body["awardId"].asInt(), 3);
    EXPECT_EQ(r.body["ver"].asInt(), 3);
  }
  client.quit();
}

}  // namespace
}  // namespace mj::testing
