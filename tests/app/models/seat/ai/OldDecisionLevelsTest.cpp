// The four levels of the older decision object: what each changes of the base.

#include <gtest/gtest.h>

#include <set>

#include "OldDecisionTestSupport.h"

namespace mj::old_decision_levels_test {
namespace {

using namespace olddec::testing;
using test::tile;

// Quiet hands for the seats that are not under test, again four triplets and a single tile. Robot
// 2's mixes dots with honours here, and several tests swap in another set where robot 1 needs
// those tiles.
const std::string kUserHand = hand({14, 14, 14, 15, 15, 15, 16, 16, 16, 17, 17, 17, 18});
const std::string kR2Hand = hand({20, 20, 20, 21, 21, 21, 22, 22, 22, 32, 32, 32, 30});
const std::string kR3Hand = hand({24, 24, 24, 25, 25, 25, 26, 26, 26, 27, 27, 27, 23});

class OldLevelsTest : public OldDecisionTest {
 protected:
  // Takes the full path: the factory picks the object for the row's level, and that object chooses
  // among all the moves open to the player. Tests that want one decision in isolation construct
  // the level's class directly and call the single method. Asking two levels about the same seat
  // shows what a level changes.
  SeatActionData::Ptr ask(SeatData& seat, std::int64_t uid, const KParamsData& r) {
    return AiData::create(r)->getAiAction(&seat, uid);
  }
};

// ---- level 1 ---------------------------------------------------------------------------------

TEST_F(OldLevelsTest, TheBestRobotWinsOnADiscardOnlyWherePlayersWinMoreThanOnce) {
  // The discarded 1 completes robot 1's hand: 1 1 1, 2 3 4, 12 13 14, 22 23 24 and the pair 28 28.
  // It would also make a pung of 1, so declining the win leaves a second claim that has to be
  // declined as well. The same seats are used for both tables, so only the kind of table differs.
  const std::vector<test::SeatSpec> seats = {
      {kUser, 0, kUserHand},
      {kR1, 0, robot(hand({1, 1, 2, 3, 4, 12, 13, 14, 22, 23, 24, 28, 28}))},
      {kR2, 0, robot(hand({29, 29, 29, 30, 30, 30, 31, 31, 31, 32, 32, 32, 33}))},
      {kR3, 0, robot(kR3Hand)}};
  auto guoBiao = table(seats, discardAction(kR3, 1, {kUser, kR1}));
  ASSERT_TRUE(guoBiao);
  ASSERT_TRUE(player(*guoBiao, kR1)->getEnableWin());
  auto pass = ask(*guoBiao, kR1, row(1));
  ASSERT_TRUE(pass);
  // Robot 3 discarded, so the next draw belongs to the user and declining is a pass. In the tables
  // where the user discards, robot 1 is next and the same refusal shows up as a draw.
  EXPECT_EQ(pass->getAction(), MjAction::kPass) << "no win, and without a prepared hand no pung";
  auto xueLiu = table<WinMoreSeatData>(seats, discardAction(kR3, 1, {kUser, kR1}), 3);
  ASSERT_TRUE(xueLiu);
  auto win = ask(*xueLiu, kR1, row(1));
  ASSERT_TRUE(win);
  EXPECT_TRUE(win->isWinAction());
  // On his own draw he always wins.
  auto own = table({{kUser, 0, kUserHand},
                    {kR1, 0, robot(hand({1, 1, 1, 2, 3, 4, 12, 13, 14, 22, 23, 24, 28, 28}) + ",\"draw\":1")},
                    {kR2, 0, robot(kR2Hand)},
                    {kR3, 0, robot(kR3Hand)}},
                   drawAction(kR1, 1));
  ASSERT_TRUE(own);
  auto drawWin = ask(*own, kR1, row(1));
  ASSERT_TRUE(drawWin);
  EXPECT_EQ(drawWin->getAction(), MjAction::kDrawWin);
}

class OldBestRobotTest : public OldLevelsTest {
 protected:
  // Robot 1's prepared hand waits on 3 (1-2 open to 3 only, with 5 5 5 beside it).
  static constexpr const char* kPrepared = "\"dealCards\":[1,2,5,5,5,11,12,13,21,22,23,31,31]";
  // The pung takes both 5s, and throwing 29 leaves 1 2, 11 12 13, 21 22 23 and 31 31, which waits
  // on 3. With winCards [3] nothing reserved is lost by claiming. The other seats hold no 5, so
  // robot 1 has no rival for the discard.
  std::shared_ptr<SeatData> pungTable(const std::string& winCards) {
    // He holds two of the three 5s and an extra 29; the user discards 5.
    return table({{kUser, 0, kUserHand},
                  {kR1, 0,
                   robot(hand({1, 2, 5, 5, 11, 12, 13, 21, 22, 23, 29, 31, 31}) + "," + kPrepared +
                         ",\"dealWinCards\":" + winCards)},
                  {kR2, 0, robot(hand({24, 24, 24, 25, 25, 25, 26, 26, 26, 27, 27, 27, 28}))},
                  {kR3, 0, robot(hand({19, 19, 19, 20, 20, 20, 32, 32, 32, 33, 33, 33, 34}))}},
                 discardAction(kUser, 5, {kR1}));
  }
};

TEST_F(OldBestRobotTest, APungKeepsTheReservedWaits) {
  auto keeps = pungTable("[3]");
  ASSERT_TRUE(keeps);
  ASSERT_TRUE(player(*keeps, kR1)->getEnablePeng());
  auto pung = ask(*keeps, kR1, row(1));
  ASSERT_TRUE(pung);
  EXPECT_EQ(pung->getAction(), MjAction::kPeng);
  // A reserved 4 would no longer be waited on: he draws instead.
  auto breaks = pungTable("[3,4]");
  auto draw = ask(*breaks, kR1, row(1));
  ASSERT_TRUE(draw);
  EXPECT_EQ(draw->getAction(), MjAction::kDraw);
  // A model that allows no claims: no pung either.
  auto closed = pungTable("[3]");
  // The last argument is the model's permission to claim. Tiles and reserve are those of the
  // accepted pung, so the refusal comes from the model alone.
  player(*closed, kR1)->setDealModelData(DealCardModelData(1, std::string("m"), false));
  auto noClaim = ask(*closed, kR1, row(1));
  ASSERT_TRUE(noClaim);
  EXPECT_EQ(noClaim->getAction(), MjAction::kDraw);
}

TEST_F(OldBestRobotTest, AKongKeepsTheReservedWaits) {
  // He holds all three 5s of his prepared hand; the user discards the fourth.
  auto make = [&](const std::string& winCards) {
    return table({{kUser, 0, kUserHand},
                  {kR1, 0,
                   robot(hand({1, 2, 5, 5, 5, 11, 12, 13, 21, 22, 23, 31, 31}) + "," + kPrepared +
                         ",\"dealWinCards\":" + winCards)},
                  {kR2, 0, robot(hand({24, 24, 24, 25, 25, 25, 26, 26, 26, 27, 27, 27, 28}))},
                  {kR3, 0, robot(hand({19, 19, 19, 20, 20, 20, 32, 32, 32, 33, 33, 33, 34}))}},
                 discardAction(kUser, 5, {kR1}));
  };
  // Both values of the second switch must lead to the same decisions. The order leaves the switch
  // at 0 for the check after the loop.
  for (int mode2 : {1, 0}) {
    aiModeSwitches().kAiMode2 = mode2;
    auto keeps = make("[3]");
    ASSERT_TRUE(keeps);
    ASSERT_TRUE(player(*keeps, kR1)->getEnableGang());
    auto kong = ask(*keeps, kR1, row(1));
    ASSERT_TRUE(kong);
    // Four 5s set aside leave 1 2, 11 12 13, 21 22 23 and 31 31, still waiting on 3. A kong made
    // from another player's discard is reported as kChowGang.
    EXPECT_EQ(kong->getAction(), MjAction::kChowGang) << mode2;
    auto breaks = make("[3,4]");
    auto none = ask(*breaks, kR1, row(1));
    ASSERT_TRUE(none);
    EXPECT_EQ(none->getAction(), MjAction::kDraw) << "neither the kong nor the pung keeps the waits";
  }
  auto closed = make("[3]");
  player(*closed, kR1)->setDealModelData(DealCardModelData(1, std::string("m"), false));
  // Asks for the kong directly, since the full answer could still be a draw for other reasons.
  EXPECT_FALSE(BestAiData(row(1)).getGangPairData(*closed, player(*closed, kR1), nullptr));
}

TEST_F(OldBestRobotTest, RemoveCardDataTakesCopiesFromTheEnd) {
  // Three copies of 5 at positions 2, 4 and 5. Asking for four fails and leaves the list as it
  // was, so a caller never gets a partial removal. Asking for two removes the last two and keeps
  // the first, which preserves the order of the rest: 1 5 2.
  std::vector<CardData> list = {tile(1), tile(5), tile(2), tile(5), tile(5)};
  BestAiData d;
  EXPECT_FALSE(d.removeCardData(list, 5, 4));
  EXPECT_EQ(list.size(), 5u);
  EXPECT_TRUE(d.removeCardData(list, 5, 2));
  EXPECT_EQ(test::ids(list), (std::vector<int>{1, 5, 2}));
}

TEST_F(OldBestRobotTest, TheBestRobotThrowsTilesOutsideItsPreparedHandFirst) {
  // He has drawn 33 and holds 29 and 33 outside the prepared hand.
  std::set<int> seen;
  // The choice between the two outside tiles is random, so the outcomes of twenty seeds are
  // collected. The set must hold both 29 and 33, and no tile of the prepared hand may slip in. The
  // single 31 stays although its partner is not in hand yet, because the prepared hand wants it.
  for (std::uint32_t s = 1; s <= 20; ++s) {
    rng_.seed(s);
    auto seat = table({{kUser, 0, kUserHand},
                       {kR1, 0,
                        robot(hand({1, 2, 5, 5, 5, 11, 12, 13, 21, 22, 23, 29, 31, 33}) + ",\"draw\":33," + kPrepared +
                              ",\"dealWinCards\":[3]")},
                       {kR2, 0, robot(hand({19, 19, 19, 20, 20, 20, 32, 32, 32, 34, 34, 34, 30}))},
                       {kR3, 0, robot(kR3Hand)}},
                      drawAction(kR1, 33));
    ASSERT_TRUE(seat);
    auto a = ask(*seat, kR1, row(1));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->getAction(), MjAction::kDiscard);
    seen.insert(a->getFirstCardId());
  }
  EXPECT_EQ(seen, (std::set<int>{29, 33}));
}

TEST_F(OldBestRobotTest, WithItsWholePreparedHandItThrowsTheBestReadyDiscardWithoutDeclaring) {
  // The prepared hand is the hand: throwing 33 waits on 6 and 9 (seven copies).
  auto seat = table({{kUser, 0, kUserHand},
                     {kR1, 0,
                      robot(hand({1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 28, 28, 33}) +
                            ",\"draw\":33,\"dealCards\":[1,2,3,4,5,6,7,8,11,12,13,28,28,33],\"dealWinCards\":[6]")},
                     {kR2, 0, robot(kR2Hand)},
                     {kR3, 0, robot(kR3Hand)}},
                    drawAction(kR1, 33));
  ASSERT_TRUE(seat);
  // A precondition of the comparison: declaring is open to robot 1, so his plain discard is a
  // decision and not a lack of choice.
  ASSERT_TRUE(player(*seat, kR1)->getEnableTing());
  auto a = ask(*seat, kR1, row(1));
  ASSERT_TRUE(a);
  EXPECT_EQ(a->getAction(), MjAction::kDiscard);
  EXPECT_EQ(a->getFirstCardId(), 33);
  // The base level declares the same discard.
  auto base = ask(*seat, kR1, row(3));
  EXPECT_EQ(base->getAction(), MjAction::kTing);
}

TEST_F(OldBestRobotTest, ItDrawsItsMissingPreparedTilesByItsChance) {
  // He lacks one 5 and has 29 instead; the user discards 33 and he draws next.
  auto make = [&] {
    return table(
        {{kUser, 0, kUserHand},
         {kR1, 0,
          robot(hand({1, 2, 5, 5, 11, 12, 13, 21, 22, 23, 29, 31, 31}) + "," + kPrepared + ",\"dealWinCards\":[3]")},
         {kR2, 0, robot(kR2Hand)},
         {kR3, 0, robot(kR3Hand)}},
        discardAction(kUser, 33, {kR1}));
  };
  toastsOn_ = true;
  int missingDrawn = 0;
  for (std::uint32_t s = 1; s <= 30; ++s) {
    auto seat = make();
    ASSERT_TRUE(seat);
    // The table and the engine have separate sources of chance, and both are seeded so that each
    // round can be repeated.
    seat->setRandomSeed(s);
    rng_.seed(s);
    // A chance of 100 must give the 5 for each seed, even though the row's own weights are all on
    // the random category. This shows that the prepared draw is tried before the weights.
    const auto always = row(1, {0, 0, 0, 0, 100}, "\"bestDrawPro\":100");
    auto drawn = BestAiData(always).getDrawCardData(*seat, player(*seat, kR1), &always);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->getId(), 5);
    // With a chance of 0 the row decides, and its weights leave only the random category. A 5 may
    // still turn up by luck, so the test limits how often instead of forbidding it.
    const auto never = row(1, {0, 0, 0, 0, 100}, "\"bestDrawPro\":0");
    auto random = BestAiData(never).getDrawCardData(*seat, player(*seat, kR1), &never);
    ASSERT_TRUE(random);
    if (random->getId() == 5) ++missingDrawn;
  }
  EXPECT_LT(missingDrawn, 10) << "without the chance the draw is any wall tile";
  ASSERT_FALSE(toasts_.empty());
  // The first round produced these two toasts in the order of the calls: the prepared draw, then
  // the random one.
  EXPECT_EQ(toasts_[0].text, "下家 极好 摸[牌型牌]");
  EXPECT_EQ(toasts_[1].text, "下家 极好 摸[随机牌 0]");
}

TEST_F(OldBestRobotTest, WithACompleteShapeItDrawsAnUnseenWinningTile) {
  toastsOn_ = true;
  // His hand is the prepared hand and waits on 3.
  auto seat =
      table({{kUser, 0, kUserHand},
             {kR1, 0,
              robot(hand({1, 2, 5, 5, 5, 11, 12, 13, 21, 22, 23, 31, 31}) + "," + kPrepared + ",\"dealWinCards\":[3]")},
             {kR2, 0, robot(kR2Hand)},
             {kR3, 0, robot(kR3Hand)}},
            discardAction(kUser, 33, {kR1}));
  ASSERT_TRUE(seat);
  // The chance that counts here is the one for winning tiles. No prepared tile is lacking in this
  // hand, so the draw moves on to the reserved wait on 3.
  const auto r = row(1, {0, 0, 0, 0, 100}, "\"bestDrawWinPro\":100");
  auto drawn = BestAiData(r).getDrawCardData(*seat, player(*seat, kR1), &r);
  ASSERT_TRUE(drawn);
  EXPECT_EQ(drawn->getId(), 3);
  EXPECT_EQ(toasts_.back().text, "下家 极好 摸[自摸牌]");
  // No copy of 3 left anywhere unseen: a random tile.
  takeFromWall(*seat, {3});
  auto other = BestAiData(r).getDrawCardData(*seat, player(*seat, kR1), &r);
  ASSERT_TRUE(other);
  EXPECT_NE(other->getId(), 3);
  EXPECT_EQ(toasts_.back().text, "下家 极好 摸[随机牌（没自摸牌）]");
}

// ---- doubling of levels 1 and 4 ------------------------------------------------------------

class DoublingCards : public SeatPlayerCardsData {
 public:
  // Opens the request to double unconditionally, so that the tests below depend on the engine's
  // judgement and not on the table's rules about who may double.
  bool getEnableRequestDouble() const override { return true; }
};

// A two-player table, so there is one opponent whose gold matters. The player count and the
// direction list have to agree, hence two directions, facing each other. The list is static
// because the span returned from it does not own its elements.
class DoublingSeatData : public SeatData {
 public:
  int getPlayerCount() const override { return 2; }
  std::span<const int> getDirectionList() const override { return kDirections; }
  SeatPlayerCardsData::Ptr newPlayerCardsData(const Value& entry) const override {
    auto p = std::make_shared<DoublingCards>();
    // An entry that cannot be read yields no player, instead of one that is half filled.
    if (!p->construct(entry)) return nullptr;
    return p;
  }

 private:
  static constexpr std::array<int, 2> kDirections = {kBottomIndex, kTopIndex};
};

class OldLevelDoublingTest : public OldLevelsTest {
 protected:
  // Robot 1 has 1 to 9, 11 12 13 and has just drawn the second 28, a finished hand that had waited
  // on 28. With seen28 the user's two discards and robot 1's pair account for all four copies, so
  // no further win on 28 is possible; without it two copies are still unseen. The user has
  // 100000000 gold, and roomMin is the part of it he must keep.
  std::shared_ptr<SeatData> doublingTable(bool seen28, int doubles = 0, std::int64_t roomMin = 0) {
    // One test builds several tables with different minimums, so the rooms of earlier calls are
    // dropped first.
    rooms_.clear();
    const std::string userEntry = kUserHand + (seen28 ? ",\"outList\":[{\"card\":28},{\"card\":28}]" : "");
    auto seat = SeatData::createAs<DoublingSeatData>(
        test::seatTable(roomJson(test::room(kGameSingleMode, 1, roomMin)), kUser,
                        {{kUser, 0, userEntry, "\"gold\":100000000"},
                         {kR1, 0,
                          robot(hand({1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 28, 28}) +
                                ",\"draw\":28,\"maxDouble\":5,\"double\":" + std::to_string(doubles))}},
                        drawAction(kR1, 28)));
    EXPECT_TRUE(seat);
    return seat;
  }
  // Reports a null answer as a failed expectation and returns kUnkown, so the calling comparison
  // fails too instead of reading through a null pointer.
  MjAction answer(SeatData& seat, const KParamsData& r) {
    auto a = ask(seat, kR1, r);
    EXPECT_TRUE(a);
    return a ? a->getAction() : MjAction::kUnkown;
  }
  // A row that refuses to double by its point limits of -1, in spite of a doublePro of 100. If a
  // robot doubles with it, the reason is a rule of its level and not the row.
  static KParamsData never(int level) {
    return row(level, {0, 0, 0, 0, 100}, "\"maxPointDouble\":-1,\"minPointWin\":-1,\"doublePro\":100");
  }
  // The counterpart: the high point limit lets the row agree, so a refusal must come from the
  // level.
  static KParamsData always(int level) { return row(level, {0, 0, 0, 0, 100}, "\"maxPointDouble\":100000"); }
};

TEST_F(OldLevelDoublingTest, TheBestRobotDoublesAtItsFirstChance) {
  EXPECT_EQ(answer(*doublingTable(false, 0), never(1)), MjAction::kDouble);
  EXPECT_EQ(answer(*doublingTable(false, 1), never(1)), MjAction::kDrawWin) << "from the second on the row decides";
  EXPECT_EQ(answer(*doublingTable(true, 0), never(1)), MjAction::kDrawWin) << "no unseen winning copy left";
  // With a minimum of 99999995 the user has just 5 gold to spare, too little to cover a doubled
  // win.
  EXPECT_EQ(answer(*doublingTable(false, 0, 99999995), never(1)), MjAction::kDrawWin) << "the opponent could not pay";
}

TEST_F(OldLevelDoublingTest, TheBadRobotDoublesByItsRowAlone) {
  EXPECT_EQ(answer(*doublingTable(true), always(4)), MjAction::kDouble) << "even with no winning copy left";
  // The same two tables that stop the level-1 robot do not stop this one. Its last check, with the
  // refusing row, shows that the row is still what decides.
  EXPECT_EQ(answer(*doublingTable(false, 0, 99999995), always(4)), MjAction::kDouble) << "without looking at the gold";
  EXPECT_EQ(answer(*doublingTable(false), never(4)), MjAction::kDrawWin);
  EXPECT_EQ(answer(*doublingTable(true), always(3)), MjAction::kDrawWin) << "the base wins at once";
}

// ---- level 2 -----------------------------------------------------------------------------------

TEST_F(OldLevelsTest, TheGoodRobotAimingForBambooClaimsOnlyBamboo) {
  qys_ = 8;  // eight tiles of one suit make the aim
  // The user discards 19: robot 1 can pung it and chow it (20 21).
  auto seat = table({{kUser, 0, kUserHand},
                     {kR1, 0, robot(hand({10, 11, 12, 13, 14, 15, 16, 17, 19, 19, 20, 21, 28}))},
                     {kR2, 0, robot(hand({29, 29, 29, 30, 30, 30, 31, 31, 31, 32, 32, 32, 33}))},
                     {kR3, 0, robot(kR3Hand)}},
                    discardAction(kUser, 19, {kR1}));
  ASSERT_TRUE(seat);
  auto r1 = player(*seat, kR1);
  ASSERT_TRUE(r1->getEnablePeng());
  ASSERT_TRUE(r1->getEnableChow());
  ASSERT_EQ(seat->ai_isDoQingyise(r1).type, CardIdConfig::kSuoType);
  GoodAiData good(row(2));
  EXPECT_FALSE(good.getPengPairData(*seat, r1, nullptr));
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(good.getChowPairData(*seat, r1, nullptr));
  auto a = ask(*seat, kR1, row(2));
  ASSERT_TRUE(a);
  // Robot 1 is next after the user, so refusing both claims means drawing. Level 3 has no such
  // restraint and takes the pung from the very same table.
  EXPECT_EQ(a->getAction(), MjAction::kDraw);
  auto normal = ask(*seat, kR1, row(3));
  ASSERT_TRUE(normal);
  EXPECT_EQ(normal->getAction(), MjAction::kPeng);
  // Without the aim the good robot pungs.
  qys_ = 100;
  auto plain = table({{kUser, 0, kUserHand},
                      {kR1, 0, robot(hand({10, 11, 12, 13, 14, 15, 16, 17, 19, 19, 20, 21, 28}))},
                      {kR2, 0, robot(hand({29, 29, 29, 30, 30, 30, 31, 31, 31, 32, 32, 32, 33}))},
                      {kR3, 0, robot(kR3Hand)}},
                     discardAction(kUser, 19, {kR1}));
  EXPECT_TRUE(GoodAiData(row(2)).getPengPairData(*plain, player(*plain, kR1), nullptr));
}

TEST_F(OldLevelsTest, TheGoodRobotAimingForBambooMakesOnlyBambooKongs) {
  qys_ = 8;
  for (std::uint32_t s = 1; s <= 10; ++s) {
    rng_.seed(s);
    // Two concealed kongs are open, four 10s and four 19s, and the ten bamboo tiles are well over
    // the aim of eight. The answer must be the bamboo one for each seed, so it does not rest on a
    // lucky pick between the two.
    auto seat = table({{kUser, 0, kUserHand},
                       {kR1, 0, robot(hand({10, 10, 10, 10, 11, 12, 13, 14, 15, 16, 19, 19, 19, 19}) + ",\"draw\":16")},
                       {kR2, 0, robot(hand({29, 29, 29, 30, 30, 30, 31, 31, 31, 32, 32, 32, 33}))},
                       {kR3, 0, robot(kR3Hand)}},
                      drawAction(kR1, 16));
    ASSERT_TRUE(seat);
    auto kong = GoodAiData(row(2)).getGangPairData(*seat, player(*seat, kR1), nullptr);
    ASSERT_TRUE(kong);
    EXPECT_EQ(kong->getCardId(), 10);
  }
}

TEST_F(OldLevelsTest, TheGoodRobotAimingForSevenPairsMakesNoMelds) {
  // Robot 1 has five pairs (1, 3, 19, 20 and 28) against a threshold of four. A pung of 19 would
  // use up one of them, and a chow with 20 and 21 would break another.
  qdz_ = 4;
  auto seat = table({{kUser, 0, kUserHand},
                     {kR1, 0, robot(hand({1, 1, 3, 3, 19, 19, 20, 20, 21, 11, 12, 28, 28}))},
                     {kR2, 0, robot(hand({29, 29, 29, 30, 30, 30, 31, 31, 31, 32, 32, 32, 33}))},
                     {kR3, 0, robot(kR3Hand)}},
                    discardAction(kUser, 19, {kR1}));
  ASSERT_TRUE(seat);
  auto r1 = player(*seat, kR1);
  ASSERT_TRUE(seat->ai_isDoQiduizi(r1));
  GoodAiData good(row(2));
  EXPECT_FALSE(good.getPengPairData(*seat, r1, nullptr));
  EXPECT_FALSE(good.getChowPairData(*seat, r1, nullptr));
  EXPECT_FALSE(good.getGangPairData(*seat, r1, nullptr));
  EXPECT_TRUE(NormalAiData(row(3)).getPengPairData(*seat, r1, nullptr));
}

TEST_F(OldLevelsTest, TheAimsRatingsWeighTheAimedSuitAndThePatterns) {
  // Robot 1: 1 2 4 5 of characters, 11 to 17 of bamboo, east and south.
  struct Case {
    const char* what;
    std::optional<int> qys, pph;
    double two, twelve, east;
  };
  // Seven bamboo tiles meet the threshold of 7. Off the suit the 2 drops to a tenth, 2.1 to 0.21,
  // while the 12 keeps its 5.3; east, worth 0 otherwise, gets 0.01. Aiming for pungs, the value of
  // runs shrinks to a tenth in whatever suit, so the 12 drops from 5.3 to 0.53 as well.
  const Case cases[] = {
      {"no aim", std::nullopt, std::nullopt, 2.1, 5.3, 0},
      {"one suit of bamboo", 7, std::nullopt, 0.21, 5.3, 0.01},
      {"all pungs", std::nullopt, 9, 0.21, 0.53, 0},
  };
  for (const Case& c : cases) {
    qys_ = c.qys;
    pph_ = c.pph;
    auto seat = table({{kUser, 0, kUserHand},
                       {kR1, 0, robot(hand({1, 2, 4, 5, 11, 12, 13, 14, 15, 16, 17, 28, 29}))},
                       {kR2, 0, robot(kR2Hand)},
                       {kR3, 0, robot(kR3Hand)}},
                      discardAction(kUser, 33, {kR1}));
    ASSERT_TRUE(seat);
    auto r1 = player(*seat, kR1);
    const AiHand h = AiHand::of(*r1->getHandCardDataArr());
    GoodAiData good(row(2));
    BestAiData best(row(1));
    EXPECT_NEAR(good.getEvaluation(*seat, r1, h, 0, tile(2), true), c.two, 1e-9) << c.what;
    EXPECT_NEAR(good.getEvaluation(*seat, r1, h, 0, tile(12), true), c.twelve, 1e-9) << c.what;
    EXPECT_NEAR(good.getEvaluation(*seat, r1, h, 0, tile(28), true), c.east, 1e-9) << c.what;
    // Level 1 follows the same weighting for the tile in the aimed suit, in all three cases.
    EXPECT_NEAR(best.getEvaluation(*seat, r1, h, 0, tile(12), true), c.twelve, 1e-9) << c.what;
  }
}

TEST_F(OldLevelsTest, TheAimsSelfTermOfADraw) {
  // Robot 1: 1 1 | 11 11 11 12 13 15 | 21 21 22 | 28 28, drawing after the user's discard.
  struct Case {
    const char* what;
    std::optional<int> qys, qdz, pph;
    int id;
    double value;
  };
  // The tile in id is the one that might be drawn. A 1 completes a triplet, worth 4, doubled under
  // all pungs and 0 when off the aimed suit. An 11 is a fourth copy, worth 8, or 12 under seven
  // pairs. A 17 leaves a gap to 15 and gives 2. An 18 touches nothing, so the six bamboo tiles
  // count: 6 when bamboo is the aim, otherwise 6 times 0.2, which is 1.2.
  const Case cases[] = {
      {"a pung, no aim", std::nullopt, std::nullopt, std::nullopt, 1, 4},
      {"a pung aiming for all pungs", std::nullopt, std::nullopt, 5, 1, 8},
      {"a pung off the aimed suit", 6, std::nullopt, std::nullopt, 1, 0},
      {"a concealed kong aiming for seven pairs", std::nullopt, 3, std::nullopt, 11, 12},
      {"a concealed kong, no aim", std::nullopt, std::nullopt, std::nullopt, 11, 8},
      {"a pair, seven pairs", std::nullopt, 3, std::nullopt, 22, 8},
      {"a pair, all pungs", std::nullopt, std::nullopt, 5, 22, 4},
      {"a pair off suit", 6, std::nullopt, std::nullopt, 22, 0},
      {"a partial run", std::nullopt, std::nullopt, std::nullopt, 17, 2},
      {"same suit count of the aimed suit", 6, std::nullopt, std::nullopt, 18, 6},
      {"same suit count, no aim", std::nullopt, std::nullopt, std::nullopt, 18, 1.2},
  };
  for (const Case& c : cases) {
    // The aims are decided from these thresholds when the seat is asked, so they are set before
    // the table is built. Six bamboo tiles meet the 6 of the one-suit cases, and the pairs of 1,
    // 11, 21 and 28 meet the 3 for seven pairs.
    qys_ = c.qys;
    qdz_ = c.qdz;
    pph_ = c.pph;
    auto seat = table({{kUser, 0, kUserHand},
                       {kR1, 0, robot(hand({1, 1, 11, 11, 11, 12, 13, 15, 21, 21, 22, 28, 28}))},
                       {kR2, 0, robot(hand({29, 29, 29, 30, 30, 30, 31, 31, 31, 32, 32, 32, 33}))},
                       {kR3, 0, robot(kR3Hand)}},
                      discardAction(kUser, 33, {kR1}));
    ASSERT_TRUE(seat);
    auto r1 = player(*seat, kR1);
    EXPECT_NEAR(GoodAiData(row(2)).getCardEvaluationForSelf(*seat, r1, tile(c.id)), c.value, 1e-9) << c.what;
  }
}

// ---- level 3 and level 4 ratings ---------------------------------------------------------------

TEST_F(OldLevelsTest, OnAGuiYangTableTheNormalRobotRatesTheChickenTwoLower) {
  auto seat = table<GuiYangSeatData>(
      {{kUser, 0, kUserHand},
       {kR1, 0, robot(hand({10, 12, 20, 21, 22, 23, 24, 25, 26, 27, 28, 28, 28, 29}) + ",\"draw\":29")},
       {kR2, 0, robot(kR2Hand)},
       {kR3, 0, robot(kR3Hand)}},
      drawAction(kR1, 29), 5);
  ASSERT_TRUE(seat);
  auto r1 = player(*seat, kR1);
  const AiHand h = AiHand::of(*r1->getHandCardDataArr());
  // Tile 10 is the chicken of this table. Both levels rate it in the same hand with the same
  // arguments, so the difference of 2 is the level's own: 3 for level 2 against 1 for level 3.
  const double good = GoodAiData(row(2)).getEvaluation(*seat, r1, h, 0, tile(10), true);
  const double normal = NormalAiData(row(3)).getEvaluation(*seat, r1, h, 0, tile(10), true);
  EXPECT_NEAR(good - normal, 2, 1e-9);
  EXPECT_NEAR(normal, 1, 1e-9);
}

TEST_F(OldLevelsTest, TheBadRobotRatesOnlyPairsAndNeighbours) {
  auto seat = table({{kUser, 0, kUserHand},
                     {kR1, 0, robot(hand({1, 2, 3, 5, 9, 11, 14, 17, 19, 19, 23, 28, 28, 31}) + ",\"draw\":23")},
                     {kR2, 0, robot(kR2Hand)},
                     {kR3, 0, robot(kR3Hand)}},
                    drawAction(kR1, 23));
  ASSERT_TRUE(seat);
  auto r1 = player(*seat, kR1);
  const AiHand h = AiHand::of(*r1->getHandCardDataArr());
  BadAiData bad(row(4));
  struct Case {
    int id;
    double ev;
  };
  // Each direct neighbour adds 2, and so does a twin. The 2 stands between 1 and 3 and gets 4,
  // while 1 and 3 have one neighbour each and get 2. The 5 gets 0, since a gap such as 3 and 5
  // does not count here; the pairs 19 and 28 get 2 each.
  const Case cases[] = {{1, 2}, {2, 4}, {3, 2}, {5, 0}, {9, 0}, {19, 2}, {28, 2}, {31, 0}, {23, 0}};
  for (const Case& c : cases) EXPECT_NEAR(bad.getEvaluation(*seat, r1, h, 0, tile(c.id), true), c.ev, 1e-9) << c.id;
}

TEST_F(OldLevelsTest, TheBadRobotDeclaresTheFirstReadyDiscardItMeets) {
  // Throwing 28 waits on 19 (three copies in the wall), throwing 19 waits on 28 (two): the
  // first entry met wins.
  auto seat = table({{kUser, 0, kUserHand},
                     {kR1, 0, robot(hand({1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 19, 28}) + ",\"draw\":28")},
                     {kR2, 0, robot(hand({28, 29, 29, 29, 30, 30, 30, 31, 31, 31, 32, 32, 32}))},
                     {kR3, 0, robot(kR3Hand)}},
                    drawAction(kR1, 28));
  ASSERT_TRUE(seat);
  auto r1 = player(*seat, kR1);
  const AiTingChoice t = BadAiData(row(4)).getTingAction(*seat, r1, nullptr);
  EXPECT_EQ(t.action, MjAction::kTing);
  ASSERT_TRUE(t.card);
  EXPECT_EQ(t.card->getId(), 19);
  auto a = ask(*seat, kR1, row(4));
  ASSERT_TRUE(a);
  EXPECT_EQ(a->getAction(), MjAction::kTing);
  // The other levels compare counts: 28 (three copies of 19), thrown without declaring.
  const AiTingChoice n = NormalAiData(row(3)).getTingAction(*seat, r1, nullptr);
  // The same seat and hand as above, so the other tile and the other action are due to the level
  // alone.
  ASSERT_TRUE(n.card);
  EXPECT_EQ(n.card->getId(), 28);
  EXPECT_EQ(n.action, MjAction::kDiscard);
}

TEST_F(OldLevelsTest, TheGoodRobotAimingForOneSuitDoesNotGoReady) {
  qys_ = 8;
  auto seat = table({{kUser, 0, kUserHand},
                     {kR1, 0, robot(hand({10, 11, 12, 13, 14, 15, 16, 17, 18, 11, 12, 13, 28, 33}) + ",\"draw\":33")},
                     {kR2, 0, robot(kR2Hand)},
                     {kR3, 0, robot(kR3Hand)}},
                    drawAction(kR1, 33));
  ASSERT_TRUE(seat);
  auto r1 = player(*seat, kR1);
  // An empty card is how getTingAction says that it declines. Level 3 names a discard for the same
  // hand, which confirms that a ready discard was there to be found.
  EXPECT_FALSE(GoodAiData(row(2)).getTingAction(*seat, r1, nullptr).card);
  EXPECT_TRUE(NormalAiData(row(3)).getTingAction(*seat, r1, nullptr).card);
}

}  // namespace
}  // namespace mj::old_decision_levels_test
