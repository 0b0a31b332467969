// Applying actions (the stepped application and its ticks, refusals, draws), settling the claims
// on a discard, and the ends of a hand by kind of table.

#include <gtest/gtest.h>

#include <stdexcept>

#include "app/configs/EventConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/MjDiscardStatusConfig.h"
#include "app/models/UserData.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/seat/mjGuoBiao/VariantServices.h"
#include "app/models/seat/table/SeatTableTestSupport.h"
#include "app/startup/StartupStepsStatistics.h"

namespace mj {
namespace {

using test::json;
using test::SeatSpec;
using test::seatTable;
using test::stepAction;
using test::tile;

// A has just discarded the 5 of characters. B (next in turn) may draw or chow, C may pung, D waits
// on 5 and 8, and C2 (in place of C) waits on 5 as well.
const char* kSeatAHand = R"("handList":[1,2,3,11,12,13,20,21,22,28,29,30,31],"outList":[{"card":5,"status":0}])";
// The 4 and 6 leave a gap that A's 5 fills, which is B's chow. B holds no 5, so a pung is out, and
// the hand does not win on it either.
const char* kSeatBHand = R"("handList":[4,6,14,15,16,23,24,25,32,32,33,33,34])";
// The pair of 5s makes the pung. The rest is loose, so this hand cannot win on the 5, which leaves
// D as the one possible winner at the default table.
const char* kSeatCHand = R"("handList":[5,5,10,10,17,18,26,27,30,31,34,34,19])";
// With the 5 it is complete: 4-5-6, 10-11-12, 19-20-21, three 26 and a pair of 27. Swapping it in
// for C's usual hand gives one discard two winners.
const char* kC2 = R"("handList":[4,6,10,11,12,19,20,21,26,26,26,27,27])";
// With the 5 this reads 5-6-7, 14-15-16, 23-24-25, three 28 and a pair of 9.
const char* kSeatDHand = R"("handList":[6,7,14,15,16,23,24,25,28,28,28,9,9])";
// The order of nextUids matters: it is the candidate order that settles equal claims and sorts
// merged winners. The number is the last one used, so the next applied action becomes 6.
const char* kDiscard5 = R"({"uid":-1000,"action":4,"cards":[5],"nextUids":[-1001,-1002,-1003],"number":5})";

// Shared ground for the tests below: ready-made tables, a log of reported client errors and a way
// to pose as a logged-in user. Tables are built from JSON hands, so a test starts in the middle of
// a hand without playing up to it.
class SeatDataActionsTest : public test::SeatServicesFixture {
 protected:
  // Hooks the error report so that a test can read what the table sent. A subclass that overrides
  // this without calling it loses the hook, and its clientErrors_ stays empty.
  void extend(SeatServices& s) override {
    s.reportClientError = [this](const std::string& text) { clientErrors_.push_back(text); };
  }
  // loggedIn() installs its services through a static setter, so they would outlive the test.
  // Clearing them here keeps one test's uid from leaking into the next.
  void TearDown() override {
    UserData::setServices({});
    SeatServicesFixture::TearDown();
  }
  // Call it before building an online table whose winner is meant to be the local user; the uid is
  // captured by value, so the lambda outlives this call.
  void loggedIn(std::int64_t uid) {
    UserData::Services s;
    s.loggedInUid = [uid] { return uid; };
    UserData::setServices(std::move(s));
  }
  // Builds the moment after A's discard. The 5 stands both in A's pond and in the last action; a
  // claim needs the two to agree, as the refused pung further down shows. Pass another hand for C
  // to change who competes.
  std::shared_ptr<test::PayingSeatData> claimTable(const char* c = kSeatCHand, const std::string& room = "") {
    return SeatData::createAs<test::PayingSeatData>(
        seatTable(room.empty() ? roomJson(test::room(kGameSingleMode, 2)) : room, -1000,
                  {{-1000, 0, kSeatAHand}, {-1001, 0, kSeatBHand}, {-1002, 0, c}, {-1003, 0, kSeatDHand}}, kDiscard5));
  }
  // A fresh deal: A (banker) holds fourteen tiles and moves first.
  std::shared_ptr<test::PayingSeatData> startTable() {
    // Each of the four hands holds one 1 of characters, so none is left in the wall; the tests of
    // swapped draws depend on that. A's 28 and 29 are single tiles nobody else holds, so
    // discarding either invites no claim. The last number is 1, so the first action applied here
    // is number 2.
    return SeatData::createAs<test::PayingSeatData>(
        seatTable(roomJson(test::room(kGameSingleMode, 2)), -1000,
                  {{-1000, 0, R"("handList":[1,2,3,5,6,7,11,12,13,20,21,22,28,29])"},
                   {-1001, 0, R"("handList":[1,2,3,5,6,7,11,12,13,20,21,22,30])"},
                   {-1002, 0, R"("handList":[1,2,3,5,6,7,11,12,13,20,21,22,31])"},
                   {-1003, 0, R"("handList":[1,2,3,4,6,7,11,12,13,20,21,22,32])"}},
                  R"({"action":1,"number":1})"));
  }
  // Copies the players' state out as plain values. Comparing the pointers instead would miss a
  // change made in place, because the same objects would still be there.
  std::vector<Value> playerForms(const SeatData& seat) {
    std::vector<Value> out;
    for (const auto& c : seat.getPlayerCardsDataArr()) out.push_back(c->toTable());
    return out;
  }
  std::vector<std::string> clientErrors_;
};

// The length of a stepped application depends on the number of players: one tick each to work out
// their options again, plus two. Four players take 6 ticks and two take 4, so both table sizes are
// tried.
TEST_F(SeatDataActionsTest, ANonWinningActionEndsOnTickNPlusTwo) {
  auto four = startTable();
  ASSERT_TRUE(four);
  auto discard = SeatActionData::createWillDiscard(*four, -1000, tile(29));
  ASSERT_TRUE(discard);
  auto r = stepAction(*this, *four, discard);
  EXPECT_TRUE(r.completed && r.applied);
  EXPECT_EQ(r.ticks, 4 + 2);
  // The start of the hand was number 1 and the discard follows it as 2; the start moves back to
  // the place of the action before last.
  EXPECT_EQ(four->getLastActionData()->getNumber(), 2);
  EXPECT_EQ(four->getExLastActionData()->getAction(), MjAction::kGameStart);
  // No other hand can use the 29, so the turn passes straight to the next player's draw.
  EXPECT_TRUE(four->getPlayerCardsDataWithUid(-1001)->getEnableDraw());

  auto two =
      SeatData::createAs<test::TwoPlayerSeatData>(seatTable(roomJson(test::room(kGameSingleMode, 1)), -1000,
                                                            {{-1000, 0, R"("handList":[1,1,2,2,3,3,4,4,5,5,6,6,7,8])"},
                                                             {-1001, 0, R"("handList":[1,2,3,4,5,6,7,8,9,9,9,8,7])"}},
                                                            R"({"action":1,"number":1})"));
  ASSERT_TRUE(two);
  auto r2 = stepAction(*this, *two, SeatActionData::createWillDiscard(*two, -1000, tile(8)));
  EXPECT_TRUE(r2.applied);
  EXPECT_EQ(r2.ticks, 2 + 2);
}

// A win skips the round of working out options, so its length does not grow with the players: 2
// ticks here against 6 for a discard at the same table size.
TEST_F(SeatDataActionsTest, AWinEndsOnTheSecondTickAndEndsTheHand) {
  // The recorder has to exist before the action is stepped, since the event is posted during the
  // second tick.
  test::EventRecorder ends(EVENT_SEAT_END);
  auto seat = claimTable();
  // B could still chow and C could still pung, yet the win is answered at once: lower claims are
  // not waited for.
  auto win = seat->competeAction(SeatActionData::createWillChowWin(*seat, -1003));
  ASSERT_TRUE(win) << "nobody else may win on the 5";
  auto r = stepAction(*this, *seat, win);
  EXPECT_TRUE(r.applied);
  EXPECT_EQ(r.ticks, 2);
  EXPECT_EQ(seat->getStatus(), kSeatEnd);
  EXPECT_EQ(ends.events.size(), 1u) << "posted in the same tick at a single-player table";
  // The win also marks the discarded tile in A's pond, so the pond shows what became of it.
  EXPECT_TRUE(seat->getPlayerCardsDataWithUid(-1000)->getLastOutCardData()->isHasStatus(MjDiscardStatus::kBeWin));
}

TEST_F(SeatDataActionsTest, OnlyOneActionIsSteppedAtATime) {
  auto seat = startTable();
  auto discard = SeatActionData::createWillDiscard(*seat, -1000, tile(29));
  // The action is handed to action() directly here, so the test gives it its number: the last one,
  // 1, plus one.
  discard->setNumber(2);
  bool firstDone = false;
  ASSERT_TRUE(seat->action(discard, [&](bool) { firstDone = true; }));
  bool secondCalled = false;
  // A does hold a 28, so it is the step in progress that turns this down, not the tile. A request
  // refused at this point returns false and its callback is dropped, so callers must look at the
  // return value.
  EXPECT_FALSE(seat->action(SeatActionData::make(MjAction::kDiscard, -1000, {28}), [&](bool) { secondCalled = true; }));
  // The limit of 10 leaves room for the 6 ticks of a four-player discard and still ends the loop
  // if the callback never comes.
  steps_.until([&] { return firstDone; }, 10);
  EXPECT_TRUE(firstDone);
  EXPECT_FALSE(secondCalled);
}

// A refusal during the step differs from one by action() itself: the action is taken on, its
// callback does run, with false, and this happens on the first tick. Nothing of the table may have
// moved by then, or the hand would go on from a half-applied state.
TEST_F(SeatDataActionsTest, ARefusedActionChangesNothingAndKeepsTheNumber) {
  struct Case {
    const char* name;
    std::shared_ptr<test::PayingSeatData> seat;
    SeatActionData::Ptr action;
  };
  // Same as claimTable() except that A has no outList, so the last action names a 5 that the pond
  // lacks.
  auto noPond = SeatData::createAs<test::PayingSeatData>(
      seatTable(roomJson(test::room(kGameSingleMode, 2)), -1000,
                {{-1000, 0, R"("handList":[1,2,3,11,12,13,20,21,22,28,29,30,31])"},
                 {-1001, 0, kSeatBHand},
                 {-1002, 0, kSeatCHand},
                 {-1003, 0, kSeatDHand}},
                kDiscard5));
  ASSERT_TRUE(noPond);
  auto started = startTable();
  std::vector<Case> cases;
  // A's fourteen tiles contain no 9. make() takes the code, player and tiles as given, which lets
  // an impossible action reach the table.
  cases.push_back(
      {"a discard of a tile the player does not hold", started, SeatActionData::make(MjAction::kDiscard, -1000, {9})});
  // C could make the pung, but A's pond is empty: nobody may move, C's hand included.
  auto pung = SeatActionData::make(MjAction::kPeng, -1002, {5});
  // Names the discarder, so that the empty pond remains as the reason for the refusal.
  pung->setFromUid(-1000);
  cases.push_back({"a pung of a discard that is not in the pond", noPond, pung});
  cases.push_back(
      {"an action of a player who is not seated", started, SeatActionData::make(MjAction::kDiscard, -1009, {29})});
  // Two cases share one table. That works because a refusal leaves it untouched, and the snapshots
  // are taken afresh for each case anyway.
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto before = playerForms(*c.seat);
    const auto lastBefore = c.seat->getLastActionData();
    const int wallBefore = c.seat->getRemainCount();
    auto r = stepAction(*this, *c.seat, c.action);
    EXPECT_TRUE(r.completed);
    EXPECT_FALSE(r.applied);
    EXPECT_EQ(r.ticks, 1);
    // Compares the pointers: the very same record must still be the last one, not an equal copy.
    EXPECT_EQ(c.seat->getLastActionData(), lastBefore);
    EXPECT_EQ(playerForms(*c.seat), before);
    EXPECT_EQ(c.seat->getRemainCount(), wallBefore);
    EXPECT_FALSE(c.seat->isStepping());
  }
}

// A draw may name a tile, but the wall decides. When none of that tile is left, the table puts
// another one into the record rather than refusing the draw.
TEST_F(SeatDataActionsTest, ADrawOfATileNoLongerInTheWallTakesARandomWallTile) {
  auto seat = startTable();
  // B may draw once A has discarded, so this step has to come first.
  ASSERT_TRUE(stepAction(*this, *seat, SeatActionData::createWillDiscard(*seat, -1000, tile(29))).applied);
  ASSERT_EQ(seat->getRemainCountWithCardId(1), 0) << "every 1 of characters is held";
  const int wall = seat->getRemainCount();
  auto draw = SeatActionData::createWillDraw(*seat, -1001, tile(1));
  ASSERT_TRUE(draw);
  auto answer = seat->competeAction(draw);
  // Nobody competes with this draw, so the same object comes back, still naming the 1; the swap
  // happens when it is applied.
  ASSERT_EQ(answer, draw);
  ASSERT_TRUE(stepAction(*this, *seat, answer).applied);
  const int drawn = seat->getLastActionData()->getFirstCardId();
  // The tile has to be a real one: neither the exhausted 1 nor 0. The wall then shrinks by exactly
  // one, and B's drawn tile matches the record, so the three places agree.
  EXPECT_NE(drawn, 1);
  EXPECT_NE(drawn, 0);
  EXPECT_EQ(seat->getRemainCount(), wall - 1);
  EXPECT_EQ(seat->getPlayerCardsDataWithUid(-1001)->getDraw(), drawn);
  EXPECT_EQ(seat->getShowCardCount(), 136);
}

// The record the table applies may be the claim itself, still held as its player's choice until
// the choices are cleared. A choice stays what its player sent: the table's swap of a drawn tile
// no longer in the wall reaches neither a refused draw's choice nor, while the players' options
// are worked out again one per tick, the choice of a player out of play, whose choice the
// application itself leaves in place.
TEST_F(SeatDataActionsTest, TheTablesChangesOfAnAppliedClaimLeaveItsPlayersChoiceAlone) {
  // The two rows look at the choice at different times. A refusal is over after one tick. An
  // accepted draw takes six, so after two ticks its tile is already swapped while the players'
  // options are still being worked out.
  struct Case {
    const char* what;
    std::int64_t uid;
    bool outOfPlay;
    int ticks;  // until the choice is looked at
    bool applied;
  };
  const Case cases[] = {
      {"a draw refused to a player who holds fourteen tiles", -1000, false, 1, false},
      {"a draw of a player out of play, once accepted", -1001, true, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto seat = startTable();
    ASSERT_TRUE(seat);
    ASSERT_EQ(seat->getRemainCountWithCardId(1), 0) << "every 1 of characters is held";
    auto draw = SeatActionData::make(MjAction::kDraw, c.uid, {1});
    draw->setNumber(2);
    auto player = seat->getPlayerCardsDataWithUid(c.uid);
    // The same object now serves as the player's choice and as the record to be applied. Without a
    // copy being made, the table's swap would show up in both.
    player->setTmpChangeActionData(draw);
    // Puts the player out of play, so that the application does not clear his choice and it can
    // still be inspected.
    if (c.outOfPlay) player->confirmLose(true);
    // Empty means the callback has not run yet, which a plain bool could not tell apart from a
    // refusal.
    std::optional<bool> applied;
    ASSERT_TRUE(seat->action(draw, [&applied](bool ok) { applied = ok; }));
    steps_.run(c.ticks);
    // The swap reaches the record even in the refused row, so the refusal does not come before it.
    EXPECT_NE(draw->getFirstCardId(), 1) << "the table took another tile";
    const auto choice = player->getTmpChangeActionData();
    ASSERT_TRUE(choice);
    // The player must now hold a separate object that still names the 1, both through its getter
    // and in its table form.
    EXPECT_NE(choice, draw);
    EXPECT_EQ(choice->getFirstCardId(), 1);
    EXPECT_EQ(choice->toTable()["cards"], json("[1]"));
    steps_.until([&] { return applied.has_value(); }, 10);
    EXPECT_EQ(applied, std::optional<bool>(c.applied));
    if (c.applied) { EXPECT_EQ(seat->getLastActionData(), draw); }
  }
}

// With no tile left, the draw is still a valid action: it is numbered and recorded, and the hand
// ends as a flow in place of a draw.
TEST_F(SeatDataActionsTest, ADrawFromAnEmptyWallEndsTheHandAsAFlow) {
  test::EventRecorder ends(EVENT_SEAT_END);
  // The hands and ponds use up every tile from 1 to 9, four of each. A has 13 in hand and 4 in the
  // pond, B has 13 and 6, which makes 17 + 19 = 36 and leaves the wall empty.
  auto seat = SeatData::createAs<test::TwoPlayerSeatData>(seatTable(
      roomJson(test::room(kGameSingleMode, 1)), -1000,
      {{-1000, 0,
        R"("handList":[1,1,1,1,2,2,2,2,3,3,3,3,4],"outList":[{"card":9,"status":0},{"card":9,"status":0},{"card":9,"status":0},{"card":9,"status":0}])"},
       {-1001, 0,
        R"("handList":[4,4,4,5,5,5,5,6,6,6,6,7,7],"outList":[{"card":7,"status":0},{"card":7,"status":0},{"card":8,"status":0},{"card":8,"status":0},{"card":8,"status":0},{"card":8,"status":0}])"}},
      R"({"uid":-1000,"action":4,"cards":[9],"nextUids":[-1001],"number":30})"));
  ASSERT_TRUE(seat);
  ASSERT_EQ(seat->getRemainCount(), 0);
  ASSERT_FALSE(seat->getOneRemainCardId(std::nullopt));
  // No tile can be named, so the draw carries none.
  auto draw = seat->competeAction(SeatActionData::createWillDraw(*seat, -1001, std::nullopt));
  ASSERT_TRUE(draw);
  auto r = stepAction(*this, *seat, draw);
  EXPECT_TRUE(r.applied);
  EXPECT_EQ(r.ticks, 2 + 2) << "every player re-evaluates, then the flow";
  EXPECT_EQ(seat->getLastActionData()->getNumber(), 31);
  EXPECT_EQ(seat->getStatus(), kSeatEnd);
  EXPECT_EQ(ends.events.size(), 1u);
  // The flow saves the players once and moves no gold: A keeps the starting 1000.
  EXPECT_EQ(seat->savedPlayers, 1);
  EXPECT_EQ(seat->getGoldWithUid(-1000), 1000);
}

// Follows three claims through competeAction(). Each is kept as its player's choice, and null
// comes back while a claim that could beat it is outstanding. The answer may then be an earlier
// claim: here D's pass releases C's pung.
TEST_F(SeatDataActionsTest, APungWaitsWhileAnotherPlayerMayStillWin) {
  auto seat = claimTable();
  ASSERT_EQ(seat->getLastActionData()->getNextUids(), (std::vector<std::int64_t>{-1001, -1002, -1003}));
  auto draw = SeatActionData::createWillDraw(*seat, -1001, std::nullopt);
  ASSERT_TRUE(draw);
  // A claim lists those who could still beat it, so the list shrinks as the claim ranks higher:
  // the draw waits for C and D, the pung for D alone.
  EXPECT_EQ(draw->getCompeteUids(), (std::optional<std::vector<std::int64_t>>{{-1002, -1003}}));
  EXPECT_FALSE(seat->competeAction(draw)) << "the pung and the win are undecided";
  auto pung = SeatActionData::createWillPeng(*seat, -1002, seat->getPlayerCardsDataWithUid(-1002)->getPeng(tile(5)));
  ASSERT_TRUE(pung);
  EXPECT_EQ(pung->getCompeteUids(), (std::optional<std::vector<std::int64_t>>{{-1003}}));
  EXPECT_FALSE(seat->competeAction(pung)) << "D may still win";
  auto pass = SeatActionData::createWillPass(*seat, -1003);
  ASSERT_TRUE(pass) << "D has a claim option and no discard: the pass is sent";
  // Making the pass already takes D's option away, before it is handed to competeAction().
  EXPECT_FALSE(seat->getPlayerCardsDataWithUid(-1003)->getEnableWin());
  auto answer = seat->competeAction(pass);
  // The returned object is C's own pung, chosen over B's waiting draw, and its list of competitors
  // is cleared now that it is settled.
  ASSERT_EQ(answer, pung);
  EXPECT_FALSE(answer->getCompeteUids());
  auto r = stepAction(*this, *seat, answer);
  EXPECT_TRUE(r.applied);
  EXPECT_EQ(seat->getLastActionData()->getNumber(), 6);
  // A pung takes the place of a draw, so C has to discard next.
  EXPECT_TRUE(seat->getPlayerCardsDataWithUid(-1002)->getEnableDiscard());
  EXPECT_TRUE(seat->getPlayerCardsDataWithUid(-1000)->getLastOutCardData()->isHasStatus(MjDiscardStatus::kBePeng));
}

// Both claimants win, so neither is dropped. The first win waits for the second, and the two
// become one action that belongs to no single player and carries a list of results.
TEST_F(SeatDataActionsTest, TwoWinsOnOneDiscardBecomeOneAction) {
  auto seat = claimTable(kC2);
  ASSERT_TRUE(seat);
  // Asks for a plain win and gets the kind that fits: the tile is another player's discard, so the
  // code becomes kChowWin.
  auto first = SeatActionData::createWillAction(seat.get(), -1002, toInt(MjAction::kWin), std::nullopt, std::nullopt);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->getAction(), MjAction::kChowWin);
  EXPECT_FALSE(seat->competeAction(first));
  auto second = SeatActionData::createWillChowWin(*seat, -1003);
  auto merged = seat->competeAction(second);
  ASSERT_TRUE(merged);
  // With several winners, the single uid and the single result stay unset; readers have to go
  // through the list.
  EXPECT_FALSE(merged->hasUid());
  EXPECT_FALSE(merged->getHu());
  ASSERT_TRUE(merged->getHuList());
  ASSERT_EQ(merged->getHuList()->size(), 2u);
  EXPECT_EQ((*merged->getHuList())[0].getUid(), -1002) << "in candidate order";
  EXPECT_EQ((*merged->getHuList())[1].getUid(), -1003);
  EXPECT_EQ(merged->getWinDataArr().size(), 2u);
  // Its sent form arrives back as the same action.
  auto pushed = SeatActionData::create(merged->toTable());
  ASSERT_TRUE(pushed);
  EXPECT_EQ(pushed->getWinDataArr().size(), 2u);
  EXPECT_EQ(pushed->getWinDataArr()[1].getFromUid(), -1000);
  // The table recognises the rebuilt action as one it holds, although it is a different object.
  // The rebuilt one is then applied, so the results must have survived the trip through the table
  // form.
  EXPECT_TRUE(seat->isContainActionData(*pushed));
  auto r = stepAction(*this, *seat, pushed);
  EXPECT_TRUE(r.applied);
  EXPECT_EQ(r.ticks, 2);
  EXPECT_LT(seat->getGoldWithUid(-1000), 1000) << "the discarder pays both winners";
  EXPECT_GT(seat->getGoldWithUid(-1002), 1000);
  EXPECT_GT(seat->getGoldWithUid(-1003), 1000);
  // Gold only changes hands: four players with 1000 each must still add up to 4000.
  std::int64_t total = 0;
  for (std::int64_t uid : {-1000, -1001, -1002, -1003}) total += seat->getGoldWithUid(uid);
  EXPECT_EQ(total, 4000);
}

// Among the claimants still in, the highest code answers whatever his place in the next players;
// a lower claim listed before it only waits for it.
TEST_F(SeatDataActionsTest, TheHighestClaimAnswersWhateverItsClaimantsPlace) {
  auto seat = claimTable();
  // Sets the competitors by hand, so a test can pose rankings that the hands themselves would not
  // give.
  auto choice = [](std::int64_t uid, MjAction code, std::vector<std::int64_t> competitors) {
    auto a = SeatActionData::make(code, uid, {5});
    a->setCompeteUids(std::move(competitors));
    return a;
  };
  // D is also among the next players, but neither claim names him, so his silence holds nothing
  // up.
  auto chow = choice(-1001, MjAction::kChow, {-1002});
  EXPECT_FALSE(seat->competeAction(chow)) << "C is undecided";
  auto win = choice(-1002, MjAction::kChowWin, {-1001});
  auto answer = seat->competeAction(win);
  ASSERT_EQ(answer, win) << "the win outranks the chow of the player before";
  EXPECT_FALSE(answer->getCompeteUids());
  // The answer is the same object as the claim, and its uid is now gone: a win is turned into the
  // merged form in place. Keep the uid beforehand if it is needed later.
  EXPECT_FALSE(answer->hasUid()) << "a win answers as the merged action of its winners";
  EXPECT_TRUE(answer->getWinDataArr().empty()) << "this win brought no scored result";
  EXPECT_EQ(chow->getAction(), MjAction::kChow) << "the outranked claim is left as it was";
  EXPECT_EQ(chow->getCompeteUids(), (std::optional<std::vector<std::int64_t>>{{-1002}}));
}

// The claims on A's discard settled one by one: every claim but the last leaves the table
// undecided, and the last one is answered by the claim of `answeredBy` (none: still undecided).
TEST_F(SeatDataActionsTest, WhichClaimAnswersOnceAllAreIn) {
  // An unset list and an empty one are distinct inputs. Both mean that nobody has to be waited
  // for, and each has its own row below.
  struct Claim {
    std::int64_t uid;
    MjAction code;
    std::optional<std::vector<std::int64_t>> competitors;
  };
  // answeredBy is an index into claims, not a uid; unset means that even the last claim leaves the
  // table undecided.
  struct Case {
    const char* name;
    const char* nextUids;
    std::vector<Claim> claims;
    std::optional<std::size_t> answeredBy;
  };
  const std::vector<std::int64_t> none;
  // In the first row all three claim a pung and the next players are listed as -1003, -1001,
  // -1002. The first two claims wait, and with the third everyone is in; -1003 stands first in
  // that list, so index 2 answers although -1001 sits earlier.
  const Case cases[] = {
      {"claims of one code: the first in the next players' order answers, not the first seated",
       "-1003,-1001,-1002",
       {{-1001, MjAction::kPeng, {{-1002, -1003}}},
        {-1002, MjAction::kPeng, {{-1001, -1003}}},
        {-1003, MjAction::kPeng, {{-1001, -1002}}}},
       2},
      {"a claim naming nobody it competes with answers at once",
       "-1001,-1002,-1003",
       {{-1002, MjAction::kPeng, std::nullopt}},
       0},
      {"a claim competing with nobody left answers at once", "-1001,-1002,-1003", {{-1003, MjAction::kPeng, none}}, 0},
      {"passes leave the last claim alone",
       "-1001,-1002,-1003",
       {{-1001, MjAction::kPass, std::nullopt},
        {-1002, MjAction::kChow, {{-1003}}},
        {-1003, MjAction::kPass, std::nullopt}},
       1},
      {"a claim waits for the players it names",
       "-1001,-1002,-1003",
       {{-1001, MjAction::kChow, {{-1002, -1003}}}, {-1003, MjAction::kPass, std::nullopt}},
       std::nullopt},
      {"a next player who is not seated never decides",
       "-1001,-1009",
       {{-1001, MjAction::kChow, {{-1009}}}},
       std::nullopt},
      {"a claim that names no unseated player leaves him out", "-1001,-1009", {{-1001, MjAction::kChow, none}}, 0},
      {"the one next player passes: nothing is decided",
       "-1002",
       {{-1002, MjAction::kPass, std::nullopt}},
       std::nullopt},
      {"the one next player's claim answers at once, whoever it names",
       "-1002",
       {{-1002, MjAction::kPeng, {{-1001, -1003}}}},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string discard =
        std::string(R"({"uid":-1000,"action":4,"cards":[5],"nextUids":[)") + c.nextUids + R"(],"number":5})";
    // Claims stay with the players as their choices, so each row needs a table of its own.
    auto seat = SeatData::createAs<test::PayingSeatData>(seatTable(
        roomJson(test::room(kGameSingleMode, 2)), -1000,
        {{-1000, 0, kSeatAHand}, {-1001, 0, kSeatBHand}, {-1002, 0, kSeatCHand}, {-1003, 0, kSeatDHand}}, discard));
    ASSERT_TRUE(seat);
    std::vector<SeatActionData::Ptr> made;
    SeatActionData::Ptr answer;
    for (std::size_t i = 0; i < c.claims.size(); ++i) {
      const Claim& claim = c.claims[i];
      auto a = claim.code == MjAction::kPass ? SeatActionData::make(claim.code, claim.uid, {})
                                             : SeatActionData::make(claim.code, claim.uid, {5});
      a->setCompeteUids(claim.competitors);
      made.push_back(a);
      answer = seat->competeAction(a);
      // Claims before the last must not be answered, otherwise the final answer would prove
      // nothing about waiting.
      if (i + 1 < c.claims.size()) { EXPECT_FALSE(answer) << "after claim " << i; }
    }
    if (c.answeredBy) {
      // Pointer equality again: the answer is one of the claims handed in, not a new action.
      EXPECT_EQ(answer, made[*c.answeredBy]);
      if (answer) { EXPECT_FALSE(answer->getCompeteUids()) << "a settled claim competes no more"; }
    } else {
      EXPECT_FALSE(answer);
    }
  }
}

// Each of the three has something to give up, so each pass is a real action. With no claim left
// there is nothing to answer, and null stands for that as well as for waiting.
TEST_F(SeatDataActionsTest, EverybodyPassingDecidesNothing) {
  auto seat = claimTable();
  for (std::int64_t uid : {-1001, -1002, -1003}) {
    auto pass = SeatActionData::createWillPass(*seat, uid);
    ASSERT_TRUE(pass) << uid;
    EXPECT_FALSE(seat->competeAction(pass)) << uid;
  }
}

// A is the discarder and not in nextUids. His claim is not merely unanswered, it is not stored
// either, so it cannot surface when the others have decided.
TEST_F(SeatDataActionsTest, AClaimFromOutsideTheNextPlayersIsIgnored) {
  auto seat = claimTable();
  auto stray = SeatActionData::make(MjAction::kPeng, -1000, {5});
  EXPECT_FALSE(seat->competeAction(stray));
  EXPECT_FALSE(seat->getPlayerCardsDataWithUid(-1000)->getTmpChangeActionData());
}

// ---- ends of a hand by kind of table ----------------------------------------------------------

class SeatEndTest : public SeatDataActionsTest {
 protected:
  // D discards the 5 of characters; A (the user at a single-player table, else the logged-in
  // uid) waits on it.
  std::shared_ptr<test::PayingSeatData> userWinsTable(const std::string& room, std::int64_t a, std::int64_t b,
                                                      std::int64_t c, std::int64_t d,
                                                      const char* goldOfD = R"("gold":1000)") {
    // The winner is the one next player listed, so his claim is answered at once and these tests
    // need no passes from the others.
    const std::string discard = "{\"uid\":" + std::to_string(d) + ",\"action\":4,\"cards\":[5],\"nextUids\":[" +
                                std::to_string(a) + "],\"number\":9}";
    // The first hand waits on 5 and 8 like D's hand above. The last argument, 77, is the game id
    // that the settlements carry. The discarder's gold can be set so that the payment ruins him.
    return SeatData::createAs<test::PayingSeatData>(seatTable(
        room, a,
        {{a, 0, R"("handList":[6,7,14,15,16,23,24,25,28,28,28,9,9])"},
         {b, 0, kSeatBHand},
         {c, 0, R"("handList":[1,2,3,11,12,13,20,21,22,29,29,30,31])"},
         {d, 0, R"("handList":[1,2,3,11,12,13,20,21,22,28,29,30,31],"outList":[{"card":5,"status":0}])", goldOfD}},
        discard, "", 77));
  }
  // Claims and applies the win in one go. False means either that the claim was not answered or
  // that the table refused it.
  bool win(test::PayingSeatData& seat, std::int64_t uid) {
    auto answer = seat.competeAction(SeatActionData::createWillChowWin(seat, uid));
    return answer && stepAction(*this, seat, answer).applied;
  }
};

// At a single-player table nothing is waited for: payment, saving, the win counts and the end
// event are all in place once the win has been applied.
TEST_F(SeatEndTest, SingleTablesPayAtOnceMarkBrokePlayersAndAnnounceTheEnd) {
  test::EventRecorder ends(EVENT_SEAT_END);
  auto seat = userWinsTable(roomJson(test::room(kGameSingleMode, 2)), -1000, -1001, -1002, -1003, R"("gold":50)");
  ASSERT_TRUE(seat);
  ASSERT_TRUE(win(*seat, -1000));
  EXPECT_EQ(seat->getStatus(), kSeatEnd);
  const auto& hu = seat->getLastActionData()->getWinDataArr().at(0);
  EXPECT_GT(hu.getAllPoint(), 0);
  // Each point is worth 10 gold here and the discarder pays it all. With 8 points, say, the winner
  // would go from 1000 to 1080 and the loser from 50 to -30: his gold is not held at zero.
  EXPECT_EQ(seat->getGoldWithUid(-1000), 1000 + hu.getAllPoint() * 10);
  EXPECT_EQ(seat->getGoldWithUid(-1003), 50 - hu.getAllPoint() * 10);
  EXPECT_EQ(seat->getBeClearUids(), (std::optional<std::vector<std::int64_t>>{{-1003}}));
  EXPECT_EQ(seat->getCurWinsWithUid(-1000), 1);
  EXPECT_EQ(seat->getPlayerDataWithUid(-1000)->getWins(), 1);
  EXPECT_EQ(seat->savedPlayers, 1);
  ASSERT_EQ(ends.events.size(), 1u);
  EXPECT_EQ(ends.events[0]["data"]["status"], Value(kSeatEnd));
  EXPECT_TRUE(seat->getIsNeedShowSettleLayer());
  for (const auto& p : seat->getPlayerDataArr()) EXPECT_EQ(p->getIsDidSettle(), std::optional<bool>(true));
}

// The statistics hear the settle lines of a hand once, typed, as the weak-network request
// would carry them.
class SeatSettleLinesTest : public SeatEndTest {
 protected:
  // Replaces the base class's hook rather than adding to it. The summary arrives by reference and
  // is copied, so it can be read after the call.
  void extend(SeatServices& s) override {
    s.reportSeatSettle = [this](const SeatSettleSummary& settle, const SeatData&) { reported_.push_back(settle); };
  }
  std::vector<SeatSettleSummary> reported_;
};

// The lines follow the seats, the winner first and the discarder last. Gold, change and points
// must match what the seat and its local settlement say, so that the statistics and the request
// cannot drift apart.
TEST_F(SeatSettleLinesTest, ASingleHandReportsEachPlayersLineOnceAndWritesTheRequestFromThem) {
  auto seat = userWinsTable(roomJson(test::room(kGameSingleMode, 2)), -1000, -1001, -1002, -1003, R"("gold":50)");
  ASSERT_TRUE(seat);
  ASSERT_TRUE(win(*seat, -1000));
  ASSERT_EQ(reported_.size(), 1u);
  const SeatSettleSummary& settle = reported_[0];
  EXPECT_EQ(settle.gameId, 77);
  ASSERT_EQ(settle.lines.size(), 4u);
  const auto local = seat->getLocalSettleData();
  ASSERT_TRUE(local);
  for (const SeatSettleLine& line : settle.lines) {
    EXPECT_EQ(line.gold, std::optional<std::int64_t>(seat->getGoldWithUid(line.uid))) << line.uid;
    EXPECT_EQ(line.deltaGold, local->getDeltaGoldWithUid(line.uid)) << line.uid;
    EXPECT_EQ(line.points, local->getPointsWithUid(line.uid)) << line.uid;
  }
  EXPECT_EQ(settle.lines[0].uid, -1000);
  EXPECT_EQ(settle.lines[0].winStatus, kWinStatus);
  // The second player neither won nor discarded the winning tile, which counts as a tie.
  EXPECT_EQ(settle.lines[1].winStatus, kTieStatus);
  EXPECT_EQ(settle.lines[3].winStatus, kLoseStatus);
  EXPECT_EQ(settle.clearUids, (std::optional<std::vector<std::int64_t>>{{-1003}}));

  // Asked again, the table gives the lines it made, reports nothing more, and writes the
  // request's table from them.
  EXPECT_TRUE(seat->getSettleSummary());
  const auto& request = seat->getWeakSettle();
  ASSERT_TRUE(request);
  // Both getters have been used by now, and still there is just the one report from the end of the
  // hand.
  EXPECT_EQ(reported_.size(), 1u);
  EXPECT_EQ(*request, settle.toValue());
  // The whole line is compared, so an added or missing field fails too. A loser's points are an
  // empty list, not a missing entry.
  EXPECT_EQ((*request)["settles"][3], Value::map({{"uid", -1003},
                                                  {"gold", seat->getGoldWithUid(-1003)},
                                                  {"deltaGold", settle.lines[3].deltaGold},
                                                  {"points", Value::list()},
                                                  {"winStatus", kLoseStatus}}));
  EXPECT_EQ((*request)["clearUids"], Value::list({-1003}));
}

// The hand is won here as well, but with no settlement there is nothing to report, and both
// getters come back empty.
TEST_F(SeatSettleLinesTest, ATutorialHandReportsNoLines) {
  auto seat = userWinsTable(roomJson(test::room(kGameTutorialMode, 3)), -1000, -1001, -1002, -1003);
  ASSERT_TRUE(win(*seat, -1000));
  EXPECT_TRUE(reported_.empty());
  EXPECT_FALSE(seat->getSettleSummary());
  EXPECT_FALSE(seat->getWeakSettle());
}

TEST_F(SeatEndTest, TheReportsDuringTheHandLeaveTheSettlementToItsEnd) {
  // The real reports: the start of the hand is reported while nobody has won yet.
  const SeatManagerServices managerBefore = seatManagerServices();
  // The binding below replaces services shared by the whole program, so the current ones are kept
  // to be put back.
  const VariantServices variantsBefore = variantServices();
  bindStatisticsSeams();
  auto seat = userWinsTable(roomJson(test::room(kGameSingleMode, 2)), -1000, -1001, -1002, -1003);
  ASSERT_TRUE(seat);
  // This report runs while the hand is still open. If it made the table work out and keep a
  // settlement, the end of the hand would find one without a winner.
  seatManagerServices().reportSeatStart(*seat);
  ASSERT_TRUE(win(*seat, -1000));
  auto settle = seat->getLocalSettleData();
  // Put back before the checks below, because a failing ASSERT leaves the test at once and would
  // skip it.
  setSeatManagerServices(managerBefore);
  setVariantServices(variantsBefore);
  ASSERT_TRUE(settle);
  EXPECT_EQ(settle->getWinStatusWithUid(-1000), kWinStatus)
      << "the ended hand's settlement, not the standing at its start";
  EXPECT_EQ(settle->getWinStatusWithUid(-1003), kLoseStatus);
  EXPECT_GT(settle->getDeltaGoldWithUid(-1000), 0);
}

// A tutorial win ends the hand and stops there: no payment, no settlement and no end event, so
// nothing may wait for that event at such a table.
TEST_F(SeatEndTest, TutorialHandsEndWithoutASettlement) {
  test::EventRecorder ends(EVENT_SEAT_END);
  auto seat = userWinsTable(roomJson(test::room(kGameTutorialMode, 3)), -1000, -1001, -1002, -1003);
  ASSERT_TRUE(win(*seat, -1000));
  EXPECT_EQ(seat->getStatus(), kSeatEnd);
  EXPECT_FALSE(seat->getLocalSettleData());
  EXPECT_TRUE(ends.events.empty());
  EXPECT_EQ(seat->getGoldWithUid(-1000), 1000);
}

// Here the hand is settled locally and sent out, but its end is announced only when the server
// answers. The server's figures then replace the local ones.
TEST_F(SeatEndTest, WeakNetworkHandsSendTheirSettlementWithTheKeepaliveCheck) {
  test::EventRecorder ends(EVENT_SEAT_END);
  loggedIn(1000001);
  // The discarder starts with 1000 and the room asks for 995. At 10 gold a point, a single point
  // already takes him to 990, so the keepalive check must fail.
  auto seat = userWinsTable(roomJson(test::room(kGameOnlineMode, 2, 995)), 1000001, 2, 3, 4);
  ASSERT_TRUE(seat->getIsWeakGame());
  ASSERT_TRUE(win(*seat, 1000001));
  ASSERT_EQ(weakSettles_.size(), 1u);
  EXPECT_FALSE(keepalives_[0]) << "the discarder fell below the room's minimum";
  const Value& sent = weakSettles_[0];
  EXPECT_EQ(sent["gameId"], Value(77));
  ASSERT_EQ(sent["settles"].size(), 4u);
  EXPECT_EQ(sent["settles"][0]["uid"], Value(1000001));
  EXPECT_EQ(sent["settles"][0]["winStatus"], Value(kWinStatus));
  EXPECT_EQ(sent["settles"][3]["winStatus"], Value(kLoseStatus));
  EXPECT_EQ(sent["settles"][3]["gold"], Value(seat->getGoldWithUid(4)));
  EXPECT_TRUE(ends.events.empty()) << "the end waits for the server's settlement";
  auto server =
      SeatOnlineSettleData::create(json(R"({"gameId":77,"settles":[{"uid":1000001,"gold":1200,"deltaGold":200}]})"));
  seat->onlineSettle(server);
  EXPECT_EQ(ends.events.size(), 1u);
  // The server's 1200 stands, whatever the local payment had come to.
  EXPECT_EQ(seat->getGoldWithUid(1000001), 1200);
}

// The minimum of 5000 is far above the 1000 a player holds, so the gold check fails, as the last
// line confirms. The flow sends a true keepalive all the same, so it cannot have used that check.
TEST_F(SeatEndTest, AWeakNetworkFlowSendsKeepaliveWithoutTheGoldCheck) {
  loggedIn(1000001);
  auto seat = userWinsTable(roomJson(test::room(kGameOnlineMode, 2, 5000)), 1000001, 2, 3, 4);
  seat->didFlow();
  EXPECT_EQ(seat->getStatus(), kSeatEnd);
  ASSERT_EQ(keepalives_.size(), 1u);
  EXPECT_TRUE(keepalives_[0]);
  EXPECT_FALSE(seat->checkKeepalive());
}

// Two things have to come together: the end of the hand and the server's settlement. The one that
// comes first is kept quietly, and the second completes the settlement.
TEST_F(SeatEndTest, ServerSettledTablesCompleteOnceWhicheverArrivesSecond) {
  loggedIn(1000001);
  test::EventRecorder ends(EVENT_SEAT_END);
  auto seat = userWinsTable(roomJson(test::room(kGameOnlineMode, 2)), 1000001, 1000002, 1000003, 1000004);
  ASSERT_FALSE(seat->getIsLocalSettle());
  auto server = SeatOnlineSettleData::create(json(
      R"({"gameId":77,"settles":[{"uid":1000001,"gold":1300,"deltaGold":300},{"uid":1000004,"gold":0,"deltaGold":-300}]})"));
  // Accepted and stored although the hand is still being played; neither the event nor the local
  // settlement may appear yet.
  EXPECT_TRUE(seat->onlineSettle(server));
  EXPECT_TRUE(ends.events.empty()) << "the hand has not ended";
  EXPECT_FALSE(seat->getLocalSettleData());
  ASSERT_TRUE(win(*seat, 1000001));
  ASSERT_EQ(ends.events.size(), 1u);
  EXPECT_EQ(seat->getGoldWithUid(1000001), 1300) << "the server's gold, nothing paid locally";
  EXPECT_EQ(seat->getGoldWithUid(1000004), 0);
  auto settle = seat->getLocalSettleData();
  ASSERT_TRUE(settle);
  // The server leaves this player with 0 gold, which marks him as cleared.
  EXPECT_TRUE(settle->getSettlePlayerDataWithUid(1000004)->getBeClear());
  EXPECT_EQ(settle->getWinStatusWithUid(1000001), kWinStatus);
  // Both ways into the settlement are tried again; neither may announce the end a second time.
  seat->onlineSettle(nullptr);
  seat->didSettle();
  EXPECT_EQ(ends.events.size(), 1u) << "settled once";
}

class ThrowingStepSeat : public SeatData {
 public:
  // Fails on its first resume, standing in for any error thrown while an action is applied.
  struct Step : SeatActionStep {
    Result resume() override { throw std::runtime_error("boom"); }
  };
  // Overriding the factory of steps keeps the table's own handling of ticks and errors in use,
  // which is what the test is after.
  std::unique_ptr<SeatActionStep> coroutineAction(SeatActionData::Ptr) override { return std::make_unique<Step>(); }
};

// An exception must not escape the tick or leave the table stuck. The callback hears false, the
// error goes out both as a debug event and as a client report, and the table is free again.
TEST_F(SeatDataActionsTest, AnErrorInsideTheStepEndsItAndIsReported) {
  test::EventRecorder debug("on.debug");
  auto seat = SeatData::createAs<ThrowingStepSeat>(seatTable("", 1, {{1, 0, R"("handList":[1])"}}));
  ASSERT_TRUE(seat);
  std::optional<bool> done;
  ASSERT_TRUE(seat->action(SeatActionData::make(MjAction::kPass, 1), [&](bool applied) { done = applied; }));
  tick();
  EXPECT_EQ(done, std::optional<bool>(false));
  ASSERT_EQ(debug.events.size(), 1u);
  EXPECT_EQ(debug.events[0]["msg"], Value("SeatData boom"));
  ASSERT_EQ(clientErrors_.size(), 1u);
  // Compares just the beginning, so the report may carry more text after the message.
  EXPECT_TRUE(clientErrors_[0].starts_with("SeatData boom"));
  // A table still marked as stepping would refuse each later action.
  EXPECT_FALSE(seat->isStepping());
}

// A table that goes away while its action is stepped takes its ticks with it; one dropped when
// its own step ends is held until that tick is over.
TEST_F(SeatDataActionsTest, ATableDroppedDuringItsStepLeavesNoTickBehind) {
  auto seat = startTable();
  auto discard = SeatActionData::createWillDiscard(*seat, -1000, tile(29));
  discard->setNumber(2);
  bool called = false;
  ASSERT_TRUE(seat->action(discard, [&](bool) { called = true; }));
  // One tick puts the application in progress, so the table is dropped between two ticks with work
  // outstanding.
  tick();
  seat.reset();
  steps_.run(10);
  EXPECT_FALSE(called) << "the dropped table's step is never finished";

  auto held = startTable();
  auto second = SeatActionData::createWillDiscard(*held, -1000, tile(29));
  second->setNumber(2);
  // A weak pointer observes the table's lifetime without extending it; a shared one would spoil
  // the test.
  const std::weak_ptr<SeatData> watch = held;
  std::optional<bool> done;
  bool heldDuringCompletion = false;
  ASSERT_TRUE(held->action(second, [&](bool applied) {
    done = applied;
    // The callback drops the test's pointer while the table is still inside its own tick. Unless
    // the tick holds the table too, it would return into a destroyed object.
    held.reset();
    heldDuringCompletion = !watch.expired();
  }));
  steps_.until([&] { return done.has_value(); }, 10);
  EXPECT_EQ(done, std::optional<bool>(true));
  EXPECT_TRUE(heldDuringCompletion) << "the tick holds the table it steps";
  EXPECT_TRUE(watch.expired()) << "dropped once its tick was over";
  // Further ticks after the table is gone show that nothing is left to run on it.
  steps_.run(3);
}

// Applying at once takes no ticks and wins over a step under way. The abandoned action's callback
// is never called, so whoever started it must not rely on hearing back.
TEST_F(SeatDataActionsTest, ImmediateApplicationAbandonsAStepInProgress) {
  auto seat = startTable();
  auto stepped = SeatActionData::createWillDiscard(*seat, -1000, tile(29));
  stepped->setNumber(2);
  bool completionCalled = false;
  ASSERT_TRUE(seat->action(stepped, [&](bool) { completionCalled = true; }));
  auto now = SeatActionData::createWillDiscard(*seat, -1000, tile(28));
  // Both discards are number 2: the stepped one was never recorded, so its number is still free.
  now->setNumber(2);
  EXPECT_TRUE(seat->immediateActionData(now));
  EXPECT_FALSE(seat->isStepping());
  steps_.run(10);
  EXPECT_FALSE(completionCalled);
  EXPECT_EQ(seat->getLastActionData(), now);
  // The pond ends in 28, so nothing of the abandoned discard of 29 came through, even after ten
  // more ticks.
  EXPECT_EQ(seat->getPlayerCardsDataWithUid(-1000)->getLastOutCardData()->getCard(), 28);
  EXPECT_TRUE(seat->getPlayerCardsDataWithUid(-1001)->getEnableDraw()) << "every player re-evaluated";
  // A held a single 28, so repeating the discard fails, and here the refusal is the return value
  // itself.
  EXPECT_FALSE(seat->immediateActionData(SeatActionData::make(MjAction::kDiscard, -1000, {28}))) << "28 is gone";
}

}  // namespace
}  // namespace mj
