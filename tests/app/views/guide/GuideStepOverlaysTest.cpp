// The overlays of the guide's second line (steps 3 to 6: a level gift found, its use, an item to
// equip, the equip button), shown by the guide root over the element a caller names. Nothing in
// the client starts these steps yet, so they are checked here on the headless engine: the hole
// over or under the element, the small glow and the hand, the bubble's row with its 5-second
// countdown before the link, the touch rule, what closing every dialog hides, and the link.
#include <gtest/gtest.h>

#include <string>

#include "../../scenes/SceneTestSupport.h"
#include "../../utils/UtilsTestSupport.h"
#include "app/GlobalMgr.h"
#include "app/configs/EventConfig.h"
#include "app/models/guide/GuideManager.h"
#include "app/uikit/RZButton.h"
#include "app/utils/Stores.h"
#include "app/utils/TodayManager.h"
#include "app/utils/UserDefaultManager.h"
#include "app/views/guide/GuideOverlays.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"

namespace mj::scenetest {
namespace {

struct StepCase {
  std::int64_t id = 0;
  float holeWidth = 0;
  float holeHeight = 0;
  bool underTheElement = false;   // else centred on it
  bool keepsGlowAndHand = false;  // when every dialog closes
  bool runsCallBack = false;      // after the link
  std::string text;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << "step " << c.id; }

class GuideStepOverlays : public SceneTest, public ::testing::WithParamInterface<StepCase> {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    registerGuidePresentations();
    env_ = std::make_unique<testing::StoreEnvironment>();
    store_ = std::make_shared<UserDefaultManager>();
    store_->init();
    today_ = std::make_shared<TodayManager>();
    today_->init();
    bindStores(store_, today_);
  }
  void TearDown() override {
    clearGuidePresentations();
    SceneTest::TearDown();
    bindStores(nullptr, nullptr);
    env_.reset();
  }
  template <class T>
  static std::shared_ptr<T> find(const eng::Node& root) {
    for (const auto& child : root.getChildren()) {
      if (auto hit = std::dynamic_pointer_cast<T>(child)) return hit;
      if (auto deeper = find<T>(*child)) return deeper;
    }
    return nullptr;
  }

  std::unique_ptr<testing::StoreEnvironment> env_;
  std::shared_ptr<UserDefaultManager> store_;
  std::shared_ptr<TodayManager> today_;
};

TEST_P(GuideStepOverlays, PointAtTheElementCountDownToTheLinkAndLetOnlyTheHoleThrough) {
  const StepCase& c = GetParam();
  auto controller = enter("ProbeScene");
  ASSERT_NE(controller, nullptr);
  auto guide = controller->getGuideRootLayer();
  ASSERT_NE(guide, nullptr);
  // What lies under the overlay: the screen claims every touch that reaches it.
  uitest::TouchCatcher below(*controller, -100);
  auto element = eng::Node::create();
  element->setContentSize({120, 80});
  element->setPosition(500, 300);  // world box 500..620 x 300..380
  controller->addChild(element);
  int callBacks = 0;
  guide->executeGuideStep(c.id, Value(), element, [&callBacks] { ++callBacks; });
  frames(1);

  auto overlay = std::dynamic_pointer_cast<GuideLayer>(guide->getGuideLayer());
  ASSERT_NE(overlay, nullptr) << "step " << c.id << " shows the item guide's overlay";
  const eng::Rect hole = overlay->getHole();
  EXPECT_FLOAT_EQ(hole.size.width, c.holeWidth);
  EXPECT_FLOAT_EQ(hole.size.height, c.holeHeight);
  EXPECT_FLOAT_EQ(hole.getMidX(), 560.0f) << "centred on the element";
  if (c.underTheElement) {
    EXPECT_FLOAT_EQ(hole.getMaxY(), 300.0f) << "right under the element";
  } else {
    EXPECT_FLOAT_EQ(hole.getMidY(), 340.0f) << "over the element's centre";
  }
  // The small glow, 10 points round the hole, and the hand.
  ASSERT_NE(overlay->getGlow(), nullptr);
  EXPECT_FLOAT_EQ(overlay->getGlow()->getContentSize().width, c.holeWidth + 20.0f);
  EXPECT_FLOAT_EQ(overlay->getGlow()->getPositionX(), hole.getMinX() - 10.0f);
  ASSERT_NE(overlay->getHand(), nullptr);
  EXPECT_TRUE(overlay->getHand()->isVisible());

  // The bubble: its row's text; the link waits behind a countdown of 5 s.
  auto bubble = find<GuideNode>(*overlay);
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble->getGuideId(), c.id);
  ASSERT_NE(bubble->getContentLabel(), nullptr);
  EXPECT_EQ(bubble->getContentLabel()->getString(), c.text);
  ASSERT_NE(bubble->getSkipNode(), nullptr);
  EXPECT_FALSE(bubble->getSkipNode()->isVisible());
  for (const char* shown : {"5秒", "4秒", "3秒", "2秒", "1秒"}) {
    ASSERT_NE(bubble->getCountDownLabel(), nullptr) << shown;
    EXPECT_EQ(bubble->getCountDownLabel()->getString(), shown);
    EXPECT_FALSE(bubble->getSkipNode()->isVisible()) << "the link before its time, at " << shown;
    frames(60);
  }
  frames(2);
  EXPECT_EQ(bubble->getCountDownLabel(), nullptr) << "the countdown ends at 5 s";
  EXPECT_TRUE(bubble->getSkipNode()->isVisible());

  // Touches: inside the hole they reach what lies below; on the glow just outside, not.
  tap({hole.getMidX(), hole.getMidY()});
  EXPECT_EQ(below.began, 1) << "the hole lets the touch through";
  tap({hole.getMinX() - 4.0f, hole.getMidY()});
  EXPECT_EQ(below.began, 1) << "the glow frame swallows the touch";
  overlay->setIsBlock(true);
  tap({hole.getMidX(), hole.getMidY()});
  EXPECT_EQ(below.began, 1) << "a blocked overlay swallows the hole's touch too";
  overlay->setIsBlock(false);

  // Every dialog closed: the glow and the hand go, but in the equipping step.
  sceneServices().bus().sendMsg(EVENT_UI_CLOSE_ALL_ALERT);
  frames(1);
  EXPECT_EQ(overlay->getGlow()->isVisible(), c.keepsGlowAndHand);
  EXPECT_EQ(overlay->getHand()->isVisible(), c.keepsGlowAndHand);
  EXPECT_EQ(guide->getGuideLayer(), overlay) << "the cover and its hole stay";

  // The link, outside the hole, ends the guide; only the gift step hands back to its caller.
  EXPECT_FALSE(hole.containsPoint(centreOf(*bubble->getSkipNode())));
  tap(centreOf(*bubble->getSkipNode()));
  frames(2);
  EXPECT_EQ(guide->getGuideLayer(), nullptr);
  EXPECT_TRUE(gMgr().getGuideManager().isMainlineGuideFinish());
  EXPECT_EQ(callBacks, c.runsCallBack ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, GuideStepOverlays,
    ::testing::Values(StepCase{3, 88, 88, false, false, true, " 发现一个等级礼包\n 点击打开吧"},
                      StepCase{4, 150, 58, true, false, false, "  点击【使用】\n  可获得丰富的奖励"},
                      StepCase{5, 88, 88, false, true, false, " 点击道具来装备吧\n 装备后会更好运喔"},
                      StepCase{6, 150, 58, false, false, false, " 点击【装备】\n 即可装备上道具了"}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return "Step" + std::to_string(info.param.id); });

// Step 6 first moves the container of the equip button when it stands by its right side or
// middle, and points at the element where it then is.
class GuideEquipStepContainer : public GuideStepOverlays {};

TEST_F(GuideEquipStepContainer, MovesRightOfTheCentreOnlyWhenAnchoredAtOrRightOfItsMiddle) {
  struct Case {
    float anchorX;
    std::int64_t step;
    bool moves;
  };
  const Case cases[] = {{0.5f, 6, true}, {1.0f, 6, true}, {0.0f, 6, false}, {0.49f, 6, false}, {1.0f, 5, false}};
  auto controller = enter("ProbeScene");
  ASSERT_NE(controller, nullptr);
  auto guide = controller->getGuideRootLayer();
  const float width = screenSize().width;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "anchor " << c.anchorX << ", step " << c.step);
    auto container = eng::Node::create();
    container->setContentSize({300, 200});
    container->setAnchorPoint({c.anchorX, 0.5f});
    container->setPosition(200, 320);
    controller->addChild(container);
    auto button = eng::Node::create();
    button->setContentSize({120, 50});
    button->setPosition(40, 20);
    container->addChild(button);
    guide->removeGuideLayer();
    guide->executeGuideStep(c.step, Value(), button, nullptr, container);
    frames(1);
    EXPECT_FLOAT_EQ(container->getPositionX(), c.moves ? width / 2.0f + 400.0f : 200.0f);
    auto overlay = std::dynamic_pointer_cast<GuideLayer>(guide->getGuideLayer());
    ASSERT_NE(overlay, nullptr);
    // The hole stands over the button where the move left it.
    const eng::Vec2 corner = button->convertToWorldSpace({0, 0});
    EXPECT_FLOAT_EQ(overlay->getHole().getMidX(), corner.x + 60.0f);
    container->removeFromParent();
    // The next case starts its step again.
    guide->executeGuideStep(3, Value(), button);
  }
}

}  // namespace
}  // namespace mj::scenetest
