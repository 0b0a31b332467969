// Whole hands without any view, driven as the table manager drives a local table: every request
// is built by its builder, settled by competeAction, numbered and stepped on the manual clock.
// A four-player hand runs from the deal to a win, a two-player hand to an empty wall.

#include <gtest/gtest.h>

#include "app/configs/EventConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/MjDiscardStatusConfig.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/table/SeatTableTestSupport.h"

namespace mj {
namespace {

using test::seatTable;
using test::stepAction;
using test::tile;

// Drives whole hands through play, which settles one request with competeAction, applies the
// answer with stepAction and returns the number the table then carries. The tests collect those
// numbers to show that no step was skipped or applied twice. Each request is built from the table
// as the step before left it, so the order of the calls is the order of play.
class SeatHeadlessHandTest : public test::SeatServicesFixture {
 protected:
  // Settles a request the way a local table does and applies the winner; the applied number.
  std::int64_t play(SeatData& seat, SeatActionData::Ptr request) {
    // gtest's ASSERT macros need a function returning void, so failures are recorded with EXPECT
    // and the helper leaves with -1, which then also breaks the expected run of numbers.
    EXPECT_TRUE(request);
    if (!request) return -1;
    // An empty answer would mean the contest is still open. These hands are arranged so that each
    // request is decided at once.
    auto answer = seat.competeAction(request);
    EXPECT_TRUE(answer) << request->tostring();
    if (!answer) return -1;
    const auto r = stepAction(*this, seat, answer);
    EXPECT_TRUE(r.applied) << answer->tostring();
    // A win takes 2 ticks, and another action one per player plus 2: 6 at a four-player table and
    // 4 at a two-player one.
    EXPECT_EQ(r.ticks, answer->isWinAction() ? 2 : static_cast<int>(seat.getPlayerCardsDataArr().size()) + 2);
    return seat.getLastActionData()->getNumber();
  }
};

TEST_F(SeatHeadlessHandTest, AFourPlayerHandFromTheDealToAWin) {
  // The recorder is in place before the table exists, so it also sees an end event raised too
  // early.
  test::EventRecorder ends(EVENT_SEAT_END);
  // The tiles are chosen so that the whole course is forced: the banker is one discard from ready,
  // -1002 holds two 29s for the pung, and -1003 will draw and release the winning 7.
  auto seat = SeatData::createAs<test::PayingSeatData>(
      seatTable(roomJson(test::room(kGameSingleMode, 2)), -1000,
                {{-1000, 0, R"("handList":[1,2,3,5,6,9,9,10,11,12,19,20,21,29])"},
                 {-1001, 0, R"("handList":[14,15,16,24,25,26,27,27,33,33,30,17,8])"},
                 {-1002, 0, R"("handList":[29,29,13,14,15,22,23,24,31,31,32,34,18])"},
                 {-1003, 0, R"("handList":[28,28,28,12,12,20,20,25,26,3,8,31,32])"}},
                R"({"action":1,"number":1})", "", 501));
  ASSERT_TRUE(seat);
  const int wall = seat->getRemainCount();
  EXPECT_EQ(wall, 136 - 53);
  // The list begins with the start action's number, 1, and each play below adds the next.
  std::vector<std::int64_t> numbers{seat->getLastActionData()->getNumber()};
  // The records are held across all the steps, and the later checks read the changed state through
  // them.
  auto A = seat->getPlayerCardsDataWithUid(-1000);
  auto C = seat->getPlayerCardsDataWithUid(-1002);
  auto D = seat->getPlayerCardsDataWithUid(-1003);
  ASSERT_TRUE(A->getEnableDiscard());

  // The banker discards his 29, which leaves him waiting on 4 and 7 of characters.
  auto discard = SeatActionData::createWillDiscard(*seat, -1000, tile(29));
  EXPECT_EQ(discard->getNextUids(), (std::vector<std::int64_t>{-1001, -1002})) << "B draws next, C may pung";
  numbers.push_back(play(*seat, discard));
  // Without the 29 the hand is 1 2 3, 5 6, 9 9, 10 11 12 and 19 20 21, with just the run at 5 6
  // still open.
  EXPECT_TRUE(seat->getIsXiaJiaoWithUid(-1000));

  // C pungs it; nobody may win on it, so the pung is decided at once.
  numbers.push_back(play(*seat, SeatActionData::createWillPeng(*seat, -1002, C->getPeng(tile(29)))));
  EXPECT_TRUE(A->getLastOutCardData()->isHasStatus(MjDiscardStatus::kBePeng));
  // A pung takes nothing from the wall, so the highest tile left in the hand, 34, stands as the
  // drawn one.
  EXPECT_EQ(C->getDraw(), 34);
  EXPECT_EQ(seat->getCurrentActionUid(), std::optional<std::int64_t>(-1002));

  numbers.push_back(play(*seat, SeatActionData::createWillDiscard(*seat, -1002, tile(34))));
  // Nobody can claim the 34, so the next player after -1002 is the sole one listed. -1001 lost his
  // turn to the pung.
  EXPECT_EQ(seat->getLastActionData()->getNextUids(), (std::vector<std::int64_t>{-1003}));

  // The tile is named and not picked at random, which keeps the rest of the hand fixed.
  numbers.push_back(play(*seat, SeatActionData::createWillDraw(*seat, -1003, tile(7))));
  EXPECT_EQ(D->getDraw(), 7);
  // One tile fewer than at the deal, which also shows that the pung left the wall alone.
  EXPECT_EQ(seat->getRemainCount(), wall - 1);

  numbers.push_back(play(*seat, SeatActionData::createWillDiscard(*seat, -1003, tile(7))));
  ASSERT_TRUE(A->getEnableWin());
  // The 7 also completes 5 6 7, and the banker follows -1003 in turn, so chow and draw are open to
  // him beside the win.
  EXPECT_TRUE(A->getEnableChow() && A->getEnableDraw());

  // The banker wins on the 7.
  numbers.push_back(play(
      *seat, SeatActionData::createWillAction(seat.get(), -1000, toInt(MjAction::kWin), std::nullopt, std::nullopt)));
  EXPECT_EQ(numbers, (std::vector<std::int64_t>{1, 2, 3, 4, 5, 6, 7}));

  const auto& last = seat->getLastActionData();
  // The request said kWin, but the settled action tells how it was won: on another player's
  // discard.
  EXPECT_EQ(last->getAction(), MjAction::kChowWin);
  ASSERT_EQ(last->getWinDataArr().size(), 1u);
  const SeatWinData& win = last->getWinDataArr()[0];
  EXPECT_EQ(win.getUid(), -1000);
  EXPECT_EQ(win.getFromUid(), -1003);
  EXPECT_GT(win.getAllPoint(), 0);
  EXPECT_EQ(seat->getStatus(), kSeatEnd);
  // The discarder alone pays, at 10 gold a point from a start of 1000, so what one gains the other
  // loses and -1001 stays at 1000.
  EXPECT_EQ(seat->getGoldWithUid(-1000), 1000 + win.getAllPoint() * 10);
  EXPECT_EQ(seat->getGoldWithUid(-1003), 1000 - win.getAllPoint() * 10);
  EXPECT_EQ(seat->getGoldWithUid(-1001), 1000);
  EXPECT_EQ(seat->getCurWinsWithUid(-1000), 1);
  EXPECT_TRUE(D->getLastOutCardData()->isHasStatus(MjDiscardStatus::kBeWin));
  ASSERT_EQ(ends.events.size(), 1u);
  EXPECT_EQ(ends.events[0]["data"]["lastAction"]["number"], Value(7));
  // The ended table is saved and read back with the same players and tiles (the merged win
  // reads its missing uid back as 0).
  const Value saved = seat->toTable();
  auto again = SeatData::create(saved);
  ASSERT_TRUE(again);
  const Value reread = again->toTable();
  EXPECT_EQ(reread["players"], saved["players"]);
  EXPECT_EQ(reread["playerCards"], saved["playerCards"]);
  EXPECT_EQ(reread["lastAction"]["huList"], saved["lastAction"]["huList"]);
  EXPECT_EQ(reread["lastAction"]["uid"], Value(0));
  // After the first reload the uid is 0 in the saved form too, so from there on saving and loading
  // changes nothing.
  EXPECT_EQ(SeatData::create(reread)->toTable(), reread);
}

// Nobody claims or wins here. The hand must end by itself when a draw finds the wall empty.
TEST_F(SeatHeadlessHandTest, ATwoPlayerHandToAnEmptyWall) {
  test::EventRecorder ends(EVENT_SEAT_END);
  auto seat =
      SeatData::createAs<test::TwoPlayerSeatData>(seatTable(roomJson(test::room(kGameSingleMode, 1)), -1000,
                                                            {{-1000, 0, R"("handList":[1,1,1,2,2,2,3,3,3,4,4,4,5,5])"},
                                                             {-1001, 0, R"("handList":[5,5,6,6,6,6,7,7,7,7,8,8,8])"}},
                                                            R"({"action":1,"number":1})", "", 9));
  ASSERT_TRUE(seat);
  // 36 tiles less the 27 dealt: one each of 1, 2, 3, 4 and 8, and four 9s.
  ASSERT_EQ(seat->getRemainCount(), 9);
  std::vector<std::int64_t> numbers{1};
  numbers.push_back(play(*seat, SeatActionData::createWillDiscard(
                                    *seat, -1000, seat->getPlayerCardsDataWithUid(-1000)->getDrawCardData())));
  // The banker has opened with a discard, so the other player draws first.
  std::int64_t drawer = -1001;
  // Nine drawing turns and one empty draw need ten rounds. The limit of 12 keeps the test from
  // running on if the hand fails to end.
  for (int turn = 0; turn < 12 && seat->getStatus() != kSeatEnd; ++turn) {
    const int before = seat->getRemainCount();
    // Picking leaves the wall as it is. The tile goes when the draw is applied, which is why the
    // count is compared after play.
    const auto pick = seat->getOneRemainCardId(std::nullopt);
    numbers.push_back(play(*seat, SeatActionData::createWillDraw(
                                      *seat, drawer, pick ? std::optional<CardData>(tile(*pick)) : std::nullopt)));
    // The draw without a tile has already been played and ended the hand, so no discard follows.
    if (!pick) break;
    EXPECT_EQ(seat->getRemainCount(), before - 1);
    const auto drawn = seat->getPlayerCardsDataWithUid(drawer)->getDrawCardData();
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->getId(), *pick);
    numbers.push_back(play(*seat, SeatActionData::createWillDiscard(*seat, drawer, drawn)));
    drawer = drawer == -1000 ? -1001 : -1000;
  }
  std::vector<std::int64_t> expected;
  // 21 actions: the start, the opening discard, nine draws with nine discards, and the empty draw.
  for (std::int64_t n = 1; n <= 21; ++n) expected.push_back(n);
  EXPECT_EQ(numbers, expected);
  EXPECT_EQ(seat->getRemainCount(), 0);
  EXPECT_EQ(seat->getStatus(), kSeatEnd);
  // The draws alternate from -1001, so the tenth, the empty one, falls to the banker.
  EXPECT_EQ(seat->getLastActionData()->getUid(), -1000);
  EXPECT_FALSE(seat->getLastActionData()->getFirstCard()) << "the last draw found no tile";
  EXPECT_EQ(ends.events.size(), 1u);
  EXPECT_EQ(seat->savedPlayers, 1);
  for (std::int64_t uid : {-1000, -1001}) {
    // A drawn hand moves no gold and counts no win, yet the players are still saved once.
    EXPECT_EQ(seat->getGoldWithUid(uid), 1000);
    EXPECT_EQ(seat->getCurWinsWithUid(uid), 0);
    // Both discarded what they drew, so each is back at thirteen.
    EXPECT_EQ(seat->getPlayerCardsDataWithUid(uid)->getHandCount(), 13);
  }
  // Tiles moved from the wall to the discards, and the whole set is still accounted for.
  EXPECT_EQ(seat->getShowCardCount(), 36);
}

}  // namespace
}  // namespace mj
