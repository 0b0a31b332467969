// The table and player readers of smart play: whether the engine acts for a player, the open
// operations it reads from the table, the measures of the big-hand aims and their thresholds,
// the void-suit count and the tiles of a prepared hand still to come.
#include <gtest/gtest.h>

#include "ZnSmartTestSupport.h"
#include "app/mahjong-zn/utils/util_operate.h"
#include "app/mahjong-zn/utils/util_zn_game.h"
#include "app/mahjong-zn/utils/util_zn_player.h"
#include "app/models/seat/mahjongLogic/PairData.h"

namespace mj::zn::zn_readers_test {
namespace {

using namespace testing;
namespace OS = OPERATE_STATUS;

TileCounts countsOf(std::initializer_list<int> ids) {
  TileCounts c{};
  for (int id : ids) ++c[static_cast<std::size_t>(id)];
  return c;
}

class ZnReadersTest : public ZnTableTest {};

// Hands of the four seats that never hold a tile more than four times together.
const std::string kUserPlain = hand({1, 2, 3, 10, 11, 12, 19, 20, 21, 28, 28, 31, 33});
const std::string kR1Plain = hand({4, 5, 6, 13, 14, 15, 22, 23, 24, 29, 29, 32, 34});
const std::string kR2Plain = hand({7, 8, 9, 16, 17, 18, 25, 26, 27, 30, 30, 31, 33});
const std::string kR3Plain = hand({1, 2, 3, 10, 11, 12, 19, 20, 21, 32, 32, 34, 34});

std::vector<mj::test::SeatSpec> fourSeats(const std::string& user, const std::string& r1,
                                          const std::string& r2 = kR2Plain, const std::string& r3 = kR3Plain) {
  return {{kUser, 0, user}, {kR1, 0, r1}, {kR2, 0, r2}, {kR3, 0, r3}};
}

TEST_F(ZnReadersTest, WhetherTheEngineActsForAPlayer) {
  struct Case {
    const char* what;
    std::string userCards;
    std::string robotCards;
    std::string lastAction;
    std::int64_t asked;
    bool expected;
    std::string extraPlayer = {};
  };
  const std::string chowHand = hand({7, 8, 14, 15, 16, 19, 20, 21, 28, 28, 31, 32, 33});
  const std::string tingHand = hand({1, 2, 3, 4, 4, 4, 7, 8, 9, 11, 12, 13, 5, 5});
  const Case cases[] = {
      {"a robot that may draw", kUserPlain, kR1Plain, discardAction(kUser, 34, {kR1}), kR1, true},
      {"a robot out of the hand", kUserPlain, kR1Plain + ",\"chargeStatus\":2", discardAction(kUser, 34, {kR1}), kR1,
       false},
      {"the user who only draws", kUserPlain, kR1Plain, discardAction(kR3, 34, {kUser}), kUser, true},
      {"the user with a chow open", chowHand, kR1Plain, discardAction(kR3, 9, {kUser}), kUser, false},
      {"the user in trusteeship with a chow open", chowHand + ",\"host\":true", kR1Plain,
       discardAction(kR3, 9, {kUser}), kUser, true},
      {"the user with a void suit and a locked winning hand", tingHand + ",\"ting\":true,\"lack\":3,\"draw\":5",
       kR1Plain, drawAction(kUser, 5), kUser, true},
      {"the same without a void suit", tingHand + ",\"ting\":true,\"draw\":5", kR1Plain, drawAction(kUser, 5), kUser,
       false},
      {"a robot the device does not drive", kUserPlain, kR1Plain, discardAction(kUser, 34, {kR1}), kR1, false, "human"},
      {"another human", kUserPlain, kR1Plain, discardAction(kUser, 34, {kR1}), 2000000, false, "human"},
  };
  for (const Case& c : cases) {
    std::vector<mj::test::SeatSpec> seats = fourSeats(c.userCards, c.robotCards);
    if (!c.extraPlayer.empty()) seats[2] = {2000000, 0, kR2Plain};
    auto seat = table(2, seats, c.lastAction);
    ASSERT_TRUE(seat) << c.what;
    EXPECT_EQ(util_zn_game::getIsNeedOperate(seat.get(), player(*seat, c.asked)), c.expected) << c.what;
  }
  EXPECT_FALSE(util_zn_game::getIsNeedOperate(nullptr, player(*table(2, fourSeats(kUserPlain, kR1Plain), ""), kR1)));
}

TEST_F(ZnReadersTest, TheStepDebuggerPlaysTheUsersClaimsToo) {
  const std::string chowHand = hand({7, 8, 14, 15, 16, 19, 20, 21, 28, 28, 31, 32, 33});
  auto seat = table(2, fourSeats(chowHand, kR1Plain), discardAction(kR3, 9, {kUser}));
  EXPECT_FALSE(util_zn_game::getIsNeedOperate(seat.get(), player(*seat, kUser)));
  setDebugZnStep(true);
  EXPECT_EQ(util_zn_game::getIsNeedOperate(seat.get(), player(*seat, kUser)), !kIsRelease);
}

TEST_F(ZnReadersTest, OpenOperationsOfADrawnWinningTile) {
  // Robot 1 drew the 5 that completes 1-2-3 4-4-4 7-8-9 11-12-13 5-5.
  auto seat = table(2,
                    fourSeats(hand({1, 1, 19, 20, 21, 28, 28, 29, 30, 31, 32, 33, 34}),
                              hand({1, 2, 3, 4, 4, 4, 7, 8, 9, 11, 12, 13, 5, 5}) + ",\"draw\":5"),
                    drawAction(kR1, 5, 8), kR1);
  const ZnOperates ops = util_zn_game::getOperates(*seat, player(*seat, kR1));
  ASSERT_TRUE(ops.record);
  EXPECT_FALSE(ops.acted);
  EXPECT_EQ(ops.record->card, 5);
  EXPECT_EQ(ops.record->order, 9);
  EXPECT_TRUE(util_operate::isZiMo(ops.record->status));
  EXPECT_FALSE(util_operate::isHu(ops.record->status));
  EXPECT_TRUE(util_operate::isDiscard(ops.record->status));
  EXPECT_FALSE(ops.record->tingList.empty());  // several discards keep the hand ready
  EXPECT_TRUE(ops.record->allPoint.has_value());
}

TEST_F(ZnReadersTest, TheDecisionsRecordScoresTheOpenWinOnlyForDoubling) {
  // The same drawn winning tile at a table without doubling: the decision's record is the full
  // record less the points, which only the doubling rule reads.
  auto seat = table(2,
                    fourSeats(hand({1, 1, 19, 20, 21, 28, 28, 29, 30, 31, 32, 33, 34}),
                              hand({1, 2, 3, 4, 4, 4, 7, 8, 9, 11, 12, 13, 5, 5}) + ",\"draw\":5"),
                    drawAction(kR1, 5, 8), kR1);
  auto& r1 = player(*seat, kR1);
  ASSERT_FALSE(r1.getEnableDouble());
  const ZnOperates full = util_zn_game::getOperates(*seat, r1);
  const ZnOperates lean = util_zn_game::getOperates(*seat, r1, util_zn_game::WinPoints::kOnlyWhenDoubling);
  ASSERT_TRUE(full.record && lean.record);
  EXPECT_TRUE(full.record->allPoint.has_value());
  EXPECT_FALSE(lean.record->allPoint.has_value());
  EXPECT_EQ(lean.acted, full.acted);
  EXPECT_EQ(lean.record->status, full.record->status);
  EXPECT_EQ(lean.record->card, full.record->card);
  EXPECT_EQ(lean.record->order, full.record->order);
  EXPECT_EQ(lean.record->tingList.size(), full.record->tingList.size());
}

// The same table, whose scoring can make nothing of a win.
class NoScoringSeatData : public SeatData {
 public:
  std::optional<SeatScoredWin> scoreWin(const SeatWinContext&) override { return std::nullopt; }
};

TEST_F(ZnReadersTest, AWinThatCannotBeScoredCarriesNoPoints) {
  auto seat = table<NoScoringSeatData>(2,
                                       fourSeats(hand({1, 1, 19, 20, 21, 28, 28, 29, 30, 31, 32, 33, 34}),
                                                 hand({1, 2, 3, 4, 4, 4, 7, 8, 9, 11, 12, 13, 5, 5}) + ",\"draw\":5"),
                                       drawAction(kR1, 5), kR1);
  const ZnOperates ops = util_zn_game::getOperates(*seat, player(*seat, kR1));
  ASSERT_TRUE(ops.record);
  EXPECT_TRUE(util_operate::isZiMo(ops.record->status));
  EXPECT_FALSE(ops.record->allPoint.has_value());
}

TEST_F(ZnReadersTest, OpenClaimsOnADiscard) {
  // The user discards the 5; robot 1 (next) may chow it three ways, pung it and kong it.
  auto seat = table(2,
                    fourSeats(hand({1, 2, 9, 19, 20, 21, 28, 28, 29, 30, 31, 32, 33}),
                              hand({3, 4, 5, 5, 5, 6, 7, 19, 19, 27, 27, 34, 34})),
                    discardAction(kUser, 5, {kR1}, 3));
  const ZnOperates ops = util_zn_game::getOperates(*seat, player(*seat, kR1));
  ASSERT_TRUE(ops.record);
  const StatusSet s = ops.record->status;
  // A claim without the right to discard is declined by an explicit pass.
  for (StatusSet code : {OS::LEFT_CHI, OS::MIDDLE_CHI, OS::RIGHT_CHI, OS::PENG, OS::ZHI_GANG, OS::DRAW, OS::PASS}) {
    EXPECT_TRUE(util_operate::containOperate(s, code)) << util_operate::getStatusName(code);
  }
  EXPECT_FALSE(util_operate::containOperate(s, OS::POP_CARD));
  EXPECT_FALSE(util_operate::isWin(s));
  ASSERT_EQ(ops.record->gangList.size(), 1u);
  EXPECT_EQ(ops.record->gangList[0].card, 5);
  EXPECT_EQ(ops.record->gangList[0].status, OS::ZHI_GANG);
  EXPECT_TRUE(ops.record->tingList.empty());
  EXPECT_EQ(ops.record->order, 4);

  // Robot 2 was not asked to answer: nothing is open to him.
  const ZnOperates other = util_zn_game::getOperates(*seat, player(*seat, kR2));
  EXPECT_FALSE(other.record);
}

TEST_F(ZnReadersTest, KongsOfTheDrawnHandAndAPendingClaim) {
  const std::string pung = "\"pairList\":[{\"action\":7,\"cards\":[30]}]";
  auto seat = table(2,
                    fourSeats(hand({1, 2, 3, 19, 20, 21, 28, 28, 29, 29, 29, 31, 32}),
                              hand({6, 6, 6, 6, 7, 8, 30, 11, 12, 13, 33}) + ",\"draw\":6," + pung,
                              hand({2, 3, 4, 10, 10, 15, 16, 17, 22, 23, 24, 25, 26})),
                    drawAction(kR1, 6), kR1);
  // Robot 2's claim is pending while the table waits for the others.
  player(*seat, kR2)
      .setTmpChangeActionData(SeatActionData::create(parse(R"({"uid": -1002, "action": 7, "cards": [9]})")));
  const ZnOperates ops = util_zn_game::getOperates(*seat, player(*seat, kR1));
  ASSERT_TRUE(ops.record);
  ASSERT_EQ(ops.record->gangList.size(), 2u);
  EXPECT_EQ(ops.record->gangList[0].card, 6);
  EXPECT_EQ(ops.record->gangList[0].status, OS::AN_GANG);
  EXPECT_EQ(ops.record->gangList[1].card, 30);
  EXPECT_EQ(ops.record->gangList[1].status, OS::WAN_GANG);
  EXPECT_TRUE(util_zn_game::getOperates(*seat, player(*seat, kR2)).acted);
}

TEST(ZnPlayerMeasures, BigHandCounts) {
  const auto peng = [](int id) { return *PairData::createPeng(id); };
  const auto chow = [](int centre) { return *PairData::createChow(centre, centre); };
  struct Case {
    const char* what;
    TileCounts hand;
    std::vector<PairData> melds;
    ZnQysCount qys;
    int qdz;
    int pph;
  };
  const Case cases[] = {
      {"melds of bamboo and dots", countsOf({1, 2, 3, 4}), {peng(11), peng(20)}, {0, 0}, 0, 5},
      {"characters and dots equal in number", countsOf({1, 2, 3, 19, 20, 21, 28}), {}, {3, 1}, 0, 9},
      {"a meld counts three", countsOf({11, 12, 13, 14, 1}), {chow(12)}, {7, 2}, 0, 100},
      {"twelve tiles make no seven pairs", countsOf({1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6}), {}, {12, 1}, 0, 4},
      {"four of a tile are two pairs", countsOf({1, 1, 1, 1, 2, 2, 3, 3, 5, 7, 9, 11, 13}), {}, {11, 1}, 4, 5},
      {"four pungs and a pair", countsOf({5, 5}), {peng(1), peng(2), peng(3), peng(4)}, {14, 1}, 0, 0},
      {"honours and a flower", countsOf({28, 28, 29, 29, 29, 30, 35}), {peng(31)}, {9, 4}, 0, 4},
      {"the last id of each suit", countsOf({9, 9, 18, 27, 27, 27, 34}), {}, {3, 3}, 0, 6},
      {"an empty hand", TileCounts{}, {}, {0, 0}, 0, 100},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(util_zn_player::countAndTypeForQys(c.hand, c.melds), c.qys) << c.what;
    EXPECT_EQ(util_zn_player::countForQdz(c.hand), c.qdz) << c.what;
    EXPECT_EQ(util_zn_player::countForPph(c.hand, c.melds), c.pph) << c.what;
  }
}

SeatPlayerCardsData::Ptr record(const std::string& json) {
  auto r = SeatPlayerCardsData::create(parse(json));
  EXPECT_TRUE(r) << json;
  return r;
}

TEST(ZnPlayerMeasures, TheVoidSuitIsAFewestSuitAtRandom) {
  // Characters and dots have two tiles each, bamboo three; honours do not count.
  auto p = record(R"({"uid": -1000, "handList": [1, 2, 10, 11, 12, 19, 20, 28, 28, 28, 29, 29, 29]})");
  ZnRandom rng(3);
  std::array<int, 4> picks{};
  for (int i = 0; i < 2000; ++i) ++picks[static_cast<std::size_t>(util_zn_player::getZnLackCardType(*p, rng))];
  EXPECT_EQ(picks[2], 0);
  EXPECT_NEAR(picks[1], 1000, 120);
  EXPECT_NEAR(picks[3], 1000, 120);
  // A robot counts his prepared tiles instead of the hand.
  auto robot = record(
      R"({"uid": -1001, "handList": [1, 2, 10, 11, 12, 19, 20], "dealCards": [1, 2, 3, 4, 10, 19, 20, 21, 22]})");
  EXPECT_EQ(util_zn_player::getZnLackCardType(*robot, rng), 2);
}

TEST(ZnPlayerMeasures, TilesAPreparedHandStillWaitsFor) {
  auto p = record(R"({"uid": -1001, "handList": [6, 9, 12], "pairList": [{"action": 7, "cards": [5]}],
                      "dealCards": [5, 5, 6, 9, 9, 5], "dealWinCards": [7, 7, 8], "drawWinCards": [7]})");
  const ZnHandList remain = util_zn_player::getRemainDealCardList(*p);
  EXPECT_EQ(std::vector<int>(remain.begin(), remain.end()), (std::vector<int>{6, 9, 9}));
  const ZnHandList wins = util_zn_player::getRemainDealWinCardList(*p);
  EXPECT_EQ(std::vector<int>(wins.begin(), wins.end()), (std::vector<int>{7, 8}));
  const CardCountMap held = util_zn_player::getDisableDrawCardCountMap(*p);
  CardCountMap expected{};
  expected[9] = 1;  // one 9 is in the hand already
  expected[7] = 1;
  expected[8] = 1;
  EXPECT_EQ(held, expected);
  // Prepared {5, 5, 6} with an exposed pung of 5 leaves {6}.
  auto q =
      record(R"({"uid": -1001, "handList": [6], "pairList": [{"action": 7, "cards": [5]}], "dealCards": [5, 5, 6]})");
  const ZnHandList left = util_zn_player::getRemainDealCardList(*q);
  EXPECT_EQ(std::vector<int>(left.begin(), left.end()), (std::vector<int>{6}));
  // Nothing prepared: nothing held back, even with reserved winning tiles.
  auto none = record(R"({"uid": -1001, "handList": [6], "dealWinCards": [7]})");
  EXPECT_EQ(util_zn_player::getDisableDrawCardCountMap(*none), CardCountMap{});
}

// The draw holds back, summed over the robots, the tiles each one's prepared hand still waits
// for: each robot's own count less what his hand holds, then his reserved wins; the user's
// prepared hand, and a robot's reserved wins without a prepared hand, hold nothing back.
TEST_F(ZnReadersTest, TheRobotsPreparedHandsAreHeldBackTogether) {
  auto seat =
      table(2,
            fourSeats(kUserPlain + R"(,"dealCards":[4,4])", kR1Plain + R"(,"dealCards":[4,5,7,7,8],"dealWinCards":[9])",
                      kR2Plain + R"(,"dealCards":[1,1],"dealWinCards":[7])", kR3Plain + R"(,"dealWinCards":[3])"),
            drawAction(kR1, 9), kR1);
  ASSERT_TRUE(seat);
  CardCountMap expected{};
  expected[7] = 2 + 1;  // robot 1's two, and robot 2's reserved win (his own 7 in hand takes none of them)
  expected[8] = 1;
  expected[9] = 1;
  expected[1] = 2;
  EXPECT_EQ(util_zn_game::getDisableDrawCardCountMap(*seat), expected);
  CardCountMap byRobot{};
  for (std::int64_t uid : {kR1, kR2, kR3}) {
    const CardCountMap own = util_zn_player::getDisableDrawCardCountMap(player(*seat, uid));
    for (std::size_t id = 0; id < own.size(); ++id) byRobot[id] += own[id];
  }
  EXPECT_EQ(byRobot, expected);
}

TEST(ZnPlayerMeasures, RelationsOfATileToTheHand) {
  auto p = record(R"({"uid": -1001, "handList": [1, 3, 3, 5, 5, 5, 12, 28]})");
  struct Case {
    int tile;
    bool chi, kan, pair, ke, anGang;
  };
  const Case cases[] = {
      {1, false, true, true, false, false},    // 3 two above; 2 missing for 1-2-3
      {2, true, true, false, false, false},    // 1-2-3 around it
      {3, false, true, false, true, false},    // 5 two above; no 2 or 4
      {4, true, true, false, false, false},    // 3-4-5
      {5, false, true, false, false, true},    // 3 two below; no 4, 6 or 7
      {6, false, true, false, false, false},   // 5 beside it; no 4 or 7
      {9, false, false, false, false, false},  // nothing near
      {28, false, false, true, false, false},  // honours make no runs
  };
  for (const Case& c : cases) {
    EXPECT_EQ(util_zn_player::isChiCard(*p, c.tile), c.chi) << c.tile;
    EXPECT_EQ(util_zn_player::isKanCard(*p, c.tile), c.kan) << c.tile;
    EXPECT_EQ(util_zn_player::isPairCard(*p, c.tile), c.pair) << c.tile;
    EXPECT_EQ(util_zn_player::isKeCard(*p, c.tile), c.ke) << c.tile;
    EXPECT_EQ(util_zn_player::isAnGangCard(*p, c.tile), c.anGang) << c.tile;
  }
  EXPECT_EQ(util_zn_player::getSameCardTypeCount(*p, 9), 6);
  EXPECT_EQ(util_zn_player::getSameCardTypeCount(*p, 31), 1);
}

TEST_F(ZnReadersTest, AimsFollowTheThresholdsOfTheWallCount) {
  // Robot 1 holds eleven characters and a pung of an honour, pairs of 1 and 9 among them.
  const std::string flush = hand({1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 28, 28, 28}) + ",\"draw\":9";
  const std::string user = hand({10, 11, 12, 19, 20, 21, 29, 29, 30, 30, 31, 32, 33});
  struct Case {
    const char* what;
    std::string row;
    ZnQysCount qys;
    bool qdz, pph;
  };
  // Three pairs (1, 9 and two of the pung of 28); distance to all pungs 5.
  const Case cases[] = {
      {"a flush from 11", R"({"qys": 11})", {11, 1}, false, false},
      {"a flush only from 12", R"({"qys": 12})", {0, 0}, false, false},
      {"pairs and pungs in reach", R"({"qdz": 3, "pph": 5})", {0, 0}, true, true},
      {"pairs and pungs out of reach", R"({"qdz": 4, "pph": 4})", {0, 0}, false, false},
  };
  for (const Case& c : cases) {
    resetEngine();  // the thresholds are read once per engine
    auto seat = table(2, fourSeats(user, flush), drawAction(kR1, 9), kR1);
    trimWall(*seat, 50);
    setModule("wf02_special_point_config", parse(std::string(R"({"50": )") + c.row + "}"));
    auto& p = player(*seat, kR1);
    const ZnSpecialPointRow* row = util_zn_game::getSpecialPointRow(engine(), *seat);
    ASSERT_NE(row, nullptr) << c.what;
    EXPECT_EQ(util_zn_game::isDoQys(row, p), c.qys) << c.what;
    EXPECT_EQ(util_zn_game::isDoQdz(row, p), c.qdz) << c.what;
    EXPECT_EQ(util_zn_game::isDoPph(row, p), c.pph) << c.what;
    // A wall count without a row takes no aim.
    trimWall(*seat, 49);
    const ZnSpecialPointRow* none = util_zn_game::getSpecialPointRow(engine(), *seat);
    EXPECT_EQ(none, nullptr) << c.what;
    EXPECT_EQ(util_zn_game::isDoQys(none, p), ZnQysCount{}) << c.what;
    EXPECT_FALSE(util_zn_game::isDoQdz(none, p)) << c.what;
    EXPECT_FALSE(util_zn_game::isDoPph(none, p)) << c.what;
  }
}

TEST_F(ZnReadersTest, TheUsersWaitsAreSeenByTheOthersOnly) {
  // The user waits on 3 and 6 (1-2 ... ), robot 1 asks.
  auto seat = table(2,
                    fourSeats(hand({4, 5, 10, 11, 12, 19, 20, 21, 28, 28, 28, 31, 31}),
                              hand({1, 2, 3, 10, 11, 12, 19, 20, 21, 29, 29, 33, 34})),
                    discardAction(kUser, 34, {kR1}));
  TileMask waits;
  waits.set(3);
  waits.set(6);
  EXPECT_EQ(util_zn_game::getBeWinCardList(*seat, player(*seat, kR1)), waits);
  EXPECT_TRUE(util_zn_game::getBeWinCardList(*seat, player(*seat, kUser)).empty());
  EXPECT_TRUE(util_zn_game::isNext(*seat, kUser, kR1));
  EXPECT_FALSE(util_zn_game::isNext(*seat, kR1, kUser));
  EXPECT_EQ(util_zn_game::getWfId(*seat), 2);
  EXPECT_EQ(util_zn_game::getRoom(*seat)["gameType"], Value(2));
  const ZnTileList pool = util_zn_game::getPoolCards(*seat);
  EXPECT_EQ(static_cast<int>(pool.size()), seat->getRemainCount());
  EXPECT_TRUE(std::is_sorted(pool.begin(), pool.end()));
}

}  // namespace
}  // namespace mj::zn::zn_readers_test
