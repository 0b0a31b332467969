// The in-game hints at an offline table as a new player meets them: the hand is played by taps
// while the hints come and go, and at every look an open hint bubble lies on none of the
// player's own discarded tiles (it shows folded, as "提示", where it would); the folded bubble
// itself keeps off them too.
#include <gtest/gtest.h>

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

std::vector<DriveNode> ownDiscards(const DriveTree& tree) {
  std::vector<DriveNode> tiles;
  for (const auto& area : tree.allOfKind("BottomOutCardsNode"))
    for (const auto& n : tree.subtree(area.id))
      if (n.id != area.id && DriveTree::isKind(n.type, "CardNode") && n.width > 0 && n.height > 0) {
        // A slot not yet filled shows no face.
        bool face = false;
        for (const auto& part : tree.subtree(n.id)) face = face || (part.image && part.image->rfind("majiang_", 0) == 0);
        if (face) tiles.push_back(n);
      }
  return tiles;
}

TEST(HintOverDiscardsDrive, AnOpenHintNeverLiesOnTheOwnDiscards) {
  DriverSession client({"--skip-launch", "--seed", "11", "--enter-table", "103"});
  ASSERT_TRUE(client.untilType("GameToastNode", 90)) << client.stderrText();
  int hintsOverDiscards = 0;  // looks with a hint on the screen while own discards lay there
  std::string covered;
  for (int look = 0; look < 160; ++look) {
    if (auto menu = testing::playUntilActionMenu(client, 1)) {
      // Let every claim go: the hand goes on with the own discards growing.
      std::optional<DriveNode> pass;
      for (const auto& n : menu->allNamed("actionButton"))
        if (testing::shownActionButton(n) && testing::actionButtonWord(*menu, n) == "qi") pass = n;
      if (pass) client.tap(*pass);
    }
    client.wait(0.2);
    const DriveTree tree = client.tree();
    if (testing::handEnded(tree)) break;
    const auto discards = ownDiscards(tree);
    if (discards.empty()) continue;
    const auto panel = tree.byName("toastPanel");
    const auto folded = tree.byText("提示");
    if (panel || folded) ++hintsOverDiscards;
    for (const auto& tile : discards) {
      if (panel && panel->sharesAreaWith(tile, 1)) covered += "the open hint " + panel->describe() + " lies on " + tile.describe() + "\n";
      if (folded && folded->sharesAreaWith(tile, 1)) covered += "the folded hint lies on " + tile.describe() + "\n";
    }
  }
  EXPECT_GE(hintsOverDiscards, 1) << "a hint showed while the player had discarded";
  EXPECT_EQ(covered, "");
}

}  // namespace
}  // namespace mj
