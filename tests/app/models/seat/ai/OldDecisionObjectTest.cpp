// The older decision object at its base level: the level switch, whether the computer acts,
// the order in which operations are tried, the ready rule, the discard and its hand rating,
// the chow choice, doubling, and the draw with its wall ratings and slices.

#include <gtest/gtest.h>

#include <set>

#include "OldDecisionTestSupport.h"

namespace mj::old_decision_object_test {
namespace {

using namespace olddec::testing;
using test::SeatSpec;
using test::tile;

// Hands of players who take no part in a test (no tile of 1-13, 28, 31, 33).
const std::string kUserHand = hand({14, 14, 14, 15, 15, 15, 16, 16, 16, 17, 17, 17, 18});
const std::string kR2Hand = hand({20, 20, 20, 21, 21, 21, 22, 22, 22, 32, 32, 32, 30});
const std::string kR3Hand = hand({24, 24, 24, 25, 25, 25, 26, 26, 26, 27, 27, 27, 23});

class OldDecisionObjectTest : public OldDecisionTest {
 protected:
  // Robot 1 has drawn `draw` and holds `r1` (14 tiles, the drawn one included).
  std::shared_ptr<SeatData> robotTurn(const std::string& r1, int draw, const std::string& r1Extra = "") {
    return table({{kUser, 0, kUserHand},
                  {kR1, 0, robot(r1 + ",\"draw\":" + std::to_string(draw) + r1Extra)},
                  {kR2, 0, robot(kR2Hand)},
                  {kR3, 0, robot(kR3Hand)}},
                 drawAction(kR1, draw));
  }
  SeatActionData::Ptr ask(SeatData& seat, std::int64_t uid, std::optional<KParamsData> r = std::nullopt) {
    return AiData::create(std::move(r))->getAiAction(&seat, uid);
  }
};

TEST_F(OldDecisionObjectTest, CreateGivesTheClassOfTheRowsLevel) {
  struct Case {
    std::optional<int> level;
    const char* name;
  };
  const Case cases[] = {{1, "极好"}, {2, "较好"}, {3, "普通"},           {4, "笨笨"},
                        {0, "普通"}, {7, "普通"}, {std::nullopt, "普通"}};
  for (const Case& c : cases) {
    auto d = AiData::create(c.level ? std::optional<KParamsData>(row(*c.level)) : std::nullopt);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->getName(), c.name) << c.level.value_or(-1);
    const AiData& ref = *d;
    switch (c.level.value_or(3)) {
      case 1: EXPECT_TRUE(dynamic_cast<const BestAiData*>(&ref)); break;
      case 2: EXPECT_TRUE(dynamic_cast<const GoodAiData*>(&ref)); break;
      case 3: EXPECT_TRUE(dynamic_cast<const NormalAiData*>(&ref)); break;
      case 4: EXPECT_TRUE(dynamic_cast<const BadAiData*>(&ref)); break;
      default: EXPECT_EQ(typeid(ref), typeid(AiData)); break;
    }
    if (c.level) { EXPECT_EQ(d->getData()->aiLevel, *c.level); }
  }
}

TEST_F(OldDecisionObjectTest, TheComputerActsForRobotsAndForTheUserOnlyWhereHeHasNoChoice) {
  // Robot 3 discards 14; the user, next, holds three 14s: pung and kong open, and his draw.
  auto seat = table({{kUser, 0, kUserHand},
                     {kR1, 0, robot(hand({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}))},
                     {kR2, 0, robot(kR2Hand)},
                     {kR3, 0, robot(kR3Hand)}},
                    discardAction(kR3, 14, {kUser}));
  ASSERT_TRUE(seat);
  auto user = player(*seat, kUser);
  ASSERT_TRUE(user->getEnablePeng());
  ASSERT_TRUE(user->getEnableDraw());
  AiData d;
  EXPECT_FALSE(d.getIsNeedAIAction(seat.get(), kUser)) << "a user who is not hosted keeps his choices";
  EXPECT_FALSE(d.getAiAction(seat.get(), kUser));
  user->setHost(true);
  EXPECT_TRUE(d.getIsNeedAIAction(seat.get(), kUser)) << "hosted, the computer plays for him";
  EXPECT_TRUE(d.getAiAction(seat.get(), kUser));
  user->setHost(false);
  // The step debugger plays the user's choices too.
  SeatServices stepping = seatServices();
  stepping.debugZnStep = [] { return true; };
  setSeatServices(std::move(stepping));
  EXPECT_EQ(d.getIsNeedAIAction(seat.get(), kUser), !kIsRelease);
  SeatServices plain = seatServices();
  plain.debugZnStep = [] { return false; };
  setSeatServices(std::move(plain));
  EXPECT_FALSE(d.getIsNeedAIAction(seat.get(), kR1)) << "robot 1 has nothing to do";
  EXPECT_FALSE(d.getIsNeedAIAction(seat.get(), 77)) << "no such player";
  EXPECT_FALSE(d.getIsNeedAIAction(nullptr, kUser));

  // After his plain draw the user's draw is made by the computer: robot 3 discards a tile he
  // cannot claim.
  auto drawOnly = table({{kUser, 0, kUserHand},
                         {kR1, 0, robot(hand({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}))},
                         {kR2, 0, robot(kR2Hand)},
                         {kR3, 0, robot(kR3Hand)}},
                        discardAction(kR3, 33, {kUser}));
  ASSERT_TRUE(drawOnly);
  EXPECT_TRUE(d.getIsNeedAIAction(drawOnly.get(), kUser));
  auto drawn = d.getAiAction(drawOnly.get(), kUser);
  ASSERT_TRUE(drawn);
  EXPECT_EQ(drawn->getAction(), MjAction::kDraw);
  // A player who is paying or gave up does not play.
  player(*drawOnly, kUser)->setChargeStatus(2);
  EXPECT_FALSE(d.getIsNeedAIAction(drawOnly.get(), kUser));
}

TEST_F(OldDecisionObjectTest, RobotsAreDrivenOnlyOnTheDeviceOfTheHelpRobotUid) {
  const std::string r1 = robot(hand({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 28}) + ",\"draw\":28");
  auto here = table({{kUser, 0, kUserHand}, {kR1, 0, r1}, {kR2, 0, robot(kR2Hand)}, {kR3, 0, robot(kR3Hand)}},
                    drawAction(kR1, 28));
  ASSERT_TRUE(here);
  EXPECT_TRUE(AiData().getIsNeedAIAction(here.get(), kR1));
  // Another human with a higher uid drives the robots.
  constexpr std::int64_t kHuman = 2000000;
  auto elsewhere =
      table({{kUser, 0, kUserHand}, {kR1, 0, r1}, {kHuman, 0, kR2Hand}, {kR3, 0, robot(kR3Hand)}}, drawAction(kR1, 28));
  ASSERT_TRUE(elsewhere);
  ASSERT_EQ(elsewhere->getHelpRobotUid(), kHuman);
  EXPECT_FALSE(AiData().getIsNeedAIAction(elsewhere.get(), kR1));
}

TEST_F(OldDecisionObjectTest, AUserWhoWonAndCannotChangeHisHandWinsByHimself) {
  // The user has declared a void suit and won before; his draw wins again.
  const std::string won =
      hand({1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 28, 28}) + ",\"draw\":28,\"lack\":3,\"didWinCards\":[19]";
  auto seat = table({{kUser, 0, won},
                     {kR1, 0, robot(hand({19, 19, 19, 29, 29, 29, 31, 31, 31, 33, 33, 33, 34}))},
                     {kR2, 0, robot(kR2Hand)},
                     {kR3, 0, robot(kR3Hand)}},
                    drawAction(kUser, 28), 2, kUser);
  ASSERT_TRUE(seat);
  auto user = player(*seat, kUser);
  user->setDidWinCardDataArr(std::vector<CardData>{tile(19)});
  ASSERT_TRUE(user->getEnableWin());
  ASSERT_FALSE(user->getEnableControlHandCard());
  ASSERT_FALSE(user->getEnableGang());
  EXPECT_TRUE(AiData().getIsNeedAIAction(seat.get(), kUser));
  auto action = ask(*seat, kUser);
  ASSERT_TRUE(action);
  EXPECT_TRUE(action->isWinAction());
  // Without the void suit the same open win is his own choice.
  user->setLack(std::nullopt);
  EXPECT_FALSE(AiData().getIsNeedAIAction(seat.get(), kUser));
}

TEST_F(OldDecisionObjectTest, AWinComesBeforeAPung) {
  // Robot 3 discards 1: robot 1 can win on it and pung it.
  auto seat = table({{kUser, 0, kUserHand},
                     {kR1, 0, robot(hand({1, 1, 2, 3, 4, 12, 13, 14, 22, 23, 24, 28, 28}))},
                     {kR2, 0, robot(hand({29, 29, 29, 30, 30, 30, 31, 31, 31, 32, 32, 32, 33}))},
                     {kR3, 0, robot(kR3Hand)}},
                    discardAction(kR3, 1, {kUser, kR1}));
  ASSERT_TRUE(seat);
  auto r1 = player(*seat, kR1);
  ASSERT_TRUE(r1->getEnableWin());
  ASSERT_TRUE(r1->getEnablePeng());
  auto action = ask(*seat, kR1, row(3));
  ASSERT_TRUE(action);
  EXPECT_EQ(action->getAction(), MjAction::kChowWin);
}

// A level that never kongs or goes ready, so its discard reaches the added-kong rule.
class NoKongAiData : public NormalAiData {
 public:
  using NormalAiData::NormalAiData;
  std::optional<PairData> getGangPairData(SeatData&, const PlayerPtr&, const KParamsData*) override {
    return std::nullopt;
  }
  AiTingChoice getTingAction(SeatData&, const PlayerPtr&, const KParamsData*) override { return {}; }
};

TEST_F(OldDecisionObjectTest, ADiscardMatchingAnExposedPungBecomesAnAddedKong) {
  // Robot 1 has an exposed pung of 5 and draws the fourth 5, his lowest-rated tile.
  auto seat =
      robotTurn(hand({5, 11, 12, 13, 21, 22, 23, 28, 28, 33, 33}), 5, ",\"pairList\":[{\"action\":7,\"cards\":[5]}]");
  ASSERT_TRUE(seat);
  auto r1 = player(*seat, kR1);
  ASSERT_TRUE(r1->getEnableGang());
  NoKongAiData d;
  EXPECT_EQ(d.getDiscardCardData(*seat, r1, nullptr)->getId(), 5);
  auto action = d.getAiAction(seat.get(), kR1);
  ASSERT_TRUE(action);
  EXPECT_EQ(action->getAction(), MjAction::kMingGang);
  // The base level kongs first anyway.
  auto base = ask(*seat, kR1, row(3));
  ASSERT_TRUE(base);
  EXPECT_EQ(base->getAction(), MjAction::kMingGang);
}

// A level whose kong is not a kong at all, which the table refuses.
class BogusKongAiData : public NormalAiData {
 public:
  using NormalAiData::NormalAiData;
  std::optional<PairData> getGangPairData(SeatData& seat, const PlayerPtr&, const KParamsData*) override {
    return PairData::createPeng(claimedTile(seat)->getId());
  }
};

TEST_F(OldDecisionObjectTest, AnIntentTheTableRefusesBecomesAPass) {
  // The user discards 33; robot 2 holds three 33s.
  auto make = [&] {
    return table({{kUser, 0, kUserHand},
                  {kR1, 0, robot(hand({1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 28}))},
                  {kR2, 0, robot(hand({33, 33, 33, 29, 30, 30, 30, 31, 31, 31, 32, 32, 29}))},
                  {kR3, 0, robot(kR3Hand)}},
                 discardAction(kUser, 33, {kR1, kR2}));
  };
  auto seat = make();
  ASSERT_TRUE(seat);
  ASSERT_TRUE(player(*seat, kR2)->getEnableGang());
  BogusKongAiData d;
  auto action = d.getAiAction(seat.get(), kR2);
  ASSERT_TRUE(action);
  EXPECT_EQ(action->getAction(), MjAction::kPass);
  // The base makes the kong, which comes before the pung.
  auto fresh = make();
  auto real = ask(*fresh, kR2, row(3));
  ASSERT_TRUE(real);
  EXPECT_EQ(real->getAction(), MjAction::kChowGang);
}

// ---- the ready rule --------------------------------------------------------------------------

AiTingMap tingMapOf(std::initializer_list<std::pair<int, std::initializer_list<int>>> entries) {
  AiTingMap map;
  for (const auto& [discard, counts] : entries) {
    auto& list = map[discard];
    int id = 1;
    for (int c : counts) list.emplace_back(id++, 1, c);
  }
  return map;
}

TEST_F(OldDecisionObjectTest, TheReadyRulePicksTheDiscardWithMostUnseenCopies) {
  const AiTingMap map = tingMapOf({{3, {1, 2}}, {7, {5}}, {9, {2, 3}}});
  struct Case {
    int aiMode2;
    int notBeChowWin;
    std::vector<int> userWinsOn;
    int count;
    std::optional<int> card;
  };
  const Case cases[] = {
      {1, 0, {}, 5, 7},   // the most copies
      {1, 0, {7}, 5, 7},  // without the switch the user's tiles do not matter
      {1, 1, {7}, 5, 9},  // the switch skips a discard the user wins on; 9 has 5 too, 3 has 3
      {1, 1, {7, 9}, 3, 3}, {0, 0, {}, 0, std::nullopt},  // the older side: only a discard that feeds counts
      {0, 1, {3}, 3, 3},
  };
  for (const Case& c : cases) {
    aiModeSwitches().kAiMode2 = c.aiMode2;
    AiData d(row(3, {0, 0, 0, 0, 100}, "\"notBeChowWin\":" + std::to_string(c.notBeChowWin)));
    d.setBeChowCardIdList(c.userWinsOn);
    const AiBestTing best = d.getMaxCountWaitWinTingCardData(map);
    EXPECT_EQ(best.count, c.count) << c.aiMode2 << c.notBeChowWin;
    EXPECT_EQ(best.card ? std::optional<int>(best.card->getId()) : std::nullopt, c.card) << c.aiMode2 << c.notBeChowWin;
  }
}

TEST_F(OldDecisionObjectTest, AReadyDiscardIsDeclaredFromFourWaitingCopies) {
  // Throwing 33 waits on 6 and 9 (seven copies in the wall); throwing 28 of the other hand
  // waits on 19 alone (three copies).
  auto open = robotTurn(hand({1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 28, 28, 33}), 33);
  ASSERT_TRUE(open);
  auto r1 = player(*open, kR1);
  AiTingChoice t = NormalAiData(row(3)).getTingAction(*open, r1, nullptr);
  ASSERT_TRUE(t.card);
  EXPECT_EQ(t.card->getId(), 33);
  EXPECT_EQ(t.action, MjAction::kTing);
  auto action = ask(*open, kR1, row(3));
  ASSERT_TRUE(action);
  EXPECT_EQ(action->getAction(), MjAction::kTing);
  EXPECT_EQ(action->getFirstCardId(), 33);

  auto single = table({{kUser, 0, kUserHand},
                       {kR1, 0, robot(hand({1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 29, 28}) + ",\"draw\":28")},
                       {kR2, 0, robot(hand({19, 29, 29, 20, 20, 20, 21, 21, 21, 22, 22, 22, 23}))},
                       {kR3, 0, robot(kR3Hand)}},
                      drawAction(kR1, 28));
  ASSERT_TRUE(single);
  auto s1 = player(*single, kR1);
  t = NormalAiData(row(3)).getTingAction(*single, s1, nullptr);
  ASSERT_TRUE(t.card);
  EXPECT_EQ(t.action, MjAction::kDiscard) << "fewer than four copies: thrown without declaring";
  // With the older side of the switch no discard is a candidate, and the hand rating decides.
  aiModeSwitches().kAiMode2 = 0;
  EXPECT_FALSE(NormalAiData(row(3)).getTingAction(*open, r1, nullptr).card);
  auto rated = ask(*open, kR1, row(3));
  ASSERT_TRUE(rated);
  EXPECT_EQ(rated->getAction(), MjAction::kDiscard);
  EXPECT_EQ(rated->getFirstCardId(), 33) << "33 rates 0, every other tile more";
}

// ---- discarding and the hand rating ----------------------------------------------------------

TEST_F(OldDecisionObjectTest, TheHandRatingAddsTheRelationsOfEveryOtherTile) {
  auto seat = robotTurn(hand({1, 2, 3, 5, 9, 11, 14, 17, 19, 19, 23, 28, 28, 31}), 23);
  ASSERT_TRUE(seat);
  auto r1 = player(*seat, kR1);
  const std::vector<CardData> h = *r1->getHandCardDataArr();
  const AiHand rated = AiHand::of(h);
  AiData d(row(3));
  struct Case {
    int id;
    double ev;
  };
  // 1: 2 beside a terminal (1) + 3 two away (1) + 5, 9 far (0.1 each).
  const Case cases[] = {{1, 2.2},  {2, 3.2}, {3, 4.1}, {5, 1.3},  {9, 0.4}, {19, 2.1},
                        {23, 0.2}, {28, 2},  {31, 0},  {11, 0.2}, {14, 0.2}};
  for (const Case& c : cases) EXPECT_NEAR(d.getEvaluation(*seat, r1, rated, 0, tile(c.id), true), c.ev, 1e-9) << c.id;
  // A tile that is not an entry counts every copy: a new 19 beside the pair of 19s.
  EXPECT_NEAR(d.getEvaluation(*seat, r1, rated, 0, tile(19), false), 4.1, 1e-9);
  // The void suit rates 0; no tile or an empty hand 0.
  EXPECT_EQ(d.getEvaluation(*seat, r1, rated, 1, tile(2), true), 0);
  EXPECT_EQ(d.getEvaluation(*seat, r1, rated, 0, std::nullopt, true), 0);
  EXPECT_EQ(d.getEvaluation(*seat, r1, AiHand{}, 0, tile(2), false), 0);
  // With the switch on, a tile the user wins on is worth 100.
  AiData careful(row(3, {0, 0, 0, 0, 100}, "\"notBeChowWin\":1"));
  careful.setBeChowCardIdList({31});
  EXPECT_EQ(careful.getEvaluation(*seat, r1, rated, 0, tile(31), true), 100);
  EXPECT_EQ(d.getHandCardEvaluation(*seat, r1, {}, 0, rated, true), std::nullopt);
  const auto all = d.getHandCardEvaluation(*seat, r1, h, 0, rated, true);
  ASSERT_TRUE(all);
  EXPECT_EQ(all->size, h.size());

  // The discard is the lowest: 31. With the switch on and the user waiting on 31, it is not.
  auto action = ask(*seat, kR1, row(3));
  ASSERT_TRUE(action);
  EXPECT_EQ(action->getFirstCardId(), 31);
  EXPECT_NE(careful.getDiscardCardData(*seat, r1, nullptr)->getId(), 31);
}

TEST_F(OldDecisionObjectTest, TheBaseHandRatingAddsTwoForTheGuiYangChicken) {
  auto seat = table<GuiYangSeatData>(
      {{kUser, 0, kUserHand},
       {kR1, 0, robot(hand({10, 12, 20, 21, 22, 23, 24, 25, 26, 27, 28, 28, 28, 29}) + ",\"draw\":29")},
       {kR2, 0, robot(kR2Hand)},
       {kR3, 0, robot(kR3Hand)}},
      drawAction(kR1, 29), 5);
  ASSERT_TRUE(seat);
  auto r1 = player(*seat, kR1);
  const AiHand rated = AiHand::of(*r1->getHandCardDataArr());
  // 10 beside 12 (two ranks: 1) and the chicken's 2.
  EXPECT_NEAR(AiData(row(3)).getEvaluation(*seat, r1, rated, 0, tile(10), true), 3, 1e-9);
  EXPECT_NEAR(AiData(row(3)).getEvaluation(*seat, r1, rated, 0, tile(12), true), 1, 1e-9);
}

TEST_F(OldDecisionObjectTest, AVoidSuitTileGoesFirst) {
  std::set<int> seen;
  for (std::uint32_t s = 1; s <= 20; ++s) {
    rng_.seed(s);
    auto seat = robotTurn(hand({1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 15, 28, 28, 33}), 33, ",\"lack\":2");
    ASSERT_TRUE(seat);
    auto action = ask(*seat, kR1, row(3));
    ASSERT_TRUE(action);
    EXPECT_EQ(action->getAction(), MjAction::kDiscard);
    seen.insert(action->getFirstCardId());
  }
  EXPECT_EQ(seen, (std::set<int>{11, 15}));
}

TEST_F(OldDecisionObjectTest, OfSeveralChowsTheOneWhoseTilesRateLowestIsMade) {
  // The user discards 3; robot 1 holds 1 2 4 5: 1-2-3 rates 13.3, 2-3-4 15.2, 3-4-5 15.3.
  auto seat = table({{kUser, 0, kUserHand},
                     {kR1, 0, robot(hand({1, 2, 4, 5, 19, 29, 28, 28, 31, 31, 33, 33, 34}))},
                     {kR2, 0, robot(kR2Hand)},
                     {kR3, 0, robot(kR3Hand)}},
                    discardAction(kUser, 3, {kR1}));
  ASSERT_TRUE(seat);
  auto r1 = player(*seat, kR1);
  ASSERT_TRUE(r1->getEnableChow());
  auto chow = AiData(row(3)).getChowPairData(*seat, r1, nullptr);
  ASSERT_TRUE(chow);
  EXPECT_EQ(chow->getCardId(), 2);
  auto action = ask(*seat, kR1, row(3));
  ASSERT_TRUE(action);
  EXPECT_EQ(action->getAction(), MjAction::kChow);
  EXPECT_EQ(action->getPairData()->getCardId(), 2);
  // Once ready, no chow.
  auto ready = table({{kUser, 0, kUserHand},
                      {kR1, 0, robot(hand({1, 2, 4, 5, 6, 11, 12, 13, 21, 22, 23, 28, 28}))},
                      {kR2, 0, robot(kR2Hand)},
                      {kR3, 0, robot(kR3Hand)}},
                     discardAction(kUser, 3, {kR1}));
  ASSERT_TRUE(ready);
  ASSERT_TRUE(player(*ready, kR1)->getIsXiaJiao());
  EXPECT_FALSE(AiData(row(3)).getChowPairData(*ready, player(*ready, kR1), nullptr));
}

TEST_F(OldDecisionObjectTest, TheDiscardToastNamesTheSeatAndTheLevel) {
  toastsOn_ = true;
  auto seat = robotTurn(hand({1, 2, 3, 5, 9, 11, 14, 17, 19, 19, 23, 28, 28, 31}), 23);
  ASSERT_TRUE(seat);
  ASSERT_TRUE(ask(*seat, kR1, row(3)));
  ASSERT_EQ(toasts_.size(), 1u);
  EXPECT_EQ(toasts_[0].text, "下家 普通 出牌");
}

// ---- doubling --------------------------------------------------------------------------------

class DoublingCards : public SeatPlayerCardsData {
 public:
  bool getEnableRequestDouble() const override { return true; }
};

class DoublingSeatData : public SeatData {
 public:
  int getPlayerCount() const override { return 2; }
  std::span<const int> getDirectionList() const override { return kDirections; }
  SeatPlayerCardsData::Ptr newPlayerCardsData(const Value& entry) const override {
    auto p = std::make_shared<DoublingCards>();
    if (!p->construct(entry)) return nullptr;
    return p;
  }

 private:
  static constexpr std::array<int, 2> kDirections = {kBottomIndex, kTopIndex};
};

class OldDoublingTest : public OldDecisionTest {
 protected:
  // Robot 1 draws 28 and wins: he waits on 28 alone. `seen28`: both other 28s lie in the
  // user's discards, so no unseen copy is left.
  std::shared_ptr<SeatData> doublingTable(bool seen28, std::int64_t roomMin = 0, int doubles = 0) {
    rooms_.clear();
    const std::string userEntry = kUserHand + (seen28 ? ",\"outList\":[{\"card\":28},{\"card\":28}]" : "");
    auto r = test::room(kGameSingleMode, 1, roomMin);
    auto seat = SeatData::createAs<DoublingSeatData>(
        test::seatTable(roomJson(r), kUser,
                        {{kUser, 0, userEntry, "\"gold\":100000000"},
                         {kR1, 0,
                          robot(hand({1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 28, 28}) +
                                ",\"draw\":28,\"maxDouble\":5,\"double\":" + std::to_string(doubles))}},
                        drawAction(kR1, 28)));
    EXPECT_TRUE(seat);
    return seat;
  }
  static KParamsData alwaysDoubles(int level) { return row(level, {0, 0, 0, 0, 100}, "\"maxPointDouble\":100000"); }
  static KParamsData neverDoubles(int level) {
    return row(level, {0, 0, 0, 0, 100}, "\"maxPointDouble\":-1,\"minPointWin\":-1,\"doublePro\":100");
  }
  MjAction answer(SeatData& seat, const KParamsData& r) {
    auto a = AiData::create(r)->getAiAction(&seat, kR1);
    EXPECT_TRUE(a);
    return a ? a->getAction() : MjAction::kUnkown;
  }
};

TEST_F(OldDoublingTest, ThePlayerDoublesByHisRowUnlessTheWinCannotWait) {
  auto seat = doublingTable(false);
  ASSERT_TRUE(seat);
  ASSERT_TRUE(player(*seat, kR1)->getEnableDouble());
  EXPECT_EQ(answer(*seat, alwaysDoubles(3)), MjAction::kDouble);
  EXPECT_EQ(answer(*seat, neverDoubles(3)), MjAction::kDrawWin);
  // No unseen winning copy left: win at once.
  auto last = doublingTable(true);
  EXPECT_EQ(answer(*last, alwaysDoubles(3)), MjAction::kDrawWin);
  // The opponent would fall below the room minimum: win at once.
  auto poor = doublingTable(false, 99999995);
  EXPECT_EQ(answer(*poor, alwaysDoubles(3)), MjAction::kDrawWin);
  // Without a K row the win is taken.
  auto a = AiData().getAiAction(seat.get(), kR1);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->getAction(), MjAction::kDrawWin);
}

// ---- the draw ----------------------------------------------------------------------------------

class OldDrawTest : public OldDecisionTest {
 protected:
  // Robots 2 and 3 are far from ready here.
  const std::string kR2Loose = hand({19, 20, 22, 24, 26, 29, 29, 30, 30, 32, 32, 34, 34});
  const std::string kR3Loose = hand({6, 7, 8, 10, 12, 15, 16, 17, 21, 25, 27, 31, 33});
  // The user discards 33; robot 1 draws next.
  std::shared_ptr<SeatData> drawTable(const std::string& r2Extra = "") {
    return table({{kUser, 0, kUserHand},
                  {kR1, 0, robot(hand({1, 2, 5, 5, 9, 11, 14, 19, 23, 28, 29, 31, 34}))},
                  {kR2, 0, robot(kR2Loose + r2Extra)},
                  {kR3, 0, robot(kR3Loose)}},
                 discardAction(kUser, 33, {kR1}));
  }
};

TEST_F(OldDrawTest, TheThreeTermsOfAWallTilesRating) {
  auto seat = drawTable();
  ASSERT_TRUE(seat);
  auto r1 = player(*seat, kR1);
  ASSERT_TRUE(r1->getEnableDraw());
  AiData d(row(3));
  struct Case {
    int id;
    double self;
  };
  // Robot 1: 1 2 5 5 9 | 11 14 | 19 23 | 28 29 31 34.
  const Case cases[] = {
      {3, 4},     // completes 1-2-3
      {5, 4},     // a pung with the two 5s
      {9, 2},     // a pair with the 9
      {4, 2},     // beside 5: a partial run
      {7, 2},     // two from 5 and 9
      {13, 2},    // two from 11
      {18, 0.4},  // two bamboo tiles held, none near
      {30, 0.8},  // four honours held
      {28, 2},
  };
  for (const Case& c : cases) EXPECT_NEAR(d.getCardEvaluationForSelf(*seat, r1, tile(c.id)), c.self, 1e-9) << c.id;

  // Robot 2: 19 20 22 24 26 | 29 29 30 30 32 32 34 34; robot 3: 6 7 8 | 10 12 15 16 17 | 21 25 27 | 31 33.
  auto r2 = player(*seat, kR2);
  auto r3 = player(*seat, kR3);
  EXPECT_NEAR(d.getCardEvaluationForOtherDraw(*seat, r2, tile(19)), 1, 1e-9);    // a pair
  EXPECT_NEAR(d.getCardEvaluationForOtherDraw(*seat, r2, tile(21)), 2, 1e-9);    // a run
  EXPECT_NEAR(d.getCardEvaluationForOtherDraw(*seat, r2, tile(29)), 2, 1e-9);    // a pung
  EXPECT_NEAR(d.getCardEvaluationForOtherDraw(*seat, r3, tile(23)), 0.5, 1e-9);  // beside 21 and 25
  EXPECT_NEAR(d.getCardEvaluationForOtherDraw(*seat, r2, tile(3)), 0, 1e-9);     // no characters
  EXPECT_NEAR(d.getCardEvaluationForOtherDraw(*seat, r3, tile(18)), 2, 1e-9);    // completes 16-17-18
  EXPECT_NEAR(d.getCardEvaluationForOtherDraw(*seat, r3, tile(2)), 0.3, 1e-9);   // three characters held
  EXPECT_NEAR(d.getCardEvaluationForOtherDraw(*seat, r3, tile(13)), 0.5, 1e-9);
  EXPECT_NEAR(d.getCardEvaluationForOtherChow(*seat, r2, tile(29), kR1), -4, 1e-9);
  // Robot 2's left neighbour is robot 1: a run counts against robot 1's draw; robot 3's is not.
  EXPECT_NEAR(d.getCardEvaluationForOtherChow(*seat, r2, tile(23), kR1), -2, 1e-9);
  EXPECT_NEAR(d.getCardEvaluationForOtherChow(*seat, r3, tile(26), kR1), 0, 1e-9);
  EXPECT_NEAR(d.getCardEvaluationForOtherChow(*seat, r3, tile(26), kR2), -2, 1e-9);
  // A pair or a partial run gives the claim term nothing.
  EXPECT_NEAR(d.getCardEvaluationForOtherChow(*seat, r2, tile(19), kR1), 0, 1e-9);
  EXPECT_NEAR(d.getCardEvaluationForOtherChow(*seat, r3, tile(23), kR1), 0, 1e-9);

  // The rating: self + the best other draw (at least 0) + every other claim. For 23: robot 1's
  // pair (2), robot 2's run (2) beats robot 3's partial run, and robot 2 may chow it (-2).
  EXPECT_NEAR(d.getCardEvaluation(*seat, r1, tile(23)), 2 + 2 - 2, 1e-9);
  // For 3: robot 1's run and robot 3's three characters (0.3); nobody may claim it.
  EXPECT_NEAR(d.getCardEvaluation(*seat, r1, tile(3)), 4.3, 1e-9);
}

TEST_F(OldDrawTest, TheGuiYangChickenChangesEveryTerm) {
  auto seat = table<GuiYangSeatData>({{kUser, 0, kUserHand},
                                      {kR1, 0, robot(hand({1, 2, 5, 5, 9, 11, 14, 19, 23, 28, 29, 31, 34}))},
                                      {kR2, 0, robot(kR2Hand)},
                                      {kR3, 0, robot(kR3Hand)}},
                                     discardAction(kUser, 33, {kR1}), 5);
  ASSERT_TRUE(seat);
  auto r1 = player(*seat, kR1);
  auto r2 = player(*seat, kR2);
  AiData d(row(3));
  // 10 beside 11: a partial run (2), +2 for the chicken while not ready.
  EXPECT_NEAR(d.getCardEvaluationForSelf(*seat, r1, tile(10)), 4, 1e-9);
  EXPECT_NEAR(d.getCardEvaluationForOtherDraw(*seat, r2, tile(10)), 1, 1e-9);
  EXPECT_NEAR(d.getCardEvaluationForOtherChow(*seat, r2, tile(10), kR1), -6, 1e-9);
}

TEST_F(OldDrawTest, TheDrawLevelPicksItsSliceOfTheRatedWall) {
  // Four tiles in the wall: 3 (robot 1's run), 6 (beside 5), 18 (far), 32.
  {
    auto seat = drawTable();
    ASSERT_TRUE(seat);
    trimWall(*seat, 0, {});
    EXPECT_FALSE(AiData(row(3)).getDrawCardData(*seat, player(*seat, kR1), nullptr)) << "an empty wall gives no tile";
  }
  for (const bool best : {true, false}) {
    auto seat = drawTable();
    ASSERT_TRUE(seat);
    leaveInWall(*seat, {{3, 1}, {6, 1}, {18, 1}, {32, 1}});
    auto r1 = player(*seat, kR1);
    AiData probe(row(3));
    std::vector<std::pair<double, int>> rated;
    for (int id : {3, 6, 18, 32}) rated.push_back({probe.getCardEvaluation(*seat, r1, tile(id)), id});
    std::sort(rated.begin(), rated.end());
    const int top = rated.back().second;
    const int bottom = rated.front().second;
    const auto r =
        row(3, best ? std::initializer_list<int>{100, 0, 0, 0, 0} : std::initializer_list<int>{0, 0, 0, 100, 0},
            "\"cardWeightList\":[25,25,25,25]");
    for (std::uint32_t s = 1; s <= 10; ++s) {
      rng_.seed(s);
      auto drawn = AiData(r).getDrawCardData(*seat, r1, &r);
      ASSERT_TRUE(drawn);
      EXPECT_EQ(drawn->getId(), best ? top : bottom);
    }
    EXPECT_TRUE(hallSliceLevels_.empty()) << "the row's own weights cut the list";
  }
}

TEST_F(OldDrawTest, ARowWithoutTileLevelWeightsDrawsByTheHallsWeights) {
  toastsOn_ = true;
  auto seat = drawTable();
  ASSERT_TRUE(seat);
  auto r1 = player(*seat, kR1);
  const auto r = row(3, {100, 0, 0, 0, 0});
  AiCardEvMap map;
  AiData probe(r);
  probe.getCardListEvaluation(*seat, r1, map);
  double topEv = -1000;
  map.rated.forEach([&](int id) { topEv = std::max(topEv, map.ev[static_cast<std::size_t>(id)]); });
  auto drawn = AiData(r).getDrawCardData(*seat, r1, &r);
  ASSERT_TRUE(drawn);
  EXPECT_EQ(hallSliceLevels_, std::vector<int>{1});
  EXPECT_DOUBLE_EQ(map.ev[static_cast<std::size_t>(drawn->getId())], topEv);
  ASSERT_EQ(toasts_.size(), 1u);
  EXPECT_EQ(toasts_[0].text, "下家 普通 摸[极好牌]");
  EXPECT_EQ(toasts_[0].seconds, 4);
}

TEST_F(OldDrawTest, RandomDrawsNeverTakeTheCopiesWithheldForAPreparedRobot) {
  // Robot 2 holds a prepared hand that still lacks a 23 and waits on 18 (reserved in the wall).
  const std::string prepared = ",\"dealCards\":[19,20,22,23,24,29,29,30,30,32,32,34,34],\"dealWinCards\":[18]";
  for (std::uint32_t s = 1; s <= 30; ++s) {
    auto seat = drawTable(prepared);
    ASSERT_TRUE(seat);
    seat->setRandomSeed(s);
    rng_.seed(s);
    auto r1 = player(*seat, kR1);
    leaveInWall(*seat, {{6, 2}, {18, 1}, {23, 1}});
    AiWallIdList allowed;
    AiData d(row(3));
    d.getEnableDrawCardIdList(*seat, r1, allowed);
    EXPECT_EQ(std::vector<int>(allowed.view().begin(), allowed.view().end()), (std::vector<int>{6, 6}));
    const auto r = row(3, {0, 0, 0, 0, 100});
    auto drawn = AiData(r).getDrawCardData(*seat, r1, &r);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->getId(), 6);
  }
}

TEST_F(OldDrawTest, GoodAndBadTileListsFilterTheRatings) {
  auto seat = drawTable();
  ASSERT_TRUE(seat);
  auto r1 = player(*seat, kR1);
  AiData d(row(3));
  AiCardEvMap map;
  d.getCardListEvaluation(*seat, r1, map);
  for (int id : d.getGoodCardIdList(*seat, r1)) EXPECT_GT(map.ev[static_cast<std::size_t>(id)], 2) << id;
  for (int id : d.getBadCardIdList(*seat, r1)) EXPECT_LE(map.ev[static_cast<std::size_t>(id)], -2) << id;
  EXPECT_FALSE(d.getGoodCardIdList(*seat, r1).empty());
  EXPECT_FALSE(d.getBadCardIdList(*seat, r1).empty());
  const std::vector<int> ids = {3, 5};
  const std::vector<AiCardEv> evs = {{3, 4.5}, {5, -2}};
  EXPECT_EQ(d.toPrintString(ids, evs), tile(3).getName() + "(4.5)，" + tile(5).getName() + "(-2)");
}

}  // namespace
}  // namespace mj::old_decision_object_test
