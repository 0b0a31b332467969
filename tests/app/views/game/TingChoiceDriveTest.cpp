// The ting choice at an offline table, entered through the start-up: after "听" only the tiles
// that keep the hand ready may go. Offline the turn's countdown running out plays nothing for
// the player (no trusteeship at a local table): the choice still stands after it, and a bright
// tile goes as the ting declaration, so the table never waits for good.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "../../road/RoadSteps.h"
#include "support/DriverSession.h"
#include "support/HandByTaps.h"

namespace mj::ting_choice_drive_test {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;

// The action button showing that word ("ting", "qi", ...).
std::optional<DriveNode> actionButton(const DriveTree& tree, const std::string& word) {
  for (const auto& n : tree.allNamed("actionButton")) {
    if (testing::shownActionButton(n) && testing::actionButtonWord(tree, n) == word) return n;
  }
  return std::nullopt;
}

TEST(TingChoiceDrive, AfterTheCountdownRunsOutABrightTileStillGoesAsTheTing) {
  DriverSession client({"--seed", "17", "--enter-table", "101"});
  ASSERT_TRUE(client.untilScene("GameSingleScene", 30)) << client.stderrText();
  ASSERT_TRUE(client.untilKind("BottomPlayerCardsNode", 10));
  std::optional<DriveNode> ting;
  for (int menu = 0; menu < 40 && !ting; ++menu) {
    const auto tree = testing::playUntilActionMenu(client);
    ASSERT_TRUE(tree) << "the hand ended before the ting was offered";
    ting = actionButton(*tree, "ting");
    if (ting) break;
    const auto pass = actionButton(*tree, "qi");
    ASSERT_TRUE(pass) << testing::touchables(*tree);
    client.tap(*pass);
    client.wait(0.8);
  }
  ASSERT_TRUE(ting);
  client.tap(*ting);
  client.wait(0.5);
  const auto hand = testing::ownHand(client.tree());
  ASSERT_EQ(hand.size() % 3, 2u);

  // The countdown runs out; offline nothing is played for the player and the hand stays.
  client.wait(20.0);
  EXPECT_EQ(testing::ownHand(client.tree()).size(), hand.size());

  // Tiles that would break the ready hand refuse; a bright one goes.
  int refused = 0;
  bool went = false;
  for (auto it = hand.rbegin(); it != hand.rend() && !went; ++it) {
    client.tap(*it);
    client.wait(0.2);
    client.tap(*it);
    client.wait(1.5);
    went = testing::ownHand(client.tree()).size() < hand.size();
    if (!went) ++refused;
  }
  EXPECT_TRUE(went) << "no tile went after the ting: the table waits for good";
  EXPECT_GT(refused, 0) << "the drawn tile of this deal breaks the ready hand and must refuse";
}

}  // namespace
}  // namespace mj::ting_choice_drive_test
