/*
 * Checks a scroll bar attached to a list: when one is made at all, how long its thumb is and where
 * it stands as the list moves. list() builds a window of fixed length over content of a chosen
 * length, so every expected value follows from 200 and the content. The bar follows the view's
 * offset by itself; tests only move the view and then read the thumb.
 */
#include <gtest/gtest.h>

#include "UiKitTestSupport.h"
#include "app/uikit/ScrollBar.h"
#include "engine/widgets/ScrollView.h"

namespace mj {
namespace {

using Axis = ScrollBar::Axis;

class ScrollBarTest : public uitest::UiKitTest {
 protected:
  // A window of 200 along the axis (40 across) over a list `content` long.
  std::shared_ptr<eng::ScrollView> list(Axis axis, float content) {
    const bool across = axis == Axis::Horizontal;
    auto view = eng::ScrollView::create(across ? eng::Size{200, 40} : eng::Size{40, 200});
    view->setContainerSize(across ? eng::Size{content, 40} : eng::Size{40, content});
    view->setDirection(across ? eng::ScrollDirection::Horizontal : eng::ScrollDirection::Vertical);
    scene().addChild(view);
    return view;
  }
  static ScrollBar::Look filled() {
    ScrollBar::Look look;
    look.thumbColour = {10, 20, 30, 200};
    look.thickness = 8;
    look.minThumbLength = 16;
    // Setting this is what gives the bar a track; a Look that leaves it out gets none.
    look.trackColour = eng::Color4B{10, 20, 30, 90};
    return look;
  }
};

TEST_F(ScrollBarTest, AListThatShowsWhatItHoldsGetsNoBar) {
  struct Case {
    const char* what;
    float content;
    float slack;
    bool bar;
  };
  // A bar is made only when the content is longer than the window plus the slack: 210 is not more
  // than 200 + 10, but 211 is.
  for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
    for (const Case& c : {Case{"shorter than the window", 150, 0, false}, Case{"as long as the window", 200, 0, false},
                          Case{"a point longer", 201, 0, true}, Case{"within the slack", 210, 10, false},
                          Case{"past the slack", 211, 10, true}}) {
      EXPECT_EQ(ScrollBar::create(list(axis, c.content), axis, filled(), c.slack) != nullptr, c.bar) << c.what;
    }
  }
  // A missing list gives no bar instead of a crash.
  EXPECT_EQ(ScrollBar::create(nullptr, Axis::Vertical, filled()), nullptr);
}

// The thumb is as long as the share in view (at least the minimum) and stands where the window
// stands, whichever way the list is moved.
TEST_F(ScrollBarTest, TheThumbShowsTheShareInViewAndFollowsTheWindow) {
  struct Case {
    const char* what;
    Axis axis;
    float content;
    float thumb;
  };
  // The thumb's length is 200 x 200 / content: 100 for 400 and 40 for 1000. For 5000 it would be
  // 8, so the minimum of 16 from filled() takes over.
  for (const Case& c : {Case{"across, half in view", Axis::Horizontal, 400, 100},
                        Case{"down, a fifth in view", Axis::Vertical, 1000, 40},
                        Case{"down, a long list at the minimum", Axis::Vertical, 5000, 16}}) {
    SCOPED_TRACE(c.what);
    auto view = list(c.axis, c.content);
    auto bar = ScrollBar::create(view, c.axis, filled());
    ASSERT_TRUE(bar);
    scene().addChild(bar);
    const bool across = c.axis == Axis::Horizontal;
    const auto along = [across](const eng::Node& n) { return across ? n.getPositionX() : n.getPositionY(); };
    const auto length = [across](const eng::Node& n) {
      return across ? n.getContentSize().width : n.getContentSize().height;
    };
    // The track is the window's length and the thumb's thickness.
    EXPECT_EQ(bar->getContentSize(), across ? eng::Size(200, 8) : eng::Size(8, 200));
    ASSERT_TRUE(bar->getTrack());
    EXPECT_EQ(bar->getTrack()->getContentSize(), bar->getContentSize());
    const auto& thumb = *bar->getThumb();
    EXPECT_FLOAT_EQ(length(thumb), c.thumb);
    // Negative, since the list is longer than its window: 200 - 400 = -200.
    const float end = 200 - c.content;  // the offset with the list's far end in view
    // The distance the thumb can travel. It uses the thumb's real length, so a thumb held at its
    // minimum still reaches the far end exactly.
    const float room = 200 - c.thumb;
    struct Move {
      float offset;
      float at;
    };
    // The offset's share of end is the thumb's share of room: with content 400, -50 of -200 puts
    // it at 25 of 100. The moves jump back and forth, so a position summed up from steps would
    // drift. Offsets beyond either end leave the thumb at that end.
    for (const Move& m : {Move{end, room}, Move{end / 2, room / 2}, Move{0, 0}, Move{end / 4, room / 4},
                          Move{end - 30, room} /* bounced past the end */, Move{30, 0} /* past the start */}) {
      view->setContentOffset(across ? eng::Vec2{m.offset, 0} : eng::Vec2{0, m.offset});
      EXPECT_NEAR(along(thumb), m.at, 0.01f) << "at offset " << m.offset;
      // Across the axis the thumb stays put, whatever the offset.
      EXPECT_FLOAT_EQ(across ? thumb.getPositionY() : thumb.getPositionX(), 0.0f);
    }
  }
}

TEST_F(ScrollBarTest, APictureThumbIsStretchedAlongTheAxisOnlyAndDrawsNoTrack) {
  auto view = list(Axis::Horizontal, 800);
  ScrollBar::Look look;
  look.thumbPicture = "#public_red_point.png";
  auto bar = ScrollBar::create(view, Axis::Horizontal, look);
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->getTrack(), nullptr);
  const auto& thumb = *bar->getThumb();
  // The thumb is scaled and not resized, so its content size is still the picture's own and the
  // visible length is width times scale.
  const eng::Size picture = thumb.getContentSize();
  // With a width of 0 the product below would be 0 at any scale, so stop here.
  ASSERT_GT(picture.width, 0);
  EXPECT_FLOAT_EQ(picture.width * thumb.getScaleX(), 50.0f);  // 200 x 200 / 800
  EXPECT_FLOAT_EQ(thumb.getScaleY(), 1.0f);
  // With no thickness set in the Look, the bar is as thick as the picture is high.
  EXPECT_EQ(bar->getContentSize(), eng::Size(200, picture.height));
}

// The bar holds the view's callback weakly: a bar removed and released leaves the list scrolling.
TEST_F(ScrollBarTest, AListOutlivesItsBar) {
  auto view = list(Axis::Vertical, 600);
  std::weak_ptr<ScrollBar> gone;
  {
    auto bar = ScrollBar::create(view, Axis::Vertical, filled());
    // The bar was never added to the scene, so the local pointer is its only known owner. If the
    // view's callback held it too, it would outlive this block.
    gone = bar;
  }
  EXPECT_TRUE(gone.expired());
  // Moves the view after its bar is gone, so the callback has to cope with finding no bar. -100
  // lies within the range of 200 - 600 = -400 to 0.
  view->setContentOffset({0, -100});
  EXPECT_FLOAT_EQ(view->getContentOffset().y, -100);
}

}  // namespace
}  // namespace mj
