// Image files are decoded once while their bytes stay the same: a texture made again from a
// kept image shows exactly what decoding the file shows, a file rewritten on disk is decoded
// anew, and the kept pixels stay within their budget, the least recently used going first.
// The opaque-block map a texture makes when first asked answers as one made at once.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "WidgetTestSupport.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/DecodedImages.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engtest {
namespace decoded_images_test {

using namespace eng;

class DecodedImagesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    DecodedImageCache::instance().clear();
    DecodedImageCache::instance().setByteBudget(DecodedImageCache::kDefaultByteBudget);
  }
  void TearDown() override {
    DecodedImageCache::instance().clear();
    DecodedImageCache::instance().setByteBudget(DecodedImageCache::kDefaultByteBudget);
    EngineTest::TearDown();
  }
  DecodedImageCache& cache() { return DecodedImageCache::instance(); }
  // A picture whose every pixel differs from its neighbours' (a kept copy of another picture
  // or a stale one shows).
  std::string picture(const std::string& name, int w, int h, std::uint8_t seed) {
    return writePicture(tempDir_, name, w, h, [seed](int x, int y) {
      return Color4B{static_cast<std::uint8_t>(x * 7 + seed), static_cast<std::uint8_t>(y * 13 + seed),
                     static_cast<std::uint8_t>(x * y + seed), static_cast<std::uint8_t>((x + y) % 2 ? 255 : 90)};
    });
  }
  // The pixels of the image file as decoded without any cache.
  static std::vector<std::uint32_t> decodedAlone(const std::string& path) {
    SDL_Surface* s = loadImageSurface(path);
    std::vector<std::uint32_t> out;
    if (!s) return out;
    for (int y = 0; y < s->h; ++y) {
      const auto* row =
          reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
      out.insert(out.end(), row, row + s->w);
    }
    SDL_FreeSurface(s);
    return out;
  }
  static std::vector<std::uint32_t> pixelsOf(const DecodedImage& image) {
    std::vector<std::uint32_t> out;
    for (int y = 0; y < image.height(); ++y) out.insert(out.end(), image.row(y), image.row(y) + image.width());
    return out;
  }
  // A texture's own pixels, read back from the software renderer.
  static std::vector<std::uint32_t> texturePixels(const Texture& texture) {
    void* pixels = nullptr;
    int pitch = 0;
    std::vector<std::uint32_t> out;
    if (SDL_LockTexture(texture.sdl(), nullptr, &pixels, &pitch) != 0) return out;
    for (int y = 0; y < texture.getPixelsHigh(); ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(pixels) + y * pitch);
      out.insert(out.end(), row, row + texture.getPixelsWide());
    }
    SDL_UnlockTexture(texture.sdl());
    return out;
  }
};

TEST_F(DecodedImagesTest, ATextureMadeAgainFromTheSameFileIsNotDecodedAgainAndShowsTheSamePixels) {
  const std::string path = picture("sheet.png", 37, 21, 3);
  const std::vector<std::uint32_t> expected = decodedAlone(path);
  ASSERT_EQ(expected.size(), 37u * 21u);
  TextureCache& textures = director().textureCache();
  const std::uint64_t before = cache().decodes();
  auto first = textures.addImage(path);
  ASSERT_TRUE(first);
  EXPECT_EQ(texturePixels(*first), expected);
  textures.removeTextureForKey(path);
  first.reset();
  auto again = textures.addImage(path);
  ASSERT_TRUE(again);
  EXPECT_EQ(texturePixels(*again), expected);
  EXPECT_EQ(cache().decodes(), before + 1) << "the second texture comes from the kept pixels";
  // The grey version is made from the same kept pixels.
  EXPECT_NE(again->greySdl(director().renderer()), nullptr);
  EXPECT_EQ(cache().decodes(), before + 1);
}

TEST_F(DecodedImagesTest, AFileRewrittenOnDiskIsDecodedAnew) {
  const std::string path = picture("head.png", 16, 16, 1);
  auto old = cache().load(path);
  ASSERT_TRUE(old);
  // The same size, other pixels: what a new head picture saved over the old one is.
  picture("head.png", 16, 16, 50);
  const std::vector<std::uint32_t> expected = decodedAlone(path);
  auto fresh = cache().load(path);
  ASSERT_TRUE(fresh);
  EXPECT_EQ(pixelsOf(*fresh), expected);
  EXPECT_NE(pixelsOf(*fresh), pixelsOf(*old));
  // The old pixels stay valid for whoever still holds them.
  EXPECT_EQ(pixelsOf(*old).size(), 16u * 16u);
}

TEST_F(DecodedImagesTest, MissingAndBrokenFilesGiveNothing) {
  EXPECT_EQ(cache().load((tempDir_ / "absent.png").string()), nullptr);
  writeTextFile(tempDir_ / "broken.png", "not a picture at all");
  EXPECT_EQ(cache().load((tempDir_ / "broken.png").string()), nullptr);
  EXPECT_EQ(director().textureCache().addImage((tempDir_ / "broken.png").string()), nullptr);
  EXPECT_EQ(cache().imagesHeld(), 0u);
}

TEST_F(DecodedImagesTest, TheKeptPixelsStayWithinTheBudgetTheLeastRecentlyUsedGoingFirst) {
  const std::string a = picture("a.png", 64, 64, 1), b = picture("b.png", 64, 64, 2), c = picture("c.png", 64, 64, 3);
  ASSERT_TRUE(cache().load(a));
  ASSERT_TRUE(cache().load(b));
  // Room for two of the three.
  cache().setByteBudget(cache().bytesHeld() + 100);
  EXPECT_EQ(cache().imagesHeld(), 2u);
  ASSERT_TRUE(cache().load(a));  // a is now the more recently used
  const std::uint64_t decoded = cache().decodes();
  ASSERT_TRUE(cache().load(c));  // b goes
  EXPECT_EQ(cache().imagesHeld(), 2u);
  EXPECT_LE(cache().bytesHeld(), cache().byteBudget());
  ASSERT_TRUE(cache().load(a));
  EXPECT_EQ(cache().decodes(), decoded + 1) << "a was kept";
  ASSERT_TRUE(cache().load(b));
  EXPECT_EQ(cache().decodes(), decoded + 2) << "b was dropped";
  // An image larger than the whole budget is handed out and not kept.
  cache().setByteBudget(1000);
  EXPECT_EQ(cache().imagesHeld(), 0u);
  auto big = cache().load(a);
  ASSERT_TRUE(big);
  EXPECT_EQ(pixelsOf(*big), decodedAlone(a));
  EXPECT_EQ(cache().imagesHeld(), 0u);
}

// A picture of w x h in `format` with transparent and half-transparent pixels here and there.
SDL_Surface* spotted(int w, int h, Uint32 format, int salt) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < w; ++x) {
      const int n = (x * 31 + y * 17 + salt) % 97;
      // The last pixel is always a spot: the part block at the corner blends.
      const bool last = x == w - 1 && y == h - 1;
      const std::uint8_t alpha = n == 0 || last ? 0 : n == 1 ? 254 : 255;
      row[x] = SDL_MapRGBA(s->format, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 9, alpha);
    }
  }
  return s;
}

// Whether every pixel of the 8 x 8 blocks `r` touches (within the picture) is opaque, pixel by pixel.
bool blocksOpaque(const std::vector<std::uint8_t>& alpha, int w, int h, const SDL_Rect& r) {
  const int x0 = std::max(0, r.x) / 8 * 8, y0 = std::max(0, r.y) / 8 * 8;
  const int x1 = std::min(w, (std::min(w, r.x + r.w) + 7) / 8 * 8),
            y1 = std::min(h, (std::min(h, r.y + r.h) + 7) / 8 * 8);
  if (r.w <= 0 || r.h <= 0 || x0 >= std::min(w, r.x + r.w) || y0 >= std::min(h, r.y + r.h)) return false;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (alpha[static_cast<std::size_t>(y * w + x)] != 255) return false;
    }
  }
  return true;
}

TEST_F(DecodedImagesTest, TheOpaqueMapMadeWhenFirstAskedAnswersAsOneMadeWithTheTexture) {
  // Sizes with whole blocks, a part block at the right and at the bottom, and narrower than a block.
  struct Size2 {
    int w, h;
  };
  for (const Size2 size : {Size2{64, 32}, Size2{37, 21}, Size2{5, 3}, Size2{130, 9}}) {
    for (int salt : {0, 5, 40}) {
      // RGBA32 becomes a picture the renderer reads back (mapped when first asked); ARGB8888
      // goes to SDL as it is (mapped at once).
      SDL_Surface* rgba = spotted(size.w, size.h, SDL_PIXELFORMAT_RGBA32, salt);
      std::vector<std::uint8_t> alpha;
      for (int y = 0; y < size.h; ++y) {
        for (int x = 0; x < size.w; ++x) {
          alpha.push_back(static_cast<std::uint8_t*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3]);
        }
      }
      SDL_Surface* argb = spotted(size.w, size.h, SDL_PIXELFORMAT_ARGB8888, salt);
      auto lazy = Texture::fromSurface(director().renderer(), rgba, "<lazy>");
      auto eager = Texture::fromSurface(director().renderer(), argb, "<eager>");
      SDL_FreeSurface(rgba);
      SDL_FreeSurface(argb);
      ASSERT_TRUE(lazy && eager);
      int opaque = 0, blended = 0;
      for (int y = 0; y < size.h; y += 3) {
        for (int x = 0; x < size.w; x += 3) {
          for (const SDL_Rect r : {SDL_Rect{x, y, 8, 8}, SDL_Rect{x, y, 3, 2}, SDL_Rect{x, y, size.w, 1}}) {
            const bool answer = lazy->isOpaque(r);
            const bool want = blocksOpaque(alpha, size.w, size.h, r);
            ASSERT_EQ(answer, want) << size.w << "x" << size.h << " salt " << salt << " rect " << r.x << "," << r.y
                                    << " " << r.w << "x" << r.h;
            ASSERT_EQ(eager->isOpaque(r), want);
            (answer ? opaque : blended) += 1;
          }
        }
      }
      EXPECT_GT(blended, 0) << "the spots are seen";
      if (size.w >= 64) { EXPECT_GT(opaque, 0) << "the blocks without a spot are copied"; }
    }
  }
}

// The whole bytes of a file.
std::string bytesOf(const std::string& path) {
  std::string bytes;
  EXPECT_TRUE(readImageFile(path, bytes)) << path;
  return bytes;
}

TEST_F(DecodedImagesTest, TheSizeAWholePngOrJpegDeclaresIsTheSizeItDecodesTo) {
  const std::string png = picture("p.png", 37, 21, 3);
  const std::string tall = picture("tall.png", 3, 130, 9);
  SDL_Surface* photo = loadImageSurface(png);
  ASSERT_TRUE(photo);
  const std::string jpeg = (tempDir_ / "j.jpg").string();
  ASSERT_EQ(IMG_SaveJPG(photo, jpeg.c_str(), 80), 0) << IMG_GetError();
  SDL_FreeSurface(photo);
  for (const std::string& path : {png, tall, jpeg}) {
    const auto size = declaredImageSize(bytesOf(path));
    ASSERT_TRUE(size) << path;
    SDL_Surface* decoded = loadImageSurface(path);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(size->width, decoded->w) << path;
    EXPECT_EQ(size->height, decoded->h) << path;
    SDL_FreeSurface(decoded);
  }
  // Whatever is not a whole file of those has no size until it is decoded.
  const std::string whole = bytesOf(png), wholeJpeg = bytesOf(jpeg);
  struct Case {
    const char* what;
    std::string bytes;
  };
  std::string wrongHeader = whole;
  wrongHeader[15] = 'X';  // "IHDX"
  std::string noSide = whole;
  for (int i = 16; i < 20; ++i) noSide[static_cast<std::size_t>(i)] = '\0';  // width 0
  const Case refused[] = {
      {"nothing", ""},
      {"text", "not a picture at all"},
      {"a PNG cut short by a byte", whole.substr(0, whole.size() - 1)},
      {"a PNG without its end chunk", whole.substr(0, whole.size() - 12)},
      {"a PNG's signature and header only", whole.substr(0, 33)},
      {"a PNG whose first chunk is no header", wrongHeader},
      {"a PNG of width 0", noSide},
      {"a JPEG cut short", wholeJpeg.substr(0, wholeJpeg.size() / 2)},
      {"a JPEG's start and end markers only", std::string("\xff\xd8\xff\xd9", 4)},
  };
  for (const Case& c : refused) EXPECT_FALSE(declaredImageSize(c.bytes)) << c.what;
}

TEST_F(DecodedImagesTest, AHeadlessFileTextureIsDecodedWhenFirstDrawnAndShowsTheDecodedPixels) {
  const std::string path = picture("late.png", 37, 21, 7);
  const std::vector<std::uint32_t> expected = decodedAlone(path);
  const std::uint64_t before = cache().decodes();
  auto texture = director().textureCache().addImage(path);
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->getPixelsWide(), 37);
  EXPECT_EQ(texture->getPixelsHigh(), 21);
  EXPECT_EQ(cache().decodes(), before) << "made without decoding";
  EXPECT_EQ(texturePixels(*texture), expected);
  EXPECT_EQ(cache().decodes(), before + 1);
  // The opaque map comes from the same pixels: the spotted picture blends everywhere.
  EXPECT_FALSE(texture->isOpaque({0, 0, 8, 8}));
  EXPECT_EQ(cache().decodes(), before + 1);

  // A cut file is decoded at once, as without the late decoding: the texture is there when the
  // decoder takes what is left, and not when it refuses it.
  const std::string whole = bytesOf(path);
  struct Cut {
    std::size_t kept;
    bool decodes;
  };
  int n = 0;
  for (const Cut cut : {Cut{whole.size() - 1, true}, Cut{whole.size() / 2, false}}) {
    const std::string name = "cut" + std::to_string(n++) + ".png";
    writeTextFile(tempDir_ / name, whole.substr(0, cut.kept));
    const std::string cutPath = (tempDir_ / name).string();
    for (const bool late : {true, false}) {
      director().textureCache().setDecodeWhenFirstDrawn(late);
      const std::uint64_t decodedBefore = cache().decodes();
      const auto made = director().textureCache().addImage(cutPath);
      EXPECT_EQ(made != nullptr, cut.decodes) << name << (late ? " late" : " at once");
      EXPECT_EQ(cache().decodes(), decodedBefore + 1) << name << " is decoded when made";
      director().textureCache().removeTextureForKey(cutPath);
      cache().clear();
    }
  }
}

// The frame drawn from the textures of files, with the pictures decoded when first drawn or
// when made: the same pixels, whatever is drawn how.
TEST_F(DecodedImagesTest, AFrameOfTexturesDecodedWhenFirstDrawnIsTheFrameOfTexturesDecodedAtOnce) {
  const std::string spotted = picture("spotted.png", 64, 40, 11);
  const std::string opaque = writePicture(tempDir_, "opaque.png", 48, 32, [](int x, int y) {
    return Color4B{static_cast<std::uint8_t>(x * 5), static_cast<std::uint8_t>(y * 7), 60, 255};
  });
  SDL_Surface* photoSource = loadImageSurface(opaque);
  ASSERT_TRUE(photoSource);
  const std::string photo = (tempDir_ / "photo.jpg").string();
  ASSERT_EQ(IMG_SaveJPG(photoSource, photo.c_str(), 90), 0) << IMG_GetError();
  SDL_FreeSurface(photoSource);

  auto frameOf = [&](bool late) {
    director().textureCache().removeAllTextures();
    cache().clear();
    director().textureCache().setDecodeWhenFirstDrawn(late);
    scene().removeAllChildren();
    int at = 0;
    for (const std::string& file : {spotted, opaque, photo}) {
      for (int way = 0; way < 3; ++way) {
        auto sprite = Sprite::create(file);
        EXPECT_TRUE(sprite) << file;
        if (!sprite) continue;
        sprite->setPosition({static_cast<float>(90 + 150 * way), static_cast<float>(90 + 150 * at)});
        if (way == 1) sprite->setScale(1.7f);
        if (way == 2) sprite->setGrey(true);
        scene().addChild(sprite);
      }
      ++at;
    }
    headless().renderFrame();
    const SDL_Surface* frame = headless().frameSurface();
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < frame->h; ++y) {
      const auto* bytes = static_cast<const std::uint8_t*>(frame->pixels) + y * frame->pitch;
      const auto* row = reinterpret_cast<const std::uint32_t*>(bytes);
      pixels.insert(pixels.end(), row, row + frame->w);
    }
    return pixels;
  };
  const std::vector<std::uint32_t> atOnce = frameOf(false);
  const std::vector<std::uint32_t> whenDrawn = frameOf(true);
  ASSERT_FALSE(atOnce.empty());
  EXPECT_TRUE(atOnce == whenDrawn) << "the frames differ";
  EXPECT_LT(std::count(atOnce.begin(), atOnce.end(), atOnce.front()), static_cast<std::ptrdiff_t>(atOnce.size()))
      << "something was drawn";
}

}  // namespace decoded_images_test
}  // namespace engtest
