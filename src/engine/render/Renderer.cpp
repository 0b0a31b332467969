/*
 * Turns node-space quads and triangles into pixels of the current SDL target, keeping a batch of
 * vertices that share a texture and blend mode. Turned pictures and solid shapes join the batch,
 * which goes out in flush; upright pictures bypass it as whole-pixel copies, either through SDL or
 * written straight into the frame surface. Drawing order therefore rests on flushing before a
 * copy, a clip change, a target change or a pixel read. The frame's clear is also held back until
 * something needs it, and endFrame carries it out if nothing did. The scale, frame size and clip
 * stack describe the current target; pushTarget saves them and popTarget puts them back.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/PixelBlend.h"
#include "engine/render/ScaledCopies.h"
#include "engine/render/Texture.h"

namespace eng {

namespace {

// A picture's id for the kept copies: its texture, in colour or in grey.
std::uint64_t pictureId(const Texture& texture, SDL_Texture* drawn) {
  // The low bit tells the two versions apart: serial 7 gives 14 in colour and 15 in grey. When
  // drawTexture falls back to the colour version for a missing grey one, the id is the colour one
  // too.
  return texture.serial() * 2 + (drawn != texture.sdl() ? 1 : 0);
}

struct VertexBounds {
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
};

// The box of `count` (at least one) vertices, in the target's pixels.
VertexBounds boundsOf(const SDL_Vertex* vertices, std::size_t count) {
  // Starting from the first vertex rather than from zero keeps the origin out of the box; this is
  // why at least one vertex is required.
  VertexBounds b{vertices[0].position.x, vertices[0].position.x, vertices[0].position.y, vertices[0].position.y};
  for (std::size_t i = 1; i < count; ++i) {
    b.minX = std::min(b.minX, vertices[i].position.x);
    b.maxX = std::max(b.maxX, vertices[i].position.x);
    b.minY = std::min(b.minY, vertices[i].position.y);
    b.maxY = std::max(b.maxY, vertices[i].position.y);
  }
  return b;
}

}  // namespace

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

// Whether scaledCopies_ exists decides more than caching: drawsOnProcessor reports it and
// drawTexture chooses its paths by it. The reserved room is 1024 quads of four vertices and six
// indices; the vectors still grow beyond that.
Renderer::Renderer(SDL_Renderer* sdl) : sdl_(sdl) {
  vertices_.reserve(4096);
  indices_.reserve(6144);
  SDL_RendererInfo info{};
  if (sdl_ && SDL_GetRendererInfo(sdl_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
    scaledCopies_ = std::make_unique<ScaledCopies>(sdl_);
  }
}

Renderer::~Renderer() {
  *alive_ = false;
  // The life flag falls before this, so the placeholder is released like a texture that outlives
  // the renderer.
  placeholder_.reset();
  scaledCopies_.reset();
  // The SDL renderer is still alive here (the backend outlives this object).
  for (const Scratch& s : scratch_) {
    if (s.texture) SDL_DestroyTexture(s.texture);
  }
  if (upload_) SDL_DestroyTexture(upload_);
}

// A scale that is not positive becomes 1, which also keeps the division in fillFrame valid. With
// scale 2 and a frame 640 pixels high, design point (10, 20) lands on pixel (20, 600). Vertices
// already batched are in pixels and keep their place. While a target is pushed this changes that
// target's mapping, and popTarget undoes it.
void Renderer::setViewport(float scale, Size frameSize) {
  scale_ = scale > 0.0f ? scale : 1.0f;
  frameWidth_ = frameSize.width;
  frameHeight_ = frameSize.height;
}

// Vertices still waiting from before are dropped, not drawn. The clear colour is just remembered
// here; clearFrameIfPending applies it later.
void Renderer::beginFrame(Color4B clear) {
  stats_ = {};
  vertices_.clear();
  indices_.clear();
  batchTexture_ = nullptr;
  clearColor_ = clear;
  clearPending_ = true;
}

// Works on whichever target is set, so it has to run before a target switch or the frame's clear
// would land on the new target. SDL's clear ignores the clip rectangle, so a late clear still
// fills the whole frame when a clip is already in force. The draw blend mode is left at none,
// which is why flush sets its own mode afterwards.
void Renderer::clearFrameIfPending() {
  if (!clearPending_) return;
  clearPending_ = false;
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(sdl_, clearColor_.r, clearColor_.g, clearColor_.b, clearColor_.a);
  SDL_RenderClear(sdl_);
}

// Grows the dirty box that acquireScratchTarget clears later. It must run while the clip used for
// the drawing is still current, since the box is cut by that clip. A rectangle {10, 10, 5, 5} is
// noted as {9, 9, 7, 7} before the cut.
void Renderer::noteDrawn(SDL_Rect pixels) {
  if (drawnScratch_ < 0) return;
  // A pixel of margin: what the rasteriser covers never leaves the rounded-out box.
  pixels = {pixels.x - 1, pixels.y - 1, pixels.w + 2, pixels.h + 2};
  const SDL_Rect clip = currentClipPixels();
  SDL_Rect drawn{};
  if (!SDL_IntersectRect(&pixels, &clip, &drawn)) return;
  SDL_Rect& dirty = scratch_[static_cast<std::size_t>(drawnScratch_)].dirty;
  if (dirty.w <= 0 || dirty.h <= 0) {
    dirty = drawn;
  } else {
    // One box is kept, not a list: two small marks in opposite corners make everything between
    // them dirty.
    SDL_UnionRect(&dirty, &drawn, &dirty);
  }
}

// The flush comes before the clear check because drawing a batch already performs the clear; a
// frame without any drawing gets it here. Clips left on the stack are dropped so they do not reach
// into the next frame.
void Renderer::endFrame() {
  flush();
  clearFrameIfPending();
  if (scaledCopies_) scaledCopies_->endFrame();
  if (!clips_.empty()) {
    clips_.clear();
    SDL_RenderSetClipRect(sdl_, nullptr);
  }
}

// Because y is flipped, the rectangle's upper design edge becomes the top pixel row. Edges are
// rounded outwards, so partly covered pixels count: at scale 1.5 with a frame height of 960, x and
// y from 1 to 3 give {1, 955, 4, 4}.
SDL_Rect Renderer::toPixelRect(const Rect& designRect) const {
  const SDL_FPoint a = toPixels({designRect.getMinX(), designRect.getMaxY()});
  const SDL_FPoint b = toPixels({designRect.getMaxX(), designRect.getMinY()});
  SDL_Rect r{static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)), 0, 0};
  r.w = std::max(0, static_cast<int>(std::ceil(b.x)) - r.x);
  r.h = std::max(0, static_cast<int>(std::ceil(b.y)) - r.y);
  return r;
}

void Renderer::pushClip(const Rect& designRect) { pushClipPixels(toPixelRect(designRect)); }

// The batch goes out first, as its triangles were queued under the old clip. What is stored is the
// intersection with the clip below, so the top entry alone is the whole effective clip: {50, 50,
// 100, 100} inside {0, 0, 100, 100} is kept as {50, 50, 50, 50}. Clips that do not meet store an
// empty rectangle, which still needs its pop.
void Renderer::pushClipPixels(const SDL_Rect& pixelRect) {
  flush();
  SDL_Rect r = pixelRect;
  r.w = std::max(0, r.w);
  r.h = std::max(0, r.h);
  if (!clips_.empty()) {
    SDL_Rect both{};
    if (!SDL_IntersectRect(&clips_.back(), &r, &both)) both = {0, 0, 0, 0};
    r = both;
  }
  clips_.push_back(r);
  applyClip();
}

// The bottom entry inside a pushed target is that target's used area, so pops must match the
// pushes made since pushTarget. On an empty stack this just lifts clipping.
void Renderer::popClip() {
  flush();
  if (!clips_.empty()) clips_.pop_back();
  applyClip();
}

// An empty stack and an empty top rectangle mean opposite things: the first allows drawing
// everywhere, the second nowhere.
void Renderer::applyClip() {
  if (clips_.empty()) {
    SDL_RenderSetClipRect(sdl_, nullptr);
    return;
  }
  // An empty clip rectangle means "no clipping" to SDL; clip to one pixel off the frame instead.
  SDL_Rect applied = clips_.back().w > 0 && clips_.back().h > 0 ? clips_.back() : SDL_Rect{-2, -2, 1, 1};
  SDL_RenderSetClipRect(sdl_, &applied);
}

// Stored clips may reach outside the frame, so the top one is cut to it here. Callers can use the
// result as pixel coordinates without further bounds checks against the target's size.
SDL_Rect Renderer::currentClipPixels() const {
  const SDL_Rect whole{0, 0, static_cast<int>(frameWidth_), static_cast<int>(frameHeight_)};
  if (clips_.empty()) return whole;
  SDL_Rect both{};
  if (!SDL_IntersectRect(&clips_.back(), &whole, &both)) return {0, 0, 0, 0};
  return both;
}

// ---------------------------------------------------------------- off-screen targets

bool Renderer::pushTarget(SDL_Texture* target, int pixelWidth, int pixelHeight, float scale) {
  // After a false result nothing has been pushed, so the caller must not call popTarget.
  if (!target || pixelWidth <= 0 || pixelHeight <= 0) return false;
  flush();
  // The waiting batch and the frame's clear belong to the target that is still set, so both are
  // settled before the switch.
  clearFrameIfPending();
  TargetState saved{SDL_GetRenderTarget(sdl_), scale_, frameWidth_, frameHeight_, std::move(clips_), drawnScratch_};
  clips_.clear();
  if (SDL_SetRenderTarget(sdl_, target) != 0) {
    logErrorOnce("render-target", std::string("render target refused: ") + SDL_GetError());
    // The clips were moved into `saved`, so a refused switch has to hand them back; scale and
    // frame size have not been touched yet.
    clips_ = std::move(saved.clips);
    return false;
  }
  targets_.push_back(std::move(saved));
  drawnScratch_ = -1;
  // An index is kept rather than a pointer because scratch_ can reallocate when another scratch
  // target is acquired during this drawing. A texture from outside the pool stays at -1 and gets
  // no dirty tracking.
  for (std::size_t i = 0; i < scratch_.size(); ++i) {
    if (scratch_[i].texture == target) drawnScratch_ = static_cast<int>(i);
  }
  scale_ = scale > 0.0f ? scale : 1.0f;
  // The size asked for, not the texture's own, sets the y flip: for 100 by 50 served by a 300 by
  // 200 texture, design y 0 maps to pixel row 50.
  frameWidth_ = static_cast<float>(pixelWidth);
  frameHeight_ = static_cast<float>(pixelHeight);
  // A target bigger than asked for (a pooled one) is drawn in its top-left part only.
  const SDL_Rect used{0, 0, pixelWidth, pixelHeight};
  SDL_RenderSetViewport(sdl_, nullptr);
  // As the bottom entry of the new stack, this rectangle bounds every clip pushed on top of it.
  clips_.push_back(used);
  applyClip();
  return true;
}

// The flush must happen while the old target, its clips and its scratch index still hold, because
// it draws there and notes the dirty box. The state is restored after that, and SDL's clip is set
// again from the restored stack.
void Renderer::popTarget() {
  if (targets_.empty()) return;
  flush();
  TargetState saved = std::move(targets_.back());
  targets_.pop_back();
  SDL_SetRenderTarget(sdl_, saved.previous);
  scale_ = saved.scale;
  frameWidth_ = saved.frameWidth;
  frameHeight_ = saved.frameHeight;
  clips_ = std::move(saved.clips);
  drawnScratch_ = saved.drawnScratch;
  SDL_RenderSetViewport(sdl_, nullptr);
  applyClip();
}

// Takes the first free texture that is large enough. The result may be bigger than asked for, so
// callers must keep to the size they requested, as pushTarget does through its bottom clip.
SDL_Texture* Renderer::acquireScratchTarget(int pixelWidth, int pixelHeight) {
  if (pixelWidth <= 0 || pixelHeight <= 0) return nullptr;
  Scratch* chosen = nullptr;
  for (Scratch& s : scratch_) {
    if (!s.inUse && s.width >= pixelWidth && s.height >= pixelHeight) {
      chosen = &s;
      break;
    }
  }
  if (!chosen) {
    // Grow a free one (or make a new one) to the larger of both sizes, so the pool stays small.
    Scratch* free = nullptr;
    for (Scratch& s : scratch_) {
      if (!s.inUse) free = &s;
    }
    // Taking the larger of each side means the regrown texture serves old and new requests: a free
    // 200 by 100 texture and a request for 100 by 300 give 200 by 300.
    const int w = std::max(pixelWidth, free ? free->width : 0);
    const int h = std::max(pixelHeight, free ? free->height : 0);
    SDL_Texture* t = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    // The old free texture is destroyed only after the new one exists, so a failure here leaves
    // the pool as it was.
    if (!t) {
      logErrorOnce("scratch-target", std::string("no off-screen target: ") + SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // A new texture's pixels are not known: all of it is cleared.
    const SDL_Rect whole{0, 0, w, h};
    if (free) {
      SDL_DestroyTexture(free->texture);
      *free = {t, w, h, false, whole};
      chosen = free;
    } else {
      scratch_.push_back({t, w, h, false, whole});
      // The pointer is taken after push_back, which may have moved the entries.
      chosen = &scratch_.back();
    }
  }
  chosen->inUse = true;
  // Clear what was drawn on it: a transparent rectangle with blending off.
  flush();
  // What is pending belongs to the current target and must not end up on the scratch texture
  // switched to below.
  clearFrameIfPending();
  const SDL_Rect dirty = chosen->dirty;
  chosen->dirty = {};
  // A texture whose last user drew nothing on it is still transparent, so no target switch is
  // needed.
  if (dirty.w <= 0 || dirty.h <= 0) return chosen->texture;
  SDL_Texture* previous = SDL_GetRenderTarget(sdl_);
  if (SDL_SetRenderTarget(sdl_, chosen->texture) == 0) {
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 0);
    // A dirty box covering the whole texture takes the plain clear; a smaller one is filled with
    // transparent black under a matching clip.
    if (dirty.x <= 0 && dirty.y <= 0 && dirty.x + dirty.w >= chosen->width && dirty.y + dirty.h >= chosen->height) {
      SDL_RenderSetClipRect(sdl_, nullptr);
      SDL_RenderClear(sdl_);
    } else {
      SDL_RenderSetClipRect(sdl_, &dirty);
      SDL_RenderFillRect(sdl_, &dirty);
    }
    // The caller's target comes back together with its viewport and clip. The draw blend mode and
    // colour stay changed, which does no harm: flush sets the mode again and vertices carry their
    // own colours.
    SDL_SetRenderTarget(sdl_, previous);
    SDL_RenderSetViewport(sdl_, nullptr);
    applyClip();
  }
  return chosen->texture;
}

// The dirty box is kept, as the clearing is left to the next acquire. A texture that is not from
// the pool is ignored.
void Renderer::releaseScratchTarget(SDL_Texture* target) {
  for (Scratch& s : scratch_) {
    if (s.texture == target) s.inUse = false;
  }
}

// Everything waiting is drawn first, so the pixels read match the calls made so far. The rows go
// to the top-left corner of `out`, spaced by its own pitch.
bool Renderer::readPixels(const SDL_Rect& pixelRect, SDL_Surface* out) {
  if (!out || pixelRect.w <= 0 || pixelRect.h <= 0 || out->w < pixelRect.w || out->h < pixelRect.h) return false;
  flush();
  clearFrameIfPending();
  if (SDL_RenderReadPixels(sdl_, &pixelRect, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch) != 0) {
    logErrorOnce("read-pixels", std::string("pixels cannot be read back: ") + SDL_GetError());
    return false;
  }
  return true;
}

// The pixels go through a streaming texture that is kept between calls. Blending is off, so alpha
// is replaced along with colour, but the current clip still applies. `pixels` has to be at least
// as large as the rectangle.
void Renderer::writePixels(const SDL_Rect& pixelRect, SDL_Surface* pixels) {
  if (!pixels || pixelRect.w <= 0 || pixelRect.h <= 0) return;
  flush();
  clearFrameIfPending();
  noteDrawn(pixelRect);
  if (!upload_ || uploadWidth_ < pixelRect.w || uploadHeight_ < pixelRect.h) {
    if (upload_) SDL_DestroyTexture(upload_);
    // The upload texture never shrinks: 100 by 20 followed by 50 by 60 leaves it at 100 by 60, so
    // alternating shapes do not recreate it each time.
    uploadWidth_ = std::max(pixelRect.w, uploadWidth_);
    uploadHeight_ = std::max(pixelRect.h, uploadHeight_);
    upload_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, uploadWidth_, uploadHeight_);
    if (!upload_) {
      logErrorOnce("write-pixels", std::string("no upload texture: ") + SDL_GetError());
      // Zeroed sizes let the next call start afresh with the size it needs.
      uploadWidth_ = uploadHeight_ = 0;
      return;
    }
  }
  const SDL_Rect part{0, 0, pixelRect.w, pixelRect.h};
  SDL_UpdateTexture(upload_, &part, pixels->pixels, pixels->pitch);
  SDL_SetTextureBlendMode(upload_, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(sdl_, upload_, &part, &pixelRect);
  ++stats_.drawCalls;
}

// ---------------------------------------------------------------- stencils

void Renderer::setCoverageMode(bool on) {
  flush();
  // The mode is read when shapes are queued, not when they are flushed, so it must be set before
  // the drawing calls it should affect.
  coverage_ = on;
}

// The limits start inside out, so the first tracked point sets all four; if they are still inside
// out at endBounds, nothing was drawn. There is one box, so a second call restarts it rather than
// nesting.
void Renderer::beginBounds() {
  flush();
  tracking_ = true;
  boundsMinX_ = boundsMinY_ = 1e30f;
  boundsMaxX_ = boundsMaxY_ = -1e30f;
}

// The clip applied is the one in force at this call, so a clip around the drawing has to be popped
// after it, not before. Edges are rounded outwards to whole pixels.
SDL_Rect Renderer::endBounds() {
  flush();
  tracking_ = false;
  if (boundsMaxX_ < boundsMinX_ || boundsMaxY_ < boundsMinY_) return {0, 0, 0, 0};
  SDL_Rect r{static_cast<int>(std::floor(boundsMinX_)), static_cast<int>(std::floor(boundsMinY_)), 0, 0};
  r.w = static_cast<int>(std::ceil(boundsMaxX_)) - r.x;
  r.h = static_cast<int>(std::ceil(boundsMaxY_)) - r.y;
  const SDL_Rect clip = currentClipPixels();
  SDL_Rect both{};
  if (!SDL_IntersectRect(&clip, &r, &both)) return {0, 0, 0, 0};
  return both;
}

// Must come before a caller takes its base index from vertices_: a flush here empties the vector,
// and the indices have to start again from 0.
void Renderer::prepare(SDL_Texture* texture, BlendMode blend) {
  if (!vertices_.empty() && (texture != batchTexture_ || blend != batchBlend_)) flush();
  batchTexture_ = texture;
  batchBlend_ = blend;
}

void Renderer::flush() {
  if (vertices_.empty()) return;
  clearFrameIfPending();
  // The box of the vertices is worked out for scratch targets alone; other targets have no dirty
  // box to grow.
  if (drawnScratch_ >= 0) {
    const VertexBounds b = boundsOf(vertices_.data(), vertices_.size());
    const int left = static_cast<int>(std::floor(b.minX)), top = static_cast<int>(std::floor(b.minY));
    noteDrawn({left, top, static_cast<int>(std::ceil(b.maxX)) - left, static_cast<int>(std::ceil(b.maxY)) - top});
  }
  // The mode is set after the clear, which changes SDL's draw blend mode.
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
  // The batch is emptied even when SDL refused it, so a failing batch is logged and not drawn
  // again.
  vertices_.clear();
  indices_.clear();
}

// Takes one of three ways: an upright picture is copied, a turned one may be copied from a kept
// drawing of its quad on the software renderer, and the rest is queued as two triangles. Coverage
// mode is checked before the texture, so a missing or fully transparent picture still covers its
// shape in a stencil.
void Renderer::drawTexture(const std::shared_ptr<Texture>& texture, const SDL_FRect& src, const Rect& dest,
                           const AffineTransform& world, Color4B color, BlendMode blend, bool flipX, bool flipY,
                           bool grey) {
  if (coverage_) {
    // The stencil's shape is the whole quad, whatever its picture shows.
    drawSolidRect(dest, world, {255, 255, 255, 255}, BlendMode::Normal);
    return;
  }
  if (!texture || color.a == 0) return;
  SDL_Texture* sdlTexture = grey ? texture->greySdl(*this) : texture->sdl();
  if (!sdlTexture) sdlTexture = texture->sdl();
  if (!sdlTexture) return;
  const float tw = static_cast<float>(texture->getPixelsWide());
  const float th = static_cast<float>(texture->getPixelsHigh());
  if (tw <= 0.0f || th <= 0.0f) return;
  const float x0 = dest.getMinX(), x1 = dest.getMaxX(), y0 = dest.getMinY(), y1 = dest.getMaxY();
  // A rotation by a multiple of 90 degrees leaves cos or sin a rounding error away from zero.
  const float tiny = 1e-5f * (std::abs(world.a) + std::abs(world.b) + std::abs(world.c) + std::abs(world.d));
  // The tolerance grows with the matrix. A half turn has a and d at -1 and b and c near 1e-7, well
  // below the tolerance of 2e-5, so it counts as upright and is drawn with both flips. A quarter
  // turn has b and c at 1 or -1 and goes on to the quad code.
  const bool upright = std::abs(world.b) <= tiny && std::abs(world.c) <= tiny && world.a != 0.0f && world.d != 0.0f;
  SDL_Rect srcRect{static_cast<int>(src.x), static_cast<int>(src.y), static_cast<int>(src.w), static_cast<int>(src.h)};
  // Copies bypass the batch, so queued triangles are flushed first to keep the drawing order.
  if (upright) {
    // Unrotated, unskewed: a copy is the same picture and far cheaper on the software
    // renderer than two textured triangles.
    flush();
    const SDL_FPoint a = toPixels(world.apply({x0, y1}));
    const SDL_FPoint b = toPixels(world.apply({x1, y0}));
    // Whole-pixel edges: pictures that meet (the parts of a nine-slice, a row of tiles) meet
    // without a gap or an overlap whatever their scale.
    const float left = std::round(std::min(a.x, b.x)), right = std::round(std::max(a.x, b.x));
    const float top = std::round(std::min(a.y, b.y)), bottom = std::round(std::max(a.y, b.y));
    const SDL_FRect dst{left, top, right - left, bottom - top};
    // A sliver can round away: edges at 10.1 and 10.4 both become 10, and nothing is drawn or
    // tracked.
    if (dst.w <= 0.0f || dst.h <= 0.0f) return;
    // The unrounded corners are enough, because endBounds rounds them outwards and so includes the
    // rounded edges.
    track(a);
    track(b);
    int flip = SDL_FLIP_NONE;
    // Sorting the edges into left and right lost the mirroring of a negative scale, so it is
    // restored as a flip. A requested flip and a negative scale cancel out.
    if (flipX != (world.a < 0.0f)) flip |= SDL_FLIP_HORIZONTAL;
    if (flipY != (world.d < 0.0f)) flip |= SDL_FLIP_VERTICAL;
    // An opaque picture at full alpha blends to itself: copy it.
    const bool copy = blend == BlendMode::Normal && color.a == 255 && texture->isOpaque(srcRect);
    const bool tinted = color.r != 255 || color.g != 255 || color.b != 255 || color.a != 255;
    const int width = static_cast<int>(dst.w), height = static_cast<int>(dst.h);
    // An opaque picture stretched is copied stretched, as fast as a kept copy would be.
    const bool resized = width != srcRect.w || height != srcRect.h;
    // A picture at its own size, untinted and unmirrored, needs no kept copy and goes straight to
    // blitPicture.
    if (scaledCopies_ && (tinted || flip != SDL_FLIP_NONE || (resized && !copy))) {
      // A mirrored picture is kept mirrored: the software renderer mirrors through a rotation.
      const bool acrossX = (flip & SDL_FLIP_HORIZONTAL) != 0, acrossY = (flip & SDL_FLIP_VERTICAL) != 0;
      // Bit 1 stands for x and bit 2 for y; the second value always has the opposite x bit. No
      // mirroring gives {0, 1}, across x {1, 0}, across y {2, 3}, both {3, 2}.
      const CopyOrientation mirrored{static_cast<std::uint8_t>((acrossX ? 1 : 0) | (acrossY ? 2 : 0)),
                                     static_cast<std::uint8_t>((acrossX ? 0 : 1) | (acrossY ? 2 : 0))};
      if (SDL_Texture* kept = keptCopy(*texture, sdlTexture, srcRect, width, height, mirrored, color)) {
        // Size, tint and mirroring are already in the kept copy, so it is drawn one to one with
        // the default colour and no flip. When there is no copy, the call below does all of that
        // instead.
        blitPicture(kept, {0, 0, width, height}, dst, {}, copy ? BlendMode::Opaque : blend, SDL_FLIP_NONE);
        return;
      }
    }
    blitPicture(sdlTexture, srcRect, dst, color, copy ? BlendMode::Opaque : blend, static_cast<SDL_RendererFlip>(flip));
    return;
  }
  // Unlike the upright path, which uses whole source pixels, texture coordinates keep the
  // fractions of `src`. Texture rows run downwards, so the quad's upper edge takes the smaller v.
  float u0 = src.x / tw, u1 = (src.x + src.w) / tw;
  float vTop = src.y / th, vBottom = (src.y + src.h) / th;
  if (flipX) std::swap(u0, u1);
  if (flipY) std::swap(vTop, vBottom);
  const SDL_Color c{color.r, color.g, color.b, color.a};
  const std::array<SDL_Vertex, 4> quad{{{toPixels(world.apply({x0, y1})), c, {u0, vTop}},
                                        {toPixels(world.apply({x1, y1})), c, {u1, vTop}},
                                        {toPixels(world.apply({x1, y0})), c, {u1, vBottom}},
                                        {toPixels(world.apply({x0, y0})), c, {u0, vBottom}}}};
  if (scaledCopies_) {
    // Turned: the quad kept drawn in its box of whole pixels is a copy too, from the second
    // frame it is drawn so (the first one draws the triangles below).
    const VertexBounds b = boundsOf(quad.data(), quad.size());
    // The box is rounded outwards: corners from 10.3 to 42.7 give left 10 and width 33. The boxed
    // corners keep their fraction of a pixel, here 0.3, so the copy lines up when placed at whole
    // pixels.
    const float left = std::floor(b.minX), top = std::floor(b.minY);
    const int width = static_cast<int>(std::ceil(b.maxX) - left), height = static_cast<int>(std::ceil(b.maxY) - top);
    std::array<SDL_Vertex, 4> boxed = quad;
    for (SDL_Vertex& v : boxed) v.position = {v.position.x - left, v.position.y - top};
    if (SDL_Texture* kept =
            scaledCopies_->findQuad(pictureId(*texture, sdlTexture), sdlTexture, boxed, width, height)) {
      flush();
      for (const SDL_Vertex& v : quad) track(v.position);
      const SDL_FRect dst{left, top, static_cast<float>(width), static_cast<float>(height)};
      // The blend mode stays as asked even for an opaque picture, since a turned quad does not
      // fill its box.
      blitPicture(kept, {0, 0, width, height}, dst, {}, blend, SDL_FLIP_NONE);
      return;
    }
  }
  // This may flush, so the base index is read after it.
  prepare(sdlTexture, blend);
  const int base = static_cast<int>(vertices_.size());
  for (const SDL_Vertex& v : quad) {
    vertices_.push_back(v);
    track(v.position);
  }
  for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

SDL_Texture* Renderer::keptCopy(const Texture& texture, SDL_Texture* drawn, const SDL_Rect& srcRect, int width,
                                int height, CopyOrientation orientation, Color4B tint) {
  if (!scaledCopies_) return nullptr;
  return scaledCopies_->find(pictureId(texture, drawn), drawn, srcRect, width, height, orientation, tint);
}

// Draws at once, outside the batch, so callers flush first. They also pass whole-pixel edges,
// which means the conversion to integers loses nothing. As flush is bypassed, the pending clear
// and the scratch target's dirty box are handled here.
void Renderer::blitPicture(SDL_Texture* texture, const SDL_Rect& srcRect, const SDL_FRect& dst, Color4B color,
                           BlendMode blend, SDL_RendererFlip flip) {
  const SDL_Rect pixels{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                        static_cast<int>(dst.h)};
  if (clearPending_) {
    // A picture copied unmirrored over the whole frame replaces every pixel the clear would
    // set; one wholly out of view sets none.
    const SDL_Rect clip = currentClipPixels();
    const bool wholeClip = clip.x == 0 && clip.y == 0 && clip.w == static_cast<int>(frameWidth_) &&
                           clip.h == static_cast<int>(frameHeight_);
    // The clip must be the whole frame too, or pixels outside it would miss their clear. In a 1138
    // by 640 frame, an opaque 1140 by 640 picture at (-1, 0) ends at 1139 and makes the clear
    // needless.
    const bool coversFrame = blend == BlendMode::Opaque && flip == SDL_FLIP_NONE && wholeClip && pixels.x <= 0 &&
                             pixels.y <= 0 && pixels.x + pixels.w >= clip.w && pixels.y + pixels.h >= clip.h;
    SDL_Rect seen{};
    if (coversFrame) {
      clearPending_ = false;
    } else if (SDL_IntersectRect(&pixels, &clip, &seen)) {
      clearFrameIfPending();
    }
  }
  noteDrawn(pixels);
  ++stats_.drawCalls;
  stats_.triangles += 2;
  if (blitDirect(texture, srcRect, pixels, color, blend, flip)) {
    ++stats_.directBlits;
    return;
  }
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  SDL_SetTextureBlendMode(texture, toSdlBlendMode(blend));
  SDL_RenderCopyExF(sdl_, texture, &srcRect, &dst, 0.0, nullptr, flip);
  // SDL keeps these on the texture, which others share, so they return to neutral for its next
  // use.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
}

// False means nothing was drawn and SDL must do it; true also covers a picture wholly clipped
// away. The frame surface is not what a pushed target draws to, so any pushed target rules this
// path out, as do tinting, flipping and stretching.
bool Renderer::blitDirect(SDL_Texture* texture, const SDL_Rect& srcRect, const SDL_Rect& pixels, Color4B color,
                          BlendMode blend, SDL_RendererFlip flip) {
  if (!frameSurface_ || !directBlits_ || !targets_.empty() || flip != SDL_FLIP_NONE) return false;
  if (blend != BlendMode::Normal && blend != BlendMode::Opaque) return false;
  if (color.r != 255 || color.g != 255 || color.b != 255 || color.a != 255) return false;
  if (pixels.w != srcRect.w || pixels.h != srcRect.h) return false;
  Uint32 format = 0;
  int access = 0, textureWidth = 0, textureHeight = 0;
  // Only a streaming picture's pixels can be read (on the software renderer its lock is the
  // picture itself); only one laid out as the frame is blends row by row.
  if (SDL_QueryTexture(texture, &format, &access, &textureWidth, &textureHeight) != 0 ||
      access != SDL_TEXTUREACCESS_STREAMING || format != frameSurface_->format->format ||
      SDL_BYTESPERPIXEL(format) != 4) {
    return false;
  }
  // A source reaching past the picture is cut by SDL, which moves the destination: its case.
  if (srcRect.x < 0 || srcRect.y < 0 || srcRect.x + srcRect.w > textureWidth || srcRect.y + srcRect.h > textureHeight) {
    return false;
  }
  const SDL_Rect clip = currentClipPixels();
  const SDL_Rect frame{0, 0, frameSurface_->w, frameSurface_->h};
  SDL_Rect open{}, seen{};
  if (!SDL_IntersectRect(&clip, &frame, &open) || !SDL_IntersectRect(&pixels, &open, &seen)) return true;
  // What SDL still holds of this frame lands first.
  SDL_RenderFlush(sdl_);
  void* texels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, nullptr, &texels, &pitch) != 0) return false;
  // Skips the source pixels that the clip cut off on the left and top: a picture placed at x -5
  // and visible from x 0 is read from five pixels into its source rectangle.
  const int fromX = srcRect.x + (seen.x - pixels.x), fromY = srcRect.y + (seen.y - pixels.y);
  for (int row = 0; row < seen.h; ++row) {
    // Pitch is in bytes and may exceed the row's width, so rows are stepped on a byte pointer
    // before the cast to 32-bit pixels.
    const auto* from = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(texels) +
                                                              static_cast<std::ptrdiff_t>(fromY + row) * pitch) +
                       fromX;
    auto* to = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(frameSurface_->pixels) +
                                                static_cast<std::ptrdiff_t>(seen.y + row) * frameSurface_->pitch) +
               seen.x;
    if (blend == BlendMode::Opaque) {
      std::copy(from, from + seen.w, to);
    } else {
      eng::pixels::blendOver(to, from, seen.w);
    }
  }
  SDL_UnlockTexture(texture);
  return true;
}

// Points are not shared between triangles, so vertices and indices grow together. `colors` needs
// `count` entries except in coverage mode, where it is not read.
void Renderer::drawTriangles(const Vec2* points, const Color4B* colors, std::size_t count, const AffineTransform& world,
                             BlendMode blend) {
  if (count < 3) return;
  // A stencil's opaque white blends to itself: filling it without blending is the same pixels,
  // several times faster on the software renderer.
  prepare(nullptr, coverage_ ? BlendMode::Opaque : blend);
  // Earlier calls leave whole triangles in indices_, so the trimming at the end removes just this
  // call's leftovers: 7 points add 7 vertices but 6 indices.
  const int base = static_cast<int>(vertices_.size());
  for (std::size_t i = 0; i < count; ++i) {
    const Color4B k = coverage_ ? Color4B{255, 255, 255, 255} : colors[i];
    const SDL_FPoint p = toPixels(world.apply(points[i]));
    track(p);
    vertices_.push_back({p, SDL_Color{k.r, k.g, k.b, k.a}, {0.0f, 0.0f}});
    indices_.push_back(base + static_cast<int>(i));
  }
  // Drop a trailing partial triangle.
  while (indices_.size() % 3 != 0) { indices_.pop_back(); }
}

// Zero alpha can be skipped for normal blending alone: an opaque fill would still write
// transparent pixels, and a stencil covers whatever the colour.
void Renderer::drawSolidRect(const Rect& rect, const AffineTransform& world, Color4B color, BlendMode blend) {
  if (color.a == 0 && blend == BlendMode::Normal && !coverage_) return;
  const Vec2 p[6] = {{rect.getMinX(), rect.getMinY()}, {rect.getMaxX(), rect.getMinY()},
                     {rect.getMaxX(), rect.getMaxY()}, {rect.getMinX(), rect.getMinY()},
                     {rect.getMaxX(), rect.getMaxY()}, {rect.getMinX(), rect.getMaxY()}};
  const Color4B c[6] = {color, color, color, color, color, color};
  drawTriangles(p, c, 6, world, blend);
}

void Renderer::fillFrame(Color4B color) {
  // Dividing by the scale undoes the multiplication in toPixels: 2276 by 1280 pixels at scale 2 is
  // a rectangle of 1138 by 640 design points. Inside a pushed target this fills that target,
  // within its clip.
  drawSolidRect({0.0f, 0.0f, frameWidth_ / scale_, frameHeight_ / scale_}, AffineTransform::identity(), color,
                BlendMode::Normal);
}

// Made on first use and kept. If the surface or texture cannot be made the result is null, and the
// next call tries again.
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
  // The pitch is in bytes; dividing by the four bytes of a pixel gives the step between rows for
  // the pixel pointer.
  const int pitch = s->pitch / 4;
  for (int i = 1; i < kSide - 1; ++i) {
    // The two writes draw both diagonals inside the one-pixel border: row 1 gets columns 1 and 14,
    // row 14 gets 14 and 1.
    pixels[i * pitch + i] = edge;
    pixels[i * pitch + (kSide - 1 - i)] = edge;
  }
  placeholder_ = Texture::fromSurface(*this, s, "<placeholder>");
  SDL_FreeSurface(s);
  // Nearest sampling keeps the cross and border sharp when the 16-pixel picture is stretched.
  if (placeholder_) SDL_SetTextureScaleMode(placeholder_->sdl(), SDL_ScaleModeNearest);
  return placeholder_;
}

}  // namespace eng
