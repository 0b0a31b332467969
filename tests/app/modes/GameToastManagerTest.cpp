// The in-game hints: the game's list by mode, variant and counts, the limits per game and in
// all, the returning player's extra showing, urgency, minimising, and the conditions.

#include <gtest/gtest.h>

#include "app/models/gameToast/GameToastManager.h"
#include "app/models/seat/SeatActionData.h"
#include "app/modes/ModesTestSupport.h"
#include "app/utils/RZTime.h"

namespace mj::modestest {
namespace {

// Every test starts in mode 2 with game type 3, a pair for which hint 1 is listed. The helpers
// read the manager's live list for the current game, so what ids() and entry() give changes as
// hints are shown, used up or reset.
class GameToastManagerTest : public ModesTest {
 protected:
  void SetUp() override {
    ModesTest::SetUp();
    toasts().setModeType(2);
    toasts().setGameType(3);
    // The condition utility is shared by the whole process, so its log outlives a test. Clearing
    // it here lets a later check for a non-empty log speak for that test's own calls.
    GameToastConditionUtil::shared().clearLog();
  }
  GameToastManager& toasts() { return gMgr().getGameToastManager(); }
  std::vector<std::int64_t> ids() {
    std::vector<std::int64_t> out;
    if (const auto* list = toasts().getCurGameAllToastConfig()) {
      for (const auto& e : *list) out.push_back(e.row.id);
    }
    return out;
  }
  // Gives null both when there is no list and when the hint is not on it, which the tests read as
  // "used up" or "not for this game". The pointer leads into the manager's list, so look the entry
  // up again after a call that can change that list.
  const GameToastEntry* entry(std::int64_t id) {
    if (const auto* list = toasts().getCurGameAllToastConfig()) {
      for (const auto& e : *list) {
        if (e.row.id == id) return &e;
      }
    }
    return nullptr;
  }
  // Shows hint `id` once and ends it.
  bool showOnce(std::int64_t id) {
    const auto* e = entry(id);
    // A hint that has left the list counts as not shown, which is what ends a loop that shows it
    // until it is refused.
    if (!e) return false;
    const auto answer = toasts().checkToastEvent(*e);
    // The showing is ended whatever the answer was; a hint still up would make the next try fail
    // as equally urgent. The answer was copied before this, and the entry is not touched
    // afterwards, as ending a showing can take it off the list.
    toasts().toastEventDone();
    return answer.shown;
  }
  // Resets the counts of the game first and then names the new one, so curGameTimes starts at 0
  // while remainTimes carries on from game to game.
  void nextGame(std::int64_t gameId) {
    toasts().resetToastData();
    toasts().setGameId(gameId);
  }
  excel::HintCondition condition(std::int64_t who, std::int64_t id, bool expected,
                                 std::optional<std::int64_t> arg = {}) {
    excel::HintCondition c;
    c.who = who;
    c.conditionId = id;
    c.expected = expected;
    c.argument = arg;
    return c;
  }
  // Seats the player and uid 34 at one table. The card arguments are JSON members without their
  // braces, and an empty action text gives a context with a table but a null actionData.
  GameToastContext tableWith(const std::string& ownCards, const std::string& otherCards, const std::string& action) {
    Value t = test::seatTable("{\"hall\":203,\"room\":20301}", kOwnUid,
                              {{kOwnUid, 0, ownCards}, {std::int64_t{34}, 0, otherCards}});
    auto seat = SeatData::create(t);
    EXPECT_TRUE(seat);
    return {seat, action.empty() ? nullptr : SeatActionData::create(json(action))};
  }
};

TEST_F(GameToastManagerTest, TheListHoldsTheHintsOfTheModeAndVariantByUrgency) {
  toasts().setGameId(1);
  std::vector<std::int64_t> firstFour;
  for (std::int64_t id : ids()) {
    if (id >= 1 && id <= 4) firstFour.push_back(id);
  }
  // Ids 1 to 4 are picked out of the full list without sorting, so the order compared here is the
  // list's own: a lower seq stands earlier.
  EXPECT_EQ(firstFour, (std::vector<std::int64_t>{3, 2, 4, 1})) << "by seq";
  EXPECT_EQ(entry(1)->remainTimes, 6);
  EXPECT_EQ(getValue(kToastIdLimitTimes)["1"]["remainTimes"], Value(6));
  const auto* list = toasts().getCurGameAllToastConfig();
  for (std::size_t i = 1; i < list->size(); ++i) EXPECT_LE((*list)[i - 1].row.seq, (*list)[i].row.seq);
  for (std::int64_t mode : {1, 9}) {
    toasts().setModeType(mode);
    // The mode is set before the new game, because the list made for that game is the one filtered
    // by it.
    nextGame(mode);
    EXPECT_EQ(entry(1) != nullptr, mode == 1) << "hint 1 is for modes 1 and 2";
  }
  // Mode 1 has just been seen to list hint 1, so in this game the game type alone takes it away.
  toasts().setModeType(1);
  toasts().setGameType(5);
  nextGame(3);
  EXPECT_EQ(entry(1), nullptr) << "nor for GuiYang";
}

TEST_F(GameToastManagerTest, AHintShowsTwiceAGameAndSixTimesInAll) {
  int shown = 0;
  for (std::int64_t game = 1; game <= 5; ++game) {
    nextGame(game);
    while (showOnce(1)) ++shown;
    // Two showings a game give 2, 4 and 6. Games 4 and 5 add nothing, since the total of 6 is used
    // up: min(8, 6) and min(10, 6) are both 6.
    EXPECT_EQ(shown, std::min<int>(static_cast<int>(game) * 2, 6)) << game;
  }
  nextGame(6);
  EXPECT_EQ(entry(1), nullptr) << "used up";
  EXPECT_EQ(getValue(kToastIdLimitTimes)["1"]["remainTimes"], Value(0));
}

TEST_F(GameToastManagerTest, AReturningPlayerGetsOneMoreShowingOncePerRun) {
  // Stores hint 1 as used up, so that any showing below must come from the return of the player.
  setValue(kToastIdLimitTimes, json(R"({"1":{"remainTimes":0,"curGameTimes":0}})"));
  lastLogout_ = kNow - 15 * 86400;
  nextGame(10);
  ASSERT_TRUE(entry(1));
  EXPECT_EQ(entry(1)->remainTimes, 1);
  EXPECT_TRUE(showOnce(1));
  // The extra showing has been spent, and a further game in the same run does not grant another
  // although the last logout is still 15 days back.
  nextGame(11);
  EXPECT_EQ(entry(1), nullptr);

  // Clearing the manager stands for a new run, in which the extra showing could be granted again.
  // The new manager needs its mode and game type before the game id is set, as in SetUp.
  gMgr().clearManager(ManagerPath::kGameToastManager);
  toasts().setModeType(2);
  toasts().setGameType(3);
  // Exactly 14 days is the boundary and is not enough; the 15 days above are.
  lastLogout_ = kNow - 14 * 86400;
  toasts().setGameId(12);
  EXPECT_EQ(entry(1), nullptr) << "14 days away is not a return";
}

TEST_F(GameToastManagerTest, AMoreUrgentHintReplacesTheShownOne) {
  toasts().setGameId(1);
  ASSERT_TRUE(toasts().checkToastEvent(*entry(1)).shown);  // seq 5
  EXPECT_FALSE(toasts().checkToastEvent(*entry(1)).shown) << "equally urgent: refused";
  EXPECT_EQ(entry(1)->remainTimes, 5) << "a refusal changes no count";
  // Hint 2 takes over without a toastEventDone() in between: its seq 3 is below the 5 of the hint
  // on show. The refused seq 4 afterwards is not below 3, and its count stays as it was.
  ASSERT_TRUE(toasts().checkToastEvent(*entry(2)).shown);  // seq 3
  EXPECT_EQ(toasts().getCurToastConfig()->row.id, 2);
  EXPECT_FALSE(toasts().checkToastEvent(*entry(4)).shown);  // seq 4
  EXPECT_EQ(entry(4)->remainTimes, 2);
  toasts().toastEventDone();
  EXPECT_EQ(toasts().getCurToastConfig(), nullptr);
  EXPECT_EQ(entry(2), nullptr) << "its one showing of the game is done";
}

TEST_F(GameToastManagerTest, MinimisingThreeTimesMakesHintsStartSmall) {
  toasts().setGameId(1);
  for (int i = 0; i < 3; ++i) {
    const auto answer = toasts().checkToastEvent(*entry(1));
    EXPECT_FALSE(answer.small) << i;
    toasts().toastEventDone();
    toasts().countToastMinTimes();
    // Each round gets a game of its own; in a single game the limit of two showings would refuse
    // the third round.
    nextGame(100 + i);
  }
  EXPECT_TRUE(getValue(kToastNeedMin).truthy());
  // Three full showings have taken the count from 6 to 3. The small one below leaves it at 3, and
  // the full one after setToastNeedMin(false) brings it to 2.
  const std::int64_t before = entry(1)->remainTimes;
  auto answer = toasts().checkToastEvent(*entry(1));
  EXPECT_TRUE(answer.shown);
  EXPECT_TRUE(answer.small);
  EXPECT_EQ(entry(1)->remainTimes, before) << "a small tip is not counted";
  toasts().toastEventDone();
  toasts().setToastNeedMin(false);
  answer = toasts().checkToastEvent(*entry(1));
  EXPECT_FALSE(answer.small);
  EXPECT_EQ(entry(1)->remainTimes, before - 1);

  toasts().didLogin();
  EXPECT_EQ(getValue(kCountToastMinTimes), Value(3)) << "the same day";
  // Moves the device clock on by one day and resets RZTime before logging in again, so that the
  // login falls on a later day than the one before.
  env_->deviceNow += 86400;
  RZTime::resetForTests();
  toasts().didLogin();
  EXPECT_EQ(getValue(kCountToastMinTimes), Value(0)) << "a login on a later day starts again";
}

TEST_F(GameToastManagerTest, ConditionsWithoutAPlayerAndUnknownConditions) {
  auto& util = GameToastConditionUtil::shared();
  const GameToastContext none{};
  EXPECT_TRUE(util.checkCondition(condition(0, 1, true), none));
  EXPECT_FALSE(util.checkCondition(condition(0, 1, false), none));
  EXPECT_FALSE(util.checkCondition(condition(1, 1, true), none)) << "no table";
  // The condition is expected to be false, yet the check still fails: an unknown id is not taken
  // as a condition that does not hold.
  EXPECT_FALSE(util.checkCondition(condition(1, 99, false), none)) << "an unknown condition fails";
  excel::HintRow bare;
  bare.showEventId = 2;
  // With no conditions in the row there is nothing to fail, so the hint may be shown even without
  // a table.
  EXPECT_TRUE(util.checkConfigForShow(bare, none));
  EXPECT_FALSE(util.getLog().empty());
}

TEST_F(GameToastManagerTest, TileConditionsReadThePlayersRecords) {
  auto& util = GameToastConditionUtil::shared();
  auto ctx = tableWith(R"("handList":[10,11,12],"outList":[{"card":10,"status":64}])", R"("handList":[1,2,3])",
                       R"({"uid":1000007,"action":4,"cards":[10]})");
  struct Case {
    std::int64_t who;
    std::int64_t id;
    bool holds;
  } cases[] = {{1, 13, true},  {2, 13, false}, {3, 13, true}, {1, 14, true},
               {2, 14, false}, {1, 7, true},   {1, 8, false}, {2, 7, false}};
  // The same table is asked from each side. Card 10 is in the player's hand, among the player's
  // discards and in the player's action, while uid 34 has only 1, 2 and 3 in hand; so conditions
  // 13 and 14 hold for who 1 and fail for who 2.
  for (const Case& c : cases)
    EXPECT_EQ(util.checkCondition(condition(c.who, c.id, true), ctx), c.holds) << c.who << " " << c.id;
  EXPECT_TRUE(util.checkCondition(condition(1, 3, true, 1), ctx)) << "the player just discarded";
  EXPECT_FALSE(util.checkCondition(condition(2, 3, true, 1), ctx));
}

TEST_F(GameToastManagerTest, EachWinnerOfADoubleWinIsTested) {
  auto& util = GameToastConditionUtil::shared();
  // A double win names its winners in huList and has no uid of its own, so the check has to go
  // through that list: the player is found for who 1 and uid 34 for who 2.
  auto ctx = tableWith("", "", R"({"action":11,"cards":[5],"fromUid":56,"huList":[{"uid":1000007},{"uid":34}]})");
  ASSERT_TRUE(ctx.actionData);
  EXPECT_TRUE(util.checkCondition(condition(1, 3, true, 8), ctx));
  EXPECT_TRUE(util.checkCondition(condition(2, 3, true, 8), ctx));
  EXPECT_TRUE(util.checkCondition(condition(1, 3, true, 12), ctx));
  EXPECT_FALSE(util.checkCondition(condition(1, 3, true, 9), ctx)) << "not self-drawn";
}

// A hint that offers a move ("the player may now chow") has been followed once the player's own
// action is that move; another player's move, a plain discard or a hint that offers nothing is not.
TEST_F(GameToastManagerTest, AnOfferedMoveIsMadeOnlyByThePlayersOwnActionOfThatMove) {
  auto& util = GameToastConditionUtil::shared();
  // A move counts as made when a condition about the player expects true and its argument fits the
  // action: argument 2 with action 6, argument 3 with action 7. Argument 1 with action 4, the
  // discard, is left out on purpose of the rule, and so is a condition that expects false.
  struct Case {
    const char* what;
    std::vector<excel::HintCondition> show;
    const char* action;
    bool made;
  } cases[] = {
      {"own chow after the chow hint",
       {condition(1, 1, true), condition(1, 2, true, 2)},
       R"({"uid":1000007,"action":6,"cards":[2,1,3]})",
       true},
      {"own peng after a peng hint", {condition(1, 2, true, 3)}, R"({"uid":1000007,"action":7,"cards":[2]})", true},
      {"another player's chow", {condition(1, 2, true, 2)}, R"({"uid":34,"action":6,"cards":[2,1,3]})", false},
      {"own discard after the chow hint",
       {condition(1, 2, true, 2)},
       R"({"uid":1000007,"action":4,"cards":[2]})",
       false},
      {"own discard after a discard hint",
       {condition(1, 2, true, 1), condition(1, 4, true)},
       R"({"uid":1000007,"action":4,"cards":[2]})",
       false},
      {"a chow the hint says cannot be made",
       {condition(1, 2, false, 2)},
       R"({"uid":1000007,"action":6,"cards":[2,1,3]})",
       false},
      {"a hint that offers no move", {condition(1, 6, true)}, R"({"uid":1000007,"action":6,"cards":[2,1,3]})", false},
  };
  for (const Case& c : cases) {
    excel::HintRow hint;
    hint.showConditionList = c.show;
    // Both hands are empty here, so the result rests on the hint's conditions and the action
    // alone.
    EXPECT_EQ(util.offeredMoveMade(hint, tableWith("", "", c.action)), c.made) << c.what;
  }
}

TEST_F(GameToastManagerTest, TheEndOfAHandStartsTheNextGamesCounts) {
  toasts().setGameId(1);
  ASSERT_TRUE(showOnce(1));
  EXPECT_EQ(getValue(kToastIdLimitTimes)["1"]["curGameTimes"], Value(1));
  // The reset is reached through the seat services, the way the end of a hand reaches it, and not
  // by calling the manager directly.
  seatServices().resetToastData();  // bound by installGameModes
  EXPECT_EQ(getValue(kToastIdLimitTimes)["1"]["curGameTimes"], Value(0));
  // The game id is the same as before, so the zero below comes from the reset and not from a
  // change of game. The one showing stays taken from the total: 6 - 1 = 5.
  toasts().setGameId(1);
  EXPECT_EQ(entry(1)->curGameTimes, 0);
  EXPECT_EQ(entry(1)->remainTimes, 5);
}

}  // namespace
}  // namespace mj::modestest
