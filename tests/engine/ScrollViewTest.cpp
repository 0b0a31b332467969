#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "WidgetTestSupport.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/LayerColor.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"

namespace engtest {
namespace {

using namespace eng;

class ScrollViewTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    FileUtils::instance().addSearchPath(tempDir_.string(), true);
    writePicture(tempDir_, "button.png", 100, 40, [](int, int) { return Color4B{60, 160, 60, 255}; });
    view_ = ScrollView::create({200, 200});
    view_->setDirection(ScrollDirection::Vertical);
    view_->setPosition(100, 100);
    view_->setContainerSize({200, 1000});
    view_->setContentOffset(kTop);
    scene().addChild(view_);
  }
  // A drag from `from` through the given points, then released at the last one.
  void drag(Vec2 from, std::initializer_list<Vec2> through, bool release = true) {
    headless().touchBegan(from);
    Vec2 last = from;
    for (Vec2 p : through) {
      headless().touchMoved(p);
      last = p;
    }
    if (release) headless().touchEnded(last);
  }
  static constexpr Vec2 kTop{0, -800};
  std::shared_ptr<ScrollView> view_;
};

TEST_F(ScrollViewTest, RestingRangeOfTheOffset) {
  struct Case {
    Size container;
    Vec2 min, max;
    Vec2 asked, clamped;
  };
  const Case cases[] = {
      {{200, 1000}, {0, -800}, {0, 0}, {30, -900}, {0, -800}},
      {{200, 1000}, {0, -800}, {0, 0}, {-5, 40}, {0, 0}},
      {{200, 1000}, {0, -800}, {0, 0}, {0, -300}, {0, -300}},
      // Smaller than the window: it rests against the window's top and right edges.
      {{120, 50}, {80, 150}, {80, 150}, {0, 0}, {80, 150}},
      {{500, 200}, {-300, 0}, {0, 0}, {-320, 10}, {-300, 0}},
  };
  for (const Case& c : cases) {
    view_->setContainerSize(c.container);
    EXPECT_EQ(view_->minContainerOffset(), c.min);
    EXPECT_EQ(view_->maxContainerOffset(), c.max);
    EXPECT_EQ(view_->clampOffset(c.asked), c.clamped);
  }
}

TEST_F(ScrollViewTest, DragFollowsTheFingerAfterASmallDeadZone) {
  drag({200, 200}, {{200, 205}}, false);
  EXPECT_EQ(view_->getContentOffset(), kTop);  // 5 points: not a drag yet
  EXPECT_FALSE(view_->isDragging());
  headless().touchMoved({200, 250});
  EXPECT_TRUE(view_->isDragging());
  EXPECT_EQ(view_->getContentOffset(), (Vec2{0, -800 + 45}));
  headless().touchMoved({230, 350});  // the x part is ignored by a vertical view
  EXPECT_EQ(view_->getContentOffset(), (Vec2{0, -800 + 145}));
  headless().touchEnded({230, 350});
  // It glides on in the last direction, slowing down, and stays in range.
  frames(10);
  const float after = view_->getContentOffset().y;
  EXPECT_GT(after, -655.0f);
  frames(300);
  EXPECT_FALSE(view_->isScrolling());
  EXPECT_GE(view_->getContentOffset().y, -800.0f);
  EXPECT_LE(view_->getContentOffset().y, 0.0f);
}

TEST_F(ScrollViewTest, BounceLetsTheContentPastItsEndAndSpringsBack) {
  // Pulling down at the top moves the content at half the finger's speed.
  drag({200, 200}, {{200, 190}, {200, 90}}, false);
  EXPECT_FLOAT_EQ(view_->getContentOffset().y, -800.0f - 5.0f - 50.0f);
  headless().touchEnded({200, 90});
  frames(60);
  EXPECT_EQ(view_->getContentOffset(), kTop);
  EXPECT_FALSE(view_->isScrolling());
  // Without bounce the content stops at its end.
  view_->setBounceable(false);
  drag({200, 200}, {{200, 190}, {200, 90}}, false);
  EXPECT_EQ(view_->getContentOffset(), kTop);
  headless().touchEnded({200, 90});
  frames(30);
  EXPECT_EQ(view_->getContentOffset(), kTop);
  // Nor can it be set beyond its ends.
  view_->setContentOffset({0, 100});
  EXPECT_EQ(view_->getContentOffset(), (Vec2{0, 0}));
}

TEST_F(ScrollViewTest, AnimatedOffsetAndCallbacks) {
  int calls = 0;
  view_->setScrollCallback([&calls](ScrollView&) { ++calls; });
  view_->setContentOffset({0, -400}, true);
  EXPECT_EQ(view_->getContentOffset(), kTop);
  frames(4);
  const float mid = view_->getContentOffset().y;
  EXPECT_GT(mid, -800.0f);
  EXPECT_LT(mid, -400.0f);
  frames(6);  // 0.167 s > 0.15 s
  EXPECT_EQ(view_->getContentOffset(), (Vec2{0, -400}));
  EXPECT_FALSE(view_->isScrolling());
  EXPECT_GE(calls, 5);
  // Moving the container directly is noticed before the next drawing.
  const int before = calls;
  view_->getContainer()->setPosition(0, -100);
  headless().renderFrame();
  EXPECT_EQ(calls, before + 1);
}

TEST_F(ScrollViewTest, ButtonsThatDoNotSwallowStillScrollAndLongMovesCancelClicks) {
  auto button = Button::create("button.png");
  button->setSwallowTouches(false);
  button->setPosition(100, 900);  // container space: at (200, 200) on screen with the top shown
  int clicks = 0;
  button->setClickCallback([&clicks](Button&) { ++clicks; });
  view_->addToContainer(button);

  struct Case {
    const char* what;
    std::vector<Vec2> path;
    int clicks;
  };
  const Case cases[] = {
      {"a tap", {}, 1},
      {"exactly 22 points", {{200, 211}, {200, 222}}, 2},
      {"23 points and back", {{200, 223}, {200, 200}}, 2},
      {"sideways 30 points", {{230, 200}}, 2},
  };
  for (const Case& c : cases) {
    view_->setContentOffset(kTop);
    headless().touchBegan({200, 200});
    for (Vec2 p : c.path) headless().touchMoved(p);
    headless().touchEnded(c.path.empty() ? Vec2{200, 200} : c.path.back());
    EXPECT_EQ(clicks, c.clicks) << c.what;
    frames(60);
  }
  // The view scrolled with the 22-point drag (the button went with the finger).
  view_->setContentOffset(kTop);
  drag({200, 200}, {{200, 222}}, false);
  EXPECT_EQ(view_->getContentOffset(), (Vec2{0, -800 + 22}));
  headless().touchEnded({200, 222});
  // A swallowing button keeps the touch to itself: no scrolling.
  view_->setContentOffset(kTop);
  button->setSwallowTouches(true);
  drag({200, 200}, {{200, 260}});
  EXPECT_EQ(view_->getContentOffset(), kTop);
}

TEST_F(ScrollViewTest, PartsOutsideTheWindowAreNotTouched) {
  auto button = Button::create("button.png");
  button->setPosition(100, 700);  // on screen at y = -20..20: below the window (100..300)
  int clicks = 0;
  button->setClickCallback([&clicks](Button&) { ++clicks; });
  view_->addToContainer(button);
  headless().tap({200, 10});
  EXPECT_EQ(clicks, 0);
  view_->setContentOffset({0, -600});  // now at y = 180..220 on screen, inside the window
  headless().tap({200, 200});
  EXPECT_EQ(clicks, 1);
  // A drag that starts outside the window does not scroll it; nor does a switched-off view.
  const Vec2 offset = view_->getContentOffset();
  drag({50, 200}, {{50, 260}});
  EXPECT_EQ(view_->getContentOffset(), offset);
  view_->setTouchEnabled(false);
  drag({200, 200}, {{200, 260}});
  EXPECT_EQ(view_->getContentOffset(), offset);
}

}  // namespace
}  // namespace engtest
