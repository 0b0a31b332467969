// The computer players' step debugger over an offline table, through the real client: holding
// the invisible button at the table's centre opens it while the hand is in play (a tap does
// not); open, it leaves the hand going on and the table's centre free; "暂停打牌" holds the
// table still, "执行一步" plays one move at a time (the player's own seat included) and leaves the
// table paused, "继续打牌" and "自动打牌" let it go on, the panel closes with the settlement.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "DebugDriveSteps.h"
#include "app/configs/BuildConfig.h"
#include "support/DriverSession.h"
#include "support/HandByTaps.h"

namespace mj {
namespace {

using testing::DriverSession;
using testing::DriveTree;
using testing::debugdrive::holdNamed;

// What moves on the table: the wall's count and the tiles lying in the four discard areas.
struct TableMoves {
  std::string wall;
  int discards = 0;
  bool operator==(const TableMoves&) const = default;
};

// The wall's count, read off its digit images ("font_num_table_<d>.png").
int wallCount(const std::string& text) {
  int n = 0;
  const std::string digit = "font_num_table_";
  for (std::size_t at = text.find(digit); at != std::string::npos; at = text.find(digit, at + 1)) {
    const char c = text[at + digit.size()];
    if (c >= '0' && c <= '9') n = n * 10 + (c - '0');
  }
  return n;
}

TableMoves movesOf(const DriveTree& tree) {
  TableMoves m;
  if (auto remain = tree.byName("remainLabel")) m.wall = remain->text.value_or("");
  for (const char* area : {"BottomOutCardsNode", "RightOutCardsNode", "TopOutCardsNode", "LeftOutCardsNode"}) {
    for (const auto& node : tree.allOfKind(area)) {
      for (const auto& tile : tree.subtree(node.id)) {
        if (tile.id != node.id && DriveTree::isKind(tile.type, "CardNode")) ++m.discards;
      }
    }
  }
  return m;
}

int panelCount(const DriveTree& tree) { return static_cast<int>(tree.allOfKind("TestZnGameDebugNode").size()); }

TEST(ZnStepDebuggerDrive, OnlyAHoldOnTheCentreOpensItAndOpenItLeavesTheHandGoingOn) {
  if (kIsRelease) GTEST_SKIP() << "the step debugger is a debug build's";
  DriverSession client({"--skip-launch", "--enter-table", "102"});
  ASSERT_TRUE(client.untilScene("GameSingleScene", 10)) << client.stderrText();
  ASSERT_TRUE(client.untilType("BottomPlayerCardsNode", 10)) << client.stderrText();
  ASSERT_TRUE(client.wait(8));  // the deal and the first moves

  // Taps, and a touch let go too soon, are what a player's taps on tiles flying through the
  // centre look like: none opens the panel.
  ASSERT_TRUE(client.tapNamed("debugZnButton"));
  ASSERT_TRUE(client.tapNamed("debugZnButton"));
  ASSERT_TRUE(holdNamed(client, "debugZnButton", 0.5));
  ASSERT_TRUE(client.wait(1.5));
  EXPECT_EQ(panelCount(client.tree()), 0) << "taps and a short touch open nothing";

  ASSERT_TRUE(holdNamed(client, "debugZnButton", 1.2));
  ASSERT_TRUE(client.untilType("TestZnGameDebugNode", 2)) << "the held centre opens the debugger in a running hand";
  ASSERT_TRUE(holdNamed(client, "debugZnButton", 1.2));
  EXPECT_EQ(panelCount(client.tree()), 1) << "one debugger at a time";

  // Open, it changes nothing: the player's taps on his tiles (some land at the centre, where
  // the tiles fly) play the hand to its end, and the settlement closes the panel.
  const testing::PlayedHand played = testing::playHandByTaps(client);
  EXPECT_TRUE(played.ended) << "the hand went on with the debugger open";
  EXPECT_GE(played.discards, 1);
  EXPECT_EQ(panelCount(client.tree()), 0) << "the end of the hand closed the panel";
}

TEST(ZnStepDebuggerDrive, PauseHoldsTheTableStepsPlayOneMoveAndTheSettlementClosesThePanel) {
  if (kIsRelease) GTEST_SKIP() << "the step debugger is a debug build's";
  DriverSession client({"--skip-launch", "--enter-table", "102"});
  ASSERT_TRUE(client.untilScene("GameSingleScene", 10)) << client.stderrText();
  ASSERT_TRUE(client.untilType("BottomPlayerCardsNode", 10)) << client.stderrText();
  ASSERT_TRUE(client.wait(8));  // the deal and the first moves

  ASSERT_TRUE(holdNamed(client, "debugZnButton", 1.2));
  ASSERT_TRUE(client.untilType("TestZnGameDebugNode", 2)) << "the held centre opens the debugger";
  for (const char* title : {"自动打牌", "继续打牌", "暂停打牌", "执行一步"}) {
    EXPECT_TRUE(client.findByText(title)) << title;
  }
  {
    // Drawn: a dark panel left of the table's centre, white titles on it, the close button at
    // its top right corner; the centre (the wall's count, the tiles flying there) stays free.
    const auto panel = client.findByType("TestZnGameDebugNode");
    ASSERT_TRUE(panel);
    EXPECT_NEAR(panel->width, 200.0f, 0.5f);
    EXPECT_NEAR(panel->height, 220.0f, 0.5f);
    const auto centre = client.findByName("debugZnButton");
    ASSERT_TRUE(centre);
    EXPECT_LT(panel->x + panel->width, centre->x) << "the panel lies left of the centre";
    const auto remain = client.findByName("remainLabel");
    ASSERT_TRUE(remain);
    EXPECT_FALSE(panel->contains(remain->centreX(), remain->centreY())) << "the wall's count stays in sight";
    const auto shot = client.folder() / "debugger.png";
    ASSERT_TRUE(client.screenshot(shot));
    const auto image = testing::PngImage::load(shot);
    ASSERT_TRUE(image);
    const SDL_Color corner = image->at(panel->x + 4, panel->y + 4);
    EXPECT_LT(corner.r + corner.g + corner.b, 150) << "the panel's dark backdrop";
    const auto title = client.findByText("暂停打牌");
    ASSERT_TRUE(title);
    const SDL_Color text = image->mean(title->x, title->y, title->width, title->height);
    EXPECT_GT(text.r + text.g + text.b, 120) << "the white title on the backdrop";
    const DriveTree tree = client.tree();
    std::optional<testing::DriveNode> close;
    for (const auto& node : tree.subtree(panel->id)) {
      if (node.name == "closeButton") close = node;
    }
    ASSERT_TRUE(close);
    EXPECT_NEAR(close->x + close->width / 2, panel->x + panel->width, 1.0f);
    EXPECT_NEAR(close->y + close->height / 2, panel->y + panel->height, 1.0f);
    for (const char* name : {"自动打牌", "继续打牌", "暂停打牌", "执行一步"}) {
      const auto words = client.findByText(name);
      ASSERT_TRUE(words) << name;
      EXPECT_TRUE(words->x + words->width <= close->x || words->y + words->height <= close->y)
          << name << " stays clear of the close button";
    }
  }

  // Paused: nothing moves, however long the table waits.
  ASSERT_TRUE(client.tapNamedInside("TestZnGameDebugNode", "pauseButton"));
  const TableMoves paused = movesOf(client.tree());
  ASSERT_FALSE(paused.wall.empty());
  ASSERT_TRUE(client.wait(30));
  EXPECT_EQ(movesOf(client.tree()), paused) << "the paused table stood still";
  EXPECT_TRUE(client.findByType("TestZnGameDebugNode")) << "pausing keeps the panel";

  // Each step plays one move at once: a draw takes a tile off the wall, a discard adds one to
  // an area; the table stays paused afterwards.
  TableMoves before = paused;
  int moved = 0;
  for (int step = 0; step < 8; ++step) {
    ASSERT_TRUE(client.tapNamedInside("TestZnGameDebugNode", "stepButton"));
    ASSERT_TRUE(client.wait(0.1));
    const TableMoves after = movesOf(client.tree());
    EXPECT_LE(after.discards - before.discards, 1) << "step " << step;
    EXPECT_LE(wallCount(before.wall) - wallCount(after.wall), 1) << "step " << step;
    if (!(after == before)) ++moved;
    before = after;
  }
  // A step may also be a seat passing on a claim, which shows nothing.
  EXPECT_GE(moved, 4) << "most steps are a draw or a discard";
  ASSERT_TRUE(client.wait(20));
  EXPECT_EQ(movesOf(client.tree()), before) << "after the steps the table is still paused";

  // 继续打牌 lifts the pause and keeps the panel; paused again, 自动打牌 plays every seat: the hand
  // runs to its settlement. A panel opened again meanwhile goes with the settlement.
  ASSERT_TRUE(client.tapNamedInside("TestZnGameDebugNode", "resumeButton"));
  ASSERT_TRUE(client.findByType("TestZnGameDebugNode")) << "resuming keeps the panel";
  ASSERT_TRUE(client.tapNamedInside("TestZnGameDebugNode", "pauseButton"));
  ASSERT_TRUE(client.tapNamedInside("TestZnGameDebugNode", "autoButton"));
  ASSERT_TRUE(client.wait(0.5));
  EXPECT_FALSE(client.findByType("TestZnGameDebugNode")) << "自动打牌 closes its panel";
  ASSERT_TRUE(client.wait(2));
  EXPECT_FALSE(movesOf(client.tree()) == before) << "the table plays on";
  ASSERT_TRUE(holdNamed(client, "debugZnButton", 1.2));
  ASSERT_TRUE(client.untilType("TestZnGameDebugNode", 2));
  ASSERT_TRUE(client.untilKind("SettleLayer", 600)) << "every seat played to the settlement\n" << client.stderrText();
  EXPECT_FALSE(client.findByType("TestZnGameDebugNode")) << "the settlement closed the panel";
}

TEST(ZnStepDebuggerDrive, TheCloseButtonClosesThePanel) {
  if (kIsRelease) GTEST_SKIP() << "the step debugger is a debug build's";
  DriverSession client({"--skip-launch", "--enter-table", "102"});
  ASSERT_TRUE(client.untilType("BottomPlayerCardsNode", 10)) << client.stderrText();
  ASSERT_TRUE(client.wait(8));
  ASSERT_TRUE(holdNamed(client, "debugZnButton", 1.2));
  ASSERT_TRUE(client.untilType("TestZnGameDebugNode", 2));
  ASSERT_TRUE(client.tapNamedInside("TestZnGameDebugNode", "closeButton"));
  ASSERT_TRUE(client.wait(0.5));
  EXPECT_FALSE(client.findByType("TestZnGameDebugNode"));
}

}  // namespace
}  // namespace mj
