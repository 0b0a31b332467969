#pragma once
// RenderTexture: draws node trees into an off-screen picture that can be shown as a sprite or
// written to a PNG or JPEG file; captureScreen writes what the screen shows.
//
// The picture is `width` by `height` pixels, one pixel per design point, origin at its bottom-
// left corner: a node drawn into it stands where its position puts it in that space, as if the
// picture were its parent. Each render starts from a cleared picture; the result is kept as an
// image in memory (straight alpha), so it survives the renderer's next frames.

#include <SDL.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "engine/base/Geometry.h"

namespace eng {

class Node;
class Sprite;
class Texture;

enum class ImageFormat { Png, Jpeg };

class RenderTexture {
 public:
  // Null (logged) when the size is not positive or larger than kMaxRenderTextureSide.
  static std::shared_ptr<RenderTexture> create(int width, int height);
  ~RenderTexture();
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  int getPixelsWide() const { return width_; }
  int getPixelsHigh() const { return height_; }

  // Clears the picture to `clear` and draws the nodes in order; false (logged) when the engine
  // is not started or the renderer has no off-screen drawing. Nothing changes on failure.
  bool render(std::initializer_list<Node*> nodes, Color4B clear = {0, 0, 0, 0});
  bool render(Node& node, Color4B clear = {0, 0, 0, 0}) { return render({&node}, clear); }

  // The picture (RGBA32, straight alpha), or null before the first render.
  SDL_Surface* getImage() const { return image_.get(); }
  Color4B readPixel(int x, int y) const;  // pixel coordinates, origin top left
  // A texture of the picture for sprites (made on first use after each render).
  std::shared_ptr<Texture> getTexture();
  std::shared_ptr<Sprite> createSprite();

  // Writes the picture. A relative path is taken below the writable folder; missing folders
  // are made; the file is replaced whole. JPEG drops transparency (over black).
  bool saveToFile(const std::string& path, ImageFormat format, std::string* fullPath = nullptr) const;

 private:
  RenderTexture() = default;
  struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
  };
  int width_ = 0;
  int height_ = 0;
  std::unique_ptr<SDL_Surface, SurfaceDeleter> image_;
  std::shared_ptr<Texture> texture_;
};

inline constexpr int kMaxRenderTextureSide = 8192;

// The format a file name asks for: ".jpg" and ".jpeg" (any case) are JPEG, anything else PNG.
ImageFormat imageFormatForFile(const std::string& path);

// Writes an RGBA32 image. Relative paths are below the writable folder; written beside the
// target and renamed over it.
bool saveImageFile(SDL_Surface* image, const std::string& path, ImageFormat format, std::string* fullPath = nullptr);

// Draws the running scene now, as the screen shows it, and writes it to `fileName` (format by
// its extension; a relative name is below the writable folder, as "KOLTCaptureScreen.jpg").
// False (logged) when nothing runs or the file cannot be written.
bool captureScreen(const std::string& fileName, std::string* fullPath = nullptr);

}  // namespace eng
