// The computer players' balances on their heads at an offline blood-battle table, through the real
// client from the start-up: each hand starts with every robot topped up to the room's bean value
// (when below it) and charged the table fee, and the heads keep showing that figure after the
// deal, in the first hand and in the hand that "继续游戏" starts at once after the settlement.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/road/RoadSteps.h"
#include "app/views/game/TableDriveSteps.h"
#include "support/DriverSession.h"
#include "support/HandByTaps.h"
#include "support/PlayerStoreFile.h"

namespace mj {
namespace {

using testing::DriverSession;
using testing::DriveTree;

// The figure each robot head shows, by the head's place on the screen ("x,y"); the own head (the
// lowest one) is left out.
std::map<std::string, std::string> robotHeadFigures(const DriveTree& tree) {
  std::map<std::string, std::string> figures;
  const auto heads = tree.allOfType("GameHeadNode");
  float lowest = 1e9f;
  for (const auto& head : heads) lowest = std::min(lowest, head.y);
  for (const auto& head : heads) {
    if (head.y == lowest || head.width <= 0) continue;
    figures[std::to_string(static_cast<int>(head.x)) + "," + std::to_string(static_cast<int>(head.y))] =
        testing::headBalanceDigits(tree, head.id);
  }
  return figures;
}

// Over `seconds` from the deal, every robot head shows the figure `expected` gives for its place;
// fails at the first look that shows another figure.
void expectHeadsHold(DriverSession& client, const std::map<std::string, std::string>& expected, double seconds,
                     const std::string& hand) {
  for (double t = 0; t < seconds; t += 0.5) {
    const auto figures = robotHeadFigures(client.tree());
    ASSERT_EQ(figures.size(), 3u) << hand << ": three robot heads";
    for (const auto& [where, figure] : figures) {
      ASSERT_TRUE(expected.count(where)) << hand << ": a robot head moved to " << where;
      ASSERT_EQ(figure, expected.at(where)) << hand << ", " << t << " s after the deal: the robot head at " << where;
    }
    client.wait(0.5);
  }
}

// A player with the offline gift taken and 30000 beans: enough to stay in the beginners' room
// (1000 to 50000) after a lost hand, so "继续游戏" deals the next hand at once.
void wellOffPlayer(const std::filesystem::path& writable) { testing::writeOfflinePlayer(writable, 30000); }

// From the start-up through the home screen and the room list into the beginners' room of the
// blood battle (robots topped up to 10000 beans, fee 200), plays the first hand of a seed and taps
// "继续游戏"; true when the next hand was dealt (a player left short of the room's stake is offered
// a recharge instead, and the seed proves nothing).
bool playsTwoHands(int seed) {
  DriverSession client({"--seed", std::to_string(seed)}, wellOffPlayer);
  EXPECT_TRUE(client.untilScene("LoginScene", 5)) << client.stderrText();
  testing::enterOfflineRoom(client, "103", "初级场");
  if (::testing::Test::HasFatalFailure()) return false;
  EXPECT_TRUE(client.untilKind("BottomPlayerCardsNode", 10));
  EXPECT_TRUE(client.until([&] { return testing::ownHandDealt(client.tree()); }, 10));
  // New robots: the room's bean value less the fee.
  const std::map<std::string, std::string> firstDeal = robotHeadFigures(client.tree());
  for (const auto& [where, figure] : firstDeal)
    EXPECT_EQ(figure, "9800") << "the first hand: the robot head at " << where;
  // Before the void suits are chosen nothing can be paid.
  expectHeadsHold(client, firstDeal, 2.0, "the first hand");

  EXPECT_TRUE(testing::playHandByTaps(client).ended) << client.stderrText();
  std::optional<testing::DriveNode> next;
  for (int look = 0; look < 40 && !next; ++look) {
    client.wait(0.5);
    next = client.tree().byText("继续游戏");
  }
  EXPECT_TRUE(next) << "the settlement offers the next hand";
  if (!next) return false;
  // The balances the hand left, on the heads beside the settlement: the next hand tops each up to
  // 10000 when below it and takes the fee of 200.
  std::map<std::string, std::string> secondDeal;
  for (const auto& [where, figure] : robotHeadFigures(client.tree())) {
    const std::int64_t left = figure.empty() ? 0 : std::stoll(figure);
    secondDeal[where] = std::to_string(std::max<std::int64_t>(left, 10000) - 200);
  }
  client.tap(*next);
  if (!client.until([&] { return testing::ownHandDealt(client.tree()); }, 10)) return false;
  expectHeadsHold(client, secondDeal, 4.0, "the second hand");
  return true;
}

TEST(RobotHeadBalanceDrive, EveryHandStartsWithTheRobotsAtTheRoomsBeanValueLessTheFee) {
  bool twoHands = false;
  for (int seed = 1; seed <= 4 && !twoHands && !HasFailure(); ++seed) {
    SCOPED_TRACE(seed);
    twoHands = playsTwoHands(seed);
  }
  EXPECT_TRUE(twoHands) << "no seed left the player the stake for a second hand";
}

}  // namespace
}  // namespace mj
