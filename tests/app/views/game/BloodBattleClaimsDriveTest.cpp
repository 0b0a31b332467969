// A blood-battle hand at the offline XueLiuChengHe table goes on after the own seat's first win:
// the own seat keeps drawing and may win again. Every claim row offered after that first win
// slides in whole onto the screen, can be tapped, and its win button is not covered by a tip.
// A row that is not offered is not on the screen at all (it does not wait, faded, beyond the
// right edge), so a look at the screen sees exactly the rows a player sees.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "support/DriverSession.h"
#include "support/HandByTaps.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;

constexpr float kScreenWidth = 1138;
constexpr float kScreenHeight = 640;

bool wholeOnScreen(const DriveNode& n) {
  return n.x >= 0 && n.y >= 0 && n.x + n.width <= kScreenWidth && n.y + n.height <= kScreenHeight;
}

// The area two rectangles share, over the area of the first.
float coveredShare(const DriveNode& a, const DriveNode& b) {
  const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  if (w <= 0 || h <= 0 || a.width <= 0 || a.height <= 0) return 0;
  return w * h / (a.width * a.height);
}

// Nodes drawn after `button` (later in the tree's drawing order) that are not part of the
// button's own row and lie over its title.
std::vector<std::string> coveringNodes(const DriveTree& tree, const DriveNode& button) {
  std::vector<std::string> found;
  auto row = tree.byId(button.parent);
  bool after = false;
  for (const auto& n : tree.nodes()) {
    if (n.id == button.id) {
      after = true;
      continue;
    }
    if (!after || n.width <= 0 || n.height <= 0) continue;
    bool inRow = false;
    for (const DriveNode* p = &n; p; p = tree.nodeWithId(p->parent)) {
      if (row && p->id == row->id) {
        inRow = true;
        break;
      }
      if (p->parent == 0) break;
    }
    if (inRow) continue;
    // Full-screen layers (the table's own layers, dimmers) are not tips.
    if (n.width >= kScreenWidth && n.height >= kScreenHeight) continue;
    if (!n.image && !n.text) continue;
    if (coveredShare(button, n) > 0.1f)
      found.push_back(n.type + " " + n.name + " " + n.image.value_or(n.text.value_or("")) + " at " +
                      std::to_string(int(n.x)) + "," + std::to_string(int(n.y)) + " " + std::to_string(int(n.width)) +
                      "x" + std::to_string(int(n.height)) + ", the button at " + std::to_string(int(button.x)) + "," +
                      std::to_string(int(button.y)) + " " + std::to_string(int(button.width)) + "x" +
                      std::to_string(int(button.height)));
  }
  return found;
}

// Plays the own seat by taps through a whole blood-battle hand and checks every claim row it is
// offered once the row has slid in; claims a win whenever one is offered, else a pung or kong,
// else passes. Returns the rows seen after the own first win, or -1 when the own seat never won.
int playAndCheckRows(DriverSession& client, int seed) {
  int wins = 0;
  int rowsAfterWin = 0;
  for (int look = 0; look < 60; ++look) {
    std::optional<DriveTree> offered = testing::playUntilActionMenu(client, 400);
    if (!offered) break;
    client.wait(0.6);  // the row slides in over a fraction of a second
    const DriveTree tree = client.tree();
    const std::vector<DriveNode> row = tree.allNamed("actionButton");
    if (row.empty()) continue;  // taken back: another seat's claim came first
    const std::string where =
        "seed " + std::to_string(seed) + (wins ? " after the first win" : " before the first win");
    if (wins) ++rowsAfterWin;
    std::optional<DriveNode> pick;
    for (const char* want : {"hu", "peng", "gang", "qi"}) {
      for (const auto& button : row)
        if (!pick && testing::actionButtonWord(tree, button) == want) pick = button;
    }
    for (const auto& button : row) {
      const std::string word = testing::actionButtonWord(tree, button);
      EXPECT_TRUE(wholeOnScreen(button)) << where << ": " << word << " at x " << button.x << " lies off the screen";
      EXPECT_TRUE(button.touchable) << where << ": " << word << " cannot be tapped";
      if (word == "hu") {
        const auto covering = coveringNodes(tree, button);
        EXPECT_TRUE(covering.empty()) << where << ": the win button is covered by "
                                      << (covering.empty() ? "" : covering.front());
      }
    }
    if (::testing::Test::HasFailure()) {
      EXPECT_TRUE(client.screenshot(client.folder() / "row.png"));
      return rowsAfterWin;
    }
    if (!pick) pick = row.back();
    const bool win = testing::actionButtonWord(tree, *pick) == "hu";
    EXPECT_TRUE(client.tap(*pick));
    client.wait(0.8);
    for (const auto& n : client.findAllNamed("pairTiles")) {
      if (n.touchable) {
        client.tap(n);
        client.wait(0.8);
        break;
      }
    }
    for (const auto& n : client.findAllNamed("actionButton"))
      EXPECT_NE(n.id, pick->id) << where << ": the tap on " << testing::actionButtonWord(tree, *pick)
                                << " was not taken";
    if (win) ++wins;
  }
  return wins ? rowsAfterWin : -1;
}

TEST(BloodBattleClaimsDriveTest, EveryClaimRowAfterTheOwnFirstWinStandsWholeOnScreenAndIsTaken) {
  bool wonOnce = false;
  int rowsAfterWin = 0;
  // Seed 9 offers a win before the first one with the hint bubble opening over the row; seed 42
  // gives the own seat a first win and later offers.
  for (int seed : {9, 42, 14, 22, 49}) {
    DriverSession client({"--skip-launch", "--seed", std::to_string(seed), "--enter-table", "103"});
    ASSERT_TRUE(client.untilKind("BottomPlayerCardsNode", 10)) << client.stderrText();
    const int rows = playAndCheckRows(client, seed);
    if (::testing::Test::HasFailure()) return;
    if (rows < 0) continue;
    wonOnce = true;
    rowsAfterWin += rows;
    if (rowsAfterWin > 0) break;
  }
  ASSERT_TRUE(wonOnce) << "no seed gave the own seat a win";
  EXPECT_GT(rowsAfterWin, 0) << "no claim was offered after the own first win";
}

}  // namespace
}  // namespace mj
