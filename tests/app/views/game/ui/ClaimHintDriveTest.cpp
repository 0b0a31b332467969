// The claim hints a new player gets at an offline GuoBiao table ("点击吃即可吃牌", shown when the
// left player's discard can be chowed), in the real client (`mahjong --headless --drive`), the
// own seat played by taps: once the player has made the claim the hint teaches, it is gone by
// the next look, not left standing over the table through its minimum time.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/DriverSession.h"
#include "support/HandByTaps.h"
#include "support/ScreenshotFolder.h"

namespace mj::claim_hint_drive_test {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;

// The hint's bubble shows a text holding `word`, open or folded to its tip.
bool hintShows(const DriveTree& tree, const std::string& word) {
  const auto hint = tree.byType("GameToastNode");
  if (!hint) return false;
  for (const auto& n : tree.subtree(hint->id))
    if (n.text && n.text->find(word) != std::string::npos) return true;
  return false;
}

std::optional<DriveNode> buttonOf(const DriveTree& tree, const std::string& word) {
  for (const auto& n : tree.allNamed("actionButton"))
    if (testing::shownActionButton(n) && testing::actionButtonWord(tree, n) == word) return n;
  return std::nullopt;
}

TEST(ClaimHintDrive, TheChowHintGoesOnceThePlayerHasChowed) {
  // The deal of seed 3 offers the player a chow of the left player's discard early in the hand.
  DriverSession client({"--skip-launch", "--seed", "3", "--enter-table", "102"});
  ASSERT_TRUE(client.untilScene("GameSingleScene", 10)) << client.stderrText();
  ASSERT_TRUE(client.untilKind("BottomPlayerCardsNode", 10));
  const auto folder = testing::screenshotFolder(client.folder());
  for (int menu = 0; menu < 40; ++menu) {
    const std::optional<DriveTree> shown = testing::playUntilActionMenu(client);
    ASSERT_TRUE(shown) << "the hand ended before the player could chow with the hint up\n" << client.stderrText();
    const auto chow = buttonOf(*shown, "chi");
    if (!chow || !hintShows(*shown, "吃牌")) {
      // Another claim, or the hint already used up: pass and play on.
      const auto pass = buttonOf(*shown, "qi");
      ASSERT_TRUE(pass) << "a claim always offers to pass";
      ASSERT_TRUE(client.tap(*pass));
      client.wait(0.5);
      continue;
    }
    client.screenshot(folder / "claim_hint_offered.png");
    ASSERT_TRUE(client.tap(*chow));
    client.wait(0.3);
    for (const auto& n : client.findAllNamed("pairTiles")) {
      if (!n.touchable) continue;
      client.tap(n);
      break;
    }
    client.wait(0.5);
    const DriveTree after = client.tree();
    client.screenshot(folder / "claim_hint_after_chow.png");
    // The chow went through: the player now discards from a hand of 3n + 2 tiles.
    ASSERT_EQ(testing::ownHand(after).size() % 3, 2u) << "the chow was not made";
    EXPECT_FALSE(hintShows(after, "吃牌")) << "the chow hint still stands after the chow";
    return;
  }
  FAIL() << "no chow offered with its hint up";
}

}  // namespace
}  // namespace mj::claim_hint_drive_test
