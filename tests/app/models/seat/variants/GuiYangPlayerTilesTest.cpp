// GuiYang player tiles: the limits on winning on another player's tile and the pass lock, the
// ready declaration, the kongs let pass, made and scoring (with their option flags), the claim
// on the charging chicken as it moves, the readiness check and the stored form.

#include <gtest/gtest.h>

#include "app/configs/IdConfig.h"
#include "app/configs/MjDiscardStatusConfig.h"
#include "app/models/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatData.h"
#include "app/models/seat/variants/VariantTestSupport.h"

namespace mj {
namespace {

using test::json;
using test::SeatSpec;
using test::seatTable;
using test::tile;
using Cards = GuiYangZhuoJiSeatPlayerCardsData;

// P waits on 5 with a flat hand (4,6 and runs) or a big one (all pungs, 5 as a pair wait).
const char* kFlat = R"("handList":[4,6,11,12,13,14,15,16,20,21,22,27,27])";
const char* kBig = R"("handList":[5,11,11,11,13,13,13,20,20,20,27,27,27])";

// Builds whole tables from stored JSON, so a test can start in the middle of a hand with chosen
// locks, melds and discards instead of playing up to that point.
class GuiYangPlayerTilesTest : public test::VariantFixture {
 protected:
  // The first seat's uid also becomes the table's bid, so the list must not be empty. roomJson
  // runs while the arguments are built, which registers the room before the table that names it is
  // read. A failed build records a failure but still returns null, so a test has to assert the
  // result itself before it can stop there.
  std::shared_ptr<GuiYangZhuoJiSeatData> table(std::vector<SeatSpec> seats, const std::string& last,
                                               const std::string& extra = "") {
    auto seat = tableOf<GuiYangZhuoJiSeatData>(
        kGuiYangZhuoJiGame, seatTable(roomJson(test::room(kGameSingleMode, 5)), seats.front().uid, seats, last, extra));
    EXPECT_TRUE(seat);
    return seat;
  }
  // Null when the uid has no tiles entry or the entry is of another class. The pointer shares the
  // seat's own object: tests fetch it once and read the changed state through it after later
  // plays.
  std::shared_ptr<Cards> cardsOf(const std::shared_ptr<GuiYangZhuoJiSeatData>& seat, std::int64_t uid) {
    return std::dynamic_pointer_cast<Cards>(seat->getPlayerCardsDataWithUid(uid));
  }
};

// A flat hand needs a reason to win on a discard: no discard of his own yet, a ready discard, a
// discard after a kong, his own kong or his own ready declaration. A big hand needs none. The pass
// lock refuses the win in each row that has it except one, the flat hand facing a ready discard;
// add his own kong to that row and the lock holds again.
TEST_F(GuiYangPlayerTilesTest, WinningOnAnotherPlayersDiscard) {
  const std::string discard = R"({"uid":-1000,"action":4,"cards":[5],"nextUids":[-1002],"number":9})";
  const std::string ting = R"({"uid":-1000,"action":5,"cards":[5],"nextUids":[-1002],"number":9})";
  // Same text as the ordinary discard. What makes it a discard after a kong is kongDraw, which
  // stores an action 3 by the same player as the action before it.
  const std::string afterKong = R"({"uid":-1000,"action":4,"cards":[5],"nextUids":[-1002],"number":9})";
  const std::string kongDraw = R"("exLastAction":{"uid":-1000,"action":3,"cards":[5],"number":8})";
  // One earlier discard of his own. Rows without it test the player who has not discarded yet, for
  // whom even a flat hand may win.
  const std::string out = R"(,"outList":[{"card":1,"status":0}])";
  struct Case {
    const char* what;
    std::string hand;
    std::string last;
    std::string extra;
    int discardStatus;
    bool offered;
  } cases[] = {
      {"flat hand on an ordinary discard", std::string(kFlat) + out, discard, "", 0, false},
      {"big hand on an ordinary discard", kBig + out, discard, "", 0, true},
      {"flat hand before his first discard", kFlat, discard, "", 0, true},
      {"big hand under the pass lock", kBig + out + R"(,"isPassHu":true)", discard, "", 0, false},
      {"flat hand on a ready discard", kFlat + out, ting, "", 1, true},
      {"flat hand on a ready discard under the pass lock", kFlat + out + R"(,"isPassHu":true)", ting, "", 1, true},
      {"flat hand on a discard after a kong", kFlat + out, afterKong, kongDraw, 2, true},
      {"flat hand after his own kong", kFlat + out + R"(,"passCardArr":[{"action":10,"cards":[9]}])", discard, "", 0,
       true},
      {"his own kong and the pass lock on a ready discard",
       kFlat + out + R"(,"passCardArr":[{"action":10,"cards":[9]}],"isPassHu":true)", ting, "", 1, false},
      {"his own ready declaration", kFlat + out + R"(,"ting":true)", discard, "", 0, true},
      {"his own ready declaration and the pass lock", kFlat + out + R"(,"ting":true,"isPassHu":true)", discard, "", 0,
       false},
      {"no discard yet and the pass lock", std::string(kFlat) + R"(,"isPassHu":true)", discard, "", 0, false},
  };
  for (const Case& c : cases) {
    const int status = c.discardStatus;
    // The discarder's own list has to agree with the last action, so the tile is stored with the
    // status the row expects: 0 for ordinary, 1 for ready, 2 for after a kong.
    const std::string outA = R"("handList":[1,2,3],"outList":[{"card":5,"status":)" + std::to_string(status) + "}]";
    auto seat = table({{-1000, 0, outA}, {-1001}, {-1002, 0, c.hand}, {-1003}}, c.last, c.extra);
    ASSERT_TRUE(seat) << c.what;
    EXPECT_EQ(seat->getDiscardTileStatus(tile(5)), status) << c.what;
    EXPECT_EQ(cardsOf(seat, -1002)->getEnableWin(), c.offered) << c.what;
  }
}

// The waiting player has a flat hand, a discard behind him and the pass lock, which together would
// refuse him an ordinary discard. Only the added kong of 5 explains the offer.
TEST_F(GuiYangPlayerTilesTest, RobbingAKongIsOfferedForAnyWinningTile) {
  auto seat = table({{-1000, 0, R"("handList":[1,2,3],"pairList":[{"action":9,"cards":[5]}])"},
                     {-1001},
                     {-1002, 0, kFlat + std::string(R"(,"outList":[{"card":1,"status":0}],"isPassHu":true)")},
                     {-1003}},
                    R"({"uid":-1000,"action":9,"cards":[5,5,5,5],"nextUids":[-1000,-1002],"number":9})");
  ASSERT_TRUE(seat);
  EXPECT_TRUE(cardsOf(seat, -1002)->getEnableWin());
  // The same tile from the same player is asked about twice, and only the action differs: the kong
  // allows the win and the discard does not.
  EXPECT_TRUE(cardsOf(seat, -1002)->isEnableWin(-1000, tile(5), MjAction::kMingGang));
  EXPECT_FALSE(cardsOf(seat, -1002)->isEnableWin(-1000, tile(5), MjAction::kDiscard))
      << "the pass lock holds on discards";
  EXPECT_FALSE(cardsOf(seat, -1002)->getCanQiangGangWin(std::nullopt)) << "no tile";
}

// Two players may win on the same 5, and both let it go, one by an explicit pass and one by
// drawing. Only the explicit pass sets the lock.
TEST_F(GuiYangPlayerTilesTest, PassingAWinLocksUnlessHeIsNextToDraw) {
  // D (left of nobody who discards) and B (next to draw) both wait on 5 with big hands.
  auto seat =
      table({{-1000, 0, R"("handList":[1,2,3],"outList":[{"card":5,"status":0}])"},
             {-1001, 0, R"("handList":[5,12,12,12,14,14,14,21,21,21,26,26,26],"outList":[{"card":1,"status":0}])"},
             {-1002},
             {-1003, 0, std::string(kBig) + R"(,"outList":[{"card":2,"status":0}])"}},
            R"({"uid":-1000,"action":4,"cards":[5],"nextUids":[-1001,-1003],"number":9})");
  ASSERT_TRUE(seat);
  auto b = cardsOf(seat, -1001);
  auto d = cardsOf(seat, -1003);
  // B must have both choices open, otherwise his draw below would not count as giving up a win.
  ASSERT_TRUE(b->getEnableWin() && b->getEnableDraw());
  ASSERT_TRUE(d->getEnableWin());
  auto pass = SeatActionData::createWillPass(*seat, -1003);
  ASSERT_TRUE(pass);
  // The lock is read before competeAction is called: creating the pass is enough to set it. B has
  // not answered yet at this point.
  EXPECT_TRUE(d->getIsPassHu());
  EXPECT_FALSE(seat->competeAction(pass));
  ASSERT_TRUE(play(*seat, -1001, MjAction::kDraw, 7));
  EXPECT_FALSE(b->getIsPassHu()) << "the next player to draw keeps his right";
  // B lets his own 5 go: D, who waits on it with a big hand, is locked until he discards.
  ASSERT_TRUE(play(*seat, -1001, MjAction::kDiscard, 5));
  // D's hand is big and would be offered an ordinary discard, so the refusal comes from the lock.
  EXPECT_FALSE(d->getEnableWin());
  EXPECT_TRUE(d->getIsPassHu());
}

// These players are created from their own entry without a table, so the answers depend on the
// stored fields alone.
TEST_F(GuiYangPlayerTilesTest, AReadyDeclarationOnlyWithTheFirstDiscardAndNoMeld) {
  struct Case {
    const char* fields;
    bool allowed;
  } cases[] = {{R"("uid":1)", true},
               {R"("uid":1,"outList":[{"card":1,"status":0}])", false},
               {R"("uid":1,"pairList":[{"action":7,"cards":[3]}])", false}};
  for (const Case& c : cases)
    EXPECT_EQ(Cards::create(json(std::string("{") + c.fields + "}"))->getEnableRequestTing(), c.allowed) << c.fields;
  // With 2, 3 and 4 in hand, tile 1 would complete the run 1-2-3, so the refusal shows that chows
  // are not played here, not that the tiles are missing.
  auto c = Cards::create(json(R"({"uid":1,"handList":[2,3,4]})"));
  EXPECT_FALSE(c->getEnableRequestChow());
  EXPECT_FALSE(c->getChowArr(tile(1)));
}

// Follows two records of each player: the kongs he let pass and the kongs he made. A made kong
// goes into passCardArr in each case here, but into gangPairArr, the scoring list, only when it
// was not let pass before.
TEST_F(GuiYangPlayerTilesTest, KongsLetPassMadeAndScoring) {
  // A has drawn the fourth 9 and discards another tile: the kong he let pass is remembered.
  auto seat =
      table({{-1000, 0, R"("handList":[9,9,9,9,1,2,3,11,12,13,21,22,23,27],"draw":9)"}, {-1001}, {-1002}, {-1003}},
            R"({"uid":-1000,"action":2,"cards":[9],"number":5})");
  auto a = cardsOf(seat, -1000);
  ASSERT_TRUE(a->getEnableGang());
  const auto offered = a->getAnGangArr();
  ASSERT_TRUE(offered && offered->size() == 1u);
  // The flag is read before the discard, while the kong of 9 is still fresh. The same concealed
  // kong gives kFlagZheng once the discard of 27 has let it pass.
  EXPECT_EQ(a->getGangOptionFlag(offered->front()), Cards::kFlagDouMen);
  ASSERT_TRUE(play(*seat, -1000, MjAction::kDiscard, 27));
  EXPECT_TRUE(a->isExistInPassGangArr(9));
  EXPECT_EQ(a->getGangOptionFlag(*PairData::createAnGang(9)), Cards::kFlagZheng);
  // Having let 9 pass outweighs the kind of kong: concealed and added both give kFlagZheng. Tile 8
  // was never let pass, so there the kind decides, kFlagDouZhuan for an added kong and
  // kFlagDouDian for one on a discard.
  EXPECT_EQ(a->getGangOptionFlag(*PairData::createMingGang(9)), Cards::kFlagZheng);
  EXPECT_EQ(a->getGangOptionFlag(*PairData::createMingGang(8)), Cards::kFlagDouZhuan);
  EXPECT_EQ(a->getGangOptionFlag(*PairData::createChowGang(8)), Cards::kFlagDouDian);

  // B pungs while holding the fourth tile: his later added kong scores no bean.
  auto pung = table({{-1000, 0, R"("handList":[1,2,3],"outList":[{"card":7,"status":0}])"},
                     {-1001, 0, R"("handList":[7,7,7,11,12,13,14,15,16,21,22,23,26])"},
                     {-1002},
                     {-1003}},
                    R"({"uid":-1000,"action":4,"cards":[7],"nextUids":[-1001],"number":5})");
  auto b = cardsOf(pung, -1001);
  // B holds three 7s and the discard is the fourth, so he could have made a kong. The pung uses
  // two of his tiles and leaves the one that the added kong needs below.
  ASSERT_TRUE(play(*pung, SeatActionData::createWillPeng(*pung, -1001, b->getPeng(tile(7)))));
  EXPECT_TRUE(b->isExistInPassGangArr(7));
  ASSERT_TRUE(b->shang(PairData::createMingGang(7)));
  // The kong was made but does not score, so it is missing from gangPairArr and counted in
  // passCardArr.
  EXPECT_TRUE(b->getGangPairArr().empty());
  EXPECT_EQ(b->getPassCardArr().size(), 1u);
  // An exposed kong scores; a concealed one not let pass scores.
  auto scoring = Cards::create(json(R"({"uid":1,"handList":[8,8,8,1,1,1,1,2,3,4,5,6,7]})"));
  ASSERT_TRUE(scoring->shang(PairData::createChowGang(8)));
  EXPECT_EQ(scoring->getGangPairArr().size(), 1u);
  EXPECT_EQ(scoring->getPassCardArr().size(), 1u);
  ASSERT_TRUE(scoring->shang(PairData::createAnGang(1)));
  EXPECT_EQ(scoring->getGangPairArr().size(), 2u);
  EXPECT_EQ(scoring->getPassCardArr().size(), 2u);
  // The passed kong comes from the stored entry here, so the rule also has to hold for a player
  // read back from a table.
  auto passed = Cards::create(json(R"({"uid":1,"handList":[1,1,1,1,2,3],"passGangArr":[{"action":10,"cards":[1]}]})"));
  ASSERT_TRUE(passed->shang(PairData::createAnGang(1)));
  EXPECT_TRUE(passed->getGangPairArr().empty()) << "a kong let pass earlier scores no bean";
  EXPECT_EQ(passed->getPassCardArr().size(), 1u);
  EXPECT_FALSE(passed->shang(PairData::createAnGang(5))) << "tiles he does not hold";
}

// The four 10s are spread on purpose: one with A, two with B for the pung, and the last drawn by
// C. The claim can then be followed from the first discard to the pung and on to a tile that no
// longer earns it.
TEST_F(GuiYangPlayerTilesTest, TheChargingChickenClaimMovesWithTheTile) {
  const char* hands[4] = {R"("handList":[10,1,2,3,4,5,6,7,8,9,21,22,23,27],"draw":27)",
                          R"("handList":[10,10,11,12,13,14,15,16,20,20,20,26,26])",
                          R"("handList":[1,2,3,4,5,6,7,8,9,19,19,24,25])", R"("handList":[11,12,13])"};
  auto seat = table({{-1000, 0, hands[0]}, {-1001, 0, hands[1]}, {-1002, 0, hands[2]}, {-1003, 0, hands[3]}},
                    R"({"uid":-1000,"action":2,"cards":[27],"number":5})");
  ASSERT_TRUE(seat);
  auto a = cardsOf(seat, -1000);
  auto b = cardsOf(seat, -1001);
  ASSERT_TRUE(play(*seat, -1000, MjAction::kDiscard, 10));
  EXPECT_TRUE(seat->getIsDiscardCFJ());
  EXPECT_EQ(a->getLastOutCardData()->getStatus(), MjDiscardStatus::kChongFengJi);
  EXPECT_EQ(seat->getDiscardTileStatus(tile(10)), MjDiscardStatus::kChongFengJi);
  EXPECT_TRUE(a->getIsHasCFJ());
  // A source uid of 0 means the holder took the claim with his own tile. After the pung below it
  // names the player the tile came from, -1000.
  EXPECT_EQ(a->getCFJFromUid(), 0);
  ASSERT_TRUE(play(*seat, SeatActionData::createWillPeng(*seat, -1001, b->getPeng(tile(10)))));
  EXPECT_TRUE(b->getIsHasCFJ());
  EXPECT_EQ(b->getCFJFromUid(), -1000);
  EXPECT_FALSE(a->getIsHasCFJ());
  // The last 1-bamboo goes out plainly: the chicken was decided.
  ASSERT_TRUE(play(*seat, -1001, MjAction::kDiscard, 26));
  ASSERT_TRUE(play(*seat, -1002, MjAction::kDraw, 10));
  ASSERT_TRUE(play(*seat, -1002, MjAction::kDiscard, 10));
  // The table's getIsDiscardCFJ was already set by A's discard, so this later 10 gets the plain
  // status 0.
  EXPECT_EQ(cardsOf(seat, -1002)->getLastOutCardData()->getStatus(), 0);
  EXPECT_FALSE(cardsOf(seat, -1002)->getIsHasCFJ());
}

// Runs the same win twice, on a plain discard and on a ready one. The winner takes the claim only
// from the plain discard; from the ready one it stays with the discarder.
TEST_F(GuiYangPlayerTilesTest, WinningOnTheChargingChickenTakesTheClaimUnlessItWasAReadyDiscard) {
  // C (no discard yet) waits on 10.
  const char* waiter = R"("handList":[10,1,2,3,4,5,6,7,8,9,19,19,19])";
  for (int action : {4, 5}) {
    // 65 is 64 with the ready discard's 1 added. The tile's status, the discarder's claim and the
    // table's isDiscardCFJ are all stored, since the discard itself is not played here.
    const int status = action == 4 ? 64 : 65;
    auto seat = table({{-1000, 0,
                        std::string(R"("handList":[1,2,3],"outList":[{"card":10,"status":)") + std::to_string(status) +
                            R"(}],"isHasCFJ":true)"},
                       {-1001},
                       {-1002, 0, waiter},
                       {-1003}},
                      std::string(R"({"uid":-1000,"action":)") + std::to_string(action) +
                          R"(,"cards":[10],"nextUids":[-1002],"number":5})",
                      R"("isDiscardCFJ":true)");
    ASSERT_TRUE(seat);
    ASSERT_TRUE(play(*seat, -1002, MjAction::kWin)) << action;
    auto c = cardsOf(seat, -1002);
    auto a = cardsOf(seat, -1000);
    EXPECT_EQ(c->getIsHasCFJ(), action == 4) << action;
    EXPECT_EQ(c->getCFJFromUid(), action == 4 ? -1000 : 0) << action;
    EXPECT_EQ(a->getIsHasCFJ(), action != 4) << action;
    EXPECT_TRUE(c->getIsWin());
    // The discarder is marked as won upon in both runs, whoever ends up with the claim.
    EXPECT_TRUE(a->getIsBeWin());
  }
}

// No 10 has been discarded, yet the kong sets the table's flag just as a first discard would, so a
// later 10 can no longer be the first.
TEST_F(GuiYangPlayerTilesTest, AConcealedKongOfOneBambooFirstTakesTheClaim) {
  auto seat =
      table({{-1000, 0, R"("handList":[10,10,10,10,1,2,3,4,5,6,7,8,9,27],"draw":27)"}, {-1001}, {-1002}, {-1003}},
            R"({"uid":-1000,"action":2,"cards":[27],"number":5})");
  auto a = cardsOf(seat, -1000);
  ASSERT_TRUE(play(*seat, -1000, MjAction::kGang, std::nullopt, PairData::createAnGang(10)));
  EXPECT_TRUE(seat->getIsDiscardCFJ());
  EXPECT_TRUE(a->getIsHasCFJ());
  EXPECT_EQ(a->getCFJFromUid(), 0);
  EXPECT_EQ(a->getGangPairArr().size(), 1u);
}

// The stored kong of 19 and the last action 3 make this a discard after a kong, so two statuses
// meet on one tile.
TEST_F(GuiYangPlayerTilesTest, TheFirstOneBambooAfterAReplacementDrawIsStillTheChargingChicken) {
  auto seat = table(
      {{-1000, 0, R"("handList":[10,1,2,3,4,5,6,7,8,9,21,22,23,27],"draw":10,"pairList":[{"action":10,"cards":[19]}])"},
       {-1001},
       {-1002},
       {-1003}},
      R"({"uid":-1000,"action":3,"cards":[10],"number":5})");
  ASSERT_TRUE(seat);
  ASSERT_TRUE(play(*seat, -1000, MjAction::kDiscard, 10));
  // The player's own discard list keeps both statuses added together, while the tile's status
  // asked from the table is only the after-kong one. Code that needs the claim must not rely on
  // the table's answer here.
  EXPECT_EQ(cardsOf(seat, -1000)->getLastOutCardData()->getStatus(),
            MjDiscardStatus::kChongFengJi + MjDiscardStatus::kGang);
  EXPECT_EQ(seat->getDiscardTileStatus(tile(10)), MjDiscardStatus::kGang)
      << "the action's tile carries the after-kong status";
  EXPECT_TRUE(seat->getIsDiscardCFJ());
}

// The kong of 5 is stored as already made and scoring, so the test sees it being taken back when
// another player wins on it.
TEST_F(GuiYangPlayerTilesTest, ARobbedAddedKongStaysAMeldButScoresNoBean) {
  auto seat = table(
      {{-1000, 0,
        R"("handList":[1,2,3,4,5,6,7,8,9,21],"outList":[{"card":1,"status":0}],"pairList":[{"action":9,"cards":[5]}],"gangPairArr":[{"action":9,"cards":[5]}],"passCardArr":[{"action":9,"cards":[5]}])"},
       {-1001},
       {-1002, 0, kFlat},
       {-1003}},
      R"({"uid":-1000,"action":9,"cards":[5,5,5,5],"nextUids":[-1000,-1002],"number":9})");
  ASSERT_TRUE(seat);
  ASSERT_TRUE(play(*seat, -1002, MjAction::kWin));
  // The win is asked for as kWin and recorded as kQiangGangWin, because the last action was an
  // added kong.
  EXPECT_EQ(seat->getLastActionData()->getAction(), MjAction::kQiangGangWin);
  auto a = cardsOf(seat, -1000);
  EXPECT_TRUE(a->getGangPairArr().empty());
  // Only the scoring entry goes. The meld has to stay among the player's melds.
  EXPECT_EQ(a->getPairDataArr()->size(), 1u);
  EXPECT_FALSE(a->getIsCalculateJi()) << "the robbed player's chickens no longer count";
}

// The argument decides whether the best points are worked out as well: true does so, false only
// answers whether the hand is ready.
TEST_F(GuiYangPlayerTilesTest, TheReadinessCheck) {
  // Pungs of 1, 4, 7 and 11 leave a single 20, so another 20 as the pair is the only wait.
  auto ready = Cards::create(json(R"({"uid":1,"handList":[1,1,1,4,4,4,7,7,7,11,11,11,20]})"));
  EXPECT_TRUE(ready->chaJiaoZui(true));
  EXPECT_TRUE(ready->getIsJiaoZui());
  EXPECT_EQ(ready->getCanTingMaxPoint(), 8) << "all pungs, on its one wait";
  auto notReady =
      Cards::create(json(R"({"uid":1,"handList":[1,3,5,7,9,11,13,15,17,19,21,23,25],"canTingMaxPoint":8})"));
  EXPECT_FALSE(notReady->chaJiaoZui(true));
  EXPECT_FALSE(notReady->getIsCalculateJi());
  EXPECT_EQ(notReady->getCanTingMaxPoint(), 0);
  auto atWin = Cards::create(json(R"({"uid":1,"handList":[1,1,1,2,2,2,3,3,3,4,4,4,5]})"));
  EXPECT_TRUE(atWin->chaJiaoZui(false));
  EXPECT_EQ(atWin->getCanTingMaxPoint(), 0) << "best points only at an empty wall";
}

// Writes a player out and reads him back. The fields hold telling values, such as a claim from uid
// 3 and 13 points, so one that is dropped or reset shows up.
TEST_F(GuiYangPlayerTilesTest, TheStoredForm) {
  const Value entry = json(
      R"({"uid":7,"handList":[1,2,3],"passGangArr":[{"action":10,"cards":[9]}],"passCardArr":[{"action":8,"cards":[4]}],
      "gangPairArr":[{"action":8,"cards":[4]}],"isHasCFJ":true,"cfjFromUid":3,"isJiaoZui":true,"isCalculateJi":false,
      "canTingMaxPoint":13,"isPassHu":true,"isBeWin":true,"isWin":true})");
  auto c = Cards::create(entry);
  ASSERT_TRUE(c);
  const Value t = c->toTable();
  for (const char* key : {"passGangArr", "passCardArr", "gangPairArr", "isHasCFJ", "cfjFromUid", "isJiaoZui",
                          "isCalculateJi", "canTingMaxPoint", "isPassHu", "isBeWin", "isWin"}) {
    EXPECT_TRUE(t.has(key)) << key;
  }
  EXPECT_EQ(t["cfjFromUid"], Value(3));
  // A false value must be written too, not left out as if it were unset.
  EXPECT_EQ(t["isCalculateJi"], Value(false));
  auto again = Cards::create(t);
  ASSERT_TRUE(again);
  // The two stored forms are compared, not the objects, so a field lost while reading makes the
  // second form differ from the first.
  EXPECT_EQ(again->toTable(), t);
  EXPECT_FALSE(Cards::create(json(R"({"uid":7,"gangPairArr":[{"action":6,"cards":[1,2,3]}]})"))) << "a chow is no kong";
  // A text where a boolean belongs refuses the whole entry; it is not read as false.
  EXPECT_FALSE(Cards::create(json(R"({"uid":7,"isHasCFJ":"yes"})")));
}

}  // namespace
}  // namespace mj
