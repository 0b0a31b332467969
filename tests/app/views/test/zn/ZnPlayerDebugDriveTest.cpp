// The per-player AI debugger at a running table in the real client (`mahjong --headless
// --drive --debug-entry --enter-table 101`): a tap on the opponent's head opens the player debugger's
// menu beside the head instead of the player card; its buttons open the draw scores, the
// discard scores, the decision log and the hand's parameters over the table, and the player
// card stays one button away. The hand goes on while they show.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../DebugDriveSteps.h"
#include "app/configs/BuildConfig.h"
#include "support/DriverSession.h"
#include "support/HandByTaps.h"

namespace mj::zn_player_debug_drive_test {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;
using testing::newestNamed;
using testing::newestWithText;
using testing::PngImage;
using testing::debugdrive::opponentHead;

// The topmost panel's title.
std::string topTitle(const DriveTree& tree) {
  const auto title = newestNamed(tree, "testTitle");
  return title && title->text ? *title->text : std::string();
}

// Tiles lying in the discard areas.
int discards(const DriveTree& tree) {
  int n = 0;
  for (const auto& node : tree.nodes()) {
    if (DriveTree::isKind(node.type, "CardNode") && tree.ancestorOfKind(node, "OutCardsNode")) ++n;
  }
  return n;
}

TEST(ZnPlayerDebugDrive, AHeadTapOpensThePlayerDebuggerWhosePanelsShowTheEngineAndLeaveTheHandGoing) {
  if (kIsRelease) GTEST_SKIP() << "the player debugger is a debug build's";
  DriverSession client({"--skip-launch", "--debug-entry", "--enter-table", "101"});
  ASSERT_TRUE(client.untilScene("GameSingleScene", 60)) << client.stderrText();
  std::optional<DriveNode> head;
  ASSERT_TRUE(client.until([&] { return (head = opponentHead(client.tree())).has_value(); }, 20));
  // Wait for the deal, so the opponent has tiles.
  client.until([&] { return discards(client.tree()) > 0; }, 20);
  head = opponentHead(client.tree());
  ASSERT_TRUE(head);
  ASSERT_TRUE(client.tap(*head));
  client.wait(0.5);
  DriveTree tree = client.tree();
  const auto menu = tree.byType("TestZnPlayerDebugLayer");
  ASSERT_TRUE(menu) << "the player debugger opens instead of the card";
  EXPECT_FALSE(tree.byType("SeatPlayerInfoAlertLayer"));
  const auto box = newestNamed(tree, "znPlayerMenu");
  ASSERT_TRUE(box);
  EXPECT_NEAR(box->width, 200.0f, 1.0f);
  EXPECT_NEAR(box->height, 264.0f, 1.0f);
  // Beside the head, not over it.
  EXPECT_TRUE(box->x >= head->x + head->width - 1 || box->x + box->width <= head->x + 1);
  for (const char* title : {"玩家信息", "摸牌评分", "出牌评分", "智能打牌", "打牌参数"})
    EXPECT_TRUE(newestWithText(tree, title)) << title;
  ASSERT_TRUE(client.screenshot(client.folder() / "player_debugger_menu.png"));
  auto shot = PngImage::load(client.folder() / "player_debugger_menu.png");
  ASSERT_TRUE(shot);
  const SDL_Color inBox = shot->mean(box->x + 5, box->y + 3, 30, 10);
  EXPECT_LT(inBox.r + inBox.g + inBox.b, 200) << "the box is dark over the table";
  const SDL_Color table = shot->mean(300, 250, 40, 40);
  EXPECT_GT(table.g, table.r + 20) << "the green table stays undimmed around the box";

  const int before = discards(tree);
  struct Step {
    const char* button;
    const char* type;
  };
  const Step steps[] = {{"摸牌评分", "TestZnPlayerDrawEvLayer"},
                        {"出牌评分", "TestZnPlayerPopEvLayer"},
                        {"智能打牌", "TestZnPlayerOperateLayer"},
                        {"打牌参数", "TestZnPlayerParamsLayer"}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.button);
    auto button = newestWithText(client.tree(), s.button);
    ASSERT_TRUE(button);
    ASSERT_TRUE(client.tap(*button));
    client.wait(0.5);
    tree = client.tree();
    ASSERT_TRUE(tree.byType(s.type));
    EXPECT_EQ(topTitle(tree), s.button);
    if (std::string(s.type) == "TestZnPlayerDrawEvLayer") {
      EXPECT_TRUE(newestWithText(tree, "不可摸"));
      int sections = 0;
      for (const auto& node : tree.nodes())
        if (node.text && node.text->rfind("[", 0) == 0 && node.text->back() == ')') ++sections;
      EXPECT_EQ(sections, 4) << "one row a draw level";
      ASSERT_TRUE(client.screenshot(client.folder() / "player_debugger_draw.png"));
    }
    if (std::string(s.type) == "TestZnPlayerPopEvLayer") {
      int tiles = 0;
      for (const auto& node : tree.nodes())
        if (node.name.rfind("tile_", 0) == 0) ++tiles;
      EXPECT_GE(tiles, 13) << "every hand tile with its score";
      ASSERT_TRUE(client.screenshot(client.folder() / "player_debugger_pop.png"));
    }
    if (std::string(s.type) == "TestZnPlayerParamsLayer") {
      EXPECT_TRUE(newestWithText(tree, "k值："));
      EXPECT_TRUE(newestWithText(tree, "听牌前"));
      ASSERT_TRUE(client.screenshot(client.folder() / "player_debugger_params.png"));
    }
    auto close = newestNamed(tree, "testClose");
    ASSERT_TRUE(close);
    ASSERT_TRUE(client.tap(*close));
    client.wait(0.4);
    EXPECT_TRUE(client.findByType("TestZnPlayerDebugLayer")) << "the menu stays open";
  }
  // The player card is one button away.
  auto info = newestWithText(client.tree(), "玩家信息");
  ASSERT_TRUE(info);
  ASSERT_TRUE(client.tap(*info));
  client.wait(0.5);
  tree = client.tree();
  const auto card = tree.byType("SeatPlayerInfoAlertLayer");
  ASSERT_TRUE(card);
  std::optional<DriveNode> cardClose;
  for (const auto& node : tree.subtree(card->id)) {
    if (node.touchable && node.type == "RZButton") cardClose = node;
  }
  ASSERT_TRUE(cardClose);
  ASSERT_TRUE(client.tap(*cardClose));
  client.wait(0.4);
  EXPECT_FALSE(client.findByType("SeatPlayerInfoAlertLayer"));
  // The back key closes the menu.
  ASSERT_TRUE(client.key("back"));
  client.wait(0.4);
  EXPECT_FALSE(client.findByType("TestZnPlayerDebugLayer"));
  // Nothing stopped the hand: it plays on to its end.
  const testing::PlayedHand played = testing::playHandByTaps(client, 400);
  EXPECT_TRUE(played.ended) << "the hand reached its result";
  EXPECT_GT(played.discards + before, 0);
}

}  // namespace
}  // namespace mj::zn_player_debug_drive_test
