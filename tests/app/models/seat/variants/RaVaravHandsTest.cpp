// RaVarav hands played by script to their end (an empty wall with its end checks in
// XueLiuChengHe and FengKuangXueZhan, three winners leaving a XueZhanDaoDi hand), the end
// settlement and its end statuses, the classes by game type, and the family's dealer.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/GameApp.h"
#include "app/configs/ChargeStatusConfig.h"
#include "app/configs/EventConfig.h"
#include "app/configs/IdConfig.h"
#include "app/models/seat/DealCardManager.h"
#include "app/models/seat/mjFengKuangXueZhan/FengKuangXueZhanSeatData.h"
#include "app/models/seat/mjRaVarav/RaVaravSeatLocalSettleData.h"
#include "app/models/seat/mjXueLiuChengHe/XueLiuChengHeSeatData.h"
#include "app/models/seat/mjXueZhanDaoDi/XueZhanDaoDiSeatData.h"
#include "app/models/seat/variants/VariantTestSupport.h"

namespace mj::ra_varav_hands_test {
namespace {

using test::json;
using test::seatTable;

// Looks the row up by uid and downcasts it, so the tests can read the RaVarav-only fields. The
// cast gives null for a null row or one of another class, which is why a test that is not yet sure
// of the rows asserts the result before using it.
std::shared_ptr<RaVaravSeatLocalSettlePlayerData> rowOf(const SeatLocalSettleData::Ptr& settle, std::int64_t uid) {
  return std::dynamic_pointer_cast<RaVaravSeatLocalSettlePlayerData>(settle->getSettlePlayerDataWithUid(uid));
}

// Adds an autoplay loop to the variant fixture. A test scripts the moves that matter with play(),
// then lets drawAndDiscardToTheEnd run the wall down.
class RaVaravHandsTest : public test::VariantFixture {
 protected:
  // Draws for whoever may draw and discards the drawn tile, until the hand ends; false when
  // a step fails.
  bool drawAndDiscardToTheEnd(SeatData& seat) {
    // The limit of 200 only stops a hand that never reaches its end. After a normal deal of 14 + 3
    // x 13 = 53 tiles the wall holds 108 - 53 = 55, so a real hand needs far fewer turns.
    for (int turn = 0; turn < 200 && seat.getStatus() != kSeatEnd; ++turn) {
      auto drawer = seat.getEnableDrawUid();
      if (!drawer) return false;
      // The tile is taken from those the seat still has, so the draw names one that is really left
      // in the wall.
      const auto pick = seat.getOneRemainCardId(std::nullopt);
      if (!play(seat, *drawer, MjAction::kDraw, pick)) return false;
      // A draw can itself end the hand. Without this check the loop would go on to a discard in a
      // finished hand and report a failure.
      if (seat.getStatus() == kSeatEnd) break;
      auto drawn = seat.getPlayerCardsDataWithUid(*drawer)->getDrawCardData();
      // Discarding exactly the drawn tile leaves each player's other tiles as they were. Waits and
      // flower pigs set up by a test therefore survive to the end of the wall.
      if (!drawn || !play(seat, *drawer, MjAction::kDiscard, drawn->getId())) return false;
    }
    // Leaving the loop is not proof of success, since the 200 turns may have run out, so the
    // status is asked once more.
    return seat.getStatus() == kSeatEnd;
  }
};

TEST_F(RaVaravHandsTest, GameTypesThreeFourAndSixMakeTheirClasses) {
  // One table value serves all three cases and its room says 3 throughout. The classes checked
  // below therefore follow from the gameType argument and not from the room.
  const Value t = seatTable(roomJson(test::room(kGameSingleMode, 3)), -1000, {{-1000}, {-1001}, {-1002}, {-1003}});
  struct Case {
    int gameType;
    // A plain function pointer is enough because the lambdas below capture nothing.
    bool (*isClass)(const SeatData::Ptr&);
    bool winMore;
  } cases[] = {
      {kRaVaravXueLiuGame,
       [](const SeatData::Ptr& s) {
         // Three objects must match the game type: the seat, its players' cards and its deal
         // manager. A factory that made the right seat with another variant's cards or dealer
         // would fail here.
         return std::dynamic_pointer_cast<XueLiuChengHeSeatData>(s) &&
                std::dynamic_pointer_cast<XueLiuChengHeSeatPlayerCardsData>(s->getPlayerCardsDataArr()[0]) &&
                dynamic_cast<XueLiuChengHeDealCardManager*>(s->getDealCardManager().get());
       },
       true},
      {kRaVaravFengKuangGame,
       [](const SeatData::Ptr& s) {
         return std::dynamic_pointer_cast<FengKuangXueZhanSeatData>(s) &&
                std::dynamic_pointer_cast<FengKuangXueZhanSeatPlayerCardsData>(s->getPlayerCardsDataArr()[0]) &&
                dynamic_cast<FengKuangXueZhanDealCardManager*>(s->getDealCardManager().get());
       },
       true},
      {kRaVaravXueZhanGame,
       [](const SeatData::Ptr& s) {
         return std::dynamic_pointer_cast<XueZhanDaoDiSeatData>(s) &&
                std::dynamic_pointer_cast<XueZhanDaoDiSeatPlayerCardsData>(s->getPlayerCardsDataArr()[0]) &&
                dynamic_cast<XueZhanDaoDiDealCardManager*>(s->getDealCardManager().get());
       },
       false},
  };
  for (const Case& c : cases) {
    auto seat = createSeatDataForGameType(c.gameType, t);
    // Asserted rather than expected, since the following lines dereference the seat.
    ASSERT_TRUE(seat) << c.gameType;
    EXPECT_TRUE(c.isClass(seat)) << c.gameType;
    EXPECT_EQ(seat->getEnableWinMore(), c.winMore) << c.gameType;
    EXPECT_TRUE(seat->getIsRaVaravGame());
    // 108 tiles are 27 kinds with four copies of each; there are no honours.
    EXPECT_EQ(seat->getAllCardData().size(), 108u);
    auto cards = std::dynamic_pointer_cast<RaVaravSeatPlayerCardsData>(seat->getPlayerCardsDataArr()[0]);
    // The cards hold their own copy of the rule, which has to agree with the seat's: true for the
    // first two games, false for XueZhan.
    EXPECT_EQ(cards->getEnableWinMore(), c.winMore);
    // Changing a win is particular to FengKuang; XueLiu also lets a player win more than once but
    // has this flag off.
    EXPECT_EQ(cards->getEnableChangeWin(), c.gameType == kRaVaravFengKuangGame);
  }
}

// A (banker) ready on 8 and 12; B a flower pig with four 10s; C not ready; D ready on 26, 27.
class RaVaravEmptyWallTest : public RaVaravHandsTest, public ::testing::WithParamInterface<int> {};

// One kong is made, the wall is run down without a win, and the end checks settle the rest. The
// base is 10 and everybody starts with 1000, so each amount below can be worked out by hand.
TEST_P(RaVaravEmptyWallTest, AnEmptyWallChecksPigsAndWaitsAndRefundsTheCaughtPlayersKongs) {
  const int gameType = GetParam();
  // Created before the seat, so that an end event sent at any point of the hand would be counted.
  test::EventRecorder ends(EVENT_SEAT_END);
  auto seat = std::dynamic_pointer_cast<RaVaravSeatData>(createSeatDataForGameType(
      gameType, seatTable(roomJson(test::room(kGameSingleMode, gameType)), -1000,
                          {{-1000, 0, R"("lack":3,"handList":[1,1,1,2,3,4,5,6,7,8,8,12,12,17])"},
                           {-1001, 0, R"("lack":3,"handList":[10,10,10,10,2,3,4,11,12,13,14,15,19])"},
                           {-1002, 0, R"("lack":1,"handList":[16,16,17,20,22,24,26,21,23,25,18,18,13])"},
                           {-1003, 0, R"("lack":2,"handList":[19,19,19,20,21,22,23,24,25,26,26,27,27])"}},
                          R"({"action":1,"number":1})", "", 2024)));
  ASSERT_TRUE(seat);
  // C and D hold 13 tiles and can be asked at once. A holds 14 as the banker, so his readiness is
  // asked only after his first discard.
  ASSERT_FALSE(seat->getIsXiaJiaoWithUid(-1002));
  ASSERT_TRUE(seat->getIsXiaJiaoWithUid(-1003));
  // Without 17, A keeps 111 234 567 88 and 12 12, which is completed by a third 8 or a third 12.
  ASSERT_TRUE(play(*seat, -1000, MjAction::kDiscard, 17));
  ASSERT_TRUE(seat->getIsXiaJiaoWithUid(-1000));
  ASSERT_TRUE(play(*seat, -1001, MjAction::kDraw, seat->getOneRemainCardId(std::nullopt)));
  // B's lack is suit 3 and his four 10s are of suit 2, so the kong is allowed although he still
  // holds 19, a tile of the suit he lacks.
  ASSERT_TRUE(seat->getPlayerCardsDataWithUid(-1001)->getEnableGang());
  ASSERT_TRUE(play(*seat, -1001, MjAction::kGang, std::nullopt, PairData::createAnGang(10)));
  // The kong is paid when it is made and not at the end, so its payment has index 0 and the end
  // checks follow it.
  ASSERT_EQ(seat->getPayments().size(), 1u);
  EXPECT_EQ(seat->getGoldWithUid(-1001), 1060) << "a concealed kong: 2 x base from each of three";
  // A kong is followed by its own kind of draw, kGangDraw, and not by kDraw. Only then can B
  // discard.
  ASSERT_TRUE(play(*seat, -1001, MjAction::kGangDraw, seat->getOneRemainCardId(std::nullopt)));
  // B throws the replacement tile and keeps the 19, which is what makes him a pig when the wall is
  // empty.
  ASSERT_TRUE(play(*seat, -1001, MjAction::kDiscard, seat->getPlayerCardsDataWithUid(-1001)->getDraw()));
  // The loop only draws and discards, so a win that is offered on the way is passed over and the
  // hand reaches the empty wall.
  ASSERT_TRUE(drawAndDiscardToTheEnd(*seat));
  EXPECT_EQ(seat->getRemainCount(), 0);

  const auto& payments = seat->getPayments();
  // The order is fixed: the kong, the pig check, the readiness check, the refund. The indexes
  // below rely on it.
  ASSERT_EQ(payments.size(), 4u);
  // A pig pays 16 x base to each player who is no pig: 160 to each of three, 480 in all. C
  // receives his share too, although he is not ready.
  EXPECT_EQ(payments[1]->getAction(), toInt(MjAction::kChaHuaZhu));
  EXPECT_EQ(
      payments[1]->getSettles(),
      (std::vector<RaVaravSettleRow>{
          {-1001, kLoseStatus, -480}, {-1000, kWinStatus, 160}, {-1002, kWinStatus, 160}, {-1003, kWinStatus, 160}}));
  // C pays 8 x base = 80 to each ready player. B takes no part, as he has already paid as a pig.
  EXPECT_EQ(payments[2]->getAction(), toInt(MjAction::kChaDaJiao));
  EXPECT_EQ(
      payments[2]->getSettles(),
      (std::vector<RaVaravSettleRow>{{-1002, kLoseStatus, -160}, {-1000, kWinStatus, 80}, {-1003, kWinStatus, 80}}));
  // B's kong brought him 60 but he returns only 40: A and D get their 20 back, while C, caught by
  // the readiness check, gets nothing.
  EXPECT_EQ(payments[3]->getAction(), toInt(MjAction::kTuiShui));
  EXPECT_EQ(
      payments[3]->getSettles(),
      (std::vector<RaVaravSettleRow>{{-1001, kLoseStatus, -40}, {-1000, kWinStatus, 20}, {-1003, kWinStatus, 20}}));

  ASSERT_EQ(seat->getStatus(), kSeatEnd);
  // The end is announced once, although three payments were made on the way to it.
  ASSERT_EQ(ends.events.size(), 1u);
  auto settle = seat->getLocalSettleData();
  ASSERT_TRUE(settle);
  // The sums of the four payments. A: -20 + 160 + 80 + 20 = 240, and D the same. B: 60 - 480 - 40
  // = -460. C: -20 + 160 - 160 = -20. Together they make 0.
  struct Row {
    std::int64_t uid;
    std::int64_t delta;
    const char* status;
  } rows[] = {{-1000, 240, "叫牌"}, {-1001, -460, "花猪"}, {-1002, -20, "大叫"}, {-1003, 240, "叫牌"}};
  for (const Row& r : rows) {
    auto row = rowOf(settle, r.uid);
    ASSERT_TRUE(row) << r.uid;
    EXPECT_EQ(row->getDeltaGold(), r.delta) << r.uid;
    EXPECT_EQ(row->getSeatEndStatus(), r.status) << r.uid;
    // The settlement and the seat's golds must tell the same story: the golds have moved by
    // exactly the row's delta.
    EXPECT_EQ(seat->getGoldWithUid(r.uid), 1000 + r.delta) << r.uid;
    // The status follows the sign of the delta. No row is 0 here, so the tie status does not come
    // up.
    EXPECT_EQ(row->getWinStatus(), r.delta > 0 ? kWinStatus : kLoseStatus);
    // This counts a hand that ended with a gain, not a winning pattern, since nobody won a tile
    // here.
    EXPECT_EQ(row->getCurrentWins(), r.delta > 0 ? 1 : 0);
    EXPECT_TRUE(row->getPoints().empty()) << "no win in this hand";
  }
  EXPECT_EQ(rowOf(settle, -1001)->getRealTimeSettlePlayerDataArr().size(), 3u)
      << "his kong, the pig check and his refund";
  // C's three are the kong he paid, his share of the pig check and his own readiness payment. The
  // refund passed him by, so it gives him no row.
  EXPECT_EQ(rowOf(settle, -1002)->getRealTimeSettlePlayerDataArr().size(), 3u);
  EXPECT_EQ(rowOf(settle, -1000)->getMaxLevel(), 48);
}

// Both games must give the same payments and the same settlement for this script, so one body
// serves them.
INSTANTIATE_TEST_SUITE_P(XueLiuAndFengKuang, RaVaravEmptyWallTest,
                         ::testing::Values(kRaVaravXueLiuGame, kRaVaravFengKuangGame),
                         [](const ::testing::TestParamInfo<int>& info) {
                           // The returned text becomes part of the test's name, so it has to be
                           // unique within the suite and made of letters and digits.
                           return info.param == kRaVaravXueLiuGame ? "XueLiu" : "FengKuang";
                         });

// Each hand is one tile short of a win, and the tiles are chosen so that B wins A's 10, D wins C's
// 25 and A draws his own 11.
TEST_F(RaVaravHandsTest, AXueZhanHandEndsWhenTheThirdWinnerLeaves) {
  auto seat = tableOf<XueZhanDaoDiSeatData>(
      kRaVaravXueZhanGame, seatTable(roomJson(test::room(kGameSingleMode, 6)), -1000,
                                     {{-1000, 0, R"("lack":3,"handList":[1,2,3,4,5,6,7,8,9,11,11,13,13,10])"},
                                      {-1001, 0, R"("lack":1,"handList":[19,19,19,21,22,23,24,25,26,27,27,10,10])"},
                                      {-1002, 0, R"("lack":2,"handList":[1,2,3,4,5,6,7,8,9,20,21,22,23])"},
                                      {-1003, 0, R"("lack":1,"handList":[14,14,14,15,16,17,25,25,26,26,18,18,18])"}},
                                     R"({"action":1,"number":1})", "", 66));
  ASSERT_TRUE(seat);
  ASSERT_TRUE(play(*seat, -1000, MjAction::kDiscard, 10));
  ASSERT_TRUE(play(*seat, -1001, MjAction::kWin));
  // The amount is taken from the seat's own win data times the base of 10, so the test checks who
  // pays whom and does not depend on how a hand is valued.
  const std::int64_t b = seat->getLastActionData()->getWinDataArr().at(0).getAllPoint() * 10;
  // B has left the hand with his win, and play goes on with the player after him.
  EXPECT_EQ(seat->getLastActionData()->getNextUids(), (std::vector<std::int64_t>{-1002}));
  // C waits on 20 and 23, so 25 is no win for him. It completes D, who holds pairs of 25 and 26.
  ASSERT_TRUE(play(*seat, -1002, MjAction::kDraw, 25));
  ASSERT_TRUE(play(*seat, -1002, MjAction::kDiscard, 25));
  ASSERT_TRUE(play(*seat, -1003, MjAction::kWin));
  const std::int64_t d = seat->getLastActionData()->getWinDataArr().at(0).getAllPoint() * 10;
  EXPECT_EQ(seat->getLastActionData()->getNextUids(), (std::vector<std::int64_t>{-1000})) << "the player after D is A";
  // The third 11 completes A: 123 456 789, 11 11 11 and the pair of 13.
  ASSERT_TRUE(play(*seat, -1000, MjAction::kDraw, 11));
  ASSERT_TRUE(play(*seat, -1000, MjAction::kWin));
  EXPECT_EQ(seat->getLastActionData()->getAction(), MjAction::kDrawWin);
  const std::int64_t a = seat->getLastActionData()->getWinDataArr().at(0).getAllPoint() * 10;
  ASSERT_EQ(seat->getStatus(), kSeatEnd) << "only C still plays";
  // Three payments, one for each win. The wall was not empty, so the checks for pigs and readiness
  // did not run.
  ASSERT_EQ(seat->getPayments().size(), 3u) << "no end checks";
  EXPECT_EQ(seat->getPayments()[2]->getSettles(),
            (std::vector<RaVaravSettleRow>{{-1000, kWinStatus, a}, {-1002, kLoseStatus, -a}}))
      << "the winners who left pay nothing";
  auto settle = seat->getLocalSettleData();
  ASSERT_TRUE(settle);
  // A gains a from his own draw and has paid b for the 10 he discarded.
  EXPECT_EQ(rowOf(settle, -1000)->getDeltaGold(), a - b);
  EXPECT_EQ(rowOf(settle, -1001)->getDeltaGold(), b);
  // C pays twice: d for his discard and a as the one player left to pay for A's draw. The four
  // deltas add up to 0.
  EXPECT_EQ(rowOf(settle, -1002)->getDeltaGold(), -a - d);
  EXPECT_EQ(rowOf(settle, -1003)->getDeltaGold(), d);
  EXPECT_EQ(test::ids(rowOf(settle, -1000)->getWinCardDataArr()), (std::vector<int>{11}));
  EXPECT_EQ(test::ids(rowOf(settle, -1003)->getWinCardDataArr()), (std::vector<int>{25}));
  EXPECT_FALSE(rowOf(settle, -1001)->getPoints().empty());
  EXPECT_TRUE(rowOf(settle, -1002)->getPoints().empty()) << "a payer's rows bring no points";
  // With no end checks run, the status is read from the tiles. C also counts as ready, since he
  // threw the drawn 25 and still waits on 20 and 23.
  for (std::int64_t uid : {-1000, -1001, -1002, -1003})
    EXPECT_EQ(rowOf(settle, uid)->getSeatEndStatus(), "叫牌") << uid;
  EXPECT_EQ(seat->getGoldWithUid(-1002), 1000 - a - d);
}

// The status is decided in steps: giving up comes before any check result, a check result comes
// before the tiles, and the tiles are looked at only when no check has run.
TEST_F(RaVaravHandsTest, EndStatuses) {
  struct Case {
    const char* fields;
    // An unset value means that the check did not run, which differs from false. The tiles 1, 2,
    // 10, 13 give an empty status with both unset, but 叫牌 with both false.
    std::optional<bool> pig, notReady;
    const char* status;
  } cases[] = {
      {R"("uid":1,"lack":3,"chargeStatus":2,"handList":[1,1,1,2,3,4,5,6,7,8,8,8,9])", std::nullopt, std::nullopt,
       "认输"},
      {R"("uid":1,"lack":3,"chargeStatus":2,"handList":[19])", true, std::nullopt, "认输"},
      {R"("uid":1,"lack":3,"handList":[1,2,10,13])", false, true, "大叫"},
      {R"("uid":1,"lack":3,"handList":[19])", true, std::nullopt, "花猪"},
      {R"("uid":1,"lack":3,"handList":[1,2,10,13])", std::nullopt, std::nullopt, ""},
      {R"("uid":1,"lack":3,"handList":[1,1,1,2,3,4,5,6,7,8,8,8,9])", std::nullopt, std::nullopt, "叫牌"},
      {R"("uid":1,"lack":3,"handList":[1,2,10,13])", false, false, "叫牌"},
  };
  for (const Case& c : cases) {
    auto cards = std::dynamic_pointer_cast<RaVaravSeatPlayerCardsData>(
        RaVaravSeatPlayerCardsData::create(json(std::string("{") + c.fields + "}")));
    ASSERT_TRUE(cards) << c.fields;
    // The flags are set on the cards after loading, as the end checks' results; the JSON carries
    // only the tiles, the lack and the charge status.
    cards->setIsHuaZhu(c.pig);
    cards->setIsDaJiao(c.notReady);
    EXPECT_EQ(RaVaravSeatLocalSettlePlayerData::seatEndStatusOf(*cards), c.status) << c.fields;
  }
}

TEST_F(RaVaravHandsTest, WinnersWhosePatternsTieForTheTablesBestBothShowThem) {
  // 1012 and 1014 are worth 3 each and shown as headlines; 1017 is not.
  const std::string stored =
      R"("realTimeSettles":[)"
      R"({"uid":-1001,"action":12,"allPoint":4,"points":[1012,1101],"isWinAction":true,"settles":[{"uid":-1001,"status":1,"deltaGold":120},)"
      R"({"uid":-1000,"status":-1,"deltaGold":-40},{"uid":-1002,"status":-1,"deltaGold":-40},{"uid":-1003,"status":-1,"deltaGold":-40}]},)"
      R"({"uid":-1002,"action":11,"allPoint":4,"points":[1014],"isWinAction":true,"settles":[{"uid":-1002,"status":1,"deltaGold":40},{"uid":-1000,"status":-1,"deltaGold":-40}]},)"
      R"({"uid":-1000,"action":11,"allPoint":1,"points":[1017],"isWinAction":true,"settles":[{"uid":-1000,"status":1,"deltaGold":10},{"uid":-1002,"status":-1,"deltaGold":-10}]}])";
  // The payments come in through the stored fields of the table instead of being played, which
  // allows point combinations chosen freely for the tie.
  auto seat =
      tableOf<XueLiuChengHeSeatData>(kRaVaravXueLiuGame, seatTable(roomJson(test::room(kGameSingleMode, 3)), -1000,
                                                                   {
                                                                       {-1000},
                                                                       {-1001},
                                                                       {-1002},
                                                                       {-1003},
                                                                   },
                                                                   "", stored));
  ASSERT_TRUE(seat);
  // Built straight from the seat, so the hand does not have to be over for the settlement to be
  // made.
  auto settle = RaVaravSeatLocalSettleData::createWithSeatData(seat.get());
  ASSERT_TRUE(settle);
  EXPECT_EQ(rowOf(settle, -1001)->getBestPointNameInTable(), std::optional<std::string>("清一色"));
  EXPECT_EQ(rowOf(settle, -1002)->getBestPointNameInTable(), std::optional<std::string>("七对"));
  // A has won too, but a pattern that is no headline and below the table's best leaves the name
  // unset.
  EXPECT_FALSE(rowOf(settle, -1000)->getBestPointNameInTable());
  EXPECT_EQ(rowOf(settle, -1001)->getPoints(), (std::vector<int>{1012, 1101}));
  EXPECT_EQ(rowOf(settle, -1000)->getPoints(), (std::vector<int>{1017})) << "only his receiving rows";
  // He paid 40 twice and received 10: -40 - 40 + 10 = -70.
  EXPECT_EQ(rowOf(settle, -1000)->getDeltaGold(), -70);
  EXPECT_EQ(rowOf(settle, -1003)->getDeltaGold(), -40);
  EXPECT_FALSE(RaVaravSeatLocalSettleData::createWithSeatData(nullptr));
  // A player with no payment at all.
  auto quiet = tableOf<XueLiuChengHeSeatData>(
      kRaVaravXueLiuGame,
      seatTable(roomJson(test::room(kGameSingleMode, 3)), -1000, {{-1000}, {-1001}, {-1002}, {-1003}}));
  // With no payments there is still a row for each player, holding zeros and a tie, so a reader
  // need not treat such a hand apart.
  auto none = RaVaravSeatLocalSettleData::createWithSeatData(quiet.get());
  auto row = rowOf(none, -1003);
  EXPECT_EQ(row->getDeltaGold(), 0);
  EXPECT_EQ(row->getWinStatus(), kTieStatus);
  EXPECT_EQ(row->getCurrentWins(), 0);
  EXPECT_EQ(row->getTaskTimes(), std::optional<std::int64_t>(1));
  // Seats are named as seen from -1000, and -1003 sits just before him in the order of play.
  EXPECT_EQ(row->getFromName(), std::optional<std::string>("上家"));
}

// Covers the dealer without a seat: which config it reads, how it permutes suits, which winning
// tiles it offers and how a debug setting picks the model.
TEST_F(RaVaravHandsTest, TheDealer) {
  struct Case {
    int mode2, mode3;
    const char* path;
  } cases[] = {{0, 0, "DealCardModelRavaravConfig"},
               {1, 0, "app.mahjong-zn.configs.from_excel_old.DealCardModelRavaravConfig"},
               {1, 1, "app.mahjong-zn.configs.from_excel.wf03_deal_config"}};
  for (const Case& c : cases) {
    // The switches are global state, so they are set before each dealer is made. The second switch
    // matters only together with the first in these cases.
    aiModeSwitches() = AiModeSwitches{c.mode2, c.mode3, 0};
    RaVaravDealCardManager dealer;
    EXPECT_EQ(dealer.getConfigFilePath(), c.path);
    EXPECT_FALSE(dealer.getAllModel().empty()) << c.path;
  }
  // Put back to the defaults, so that the dealer below does not read the config of the last case.
  aiModeSwitches() = AiModeSwitches{};
  RaVaravDealCardManager dealer(306);
  // A fixed seed makes the run repeatable; the check on the transform holds for any order of
  // suits.
  excel::Random rng(5);
  for (int i = 0; i < 50; ++i) {
    const auto transform = dealer.randomCardTypeTransform(rng);
    ASSERT_TRUE(transform);
    // Index 0 is not a suit. Sorted, the three targets must be 1, 2, 3, which shows that no two
    // suits are mapped to the same one.
    std::vector<int> order{transform->to[1], transform->to[2], transform->to[3]};
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  }
  const auto copies = dealer.getCardIdMap();
  // The map is indexed by tile id and reaches beyond the last tile, 27, with no copies there.
  EXPECT_EQ(copies[27], 4);
  EXPECT_EQ(copies[28], 0);
  // A prepared hand's winning tiles: no suit is void for it.
  const std::vector<int> hand{1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 8, 8, 19};
  DealCountMap free = copies;
  // The hand's own tiles are no longer free. One 19 is held, so three of its four copies remain,
  // and these are the three winning tiles expected below.
  for (int id : hand) --free[static_cast<std::size_t>(id)];
  EXPECT_EQ(dealer.getDealWinCard(free, hand, 10, rng).dealWinCards, (std::vector<int>{19, 19, 19}));
  // The key depends on the dealer, so it is asked for. The value is text and is matched with the
  // model's id.
  debugSettings_[*dealer.getDebugModelSettingKey()] = Value("2");
  ASSERT_TRUE(dealer.randomDealCardModel(99, rng));
  EXPECT_EQ(dealer.randomDealCardModel(99, rng)->getId(), 2);
}

TEST_F(RaVaravHandsTest, TheTutorialDealTakesThePresetHandsOfTheHall) {
  VariantServices v;
  std::vector<std::int64_t> asked;
  // Notes each hall it is asked for, so the test can also see when it was not called. The list is
  // captured by reference and must outlive the calls.
  v.tutorialHands = [&](std::int64_t hall) -> std::optional<std::array<std::vector<int>, 4>> {
    asked.push_back(hall);
    if (hall != 903) return std::nullopt;
    return std::array<std::vector<int>, 4>{std::vector<int>{1, 2}, std::vector<int>{3}, std::vector<int>{4},
                                           std::vector<int>{5}};
  };
  // Installed before any dealer is asked, since the dealers reach the preset hands through these
  // services.
  setVariantServices(v);
  const std::vector<int> ids{1, 2, 3};
  const auto deal = RaVaravDealCardManager(903).newTutorialDealCard(ids, 4, 1);
  ASSERT_TRUE(deal);
  ASSERT_EQ(deal->size(), 4u);
  // cardCount is the size of the whole deal, not of the preset list: 14 here although only two
  // tiles are preset.
  EXPECT_EQ((*deal)[0].cardCount, 14);
  EXPECT_EQ((*deal)[1].cardCount, 13);
  EXPECT_EQ((*deal)[0].handList, (std::vector<int>{1, 2}));
  EXPECT_EQ((*deal)[3].handList, (std::vector<int>{5}));
  EXPECT_FALSE(RaVaravDealCardManager(904).newTutorialDealCard(ids, 4, 2)) << "no row for the hall";
  EXPECT_FALSE(RaVaravDealCardManager().newTutorialDealCard(ids, 4, 2)) << "no hall";
  // Two entries for three dealers: the one without a hall gives up before it asks the service.
  EXPECT_EQ(asked, (std::vector<std::int64_t>{903, 904}));
}

}  // namespace
}  // namespace mj::ra_varav_hands_test
