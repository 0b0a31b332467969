/*
 * Feeds meld data to one BottomPairListNode and reads back what its four slots hold: tile ids,
 * tile states, positions and the effect that a bus message starts. The fixture adds a fresh list
 * to the scene for each test. Data goes in through setPairCardDataArr, and the checks look at the
 * slot nodes from getPairNodeArr, which stay in the list whether or not they hold a meld.
 */
#include <gtest/gtest.h>

#include "TileViewsTestSupport.h"
#include "app/configs/MjConfig.h"
#include "app/views/seat/BottomPairListNode.h"
#include "app/views/seat/BottomPairNode.h"

namespace mj {
namespace {

using namespace MjConfig;

class PairNodeTest : public tvtest::TileViewTest {
 protected:
  void SetUp() override {
    TileViewTest::SetUp();
    list = BottomPairListNode::create();
    scene().addChild(list);
    settle();
  }
  // A tile node without card data reads as 0, so a pung of 12 gives {12, 12, 12, 0} and an emptied
  // slot gives four zeros.
  static std::vector<int> idsOf(const PairNode& pair) {
    std::vector<int> out;
    for (const auto& n : pair.getCardNodeArr()) out.push_back(n->getCardData() ? n->getCardData()->getId() : 0);
    return out;
  }
  static std::vector<int> statesOf(const PairNode& pair) {
    std::vector<int> out;
    for (const auto& n : pair.getCardNodeArr()) out.push_back(n->getCardState());
    return out;
  }
  std::shared_ptr<BottomPairListNode> list;
};

TEST_F(PairNodeTest, EveryKindOfMeldShowsItsTiles) {
  struct Case {
    const char* name;
    PairData pair;
    std::vector<int> ids;
    std::vector<int> states;
  };
  const int show = kBottomHandFallShowState, hide = kBottomHandFallHideState;
  // The empty fourth tile of a chow or pung is still expected to report the show state. A chow
  // made with 5 and 4 must come out in rising order: 4, 5, 6.
  const Case cases[] = {
      {"chow", *PairData::createChow(5, 4), {4, 5, 6, 0}, {show, show, show, show}},
      {"pung", *PairData::createPeng(12), {12, 12, 12, 0}, {show, show, show, show}},
      {"exposed kong", *PairData::createMingGang(20), {20, 20, 20, 20}, {show, show, show, show}},
      {"claimed kong", *PairData::createChowGang(31), {31, 31, 31, 31}, {show, show, show, show}},
      {"concealed kong", *PairData::createAnGang(33), {33, 33, 33, 33}, {hide, hide, hide, show}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each pass replaces the meld in the same slot, so a tile left over from the previous kind
    // would show up in the ids. The last pass leaves the concealed kong in place for the checks
    // after the loop.
    list->setPairCardDataArr({c.pair});
    const auto& meld = *list->getPairNodeArr()[0];
    EXPECT_EQ(idsOf(meld), c.ids);
    EXPECT_EQ(statesOf(meld), c.states);
  }
  // The concealed kong draws backs only on its first three tiles.
  const auto& meld = *list->getPairNodeArr()[0];
  EXPECT_FALSE(meld.getCardNodeArr()[0]->getCardNum());
  EXPECT_TRUE(meld.getCardNodeArr()[3]->getCardNum());
}

TEST_F(PairNodeTest, MeldsSitOverTheLeftHandSlotsWithTheFourthTileStacked) {
  const auto& melds = list->getPairNodeArr();
  ASSERT_EQ(melds.size(), 4u);
  for (int k = 0; k < 4; ++k) {
    // A slot is three tiles of 76 points wide, so the slots start at 0, 228, 456 and 684.
    EXPECT_FLOAT_EQ(melds[static_cast<std::size_t>(k)]->getPositionX(), static_cast<float>(k) * 228);
    EXPECT_FLOAT_EQ(melds[static_cast<std::size_t>(k)]->getScale(), 0.94f);
  }
  EXPECT_FLOAT_EQ(list->getContentSize().width, 1079.2f);
  const auto& tiles = melds[0]->getCardNodeArr();
  EXPECT_FLOAT_EQ(tiles[2]->getPositionX(), 152);
  // The fourth tile shares its x of 76 with the middle tile of the row and is raised by 18 points.
  EXPECT_FLOAT_EQ(tiles[3]->getPositionX(), 76);
  EXPECT_FLOAT_EQ(tiles[3]->getPositionY(), 18);
  EXPECT_EQ(tiles[3]->getLocalZOrder(), 4);
  EXPECT_FLOAT_EQ(melds[0]->getContentSize().width, 228);
}

TEST_F(PairNodeTest, AShorterListClearsTheLaterSlotsAndTheSameMeldDoesNoWork) {
  list->setPairCardDataArr({*PairData::createPeng(1), *PairData::createPeng(2), *PairData::createPeng(3)});
  list->setPairCardDataArr({*PairData::createPeng(1), *PairData::createPeng(2)});
  EXPECT_TRUE(list->getPairNodeArr()[1]->getPairData());
  EXPECT_FALSE(list->getPairNodeArr()[2]->getPairData());
  EXPECT_EQ(idsOf(*list->getPairNodeArr()[2]), (std::vector<int>{0, 0, 0, 0}));
  // A meld that did not change keeps its face sprites as they are.
  const auto face = list->getPairNodeArr()[0]->getCardNodeArr()[0]->getCardNum();
  list->setPairCardDataArr({*PairData::createPeng(1), *PairData::createPeng(2)});
  // This compares the sprite itself, so a new sprite showing the same face would fail.
  EXPECT_EQ(list->getPairNodeArr()[0]->getCardNodeArr()[0]->getCardNum(), face);
}

TEST_F(PairNodeTest, TheMeldEffectFindsTheMeldOfTheTileOrElseTheLastOne) {
  list->setPairCardDataArr({*PairData::createPeng(7), *PairData::createMingGang(9), *PairData::createPeng(3)});
  list->setAnimRotation(180);
  sendMsg("show_shangpai_anim", Value::map({{"targetDir", 0}, {"card", 9}}));
  screenProbe().wait(0.2);
  // The effect is delayed: still absent 0.2 seconds after the message, present by 0.35.
  EXPECT_FALSE(list->getPairNodeArr()[1]->getChildByName("SeatShangPaiAnim"));
  screenProbe().wait(0.15);
  auto effect = list->getPairNodeArr()[1]->getChildByName("SeatShangPaiAnim");
  ASSERT_TRUE(effect);
  EXPECT_EQ(effect->getLocalZOrder(), -100);
  EXPECT_FLOAT_EQ(effect->getRotation(), 180);
  EXPECT_FLOAT_EQ(effect->getPositionX(), 114);
  // Tile 25 is in none of the melds, so the effect goes to the last filled slot, index 2, and not
  // to the empty fourth one. The next message has another targetDir and no card; the count of 5
  // shows that the two together leave a single effect there.
  sendMsg("show_shangpai_anim", Value::map({{"targetDir", 0}, {"card", 25}}));
  sendMsg("show_shangpai_anim", Value::map({{"targetDir", 2}}));
  screenProbe().wait(0.4);
  EXPECT_EQ(list->getPairNodeArr()[2]->getChildrenCount(), 5u);  // four tiles and the effect
  EXPECT_FALSE(list->getPairNodeArr()[0]->getChildByName("SeatShangPaiAnim"));
}

}  // namespace
}  // namespace mj
