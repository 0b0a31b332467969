// The widget previews against the real widgets: the curve editor's text, drag order and
// runners; the button-style gallery over the style table; the gold rain's inputs; the two grids;
// the network images.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "../TestPanelsTestSupport.h"
#include "app/configs/fromExcel/ButtonTables.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/Effects.h"
#include "app/uikit/NetImage.h"
#include "app/views/test/ui/TestWidgetPreviews.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/widgets/ScrollView.h"

namespace mj::debugtest::widget_previews_test {
namespace {

// Drives the widget previews headlessly and compares what they show with the widgets and tables
// behind them. A test opens its panel through the debug panel fixture, acts by touches, taps or
// handler calls, lets frames or seconds pass, and reads back positions, texts, node counts or
// pixels. Steps within a test build on each other: the curve test reuses positions left by earlier
// drags, and the rain test counts rains started by earlier steps. The curve text test calls a
// static function and opens no panel.
class WidgetPreviewsTest : public DebugPanelTest {
 protected:
  // Sends one touch from press to release by way of the halfway point, with a frame after each
  // event so that the panel handles them one at a time.
  void drag(eng::Vec2 from, eng::Vec2 to) {
    headless().touchBegan(from);
    frames(1);
    const eng::Vec2 mid{(from.x + to.x) / 2.0f, (from.y + to.y) / 2.0f};
    headless().touchMoved(mid);
    frames(1);
    headless().touchMoved(to);
    frames(1);
    headless().touchEnded(to);
    frames(1);
  }
};

TEST_F(WidgetPreviewsTest, TheCurveTextGivesOffsetsAndRatiosAsTheNumberFormatterPrintsThem) {
  struct Case {
    eng::Vec2 s, p1, p2, e;
    const char* distances;
    const char* ratios;
  };
  // Distances are each point minus the start; ratios divide that by end minus start, axis by axis.
  // In the second case p1 gives 10/100 = 0.10 and 20/50 = 0.40. In the third the x span is 0, so
  // 50/0 is inf, -50/0 is -inf and 0/0 is a NaN.
  const Case cases[] = {
      // The start positions: dx is -400, so the zero x ratios are negative zeros.
      {{769, 120},
       {369, 120},
       {769, 520},
       {369, 520},
       "start:(0.0, 0.0); p1:(-400.0, 0.0); p2:(0.0, 400.0); end:(-400.0, 400.0)",
       "start:(-0.00, 0.00); p1:(1.00, 0.00); p2:(-0.00, 1.00); end:(1.00, 1.00)"},
      {{0, 0},
       {10, 20},
       {30, 40},
       {100, 50},
       "start:(0.0, 0.0); p1:(10.0, 20.0); p2:(30.0, 40.0); end:(100.0, 50.0)",
       "start:(0.00, 0.00); p1:(0.10, 0.40); p2:(0.30, 0.80); end:(1.00, 1.00)"},
      // Start and end on one vertical line: the x ratios are not finite.
      {{100, 0},
       {150, 10},
       {50, 20},
       {100, 100},
       "start:(0.0, 0.0); p1:(50.0, 10.0); p2:(-50.0, 20.0); end:(0.0, 100.0)",
       "start:(-nan, 0.00); p1:(inf, 0.10); p2:(-inf, 0.20); end:(-nan, 1.00)"},
  };
  for (const Case& c : cases) {
    const std::string text = TestBezierLayer::describe(c.s, c.p1, c.p2, c.e);
    SCOPED_TRACE(text);
    EXPECT_EQ(text.rfind("起始点固定为(0, 0)。整体等比缩放、等量偏移，形状一样。\n", 0), 0u);
    EXPECT_NE(text.find(std::string("相对距离：") + c.distances + "\n"), std::string::npos);
    // 0/0 prints as the formatter prints a NaN: with or without its sign.
    std::string ratios = text.substr(text.find("相对比例："));
    std::string expected = std::string("相对比例：") + c.ratios;
    // Both strings lose the sign of a NaN, while -inf and -0.00 keep theirs and must still match.
    for (std::string* s : {&ratios, &expected}) {
      for (std::size_t at; (at = s->find("-nan")) != std::string::npos;) s->replace(at, 4, "nan");
    }
    EXPECT_EQ(ratios, expected);
  }
}

TEST_F(WidgetPreviewsTest, ASquareIsDraggedByTheTouchInItsOrderAndTheRunnersRestart) {
  auto panel = openPanel<TestBezierLayer>();
  ASSERT_NE(panel, nullptr);
  const eng::Size screen = screenSize();
  const eng::Vec2 centre{screen.width / 2.0f, screen.height / 2.0f};
  using S = TestBezierLayer::Square;
  // Offsets from the screen centre. Control point 1 minus start is -200 - 200 = -400 across and
  // -200 - (-200) = 0 up, which is the p1 distance the label is checked for below.
  const std::pair<S, eng::Vec2> starts[] = {
      {S::kStart, {200, -200}}, {S::kEnd, {-200, 200}}, {S::kControl1, {-200, -200}}, {S::kControl2, {200, 200}}};
  for (const auto& [square, offset] : starts) {
    EXPECT_EQ(panel->getSquare(square)->getPosition(), (eng::Vec2{centre.x + offset.x, centre.y + offset.y}));
  }
  EXPECT_NE(panel->getLabel()->getString().find("p1:(-400.0, 0.0)"), std::string::npos);
  ASSERT_EQ(panel->getRunners().size(), 20u);

  // Control point 1 onto the start square's place: the overlap then drags control point 1.
  const eng::Vec2 p1 = panel->getSquare(S::kControl1)->getPosition();
  // Kept for the rest of the test: the start square must not move, and the runners are compared
  // with this point as well.
  const eng::Vec2 s = panel->getSquare(S::kStart)->getPosition();
  // Both ends lie 22 points into a square. The square moves by the touch's travel, s - p1, so it
  // lands exactly on s.
  drag({p1.x + 22, p1.y + 22}, {s.x + 22, s.y + 22});
  EXPECT_EQ(panel->getSquare(S::kControl1)->getPosition(), s);
  EXPECT_FALSE(panel->getDragged()) << "the drag ends with the touch";
  EXPECT_NE(panel->getLabel()->getString().find("p1:(0.0, 0.0)"), std::string::npos) << panel->getLabel()->getString();
  // The press lies inside both squares now; only control point 1 may take it and rise by the
  // touch's 100 points.
  drag({s.x + 10, s.y + 10}, {s.x + 10, s.y + 110});
  EXPECT_EQ(panel->getSquare(S::kControl1)->getPosition(), (eng::Vec2{s.x, s.y + 100}));
  EXPECT_EQ(panel->getSquare(S::kStart)->getPosition(), s) << "the later square of the order stays";
  // A touch that begins outside every square moves none.
  const auto before = panel->getSquare(S::kEnd)->getPosition();
  drag({centre.x, centre.y}, {centre.x + 50, centre.y + 50});
  EXPECT_EQ(panel->getSquare(S::kEnd)->getPosition(), before);
  EXPECT_FALSE(panel->touchBegan({centre.x, centre.y}));

  // Runner i waits i x 0.1 s at the start, then runs the curve for 2 s.
  const auto& runners = panel->getRunners();
  // At 0.15 s runner 0, which has no wait, is moving, while runner 19 waits 19 x 0.1 = 1.9 s.
  // After 2.0 s more, about 2.15 s in all, runner 19 is some 0.25 s along its curve.
  screenProbe().wait(0.15);
  EXPECT_NE(runners[0]->getPosition(), s) << "the first runner is on its way";
  EXPECT_EQ(runners[19]->getPosition(), s) << "the last one still waits";
  screenProbe().wait(2.0);
  EXPECT_NE(runners[19]->getPosition(), s);
}

TEST_F(WidgetPreviewsTest, TheCurveEditorDrawsItsSquaresOnALightGround) {
  auto panel = openPanel<TestBezierLayer>();
  ASSERT_NE(panel, nullptr);
  frames(2);
  auto shot = screenshot("bezier");
  ASSERT_TRUE(shot->ok());
  using S = TestBezierLayer::Square;
  struct Case {
    S square;
    std::function<bool(eng::Color4B)> looks;
    const char* what;
  };
  const Case cases[] = {
      {S::kControl1, [](eng::Color4B c) { return c.r > 200 && c.g < 60 && c.b < 60; }, "red"},
      {S::kControl2, [](eng::Color4B c) { return c.g > 120 && c.r < 60 && c.b < 60; }, "green"},
      // Translucent black over the light ground: a middle grey.
      {S::kEnd, [](eng::Color4B c) { return c.r > 60 && c.r < 190 && std::abs(c.r - c.b) < 12; }, "grey"},
      {S::kStart, [](eng::Color4B c) { return c.r > 60 && c.r < 190 && std::abs(c.r - c.b) < 12; }, "grey"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const eng::Vec2 at = panel->getSquare(c.square)->getPosition();
    // The square's right half, clear of its number label and its corner dot.
    EXPECT_GT(shot->count({at.x + 30, at.y + 6, 10, 32}, c.looks), 200);
  }
  const eng::Size screen = screenSize();
  // An area of 80 x 80 gives 6400 pixels at one pixel a point, which leaves about 1400 for other
  // drawing over the ground.
  EXPECT_GT(shot->count({screen.width / 2 - 40, screen.height / 2 - 40, 80, 80},
                        [](eng::Color4B c) { return c.r > 215 && c.g > 215 && c.b > 215; }),
            5000)
      << "the light ground";
}

TEST_F(WidgetPreviewsTest, TheGalleryHasFiveCellsPerStyleTitledWithTheStyleAndItsBuiltSize) {
  auto panel = openPanel<TestButtonLayer>();
  ASSERT_NE(panel, nullptr);
  const auto& styles = ButtonHelper::styles().styles();
  ASSERT_FALSE(styles.empty());
  EXPECT_EQ(panel->getGrid()->getCellNumber(), static_cast<int>(5 * styles.size()));
  EXPECT_EQ(panel->getGrid()->getColumn(), 5);
  const std::size_t rows[] = {0, styles.size() / 2, styles.size() - 1};
  for (const std::size_t row : rows) {
    for (int column = 1; column <= 5; ++column) {
      // Cells count from 1, row by row: row 2, column 3 is cell 2 x 5 + 3 = 13.
      const int index = static_cast<int>(row) * 5 + column;
      SCOPED_TRACE(index);
      auto cell = named(panel->getGrid(), "buttonCell" + std::to_string(index));
      ASSERT_NE(cell, nullptr);
      auto button = named<RZButton>(cell, "styleButton");
      ASSERT_NE(button, nullptr);
      // Column 1 is titled with the style id; columns 2 to 5 put 1 to 4 spaces between the two
      // characters, so column 4 has three.
      const std::string title = column == 1 ? std::to_string(styles[row].id)
                                            : "购" + std::string(static_cast<std::size_t>(column - 1), ' ') + "买";
      EXPECT_TRUE(hasText(button, title));
      const eng::Size size = button->getContentSize();
      const std::string description = column == 1 ? "id" : std::to_string(column - 1) + "个空格";
      // Width and height lose their fraction, as 120.8 would read 120, so the expected text has to
      // cut them the same way and not round.
      EXPECT_EQ(named<eng::Label>(cell, "styleSize")->getString(),
                description + "。宽" + std::to_string(static_cast<int>(size.width)) + ", 高" +
                    std::to_string(static_cast<int>(size.height)));
    }
  }
}

TEST_F(WidgetPreviewsTest, EveryPlayStartsAnotherRainThatRemovesItself) {
  auto panel = openPanel<TestGoldDropAnimateNode>();
  ASSERT_NE(panel, nullptr);
  const char* start[] = {"50", "1.5", "2.5", "0.2"};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(panel->getInput(i)->getText(), start[i]);
  // Searches the panel anew on each call, so rains that have removed themselves drop out of the
  // count.
  auto count = [&] { return findAll<GoldDropAnimateNode>(panel).size(); };
  ASSERT_NE(buttonTitled(panel, "播  放"), nullptr);
  tapNode(*buttonTitled(panel, "播  放"));
  ASSERT_NE(buttonTitled(panel, "播  放"), nullptr);
  tapNode(*buttonTitled(panel, "播  放"));
  EXPECT_EQ(count(), 2u) << "several rains at once";
  auto rain = findAll<GoldDropAnimateNode>(panel).front();
  EXPECT_GT(rain->coinCount(), 0u);
  // Fewer than five coins: no column gets one, and the rain still goes after the longest time.
  panel->getInput(0)->setText("4");
  panel->getInput(2)->setText("1.8");
  // The handler returns the rain it started, which the test needs to tell this one from the two
  // already running.
  auto few = std::dynamic_pointer_cast<GoldDropAnimateNode>(panel->playOnClicked());
  ASSERT_NE(few, nullptr);
  EXPECT_EQ(few->coinCount(), 0u);
  EXPECT_EQ(count(), 3u);
  panel->getInput(1)->setText("soon");
  EXPECT_EQ(panel->playOnClicked(), nullptr) << "a time that is no number plays nothing";
  // Five seconds outlast the longest time entered, 2.5 s. A count of 0 then covers the two tapped
  // rains, the one without coins and any that the refused input might have added.
  screenProbe().wait(5.0);
  EXPECT_EQ(count(), 0u);
}

TEST_F(WidgetPreviewsTest, TheGridsScrollAsTheirLayoutsSayFromTheDefaultIndex) {
  auto panel = openPanel<TestGridLayer>();
  ASSERT_NE(panel, nullptr);
  const eng::Size screen = screenSize();
  struct Case {
    std::shared_ptr<GridViewLayer> grid;
    eng::Size view;
    float centreX;
    eng::ScrollDirection direction;
  };
  const Case cases[] = {
      {panel->getColumnsGrid(), {314.0f, screen.height * 0.8f}, screen.width / 4.0f, eng::ScrollDirection::Vertical},
      {panel->getRowsGrid(),
       {screen.width * 0.4f, 182.0f},
       screen.width * 3.0f / 4.0f,
       eng::ScrollDirection::Horizontal},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.grid, nullptr);
    EXPECT_EQ(c.grid->getCellNumber(), 50);
    EXPECT_EQ(c.grid->getViewSize(), c.view);
    const eng::Rect box = worldBox(*c.grid);
    EXPECT_NEAR(box.origin.x + box.size.width / 2.0f, c.centreX, 1.0f);
    EXPECT_NEAR(box.origin.y + box.size.height / 2.0f, screen.height / 2.0f, 1.0f);
    EXPECT_EQ(c.grid->getScrollView()->getDirection(), c.direction);
    EXPECT_TRUE(c.grid->getScrollView()->isTouchEnabled()) << "50 cells do not fit";
    // Scrolled to cell 25: the container is no longer at its first cells' place.
    auto cell = named<RZButton>(c.grid, "gridCell25");
    ASSERT_NE(cell, nullptr);
    // Both axes are tested with a point of slack, so the same check serves the vertical and the
    // horizontal grid.
    const eng::Rect shown = worldBox(*cell);
    EXPECT_TRUE(
        box.origin.x - 1 <= shown.origin.x && shown.origin.x + shown.size.width <= box.origin.x + box.size.width + 1 &&
        box.origin.y - 1 <= shown.origin.y && shown.origin.y + shown.size.height <= box.origin.y + box.size.height + 1)
        << "cell 25 is in view";
    EXPECT_EQ(cell->getOnScale(), std::optional<float>(1.06f));
    EXPECT_TRUE(hasText(cell, "25"));
  }
}

TEST_F(WidgetPreviewsTest, TheTwoNetworkImagesShowTheTestPictureWithAndWithoutPlaceholder) {
  auto panel = openPanel<TestNetImageLayer>();
  ASSERT_NE(panel, nullptr);
  const std::pair<eng::Vec2, std::string> expected[] = {{{300, 100}, "#btn_label_a1_juhuang.png"}, {{500, 100}, ""}};
  for (std::size_t i = 0; i < 2; ++i) {
    auto image = panel->getImage(i);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getPosition(), expected[i].first);
    EXPECT_EQ(image->getContentSize(), (eng::Size{100, 100}));
    EXPECT_EQ(image->getDefaultSpriteName(), expected[i].second);
    // Only the settings of the images are compared; no download is waited for, so the test does
    // not depend on the picture arriving.
    EXPECT_EQ(image->getUrl(), TestNetImageLayer::pictureUrl());
  }
  EXPECT_EQ(TestNetImageLayer::pictureUrl().rfind("http", 0), 0u);
}

}  // namespace
}  // namespace mj::debugtest::widget_previews_test
