/*
 * Builds dialog frames and count bubbles directly, without a layout file, and reads back the
 * positions, sizes and texts of their parts. Expected coordinates follow from the frame size
 * passed to `create`, so most checks are distances from an edge or from the middle. Tests of
 * touches first add the frame to the fixture's scene and then send taps at screen points; a close
 * is observed through `Owner`, which is set as the frame's target. The remaining tests need no
 * scene, since layout is settled by creation, `resetFrameSize` or `setContent`.
 */
#include <gtest/gtest.h>

#include "UiKitTestSupport.h"
#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/RZButton.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

// Stands in for the dialog that owns a frame. It keeps the address of each frame that reported a
// close, so a test can check both how many reports came and which frame sent them.
struct Owner : ViewTarget, FrameNodeDidClickedClose {
  void frameNodeDidClickedClose(NodeBase& frame) override { closed.push_back(&frame); }
  std::vector<NodeBase*> closed;
};

using AlertFrameNodeTest = uitest::UiKitTest;

// With a frame of 578 x 400 the title parts stand at x = 578 / 2 = 289 and y = 400 - 40 = 360.
TEST_F(AlertFrameNodeTest, AFrameWithATitleHasItsBarTextAndOrnamentsHuggingTheText) {
  auto frame = AlertFrameNode::create({.title = "设置", .frameSize = {578, 400}});
  EXPECT_EQ(frame->getBackground()->getContentSize(), (eng::Size{578, 400}));
  EXPECT_EQ(frame->getBackground()->getCapInsets(), (eng::Rect{32, 33, 1, 1}));
  EXPECT_EQ(frame->getTitleBar()->getContentSize(), (eng::Size{552, 56}));
  EXPECT_EQ(frame->getTitleBar()->getPosition(), (eng::Vec2{289, 360}));
  EXPECT_EQ(frame->getTitleLabel()->getPosition(), (eng::Vec2{289, 360}));
  EXPECT_EQ(frame->getTitleLabel()->getFontSize(), 32.0f);
  EXPECT_EQ(frame->getTitleLabel()->getTextColor(), (eng::Color4B{64, 24, 0, 255}));
  // The text's box is measured instead of written as a number, because its width depends on the
  // font. Each ornament must leave a gap of 5 points to that box, whatever the title's length.
  const eng::Rect text = frame->getTitleLabel()->getBoundingBox();
  EXPECT_FLOAT_EQ(frame->getLeftOrnament()->getBoundingBox().getMaxX(), text.getMinX() - 5);
  EXPECT_FLOAT_EQ(frame->getRightOrnament()->getBoundingBox().getMinX(), text.getMaxX() + 5);
  // Both sides are checked because the pair is a mirror image: the left ornament is flipped, the
  // right one is not.
  EXPECT_TRUE(frame->getLeftOrnament()->isFlippedX());
  EXPECT_FALSE(frame->getRightOrnament()->isFlippedX());
  EXPECT_EQ(frame->getThinBar(), nullptr);
  EXPECT_EQ(frame->getCloseButton(), nullptr);
}

// The thin bar takes the place of the title parts. For 500 x 300 it stands at x = 500 / 2 = 250
// and y = 300 - 28 = 272, and its width is 500 - 26 = 474.
TEST_F(AlertFrameNodeTest, AFrameWithoutATitleHasOnlyTheThinBar) {
  auto frame = AlertFrameNode::create({.frameSize = {500, 300}});
  ASSERT_NE(frame->getThinBar(), nullptr);
  EXPECT_EQ(frame->getThinBar()->getPosition(), (eng::Vec2{250, 272}));
  EXPECT_EQ(frame->getThinBar()->getContentSize(), (eng::Size{474, 28}));
  EXPECT_EQ(frame->getTitleBar(), nullptr);
  EXPECT_EQ(frame->getTitleLabel(), nullptr);
  EXPECT_EQ(frame->getLeftOrnament(), nullptr);
}

// Offsets from the top and right edges must survive a resize. The close button keeps 42 points to
// the right edge and 48 to the top: (578 - 42, 400 - 48) = (536, 352) becomes (600 - 42, 480 - 48)
// = (558, 432). The title parts stay 40 below the top, so they go from 360 to 440.
TEST_F(AlertFrameNodeTest, ResizingMovesEverythingWithTheTopEdge) {
  auto frame = AlertFrameNode::create({.title = "支付失败", .showCloseNode = true, .frameSize = {578, 400}});
  ASSERT_NE(frame->getCloseButton(), nullptr) << "showCloseNode alone asks for the close button";
  EXPECT_EQ(frame->getCloseButton()->getPosition(), (eng::Vec2{536, 352}));
  frame->resetFrameSize(600, 480);
  EXPECT_EQ(frame->getBackground()->getContentSize(), (eng::Size{600, 480}));
  EXPECT_EQ(frame->getBackground()->getPosition(), (eng::Vec2{300, 240}));
  EXPECT_FLOAT_EQ(frame->getTitleBar()->getPositionY(), 440);
  EXPECT_FLOAT_EQ(frame->getTitleLabel()->getPositionY(), 440);
  EXPECT_FLOAT_EQ(frame->getLeftOrnament()->getPositionY(), 440);
  EXPECT_FLOAT_EQ(frame->getRightOrnament()->getPositionY(), 440);
  EXPECT_EQ(frame->getCloseButton()->getPosition(), (eng::Vec2{558, 432}));
  EXPECT_EQ(frame->getTitleBar()->getContentSize(), (eng::Size{552, 56})) << "the bar keeps its width";
}

TEST_F(AlertFrameNodeTest, TheCloseButtonIsAddedOnceRemovedAndReportsToTheTarget) {
  auto owner = std::make_shared<Owner>();
  auto frame = AlertFrameNode::create({.frameSize = {400, 300}});
  frame->setTarget(owner);
  frame->setPosition(100, 100);
  scene().addChild(frame);
  // Asking to hide a button that was never made must leave the frame without one.
  frame->setShowCloseNode(false);
  EXPECT_EQ(frame->getCloseButton(), nullptr);
  frame->setShowCloseNode(true);
  auto first = frame->getCloseButton();
  // A second request keeps the button that is already there, so its identity is compared and not
  // merely its presence.
  frame->setShowCloseNode(true);
  EXPECT_EQ(frame->getCloseButton(), first);
  int closeButtons = 0;
  // The getter would return one button even if a second had been added as a child, so the children
  // themselves are counted.
  for (const auto& child : frame->getChildren()) closeButtons += std::dynamic_pointer_cast<RZButton>(child) ? 1 : 0;
  EXPECT_EQ(closeButtons, 1);
  tap(centreOf(*first));
  EXPECT_EQ(owner->closed, std::vector<NodeBase*>{frame.get()});
  frame->setShowCloseNode(false);
  EXPECT_EQ(first->getParent(), nullptr);
}

// The catcher joins the scene first and so lies below both frames. The taps at (300, 250) and
// (800, 200) land inside the first and second frame and must not reach it; (50, 50) is left of and
// below both and must.
TEST_F(AlertFrameNodeTest, FramesTakeTheTouchesThatLandInsideThem) {
  uitest::TouchCatcher below(scene());
  auto frame = AlertFrameNode::create({.frameSize = {400, 300}});
  frame->setPosition(100, 100);
  scene().addChild(frame);
  auto big = SubAlertFrameNode::create({.size = {300, 200}});
  big->setPosition(700, 100);
  scene().addChild(big);
  tap({300, 250});
  tap({800, 200});
  EXPECT_EQ(below.began, 0);
  tap({50, 50});
  EXPECT_EQ(below.began, 1);
}

TEST_F(AlertFrameNodeTest, TheLargeFramePlacesItsPartsAndShowsItsInnerPanelOnRequest) {
  auto owner = std::make_shared<Owner>();
  auto frame = SubAlertFrameNode::create({.titleUrl = "#public_topbar_djc.png"});
  frame->setTarget(owner);
  // No size was given, so this is the large frame's default, and the positions below are derived
  // from 958 and 567.
  EXPECT_EQ(frame->getContentSize(), (eng::Size{958, 567}));
  ASSERT_NE(frame->getCloseButton(), nullptr);
  EXPECT_FLOAT_EQ(frame->getCloseButton()->getPositionX(), 958 * 0.945f);
  // In the header band, 32 points below the top edge: lower it lay over the pages' first lines.
  EXPECT_FLOAT_EQ(frame->getCloseButton()->getPositionY(), 567 - 32.0f);
  EXPECT_FLOAT_EQ(frame->getTitleImage()->getPositionY(), 567 * 0.96f);
  // The inner panel is made on the first request. Hiding it afterwards keeps the node, and the
  // next request shows the same one again, which is why `panel` is compared below.
  EXPECT_EQ(frame->getFrameBg(), nullptr);
  frame->showFrameBg(true);
  auto panel = frame->getFrameBg();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->getContentSize(), (eng::Size{924, 460}));
  EXPECT_FLOAT_EQ(panel->getPositionY(), 567 * 0.44f);
  frame->showFrameBg(false);
  EXPECT_FALSE(panel->isVisible());
  frame->showFrameBg(true);
  EXPECT_EQ(frame->getFrameBg(), panel);
  EXPECT_TRUE(panel->isVisible());

  // The frame enters the scene just before the tap, as the layout checks above do not need it
  // there.
  scene().addChild(frame);
  tap(centreOf(*frame->getCloseButton()));
  EXPECT_EQ(owner->closed.size(), 1u);
  EXPECT_EQ(SubAlertFrameNode::create({.hideClose = true})->getCloseButton(), nullptr);
}

TEST_F(AlertFrameNodeTest, BubblesShowCountsUpTo99AndAreHiddenUntilShown) {
  // Numbers above 99 are cut to "99+", 99 itself is still written out, and a string passes through
  // unchanged.
  EXPECT_EQ(BubbleNode::getTextByContent(Value(120)), "99+");
  EXPECT_EQ(BubbleNode::getTextByContent(Value(99)), "99");
  EXPECT_EQ(BubbleNode::getTextByContent(Value("有新活动")), "有新活动");
  EXPECT_EQ(BubbleNode::getContentBgSizeByLabel(nullptr), (eng::Size{32, 32}));

  auto bubble = BubbleNode::create(Value("有新活动"));
  EXPECT_FALSE(bubble->isVisible());
  bubble->show();
  EXPECT_TRUE(bubble->isVisible());
  EXPECT_TRUE(bubble->getPill()->isVisible());
  // The pill is the text's width plus 10 points on each side, so a text of 80 points would give a
  // bubble of 100 x 32.
  const float text = bubble->getLabel()->getContentSize().width;
  EXPECT_EQ(bubble->getContentSize(), (eng::Size{text + 20, 32}));
  EXPECT_EQ(bubble->getPill()->getContentSize(), bubble->getContentSize());
  EXPECT_FLOAT_EQ(bubble->getLabel()->getBoundingBox().getMinX(), 10);
  EXPECT_EQ(bubble->getAnchorPoint(), (eng::Vec2{0, 0.5f}));
  bubble->hide();
  EXPECT_FALSE(bubble->isVisible());

  auto right = BubbleNode::create(Value(5), BubbleAlign::CentreRight);
  // Changing the content must lay the bubble out again: the text becomes "99+" and still ends 10
  // points before the right edge. The pill is mirrored and the anchor lies on the right edge, so a
  // longer text grows to the left.
  right->setContent(Value(150));
  EXPECT_EQ(right->getLabel()->getString(), "99+");
  EXPECT_FLOAT_EQ(right->getContentSize().width - right->getLabel()->getBoundingBox().getMaxX(), 10);
  EXPECT_TRUE(right->getPill()->isFlippedX());
  EXPECT_EQ(right->getAnchorPoint(), (eng::Vec2{1, 0.5f}));
}

}  // namespace
}  // namespace mj
