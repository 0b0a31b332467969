// The AI and dealing panels in the real client (`mahjong --headless --drive --debug-entry`),
// opened as a tester opens them: the "调试" button, the "AI与发牌" submenu and the panel's row.
// The fan calculator scores a typed hand in its dialog over the panel; the forced-deal keys typed
// into their panel are what the next local table deals.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "../../../road/RoadSteps.h"
#include "../DebugDriveSteps.h"
#include "app/configs/BuildConfig.h"
#include "support/DriverSession.h"
#include "support/HandByTaps.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;
using testing::PngImage;
using namespace testing::debugdrive;

// The tests drive a running client from outside, finding controls in snapshots of its node tree
// and checking the drawing by pixels of screenshots. A snapshot does not follow the screen, so the
// tree is fetched again after a tap or typing before anything new is looked up. The fan calculator
// test stays in one session, from typed hand to result dialog and back. The forced deal test needs
// two: the first types the settings and quits, the second starts on the same writable folder and
// deals from them. This helper picks out strongly red pixels for the hand box check.
bool reddish(SDL_Color c) { return c.r > 180 && c.g < 90 && c.b < 90; }

TEST(AiPanelsDrive, TheFanCalculatorScoresATypedHandInItsDialogAndGivesTheBoxesBack) {
  if (kIsRelease) GTEST_SKIP() << "the debug panels are a debug build's";
  DriverSession client(debugArgs());
  ASSERT_TRUE(reachHome(client)) << client.stderrText();
  ASSERT_TRUE(openFromMenu(client, {"AI与发牌", "国标算番"}));
  DriveTree tree = client.tree();
  const auto title = newestNamed(tree, "testTitle");
  ASSERT_TRUE(title);
  EXPECT_EQ(title->text.value_or(""), "国标算番");
  // The title's parent tells which panel class the menu row really opened.
  EXPECT_EQ(tree.byId(title->parent)->type, "TestCalulateGuoBiaoPointLayer");
  const auto handBack = newestNamed(tree, "handBoxBack");
  const auto chowBack = newestNamed(tree, "chiBoxBack");
  ASSERT_TRUE(handBack && chowBack);

  ASSERT_TRUE(client.screenshot(client.folder() / "fan_calculator.png"));
  auto shot = PngImage::load(client.folder() / "fan_calculator.png");
  ASSERT_TRUE(shot);
  // The empty chow box is plain grey; the hand box holds the starting hand in red.
  const SDL_Color chow = shot->mean(chowBack->x + 5, chowBack->y + 5, chowBack->width - 10, chowBack->height - 10);
  // The mean was taken 5 inside each edge, so the box's border does not tint it.
  EXPECT_NEAR(chow.r, 200, 6);
  EXPECT_NEAR(chow.g, 200, 6);
  EXPECT_NEAR(chow.b, 200, 6);
  // Counts red pixels in the left 300 of the hand box, keeping 5 away from its top and bottom
  // edges; more than 60 means that tiles or text are drawn there.
  int red = 0;
  for (float x = handBack->x; x < handBack->x + 300; x += 1)
    for (float y = handBack->y + 5; y < handBack->y + handBack->height - 5; y += 1)
      red += reddish(shot->at(x, y)) ? 1 : 0;
  EXPECT_GT(red, 60);
  // The panel lies dark over the home screen.
  const SDL_Color dark = shot->mean(1000, 40, 100, 40);
  EXPECT_LT(dark.r + dark.g + dark.b, 120);

  // Fourteen numbers: thirteen different ones, with 1 given twice as the pair, the shape of the
  // 十三幺 that the report must name.
  ASSERT_TRUE(typeInto(client, newestNamed(client.tree(), "handBox"), "1,9,10,18,19,27,28,29,30,31,32,33,34,1"));
  ASSERT_TRUE(client.tapTextOnceShown("确 定", 3));
  client.wait(kTapLands);
  client.wait(0.6);
  tree = client.tree();
  const auto dialog = tree.byType("NormalAlertLayer");
  ASSERT_TRUE(dialog) << "the result dialog";
  const auto report = textStarting(tree, "====特殊牌型====");
  ASSERT_TRUE(report);
  EXPECT_NE(report->text->find("十三幺"), std::string::npos) << *report->text;
  // Only the form of the total is checked, so any number of fans passes.
  EXPECT_TRUE(std::regex_search(*report->text, std::regex("总计：[0-9]+番")));
  EXPECT_FALSE(newestNamed(tree, "handBox")) << "the boxes hide under the dialog";
  ASSERT_TRUE(client.screenshot(client.folder() / "fan_result.png"));
  auto withDialog = PngImage::load(client.folder() / "fan_result.png");
  ASSERT_TRUE(withDialog);
  const auto frame = tree.byType("AlertFrameNode");
  ASSERT_TRUE(frame);
  // Two samples tell the dialog from its surroundings: of a possible 765 for white, the face must
  // sum above 500 and the corner of the screen below 120.
  const SDL_Color face = withDialog->mean(frame->x + 20, frame->y + 20, 30, 30);
  EXPECT_GT(face.r + face.g + face.b, 500) << "the dialog's light face at " << frame->x << "," << frame->y;
  const SDL_Color outside = withDialog->mean(20, 20, 60, 30);
  EXPECT_LT(outside.r + outside.g + outside.b, 120) << "the dark panel around it";

  // The close button is found by type, not by name: the last touchable RZButton below the dialog
  // is taken.
  std::optional<DriveNode> close;
  for (const auto& node : tree.subtree(dialog->id)) {
    if (node.touchable && node.type == "RZButton") close = node;
  }
  ASSERT_TRUE(close);
  ASSERT_TRUE(client.tap(*close));
  client.wait(0.6);
  // The old snapshot still holds the dialog, so a new one is needed to see it gone.
  tree = client.tree();
  EXPECT_FALSE(tree.byType("NormalAlertLayer"));
  EXPECT_TRUE(newestNamed(tree, "handBox")) << "the boxes are back";
  EXPECT_TRUE(newestWithText(tree, "1,9,10,18,19,27,28,29,30,31,32,33,34,1")) << "with the text as typed";
}

TEST(AiPanelsDrive, AHandListTypedIntoTheForcedDealPanelIsTheHandTheNextTableDeals) {
  if (kIsRelease) GTEST_SKIP() << "the debug panels are a debug build's";
  // Kept in ascending order, because the ids read off the table are sorted before they are
  // compared. It must match the list typed into the panel below.
  const std::vector<int> keyed = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5};
  DriverSession client(debugArgs());
  {
    ASSERT_TRUE(reachHome(client)) << client.stderrText();
    ASSERT_TRUE(openFromMenu(client, {"AI与发牌", "强制发牌"}));
    // The opponent deals, so the own seat holds exactly its thirteen.
    const auto banker = lineControl(client, "debugBankerIndex", "input");
    ASSERT_TRUE(banker);
    ASSERT_TRUE(typeInto(client, banker, "2"));
    const auto open = lineControl(client, "debugDealCardsOpen", "keySwitch");
    ASSERT_TRUE(open);
    ASSERT_TRUE(client.tap(*open));
    client.wait(0.3);
    // The line for seat index 0, whose hand the second session reads back as the player's own.
    const auto list = lineControl(client, "debugDealCards0", "keyEdit");
    ASSERT_TRUE(list);
    ASSERT_TRUE(typeInto(client, list, "1 1 1 2 2 2 3 3 3 4 4 4 5"));
    ASSERT_TRUE(client.screenshot(client.folder() / "forced_deal.png"));
    auto shot = PngImage::load(client.folder() / "forced_deal.png");
    ASSERT_TRUE(shot);
    // The lines are grey bands over the dark backdrop.
    const auto line = newestNamed(client.tree(), "key_debugDealCards0");
    ASSERT_TRUE(line);
    const SDL_Color band = shot->mean(line->x + 5, line->y + 5, 60, line->height - 10);
    EXPECT_NEAR(band.r, 160, 8);
    EXPECT_NEAR(band.g, 160, 8);
    ASSERT_TRUE(client.tapTextOnceShown("关闭", 3));
    client.wait(kTapLands);
    client.wait(1.0);
    // The first client quits before the second starts on its folder. The session object itself
    // lives on outside the block, since writableFolder() is still asked of it.
    client.quit();
  }
  DriverSession table({"--skip-launch", "--enter-table", "101"}, client.writableFolder());
  ASSERT_TRUE(table.untilScene("GameSingleScene", 60)) << table.stderrText();
  std::vector<DriveNode> hand;
  // Waits for the deal to put at least 13 tiles in the own hand; a shorter hand would break the
  // begin() + 13 range below.
  ASSERT_TRUE(table.until([&] { return (hand = testing::ownHand(table.tree())).size() >= 13; }, 20));
  const DriveTree tree = table.tree();
  // The hand is read again from the very snapshot that is searched below, so that node ids of both
  // belong together.
  hand = testing::ownHand(tree);
  std::vector<int> ids;
  // Captures the number after the second underscore: "majiang_2_5.png" gives 5.
  const std::regex face("majiang_[0-9]+_([0-9]+)\\.png");
  for (const auto& node : tree.nodes()) {
    std::smatch m;
    if (!node.image || !std::regex_match(*node.image, m, face)) continue;
    // The face image may sit deeper than the tile, so the search climbs to the CardNode whose id
    // the hand lists.
    const auto tile = tree.ancestorOfKind(node, "CardNode");
    if (!tile) continue;
    // Skips faces outside the first 13 tiles of the hand: those lying elsewhere on the table, and
    // a further tile in the hand.
    if (std::find_if(hand.begin(), hand.begin() + 13, [&](const DriveNode& h) { return h.id == tile->id; }) ==
        hand.begin() + 13)
      continue;
    ids.push_back(std::stoi(m[1].str()));
  }
  // Tree order is not hand order, so both lists are compared sorted, with repeats counting: three
  // 1s must be found, not just one.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, keyed);
}

}  // namespace
}  // namespace mj
