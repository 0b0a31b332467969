// The waits list and an offered claim row at once, in the real client played by taps: at a
// four-seat table the row stops left of the right-hand player's head, which brings it over the
// waits list's place under the middle; the list then stands clear of every button of the row,
// whole on the screen, so neither hides the other.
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

bool showsWaitMark(const DriveTree& tree, const DriveNode& tile) {
  for (const auto& part : tree.subtree(tile.id))
    if (part.image == "majiang_icon_ting.png") return true;
  return false;
}

struct Moment {
  DriveTree tree;
  std::vector<DriveNode> buttons;
};

// Plays the own seat by taps (claims taken as peng, gang, chow, else passed; the rightmost tile
// let go) and, whenever the claim row shows, touches the hand where the waits list answers (a
// tile marked as leading to a ready hand, or a waiting hand): the first moment the list shows
// beside the row.
std::optional<Moment> playUntilTheWaitsShowBesideTheRow(DriverSession& client) {
  for (int turn = 0; turn < 500; ++turn) {
    const DriveTree tree = client.tree();
    if (testing::handEnded(tree)) return std::nullopt;
    bool lack = false;
    for (const auto& n : tree.allNamed("lackButton")) {
      if (!n.touchable) continue;
      client.tap(n);
      lack = true;
      break;
    }
    if (lack) {
      client.wait(1.0);
      continue;
    }
    std::vector<DriveNode> menu;
    for (const auto& n : tree.allNamed("actionButton"))
      if (n.touchable) menu.push_back(n);
    const auto hand = testing::ownHand(tree);
    if (!menu.empty()) {
      std::optional<DriveNode> probe;
      for (const auto& tile : hand)
        if (!probe && showsWaitMark(tree, tile)) probe = tile;
      if (!probe && hand.size() % 3 == 1 && !hand.empty()) probe = hand.front();
      if (probe) {
        client.tap(*probe);
        client.wait(0.3);
        DriveTree shown = client.tree();
        if (shown.byName("tingFrame")) {
          std::vector<DriveNode> buttons;
          for (const auto& n : shown.allNamed("actionButton"))
            if (n.touchable) buttons.push_back(n);
          return Moment{std::move(shown), std::move(buttons)};
        }
      }
      std::optional<DriveNode> pick;
      for (const char* want : {"peng", "gang", "chi", "qi"}) {
        for (const auto& button : menu)
          if (!pick && testing::actionButtonWord(tree, button) == want) pick = button;
      }
      client.tap(pick ? *pick : menu.back());
      client.wait(0.5);
      for (const auto& n : client.tree().allNamed("pairTiles")) {
        if (!n.touchable) continue;
        client.tap(n);
        break;
      }
      client.wait(1.0);
      continue;
    }
    if (hand.size() % 3 == 2) {
      for (auto it = hand.rbegin(); it != hand.rend(); ++it) {
        client.tap(*it);
        client.wait(0.2);
        client.tap(*it);
        client.wait(1.2);
        if (testing::ownHand(client.tree()).size() != hand.size()) break;
      }
      continue;
    }
    client.wait(0.5);
  }
  return std::nullopt;
}

TEST(WaitsListClaimRowDrive, TheWaitsListStandsClearOfTheOfferedRow) {
  // A four-seat GuoBiao hand whose own turn offers the ready declaration with the waits of the
  // tile picked.
  DriverSession client({"--skip-launch", "--seed", "3", "--enter-table", "102"});
  ASSERT_TRUE(client.untilScene("GameSingleScene", 10)) << client.stderrText();
  ASSERT_TRUE(client.untilKind("BottomPlayerCardsNode", 10));
  const auto moment = playUntilTheWaitsShowBesideTheRow(client);
  ASSERT_TRUE(moment) << "the waits never showed beside an offered row";
  const auto frame = moment->tree.byName("tingFrame");
  ASSERT_TRUE(frame);
  ASSERT_FALSE(moment->buttons.empty());
  // The row reaches the list's place under the middle (centred, 130 below the middle): the
  // moment shows what it is meant to show.
  DriveNode atHome = *frame;
  atHome.x = 569 - frame->width / 2;
  atHome.y = 190 - frame->height / 2;
  bool rowReachesHome = false;
  for (const auto& button : moment->buttons) rowReachesHome = rowReachesHome || button.sharesAreaWith(atHome);
  EXPECT_TRUE(rowReachesHome) << "the row " << moment->buttons.front().describe() << " does not reach "
                              << atHome.describe();

  EXPECT_GE(frame->x, 0) << frame->describe();
  EXPECT_LE(frame->x + frame->width, 1138) << frame->describe();
  EXPECT_GE(frame->y, 0) << frame->describe();
  EXPECT_LE(frame->y + frame->height, 640) << frame->describe();
  std::vector<DriveNode> listParts{*frame};
  for (const auto& item : moment->tree.allNamed("tingItem")) listParts.push_back(item);
  ASSERT_GE(listParts.size(), 2u) << "at least one waiting tile";
  for (const auto& button : moment->buttons) {
    for (const auto& part : listParts)
      EXPECT_FALSE(button.sharesAreaWith(part)) << testing::actionButtonWord(moment->tree, button) << " "
                                                << button.describe() << " lies over " << part.describe();
  }
  EXPECT_EQ(client.quit(), 0);
}

}  // namespace
}  // namespace mj
