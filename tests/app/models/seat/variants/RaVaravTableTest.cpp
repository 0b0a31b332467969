// The RaVarav table: the lack phase, the next player after wins, payments made at once and their
// events, the hold while a player must recharge or give up, giving up, restores, the server's
// payment pushes and the early settle of the signed-in user.

#include <gtest/gtest.h>

#include "app/GlobalMgr.h"
#include "app/ManagerPaths.h"
#include "app/configs/ChargeStatusConfig.h"
#include "app/configs/EventConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/RZEventKeyConfig.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/seat/mjXueLiuChengHe/XueLiuChengHeSeatData.h"
#include "app/models/seat/mjXueZhanDaoDi/XueZhanDaoDiSeatData.h"
#include "app/models/seat/variants/VariantTestSupport.h"
#include "app/models/st/STManager.h"
#include "app/startup/StartupStepsStatistics.h"
#include "app/utils/MsgBus.h"

namespace mj {
namespace {

using test::json;
using test::SeatSpec;
using test::seatTable;

// B waits on 27 and 10; D on 27 alone. A has just discarded the 27.
const char* kB = R"("lack":1,"handList":[19,19,19,21,22,23,24,25,26,27,27,10,10])";
// Four triplets, 11 to 14, and a single 27 to pair. Like B he has declared suit 1 and holds no
// tile of it, so nothing void stands in the way of his win.
const char* kD = R"("lack":1,"handList":[11,11,11,12,12,12,13,13,13,14,14,14,27])";
// Thirteen tiles, with the 27 already lying among the discards. A last action that discards 27 has
// to agree with this outList.
const char* kA = R"("lack":3,"handList":[1,2,3,4,5,6,7,8,9,15,15,16,16],"outList":[{"card":27,"status":0}])";
// Both B and D are named as able to answer, which the test of two winners needs. Tests with one
// winner write their own action naming -1001 alone.
const char* kDiscard27 = R"({"uid":-1000,"action":4,"cards":[27],"nextUids":[-1001,-1003],"number":9})";

// Tests build a table in the middle of a hand with table(), make one move or confirmation and then
// read the gold, the payments, the next player and the records that the fixture's hooks collected.
class RaVaravTableTest : public test::VariantFixture {
 protected:
  // Lets the table read a player's stored gold from storedGold_. A uid without an entry has no
  // stored row, which is not the same as a stored 0. The hook looks the map up at each call, so a
  // test can change the stored gold after the table has been built.
  void extendSeat(SeatServices& s) override {
    s.singleGamePlayerTable = [this](std::int64_t uid) -> std::optional<Value> {
      auto it = storedGold_.find(uid);
      if (it == storedGold_.end()) return std::nullopt;
      return Value::map({{"gold", it->second}});
    };
  }
  // The first seat is the banker, so `seats` must not be empty. Points are turned into gold by
  // `base`: a win of 2 points at the default 10 moves 20. `extra` adds members to the table
  // itself, and the 41 is the game id that the settle records carry.
  template <class T = XueLiuChengHeSeatData>
  std::shared_ptr<T> table(int gameType, std::vector<SeatSpec> seats, const std::string& last, std::int64_t base = 10,
                           int mode = kGameSingleMode, const std::string& extra = "") {
    const std::int64_t banker = seats.front().uid;
    auto seat = tableOf<T>(
        gameType, seatTable(roomJson(test::roomWithBase(mode, gameType, base)), banker, seats, last, extra, 41));
    EXPECT_TRUE(seat);
    return seat;
  }
  // Stored gold by uid, empty at the start of a test; it stands apart from the gold given in the
  // seat specs.
  std::map<std::int64_t, std::int64_t> storedGold_;
};

TEST_F(RaVaravTableTest, TheLackPhaseEndsWhenTheLastSuitIsDeclared) {
  auto seat = tableOf<XueLiuChengHeSeatData>(
      kRaVaravXueLiuGame,
      json(R"({"bid":-1000,"status":1,"gameId":3,"room":)" + roomJson(test::room(kGameSingleMode, 3)) +
           R"(,"players":[{"uid":-1000},{"uid":-1001},{"uid":-1002},{"uid":-1003}],
      "playerCards":[{"uid":-1000,"handList":[1,2,3,4,5,6,7,8,9,10,11,12,13,19]},{"uid":-1001},{"uid":-1002},{"uid":-1003}],
      "lastAction":{"action":1,"number":1}})"));
  ASSERT_TRUE(seat);
  EXPECT_FALSE(seat->getIsAllLack());
  // The answer has three states: no value for a uid that isn't at the table, false for a suit that
  // doesn't exist, true for a declaration that is taken or already made.
  EXPECT_EQ(seat->lack(-1009, 1), std::nullopt);
  EXPECT_EQ(seat->lack(-1000, 7), std::optional<bool>(false)) << "not a suit";
  // The banker declares first and holds 14 tiles, yet he can't discard while anybody's suit is
  // open. The status therefore has to be looked at after each of the three.
  for (std::int64_t uid : {-1000, -1001, -1002}) {
    EXPECT_EQ(seat->lack(uid, 3), std::optional<bool>(true));
    EXPECT_EQ(seat->getStatus(), kSeatLack);
    EXPECT_FALSE(seat->getPlayerCardsDataWithUid(-1000)->getEnableDiscard());
  }
  // A repeat is answered with true, so a message sent twice does no harm, but the suit stays 3.
  EXPECT_EQ(seat->lack(-1000, 1), std::optional<bool>(true));
  EXPECT_EQ(seat->getPlayerCardsDataWithUid(-1000)->getLack(), std::optional<int>(3)) << "the first choice stays";
  EXPECT_EQ(seat->lack(-1003, 2), std::optional<bool>(true));
  EXPECT_EQ(seat->getStatus(), kSeatPlaying);
  EXPECT_TRUE(seat->getIsAllLack());
  EXPECT_TRUE(seat->getPlayerCardsDataWithUid(-1000)->getEnableDiscard()) << "the banker moves first";
  // After the end of the hand a repeated declaration changes nothing.
  seat->didFlow();
  ASSERT_EQ(seat->getStatus(), kSeatEnd);
  seat->lack(-1003, 2);
  EXPECT_EQ(seat->getStatus(), kSeatEnd);
}

TEST_F(RaVaravTableTest, AWinOnADiscardIsPaidAtOnceAndPlayGoesOnAfterTheWinner) {
  // The recorder has to exist before the move, since the payment is announced while the win is
  // being carried out.
  test::EventRecorder payments(EVENT_ON_REAL_TIME_SETTLE);
  auto seat =
      table(kRaVaravXueLiuGame, {{-1000, 0, kA}, {-1001, 0, kB}, {-1002, 0, R"("lack":1)"}, {-1003, 0, R"("lack":1)"}},
            R"({"uid":-1000,"action":4,"cards":[27],"nextUids":[-1001],"number":9})");
  ASSERT_TRUE(seat);
  ASSERT_TRUE(seat->getPlayerCardsDataWithUid(-1001)->getEnableWin());
  ASSERT_TRUE(play(*seat, -1001, MjAction::kWin));
  const SeatWinData win = seat->getLastActionData()->getWinDataArr().at(0);
  // A win of no points would make the gold checks below pass without any gold moving.
  ASSERT_GT(win.getAllPoint(), 0);
  ASSERT_EQ(seat->getPayments().size(), 1u);
  // Players start with 1000 here. At base 10 a win of 2 points, for example, would leave 1020 and
  // 980; the sum of the two stays the same.
  EXPECT_EQ(seat->getGoldWithUid(-1001), 1000 + win.getAllPoint() * 10);
  EXPECT_EQ(seat->getGoldWithUid(-1000), 1000 - win.getAllPoint() * 10);
  // The hand's balance and the purse are kept apart: this is the change in the hand, negative for
  // the discarder, and it doesn't include the 1000 he came with.
  EXPECT_EQ(seat->getSettleGoldWithUid(-1000), -win.getAllPoint() * 10);
  EXPECT_EQ(seat->getRealTimeSettleTotalWithUid(-1001), win.getAllPoint() * 10);
  EXPECT_EQ(seat->getRealTimeSettlePlayerDataListWithUid(-1001).size(), 1u);
  // A player who neither won nor paid has no payment in his list, although the table holds one.
  EXPECT_TRUE(seat->getRealTimeSettleListWithUid(-1002).empty());
  EXPECT_EQ(payments.events.size(), 1u);
  EXPECT_EQ(reportedPayments_.size(), 1u);
  EXPECT_EQ(payments.events[0]["data"]["uid"], Value(-1001));
  EXPECT_EQ(seat->getStatus(), kSeatPlaying);
  EXPECT_EQ(seat->getPlayerCardsDataWithUid(-1001)->getChargeStatus(), ChargeStatus::kInit);
  // Play goes on from the winner's seat and not from the discarder's, so -1002 draws next.
  EXPECT_EQ(seat->getLastActionData()->getNextUids(), (std::vector<std::int64_t>{-1002}));
  EXPECT_TRUE(seat->getPlayerCardsDataWithUid(-1002)->getEnableDraw());
  EXPECT_TRUE(seat->getPlayerCardsDataWithUid(-1000)->getShowOutDataArr().empty()) << "a discard won on is not shown";
}

// With nobody showing the table the payment is not announced, but it is applied and reported
// all the same.
TEST_F(RaVaravTableTest, AWinWithNobodyListeningIsPaidAndReportedUnannounced) {
  // Makes sure that no recorder is listening; otherwise the test would repeat the announced case
  // and prove nothing.
  ASSERT_EQ(appMsgBus().registrationCount(EVENT_ON_REAL_TIME_SETTLE), 0u);
  auto seat =
      table(kRaVaravXueLiuGame, {{-1000, 0, kA}, {-1001, 0, kB}, {-1002, 0, R"("lack":1)"}, {-1003, 0, R"("lack":1)"}},
            R"({"uid":-1000,"action":4,"cards":[27],"nextUids":[-1001],"number":9})");
  ASSERT_TRUE(seat);
  ASSERT_TRUE(play(*seat, -1001, MjAction::kWin));
  ASSERT_EQ(seat->getPayments().size(), 1u);
  const std::int64_t paid = seat->getLastActionData()->getWinDataArr().at(0).getAllPoint() * 10;
  ASSERT_GT(paid, 0);
  EXPECT_EQ(seat->getGoldWithUid(-1001), 1000 + paid);
  EXPECT_EQ(seat->getGoldWithUid(-1000), 1000 - paid);
  ASSERT_EQ(reportedPayments_.size(), 1u);
  // The reported record is compared with the table's own payment as a whole, so a field missing
  // from the report fails here even if the gold is right.
  EXPECT_EQ(reportedPayments_[0], seat->getPayments()[0]->toTable()) << "the whole record is reported";
}

// The statistics table of a payment holds each seat's uid and gold only; the record names every
// paid seat with its status, its change and its gold after the payment, in seat order.
TEST_F(RaVaravTableTest, AReportedPaymentNamesEachPaidSeatWithItsGoldAfterIt) {
  // The statistics binding replaces hooks in these three sets, so they are saved first and put
  // back before the checks.
  const VariantServices variantsBefore = variantServices();
  const SeatServices seatBefore = seatServices();
  const SeatManagerServices managerBefore = seatManagerServices();
  bindStatisticsSeams();
  STManager& st = gRZSTMgr();
  st.startSendEventScheduler();  // batch mode keeps the records queued to be read
  // Anything queued earlier is dropped, so the single label expected below can only come from this
  // win.
  st.clearAllEvent();
  auto seat =
      table(kRaVaravXueLiuGame, {{-1000, 0, kA}, {-1001, 0, kB}, {-1002, 0, R"("lack":1)"}, {-1003, 0, R"("lack":1)"}},
            R"({"uid":-1000,"action":4,"cards":[27],"nextUids":[-1001],"number":9})");
  ASSERT_TRUE(seat);
  // The result is kept and asserted after the clean-up. An ASSERT here would leave the test at
  // once with the statistics hooks still installed.
  const bool won = play(*seat, -1001, MjAction::kWin);
  std::vector<std::string> labels;
  for (const StRecord& r : st.getAllEvent()) {
    // The labels are copied out because the manager that holds the records is cleared before they
    // are read.
    if (r.id == kLESeatRealSettle) labels.push_back(r.label);
  }
  setVariantServices(variantsBefore);
  setSeatServices(seatBefore);
  setSeatManagerServices(managerBefore);
  // Dropping the manager also drops its batch mode and its queue, so neither reaches a later test.
  // The reference `st` must not be used after this line.
  gMgr().clearManager(ManagerPath::kSTManager);
  ASSERT_TRUE(won);
  ASSERT_EQ(seat->getPayments().size(), 1u);
  ASSERT_EQ(labels.size(), 1u);

  std::vector<std::string> fields;
  // Splits at each ';' and keeps empty pieces, the last one too: "a;;b" gives three fields. That
  // matters because a seat that neither won nor paid is an empty field, and skipping it would
  // shift the seats behind it.
  for (std::size_t from = 0;;) {
    const std::size_t to = labels[0].find(';', from);
    fields.push_back(labels[0].substr(from, to == std::string::npos ? std::string::npos : to - from));
    if (to == std::string::npos) break;
    from = to + 1;
  }
  // The current gold, game, room, action, points total, points, the four seats and a closing nil.
  ASSERT_EQ(fields.size(), 11u) << labels[0];
  const Value payment = seat->getPayments()[0]->toTable();
  EXPECT_EQ(fields[3], payment["action"].toString());
  EXPECT_EQ(fields[4], payment["allPoint"].toString());
  ASSERT_FALSE(payment["points"].empty()) << "a win has its points";
  std::string points;
  // The point ids are joined with '$' and no '$' at either end, so two ids 3 and 5 would read
  // "3$5".
  for (const Value& id : payment["points"].items()) points += (points.empty() ? "" : "$") + id.toString();
  EXPECT_EQ(fields[5], points);
  int paidSeats = 0;
  // Directions 0 to 3 are fields 6 to 9. A paid seat reads uid, status, change and gold, separated
  // by commas; for a seat with no row `expected` stays empty and so must the field.
  for (int d = 0; d < 4; ++d) {
    const std::int64_t uid = seat->getPlayerCardsDataWithDirection(d)->getUid();
    std::string expected;
    for (const Value& row : payment["settles"].items()) {
      if (row["uid"] != Value(uid)) continue;
      expected = std::to_string(uid) + "," + row["status"].toString() + "," + row["deltaGold"].toString() + "," +
                 std::to_string(seat->getGoldWithUid(uid));
      ++paidSeats;
    }
    EXPECT_EQ(fields[6 + d], expected) << "direction " << d;
  }
  // Without this count the loop would also pass for a payment with no rows and four empty fields.
  EXPECT_EQ(paidSeats, 2) << "the winner and the discarder";
}

TEST_F(RaVaravTableTest, TwoWinnersOnOneDiscardArePaidApartAndTheDiscarderMovesNext) {
  auto seat = table(kRaVaravXueLiuGame, {{-1000, 0, kA}, {-1001, 0, kB}, {-1002, 0, R"("lack":1)"}, {-1003, 0, kD}},
                    kDiscard27);
  ASSERT_TRUE(seat);
  // B's claim is entered by hand instead of through play(), because it can't be carried out yet: D
  // may still answer the same discard.
  auto first = SeatActionData::createWillAction(seat.get(), -1001, toInt(MjAction::kWin), std::nullopt, std::nullopt);
  ASSERT_TRUE(first);
  // No action comes back while D is undecided. His win closes the round, and the resulting action
  // carries both wins, B's first.
  EXPECT_FALSE(seat->competeAction(first));
  ASSERT_TRUE(play(*seat, -1003, MjAction::kWin));
  const auto& last = seat->getLastActionData();
  ASSERT_EQ(last->getWinDataArr().size(), 2u);
  ASSERT_EQ(seat->getPayments().size(), 2u);
  const std::int64_t b = last->getWinDataArr()[0].getAllPoint() * 10;
  const std::int64_t d = last->getWinDataArr()[1].getAllPoint() * 10;
  // Each winner has a payment of his own, and the discarder's loss in it is that winner's points
  // alone. His purse then falls by both amounts.
  EXPECT_EQ(seat->getPayments()[0]->getDeltaGoldWithUid(-1000), -b);
  EXPECT_EQ(seat->getPayments()[1]->getDeltaGoldWithUid(-1000), -d);
  EXPECT_EQ(seat->getGoldWithUid(-1000), 1000 - b - d);
  EXPECT_EQ(last->getNextUids(), (std::vector<std::int64_t>{-1000})) << "the search starts at the discarder";
  EXPECT_TRUE(seat->getPlayerCardsDataWithUid(-1000)->getEnableDraw());
}

TEST_F(RaVaravTableTest, APayerLeftWithoutGoldHoldsTheHandUntilHeConfirms) {
  test::EventRecorder charges(EVENT_CHANGE_CHARGE_STATUS);
  // At base 100 even a win of one point costs more than the 5 gold he has, so he pays what is
  // there and the winner gets 5 instead of the full price.
  auto seat =
      table(kRaVaravXueLiuGame,
            {{-1000, 0, kA, R"("gold":5)"}, {-1001, 0, kB}, {-1002, 0, R"("lack":1)"}, {-1003, 0, R"("lack":1)"}},
            R"({"uid":-1000,"action":4,"cards":[27],"nextUids":[-1001],"number":9})", 100);
  ASSERT_TRUE(play(*seat, -1001, MjAction::kWin));
  EXPECT_EQ(seat->getGoldWithUid(-1000), 0);
  EXPECT_EQ(seat->getGoldWithUid(-1001), 1005) << "the winner gets what was paid";
  // Reaching 0 gold puts the payer at kCharge, and this holds the whole table: there is no next
  // player, and nobody can draw, discard or see a menu.
  EXPECT_EQ(seat->getPlayerCardsDataWithUid(-1000)->getChargeStatus(), ChargeStatus::kCharge);
  EXPECT_EQ(charges.events.size(), 1u);
  EXPECT_FALSE(seat->getIsAllConfirmLose());
  EXPECT_TRUE(seat->getLastActionData()->getNextUids().empty());
  for (const auto& c : seat->getPlayerCardsDataArr()) {
    EXPECT_FALSE(c->getEnableDraw() || c->getEnableDiscard()) << c->getUid();
    EXPECT_TRUE(c->getEnableActionArr().empty());
  }
  // Asking directly for the players after the win gives nobody either, so the hold can't be got
  // round by working the next player out again.
  EXPECT_TRUE(seat->getWinNextUids(*seat->getLastActionData()).empty());
  // He recharges: the stored gold is his again and play resumes after the winner.
  storedGold_[-1000] = 3000;
  // The second argument says whether he gives up; false means that he has recharged. Once nobody
  // is left to confirm, the turn after the winner -1001 is worked out anew and falls to -1002.
  EXPECT_EQ(seat->confirmLose(-1000, false, 3000), std::optional<bool>(true));
  EXPECT_EQ(seat->getPlayerCardsDataWithUid(-1000)->getChargeStatus(), ChargeStatus::kInit);
  EXPECT_EQ(seat->getGoldWithUid(-1000), 3000);
  EXPECT_EQ(seat->getLastActionData()->getNextUids(), (std::vector<std::int64_t>{-1002}));
  EXPECT_TRUE(seat->getPlayerCardsDataWithUid(-1002)->getEnableDraw());
}

TEST_F(RaVaravTableTest, GivingUpTakesTheOfflineStoresGoldExceptAtTheTutorialWhoseGoldIsScripted) {
  // The tutorial's script ends its hand by making the robots give up: their scripted balances
  // stay on their heads. At an offline table the store's gold (a relief taken, or nothing) is his.
  struct Case {
    // The robots sit down with 4400 while their stored gold is 0. In single mode giving up brings
    // them to the stored 0; in the tutorial the 4400 stays.
    int mode;
    std::int64_t goldAfter;
  } cases[] = {{kGameSingleMode, 0}, {kGameTutorialMode, 4400}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // Player -1000 has no stored entry and doesn't give up, so his 9000 must come through
    // unchanged in both modes.
    storedGold_ = {{-1001, 0}, {-1002, 0}, {-1003, 0}};
    auto seat = table(kRaVaravXueLiuGame,
                      {{-1000, 0, R"("lack":3)", R"("gold":9000)"},
                       {-1001, 0, R"("lack":3)", R"("gold":4400)"},
                       {-1002, 0, R"("lack":3)", R"("gold":4400)"},
                       {-1003, 0, R"("lack":3)", R"("gold":4400)"}},
                      R"({"uid":-1000,"action":12,"cards":[5],"number":30})", 100, c.mode);
    ASSERT_TRUE(seat);
    for (std::int64_t uid : {-1001, -1002, -1003}) {
      EXPECT_EQ(seat->confirmLose(uid, true, 0), std::optional<bool>(true)) << uid;
      EXPECT_EQ(seat->getGoldWithUid(uid), c.goldAfter) << uid;
      EXPECT_EQ(seat->getPlayerCardsDataWithUid(uid)->getChargeStatus(), ChargeStatus::kGiveUp) << uid;
    }
    // Three robots have given up, which leaves -1000 alone, and a hand can't go on with one
    // player.
    EXPECT_EQ(seat->getStatus(), kSeatEnd) << "one player is left";
    EXPECT_EQ(seat->getGoldWithUid(-1000), 9000);
  }
}

TEST_F(RaVaravTableTest, GivingUpWithTwoPlayingEndsAWeakGameAtOnce) {
  loggedIn(1000001);
  // Players 3 and 4 have charge status 2 and are out of the hand. That leaves the signed-in user
  // and player 2, who has no gold and still has to confirm.
  auto seat = table(kRaVaravXueLiuGame,
                    {{1000001, 0, R"("lack":3)"},
                     {2, 0, R"("lack":3,"chargeStatus":1)", R"("gold":0)"},
                     {3, 0, R"("lack":3,"chargeStatus":2)"},
                     {4, 0, R"("lack":3,"chargeStatus":2)"}},
                    R"({"uid":1000001,"action":10,"cards":[5,5,5,5],"number":30})", 10, kGameOnlineMode);
  ASSERT_TRUE(seat);
  ASSERT_TRUE(seat->getIsWeakGame());
  EXPECT_EQ(seat->confirmLose(2, true, 0), std::optional<bool>(true));
  EXPECT_EQ(seat->getStatus(), kSeatEnd);
  // Ending the hand switches the keepalive off, with one call and the value false.
  ASSERT_EQ(keepalives_.size(), 1u);
  EXPECT_FALSE(keepalives_[0]);
  ASSERT_EQ(weakSettles_.size(), 1u);
  // The closing record lists all four seats, including the two that had left the hand before.
  EXPECT_EQ(weakSettles_[0]["settles"].size(), 4u);
  EXPECT_EQ(reportedLocalSettles_, 1);
  // The user was in play until the end, so he belongs in the common settle; an early record as
  // well would settle him twice.
  EXPECT_TRUE(userSettles_.empty()) << "the user did not leave early";
}

TEST_F(RaVaravTableTest, TheUserWhoGivesUpOnlineIsSettledAtOnce) {
  loggedIn(1000001);
  // This time the signed-in user is the one out of gold. Three others are still playing, so his
  // giving up doesn't end the hand.
  auto seat = table(kRaVaravXueLiuGame,
                    {{1000001, 0, R"("lack":3,"chargeStatus":1)", R"("gold":0)"},
                     {2, 0, R"("lack":3)"},
                     {3, 0, R"("lack":3)"},
                     {4, 0, R"("lack":3)"}},
                    R"({"uid":3,"action":10,"cards":[5,5,5,5],"number":30})", 10, kGameOnlineMode);
  ASSERT_TRUE(seat);
  EXPECT_EQ(seat->confirmLose(1000001, true, 0), std::optional<bool>(true));
  EXPECT_EQ(seat->getStatus(), kSeatPlaying);
  // He is settled by himself while the others play on, under the game id 41 that table() gives. No
  // payment of this hand names him, so his result is a tie although his gold is 0.
  ASSERT_EQ(userSettles_.size(), 1u);
  EXPECT_EQ(userSettles_[0]["gameId"], Value(41));
  EXPECT_EQ(userSettles_[0]["settle"]["uid"], Value(1000001));
  EXPECT_EQ(userSettles_[0]["settle"]["winStatus"], Value(kTieStatus));
  EXPECT_TRUE(seat->getPlayerCardsDataWithUid(3)->getEnableGangDraw()) << "play resumes with the kong's maker";
}

TEST_F(RaVaravTableTest, TheSignedInWinnerOfAXueZhanHandIsSettledEarlyOnce) {
  loggedIn(1000001);
  // In the XueZhan game a winner leaves the hand, so the signed-in user's result is final with his
  // win and is sent off while the others play on.
  auto seat = table<XueZhanDaoDiSeatData>(kRaVaravXueZhanGame,
                                          {{2, 0, kA},
                                           {1000001, 0, kB},
                                           {3, 0, R"("lack":1,"handList":[10,11,12,13,14,15,16,17,18,20,20,21,21])"},
                                           {4, 0, R"("lack":1)"}},
                                          R"({"uid":2,"action":4,"cards":[27],"nextUids":[1000001],"number":9})", 10,
                                          kGameOnlineMode);
  ASSERT_TRUE(seat);
  ASSERT_TRUE(play(*seat, 1000001, MjAction::kWin));
  const std::int64_t won = seat->getLastActionData()->getWinDataArr().at(0).getAllPoint() * 10;
  ASSERT_EQ(userSettles_.size(), 1u);
  const Value record = userSettles_[0]["settle"];
  EXPECT_EQ(record["uid"], Value(1000001));
  // The record keeps the change and the resulting gold apart: a win of 2 points at base 10, for
  // example, would be 20 and 1020.
  EXPECT_EQ(record["deltaGold"], Value(won));
  EXPECT_EQ(record["gold"], Value(1000 + won));
  EXPECT_EQ(record["winStatus"], Value(kWinStatus));
  EXPECT_FALSE(record["points"].empty());
  // Sending the record doesn't mark him as settled. The flag turns true when didUserSettle is
  // called for him.
  EXPECT_FALSE(seat->getUserSettleFlagByUid(1000001));
  seat->didUserSettle(1000001);
  EXPECT_TRUE(seat->getUserSettleFlagByUid(1000001));
  // A later payment naming him no longer moves his gold.
  seat->addWeakGameRealTimeSettle(json(
      R"({"action":19,"allPoint":16,"settles":[{"uid":1000001,"status":-1,"deltaGold":-50},{"uid":3,"status":1,"deltaGold":50}]})"));
  EXPECT_EQ(seat->getGoldWithUid(1000001), 1000 + won);
  EXPECT_EQ(seat->getGoldWithUid(3), 1050);
  // The final settle reuses his early record unchanged.
  seat->didFlow();
  ASSERT_EQ(weakSettles_.size(), 1u);
  // Without this flag a settle that leaves him out would pass, because the comparison would never
  // run.
  bool found = false;
  for (const Value& row : weakSettles_[0]["settles"].items()) {
    if (row["uid"] == Value(1000001)) {
      EXPECT_EQ(row, record);
      found = true;
    }
  }
  EXPECT_TRUE(found);
}

TEST_F(RaVaravTableTest, ACatchUpDoesNotSettleEarlyAndSendsNoEvents) {
  loggedIn(1000001);
  // Marks the table as catching up on moves already made. This is set before the table is built
  // and stays set while the win is applied.
  restoring_ = true;
  test::EventRecorder payments(EVENT_ON_REAL_TIME_SETTLE);
  auto seat = table<XueZhanDaoDiSeatData>(
      kRaVaravXueZhanGame, {{2, 0, kA}, {1000001, 0, kB}, {3, 0, R"("lack":1)"}, {4, 0, R"("lack":1)"}},
      R"({"uid":2,"action":4,"cards":[27],"nextUids":[1000001],"number":9})", 10, kGameOnlineMode);
  // The win is entered and carried out in two explicit steps. It comes back from competeAction at
  // once, because -1001's place is taken here by the signed-in user and nobody else is waiting to
  // answer.
  auto win = seat->competeAction(SeatActionData::createWillChowWin(*seat, 1000001));
  ASSERT_TRUE(win);
  EXPECT_TRUE(seat->immediateActionData(win));
  EXPECT_TRUE(userSettles_.empty());
  EXPECT_TRUE(payments.events.empty());
  // The catch-up still has to rebuild the gold and the list of payments, or the table would differ
  // from the one played. What it leaves out is what goes outside: the early record and the event.
  EXPECT_GT(seat->getGoldWithUid(1000001), 1000) << "gold still moves";
  EXPECT_EQ(seat->getPayments().size(), 1u);
}

TEST_F(RaVaravTableTest, ARestoredWinResumesWithThePlayerAfterTheWinner) {
  // The stored win carries no nextUids, so the next player has to be worked out from the winner
  // -1001 when the table is read.
  const char* win =
      R"({"action":11,"cards":[27],"fromUid":-1000,"number":10,"huList":[{"uid":-1001,"allPoint":2,"points":[1017]}]})";
  auto seat = table(kRaVaravXueLiuGame,
                    {{-1000, 0, kA}, {-1001, 0, kB}, {-1002, 0, R"("lack":1)"}, {-1003, 0, R"("lack":1)"}}, win);
  ASSERT_TRUE(seat);
  EXPECT_EQ(seat->getLastActionData()->getNextUids(), (std::vector<std::int64_t>{-1002}));
  EXPECT_TRUE(seat->getPlayerCardsDataWithUid(-1002)->getEnableDraw());
  // The same win, but -1002 still has to answer for his gold. The table is held from the start,
  // and the turn is not passed over him to -1003.
  auto held = table(
      kRaVaravXueLiuGame,
      {{-1000, 0, kA}, {-1001, 0, kB}, {-1002, 0, R"("lack":1,"chargeStatus":1)"}, {-1003, 0, R"("lack":1)"}}, win);
  EXPECT_TRUE(held->getLastActionData()->getNextUids().empty());
  EXPECT_FALSE(held->getPlayerCardsDataWithUid(-1003)->getEnableDraw());
}

TEST_F(RaVaravTableTest, StoredPaymentsAreRebuiltAndABadOneRefusesTheTable) {
  // A kong of 2 points at base 10: three players pay 20 each and the maker gets 60, so the rows
  // add up to 0.
  const std::string stored =
      R"("realTimeSettles":[{"uid":-1001,"action":10,"allPoint":2,"settles":[{"uid":-1000,"status":-1,"deltaGold":-20},)"
      R"({"uid":-1002,"status":-1,"deltaGold":-20},{"uid":-1003,"status":-1,"deltaGold":-20},{"uid":-1001,"status":1,"deltaGold":60}]}])";
  auto seat = table(kRaVaravXueLiuGame, {{-1000}, {-1001}, {-1002}, {-1003}}, "", 10, kGameSingleMode, stored);
  ASSERT_TRUE(seat);
  ASSERT_EQ(seat->getPayments().size(), 1u);
  // The balances of the hand are rebuilt from the stored rows. The purse isn't touched; paying
  // again on each restore would raise the maker's 1000 to 1060.
  EXPECT_EQ(seat->getSettleGoldWithUid(-1001), 60);
  EXPECT_EQ(seat->getSettleGoldWithUid(-1000), -20);
  EXPECT_EQ(seat->getGoldWithUid(-1001), 1000) << "the stored gold already holds the payment";
  EXPECT_EQ(seat->getPayments()[0]->getSettlePlayerDataWithUid(-1001)->getPointName(), "下雨");
  const Value again = seat->toTable();
  EXPECT_EQ(again["realTimeSettles"].size(), 1u);
  // The rows keep their order when they are written back, so the receiver is still the fourth.
  EXPECT_EQ(again["realTimeSettles"][0]["settles"][3]["deltaGold"], Value(60));
  auto bad = tableOf<XueLiuChengHeSeatData>(
      kRaVaravXueLiuGame, seatTable(roomJson(test::room(kGameSingleMode, 3)), -1000, {{-1000}, {-1001}}, "",
                                    R"("realTimeSettles":[{"settles":[{"uid":"x"}]}])"));
  EXPECT_FALSE(bad);
}

TEST_F(RaVaravTableTest, AServerTableKeepsPushedPaymentsWithoutMovingGold) {
  loggedIn(1000001);
  test::EventRecorder payments(EVENT_ON_REAL_TIME_SETTLE);
  // With the other seats at 2, 3 and 4 an online table is a weak game, as in the tests above. With
  // 1000002 to 1000004 it doesn't settle locally, and payments arrive from outside.
  auto seat = table(kRaVaravXueLiuGame,
                    {{1000001, 0, R"("lack":1)"},
                     {1000002, 0, R"("lack":1)", R"("gold":0)"},
                     {1000003, 0, R"("lack":1)"},
                     {1000004, 0, R"("lack":1)"}},
                    R"({"uid":1000003,"action":10,"cards":[5,5,5,5],"number":4})", 10, kGameOnlineMode);
  ASSERT_TRUE(seat);
  ASSERT_FALSE(seat->getIsLocalSettle());
  // Player 1000002 has no gold and is charged 0, so the two others pay 20 each and the maker gets
  // 40 rather than 60.
  const Value push = json(
      R"({"uid":1000003,"action":10,"allPoint":2,"settles":[{"uid":1000001,"status":-1,"deltaGold":-20},)"
      R"({"uid":1000002,"status":-1,"deltaGold":0},{"uid":1000004,"status":-1,"deltaGold":-20},{"uid":1000003,"status":1,"deltaGold":40}]})");
  EXPECT_TRUE(seat->checkRealTimeSettle(push));
  // A payment is refused if it names a uid that isn't at this table or if it has no "settles" at
  // all.
  EXPECT_FALSE(seat->checkRealTimeSettle(json(R"({"settles":[{"uid":1000009,"status":1,"deltaGold":5}]})")));
  EXPECT_FALSE(seat->checkRealTimeSettle(json(R"({"action":10})")));
  // The record is kept, announced and counted in the maker's total of 40, but his purse stays at
  // 1000. Adding the 40 here would count it twice once the server's own gold figure comes in.
  seat->addRealTimeSettle(push);
  EXPECT_EQ(seat->getGoldWithUid(1000003), 1000);
  EXPECT_EQ(seat->getRealTimeSettleTotalWithUid(1000003), 40);
  EXPECT_EQ(payments.events.size(), 1u);
  EXPECT_EQ(seat->getPlayerCardsDataWithUid(1000002)->getChargeStatus(), ChargeStatus::kCharge)
      << "his gold, set by the server, is gone";
  // An empty value is ignored: no payment is added and the list keeps its one entry.
  seat->addRealTimeSettle(Value());
  EXPECT_EQ(seat->getPayments().size(), 1u);
}

}  // namespace
}  // namespace mj
