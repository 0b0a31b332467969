// The rebate turntable tab in the real client (`mahjong --headless --drive`): the player logs in at
// a loopback login and game server that runs a rebate wheel today, opens the activity centre from
// the home screen, picks the wheel's tab, looks at it and draws a 1.5 times rebate.

#include <gtest/gtest.h>

#include <ctime>

#include "../vip/LoopbackHomeDrive.h"

namespace mj::testing {
namespace {

Value rebateInfo(std::int64_t now, std::int64_t held, std::int64_t drawn) {
  return Value::map({{"help", "每天可抽奖3次"},
                     {"dataActivty", Value::map({{"name", "幸运大返利"},
                                                 {"startTimestamp", now - 3600},
                                                 {"endTimestamp", now + 86400},
                                                 {"showStartTimestamp", now - 86400},
                                                 {"showEndTimestamp", now + 2 * 86400}})},
                     {"maxDayLotteryTime", 3},
                     {"dayLotteryTime", drawn},
                     {"buffTimes", held}});
}

Value rebateWheel() {
  Value cells = Value::list();
  const std::int64_t buffs[12] = {10, 20, 30, 200, 150, 50, 60, 70, 0, 80, 90, 100};
  for (std::int64_t pos = 1; pos <= 12; ++pos) cells.push(Value::map({{"pos", pos}, {"buff", buffs[pos - 1]}}));
  return cells;
}

class RebateDriveTest : public LoopbackHomeDrive {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(startServers(Value::map({{"uid", kUid}, {"nickname", "阿利"}, {"lv", 5}, {"gold", 6000}})));
    const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
    game_->respond("activity_tcp_rebate_get_info", [now](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200}, {"activityInfo", rebateInfo(now, 0, 0)}, {"roulleteList", rebateWheel()}});
    });
    game_->respond("activity_tcp_rebate_update", [now](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200}, {"activityInfo", rebateInfo(now, 150, 1)}});
    });
  }
};

TEST_F(RebateDriveTest, TheWheelTabSpinsToTheWonRebate) {
  DriverSession client({"--skip-launch"}, loopbackStore());
  ASSERT_NO_FATAL_FAILURE(openFromHome(client, "6000", "kActivityButton", "幸运大返利"));
  auto tab = client.tree().byName("activityTab_1000025");
  ASSERT_TRUE(tab) << texts(client);
  ASSERT_TRUE(client.tap(*tab));
  ASSERT_TRUE(client.until([&] { return client.shows("剩余次数：3"); }, 3)) << texts(client);
  const auto tree = client.tree();
  for (const DriveNode& n : tree.nodes())
    EXPECT_FALSE(n.missing) << n.type << " " << n.name << " " << n.image.value_or("");
  EXPECT_TRUE(client.shows("活动结束倒计时："));
  EXPECT_TRUE(client.shows("未获得"));
  ASSERT_TRUE(tree.byName("rebateHelp"));
  ASSERT_TRUE(tree.byName("rebateCell_12"));
  auto draw = tree.byName("rebateDraw");
  ASSERT_TRUE(draw);
  auto go = tree.byName("rebateGoto");
  ASSERT_TRUE(go);

  auto shot = client.shot("drive_rebate.png");
  ASSERT_TRUE(shot);
  // The red draw button and the yellow "前往商城", left of their texts.
  const SDL_Color red = shot->mean(draw->x + 12, draw->centreY(), 8, 8);
  EXPECT_GT(int(red.r), int(red.g) + 80) << int(red.r) << "," << int(red.g) << "," << int(red.b);
  const SDL_Color yellow = shot->mean(go->x + 6, go->centreY() - 4, 8, 8);
  EXPECT_GT(yellow.r, 200) << int(yellow.r) << "," << int(yellow.g) << "," << int(yellow.b);
  EXPECT_GT(yellow.g, 160);
  EXPECT_LT(yellow.b, 140);

  // The draw: the wheel spins and stops on 1.5倍, the held rebate and the draws left follow.
  ASSERT_TRUE(client.tap(*draw));
  EXPECT_TRUE(client.until([&] { return client.shows("剩余次数：2"); }, 15)) << texts(client);
  EXPECT_FALSE(client.shows("未获得"));
  // 150 is on cell 5: its yellow highlight frames the cell, 4 wider on each side.
  auto won = client.tree().byName("rebateCell_5");
  ASSERT_TRUE(won);
  client.wait(0.5);  // the highlight's pulse settles
  auto after = client.shot("drive_rebate_won.png");
  ASSERT_TRUE(after);
  const SDL_Color rim = after->mean(won->x - 3, won->centreY(), 2, 2);
  EXPECT_GT(rim.r, 200) << int(rim.r) << "," << int(rim.g) << "," << int(rim.b);
  EXPECT_GT(rim.g, 180);
  EXPECT_LT(rim.b, 120);
  client.quit();
}

}  // namespace
}  // namespace mj::testing
