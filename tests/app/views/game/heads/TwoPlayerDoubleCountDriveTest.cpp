// The two-player table's double counts, played to through the real client the way a player goes
// (the home's offline entry, the two-player hall's room): once the opponent has doubled, his
// count "加倍 N 次" hangs under his head clear of the gold strip there, so his gold can still be
// read, and the count itself is on the screen whole.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "../../../road/RoadSteps.h"
#include "support/DriverSession.h"
#include "support/HandByTaps.h"
#include "support/ScreenshotFolder.h"

namespace mj::two_player_double_count_drive_test {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;

constexpr const char* kGoldStripPicture = "public_head_table_gold_bg.png";

// The double count shown in the upper half of the table: the opponent's.
std::optional<DriveNode> opponentsCount(const DriveTree& tree) {
  for (const auto& label : tree.allNamed("doubleLabel")) {
    if (label.width > 0 && label.height > 0 && label.centreY() > 320) return label;
  }
  return std::nullopt;
}

// Plays the own seat by taps, passing every claim, until the opponent's double count shows:
// the screen at that moment, or nothing when the hand ended first.
std::optional<DriveTree> playUntilTheOpponentDoubles(DriverSession& client) {
  for (int look = 0; look < 600; ++look) {
    DriveTree tree = client.tree();
    if (opponentsCount(tree)) return tree;
    if (testing::handEnded(tree)) return std::nullopt;
    if (const auto pass = testing::shownActionButtonWithWord(tree, "qi")) {
      client.tap(*pass);
      client.wait(0.5);
      continue;
    }
    const auto hand = testing::ownHand(tree);
    if (hand.size() % 3 == 2) {
      client.tap(hand.back());
      client.wait(0.2);
      client.tap(hand.back());
      client.wait(0.6);
      continue;
    }
    client.wait(0.3);
  }
  return std::nullopt;
}

TEST(TwoPlayerDoubleCountDrive, TheOpponentsCountHangsUnderHisGoldStrip) {
  // In this deal the opponent doubles on a tile the own seat lets go by passing and discarding
  // its rightmost tile.
  DriverSession client({"--seed", "3"});
  ASSERT_NO_FATAL_FAILURE(testing::enterOfflineRoom(client, "101"));
  ASSERT_TRUE(client.untilKind("BottomPlayerCardsNode", 10)) << client.stderrText();
  const auto tree = playUntilTheOpponentDoubles(client);
  ASSERT_TRUE(tree) << "the hand ended before the opponent doubled";
  client.wait(0.5);
  client.screenshot(testing::screenshotFolder(client.folder()) / "two_player_double_count.png");
  const DriveTree shown = client.tree();
  const auto count = opponentsCount(shown);
  ASSERT_TRUE(count);

  std::optional<DriveNode> head;
  for (const auto& n : shown.allOfType("GameHeadNode")) {
    if (n.centreY() > 320) head = n;
  }
  ASSERT_TRUE(head) << testing::touchables(shown);
  std::optional<DriveNode> strip, gold;
  for (const auto& part : shown.subtree(head->id)) {
    if (part.image && *part.image == kGoldStripPicture) strip = part;
    if (part.type == "Label" && part.text && !part.text->empty() &&
        part.text->find_first_not_of("0123456789") == std::string::npos) {
      gold = part;
    }
  }
  ASSERT_TRUE(strip && gold) << "the opponent's head shows his gold";

  // Every drawn part of the count (its words and digits) keeps off the strip and its amount.
  const auto countNode = shown.ancestorOfType(*count, "SeatDoubleNode");
  ASSERT_TRUE(countNode);
  int parts = 0;
  for (const auto& part : shown.subtree(countNode->id)) {
    if (!part.image || part.width <= 0 || part.height <= 0) continue;
    ++parts;
    EXPECT_FALSE(part.sharesAreaWith(*strip)) << part.describe() << " lies over the gold strip " << strip->describe();
    EXPECT_FALSE(part.sharesAreaWith(*gold)) << part.describe() << " lies over the gold " << gold->describe();
  }
  EXPECT_GE(parts, 3) << "the word 加倍, the count's digit and the word 次";
  // Under the strip, centred on the head, and on the screen.
  EXPECT_LE(count->y + count->height, strip->y);
  EXPECT_NEAR(count->centreX(), head->centreX(), 1.0f);
  EXPECT_GE(count->y, 0.0f);
}

}  // namespace
}  // namespace mj::two_player_double_count_drive_test
