// The framing of the head picture: the covering scale, the anchor clamp, the quarter turns and
// the one- and two-finger gestures.

#include <gtest/gtest.h>

#include "app/views/public/head/HeadFraming.h"

namespace mj {
namespace {

TEST(HeadFramingTest, TheScaleCoversTheSquareFromTheStartAndUnderPinching) {
  struct Case {
    eng::Size size;
    float opening;
    float smallest;
  };
  for (const Case& c : {Case{{3000, 4000}, 1.0f, 484.0f / 3000.0f}, Case{{200, 300}, 2.42f, 2.42f},
                        Case{{484, 900}, 1.0f, 1.0f}, Case{{1000, 600}, 1.0f, 484.0f / 600.0f}}) {
    SCOPED_TRACE(::testing::Message() << c.size.width << "x" << c.size.height);
    HeadFraming f(c.size);
    EXPECT_FLOAT_EQ(f.scale(), c.opening);
    EXPECT_FLOAT_EQ(f.anchor().x, 0.5f);
    EXPECT_FLOAT_EQ(f.anchor().y, 0.5f);
    // Pinching the fingers together to almost nothing stops at the covering scale.
    f.touchesBegan({{400, 300}, {600, 300}});
    f.touchesMoved({{499, 300}, {501, 300}});
    EXPECT_FLOAT_EQ(f.scale(), c.smallest);
  }
}

TEST(HeadFramingTest, PinchingScalesByTheRatioOfTheTwoFingersDistances) {
  HeadFraming f({3000, 4000});
  f.setScale(0.5f);
  f.touchesBegan({{100, 100}, {200, 100}, {900, 900}});  // a third finger is not counted
  f.touchesMoved({{100, 100}, {100, 250}});              // 100 apart, then 150
  EXPECT_FLOAT_EQ(f.scale(), 0.75f);
  EXPECT_TRUE(f.scaling());
  EXPECT_FALSE(f.moving());
}

TEST(HeadFramingTest, TheAnchorKeepsTheSquareOnThePicture) {
  HeadFraming f({1000, 2000});  // scale 1: margins 242/1000 across, 242/2000 up
  f.setAnchor({0.0f, 1.0f});
  EXPECT_FLOAT_EQ(f.anchor().x, 0.242f);
  EXPECT_FLOAT_EQ(f.anchor().y, 1.0f - 0.121f);
  f.setAnchor({0.9f, 0.05f});
  EXPECT_FLOAT_EQ(f.anchor().x, 0.758f);
  EXPECT_FLOAT_EQ(f.anchor().y, 0.121f);
  // Scaling down pulls an anchor near the edge back in.
  f.setScale(2.0f);
  f.setAnchor({0.85f, 0.5f});
  EXPECT_FLOAT_EQ(f.anchor().x, 0.85f);
  f.setScale(1.0f);
  EXPECT_FLOAT_EQ(f.anchor().x, 0.758f);
}

TEST(HeadFramingTest, QuarterTurnsStepBothWaysWithTheirAxes) {
  struct Turn {
    int rotation;
    eng::Vec2 x;
    eng::Vec2 y;
  };
  const Turn turns[] = {{90, {0, -1}, {1, 0}}, {180, {-1, 0}, {0, -1}}, {270, {0, 1}, {-1, 0}}, {0, {1, 0}, {0, 1}}};
  HeadFraming f({600, 600});
  for (const Turn& t : turns) {
    f.rotateRight();
    EXPECT_EQ(f.rotation(), t.rotation);
    EXPECT_EQ(f.axisX().x, t.x.x);
    EXPECT_EQ(f.axisX().y, t.x.y);
    EXPECT_EQ(f.axisY().x, t.y.x);
    EXPECT_EQ(f.axisY().y, t.y.y);
  }
  f.rotateLeft();
  EXPECT_EQ(f.rotation(), 270);
  f.rotateLeft();
  f.rotateLeft();
  EXPECT_EQ(f.rotation(), 90);
}

TEST(HeadFramingTest, OneFingerMovesFromWhereItStartedAndSwitchingFingersStartsAfresh) {
  HeadFraming f({1000, 1000});
  f.touchesBegan({{500, 300}});
  ASSERT_TRUE(f.moving());
  // 100 right and 50 up: the anchor goes 0.1 left and 0.05 down (the picture follows the finger).
  f.touchesMoved({{600, 350}});
  EXPECT_FLOAT_EQ(f.anchor().x, 0.4f);
  EXPECT_FLOAT_EQ(f.anchor().y, 0.45f);
  // Measured from the start, not from the previous move.
  f.touchesMoved({{550, 300}});
  EXPECT_FLOAT_EQ(f.anchor().x, 0.45f);
  EXPECT_FLOAT_EQ(f.anchor().y, 0.5f);
  // A second finger comes: a pinch starts from these touches without a jump.
  f.touchesMoved({{550, 300}, {650, 300}});
  EXPECT_TRUE(f.scaling());
  EXPECT_FALSE(f.moving());
  EXPECT_FLOAT_EQ(f.scale(), 1.0f);
  // Back to one finger: a move starts afresh where that finger is.
  f.touchesMoved({{650, 300}});
  EXPECT_TRUE(f.moving());
  EXPECT_FLOAT_EQ(f.anchor().x, 0.45f);
  f.touchesMoved({{600, 300}});
  EXPECT_FLOAT_EQ(f.anchor().x, 0.5f);
}

}  // namespace
}  // namespace mj
