// The sign-in wheel in the real client (`mahjong --headless --drive`): the player logs in at a
// loopback login and game server that offer the day's wheel, the home screen's start-up chain
// opens it, the player looks at it, spins it and taps its buttons.

#include <gtest/gtest.h>

#include "../vip/LoopbackHomeDrive.h"

namespace mj::testing {
namespace {

Value gold(int count) { return Value::list({Value::map({{"id", 101}, {"count", count}})}); }

Value wheelRecord() {
  Value slots = Value::list();
  for (int pos = 1; pos <= 10; ++pos) slots.push(Value::map({{"pos", pos}, {"items", gold(1000 * pos)}}));
  Value days = Value::list({Value::map({{"day", 5}, {"items", gold(500)}, {"status", 1}}),
                            Value::map({{"day", 10}, {"items", gold(800)}, {"status", 2}})});
  return Value::map({{"code", 200},
                     {"rouletteList", slots},
                     {"dayInfoList", days},
                     {"isDrawToday", false},
                     {"totalTimes", 7},
                     {"endTimestamp", 0}});
}

class SignDriveTest : public LoopbackHomeDrive {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(startServers(Value::map({{"uid", kUid},
                                                     {"nickname", "阿签"},
                                                     {"lv", 5},
                                                     {"gold", 5000},
                                                     {"sign02022Code", 200},
                                                     {"isDrawToday", false}})));
    game_->respond("user_sign02022_get_info", [](const Value&) -> std::optional<Value> { return wheelRecord(); });
    // The bottom big prize: the pointer ends pointing down.
    game_->respond("user_sign02022_draw_award", [](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200}, {"pos", 10}, {"items", gold(10000)}});
    });
    game_->respond("user_sign02022_award", [](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200}, {"items", gold(500)}});
    });
  }
  // Home, logged in, until the start-up chain has opened the wheel.
  static void untilWheel(DriverSession& client) {
    ASSERT_TRUE(client.untilScene("HomeScene", 60)) << client.stderrText();
    ASSERT_TRUE(client.until([&] { return client.findByName("signZhuan").has_value(); }, 20)) << texts(client);
    client.wait(1.0);  // the scale-in and the refresh
  }
  static bool showsImage(DriverSession& client, const std::string& image) {
    const DriveTree tree = client.tree();
    for (const DriveNode& n : tree.nodes()) {
      if (n.image && n.image->find(image) != std::string::npos) return true;
    }
    return false;
  }
};

TEST_F(SignDriveTest, TheStartUpChainOpensTheWheelDrawnFromTheRecord) {
  DriverSession client({"--skip-launch"}, loopbackStore());
  ASSERT_NO_FATAL_FAILURE(untilWheel(client));
  EXPECT_TRUE(client.shows("累计5次")) << texts(client);
  EXPECT_TRUE(client.shows("累计10次")) << texts(client);
  EXPECT_TRUE(client.shows("2000")) << texts(client);
  const auto tree = client.tree();
  for (const DriveNode& n : tree.nodes()) EXPECT_FALSE(n.missing) << n.type << " " << n.image.value_or("");
  EXPECT_EQ(tree.allNamed("signPrize_1").size(), 1u);
  EXPECT_EQ(tree.allNamed("signPrize_10").size(), 1u);
  const auto zhuan = tree.byName("signZhuan");
  ASSERT_TRUE(zhuan);

  auto shot = client.shot("drive_sign_wheel.png");
  ASSERT_TRUE(shot);
  const float cx = zhuan->centreX();
  // The pointer: its red body just above the hub, its light tip at the top.
  const SDL_Color body = shot->mean(cx - 10, zhuan->y + zhuan->height * 0.55f, 20, 10);
  EXPECT_GT(body.r, body.g + 80) << int(body.r) << "," << int(body.g) << "," << int(body.b);
  const SDL_Color tip = shot->mean(cx - 10, zhuan->y + zhuan->height - 20, 20, 10);
  EXPECT_GT(tip.r + tip.g + tip.b, 600) << int(tip.r) << "," << int(tip.g) << "," << int(tip.b);
  // The orange wheel face left of the hub, the purple side panel on the right.
  const SDL_Color face = shot->mean(cx - 130, zhuan->y + zhuan->height * 0.39f - 60, 20, 20);
  EXPECT_GT(face.r, face.b + 100) << int(face.r) << "," << int(face.g) << "," << int(face.b);
  const SDL_Color panel = shot->mean(1000, 540, 20, 10);
  EXPECT_GT(panel.b, panel.g + 40) << int(panel.r) << "," << int(panel.g) << "," << int(panel.b);
  client.quit();
}

TEST_F(SignDriveTest, ASpinTurnsThePointerToThePrizeAndShowsTheAward) {
  DriverSession client({"--skip-launch"}, loopbackStore());
  ASSERT_NO_FATAL_FAILURE(untilWheel(client));
  auto zhuan = client.findByName("signZhuan");
  ASSERT_TRUE(zhuan);
  ASSERT_TRUE(client.tap(*zhuan));
  ASSERT_TRUE(client.until([&] { return game_->count("user_sign02022_draw_award") == 1; }, 5));
  EXPECT_TRUE(client.until([&] { return showsImage(client, "sign_dial_word_qdz_01.png"); }, 3));
  // The spin takes about 8 seconds; the award dialog follows it.
  EXPECT_TRUE(client.until([&] { return client.findByType("GainAwardAlertLayer").has_value(); }, 15)) << texts(client);
  EXPECT_TRUE(showsImage(client, "sign_dial_word_mrzq.png"));
  EXPECT_TRUE(showsImage(client, "sign_btn_03.png"));
  auto shot = client.shot("drive_sign_spun.png");
  ASSERT_TRUE(shot);
  // The grey pointer now points down from the hub, and the won bottom prize is lit.
  const float cx = zhuan->centreX();
  const float hub = zhuan->y + zhuan->height * 0.39f;
  const SDL_Color below = shot->mean(cx - 8, hub - 80, 16, 10);
  const SDL_Color above = shot->mean(cx - 8, hub + 80, 16, 10);
  EXPECT_LT(std::abs(int(below.r) - int(below.b)), 40) << int(below.r) << "," << int(below.g) << "," << int(below.b);
  EXPECT_GT(int(above.r) - int(above.b), 40) << int(above.r) << "," << int(above.g) << "," << int(above.b);
  EXPECT_EQ(game_->count("user_sign02022_draw_award"), 1u);
  expectEveryDialogRegistered(client);
  client.quit();
}

class SignButtonsTest : public SignDriveTest, public ::testing::WithParamInterface<DialogTap> {};

TEST_P(SignButtonsTest, TheButtonDoesWhatItSays) {
  DriverSession client({"--skip-launch"}, loopbackStore());
  ASSERT_NO_FATAL_FAILURE(untilWheel(client));
  ASSERT_NO_FATAL_FAILURE(tapAndCheck(client, GetParam()));
  client.quit();
}

INSTANTIATE_TEST_SUITE_P(Sign, SignButtonsTest,
                         ::testing::Values(
                             // the claimable milestone: its claim is sent once
                             DialogTap{nullptr, "signAwardGet", nullptr, nullptr, "user_sign02022_award"},
                             // a prize opens its card with the prize's quantity
                             DialogTap{nullptr, "signPrize_2", "数量：2000个", nullptr, nullptr},
                             // the close button: the wheel goes
                             DialogTap{nullptr, "btnClose", nullptr, "累计5次", nullptr}),
                         [](const ::testing::TestParamInfo<DialogTap>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mj::testing
