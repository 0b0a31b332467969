/*
 * Plays touches against a node that carries the drag component and checks where the node ends up,
 * what the position label says and how often the update callback runs. The component is attached
 * to a node, found again through it and destroyed with it. exportMethods() makes the node ready in
 * one call, with dragging on and the label shown, whereas setDraggableEnable() alone switches
 * dragging without making a label. Touches are given in scene coordinates and go through the
 * engine's own dispatch, so claiming a touch and passing it on are tested as well.
 */
#include <gtest/gtest.h>

#include "app/UpdateAgentFix.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/DraggableProtocolEx.h"
#include "engine/EngineFixture.h"
#include "engine/nodes/Label.h"

namespace mj {
namespace {

// The target stands at 200, 200, so a touch at 210, 210 begins inside it and one at 50, 50
// outside.
class DraggableTest : public engtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    target_ = eng::Node::create();
    target_->setContentSize({100, 50});
    target_->setPosition(200, 200);
    scene().addChild(target_);
  }
  std::shared_ptr<eng::Node> target_;
};

TEST_F(DraggableTest, ADragInsideMovesTheNodeByExactlyTheFingersMovement) {
  DraggableProtocolEx& drag = DraggableProtocolEx::attachTo(*target_);
  EXPECT_EQ(drag.exportMethods(), target_.get());
  int updates = 0;
  drag.setUpdateCallback([&updates] { ++updates; });
  headless().touchBegan({210, 210});
  headless().touchMoved({215, 207});
  headless().touchMoved({230, 240});
  headless().touchEnded({500, 500});
  // The finger goes from 210, 210 to 230, 240, a movement of 20, 30, which is added to 200, 200.
  // The end at 500, 500 is far off on purpose: had it counted, the node would have jumped.
  EXPECT_EQ(target_->getPosition(), (eng::Vec2{220, 230})) << "the end moves nothing";
  // One update for each of the two moves; neither the beginning nor the end of the touch reports
  // one.
  EXPECT_EQ(updates, 2);
  ASSERT_NE(drag.positionLabel(), nullptr);
  EXPECT_EQ(drag.positionLabel()->getString(), "[220.0, 230.0]");
}

TEST_F(DraggableTest, ADragStartingOutsideMovesNothingAndIsLeftToOthers) {
  DraggableProtocolEx::attachTo(*target_).exportMethods();
  auto below = eng::Node::create();
  below->setContentSize({1138, 640});
  scene().addChild(below, -1);
  int belowHeard = 0;
  // The listener returns true from its first call on, which claims the touch. Without that it
  // would not go on to hear the move and the end, and the count would stay below 3.
  addNodeEventListener(*below, NODE_TOUCH_EVENT, [&belowHeard](const NodeTouchEvent&) { return ++belowHeard > 0; });
  headless().touchBegan({50, 50});
  headless().touchMoved({80, 90});
  headless().touchEnded({80, 90});
  EXPECT_EQ(target_->getPosition(), (eng::Vec2{200, 200}));
  EXPECT_EQ(belowHeard, 3);
  EXPECT_EQ(errorsMentioning("touch didn't"), 0u) << "an information line, not an error";
  EXPECT_NE(std::find_if(log_.begin(), log_.end(),
                         [](const std::string& l) {
                           return l.find("DraggableProtocolEx - touch didn't in viewRect") != std::string::npos;
                         }),
            log_.end());
}

TEST_F(DraggableTest, DraggingCanBeSwitchedOffAndOnWithoutDoubling) {
  DraggableProtocolEx& drag = DraggableProtocolEx::attachTo(*target_);
  drag.setDraggableEnable(true);
  drag.setDraggableEnable(false);
  EXPECT_FALSE(drag.isDraggable());
  headless().touchBegan({210, 210});
  headless().touchMoved({240, 210});
  headless().touchEnded({240, 210});
  EXPECT_EQ(target_->getPosition(), (eng::Vec2{200, 200}));
  drag.setDraggableEnable(true);
  // Enabling twice must not register a second listener. The finger moves by 30, so the node
  // belongs at 230; two listeners would each add 30 and put it at 260.
  drag.setDraggableEnable(true);
  headless().touchBegan({210, 210});
  headless().touchMoved({240, 210});
  headless().touchEnded({240, 210});
  EXPECT_EQ(target_->getPosition(), (eng::Vec2{230, 200})) << "moved once, by one registration";
  EXPECT_EQ(drag.positionLabel(), nullptr) << "no label until it is shown";
}

TEST_F(DraggableTest, ThePositionLabelSitsAboveTheChildrenAndFollowsWhileShown) {
  auto child = eng::Node::create();
  target_->addChild(child, 5);
  DraggableProtocolEx& drag = DraggableProtocolEx::attachTo(*target_);
  EXPECT_EQ(&DraggableProtocolEx::attachTo(*target_), &drag) << "one component per node";
  EXPECT_EQ(DraggableProtocolEx::find(*target_), &drag);
  EXPECT_EQ(DraggableProtocolEx::find(*child), nullptr);
  drag.exportMethods();
  const auto label = drag.positionLabel();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getParent(), target_.get());
  EXPECT_EQ(label->getLocalZOrder(), 10);
  // Being last in the child list, the label is drawn over the child that has z-order 5.
  EXPECT_EQ(target_->getChildren().back(), label);
  EXPECT_EQ(label->getAnchorPoint(), (eng::Vec2{0, 0}));
  EXPECT_EQ(label->getPosition(), (eng::Vec2{0, 0}));
  EXPECT_EQ(label->getTextColor(), (eng::Color4B{255, 0, 0, 255}));
  EXPECT_EQ(label->getFontSize(), 20.0f);
  EXPECT_EQ(label->getString(), "[200.0, 200.0]");

  drag.hidePosition();
  EXPECT_FALSE(label->isVisible());
  headless().touchBegan({210, 210});
  // The node moves by 2.5, 3 while the label is hidden, so showing it again has to write the text
  // anew instead of bringing back the old one.
  headless().touchMoved({212.5f, 213});
  headless().touchEnded({212.5f, 213});
  EXPECT_EQ(label->getString(), "[200.0, 200.0]") << "a hidden label is not updated";
  drag.showPosition();
  EXPECT_EQ(drag.positionLabel(), label) << "made once";
  EXPECT_EQ(label->getString(), "[202.5, 203.0]");
}

TEST_F(DraggableTest, TheComponentGoesWithItsNode) {
  auto other = eng::Node::create();
  other->setContentSize({50, 50});
  scene().addChild(other, 1);
  // The callback holds a copy of this pointer, so the use count tells whether the callback is
  // still alive: 2 while the component exists, 1 once it is destroyed.
  auto updates = std::make_shared<int>(0);
  DraggableProtocolEx& drag = DraggableProtocolEx::attachTo(*other);
  drag.exportMethods();
  drag.setUpdateCallback([updates] { ++*updates; });
  headless().touchBegan({10, 10});
  headless().touchMoved({12, 12});
  EXPECT_EQ(*updates, 1);
  std::weak_ptr<eng::Node> gone = other;
  other->removeFromParent();
  // This drops the last owner, since the parent has already let go. From here on drag refers to a
  // destroyed component and must not be used.
  other.reset();
  ASSERT_TRUE(gone.expired());
  EXPECT_EQ(updates.use_count(), 1) << "the component and its callback went with the node";
  // The claimed touch goes on after the node went away; nothing of it is called.
  headless().touchMoved({20, 20});
  headless().touchEnded({20, 20});
  EXPECT_EQ(*updates, 1);
}

}  // namespace
}  // namespace mj
