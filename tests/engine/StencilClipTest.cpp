#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "WidgetTestSupport.h"
#include "engine/actions/Actions.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/ClippingRectangleNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/RenderTexture.h"
#include "engine/widgets/Button.h"

namespace engtest {
namespace {

using namespace eng;

const Color4B kRed{220, 30, 30};
const Color4B kBlue{20, 40, 200};
const Color4B kBlack{0, 0, 0};

class StencilClipTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    FileUtils::instance().addSearchPath(tempDir_.string(), true);
    // 100 x 100: the left half fully transparent, the right half opaque (a stencil picture whose
    // shape is not its box), with a faint strip (alpha 20) along the top.
    writePicture(tempDir_, "half.png", 100, 100, [](int x, int y) {
      if (y < 10) return Color4B{255, 255, 255, 20};
      return x < 50 ? Color4B{255, 255, 255, 0} : Color4B{255, 255, 255, 255};
    });
    writePicture(tempDir_, "button.png", 80, 40, [](int, int) { return Color4B{60, 160, 60, 255}; });
    scene().addChild(LayerColor::create(kBlue, 1138, 640), -100);
  }
  Color4B at(float x, float y) {
    headless().renderFrame();
    return headless().readDesignPixel({x, y});
  }
  // A red layer of 200 x 200 from (100, 100) inside `clip`.
  void fillRed(Node& clip) {
    auto red = LayerColor::create(kRed, 200, 200);
    red->setPosition(100, 100);
    clip.addChild(red);
  }
};

TEST_F(StencilClipTest, AlphaThresholdCutsThePictureShape) {
  auto stencil = Sprite::create("half.png");
  stencil->setPosition(200, 200);  // covers 150..250 both ways
  auto clip = ClippingNode::create(stencil);
  clip->setAlphaThreshold(0.1f);
  fillRed(*clip);
  scene().addChild(clip);
  EXPECT_TRUE(colorNear(at(225, 200), kRed));   // opaque half
  EXPECT_TRUE(colorNear(at(175, 200), kBlue));  // transparent half
  EXPECT_TRUE(colorNear(at(225, 247), kBlue));  // alpha 20 is below 0.1
  EXPECT_TRUE(colorNear(at(120, 120), kBlue));  // outside the stencil's box
  // Threshold 1: the whole drawn quad counts, whatever its alpha.
  clip->setAlphaThreshold(1.0f);
  EXPECT_TRUE(colorNear(at(175, 200), kRed));
  EXPECT_TRUE(colorNear(at(225, 247), kRed));
  EXPECT_TRUE(colorNear(at(120, 120), kBlue));
  // The stencil itself is never drawn.
  EXPECT_TRUE(colorNear(at(140, 140), kBlue));
}

TEST_F(StencilClipTest, InvertedStencilShowsEverythingButTheHole) {
  // A guide cover: dark everywhere but a fully transparent rectangle.
  auto hole = LayerColor::create({0, 0, 0, 0}, 80, 60);
  hole->setPosition(160, 170);
  auto cover = ClippingNode::create(hole);
  cover->setInverted(true);
  cover->addChild(LayerColor::create({0, 0, 0, 255}, 1138, 640));
  scene().addChild(cover);
  EXPECT_TRUE(colorNear(at(200, 200), kBlue));   // inside the hole
  EXPECT_TRUE(colorNear(at(100, 100), kBlack));  // outside
  EXPECT_TRUE(colorNear(at(245, 200), kBlack));
  EXPECT_TRUE(colorNear(at(1000, 600), kBlack));
  // Without a stencil an inverted clip shows everything, a normal one nothing.
  cover->setStencil(nullptr);
  EXPECT_TRUE(colorNear(at(200, 200), kBlack));
  cover->setInverted(false);
  EXPECT_TRUE(colorNear(at(200, 200), kBlue));
}

TEST_F(StencilClipTest, PolygonStencilsOfRoundedAndCutCorners) {
  const std::vector<Vec2> rounded = roundedRectPolygon({100, 100, 200, 200}, 40);
  EXPECT_EQ(rounded.size(), 4u * 41u);
  auto clip = ClippingNode::createWithPolygon(rounded);
  fillRed(*clip);
  scene().addChild(clip);
  EXPECT_TRUE(colorNear(at(200, 200), kRed));
  EXPECT_TRUE(colorNear(at(104, 104), kBlue));  // cut away by the corner's arc
  EXPECT_TRUE(colorNear(at(104, 200), kRed));   // straight edge
  clip->removeFromParent();

  const auto cut = cutCornerRectPolygon({400, 100, 200, 100}, {30, 0, 0, 0, 0, 0, 0, 30});
  ASSERT_EQ(cut.size(), 8u);
  EXPECT_EQ(cut[0], (Vec2{400, 170}));
  EXPECT_EQ(cut[1], (Vec2{430, 200}));
  auto cutClip = ClippingNode::createWithPolygon(cut);
  auto red = LayerColor::create(kRed, 300, 300);
  red->setPosition(350, 50);
  cutClip->addChild(red);
  scene().addChild(cutClip);
  EXPECT_TRUE(colorNear(at(405, 195), kBlue));  // the cut top-left corner
  EXPECT_TRUE(colorNear(at(595, 195), kRed));   // the uncut top-right corner
  EXPECT_TRUE(colorNear(at(500, 150), kRed));
}

TEST_F(StencilClipTest, MovingStencilFollowsItsActions) {
  auto bar = LayerColor::create({0, 0, 0, 255}, 40, 640);
  bar->setPosition(0, 0);
  auto clip = ClippingNode::create(bar);
  clip->addChild(LayerColor::create(kRed, 1138, 640));
  scene().addChild(clip);
  bar->runAction(MoveBy::create(1.0, {500, 0}));
  EXPECT_TRUE(colorNear(at(20, 300), kRed));
  EXPECT_TRUE(colorNear(at(520, 300), kBlue));
  frames(60);
  EXPECT_TRUE(colorNear(at(20, 300), kBlue));
  EXPECT_TRUE(colorNear(at(520, 300), kRed));
  // Removing the clipping node cleans its stencil up too.
  bar->runAction(MoveBy::create(1.0, {100, 0}));
  clip->removeFromParent(true);
  EXPECT_EQ(bar->getNumberOfRunningActions(), 0u);
}

TEST_F(StencilClipTest, ClippedBlendedChildrenAndNestedClips) {
  // An additive glow inside a stencil adds to what lies under it, as drawn without a clip.
  auto stencil = LayerColor::create({0, 0, 0, 255}, 100, 100);
  stencil->setPosition(100, 100);
  auto clip = ClippingNode::create(stencil);
  auto glow = LayerColor::create({100, 0, 0, 255}, 300, 300);
  glow->setBlendMode(BlendMode::Additive);
  clip->addChild(glow);
  // A rectangle clip inside narrows it further.
  auto inner = ClippingRectangleNode::create(Rect{150, 100, 100, 100});
  auto green = LayerColor::create({0, 200, 0, 255}, 300, 300);
  inner->addChild(green);
  clip->addChild(inner, 1);
  scene().addChild(clip);
  EXPECT_TRUE(colorNear(at(120, 150), {120, 40, 200}));  // blue + the red glow added
  EXPECT_TRUE(colorNear(at(175, 150), {0, 200, 0}));     // both clips
  EXPECT_TRUE(colorNear(at(225, 150), kBlue));           // inner only: outside the stencil
  EXPECT_TRUE(colorNear(at(50, 50), kBlue));
}

TEST_F(StencilClipTest, OffscreenPictureMatchesTheFrame) {
  auto stencil = Sprite::create("half.png");
  stencil->setPosition(200, 200);
  auto clip = ClippingNode::create(stencil);
  clip->setAlphaThreshold(0.1f);
  fillRed(*clip);
  scene().addChild(clip);
  headless().renderFrame();
  auto picture = RenderTexture::create(400, 400);
  ASSERT_TRUE(picture);
  ASSERT_TRUE(picture->render(scene()));
  for (Vec2 p : {Vec2{225, 200}, Vec2{175, 200}, Vec2{225, 247}, Vec2{120, 120}}) {
    const Color4B frame = headless().readDesignPixel(p);
    const Color4B off = picture->readPixel(static_cast<int>(p.x), 400 - 1 - static_cast<int>(p.y));
    EXPECT_TRUE(colorNear(off, frame)) << p.x << "," << p.y;
  }
}

TEST_F(StencilClipTest, TouchesPassTheHoleOnlyAndClippedChildrenAreNotHit) {
  // A button under a guide cover; the cover takes touches outside its hole.
  auto button = Button::create("button.png");
  button->setPosition(200, 200);  // 160..240 x 180..220
  int clicks = 0;
  button->setClickCallback([&clicks](Button&) { ++clicks; });
  scene().addChild(button);
  auto hole = LayerColor::create({0, 0, 0, 0}, 60, 30);
  hole->setPosition(170, 185);
  auto cover = ClippingNode::create(hole);
  cover->setInverted(true);
  cover->setContentSize({1138, 640});
  cover->addChild(LayerColor::create({0, 0, 0, 180}, 1138, 640));
  scene().addChild(cover, 5);
  auto guard = EventListenerTouchOneByOne::create();
  guard->setSwallowTouches(true);
  guard->onTouchBegan = [&cover](const Touch& t) { return cover->showsWorldPoint(t.getLocation()); };
  director().eventDispatcher().addEventListenerWithSceneGraphPriority(guard, *cover);

  struct Tap {
    Vec2 at;
    int clicks;
  };
  const Tap taps[] = {{{200, 200}, 1}, {{165, 200}, 1}, {{229, 214}, 2}, {{500, 500}, 2}, {{231, 200}, 2}};
  for (const Tap& t : taps) {
    headless().tap(t.at);
    EXPECT_EQ(clicks, t.clicks) << t.at.x << "," << t.at.y;
  }

  // A button inside a normal stencil: its part outside the stencil is not hit.
  cover->removeFromParent();
  auto window = LayerColor::create({0, 0, 0, 255}, 50, 400);
  window->setPosition(600, 0);
  auto clip = ClippingNode::create(window);
  auto inside = Button::create("button.png");
  inside->setPosition(640, 300);  // 600..680: half in the window
  int insideClicks = 0;
  inside->setClickCallback([&insideClicks](Button&) { ++insideClicks; });
  clip->addChild(inside);
  scene().addChild(clip);
  EXPECT_TRUE(isWorldPointVisible(*inside, {620, 300}));
  EXPECT_FALSE(isWorldPointVisible(*inside, {670, 300}));
  headless().tap({670, 300});
  EXPECT_EQ(insideClicks, 0);
  headless().tap({620, 300});
  EXPECT_EQ(insideClicks, 1);
}

}  // namespace
}  // namespace engtest
