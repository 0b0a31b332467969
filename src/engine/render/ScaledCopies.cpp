/*
 * Keeps ready-drawn SDL textures of pictures, so that a repeated draw can blend a finished copy.
 * find and findQuad each build a Key and a drawing callback and hand both to lookup, which decides
 * whether a copy exists, is due or fits the budget, and calls make for a new one. Entries are
 * stamped with frame_, which endFrame advances, so without that call once a frame no copy would be
 * made or dropped. A null result is normal, and the caller then draws the source itself.
 */
#include "engine/render/ScaledCopies.h"

#include <cstring>

namespace eng {

// Has to run while the SDL renderer still exists, because destroying a renderer frees its
// textures. Entries seen but never copied hold null and are skipped.
ScaledCopies::~ScaledCopies() {
  for (auto& [key, entry] : entries_) {
    if (entry.copy) SDL_DestroyTexture(entry.copy);
  }
}

// Feeds the picture id and every other key field into one running value, each step depending on
// the one before, so swapping x and y gives another hash. The floats go in by their bits, not
// rounded to integers, so quads that differ by a fraction of a pixel spread out.
std::size_t ScaledCopies::KeyHash::operator()(const Key& k) const {
  std::uint64_t h = k.picture * 0x9E3779B97F4A7C15ull;
  auto mix = [&h](std::uint32_t v) { h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2); };
  // Both corners are below 4 in a valid orientation, so the pair packs without clashes: {0, 1}
  // gives 1, {1, 0} gives 4 and {2, 3} gives 11.
  const std::uint32_t turn = k.orientation.topLeft * 4u + k.orientation.topRight;
  for (std::int32_t v : {k.x, k.y, k.w, k.h, k.width, k.height}) mix(static_cast<std::uint32_t>(v));
  mix(turn);
  mix(k.tint);
  mix(k.quadColor);
  for (float f : k.quad) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    mix(bits);
  }
  return static_cast<std::size_t>(h);
}

namespace {

// Red ends in the high byte and alpha in the low one: {255, 128, 0, 255} becomes 0xFF8000FF.
std::uint32_t packed(Color4B c) {
  return (std::uint32_t{c.r} << 24) | (std::uint32_t{c.g} << 16) | (std::uint32_t{c.b} << 8) | std::uint32_t{c.a};
}

}  // namespace

// Reads whatever target is current, so make calls it before switching the target back. The caller
// owns the returned texture.
SDL_Texture* ScaledCopies::readBack(Uint32 format, int width, int height) {
  SDL_Texture* stream = SDL_CreateTexture(sdl_, format, SDL_TEXTUREACCESS_STREAMING, width, height);
  if (!stream) return nullptr;
  void* pixels = nullptr;
  int pitch = 0;
  bool read = false;
  if (SDL_LockTexture(stream, nullptr, &pixels, &pitch) == 0) {
    // Reads straight into the locked memory with the texture's own pitch, which may be wider than
    // a row of pixels.
    read = SDL_RenderReadPixels(sdl_, nullptr, format, pixels, pitch) == 0;
    SDL_UnlockTexture(stream);
  }
  if (!read) {
    SDL_DestroyTexture(stream);
    return nullptr;
  }
  return stream;
}

template <typename Draw>
SDL_Texture* ScaledCopies::make(SDL_Texture* source, int width, int height, const Draw& draw) {
  Uint32 format = 0;
  if (SDL_QueryTexture(source, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
  // Taking the source's format keeps its alpha channel in the copy.
  SDL_Texture* copy = SDL_CreateTexture(sdl_, format, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!copy) return nullptr;
  // Draw into the copy with nothing blended (a fresh target is transparent), then give the
  // renderer back as it was (the target, its viewport and its clip) and the source untinted.
  SDL_Texture* previous = SDL_GetRenderTarget(sdl_);
  SDL_Rect viewport{};
  // Viewport and clip are saved before the switch, since changing the target replaces the
  // viewport.
  SDL_RenderGetViewport(sdl_, &viewport);
  const bool clipped = SDL_RenderIsClipEnabled(sdl_) == SDL_TRUE;
  SDL_Rect clip{};
  SDL_RenderGetClipRect(sdl_, &clip);
  bool made = SDL_SetRenderTarget(sdl_, copy) == 0;
  if (made) {
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    made = draw();
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    // A failed read-back does not fail the whole: made stays true and the target texture itself is
    // returned.
    SDL_Texture* stream = made ? readBack(format, width, height) : nullptr;
    SDL_SetRenderTarget(sdl_, previous);
    SDL_RenderSetViewport(sdl_, &viewport);
    SDL_RenderSetClipRect(sdl_, clipped ? &clip : nullptr);
    if (stream) {
      SDL_DestroyTexture(copy);
      copy = stream;
    }
  }
  // Reached when the target could not be set or draw failed. The old target is already back by
  // now, so the copy is no longer drawn to when it is destroyed.
  if (!made) {
    SDL_DestroyTexture(copy);
    return nullptr;
  }
  return copy;
}

template <typename Draw>
SDL_Texture* ScaledCopies::lookup(const Key& key, SDL_Texture* source, int width, int height, const Draw& draw) {
  if (width <= 0 || height <= 0) return nullptr;
  auto [it, fresh] = entries_.try_emplace(key);
  Entry& entry = it->second;
  if (fresh) {
    // Seen once: a copy only pays when the picture is drawn the same way again.
    entry.lastFrame = frame_;
    return nullptr;
  }
  // The frame test keeps a picture drawn twice within one frame from counting as a repeat. Any
  // later frame will do, not just the next. A failed or over-budget copy leaves the entry null, so
  // it is tried again in a later frame.
  if (!entry.copy && entry.lastFrame != frame_) {
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // The budget counts pixels, not bytes: 4194304 of them, so four copies of 1024 x 1024 fit
    // exactly and a fifth is refused until endFrame frees room.
    if (pixels_ + size <= kPixelBudget) {
      entry.copy = make(source, width, height, draw);
      if (entry.copy) {
        pixels_ += size;
        ++copies_;
      }
    }
  }
  entry.lastFrame = frame_;
  return entry.copy;
}

SDL_Texture* ScaledCopies::find(std::uint64_t pictureId, SDL_Texture* source, const SDL_Rect& rect, int width,
                                int height, CopyOrientation orientation, Color4B tint) {
  if (!source || rect.w <= 0 || rect.h <= 0 || !orientation.valid()) return nullptr;
  // The quad fields stay zero here. A rect key has w and h above zero while findQuad leaves them
  // zero, so the two kinds never match each other.
  Key key;
  key.picture = pictureId;
  key.x = rect.x;
  key.y = rect.y;
  key.w = rect.w;
  key.h = rect.h;
  key.width = width;
  key.height = height;
  key.orientation = orientation;
  key.tint = packed(tint);
  return lookup(key, source, width, height, [this, source, rect, orientation, tint] {
    // The copy the renderer makes of the picture drawn directly, tinted as it would be blended.
    SDL_SetTextureColorMod(source, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(source, tint.a);
    int flip = SDL_FLIP_NONE;
    // Bit 0 of a corner number means right and bit 1 means bottom, so the place of the top-left
    // corner alone gives the flips: 1 is horizontal, 2 vertical and 3 both.
    if (orientation.topLeft & 1) flip |= SDL_FLIP_HORIZONTAL;
    if (orientation.topLeft & 2) flip |= SDL_FLIP_VERTICAL;
    if (flip == SDL_FLIP_NONE) return SDL_RenderCopy(sdl_, source, &rect, nullptr) == 0;
    return SDL_RenderCopyEx(sdl_, source, &rect, nullptr, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip)) == 0;
  });
}

SDL_Texture* ScaledCopies::findQuad(std::uint64_t pictureId, SDL_Texture* source, const std::array<SDL_Vertex, 4>& quad,
                                    int width, int height) {
  if (!source) return nullptr;
  Key key;
  key.picture = pictureId;
  key.width = width;
  key.height = height;
  for (std::size_t i = 0; i < quad.size(); ++i) {
    // Four floats a corner: corner 2 fills elements 8 to 11.
    key.quad[i * 4 + 0] = quad[i].position.x;
    key.quad[i * 4 + 1] = quad[i].position.y;
    key.quad[i * 4 + 2] = quad[i].tex_coord.x;
    key.quad[i * 4 + 3] = quad[i].tex_coord.y;
  }
  // Only the first corner's colour enters the key, so the four corners have to share one colour.
  const SDL_Color c = quad[0].color;
  key.quadColor = packed({c.r, c.g, c.b, c.a});
  return lookup(key, source, width, height, [this, source, quad] {
    // The same triangles moved by whole pixels: the software renderer covers and samples the
    // same pixels.
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    return SDL_RenderGeometry(sdl_, source, quad.data(), 4, indices, 6) == 0;
  });
}

void ScaledCopies::endFrame() {
  ++frame_;
  // Sweeps the entries only on every 60th frame. One last drawn in frame 59 has age 61 at frame
  // 120 and goes; one last drawn in frame 60 has age 60 then, stays, and goes at frame 180.
  if (frame_ % kIdleFrames != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastFrame <= kIdleFrames) {
      ++it;
      continue;
    }
    if (it->second.copy) {
      SDL_DestroyTexture(it->second.copy);
      --copies_;
      // Gives back exactly what lookup added, as the key holds the same width and height that were
      // passed there.
      pixels_ -= static_cast<std::size_t>(it->first.width) * static_cast<std::size_t>(it->first.height);
    }
    it = entries_.erase(it);
  }
}

}  // namespace eng
