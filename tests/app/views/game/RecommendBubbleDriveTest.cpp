// The recommended-discard bubble, as a new player meets it on the road from the start-up to an
// offline table: it advises the turn the player is on, so it goes as the player's discard leaves
// the hand (not when the throw has landed and the table refreshes), and it comes back with the
// player's next turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "../../road/RoadSteps.h"
#include "support/DriverSession.h"
#include "support/HandByTaps.h"

namespace mj::recommend_bubble_drive_test {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;

constexpr double kFrame = 1.0 / 60.0;

// From the start-up, offline, through the home screen and the room list into the lowest room of
// the XueLiu hall.
void toOfflineTable(DriverSession& client) {
  ASSERT_TRUE(client.untilScene("LoginScene", 5)) << client.stderrText();
  ASSERT_NO_FATAL_FAILURE(testing::enterOfflineRoom(client, "103"));
  ASSERT_TRUE(client.untilKind("BottomPlayerCardsNode", 10));
}

bool bubbleShows(const DriveTree& tree) { return tree.byType("SeatRecommendDiscardNode").has_value(); }

// One step of the own seat that is not a discard: the lack pick, or a pass on a claim. True when
// it took the step.
bool stepOtherThanDiscard(DriverSession& client, const DriveTree& tree) {
  for (const auto& n : tree.allNamed("lackButton")) {
    if (!n.touchable) continue;
    client.tap(n);
    client.wait(1.0);
    return true;
  }
  bool menu = false;
  std::optional<DriveNode> pass;
  for (const auto& n : tree.allNamed("actionButton")) {
    if (!testing::shownActionButton(n)) continue;
    menu = true;
    if (testing::actionButtonWord(tree, n) == "qi") pass = n;
  }
  if (!menu) return false;
  if (pass) client.tap(*pass);
  client.wait(0.8);
  return true;
}

// Throws a tile of the own hand by two taps (from the right: a hand holding its lack suit lets
// only that suit go); the hand's size after the throw, or nothing when no tile went.
std::optional<std::size_t> throwATile(DriverSession& client, const std::vector<DriveNode>& hand) {
  for (auto it = hand.rbegin(); it != hand.rend(); ++it) {
    client.tap(*it);
    client.wait(0.2);
    client.tap(*it);
    client.wait(kFrame);
    const std::size_t now = testing::ownHand(client.tree()).size();
    if (now < hand.size()) return now;
  }
  return std::nullopt;
}

TEST(RecommendBubbleDrive, TheBubbleGoesWithTheDiscardItAdvisedAndComesBackOnTheNextTurn) {
  DriverSession client({"--seed", "3"});
  ASSERT_NO_FATAL_FAILURE(toOfflineTable(client));
  int thrownWithBubble = 0;
  bool cameBack = false;
  for (int look = 0; look < 400 && !cameBack; ++look) {
    const DriveTree tree = client.tree();
    ASSERT_FALSE(testing::handEnded(tree)) << "the hand ended before the bubble advised two turns";
    if (stepOtherThanDiscard(client, tree)) continue;
    const auto hand = testing::ownHand(tree);
    if (hand.size() % 3 != 2) {
      client.wait(0.3);
      continue;
    }
    if (!bubbleShows(tree)) {
      // The turn is the player's, and the advice comes with it (after the draw lands).
      client.wait(0.3);
      continue;
    }
    if (thrownWithBubble > 0) {
      cameBack = true;
      break;
    }
    const auto left = throwATile(client, hand);
    ASSERT_TRUE(left) << "no tile of the hand could be thrown";
    // The frame after the tile left the hand: the advice for the turn is gone.
    const DriveTree after = client.tree();
    EXPECT_FALSE(bubbleShows(after)) << "the bubble still advises a discard after the throw: "
                                     << after.byType("SeatRecommendDiscardNode")->describe();
    // And it stays away while the throw lands and the others play.
    for (int frame = 0; frame < 30; ++frame) {
      client.wait(kFrame);
      const DriveTree later = client.tree();
      if (testing::ownHand(later).size() % 3 == 2) break;
      EXPECT_FALSE(bubbleShows(later)) << "frame " << frame << " after the throw";
    }
    ++thrownWithBubble;
  }
  EXPECT_EQ(thrownWithBubble, 1);
  EXPECT_TRUE(cameBack) << "the bubble did not advise the player's next turn";
}

// The first bubble a new player meets carries a tapping hand over its lower right: the hand
// leaves the caption "推荐出牌" readable (drawn over the hand) and keeps within the bubble's
// bottom, off the own hand's tiles under it.
TEST(RecommendBubbleDrive, TheFirstBubblesTappingHandLeavesTheCaptionAndTheHandFree) {
  DriverSession client({"--seed", "3"});
  ASSERT_NO_FATAL_FAILURE(toOfflineTable(client));
  std::optional<DriveTree> seen;
  for (int look = 0; look < 200 && !seen; ++look) {
    const DriveTree tree = client.tree();
    ASSERT_FALSE(testing::handEnded(tree));
    if (tree.byName("recommendHint")) {
      seen = tree;
      break;
    }
    if (!stepOtherThanDiscard(client, tree)) client.wait(0.3);
  }
  ASSERT_TRUE(seen) << "the first bubble with its tapping hand";
  const auto bubble = seen->byType("SeatRecommendDiscardNode");
  const auto hint = seen->byName("recommendHint");
  const auto caption = seen->byName("recommendCaption");
  ASSERT_TRUE(bubble && hint && caption);
  EXPECT_GE(hint->y, bubble->y - 1) << hint->describe() << " below " << bubble->describe();
  for (const DriveNode& tile : testing::ownHand(*seen))
    EXPECT_FALSE(hint->sharesAreaWith(tile, 1)) << hint->describe() << " on " << tile.describe();
  // Where the hand and the caption meet, the caption's yellow letters are drawn.
  ASSERT_TRUE(hint->sharesAreaWith(*caption, 1)) << "the hand stands over the caption's end";
  ASSERT_TRUE(client.screenshot(client.folder() / "hint.png"));
  auto image = testing::PngImage::load(client.folder() / "hint.png");
  ASSERT_TRUE(image);
  const float left = std::max(hint->x, caption->x),
              right = std::min(hint->x + hint->width, caption->x + caption->width);
  const float bottom = std::max(hint->y, caption->y),
              top = std::min(hint->y + hint->height, caption->y + caption->height);
  int letters = 0;
  for (float x = left; x < right; x += 1)
    for (float y = bottom; y < top; y += 1) {
      const SDL_Color c = image->at(x, y);
      letters += (c.r > 200 && c.g > 170 && c.b < 110) ? 1 : 0;
    }
  EXPECT_GT(letters, 10) << "the caption's yellow letters under the hand, in " << left << ".." << right << " x "
                         << bottom << ".." << top;
}

}  // namespace
}  // namespace mj::recommend_bubble_drive_test
