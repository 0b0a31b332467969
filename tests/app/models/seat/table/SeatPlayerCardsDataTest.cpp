// One player's tiles: construction from a player entry, the saved form, the display order, the
// meld options, the discard breakpoint and the claim tests.

#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "app/configs/BuildConfig.h"
#include "app/configs/IdConfig.h"
#include "app/models/seat/SeatPlayerCardsData.h"
#include "app/models/seat/table/SeatTableTestSupport.h"

namespace mj {
namespace {

using test::ids;
using test::json;
using test::tile;

// The entry's braces are added here, so a caller passes only the fields. The result is null when
// create() refuses the entry, which is why several tests assert on the pointer before using it.
SeatPlayerCardsData::Ptr player(const std::string& fields) {
  return SeatPlayerCardsData::create(json("{" + fields + "}"));
}

TEST(SeatPlayerCardsDataTest, RobotFlagFollowsTheUidUnlessGiven) {
  struct Case {
    const char* entry;
    bool robot;
  };
  // The limit lies between 999999, a robot, and 1000000, a person. Negative uids are split as
  // well: -1000 is a person and -1003 a robot. An explicit isRobot of true overrides what the uid
  // says, both for -1000 and for 2000000.
  for (const Case& c : {Case{R"("uid":0)", true}, Case{R"("uid":999999)", true}, Case{R"("uid":1000000)", false},
                        Case{R"("uid":-1000)", false}, Case{R"("uid":-1000,"isRobot":true)", true},
                        Case{R"("uid":-1003)", true}, Case{R"("uid":2000000,"isRobot":true)", true}}) {
    SCOPED_TRACE(c.entry);
    auto p = player(c.entry);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->getRobot(), c.robot);
  }
}

TEST(SeatPlayerCardsDataTest, AFourteenTileHandGetsItsHighestTileAsTheDrawnTileUnlessLocked) {
  // The 34 stands first in the entry, so finding it as the drawn tile and last in the display
  // shows that it is picked by id and not by its place in the list.
  auto banker = player(R"("uid":1,"handList":[34,1,2,3,5,6,7,11,12,13,20,21,22,28])");
  ASSERT_TRUE(banker->getDrawCardData());
  EXPECT_EQ(banker->getDraw(), 34);
  EXPECT_EQ(ids(banker->getUIHandCardDataArr()), (std::vector<int>{1, 2, 3, 5, 6, 7, 11, 12, 13, 20, 21, 22, 28, 34}));
  // The same fourteen tiles with ting set give no drawn tile.
  auto ting = player(R"("uid":1,"ting":true,"handList":[34,1,2,3,5,6,7,11,12,13,20,21,22,28])");
  EXPECT_FALSE(ting->getDrawCardData());
}

// The display has two phases. Until the player's first didAction the drawn 2 is shown in id order,
// between 1 and 3. Afterwards it moves to the end, giving 1, 3, 11 and so on up to 2. Only the
// display changes; code that reads the hand can keep relying on id order.
TEST(SeatPlayerCardsDataTest, TheDrawnTileGoesLastOnceThePlayerHasMoved) {
  auto p = player(R"("uid":1,"handList":[1,3,11,12,13,20,21,22,28,28,28,33,33])");
  p->setSeatStatus(kSeatPlaying);
  auto draw = SeatActionData::create(json(R"({"uid":1,"action":2,"cards":[2],"fromUid":4})"));
  ASSERT_TRUE(p->action(draw.get(), nullptr));
  EXPECT_EQ(ids(p->getUIHandCardDataArr()).front(), 1);
  EXPECT_EQ(ids(p->getUIHandCardDataArr())[1], 2) << "the start mark still holds";
  p->didAction(draw.get(), false);
  const auto shown = ids(p->getUIHandCardDataArr());
  EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + 3), (std::vector<int>{1, 3, 11}));
  EXPECT_EQ(shown.back(), 2);
  EXPECT_EQ(ids(p->getHandCardDataArr()).at(1), 2) << "the hand itself stays in id order";
}

TEST(SeatPlayerCardsDataTest, SavedFormRoundTripsAndTellsAbsentFromEmpty) {
  // The entry gives every saved field a value, with handList out of order and two win lists empty.
  // The empty lists must come back as empty lists and not vanish.
  const Value entry =
      json(R"({"uid":1000007,"host":true,"ready":true,"ting":false,"handList":[9,1,2,3,5,6,7,11,12,13,20,21,22,28],
      "draw":9,"outList":[{"card":30,"status":8},{"card":31,"status":0}],"pairList":[{"action":7,"cards":[33],"uid":1000007,"fromUid":3}],
      "tmpChangeAction":{"uid":1000007,"action":7,"cards":[31],"fromUid":3,"nextUids":[1000007],"number":0,"doneTask":false},"isRobot":false,"dealModelId":4,"dealCards":[1,2],
      "dealWinCards":[3],"drawWinCards":[],"lack":2,"didWinCards":[],"chargeStatus":0,"double":1,"maxDouble":3,
      "doneTask":true,"aiParams":{"k":5},"znParams":{"z":[1]},"direction":2,"position":3})");
  auto p = SeatPlayerCardsData::create(entry);
  ASSERT_TRUE(p);
  const Value saved = p->toTable();
  // These fields must be saved exactly as they were read. handList is left out because the saved
  // hand is sorted, so it gets its own expectation below.
  for (const char* key : {"uid",          "host",         "ready",           "ting",     "draw",
                          "outList",      "pairList",     "tmpChangeAction", "isRobot",  "dealModelId",
                          "dealCards",    "dealWinCards", "drawWinCards",    "lack",     "didWinCards",
                          "chargeStatus", "double",       "maxDouble",       "doneTask", "aiParams",
                          "znParams"}) {
    EXPECT_EQ(saved[key], entry[key]) << key;
  }
  EXPECT_EQ(saved["handList"], json("[1,2,3,5,6,7,9,11,12,13,20,21,22,28]"));
  // Both are accepted on input but left out of the saved form, so a player rebuilt from it has to
  // be given its seat again.
  EXPECT_FALSE(saved.has("direction"));
  EXPECT_FALSE(saved.has("position"));
  // The second pass starts from the sorted form, so the whole tables can be compared: saving,
  // loading and saving again must change nothing.
  auto again = SeatPlayerCardsData::create(saved);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->toTable(), saved);
  ASSERT_TRUE(again->getTmpChangeActionData());
  EXPECT_EQ(again->getTmpChangeActionData()->getAction(), MjAction::kPeng);

  // Lists never built are absent; an empty hand gives no hand.
  auto bare = player(R"("uid":8,"handList":[])");
  EXPECT_FALSE(bare->getHandCardDataArr());
  EXPECT_TRUE(bare->getUIHandCardDataArr().empty());
  const Value bareSaved = bare->toTable();
  for (const char* key : {"handList", "outList", "pairList", "tmpChangeAction", "draw", "dealCards", "lack"}) {
    EXPECT_FALSE(bareSaved.has(key)) << key;
  }
  // A discard list built and emptied stays an empty list.
  bare->setOutDataArr(SeatPlayerCardsData::OutList{});
  EXPECT_EQ(bare->toTable()["outList"], Value::list());
}

TEST(SeatPlayerCardsDataTest, MalformedEntriesAreRefused) {
  // Each entry breaks one rule, such as an unknown tile id, a pung of two different tiles, fifteen
  // tiles in hand or a list in place of an object. The last three guard against narrowing:
  // 4294967298 is 2^32 + 2 and would turn into a valid 2 in a 32-bit integer, just as 4294967297
  // would become 1 and 4294967301 would become 5. The range therefore has to be checked before the
  // value is made smaller.
  for (const char* entry :
       {R"({"uid":"x"})", R"({"uid":1,"handList":[1,2,99]})", R"({"uid":1,"handList":[1,"a"]})",
        R"({"uid":1,"outList":[{"card":0,"status":0}]})", R"({"uid":1,"pairList":[{"action":7,"cards":[5,6]}]})",
        R"({"uid":1,"pairList":[{"action":101,"cards":[5]}]})", R"({"uid":1,"tmpChangeAction":{"action":99}})",
        R"({"uid":1,"handList":[1,1,1,2,2,2,3,3,3,4,4,4,5,5,5]})", R"({"uid":1,"chargeStatus":7})",
        R"({"uid":1,"lack":4})", R"([1,2])", R"({"uid":1,"position":4294967298})",
        R"({"uid":1,"handList":[4294967297]})", R"({"uid":1,"outList":[{"card":4294967301,"status":0}]})"}) {
    SCOPED_TRACE(entry);
    EXPECT_FALSE(SeatPlayerCardsData::create(json(entry)));
  }
}

TEST(SeatPlayerCardsDataTest, ChowOptionsNeverCrossASuitEdge) {
  struct Case {
    const char* hand;
    int claimed;
    std::vector<std::vector<int>> chows;  // each chow's tiles as sent (the claimed tile first)
  };
  // Neighbouring ids are not enough for a run. 9 and 10 belong to different suits, as do 18 and
  // 19, and the honours from 28 up form no runs. So 9 with 7 and 8 gives one chow, while 9 with 10
  // and 11 gives none. Chows are listed from the lowest run to the highest.
  for (const Case& c : {Case{"[1,2,4,5]", 3, {{3, 1, 2}, {3, 2, 4}, {3, 4, 5}}}, Case{"[10,11]", 9, {}},
                        Case{"[7,8,10]", 9, {{9, 7, 8}}}, Case{"[8,10,11]", 9, {}}, Case{"[28,29,30]", 29, {}},
                        Case{"[17,18]", 19, {}}}) {
    SCOPED_TRACE(c.hand);
    auto p = player(std::string("\"uid\":1,\"handList\":") + c.hand);
    // A hand without a chow still yields a list here, an empty one. No list at all is kept for the
    // hosted player of the older engine and for a missing claimed tile, both checked below.
    auto chows = p->getChowArr(tile(c.claimed));
    ASSERT_TRUE(chows);
    std::vector<std::vector<int>> got;
    for (const auto& m : *chows) got.emplace_back(m.getCards().begin(), m.getCards().end());
    EXPECT_EQ(got, c.chows);
  }
  auto hosted = player(R"("uid":1,"host":true,"handList":[1,2])");
  EXPECT_FALSE(hosted->getChowArr(tile(3))) << "hosted, older engine: none";
  aiModeSwitches().kAiMode3 = 1;
  EXPECT_TRUE(hosted->getChowArr(tile(3))) << "the newer engine keeps the hosted hand's options";
  // The switches are shared by the whole process, so they go back to their defaults here;
  // otherwise later tests would run with the newer engine.
  aiModeSwitches() = AiModeSwitches{};
  EXPECT_FALSE(player(R"("uid":1,"handList":[1,2])")->getChowArr(std::nullopt));
}

TEST(SeatPlayerCardsDataTest, KongOptionsByDrawnTileAndHandControl) {
  auto noDraw = player(R"("uid":1,"handList":[5,5,6,7,8,9,11,12,13,20,21,22,28])");
  EXPECT_FALSE(noDraw->getGangArr(tile(5))) << "two of the tile and no drawn tile";
  auto three = player(R"("uid":1,"handList":[5,5,5,7,8,9,11,12,13,20,21,22,28])");
  ASSERT_TRUE(three->getGangArr(tile(5)));
  EXPECT_EQ(three->getGangArr(tile(5))->front().getAction(), MjPairType::kChowGang);
  // The drawn 33 makes no kong itself. With a drawn tile in hand, every tile held four times is
  // offered, here 5 and 28, in id order.
  auto drawn = player(R"("uid":1,"handList":[5,5,5,5,9,11,12,13,20,28,28,28,28,33],"draw":33)");
  auto kongs = drawn->getGangArr(std::nullopt);
  ASSERT_TRUE(kongs);
  ASSERT_EQ(kongs->size(), 2u);
  EXPECT_EQ((*kongs)[0].getCardId(), 5);
  EXPECT_EQ((*kongs)[1].getCardId(), 28);
  // Two pungs, of 5 and 7, each have their fourth tile in the hand, so two added kongs are
  // offered. The drawn tile is 33, which matches neither pung; that is what empties the list once
  // the hand is locked.
  auto pungHeld = player(
      R"("uid":1,"handList":[7,9,11,12,13,20,21,22,33,5,33],"draw":33,"pairList":[{"action":7,"cards":[5]},{"action":7,"cards":[7]}])");
  auto added = pungHeld->getMingGangArr();
  ASSERT_TRUE(added);
  ASSERT_EQ(added->size(), 2u);
  EXPECT_EQ((*added)[0].getAction(), MjPairType::kMingGang);
  pungHeld->setTing(true);
  EXPECT_TRUE(pungHeld->getMingGangArr()->empty()) << "a locked hand adds only the drawn tile";
  EXPECT_TRUE(pungHeld->getMingGang(tile(5))) << "the single added kong looks at the melds alone";
}

TEST(SeatPlayerCardsDataTest, WaitingTilesIgnoreTheDrawnTileAndTheTingDictionaryNeedsAFullHand) {
  // Four sets are complete: three 1s, 11 to 13, 20 to 22 and three 28s. The lone 33 needs its
  // pair, so 33 is the one winning tile. With thirteen tiles there is nothing to discard yet and
  // the ting dictionary is empty.
  auto p = player(R"("uid":1,"handList":[1,1,1,11,12,13,20,21,22,28,28,28,33])");
  EXPECT_EQ(ids(p->getEnableWinCardDataArr()), (std::vector<int>{33}));
  EXPECT_TRUE(p->getTingDict().empty());
  EXPECT_TRUE(p->getIsXiaJiao());
  ASSERT_TRUE(p->draw(tile(34)));
  EXPECT_EQ(ids(p->getEnableWinCardDataArr()), (std::vector<int>{33}));
  // Discarding the 34 brings back the hand that waits on 33, while discarding 11 breaks the run 11
  // to 13 and leaves no wait.
  EXPECT_TRUE(p->getIsWaitWinForDiscard(tile(34)));
  EXPECT_FALSE(p->getIsWaitWinForDiscard(tile(11)));
  EXPECT_TRUE(p->getCanWin(tile(33), MjAction::kDiscard));
  EXPECT_FALSE(p->getCanWin(std::nullopt, MjAction::kDraw)) << "the drawn 34 does not win";
  // Throwing the 33 instead leaves the 34 alone, so the wait moves from 33 to 34.
  ASSERT_TRUE(p->discard(tile(33)));
  EXPECT_EQ(ids(p->getEnableWinCardDataArr()), (std::vector<int>{34})) << "taken over from the ting dictionary";
}

// The fixture is needed for debugFlowOpen_, which the seat services read; the other tests of the
// player's tiles do without it.
class SeatPlayerCardsDebugTest : public test::SeatServicesFixture {};

TEST_F(SeatPlayerCardsDebugTest, DebugFlowSettingStopsEveryWin) {
  auto p = player(R"("uid":1,"handList":[1,1,1,11,12,13,20,21,22,28,28,28,33])");
  EXPECT_TRUE(p->getCanWin(tile(33), MjAction::kDiscard));
  EXPECT_TRUE(p->isEnableWin(2, tile(33), MjAction::kMingGang));
  debugFlowOpen_ = true;
  // The expected value is kIsRelease itself: where it is false the setting must refuse both wins,
  // and where it is true the setting must have no effect and both wins stay allowed.
  EXPECT_EQ(p->getCanWin(tile(33), MjAction::kDiscard), kIsRelease);
  EXPECT_EQ(p->isEnableWin(2, tile(33), MjAction::kMingGang), kIsRelease);
}

TEST(SeatPlayerCardsDataTest, ClaimTestByClaimKind) {
  // Holds two 28s and waits on 33; the discarder is uid 4.
  auto p = player(R"("uid":1,"handList":[1,1,1,11,12,13,20,21,22,28,28,33,34])");
  auto waiting = player(R"("uid":1,"handList":[1,1,1,11,12,13,20,21,22,28,28,28,33])");
  struct Case {
    SeatPlayerCardsData* who;
    std::int64_t actor;
    int tileId;
    std::optional<MjAction> claim;
    bool expected;
  };
  // The left neighbour has to be set before the cases run, because the first two differ only in
  // the actor: uid 4 passes the turn to this player, uid 3 does not.
  p->setLeftUid(4);
  waiting->setLeftUid(4);
  const Case cases[] = {
      {p.get(), 4, 9, std::nullopt, true},       // the left neighbour draws next whatever the tile
      {p.get(), 3, 9, std::nullopt, false},      // nothing to claim from another player
      {p.get(), 3, 28, std::nullopt, true},      // a pung
      {p.get(), 3, 28, MjAction::kChow, true},   // a pung beats a chow
      {p.get(), 3, 28, MjAction::kPeng, false},  // nothing beats a pung but a win
      {waiting.get(), 3, 33, MjAction::kPeng, true},
      {waiting.get(), 3, 33, MjAction::kChowWin, true},  // wins on one tile go together
      {waiting.get(), 3, 33, MjAction::kDouble, false},
      {waiting.get(), 3, 28, MjAction::kDraw, true},  // an exposed kong beats the draw
  };
  for (const Case& c : cases) {
    // The claim is the one this player has to beat, or none. A missing claim is printed as -1 in
    // the failure text.
    EXPECT_EQ(c.who->isEnableShang(c.actor, MjAction::kDiscard, tile(c.tileId), c.claim), c.expected)
        << "actor " << c.actor << " tile " << c.tileId << " claim " << (c.claim ? toInt(*c.claim) : -1);
  }
}

TEST(SeatPlayerCardsDataTest, DiscardBreakpointLatchesOnceThePondIsFull) {
  struct Case {
    int shown;
    int won;
    int expected;
  };
  // The first three wins cost nothing and each further one lowers the breakpoint by one: 21 with 3
  // won, 20 with 4, 19 with 5. Each case needs its own player, since a latched value stays with
  // the object.
  for (const Case& c : {Case{0, 0, 21}, Case{5, 3, 21}, Case{5, 4, 20}, Case{5, 5, 19}}) {
    auto p = player(R"("uid":1,"handList":[1])");
    p->setOutDataArr(SeatPlayerCardsData::OutList(static_cast<std::size_t>(c.shown), SeatOutData(9, 0)));
    p->setDidWinCardDataArr(SeatPlayerCardsData::CardList(static_cast<std::size_t>(c.won), tile(2)));
    EXPECT_EQ(p->getDiscardBreakpoint(), c.expected) << c.shown << " shown, " << c.won << " won";
  }
  auto p = player(R"("uid":1,"handList":[1])");
  p->setDidWinCardDataArr(SeatPlayerCardsData::CardList(3, tile(2)));
  // With 22 discards shown the value is fixed by the next call. Five wins would otherwise give 19,
  // so the 21 read afterwards can only be the latched one.
  p->setOutDataArr(SeatPlayerCardsData::OutList(22, SeatOutData(9, 0)));
  EXPECT_EQ(p->getDiscardBreakpoint(), 21) << "the call that latches gives the fresh value";
  p->setDidWinCardDataArr(SeatPlayerCardsData::CardList(5, tile(2)));
  EXPECT_EQ(p->getDiscardBreakpoint(), 21) << "latched";
}

TEST(SeatPlayerCardsDataTest, FirstDiscardMarksAndSeatNames) {
  // Only the first discard counts; the second, with status 0, has no say. Status 1 marks ting
  // alone, while 17 is 1 + 16 and answers both questions with yes. Direction 3 has a name and 5
  // has none.
  auto p = player(R"("uid":1,"direction":3,"handList":[1],"outList":[{"card":9,"status":1},{"card":5,"status":0}])");
  EXPECT_TRUE(p->firstOutCardIsTing());
  EXPECT_FALSE(p->firstOutCardIsBeenShang());
  EXPECT_EQ(p->getFromName(), std::optional<std::string>("上家"));
  auto claimed = player(R"("uid":1,"direction":5,"handList":[1],"outList":[{"card":9,"status":17}])");
  EXPECT_TRUE(claimed->firstOutCardIsTing());
  EXPECT_TRUE(claimed->firstOutCardIsBeenShang());
  EXPECT_FALSE(claimed->getFromName());
}

}  // namespace
}  // namespace mj
