#pragma once
// Draws textured and coloured triangles through SDL_RenderGeometry, batching consecutive
// triangles that share a texture and blend mode. Node-space geometry comes with the node's
// world transform; the renderer maps design points to frame pixels (y up to y down).

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"

namespace eng {

class ScaledCopies;
class Texture;
struct CopyOrientation;

enum class BlendMode : std::uint8_t {
  Normal,    // alpha blending
  Additive,  // adds the colour (glows, lights)
  Multiply,  // multiplies, keeping the source alpha
  Modulate,  // multiplies the destination by the source colour
  Opaque,    // replaces the destination
};

struct RenderStats {
  std::uint64_t drawCalls = 0;
  std::uint64_t triangles = 0;
  // Pictures the renderer blended into the frame itself rather than through SDL.
  std::uint64_t directBlits = 0;
};

class Renderer {
 public:
  explicit Renderer(SDL_Renderer* sdl);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  SDL_Renderer* sdl() const { return sdl_; }
  // Design points to pixels: the scale and the frame size in pixels (the height for the y flip).
  void setViewport(float scale, Size frameSize);

  // The frame's pixels, when the frame is a surface of the program's own (headless drawing):
  // upright, unstretched, untinted pictures whose pixels the renderer can read (PixelBlend.h)
  // are then blended straight into it, several times faster than SDL's generic loop, with the
  // very same pixels. Null (the default) draws everything through SDL.
  void setFrameSurface(SDL_Surface* frame) { frameSurface_ = frame; }
  // On by default; off sends every picture through SDL (to compare the two).
  void setDirectBlits(bool on) { directBlits_ = on; }
  // True for the software renderer, which draws on the processor.
  bool drawsOnProcessor() const { return scaledCopies_ != nullptr; }

  void beginFrame(Color4B clear);
  void endFrame();
  void flush();

  // A textured quad covering `dest` (node space) with the texture's pixel rectangle `src`.
  // `grey` draws the texture's greyscale version.
  void drawTexture(const std::shared_ptr<Texture>& texture, const SDL_FRect& src, const Rect& dest,
                   const AffineTransform& world, Color4B color, BlendMode blend, bool flipX, bool flipY,
                   bool grey = false);
  // Solid triangles: `points` in node space, three per triangle; colours per point.
  void drawTriangles(const Vec2* points, const Color4B* colors, std::size_t count, const AffineTransform& world,
                     BlendMode blend);
  // A solid axis-aligned rectangle in node space.
  void drawSolidRect(const Rect& rect, const AffineTransform& world, Color4B color, BlendMode blend);

  // Clipping to an axis-aligned rectangle of design points; nested clips intersect. Every
  // push needs its pop.
  void pushClip(const Rect& designRect);
  void popClip();

  // Clipping to a rectangle of pixels of the current target; nested clips intersect.
  void pushClipPixels(const SDL_Rect& pixelRect);
  // The pixels drawing may reach now: the current clip, or the whole target.
  SDL_Rect currentClipPixels() const;
  // The pixel box of a rectangle of design points on the current target.
  SDL_Rect toPixelRect(const Rect& designRect) const;

  // A full-frame colour (the fade of a scene transition).
  void fillFrame(Color4B color);

  // --- off-screen drawing. While a target is pushed everything draws into it, with its own
  // clips; its pixels map design points by `scale`, y up, as the frame does. Every push needs
  // its pop.
  bool pushTarget(SDL_Texture* target, int pixelWidth, int pixelHeight, float scale);
  void popTarget();
  bool isDrawingOffscreen() const { return !targets_.empty(); }
  int targetPixelWidth() const { return static_cast<int>(frameWidth_); }
  int targetPixelHeight() const { return static_cast<int>(frameHeight_); }
  float targetScale() const { return scale_; }
  // A target texture of at least that size, cleared to transparent, for the caller alone until
  // it is released; null when the renderer cannot make one.
  SDL_Texture* acquireScratchTarget(int pixelWidth, int pixelHeight);
  void releaseScratchTarget(SDL_Texture* target);
  // Copies pixels of the current target into `out` (RGBA32, at least the rectangle's size).
  bool readPixels(const SDL_Rect& pixelRect, SDL_Surface* out);
  // Replaces pixels of the current target by the top-left part of `pixels` (RGBA32).
  void writePixels(const SDL_Rect& pixelRect, SDL_Surface* pixels);

  // --- stencils. In coverage mode every drawing call covers its shape in opaque white,
  // whatever its colour, opacity and picture (a stencil's shape without an alpha test).
  void setCoverageMode(bool on);
  bool isCoverageMode() const { return coverage_; }
  // Between these two the renderer keeps the pixel box of everything drawn (clipped to the
  // current clip); the box is empty (w or h 0) when nothing was drawn.
  void beginBounds();
  SDL_Rect endBounds();

  const RenderStats& stats() const { return stats_; }
  // The kept stretched pictures (ScaledCopies.h); null unless the renderer is the software one.
  const ScaledCopies* scaledCopies() const { return scaledCopies_.get(); }
  // The texture drawn for frames that are missing: a visible checked box.
  const std::shared_ptr<Texture>& placeholderTexture();
  // Set while the renderer exists; textures free their SDL texture only while it is set (the
  // SDL renderer frees the rest when it is destroyed).
  std::weak_ptr<bool> lifeToken() const { return alive_; }

 private:
  SDL_FPoint toPixels(Vec2 designPoint) const {
    return {designPoint.x * scale_, frameHeight_ - designPoint.y * scale_};
  }
  void prepare(SDL_Texture* texture, BlendMode blend);
  // The kept copy of a picture drawn upright at width x height, mirrored as `orientation` says
  // and tinted by `tint`, or null.
  SDL_Texture* keptCopy(const Texture& texture, SDL_Texture* drawn, const SDL_Rect& srcRect, int width, int height,
                        CopyOrientation orientation, Color4B tint);
  // One picture drawn by a copy onto whole pixels, tinted and blended.
  void blitPicture(SDL_Texture* texture, const SDL_Rect& srcRect, const SDL_FRect& dst, Color4B color, BlendMode blend,
                   SDL_RendererFlip flip);
  // `blitPicture` done by the renderer itself into the frame surface; false when it cannot be
  // (then SDL draws it).
  bool blitDirect(SDL_Texture* texture, const SDL_Rect& srcRect, const SDL_Rect& pixels, Color4B color, BlendMode blend,
                  SDL_RendererFlip flip);
  void applyClip();
  // The frame's clear is put off until something draws: a first picture copied over the whole
  // frame makes it needless (the table's background does, every frame).
  void clearFrameIfPending();
  // Notes that `pixels` of the current target were drawn on (for a scratch target's next clear).
  void noteDrawn(SDL_Rect pixels);
  void track(SDL_FPoint p) {
    if (!tracking_) return;
    boundsMinX_ = std::min(boundsMinX_, p.x);
    boundsMinY_ = std::min(boundsMinY_, p.y);
    boundsMaxX_ = std::max(boundsMaxX_, p.x);
    boundsMaxY_ = std::max(boundsMaxY_, p.y);
  }

  struct TargetState {
    SDL_Texture* previous = nullptr;
    float scale = 1.0f;
    float frameWidth = 0.0f;
    float frameHeight = 0.0f;
    std::vector<SDL_Rect> clips;
    int drawnScratch = -1;
  };
  struct Scratch {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    bool inUse = false;
    // The pixels drawn on since the last clear: the next user gets only these cleared (the
    // mask of a small clipping node need not clear a whole screen's worth every frame).
    SDL_Rect dirty{};
  };

  SDL_Renderer* sdl_ = nullptr;
  float scale_ = 1.0f;
  float frameWidth_ = 1138.0f;
  float frameHeight_ = 640.0f;
  SDL_Texture* batchTexture_ = nullptr;
  BlendMode batchBlend_ = BlendMode::Normal;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  RenderStats stats_;
  std::vector<SDL_Rect> clips_;
  std::vector<TargetState> targets_;
  std::vector<Scratch> scratch_;
  SDL_Texture* upload_ = nullptr;
  int uploadWidth_ = 0;
  int uploadHeight_ = 0;
  bool coverage_ = false;
  bool tracking_ = false;
  float boundsMinX_ = 0.0f, boundsMinY_ = 0.0f, boundsMaxX_ = 0.0f, boundsMaxY_ = 0.0f;
  std::shared_ptr<Texture> placeholder_;
  // Only the software renderer stretches on the processor; a GPU stretches for nothing.
  std::unique_ptr<ScaledCopies> scaledCopies_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  // The index in scratch_ of the target drawn into now, or -1 (the frame, a picture's own).
  int drawnScratch_ = -1;
  bool clearPending_ = false;
  Color4B clearColor_{0, 0, 0, 255};
  SDL_Surface* frameSurface_ = nullptr;
  bool directBlits_ = true;
};

SDL_BlendMode toSdlBlendMode(BlendMode mode);

}  // namespace eng
