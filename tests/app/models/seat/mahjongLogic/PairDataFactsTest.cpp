// A meld's fact word and sort key are worked out when its kind or tiles are set and read by the
// frames without asking again: each bit must be the meld's own answer, for melds of every kind
// on every tile and past the tiles, for a meld changed after it was made, and for a meld never
// given anything (whose word is held as zero bytes).

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "app/models/seat/RulesTestSupport.h"
#include "app/models/seat/mahjongLogic/PairData.h"

namespace mj {
namespace {

using namespace meld_fact;

// The fact word from the meld's questions, the plain way.
std::uint32_t factsAsAsked(const PairData& p) {
  const int id = p.getCardId();
  const bool outside = p.containTerminal() || p.containHonor();
  std::uint32_t f = 0;
  f |= p.isGreen() ? kGreen : 0;
  f |= p.containTerminal() ? kTerminal : 0;
  f |= p.containHonor() ? kHonour : 0;
  f |= outside ? kOutside : kSimple;
  f |= p.isUpper() ? kUpper : 0;
  f |= p.isMiddle() ? kMiddle : 0;
  f |= p.isLower() ? kLower : 0;
  f |= p.isUpperFour() ? kUpperFour : 0;
  f |= p.isLowerFour() ? kLowerFour : 0;
  f |= p.isReversible() ? kReversible : 0;
  f |= p.containOrdinalNum(5) ? kFive : 0;
  f |= tile::typeOf(id) != CardIdConfig::kZiType ? kNotHonourType : 0;
  const int kind = tile::isOrdinal(id) ? tile::typeOf(id) : (tile::isWind(id) ? 4 : (tile::isDragon(id) ? 5 : 0));
  f |= 1u << (kKindShift + kind);
  f |= 1u << (kTypeShift + tile::typeOf(id));
  return f;
}

// Pairs first, then the tile's number, then the kind code.
std::tuple<bool, int, int> orderAsAsked(const PairData& p) {
  return {p.getAction() != MjPairType::kJiang, tile::numOf(p.getCardId()), toInt(p.getAction()) & 0xff};
}

void expectOwnAnswers(const PairData& p) {
  EXPECT_EQ(p.facts(), factsAsAsked(p)) << p.tostring();
  const auto [notPair, num, kind] = orderAsAsked(p);
  EXPECT_EQ(p.sortKey(), (notPair ? 1u << 12 : 0u) | static_cast<unsigned>(num) << 8 | static_cast<unsigned>(kind))
      << p.tostring();
}

TEST(PairDataFactsTest, EveryMeldsWordIsItsOwnAnswers) {
  int greens = 0, reversibles = 0;
  for (int id = -1; id <= kMaxTileId + 3; ++id) {
    std::vector<PairData> melds;
    for (MjPairType kind : {MjPairType::kPeng, MjPairType::kChowGang, MjPairType::kMingGang, MjPairType::kAnGang,
                            MjPairType::kAnKe, MjPairType::kJiang, MjPairType::kUnknown})
      melds.push_back(test::meld(kind, {id}));
    melds.push_back(test::meld(MjPairType::kShunzi, {id - 1, id, id + 1}));
    melds.push_back(test::meld(MjPairType::kChow, {id + 1, id - 1, id}));
    for (const PairData& p : melds) {
      expectOwnAnswers(p);
      greens += p.isGreen();
      reversibles += p.isReversible();
    }
  }
  expectOwnAnswers(test::meld(MjPairType::kKnittedStraight, {1, 4, 7, 11, 14, 17, 21, 24, 27}));
  expectOwnAnswers(test::meld(MjPairType::kChow, {1, 5, 9}));
  // The green and reversible bits are kept from the tiles: both must have come up.
  EXPECT_GT(greens, 0);
  EXPECT_GT(reversibles, 0);
}

TEST(PairDataFactsTest, TheWordFollowsTheMeldWhenItChanges) {
  // A pung of green 2 bamboo turned into the pair, then into a sequence around 8 dots, then
  // a knitted straight: each step must answer as a meld made that way.
  PairData p = test::peng(11);
  ASSERT_TRUE(p.isGreen());
  p.setAction(MjPairType::kJiang);
  expectOwnAnswers(p);
  EXPECT_EQ(p.sortKey() >> 12, 0u);
  const int run[3] = {7, 8, 9};
  p.setAction(MjPairType::kShunzi);
  p.setCards(run);
  expectOwnAnswers(p);
  EXPECT_FALSE(p.isGreen());
  EXPECT_NE(p.facts() & kTerminal, 0u);
  const int knitted[9] = {1, 4, 7, 11, 14, 17, 21, 24, 27};
  p.setAction(MjPairType::kKnittedStraight);
  p.setCards(knitted);
  expectOwnAnswers(p);
  EXPECT_EQ(p.facts(), test::meld(MjPairType::kKnittedStraight, {1, 4, 7, 11, 14, 17, 21, 24, 27}).facts());
}

TEST(PairDataFactsTest, AMeldGivenNothingAnswersAsOneWithNoTiles) {
  const PairData none;
  expectOwnAnswers(none);
  EXPECT_EQ(none.facts(), kOfNoTile);
  PairData emptied = test::peng(5);
  emptied.setAction(MjPairType::kUnknown);
  emptied.setCards({});
  EXPECT_EQ(emptied.facts(), none.facts());
  EXPECT_EQ(emptied.sortKey(), none.sortKey());
  EXPECT_EQ(emptied, none);
}

}  // namespace
}  // namespace mj
