#include "engine/render/ScaledCopies.h"

namespace eng {

ScaledCopies::~ScaledCopies() {
  for (auto& [key, entry] : entries_) {
    if (entry.copy) SDL_DestroyTexture(entry.copy);
  }
}

std::size_t ScaledCopies::KeyHash::operator()(const Key& k) const {
  std::uint64_t h = k.picture * 0x9E3779B97F4A7C15ull;
  for (std::int32_t v : {k.x, k.y, k.w, k.h, k.width, k.height}) {
    h ^= static_cast<std::uint32_t>(v) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  }
  return static_cast<std::size_t>(h);
}

SDL_Texture* ScaledCopies::find(std::uint64_t pictureId, SDL_Texture* source, const SDL_Rect& rect, int width,
                                int height) {
  if (!source || width <= 0 || height <= 0) return nullptr;
  const Key key{pictureId, rect.x, rect.y, rect.w, rect.h, width, height};
  auto [it, fresh] = entries_.try_emplace(key);
  Entry& entry = it->second;
  if (fresh) {
    // Seen once: a copy only pays when the picture is drawn at this size again.
    entry.lastFrame = frame_;
    return nullptr;
  }
  if (!entry.copy && entry.lastFrame != frame_) {
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (pixels_ + size <= kPixelBudget) {
      entry.copy = make(source, rect, width, height);
      if (entry.copy) {
        pixels_ += size;
        ++copies_;
      }
    }
  }
  entry.lastFrame = frame_;
  return entry.copy;
}

SDL_Texture* ScaledCopies::make(SDL_Texture* source, const SDL_Rect& rect, int width, int height) {
  Uint32 format = 0;
  if (SDL_QueryTexture(source, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
  SDL_Texture* copy = SDL_CreateTexture(sdl_, format, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!copy) return nullptr;
  // Stretch into the copy with nothing blended or tinted, then give the renderer back as it
  // was (the target, its viewport and its clip).
  SDL_Texture* previous = SDL_GetRenderTarget(sdl_);
  SDL_Rect viewport{};
  SDL_RenderGetViewport(sdl_, &viewport);
  const bool clipped = SDL_RenderIsClipEnabled(sdl_) == SDL_TRUE;
  SDL_Rect clip{};
  SDL_RenderGetClipRect(sdl_, &clip);
  bool made = SDL_SetRenderTarget(sdl_, copy) == 0;
  if (made) {
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    made = SDL_RenderCopy(sdl_, source, &rect, nullptr) == 0;
    SDL_SetRenderTarget(sdl_, previous);
    SDL_RenderSetViewport(sdl_, &viewport);
    SDL_RenderSetClipRect(sdl_, clipped ? &clip : nullptr);
  }
  if (!made) {
    SDL_DestroyTexture(copy);
    return nullptr;
  }
  return copy;
}

void ScaledCopies::endFrame() {
  ++frame_;
  if (frame_ % kIdleFrames != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastFrame <= kIdleFrames) {
      ++it;
      continue;
    }
    if (it->second.copy) {
      SDL_DestroyTexture(it->second.copy);
      --copies_;
      pixels_ -= static_cast<std::size_t>(it->first.width) * static_cast<std::size_t>(it->first.height);
    }
    it = entries_.erase(it);
  }
}

}  // namespace eng
