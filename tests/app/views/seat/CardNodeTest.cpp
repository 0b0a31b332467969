/*
 * Checks how a tile node turns its tile data and display state into pictures, and how marks,
 * tints, grey and movement are laid over them. The tests put a node into the scene, change one
 * input at a time and read back frame names, places, colours and opacity. Several inputs are kept
 * as wishes apart from what is drawn, so they must hold when a new tile or state rebuilds the
 * pictures. Movement acts on an inner root node and needs the probe to advance the clock, while
 * the outer node keeps its place. The last test covers the filling of numbers into picture names.
 */
#include <gtest/gtest.h>

#include "TileViewsTestSupport.h"
#include "app/configs/MjConfig.h"
#include "app/views/seat/CardNode.h"

namespace mj {
namespace {

using namespace MjConfig;
using tvtest::frameOf;
using tvtest::tile;

class CardNodeTest : public tvtest::TileViewTest {
 protected:
  // Both the tile and the state are optional; a node without a tile is still added and keeps its
  // box.
  std::shared_ptr<CardNode> add(std::optional<CardData> t, std::optional<int> state) {
    auto node = CardNode::create(t, state);
    scene().addChild(node);
    return node;
  }
};

// One row of expectations for a display state: box size, background with its mirroring, and the
// face with its place.
struct StateCase {
  int state;
  const char* bg;
  float w, h;
  bool bgFlip;
  const char* face;  // "" for no face
  float faceX, faceY;
};

TEST_F(CardNodeTest, EveryDisplayStateDrawsItsRowsPicturesAndBox) {
  // Tile 5 (five of characters) in a sample of states from every side and posture.
  const StateCase cases[] = {
      {kTopHandStandHideState, "majiang_bg_08_0.png", 80, 106, false, "", 0, 0},
      {kTopHandFallShowState, "majiang_bg_02_0.png", 80, 106, false, "majiang_1_05.png", 40, 61},
      {kTopOutFallShowC6State, "majiang_bg_06_0.png", 56, 66, true, "majiang_3_05.png", 28, 43},
      {kBottomHandStandShowState, "majiang_bg_01_0.png", 80, 106, false, "majiang_1_05.png", 40, 47},
      {kBottomHandFallHideState, "majiang_bg_03_0.png", 80, 106, false, "", 0, 0},
      {kBottomOutFallShowC1State, "majiang_bg_07_0.png", 56, 66, false, "majiang_2_05.png", 27, 43},
      {kBottomOutFallShowC4State, "majiang_bg_04_0.png", 56, 66, false, "majiang_1_05.png", 27, 43},
      {kBottomOutFallShowC7State, "majiang_bg_07_0.png", 56, 66, true, "majiang_3_05.png", 28.5f, 43},
      {kLeftHandStandHideState, "majiang_bg_09_0.png", 52, 80, false, "", 0, 0},
      {kLeftHandFallShowState, "majiang_bg_10_0.png", 72, 52, false, "majiang_6_05.png", 33, 35},
      {kLeftOutFallShowState, "majiang_bg_12_0.png", 60, 48, false, "majiang_4_05.png", 29, 33},
      {kRightHandFallHideState, "majiang_bg_11_0.png", 72, 52, true, "", 0, 0},
      {kRightHandFallShowState, "majiang_bg_10_0.png", 72, 52, true, "majiang_7_05.png", 39, 35},
      {kRightOutFallShowState, "majiang_bg_12_0.png", 60, 48, true, "majiang_5_05.png", 31, 33},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    auto node = add(tile(5), c.state);
    EXPECT_EQ(node->getCardState(), c.state);
    EXPECT_FLOAT_EQ(node->getContentSize().width, c.w);
    EXPECT_FLOAT_EQ(node->getContentSize().height, c.h);
    // The root node carries the pictures and is what moves, so it has to span the same box as the
    // node around it.
    EXPECT_FLOAT_EQ(node->getRootNode()->getContentSize().width, c.w);
    EXPECT_EQ(frameOf(node->getCardBg()), c.bg);
    // In these rows the right side uses the left side's backgrounds 10 and 12 mirrored, and the
    // face's x is mirrored with them: 33 on a 72 wide tile becomes 72 - 33 = 39, and 29 on a 60
    // wide one becomes 31.
    EXPECT_EQ(node->getCardBg()->isFlippedX(), c.bgFlip);
    EXPECT_EQ(frameOf(node->getCardNum()), c.face);
    // A face-down state has no face node to ask for a position, so rows with an empty name stop
    // here.
    if (*c.face) {
      EXPECT_FLOAT_EQ(node->getCardNum()->getPositionX(), c.faceX);
      EXPECT_FLOAT_EQ(node->getCardNum()->getPositionY(), c.faceY);
    }
    EXPECT_EQ(node->getAnchorPoint().x, 0.5f);
  }
  // Numbers without a row give null instead of some default row, so a caller has to check the
  // result.
  EXPECT_EQ(CardNode::getCardConfigWithState(11), nullptr);
  EXPECT_EQ(CardNode::getCardConfigWithState(53), nullptr);
}

TEST_F(CardNodeTest, AFaceRowCarriesScaleRotationAndMirroring) {
  auto node = add(tile(20), kBottomOutFallShowC3State);
  EXPECT_FLOAT_EQ(node->getCardNum()->getScaleX(), 0.65f);
  EXPECT_FLOAT_EQ(node->getCardNum()->getScaleY(), 0.45f);
  EXPECT_FLOAT_EQ(node->getCardNum()->getRotation(), 2);
  // The same node is reused to show that the old row's rotation is replaced, from 2 to -2, and not
  // added to.
  node->setCardState(kTopOutFallShowC7State);
  EXPECT_TRUE(node->getCardNum()->isFlippedX());
  EXPECT_FLOAT_EQ(node->getCardNum()->getRotation(), -2);
  EXPECT_EQ(frameOf(node->getCardNum()), "majiang_3_20.png");
}

TEST_F(CardNodeTest, WithoutTileDataNothingIsDrawnButTheBoxStays) {
  auto node = add(std::nullopt, kBottomHandFallHideState);
  EXPECT_FALSE(node->getCardBg());
  EXPECT_FALSE(node->getCardNum());
  EXPECT_FLOAT_EQ(node->getContentSize().width, 80);
  // The point lies inside the 80 x 106 box, yet it is no hit: without a tile there is nothing to
  // touch.
  EXPECT_FALSE(node->isTouchWithWorldPoint(node->convertToWorldSpace({40, 50})));
  // Any tile in a face-down state shows the back alone.
  node->setCardData(tile(1));
  EXPECT_EQ(frameOf(node->getCardBg()), "majiang_bg_03_0.png");
  EXPECT_FALSE(node->getCardNum());
  // Taking the tile away removes the pictures again.
  node->setCardData(std::nullopt);
  EXPECT_FALSE(node->getCardBg());
}

TEST_F(CardNodeTest, ChangingTheTileRebuildsTheFaceAndKeepsTheBackground) {
  auto node = add(tile(3), kBottomHandStandShowState);
  const auto bg = node->getCardBg();
  node->setCardData(tile(33));
  // It is the very same node and not an equal one: a new tile in the same state replaces just the
  // face.
  EXPECT_EQ(node->getCardBg(), bg);
  EXPECT_EQ(frameOf(node->getCardNum()), "majiang_1_33.png");
}

TEST_F(CardNodeTest, TheTingMarkShowsOnlyOnTheOwnStandingTile) {
  auto node = add(tile(7), kBottomHandStandShowState);
  node->setShowTingMark(true);
  ASSERT_TRUE(node->getTingMark());
  EXPECT_TRUE(node->getTingMark()->isVisible());
  EXPECT_FLOAT_EQ(node->getTingMark()->getPositionX(), 62);
  EXPECT_FLOAT_EQ(node->getTingMark()->getPositionY(), 76);
  EXPECT_EQ(node->getTingMark()->getLocalZOrder(), 2);
  node->setCardState(kBottomHandFallShowState);
  // The state hides the mark but does not clear the wish for it, so standing the tile up again
  // shows it with no further call.
  EXPECT_FALSE(node->getTingMark()->isVisible());
  node->setCardState(kBottomHandStandShowState);
  EXPECT_TRUE(node->getTingMark()->isVisible());
}

TEST_F(CardNodeTest, TheHuMarkSitsWhereTheRowSaysAndAtTheOriginOnHandStates) {
  auto node = add(tile(9), kRightOutFallShowState);
  node->setShowHuMark(true);
  ASSERT_TRUE(node->getHuMark());
  EXPECT_FLOAT_EQ(node->getHuMark()->getPositionX(), 48);
  EXPECT_FLOAT_EQ(node->getHuMark()->getRotation(), -90);
  node->setCardState(kBottomHandFallShowState);
  EXPECT_TRUE(node->getHuMark()->isVisible());
  // Hand states give no place for this mark, so it falls back to the origin; the place from the
  // former state must not linger.
  EXPECT_FLOAT_EQ(node->getHuMark()->getPositionX(), 0);
  EXPECT_FLOAT_EQ(node->getHuMark()->getPositionY(), 0);
  node->setCardData(std::nullopt);
  EXPECT_FALSE(node->getHuMark()->isVisible());
  // Losing the tile hides the mark while the flag stays set.
  EXPECT_TRUE(node->isShowHuMark());
}

TEST_F(CardNodeTest, MaskAndTouchTintAndTheirEnd) {
  auto node = add(tile(2), kBottomHandStandShowState);
  node->setBeTouch(true);
  EXPECT_EQ(node->getCardBg()->getColor().g, 183);
  EXPECT_EQ(node->getCardNum()->getColor().b, 183);
  node->setBeTouch(false);
  EXPECT_EQ(node->getCardBg()->getColor().g, 255);
  node->setVisibleMask(true);
  // The mask darkens to 128, which is stronger than the touch tint of 183.
  EXPECT_EQ(node->getCardBg()->getColor().r, 128);
  node->setBeTouch(true);
  node->setBeTouch(false);
  // Ending a touch goes back to the mask's tint, not to full brightness, or a masked tile would
  // look playable after being touched.
  EXPECT_EQ(node->getCardBg()->getColor().r, 128);
  // The mask survives a state change that rebuilds the pictures.
  node->setCardState(kBottomHandFallShowState);
  // The state change swaps the pictures, so the tint has to be applied again to the new ones.
  EXPECT_EQ(node->getCardNum()->getColor().r, 128);
}

TEST_F(CardNodeTest, TheVoidSuitGreysTheFaceAtOpacity155) {
  auto node = add(tile(12), kBottomHandStandShowState);  // bamboo
  const int bamboo = node->getCardData()->getType();
  // From here grey has two sources, the void suit and the explicit setting, and the face is plain
  // only when neither applies.
  node->setLackType(bamboo);
  EXPECT_TRUE(node->isNumGray());
  EXPECT_TRUE(node->getCardNum()->isGrey());
  EXPECT_EQ(node->getCardNum()->getOpacity(), 155);
  EXPECT_FALSE(node->getCardBg()->isGrey());
  node->setNumGray(false);  // a void-suit tile stays grey
  EXPECT_TRUE(node->getCardNum()->isGrey());
  node->setCardData(tile(2));  // another suit: a plain face again
  // The void suit stays set, but the new tile is not of it, so grey and reduced opacity both go.
  EXPECT_FALSE(node->getCardNum()->isGrey());
  EXPECT_FALSE(node->isNumGray());
  EXPECT_EQ(node->getCardNum()->getOpacity(), 255);
  node->setOpacity(100);
  EXPECT_EQ(node->getCardBg()->getOpacity(), 100);
  node->setNumGray(true);
  // The face's own 155 is scaled by the node's opacity: 100 * 155 / 255 is 60 in whole numbers,
  // while the background stays at 100.
  EXPECT_EQ(node->getCardNum()->getOpacity(), 100 * 155 / 255);
  // An explicit grey survives a new tile and a new state.
  node->setCardData(tile(3));
  node->setCardState(kBottomHandFallShowState);
  EXPECT_TRUE(node->getCardNum()->isGrey());
}

TEST_F(CardNodeTest, BounceAndDropInMoveTheRootNodeOnTheClock) {
  auto node = add(tile(4), kBottomHandStandShowState);
  node->setBounce(true);
  // Without the second argument the raise takes effect at once; with it, as below, the tile needs
  // time on the clock.
  EXPECT_FLOAT_EQ(node->getRootNode()->getPositionY(), 25);
  node->setBounce(false, true);
  screenProbe().wait(0.1);
  EXPECT_FLOAT_EQ(node->getRootNode()->getPositionY(), 0);

  bool done = false;
  node->runDrawAction([&] { done = true; });
  // The start height is set within the call itself, before any time passes, so the tile is not
  // seen at rest first.
  EXPECT_FLOAT_EQ(node->getRootNode()->getPositionY(), 50);
  screenProbe().wait(0.1);
  // The path is 50 down to 0 at 0.1 s, up to 20 at 0.15 s and down again to rest. The turning
  // points are checked within 4 points, the end exactly.
  EXPECT_NEAR(node->getRootNode()->getPositionY(), 0, 4);
  screenProbe().wait(0.05);
  EXPECT_NEAR(node->getRootNode()->getPositionY(), 20, 4);
  EXPECT_FALSE(done);
  screenProbe().wait(0.12);
  // The callback comes only after the last fall, here 0.27 s after the start.
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(node->getRootNode()->getPositionY(), 0);

  // A bounce during a drop-in stops the drop-in's movement.
  node->runDrawAction();
  node->setBounce(true);
  screenProbe().wait(0.3);
  // The wait outlasts a whole drop-in, which would have brought the tile back to 0 had it gone on.
  EXPECT_FLOAT_EQ(node->getRootNode()->getPositionY(), 25);
}

TEST_F(CardNodeTest, HitTestsFollowTheRaisedPictureEdgesIncluded) {
  auto node = add(tile(6), kBottomHandStandShowState);
  node->setPosition(200, 200);  // centre anchor: box 160..240 x 147..253
  EXPECT_TRUE(node->isTouchWithWorldPoint({160, 147}));
  EXPECT_TRUE(node->isTouchWithWorldPoint({240, 253}));
  EXPECT_FALSE(node->isTouchWithWorldPoint({241, 200}));
  node->setBounce(true);
  // Raised by 25, the box runs from 172 to 278: 150 now lies below the picture, and 275 hits
  // although it is above the unraised top of 253.
  EXPECT_FALSE(node->isTouchWithWorldPoint({200, 150}));
  EXPECT_TRUE(node->isTouchWithWorldPoint({200, 275}));
}

TEST_F(CardNodeTest, TheTileSheetIsLoadedAndAMissingFrameKeepsTheOldPicture) {
  auto node = add(tile(1), kBottomHandStandShowState);
  EXPECT_FALSE(plists_.empty());
  EXPECT_EQ(plists_.front(), "texture/majiang.plist");
  EXPECT_FALSE(node->getCardBg()->isPlaceholder());
  // A skin whose pictures are not loaded: the background keeps its frame.
  skin_ = CardBackgroundData::create(Value::map({{"id", 987}}));
  // The skin is read again on this call; when its frame cannot be found the old picture stays, so
  // the tile never turns blank.
  node->setCardBackground();
  EXPECT_EQ(frameOf(node->getCardBg()), "majiang_bg_01_0.png");
}

// The pattern is treated as text and not passed on as a printf format: the first %d or %02d takes
// the number and everything else is copied.
TEST(FramePattern, OnlyTheNumberConversionIsFilled) {
  EXPECT_EQ(formatFramePattern("majiang_bg_%02d_0.png", 3), "majiang_bg_03_0.png");
  EXPECT_EQ(formatFramePattern("%d", 12), "12");
  // %s and %n stay as plain characters, where printf would look for arguments that were not given.
  EXPECT_EQ(formatFramePattern("a_%s_%n_%02d", 4), "a_%s_%n_04");
  EXPECT_EQ(formatFramePattern("x_%d_%d", 1), "x_1_%d");
}

}  // namespace
}  // namespace mj
