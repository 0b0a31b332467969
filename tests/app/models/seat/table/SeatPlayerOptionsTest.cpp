// Options after an action (didAction) and the player's part of an action (action): the table
// of situations of the draw, discard, chow, pung, the three kongs, double and wins, with the
// hosting and locked-hand rules.

#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "app/configs/ChargeStatusConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/MjDiscardStatusConfig.h"
#include "app/models/seat/SeatPlayerCardsData.h"
#include "app/models/seat/table/SeatTableTestSupport.h"

namespace mj {
namespace {

using test::json;
using test::tile;

// A ready hand that waits on the green dragon (33) alone.
const char* kReadyHand = "[1,1,1,11,12,13,20,21,22,28,28,28,33]";
// Thirteen scattered tiles, far from ready, with three 1s.
const char* kScattered = "[1,1,1,5,9,11,15,19,23,27,29,30,32]";

// The names are joined in this fixed order, so an expected string must list its options in the
// same order, as in "discard,ting,win". No option at all gives an empty string.
std::string flags(const SeatPlayerCardsData& p) {
  std::string out;
  auto add = [&](bool on, const char* name) {
    if (!on) return;
    if (!out.empty()) out += ",";
    out += name;
  };
  add(p.getEnableDiscard(), "discard");
  add(p.getEnableDraw(), "draw");
  add(p.getEnableGangDraw(), "gangDraw");
  add(p.getEnableChow(), "chow");
  add(p.getEnablePeng(), "peng");
  add(p.getEnableGang(), "gang");
  add(p.getEnableTing(), "ting");
  add(p.getEnableDouble(), "double");
  add(p.getEnableWin(), "win");
  return out;
}

// Stands for a variant that allows doubling. Rows that set the doubling flag use it, so the limit
// from maxDouble can be tested apart from the variant's own permission.
class DoublingCards : public SeatPlayerCardsData {
 public:
  bool getEnableRequestDouble() const override { return true; }
};

struct Case {
  const char* name;
  std::string player;  // fields of the player entry besides uid 1
  std::string action;  // the applied action
  std::string expected;
  // Value of the shared kAiMode3 switch for this row: 0 selects the older engine's hosting rules,
  // 1 the newer ones.
  int aiMode3 = 0;
  bool doubling = false;
  // Nearly every row plays at a running table; the last row overrides this to show that the
  // options then disappear.
  int seatStatus = kSeatPlaying;
};

// Builds the player of a row, or returns null when its entry is refused.
SeatPlayerCardsData::Ptr makePlayer(const Case& c) {
  const Value entry = json("{\"uid\":1," + c.player + "}");
  SeatPlayerCardsData::Ptr p;
  if (c.doubling) {
    // create() builds the plain class, so the derived player is made first and then filled through
    // construct(). When that fails p stays null and the test's assertion reports the row.
    auto d = std::make_shared<DoublingCards>();
    if (d->construct(entry)) p = d;
  } else {
    p = SeatPlayerCardsData::create(entry);
  }
  if (p) {
    // The options depend on both values, and neither is part of the row's entry. With the left
    // neighbour fixed at uid 4, a discard by 4 can bring a draw or a chow, while one by 3 can
    // bring only a pung, a kong or a win.
    p->setSeatStatus(c.seatStatus);
    p->setLeftUid(4);
  }
  return p;
}

TEST(SeatPlayerOptionsTest, OptionsFollowTheActionThePlayerAndHisHand) {
  // This hand has four complete sets and a single 33. A 33 wins, a 28 can be claimed as a pung or
  // a kong because three are held, and a 19 makes a chow with 20 and 21.
  const std::string ready = std::string("\"handList\":") + kReadyHand;
  // The three 1s are all this hand offers: a drawn fourth 1 gives a concealed kong, with no ting
  // or win to blur the result.
  const std::string scattered = std::string("\"handList\":") + kScattered;
  // Rows are best read in pairs that differ in one condition, such as hosted or not, locked or
  // not, or the place in nextUids. A claim needs uid 1 among the next players, and after a win
  // only the first of them may draw. Hosting under the older engine removes ting, chow and the
  // like but keeps the win, even on a robbed kong. For doubling, a maxDouble of -1 sets no limit,
  // whereas a maxDouble of 3 with double already at 3 leaves the win alone.
  const Case cases[] = {
      {"own draw of the winning tile", ready, R"({"uid":1,"action":2,"cards":[33],"fromUid":4})", "discard,ting,win"},
      {"own draw, hosted, older engine: only the win", ready + R"(,"host":true)",
       R"({"uid":1,"action":2,"cards":[33],"fromUid":4})", "discard,win"},
      {"own draw, hosted, newer engine plays the normal options", ready + R"(,"host":true)",
       R"({"uid":1,"action":2,"cards":[33],"fromUid":4})", "discard,ting,win", 1},
      {"own draw of a fourth tile: concealed kong", scattered, R"({"uid":1,"action":2,"cards":[1],"fromUid":4})",
       "discard,gang"},
      {"locked hand draws onto its pung: added kong only",
       R"("handList":[2,3,4,11,12,13,20,21,22,33],"ting":true,"pairList":[{"action":7,"cards":[5]}])",
       R"({"uid":1,"action":2,"cards":[5],"fromUid":4})", "discard,gang"},
      {"locked hand draws a fourth tile: no concealed kong", std::string("\"ting\":true,") + scattered,
       R"({"uid":1,"action":2,"cards":[1],"fromUid":4})", "discard"},
      {"replacement draw counts as a draw", ready, R"({"uid":1,"action":3,"cards":[33],"fromUid":1})",
       "discard,ting,win"},
      {"the deal counts as a draw", R"("handList":[1,1,1,11,12,13,20,21,22,28,28,28,33,33])",
       R"({"uid":1,"action":1,"cards":[33]})", "discard,ting,win"},
      {"left neighbour discards the winning tile", ready, R"({"uid":4,"action":4,"cards":[33],"nextUids":[1]})",
       "draw,win"},
      {"left neighbour discards a chowable tile", ready, R"({"uid":4,"action":4,"cards":[19],"nextUids":[1]})",
       "draw,chow"},
      {"left neighbour's chowable tile, hosted, older engine", ready + R"(,"host":true)",
       R"({"uid":4,"action":4,"cards":[19],"nextUids":[1]})", "draw"},
      {"another player discards a tile held three times", ready, R"({"uid":3,"action":4,"cards":[28],"nextUids":[1]})",
       "peng,gang"},
      {"another player's tile held three times, locked hand", ready + R"(,"ting":true)",
       R"({"uid":3,"action":4,"cards":[28],"nextUids":[1]})", ""},
      {"a ting discard is claimed like a discard", ready, R"({"uid":3,"action":5,"cards":[33],"nextUids":[1]})", "win"},
      {"not among the next players", ready, R"({"uid":3,"action":4,"cards":[33],"nextUids":[2]})", ""},
      {"own pung", R"("handList":[5,5,11,12,13,20,21,22,28,28,28,33,34])",
       R"({"uid":1,"action":7,"cards":[5],"fromUid":4})", "discard,ting"},
      {"own chow", R"("handList":[5,6,11,15,19,23,27,28,29,30,31,32,34])",
       R"({"uid":1,"action":6,"cards":[4,5,6],"fromUid":4})", "discard"},
      {"own exposed kong", R"("handList":[5,5,5,11,12,13,20,21,22,28,28,28,33])",
       R"({"uid":1,"action":8,"cards":[5],"fromUid":4})", "gangDraw"},
      {"own added kong",
       R"("handList":[5,11,12,13,20,21,22,28,28,28,33],"draw":5,"pairList":[{"action":7,"cards":[5]}])",
       R"({"uid":1,"action":9,"cards":[5]})", "gangDraw"},
      {"own concealed kong", R"("handList":[5,5,5,5,11,12,13,20,21,22,28,28,28,33],"draw":5)",
       R"({"uid":1,"action":10,"cards":[5]})", "gangDraw"},
      {"another player's added kong on the winning tile: rob it", ready + R"(,"host":true)",
       R"({"uid":3,"action":9,"cards":[33],"nextUids":[3,1]})", "win"},
      {"a win hands the draw to the first next player", ready,
       R"({"action":11,"fromUid":4,"cards":[33],"nextUids":[1],"huList":[{"uid":3}]})", "draw"},
      {"a win, not the first next player", ready,
       R"({"action":11,"fromUid":4,"cards":[33],"nextUids":[2,1],"huList":[{"uid":3}]})", ""},
      {"doubling comes with the win where the variant allows it", ready + R"(,"maxDouble":-1)",
       R"({"uid":3,"action":4,"cards":[33],"nextUids":[1]})", "double,win", 0, true},
      {"no doubling once the limit is reached", ready + R"(,"maxDouble":3,"double":3)",
       R"({"uid":3,"action":4,"cards":[33],"nextUids":[1]})", "win", 0, true},
      {"doubled on the own draw", ready, R"({"uid":1,"action":14,"cards":[33],"fromUid":0})", "discard"},
      {"doubled on the left neighbour's discard", ready, R"({"uid":1,"action":14,"cards":[19],"fromUid":4})",
       "draw,chow"},
      {"out of gold: no options", ready + R"(,"chargeStatus":1)", R"({"uid":3,"action":4,"cards":[33],"nextUids":[1]})",
       ""},
      {"the table is not playing", ready, R"({"uid":3,"action":4,"cards":[33],"nextUids":[1]})", "", 0, false,
       kSeatLack},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set for every row, the zeros included, so that a row with the newer engine does not affect
    // the ones after it.
    aiModeSwitches().kAiMode3 = c.aiMode3;
    auto p = makePlayer(c);
    ASSERT_TRUE(p);
    auto a = SeatActionData::create(json(c.action));
    ASSERT_TRUE(a);
    // The action has to change the hand before didAction works out the options: a drawn 33 must
    // already be held for the win to be seen. Actions of other players go through the same call
    // and must be accepted too.
    ASSERT_TRUE(p->action(a.get(), nullptr));
    p->didAction(a.get(), false);
    EXPECT_EQ(flags(*p), c.expected);
  }
  // Puts the shared switches back to their defaults for the tests that follow.
  aiModeSwitches() = AiModeSwitches{};
}

TEST(SeatPlayerOptionsTest, ClaimOnlyOptionsNeedAPassAndHoldClearsEverything) {
  auto p = SeatPlayerCardsData::create(json(std::string("{\"uid\":1,\"handList\":") + kReadyHand + "}"));
  p->setSeatStatus(kSeatPlaying);
  p->setLeftUid(4);
  // Uid 3 is not the left neighbour, so the three 28s give claims and no draw. Nothing but claims
  // is on offer, and the player has to send a pass to decline them.
  auto discard = SeatActionData::create(json(R"({"uid":3,"action":4,"cards":[28],"nextUids":[1]})"));
  p->didAction(discard.get(), false);
  EXPECT_TRUE(p->getNeedSendPass());
  // The menu shows the kong option as kAnGang even though this one would be claimed from a
  // discard.
  EXPECT_EQ(p->getEnableActionArr(), (std::vector<MjAction>{MjAction::kPeng, MjAction::kAnGang, MjAction::kPass}));
  // Passing keeps the draw and drops the claims.
  auto left = SeatActionData::create(json(R"({"uid":4,"action":4,"cards":[19],"nextUids":[1]})"));
  // The 19 from the left neighbour gives both a draw and a chow with 20 and 21, which is the mix
  // needed to see what pass() leaves standing.
  p->didAction(left.get(), false);
  ASSERT_TRUE(p->getEnableDraw() && p->getEnableChow());
  p->pass();
  EXPECT_EQ(flags(*p), "draw");
  // Hold clears even the discard.
  auto draw = SeatActionData::create(json(R"({"uid":1,"action":2,"cards":[33],"fromUid":4})"));
  ASSERT_TRUE(p->action(draw.get(), left.get()));
  // The second argument is the hold. The same draw without it gives discard, ting and win, as in
  // the first row of the table above.
  p->didAction(draw.get(), true);
  EXPECT_EQ(flags(*p), "");
}

TEST(SeatPlayerOptionsTest, ActionMenuOrderAndItsEmptyCases) {
  auto p = SeatPlayerCardsData::create(json(std::string("{\"uid\":1,\"handList\":") + kReadyHand + "}"));
  p->setSeatStatus(kSeatPlaying);
  p->setLeftUid(4);
  EXPECT_TRUE(p->getEnableActionArr().empty()) << "no flag, no lone pass";
  auto win = SeatActionData::create(json(R"({"uid":3,"action":4,"cards":[33],"nextUids":[1]})"));
  p->didAction(win.get(), false);
  // A win appears as kDrawWin whether the tile was drawn or discarded, and the pass comes last.
  EXPECT_EQ(p->getEnableActionArr(), (std::vector<MjAction>{MjAction::kDrawWin, MjAction::kPass}));
  // From here on the win flag stays set while the menu is emptied by one cause after another. Each
  // cause is undone before the next is tried, so each is seen to be enough by itself.
  p->willAction(*win, 8);
  EXPECT_TRUE(p->getEnableActionArr().empty()) << "a request in flight";
  // A failed request must bring the menu back, or the player could no longer answer the discard.
  p->actionFailed(win.get());
  EXPECT_FALSE(p->getEnableActionArr().empty());
  p->setTmpChangeActionData(SeatActionData::make(MjAction::kPass, 1));
  EXPECT_TRUE(p->getEnableActionArr().empty()) << "a claim already submitted";
  p->setTmpChangeActionData(nullptr);
  p->host();
  EXPECT_TRUE(p->getEnableActionArr().empty()) << "hosted";
}

TEST(SeatPlayerOptionsTest, AutoDiscardForALockedHandWithNothingElse) {
  // The locked hand draws a 34 that makes neither a win nor a kong, so discarding it is all that
  // is left. The player need not act: the discard is automatic, clicking is off and only the drawn
  // tile may go.
  auto p = SeatPlayerCardsData::create(json(std::string("{\"uid\":1,\"ting\":true,\"handList\":") + kScattered + "}"));
  p->setSeatStatus(kSeatPlaying);
  auto draw = SeatActionData::create(json(R"({"uid":1,"action":2,"cards":[34],"fromUid":4})"));
  ASSERT_TRUE(p->action(draw.get(), nullptr));
  p->didAction(draw.get(), false);
  EXPECT_TRUE(p->getNeedAutoDiscard());
  EXPECT_FALSE(p->getEnableClickDiscard());
  EXPECT_TRUE(p->getOnlyEnableDiscardDrawCard());
}

// ---- the player's part of an action ----------------------------------------------------------

TEST(SeatPlayerChangesTest, DiscardStatusAfterAReplacementDraw) {
  struct Case {
    const char* name;
    int code;
    int previous;
    int status;
  };
  // The status is a sum of marks. The previous action decides the kong mark (3 is the replacement
  // draw, 2 the ordinary one) and code 5 adds the ting mark, so 5 after 3 carries both.
  for (const Case& c : {Case{"plain discard", 4, 2, MjDiscardStatus::kNormal},
                        Case{"discard after a replacement draw", 4, 3, MjDiscardStatus::kGang},
                        Case{"ting declared", 5, 2, MjDiscardStatus::kTing},
                        Case{"ting after a replacement draw", 5, 3, MjDiscardStatus::kGang + MjDiscardStatus::kTing}}) {
    SCOPED_TRACE(c.name);
    auto p =
        SeatPlayerCardsData::create(json(R"({"uid":1,"handList":[1,2,3,5,6,7,11,12,13,20,21,22,28,33],"draw":33})"));
    auto previous = SeatActionData::make(static_cast<MjAction>(c.previous), 1, {33});
    // The discarded 28 is not the drawn 33. The 33 therefore stays in the hand as an ordinary
    // tile: thirteen tiles remain and the drawn tile is cleared.
    auto a = SeatActionData::make(static_cast<MjAction>(c.code), 1, {28});
    ASSERT_TRUE(p->action(a.get(), previous.get()));
    ASSERT_TRUE(p->getLastOutCardData());
    EXPECT_EQ(p->getLastOutCardData()->getCard(), 28);
    EXPECT_EQ(p->getLastOutCardData()->getStatus(), c.status);
    EXPECT_EQ(p->getHandCount(), 13);
    EXPECT_FALSE(p->getDrawCardData());
    // Code 5 locks the hand besides marking the discard; code 4 leaves it open.
    EXPECT_EQ(p->getTing(), c.code == 5);
  }
}

// A draw reports failure only when the hand has no room. A draw without a tile succeeds and leaves
// the count at 13, so a caller cannot take success as proof that a tile was added.
TEST(SeatPlayerChangesTest, DrawsIntoAFullHandFailAndDrawsWithoutATileChangeNothing) {
  auto full = SeatPlayerCardsData::create(json(R"({"uid":1,"handList":[1,2,3,5,6,7,11,12,13,20,21,22,28,33]})"));
  EXPECT_FALSE(full->draw(tile(9)));
  EXPECT_EQ(full->getHandCount(), 14);
  auto waiting = SeatPlayerCardsData::create(json(R"({"uid":1,"handList":[1,2,3,5,6,7,11,12,13,20,21,22,28]})"));
  EXPECT_TRUE(waiting->draw(std::nullopt));
  EXPECT_EQ(waiting->getHandCount(), 13);
  EXPECT_FALSE(waiting->getDrawCardData());
  // The 4 is sorted in between 3 and 5, and getDraw() still remembers which tile it was.
  EXPECT_TRUE(waiting->draw(tile(4)));
  EXPECT_EQ(test::ids(waiting->getHandCardDataArr()),
            (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 20, 21, 22, 28}));
  EXPECT_EQ(waiting->getDraw(), 4);
}

TEST(SeatPlayerChangesTest, PungLeavesTheHighestTileAsTheDrawnTileAndAKongNone) {
  // The pung takes the two 5s, so thirteen tiles become eleven. The player now has to discard
  // without having drawn, and the highest tile, 34, takes the part of the drawn tile.
  auto p = SeatPlayerCardsData::create(json(R"({"uid":1,"handList":[5,5,7,7,11,12,13,20,21,22,28,33,34]})"));
  p->setSeatStatus(kSeatPlaying);
  auto pung = SeatActionData::create(json(R"({"uid":1,"action":7,"cards":[5],"fromUid":4})"));
  ASSERT_TRUE(p->action(pung.get(), nullptr));
  EXPECT_EQ(p->getHandCount(), 11);
  EXPECT_EQ(p->getDraw(), 34);
  p->didAction(pung.get(), false);
  EXPECT_TRUE(p->getEnableDiscard());
  EXPECT_FALSE(p->getEnableGang());

  auto claimed = SeatActionData::create(json(R"({"uid":1,"action":8,"cards":[7],"fromUid":4})"));
  EXPECT_FALSE(p->action(claimed.get(), nullptr)) << "two 7s are not enough for an exposed kong";
  // The refused kong left the hand as it was, so play goes on from the same eleven tiles.
  // Discarding the 34 makes room for a drawn 5, the fourth tile for the pung of 5.
  ASSERT_TRUE(p->discard(tile(34)));
  ASSERT_TRUE(p->draw(tile(5)));
  auto added = SeatActionData::create(json(R"({"uid":1,"action":9,"cards":[5]})"));
  ASSERT_TRUE(p->action(added.get(), nullptr));
  // The 5 has moved from the hand to the meld, so no drawn tile remains and the next step is the
  // replacement draw, not a discard.
  EXPECT_FALSE(p->getDrawCardData());
  p->didAction(added.get(), false);
  EXPECT_EQ(flags(*p), "gangDraw");
}

TEST(SeatPlayerChangesTest, AnAddedKongTakesThePlaceOfItsPung) {
  // The pung of 5 stands between two other melds, so a kong appended at the end or a changed order
  // would show up in the comparison.
  auto p = SeatPlayerCardsData::create(json(R"({"uid":1,"handList":[5,11,12,13,20,21,22,28,28,28,33],"draw":5,
      "pairList":[{"action":6,"cards":[2,1,3]},{"action":7,"cards":[5]},{"action":7,"cards":[7]}]})"));
  ASSERT_TRUE(p);
  ASSERT_TRUE(p->shang(PairData::createMingGang(5)));
  ASSERT_TRUE(p->getPairDataArr());
  std::vector<std::pair<MjPairType, int>> melds;
  // A meld is identified by its first tile as sent, so the chow [2,1,3] counts as 2 and not as its
  // lowest tile.
  for (const auto& m : *p->getPairDataArr()) melds.emplace_back(m.getAction(), m.getCardId());
  EXPECT_EQ(melds, (std::vector<std::pair<MjPairType, int>>{
                       {MjPairType::kChow, 2}, {MjPairType::kMingGang, 5}, {MjPairType::kPeng, 7}}));
}

TEST(SeatPlayerChangesTest, ClaimedAndWonDiscardsGainTheirBits) {
  auto p = SeatPlayerCardsData::create(
      json(R"({"uid":1,"handList":[1,2],"outList":[{"card":9,"status":0},{"card":5,"status":0}]})"));
  EXPECT_EQ(p->getShowOutDataArr().size(), 2u);
  // Only the last discard, the 5, is marked. It stays in the full discard list but drops out of
  // the shown one, which goes from two tiles to one.
  ASSERT_TRUE(p->beShang(PairData::createPeng(5)));
  EXPECT_EQ(p->getLastOutCardData()->getStatus(), MjDiscardStatus::kBePeng);
  EXPECT_EQ(p->getShowOutDataArr().size(), 1u);
  // The call succeeds although 7 is not the last discard, and leaves the marks alone; a true
  // result does not mean that a tile was marked.
  EXPECT_TRUE(p->beWin(tile(7), nullptr));
  EXPECT_EQ(p->getLastOutCardData()->getStatus(), MjDiscardStatus::kBePeng) << "a robbed kong is not in the pond";
  EXPECT_TRUE(p->beWin(tile(5), nullptr));
  // The win is added to the claim mark and does not replace it.
  EXPECT_EQ(p->getLastOutCardData()->getStatus(), MjDiscardStatus::kBePeng + MjDiscardStatus::kBeWin);
  // With no discard to mark, both calls fail, so the caller has to check the result.
  auto empty = SeatPlayerCardsData::create(json(R"({"uid":2,"handList":[1,2]})"));
  EXPECT_FALSE(empty->beShang(PairData::createPeng(5)));
  EXPECT_FALSE(empty->beWin(tile(5), nullptr));
}

TEST(SeatPlayerChangesTest, VoidSuitIsChosenOnceAndGiveUpSetsTheChargeStatus) {
  auto p = SeatPlayerCardsData::create(json(R"({"uid":1,"handList":[1,2]})"));
  EXPECT_TRUE(p->lack(2));
  // The second choice is accepted without an error but has no effect: the suit stays 2.
  EXPECT_TRUE(p->lack(3));
  EXPECT_EQ(p->getLack(), std::optional<int>(2));
  p->confirmLose(true);
  EXPECT_EQ(p->getChargeStatus(), ChargeStatus::kGiveUp);
  // Giving up can be taken back, which returns the player to the initial status.
  p->confirmLose(false);
  EXPECT_EQ(p->getChargeStatus(), ChargeStatus::kInit);
}

TEST(SeatPlayerChangesTest, APlayerOutOfPlayAcceptsEveryActionUnchanged) {
  // Each of these three statuses takes the player out of play. The table can still pass every
  // action to such a player and gets success back, so one player who has dropped out does not
  // block the others.
  for (int status : {ChargeStatus::kCharge, ChargeStatus::kGiveUp, ChargeStatus::kWinEnd}) {
    SCOPED_TRACE(status);
    auto p = SeatPlayerCardsData::create(json("{\"uid\":1,\"chargeStatus\":" + std::to_string(status) +
                                              ",\"handList\":[1,2,3,5,6,7,11,12,13,20,21,22,28]}"));
    // No 9 is in the hand, so a player still in play would refuse this discard. Success together
    // with an unchanged count of 13 shows that the action is skipped and not applied.
    auto discard = SeatActionData::create(json(R"({"uid":1,"action":4,"cards":[9]})"));
    EXPECT_TRUE(p->canApplyAction(*discard, nullptr));
    EXPECT_TRUE(p->action(discard.get(), nullptr));
    EXPECT_EQ(p->getHandCount(), 13);
    // The table is set to playing so that the empty options below come from the player's status
    // and not from a table at rest.
    p->setSeatStatus(kSeatPlaying);
    auto draw = SeatActionData::create(json(R"({"uid":1,"action":2,"cards":[9]})"));
    p->didAction(draw.get(), false);
    EXPECT_EQ(flags(*p), "");
  }
}

// An action applies in full or not at all. canApplyAction() and action() must give the same
// answer, so a caller can ask first and rely on it.
TEST(SeatPlayerChangesTest, RefusedPartsChangeNothing) {
  struct Case {
    const char* name;
    const char* player;
    const char* action;
  };
  // The hands are short but follow the usual counts: four tiles is a hand waiting to draw, five is
  // already full, so the second case has no room for the 9. In the last case the player is uid 2,
  // the one claimed from, who has no discard to give up.
  for (const Case& c :
       {Case{"discard of a tile not held", R"({"uid":1,"handList":[1,2,3,4]})", R"({"uid":1,"action":4,"cards":[9]})"},
        Case{"draw into a full hand", R"({"uid":1,"handList":[1,2,3,4,5]})", R"({"uid":1,"action":2,"cards":[9]})"},
        Case{"pung without the pair", R"({"uid":1,"handList":[1,2,3,5]})",
             R"({"uid":1,"action":7,"cards":[5],"fromUid":2})"},
        Case{"claim on a player without discards", R"({"uid":2,"handList":[1,2,3,5]})",
             R"({"uid":1,"action":7,"cards":[5],"fromUid":2})"}}) {
    SCOPED_TRACE(c.name);
    auto p = SeatPlayerCardsData::create(json(c.player));
    // The whole saved form is compared, so a change to the melds, the discards or the drawn tile
    // would be noticed as well as one to the hand.
    const Value before = p->toTable();
    auto a = SeatActionData::create(json(c.action));
    EXPECT_FALSE(p->canApplyAction(*a, nullptr));
    EXPECT_FALSE(p->action(a.get(), nullptr));
    EXPECT_EQ(p->toTable(), before);
  }
}

}  // namespace
}  // namespace mj
