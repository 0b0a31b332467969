// The tile and seat previews in the real client (`mahjong --headless --drive --debug-entry`),
// opened as a tester opens them: the "调试" button, the "牌桌预览" submenu (and its "手牌与出牌"
// submenu) and the panel's row. The tile sheet draws its forty tiles; the own hand's texts and
// switches change what the hand shows; the meld chooser shows the typed melds and goes on a tap.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../DebugDriveSteps.h"
#include "app/configs/BuildConfig.h"
#include "support/DriverSession.h"

namespace mj::seat_previews_drive_test {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;
using testing::PngImage;
using namespace testing::debugdrive;

// The tile faces shown below a node, in drawing order ("majiang_<set>_<id>.png" pictures).
std::vector<std::string> faces(const DriveTree& tree, const DriveNode& root) {
  std::vector<std::string> out;
  for (const auto& node : tree.subtree(root.id)) {
    // The search from position 0 tests that the name starts with "majiang_". Names containing
    // "_bg_" are left out, so only pictures with a tile's face are counted.
    if (node.image && node.image->rfind("majiang_", 0) == 0 && node.image->find("_bg_") == std::string::npos) {
      out.push_back(*node.image);
    }
  }
  return out;
}
// Lists the type, name, picture and whole-number position of each node below the root, as the
// message of a failed count.
std::string dump(const DriveTree& tree, const DriveNode& root) {
  std::string out;
  for (const auto& node : tree.subtree(root.id)) {
    out += node.type + " '" + node.name + "' " + node.image.value_or("") + " @" + std::to_string(int(node.x)) + "," +
           std::to_string(int(node.y)) + "\n";
  }
  return out;
}
// The switch of a titled switch node.
std::optional<DriveNode> switchIn(const DriveTree& tree, std::string_view name) {
  // The name belongs to the titled outer node, not to the part that takes the tap. The newest node
  // of that name is taken and its subtree searched for the first switch button. Nothing is
  // returned if either is absent.
  const auto outer = newestNamed(tree, name);
  if (!outer) return std::nullopt;
  for (const auto& node : tree.subtree(outer->id)) {
    if (node.type == "RZSwitchButton") return node;
  }
  return std::nullopt;
}
// The three channels together must stay below 150, an average under 50 each. A color of 40, 45, 50
// adds up to 135 and counts as dark.
bool dark(SDL_Color c) { return c.r + c.g + c.b < 150; }
// Matches a blue that clearly outweighs red and green and has little red in it. It is applied to
// averages over an area, so a few odd pixels do not decide the result.
bool cloth(SDL_Color c) { return c.b > c.r + 60 && c.b > c.g + 25 && c.r < 60; }

TEST(SeatPreviewsDrive, TheTileSheetDrawsItsFortyTilesOverTheDarkPanel) {
  if (kIsRelease) GTEST_SKIP() << "the debug panels are a debug build's";
  DriverSession client(debugArgs());
  ASSERT_TRUE(reachHome(client)) << client.stderrText();
  ASSERT_TRUE(openFromMenu(client, {"牌桌预览", "牌面"}));
  const DriveTree tree = client.tree();
  const auto title = newestNamed(tree, "testTitle");
  ASSERT_TRUE(title);
  EXPECT_EQ(title->text.value_or(""), "牌面");
  const auto sheet = newestNamed(tree, "cardPreview");
  ASSERT_TRUE(sheet);
  // The picture is taken right after the tree was read, because the tree's positions are used
  // below as coordinates in the picture.
  ASSERT_TRUE(client.screenshot(client.folder() / "tiles.png"));
  auto shot = PngImage::load(client.folder() / "tiles.png");
  ASSERT_TRUE(shot);
  int tiles = 0;
  for (int i = 1; i <= 40; ++i) {
    const auto card = namedIn(tree, "cardPreview", "card" + std::to_string(i));
    ASSERT_TRUE(card) << i;
    ++tiles;
    // The tile is drawn (a face or a green back), not the dark panel.
    ASSERT_GT(card->width, 20.0f);
    EXPECT_FALSE(dark(shot->mean(card->x + 6, card->y + 6, card->width - 12, card->height - 12)))
        << "card" << i << " at " << card->x << "," << card->y;
  }
  EXPECT_EQ(tiles, 40);
  // Between the groups only the dark panel shows.
  EXPECT_TRUE(dark(shot->mean(540, 300, 60, 30)));
  EXPECT_GE(faces(tree, *sheet).size(), 33u) << "every tile but the seven face-down ones shows a face";
  ASSERT_EQ(client.quit(), 0);
}

TEST(SeatPreviewsDrive, TheOwnHandFollowsItsTextsAndSwitchesAndTheChooserShowsTheTypedMelds) {
  if (kIsRelease) GTEST_SKIP() << "the debug panels are a debug build's";
  DriverSession client(debugArgs());
  ASSERT_TRUE(reachHome(client)) << client.stderrText();
  ASSERT_TRUE(openFromMenu(client, {"牌桌预览", "手牌与出牌", "本家手牌"}));
  client.wait(0.5);
  DriveTree tree = client.tree();
  auto hand = newestNamed(tree, "handContainer");
  ASSERT_TRUE(hand);
  EXPECT_TRUE(newestWithText(tree, "[6-吃][7-碰][8-吃杠][9-摸杠][10-暗杠]"));
  // 1 to 5 characters in the hand, and the melds 1-2-3, 4-4-4 and the kong of 5 (its top tile face up).
  const std::vector<std::string> start = faces(tree, *hand);
  // Five tiles in the hand, three for each of the two open melds and one for the kong make 12.
  EXPECT_EQ(start.size(), 12u) << dump(tree, *hand);

  // Typing replaces the five hand tiles with four and leaves the melds alone, so the count below
  // becomes 4 + 7 = 11.
  ASSERT_TRUE(typeInto(client, namedIn(client.tree(), "cardsInput", "input"), "28,29,30,31"));
  tree = client.tree();
  hand = newestNamed(tree, "handContainer");
  ASSERT_TRUE(hand);
  const auto typed = faces(tree, *hand);
  EXPECT_EQ(typed.size(), 11u) << dump(tree, *hand);
  int winds = 0;
  // The id is recognized by the end of the picture's name, whatever the set in the middle. A name
  // can match one of the four endings at most, so each face adds 0 or 1.
  for (const auto& f : typed) {
    for (const char* id : {"_28.png", "_29.png", "_30.png", "_31.png"})
      winds += f.find(id) != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(winds, 4) << "the four winds typed";

  // Lying face down: no hand tile shows a face any more (the melds keep theirs).
  for (const char* name : {"showSwitch", "standSwitch"}) {
    // The tree is read again for each switch, so the second tap uses positions from after the
    // first has taken effect.
    const auto button = switchIn(client.tree(), name);
    ASSERT_TRUE(button) << name;
    ASSERT_TRUE(client.tap(*button));
    client.wait(0.4);
  }
  tree = client.tree();
  hand = newestNamed(tree, "handContainer");
  ASSERT_TRUE(hand);
  // Of the 11 faces the four hand tiles drop out, which leaves the melds' 3 + 3 + 1 = 7.
  EXPECT_EQ(faces(tree, *hand).size(), 7u) << dump(tree, *hand);
  ASSERT_TRUE(client.screenshot(client.folder() / "hand.png"));
  auto shot = PngImage::load(client.folder() / "hand.png");
  ASSERT_TRUE(shot);
  EXPECT_TRUE(cloth(shot->mean(40, 300, 100, 60))) << "the table cloth under the controls";
  // Closing the hand panel uncovers the submenu it was opened from, so the chooser's row can be
  // tapped without going through the menu again.
  ASSERT_TRUE(client.tapTextOnceShown("关闭", 3));
  client.wait(kTapLands);

  ASSERT_TRUE(client.tapTextOnceShown("吃碰杠选择", 3));
  client.wait(kTapLands);
  // Each pair is an operation number and a tile id, with semicolons between the pairs. Five pairs
  // are typed, and each must show at least three faces, hence the minimum of 15 below.
  ASSERT_TRUE(typeInto(client, namedIn(client.tree(), "pairsInput", "input"), "7,3;6,9;8,28;9,32;10,34"));
  tree = client.tree();
  const auto group = newestNamed(tree, "pairGroup");
  ASSERT_TRUE(group);
  const auto back = namedIn(tree, "pairGroup", "pairBack");
  ASSERT_TRUE(back);
  EXPECT_GE(faces(tree, *group).size(), 5u * 3u) << dump(tree, *group);
  ASSERT_TRUE(client.tap(*back));
  client.wait(0.4);
  // A tree is a picture of one moment, so it has to be read again before the chooser can be seen
  // to be gone.
  tree = client.tree();
  EXPECT_FALSE(namedIn(tree, "pairGroup", "pairBack")) << "the chooser is hidden";
  ASSERT_EQ(client.quit(), 0);
}

TEST(SeatPreviewsDrive, TheSettlementPreviewOpensAScreenThatContinuesAwayAndPlaysAResultThatHidesItself) {
  if (kIsRelease) GTEST_SKIP() << "the debug panels are a debug build's";
  DriverSession client(debugArgs());
  ASSERT_TRUE(reachHome(client)) << client.stderrText();
  ASSERT_TRUE(openFromMenu(client, {"牌桌预览", "结算预览"}));
  DriveTree tree = client.tree();
  ASSERT_TRUE(newestNamed(tree, "settleBackground"));
  const auto win = newestNamed(tree, "胜利动画");
  ASSERT_TRUE(win);
  // The home screen's offline toast, which stands above every layer, has faded from the panel.
  ASSERT_TRUE(client.until([&] { return !client.findByType("ToastNode"); }, 5));
  ASSERT_TRUE(client.screenshot(client.folder() / "settle_panel.png"));
  auto shot = PngImage::load(client.folder() / "settle_panel.png");
  ASSERT_TRUE(shot);
  // Averages a patch of 20 by 10 set in from the button's corner, so that its border is not
  // sampled. High red and green with low blue make yellow.
  const SDL_Color yellow = shot->mean(win->x + 20, win->y + 12, 20, 10);
  EXPECT_GT(yellow.r, 200);
  EXPECT_GT(yellow.g, 160);
  EXPECT_LT(yellow.b, 120);
  EXPECT_TRUE(cloth(shot->mean(40, 200, 100, 100))) << "the default cloth";

  ASSERT_TRUE(client.tapTextOnceShown("大众麻将", 3));
  client.wait(kTapLands);
  // The settlement screen is recognized by its card groups: four mean it is fully up, and none
  // means it has gone.
  ASSERT_TRUE(client.until([&] { return client.tree().allOfKind("SettleCellGroup").size() == 4; }, 5))
      << "the four cards of the made-up record";
  client.wait(2.5);
  ASSERT_TRUE(client.tapTextOnceShown("继续游戏", 3));
  client.wait(kTapLands);
  EXPECT_TRUE(client.until([&] { return client.tree().allOfKind("SettleCellGroup").empty(); }, 3))
      << "continuing hides the screen";
  EXPECT_TRUE(newestNamed(client.tree(), "胜利动画")) << "the panel stays";

  ASSERT_TRUE(client.tapTextOnceShown("平局动画", 3));
  client.wait(kTapLands);
  // The appearance is awaited first. Without it, the check for the layer's absence would also pass
  // if the animation had never opened.
  EXPECT_TRUE(client.until([&] { return client.tree().byType("SeatEndTieAlertLayer").has_value(); }, 2));
  EXPECT_TRUE(client.until([&] { return !client.tree().byType("SeatEndTieAlertLayer"); }, 4))
      << "hidden when it has played";
  ASSERT_EQ(client.quit(), 0);
}

TEST(SeatPreviewsDrive, ATestHandTypedIntoTheKeyEditorIsStoredAndShownAgainAtTheNextOpening) {
  if (kIsRelease) GTEST_SKIP() << "the debug panels are a debug build's";
  DriverSession client(debugArgs());
  ASSERT_TRUE(reachHome(client)) << client.stderrText();
  ASSERT_TRUE(openFromMenu(client, {"牌桌预览", "饰品键值"}));
  ASSERT_TRUE(newestWithText(client.tree(), "测试手ID"));
  // Each line has an edit box of the same name, so the search is limited to the subtree of the
  // key's own line.
  ASSERT_TRUE(typeInto(client, namedIn(client.tree(), "key_testSeatHandId", "keyEdit"), "5"));
  ASSERT_TRUE(typeInto(client, namedIn(client.tree(), "key_testSeatHandJZ", "keyEdit"), "3104"));
  ASSERT_TRUE(client.screenshot(client.folder() / "hand_keys.png"));
  auto shot = PngImage::load(client.folder() / "hand_keys.png");
  ASSERT_TRUE(shot);
  const auto box = namedIn(client.tree(), "key_testSeatHandJZ", "keyEdit");
  ASSERT_TRUE(box);
  // The typed digits stand out in red on the light edit box.
  int red = 0;
  // Scans one row of pixels at mid height, 80 wide from the box's left edge, where the digits
  // begin. A pixel such as 200, 40, 40 counts as red. More than three are required, so a stray
  // pixel is not taken for text.
  for (float x = box->x; x < box->x + 80; x += 1) {
    const SDL_Color c = shot->at(x, box->centreY());
    red += c.r > 150 && c.g < 90 && c.b < 90 ? 1 : 0;
  }
  EXPECT_GT(red, 3) << "the typed ring id is drawn";
  // Closing and reopening within the same client run shows that the texts come back from the
  // store, not from the old edit boxes.
  ASSERT_TRUE(client.tapTextOnceShown("关闭", 3));
  client.wait(kTapLands);
  ASSERT_TRUE(client.tapTextOnceShown("饰品键值", 3));
  client.wait(kTapLands);
  const DriveTree tree = client.tree();
  EXPECT_EQ(namedIn(tree, "key_testSeatHandId", "keyEdit").value_or(DriveNode{}).text.value_or(""), "5");
  EXPECT_EQ(namedIn(tree, "key_testSeatHandJZ", "keyEdit").value_or(DriveNode{}).text.value_or(""), "3104");
  // The tattoo was never typed, so its text must be empty. The fallback here is "x" because an
  // empty fallback would let a missing line pass as an empty one.
  EXPECT_EQ(namedIn(tree, "key_testSeatHandWS", "keyEdit").value_or(DriveNode{}).text.value_or("x"), "");
  ASSERT_EQ(client.quit(), 0);
}

}  // namespace
}  // namespace mj::seat_previews_drive_test
