// The VIP dialog in the real client (`mahjong --headless --drive`): the player logs in at a
// loopback login and game server as a level-3 noble with 400 points and a claimable level-3
// package, taps VIP on the home screen's bottom menu, looks at the dialog and taps its buttons.

#include <gtest/gtest.h>

#include "LoopbackHomeDrive.h"

namespace mj::testing {
namespace {

Value items() {
  return Value::list({Value::map({{"id", 101}, {"count", 30000}}), Value::map({{"id", 201}, {"count", 50}})});
}

class VipDriveTest : public LoopbackHomeDrive {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(startServers(Value::map(
        {{"uid", kUid}, {"nickname", "阿贵"}, {"lv", 5}, {"gold", 5000}, {"vipLevel", 3}, {"vipPoint", 400}})));
    game_->respond("user_vip_level_package_get_info", [](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200},
                         {"packages", Value::list({Value::map({{"level", 3}, {"status", 1}, {"items", items()}}),
                                                   Value::map({{"level", 4}, {"status", 0}, {"items", items()}})})}});
    });
    game_->respond("user_vip_level_package_award", [](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200}, {"items", items()}});
    });
  }
  static void openVip(DriverSession& client) { openFromHome(client, "5000", "vipOnClicked", "当前等级：贵族3"); }
};

TEST_F(VipDriveTest, TheHomeVipButtonOpensTheDialogDrawnWithThePlayersLevel) {
  DriverSession client({"--skip-launch"}, loopbackStore());
  ASSERT_NO_FATAL_FAILURE(openVip(client));
  EXPECT_TRUE(client.shows("400/1000")) << texts(client);
  EXPECT_TRUE(client.shows("贵族3福利一览")) << texts(client);
  EXPECT_TRUE(client.shows("600")) << texts(client);
  const auto tree = client.tree();
  const auto claim = tree.byName("rewardBtn");
  ASSERT_TRUE(claim) << "the level-3 package is claimable";
  EXPECT_EQ(tree.allNamed("packageItem").size(), 2u);
  for (const DriveNode& n : tree.nodes()) EXPECT_FALSE(n.missing) << n.type << " " << n.image.value_or("");

  auto shot = client.shot("drive_vip.png");
  ASSERT_TRUE(shot);
  // The points bar: green fill at its left end, the dark track at its right end.
  const auto bar = tree.byType("GoalProgressBar");
  ASSERT_TRUE(bar);
  const SDL_Color fill = shot->mean(bar->x + 10, bar->y + 6, 20, 8);
  EXPECT_GT(fill.g, fill.r + 40) << int(fill.r) << "," << int(fill.g) << "," << int(fill.b);
  const SDL_Color track = shot->mean(bar->x + bar->width - 30, bar->y + 6, 20, 8);
  EXPECT_LT(track.r + track.g + track.b, 300);
  // The pages' light panel in the middle of the screen, above the dimmed home screen.
  const SDL_Color middle = shot->mean(569 - 40, 320 - 10, 80, 20);
  EXPECT_GT(middle.r + middle.g + middle.b, 600);
  const SDL_Color corner = shot->mean(10, 300, 20, 40);
  EXPECT_LT(corner.r + corner.g + corner.b, 360);
  client.quit();
}

class VipButtonsTest : public VipDriveTest, public ::testing::WithParamInterface<DialogTap> {};

TEST_P(VipButtonsTest, TheButtonDoesWhatItSays) {
  DriverSession client({"--skip-launch"}, loopbackStore());
  ASSERT_NO_FATAL_FAILURE(openVip(client));
  ASSERT_NO_FATAL_FAILURE(tapAndCheck(client, GetParam()));
  client.quit();
}

INSTANTIATE_TEST_SUITE_P(Vip, VipButtonsTest,
                         ::testing::Values(
                             // the get-points alert opens above the dialog
                             DialogTap{nullptr, "getPoints", "贵族积分", nullptr, nullptr},
                             // the next level's page: its title at once
                             DialogTap{nullptr, "nextPage", "贵族4福利一览", "贵族3福利一览", nullptr},
                             // the back arrow to level 2
                             DialogTap{nullptr, "previousPage", "贵族2福利一览", "贵族3福利一览", nullptr},
                             // the claim: sent once, the award shown by the controller
                             DialogTap{nullptr, "rewardBtn", nullptr, nullptr, "user_vip_level_package_award"},
                             // the close button
                             DialogTap{nullptr, "vipClose", nullptr, "当前等级：贵族3", nullptr}),
                         [](const ::testing::TestParamInfo<DialogTap>& info) { return std::string(info.param.name); });

// The top bar's texts stop before the points button and the package title keeps inside its
// panel, however many points the player still misses: a player's figures and the line they give.
struct PointsCase {
  int level;
  int points;
  const char* line;  // a piece of the missing-points line
};

inline void PrintTo(const PointsCase& k, std::ostream* os) {
  *os << "level " << k.level << ", " << k.points << " points";
}

class VipTopBarRoomTest : public LoopbackHomeDrive, public ::testing::WithParamInterface<PointsCase> {
 protected:
  void SetUp() override {
    const PointsCase& k = GetParam();
    ASSERT_NO_FATAL_FAILURE(startServers(Value::map({{"uid", kUid},
                                                     {"nickname", "阿贵"},
                                                     {"lv", 5},
                                                     {"gold", 5000},
                                                     {"vipLevel", k.level},
                                                     {"vipPoint", k.points}})));
    const int level = k.level;
    game_->respond("user_vip_level_package_get_info", [level](const Value&) -> std::optional<Value> {
      return Value::map(
          {{"code", 200},
           {"packages", Value::list({Value::map({{"level", level}, {"status", 2}, {"items", items()}})})}});
    });
  }
  static std::optional<DriveNode> containing(const DriveTree& tree, const std::string& piece) {
    for (const DriveNode& n : tree.nodes()) {
      if (n.text && n.text->find(piece) != std::string::npos) return n;
    }
    return std::nullopt;
  }
  static std::optional<DriveNode> withImage(const DriveTree& tree, const std::string& image) {
    for (const DriveNode& n : tree.nodes()) {
      if (n.image && n.image->find(image) != std::string::npos) return n;
    }
    return std::nullopt;
  }
};

TEST_P(VipTopBarRoomTest, TextsStopBeforeThePointsButtonAndTheTitleKeepsInItsPanel) {
  const PointsCase& k = GetParam();
  DriverSession client({"--skip-launch"}, loopbackStore());
  ASSERT_NO_FATAL_FAILURE(openFromHome(client, "5000", "vipOnClicked", "当前等级：贵族" + std::to_string(k.level)));
  const auto tree = client.tree();
  const auto button = tree.byName("getPoints");
  ASSERT_TRUE(button);
  const auto missing = containing(tree, k.level < 10 ? "距离等级提升还需要" : "您的贵族已达到满级");
  ASSERT_TRUE(missing) << texts(client);
  EXPECT_NE(missing->text->find(k.line), std::string::npos) << missing->describe();
  const auto rule = containing(tree, "即赠送");
  ASSERT_TRUE(rule) << texts(client);
  const auto bar = tree.byType("VipTopBarNode");
  ASSERT_TRUE(bar);
  for (const DriveNode& line : {*missing, *rule}) {
    EXPECT_FALSE(line.sharesAreaWith(*button)) << line.describe() << " runs under " << button->describe();
    EXPECT_LT(line.x + line.width, button->x) << line.describe();
    EXPECT_GE(line.x, bar->x) << line.describe();
  }
  EXPECT_LE(button->x + button->width, bar->x + bar->width) << button->describe() << " past " << bar->describe();

  const auto panel = tree.byType("VipRewardNode");
  ASSERT_TRUE(panel);
  for (const char* image : {"package_public_icon_gift_1", "vip_word_guizu", "vip_word_libao"}) {
    const auto part = withImage(tree, image);
    ASSERT_TRUE(part) << image;
    // Clear of the panel's frame, a few points inside each edge.
    EXPECT_GE(part->y, panel->y + 4) << part->describe() << " in " << panel->describe();
    EXPECT_LE(part->y + part->height, panel->y + panel->height) << part->describe() << " in " << panel->describe();
  }
  client.quit();
}

INSTANTIATE_TEST_SUITE_P(Vip, VipTopBarRoomTest,
                         ::testing::Values(
                             // the widest gap between two levels: the longest line
                             PointsCase{9, 100000, "100000"},
                             // a short number
                             PointsCase{2, 240, "160"},
                             // the top level's own line
                             PointsCase{10, 200000, "您的贵族已达到满级"}),
                         [](const ::testing::TestParamInfo<PointsCase>& info) {
                           return "Level" + std::to_string(info.param.level);
                         });

}  // namespace
}  // namespace mj::testing
