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
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  SDL_Texture* sdl() const { return texture_; }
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
  SDL_Texture* texture_ = nullptr;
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
  std::shared_ptr<Texture> getTextureForKey(const std::string& file) const;
  void removeTextureForKey(const std::string& file);
  // Drops the textures nothing else uses.
  void removeUnusedTextures();
  void removeAllTextures() { textures_.clear(); }
  std::size_t size() const { return textures_.size(); }

 private:
  Renderer& renderer_;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
};

// Loads an image file into a 32-bit RGBA surface of the caller's; null when it cannot be read.
SDL_Surface* loadImageSurface(const std::string& fullPath);

}  // namespace eng
