// The software renderer blends upright pictures into the headless frame itself. It must give
// the very pixels SDL gives: the row blend against SDL's own blit over every alpha and a sweep
// of colours, and whole frames drawn both ways (clipped, cut by the frame's edges, opaque and
// translucent, kept copies of stretched, mirrored and tinted pictures).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "FrameTestSupport.h"
#include "engine/nodes/ClippingRectangleNode.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/PixelBlend.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engtest {
namespace {

using namespace eng;

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

Surface rgba(int w, int h) { return Surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)); }

std::uint32_t* row(SDL_Surface* s, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) +
                                          static_cast<std::ptrdiff_t>(y) * s->pitch);
}

// A cheap, fixed spread of bytes.
std::uint8_t mix(std::uint32_t v) {
  v ^= v >> 13;
  v *= 0x5bd1e995u;
  return static_cast<std::uint8_t>(v >> 15);
}

TEST(PixelBlendTest, BlendsAsSdlsOwnBlitOverEveryAlpha) {
  // The source's column is its alpha; its colours and the destination's pixels vary by row.
  // Rows of 256 and a 7-pixel tail exercise both the four-pixel steps and the single pixels.
  constexpr int kRows = 96;
  for (int width : {256, 7}) {
    Surface src = rgba(width, kRows), viaSdl = rgba(width, kRows), ours = rgba(width, kRows);
    for (int y = 0; y < kRows; ++y) {
      for (int x = 0; x < width; ++x) {
        const auto n = static_cast<std::uint32_t>(y * 256 + x);
        const std::uint32_t alpha = width == 256 ? static_cast<std::uint32_t>(x) : mix(n * 7 + 1);
        // Whole runs of 0 and 255 too, which take the steps' shortcuts.
        const std::uint32_t a = y % 8 == 0 ? 0u : y % 8 == 1 ? 255u : alpha;
        row(src.get(), y)[x] = a << 24 | std::uint32_t{mix(n * 3)} << 16 | std::uint32_t{mix(n * 5)} << 8 | mix(n * 11);
        const std::uint32_t d = std::uint32_t{mix(n * 13 + 2)} << 24 | std::uint32_t{mix(n * 17)} << 16 |
                                std::uint32_t{mix(n * 19)} << 8 | mix(n * 23);
        row(viaSdl.get(), y)[x] = d;
        row(ours.get(), y)[x] = d;
      }
    }
    SDL_SetSurfaceBlendMode(src.get(), SDL_BLENDMODE_BLEND);
    ASSERT_EQ(SDL_BlitSurface(src.get(), nullptr, viaSdl.get(), nullptr), 0);
    for (int y = 0; y < kRows; ++y) pixels::blendOver(row(ours.get(), y), row(src.get(), y), width);
    int differing = 0;
    for (int y = 0; y < kRows; ++y) {
      for (int x = 0; x < width; ++x) {
        if (row(viaSdl.get(), y)[x] != row(ours.get(), y)[x]) {
          if (differing++ < 5) {
            ADD_FAILURE() << "width " << width << " at " << x << "," << y << ": SDL " << std::hex
                          << row(viaSdl.get(), y)[x] << ", ours " << row(ours.get(), y)[x];
          }
        }
      }
    }
    EXPECT_EQ(differing, 0) << "width " << width;
  }
}

// A w x h picture: a colour gradient whose alpha runs from transparent at the left through
// translucent to opaque at the right, with a band of each kind.
std::shared_ptr<Texture> gradient(int w, int h) {
  Surface s = rgba(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::uint32_t a = x < w / 4 ? 0u : x >= 3 * w / 4 ? 255u : static_cast<std::uint32_t>(255 * x / w);
      const auto n = static_cast<std::uint32_t>(y * w + x);
      row(s.get(), y)[x] = a << 24 | std::uint32_t{mix(n)} << 16 | static_cast<std::uint32_t>(y * 255 / h) << 8 |
                           static_cast<std::uint32_t>(x * 255 / w);
    }
  }
  return Texture::fromSurface(Director::instance().renderer(), s.get(), "<test gradient>");
}

std::shared_ptr<Texture> solid(int w, int h, Color4B c) {
  Surface s = rgba(w, h);
  SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
  return Texture::fromSurface(Director::instance().renderer(), s.get(), "<test solid>");
}

class DirectBlendTest : public EngineTest {
 protected:
  std::vector<std::uint32_t> frame() {
    SDL_Surface* s = headless().frameSurface();
    std::vector<std::uint32_t> out;
    out.reserve(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h));
    for (int y = 0; y < s->h; ++y) out.insert(out.end(), row(s, y), row(s, y) + s->w);
    return out;
  }
  // The third frame of `build`'s nodes (the kept copies come from the second), drawn by the
  // renderer itself or through SDL alone; `direct` says how many pictures it blended itself.
  std::vector<std::uint32_t> draw(const std::function<void(Node&)>& build, bool own, std::uint64_t& direct) {
    director().renderer().setDirectBlits(own);
    auto root = Node::create();
    scene().addChild(root);
    build(*root);
    direct = 0;
    for (int i = 0; i < 3; ++i) {
      headless().renderFrame();
      direct += director().renderer().stats().directBlits;
    }
    std::vector<std::uint32_t> shot = frame();
    root->removeFromParent();
    director().renderer().setDirectBlits(true);
    return shot;
  }
};

TEST_F(DirectBlendTest, FramesAreThoseSdlDraws) {
  ASSERT_TRUE(director().renderer().drawsOnProcessor());
  auto background = solid(kWidth, kHeight, {30, 90, 60, 255});
  auto picture = gradient(240, 120);
  auto opaque = solid(90, 70, {220, 30, 200, 255});
  auto seeThrough = solid(90, 70, {20, 230, 200, 100});
  struct Case {
    std::string what;
    std::function<void(Node&)> build;
    bool blendsItself = true;
  };
  const std::vector<Case> cases = {
      {"translucent pictures over an opaque one",
       [&](Node& root) {
         root.addChild(placed(background, 0, 0));
         root.addChild(placed(picture, 100, 100));
         root.addChild(placed(seeThrough, 150, 130));
         root.addChild(placed(picture, 130, 120));
       }},
      {"over a translucent colour layer (the frame's alpha blends too)",
       [&](Node& root) {
         root.addChild(LayerColor::create({200, 10, 10, 120}, kWidth, kHeight));
         root.addChild(placed(picture, 500, 300));
         root.addChild(placed(opaque, 520, 310));
       }},
      {"cut by every edge of the frame",
       [&](Node& root) {
         root.addChild(placed(background, 0, 0));
         root.addChild(placed(picture, -57, -33));
         root.addChild(placed(picture, kWidth - 61, kHeight - 17));
         root.addChild(placed(opaque, -40, kHeight - 30));
         root.addChild(placed(seeThrough, kWidth - 45, -50));
       }},
      {"under a clip",
       [&](Node& root) {
         root.addChild(placed(background, 0, 0));
         auto clip = ClippingRectangleNode::create(Rect{203, 151, 97, 61});
         clip->addChild(placed(picture, 180, 130));
         clip->addChild(placed(opaque, 250, 190));
         root.addChild(clip);
       }},
      {"kept copies: stretched, mirrored, tinted, faded",
       [&](Node& root) {
         root.addChild(placed(background, 0, 0));
         auto stretched = placed(picture, 40, 300);
         stretched->setScale(1.5f, 0.75f);
         root.addChild(stretched);
         auto mirrored = placed(picture, 400, 300);
         mirrored->setFlippedX(true);
         root.addChild(mirrored);
         auto tinted = placed(picture, 700, 300);
         tinted->setColor({120, 255, 60});
         root.addChild(tinted);
         auto faded = placed(picture, 700, 100);
         faded->setOpacity(140);
         root.addChild(faded);
       }},
      {"additive pictures stay with SDL",
       [&](Node& root) {
         root.addChild(placed(background, 0, 0));
         auto glow = placed(picture, 300, 200);
         glow->setBlendMode(BlendMode::Additive);
         root.addChild(glow);
       },
       false},
  };
  for (const Case& c : cases) {
    std::uint64_t ownCount = 0, sdlCount = 0;
    const std::vector<std::uint32_t> own = draw(c.build, true, ownCount);
    const std::vector<std::uint32_t> sdl = draw(c.build, false, sdlCount);
    ASSERT_EQ(own.size(), sdl.size());
    std::size_t differing = 0, first = own.size();
    for (std::size_t i = 0; i < own.size(); ++i) {
      if (own[i] == sdl[i]) continue;
      if (differing++ == 0) first = i;
    }
    EXPECT_EQ(differing, 0u) << c.what << ": first at " << first % kWidth << "," << first / kWidth;
    EXPECT_EQ(sdlCount, 0u) << c.what;
    if (c.blendsItself) { EXPECT_GT(ownCount, 0u) << c.what << ": the renderer blended nothing itself"; }
  }
}

TEST_F(DirectBlendTest, KeptCopiesAreBlendedByTheRendererToo) {
  auto picture = gradient(120, 60);
  auto root = Node::create();
  scene().addChild(root);
  auto mirrored = placed(picture, 100, 100);
  mirrored->setFlippedY(true);
  root->addChild(mirrored);
  // The first frame draws the picture through SDL's mirroring; the second makes the copy and
  // every one after blends it.
  std::vector<std::uint64_t> direct;
  for (int i = 0; i < 4; ++i) {
    headless().renderFrame();
    direct.push_back(director().renderer().stats().directBlits);
  }
  EXPECT_EQ(direct[0], 0u);
  EXPECT_EQ(direct[1], 1u);
  EXPECT_EQ(direct[3], 1u);
}

}  // namespace
}  // namespace engtest
