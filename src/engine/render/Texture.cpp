#include "engine/render/Texture.h"

#include <SDL_image.h>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Renderer.h"

namespace eng {

SDL_Surface* loadImageSurface(const std::string& fullPath) {
  SDL_Surface* loaded = IMG_Load(fullPath.c_str());
  if (!loaded) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  return rgba;
}

std::shared_ptr<Texture> Texture::fromSurface(Renderer& renderer, SDL_Surface* surface, std::string key) {
  if (!surface) return nullptr;
  SDL_Texture* sdl = SDL_CreateTextureFromSurface(renderer.sdl(), surface);
  if (!sdl) {
    logError("texture %s: %s", key.c_str(), SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
  std::shared_ptr<Texture> t(new Texture());
  t->texture_ = sdl;
  t->width_ = surface->w;
  t->height_ = surface->h;
  t->key_ = std::move(key);
  t->rendererAlive_ = renderer.lifeToken();
  return t;
}

Texture::~Texture() {
  // After the renderer is gone its textures are already freed with it.
  if (rendererAlive_.expired()) return;
  if (texture_) SDL_DestroyTexture(texture_);
  if (grey_) SDL_DestroyTexture(grey_);
}

SDL_Texture* Texture::greySdl(Renderer& renderer) {
  if (greyTried_) return grey_;
  greyTried_ = true;
  if (key_.empty() || key_.front() == '<') return nullptr;
  SDL_Surface* s = loadImageSurface(key_);
  if (!s) return nullptr;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x) {
      std::uint8_t* px = row + x * 4;
      // Luma of the colour (Rec. 601 weights), alpha kept.
      const auto luma = static_cast<std::uint8_t>((px[0] * 299 + px[1] * 587 + px[2] * 114) / 1000);
      px[0] = px[1] = px[2] = luma;
    }
  }
  SDL_UnlockSurface(s);
  grey_ = SDL_CreateTextureFromSurface(renderer.sdl(), s);
  SDL_FreeSurface(s);
  return grey_;
}

std::shared_ptr<Texture> TextureCache::addImage(const std::string& file) {
  const std::string full = FileUtils::instance().fullPathForFilename(file);
  if (full.empty()) {
    logErrorOnce("image:" + file, "image not found: " + file);
    return nullptr;
  }
  if (auto it = textures_.find(full); it != textures_.end()) return it->second;
  SDL_Surface* surface = loadImageSurface(full);
  if (!surface) {
    logErrorOnce("image:" + file, "image cannot be read: " + file + " (" + IMG_GetError() + ")");
    return nullptr;
  }
  std::shared_ptr<Texture> texture = Texture::fromSurface(renderer_, surface, full);
  SDL_FreeSurface(surface);
  if (texture) textures_.emplace(full, texture);
  return texture;
}

std::shared_ptr<Texture> TextureCache::getTextureForKey(const std::string& file) const {
  const std::string full = FileUtils::instance().fullPathForFilename(file);
  auto it = textures_.find(full.empty() ? file : full);
  return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeTextureForKey(const std::string& file) {
  const std::string full = FileUtils::instance().fullPathForFilename(file);
  textures_.erase(full.empty() ? file : full);
}

void TextureCache::removeUnusedTextures() {
  std::erase_if(textures_, [](const auto& kv) { return kv.second.use_count() == 1; });
}

}  // namespace eng
