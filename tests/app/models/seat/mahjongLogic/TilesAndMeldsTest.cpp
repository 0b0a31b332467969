/*
 * Holds single tiles and melds to answers written out by hand. Tile ids run from 1 to 42: nine
 * each of characters, bamboo and dots, then winds, dragons and flowers, so many cases probe the
 * ids where one group ends and the next begins. Tiles and melds are built through factories that
 * return nothing for bad input, and the tests check those refusals beside the good results. The
 * meld tests then follow a meld's tiles into the hand they are taken from and through the table
 * form and back.
 */
#include <gtest/gtest.h>

#include "app/models/seat/RulesTestSupport.h"
#include "app/models/seat/mahjongLogic/CardData.h"
#include "app/models/seat/mahjongLogic/PairData.h"

namespace mj {
namespace {

using namespace test;

// Ids outside 1-42 give no tile. Bamboo starts at 10, so id 14 is its number 5, and 28 is number 1
// of type 4, the winds.
TEST(CardDataTest, CreateFromIdFillsTheCatalogueRow) {
  EXPECT_FALSE(CardData::create(0));
  EXPECT_FALSE(CardData::create(-3));
  EXPECT_FALSE(CardData::create(43));
  const auto east = CardData::create(28);
  ASSERT_TRUE(east);
  EXPECT_EQ(east->getType(), 4);
  EXPECT_EQ(east->getNum(), 1);
  EXPECT_EQ(east->getName(), "东");
  EXPECT_EQ(east->getIcon(), "dong");
  EXPECT_EQ(east->toTable(), Value(28));
  EXPECT_EQ(CardData::create(14)->tostring(), "5索");
  EXPECT_EQ(CardData::create(42)->getName(), "菊");
}

// Walks the whole catalogue, so a predicate that says yes to one tile too many fails as well.
// Flowers, 35-42, must answer no to all six questions.
TEST(CardDataTest, TilePredicatesFollowTheFixedSets) {
  for (int id = 1; id <= 42; ++id) {
    const CardData c = *CardData::create(id);
    const bool terminal = id == 1 || id == 9 || id == 10 || id == 18 || id == 19 || id == 27;
    EXPECT_EQ(c.isTerminalCard(), terminal) << id;
    EXPECT_EQ(c.isOrdinalCard(), id <= 27) << id;
    EXPECT_EQ(c.isHonorCard(), id >= 28 && id <= 34) << id;
    EXPECT_EQ(c.isWindCard(), id >= 28 && id <= 31) << id;
    EXPECT_EQ(c.isDragonCard(), id >= 32 && id <= 34) << id;
    const bool green = id == 11 || id == 12 || id == 13 || id == 15 || id == 17 || id == 33;
    EXPECT_EQ(c.isGreen(), green) << id;
  }
}

// Positions count from 1, which leaves 0 free to mean that the tile was not found. Of two equal
// tiles the first one goes.
TEST(CardDataTest, RemovalIsAllOrNothing) {
  std::vector<CardData> hand = {*CardData::create(5), *CardData::create(7), *CardData::create(5)};
  auto removed = CardData::create(5)->removeFromArr(hand);
  ASSERT_TRUE(removed.card);
  EXPECT_EQ(removed.position, 1u);
  EXPECT_EQ(hand.size(), 2u);
  EXPECT_EQ(CardData::create(9)->removeFromArr(hand).position, 0u);

  // Three 2s are asked of a list holding two: nothing may be taken, not even the two that match.
  // The size check after the refusal catches a partial removal.
  std::vector<CardData> list = {*CardData::create(1), *CardData::create(2), *CardData::create(2)};
  const std::vector<CardData> twoTwos = {*CardData::create(2), *CardData::create(2)};
  const std::vector<CardData> threeTwos = {*CardData::create(2), *CardData::create(2), *CardData::create(2)};
  EXPECT_TRUE(CardData::removeCardDataArrFromArr(list, threeTwos).empty());
  EXPECT_EQ(list.size(), 3u);
  EXPECT_EQ(CardData::removeCardDataArrFromArr(list, twoTwos).size(), 2u);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].getId(), 1);
}

TEST(CardDataTest, SortAndRemoveDuplicateKeepsFirstOfEachId) {
  std::vector<CardData> tiles;
  for (int id : {9, 3, 9, 1, 3}) tiles.push_back(*CardData::create(id));
  // Marks the first 3 only. The later 3 is unmarked, so finding status 4 in the result proves
  // which copy was kept.
  tiles[1].setDiscardStatus(4);
  const auto out = sortAndRemoveDuplicate(tiles);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].getId(), 1);
  EXPECT_EQ(out[1].getId(), 3);
  EXPECT_EQ(out[1].getDiscardStatus(), 4);
  EXPECT_EQ(out[2].getId(), 9);
}

TEST(CardDataTest, TileCountsFromTableRefuseBadLists) {
  const auto ok = tileCountsFromTable(*Value::parseJson("[5,5,28,5,5]"));
  ASSERT_TRUE(ok);
  EXPECT_EQ((*ok)[5], 4);
  EXPECT_EQ((*ok)[28], 1);
  // Refused in turn: a fifth copy of a tile, ids on either side of 1-42, text, a fraction, and two
  // values that are not lists.
  for (const char* bad : {"[5,5,5,5,5]", "[0]", "[43]", "[\"5\"]", "[1.5]", "{}", "7"})
    EXPECT_FALSE(tileCountsFromTable(*Value::parseJson(bad))) << bad;
  EXPECT_FALSE(CardData::fromTable(Value("3")));
  EXPECT_EQ(CardData::fromTable(Value(3))->getId(), 3);
}

// The first argument is the middle tile. Honours form no run, and 10 is the 1 of bamboo, whose
// lower neighbour 9 belongs to characters.
TEST(PairDataTest, CreateChowOrdersByTheClaimedTile) {
  EXPECT_FALSE(PairData::createChow(28, 28));
  EXPECT_FALSE(PairData::createChow(10, 10));
  EXPECT_FALSE(PairData::createChow(0));
  struct Case {
    int centre, claimed;
    std::vector<int> cards;
  };
  // The claimed tile is stored first and the other two follow in ascending order. A claimed id of
  // 0, or one outside the run such as 9, leaves plain ascending order.
  for (const Case& c : {Case{5, 4, {4, 5, 6}}, Case{5, 5, {5, 4, 6}}, Case{5, 6, {6, 4, 5}}, Case{5, 0, {4, 5, 6}},
                        Case{5, 9, {4, 5, 6}}}) {
    const auto p = PairData::createChow(c.centre, c.claimed);
    ASSERT_TRUE(p);
    EXPECT_EQ(std::vector<int>(p->getCards().begin(), p->getCards().end()), c.cards) << c.claimed;
    EXPECT_EQ(p->getCardId(), 5);
  }
  // Stored as 6, 4, 5: the player's own tiles are those after the claimed 6, while the full list
  // comes back sorted.
  const auto p = *PairData::createChow(5, 6);
  const auto own = p.getAllSelfCardData();
  EXPECT_EQ(std::vector<int>(own.view().begin(), own.view().end()), (std::vector<int>{4, 5}));
  const auto all = p.getAllCardData();
  EXPECT_EQ(std::vector<int>(all.view().begin(), all.view().end()), (std::vector<int>{4, 5, 6}));
}

// Three different counts: tiles in the meld, tiles not claimed from another player, and tiles that
// leave the hand when it is made. They part furthest for mingGang, with 4, 3 and 1.
TEST(PairDataTest, TilesTakenFromTheHandByKind) {
  struct Case {
    PairData meld;
    int all, own, removed;
  };
  for (const Case& c :
       {Case{peng(7), 3, 2, 2}, Case{chowGang(7), 4, 3, 3}, Case{mingGang(7), 4, 3, 1}, Case{anGang(7), 4, 4, 4},
        Case{anKe(7), 3, 3, 3}, Case{jiang(7), 2, 2, 2}, Case{shunzi(7), 3, 3, 3}, Case{chow(6, 7, 8), 3, 2, 2}}) {
    EXPECT_EQ(c.meld.getAllCardData().size, c.all) << c.meld.tostring();
    EXPECT_EQ(c.meld.getAllSelfCardData().size, c.own) << c.meld.tostring();
    EXPECT_EQ(c.meld.getAllNeedRemoveCardData().size, c.removed) << c.meld.tostring();
  }
  // A kind outside the known ones yields no tiles and a fallback name instead of failing.
  EXPECT_EQ(meld(static_cast<MjPairType>(55), {3}).getAllCardData().size, 0);
  EXPECT_EQ(meld(static_cast<MjPairType>(55), {3}).getName(), "未知组合");
}

// A meld answers yes only if all its tiles are in the range: 1-4 for lower four, 6-9 for upper
// four, then 1-3, 4-6 and 7-9. So 2-3-4 is in the lower four but neither lower nor middle, and a 5
// is in neither four.
TEST(PairDataTest, NumberQuestionsByKind) {
  struct Case {
    PairData meld;
    bool lowerFour, upperFour, lower, middle, upper;
  };
  for (const Case& c : {
           Case{anKe(5), false, false, false, true, false},    // pung of 5 characters
           Case{peng(23), false, false, false, true, false},   // pung of 5 dots
           Case{shunzi(5), false, false, false, true, false},  // 4-5-6
           Case{shunzi(3), true, false, false, false, false},  // 2-3-4
           Case{shunzi(2), true, false, true, false, false},   // 1-2-3
           Case{shunzi(8), false, true, false, false, true},   // 7-8-9
           Case{shunzi(7), false, true, false, false, false},  // 6-7-8
           Case{jiang(4), true, false, false, true, false}, Case{anKe(6), false, true, false, true, false},
           Case{anKe(3), true, false, true, false, false}, Case{anKe(7), false, true, false, false, true},
           Case{anKe(28), false, false, false, false, false},  // honours answer no
       }) {
    EXPECT_EQ(c.meld.isLowerFour(), c.lowerFour) << c.meld.tostring();
    EXPECT_EQ(c.meld.isUpperFour(), c.upperFour) << c.meld.tostring();
    EXPECT_EQ(c.meld.isLower(), c.lower) << c.meld.tostring();
    EXPECT_EQ(c.meld.isMiddle(), c.middle) << c.meld.tostring();
    EXPECT_EQ(c.meld.isUpper(), c.upper) << c.meld.tostring();
  }
}

TEST(PairDataTest, TileSetQuestions) {
  EXPECT_TRUE(shunzi(21).isReversible());   // dots 2-3-4
  EXPECT_FALSE(shunzi(13).isReversible());  // bamboo 3-4-5: bamboo 3 is not
  EXPECT_TRUE(anKe(34).isReversible());
  EXPECT_TRUE(shunzi(12).isGreen());   // bamboo 2-3-4
  EXPECT_FALSE(shunzi(13).isGreen());  // bamboo 3-4-5
  EXPECT_TRUE(peng(33).isGreen());
  EXPECT_TRUE(shunzi(2).containTerminal());
  EXPECT_FALSE(shunzi(3).containTerminal());
  EXPECT_TRUE(peng(30).containHonor());
  // Tile 30 is the third wind, but only suited tiles count as having an ordinal number.
  EXPECT_FALSE(peng(30).containOrdinalNum(3));
  EXPECT_TRUE(shunzi(23).containOrdinalNum(4));
  // 1-4-7 of characters, 2-5-8 of bamboo and 3-6-9 of dots. Although it holds 1 and 27, both
  // terminals, this meld answers no to the terminal question, and its card id is 0 since no single
  // tile stands for it.
  const int nine[9] = {1, 4, 7, 11, 14, 17, 21, 24, 27};
  const auto knitted = *PairData::createKnittedStraight(nine);
  EXPECT_EQ(knitted.getCardId(), 0);
  EXPECT_FALSE(knitted.containTerminal());
  EXPECT_FALSE(knitted.isReversible());
  EXPECT_FALSE(PairData::createKnittedStraight(std::span<const int>(nine, 8)));
}

// The claimed tile comes from elsewhere, so a pung needs two from the hand. With one there, the
// hand must stay as it was.
TEST(PairDataTest, RemovingAMeldFromAHandTakesItsTilesOrNothing) {
  std::vector<CardData> hand = {*CardData::create(23)};
  const auto pengOfFiveDots = *PairData::createPeng(23);
  std::vector<CardData> need;
  const PairTiles taken = pengOfFiveDots.getAllNeedRemoveCardData();
  for (auto id : taken.view()) need.push_back(*CardData::create(id));
  EXPECT_TRUE(CardData::removeCardDataArrFromArr(hand, need).empty());
  EXPECT_EQ(hand.size(), 1u);
}

TEST(PairDataTest, TableFormRoundTripsAndRefusesBadMelds) {
  const PairData p(MjPairType::kChow, std::vector<int>{6, 4, 5}, 17, 23);
  const auto back = PairData::fromTable(p.toTable());
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, p);
  // The runs fail for a gap (4, 5, 7) and for crossing from characters into bamboo (8, 9, 10). The
  // others fail for a second card where one is expected, ids outside 1-42, an unknown kind, a kind
  // given as text, and missing cards.
  for (const char* bad :
       {R"({"action":6,"cards":[4,5,7]})", R"({"action":6,"cards":[8,9,10]})", R"({"action":7,"cards":[3,3]})",
        R"({"action":7,"cards":[0]})", R"({"action":55,"cards":[3]})", R"({"action":"7","cards":[3]})",
        R"({"action":10})", R"({"action":9,"cards":[43]})"}) {
    EXPECT_FALSE(PairData::fromTable(*Value::parseJson(bad))) << bad;
  }
}

// A run lists each of its tiles, while a kong names its tile once rather than four times.
TEST(PairDataTest, TextNamesTheMeld) {
  EXPECT_EQ(shunzi(5).tostring(), "顺子: 4万 | 5万 | 6万");
  EXPECT_EQ(anGang(28).tostring(), "暗杠: 东");
}

}  // namespace
}  // namespace mj
