// The table-model bridge: the deal of a local hand into a seat table (walls by game type, the
// banker's start, the prepared hand and its reserved tiles, the chicken favourite), the engine's
// moves as the table's actions, and the questions the table asks about params and deal models.
#include <gtest/gtest.h>

#include <set>

#include "ZnSmartTestSupport.h"
#include "app/mahjong-zn/SeatZnAdapter.h"
#include "app/mahjong-zn/cadence/manager_k.h"
#include "app/mahjong-zn/deal/data_deal_model.h"
#include "app/mahjong-zn/lib_zn.h"
#include "app/mahjong-zn/utils/util_operate.h"

namespace mj::zn {
namespace {

using namespace testing;
namespace OS = OPERATE_STATUS;

// A smart play that makes the move the test sets.
class FixedMove : public ZnSmartPlay {
 public:
  // Empty means that the play has no move for the player.
  std::optional<ZnOperate> move;
  // Gives the same move as getOperate, so it makes no difference which of the two the bridge asks.
  // Neither looks at the seat or the player, so refusing an impossible move is left to the bridge
  // and the table.
  std::optional<ZnOperate> getOperateEx(SeatData&, SeatPlayerCardsData&) override { return move; }
  std::optional<ZnOperate> getOperate(SeatData&, SeatPlayerCardsData&) override { return move; }
  std::optional<int> getDrawCard(SeatData&, SeatPlayerCardsData&) override { return 0; }
  std::optional<int> getLackCardType(SeatData&, SeatPlayerCardsData&) override { return 2; }
  void chargeProtect(SeatData&) override {}
};

// Builds tables that still have to be dealt and steers which prepared hands the deal may choose.
class ZnBridgeTest : public ZnTableTest {
 protected:
  // A seat table of four (or `seats`) players before the deal.
  Value undealt(int gameType, int seats = 4) {
    std::vector<mj::test::SeatSpec> seatsOfTable;
    // The user takes the first seat, so index 0 of the player cards is his. There are four uids,
    // which limits the seats to four.
    const std::int64_t uids[] = {kUser, kR1, kR2, kR3};
    for (int i = 0; i < seats; ++i) seatsOfTable.push_back({uids[i]});
    Value t = mj::test::seatTable(roomJson(mj::test::room(kGameSingleMode, gameType)), kUser, seatsOfTable);
    // The helper's table comes with hands; without them the deal has to supply each one.
    for (auto& entry : t.slot("playerCards").mutableItems()) entry.erase("handList");
    return t;
  }
  // Takes a JSON map from deal id to weight; with {"11": 1} deal 11 is the only choice. The
  // engine's userdata is asked for first and its result dropped, and only then is the adapter's
  // userdata changed. Keep that order.
  void robotDealWeights(std::string_view weights) {
    engine().k().getUserdata();
    adapter_->getUserdata().set("robotDealIdWeight", parse(weights));
  }
};

TEST_F(ZnBridgeTest, AHandIsDealtFromTheWallOfItsGameType) {
  struct Case {
    int gameType;
    std::size_t wall;
    std::set<int> ids;
  };
  // Nine tiles of one suit and the seven honours, 16 kinds in all.
  std::set<int> erRen{1, 2, 3, 4, 5, 6, 7, 8, 9, 28, 29, 30, 31, 32, 33, 34};
  std::set<int> all, suits;
  for (int id = 1; id <= 34; ++id) all.insert(id);
  for (int id = 1; id <= 27; ++id) suits.insert(id);
  // The wall holds four copies of each kind: 16 * 4 = 64, 34 * 4 = 136 and 27 * 4 = 108.
  const Case cases[] = {{1, 64, erRen},  {2, 136, all},   {3, 108, suits},
                        {4, 108, suits}, {5, 108, suits}, {6, 108, suits}};
  for (const Case& c : cases) {
    EXPECT_EQ(SeatZnAdapter::wallOfGameType(c.gameType).size(), c.wall) << c.gameType;
    // Game type 1 is dealt for two players, the others here for four.
    const int seats = c.gameType == 1 ? 2 : 4;
    Value t = undealt(c.gameType, seats);
    // The prototype tells the deal which kind of seat table the hand is for. It is const; the
    // dealt hand is written into the table value passed beside it.
    const SeatData prototype;
    ASSERT_TRUE(SeatZnAdapter::initAi(prototype, t)) << c.gameType;
    // Counted over all hands of the table, not per hand, because the four copies of a tile are
    // shared by the players.
    std::map<int, int> copies;
    int bankerCount = 0;
    for (const Value& entry : t["playerCards"].items()) {
      ASSERT_TRUE(entry["znParams"].isMap()) << c.gameType;
      // The banker alone holds 14 tiles, as his first draw is already in his hand; the others hold
      // 13.
      const std::size_t n = entry["handList"].size();
      EXPECT_TRUE(n == 13 || n == 14) << c.gameType;
      std::vector<int> ids;
      for (const Value& id : entry["handList"].items()) {
        ids.push_back(id.asInt32());
        ++copies[id.asInt32()];
        EXPECT_TRUE(c.ids.count(id.asInt32())) << c.gameType << ": tile " << id.asInt();
      }
      EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
      if (n == 14) {
        ++bankerCount;
        // The banker's drawn tile is his highest id, and he acts first.
        EXPECT_EQ(entry["draw"], Value(ids.back()));
        EXPECT_EQ(t["bid"], entry["uid"]);
        EXPECT_EQ(t["lastAction"]["uid"], entry["uid"]);
        EXPECT_EQ(t["lastAction"]["cards"], Value::list({Value(ids.back())}));
      } else {
        EXPECT_TRUE(entry["draw"].isAbsent());
      }
    }
    EXPECT_EQ(bankerCount, 1) << c.gameType;
    for (const auto& [id, n] : copies) EXPECT_LE(n, 4) << id;
    EXPECT_EQ(t["lastAction"]["number"], Value(1));
    EXPECT_EQ(t["lastAction"]["action"], Value(toInt(MjAction::kGameStart)));
    // Only the banker may act after the start, and the action counter begins at 1.
    EXPECT_EQ(t["lastAction"]["nextUids"], Value::list({t["bid"]}));
  }
}

TEST_F(ZnBridgeTest, TheBankerIsAnySeat) {
  // If the four seats are equally likely, the chance that 40 deals miss one of them is about 4 *
  // 0.75^40, some 4 in 100,000.
  std::set<std::int64_t> bankers;
  for (int i = 0; i < 40; ++i) {
    Value t = undealt(2);
    ASSERT_TRUE(SeatZnAdapter::initAi(SeatData(), t));
    bankers.insert(t["bid"].asInt());
  }
  EXPECT_EQ(bankers.size(), 4u);
}

TEST_F(ZnBridgeTest, APreparedHandHoldsBackOneTileWhereOneWinEndsTheHand) {
  // With a single weighted id the deal has no other model to pick, so the checks below can name
  // 11.
  robotDealWeights(R"({"11": 1})");
  Value t = undealt(2);
  ASSERT_TRUE(SeatZnAdapter::initAi(SeatData(), t));
  int dealt = 0;
  for (const Value& entry : t["playerCards"].items()) {
    const Value& p = entry["znParams"];
    // An id of 0 or less marks a seat without a prepared hand. Such a seat must not carry the
    // chicken flag either.
    if (p["dealId"].asInt() <= 0) {
      EXPECT_FALSE(p["isZhuoji"].truthy());
      continue;
    }
    ++dealt;
    EXPECT_EQ(p["dealId"], Value(11));
    EXPECT_TRUE(p["isZhuoji"].truthy());
    EXPECT_EQ(p["robotDealWinCount"], Value(1));
    // The win count of 1 is an upper limit: the deal may also end up reserving no tile.
    EXPECT_LE(entry["dealWinCards"].size(), 1u);
    EXPECT_TRUE(entry["dealModelId"].isNumber());
    EXPECT_GE(entry["dealCards"].size(), 13u);
  }
  // Just one seat is prepared, however many could be.
  EXPECT_EQ(dealt, 1);
  // The table built from it favours the prepared player in the chicken flip.
  auto seat = SeatData::create(t);
  // create gives a null pointer for a table it cannot read, so this stands before the first use of
  // the seat.
  ASSERT_TRUE(seat);
  const auto favoured = SeatZnAdapter::getAiZhuojiUid(seat->getPlayerCardsDataArr());
  ASSERT_TRUE(favoured);
  // The uid itself depends on the deal, so it is checked through the deal id of the player it
  // names.
  EXPECT_TRUE(seat->getPlayerCardsDataWithUid(*favoured)->getZnParams()["dealId"].asInt() > 0);
  // The debug panels read the dealt model and tiles from the last params.
  bool annotated = false;
  // In the last params the dealt tiles are text, while the table's own entry keeps them as a list.
  // One annotated entry is enough, as only one seat was prepared.
  for (const Value& p : engine().k().getLastZnParams()["znParamsList"].items()) annotated |= p["dealCards"].isString();
  EXPECT_TRUE(annotated);
}

TEST_F(ZnBridgeTest, WhereWinnersPlayOnTheParamsCountTheReservedTiles) {
  robotDealWeights(R"({"11": 1})");
  // Collects how many tiles were reserved in each of the 20 deals. A single deal may reserve one
  // or none, so the check asks for one larger number among them and not for a fixed number each
  // time.
  std::set<std::size_t> reserved;
  for (int i = 0; i < 20; ++i) {
    Value t = undealt(3);
    // The prototype of a table where play goes on after a win is what lifts the limit of one
    // reserved tile seen in the previous test.
    ASSERT_TRUE(SeatZnAdapter::initAi(WinMoreSeatData(), t));
    for (const Value& entry : t["playerCards"].items()) {
      if (entry["znParams"]["dealId"].asInt() > 0) reserved.insert(entry["dealWinCards"].size());
    }
  }
  EXPECT_TRUE(std::any_of(reserved.begin(), reserved.end(), [](std::size_t n) { return n > 1; }));
}

TEST_F(ZnBridgeTest, NoPreparedPlayerFavoursNobody) {
  // No weights are set here, so no seat gets a prepared hand and the favourite is an empty
  // optional.
  Value t = undealt(5);
  ASSERT_TRUE(SeatZnAdapter::initAi(SeatData(), t));
  auto seat = SeatData::create(t);
  ASSERT_TRUE(seat);
  EXPECT_FALSE(SeatZnAdapter::getAiZhuojiUid(seat->getPlayerCardsDataArr()));
}

TEST_F(ZnBridgeTest, ATableThatCannotBeDealtIsLeftAlone) {
  // In order: no room, no players, the same uid twice, and a player without a uid.
  for (const char* json : {R"({"playerCards": [{"uid": 1}]})", R"({"room": {"hall": 102}, "playerCards": []})",
                           R"({"room": {"hall": 102}, "playerCards": [{"uid": 1}, {"uid": 1}]})",
                           R"({"room": {"hall": 102}, "playerCards": [{"name": "x"}]})"}) {
    Value t = parse(json);
    const Value before = t;
    // A refusal must come before the first write, because the caller keeps the table; a half-dealt
    // one would fail the comparison below.
    EXPECT_FALSE(SeatZnAdapter::initAi(SeatData(), t)) << json;
    EXPECT_EQ(t, before) << json;
  }
}

// Replaces the engine's play by a fixed move, so these tests cover only how a move is turned into
// a table action, not how it is chosen.
class ZnBridgeMovesTest : public ZnBridgeTest {
 protected:
  void SetUp() override {
    // The base has to be set up first, as the engine is used two steps later.
    ZnBridgeTest::SetUp();
    // The fixture shares this object with the engine, so a move set later in a test is the one the
    // engine returns next.
    fixed_ = std::make_shared<FixedMove>();
    engine().setSmartPlay(fixed_);
  }
  // Sets the move and asks for it in one step. A null result means that the table refused the
  // operation.
  SeatActionData::Ptr moveOf(SeatData& seat, std::int64_t uid, StatusSet status, int card) {
    fixed_->move = ZnOperate{Value(uid), card, status, std::nullopt};
    return SeatZnAdapter::getAiActionWithUid(seat, uid);
  }
  std::shared_ptr<FixedMove> fixed_;
};

// A missing action and an action without cards both give an empty list, which is what the pass
// case expects.
std::vector<int> cardsOf(const SeatActionData::Ptr& a) {
  return a && a->getCards() ? *a->getCards() : std::vector<int>{};
}

TEST_F(ZnBridgeMovesTest, ClaimsOnADiscardBecomeTheTablesActions) {
  // The user discards a 14; robot 1 may chow it three ways, pung it, kong it or draw.
  auto seat = table(2,
                    {{kUser, 0, hand({1, 2, 3, 4, 5, 6, 7, 8, 9, 28, 28, 28, 29})},
                     {kR1, 0, hand({12, 13, 14, 14, 14, 15, 16, 19, 21, 23, 25, 27, 30})},
                     {kR2, 0, hand({1, 2, 3, 4, 5, 6, 7, 8, 9, 29, 29, 29, 31})},
                     {kR3, 0, hand({1, 2, 3, 10, 11, 17, 18, 19, 20, 21, 22, 23, 24})}},
                    discardAction(kUser, 14, {kR1}));
  struct Case {
    StatusSet status;
    MjAction action;
    std::vector<int> cards;
  };
  // The claimed tile comes first, then the two tiles from the hand. The name tells where the
  // claimed 14 stands in the run: left of 15 and 16, between 13 and 15, or right of 12 and 13.
  const Case cases[] = {
      {OS::LEFT_CHI, MjAction::kChow, {14, 15, 16}},
      {OS::MIDDLE_CHI, MjAction::kChow, {14, 13, 15}},
      {OS::RIGHT_CHI, MjAction::kChow, {14, 12, 13}},
      {OS::PENG, MjAction::kPeng, {14}},
      {OS::ZHI_GANG, MjAction::kChowGang, {14}},
      {OS::DRAW, MjAction::kDraw, {9}},
      {OS::PASS, MjAction::kPass, {}},
  };
  // Asking for an action does not carry it out, so all cases can use the same seat with the
  // discard still open.
  for (const Case& c : cases) {
    // A draw names the tile drawn, here 9, a pass has no tile and uses 0, and each claim names the
    // discarded 14.
    const auto a = moveOf(*seat, kR1, c.status, c.status == OS::DRAW ? 9 : (c.status == OS::PASS ? 0 : 14));
    ASSERT_TRUE(a) << util_operate::getStatusName(c.status);
    EXPECT_EQ(a->getAction(), c.action) << util_operate::getStatusName(c.status);
    EXPECT_EQ(cardsOf(a), c.cards) << util_operate::getStatusName(c.status);
    EXPECT_EQ(a->getUid(), kR1);
  }
  // No move, and a uid that is not seated: no action.
  fixed_->move.reset();
  // The seat is valid here and only the move is missing; in the next check the move exists but uid
  // 4242 has no player.
  EXPECT_FALSE(SeatZnAdapter::getAiActionWithUid(*seat, kR1));
  fixed_->move = ZnOperate{Value(kR1), 14, OS::PENG, std::nullopt};
  EXPECT_FALSE(SeatZnAdapter::getAiActionWithUid(*seat, 4242));
  // An operation the table does not allow now is refused by its builder.
  EXPECT_FALSE(moveOf(*seat, kR1, OS::POP_CARD, 12));
}

TEST_F(ZnBridgeMovesTest, OwnTurnMovesBecomeTheTablesActions) {
  // Robot 1 drew a fourth 5; he holds a pung of 9 and a 9, and wins on nothing yet.
  const std::string r1 =
      hand({5, 5, 5, 5, 9, 11, 12, 13, 21, 22, 23}) + ",\"draw\":5,\"pairList\":[{\"action\":7,\"cards\":[9]}]";
  // The extra fields of robot 1 are appended to the text of his hand. His 11 tiles include the
  // draw, and the pung counts three more, which gives the 14 of a player about to discard.
  auto seat = table(2,
                    {{kUser, 0, hand({1, 2, 3, 4, 6, 7, 8, 28, 28, 28, 29, 29, 29})},
                     {kR1, 0, r1},
                     {kR2, 0, hand({1, 2, 3, 4, 6, 7, 8, 30, 30, 30, 31, 31, 31})},
                     {kR3, 0, hand({14, 15, 16, 17, 18, 19, 20, 24, 25, 26, 27, 32, 33})}},
                    drawAction(kR1, 5), kR1);
  const auto discard = moveOf(*seat, kR1, OS::POP_CARD, 9);
  ASSERT_TRUE(discard);
  EXPECT_EQ(discard->getAction(), MjAction::kDiscard);
  EXPECT_EQ(cardsOf(discard), (std::vector<int>{9}));
  // Uses the four concealed 5s, one of them just drawn.
  const auto concealed = moveOf(*seat, kR1, OS::AN_GANG, 5);
  ASSERT_TRUE(concealed);
  EXPECT_EQ(concealed->getAction(), MjAction::kAnGang);
  // The loose 9 joins the exposed pung of 9. The result is kMingGang, to be kept apart from
  // kChowGang, the kong claimed on a discard.
  const auto added = moveOf(*seat, kR1, OS::WAN_GANG, 9);
  ASSERT_TRUE(added);
  EXPECT_EQ(added->getAction(), MjAction::kMingGang);
  EXPECT_FALSE(moveOf(*seat, kR1, OS::DOUBLE, 0)) << "this table offers no doubling";
}

TEST_F(ZnBridgeMovesTest, WinsTingAndTheDrawAfterAKong) {
  // Robot 1 drew the 7 that completes his hand.
  auto won = table(2,
                   {{kUser, 0, hand({1, 2, 3, 10, 11, 12, 19, 20, 21, 28, 28, 28, 29})},
                    {kR1, 0, hand({2, 3, 4, 11, 12, 13, 21, 22, 23, 5, 6, 7, 31, 31}) + ",\"draw\":7"},
                    {kR2, 0, hand({14, 15, 16, 17, 18, 24, 25, 26, 27, 29, 29, 30, 30})},
                    {kR3, 0, hand({14, 15, 16, 17, 18, 24, 25, 26, 27, 32, 32, 33, 33})}},
                   drawAction(kR1, 7), kR1);
  // With the 7 the hand is 2-3-4, 5-6-7, 11-12-13, 21-22-23 and a pair of 31, four sets and a
  // pair.
  const auto win = moveOf(*won, kR1, OS::ZI_MO, 7);
  ASSERT_TRUE(win);
  EXPECT_EQ(win->getAction(), MjAction::kDrawWin);
  // The winning result travels with the action, so whoever settles the hand can read it from
  // there.
  ASSERT_TRUE(win->getHu());
  // Without the 2 the tiles 3 to 7 remain beside two sets and the pair, and a 2, 5 or 8 completes
  // them. The win asked for above was not carried out, so the seat is unchanged.
  const auto ting = moveOf(*won, kR1, OS::TING, 2);
  ASSERT_TRUE(ting) << "discarding the 2 keeps him ready";
  EXPECT_EQ(ting->getAction(), MjAction::kTing);
  // After his concealed kong robot 1 draws its replacement.
  auto konged =
      table(2,
            {{kUser, 0, hand({1, 2, 3, 10, 11, 12, 19, 20, 21, 28, 28, 28, 29})},
             {kR1, 0, hand({2, 3, 4, 11, 12, 13, 21, 22, 23, 31}) + ",\"pairList\":[{\"action\":10,\"cards\":[6]}]"},
             {kR2, 0, hand({14, 15, 16, 17, 18, 24, 25, 26, 27, 29, 29, 30, 30})},
             {kR3, 0, hand({14, 15, 16, 17, 18, 24, 25, 26, 27, 32, 32, 33, 33})}},
            R"({"action": 10, "uid": -1001, "cards": [6], "number": 6, "nextUids": [-1001]})", kR1);
  // Ten tiles and a kong that counts as three make 13, so a tile is due before he can discard.
  ASSERT_TRUE(player(*konged, kR1).getEnableGangDraw());
  const auto replacement = moveOf(*konged, kR1, OS::DRAW, 8);
  ASSERT_TRUE(replacement);
  // The operation is the same DRAW that became kDraw after a discard; the table's state after a
  // kong turns it into the replacement draw.
  EXPECT_EQ(replacement->getAction(), MjAction::kGangDraw);
  EXPECT_EQ(cardsOf(replacement), (std::vector<int>{8}));
}

TEST_F(ZnBridgeTest, QuestionsAboutParamsAndDealModels) {
  // Robot 1 carries params under older member names; the user carries none, which sets the
  // defaults checked further down.
  auto seat = table(3,
                    {{kUser, 0, hand({1, 2, 3})},
                     {kR1, 0, hand({4, 5, 6}) + R"(,"znParams": {"k": 2, "level": 1, "dealId": 11, "robotDrawPro": 70,
                       "robotDrawWinPro": 20, "isRobotMustGiveup": true, "isZhuoji": true, "normalKPlayer": {"k": 2}})"}},
                    "");
  const auto older = SeatZnAdapter::getAiParamsDataWithUid(*seat, kR1);
  ASSERT_TRUE(older);
  // The value of robotDrawPro comes out under this name, and robotDrawWinPro likewise as
  // bestDrawWinPro. The level keeps its name, and afterTing stays absent.
  EXPECT_EQ((*older)["bestDrawPro"], Value(70));
  EXPECT_EQ((*older)["bestDrawWinPro"], Value(20));
  EXPECT_EQ((*older)["beforeTing"]["k"], Value(2));
  EXPECT_TRUE((*older)["afterTing"].isAbsent());
  EXPECT_EQ((*older)["level"], Value(1));
  EXPECT_FALSE(SeatZnAdapter::getAiParamsDataWithUid(*seat, 4242));
  // Three outcomes are kept apart: the stored flag, false for a seated player without params, and
  // an empty optional for a uid that has no seat.
  EXPECT_EQ(SeatZnAdapter::getAiIsRobotMustGiveup(*seat, kR1), std::optional<bool>(true));
  EXPECT_EQ(SeatZnAdapter::getAiIsRobotMustGiveup(*seat, kUser), std::optional<bool>(false));
  EXPECT_FALSE(SeatZnAdapter::getAiIsRobotMustGiveup(*seat, 4242));
  // Deal models of the table's game type.
  const auto model = SeatZnAdapter::getDealModelData(*seat, 1);
  // The game type is taken from the seat, which is why the name is compared with the library's
  // model for game type 3. An id without a model gives an empty result.
  ASSERT_TRUE(model);
  EXPECT_EQ(model->getId(), 1);
  EXPECT_EQ(model->getName(), lib_zn::getDealModelDataWithModelId(3, 1)->getName());
  EXPECT_FALSE(SeatZnAdapter::getDealModelData(*seat, -7));
  // The void suit comes from the engine.
  const auto lack = SeatZnAdapter::getBestLackCardType(*seat, player(*seat, kUser));
  ASSERT_TRUE(lack);
  // The engine's own choice depends on the hand, so only the range of the three suits is fixed.
  EXPECT_GE(*lack, 1);
  EXPECT_LE(*lack, 3);
}

// The engine plays a whole local hand, every seat (the user under trusteeship), as the table
// manager drives it: ask each player for his move, settle the claims, step the winner.
TEST_F(ZnBridgeTest, TheEnginePlaysAWholeHand) {
  for (std::uint32_t hand = 0; hand < 6; ++hand) {
    // Each hand starts from a fresh engine with its own number, so one hand's userdata does not
    // steer the next. The weights are set after the reset for the same reason.
    resetEngine(100 + hand);
    if (hand % 2 == 1) robotDealWeights(R"({"11": 1})");
    Value t = undealt(2);
    ASSERT_TRUE(SeatZnAdapter::initAi(SeatData(), t));
    // Index 0 is the user; the flag puts him under trusteeship, so the engine has moves for his
    // seat too.
    t.slot("playerCards").mutableItems()[0].set("host", true);
    auto seat = SeatData::createAs<mj::test::PayingSeatData>(t);
    ASSERT_TRUE(seat);
    int moves = 0;
    // The limit ends a hand that would go on for ever; the status check after the loop then
    // reports it.
    while (seat->getStatus() != kSeatEnd && moves < 400) {
      // Becomes true as soon as one player has made a request, even if it settles nothing yet.
      // Without this check a round in which nobody moves would repeat endlessly, since moves would
      // no longer grow.
      bool moved = false;
      for (const auto& p : seat->getPlayerCardsDataArr()) {
        auto request = SeatZnAdapter::getAiActionWithUid(*seat, p->getUid());
        if (!request) continue;
        // Returns nothing while other claims on the same tile are still open, and the winning
        // action once they are settled.
        auto answer = seat->competeAction(request);
        moved = true;
        if (!answer) continue;  // the other claimants answer first
        const auto r = mj::test::stepAction(*this, *seat, answer);
        ASSERT_TRUE(r.applied) << "hand " << hand << ": " << answer->tostring();
        ++moves;
        // The step has changed the table, so the round starts again with the first player instead
        // of asking the rest about an outdated state.
        break;
      }
      ASSERT_TRUE(moved) << "hand " << hand << ": nobody moves after " << moves << " moves";
    }
    EXPECT_EQ(seat->getStatus(), kSeatEnd) << "hand " << hand;
    // A hand that ended at once would also reach the end status, so a minimum of moves is required
    // as well.
    EXPECT_GT(moves, 4) << "hand " << hand;
  }
}

}  // namespace
}  // namespace mj::zn
