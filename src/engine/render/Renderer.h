#pragma once
// Draws textured and coloured triangles through SDL_RenderGeometry, batching consecutive
// triangles that share a texture and blend mode. Node-space geometry comes with the node's
// world transform; the renderer maps design points to frame pixels (y up to y down).

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"

namespace eng {

class Texture;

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

  // A full-frame colour (the fade of a scene transition).
  void fillFrame(Color4B color);

  const RenderStats& stats() const { return stats_; }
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

  SDL_Renderer* sdl_ = nullptr;
  float scale_ = 1.0f;
  float frameWidth_ = 1138.0f;
  float frameHeight_ = 640.0f;
  SDL_Texture* batchTexture_ = nullptr;
  BlendMode batchBlend_ = BlendMode::Normal;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  RenderStats stats_;
  std::shared_ptr<Texture> placeholder_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

SDL_BlendMode toSdlBlendMode(BlendMode mode);

}  // namespace eng
