// The kit's demonstration screen drawn headless and written as a PNG; the test reads the file
// back and checks what it shows. Set MJ_SCREENSHOT_DIR to keep the picture.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "UiKitTestSupport.h"
#include "app/uikit/GridViewLayer.h"
#include "app/uikit/NormalAlertLayer.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/ToastNode.h"
#include "app/uikit/UiKitDemo.h"
#include "app/uikit/UiRichLabel.h"
#include "engine/render/Texture.h"

namespace mj {
namespace {

class UiKitDemoScreenshotTest : public uitest::UiKitTest {
 protected:
  static eng::Color4B pixelAt(SDL_Surface* s, float x, float y) {
    const int px = static_cast<int>(x);
    const int py = s->h - 1 - static_cast<int>(y);
    const auto* p = static_cast<const std::uint8_t*>(s->pixels) + py * s->pitch + px * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  static bool near(eng::Color4B a, eng::Color4B b, int tolerance = 10) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
  }
  // Pixels of a box that satisfy `test`.
  template <class Test>
  static int count(SDL_Surface* s, eng::Rect box, Test test) {
    int n = 0;
    for (float y = box.getMinY(); y < box.getMaxY(); y += 1.0f) {
      for (float x = box.getMinX(); x < box.getMaxX(); x += 1.0f) n += test(pixelAt(s, x, y)) ? 1 : 0;
    }
    return n;
  }
  // The scene box of a node.
  static eng::Rect worldBox(const eng::Node& node) {
    const eng::Size size = node.getContentSize();
    const eng::Vec2 a = node.convertToWorldSpace({0, 0});
    const eng::Vec2 b = node.convertToWorldSpace({size.width, size.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  }
};

TEST_F(UiKitDemoScreenshotTest, ButtonsDialogRichTextToastGridAndBadgesShowInThePicture) {
  auto demo = UiKitDemoLayer::create();
  scene().addChild(demo);
  frames(20);  // past the dialog's scale-in
  const char* keep = std::getenv("MJ_SCREENSHOT_DIR");
  const std::filesystem::path folder = keep && *keep ? std::filesystem::path(keep) : tempDir_;
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "uikit_demo.png").string();
  ASSERT_TRUE(headless().saveScreenshot(path));

  SDL_Surface* shot = eng::loadImageSurface(path);
  ASSERT_NE(shot, nullptr);
  ASSERT_EQ(shot->w, 1138);
  ASSERT_EQ(shot->h, 640);
  SDL_LockSurface(shot);
  const eng::Color4B background{22, 58, 52, 255};
  EXPECT_TRUE(near(pixelAt(shot, 600, 600), background, 4));

  // The green button, left of its title, and the grey disabled one.
  const eng::Rect green = worldBox(*demo->getGreenButton());
  const eng::Color4B greenPixel = pixelAt(shot, green.getMinX() + 14, green.getMidY() + 10);
  EXPECT_TRUE(near(greenPixel, {0x5C, 0xC4, 0x5F, 255})) << int(greenPixel.r) << "," << int(greenPixel.g);
  const eng::Rect grey = worldBox(*demo->getDisabledButton());
  const eng::Color4B greyPixel = pixelAt(shot, grey.getMinX() + 12, grey.getMidY() + 8);
  EXPECT_TRUE(near(greyPixel, {0xB8, 0xB8, 0xB8, 255}));
  // The count badge on the green button's corner is red.
  const eng::Rect badge = worldBox(*demo->getBadge());
  EXPECT_GT(count(shot, badge, [](eng::Color4B c) { return c.r > 200 && c.g < 90 && c.b < 90; }), 200);

  // The dialog: its cream body, its two buttons and its title bar.
  const eng::Rect dialog = worldBox(*demo->getDialog()->getRootNode());
  EXPECT_FLOAT_EQ(dialog.size.width, 578);
  EXPECT_TRUE(near(pixelAt(shot, dialog.getMinX() + 20, dialog.getMidY()), {0xFF, 0xF3, 0xD6, 255}));
  const eng::Rect left = worldBox(*demo->getDialog()->getLeftButton());
  EXPECT_TRUE(near(pixelAt(shot, left.getMinX() + 14, left.getMidY() + 10), {0xFF, 0x9F, 0x2E, 255}));
  EXPECT_TRUE(near(pixelAt(shot, dialog.getMinX() + 40, dialog.getMaxY() - 40), {0xF2, 0xB8, 0x4B, 255}));
  // The message's red word is drawn in red on the cream.
  EXPECT_GT(count(shot, dialog, [](eng::Color4B c) { return c.r > 170 && c.g < 80 && c.b < 80; }), 30);

  // The rich title: gold glyphs and light-blue glyphs.
  const eng::Rect title = worldBox(*demo->getTitle());
  EXPECT_GT(count(shot, title, [](eng::Color4B c) { return c.r > 220 && c.g > 180 && c.b < 60; }), 150);
  EXPECT_GT(count(shot, title, [](eng::Color4B c) { return c.r < 160 && c.g > 200 && c.b > 230; }), 50);

  // The toast strip is darker than the screen behind it and holds white text.
  const eng::Rect toast = worldBox(*demo->getToast());
  const eng::Color4B strip = pixelAt(shot, toast.getMinX() + 30, toast.getMidY());
  EXPECT_LT(strip.g, background.g);
  EXPECT_GT(count(shot, toast, [](eng::Color4B c) { return c.r > 230 && c.g > 230 && c.b > 230; }), 100);

  // The grid's first cell (top left) is red, the second blue; the third row is clipped away.
  auto first = demo->getGrid()->getCell(1);
  auto second = demo->getGrid()->getCell(2);
  ASSERT_NE(first, nullptr);
  const eng::Rect c1 = worldBox(*first);
  const eng::Rect c2 = worldBox(*second);
  EXPECT_TRUE(near(pixelAt(shot, c1.getMinX() + 6, c1.getMidY()), {239, 83, 80, 255}));
  EXPECT_TRUE(near(pixelAt(shot, c2.getMinX() + 6, c2.getMidY()), {66, 165, 245, 255}));
  const eng::Rect window = worldBox(*demo->getGrid());
  EXPECT_TRUE(near(pixelAt(shot, window.getMinX() + 10, window.getMinY() - 5), background, 4)) << "below the window";
  SDL_UnlockSurface(shot);
  SDL_FreeSurface(shot);
}

}  // namespace
}  // namespace mj
