// The ranked-match dialog in the real client (`mahjong --headless --drive`): the player logs in
// at a loopback login and game server that runs a ranked-match event (model 3 over hall 203, a
// round running now and one later today), taps the home screen's ranked-match button, looks at
// the dialog, switches rounds and signs up.

#include <gtest/gtest.h>

#include <ctime>

#include "../vip/LoopbackHomeDrive.h"

namespace mj::testing {
namespace {

// A time as the server writes it: UTC+8 wall-clock date and time.
std::string wall(std::time_t t, const char* format) {
  const std::time_t local = t + 8 * 3600;
  std::tm tm{};
  gmtime_r(&local, &tm);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, format, &tm);
  return buffer;
}

// A round from `start` to `end` seconds from now, kept inside the day of its start.
Value roundOf(std::int64_t id, std::time_t now, std::int64_t start, std::int64_t end) {
  const std::time_t s = now + start;
  std::time_t e = now + end;
  if (wall(e, "%Y-%m-%d") != wall(s, "%Y-%m-%d")) e = s + (86399 - (s + 8 * 3600) % 86400);
  return Value::map({{"id", id}, {"date", wall(s, "%Y-%m-%d")}, {"startTime", wall(s, "%H:%M:%S")},
                     {"endTime", wall(e, "%H:%M:%S")}, {"title", id == 71 ? "午间场" : "晚间场"}, {"config", "c3"},
                     {"awardName", "10元话费"}});
}

class RankmatchDriveTest : public LoopbackHomeDrive {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(startServers(Value::map({{"uid", kUid}, {"nickname", "阿赢"}, {"lv", 5}, {"gold", 7000}})));
    const std::time_t now = std::time(nullptr);
    game_->respond("rankmatch_get_info_config", [now](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200},
                         {"data", Value::map({{"id", 5},
                                              {"icon", "http://127.0.0.1:9/yhf_icon.png"},
                                              {"showStartTime", wall(now - 86400, "%Y-%m-%d %H:%M:%S")},
                                              {"showEndTime", wall(now + 86400, "%Y-%m-%d %H:%M:%S")}})}});
    });
    game_->respond("rankmatch_get_model_list_config", [](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200},
                         {"list", Value::list({Value::map({{"id", 3}, {"seq", 1}, {"title", "血战到底"}, {"subTitle", "每日两场"},
                                                           {"hallIds", Value::list({203})}, {"config", "c3"},
                                                           {"desc", "打满十局赢话费"}, {"rule", "每局结束按输赢计奖杯"},
                                                           {"showRule", 1}})})}});
    });
    game_->respond("rankmatch_get_profile", [this](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200},
                         {"data", Value::map({{"id", 5}, {"modelId", signedUp_ ? 3 : 0}, {"roundId", signedUp_ ? 71 : 0}})}});
    });
    game_->respond("rankmatch_get_round_list_config", [now](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200},
                         {"list", Value::list({roundOf(71, now, -600, 3000), roundOf(72, now, 4000, 6000)})},
                         {"total", Value::map({{"id", 700}, {"title", "总榜"}, {"config", "c3"}})}});
    });
    game_->respond("rankmatch_get_rank_config", [](const Value&) -> std::optional<Value> {
      const Value items = Value::list({Value::map({{"id", 101}, {"count", 1000}})});
      return Value::map({{"code", 200},
                         {"list", Value::list({Value::map({{"min", 1}, {"max", 3}, {"awardName", "20元话费"}, {"items", items}}),
                                               Value::map({{"min", 4}, {"max", 10}, {"awardName", "5元话费"}, {"items", items}})})}});
    });
    game_->respond("rankmatch_get_rank_list", [](const Value& asked) -> std::optional<Value> {
      Value list = Value::list();
      if (asked["startRank"].asInt(1) == 1) {
        for (int rank = 1; rank <= 5; ++rank) {
          list.push(Value::map({{"rank", rank}, {"value", 100 - rank}, {"uid", 8000 + rank},
                                {"nickname", "高手" + std::to_string(rank)}, {"city", "贵阳"}}));
        }
      }
      return Value::map({{"code", 200}, {"list", list}, {"hasMore", false}});
    });
    game_->respond("rankmatch_sign_up", [this](const Value&) -> std::optional<Value> {
      signedUp_ = true;
      return Value::map({{"code", 200}});
    });
  }
  // Home, logged in, then the ranked-match button of the left column.
  void openRankmatch(DriverSession& client) {
    ASSERT_TRUE(client.untilScene("HomeScene", 60)) << client.stderrText();
    ASSERT_TRUE(within(client, 10, [&] { return shows(client, "7000"); })) << client.stderrText();
    ASSERT_TRUE(within(client, 10, [&] { return client.findByType("HomeRankmatchNode").has_value(); }))
        << "no ranked-match button: " << texts(client);
    client.wait(3);  // the loading curtain lifts and lets touches through
    auto button = client.findByType("HomeRankmatchNode");
    ASSERT_TRUE(button);
    ASSERT_TRUE(client.tap(*button));
    ASSERT_TRUE(within(client, 5, [&] { return shows(client, "血战到底"); })) << texts(client);
    client.wait(1.0);
  }
  bool signedUp_ = false;
};

TEST_F(RankmatchDriveTest, TheHomeButtonOpensTheDialogOnTheRunningRoundAndSignUpWorks) {
  DriverSession client({"--skip-launch", "--online-param", "yhfOpen=1"}, loopbackStore());
  ASSERT_NO_FATAL_FAILURE(openRankmatch(client));
  // The rules open by themselves the first time: close them first.
  ASSERT_TRUE(within(client, 3, [&] { return shows(client, "规  则"); })) << texts(client);
  EXPECT_TRUE(shows(client, "玩法说明"));
  {
    auto close = client.findByName("rankmatchRulesClose");
    ASSERT_TRUE(close) << "the rules' close button";
    ASSERT_TRUE(client.tap(*close));
  }
  ASSERT_TRUE(within(client, 3, [&] { return !shows(client, "玩法说明"); })) << texts(client);

  EXPECT_TRUE(shows(client, "午间场"));
  EXPECT_TRUE(shows(client, "比赛进行中"));
  EXPECT_TRUE(within(client, 3, [&] { return shows(client, "高手1"); })) << "the podium from the first page";
  const auto tree = client.tree();
  for (const DriveNode& n : tree.nodes()) EXPECT_FALSE(n.missing) << n.type << " " << n.image.value_or("");
  auto shot = screenshot(client, "drive_rankmatch.png");
  ASSERT_TRUE(shot);
  // The dark red body at the left of the page, the light own-rank bar along the bottom, the
  // yellow selected model tab in the title band.
  const auto bar = tree.byType("RankmatchRankSelfNode");
  ASSERT_TRUE(bar);
  const SDL_Color barColour = shot->mean(bar->x + bar->width / 2 + 40, bar->y + 4, 20, 6);
  EXPECT_GT(barColour.r + barColour.g + barColour.b, 600) << int(barColour.r) << "," << int(barColour.g);
  const auto dialog = tree.byType("RankmatchAlertLayer");
  ASSERT_TRUE(dialog);
  const auto tab = tree.byName("rankmatchModelTab");
  ASSERT_TRUE(tab);
  const SDL_Color tabColour = shot->mean(tab->x + 10, tab->y + tab->height - 14, 20, 8);
  EXPECT_GT(tabColour.r, 200);
  EXPECT_GT(tabColour.g, 160);
  EXPECT_LT(tabColour.b, 150) << "the selected tab is yellow";
  const SDL_Color body = shot->mean(569 - 500, 300, 10, 40);
  EXPECT_GT(body.r, body.g + 40) << "the dialog's red body at its left edge";

  // The later round (the lower tab): its countdown, without sign-up while the other round runs.
  {
    std::optional<DriveNode> later;
    for (const DriveNode& n : client.tree().allNamed("rankmatchRoundTab")) {
      if (!later || n.y < later->y) later = n;
    }
    ASSERT_TRUE(later);
    ASSERT_TRUE(client.tap(*later));
    EXPECT_TRUE(within(client, 3, [&] { return shows(client, "距离活动开始:剩余"); })) << texts(client);
    EXPECT_FALSE(client.findByName("rankmatchSelfSignup")) << "the own-rank bar gives way to the countdown";
  }
  // Back on the running round: sign up from the own-rank bar.
  {
    std::optional<DriveNode> first;
    for (const DriveNode& n : client.tree().allNamed("rankmatchRoundTab")) {
      if (!first || n.y > first->y) first = n;
    }
    ASSERT_TRUE(first);
    ASSERT_TRUE(client.tap(*first));
    client.wait(0.5);
  }
  auto signup = client.findByName("rankmatchSelfSignup");
  ASSERT_TRUE(signup) << texts(client);
  ASSERT_TRUE(client.tap(*signup));
  EXPECT_TRUE(within(client, 5, [&] { return game_->count("rankmatch_sign_up") == 1; }));
  EXPECT_TRUE(within(client, 5, [&] { return client.findByName("rankmatchSelfEnter").has_value(); })) << texts(client);
  EXPECT_TRUE(within(client, 3, [&] { return shows(client, "报名成功"); })) << texts(client);
  screenshot(client, "drive_rankmatch_signed.png");
  expectEveryDialogRegistered(client);

  // The close button takes the dialog away.
  auto close = client.findByName("rankmatchClose");
  ASSERT_TRUE(close);
  ASSERT_TRUE(client.tap(*close));
  EXPECT_TRUE(within(client, 3, [&] { return !shows(client, "血战到底"); })) << texts(client);
  client.quit();
}

}  // namespace
}  // namespace mj::testing
