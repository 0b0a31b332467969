// Meld records: their making from table melds, their tiles and their shape questions.
#include <gtest/gtest.h>

#include "app/mahjong-zn/ZnRoot.h"
#include "app/mahjong-zn/utils/util_pair.h"
#include "app/models/seat/mahjongLogic/PairData.h"

namespace mj::zn {
namespace {

namespace PS = PAIR_STATUS;

// createChow takes the middle tile of the run first and the claimed tile second, so the three
// chows differ only in the second argument. The record keeps the claimed tile as its card and
// tells the position by the status.
TEST(ZnUtilPair, RecordsOfTableMelds) {
  struct Case {
    std::optional<PairData> meld;
    StatusSet status;
    int card;
  };
  const Case cases[] = {
      {PairData::createChow(4, 3), PS::LEFT_CHI, 3},    // 3-4-5 claimed on the 3
      {PairData::createChow(4, 4), PS::MIDDLE_CHI, 4},  // ... on the 4
      {PairData::createChow(4, 5), PS::RIGHT_CHI, 5},   // ... on the 5
      {PairData::createPeng(30), PS::PENG, 30},         {PairData::createChowGang(12), PS::ZHI_GANG, 12},
      {PairData::createMingGang(22), PS::WAN_GANG, 22}, {PairData::createAnGang(9), PS::AN_GANG, 9},
  };
  for (const auto& c : cases) {
    // The PairData makers return an optional. The assertion has to come before the dereference
    // below, and a failure here ends the whole test, not just this case.
    ASSERT_TRUE(c.meld);
    const PairRecord r = util_pair::createWithPairData(*c.meld);
    EXPECT_EQ(r.status, c.status) << c.meld->tostring();
    EXPECT_EQ(r.card, c.card) << c.meld->tostring();
    // A record made from a table meld names no target player, so code that needs targetUid must
    // set it separately.
    EXPECT_FALSE(r.targetUid);
  }
  // Both chows of 3-4-5 hold the same three tiles; the left one lays 4 and 5 from the hand.
  const PairRecord left = util_pair::createWithPairData(*PairData::createChow(4, 3));
  const PairRecord right = util_pair::createWithPairData(*PairData::createChow(4, 5));
  // The tiles come back in ascending order wherever the claimed one sits, so the two chows compare
  // equal here and differ only in the hand tiles checked below.
  EXPECT_EQ(util_pair::getAllCard(left), (ZnCards{3, 4, 5}));
  EXPECT_EQ(util_pair::getAllCard(right), (ZnCards{3, 4, 5}));
  EXPECT_EQ(util_pair::getAllSelfCard(left), (ZnCards{4, 5}));
  EXPECT_EQ(util_pair::getAllSelfCard(right), (ZnCards{3, 4}));
}

TEST(ZnUtilPair, TilesOfEachKind) {
  // `self` is what the player supplied to the meld over its whole life, `removed` is what leaves
  // the hand when this meld is made. They differ only for the added kong: of four 7s he supplied
  // three, but two went with the earlier pung, so only one is removed now. The chow makers take
  // the claimed tile (left 3, middle 4 and right 5 all have middle 4), while createShunZi takes
  // the middle tile itself. The last three kinds give no hand tiles at all.
  struct Case {
    PairRecord record;
    ZnCards all, self, removed;
    int middle;
  };
  const Case cases[] = {
      {util_pair::createChowLeft(3), {3, 4, 5}, {4, 5}, {4, 5}, 4},
      {util_pair::createChowMiddle(4), {3, 4, 5}, {3, 5}, {3, 5}, 4},
      {util_pair::createChowRight(5), {3, 4, 5}, {3, 4}, {3, 4}, 4},
      {util_pair::createPeng(7), {7, 7, 7}, {7, 7}, {7, 7}, 7},
      {util_pair::createZhiGang(7), {7, 7, 7, 7}, {7, 7, 7}, {7, 7, 7}, 7},
      {util_pair::createWanGang(7), {7, 7, 7, 7}, {7, 7, 7}, {7}, 7},
      {util_pair::createAnGang(7), {7, 7, 7, 7}, {7, 7, 7, 7}, {7, 7, 7, 7}, 7},
      {util_pair::createShunZi(8), {7, 8, 9}, {}, {}, 8},
      {util_pair::createAnKeZi(28), {28, 28, 28}, {}, {}, 28},
      {util_pair::createJiang(2), {2, 2}, {}, {}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(util_pair::getStatusName(c.record));
    EXPECT_EQ(util_pair::getAllCard(c.record), c.all);
    EXPECT_EQ(util_pair::getAllSelfCard(c.record), c.self);
    EXPECT_EQ(util_pair::getAllNeedRemoveCard(c.record), c.removed);
    EXPECT_EQ(util_pair::getMiddleCard(c.record), c.middle);
  }
  // A kong whose fourth tile was won on holds three.
  PairRecord robbed = util_pair::createWanGang(7);
  // addStatus adds to the set and does not replace it: the record is still an added kong, yet its
  // tile list drops from four to three.
  util_pair::addStatus(robbed, PS::HU);
  EXPECT_EQ(util_pair::getAllCard(robbed), (ZnCards{7, 7, 7}));
  EXPECT_TRUE(util_pair::isWanGang(robbed));
}

TEST(ZnUtilPair, KindTests) {
  const PairRecord chow = util_pair::createChowMiddle(13);
  const PairRecord peng = util_pair::createPeng(13);
  const PairRecord zhi = util_pair::createZhiGang(13);
  const PairRecord an = util_pair::createAnGang(13);
  const PairRecord ke = util_pair::createAnKeZi(13);
  const PairRecord shun = util_pair::createShunZi(13);
  // isShang covers the chow, the pung and the kong made directly from a discard. The added kong is
  // left out, although it grows from a claimed pung.
  EXPECT_TRUE(util_pair::isShang(chow) && util_pair::isShang(peng) && util_pair::isShang(zhi));
  EXPECT_FALSE(util_pair::isShang(an) || util_pair::isShang(ke) || util_pair::isShang(util_pair::createWanGang(13)));
  EXPECT_TRUE(util_pair::isShun(chow) && util_pair::isShun(shun));
  EXPECT_FALSE(util_pair::isShun(peng));
  // Kongs count as triplets too, so isKe and isAnKe cannot be used to tell three tiles from four;
  // isGang does that.
  EXPECT_TRUE(util_pair::isKe(ke) && util_pair::isKe(peng) && util_pair::isKe(an));
  EXPECT_FALSE(util_pair::isKe(chow));
  EXPECT_TRUE(util_pair::isAnKe(ke) && util_pair::isAnKe(an));
  EXPECT_FALSE(util_pair::isAnKe(peng) || util_pair::isAnKe(zhi));
  EXPECT_TRUE(util_pair::isGang(zhi) && util_pair::isGang(an));
  EXPECT_FALSE(util_pair::isGang(peng));
  EXPECT_TRUE(util_pair::isChi(chow));
}

TEST(ZnUtilPair, ShapeQuestions) {
  // Every tile of the meld must lie in the range: 1-4 for lowerFour, 6-9 for upperFour, then 1-3,
  // 4-6 and 7-9. For `terminal` a single 1 or 9 is enough. Ranks are counted within the suit, so
  // id 14 is bamboo 5 and its pung is a middle one. Characters 2-3-4 fit lowerFour but are not
  // green; bamboo 2-3-4 is both.
  struct Case {
    PairRecord r;
    bool lowerFour, upperFour, lower, middle, upper, terminal, green;
  };
  const Case cases[] = {
      {util_pair::createChowLeft(7), false, true, false, false, true, true, false},      // 7-8-9
      {util_pair::createChowMiddle(7), false, true, false, false, false, false, false},  // 6-7-8
      {util_pair::createChowRight(7), false, false, false, false, false, false, false},  // 5-6-7
      {util_pair::createChowLeft(1), true, false, true, false, false, true, false},      // 1-2-3
      {util_pair::createChowLeft(2), true, false, false, false, false, false, false},    // 2-3-4
      {util_pair::createChowRight(6), false, false, false, true, false, false, false},   // 4-5-6
      {util_pair::createShunZi(5), false, false, false, true, false, false, false},      // 4-5-6
      {util_pair::createPeng(9), false, true, false, false, true, true, false},
      {util_pair::createPeng(33), false, false, false, false, false, false, true},
      {util_pair::createChowMiddle(12), true, false, false, false, false, false, true},    // bamboo 2-3-4
      {util_pair::createChowMiddle(13), false, false, false, false, false, false, false},  // bamboo 3-4-5
      {util_pair::createChowRight(13), true, false, false, false, false, false, true},
      {util_pair::createChowLeft(11), true, false, false, false, false, false, true},
      {util_pair::createPeng(14), false, false, false, true, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.r.card) + " " + util_pair::getStatusName(c.r));
    EXPECT_EQ(util_pair::isLowerFour(c.r), c.lowerFour);
    EXPECT_EQ(util_pair::isUpperFour(c.r), c.upperFour);
    EXPECT_EQ(util_pair::isLower(c.r), c.lower);
    EXPECT_EQ(util_pair::isMiddle(c.r), c.middle);
    EXPECT_EQ(util_pair::isUpper(c.r), c.upper);
    EXPECT_EQ(util_pair::containTerminal(c.r), c.terminal);
    EXPECT_EQ(util_pair::isGreen(c.r), c.green);
  }
  const PairRecord dragon = util_pair::createPeng(32);
  // Honours have no rank. Starting at 0 makes sure that a missing rank is not reported as a match
  // for 0.
  for (int n = 0; n <= 9; ++n) EXPECT_FALSE(util_pair::containOrdinalNum(dragon, n));
  const PairRecord run = util_pair::createChowRight(16);  // bamboo 5-6-7
  EXPECT_TRUE(util_pair::containCard(run, 14) && util_pair::containCard(run, 16));
  EXPECT_FALSE(util_pair::containCard(run, 17));
  // containCard compares tile ids and containOrdinalNum compares ranks: id 16 is bamboo 7, since
  // bamboo ids are the rank plus 9.
  EXPECT_TRUE(util_pair::containOrdinalNum(run, 5) && util_pair::containOrdinalNum(run, 7));
  EXPECT_FALSE(util_pair::containOrdinalNum(run, 8));
  // This checks that there is no answer for the run, which is different from an answer that is
  // false.
  EXPECT_FALSE(util_pair::isReversible(run).has_value());
}

TEST(ZnUtilPair, StatusEditsAndDebugNames) {
  PairRecord r = util_pair::create(5, PS::PENG, 42);
  EXPECT_EQ(r.targetUid, 42);
  // The name has to follow each status edit, so it is compared again after the removal below.
  EXPECT_EQ(r.name, util_pair::getStatusName(r));
  EXPECT_FALSE(r.name.empty());
  // Adding a status that is already there changes nothing and returns the same set.
  EXPECT_EQ(util_pair::addStatus(r, PS::PENG), PS::PENG);
  // The pair holds whether something was removed and the status that remains; an absent status
  // gives false and leaves the record as it was.
  auto [removed, status] = util_pair::removeStatus(r, PS::AN_GANG);
  EXPECT_FALSE(removed);
  EXPECT_EQ(status, PS::PENG);
  util_pair::addStatus(r, PS::HU);
  EXPECT_NE(r.name.find('|'), std::string::npos);
  std::tie(removed, status) = util_pair::removeStatus(r, PS::HU);
  EXPECT_TRUE(removed);
  EXPECT_EQ(r.name, util_pair::getStatusName(r));
  // Zero must be refused explicitly: a plain mask test, (status & 0) == 0, would be true for every
  // record.
  EXPECT_FALSE(util_pair::containStatus(r, 0));

  // What a release build does: no names at all.
  setZnDebugForTests(false);
  const PairRecord quiet = util_pair::create(5, PS::PENG);
  // The switch is shared by the whole test program, so it goes back on before anything is checked;
  // other tests here expect names. toValue therefore runs with names on and still leaves the key
  // out for this record.
  setZnDebugForTests(true);
  EXPECT_TRUE(quiet.name.empty());
  EXPECT_FALSE(quiet.toValue().has("name"));
}

TEST(ZnUtilPair, RemovesTheMeldsTilesFromAList) {
  std::vector<int> hand = {3, 4, 5, 5, 7};
  auto removed = util_pair::removeAllNeedRemoveCardFromCardList(util_pair::createPeng(5), &hand);
  ASSERT_TRUE(removed);
  EXPECT_EQ(*removed, (std::vector<int>{5, 5}));
  EXPECT_EQ(hand, (std::vector<int>{3, 4, 7}));
  // The pung needs two 7s and the hand has one. Nothing is taken, not even the single 7, and the
  // result is an empty list.
  removed = util_pair::removeAllNeedRemoveCardFromCardList(util_pair::createPeng(7), &hand);
  ASSERT_TRUE(removed);
  EXPECT_TRUE(removed->empty());
  EXPECT_EQ(hand, (std::vector<int>{3, 4, 7}));
  std::vector<int> empty;
  // An empty hand gives no value at all, unlike the empty list above, so callers must test the
  // optional before reading it.
  EXPECT_FALSE(util_pair::removeAllNeedRemoveCardFromCardList(util_pair::createPeng(7), &empty));
  // A pair is never made from the hand: nothing to remove, and an error line.
  EXPECT_TRUE(util_pair::getAllSelfCard(util_pair::createJiang(3)).empty());
}

}  // namespace
}  // namespace mj::zn
