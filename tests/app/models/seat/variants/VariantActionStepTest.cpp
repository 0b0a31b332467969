// The one step of an action at every table: tick 1 applies it, tick 2 runs the variant's accept
// phase, then one player per tick recomputes his options. The accept phase decides how the step
// goes on: a GuiYang win ends the hand on tick 2 with the chicken flipped; a RaVarav win lets the
// hand go on with the player after the winner; and while somebody at a RaVarav table must
// recharge, every player is held without options.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/configs/EventConfig.h"
#include "app/configs/IdConfig.h"
#include "app/models/seat/variants/VariantTestSupport.h"

namespace mj {
namespace {

using test::SeatSpec;

// -1000 has drawn and holds the 27 his void suit makes him give; -1001 waits on it (a pung of
// 27s and the pair of 10s).
const char* kDiscarder = R"("lack":3,"handList":[1,2,3,4,5,6,7,8,9,15,15,16,16,27])";
const char* kWaiter = R"("lack":1,"handList":[19,19,19,21,22,23,24,25,26,27,27,10,10])";
const char* kDrawn = R"({"uid":-1000,"action":2,"cards":[27],"nextUids":[-1000],"number":8})";
const char* kDiscarded = R"({"uid":-1000,"action":4,"cards":[27],"nextUids":[-1001,-1002,-1003],"number":9})";

// The two-player table holds only characters and honours: there -1000 holds characters and
// gives a 9, and nobody waits on it.
const char* kTwoPlayerDiscarder = R"("handList":[1,2,3,4,5,6,7,8,9,1,2,3,5,9])";
const char* kTwoPlayerDrawn = R"({"uid":-1000,"action":2,"cards":[9],"nextUids":[-1000],"number":8})";

class VariantActionStepTest : public test::VariantFixture {
 protected:
  SeatData::Ptr table(int gameType, const std::string& last, const std::string& thirdSeat = R"("lack":1)",
                      const std::string& fourthSeat = R"("lack":1)") {
    std::vector<SeatSpec> seats;
    if (gameType == kGuoBiaoErRenGame) {
      seats = {{-1000, 0, kTwoPlayerDiscarder}, {-1001, 0, ""}};
    } else {
      seats = {{-1000, 0, kDiscarder}, {-1001, 0, kWaiter}, {-1002, 0, thirdSeat}, {-1003, 0, fourthSeat}};
    }
    auto seat = createSeatDataForGameType(
        gameType,
        test::seatTable(roomJson(test::roomWithBase(kGameSingleMode, gameType, 10)), -1000, seats, last, "", 41));
    EXPECT_TRUE(seat) << gameType;
    return seat;
  }
};

TEST_F(VariantActionStepTest, EveryTableAppliesAcceptsAndReevaluatesOnePlayerPerTick) {
  for (int gameType : {kGuoBiaoErRenGame, kGuoBiaoDaZhongGame, kRaVaravXueLiuGame, kRaVaravFengKuangGame,
                       kGuiYangZhuoJiGame, kRaVaravXueZhanGame}) {
    SCOPED_TRACE("game type " + std::to_string(gameType));
    const bool two = gameType == kGuoBiaoErRenGame;
    const int given = two ? 9 : 27;
    auto seat = table(gameType, two ? kTwoPlayerDrawn : kDrawn);
    ASSERT_TRUE(seat);
    const int held = seat->getPlayerCardsDataWithUid(-1000)->getCardCountWithId(given);
    const auto r = test::stepAction(*this, *seat, SeatActionData::createWillDiscard(*seat, -1000, test::tile(given)));
    EXPECT_TRUE(r.completed && r.applied);
    EXPECT_EQ(r.ticks, 2 + static_cast<int>(seat->getPlayerCardsDataArr().size()));
    ASSERT_TRUE(seat->getLastActionData());
    EXPECT_EQ(seat->getLastActionData()->getAction(), MjAction::kDiscard);
    EXPECT_EQ(seat->getExLastActionData()->getAction(), MjAction::kDraw);
    EXPECT_EQ(seat->getPlayerCardsDataWithUid(-1000)->getCardCountWithId(given), held - 1);
    EXPECT_EQ(seat->getStatus(), kSeatPlaying);
  }
}

TEST_F(VariantActionStepTest, ARaVaravTableHoldsEveryPlayerWhileSomebodyMustRecharge) {
  struct Case {
    int gameType;
    const char* fourthSeat;
    bool waiterMayWin;
  };
  for (const Case& k :
       {Case{kRaVaravXueLiuGame, R"("lack":1)", true}, Case{kRaVaravXueLiuGame, R"("lack":1,"chargeStatus":1)", false},
        Case{kRaVaravFengKuangGame, R"("lack":1)", true},
        Case{kRaVaravFengKuangGame, R"("lack":1,"chargeStatus":1)", false},
        Case{kRaVaravXueZhanGame, R"("lack":1)", true},
        Case{kRaVaravXueZhanGame, R"("lack":1,"chargeStatus":1)", false}}) {
    SCOPED_TRACE("game type " + std::to_string(k.gameType) + " with " + k.fourthSeat);
    auto seat = table(k.gameType, kDrawn, R"("lack":1)", k.fourthSeat);
    ASSERT_TRUE(seat);
    const auto r = test::stepAction(*this, *seat, SeatActionData::createWillDiscard(*seat, -1000, test::tile(27)));
    EXPECT_TRUE(r.applied);
    EXPECT_EQ(r.ticks, 2 + 4) << "held or not, every player is visited";
    EXPECT_EQ(seat->getPlayerCardsDataWithUid(-1001)->getEnableWin(), k.waiterMayWin);
  }
}

TEST_F(VariantActionStepTest, AWinEndsTheGuiYangHandButNotTheRaVaravOne) {
  struct Case {
    int gameType;
    bool ends;
  };
  for (const Case& k : {Case{kGuiYangZhuoJiGame, true}, Case{kRaVaravXueLiuGame, false},
                        Case{kRaVaravFengKuangGame, false}, Case{kRaVaravXueZhanGame, false}}) {
    SCOPED_TRACE("game type " + std::to_string(k.gameType));
    test::EventRecorder flips(EVENT_ZHUO_JI);
    auto seat = table(k.gameType, kDiscarded);
    ASSERT_TRUE(seat);
    ASSERT_TRUE(seat->getPlayerCardsDataWithUid(-1001)->getEnableWin());
    for (std::int64_t uid : {-1002, -1003}) seat->competeAction(SeatActionData::createWillPass(*seat, uid));
    auto win = seat->competeAction(SeatActionData::createWillChowWin(*seat, -1001));
    ASSERT_TRUE(win);
    const auto r = test::stepAction(*this, *seat, win);
    EXPECT_TRUE(r.applied);
    EXPECT_EQ(r.ticks, k.ends ? 2 : 2 + 4);
    EXPECT_EQ(seat->getStatus(), k.ends ? kSeatEnd : kSeatPlaying);
    EXPECT_EQ(flips.events.size(), k.gameType == kGuiYangZhuoJiGame ? 1u : 0u);
    if (!k.ends) {
      EXPECT_EQ(seat->getLastActionData()->getNextUids(), (std::vector<std::int64_t>{-1002}))
          << "the player after the winner";
    }
  }
}

}  // namespace
}  // namespace mj
