#pragma once
// Texture: an image on the renderer. TextureCache: textures by file, shared by every sprite
// that shows them.

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"

namespace eng {

class Renderer;

class Texture {
 public:
  // Makes a texture of `surface` (the surface stays with the caller). Null when the renderer
  // refuses it.
  static std::shared_ptr<Texture> fromSurface(Renderer& renderer, SDL_Surface* surface, std::string key);
  // A texture of the image file at `fullPath` (its whole bytes `fileBytes`, of the size its header
  // declares) whose pixels are decoded, through DecodedImageCache, when it is first drawn or read:
  // headless, most pictures a screen builds are never drawn.
  static std::shared_ptr<Texture> ofImageFile(Renderer& renderer, std::string fullPath, std::string fileBytes,
                                              int width, int height);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Null when the renderer refused the picture (or a file's picture could not be decoded).
  SDL_Texture* sdl() const {
    if (undecoded_) decode();
    return texture_;
  }
  // The greyscale version, made on first use from the image file (textures that do not come
  // from a file, such as label text, have none and draw in colour).
  SDL_Texture* greySdl(Renderer& renderer);
  int getPixelsWide() const { return width_; }
  int getPixelsHigh() const { return height_; }
  Size getContentSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  // Unique for every texture made in this run (an SDL texture's address is reused).
  std::uint64_t serial() const { return serial_; }
  // The full path of the image file, or the key it was made under.
  const std::string& getKey() const { return key_; }

  // True when every pixel of `source` (in texture pixels) is fully opaque: such a picture drawn
  // at full alpha is a plain copy, which the software renderer does many times faster than a
  // blend. Answered from a map of 8 x 8 blocks (conservative: a block the rect only touches
  // counts whole) and remembered per rect. The map of a picture the renderer can read back is
  // made when first asked (most textures of a test are never drawn), of others with the texture.
  bool isOpaque(const SDL_Rect& source) const;

 private:
  Texture() = default;
  // The texture's SDL side made from its pixels: blend mode, and the opaque map of a picture the
  // renderer cannot read back.
  static SDL_Texture* upload(Renderer& renderer, SDL_Surface* surface);
  void adopt(SDL_Texture* sdl, SDL_Surface* surface) const;
  // Decodes the file's bytes and makes the SDL texture of them (once).
  void decode() const;

  // A file's picture not decoded yet: what decoding needs.
  struct Undecoded {
    Renderer* renderer = nullptr;  // valid while rendererAlive_ is
    std::string fileBytes;
  };
  mutable std::unique_ptr<Undecoded> undecoded_;
  mutable SDL_Texture* texture_ = nullptr;
  SDL_Texture* grey_ = nullptr;
  bool greyTried_ = false;
  int width_ = 0;
  int height_ = 0;
  std::uint64_t serial_ = 0;
  std::string key_;
  std::weak_ptr<bool> rendererAlive_;
  // One bit per block of kOpaqueBlock x kOpaqueBlock pixels, set when the block is opaque.
  static constexpr int kOpaqueBlock = 8;
  int blocksWide_ = 0;
  int blocksHigh_ = 0;
  // Set once the map below is made (or cannot be: then every rect blends).
  mutable bool opaqueMapped_ = false;
  mutable std::vector<std::uint64_t> opaqueBlocks_;
  mutable std::unordered_map<std::uint64_t, bool> opaqueRects_;

  // Maps the blocks of 32-bit pixels whose alpha bits are `alphaMask` (0: no alpha, all opaque).
  void mapOpaqueBlocks(const void* pixels, int pitch, std::uint32_t alphaMask) const;
  // Makes the map from the streaming texture's own pixels; false when they cannot be read.
  bool mapOpaqueBlocksFromTexture() const;
};

class TextureCache {
 public:
  explicit TextureCache(Renderer& renderer) : renderer_(renderer) {}

  // The texture of an image file found through the search paths; null (logged once) when the
  // file is missing or not an image.
  std::shared_ptr<Texture> addImage(const std::string& file);
  // Whether a PNG or JPEG file's texture is decoded when first drawn rather than when made (its
  // size is known from the file's header). On for headless drawing, where the pixels of most
  // pictures are never wanted; a window draws what it builds at once.
  void setDecodeWhenFirstDrawn(bool on) { decodeWhenFirstDrawn_ = on; }
  std::shared_ptr<Texture> getTextureForKey(const std::string& file) const;
  void removeTextureForKey(const std::string& file);
  // Drops the textures nothing else uses.
  void removeUnusedTextures();
  void removeAllTextures() { textures_.clear(); }
  std::size_t size() const { return textures_.size(); }

 private:
  Renderer& renderer_;
  bool decodeWhenFirstDrawn_ = false;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
};

// Loads an image file into a 32-bit RGBA surface of the caller's; null when it cannot be read.
SDL_Surface* loadImageSurface(const std::string& fullPath);

}  // namespace eng
