// The void-suit hint at an offline RaVarav table, in the real client (`mahjong --headless
// --drive`): the own seat played by taps, every look noting whether the hint about void-suit tiles
// is open. It shows while the player holds such tiles and may discard, at most twice a hand and
// six times in all for a new player, offline and online.
#include <gtest/gtest.h>

#include <string>

#include "../../../fakeserver/ServiceDrive.h"
#include "../../../road/RoadSteps.h"
#include "app/network/MessageSchemas.h"
#include "fakes/LoopbackGame.h"
#include "support/DriverSession.h"
#include "support/HandByTaps.h"

namespace mj::testing {
namespace {

constexpr const char* kLackHint = "缺门牌";

bool lackHintShown(const DriveTree& tree) {
  for (const auto& n : tree.nodes()) {
    if (n.text && n.text->find(kLackHint) != std::string::npos && n.text->find("查花猪") != std::string::npos) return true;
  }
  return false;
}

struct HintLooks {
  int showings = 0;  // times the hint opened (absent in one look, present in the next)
  int looks = 0;
  int discards = 0;
  bool ended = false;
};

// Plays the own seat as HandByTaps does (lack suit picked, claims taken, the rightmost tile the
// hand lets go discarded), counting the hint's showings.
HintLooks playCountingTheHint(DriverSession& client) {
  HintLooks seen;
  bool wasShown = false;
  for (int turn = 0; turn < 2000; ++turn) {
    const DriveTree tree = client.tree();
    ++seen.looks;
    const bool shown = lackHintShown(tree);
    if (shown && !wasShown) ++seen.showings;
    wasShown = shown;
    if (!endAlert(tree).empty()) {
      seen.ended = true;
      break;
    }
    bool acted = false;
    for (const auto& n : tree.allNamed("lackButton")) {
      if (n.touchable && !acted) acted = client.tap(n);
    }
    if (acted) {
      client.wait(0.5);
      continue;
    }
    std::optional<DriveNode> pick;
    for (const auto& n : tree.allNamed("actionButton")) {
      if (!shownActionButton(n)) continue;
      const std::string word = actionButtonWord(tree, n);
      if (!pick || word == "hu") pick = n;
    }
    if (pick) {
      client.tap(*pick);
      client.wait(0.5);
      for (const auto& n : client.tree().allNamed("pairTiles")) {
        if (n.touchable) {
          client.tap(n);
          break;
        }
      }
      client.wait(0.5);
      continue;
    }
    const auto hand = ownHand(tree);
    if (hand.size() % 3 == 2) {
      for (auto it = hand.rbegin(); it != hand.rend(); ++it) {
        client.tap(*it);
        client.wait(0.2);
        client.tap(*it);
        client.wait(0.6);
        if (ownHand(client.tree()).size() != hand.size()) {
          ++seen.discards;
          break;
        }
      }
      continue;
    }
    client.wait(0.3);
  }
  return seen;
}

TEST(LackHintDriveTest, ShowsAtMostTwiceAHand) {
  DriverSession client({"--skip-launch", "--seed", "7", "--enter-table", "103"});
  ASSERT_TRUE(client.untilType("BottomPlayerCardsNode", 10)) << client.stderrText();
  const HintLooks seen = playCountingTheHint(client);
  ASSERT_TRUE(seen.ended) << seen.looks << " looks, " << seen.discards << " discards";
  EXPECT_GE(seen.showings, 1) << "a new player holding void-suit tiles is told of them";
  EXPECT_LE(seen.showings, 2);
  client.quit();
}

// Hand after hand (the settlement's "继续游戏"), six showings in all for a new player.
TEST(LackHintDriveTest, ShowsSixTimesInAllOverTheHands) {
  DriverSession client({"--skip-launch", "--seed", "11", "--enter-table", "103"});
  ASSERT_TRUE(client.untilType("BottomPlayerCardsNode", 10)) << client.stderrText();
  int total = 0;
  for (int hand = 0; hand < 5; ++hand) {
    const HintLooks seen = playCountingTheHint(client);
    ASSERT_TRUE(seen.ended) << "hand " << hand << "\n" << touchables(client.tree());
    EXPECT_LE(seen.showings, 2) << "hand " << hand;
    total += seen.showings;
    if (hand == 4) break;
    bool next = false;
    for (int i = 0; i < 40 && !next; ++i) {
      client.wait(0.5);
      // The settlement's way on, a lower room when the beans fall short, the table's start.
      for (const char* way : {"继续游戏", "去低倍场", "开   始"}) {
        const DriveTree tree = client.tree();
        const auto button = tree.byText(way);
        if (!button) continue;
        for (auto up = std::optional<DriveNode>(*button); up; up = tree.byId(up->parent)) {
          if (up->touchable) {
            client.tap(*up);
            break;
          }
        }
        client.wait(1.0);
        break;
      }
      next = ownHand(client.tree()).size() >= 13 && !handEnded(client.tree());
    }
    ASSERT_TRUE(next) << "hand " << hand;
    client.wait(3.0);
  }
  EXPECT_EQ(total, 6);
  client.quit();
}

TEST(LackHintDriveTest, OnlineShowsAtMostTwiceAHand) {
  static const auto schemas = MessageSchemas::loadShipped();
  fakes::LoopbackGame service(schemas->schema(), service::pastTheTutorial());
  DriverSession client({"--skip-launch", "--seed", "7", "--server", service.address()});
  ASSERT_NO_FATAL_FAILURE(quickStartOnlineTable(client, "hall_203"));
  ASSERT_TRUE(client.untilType("BottomPlayerCardsNode", 10)) << client.stderrText();
  const HintLooks seen = playCountingTheHint(client);
  ASSERT_TRUE(seen.ended) << seen.looks << " looks, " << seen.discards << " discards";
  EXPECT_GE(seen.showings, 1) << "a new player holding void-suit tiles is told of them";
  EXPECT_LE(seen.showings, 2);
  client.quit();
}

}  // namespace
}  // namespace mj::testing
