// The national-rules settlement: the worked amounts (fans x doubles x task, by base, capped by
// the payer's gold and shared by the winners), the parts in the win, the rows' hands and
// headline fans, drawn games, server-settled tables, rows from the server's records, and whole
// hands of both variants played by script to their settlement.

#include <gtest/gtest.h>

#include "app/configs/IdConfig.h"
#include "app/models/seat/SeatServices.h"
#include "app/models/seat/mjDaZhong/DaZhongSeatData.h"
#include "app/models/seat/mjErRen/ErRenSeatData.h"
#include "app/models/seat/mjGuoBiao/GuoBiaoSeatLocalSettleData.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointDataBase.h"
#include "app/models/seat/variants/VariantTestSupport.h"

namespace mj {
namespace {

using test::json;
using test::SeatSpec;
using test::seatTable;

// Gives null both when the settlement has no row for the uid and when the row is of another class,
// since a dynamic cast of a null pointer stays null. The settlement itself must not be null, so
// callers assert it first.
std::shared_ptr<GuoBiaoSeatLocalSettlePlayerData> rowOf(const SeatLocalSettleData::Ptr& settle, std::int64_t uid) {
  return std::dynamic_pointer_cast<GuoBiaoSeatLocalSettlePlayerData>(settle->getSettlePlayerDataWithUid(uid));
}

// Four hands that fit one wall; the second seat's is the one the hand tests look at.
const char* kHands[4] = {
    R"("handList":[4,5,6,14,15,16,23,24,25,30,30,31,31])", R"("handList":[1,2,3,11,12,13,20,21,22,28,28,29,29])",
    R"("handList":[7,8,9,17,18,10,26,27,19,32,32,33,33])", R"("handList":[1,2,3,4,5,6,7,8,9,34,34,34,28])"};

// Each test states a last action and the golds, and the fixture turns them into a table that has
// just ended. The base of the room is passed in because the expected amounts are multiples of it.
class GuoBiaoSettlementTest : public test::VariantFixture {
 protected:
  // A four-player table whose last action is `win`; golds by seat.
  SeatLocalSettleData::Ptr fourPlayerSettle(const std::string& win, std::int64_t base, std::vector<std::int64_t> golds,
                                            int mode = kGameSingleMode) {
    // The seat index ties everything together: seat i gets hand i, gold i and the uid that is i
    // steps from the first. Golds must therefore hold four entries. Local tables count down from
    // -1000 to -1003, while a server table counts up from 1000001 to 1000004, and the win text
    // passed in has to use the uids of the chosen mode.
    std::vector<SeatSpec> seats;
    const std::int64_t first = mode == kGameOnlineMode ? 1000001 : -1000;
    for (int i = 0; i < 4; ++i) {
      const std::int64_t uid = mode == kGameOnlineMode ? first + i : first - i;
      seats.push_back({uid, 0, kHands[i], "\"gold\":" + std::to_string(golds[static_cast<std::size_t>(i)])});
    }
    table_ = tableOf<DaZhongSeatData>(
        kGuoBiaoDaZhongGame, seatTable(roomJson(test::roomWithBase(mode, 2, base)), first, seats, win, "", 33));
    // EXPECT is used because the ASSERT macros need a function returning void. A table that failed
    // to build is reported here, and the null returned below lets the ASSERT in the calling test
    // stop it.
    EXPECT_TRUE(table_);
    return table_ ? table_->getLocalSettleData() : nullptr;
  }
  // Kept in the fixture so that the table outlives the helper and tests can question it next to
  // its settlement. Each call replaces it, so it belongs to the latest settlement only.
  std::shared_ptr<SeatData> table_;
};

// Each payer owes fans times base to a winner: 24 fans at base 100 is 2400, and three payers of a
// self-drawn win make 7200. On a discard just the discarder pays. When his gold falls short it is
// shared in proportion to the fans: 16 and 8 at base 10 ask for 240, he holds 120, so the winners
// get 80 and 40. In every case the four deltas add up to zero.
TEST_F(GuoBiaoSettlementTest, WorkedAmountsOfFourPlayerWins) {
  // The vectors are read by seat, entry i belonging to uid -1000 - i. A row is cleared when its
  // loss takes the last of its gold, as with the loser who holds 1000, owes 2400 and ends on 0.
  struct Case {
    const char* what;
    std::string win;
    std::int64_t base;
    std::vector<std::int64_t> golds;
    std::vector<std::int64_t> deltas;
    std::vector<bool> cleared;
    std::vector<std::string> parts;
  } cases[] = {
      {"self-drawn 24 fans, base 100",
       R"({"uid":-1001,"action":12,"cards":[5],"number":9,"hu":{"uid":-1001,"action":12,"allPoint":24,"points":[32]}})",
       100,
       {5000, 5000, 5000, 5000},
       {-2400, 7200, -2400, -2400},
       {false, false, false, false},
       {"被自摸", "自摸", "被自摸", "被自摸"}},
      {"a poor loser of a self-drawn win pays his 1000",
       R"({"uid":-1001,"action":12,"cards":[5],"number":9,"hu":{"uid":-1001,"action":12,"allPoint":24,"points":[32]}})",
       100,
       {1000, 5000, 5000, 5000},
       {-1000, 5800, -2400, -2400},
       {true, false, false, false},
       {"被自摸", "自摸", "被自摸", "被自摸"}},
      {"a discarder owing 2400 with 1000 gold",
       R"({"uid":-1002,"action":11,"cards":[5],"fromUid":-1003,"number":9,"hu":{"uid":-1002,"fromUid":-1003,"action":11,"allPoint":24,"points":[32]}})",
       100,
       {5000, 5000, 5000, 1000},
       {0, 0, 1000, -1000},
       {false, false, false, true},
       {"", "", "捉炮胡", "点炮"}},
      {"two winners of 16 and 8 on a discarder holding 120, base 10",
       R"({"action":11,"cards":[5],"fromUid":-1000,"number":9,"huList":[{"uid":-1001,"allPoint":16,"points":[37]},{"uid":-1003,"allPoint":8,"points":[52]}]})",
       10,
       {120, 5000, 5000, 5000},
       {-120, 80, 0, 40},
       {true, false, false, false},
       {"点炮", "捉炮胡", "", "捉炮胡"}},
      // 101 by 3 : 2 : 1 is 50.5, 33.67 and 16.83: rounded half up each that would be 102.
      {"three winners of 24, 16 and 8 on a discarder holding 101, base 10",
       R"({"action":11,"cards":[5],"fromUid":-1000,"number":9,"huList":[{"uid":-1001,"allPoint":24,"points":[37]},{"uid":-1002,"allPoint":16,"points":[37]},{"uid":-1003,"allPoint":8,"points":[52]}]})",
       10,
       {101, 5000, 5000, 5000},
       {-101, 50, 34, 17},
       {true, false, false, false},
       {"点炮", "捉炮胡", "捉炮胡", "捉炮胡"}},
  };
  // Each case builds a new table, so no gold carries over from the case before. The ASSERTs end
  // the whole test at the first broken case, while the EXPECTs go on to show every wrong seat of a
  // case.
  for (const Case& c : cases) {
    auto settle = fourPlayerSettle(c.win, c.base, c.golds);
    ASSERT_TRUE(settle) << c.what;
    // Seats that neither win nor pay have rows too. In the third case seats -1000 and -1001 appear
    // with a delta of 0, a tie and an empty part.
    ASSERT_EQ(settle->getSettlePlayerDataArr().size(), 4u) << c.what;
    for (int i = 0; i < 4; ++i) {
      const std::int64_t uid = -1000 - i;
      auto row = rowOf(settle, uid);
      ASSERT_TRUE(row) << c.what;
      EXPECT_EQ(row->getDeltaGold(), c.deltas[static_cast<std::size_t>(i)]) << c.what << " uid " << uid;
      // The status has to agree with the sign of the gold that moved, so a bystander counts as a
      // tie although somebody else won the hand.
      EXPECT_EQ(row->getWinStatus(), c.deltas[static_cast<std::size_t>(i)] > 0   ? kWinStatus
                                     : c.deltas[static_cast<std::size_t>(i)] < 0 ? kLoseStatus
                                                                                 : kTieStatus)
          << c.what;
      EXPECT_EQ(row->getBeClear(), c.cleared[static_cast<std::size_t>(i)]) << c.what << " uid " << uid;
      EXPECT_EQ(row->getWinActionName(), c.parts[static_cast<std::size_t>(i)]) << c.what << " uid " << uid;
    }
    EXPECT_EQ(settle->getSelfUid(), -1000);
  }
}

TEST_F(GuoBiaoSettlementTest, OnlyTheAutomaticPlaySwitchLetsALoserPayMoreThanHeHas) {
  const std::string win =
      R"({"uid":-1002,"action":11,"cards":[5],"fromUid":-1003,"number":9,"hu":{"uid":-1002,"fromUid":-1003,"action":11,"allPoint":24,"points":[32]}})";
  // A copy of the services taken before any override. Each case starts again from it, so the
  // switch of the first case cannot leak into the second, and the last line of the test puts it
  // back.
  const SeatServices saved = seatServices();
  struct Case {
    bool automatic;
    std::int64_t discarderPays;
  };
  for (const Case c : {Case{false, -1000}, Case{true, -2400}}) {
    SeatServices s = saved;
    // The flag is copied into the lambda, because the lambda stays installed in the services and
    // must not depend on the loop variable.
    s.debugZnAuto = [automatic = c.automatic] { return automatic; };
    setSeatServices(std::move(s));
    // The debt is 24 x 100 = 2400 against 1000 gold. With the switch off the discarder pays his
    // 1000 and the winner receives just that; with it on the full 2400 moves and the payer goes
    // 1400 below zero. The two deltas mirror each other either way.
    auto settle = fourPlayerSettle(win, 100, {5000, 5000, 5000, 1000});
    ASSERT_TRUE(settle);
    EXPECT_EQ(table_->getEnableSettleNegative(), c.automatic);
    EXPECT_EQ(rowOf(settle, -1003)->getDeltaGold(), c.discarderPays) << "automatic " << c.automatic;
    EXPECT_EQ(rowOf(settle, -1002)->getDeltaGold(), -c.discarderPays) << "automatic " << c.automatic;
  }
  setSeatServices(saved);
}

// The winner's two doubles count as 2 x 2 and his finished task as another 2, which gives 10 x 4 x
// 2 = 80 points, or 4000 at base 50. Both players hold 10000, so the cap on the payer's gold plays
// no part and the product is seen whole.
TEST_F(GuoBiaoSettlementTest, DoublesAndTheTaskMultiplyATwoPlayerWin) {
  auto seat = tableOf<ErRenSeatData>(
      kGuoBiaoErRenGame,
      seatTable(
          roomJson(test::roomWithBase(kGameSingleMode, 1, 50)), -1000,
          {{-1000, 0, R"("handList":[1,2,3,4,5,6,7,8,9,28,28,29,29],"double":2,"doneTask":true)", R"("gold":10000)"},
           {-1001, 0, R"("handList":[1,2,3,4,5,6,7,8,9,30,30,31,31],"double":1)", R"("gold":10000)"}},
          R"({"uid":-1000,"action":11,"cards":[29],"fromUid":-1001,"number":9,"hu":{"uid":-1000,"fromUid":-1001,"action":11,"allPoint":10,"points":[72]}})",
          R"("task":{"id":6,"value":2,"double":2})"));
  ASSERT_TRUE(seat);
  auto settle = seat->getLocalSettleData();
  ASSERT_TRUE(settle);
  auto winner = rowOf(settle, -1000);
  auto loser = rowOf(settle, -1001);
  ASSERT_TRUE(winner && loser);
  EXPECT_EQ(winner->getDeltaGold(), 4000) << "10 x 2^2 x 2 = 80 points at base 50";
  EXPECT_EQ(loser->getDeltaGold(), -4000);
  EXPECT_EQ(winner->getWinActionName(), "捉炮胡");
  EXPECT_EQ(loser->getWinActionName(), "点炮");
  EXPECT_EQ(winner->getDoubleCount(), std::optional<int>(2));
  EXPECT_EQ(winner->getTaskTimes(), std::optional<std::int64_t>(2));
  // Only the winner's hand is marked as having done the task, so the other row shows the neutral
  // multiplier 1 and not the 2 the table's task offers.
  EXPECT_EQ(loser->getTaskTimes(), std::optional<std::int64_t>(1));
  EXPECT_EQ(winner->getSumTimes(), 80);
  // The loser's own double is reported in his row but stays out of the amount. Counting it as well
  // would have made 160 points and 8000 gold.
  EXPECT_EQ(loser->getDoubleCount(), std::optional<int>(1));
  EXPECT_EQ(winner->getAllPoint(), 10);
  EXPECT_EQ(loser->getAllPoint(), 0);
  EXPECT_EQ(winner->getPoints(), (std::vector<int>{72}));
  EXPECT_TRUE(loser->getPoints().empty());
  EXPECT_EQ(winner->getMaxLevel(), 48);
  // The winning row is the very object found by uid, not a second one with equal contents.
  EXPECT_EQ(settle->getWinSettleData(), settle->getSettlePlayerDataWithUid(-1000));
  // The rows come in seat order: bottom, then top.
  ASSERT_EQ(settle->getSettlePlayerDataArr().size(), 2u);
  EXPECT_EQ(settle->getSettlePlayerDataArr()[1]->getDirection(), kTopIndex);
  EXPECT_EQ(settle->getSettlePlayerDataArr()[1]->getFromName(), std::optional<std::string>("对家"));
}

TEST_F(GuoBiaoSettlementTest, TheWinningTileJoinsAThirteenTileHandOnly) {
  // Seat -1001 waits with thirteen tiles ending in 28, 28, 29, 29. The claimed 29 is not in his
  // hand list, so the row has to add it, which makes the third 29 and fourteen tiles. The
  // discarder's row keeps his thirteen.
  auto claimed = fourPlayerSettle(
      R"({"uid":-1001,"action":11,"cards":[29],"fromUid":-1000,"number":9,"hu":{"uid":-1001,"fromUid":-1000,"action":11,"allPoint":8,"points":[51]}})",
      10, {1000, 1000, 1000, 1000});
  ASSERT_TRUE(claimed);
  EXPECT_EQ(test::ids(rowOf(claimed, -1001)->getHandCardDataArr()),
            (std::vector<int>{1, 2, 3, 11, 12, 13, 20, 21, 22, 28, 28, 29, 29, 29}));
  EXPECT_EQ(rowOf(claimed, -1000)->getHandCardDataArr().size(), 13u);
  // Here the drawn 29 is already inside the hand list, which holds fourteen tiles before settling.
  // Adding the winning tile again would give fifteen. The shared helper cannot build this case
  // because its hands have thirteen tiles, so the table is made by hand.
  std::vector<SeatSpec> seats{
      {-1000, 0, R"("handList":[1,2,3,11,12,13,20,21,22,28,28,29,29,29],"draw":29)"}, {-1001}, {-1002}, {-1003}};
  auto selfDrawn = tableOf<DaZhongSeatData>(
      kGuoBiaoDaZhongGame,
      seatTable(
          roomJson(test::room(kGameSingleMode, 2)), -1000, seats,
          R"({"uid":-1000,"action":12,"cards":[29],"number":9,"hu":{"uid":-1000,"action":12,"allPoint":8,"points":[51]}})"));
  auto settle = selfDrawn->getLocalSettleData();
  ASSERT_TRUE(settle);
  EXPECT_EQ(rowOf(settle, -1000)->getHandCardDataArr().size(), 14u);
}

TEST_F(GuoBiaoSettlementTest, WinnersWhoseHeadlineFansTieWithTheTablesBestBothShowIt) {
  // Fan 52 and fan 53 are both worth 8 and shown as headlines; 37 is worth 16.
  auto equal = fourPlayerSettle(
      R"({"action":11,"cards":[5],"fromUid":-1000,"number":9,"huList":[{"uid":-1001,"allPoint":8,"points":[52,89]},{"uid":-1002,"allPoint":8,"points":[53]}]})",
      10, {1000, 1000, 1000, 1000});
  ASSERT_TRUE(equal);
  // The expected name is looked up by fan id, so the test holds whatever wording the fan table
  // uses. The first winner also has fan 89 in his list, and the headline must still be the one of
  // fan 52.
  EXPECT_EQ(rowOf(equal, -1001)->getBestPointNameInTable(),
            std::optional<std::string>(GuoBiaoPointDataBase::create(52)->name));
  EXPECT_EQ(rowOf(equal, -1002)->getBestPointNameInTable(),
            std::optional<std::string>(GuoBiaoPointDataBase::create(53)->name));
  EXPECT_FALSE(rowOf(equal, -1000)->getBestPointNameInTable());
  // With fans worth 16 and 8 at the same table, just the winner holding the 16 reaches the table's
  // best. The headline is thus judged across the winners and not within each hand alone.
  auto unequal = fourPlayerSettle(
      R"({"action":11,"cards":[5],"fromUid":-1000,"number":9,"huList":[{"uid":-1001,"allPoint":16,"points":[37]},{"uid":-1002,"allPoint":8,"points":[53]}]})",
      10, {1000, 1000, 1000, 1000});
  EXPECT_TRUE(rowOf(unequal, -1001)->getBestPointNameInTable());
  EXPECT_FALSE(rowOf(unequal, -1002)->getBestPointNameInTable());
  // A win whose fans have no headline shows none.
  auto plain = fourPlayerSettle(
      R"({"uid":-1001,"action":11,"cards":[5],"fromUid":-1000,"number":9,"hu":{"uid":-1001,"fromUid":-1000,"action":11,"allPoint":4,"points":[72,89]}})",
      10, {1000, 1000, 1000, 1000});
  EXPECT_FALSE(rowOf(plain, -1001)->getBestPointNameInTable());
}

TEST_F(GuoBiaoSettlementTest, ADrawnGameSettlesNobody) {
  // The last action carries neither a single win record nor a list of them, which is what makes
  // this a drawn game. A settlement still comes back, with one row for each seat, so the caller
  // must not read a missing winner as a missing settlement.
  auto settle = fourPlayerSettle(R"({"uid":-1002,"action":2,"cards":[0],"number":40})", 10, {1000, 1000, 1000, 1000});
  ASSERT_TRUE(settle);
  ASSERT_EQ(settle->getSettlePlayerDataArr().size(), 4u);
  for (const auto& row : settle->getSettlePlayerDataArr()) {
    auto r = std::dynamic_pointer_cast<GuoBiaoSeatLocalSettlePlayerData>(row);
    EXPECT_EQ(r->getWinStatus(), kTieStatus);
    EXPECT_EQ(r->getDeltaGold(), 0);
    EXPECT_EQ(r->getWinActionName(), "");
    EXPECT_TRUE(r->getPointDataArr().empty());
    // Nobody won, so no tile joins a hand and each row shows the thirteen tiles it was dealt here.
    EXPECT_EQ(r->getHandCardDataArr().size(), 13u);
  }
}

TEST_F(GuoBiaoSettlementTest, AServerSettledTableBuildsRowsWithoutGold) {
  // The logged-in uid is the one the helper gives to the first seat of a server table, so the own
  // player sits at it.
  loggedIn(1000001);
  // The first seat holds 100 gold against a debt of 2400. Local settling would take his last gold
  // and mark him cleared, so the checks for zero and for no mark below really tell the two kinds
  // of table apart.
  auto settle = fourPlayerSettle(
      R"({"uid":1000002,"action":12,"cards":[5],"number":9,"hu":{"uid":1000002,"action":12,"allPoint":24,"points":[32]}})",
      100, {100, 5000, 5000, 5000}, kGameOnlineMode);
  ASSERT_TRUE(table_);
  ASSERT_FALSE(table_->getIsLocalSettle());
  ASSERT_FALSE(settle) << "a server table shows its settlement only after the hand and the server's figures";
  // Built directly, every row carries no gold, a tie and no clearing mark.
  auto rows = GuoBiaoSeatLocalSettleData::createWithSeatData(table_.get());
  ASSERT_TRUE(rows);
  for (const auto& row : rows->getSettlePlayerDataArr()) {
    EXPECT_EQ(row->getDeltaGold(), 0);
    EXPECT_EQ(row->getWinStatus(), kTieStatus);
    EXPECT_FALSE(row->getBeClear());
  }
  // The part in the win and the fans come from the last action, so they are filled in even where
  // the gold is left at 0.
  EXPECT_EQ(rowOf(rows, 1000002)->getWinActionName(), "自摸");
  EXPECT_EQ(rowOf(rows, 1000002)->getAllPoint(), 24);
}

TEST_F(GuoBiaoSettlementTest, NoSettlementWithoutATableATileOrARoom) {
  EXPECT_FALSE(GuoBiaoSeatLocalSettleData::createWithSeatData(nullptr));
  EXPECT_FALSE(GuoBiaoSeatLocalSettleData::createFlowWithSeatData(nullptr));
  // The win record names a winner and his fans, but the action has no cards. The table is built
  // all the same, and it is the settlement that comes back null.
  auto noTile = fourPlayerSettle(R"({"uid":-1001,"action":12,"number":9,"hu":{"uid":-1001,"action":12,"allPoint":8}})",
                                 10, {1000, 1000, 1000, 1000});
  EXPECT_FALSE(noTile);
  auto noRoom = tableOf<DaZhongSeatData>(
      kGuoBiaoDaZhongGame,
      seatTable("", -1000, {{-1000}, {-1001}, {-1002}, {-1003}},
                R"({"uid":-1001,"action":12,"cards":[5],"number":9,"hu":{"uid":-1001,"action":12,"allPoint":8}})"));
  // The table must exist for the next check to mean anything: the null there comes from the
  // settlement creator and not from a table that failed to build.
  ASSERT_TRUE(noRoom);
  EXPECT_FALSE(GuoBiaoSeatLocalSettleData::createWithSeatData(noRoom.get()));
}

TEST_F(GuoBiaoSettlementTest, ARowFromTheServersSettleRecord) {
  // The row is filled from one record. The equipment and VIP bonuses are summed, 5 + 7 = 12 gold
  // and 2 + 3 = 5 experience. The hand arrives unsorted with thirteen tiles and leaves in order
  // with the won 29 added as the fourteenth. The status follows the sign of the gold change.
  GuoBiaoSeatLocalSettlePlayerData row;
  ASSERT_TRUE(row.createWithTable(json(R"({"uid":1000002,
      "player":{"nickname":"n","icon":"i.png","sex":1,"newtitle":4,"fromName":"下家"},
      "settleInfo":{"deltaGold":300,"gold":800,"equipAddGold":5,"vipAddGold":7,"equipAddExp":2,"vipAddExp":3,
                    "handList":[9,3,1,2,4,5,6,7,8,28,28,29,29],"pairList":[],"points":[32,72],"allPoint":26,
                    "didWinCards":[29],"currentWins":2,"winActionName":"自摸"}})")));
  EXPECT_EQ(row.getUid(), 1000002);
  EXPECT_EQ(row.getDeltaGold(), 300);
  EXPECT_EQ(row.getWinStatus(), kWinStatus);
  EXPECT_EQ(row.getAddGold(), 12);
  EXPECT_EQ(row.getAddExp(), 5);
  EXPECT_FALSE(row.getBeClear());
  EXPECT_EQ(test::ids(row.getHandCardDataArr()), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 28, 28, 29, 29, 29}));
  EXPECT_EQ(test::ids(row.getWinCardDataArr()), (std::vector<int>{29}));
  EXPECT_EQ(row.getPoints(), (std::vector<int>{32, 72}));
  EXPECT_EQ(row.getWinActionName(), "自摸");
  EXPECT_EQ(row.getFromName(), std::optional<std::string>("下家"));
  EXPECT_EQ(row.getNewtitle(), std::optional<std::int64_t>(4));
  // A record has no clearing mark of its own here, so it is worked out: a loss that leaves 0 gold
  // counts as cleared. The row above kept 800 gold and was not.
  GuoBiaoSeatLocalSettlePlayerData broke;
  ASSERT_TRUE(broke.createWithTable(json(R"({"uid":3,"player":{},"settleInfo":{"deltaGold":-800,"gold":0}})")));
  EXPECT_TRUE(broke.getBeClear());
  EXPECT_EQ(broke.getWinStatus(), kLoseStatus);
  GuoBiaoSeatLocalSettlePlayerData refused;
  // Refusal is reported by the return value. A record without its settlement part is turned down,
  // and so is one whose hand list holds something that is not a tile number.
  EXPECT_FALSE(refused.createWithTable(json(R"({"uid":3,"player":{}})")));
  EXPECT_FALSE(refused.createWithTable(json(R"({"uid":3,"player":{},"settleInfo":{"handList":["x"]}})")));
}

// ---- whole hands -----------------------------------------------------------------------------

TEST_F(GuoBiaoSettlementTest, AFourPlayerHandPlayedToAWinOnADiscard) {
  auto seat = tableOf<DaZhongSeatData>(kGuoBiaoDaZhongGame,
                                       seatTable(roomJson(test::room(kGameSingleMode, 2)), -1000,
                                                 {{-1000, 0, R"("handList":[1,2,3,5,6,9,9,10,11,12,19,20,21,29])"},
                                                  {-1001, 0, R"("handList":[14,15,16,24,25,26,27,27,33,33,30,17,8])"},
                                                  {-1002, 0, R"("handList":[29,29,13,14,15,22,23,24,31,31,32,34,18])"},
                                                  {-1003, 0, R"("handList":[28,28,28,12,12,20,20,25,26,3,8,31,32])"}},
                                                 R"({"action":1,"number":1})", "", 501));
  ASSERT_TRUE(seat);
  // Taken before play starts and read after the first discard, so it has to follow the live state
  // of the hand. The pung is built in the middle of the script for that reason: it claims the 29
  // that -1000 has just thrown.
  auto C = seat->getPlayerCardsDataWithUid(-1002);
  ASSERT_TRUE(play(*seat, -1000, MjAction::kDiscard, 29));
  ASSERT_TRUE(play(*seat, SeatActionData::createWillPeng(*seat, -1002, C->getPeng(test::tile(29)))));
  ASSERT_TRUE(play(*seat, -1002, MjAction::kDiscard, 34));
  // Each step must be legal at its moment, so the order is fixed. The discarded 29 leaves -1000
  // with 5, 6 beside three finished runs and a pair of 9s. The 7 drawn and thrown by -1003
  // completes 5, 6, 7, and he becomes the one who pays.
  ASSERT_TRUE(play(*seat, -1003, MjAction::kDraw, 7));
  ASSERT_TRUE(play(*seat, -1003, MjAction::kDiscard, 7));
  ASSERT_TRUE(play(*seat, -1000, MjAction::kWin));
  ASSERT_EQ(seat->getStatus(), kSeatEnd);
  // The fans come from the real analysis of the hand, so the amounts below are written in terms of
  // them and not as fixed numbers. At base 10, a win of 8 fans would move 80 gold. The formula
  // holds while the payer's 1000 gold covers the debt, that is, up to 100 fans.
  const SeatWinData win = seat->getLastActionData()->getWinDataArr().at(0);
  auto settle = seat->getLocalSettleData();
  ASSERT_TRUE(settle);
  auto winner = rowOf(settle, -1000);
  auto payer = rowOf(settle, -1003);
  EXPECT_EQ(winner->getDeltaGold(), win.getAllPoint() * 10);
  EXPECT_EQ(payer->getDeltaGold(), -win.getAllPoint() * 10);
  EXPECT_EQ(rowOf(settle, -1001)->getDeltaGold(), 0);
  EXPECT_EQ(winner->getWinActionName(), "捉炮胡");
  EXPECT_EQ(payer->getWinActionName(), "点炮");
  EXPECT_EQ(rowOf(settle, -1002)->getWinActionName(), "");
  EXPECT_EQ(winner->getPoints(), *win.getPoints());
  EXPECT_EQ(winner->getHandCardDataArr().size(), 14u);
  // The pung claimed during play shows up as one open set in the row of a player who took no part
  // in the win.
  EXPECT_EQ(rowOf(settle, -1002)->getPairDataArr().size(), 1u);
  EXPECT_EQ(winner->getCurrentWins(), 1);
  // The golds held by the table have moved as well, not just the figures in the rows, and both
  // start from 1000.
  EXPECT_EQ(seat->getGoldWithUid(-1000), 1000 + win.getAllPoint() * 10);
  EXPECT_EQ(seat->getGoldWithUid(-1003), 1000 - win.getAllPoint() * 10);
  EXPECT_TRUE(seat->getPlayerCardsDataWithUid(-1003)->getIsBeWin());
}

TEST_F(GuoBiaoSettlementTest, ATwoPlayerHandWithADoubleAndTheTaskPlayedToASelfDrawnWin) {
  auto seat = tableOf<ErRenSeatData>(
      kGuoBiaoErRenGame, seatTable(roomJson(test::room(kGameSingleMode, 1)), -1000,
                                   {{-1000, 0, R"("handList":[1,1,1,2,3,4,5,6,7,9,28,28,28,33],"maxDouble":3)"},
                                    {-1001, 0, R"("handList":[2,2,3,3,4,4,29,29,30,30,31,32,34],"maxDouble":3)"}},
                                   R"({"action":1,"number":1})", R"("task":{"id":6,"value":1,"double":2})", 61));
  ASSERT_TRUE(seat);
  // Fetched once and asked again after several steps, so it shows the changing state of the hand
  // throughout the script.
  auto A = seat->getPlayerCardsDataWithUid(-1000);
  ASSERT_TRUE(play(*seat, -1000, MjAction::kDiscard, 33));
  ASSERT_TRUE(play(*seat, -1001, MjAction::kDraw, 30));
  ASSERT_TRUE(play(*seat, -1001, MjAction::kDiscard, 34));
  // The 9 pairs up the single 9 left after the first discard: 1,1,1 then 2,3,4 then 5,6,7 then
  // 28,28,28 and the pair. Winning and doubling are offered together at this point.
  ASSERT_TRUE(play(*seat, -1000, MjAction::kDraw, 9));
  ASSERT_TRUE(A->getEnableWin());
  ASSERT_TRUE(A->getEnableDouble());
  // He doubles instead of winning, and keeps waiting on the 9.
  ASSERT_TRUE(play(*seat, -1000, MjAction::kDouble));
  // One double is enough for this task, whose value is 1, so the same action raises the count and
  // marks the task as done.
  EXPECT_EQ(A->getDouble(), 1);
  EXPECT_TRUE(A->getDoneTask());
  ASSERT_TRUE(A->getEnableDiscard());
  // Throwing the same 9 back returns him to the thirteen tiles he waited with, so the next 9 he
  // draws wins again.
  ASSERT_TRUE(play(*seat, -1000, MjAction::kDiscard, 9));
  ASSERT_TRUE(play(*seat, -1001, MjAction::kDraw, 32));
  ASSERT_TRUE(play(*seat, -1001, MjAction::kDiscard, 32));
  ASSERT_TRUE(play(*seat, -1000, MjAction::kDraw, 9));
  ASSERT_TRUE(play(*seat, -1000, MjAction::kWin));
  ASSERT_EQ(seat->getStatus(), kSeatEnd);
  const auto& last = seat->getLastActionData();
  // The script asks for a plain win, and the table records it as a self-drawn one because the tile
  // came from his own draw.
  EXPECT_EQ(last->getAction(), MjAction::kDrawWin);
  const std::int64_t fans = last->getWinDataArr().at(0).getAllPoint();
  // With 0 fans the amounts below would be 0 on both sides and would agree without proving
  // anything.
  ASSERT_GT(fans, 0);
  auto settle = seat->getLocalSettleData();
  ASSERT_TRUE(settle);
  auto winner = rowOf(settle, -1000);
  // One double gives 2 and the task another 2, so each fan is worth 40 gold at base 10: 8 fans
  // would be 320. The payer's 1000 gold covers up to 25 fans before the cap would change the
  // result.
  EXPECT_EQ(winner->getDeltaGold(), fans * 2 * 2 * 10) << "one double and the task's multiplier 2";
  EXPECT_EQ(rowOf(settle, -1001)->getDeltaGold(), -fans * 2 * 2 * 10);
  EXPECT_EQ(winner->getWinActionName(), "自摸");
  EXPECT_EQ(rowOf(settle, -1001)->getWinActionName(), "被自摸");
  // This is the multiplier and not the number of doubles: one double makes 2.
  EXPECT_EQ(winner->getDoubleTimes(), 2);
  EXPECT_EQ(winner->getTaskTimes(), std::optional<std::int64_t>(2));
  EXPECT_EQ(winner->getHandCardDataArr().size(), 14u);
  EXPECT_EQ(seat->getGoldWithUid(-1001), 1000 - fans * 40);
}

}  // namespace
}  // namespace mj
