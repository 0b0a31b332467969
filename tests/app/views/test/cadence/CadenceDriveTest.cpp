// The cadence and K panels in the real client (`mahjong --headless --drive --debug-entry`),
// opened as a tester opens them: the "调试" button, the "AI与发牌" submenu and the panel's row.
// A settlement fired on its panel fills the log list; the editor opened from it changes K,
// which the state view then shows; the K panel steps the user's K.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "../DebugDriveSteps.h"
#include "app/configs/BuildConfig.h"
#include "support/DriverSession.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;
using testing::PngImage;
using namespace testing::debugdrive;

// One client runs through three stacked panels: the settlement panel opens from the menu, the
// editor opens above it, and both must be closed before the menu's state row can be tapped. Each
// step therefore depends on the one before it, and failures that would strand the run are ASSERTs.
TEST(CadenceDrive, ASettlementFillsTheLogAndKEditedFromItIsWhatTheStateViewShows) {
  // GTEST_SKIP leaves the test body at once, so a release build never starts the client process.
  if (kIsRelease) GTEST_SKIP() << "the debug panels are a debug build's";
  DriverSession client(debugArgs());
  ASSERT_TRUE(reachHome(client)) << client.stderrText();
  ASSERT_TRUE(openFromMenu(client, {"AI与发牌", "节奏", "节奏结算"}));
  DriveTree tree = client.tree();
  const auto title = newestNamed(tree, "testTitle");
  ASSERT_TRUE(title);
  EXPECT_EQ(title->text.value_or(""), "节奏结算");
  // The title's parent is the panel node itself. Its type is checked as well as the text, because
  // the menu row carries the same words as the panel's title.
  EXPECT_EQ(tree.byId(title->parent)->type, "TestCadenceSettleGameLayer");
  const auto logBack = newestNamed(tree, "logBack");
  ASSERT_TRUE(logBack);
  // Checked before anything is fired, so a logRow found later can only come from the settlement.
  EXPECT_FALSE(newestNamed(tree, "logRow")) << "the log starts empty";

  ASSERT_TRUE(client.tapTextOnceShown("结算", 3));
  client.wait(kTapLands);
  client.wait(0.5);
  // A DriveTree is a picture of one moment. It has to be fetched again after the waits, or the
  // search below would still see the empty log.
  tree = client.tree();
  std::optional<DriveNode> row;
  for (const auto& node : tree.nodes()) {
    // Keeps the first logRow in tree order, which the next check expects to be the top row of the
    // list.
    if (node.name == "logRow" && !row) row = node;
  }
  ASSERT_TRUE(row) << "the settlement's log lines";
  // y is a node's lower edge and grows upwards, so y + height is its top. With a list whose top is
  // at 520, the row's top must lie above 500.
  ASSERT_TRUE(row->y + row->height > logBack->y + logBack->height - 20) << "the first row stands at the list's top";
  ASSERT_TRUE(client.screenshot(client.folder() / "cadence_settle.png"));
  auto shot = PngImage::load(client.folder() / "cadence_settle.png");
  ASSERT_TRUE(shot);
  // A grey row on the white list, the dark panel above the list.
  const SDL_Color grey = shot->mean(row->x + row->width - 60, row->y + 4, 40, row->height - 8);
  // A mean from 212 to 228 passes. Testing blue as well as red rules out a tinted row.
  EXPECT_NEAR(grey.r, 220, 8);
  EXPECT_NEAR(grey.b, 220, 8);
  // A strip 7 wide just inside the list's left edge, beside the rows and 20 short of both ends, so
  // neither the rows nor the list's borders enter the mean.
  const SDL_Color white = shot->mean(logBack->x + 1, logBack->y + 20, 7, logBack->height - 40);
  // Pure white sums to 765 over the three channels, so the sample may fall short by less than 25
  // in total.
  EXPECT_GT(white.r + white.g + white.b, 740) << "the white margin of the list";
  const SDL_Color dark = shot->mean(160, 590, 90, 40);
  EXPECT_LT(dark.r + dark.g + dark.b, 60) << "the panel hides the menu below it";

  ASSERT_TRUE(client.tapTextOnceShown("编辑参数", 3));
  client.wait(kTapLands);
  client.wait(0.5);
  tree = client.tree();
  const auto editTitle = newestWithText(tree, "编辑节奏参数");
  ASSERT_TRUE(editTitle);
  // Editor cells are named "param_" plus the parameter's id, and K's id is 1.
  const auto kEdit = namedIn(tree, "param_1", "paramEdit");
  ASSERT_TRUE(kEdit);
  ASSERT_TRUE(typeInto(client, kEdit, "7"));
  ASSERT_TRUE(client.screenshot(client.folder() / "cadence_edit.png"));
  auto editShot = PngImage::load(client.folder() / "cadence_edit.png");
  ASSERT_TRUE(editShot);
  const auto cell = newestNamed(client.tree(), "param_1");
  ASSERT_TRUE(cell);
  const SDL_Color cellGrey = editShot->mean(cell->x + 5, cell->y + 5, 60, cell->height - 10);
  EXPECT_NEAR(cellGrey.r, 150, 8);
  EXPECT_NEAR(cellGrey.g, 150, 8);
  const auto frame = namedIn(client.tree(), "param_1", "paramFrame");
  ASSERT_TRUE(frame);
  const SDL_Color light = editShot->mean(frame->x + frame->width - 30, frame->y + 3, 20, 6);
  EXPECT_GT(light.r, 200);
  // Two panels close; the menu's state view reads the edited K.
  ASSERT_TRUE(client.tapTextOnceShown("关闭", 3));
  client.wait(kTapLands);
  client.wait(0.5);
  // The first tap closed the editor and this one closes the settlement panel beneath it. Both
  // buttons have the same caption, so the waits between the taps let the upper panel go first.
  ASSERT_TRUE(client.tapTextOnceShown("关闭", 3));
  client.wait(kTapLands);
  client.wait(0.5);
  ASSERT_TRUE(client.tapTextOnceShown("节奏状态", 3));
  client.wait(kTapLands);
  client.wait(0.5);
  tree = client.tree();
  const auto kTitle = newestWithText(tree, "K：");
  ASSERT_TRUE(kTitle);
  bool sevenBeside = false;
  for (const auto& node : tree.nodes()) {
    // A "7" could stand anywhere on the view, so it counts only on K's own line: less than 4
    // points off the title's height and not to its left. With the title at y 300, a "7" at 303
    // counts and one at 304 does not.
    if (node.text && *node.text == "7" && std::abs(node.y - kTitle->y) < 4 && node.x >= kTitle->x) sevenBeside = true;
  }
  EXPECT_TRUE(sevenBeside) << "the state view shows K 7";
  ASSERT_TRUE(client.screenshot(client.folder() / "cadence_show.png"));
  auto showShot = PngImage::load(client.folder() / "cadence_show.png");
  ASSERT_TRUE(showShot);
  const SDL_Color ground = showShot->mean(1000, 20, 100, 20);
  EXPECT_NEAR(ground.r, 200, 8) << "the view's grey ground";
}

// The starting K is read from the label instead of being assumed, and both later expectations, the
// label's and the dump's, are worked out from it.
TEST(CadenceDrive, TheKPanelStepsTheUsersKAndTheDumpPanelShowsTheEnginesState) {
  if (kIsRelease) GTEST_SKIP() << "the debug panels are a debug build's";
  DriverSession client(debugArgs());
  ASSERT_TRUE(reachHome(client)) << client.stderrText();
  ASSERT_TRUE(openFromMenu(client, {"AI与发牌", "K值"}));
  DriveTree tree = client.tree();
  const auto label = newestNamed(tree, "kLabel");
  ASSERT_TRUE(label && label->text);
  const std::string before = *label->text;
  // rfind with position 0 can match only at the start, so this is a prefix test. It must hold
  // before the next line cuts two characters and hands the rest to stod, which throws on text that
  // is no number.
  ASSERT_EQ(before.rfind("K=", 0), 0u) << before;
  const double k = std::stod(before.substr(2));
  ASSERT_TRUE(client.tapTextOnceShown("增 加", 3));
  client.wait(kTapLands);
  tree = client.tree();
  char expected[32];
  // K rises by 1 and stops at 11: "K=3.0" becomes "K=4.0", while 10.5 and 11 both end at "K=11.0".
  std::snprintf(expected, sizeof expected, "K=%.1f", std::min(11.0, k + 1));
  EXPECT_EQ(newestNamed(tree, "kLabel")->text.value_or(""), expected);
  // The user's node shows a set drawn for the offline four-player hall: level 0, its K rows.
  const auto level = namedIn(tree, "aiKPlayer1", "row_AI级别");
  ASSERT_TRUE(level);
  bool zero = false;
  // The text must be exactly "0", so the row's own title, which lies in the same subtree, cannot
  // satisfy the search.
  for (const auto& node : tree.subtree(level->id)) zero = zero || (node.text && *node.text == "0");
  EXPECT_TRUE(zero) << "the user's level";
  ASSERT_TRUE(client.screenshot(client.folder() / "ai_k.png"));
  auto shot = PngImage::load(client.folder() / "ai_k.png");
  ASSERT_TRUE(shot);
  const auto node2 = newestNamed(tree, "aiKPlayer2");
  ASSERT_TRUE(node2);
  EXPECT_GT(node2->height, newestNamed(tree, "aiKPlayer1")->height) << "node 2 has the doubling rows";
  const auto box = namedIn(tree, "aiKPlayer2", "row_必加倍");
  ASSERT_TRUE(box);
  // The patch sits in the lower right corner of the box, 4 to 12 points from its right edge, to
  // keep the value's text out of the mean.
  const SDL_Color boxGrey = shot->mean(box->x + box->width - 12, box->y + 3, 8, 6);
  EXPECT_NEAR(boxGrey.r, 200, 10) << "the grey value box";

  // Without a table the look switch turns itself off.
  const auto sw = newestNamed(tree, "lookSwitch");
  ASSERT_TRUE(sw);
  ASSERT_TRUE(client.tapAt(sw->x + sw->width - 20, sw->y + sw->height / 2));
  client.wait(0.4);
  EXPECT_TRUE(newestWithText(client.tree(), "无牌局可查看"));
  const auto cover = newestNamed(client.tree(), "lookCover");
  EXPECT_FALSE(cover) << "the cover stays hidden";
  // The K panel has to go before the menu's next row can be tapped.
  ASSERT_TRUE(client.tapTextOnceShown("关闭", 3));
  client.wait(kTapLands);
  client.wait(0.5);

  ASSERT_TRUE(client.tapTextOnceShown("AI参数", 3));
  client.wait(kTapLands);
  client.wait(0.4);
  tree = client.tree();
  // Found by its prefix, because the time that follows differs from run to run.
  const auto text = textStarting(tree, "当前时间：");
  ASSERT_TRUE(text);
  char stepped[32];
  // %g drops a trailing zero, so a K of 4 is "4" here although the label says "4.0". The four
  // spaces close the number: without them, "k：1" would also be found inside "k：11".
  std::snprintf(stepped, sizeof stepped, "k：%g    ", std::min(11.0, k + 1));
  EXPECT_NE(text->text->find(stepped), std::string::npos) << *text->text;
}

TEST(CadenceDrive, AShotFiredOnTheMiniGamePanelLogsItsRoundAndTheDebugSwitchFlips) {
  if (kIsRelease) GTEST_SKIP() << "the debug panels are a debug build's";
  DriverSession client(debugArgs());
  ASSERT_TRUE(reachHome(client)) << client.stderrText();
  ASSERT_TRUE(openFromMenu(client, {"AI与发牌", "小游戏节奏", "射击"}));
  DriveTree tree = client.tree();
  const auto title = newestNamed(tree, "testTitle");
  ASSERT_TRUE(title);
  EXPECT_EQ(tree.byId(title->parent)->type, "TestCadenceEventShotLayer");
  EXPECT_TRUE(newestWithText(tree, "(200,1000,5000,20000)"));
  const auto button = newestNamed(tree, "eventButton");
  ASSERT_TRUE(button);
  ASSERT_TRUE(client.tap(*button));
  client.wait(0.5);
  tree = client.tree();
  bool heading = false;
  for (const auto& node : tree.nodes())
    heading = heading || (node.name == "logText" && node.text && !node.text->empty());
  EXPECT_TRUE(heading) << "the shot's log lines";
  const auto logBack = newestNamed(tree, "logBack");
  ASSERT_TRUE(logBack);
  // 640 - 120 puts the list's top at 520, and 518 to 522 passes.
  EXPECT_NEAR(logBack->y + logBack->height, 640 - 120, 2) << "the list covers the screen less its top 120 points";
  ASSERT_TRUE(client.screenshot(client.folder() / "minigame_shot.png"));
  auto shot = PngImage::load(client.folder() / "minigame_shot.png");
  ASSERT_TRUE(shot);
  const SDL_Color white = shot->mean(logBack->x + 1, logBack->y + 20, 7, 60);
  EXPECT_GT(white.r + white.g + white.b, 740);
  // The patch spans heights 540 to 560, above the list's top at about 520, so it samples the
  // panel's own ground and not the list.
  const SDL_Color dark = shot->mean(20, 540, 150, 20);
  EXPECT_LT(dark.r + dark.g + dark.b, 60);
  ASSERT_TRUE(client.tapTextOnceShown("关闭", 3));
  client.wait(kTapLands);
  client.wait(0.5);

  ASSERT_TRUE(client.tapTextOnceShown("小游戏调试开关", 3));
  client.wait(kTapLands);
  EXPECT_TRUE(newestWithText(client.tree(), "小游戏控制面板"));
  const auto flag = newestNamed(client.tree(), "debugFlagButton");
  ASSERT_TRUE(flag);
  // Fetches the tree on each call, so the second call sees the state after the tap. The search
  // stays inside the flag button because "关闭" is also the caption of the panels' close button. A
  // button without text gives an empty string, which matches neither expectation.
  const auto flagText = [&] {
    for (const auto& node : client.tree().subtree(newestNamed(client.tree(), "debugFlagButton")->id)) {
      if (node.text) return *node.text;
    }
    return std::string();
  };
  EXPECT_EQ(flagText(), "关闭") << "the flag is off at every start";
  ASSERT_TRUE(client.tap(*flag));
  client.wait(0.4);
  EXPECT_EQ(flagText(), "开启");
}

}  // namespace
}  // namespace mj
