// Tile classification, operation sets and the status codes of the engine.
#include <gtest/gtest.h>

#include <set>

#include "app/mahjong-zn/configs/game_status.h"
#include "app/mahjong-zn/utils/util_card.h"
#include "app/mahjong-zn/utils/util_operate.h"

namespace mj::zn {
namespace {

namespace OS = OPERATE_STATUS;

// Each table is checked through one generic lambda, so both follow the same rules. A single-bit
// value ANDed with itself minus one gives 0 (4 & 3 is 0), while a combined one does not (6 & 5 is
// 4). Zero would pass that test too, which is why the greater-than-zero check stands beside it.
TEST(ZnCodes, EachSetHasDistinctSingleBitsAndNamesEveryCode) {
  auto check = [](const auto& names) {
    // The set is rebuilt on every call, so codes must be unique within one table, but the two
    // tables may share values.
    std::set<StatusSet> seen;
    for (const auto& entry : names) {
      EXPECT_GT(entry.code, 0);
      EXPECT_EQ(entry.code & (entry.code - 1), 0) << entry.name;
      EXPECT_TRUE(seen.insert(entry.code).second) << entry.name;
      EXPECT_FALSE(entry.name.empty());
    }
  };
  check(OPERATE_STATUS_NAME);
  check(PAIR_STATUS_NAME);
}

// One row of expected answers for a tile id. An empty type means the id belongs to no type.
struct CardCase {
  int id;
  std::optional<int> type;
  int num;
  bool ordinal, honor, wind, dragon, terminal, green;
};

// For ids from 1 the expected number follows (id - 1) % 9 + 1, so 19 gives 18 % 9 + 1 = 1 and 35
// gives 8. Type changes every nine ids up to 27, but type 4 ends at 34: id 35 is already type 5
// although its number runs on from 7 to 8. The rows sit on these edges.
TEST(ZnUtilCard, ClassifiesTileIds) {
  const CardCase cases[] = {
      {0, std::nullopt, 9, false, false, false, false, false, false},
      {1, 1, 1, true, false, false, false, true, false},
      {5, 1, 5, true, false, false, false, false, false},
      {11, 2, 2, true, false, false, false, false, true},
      {14, 2, 5, true, false, false, false, false, false},
      {17, 2, 8, true, false, false, false, false, true},
      {19, 3, 1, true, false, false, false, true, false},
      {27, 3, 9, true, false, false, false, true, false},
      {28, 4, 1, false, true, true, false, false, false},
      {31, 4, 4, false, true, true, false, false, false},
      {33, 4, 6, false, true, false, true, false, true},
      {34, 4, 7, false, true, false, true, false, false},
      {35, 5, 8, false, false, false, false, false, false},
      {43, std::nullopt, 7, false, false, false, false, false, false},
  };
  for (const auto& c : cases) {
    // All rows share the same expectations, so the trace adds the tile id to a failure message.
    SCOPED_TRACE(c.id);
    EXPECT_EQ(util_card::getType(c.id), c.type);
    // Id 0 lies below the numbered range, so the 9 in its row is never compared.
    if (c.id >= 1) { EXPECT_EQ(util_card::getNum(c.id), c.num); }
    EXPECT_EQ(util_card::isOrdinalCard(c.id), c.ordinal);
    EXPECT_EQ(util_card::isHonorCard(c.id), c.honor);
    EXPECT_EQ(util_card::isWindCard(c.id), c.wind);
    EXPECT_EQ(util_card::isDragonCard(c.id), c.dragon);
    EXPECT_EQ(util_card::isTerminalCard(c.id), c.terminal);
    EXPECT_EQ(util_card::isGreenCard(c.id), c.green);
  }
}

// Positions count from 1, which leaves 0 free to mean not found. Removing 5 from {3, 5, 7, 5}
// reports position 2 and leaves the later 5 in place.
TEST(ZnUtilCard, RemovesTheFirstOccurrenceWithItsPosition) {
  std::vector<int> list = {3, 5, 7, 5};
  auto removed = util_card::removeCardFromCardList(&list, 5);
  EXPECT_EQ(removed.card, 5);
  EXPECT_EQ(removed.position, 2);
  EXPECT_EQ(list, (std::vector<int>{3, 7, 5}));
  removed = util_card::removeCardFromCardList(&list, 9);
  EXPECT_FALSE(removed.card);
  EXPECT_EQ(removed.position, 0);
  std::vector<int> empty;
  // An empty list and a null pointer both yield no card, just like a tile that is absent.
  EXPECT_FALSE(util_card::removeCardFromCardList(&empty, 1).card);
  EXPECT_FALSE(util_card::removeCardFromCardList(nullptr, 1).card);
}

// The hand is changed in place and carried from one step to the next, so the order of the calls
// matters. Only one of the two 2s goes, because the list names it once.
TEST(ZnUtilCard, RemovesAListFromAHandAllOrNothing) {
  std::vector<int> hand = {1, 2, 2, 3, 4};
  EXPECT_EQ(util_card::removeCardListFromHand(hand, std::vector<int>{2, 4}), (std::vector<int>{2, 4}));
  EXPECT_EQ(hand, (std::vector<int>{1, 2, 3}));
  // The hand holds one 3 but the list names two: nothing moves.
  EXPECT_TRUE(util_card::removeCardListFromHand(hand, std::vector<int>{3, 3}).empty());
  EXPECT_EQ(hand, (std::vector<int>{1, 2, 3}));
  // An empty request also returns an empty list, so an empty result alone does not tell a refused
  // removal from one with nothing to do.
  EXPECT_TRUE(util_card::removeCardListFromHand(hand, std::vector<int>{}).empty());
  std::vector<int> empty;
  EXPECT_TRUE(util_card::removeCardListFromHand(empty, std::vector<int>{1}).empty());
}

TEST(ZnUtilOperate, BuildsAndTestsSets) {
  EXPECT_EQ(util_operate::addOperate(0, 0), 0);
  const StatusSet once = util_operate::addOperate(0, OS::PENG);
  EXPECT_EQ(util_operate::addOperate(once, OS::PENG), once);
  const StatusSet both = util_operate::addOperate(once, OS::HU);
  EXPECT_TRUE(util_operate::containOperate(both, OS::PENG));
  // A query with several bits needs all of them present: PENG with PASS fails on this set because
  // PASS is missing.
  EXPECT_TRUE(util_operate::containOperate(both, OS::PENG | OS::HU));
  EXPECT_FALSE(util_operate::containOperate(both, OS::PENG | OS::PASS));
  // Zero is never contained, even in -1, which has every bit set. A bare (set & query) == query
  // comparison would answer true here.
  for (StatusSet set : {StatusSet{0}, both, StatusSet{-1}}) EXPECT_FALSE(util_operate::containOperate(set, 0));

  // The result pairs a success flag with the remaining set; removing an absent code leaves the set
  // as it was.
  auto [removed, rest] = util_operate::removeOperate(both, OS::PASS);
  EXPECT_FALSE(removed);
  EXPECT_EQ(rest, both);
  std::tie(removed, rest) = util_operate::removeOperate(both, OS::PENG);
  EXPECT_TRUE(removed);
  EXPECT_EQ(rest, OS::HU);

  const auto split = util_operate::getStatusSplit(both);
  // Comparing as sets keeps the test independent of the order in which the split returns the
  // codes.
  EXPECT_EQ(std::set<StatusSet>(split.begin(), split.end()), (std::set<StatusSet>{OS::PENG, OS::HU}));
  const std::string name = util_operate::getStatusName(both);
  EXPECT_NE(name.find('|'), std::string::npos);
  EXPECT_EQ(util_operate::getStatusName(0), "");
}

TEST(ZnUtilOperate, EveryNamedTestFindsItsCodeOnly) {
  struct TestCase {
    util_operate::Test test;
    StatusSet code;
  };
  const TestCase cases[] = {
      {util_operate::isDiscard, OS::POP_CARD},
      {util_operate::isLeftChi, OS::LEFT_CHI},
      {util_operate::isMiddleChi, OS::MIDDLE_CHI},
      {util_operate::isRightChi, OS::RIGHT_CHI},
      {util_operate::isPeng, OS::PENG},
      {util_operate::isZhiGang, OS::ZHI_GANG},
      {util_operate::isWanGang, OS::WAN_GANG},
      {util_operate::isAnGang, OS::AN_GANG},
      {util_operate::isHu, OS::HU},
      {util_operate::isZiMo, OS::ZI_MO},
      {util_operate::isTing, OS::TING},
      {util_operate::isCrazyBird, OS::CRAZY_BIRD},
      {util_operate::isPass, OS::PASS},
      {util_operate::isDeal, OS::DEAL},
      {util_operate::isDraw, OS::DRAW},
      {util_operate::isBuHua, OS::BU_HUA},
      {util_operate::isDouble, OS::DOUBLE},
      {util_operate::isLack, OS::LACK},
      {util_operate::isGiveUpWinGang, OS::GIVEUP_WIN_GANG},
  };
  for (const auto& c : cases) {
    // Each predicate runs against the whole name table and must accept its own code alone. A code
    // added to that table is thus tried on every predicate listed here, but its own predicate
    // still needs a row.
    for (const auto& other : OPERATE_STATUS_NAME) { EXPECT_EQ(c.test(other.code), other.code == c.code) << other.name; }
  }
  // These predicates cover a group of codes, so they cannot join the one-to-one table above. An
  // extra PASS bit does not hide the gang.
  EXPECT_TRUE(util_operate::isChi(OS::RIGHT_CHI));
  EXPECT_FALSE(util_operate::isChi(OS::PENG));
  EXPECT_TRUE(util_operate::isGang(OS::WAN_GANG | OS::PASS));
  EXPECT_TRUE(util_operate::isWin(OS::ZI_MO));
  EXPECT_FALSE(util_operate::isWin(OS::TING));
}

// For the tile 5, the chi name tells where it sits in the run: left gives 5-6-7, middle 4-5-6 and
// right 3-4-5. The shown tiles of a chi or peng leave out the 5 being claimed, while the full list
// puts it first. Adding HU to WAN_GANG cuts the full list from four tiles to three.
TEST(ZnUtilOperate, TilesOfAnOperation) {
  struct Case {
    StatusSet set;
    ZnCards show;
    ZnCards all;
  };
  // Every tile in the rows is worked out from this value, so changing it means rewriting them.
  const int c = 5;
  const Case cases[] = {
      {OS::POP_CARD, {5}, {5}},
      {OS::LEFT_CHI, {6, 7}, {5, 6, 7}},
      {OS::MIDDLE_CHI, {4, 6}, {5, 4, 6}},
      {OS::RIGHT_CHI, {3, 4}, {5, 3, 4}},
      {OS::PENG, {5, 5}, {5, 5, 5}},
      {OS::ZHI_GANG, {5, 5, 5}, {5, 5, 5, 5}},
      {OS::WAN_GANG, {5}, {5, 5, 5, 5}},
      {OS::WAN_GANG | OS::HU, {5}, {5, 5, 5}},
      {OS::AN_GANG, {5, 5, 5, 5}, {5, 5, 5, 5}},
      {OS::HU, {}, {5}},
      {OS::ZI_MO, {5}, {5}},
      {OS::PASS, {}, {}},
      {0, {}, {}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(util_operate::getStatusName(k.set));
    EXPECT_EQ(util_operate::getOperateShowCards(k.set, c), k.show);
    EXPECT_EQ(util_operate::getOperateCards(k.set, c), k.all);
  }
}

// The strongest code in a set decides its priority, so PENG with PASS ranks 3, not 1. An empty set
// ranks 2, level with a chi and above a plain PASS.
TEST(ZnUtilOperate, PriorityAndMeldForming) {
  EXPECT_EQ(util_operate::getOperatePriority(OS::HU | OS::PENG), 5);
  EXPECT_EQ(util_operate::getOperatePriority(OS::AN_GANG | OS::PENG), 4);
  EXPECT_EQ(util_operate::getOperatePriority(OS::PENG | OS::PASS), 3);
  EXPECT_EQ(util_operate::getOperatePriority(OS::PASS), 1);
  EXPECT_EQ(util_operate::getOperatePriority(0), 2);
  EXPECT_EQ(util_operate::getOperatePriority(OS::LEFT_CHI), 2);
  for (StatusSet s : {OS::MIDDLE_CHI, OS::PENG, OS::ZHI_GANG, OS::HU, OS::ZI_MO})
    EXPECT_TRUE(util_operate::isBePairOperate(s));
  for (StatusSet s : {OS::POP_CARD, OS::TING, OS::PASS, OS::DRAW, OS::DOUBLE})
    EXPECT_FALSE(util_operate::isBePairOperate(s));
}

}  // namespace
}  // namespace mj::zn
