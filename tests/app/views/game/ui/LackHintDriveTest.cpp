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
    if (n.text && n.text->find(kLackHint) != std::string::npos && n.text->find("查花猪") != std::string::npos)
      return true;
  }
  return false;
}

struct HintLooks {
  int showings = 0;  // times the hint opened (absent in one look, present in the next)
  int looks = 0;
  int discards = 0;
  bool ended = false;
};

// Plays the own seat by taps, counting the hint's showings in the looks before each move (the
// looks with a tile raised are not taken).
HintLooks playCountingTheHint(DriverSession& client) {
  HintLooks seen;
  bool wasShown = false;
  const LookedHand played = playHandLooking(
      client,
      [&](const DriveTree& tree, LookMoment moment) {
        if (moment != LookMoment::BeforeMove) return;
        const bool shown = lackHintShown(tree);
        if (shown && !wasShown) ++seen.showings;
        wasShown = shown;
      },
      2000, LookMoments::BeforeMoves);
  seen.looks = played.looks;
  seen.discards = played.discards;
  seen.ended = played.ended;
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
      const DriveTree tree = client.tree();
      for (const char* way : {"继续游戏", "去低倍场", "开   始"}) {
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
      const DriveTree after = client.tree();
      next = ownHand(after).size() >= 13 && !handEnded(after);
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
