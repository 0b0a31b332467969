/*
 * Turns image files and surfaces into SDL textures, shares them by full path, and tells which
 * parts of a picture are fully opaque. TextureCache::addImage either decodes at once through
 * fromSurface or, when the file's header gives a size, makes a Texture that keeps the file's bytes
 * until decode runs. Both ways end in upload and then adopt, which takes the SDL texture and
 * settles how its opaque map is obtained. isOpaque answers from that map, building it on demand.
 * rendererAlive_ guards the SDL handles, which die with the renderer.
 */
#include "engine/render/Texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/DecodedImages.h"
#include "engine/render/Renderer.h"

namespace eng {

SDL_Surface* loadImageSurface(const std::string& fullPath) { return asRgbaSurface(IMG_Load(fullPath.c_str())); }

namespace {

// Asked from SDL and not written as a constant, because RGBA32 fixes the order of bytes in memory:
// the mask is 0xFF000000 on a little-endian machine and 0x000000FF on a big-endian one.
std::uint32_t rgbaAlphaMask() {
  int bits = 0;
  Uint32 r = 0, g = 0, b = 0, a = 0;
  SDL_PixelFormatEnumToMasks(SDL_PIXELFORMAT_RGBA32, &bits, &r, &g, &b, &a);
  return a;
}

// The renderer's texture of a surface. On the software renderer an RGBA picture is made
// streaming: its lock is the picture's own pixels there, which the renderer reads to blend the
// picture into the frame itself (Renderer::setFrameSurface).
SDL_Texture* makeSdlTexture(Renderer& renderer, SDL_Surface* surface) {
  // A surface that needs locking has no steady pixel pointer to upload from, so it takes the
  // general path below, as does one whose streaming texture cannot be created or filled.
  if (renderer.drawsOnProcessor() && surface->format->format == SDL_PIXELFORMAT_RGBA32 && !SDL_MUSTLOCK(surface)) {
    if (SDL_Texture* t = SDL_CreateTexture(renderer.sdl(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                           surface->w, surface->h)) {
      if (SDL_UpdateTexture(t, nullptr, surface->pixels, surface->pitch) == 0) return t;
      SDL_DestroyTexture(t);
    }
  }
  return SDL_CreateTextureFromSurface(renderer.sdl(), surface);
}

}  // namespace

// Sets the blend mode here so that it is the same whichever way makeSdlTexture took. The surface
// stays the caller's; the returned texture passes to adopt.
SDL_Texture* Texture::upload(Renderer& renderer, SDL_Surface* surface) {
  SDL_Texture* sdl = makeSdlTexture(renderer, surface);
  if (sdl) SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
  return sdl;
}

// Takes ownership of the SDL texture. It is const because decode, which is const too, calls it on
// first use. The size and block counts have to be set already, since mapOpaqueBlocks reads them.
void Texture::adopt(SDL_Texture* sdl, SDL_Surface* surface) const {
  texture_ = sdl;
  const SDL_PixelFormat* format = surface->format;
  Uint32 drawnFormat = 0;
  int access = 0;
  // A readable texture matches no branch below when its surface has ordinary 32-bit pixels with
  // alpha. opaqueMapped_ then stays false, and isOpaque scans the texture itself at the first
  // question. Other textures are scanned now, while the surface is still at hand.
  const bool readable = SDL_QueryTexture(sdl, &drawnFormat, &access, nullptr, nullptr) == 0 &&
                        access == SDL_TEXTUREACCESS_STREAMING && drawnFormat == SDL_PIXELFORMAT_RGBA32;
  if (!format) {
    // Marked as mapped with no blocks stored, which isOpaque reads as not opaque.
    opaqueMapped_ = true;
  } else if (format->Amask == 0) {
    mapOpaqueBlocks(nullptr, 0, 0);
  } else if (format->BytesPerPixel != 4 || !surface->pixels) {
    mapOpaqueBlocks(nullptr, 0, format->Amask);  // an unknown layout: every rect blends
  } else if (!readable) {
    mapOpaqueBlocks(surface->pixels, surface->pitch, format->Amask);
  }
}

namespace {

// Starts at 1, so 0 never names a made texture. Unlike an address, a number is not used again
// after its texture is gone. The counter is a plain integer, so textures have to be made on one
// thread.
std::uint64_t nextSerial() {
  static std::uint64_t made = 0;
  return ++made;
}

}  // namespace

std::shared_ptr<Texture> Texture::fromSurface(Renderer& renderer, SDL_Surface* surface, std::string key) {
  if (!surface) return nullptr;
  SDL_Texture* sdl = upload(renderer, surface);
  if (!sdl) {
    logError("texture %s: %s", key.c_str(), SDL_GetError());
    return nullptr;
  }
  std::shared_ptr<Texture> t(new Texture());
  t->width_ = surface->w;
  t->height_ = surface->h;
  t->serial_ = nextSerial();
  t->key_ = std::move(key);
  t->rendererAlive_ = renderer.lifeToken();
  // Rounds up so that a partial block at the right edge counts: if a block were 8 pixels, a width
  // of 20 would give 27 / 8 = 3 blocks.
  t->blocksWide_ = (t->width_ + kOpaqueBlock - 1) / kOpaqueBlock;
  t->blocksHigh_ = (t->height_ + kOpaqueBlock - 1) / kOpaqueBlock;
  t->adopt(sdl, surface);
  return t;
}

// Makes no SDL texture yet. The size comes from the caller, so layout can use it before any pixel
// is decoded; decode later checks that it was true.
std::shared_ptr<Texture> Texture::ofImageFile(Renderer& renderer, std::string fullPath, std::string fileBytes,
                                              int width, int height) {
  std::shared_ptr<Texture> t(new Texture());
  t->width_ = width;
  t->height_ = height;
  t->serial_ = nextSerial();
  t->key_ = std::move(fullPath);
  t->rendererAlive_ = renderer.lifeToken();
  t->blocksWide_ = (t->width_ + kOpaqueBlock - 1) / kOpaqueBlock;
  t->blocksHigh_ = (t->height_ + kOpaqueBlock - 1) / kOpaqueBlock;
  // The renderer is kept as a bare pointer, which decode follows only after checking
  // rendererAlive_.
  t->undecoded_ = std::make_unique<Undecoded>(Undecoded{&renderer, std::move(fileBytes)});
  return t;
}

void Texture::decode() const {
  // Emptying undecoded_ first makes this a single attempt: after any failure below texture_ stays
  // null and the image is not decoded again. The file's bytes are released as well.
  const std::unique_ptr<Undecoded> undecoded = std::move(undecoded_);
  // After the renderer is gone there is nothing to draw on.
  if (!undecoded || rendererAlive_.expired()) return;
  const std::shared_ptr<const DecodedImage> image =
      DecodedImageCache::instance().loadBytes(key_, std::move(undecoded->fileBytes));
  if (!image) {
    logErrorOnce("image:" + key_, "image cannot be read: " + key_ + " (" + IMG_GetError() + ")");
    return;
  }
  // The declared size has already been handed out and the block counts were worked out from it, so
  // a picture of another size is refused; scanning it with these numbers could run past its rows.
  if (image->width() != width_ || image->height() != height_) {
    logErrorOnce("image:" + key_, "image " + key_ + " decodes to another size than its header declares");
    return;
  }
  SDL_Texture* sdl = upload(*undecoded->renderer, image->surface());
  if (!sdl) {
    logError("texture %s: %s", key_.c_str(), SDL_GetError());
    return;
  }
  adopt(sdl, image->surface());
}

// Expects pixels of 4 bytes, with pitch in bytes. Sets one bit a block, row by row, 64 to a word.
// Null pixels with an alpha mask leave each bit clear, so nothing counts as opaque.
void Texture::mapOpaqueBlocks(const void* pixels, int pitch, std::uint32_t alphaMask) const {
  opaqueMapped_ = true;
  const std::size_t blocks = static_cast<std::size_t>(blocksWide_) * static_cast<std::size_t>(blocksHigh_);
  if (blocks == 0) return;
  if (alphaMask == 0) {
    // No alpha channel: every pixel is opaque.
    opaqueBlocks_.assign((blocks + 63) / 64, ~std::uint64_t{0});
    return;
  }
  opaqueBlocks_.assign((blocks + 63) / 64, 0);
  if (!pixels) return;
  // A block row at a time: a block is opaque when the AND of its pixels keeps every alpha bit.
  const int wholeBlocks = width_ / kOpaqueBlock;
  std::vector<std::uint32_t> kept(static_cast<std::size_t>(blocksWide_));
  for (int by = 0; by < blocksHigh_; ++by) {
    // All ones is the neutral start for an AND. Without the reset, a clear block would mark those
    // below it too.
    std::fill(kept.begin(), kept.end(), ~std::uint32_t{0});
    const int yEnd = std::min(height_, (by + 1) * kOpaqueBlock);
    for (int y = by * kOpaqueBlock; y < yEnd; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(pixels) +
                                                               static_cast<std::ptrdiff_t>(y) * pitch);
      for (int bx = 0; bx < wholeBlocks; ++bx) {
        const std::uint32_t* block = row + bx * kOpaqueBlock;
        std::uint32_t all = block[0];
        for (int i = 1; i < kOpaqueBlock; ++i) all &= block[i];
        kept[static_cast<std::size_t>(bx)] &= all;
      }
      // Pixels right of the last whole block go into the partial one: with 8-pixel blocks and a
      // width of 20, columns 16 to 19 land in kept[2]. If the width divides evenly the loop does
      // not run, and kept has no such element.
      for (int x = wholeBlocks * kOpaqueBlock; x < width_; ++x) kept[static_cast<std::size_t>(wholeBlocks)] &= row[x];
    }
    for (int bx = 0; bx < blocksWide_; ++bx) {
      // One pixel short of full alpha is enough to fail a block: 0xFF & 0xFE gives 0xFE, which is
      // not the full mask.
      if ((kept[static_cast<std::size_t>(bx)] & alphaMask) != alphaMask) continue;
      const std::size_t bit =
          static_cast<std::size_t>(by) * static_cast<std::size_t>(blocksWide_) + static_cast<std::size_t>(bx);
      // With 3 blocks a row, block 2 of row 1 is bit 5. Bit 70 would be bit 6 of word 1.
      opaqueBlocks_[bit / 64] |= std::uint64_t{1} << (bit % 64);
    }
  }
}

// False when there is no live texture or it cannot be locked. The RGBA mask is right because adopt
// leaves only RGBA32 textures unmapped.
bool Texture::mapOpaqueBlocksFromTexture() const {
  // After the renderer is gone its textures are freed with it.
  if (rendererAlive_.expired() || !texture_) return false;
  void* pixels = nullptr;
  int pitch = 0;
  // On the software renderer a streaming picture's lock is the picture's own pixels.
  if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return false;
  mapOpaqueBlocks(pixels, pitch, rgbaAlphaMask());
  SDL_UnlockTexture(texture_);
  return true;
}

// True only if each block the rectangle touches is wholly opaque. The answer errs towards false:
// an opaque area next to a transparent pixel in the same block is reported as not opaque, which
// costs a blend but never draws wrongly.
bool Texture::isOpaque(const SDL_Rect& source) const {
  // A file's picture is asked once it is drawn, and answers from its pixels.
  if (undecoded_) decode();
  // A failed scan is marked as done too, so the lock is not tried at every call. The map stays
  // empty and the answer is false.
  if (!opaqueMapped_ && !mapOpaqueBlocksFromTexture()) opaqueMapped_ = true;
  if (opaqueBlocks_.empty() || source.w <= 0 || source.h <= 0) return false;
  // Clamped to the picture, so a rectangle partly outside is judged by the part inside, and one
  // wholly outside is not opaque.
  const int x0 = std::max(0, source.x), y0 = std::max(0, source.y);
  const int x1 = std::min(width_, source.x + source.w), y1 = std::min(height_, source.y + source.h);
  if (x0 >= x1 || y0 >= y1) return false;
  // Four 16-bit fields make one key, which stays distinct for pictures up to 65535 pixels a side.
  // The clamped corners are used, so rectangles that cover the same part share an entry.
  const std::uint64_t key = (static_cast<std::uint64_t>(static_cast<std::uint16_t>(x0)) << 48) |
                            (static_cast<std::uint64_t>(static_cast<std::uint16_t>(y0)) << 32) |
                            (static_cast<std::uint64_t>(static_cast<std::uint16_t>(x1)) << 16) |
                            static_cast<std::uint64_t>(static_cast<std::uint16_t>(y1));
  if (auto it = opaqueRects_.find(key); it != opaqueRects_.end()) return it->second;
  bool opaque = true;
  // The end is exclusive, hence the - 1: with 8-pixel blocks, y1 = 16 ends in block 15 / 8 = 1,
  // while 16 / 8 would take in a row of blocks not touched. The opaque test in the loop head ends
  // the outer loop after the inner break.
  for (int by = y0 / kOpaqueBlock; opaque && by <= (y1 - 1) / kOpaqueBlock; ++by) {
    for (int bx = x0 / kOpaqueBlock; bx <= (x1 - 1) / kOpaqueBlock; ++bx) {
      const std::size_t bit =
          static_cast<std::size_t>(by) * static_cast<std::size_t>(blocksWide_) + static_cast<std::size_t>(bx);
      if (!(opaqueBlocks_[bit / 64] >> (bit % 64) & 1)) {
        opaque = false;
        break;
      }
    }
  }
  opaqueRects_.emplace(key, opaque);
  return opaque;
}

Texture::~Texture() {
  // After the renderer is gone its textures are already freed with it.
  if (rendererAlive_.expired()) return;
  if (texture_) SDL_DestroyTexture(texture_);
  if (grey_) SDL_DestroyTexture(grey_);
}

// Makes the grey version at the first call and keeps it for the texture's life; the destructor
// frees it. It starts from the decoded image of key_, not from the SDL texture.
SDL_Texture* Texture::greySdl(Renderer& renderer) {
  if (greyTried_) return grey_;
  // Set before the work, so a failure is remembered and later calls return null without loading
  // the image again.
  greyTried_ = true;
  // An empty key or one starting with '<' is not looked up as an image file, so such textures have
  // no grey version.
  if (key_.empty() || key_.front() == '<') return nullptr;
  const std::shared_ptr<const DecodedImage> image = DecodedImageCache::instance().load(key_);
  if (!image) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, image->width(), image->height(), 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    // The new surface has a pitch of its own, so each row is located by it and copied separately.
    auto* row = reinterpret_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
    std::copy_n(image->row(y), s->w, reinterpret_cast<std::uint32_t*>(row));
    for (int x = 0; x < s->w; ++x) {
      std::uint8_t* px = row + x * 4;
      // Luma of the colour (Rec. 601 weights), alpha kept.
      const auto luma = static_cast<std::uint8_t>((px[0] * 299 + px[1] * 587 + px[2] * 114) / 1000);
      px[0] = px[1] = px[2] = luma;
    }
  }
  SDL_UnlockSurface(s);
  grey_ = makeSdlTexture(renderer, s);
  SDL_FreeSurface(s);
  return grey_;
}

// Textures are keyed by resolved path, so two names that lead to one file share a texture.
// Failures return null and are not stored, so a later call tries again.
std::shared_ptr<Texture> TextureCache::addImage(const std::string& file) {
  const std::string full = FileUtils::instance().fullPathForFilename(file);
  if (full.empty()) {
    logErrorOnce("image:" + file, "image not found: " + file);
    return nullptr;
  }
  if (auto it = textures_.find(full); it != textures_.end()) return it->second;
  std::string bytes;
  if (!readImageFile(full, bytes)) {
    logErrorOnce("image:" + file, "image cannot be read: " + file + " (Couldn't open " + full + ")");
    return nullptr;
  }
  if (decodeWhenFirstDrawn_) {
    // Without a size from the header a texture could not report its dimensions before decoding, so
    // such files go on to the path below. With one, a texture is returned even if its pixels later
    // prove unreadable; decode logs that.
    if (const std::optional<ImageSize> size = declaredImageSize(bytes)) {
      std::shared_ptr<Texture> texture =
          Texture::ofImageFile(renderer_, full, std::move(bytes), size->width, size->height);
      textures_.emplace(full, texture);
      return texture;
    }
  }
  // Any other file is decoded now: whether it is an image at all is known only then.
  const std::shared_ptr<const DecodedImage> image = DecodedImageCache::instance().loadBytes(full, std::move(bytes));
  if (!image) {
    logErrorOnce("image:" + file, "image cannot be read: " + file + " (" + IMG_GetError() + ")");
    return nullptr;
  }
  std::shared_ptr<Texture> texture = Texture::fromSurface(renderer_, image->surface(), full);
  if (texture) textures_.emplace(full, texture);
  return texture;
}

// Resolves the name as addImage does. A name that cannot be resolved is tried as given, which
// matches only if it is itself a stored full path.
std::shared_ptr<Texture> TextureCache::getTextureForKey(const std::string& file) const {
  const std::string full = FileUtils::instance().fullPathForFilename(file);
  auto it = textures_.find(full.empty() ? file : full);
  return it == textures_.end() ? nullptr : it->second;
}

// Drops just the cache's reference: sprite frames or others that hold the texture keep it alive,
// and a later addImage of the same file makes a second one.
void TextureCache::removeTextureForKey(const std::string& file) {
  const std::string full = FileUtils::instance().fullPathForFilename(file);
  textures_.erase(full.empty() ? file : full);
}

// A use count of 1 means that the cache is the last holder. The textures of loaded atlases stay,
// since their frames hold references.
void TextureCache::removeUnusedTextures() {
  std::erase_if(textures_, [](const auto& kv) { return kv.second.use_count() == 1; });
}

}  // namespace eng
