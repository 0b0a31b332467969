// The title dialog in the real client: the player logs in at a loopback game server, taps 称号 on
// the home screen's bottom menu, and the dialog asks for his achievements: 101 reached (its title
// 雀坛新丁, the first tab, is gained) and 102 with its reward waiting. He looks at the dialog and
// taps its buttons.

#include <gtest/gtest.h>

#include "../vip/LoopbackHomeDrive.h"

namespace mj::testing {
namespace {

class TitleDriveTest : public LoopbackHomeDrive {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(
        startServers(Value::map({{"uid", kUid}, {"nickname", "阿称"}, {"lv", 5}, {"gold", 6000}, {"newtitle", 0}})));
    const Value list = Value::list({Value::map({{"id", 101}, {"progress", 1}, {"done", false}}),
                                    Value::map({{"id", 102}, {"progress", 5}, {"done", false}})});
    game_->respond("user_get_achievement_info", [list](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200}, {"achievements", list}});
    });
    game_->respond("user_get_achievement_award", [](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200}, {"items", Value::list({Value::map({{"id", 101}, {"count", 2000}})})}});
    });
    game_->respond("user_setting_info", [](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200}});
    });
  }
  static void openTitles(DriverSession& client) {
    openFromHome(client, "6000", "titleOnClicked", "完成以下成就可获得称号");
  }
};

TEST_F(TitleDriveTest, TheHomeTitleButtonOpensTheDialogOnTheFirstTitleGained) {
  DriverSession client({"--skip-launch"}, loopbackStore());
  ASSERT_NO_FATAL_FAILURE(openTitles(client));
  EXPECT_TRUE(client.until([&] { return client.shows("玩家等级达到1级(已达成)"); }, 3)) << texts(client);
  const auto tree = client.tree();
  const auto first = tree.byName("titleTab_101");
  const auto second = tree.byName("titleTab_102");
  ASSERT_TRUE(first && second);
  // The order was fixed before the answer: by id.
  EXPECT_GT(first->y, second->y);
  EXPECT_TRUE(tree.byName("titleWear")) << "雀坛新丁 is gained";
  EXPECT_FALSE(tree.byName("achievementAward")) << "achievement 101 has no reward";
  for (const DriveNode& n : tree.nodes()) EXPECT_FALSE(n.missing) << n.type << " " << n.image.value_or("");

  auto shot = client.shot("drive_titles.png");
  ASSERT_TRUE(shot);
  // The selected tab in its yellow "on" colour, the one below it in the greyer normal colour.
  const SDL_Color on = shot->mean(first->x + first->width - 50, first->y + 12, 20, 10);
  const SDL_Color off = shot->mean(second->x + second->width - 50, second->y + 12, 20, 10);
  EXPECT_GT(on.r - on.b, off.r - off.b + 30)
      << int(on.r) << "," << int(on.b) << " / " << int(off.r) << "," << int(off.b);
  client.quit();
}

// 雀坛新星's achievement waits for its reward: the row shows the reward box and "领  取". The box
// stands whole inside the row's plate and clear of the button.
TEST_F(TitleDriveTest, TheRewardBoxStandsClearOfTheClaimButtonInsideItsRow) {
  DriverSession client({"--skip-launch"}, loopbackStore());
  ASSERT_NO_FATAL_FAILURE(openTitles(client));
  const auto tab = client.findByName("titleTab_102");
  ASSERT_TRUE(tab);
  ASSERT_TRUE(client.tap(*tab));
  ASSERT_TRUE(client.until([&] { return client.findByName("achievementAward").has_value(); }, 3)) << texts(client);
  client.wait(0.5);
  const DriveTree tree = client.tree();
  const auto button = tree.byName("achievementAward");
  ASSERT_TRUE(button);
  const auto row = tree.ancestorOfType(*button, "TitleAchievementCell");
  ASSERT_TRUE(row);
  std::optional<DriveNode> box, plate;
  for (const DriveNode& n : tree.subtree(row->id)) {
    if (n.type == "NewAwardInfoNode") box = n;
    // The row's plate: the picture behind the whole row.
    if (n.parent == row->id && n.image && n.width > row->width * 0.9f) plate = n;
  }
  ASSERT_TRUE(box) << "the reward box shows";
  ASSERT_TRUE(plate);
  EXPECT_LE(box->x + box->width, button->x - 4.0f) << "the box ends left of \"领  取\"";
  EXPECT_GE(box->y, plate->y);
  EXPECT_LE(box->y + box->height, plate->y + plate->height) << "the box stays inside the row's plate";
  // Vertically on the button's middle.
  EXPECT_NEAR(box->centreY(), button->centreY(), 3.0f);
  client.quit();
}

// A long condition that is reached: "持有金币数达到5万以上(已达成)" stands on one line of its row,
// whole, inside the row and left of the row's right-hand button. The player scrolls the tab
// column to 第一桶金 and taps it.
TEST_F(TitleDriveTest, AReachedLongConditionStandsWholeOnOneLine) {
  const Value list = Value::list({Value::map({{"id", 101}, {"progress", 1}, {"done", false}}),
                                  Value::map({{"id", 201}, {"progress", 5}, {"done", false}})});
  game_->respond("user_get_achievement_info", [list](const Value&) -> std::optional<Value> {
    return Value::map({{"code", 200}, {"achievements", list}});
  });
  DriverSession client({"--skip-launch"}, loopbackStore());
  ASSERT_NO_FATAL_FAILURE(openTitles(client));
  std::optional<DriveNode> tab;
  for (int drags = 0; drags < 6 && !(tab = client.findByName("titleTab_201")); ++drags) {
    const auto first = client.findByName("titleTabs");
    ASSERT_TRUE(first) << texts(client);
    ASSERT_TRUE(client.drag(first->centreX(), first->y + 60, first->centreX(), first->y + first->height - 20, 0.5));
    client.wait(0.5);
  }
  // A tab that stands whole inside the column, so the tap lands on it.
  for (int drags = 0; drags < 6; ++drags) {
    const DriveTree tree = client.tree();
    tab = tree.byName("titleTab_201");
    const auto column = tree.byName("titleTabs");
    ASSERT_TRUE(tab && column) << texts(client);
    if (tab->y >= column->y && tab->y + tab->height <= column->y + column->height) break;
    ASSERT_TRUE(client.drag(column->centreX(), column->y + 60, column->centreX(), column->y + 160, 0.5));
    client.wait(0.5);
  }
  ASSERT_TRUE(client.tap(*tab));
  const std::string text = "持有金币数达到5万以上(已达成)";
  ASSERT_TRUE(client.until([&] { return client.findByText(text).has_value(); }, 3)) << texts(client);
  client.wait(0.3);
  const DriveTree tree = client.tree();
  const auto label = tree.byText(text);
  ASSERT_TRUE(label);
  const auto row = tree.ancestorOfType(*label, "TitleAchievementCell");
  ASSERT_TRUE(row);
  const auto claim = tree.byName("achievementAward");
  ASSERT_TRUE(claim) << "the reached condition waits for its reward";
  // One line of a 24-point text (two lines would be twice as high).
  EXPECT_LT(label->height, 40.0f) << "the condition wraps: " << label->height << " high";
  EXPECT_GE(label->x, row->x);
  EXPECT_LE(label->x + label->width, claim->x) << "the condition runs under \"领  取\"";
  client.quit();
}

// A title gained in play: the service tells the client, and the celebration comes over the home
// screen. Its glow is light on the dark cover without edges: along the sides of the glow's square
// the picture inside and outside differ by no more than the glow's faint rim.
TEST_F(TitleDriveTest, TheNewTitleCelebrationGlowsWithoutAHardEdgedSquare) {
  DriverSession client({"--skip-launch"}, loopbackStore());
  ASSERT_TRUE(client.untilScene("HomeScene", 60)) << client.stderrText();
  ASSERT_TRUE(client.until([&] { return client.shows("6000"); }, 10)) << client.stderrText();
  client.wait(3);
  game_->push("on_title", Value::map({{"titles", Value::list({101})}}));
  ASSERT_TRUE(client.until([&] { return client.findByType("TitleCompleteAlertLayer").has_value(); }, 5))
      << texts(client);
  ASSERT_TRUE(client.until([&] { return client.findByName("titleGainConfirm").has_value(); }, 3)) << texts(client);
  auto shot = client.shot("title_gain.png");
  ASSERT_TRUE(shot);
  // One title: the title line at 460 points, the glow's 420-point square centred 50 above it.
  const float left = 569.0f - 210.0f, right = 569.0f + 210.0f, bottom = 510.0f - 210.0f;
  int worst = 0;
  std::string where;
  const auto edge = [&](float ix, float iy, float ox, float oy) {
    const SDL_Color in = shot->mean(ix, iy, 4, 4);
    const SDL_Color out = shot->mean(ox, oy, 4, 4);
    const int d = std::abs(in.r - out.r) + std::abs(in.g - out.g) + std::abs(in.b - out.b);
    if (d > worst) {
      worst = d;
      where = std::to_string(int(ix)) + "," + std::to_string(int(iy));
    }
  };
  for (float y = 330.0f; y <= 560.0f; y += 23.0f) {
    edge(left + 3, y, left - 7, y);
    edge(right - 7, y, right + 3, y);
  }
  for (float x = 380.0f; x <= 440.0f; x += 20.0f) edge(x, bottom + 3, x, bottom - 7);
  EXPECT_LT(worst, 24) << "the glow's square shows its edge at " << where;
  // The glow is drawn (a picture that went missing would pass the edges above).
  bool glow = false;
  const DriveTree drawn = client.tree();
  for (const DriveNode& n : drawn.nodes()) {
    if (n.image && n.image->find("public_glow_101.jpg") != std::string::npos) {
      glow = !n.missing;
      EXPECT_NEAR(n.centreX(), 569.0f, 2.0f);
      EXPECT_NEAR(n.width, 420.0f, 2.0f);
    }
  }
  EXPECT_TRUE(glow) << "no glow behind the celebration";
  client.quit();
}

class TitleButtonsTest : public TitleDriveTest, public ::testing::WithParamInterface<DialogTap> {};

TEST_P(TitleButtonsTest, TheButtonDoesWhatItSays) {
  DriverSession client({"--skip-launch"}, loopbackStore());
  ASSERT_NO_FATAL_FAILURE(openTitles(client));
  ASSERT_NO_FATAL_FAILURE(tapAndCheck(client, GetParam()));
  client.quit();
}

INSTANTIATE_TEST_SUITE_P(Titles, TitleButtonsTest,
                         ::testing::Values(
                             // wearing the gained title: the toast names it, the button turns to take it off
                             DialogTap{nullptr, "titleWear", "您已装备称号：雀坛新丁", nullptr, "user_setting_info"},
                             // 雀坛新星's tab, then its achievement's reward: asked of the server
                             DialogTap{"titleTab_102", "achievementAward", nullptr, nullptr,
                                       "user_get_achievement_award"},
                             // another tab: its achievement
                             DialogTap{nullptr, "titleTab_103", "玩家等级达到15级", nullptr, nullptr},
                             // the close button
                             DialogTap{nullptr, "titleClose", nullptr, "完成以下成就可获得称号", nullptr}),
                         [](const ::testing::TestParamInfo<DialogTap>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mj::testing
