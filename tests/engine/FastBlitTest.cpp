// The software renderer's short cuts must draw what the plain blend draws: an opaque picture is
// copied instead of blended, and a picture drawn at another size than its own, turned a quarter
// or half turn, mirrored or tinted is kept that way from its second frame drawn so.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "engine/nodes/ClippingRectangleNode.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScaledCopies.h"
#include "engine/render/Texture.h"

namespace engtest {
namespace {

using namespace eng;

// A picture of w x h in `format` whose left and right halves have the given colours.
SDL_Surface* halves(int w, int h, Color4B left, Color4B right, Uint32 format = SDL_PIXELFORMAT_RGBA32) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
  SDL_Rect l{0, 0, w / 2, h}, r{w / 2, 0, w - w / 2, h};
  SDL_FillRect(s, &l, SDL_MapRGBA(s->format, left.r, left.g, left.b, left.a));
  SDL_FillRect(s, &r, SDL_MapRGBA(s->format, right.r, right.g, right.b, right.a));
  return s;
}

std::shared_ptr<Texture> textureOf(SDL_Surface* s) {
  auto t = Texture::fromSurface(Director::instance().renderer(), s, "<test picture>");
  SDL_FreeSurface(s);
  return t;
}

class FastBlitTest : public EngineTest {
 protected:
  std::vector<Color4B> row(float y, float x0, float x1, float step) {
    headless().renderFrame();
    std::vector<Color4B> out;
    for (float x = x0; x <= x1; x += step) out.push_back(headless().readDesignPixel({x, y}));
    return out;
  }
  const ScaledCopies& copies() { return *director().renderer().scaledCopies(); }
};

void expectSame(const std::vector<Color4B>& got, const std::vector<Color4B>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].r, want[i].r, 1) << "pixel " << i;
    EXPECT_NEAR(got[i].g, want[i].g, 1) << "pixel " << i;
    EXPECT_NEAR(got[i].b, want[i].b, 1) << "pixel " << i;
  }
}

TEST_F(FastBlitTest, OpaqueRectsAreKnownByTheirBlocks) {
  // 32 x 32, opaque but for one pixel at (20, 5), which lies in the block of x 16-23, y 0-7.
  SDL_Surface* s = halves(32, 32, {200, 0, 0, 255}, {0, 0, 200, 255});
  static_cast<Uint32*>(s->pixels)[5 * (s->pitch / 4) + 20] = SDL_MapRGBA(s->format, 0, 0, 200, 128);
  auto texture = textureOf(s);
  ASSERT_TRUE(texture);
  struct Case {
    SDL_Rect rect;
    bool opaque;
  };
  const Case cases[] = {
      {{0, 0, 16, 16}, true},   // the left half, away from the pixel
      {{0, 0, 32, 32}, false},  // the whole picture holds it
      {{16, 0, 8, 8}, false},   // its block
      {{20, 5, 1, 1}, false},   // the pixel itself
      {{24, 0, 8, 8}, true},    // the next block
      {{0, 8, 32, 24}, true},   // every row below it
      {{-4, -4, 8, 8}, true},   // clamped to the picture
      {{40, 40, 4, 4}, false},  // outside: nothing to copy
      {{0, 0, 0, 5}, false},    // empty
  };
  for (const Case& c : cases) {
    EXPECT_EQ(texture->isOpaque(c.rect), c.opaque) << c.rect.x << "," << c.rect.y << " " << c.rect.w << "x" << c.rect.h;
    // Asked again, from what is remembered.
    EXPECT_EQ(texture->isOpaque(c.rect), c.opaque);
  }
  // A picture with no alpha channel is opaque everywhere.
  auto flat = textureOf(halves(10, 10, {1, 2, 3, 255}, {4, 5, 6, 255}, SDL_PIXELFORMAT_RGB888));
  ASSERT_TRUE(flat);
  EXPECT_TRUE(flat->isOpaque({0, 0, 10, 10}));
}

TEST_F(FastBlitTest, AnOpaquePictureIsCopiedOnlyAtFullAlpha) {
  scene().addChild(LayerColor::create({0, 200, 0, 255}, 400, 400));
  auto sprite = Sprite::createWithTexture(textureOf(halves(40, 20, {255, 0, 0, 255}, {0, 0, 255, 255})));
  sprite->setPosition(100, 100);
  scene().addChild(sprite);
  headless().renderFrame();
  Color4B left = headless().readDesignPixel({85, 100});
  EXPECT_EQ(left.r, 255);
  EXPECT_EQ(left.g, 0);
  // Half transparent, the same picture blends with the green below.
  sprite->setOpacity(128);
  headless().renderFrame();
  left = headless().readDesignPixel({85, 100});
  EXPECT_NEAR(left.r, 128, 3);
  EXPECT_NEAR(left.g, 100, 3);
  // Tinted at full alpha it is still a copy, tinted.
  sprite->setOpacity(255);
  sprite->setColor({128, 255, 255});
  headless().renderFrame();
  left = headless().readDesignPixel({85, 100});
  EXPECT_NEAR(left.r, 128, 2);
  EXPECT_EQ(left.g, 0);
}

TEST_F(FastBlitTest, AStretchedPictureIsKeptFromItsSecondFrameAndDrawsTheSame) {
  ASSERT_NE(director().renderer().scaledCopies(), nullptr) << "the headless renderer is the software one";
  scene().addChild(LayerColor::create({0, 120, 0, 255}, 600, 400));
  // Half transparent, so it is blended, not copied.
  auto sprite = Sprite::createWithTexture(textureOf(halves(40, 20, {255, 0, 0, 160}, {0, 0, 255, 200})));
  sprite->setPosition(100, 100);
  sprite->setScale(1.5f);
  scene().addChild(sprite);
  const std::vector<Color4B> direct = row(100, 60, 140, 4);
  EXPECT_EQ(copies().copies(), 0u) << "the first frame at a size stretches as it always did";
  const std::vector<Color4B> kept = row(100, 60, 140, 4);
  EXPECT_EQ(copies().copies(), 1u);
  EXPECT_EQ(copies().pixels(), 60u * 30u);
  expectSame(kept, direct);
  expectSame(row(100, 60, 140, 4), direct);
  EXPECT_EQ(copies().copies(), 1u) << "drawn again from the same copy";

  // A scale that changes every frame makes no copies.
  for (int i = 1; i <= 5; ++i) {
    sprite->setScale(1.5f + 0.1f * static_cast<float>(i));
    headless().renderFrame();
  }
  EXPECT_EQ(copies().copies(), 1u);

  // Not drawn for a while, the copy is dropped.
  sprite->removeFromParent();
  for (int i = 0; i < 2 * static_cast<int>(ScaledCopies::kIdleFrames) + 1; ++i) headless().renderFrame();
  EXPECT_EQ(copies().copies(), 0u);
  EXPECT_EQ(copies().pixels(), 0u);
}

// A picture of w x h whose four quarters have their own colours, half transparent, so it is
// blended and which way round it lies shows.
SDL_Surface* quarters(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  const Color4B colours[4] = {{250, 0, 0, 200}, {0, 0, 250, 200}, {0, 250, 0, 200}, {250, 250, 0, 160}};
  for (int q = 0; q < 4; ++q) {
    SDL_Rect r{(q & 1) * (w / 2), (q & 2) / 2 * (h / 2), w / 2, h / 2};
    const Color4B& c = colours[q];
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
  }
  return s;
}

TEST_F(FastBlitTest, ATurnedMirroredOrTintedPictureIsKeptAndDrawsTheSame) {
  ASSERT_NE(director().renderer().scaledCopies(), nullptr);
  struct Case {
    float rotation;
    float scale;
    bool flipX;
    bool flipY;
    Color3B color = Color3B::white();
    std::uint8_t opacity = 255;
  };
  const Case cases[] = {
      {90.0f, 1.0f, false, false},
      {-90.0f, 1.0f, false, false},
      {270.0f, 1.5f, false, false},
      {180.0f, 1.0f, false, false},
      {90.0f, 1.5f, true, false},
      {-90.0f, 1.0f, false, true},
      {0.0f, 1.0f, true, false},
      {0.0f, 1.5f, false, true},
      {180.0f, 1.5f, true, true},
      {0.0f, 1.0f, false, false, {128, 255, 255}},
      {0.0f, 1.0f, false, false, Color3B::white(), 120},
      {0.0f, 1.5f, false, false, {200, 100, 50}, 180},
      {90.0f, 1.0f, false, false, {60, 200, 255}, 200},
      {0.0f, 1.0f, true, false, {255, 160, 160}},
      {30.0f, 1.0f, false, false},
      {-2.0f, 1.25f, true, false, {200, 200, 255}, 220},
  };
  scene().addChild(LayerColor::create({90, 90, 90, 255}, 600, 400));
  auto texture = textureOf(quarters(40, 20));
  ASSERT_TRUE(texture);
  auto sprite = Sprite::createWithTexture(texture);
  sprite->setPosition(200, 200);
  scene().addChild(sprite);
  std::size_t made = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "rotation " << c.rotation << " scale " << c.scale << " flip " << c.flipX
                                    << c.flipY << " colour " << int(c.color.r) << "," << int(c.color.g) << ","
                                    << int(c.color.b) << " opacity " << int(c.opacity));
    sprite->setRotation(c.rotation);
    sprite->setScale(c.scale);
    sprite->setFlippedX(c.flipX);
    sprite->setFlippedY(c.flipY);
    sprite->setColor(c.color);
    sprite->setOpacity(c.opacity);
    // Every pixel of the box the picture may reach, and a little around it.
    auto grid = [this] {
      headless().renderFrame();
      std::vector<Color4B> out;
      for (float y = 162; y <= 238; y += 2) {
        for (float x = 162; x <= 238; x += 2) out.push_back(headless().readDesignPixel({x, y}));
      }
      return out;
    };
    const std::vector<Color4B> direct = grid();
    EXPECT_EQ(copies().copies(), made) << "the first frame draws as it always did";
    const std::vector<Color4B> kept = grid();
    EXPECT_EQ(copies().copies(), ++made) << "kept from the second frame";
    expectSame(kept, direct);
    expectSame(grid(), direct);
    EXPECT_EQ(copies().copies(), made) << "drawn again from the same copy";
  }
  // A turn or an opacity that changes every frame makes no copies.
  for (int i = 0; i < 5; ++i) {
    sprite->setRotation(10.0f + 7.0f * static_cast<float>(i));
    headless().renderFrame();
  }
  EXPECT_EQ(copies().copies(), made);
  sprite->setRotation(0.0f);
  for (int i = 0; i < 5; ++i) {
    sprite->setOpacity(static_cast<std::uint8_t>(100 + 10 * i));
    headless().renderFrame();
  }
  EXPECT_EQ(copies().copies(), made);
}

TEST_F(FastBlitTest, MakingACopyInsideAClipKeepsTheClip) {
  scene().addChild(LayerColor::create({0, 120, 0, 255}, 600, 400));
  auto clip = ClippingRectangleNode::create(Rect{80, 80, 40, 40});
  scene().addChild(clip);
  auto sprite = Sprite::createWithTexture(textureOf(halves(40, 20, {255, 0, 0, 160}, {0, 0, 255, 200})));
  sprite->setPosition(100, 100);
  sprite->setScale(2.0f);
  clip->addChild(sprite);
  // Drawn after the clipped one: must not be clipped by it.
  auto after = Sprite::createWithTexture(textureOf(halves(20, 20, {250, 250, 0, 200}, {250, 250, 0, 200})));
  after->setPosition(300, 100);
  after->setScale(2.0f);
  scene().addChild(after);
  headless().renderFrame();  // first sight of both sizes
  for (int frame = 0; frame < 2; ++frame) {
    headless().renderFrame();  // the copies are made in the first of these
    EXPECT_EQ(copies().copies(), 2u);
    const Color4B outside = headless().readDesignPixel({70, 100});  // the picture reaches x 60
    EXPECT_EQ(outside.r, 0) << "the clip still holds";
    EXPECT_EQ(outside.g, 120);
    const Color4B inside = headless().readDesignPixel({90, 100});
    EXPECT_GT(inside.r, 100);
    const Color4B other = headless().readDesignPixel({285, 85});  // the second picture's corner
    EXPECT_GT(other.r, 150) << "the picture after the clip is whole";
    EXPECT_GT(other.g, 150);
  }
}

}  // namespace
}  // namespace engtest
