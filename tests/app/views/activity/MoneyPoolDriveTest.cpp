// The money pool tab in the real client (`mahjong --headless --drive`): the player logs in at a
// loopback login and game server whose money pool runs until midnight, opens the activity centre
// from the home screen, picks the pool's tab, looks at it and opens the recharge ranking.

#include <gtest/gtest.h>

#include <ctime>

#include "../vip/LoopbackHomeDrive.h"
#include "app/utils/RZTime.h"

namespace mj::testing {
namespace {

class MoneyPoolDriveTest : public LoopbackHomeDrive {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(startServers(Value::map({{"uid", kUid}, {"nickname", "阿财"}, {"lv", 5}, {"gold", 6000}})));
    const std::int64_t today = RZTime::getZeroClockTimestamp(0, static_cast<std::int64_t>(std::time(nullptr)));
    game_->respond("activity_tcp_get_money_pool_info", [today](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200},
                         {"id", 1},
                         {"startTime", today},
                         {"endTime", today + 86400},
                         {"goldPool", 7654321},
                         {"myGold", 888},
                         {"myRecharge", 30},
                         {"refreshTime", 10},
                         {"actionInfo", "{\"id\": 11, \"params\": {\"tabId\": 2}}"}});
    });
  }
};

TEST_F(MoneyPoolDriveTest, ThePoolTabShowsThePoolAndOpensTheRanking) {
  DriverSession client({"--skip-launch"}, loopbackStore());
  ASSERT_NO_FATAL_FAILURE(openFromHome(client, "6000", "kActivityButton", "储钱罐"));
  auto tab = client.tree().byName("activityTab_1000012");
  ASSERT_TRUE(tab) << texts(client);
  ASSERT_TRUE(client.tap(*tab));
  ASSERT_TRUE(client.until([&] { return client.shows("本期活动倒计时："); }, 3)) << texts(client);
  const auto tree = client.tree();
  for (const DriveNode& n : tree.nodes())
    EXPECT_FALSE(n.missing) << n.type << " " << n.name << " " << n.image.value_or("");
  EXPECT_TRUE(client.shows("秒后刷新"));
  auto rank = tree.byName("moneyPoolRank");
  ASSERT_TRUE(rank);
  ASSERT_TRUE(tree.byName("moneyPoolRule"));
  auto go = tree.byName("moneyPoolRecharge");
  ASSERT_TRUE(go);

  auto shot = client.shot("drive_money_pool.png");
  ASSERT_TRUE(shot);
  // The yellow "立即充值", left of its text, and the purple picture between the pig and the panel.
  const SDL_Color face = shot->mean(go->x + 6, go->centreY() - 4, 8, 8);
  EXPECT_GT(face.r, 200) << int(face.r) << "," << int(face.g) << "," << int(face.b);
  EXPECT_GT(face.g, 160);
  EXPECT_LT(face.b, 140);
  const SDL_Color picture = shot->mean(go->x - 60, go->y + go->height + 30, 10, 10);
  EXPECT_GT(int(picture.b), int(picture.g) + 40) << int(picture.r) << "," << int(picture.g) << "," << int(picture.b);

  // The ranking opens over the centre.
  const auto ranking = [&client] {
    const auto now = client.tree();
    for (const DriveNode& n : now.nodes()) {
      if (n.type == "RechargeRankAlertLayer") return true;
    }
    return false;
  };
  EXPECT_FALSE(ranking());
  ASSERT_TRUE(client.tap(*rank));
  EXPECT_TRUE(client.until(ranking, 3)) << texts(client);
  client.quit();
}

}  // namespace
}  // namespace mj::testing
