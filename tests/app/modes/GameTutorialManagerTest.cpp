// The tutorial mode: which halls need a tutorial, the scripted balances and hands of the
// tutorial table, the script's automatic steps and the reset when the table scene is left.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/modes/ModesTestSupport.h"
#include "app/utils/UmengConfig.h"

namespace mj::modestest {
namespace {

// The tutorial is switched on for every test, so a test that wants it off sets the switch itself.
class GameTutorialManagerTest : public ModesTest {
 protected:
  void SetUp() override {
    ModesTest::SetUp();
    switches_[std::string(kConfigTutorialOpen)] = true;
  }
  // The result is dereferenced without a check, so the id must be one from the hall catalogue.
  const HallData& hall(std::int64_t id) { return *halls().getHallWithId(id); }
};

TEST_F(GameTutorialManagerTest, WhichHallsNeedATutorial) {
  switches_[std::string(kConfigTutorialOpen)] = false;
  EXPECT_FALSE(tutorial().doesNeedGameTutorial(hall(204))) << "switched off";
  switches_[std::string(kConfigTutorialOpen)] = true;
  for (std::int64_t id : {201, 202, 205}) EXPECT_FALSE(tutorial().doesNeedGameTutorial(hall(id))) << id;
  // Asking has effects only when the answer is yes. The refusals above have reported nothing,
  // while the yes below sends a report, notes the original hall, makes it the last hall and
  // chooses the tutorial room.
  EXPECT_TRUE(tutorialReports_.empty());

  ASSERT_TRUE(tutorial().doesNeedGameTutorial(hall(204)));
  EXPECT_EQ(tutorialReports_, (std::vector<std::string>{"904|玩家首次进入"}));
  EXPECT_EQ(tutorial().getOriginalHallId(), 204);
  EXPECT_EQ(online().getLateHallId(), 204);
  EXPECT_EQ(tutorial().getRoomData()->roomId, 90499);

  tutorial().addDidTutorialFinishHall(204);
  EXPECT_FALSE(tutorial().doesNeedGameTutorial(hall(204)));
  // Finishing is kept per hall: with 204 done, hall 203 still asks for its tutorial.
  EXPECT_TRUE(tutorial().doesNeedGameTutorial(hall(203)));
  EXPECT_TRUE(tutorial().isDidTutorialFinishHall(204));
  EXPECT_FALSE(tutorial().isDidTutorialFinishHall(904)) << "the online hall is kept, not the tutorial hall";
}

TEST_F(GameTutorialManagerTest, TheTableSeatsTheScriptedBalancesWhateverTheBeans) {
  // With 3 beans the player could not be seated with 5000 from the robot balance, so the 5000
  // below can only be the script's.
  robots().setRobotBean(RobotManager::kSelfRobotId, 3);
  ASSERT_TRUE(tutorial().doesNeedGameTutorial(hall(203)));
  auto players = tutorial().getPlayerDataArr();
  ASSERT_EQ(players.size(), 4u);
  EXPECT_EQ(players[0]->getGold(), 5000);
  EXPECT_EQ(players[1]->getGold(), 6400);
  EXPECT_EQ(players[1]->getUid(), -1006);
  EXPECT_EQ(players[3]->getUid(), -1018);
  EXPECT_EQ(players[3]->getDirection(), 3);
  tutorial().didExitScene(false);

  // A second tutorial in the same run takes its own hall's balances.
  ASSERT_TRUE(tutorial().doesNeedGameTutorial(hall(204)));
  // The same seat had 6400 in the tutorial of hall 203, so the balances of the first tutorial are
  // not carried over.
  EXPECT_EQ(tutorial().getPlayerDataArr()[1]->getGold(), 8000);
  EXPECT_EQ(robots().getBean(), 3) << "no beans are looked at or taken";
  // A hall without scripted balances gives four zeros.
  EXPECT_EQ(tutorial().getPlayerGolds(999), (std::array<std::int64_t, 4>{0, 0, 0, 0}));
}

TEST_F(GameTutorialManagerTest, StartingDealsTheFixedHands) {
  useSettlingTables(4);
  ASSERT_TRUE(tutorial().doesNeedGameTutorial(hall(204)));
  BusRecorder events({EVENT_STOP_GAMEAI, ON_SEAT_START});
  ASSERT_TRUE(tutorial().startGame());
  EXPECT_EQ(events.names().front(), EVENT_STOP_GAMEAI);
  auto seat = tutorial().getSeatData();
  ASSERT_TRUE(seat);
  const auto hands = tutorial().getPlayerInitHandCards();
  ASSERT_TRUE(hands);
  auto own = seat->getPlayerCardsDataWithUid(-1000);
  ASSERT_TRUE(own);
  ASSERT_TRUE(own->getHandCardDataArr());
  std::vector<int> dealt = test::ids(*own->getHandCardDataArr());
  std::vector<int> expected = (*hands)[0];
  // Both hands are sorted because the table may hold the cards in another order than the script.
  // Comparing the full lists still catches a wrong number of equal tiles.
  std::sort(dealt.begin(), dealt.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(dealt, expected);
  EXPECT_EQ(expected.size(), 14u);
  EXPECT_EQ(robots().getBean(), 0) << "no fee";
}

TEST_F(GameTutorialManagerTest, TheScriptPassesOverThePlayersStepsAndEnds) {
  EXPECT_FALSE(tutorial().getTutorialActionConfig()) << "no room, no script";
  ASSERT_TRUE(tutorial().doesNeedGameTutorial(hall(204)));
  ASSERT_TRUE(tutorial().getTutorialActionConfig());
  struct Case {
    std::int64_t asked;
    // A step that plays by itself is returned as it is (2 gives 2), a player's step gives the next
    // automatic one (1 gives 2, 22 gives 23). After 29 none is left, so 30 and 31 give null.
    std::optional<std::int64_t> played;
  } cases[] = {{1, 2}, {2, 2}, {3, 4}, {6, 7}, {22, 23}, {29, 29}, {30, std::nullopt}, {31, std::nullopt}};
  for (const Case& c : cases) {
    const auto* row = tutorial().getTutorialAutoActionInfoById(c.asked);
    EXPECT_EQ(row ? std::optional<std::int64_t>(row->id) : std::nullopt, c.played) << c.asked;
  }
  // The room and its script are there, but no hand was started, so there is no table to act on.
  EXPECT_FALSE(tutorial().autoNextActionTutorial()) << "no table installed";
  ASSERT_TRUE(tutorial().getGameTutorialGuideInfoById(1));
  EXPECT_FALSE(tutorial().getGameTutorialGuideInfoById(11)) << "ten guidance steps";
  tutorial().didExitScene(false);
  // Leaving the scene takes back both the place in the script and the script itself, as before any
  // tutorial was entered.
  EXPECT_EQ(tutorial().getCurrentActionId(), 0);
  EXPECT_FALSE(tutorial().getTutorialActionConfig());
}

}  // namespace
}  // namespace mj::modestest
