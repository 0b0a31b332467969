// The marks the table draws over itself, in the real client played by taps: the last-discard
// arrow stands above the own discarded tile (its face stays in sight at every point of its bob)
// and the recommended-discard bubble stands clear of the right seat's column (its melds and
// hand), of the heads and of the own hand and discards.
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

bool isFace(const DriveNode& n) {
  return n.image && n.image->rfind("majiang_", 0) == 0 && n.image->find("_bg_") == std::string::npos &&
         n.image->rfind("majiang_icon", 0) != 0;
}

// The arrow over the own discards, when it shows.
std::optional<DriveNode> ownArrow(const DriveTree& tree) {
  for (const auto& n : tree.nodes()) {
    if (n.image != "majiang_icon_dachubs.png") continue;
    if (tree.ancestorOfKind(n, "BottomOutCardsNode")) return n;
  }
  return std::nullopt;
}

// The own discard the arrow points at: a tile showing its face straight below the arrow.
std::optional<DriveNode> tileUnder(const DriveTree& tree, const DriveNode& arrow) {
  auto area = tree.ancestorOfKind(arrow, "BottomOutCardsNode");
  std::optional<DriveNode> best;
  for (const auto& tile : tree.subtree(area->id)) {
    if (!DriveTree::isKind(tile.type, "CardNode")) continue;
    bool face = false;
    for (const auto& part : tree.subtree(tile.id)) face = face || isFace(part);
    if (!face || arrow.centreX() < tile.x || arrow.centreX() > tile.x + tile.width) continue;
    if (tile.centreY() >= arrow.centreY()) continue;
    if (!best || tile.y + tile.height > best->y + best->height) best = tile;
  }
  return best;
}

// One step of play by taps: the lack suit, a pass on every claim, the rightmost tile the hand lets
// go thrown.
// True when the own seat threw a tile.
bool playStep(DriverSession& client, const DriveTree& tree) {
  for (const auto& n : tree.allNamed("lackButton")) {
    if (!n.touchable) continue;
    client.tap(n);
    client.wait(1.0);
    return false;
  }
  std::optional<DriveNode> pass;
  bool menu = false;
  for (const auto& n : tree.allNamed("actionButton")) {
    if (!testing::shownActionButton(n)) continue;
    menu = true;
    if (testing::actionButtonWord(tree, n) == "qi") pass = n;
  }
  if (menu) {
    if (pass) client.tap(*pass);
    client.wait(0.8);
    return false;
  }
  const auto hand = testing::ownHand(tree);
  if (hand.size() % 3 != 2) {
    client.wait(0.4);
    return false;
  }
  // Raise a tile and tap it again to throw it, from the right: a hand holding its lack suit lets
  // only that suit go.
  for (auto it = hand.rbegin(); it != hand.rend(); ++it) {
    client.tap(*it);
    client.wait(0.2);
    client.tap(*it);
    client.wait(0.05);
    if (testing::ownHand(client.tree()).size() < hand.size()) return true;
  }
  return false;
}

// Plays the hall by taps and looks at the arrow through its bob while it stands on an own
// discard: never below the tile's top, nor over any part of the face picture, which may reach a
// little above the tile's block.
void lookAtTheArrowThroughItsBob(const std::string& hall) {
  DriverSession client({"--skip-launch", "--seed", "3", "--enter-table", hall});
  ASSERT_TRUE(client.untilScene("GameSingleScene", 10)) << client.stderrText();
  ASSERT_TRUE(client.untilKind("BottomPlayerCardsNode", 10));
  int looked = 0;
  for (int step = 0; step < 200 && looked < 8; ++step) {
    if (!playStep(client, client.tree())) continue;
    // Looks through a bob and more (it takes 0.6 s), while the arrow is on the own discard.
    for (int i = 0; i < 25 && looked < 8; ++i) {
      client.wait(0.08);
      const DriveTree tree = client.tree();
      const auto arrow = ownArrow(tree);
      if (!arrow) continue;
      const auto tile = tileUnder(tree, *arrow);
      ASSERT_TRUE(tile) << arrow->describe();
      ++looked;
      EXPECT_GE(arrow->y, tile->y + tile->height - 0.5f)
          << "the arrow " << arrow->describe() << " covers the face of " << tile->describe();
      for (const auto& part : tree.subtree(tile->id)) {
        if (!isFace(part)) continue;
        EXPECT_GE(arrow->y, part.y + part.height - 0.5f)
            << "the arrow " << arrow->describe() << " covers " << part.describe();
      }
    }
  }
  EXPECT_EQ(looked, 8) << "the arrow never stood on an own discard";
}

TEST(TableMarksDriveTest, TheLastDiscardArrowStandsAboveTheOwnTileAtEveryPointOfItsBob) {
  lookAtTheArrowThroughItsBob("103");
}

// The GuiYang tiles' face pictures stand a little higher in their block than the others'.
TEST(TableMarksDriveTest, TheLastDiscardArrowStandsAboveTheWholeGuiYangFace) { lookAtTheArrowThroughItsBob("105"); }

TEST(TableMarksDriveTest, TheRecommendedDiscardBubbleStandsClearOfTheSeatsAroundIt) {
  DriverSession client({"--skip-launch", "--seed", "3", "--enter-table", "103"});
  ASSERT_TRUE(client.untilScene("GameSingleScene", 10)) << client.stderrText();
  ASSERT_TRUE(client.untilKind("BottomPlayerCardsNode", 10));
  std::optional<DriveTree> seen;
  for (int step = 0; step < 200 && !seen; ++step) {
    const DriveTree tree = client.tree();
    const auto bubble = tree.byType("SeatRecommendDiscardNode");
    if (bubble && tree.byKind("RightPairNode")) {
      seen = tree;
      break;
    }
    playStep(client, tree);
  }
  ASSERT_TRUE(seen) << "the bubble never showed";
  const auto bubble = *seen->byType("SeatRecommendDiscardNode");
  // It is a whole bubble on the screen, and what it shows can be tapped.
  EXPECT_GE(bubble.x, 0);
  EXPECT_LE(bubble.x + bubble.width, 1138);
  std::vector<DriveNode> around;
  for (const char* kind : {"RightPairNode", "RightHandCardsNode", "BottomHandCardsNode", "BottomOutCardsNode",
                           "GameHeadNode", "GameTableMenuItem"}) {
    for (const auto& n : seen->allOfKind(kind)) around.push_back(n);
  }
  // Every tile of the own discards and of the right seat, wherever its group's box ends.
  for (const char* group : {"BottomOutCardsNode", "RightHandCardsNode", "RightPairListNode"}) {
    for (const auto& g : seen->allOfKind(group)) {
      for (const auto& n : seen->subtree(g.id)) {
        if (DriveTree::isKind(n.type, "CardNode")) around.push_back(n);
      }
    }
  }
  ASSERT_GT(around.size(), 20u);
  for (const auto& n : around)
    EXPECT_FALSE(bubble.sharesAreaWith(n, 1)) << bubble.describe() << " lies over " << n.describe();
}

}  // namespace
}  // namespace mj
