/*
 * Checks the hand that throws a discard, first alone, playing its gesture frame by frame, then
 * attached to a seat group that chooses the target slot and takes the tile out of the player's
 * hand. The probe advances time, and the waits are chosen to fall just before and just after a
 * landing or an end. In the group test the hand node must be attached before a throw, and the
 * second throw relies on the draw slot the first one emptied.
 */
#include <gtest/gtest.h>

#include "TileViewsTestSupport.h"
#include "app/configs/MjConfig.h"
#include "app/views/seat/BottomHandCardsNode.h"
#include "app/views/seat/BottomPlayerCardsNode.h"
#include "app/views/seat/HandNodeBase.h"

namespace mj {
namespace {

using namespace MjConfig;
using tvtest::tile;
using tvtest::tiles;

class HandNodeTest : public tvtest::TileViewTest {};

TEST_F(HandNodeTest, TheCarriedTileFollowsTheDefaultBottomThrowOfGestureOne) {
  HandNodeOptions options;
  // Leaves out the hand picture only; the carried tile is still made and moved, as the checks
  // below show.
  options.isHideHand = true;
  auto node = makeView<BottomHandNode>(options);
  scene().addChild(node);
  auto slot = CardNode::create(std::nullopt, kBottomOutFallShowC3State);
  // The scale 0.9 and the z order 7 serve as markers: the node takes over the z order as soon as
  // the slot is set, and the scale is checked once the tile has landed.
  slot->setScale(0.9f);
  scene().addChild(slot, 7);
  settle();
  ASSERT_EQ(node->getPlan().gesture(1).frameCount(), 9);
  EXPECT_FLOAT_EQ(node->getEndPos().x, -135);
  EXPECT_FLOAT_EQ(node->getEndPos().y, 105);
  EXPECT_FALSE(node->getHandSprite());

  node->setWillOutCardNode(*slot, tile(8));
  ASSERT_TRUE(node->getCarriedCard());
  EXPECT_EQ(node->getLocalZOrder(), 7);
  int ends = 0;
  node->setEndIdxCallBack([&](HandNodeBase&) { ++ends; });
  node->playAnim();
  EXPECT_EQ(node->getCurrentFrame(), 2);  // frame 1 is shown at once
  EXPECT_EQ(node->getCarriedCard()->getCardState(), kBottomOutFallShowC1State);
  screenProbe().wait(0.1);
  EXPECT_TRUE(sounds_.empty());
  screenProbe().wait(0.06);  // frame 4: the tile lands, takes the slot's look and scale
  EXPECT_EQ(sounds_, std::vector<std::string>{"dapai"});
  EXPECT_EQ(node->getCarriedCard()->getCardState(), kBottomOutFallShowC3State);
  EXPECT_FLOAT_EQ(node->getCardContainer()->getScale(), 0.9f);
  // Playing again during the throw starts it over without a second timer.
  node->playAnim();
  screenProbe().wait(0.3);
  EXPECT_EQ(ends, 0);
  EXPECT_TRUE(node->isPlaying());
  // Measured from the restart, the throw is still running at 0.3 s and over by 0.5 s.
  screenProbe().wait(0.2);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(node->isPlaying());
  // If the first start had left a timer behind, a second end call during this wait would raise the
  // count to 2.
  screenProbe().wait(0.5);
  EXPECT_EQ(ends, 1);
}

TEST_F(HandNodeTest, TheSeatHandDrawsTheHandPictureAndGestureTwoHasItsOwnTrack) {
  auto node = makeView<BottomHandNode>();
  scene().addChild(node);
  settle();
  ASSERT_TRUE(node->getHandSprite());
  EXPECT_EQ(tvtest::frameOf(node->getHandSprite()), "h_default_bottom_1_01.png");
  EXPECT_GT(node->getContentSize().width, 0);
  // Switching the mode also changes the landing point, from (-135, 105) for gesture one to (-55,
  // 140), so the end position has to be read after the mode is set.
  node->setMode(kHandMode2);
  EXPECT_FLOAT_EQ(node->getEndPos().x, -55);
  EXPECT_FLOAT_EQ(node->getEndPos().y, 140);
  // The same skin and adornments again change nothing.
  const auto sprite = node->getHandSprite();
  node->setHandData(1, {});
  EXPECT_EQ(node->getHandSprite(), sprite);
}

TEST_F(HandNodeTest, DebugSkinOverridesApplyOnlyOutsideReleaseBuilds) {
  settings_["testSeatHandId"] = Value(1);
  settings_["testSeatHandJZ"] = Value(555);
  auto debug = makeView<BottomHandNode>();
  EXPECT_EQ(debug->getAdornList(), std::vector<std::int64_t>{555});
  // The settings stay as they are and only the release flag changes, so the empty adornment list
  // of the second hand is due to that flag alone. It must be set before the hand is made.
  auto services = tileViewServices();
  services.isRelease = true;
  setTileViewServices(services);
  auto release = makeView<BottomHandNode>();
  EXPECT_TRUE(release->getAdornList().empty());
}

TEST_F(HandNodeTest, AnAnnouncedDiscardIsThrownIntoTheNextOwnSlot) {
  auto group = BottomPlayerCardsNode::create();
  auto hand = makeView<BottomHandNode>();
  scene().addChild(group, 10);
  scene().addChild(hand, 15);
  group->setHandNode(hand);
  group->setSelfInSeat(true);
  settle();
  HandResetParams p;
  // The last of the 14 tiles, id 4, goes to the draw slot, and the throw below names the same id.
  p.handCardDataArr = tiles({1, 2, 3, 5, 6, 7, 11, 12, 13, 20, 21, 22, 28, 4});
  group->getOwnHand()->resetData(p);
  auto area = group->getOutCardsNode();
  // Two discards are already lying there, so the next free slot is index 2.
  area->resetData(tiles({9, 9}), {}, std::nullopt, false);
  const auto target = area->getNextOutCardNode();
  ASSERT_EQ(target, area->getCardNodeArr()[2]);

  bool landed = false;
  group->playHandOutCardAnim(
      tile(4), [&] { landed = true; }, false);
  EXPECT_TRUE(group->isThrowing());
  EXPECT_FALSE(group->getOwnHand()->getDrawCardNode()->getCardData());  // taken from the draw slot
  EXPECT_TRUE(hand->isVisible());
  // The target stays empty while the tile is in flight, 0.3 s after the start. By 0.45 s the slot
  // has its data, the completion has run and the hand is hidden.
  screenProbe().wait(0.3);
  EXPECT_FALSE(landed);
  EXPECT_FALSE(target->getCardData());
  screenProbe().wait(0.15);
  EXPECT_TRUE(landed);
  EXPECT_FALSE(group->isThrowing());
  ASSERT_TRUE(target->getCardData());
  EXPECT_EQ(target->getCardData()->getId(), 4);
  EXPECT_EQ(area->getLastOutCardNode(), target);
  EXPECT_FALSE(hand->isVisible());
  EXPECT_FLOAT_EQ(hand->getPositionX(), 569);

  // The table's announcement of a discard already thrown (no drawn tile) completes at once.
  bool again = false;
  group->playHandOutCardAnim(
      tile(4), [&] { again = true; }, false);
  EXPECT_TRUE(again);
  // A full area: no throw, the completion at once.
  std::vector<CardData> thirty;
  // Thirty tiles leave no next slot in the bottom area. Ids wrap after 27, so the last three tiles
  // repeat ids 1 to 3.
  for (int i = 0; i < 30; ++i) thirty.push_back(tile(i % 27 + 1));
  area->resetData(thirty, {}, std::nullopt, false);
  bool full = false;
  group->playHandOutCardAnim(
      tile(4), [&] { full = true; }, true);
  EXPECT_TRUE(full);
}

}  // namespace
}  // namespace mj
