// The table's animation and widget previews in the real client (`mahjong --headless --drive
// --debug-entry`), opened as a tester opens them: the "调试" button, the "牌桌预览" submenu and the
// panel's row. The chicken catch plays the table's animation once and then lays the glowing
// chicken tiles of every seat; the ranked-match badge stands on the table cloth in its champion
// view; the fan examples step through the GuoBiao fans and go on after a reopening.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "../DebugDriveSteps.h"
#include "app/configs/BuildConfig.h"
#include "app/configs/fromExcel/MjPointConfig.h"
#include "support/DriverSession.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;
using testing::PngImage;
using namespace testing::debugdrive;

// Returns copies in the order of the tree. They describe the moment the tree was read, so after a
// wait or a tap the tree has to be fetched again.
std::vector<DriveNode> namedAll(const DriveTree& tree, std::string_view name) {
  std::vector<DriveNode> out;
  for (const auto& node : tree.nodes())
    if (node.name == name) out.push_back(node);
  return out;
}

// Pixels inside a node's box that pass `test`.
template <class F>
int countIn(const PngImage& shot, const DriveNode& node, F test) {
  int n = 0;
  // One point is left out along every edge. A box 10 wide at x = 5 is sampled from 6 to 13, which
  // is 8 columns. A box of 2 points or less gives no samples and a count of 0.
  for (float x = node.x + 1; x < node.x + node.width - 1; x += 1)
    for (float y = node.y + 1; y < node.y + node.height - 1; y += 1) n += test(shot.at(x, y)) ? 1 : 0;
  return n;
}

// The blue limit is lower than the other two, so that a warm white such as (240, 235, 180) still
// counts as the face of a tile.
bool light(SDL_Color c) { return c.r > 200 && c.g > 200 && c.b > 170; }

TEST(TableAnimPreviewsDrive, TheChickenCatchPlaysOnceAndLaysEverySeatsGlowingChickenTiles) {
  if (kIsRelease) GTEST_SKIP() << "the debug panels are a debug build's";
  DriverSession client(debugArgs());
  ASSERT_TRUE(reachHome(client)) << client.stderrText();
  ASSERT_TRUE(openFromMenu(client, {"牌桌预览", "捉鸡动画"}));
  DriveTree tree = client.tree();
  // The empty DriveNode stands in when nothing has that name, so a missing title reads as "" and
  // fails the comparison instead of dereferencing an empty optional.
  EXPECT_EQ(newestNamed(tree, "testTitle").value_or(DriveNode{}).text.value_or(""), "捉鸡动画");
  EXPECT_FALSE(newestNamed(tree, "chickenAnim"));
  ASSERT_TRUE(client.tapTextOnceShown("播放动画", 3));
  client.wait(kTapLands);
  // This look falls between the tap and the tiles: the animation must already be there and the
  // tiles must not. Together with the 2.2 s waited further down it makes 3 s, past the 2.5 s
  // delay.
  client.wait(0.8);
  tree = client.tree();
  EXPECT_FALSE(newestWithText(tree, "播放动画")) << "one play per opening";
  const auto anim = newestNamed(tree, "chickenAnim");
  ASSERT_TRUE(anim);
  const auto flipped = namedIn(tree, "chickenAnim", "flipped_face");
  ASSERT_TRUE(flipped);
  EXPECT_EQ(flipped->image.value_or(""), "majiang_2_25.png");
  EXPECT_FALSE(newestNamed(tree, "chickenTiles")) << "the tiles come 2.5 s after the tap";

  client.wait(2.2);
  tree = client.tree();
  const auto tiles = namedAll(tree, "chicken_tile");
  ASSERT_EQ(tiles.size(), 10u) << "4 right, 1 left, 2 bottom, 3 top";
  // Set from the first face found and compared with each later one, so the drawn tile may be any
  // but must be the same for all seats.
  std::optional<std::string> number;
  for (const auto& tile : tiles) {
    for (const auto& part : tree.subtree(tile.id)) {
      if (part.name != "chicken_face") continue;
      std::smatch m;
      // The match results point into this string, so it has to be a named variable that outlives
      // them; matching on a temporary would leave m dangling.
      const std::string image = part.image.value_or("");
      // The first digit may differ from seat to seat and is not captured; the two digits after it
      // are the tile. "majiang_5_09.png" yields "09".
      ASSERT_TRUE(std::regex_match(image, m, std::regex("majiang_[145]_([0-9]{2})\\.png"))) << image;
      if (!number) number = m[1];
      EXPECT_EQ(m[1], *number) << "one tile for every seat";
      EXPECT_FALSE(part.missing) << image;
    }
  }
  // Without this the loop above would pass even if no tile had a chicken_face part.
  ASSERT_TRUE(number);
  EXPECT_GE(std::stoi(*number), 1);
  EXPECT_LE(std::stoi(*number), 27);
  EXPECT_EQ(namedAll(tree, "chicken_glow").size(), 10u);

  ASSERT_TRUE(client.screenshot(client.folder() / "chicken.png"));
  auto shot = PngImage::load(client.folder() / "chicken.png");
  ASSERT_TRUE(shot);
  // Each tile shows its light face; the layout's brown board stands at the centre.
  for (const auto& tile : tiles) {
    EXPECT_GT(countIn(*shot, tile, light), static_cast<int>(tile.width * tile.height * 0.2))
        << "tile at " << tile.x << "," << tile.y;
  }
  const auto bg = namedIn(tree, "chickenAnim", "bg");
  ASSERT_TRUE(bg);
  // Takes the mean of a 60 by 20 patch near the upper left corner of the board, as y counts from
  // the bottom.
  const SDL_Color board = shot->mean(bg->x + 20, bg->y + bg->height - 40, 60, 20);
  EXPECT_GT(board.r, board.b + 20) << "the brown board";
  // The top row lies 78 points below the top edge, the bottom row 92 above the bottom.
  float top = 0, bottom = 1e9f;
  for (const auto& tile : tiles) {
    top = std::max(top, tile.centreY());
    bottom = std::min(bottom, tile.centreY());
  }
  EXPECT_NEAR(top, 640 - 78, 2);
  EXPECT_NEAR(bottom, 92, 2);

  // Reopening allows another play.
  ASSERT_TRUE(client.tapTextOnceShown("关闭", 3));
  client.wait(kTapLands);
  ASSERT_TRUE(client.tapTextOnceShown("捉鸡动画", 3));
  client.wait(kTapLands);
  EXPECT_TRUE(newestWithText(client.tree(), "播放动画"));
  ASSERT_EQ(client.quit(), 0);
}

TEST(TableAnimPreviewsDrive, TheRankedMatchBadgeShowsTheChampionOnTheTableCloth) {
  if (kIsRelease) GTEST_SKIP() << "the debug panels are a debug build's";
  DriverSession client(debugArgs());
  ASSERT_TRUE(reachHome(client)) << client.stderrText();
  ASSERT_TRUE(openFromMenu(client, {"牌桌预览", "排位赛信息"}));
  client.wait(0.5);
  const DriveTree tree = client.tree();
  const auto badge = newestNamed(tree, "rankmatchBadge");
  ASSERT_TRUE(badge);
  EXPECT_EQ(badge->type, "GameRankmatchInfoNode");
  EXPECT_NEAR(badge->x, 0, 1);
  // 640 - 80 - 78 = 482: the title band and then one cell height are taken off the top, since y
  // names the lower edge of a node.
  EXPECT_NEAR(badge->y, 640 - 80 - 78, 1) << "the bottom of the first cell, under the title line";
  const auto caption = newestWithText(tree, "报名当前玩法，已开始，冠军");
  ASSERT_TRUE(caption);
  EXPECT_NEAR(caption->x, 170, 1);
  bool champion = false;
  // Searches just below the badge, because the caption beside it contains 冠军 too and would satisfy
  // a search of the whole tree.
  for (const auto& node : tree.subtree(badge->id))
    champion = champion || (node.text && node.text->find("冠军") != std::string::npos);
  EXPECT_TRUE(champion) << "the rank view of rank 1";

  ASSERT_TRUE(client.screenshot(client.folder() / "rankmatch.png"));
  auto shot = PngImage::load(client.folder() / "rankmatch.png");
  ASSERT_TRUE(shot);
  const SDL_Color cloth = shot->mean(500, 200, 100, 100);
  // Green and blue together must outweigh twice the red by 40. A neutral grey of 100 gives 200
  // against 240 and fails, so an undrawn grey or black background is not taken for the cloth.
  EXPECT_GT(cloth.g + cloth.b, 2 * cloth.r + 40) << "the table cloth";
  // The black caption on the cloth.
  int black = 0;
  for (float x = caption->x; x < caption->x + caption->width; x += 1)
    for (float y = caption->y; y < caption->y + caption->height; y += 1) {
      const SDL_Color c = shot->at(x, y);
      black += c.r + c.g + c.b < 90 ? 1 : 0;
    }
  EXPECT_GT(black, 60);
  // The badge's own face differs from the cloth.
  const SDL_Color face = shot->mean(badge->x + 10, badge->y + 10, badge->width - 20, badge->height - 20);
  // Adds up the differences of the three channels between the two mean colours; a badge that drew
  // nothing would show the cloth and stay close to 0.
  EXPECT_GT(std::abs(face.r - cloth.r) + std::abs(face.g - cloth.g) + std::abs(face.b - cloth.b), 40);
  ASSERT_EQ(client.quit(), 0);
}

TEST(TableAnimPreviewsDrive, TheFanExamplesStepThroughTheFansAndGoOnAfterAReopening) {
  if (kIsRelease) GTEST_SKIP() << "the debug panels are a debug build's";
  const auto& rows = MjPointConfig::rows();
  // The test reads rows[0] and rows[2], so a shorter table has to stop it here.
  ASSERT_GE(rows.size(), 3u);
  DriverSession client(debugArgs());
  ASSERT_TRUE(reachHome(client)) << client.stderrText();
  ASSERT_TRUE(openFromMenu(client, {"牌桌预览", "番型动画"}));
  EXPECT_FALSE(newestNamed(client.tree(), "fanCaption"));
  ASSERT_TRUE(client.tapTextOnceShown("点击查看例子", 3));
  client.wait(kTapLands);
  DriveTree tree = client.tree();
  EXPECT_EQ(newestNamed(tree, "fanCaption").value_or(DriveNode{}).text.value_or(""), "胡\n" + rows[0].name);
  EXPECT_EQ(newestNamed(tree, "fanHelp").value_or(DriveNode{}).text.value_or(""), rows[0].help);
  // Moves on to the second fan without checking it. The tap after the reopening must then show
  // rows[2]; a cursor reset by closing the panel would show rows[0] again.
  ASSERT_TRUE(client.tapTextOnceShown("点击查看例子", 3));
  client.wait(kTapLands);
  ASSERT_TRUE(client.tapTextOnceShown("关闭", 3));
  client.wait(kTapLands);
  ASSERT_TRUE(client.tapTextOnceShown("番型动画", 3));
  client.wait(kTapLands);
  ASSERT_TRUE(client.tapTextOnceShown("点击查看例子", 3));
  client.wait(kTapLands);
  tree = client.tree();
  EXPECT_EQ(newestNamed(tree, "fanCaption").value_or(DriveNode{}).text.value_or(""), "胡\n" + rows[2].name)
      << "the third fan after a reopening";
  const auto bubble = newestNamed(tree, "fanBubble");
  ASSERT_TRUE(bubble);
  EXPECT_NEAR(bubble->x, 250, 1);
  EXPECT_NEAR(bubble->centreY(), 320 - 100, 1);
  const auto hand = newestNamed(tree, "fanHand");
  ASSERT_TRUE(hand);
  int faces = 0;
  for (const auto& node : tree.subtree(hand->id))
    faces += node.image && node.image->rfind("majiang_", 0) == 0 && node.image->find("_bg_") == std::string::npos;
  // A lower bound, because any other tile picture below the hand is counted as well. A fan without
  // an example expects nothing.
  EXPECT_GE(faces, rows[2].hasDemo ? static_cast<int>(rows[2].demo.hand.size()) : 0);

  ASSERT_TRUE(client.screenshot(client.folder() / "fans.png"));
  auto shot = PngImage::load(client.folder() / "fans.png");
  ASSERT_TRUE(shot);
  const auto caption = newestNamed(tree, "fanCaption");
  ASSERT_TRUE(caption);
  const int teal = countIn(*shot, *caption, [](SDL_Color c) { return c.r < 140 && c.g > 170 && c.b > 160; });
  EXPECT_GT(teal, 30) << "the caption in its teal";
  // The bubble's teal outline runs down its left edge; just outside it only the dark panel shows.
  const auto tealAt = [&](float x0) {
    int n = 0;
    for (float x = x0; x < x0 + 4; x += 1)
      for (float y = bubble->y + 20; y < bubble->y + bubble->height - 20; y += 1) {
        const SDL_Color c = shot->at(x, y);
        n += c.r < 140 && c.g > 150 && c.b > 150 ? 1 : 0;
      }
    return n;
  };
  EXPECT_GT(tealAt(bubble->x), 30) << "the bubble's outline";
  EXPECT_EQ(tealAt(bubble->x - 12), 0);
  const auto help = newestNamed(tree, "fanHelp");
  ASSERT_TRUE(help);
  // The fan table decides whether the third fan has a help text or an example, so these pixel
  // checks run just when there is something to draw.
  if (!rows[2].help.empty()) {
    EXPECT_GT(countIn(*shot, *help, [](SDL_Color c) { return c.r > 200 && c.g > 200 && c.b > 200; }), 20)
        << "the help text in white";
  }
  if (rows[2].hasDemo) {
    EXPECT_GT(countIn(*shot, *hand, light), static_cast<int>(hand->width * hand->height * 0.2))
        << "the example's tiles";
  }
  ASSERT_EQ(client.quit(), 0);
}

}  // namespace
}  // namespace mj
