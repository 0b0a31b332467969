/*
 * Draws node trees off screen and turns the pixels into a texture, a sprite or an image file.
 * drawOffscreen serves both RenderTexture::render and captureScreen, and both save through
 * saveImageFile. A render has to succeed before the other RenderTexture methods have a picture to
 * work with; its texture is made on first request and dropped by the next successful render.
 */
#include "engine/render/RenderTexture.h"

#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/Director.h"
#include "engine/backend/Backend.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace eng {
namespace {

// Draws `nodes` into an off-screen target of w x h pixels and reads the result back as a
// straight-alpha RGBA32 surface (the caller frees it); null on failure.
SDL_Surface* drawOffscreen(std::initializer_list<Node*> nodes, int w, int h, float scale, Color4B clear) {
  Director& director = Director::instance();
  if (!director.isStarted()) {
    logError("off-screen drawing needs a started engine");
    return nullptr;
  }
  Renderer& renderer = director.renderer();
  SDL_Texture* target = renderer.acquireScratchTarget(w, h);
  if (!target) return nullptr;
  // Until the push succeeds there is nothing to pop, so this exit just gives the scratch target
  // back.
  if (!renderer.pushTarget(target, w, h, scale)) {
    renderer.releaseScratchTarget(target);
    return nullptr;
  }
  if (clear.a > 0) {
    // Drawing is in units, the target in pixels: 1920 pixels at scale 1.5 are covered by a
    // rectangle 1280 units wide.
    renderer.drawSolidRect({0.0f, 0.0f, static_cast<float>(w) / scale, static_cast<float>(h) / scale},
                           AffineTransform::identity(), clear, BlendMode::Opaque);
  }
  for (Node* node : nodes) {
    if (node) node->visit(renderer, AffineTransform::identity(), 255, Color3B::white());
  }
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  // The read comes before popTarget, while the target is still the one being drawn to. Pop and
  // release follow whether or not it worked, so a failure leaves no target pushed.
  const bool ok = out && renderer.readPixels({0, 0, w, h}, out);
  renderer.popTarget();
  renderer.releaseScratchTarget(target);
  if (!ok) {
    if (out) SDL_FreeSurface(out);
    return nullptr;
  }
  // Blending onto a transparent target leaves colours multiplied by their alpha; undo that so
  // the picture can be drawn and saved like any image.
  for (int y = 0; y < h; ++y) {
    auto* px = static_cast<std::uint8_t*>(out->pixels) + y * out->pitch;
    for (int x = 0; x < w; ++x, px += 4) {
      const unsigned a = px[3];
      // Alpha 0 would divide by zero, and at 255 the colours are right already.
      if (a == 0 || a == 255) continue;
      // Half of a is added to round to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128. A
      // channel rounded to slightly more than its alpha would pass 255, hence the cap.
      for (int c = 0; c < 3; ++c) px[c] = static_cast<std::uint8_t>(std::min(255u, (px[c] * 255u + a / 2) / a));
    }
  }
  return out;
}

// Relative paths are appended to the writable path as they are, with no separator put in between.
std::string resolveWritablePath(const std::string& path) {
  FileUtils& files = FileUtils::instance();
  return files.isAbsolutePath(path) ? path : files.getWritablePath() + path;
}

}  // namespace

ImageFormat imageFormatForFile(const std::string& path) {
  const auto dot = path.rfind('.');
  if (dot == std::string::npos) return ImageFormat::Png;
  std::string ext = path.substr(dot + 1);
  // Taking unsigned char matters: tolower is undefined for negative values, which a plain char
  // above 127 may be.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == "jpg" || ext == "jpeg" ? ImageFormat::Jpeg : ImageFormat::Png;
}

// Writes to a temporary name and renames it at the end, so a failed save leaves an earlier file at
// `path` as it was. `fullPath` is set on success alone.
bool saveImageFile(SDL_Surface* image, const std::string& path, ImageFormat format, std::string* fullPath) {
  if (!image || path.empty()) return false;
  const std::string full = resolveWritablePath(path);
  std::error_code ec;
  const std::filesystem::path target(full);
  // The error code isn't looked at here; a folder that could not be made shows up when the file in
  // it fails to open.
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
  // The temporary file sits beside the target, since a rename can't cross file systems, and the
  // process id keeps two processes from sharing one.
  const std::string temp = full + ".tmp" + std::to_string(::getpid());
  int result = -1;
  if (format == ImageFormat::Jpeg) {
    // JPEG has no transparency: flatten onto black.
    SDL_Surface* flat = SDL_CreateRGBSurfaceWithFormat(0, image->w, image->h, 24, SDL_PIXELFORMAT_RGB24);
    if (flat) {
      for (int y = 0; y < image->h; ++y) {
        const auto* s = static_cast<const std::uint8_t*>(image->pixels) + y * image->pitch;
        auto* d = static_cast<std::uint8_t*>(flat->pixels) + y * flat->pitch;
        for (int x = 0; x < image->w; ++x, s += 4, d += 3) {
          // Black adds nothing, so flattening is a rounded multiply by alpha: 200 at alpha 128
          // becomes (25600 + 127) / 255 = 100.
          for (int c = 0; c < 3; ++c) d[c] = static_cast<std::uint8_t>((s[c] * s[3] + 127) / 255);
        }
      }
      result = IMG_SaveJPG(flat, temp.c_str(), 90);
      SDL_FreeSurface(flat);
    }
  } else {
    SDL_Surface* rgba = image->format->format == SDL_PIXELFORMAT_RGBA32
                            ? image
                            : SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
    std::string why;
    if (rgba && writePng(temp, static_cast<const std::uint8_t*>(rgba->pixels), rgba->w, rgba->h, rgba->pitch, &why)) {
      result = 0;
    } else if (rgba) {
      // IMG_GetError reads SDL's error, so the PNG writer's reason is put there for the shared log
      // line below.
      SDL_SetError("%s", why.c_str());
    }
    // Frees the converted copy; the caller's own surface stays the caller's.
    if (rgba && rgba != image) SDL_FreeSurface(rgba);
  }
  if (result != 0) {
    logError("image %s not written: %s", full.c_str(), IMG_GetError());
    std::filesystem::remove(temp, ec);
    return false;
  }
  std::filesystem::rename(temp, target, ec);
  if (ec) {
    // Logged before the cleanup, because remove overwrites `ec`.
    logError("image %s not written: %s", full.c_str(), ec.message().c_str());
    std::filesystem::remove(temp, ec);
    return false;
  }
  if (fullPath) *fullPath = full;
  return true;
}

std::shared_ptr<RenderTexture> RenderTexture::create(int width, int height) {
  if (width <= 0 || height <= 0 || width > kMaxRenderTextureSide || height > kMaxRenderTextureSide) {
    logError("render texture of %d x %d refused", width, height);
    return nullptr;
  }
  std::shared_ptr<RenderTexture> rt(new RenderTexture());
  rt->width_ = width;
  rt->height_ = height;
  return rt;
}

RenderTexture::~RenderTexture() = default;

// Draws at scale 1, one unit to a pixel. A failure keeps the previous picture and texture; a
// success drops the texture, which would otherwise go on showing the old pixels.
bool RenderTexture::render(std::initializer_list<Node*> nodes, Color4B clear) {
  SDL_Surface* picture = drawOffscreen(nodes, width_, height_, 1.0f, clear);
  if (!picture) return false;
  image_.reset(picture);
  texture_.reset();
  return true;
}

// Outside the picture, or before the first render, the answer is transparent black. Colours are
// straight, not multiplied by alpha.
Color4B RenderTexture::readPixel(int x, int y) const {
  if (!image_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  const auto* px = static_cast<const std::uint8_t*>(image_->pixels) + y * image_->pitch + x * 4;
  return {px[0], px[1], px[2], px[3]};
}

std::shared_ptr<Texture> RenderTexture::getTexture() {
  // One return covers both cases: the texture kept from an earlier call, or null when nothing has
  // been rendered.
  if (texture_ || !image_) return texture_;
  Director& director = Director::instance();
  if (!director.isStarted()) return nullptr;
  texture_ = Texture::fromSurface(director.renderer(), image_.get(), "<render texture>");
  return texture_;
}

std::shared_ptr<Sprite> RenderTexture::createSprite() {
  auto texture = getTexture();
  // Callers get a sprite without this picture, rather than null, when there is no texture.
  return texture ? Sprite::createWithTexture(std::move(texture)) : Sprite::create();
}

bool RenderTexture::saveToFile(const std::string& path, ImageFormat format, std::string* fullPath) const {
  if (!image_) {
    logError("render texture saved before anything was drawn: %s", path.c_str());
    return false;
  }
  return saveImageFile(image_.get(), path, format, fullPath);
}

// Draws the running scene afresh at the backend's frame size instead of reading the window. The
// opaque black clear stands behind whatever the scene leaves uncovered.
bool captureScreen(const std::string& fileName, std::string* fullPath) {
  Director& director = Director::instance();
  Scene* scene = director.getRunningScene();
  if (!director.isStarted() || !scene) {
    logError("screen capture without a running scene: %s", fileName.c_str());
    return false;
  }
  const Size frame = director.backend()->frameSize();
  // At least one pixel each way, so an empty frame size still asks for a valid target.
  const int w = std::max(1, static_cast<int>(frame.width));
  const int h = std::max(1, static_cast<int>(frame.height));
  SDL_Surface* shot = drawOffscreen({scene}, w, h, director.getContentScale(), {0, 0, 0, 255});
  if (!shot) return false;
  const bool ok = saveImageFile(shot, fileName, imageFormatForFile(fileName), fullPath);
  SDL_FreeSurface(shot);
  return ok;
}

}  // namespace eng
