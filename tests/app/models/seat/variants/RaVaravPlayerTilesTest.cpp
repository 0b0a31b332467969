// RaVarav player tiles: the void suit and what it forbids, the display order, several wins in
// one hand, kongs after a win, leaving the hand, the end-of-wall checks, the robots' give-up
// decision and the counts of the older computer players.

#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "app/configs/ChargeStatusConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/MjDiscardStatusConfig.h"
#include "app/models/seat/mjFengKuangXueZhan/FengKuangXueZhanSeatData.h"
#include "app/models/seat/mjXueLiuChengHe/XueLiuChengHeSeatData.h"
#include "app/models/seat/mjXueZhanDaoDi/XueZhanDaoDiSeatData.h"
#include "app/models/seat/variants/VariantTestSupport.h"

namespace mj {
namespace {

using test::json;
using test::seatTable;
using test::tile;

// Wraps bare JSON members in braces, builds one player's cards without a table and casts them to
// the RaVarav type. The caller passes comma-separated members with no outer braces. A failed
// create or another type gives a null pointer, so a test that is unsure of its input checks the
// result first.
std::shared_ptr<RaVaravSeatPlayerCardsData> cards(const std::string& fields) {
  return std::dynamic_pointer_cast<RaVaravSeatPlayerCardsData>(
      RaVaravSeatPlayerCardsData::create(json("{" + fields + "}")));
}

// Tests here either build one player's cards with cards(), when the rule depends on the hand
// alone, or a whole table with ownTurn(), when the options on offer, the neighbours or the next
// player matter.
class RaVaravPlayerTilesTest : public test::VariantFixture {
 protected:
  // Player -1000 with `mine` after drawing `drawn` (the last action), three empty seats.
  template <class T = XueLiuChengHeSeatData>
  std::shared_ptr<T> ownTurn(int gameType, const std::string& mine, int drawn) {
    // The three other seats declare suit 1 so that a missing declaration of theirs can't hold back
    // the turn. `mine` must bring its own "lack" unless the test is about an undeclared suit, and
    // its "draw" has to name the same tile as `drawn`, because the last action and the hand
    // describe one draw.
    auto seat = tableOf<T>(
        gameType,
        seatTable(roomJson(test::room(kGameSingleMode, gameType)), -1000,
                  {{-1000, 0, mine}, {-1001, 0, R"("lack":1)"}, {-1002, 0, R"("lack":1)"}, {-1003, 0, R"("lack":1)"}},
                  R"({"uid":-1000,"action":2,"cards":[)" + std::to_string(drawn) + R"(],"number":8})"));
    // EXPECT doesn't stop the test, so a table that was refused comes back as null and the caller
    // would dereference it; callers with less certain input assert on the result.
    EXPECT_TRUE(seat);
    return seat;
  }
};

TEST_F(RaVaravPlayerTilesTest, NoOptionBeforeTheVoidSuitIsDeclared) {
  // No player has a "lack", and the banker holds 14 tiles with four 1s. He would have both a
  // discard and a concealed kong to choose from, so an empty menu can only come from the
  // undeclared suit.
  auto seat = tableOf<XueLiuChengHeSeatData>(
      kRaVaravXueLiuGame,
      test::json(R"({"bid":-1000,"status":1,"gameId":3,"room":)" + roomJson(test::room(kGameSingleMode, 3)) +
                 R"(,"players":[{"uid":-1000},{"uid":-1001},{"uid":-1002},{"uid":-1003}],
      "playerCards":[{"uid":-1000,"handList":[1,1,1,1,2,3,4,5,6,7,8,9,10,19]},{"uid":-1001},{"uid":-1002},{"uid":-1003}],
      "lastAction":{"action":1,"number":1}})"));
  ASSERT_TRUE(seat);
  auto a = seat->getPlayerCardsDataWithUid(-1000);
  EXPECT_FALSE(a->getEnableDiscard());
  EXPECT_FALSE(a->getEnableGang());
  EXPECT_TRUE(a->getEnableActionArr().empty());
  // Options set by hand still show no menu until the suit is declared.
  auto bare = cards(R"("uid":-1000,"handList":[1,1,1,1,2,3,4,5,6,7,8,9,10,19])");
  EXPECT_TRUE(bare->getEnableActionArr().empty());
  EXPECT_FALSE(bare->getLackCardData());
}

TEST_F(RaVaravPlayerTilesTest, TheVoidSuitCanBeNeitherPungedNorKonged) {
  // Suits are runs of nine ids: 1 to 9, 10 to 18 and 19 to 27. With "lack" 3 the 19s and 20s are
  // void tiles, eight of the thirteen.
  auto c = cards(R"("uid":-1000,"lack":3,"handList":[1,1,1,5,5,19,19,19,19,20,20,20,20])");
  ASSERT_TRUE(c);
  EXPECT_TRUE(c->getPeng(tile(5)));
  EXPECT_TRUE(c->getChowGang(tile(1)));
  // Four 20s are more than enough for a pung or a kong, so the suit alone causes both refusals.
  // The 5 and the 1 above, held twice and three times, show that the counts work in another suit.
  EXPECT_FALSE(c->getPeng(tile(20)));
  EXPECT_FALSE(c->getChowGang(tile(20)));
  // No tile at all has to be answered with a plain refusal.
  EXPECT_FALSE(c->getPeng(std::nullopt));
  EXPECT_FALSE(c->getChowArr(tile(2)));
  // Concealed kongs are looked up under both values of the engine switch, and the void suit must
  // be respected in each. An unset list and an empty one both mean no kong, hence value_or. The
  // loop leaves the switch at 1.
  for (int mode3 : {0, 1}) {
    aiModeSwitches().kAiMode3 = mode3;
    EXPECT_TRUE(c->getAnGangArr().value_or(SeatPlayerCardsData::PairList{}).empty())
        << "four dots are no kong, engine " << mode3;
  }
  // The suit now void is 2, of which this hand holds nothing, so four 19s become a kong. Three 20s
  // are one short and must not be listed, which leaves two kongs, in ascending order of tile.
  auto d = cards(R"("uid":-1000,"lack":2,"handList":[1,1,1,1,5,5,19,19,19,19,20,20,20,21])");
  for (int mode3 : {0, 1}) {
    aiModeSwitches().kAiMode3 = mode3;
    const auto kongs = d->getAnGangArr().value_or(SeatPlayerCardsData::PairList{});
    // The size is asserted, not merely expected, because the next two lines index the list.
    ASSERT_EQ(kongs.size(), 2u) << mode3;
    EXPECT_EQ(kongs[0].getCardId(), 1);
    EXPECT_EQ(kongs[1].getCardId(), 19);
  }
  EXPECT_TRUE(c->ai_isLack(tile(19)));
  EXPECT_FALSE(c->ai_isLack(tile(5)));
  EXPECT_FALSE(c->ai_isLack(std::nullopt));
  // The void tiles come back with their duplicates, four of each and not one per kind.
  EXPECT_EQ(test::ids(*c->getLackCardData()), (std::vector<int>{19, 19, 19, 19, 20, 20, 20, 20}));
}

TEST_F(RaVaravPlayerTilesTest, TheDisplayOrderPutsTheVoidSuitLastAndTheDrawnTileAfterIt) {
  // The 11 is in handList and is also named by "draw". It belongs to suit 2 and would sort after
  // the 10, but as the drawn tile it goes to the far right, even behind the void tiles 19, 20 and
  // 27.
  auto seat = ownTurn(kRaVaravXueLiuGame, R"("lack":3,"handList":[1,2,3,4,5,6,7,8,9,10,19,20,27,11],"draw":11)", 11);
  auto a = seat->getPlayerCardsDataWithUid(-1000);
  EXPECT_EQ(test::ids(a->getUIHandCardDataArr()), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 19, 20, 27, 11}));
  // These are the same 14 tiles without a "draw", so the 11 is sorted into its suit and the void
  // tiles close the row.
  auto start = cards(R"("uid":-1000,"lack":3,"handList":[1,2,3,4,5,6,7,8,9,10,19,20,27,11])");
  EXPECT_EQ(test::ids(start->getUIHandCardDataArr()), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 19, 20, 27}))
      << "the dealt hand keeps its 14th tile in place";
  // With no void suit the order is by id alone: 19, 1, 10 becomes 1, 10, 19.
  auto noLack = cards(R"("uid":-1000,"handList":[19,1,10])");
  EXPECT_EQ(test::ids(noLack->getUIHandCardDataArr()), (std::vector<int>{1, 10, 19}));
}

TEST_F(RaVaravPlayerTilesTest, AfterASelfDrawnWinTheTileIsSetAsideAndTheWinnerPlaysOn) {
  // 111 234 567 888 9 + drawn 9.
  auto seat = ownTurn(kRaVaravXueLiuGame, R"("lack":3,"handList":[1,1,1,2,3,4,5,6,7,8,8,8,9,9],"draw":9)", 9);
  auto a = std::dynamic_pointer_cast<RaVaravSeatPlayerCardsData>(seat->getPlayerCardsDataWithUid(-1000));
  ASSERT_TRUE(a->getEnableWin());
  ASSERT_TRUE(play(*seat, -1000, MjAction::kWin));
  // The player asks for kWin whichever way he wins; the table records the win on his own tile as
  // kDrawWin.
  EXPECT_EQ(seat->getLastActionData()->getAction(), MjAction::kDrawWin);
  EXPECT_EQ(test::ids(a->getDidWinCardDataArr()), (std::vector<int>{9}));
  EXPECT_EQ(a->getDrawWinCards(), (std::optional<std::vector<int>>{{9}}));
  // The winning 9 leaves the hand, 14 - 1 = 13, and the draw is cleared. Without both the next
  // draw would start from a hand one tile too long.
  EXPECT_EQ(a->getHandCount(), 13);
  EXPECT_EQ(a->getDraw(), 0);
  EXPECT_EQ(a->getChargeStatus(), ChargeStatus::kInit);
  // In this game a win doesn't end the player's part in the hand: he stays in play, but from now
  // on he may discard just the tile he draws.
  EXPECT_TRUE(a->getIsPlaying());
  EXPECT_TRUE(a->getOnlyEnableDiscardDrawCard());
  EXPECT_EQ(seat->getStatus(), kSeatPlaying);
  EXPECT_EQ(seat->getLastActionData()->getNextUids(), (std::vector<std::int64_t>{-1001}));
  EXPECT_TRUE(seat->getPlayerCardsDataWithUid(-1001)->getEnableDraw());
  // The tile set aside still counts against the wall, also in a table read back.
  EXPECT_EQ(seat->getRemainCountWithCardId(9), 2);
  auto reread = SeatData::createAs<XueLiuChengHeSeatData>(seat->toTable());
  ASSERT_TRUE(reread);
  EXPECT_EQ(reread->getRemainCountWithCardId(9), 2);
  // Stored and read back, the wins are kept.
  const Value stored = a->toTable();
  EXPECT_EQ(stored["didWinCards"], json("[9]"));
  // cards() adds the outer braces itself, so the first and last character of the stored JSON are
  // cut off here.
  auto back = cards(stored.toJson().substr(1, stored.toJson().size() - 2));
  EXPECT_EQ(test::ids(back->getDidWinCardDataArr()), (std::vector<int>{9}));
}

TEST_F(RaVaravPlayerTilesTest, AfterAWinAKongIsOfferedOnlyWhenItKeepsTheWinningTiles) {
  // Won on 4 before with 2333 567 111213 151515 (waits 1, 2, 4); he draws the fourth 3 or 15.
  struct Case {
    // Konging the 3s breaks the wait: 2 is left beside 567, 111213 and 151515 and waits on 2
    // alone, so the 4 he won on is lost. Konging the 15s leaves 2333 567 111213, which still waits
    // on 1, 2 and 4. With the switch at 0 neither kong is offered.
    int drawn;
    int mode3;
    bool offered;
  } cases[] = {{3, 1, false}, {3, 0, false}, {15, 1, true}, {15, 0, false}};
  for (const Case& c : cases) {
    // The switch has to be set before the table is built, since the options are read from the
    // finished table with no further move.
    aiModeSwitches().kAiMode3 = c.mode3;
    const std::string hand =
        c.drawn == 3 ? R"([2,3,3,3,3,5,6,7,11,12,13,15,15,15])" : R"([2,3,3,3,5,6,7,11,12,13,15,15,15,15])";
    auto seat =
        ownTurn(kRaVaravXueLiuGame,
                R"("lack":3,"didWinCards":[4],"handList":)" + hand + R"(,"draw":)" + std::to_string(c.drawn), c.drawn);
    ASSERT_TRUE(seat) << c.drawn;
    auto a = seat->getPlayerCardsDataWithUid(-1000);
    EXPECT_EQ(a->getEnableGang(), c.offered) << "drawn " << c.drawn << " engine " << c.mode3;
    // Refusing the kong must not leave the winner stuck; he can discard in each case.
    EXPECT_TRUE(a->getEnableDiscard());
  }
  // The loop ends with 0 already; setting it again keeps the checks below independent of the order
  // of the cases.
  aiModeSwitches().kAiMode3 = 0;
  // 1112 567 111213 151515 waits on 2 and 3; it won on 3.
  auto probe = cards(R"("uid":-1000,"lack":3,"didWinCards":[3],"handList":[1,1,1,2,5,6,7,11,12,13,15,15,15])");
  // Taking the three 1s away leaves a single 2, which waits on 2 and no longer on 3, the tile he
  // won on. Without the 15s the 1112 is untouched and still waits on 2 and 3.
  EXPECT_FALSE(probe->checkEnableGang(1, 3));
  EXPECT_TRUE(probe->checkEnableGang(15, 3));
  // The same thirteen tiles without an earlier win may kong the 1s although the wait changes, so
  // the restriction comes from didWinCards and not from the hand.
  auto neverWon = cards(R"("uid":-1000,"lack":3,"handList":[1,1,1,2,5,6,7,11,12,13,15,15,15])");
  EXPECT_TRUE(neverWon->checkEnableGang(1, 3));
}

TEST_F(RaVaravPlayerTilesTest, OnlyTheFengKuangWinnerKeepsControlOfHisHand) {
  // The same fields go into both tables. What differs is the game type and its seat class, so any
  // difference in the answers below comes from the rules of the game.
  const std::string won =
      R"("lack":3,"didWinCards":[9],"drawWinCards":[9],"handList":[1,1,1,2,3,4,5,6,7,8,8,8,9,12],"draw":12)";
  auto xueLiu = ownTurn(kRaVaravXueLiuGame, won, 12);
  auto a = xueLiu->getPlayerCardsDataWithUid(-1000);
  EXPECT_TRUE(a->getOnlyEnableDiscardDrawCard());
  EXPECT_FALSE(a->getEnableControlHandCard());
  EXPECT_TRUE(a->getNeedAutoDiscard()) << "his drawn tile goes out by itself";
  auto fengKuang = ownTurn<FengKuangXueZhanSeatData>(kRaVaravFengKuangGame, won, 12);
  auto b = fengKuang->getPlayerCardsDataWithUid(-1000);
  EXPECT_FALSE(b->getOnlyEnableDiscardDrawCard());
  EXPECT_TRUE(b->getEnableControlHandCard());
  EXPECT_FALSE(b->getNeedAutoDiscard());
  ASSERT_TRUE(play(*fengKuang, -1000, MjAction::kDiscard, 1)) << "he may discard another tile than the one drawn";
  // The 12 he drew is still in his hand, which shows that the chosen 1 was discarded and not
  // silently replaced by the drawn tile.
  EXPECT_EQ(b->getCardCountWithId(12), 1);
  // The locked XueLiu winner is offered no pung on a discard of a tile he holds twice.
  auto locked = tableOf<XueLiuChengHeSeatData>(
      kRaVaravXueLiuGame,
      seatTable(roomJson(test::room(kGameSingleMode, 3)), -1000,
                {{-1000, 0, R"("lack":3,"outList":[{"card":12,"status":0}])"},
                 {-1001, 0, R"("lack":3,"didWinCards":[9],"handList":[1,1,1,2,3,4,5,6,7,8,9,12,12])"},
                 {-1002, 0, R"("lack":3,"handList":[2,3,4,5,6,7,8,9,11,12,13,14,15])"},
                 {-1003}},
                R"({"uid":-1000,"action":4,"cards":[12],"nextUids":[-1001,-1002],"number":9})"));
  ASSERT_TRUE(locked);
  EXPECT_FALSE(locked->getPlayerCardsDataWithUid(-1001)->getEnablePeng());
  EXPECT_TRUE(locked->getPlayerCardsDataWithUid(-1001)->getEnableDraw());
}

TEST_F(RaVaravPlayerTilesTest, AXueZhanWinnerLeavesTheHand) {
  auto seat = ownTurn<XueZhanDaoDiSeatData>(kRaVaravXueZhanGame,
                                            R"("lack":3,"handList":[1,1,1,2,3,4,5,6,7,8,8,8,9,9],"draw":9)", 9);
  ASSERT_TRUE(play(*seat, -1000, MjAction::kWin));
  auto a = seat->getPlayerCardsDataWithUid(-1000);
  // Here the win closes the hand for the winner with kWinEnd, where the XueLiu winner above stays
  // at kInit and goes on playing.
  EXPECT_EQ(a->getChargeStatus(), ChargeStatus::kWinEnd);
  EXPECT_FALSE(a->getIsPlaying());
  EXPECT_FALSE(seat->getIsPlayingWithUid(-1000));
  // The left neighbour of -1001 would be -1000. As he is out, the search goes one seat further
  // round to -1003.
  EXPECT_EQ(seat->getPlayerCardsDataWithUid(-1001)->getLeftUid(), std::optional<std::int64_t>(-1003))
      << "neighbours skip him";
  EXPECT_TRUE(seat->ai_beChowWinCardIdList(seat->getPlayerCardsDataWithUid(-1001)).empty());
}

TEST_F(RaVaravPlayerTilesTest, WhoMustAnswerRunningOutOfGold) {
  // Charge status 1 is the one that needs an answer, and it is asked of a robot or of a player
  // marked as host. Uid 1000005 with status 1 and neither mark isn't asked, and a robot at 0, 2 or
  // 3 isn't either.
  struct Case {
    const char* fields;
    bool answer;
  } cases[] = {
      {R"("uid":5,"isRobot":true,"chargeStatus":1)", true},    {R"("uid":1000005,"chargeStatus":1)", false},
      {R"("uid":1000005,"chargeStatus":1,"host":true)", true}, {R"("uid":5,"isRobot":true,"chargeStatus":0)", false},
      {R"("uid":5,"isRobot":true,"chargeStatus":2)", false},   {R"("uid":5,"isRobot":true,"chargeStatus":3)", false},
  };
  for (const Case& c : cases) EXPECT_EQ(cards(c.fields)->isNeedConfirmLose(), c.answer) << c.fields;
}

TEST_F(RaVaravPlayerTilesTest, TheEmptyWallChecksOfOnePlayer) {
  // The first hand still holds a 19 of the void suit, so he is a pig and isn't counted as unready
  // as well. The second, 111 234 567 888 9, waits on the 9 and passes both checks. The third ends
  // in 10 and 13, which fit nothing, and isn't ready. The fourth holds the 19 too, but with charge
  // status 2 he is out of the hand and exempt from both.
  struct Case {
    const char* fields;
    bool pig;
    bool notReady;
  } cases[] = {
      {R"("uid":1,"lack":3,"handList":[1,1,1,2,3,4,5,6,7,8,8,8,19])", true, false},
      {R"("uid":1,"lack":3,"handList":[1,1,1,2,3,4,5,6,7,8,8,8,9])", false, false},
      {R"("uid":1,"lack":3,"handList":[1,1,1,2,3,4,5,6,7,8,8,10,13])", false, true},
      {R"("uid":1,"lack":3,"chargeStatus":2,"handList":[1,1,1,2,3,4,5,6,7,8,8,8,19])", false, false},
  };
  for (const Case& c : cases) {
    auto p = cards(c.fields);
    // Each check returns its verdict and also stores it, so the getter is read after the check.
    // Before that it holds no value, which is different from false.
    EXPECT_EQ(p->chaHuaZhu(), c.pig) << c.fields;
    EXPECT_EQ(p->getIsHuaZhu(), std::optional<bool>(c.pig));
    EXPECT_EQ(p->chaDaJiao(), c.notReady) << c.fields;
    EXPECT_EQ(p->getIsDaJiao(), std::optional<bool>(c.notReady));
  }
  EXPECT_FALSE(cards(R"("uid":1)")->getIsHuaZhu()) << "unset until the checks run";
}

TEST_F(RaVaravPlayerTilesTest, CountsOfTheOlderComputerPlayers) {
  // The missing count is (4 - sets) * 2 - pairs + 1. In the first hand the 3s and the four 4s are
  // sets and the 1s and 2s are pairs: 2 * 2 - 2 + 1 = 3. For the pair count the four 4s make two
  // pairs, 1 + 1 + 1 + 2 = 5. The void 19s are in neither count. The shorter hands have no pair
  // count at all. Declared sets of actions 7 and 10 count as sets, while a declared run rules the
  // triplet hand out, given as 100.
  struct Case {
    const char* fields;
    int pairs;
    int missing;
  } cases[] = {
      {R"("uid":1,"lack":3,"handList":[1,1,2,2,3,3,3,4,4,4,4,19,19])", 5, (4 - 2) * 2 - 2 + 1},
      {R"("uid":1,"lack":3,"handList":[1,1,2,2,3,3])", 0, (4 - 0) * 2 - 3 + 1},
      {R"("uid":1,"lack":3,"handList":[1,1,2,2,3,3,5],"pairList":[{"action":7,"cards":[9]},{"action":10,"cards":[8]}])",
       0, (4 - 2) * 2 - 3 + 1},
      {R"("uid":1,"lack":3,"handList":[1,1,2,2,3,3,5],"pairList":[{"action":6,"cards":[8,7,9]}])", 0, 100},
  };
  for (const Case& c : cases) {
    auto p = cards(c.fields);
    ASSERT_TRUE(p) << c.fields;
    EXPECT_EQ(p->ai_duiziCount(), c.pairs) << c.fields;
    EXPECT_EQ(p->ai_pengpenghuNeedCount(), c.missing) << c.fields;
  }
}

TEST_F(RaVaravPlayerTilesTest, TheBestVoidSuitComesFromTheChosenEngine) {
  // The hand names no "lack", since the question is which suit to give up.
  auto seat = ownTurn(kRaVaravXueLiuGame, R"("handList":[1,1,1,2,3,4,5,6,7,8,8,8,9,9],"draw":9)", 9);
  auto a = seat->getPlayerCardsDataWithUid(-1000);
  int asked = 0;
  VariantServices v;
  // The hook counts its calls and answers 2 for player -1000 and 1 for anybody else, so the
  // expected 2 also proves that the right player was handed over.
  v.olderEngineLackCardType = [&](const SeatData&, const SeatPlayerCardsData& p) {
    ++asked;
    return std::optional<int>(p.getUid() == -1000 ? 2 : 1);
  };
  // This replaces the whole set of hooks with one that has a single entry, so it comes after the
  // table is built. The first question relies on the engine switch still having its starting
  // value.
  setVariantServices(v);
  EXPECT_EQ(a->getBestLackCardType(*seat), std::optional<int>(2));
  EXPECT_EQ(asked, 1);
  aiModeSwitches().kAiMode3 = 1;
  // The suit the other engine picks isn't checked; what matters is that the hook's counter stays
  // at 1.
  a->getBestLackCardType(*seat);
  EXPECT_EQ(asked, 1) << "the smart engine answers itself";
}

}  // namespace
}  // namespace mj
