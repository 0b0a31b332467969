/*
 * Renders node trees into off-screen pictures or captures the screen, then checks the pixels
 * directly or after decoding the saved file. A picture must be rendered before it can be saved.
 * Nodes count y from the bottom while picture rows count from the top, so a node's low corner is
 * read at a high row. The orbit view is checked first as a bare transform and then on a node
 * turning over a run of frames.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "EngineFixture.h"
#include "WidgetTestSupport.h"
#include "engine/actions/OrbitCamera.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace engtest {
namespace {

using namespace eng;
namespace fs = std::filesystem;

class RenderTextureTest : public EngineTest {};

// Returns null if loading or converting fails. Otherwise the caller owns the surface and must free
// it; the surface first loaded is freed here either way.
SDL_Surface* loadRgba(const std::string& path) {
  SDL_Surface* s = IMG_Load(path.c_str());
  if (!s) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  return rgba;
}

// Expects a surface from loadRgba, whose bytes lie in r, g, b, a order, and a point inside it.
// Rows are stepped by pitch, which may be more than w * 4.
Color4B pixel(SDL_Surface* s, int x, int y) {
  const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

// The tree is never added to the scene; rendering it into a picture does not need that.
TEST_F(RenderTextureTest, DrawsATreeWithItsOwnOriginAndStraightAlpha) {
  auto tree = Node::create();
  auto opaque = LayerColor::create({200, 40, 40, 255}, 50, 50);  // bottom-left quarter
  tree->addChild(opaque);
  auto half = LayerColor::create({40, 200, 120, 128}, 50, 50);  // top-right quarter, half transparent
  half->setPosition(50, 50);
  tree->addChild(half);
  auto picture = RenderTexture::create(100, 100);
  ASSERT_TRUE(picture);
  ASSERT_TRUE(picture->render(*tree));
  // Pixel rows run from the top: the bottom-left quarter is at the bottom of the image.
  EXPECT_TRUE(colorNear(picture->readPixel(10, 90), {200, 40, 40}));
  EXPECT_EQ(picture->readPixel(10, 90).a, 255);
  // Straight alpha keeps green at 200. Had the colour been stored multiplied by its alpha, it
  // would read 200 * 128 / 255 = 100.
  const Color4B h = picture->readPixel(90, 10);
  EXPECT_TRUE(colorNear(h, {40, 200, 120}, 3));  // not darkened by its own alpha
  EXPECT_NEAR(h.a, 128, 2);
  EXPECT_EQ(picture->readPixel(90, 90).a, 0);
  // A clear colour fills what nothing covers; drawing again starts afresh.
  ASSERT_TRUE(picture->render(*half, {0, 0, 255, 255}));
  // This pixel was opaque red in the first drawing and half does not reach it, so blue proves that
  // the old content was cleared.
  EXPECT_TRUE(colorNear(picture->readPixel(10, 90), {0, 0, 255}));
  // Shown as a sprite it keeps the picture's size.
  auto sprite = picture->createSprite();
  EXPECT_EQ(sprite->getContentSize(), (Size{100, 100}));
}

TEST_F(RenderTextureTest, SavesHeadPicturesAsJpegAndPng) {
  auto face = LayerColor::create({250, 200, 30, 255}, 484, 484);
  // Scales the 484 side to exactly 170, so the layer fills the picture.
  face->setScale(170.0f / 484.0f);
  auto small = RenderTexture::create(170, 170);
  ASSERT_TRUE(small->render(*face));
  std::string full;
  ASSERT_TRUE(small->saveToFile("head_small.jpg", ImageFormat::Jpeg, &full));
  // A relative name is placed under the writable path, and the full path comes back through the
  // last argument.
  EXPECT_EQ(full, FileUtils::instance().getWritablePath() + "head_small.jpg");
  SDL_Surface* jpg = loadRgba(full);
  ASSERT_NE(jpg, nullptr);
  EXPECT_EQ(jpg->w, 170);
  EXPECT_EQ(jpg->h, 170);
  // JPEG is lossy, hence the tolerance of 8; the PNG further down must match exactly.
  EXPECT_TRUE(colorNear(pixel(jpg, 85, 85), {250, 200, 30}, 8));
  SDL_FreeSurface(jpg);

  auto big = RenderTexture::create(334, 334);
  face->setScale(334.0f / 484.0f);
  ASSERT_TRUE(big->render(*face));
  ASSERT_TRUE(big->saveToFile("pictures/head_big.png", ImageFormat::Png, &full));
  SDL_Surface* png = loadRgba(full);
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 334);
  EXPECT_EQ(pixel(png, 0, 0), (Color4B{250, 200, 30, 255}));
  SDL_FreeSurface(png);
  // No temporary file stays beside it.
  for (const auto& entry : fs::directory_iterator(fs::path(full).parent_path())) {
    EXPECT_EQ(entry.path().filename(), "head_big.png");
  }
}

TEST_F(RenderTextureTest, CaptureScreenWritesTheFrameAsJpeg) {
  scene().addChild(LayerColor::create({10, 120, 220, 255}, 1138, 640));
  auto corner = LayerColor::create({255, 255, 255, 255}, 100, 100);
  scene().addChild(corner);
  std::string full;
  ASSERT_TRUE(captureScreen("KOLTCaptureScreen.jpg", &full));
  SDL_Surface* shot = loadRgba(full);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 1138);
  EXPECT_EQ(shot->h, 640);
  // Row 600 from the top is about 40 up from the bottom, inside the white 100 x 100 corner.
  EXPECT_TRUE(colorNear(pixel(shot, 50, 600), {255, 255, 255}, 8));
  EXPECT_TRUE(colorNear(pixel(shot, 600, 300), {10, 120, 220}, 8));
  SDL_FreeSurface(shot);
  // The extension is matched whatever its case, and a name without one falls back to PNG.
  EXPECT_EQ(imageFormatForFile("a.JPEG"), ImageFormat::Jpeg);
  EXPECT_EQ(imageFormatForFile("a.png"), ImageFormat::Png);
  EXPECT_EQ(imageFormatForFile("noextension"), ImageFormat::Png);
}

TEST_F(RenderTextureTest, RefusesBadSizesAndUnwritablePaths) {
  EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
  EXPECT_EQ(RenderTexture::create(10, -1), nullptr);
  EXPECT_EQ(RenderTexture::create(kMaxRenderTextureSide + 1, 10), nullptr);
  auto picture = RenderTexture::create(8, 8);
  EXPECT_FALSE(picture->saveToFile("early.png", ImageFormat::Png));  // nothing drawn yet
  auto dot = LayerColor::create({1, 2, 3, 255}, 8, 8);
  ASSERT_TRUE(picture->render(*dot));
  // Counted just before the failing save, so the check below proves that this save logged an
  // error.
  const std::size_t before = errors_.size();
  EXPECT_FALSE(picture->saveToFile("/proc/no-such-dir/x.png", ImageFormat::Png));
  EXPECT_GT(errors_.size(), before);
}

TEST(OrbitView, ForeshortensAlongTheTurnDirection) {
  struct Case {
    float angleZ, angleX;
    float a, b, c, d;
  };
  // The expected values fit a = 1 + (cos Z - 1) * cos² X, d the same with sin² X, and b = c = (cos
  // Z - 1) * cos X * sin X. For Z = 90 and X = 45 that gives a = d = 1 - 0.5 = 0.5 and b = c =
  // -0.5.
  const Case cases[] = {
      {0, 0, 1, 0, 0, 1},    {60, 0, 0.5f, 0, 0, 1},  {90, 0, 0, 0, 0, 1},
      {180, 0, -1, 0, 0, 1}, {60, 90, 1, 0, 0, 0.5f}, {90, 45, 0.5f, -0.5f, -0.5f, 0.5f},
  };
  for (const Case& k : cases) {
    const AffineTransform t = orbitViewTransform(1.0f, k.angleZ, k.angleX);
    EXPECT_NEAR(t.a, k.a, 1e-5) << k.angleZ << "/" << k.angleX;
    EXPECT_NEAR(t.b, k.b, 1e-5);
    EXPECT_NEAR(t.c, k.c, 1e-5);
    EXPECT_NEAR(t.d, k.d, 1e-5);
  }
  // A farther camera draws smaller.
  EXPECT_NEAR(orbitViewTransform(2.0f, 0, 0).a, 0.5f, 1e-6);
}

TEST_F(RenderTextureTest, OrbitCameraTurnsANodeAboutItsCentre) {
  auto card = LayerColor::create({255, 255, 255, 255}, 80, 100);
  card->setAnchorPoint({0.5f, 0.5f});
  card->setPosition(300, 300);
  scene().addChild(card);
  // One second for a half turn from 0 to 180 degrees, with the distance held at 1.
  card->runAction(OrbitCamera::create(1.0, 1, 0, 0, 180, 0, 0));
  // Shown at its start at once.
  EXPECT_NEAR(card->getBoundingBox().size.width, 80, 0.01);
  frames(20);  // a third: 60 degrees, half as wide
  // 80 * cos 60 = 40; the height stays, since the turn is along x.
  EXPECT_NEAR(card->getBoundingBox().size.width, 40, 0.5);
  EXPECT_NEAR(card->getBoundingBox().getMidX(), 300, 0.01);
  EXPECT_NEAR(card->getBoundingBox().size.height, 100, 0.01);
  frames(10);  // edge-on
  EXPECT_NEAR(card->getBoundingBox().size.width, 0, 0.5);
  frames(30);  // from behind: full width, mirrored
  EXPECT_NEAR(card->getBoundingBox().size.width, 80, 0.01);
  // The bounding box width is positive even when mirrored, so the sign of the transform is what
  // shows the back.
  EXPECT_LT(card->getNodeToWorldTransform().a, 0.0f);
  // Hit tests follow what is drawn.
  card->clearAdditionalTransform();
  setOrbitView(*card, 1.0f, 60.0f, 0.0f);
  // Now 40 wide, from 280 to 320.
  EXPECT_TRUE(Rect(0, 0, 80, 100).containsPoint(card->convertToNodeSpace({281, 300})));
  // At half width a screen offset counts double in the node: 319 maps to 40 + 19 * 2 = 78, inside
  // 80, while 322 maps to 84, outside.
  EXPECT_TRUE(Rect(0, 0, 80, 100).containsPoint(card->convertToNodeSpace({319, 300})));
  EXPECT_FALSE(Rect(0, 0, 80, 100).containsPoint(card->convertToNodeSpace({278, 300})));
  EXPECT_FALSE(Rect(0, 0, 80, 100).containsPoint(card->convertToNodeSpace({322, 300})));
}

}  // namespace
}  // namespace engtest
