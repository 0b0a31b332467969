// A demonstration view made only with the display factories, drawn headless and written as a
// PNG; the test reads the file back and checks what it shows. Set MJ_SCREENSHOT_DIR to keep
// the picture.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "engine/EngineFixture.h"
#include "engine/nodes/ClippingRectangleNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/LayerColor.h"
#include "engine/render/Texture.h"

namespace mj {
namespace {

// Draws one fixed scene, saves it as a PNG and samples single pixels of the file read back. The
// sample points and colours in the test are worked out from the positions, sizes and colours in
// buildDemoView, so the two must change together.
class DemoViewScreenshotTest : public engtest::EngineTest {
 protected:
  // Builds the view into the running scene.
  void buildDemoView() {
    // Both set-up steps come before the nodes: labels consult the font registry, and a "#" source
    // names a frame that the atlas must already have supplied.
    initFontRegistry();
    ASSERT_TRUE(addPVRSpriteFrames("texture/compat_demo.plist"));
    auto background = newColorLayer({24, 64, 40, 255});
    background->setContentSize({1138, 640});
    // The negative order puts the layer behind the nodes added without one. It fills the whole
    // 1138 x 640 frame, so a sample that misses a shape reads exactly this colour.
    scene().addChild(background, -10);

    scene().addChild(newSprite("#compat_demo_red.png", 150, 480));
    auto bar = newSprite("#compat_demo_blue.png", 320, 480);
    bar->setScale(2.0f);
    scene().addChild(bar);
    auto greyed = newSprite("#compat_demo_red.png", 500, 480);
    setGray(*greyed, true);
    scene().addChild(greyed);

    auto title =
        newRZLable({.text = "麻将 Demo 123", .size = 48, .color = eng::Color3B{255, 255, 255}, .x = 569, .y = 580});
    scene().addChild(title);
    auto caption = newTTFLabel({.text = "一万 二条 三筒", .size = 28, .color = eng::Color3B{255, 214, 0}});
    // With the anchor at the lower-left corner the text grows right and up from (700, 460), which
    // is where the test's counting box for it starts.
    caption->setAnchorPoint({0, 0});
    caption->setPosition(700, 460);
    scene().addChild(caption);

    auto circle = newCircleNode(
        60, {.fillColor = {1.0f, 0.85f, 0.1f, 1.0f}, .borderWidth = 4, .borderColor = {0.4f, 0.2f, 0.0f, 1.0f}});
    circle->setPosition(150, 220);
    scene().addChild(circle);
    scene().addChild(newRoundRectNode({300, 150, 220, 140}, 20, {.fillColor = {0.9f, 0.95f, 1.0f, 1.0f}}));
    scene().addChild(newRectNode({600, 150, 200, 140}, {.corners = {30, 30, 30, 30, 30, 30, 30, 30},
                                                        .style = {.fillColor = {0.8f, 0.2f, 0.6f, 1.0f}}}));
    // A clipped square: only its left half shows.
    auto clip = newClippingRectangleNode(eng::Rect{0, 0, 60, 120});
    clip->setPosition(880, 150);
    auto clipped = newColorLayer({255, 120, 0, 255});
    clipped->setContentSize({120, 120});
    clip->addChild(clipped);
    scene().addChild(clip);
  }

  // A pixel of the PNG at a design point (the frame is 1138 x 640, y up in design space).
  static eng::Color4B pixelAt(SDL_Surface* s, float x, float y) {
    // The surface must be locked and hold four bytes per pixel in red, green, blue, alpha order.
    // Rows run downwards in the picture, so design y 20 of 640 is row 619. Nothing is clamped: y
    // must stay within 0 to 639.
    const int px = static_cast<int>(x);
    const int py = s->h - 1 - static_cast<int>(y);
    const auto* p = static_cast<const std::uint8_t*>(s->pixels) + py * s->pitch + px * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  // Alpha is not compared. The default tolerance leaves room for rounding of the float colours,
  // such as 0.85 * 255 = 216.75 against 217.
  static bool near(eng::Color4B a, eng::Color4B b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
  }
  // How many pixels of a box are bright (a label's glyphs on the dark background).
  static int brightPixels(SDL_Surface* s, float x0, float y0, float x1, float y1) {
    int n = 0;
    for (float y = y0; y < y1; y += 1.0f) {
      for (float x = x0; x < x1; x += 1.0f) {
        const eng::Color4B c = pixelAt(s, x, y);
        // Blue is left out so that the yellow caption (255, 214, 0) counts as well as the white
        // title, while the background (24, 64, 40) fails both limits.
        n += c.r > 180 && c.g > 150 ? 1 : 0;
      }
    }
    return n;
  }
};

TEST_F(DemoViewScreenshotTest, SpritesLabelsAndShapesShowInTheWrittenPicture) {
  buildDemoView();
  const char* keep = std::getenv("MJ_SCREENSHOT_DIR");
  // An unset and an empty variable both fall back to the fixture's temporary folder.
  const std::filesystem::path folder = keep && *keep ? std::filesystem::path(keep) : tempDir_;
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "compat_demo_view.png").string();
  ASSERT_TRUE(headless().saveScreenshot(path));

  SDL_Surface* shot = eng::loadImageSurface(path);
  ASSERT_NE(shot, nullptr);
  ASSERT_EQ(shot->w, 1138);
  ASSERT_EQ(shot->h, 640);
  SDL_LockSurface(shot);
  const eng::Color4B background{24, 64, 40, 255};
  EXPECT_TRUE(near(pixelAt(shot, 20, 20), background));
  EXPECT_TRUE(near(pixelAt(shot, 150, 480), {0xD3, 0x2F, 0x2F, 255})) << "the red frame";
  EXPECT_TRUE(near(pixelAt(shot, 320 + 80, 480), {0x19, 0x76, 0xD2, 255})) << "the blue frame, scaled twice";
  EXPECT_TRUE(near(pixelAt(shot, 320 + 100, 480), background)) << "beyond the scaled bar";
  // Only the equality of the channels is checked, since the grey's brightness depends on how the
  // red is weighted.
  const eng::Color4B grey = pixelAt(shot, 500, 480);
  EXPECT_EQ(grey.r, grey.g);
  EXPECT_EQ(grey.g, grey.b);
  EXPECT_GT(brightPixels(shot, 360, 550, 780, 610), 400) << "the title's glyphs";
  EXPECT_EQ(brightPixels(shot, 360, 620, 780, 639), 0) << "nothing above the title";
  EXPECT_GT(brightPixels(shot, 700, 460, 900, 500), 150) << "the caption's glyphs";
  EXPECT_TRUE(near(pixelAt(shot, 150, 220), {255, 217, 26, 255})) << "the circle's fill";
  // The sample lies inside a border only 4 points wide, hence the looser tolerance of 40.
  EXPECT_TRUE(near(pixelAt(shot, 150 + 59, 220), {102, 51, 0, 255}, 40)) << "its border";
  EXPECT_TRUE(near(pixelAt(shot, 150 + 66, 220), background)) << "outside it";
  EXPECT_TRUE(near(pixelAt(shot, 410, 220), {230, 242, 255, 255})) << "the rounded rectangle";
  // The corner's arc is centred on (320, 270) with radius 20; this point is about 25.5 away from
  // it, so the background shows.
  EXPECT_TRUE(near(pixelAt(shot, 302, 288), background)) << "its rounded corner";
  EXPECT_TRUE(near(pixelAt(shot, 700, 220), {204, 51, 153, 255})) << "the cut-corner rectangle";
  // The cut joins points 30 along each edge from (600, 290). This sample is 3 in and 3 down, well
  // within the removed triangle.
  EXPECT_TRUE(near(pixelAt(shot, 603, 287), background)) << "its cut corner";
  EXPECT_TRUE(near(pixelAt(shot, 910, 200), {255, 120, 0, 255})) << "inside the clip";
  // The clip spans x 880 to 940 and the square 880 to 1000, so x 970 would be orange without
  // clipping.
  EXPECT_TRUE(near(pixelAt(shot, 970, 200), background)) << "clipped away";
  SDL_UnlockSurface(shot);
  SDL_FreeSurface(shot);
}

}  // namespace
}  // namespace mj
