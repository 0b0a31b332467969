// The vote match in the real client (`mahjong --headless --drive`): the player logs in at a
// loopback login and game server that runs a match of three camps, opens the activity centre on
// the vote tab, looks at it, votes for a camp, sees the results view and opens the camp's ranking
// and the get-points dialog.

#include <gtest/gtest.h>

#include <atomic>
#include <ctime>

#include "../../vip/LoopbackHomeDrive.h"

namespace mj::testing {
namespace {

class VoteDriveTest : public LoopbackHomeDrive {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(startServers(Value::map({{"uid", kUid}, {"nickname", "阿投"}, {"lv", 5}, {"gold", 6000}})));
    const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
    const auto camp = [](std::int64_t id, const char* name, const char* tips) {
      return Value::map({{"itemId", id}, {"name", name}, {"voteTips", tips}});
    };
    const Value match = Value::map(
        {{"dataActivty", Value::map({{"startTimestamp", now - 3600},
                                     {"endTimestamp", now + 2 * 86400},
                                     {"showEndTimestamp", now + 3 * 86400}})},
         {"tabName", "年味大比拼"},
         {"voteItems",
          Value::list({camp(1, "饺子", "北方之选"), camp(2, "汤圆", "南方之选"), camp(3, "年糕", "年年高升")})},
         {"rankAwardItems",
          Value::list({Value::map(
              {{"rank", Value::list({1, 3})}, {"items", Value::list({Value::map({{"id", 101}, {"count", 5000}})})}})})},
         {"pointConf", Value::list({Value::map({{"pointType", 1}, {"basePoint", 10}}),
                                    Value::map({{"pointType", 2}, {"basePoint", 2}})})},
         {"ruleMsg", "为你的阵营助威"}});
    game_->respond("votematch_get_info", [match](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200}, {"activityInfo", match}});
    });
    game_->respond("votematch_support_item", [this](const Value& request) -> std::optional<Value> {
      voted_ = request["id"].asInt(0);
      return Value::map({{"code", 200}});
    });
    game_->respond("votematch_get_rank_info", [this](const Value&) -> std::optional<Value> {
      Value ranks = Value::list(
          {Value::map({{"id", 1}, {"rank", 2}, {"point", 300}}), Value::map({{"id", 2}, {"rank", 1}, {"point", 500}})});
      Value answer = Value::map({{"code", 200}, {"itemRanks", ranks}});
      if (voted_ != 0) answer.set("playerRank", Value::map({{"voteId", voted_.load()}, {"point", 0}, {"rank", 0}}));
      return answer;
    });
  }
  std::atomic<std::int64_t> voted_{0};
};

TEST_F(VoteDriveTest, ThePlayerVotesForACampAndSeesTheResultsAndTheRanking) {
  DriverSession client({"--skip-launch"}, loopbackStore());
  ASSERT_NO_FATAL_FAILURE(openFromHome(client, "6000", "kActivityButton", "年味大比拼"));
  auto tab = client.findByName("activityTab_1000026");
  ASSERT_TRUE(tab) << texts(client);
  ASSERT_TRUE(client.tap(*tab));
  ASSERT_TRUE(client.until([&] { return client.shows("北方之选"); }, 5)) << texts(client);
  EXPECT_TRUE(client.shows("活动结束倒计时：")) << texts(client);
  EXPECT_TRUE(client.shows("投 票"));
  const auto tree = client.tree();
  for (const DriveNode& n : tree.nodes()) EXPECT_FALSE(n.missing) << n.type << " " << n.image.value_or("");
  auto camp2 = tree.byName("voteCamp_2");
  auto rule = tree.byName("voteRule");
  ASSERT_TRUE(camp2 && rule) << texts(client);

  auto shot = client.shot("drive_vote_tab.png");
  ASSERT_TRUE(shot);
  // The camp's blue card, the yellow rules button.
  const SDL_Color card = shot->mean(camp2->x + 20, camp2->y + camp2->height / 2, 10, 10);
  EXPECT_GT(card.b, card.r + 40) << int(card.r) << "," << int(card.g) << "," << int(card.b);
  const SDL_Color yellow = shot->mean(rule->x + 8, rule->y + rule->height / 2, 6, 6);
  EXPECT_GT(yellow.r, 200) << int(yellow.r) << "," << int(yellow.g) << "," << int(yellow.b);
  EXPECT_LT(yellow.b, 150);

  // The vote: the server hears camp 2, the rank info then names the player's camp.
  ASSERT_TRUE(client.tap(*camp2));
  ASSERT_TRUE(client.until([&] { return game_->count("votematch_support_item") == 1; }, 5));
  // The server counts a request before its handler has run: wait for the handler too.
  client.until([&] { return voted_.load() != 0; }, 5);
  EXPECT_EQ(voted_.load(), 2);
  ASSERT_TRUE(client.until([&] { return client.shows("汤圆榜排名："); }, 5)) << texts(client);
  EXPECT_TRUE(client.shows("详 情"));
  EXPECT_TRUE(client.shows("未上榜"));
  ASSERT_TRUE(client.shot("drive_vote_results.png"));

  // In the results view a camp opens its ranking.
  auto camp1 = client.findByName("voteCamp_1");
  ASSERT_TRUE(camp1);
  ASSERT_TRUE(client.tap(*camp1));
  ASSERT_TRUE(client.until([&] { return client.shows("年味大比拼排行榜"); }, 5)) << texts(client);
  EXPECT_TRUE(client.shows("虚位以待"));
  EXPECT_TRUE(client.shows("未投该榜"));
  ASSERT_TRUE(client.shot("drive_vote_rank.png"));
  expectEveryDialogRegistered(client);
  client.quit();
}

TEST_F(VoteDriveTest, GetPointsListsTheWaysAndTheCheerVotesForTheBackedCamp) {
  voted_ = 3;
  DriverSession client({"--skip-launch"}, loopbackStore());
  ASSERT_NO_FATAL_FAILURE(openFromHome(client, "6000", "kActivityButton", "年味大比拼"));
  auto tab = client.findByName("activityTab_1000026");
  ASSERT_TRUE(tab) << texts(client);
  ASSERT_TRUE(client.tap(*tab));
  ASSERT_TRUE(client.until([&] { return client.shows("年糕榜排名："); }, 5)) << texts(client);
  auto getPoint = client.findByName("voteGetPoint");
  ASSERT_TRUE(getPoint);
  ASSERT_TRUE(client.tap(*getPoint));
  ASSERT_TRUE(client.until([&] { return client.shows("助威总得分：0（今日助威：0）"); }, 5)) << texts(client);
  EXPECT_TRUE(client.shows("牌局总得分：0（今日得分：0）"));
  ASSERT_TRUE(client.shot("drive_vote_points.png"));
  auto cheer = client.findByName("votePointButton_1");
  ASSERT_TRUE(cheer);
  ASSERT_TRUE(client.tap(*cheer));
  ASSERT_TRUE(client.until([&] { return game_->count("votematch_support_item") == 1; }, 5));
  EXPECT_EQ(voted_.load(), 3);
  // "前往牌局" leaves for a game of the home screen's quick-start hall.
  auto game = client.findByName("votePointButton_2");
  ASSERT_TRUE(game);
  ASSERT_TRUE(client.tap(*game));
  EXPECT_TRUE(client.until([&] { return client.scene() != "HomeScene"; }, 10)) << client.scene();
  client.quit();
}

}  // namespace
}  // namespace mj::testing
