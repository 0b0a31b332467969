// The tutorial's guide overlay on the headless engine: touches in the hole reach the guided
// element below, others are taken; without a guide node every touch below is taken but the
// overlay's own box button still works; the hole, the hand and the glow stand where the row
// puts them, the glow rises once, and a row without tip or glow shows neither.
#include <gtest/gtest.h>

#include "../../uikit/UiKitTestSupport.h"
#include "app/uikit/RZButton.h"
#include "app/views/guide/GameTutorialGuideLayer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

class GameTutorialGuideLayerTest : public uitest::UiKitTest {
 protected:
  void SetUp() override {
    UiKitTest::SetUp();
    catcher_ = std::make_unique<uitest::TouchCatcher>(scene());
    target_ = eng::Node::create();
    target_->setContentSize({140, 140});
    target_->setPosition(600, 100);
    scene().addChild(target_, 1);
  }
  std::shared_ptr<GameTutorialGuideLayer> open(excel::TutorialGuideRow row, bool withNode = true,
                                               std::function<void()> callback = nullptr) {
    GameTutorialGuideParams params;
    params.guideNode = withNode ? target_ : nullptr;
    params.btnCallback = std::move(callback);
    params.config = std::move(row);
    auto overlay = GameTutorialGuideLayer::create(std::move(params));
    scene().addChild(overlay, 100);
    settle();
    return overlay;
  }
  std::unique_ptr<uitest::TouchCatcher> catcher_;
  std::shared_ptr<eng::Node> target_;
};

TEST_F(GameTutorialGuideLayerTest, OnlyTouchesInTheHoleReachWhatLiesBelow) {
  excel::TutorialGuideRow row;
  row.id = 2;
  // The stencil reaches past the node's right and top edges: the hole is the node widened by it.
  row.stencilRect = std::array<double, 4>{25, 25, 160, 150};
  row.handOffset = std::array<double, 2>{120, 80};
  auto overlay = open(row);
  ASSERT_TRUE(overlay->getHole());
  EXPECT_EQ(*overlay->getHole(), (eng::Rect{600, 100, 185, 175}));
  ASSERT_TRUE(overlay->getHandNode());
  EXPECT_EQ(overlay->getHandHome(), (eng::Vec2{720, 180}));

  tap({670, 170});  // inside the node
  tap({605, 235});  // the node's top-left corner
  tap({770, 260});  // the stencil's part beyond the node
  EXPECT_EQ(catcher_->began, 3);
  for (eng::Vec2 outside : {eng::Vec2{595, 110}, eng::Vec2{790, 170}, eng::Vec2{100, 600}}) tap(outside);
  EXPECT_EQ(catcher_->began, 3) << "touches outside the hole are taken by the overlay";
}

TEST_F(GameTutorialGuideLayerTest, ARowWithoutStencilGetsTheWholeNodeAndEveryTouchLeavesARipple) {
  excel::TutorialGuideRow row;
  row.id = 3;
  auto overlay = open(row);
  ASSERT_TRUE(overlay->getHole());
  EXPECT_EQ(*overlay->getHole(), (eng::Rect{600, 100, 140, 140}));
  tap({735, 235});  // the node's top-right corner takes the touch too
  EXPECT_EQ(catcher_->began, 1);
  EXPECT_FALSE(overlay->getHandNode()) << "no hand without handOffset";
  EXPECT_FALSE(overlay->getTipPanel());
  EXPECT_FALSE(overlay->getGlow());
  tap({650, 150});
  tap({50, 50});
  EXPECT_EQ(catcher_->began, 2);
  int ripples = 0;
  for (const auto& child : overlay->getChildren()) ripples += child->getName() == "guideRipple" ? 1 : 0;
  EXPECT_EQ(ripples, 3) << "accepted and refused touches both ripple";
  frames(60);
  ripples = 0;
  for (const auto& child : overlay->getChildren()) ripples += child->getName() == "guideRipple" ? 1 : 0;
  EXPECT_EQ(ripples, 0) << "ripples go after 5/6 s";
}

TEST_F(GameTutorialGuideLayerTest, TheHoleFollowsAGuidedElementThatIsStillMovingIn) {
  excel::TutorialGuideRow row;
  row.id = 1;
  row.stencilRect = std::array<double, 4>{0, 0, 50, 50};
  auto overlay = open(row);
  target_->setPosition(300, 200);
  frames(2);
  ASSERT_TRUE(overlay->getHole());
  EXPECT_EQ(overlay->getHole()->origin, (eng::Vec2{300, 200}));
  tap({320, 220});
  EXPECT_EQ(catcher_->began, 1);
}

TEST_F(GameTutorialGuideLayerTest, AMessageBoxRefusesEveryTouchBelowButItsButtonWorks) {
  excel::TutorialGuideRow row;
  row.id = 7;
  row.alertMsg = "胡牌后还可以继续打牌，<div fontcolor=#ff0000>再次胡牌</div>继续赢钱！";
  row.btnTitle = "我知道了";
  row.btnType = 3;
  int pressed = 0;
  auto overlay = open(row, false, [&pressed] { ++pressed; });
  EXPECT_TRUE(overlay->getIsBlock());
  EXPECT_FALSE(overlay->getHole());
  EXPECT_FALSE(overlay->getHandNode());
  ASSERT_TRUE(overlay->getAlert());
  ASSERT_TRUE(overlay->getAlertButton());
  tap({650, 150});
  tap({20, 20});
  EXPECT_EQ(catcher_->began, 0);
  tap(centreOf(*overlay->getAlertButton()));
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(catcher_->began, 0);

  excel::TutorialGuideRow noButton = row;
  noButton.btnType = 0;
  auto plain = open(noButton, false);
  EXPECT_TRUE(plain->getAlert());
  EXPECT_FALSE(plain->getAlertButton()) << "a box without both title and style has no button";
}

TEST_F(GameTutorialGuideLayerTest, TheTipAndGlowStandInTheDesignAreaAndTheGlowRisesOnce) {
  excel::TutorialGuideRow row;
  row.id = 3;
  row.tip = "定缺的牌要尽早打出";
  row.tipPos = std::array<double, 2>{640, 200};
  row.tipFlippedX = true;
  row.frameFile = "#game_tutorial_glow_1card.png";
  row.framePos = std::array<double, 2>{1002, 18};
  auto overlay = open(row);
  ASSERT_TRUE(overlay->getTipPanel());
  EXPECT_EQ(overlay->getTipPanel()->getPosition(), (eng::Vec2{640, 200}));
  EXPECT_GE(overlay->getTipPanel()->getContentSize().height, 130.0f);
  ASSERT_TRUE(overlay->getGlow());
  EXPECT_EQ(overlay->getGlow()->getPosition(), (eng::Vec2{1002, 18}));
  overlay->popupOutCardGrow();
  overlay->popupOutCardGrow();
  EXPECT_EQ(overlay->getGlow()->getPositionY(), 43.0f) << "25 above its first place, not 50";
}

TEST(GameTutorialGuideRow, TheGuideRootsRecordBecomesARowAndBadFieldsStayAbsent) {
  const Value config = Value::map({{"id", 4},
                                   {"tip", "明杠"},
                                   {"tipPos", Value::list({420, 250})},
                                   {"stencilRect", Value::list({0, 0, 120})},
                                   {"handOffset", Value::list({60, "x"})},
                                   {"toast", "请点击“杠”按钮"},
                                   {"btnType", 3}});
  const excel::TutorialGuideRow row = tutorialGuideRowOf(config);
  EXPECT_EQ(row.id, 4);
  EXPECT_EQ(row.tip, "明杠");
  ASSERT_TRUE(row.tipPos);
  EXPECT_EQ((*row.tipPos)[1], 250);
  EXPECT_FALSE(row.stencilRect) << "three numbers are no rectangle";
  EXPECT_FALSE(row.handOffset) << "a text is no coordinate";
  EXPECT_EQ(row.toast, "请点击“杠”按钮");
  EXPECT_EQ(row.btnType, 3);
  EXPECT_TRUE(row.alertMsg.empty());
}

// The pointing hand's picture hangs below and to the right of the point it stands at, a finger
// pointing up to it: narrow under its tip, the palm wide further down. Under a claim button the
// point is the button's lower edge, so the finger points up at the button.
TEST_F(GameTutorialGuideLayerTest, ThePointingHandIsAFingerUpToItsPoint) {
  excel::TutorialGuideRow row;
  row.id = 2;
  row.handOffset = std::array<double, 2>{70, -40};  // below the node: drawn back to its bottom edge
  auto overlay = open(row);
  ASSERT_TRUE(overlay->getHandNode());
  const eng::Vec2 tip = overlay->getHandHome();
  ASSERT_EQ(tip, (eng::Vec2{670, 100}));
  overlay->playHandAnim();  // back to its first frame: the picture at rest
  headless().renderFrame();
  const eng::Color4B background = headless().readDesignPixel({tip.x - 200, tip.y - 100});
  const auto paintedAcross = [&](float y) {
    int painted = 0;
    for (float x = tip.x - 30; x <= tip.x + 60; x += 1.0f) {
      const eng::Color4B p = headless().readDesignPixel({x, y});
      if (p.r != background.r || p.g != background.g || p.b != background.b) ++painted;
    }
    return painted;
  };
  EXPECT_EQ(paintedAcross(tip.y + 4), 0) << "nothing above the tip";
  const int finger = paintedAcross(tip.y - 6);
  EXPECT_GT(finger, 4);
  EXPECT_LE(finger, 16) << "a finger, not a card";
  EXPECT_GE(paintedAcross(tip.y - 35), 35) << "the palm";
}

// A guided tile in a scaled, offset hand: the hole, the hand's home and the glow lie on the tile as
// it is drawn, not where its unscaled size from its parent's corner would put them.
TEST_F(GameTutorialGuideLayerTest, HoleHandAndGlowLieOnAScaledTileInAnOffsetParent) {
  auto hand = eng::Node::create();
  hand->setPosition(300, 20);
  hand->setScale(0.75f);
  scene().addChild(hand, 1);
  auto tile = eng::Node::create();
  tile->setContentSize({80, 120});
  tile->setPosition(400, 0);
  hand->addChild(tile);
  auto other = eng::Node::create();
  other->setContentSize({80, 120});
  other->setPosition(480, 0);
  hand->addChild(other);
  excel::TutorialGuideRow row;
  row.id = 3;
  row.handOffset = std::array<double, 2>{30, 200};  // above the tile: drawn back to its top edge
  row.frameFile = "#game_tutorial_glow_1card.png";
  row.framePos = std::array<double, 2>{1002, 18};
  GameTutorialGuideParams params;
  params.guideNode = tile;
  params.config = row;
  auto overlay = GameTutorialGuideLayer::create(std::move(params));
  scene().addChild(overlay, 100);
  overlay->setGlowTargets({tile, other});
  settle();
  const eng::Rect drawn{600, 20, 60, 90};
  ASSERT_TRUE(overlay->getHole());
  EXPECT_EQ(*overlay->getHole(), drawn);
  ASSERT_TRUE(overlay->getTargetRect());
  EXPECT_EQ(*overlay->getTargetRect(), drawn);
  EXPECT_EQ(overlay->getHandHome(), (eng::Vec2{630, 110}));
  ASSERT_TRUE(overlay->getGlow());
  const eng::Rect glow = overlay->getGlow()->getBoundingBox();
  EXPECT_NEAR(glow.getMinX(), 600 - GameTutorialGuideLayer::kGlowMargin, 0.01);
  EXPECT_NEAR(glow.getMaxX(), 720 + GameTutorialGuideLayer::kGlowMargin, 0.01);
  EXPECT_NEAR(glow.getMinY(), 20 - GameTutorialGuideLayer::kGlowMargin, 0.01);
  EXPECT_NEAR(glow.getMaxY(), 110 + GameTutorialGuideLayer::kGlowMargin, 0.01);
  for (eng::Vec2 inside : {eng::Vec2{630, 65}, eng::Vec2{605, 105}, eng::Vec2{655, 25}}) tap(inside);
  EXPECT_EQ(catcher_->began, 3) << "every part of the drawn tile takes a touch";
  tap({665, 65});
  EXPECT_EQ(catcher_->began, 3) << "the next tile is not the guided one";
  // The tile is raised: the glow goes with it, the row's lift is not added on top.
  tile->setPositionY(40);
  overlay->popupOutCardGrow();
  frames(2);
  EXPECT_EQ(*overlay->getHole(), (eng::Rect{600, 50, 60, 90}));
  EXPECT_NEAR(overlay->getGlow()->getBoundingBox().getMaxY(), 140 + GameTutorialGuideLayer::kGlowMargin, 0.01);
}

}  // namespace
}  // namespace mj
