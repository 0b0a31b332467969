/*
 * Checks the geometry and display states of the left, right and top opponents' hands and discard
 * areas. The layout tests build a node with create() and compare chosen slots with literal
 * positions, scales and z-orders through expectSlots, so a layout change shows up as a mismatch in
 * a named slot. Other steps feed tiles through resetData and check which card state, face or
 * gesture mode results.
 */
#include <gtest/gtest.h>

#include "TileViewsTestSupport.h"
#include "app/configs/MjConfig.h"
#include "app/views/seat/HandNodeBase.h"
#include "app/views/seat/LeftHandCardsNode.h"
#include "app/views/seat/LeftOutCardsNode.h"
#include "app/views/seat/RightHandCardsNode.h"
#include "app/views/seat/RightOutCardsNode.h"
#include "app/views/seat/TopHandCardsNode.h"
#include "app/views/seat/TopOutCardsNode.h"

namespace mj {
namespace {

using namespace MjConfig;
using tvtest::tiles;

class OpponentSeatsTest : public tvtest::TileViewTest {};

// Slot numbers start at 1. Leaving z empty skips the draw-order check for that slot, so a row can
// test position and scale alone.
struct SlotCheck {
  int slot;
  float x, y, scale;
  std::optional<int> z;
};

template <class Group>
void expectSlots(const Group& group, std::initializer_list<SlotCheck> checks) {
  for (const auto& c : checks) {
    SCOPED_TRACE(c.slot);
    // Slot n is read from index n - 1. A slot of 0 would turn into a huge index after the cast, so
    // checks must start at 1.
    const auto& node = group.getCardNodeArr()[static_cast<std::size_t>(c.slot - 1)];
    EXPECT_NEAR(node->getPositionX(), c.x, 2e-3);
    EXPECT_NEAR(node->getPositionY(), c.y, 2e-3);
    EXPECT_NEAR(node->getScale(), c.scale, 1e-3);
    if (c.z) { EXPECT_EQ(node->getLocalZOrder(), *c.z); }
  }
}

TEST_F(OpponentSeatsTest, SideHandsClimbTheScreenInPerspective) {
  auto left = LeftHandCardsNode::create();
  // Slot 14 is nearest, at the origin and full size. Tiles shrink towards slot 1 while z falls
  // from 14 to 1, so a nearer tile draws over the one behind it. The step from 14 to 13 is 40.431
  // high but the next only 31.434, which sets the last slot apart.
  expectSlots(*left, {{14, 0, 0, 1, 14},
                      {13, 13.503f, 40.431f, 0.966f, 13},
                      {12, 24.001f, 71.865f, 0.940f, {}},
                      {7, 72.333f, 216.582f, 0.818f, {}},
                      {1, 122.132f, 365.695f, 0.692f, 1}});
  EXPECT_NEAR(left->getContentSize().width, 129.655, 2e-3);
  EXPECT_NEAR(left->getContentSize().height, 388.219, 2e-3);
  EXPECT_EQ(left->getCardNodeArr()[0]->getAnchorPoint().x, 0.5f);

  auto right = RightHandCardsNode::create();
  // The right hand counts the other way: slot 1 is nearest, at the node's full width. Its z-orders
  // are negative so that they still fall with distance, from -1 to -14.
  expectSlots(*right, {{1, 129.655f, 0, 1, -1},
                       {2, 118.787f, 32.542f, 0.973f, -2},
                       {13, 17.198f, 336.724f, 0.717f, {}},
                       {14, 7.523f, 365.695f, 0.692f, -14}});
  EXPECT_NEAR(right->getContentSize().width, 129.655, 2e-3);

  auto top = TopHandCardsNode::create();
  // The top row has no perspective and runs leftwards 76 apart. Slot 13 is at 1079.2 - 912 =
  // 167.2, and slot 14 lies 91.2 further on, leaving a gap 15.2 wider than usual.
  expectSlots(*top, {{1, 1079.2f, 0, 1, 1}, {13, 1079.2f - 12 * 76, 0, 1, 1}, {14, 76, 0, 1, 1}});
  EXPECT_EQ(top->getCardNodeArr()[0]->getAnchorPoint().x, 1);
}

TEST_F(OpponentSeatsTest, OpponentHandsStandWithTheirBacksAndLieOpenOnlyWhenShown) {
  auto left = LeftHandCardsNode::create();
  scene().addChild(left);
  left->setSelfInSeat(true);
  HandResetParams p;
  p.handCardDataArr = tiles({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
  p.isMingCard = false;
  left->resetData(p);
  EXPECT_EQ(left->getCardNodeArr()[0]->getCardState(), kLeftHandStandHideState);
  // A tile showing its back has no face node at all.
  EXPECT_FALSE(left->getCardNodeArr()[0]->getCardNum());
  p.isMingCard = true;
  left->resetData(p);
  EXPECT_EQ(left->getDrawCardNode()->getCardState(), kLeftHandFallShowState);
  EXPECT_EQ(tvtest::frameOf(left->getDrawCardNode()->getCardNum()), "majiang_6_14.png");
  auto right = RightHandCardsNode::create();
  right->setSelfInSeat(true);
  // The params object is reused, so isMingCard is cleared again to prove that isEnd alone lays the
  // tiles open.
  p.isMingCard = false;
  p.isEnd = true;
  right->resetData(p);
  EXPECT_EQ(right->getCardNodeArr()[3]->getCardState(), kRightHandFallShowState);
}

TEST_F(OpponentSeatsTest, SideDiscardAreasRunInColumnsOfSeven) {
  auto left = LeftOutCardsNode::create();
  // The z-order rises by 1 down a column and drops by 10 for each new column. Slot 28 is seventh
  // in the fourth column: 41 - 30 + 6 = 17.
  expectSlots(*left, {{1, 210.223f, 168.267f, 0.848f, 41},
                      {7, 189, 0, 1, 47},
                      {8, 164.409f, 168.267f, 0.848f, 31},
                      {28, 27, 0, 1, 17}});
  EXPECT_NEAR(left->getContentSize().height, 203.720, 2e-3);
  EXPECT_FLOAT_EQ(left->getPositionX(), 429);
  EXPECT_FLOAT_EQ(left->getAnchorPoint().x, 1);
  EXPECT_EQ(left->getCardNodeArr()[0]->getCardState(), kLeftOutFallShowState);
  ASSERT_TRUE(left->getHandNodeCardAnim());
  EXPECT_EQ(left->getHandNodeCardAnim()->getLocalZOrder(), 999);
  EXPECT_EQ(left->getHandNodeCardAnim()->getDirection(), 3);

  auto right = RightOutCardsNode::create();
  // Here columns start at the bottom and advance to the right, so z falls by 1 per slot as tiles
  // recede. Slot 28 gets 39 - 30 - 6 = 3.
  expectSlots(
      *right,
      {{1, 27, 0, 1, 39}, {7, 5.777f, 168.267f, 0.848f, 33}, {22, 189, 0, 1, 9}, {28, 143.219f, 168.267f, 0.848f, 3}});
  EXPECT_FLOAT_EQ(right->getPositionX(), 709);
  EXPECT_EQ(right->getCardNodeArr()[5]->getCardState(), kRightOutFallShowState);
  // Left and right fill naturally and always allow both gestures.
  right->resetData(tiles({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}), tiles({20}), std::nullopt, false);
  EXPECT_TRUE(right->getEnableBothHandMode());
  // Sixteen discards reach only slot 16, so a tile in slot 28 must be the won one.
  EXPECT_TRUE(right->getCardNodeArr()[27]->getCardData());
}

TEST_F(OpponentSeatsTest, TheTopDiscardAreaMirrorsTheOwnRowsAtASmallerScale) {
  auto top = TopOutCardsNode::create();
  // Slots 1 to 7 mirror around slot 4: 143.5 * 0.7 = 100.45 to each side of 118.825. Slots 22 and
  // 30 extend the rows past the left edge, hence their negative x.
  expectSlots(*top, {{1, 219.275f, 0, 0.7f, 31},
                     {4, 118.825f, 0, 0.7f, 34},
                     {7, 18.375f, 0, 0.7f, 31},
                     {22, -14.175f, 0, 0.7f, 30},
                     {30, -65.226f, 64.612f, 0.650357f, 8}});
  // The row runs right to left, so slot 1 takes the C7 picture and slot 7 the C1 picture.
  EXPECT_EQ(top->getCardNodeArr()[0]->getCardState(), kTopOutFallShowC7State);
  EXPECT_EQ(top->getCardNodeArr()[6]->getCardState(), kTopOutFallShowC1State);
  EXPECT_EQ(top->getCardNodeArr()[25]->getCardState(), kTopOutFallShowC1State);
  EXPECT_NEAR(top->getContentSize().height, 105.179, 2e-3);
  EXPECT_FLOAT_EQ(top->getPositionY(), 463);
  std::vector<CardData> discards;
  // Fifteen discards switch the both-hands mode off. Cutting the list to fourteen brings it back,
  // even with three won tiles.
  for (int i = 0; i < 15; ++i) discards.push_back(tvtest::tile(i + 1));
  top->resetData(discards, {}, std::nullopt, false);
  EXPECT_FALSE(top->getEnableBothHandMode());
  discards.erase(discards.begin() + 14, discards.end());
  top->resetData(discards, tiles({3, 4, 5}), std::nullopt, false);
  EXPECT_TRUE(top->getEnableBothHandMode());
}

}  // namespace
}  // namespace mj
