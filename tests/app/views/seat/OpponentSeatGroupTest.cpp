#include <gtest/gtest.h>

#include "TileViewsTestSupport.h"
#include "app/views/seat/HandNodeBase.h"
#include "app/views/seat/OpponentPlayerCardsNode.h"

namespace mj {
namespace {

using tvtest::tile;
using tvtest::tiles;

class OpponentSeatGroupTest : public tvtest::TileViewTest {};

TEST_F(OpponentSeatGroupTest, HoldersSitAtTheTableEdgesAndTheTopOneAtHalfSize) {
  auto left = LeftPlayerCardsNode::create();
  auto right = RightPlayerCardsNode::create();
  auto top = TopPlayerCardsNode::create();
  EXPECT_FLOAT_EQ(left->getHolder()->getPositionX(), 50);
  EXPECT_FLOAT_EQ(left->getHolder()->getPositionY(), 165);
  EXPECT_NEAR(left->getHolder()->getBoundingBox().getMaxX(), 179.655, 2e-3);
  EXPECT_NEAR(right->getHolder()->getBoundingBox().getMinX(), 958.345, 2e-3);
  EXPECT_NEAR(top->getHolder()->getBoundingBox().getMinX(), 299.2, 2e-3);
  EXPECT_NEAR(top->getHolder()->getBoundingBox().getMinY(), 577, 2e-3);
  // Left and top hands over their melds, right melds over their hand; the discards over both.
  EXPECT_GT(left->getHandCardsNode()->getLocalZOrder(), left->getPairListNode()->getLocalZOrder());
  EXPECT_LT(right->getHandCardsNode()->getLocalZOrder(), right->getPairListNode()->getLocalZOrder());
  EXPECT_GT(left->getOutCardsNode()->getLocalZOrder(), left->getHolder()->getLocalZOrder());
}

TEST_F(OpponentSeatGroupTest, ALeftThrowLandsInTheNextSlotAndAFullAreaEndsAtOnce) {
  auto group = LeftPlayerCardsNode::create();
  auto hand = makeView<LeftHandNode>();
  scene().addChild(group, 8);
  scene().addChild(hand, 15);
  group->setHandNode(hand);
  settle();
  auto area = group->getOutCardsNode();
  area->resetData(tiles({1, 2, 3}), {}, std::nullopt, false);
  const auto target = area->getNextOutCardNode();
  ASSERT_EQ(target, area->getCardNodeArr()[3]);
  bool done = false;
  group->playHandOutCardAnim(tile(17), [&] { done = true; });
  EXPECT_TRUE(group->isThrowing());
  const double duration = hand->getPlan().gesture(1).duration();
  wait(duration + 0.1);
  EXPECT_TRUE(done);
  EXPECT_FALSE(group->isThrowing());
  ASSERT_TRUE(target->getCardData());
  EXPECT_EQ(target->getCardData()->getId(), 17);
  EXPECT_FALSE(hand->isVisible());

  std::vector<CardData> full;
  for (int i = 0; i < 28; ++i) full.push_back(tile(i % 27 + 1));
  area->resetData(full, {}, std::nullopt, false);
  bool fullDone = false;
  group->playHandOutCardAnim(tile(5), [&] { fullDone = true; });
  EXPECT_TRUE(fullDone);
  bool never = false;
  group->playHandOutCardAnim(std::nullopt, [&] { never = true; });
  EXPECT_FALSE(never);
}

}  // namespace
}  // namespace mj
