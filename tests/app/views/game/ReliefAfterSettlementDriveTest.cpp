// A new player at the offline blood-battle table whose beans run out as a hand ends: the day's
// bean relief must not open under the hand's result and settlement (which would stand over it
// while its automatic choice ran down unseen and picked a gift box for the player). It opens
// once the settlement's "继续游戏" closed it, with its countdown whole, and a box is opened by a
// tap at the place where it is drawn.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/DriverSession.h"
#include "support/HandByTaps.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;

// The seconds the relief's automatic button still shows ("自动选择(9)"), or nothing.
std::optional<int> autoSecondsShown(const DriveTree& tree) {
  static const std::string prefix = "自动选择(";
  for (const auto& n : tree.nodes()) {
    if (n.text && n.text->rfind(prefix, 0) == 0) return std::stoi(n.text->substr(prefix.size()));
  }
  return std::nullopt;
}

TEST(ReliefAfterSettlementDriveTest, TheReliefOfABrokeHandWaitsForTheSettlementAndItsBoxTakesATap) {
  DriverSession client({"--skip-launch", "--enter-table", "106"});
  ASSERT_TRUE(client.untilType("BottomPlayerCardsNode", 10)) << client.stderrText();
  bool reached = false;
  for (int hand = 0; hand < 8 && !reached; ++hand) {
    const auto played = testing::playHandLooking(
        client, [](const DriveTree&, testing::LookMoment) {}, 2000, testing::LookMoments::BeforeMoves);
    ASSERT_TRUE(played.ended) << "hand " << hand;
    // The result, then the settlement: no relief beneath them.
    int coveredLooks = 0;
    for (int step = 0; step < 12; ++step) {
      ASSERT_TRUE(client.wait(0.5));
      const DriveTree tree = client.tree();
      const bool handEnd = !testing::endAlert(tree).empty() || tree.byKind("SettleLayer");
      coveredLooks += handEnd && tree.byType("ReliefAlertLayer") ? 1 : 0;
    }
    EXPECT_EQ(coveredLooks, 0) << "hand " << hand << ": the relief opened under the hand's result or settlement";
    const auto next = client.findByText("继续游戏");
    ASSERT_TRUE(next) << "hand " << hand << ": " << testing::shownTexts(client.tree());
    ASSERT_TRUE(client.tap(*next));
    // The settlement goes; the relief, when the beans ran out in the hall's lowest room, follows.
    std::optional<int> firstSeconds;
    for (int step = 0; step < 15 && !firstSeconds; ++step) {
      ASSERT_TRUE(client.wait(0.1));
      const DriveTree tree = client.tree();
      if (tree.byType("ReliefAlertLayer") && !tree.byKind("SettleLayer")) firstSeconds = autoSecondsShown(tree);
    }
    if (firstSeconds) {
      reached = true;
      // Its automatic choice starts when it is seen, not while it stood hidden.
      EXPECT_GE(*firstSeconds, 8) << "the relief's countdown ran while the settlement covered it";
      client.wait(0.8);  // the dialog's entry
      const DriveTree tree = client.tree();
      const auto dialog = tree.byType("ReliefAlertLayer");
      ASSERT_TRUE(dialog);
      std::optional<DriveNode> box;
      for (const auto& n : tree.subtree(dialog->id)) {
        if (n.image && n.image->find("package_public_icon_gift_1") != std::string::npos) box = n;
      }
      ASSERT_TRUE(box) << testing::shownTexts(tree);
      ASSERT_TRUE(client.tapAt(box->centreX(), box->centreY()));
      client.wait(1.0);
      const DriveTree opened = client.tree();
      EXPECT_TRUE(testing::touchableWithText(opened, "马上打牌"))
          << "the box opened by the tap: " << testing::shownTexts(opened);
      int boxesLeft = 0;
      if (const auto shown = opened.byType("ReliefAlertLayer")) {
        for (const auto& n : opened.subtree(shown->id)) {
          boxesLeft += n.image && n.image->find("package_public_icon_gift_1") != std::string::npos ? 1 : 0;
        }
      }
      EXPECT_EQ(boxesLeft, 0) << "the boxes give way to the awards";
      break;
    }
    // Not broke yet: the next hand, by the way the table offers it.
    if (auto down = client.findByText("去低倍场")) {
      client.tap(*down);
      client.wait(3.0);
    }
    if (auto start = client.findByText("马上打牌")) {
      client.tap(*start);
      client.wait(1.0);
    }
    if (auto begin = client.findByName("beginBtn"); begin && begin->touchable) {
      client.tap(*begin);
      client.wait(1.0);
    }
    if (auto start = client.findByText("马上打牌")) {
      client.tap(*start);
      client.wait(1.0);
    }
    ASSERT_TRUE(client.untilType("BottomPlayerCardsNode", 10))
        << "hand " << hand << ": " << testing::shownTexts(client.tree());
  }
  EXPECT_TRUE(reached) << "no hand ended with the beans run out";
  client.quit();
}

}  // namespace
}  // namespace mj
