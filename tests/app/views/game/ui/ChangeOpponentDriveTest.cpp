// After the own seat has won its way out of a blood-battle hand at the offline table, the hand
// goes on among the others (every action reloads the table) and the start menu offers "换对手"
// two seconds later; tapping it leaves that hand to the others and deals a new one.
#include <gtest/gtest.h>

#include <string>

#include "support/DriverSession.h"
#include "support/HandByTaps.h"

namespace mj {
namespace {

using testing::DriverSession;

TEST(ChangeOpponentDriveTest, AfterWinningOutTheChangeOpponentButtonComesAndDealsANewHand) {
  bool won = false;
  // The first of these seeds gives the own seat a win to claim today.
  for (int seed : {9, 20, 23}) {
    SCOPED_TRACE(seed);
    DriverSession client({"--skip-launch", "--seed", std::to_string(seed), "--enter-table", "106"});
    ASSERT_TRUE(client.untilKind("BottomPlayerCardsNode", 10)) << client.stderrText();
    const auto played = testing::playHandByTaps(client, 500, true);
    if (!played.claimedWin) continue;
    won = true;
    ASSERT_FALSE(played.ended) << "the hand goes on without the own seat";
    ASSERT_TRUE(client.untilText("换对手", 4.0)) << "the change-opponent button shows";
    auto change = client.tree().byName("changeBtn2");
    ASSERT_TRUE(change && change->touchable);
    client.tap(*change);
    // A new hand with new opponents: its deal ends in the lack choice.
    EXPECT_TRUE(client.untilText("缺一门，才能胡，请选择...", 8.0));
    const auto dealt = client.tree();
    EXPECT_FALSE(dealt.byName("changeBtn2"));
    EXPECT_GE(testing::ownHand(dealt).size(), 13u);
    break;
  }
  EXPECT_TRUE(won) << "no seed gave the own seat a win to claim";
}

}  // namespace
}  // namespace mj
