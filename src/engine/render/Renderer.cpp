#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"

namespace eng {

SDL_BlendMode toSdlBlendMode(BlendMode mode) {
  switch (mode) {
    case BlendMode::Normal: return SDL_BLENDMODE_BLEND;
    case BlendMode::Additive: return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply: return SDL_BLENDMODE_MUL;
    case BlendMode::Modulate: return SDL_BLENDMODE_MOD;
    case BlendMode::Opaque: return SDL_BLENDMODE_NONE;
  }
  return SDL_BLENDMODE_BLEND;
}

Renderer::Renderer(SDL_Renderer* sdl) : sdl_(sdl) {
  vertices_.reserve(4096);
  indices_.reserve(6144);
}

Renderer::~Renderer() {
  *alive_ = false;
  placeholder_.reset();
}

void Renderer::setViewport(float scale, Size frameSize) {
  scale_ = scale > 0.0f ? scale : 1.0f;
  frameWidth_ = frameSize.width;
  frameHeight_ = frameSize.height;
}

void Renderer::beginFrame(Color4B clear) {
  stats_ = {};
  vertices_.clear();
  indices_.clear();
  batchTexture_ = nullptr;
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(sdl_, clear.r, clear.g, clear.b, clear.a);
  SDL_RenderClear(sdl_);
}

void Renderer::endFrame() { flush(); }

void Renderer::prepare(SDL_Texture* texture, BlendMode blend) {
  if (!vertices_.empty() && (texture != batchTexture_ || blend != batchBlend_)) flush();
  batchTexture_ = texture;
  batchBlend_ = blend;
}

void Renderer::flush() {
  if (vertices_.empty()) return;
  const SDL_BlendMode mode = toSdlBlendMode(batchBlend_);
  if (batchTexture_) {
    SDL_SetTextureBlendMode(batchTexture_, mode);
  } else {
    SDL_SetRenderDrawBlendMode(sdl_, mode);
  }
  if (SDL_RenderGeometry(sdl_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                         static_cast<int>(indices_.size())) != 0) {
    logErrorOnce("render-geometry", std::string("SDL_RenderGeometry failed: ") + SDL_GetError());
  }
  ++stats_.drawCalls;
  stats_.triangles += indices_.size() / 3;
  vertices_.clear();
  indices_.clear();
}

void Renderer::drawTexture(const std::shared_ptr<Texture>& texture, const SDL_FRect& src, const Rect& dest,
                           const AffineTransform& world, Color4B color, BlendMode blend, bool flipX, bool flipY,
                           bool grey) {
  if (!texture || color.a == 0) return;
  SDL_Texture* sdlTexture = grey ? texture->greySdl(*this) : texture->sdl();
  if (!sdlTexture) sdlTexture = texture->sdl();
  if (!sdlTexture) return;
  const float tw = static_cast<float>(texture->getPixelsWide());
  const float th = static_cast<float>(texture->getPixelsHigh());
  if (tw <= 0.0f || th <= 0.0f) return;
  const float x0 = dest.getMinX(), x1 = dest.getMaxX(), y0 = dest.getMinY(), y1 = dest.getMaxY();
  if (world.b == 0.0f && world.c == 0.0f && world.a != 0.0f && world.d != 0.0f) {
    // Unrotated, unskewed: a copy is the same picture and far cheaper on the software
    // renderer than two textured triangles.
    flush();
    const SDL_FPoint a = toPixels(world.apply({x0, y1}));
    const SDL_FPoint b = toPixels(world.apply({x1, y0}));
    const SDL_FRect dst{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    const SDL_Rect srcRect{static_cast<int>(src.x), static_cast<int>(src.y), static_cast<int>(src.w),
                           static_cast<int>(src.h)};
    int flip = SDL_FLIP_NONE;
    if (flipX != (world.a < 0.0f)) flip |= SDL_FLIP_HORIZONTAL;
    if (flipY != (world.d < 0.0f)) flip |= SDL_FLIP_VERTICAL;
    SDL_SetTextureColorMod(sdlTexture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(sdlTexture, color.a);
    SDL_SetTextureBlendMode(sdlTexture, toSdlBlendMode(blend));
    SDL_RenderCopyExF(sdl_, sdlTexture, &srcRect, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
    SDL_SetTextureAlphaMod(sdlTexture, 255);
    ++stats_.drawCalls;
    stats_.triangles += 2;
    return;
  }
  prepare(sdlTexture, blend);
  float u0 = src.x / tw, u1 = (src.x + src.w) / tw;
  float vTop = src.y / th, vBottom = (src.y + src.h) / th;
  if (flipX) std::swap(u0, u1);
  if (flipY) std::swap(vTop, vBottom);
  const SDL_Color c{color.r, color.g, color.b, color.a};
  const int base = static_cast<int>(vertices_.size());
  vertices_.push_back({toPixels(world.apply({x0, y1})), c, {u0, vTop}});
  vertices_.push_back({toPixels(world.apply({x1, y1})), c, {u1, vTop}});
  vertices_.push_back({toPixels(world.apply({x1, y0})), c, {u1, vBottom}});
  vertices_.push_back({toPixels(world.apply({x0, y0})), c, {u0, vBottom}});
  for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void Renderer::drawTriangles(const Vec2* points, const Color4B* colors, std::size_t count,
                             const AffineTransform& world, BlendMode blend) {
  if (count < 3) return;
  prepare(nullptr, blend);
  const int base = static_cast<int>(vertices_.size());
  for (std::size_t i = 0; i < count; ++i) {
    const Color4B& k = colors[i];
    vertices_.push_back({toPixels(world.apply(points[i])), SDL_Color{k.r, k.g, k.b, k.a}, {0.0f, 0.0f}});
    indices_.push_back(base + static_cast<int>(i));
  }
  // Drop a trailing partial triangle.
  while (indices_.size() % 3 != 0) {
    indices_.pop_back();
  }
}

void Renderer::drawSolidRect(const Rect& rect, const AffineTransform& world, Color4B color, BlendMode blend) {
  if (color.a == 0 && blend == BlendMode::Normal) return;
  const Vec2 p[6] = {{rect.getMinX(), rect.getMinY()}, {rect.getMaxX(), rect.getMinY()},
                     {rect.getMaxX(), rect.getMaxY()}, {rect.getMinX(), rect.getMinY()},
                     {rect.getMaxX(), rect.getMaxY()}, {rect.getMinX(), rect.getMaxY()}};
  const Color4B c[6] = {color, color, color, color, color, color};
  drawTriangles(p, c, 6, world, blend);
}

void Renderer::fillFrame(Color4B color) {
  drawSolidRect({0.0f, 0.0f, frameWidth_ / scale_, frameHeight_ / scale_}, AffineTransform::identity(), color,
                BlendMode::Normal);
}

const std::shared_ptr<Texture>& Renderer::placeholderTexture() {
  if (placeholder_) return placeholder_;
  constexpr int kSide = 16;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return placeholder_;
  const Uint32 fill = SDL_MapRGBA(s->format, 255, 0, 255, 170);
  const Uint32 edge = SDL_MapRGBA(s->format, 70, 0, 70, 255);
  SDL_FillRect(s, nullptr, edge);
  SDL_Rect inner{1, 1, kSide - 2, kSide - 2};
  SDL_FillRect(s, &inner, fill);
  auto* pixels = static_cast<Uint32*>(s->pixels);
  const int pitch = s->pitch / 4;
  for (int i = 1; i < kSide - 1; ++i) {
    pixels[i * pitch + i] = edge;
    pixels[i * pitch + (kSide - 1 - i)] = edge;
  }
  placeholder_ = Texture::fromSurface(*this, s, "<placeholder>");
  SDL_FreeSurface(s);
  if (placeholder_) SDL_SetTextureScaleMode(placeholder_->sdl(), SDL_ScaleModeNearest);
  return placeholder_;
}

}  // namespace eng
