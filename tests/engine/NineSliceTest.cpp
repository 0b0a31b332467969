#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "WidgetTestSupport.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrame.h"

namespace engtest {
namespace {

using namespace eng;

struct SliceCase {
  const char* what;
  Size target;
  Rect insets;
  // Expected destination columns (x edges) and rows (y edges, bottom up).
  float xs[4];
  float ys[4];
};

TEST(NineSliceGeometry, PartsAtSeveralSizes) {
  // A 96 x 96 picture cut 24 from the left, 30 from the top, 24 from the right, 26 from the bottom.
  const Size picture{96, 96};
  const Rect insets{24, 30, 48, 40};
  const SliceCase cases[] = {
      {"own size", {96, 96}, insets, {0, 24, 72, 96}, {0, 26, 66, 96}},
      {"wider and taller", {300, 140}, insets, {0, 24, 276, 300}, {0, 26, 110, 140}},
      {"narrower than the caps", {24, 96}, insets, {0, 12, 12, 24}, {0, 26, 66, 96}},
      {"lower than the caps", {200, 28}, insets, {0, 24, 176, 200}, {0, 13, 13, 28}},
      {"empty insets take thirds", {96, 60}, {}, {0, 32, 64, 96}, {0, 30, 30, 60}},
  };
  for (const SliceCase& c : cases) {
    SCOPED_TRACE(c.what);
    const auto slices = computeNineSlices(picture, c.insets, c.target);
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 3; ++col) {
        const NineSlice& s = slices[static_cast<std::size_t>(row * 3 + col)];
        EXPECT_FLOAT_EQ(s.dest.getMinX(), c.xs[col]);
        EXPECT_FLOAT_EQ(s.dest.getMaxX(), c.xs[col + 1]);
        // Row 0 is the top row.
        EXPECT_FLOAT_EQ(s.dest.getMinY(), c.ys[2 - row]);
        EXPECT_FLOAT_EQ(s.dest.getMaxY(), c.ys[3 - row]);
      }
    }
    // The corners always come from the picture's corners.
    EXPECT_EQ(slices[0].source.origin, (Vec2{0, 0}));
    EXPECT_EQ(slices[8].source.getMaxX(), picture.width);
    EXPECT_EQ(slices[8].source.getMaxY(), picture.height);
  }
}

TEST(NineSliceGeometry, InsetsOutsideThePictureAreClamped) {
  const Rect r = effectiveCapInsets({50, 40}, {45, -5, 30, 100});
  EXPECT_FLOAT_EQ(r.getMinX(), 45);
  EXPECT_FLOAT_EQ(r.getMaxX(), 50);
  EXPECT_FLOAT_EQ(r.getMinY(), 0);
  EXPECT_FLOAT_EQ(r.getMaxY(), 40);
}

class NineSliceTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // 30 x 30, caps of 10: nine colours.
    writePicture(tempDir_, "nine.png", 30, 30, [](int x, int y) {
      const int col = x / 10, row = y / 10;
      static const Color4B colors[9] = {{255, 0, 0},   {0, 255, 255}, {0, 255, 0},   {255, 0, 255}, {255, 255, 255},
                                        {255, 128, 0}, {0, 0, 255},   {128, 0, 128}, {255, 255, 0}};
      return colors[row * 3 + col];
    });
    FileUtils::instance().addSearchPath(tempDir_.string(), true);
  }
  Color4B at(float x, float y) {
    headless().renderFrame();
    return headless().readDesignPixel({x, y});
  }
};

TEST_F(NineSliceTest, CornersKeepTheirSizeAndEdgesStretch) {
  auto s = Scale9Sprite::create("nine.png", {10, 10, 10, 10});
  ASSERT_FALSE(s->isPlaceholder());
  s->setAnchorPoint({0, 0});
  s->setPosition(100, 100);
  s->setPreferredSize({150, 90});
  scene().addChild(s);
  EXPECT_EQ(s->getContentSize(), (Size{150, 90}));
  EXPECT_TRUE(colorNear(at(105, 185), {255, 0, 0}));      // top left
  EXPECT_TRUE(colorNear(at(245, 185), {0, 255, 0}));      // top right
  EXPECT_TRUE(colorNear(at(105, 105), {0, 0, 255}));      // bottom left
  EXPECT_TRUE(colorNear(at(245, 105), {255, 255, 0}));    // bottom right
  EXPECT_TRUE(colorNear(at(175, 185), {0, 255, 255}));    // top edge
  EXPECT_TRUE(colorNear(at(105, 145), {255, 0, 255}));    // left edge
  EXPECT_TRUE(colorNear(at(245, 145), {255, 128, 0}));    // right edge
  EXPECT_TRUE(colorNear(at(175, 105), {128, 0, 128}));    // bottom edge
  EXPECT_TRUE(colorNear(at(175, 145), {255, 255, 255}));  // centre
  // A corner is 10 points whatever the size: 11 points in is already the edge.
  EXPECT_TRUE(colorNear(at(111.5f, 185), {0, 255, 255}));
}

TEST_F(NineSliceTest, FlippedAndTurnedPictures) {
  auto s = Scale9Sprite::create("nine.png", {10, 10, 10, 10});
  s->setAnchorPoint({0, 0});
  s->setPosition(100, 100);
  s->setPreferredSize({150, 90});
  s->setFlippedX(true);
  scene().addChild(s);
  EXPECT_TRUE(colorNear(at(105, 185), {0, 255, 0}));
  EXPECT_TRUE(colorNear(at(245, 105), {0, 0, 255}));
  EXPECT_TRUE(colorNear(at(105, 145), {255, 128, 0}));
  // Turned a quarter clockwise about its centre: given 90 x 150 it covers 150 x 90 on screen,
  // and its top-left corner comes to the top right.
  s->setFlippedX(false);
  s->setPreferredSize({90, 150});
  s->setAnchorPoint({0.5f, 0.5f});
  s->setPosition(300, 300);
  s->setRotation(90.0f);
  const Rect box = s->getBoundingBox();
  EXPECT_NEAR(box.size.width, 150, 0.01);
  EXPECT_NEAR(box.size.height, 90, 0.01);
  EXPECT_TRUE(colorNear(at(370, 340), {255, 0, 0}));
  EXPECT_TRUE(colorNear(at(230, 260), {255, 255, 0}));
}

TEST_F(NineSliceTest, MissingPictureDrawsAPlaceholderOfThePreferredSize) {
  auto s = Scale9Sprite::create("#no_such_frame.png", {4, 4, 2, 2});
  EXPECT_TRUE(s->isPlaceholder());
  EXPECT_EQ(s->getContentSize(), kPlaceholderSize);
  s->setPreferredSize({120, 30});
  s->setAnchorPoint({0, 0});
  s->setPosition(10, 10);
  scene().addChild(s);
  // The magenta box (its fill or its dark-magenta lines) covers the preferred size.
  for (Vec2 p : {Vec2{14, 14}, Vec2{70, 25}, Vec2{126, 36}}) {
    const Color4B c = at(p.x, p.y);
    EXPECT_GT(c.r, 50);
    EXPECT_EQ(c.r, c.b);
    EXPECT_LT(c.g, 20);
  }
  EXPECT_EQ(errorsMentioning("no_such_frame"), 1u);
  at(70, 25);
  EXPECT_EQ(errorsMentioning("no_such_frame"), 1u);
}

TEST_F(NineSliceTest, AtlasFramesUseTheirOwnRectangle) {
  // The frame sits at (30, 0) of a 60 x 30 texture whose left half is black: no black may show.
  writePicture(tempDir_, "sheet.png", 60, 30, [](int x, int y) {
    if (x < 30) return Color4B{0, 0, 0};
    return (x - 30) / 10 == 1 && y / 10 == 1 ? Color4B{255, 255, 255} : Color4B{200, 40, 40};
  });
  writeTextFile(
      tempDir_ / "sheet.json",
      R"({"format":"mj-atlas","version":1,"texture":"sheet.png","frames":{"box.png":{"rect":[30,0,30,30]}}})");
  ASSERT_TRUE(director().spriteFrameCache().addSpriteFramesWithFile("sheet.json"));
  auto s = Scale9Sprite::create("#box.png", {10, 10, 10, 10});
  s->setAnchorPoint({0, 0});
  s->setPosition(0, 0);
  s->setPreferredSize({200, 100});
  scene().addChild(s);
  EXPECT_TRUE(colorNear(at(2, 2), {200, 40, 40}));
  EXPECT_TRUE(colorNear(at(100, 50), {255, 255, 255}));
  EXPECT_TRUE(colorNear(at(197, 97), {200, 40, 40}));
}

}  // namespace
}  // namespace engtest
