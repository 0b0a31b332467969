#pragma once
// A sprite sheet as the build drew it (the frame list and the picture), read pixel by pixel in
// the picture's own rows (the first row at the top): for tests that look at placeholder art.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/files/FileUtils.h"
#include "engine/render/Texture.h"
#include "platform/value/Value.h"

namespace mj::testing {

class DrawnSheet {
 public:
  struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
  };

  // Loads "<atlas>.plist" and "<atlas>.png" (atlas as "texture/yhf").
  ::testing::AssertionResult load(const std::string& atlas) {
    const auto plist = eng::FileUtils::instance().getDataFromFile(atlas + ".plist");
    if (!plist) return ::testing::AssertionFailure() << atlas << ".plist is not drawn";
    const auto parsed = Value::parseJson(*plist);
    if (!parsed) return ::testing::AssertionFailure() << atlas << ".plist is not JSON";
    frames_ = (*parsed)["frames"];
    const std::string png = eng::FileUtils::instance().fullPathForFilename(atlas + ".png");
    if (png.empty()) return ::testing::AssertionFailure() << atlas << ".png is not drawn";
    image_.reset(eng::loadImageSurface(png));
    if (!image_ || image_->format->BytesPerPixel != 4)
      return ::testing::AssertionFailure() << atlas << ".png is unreadable";
    return ::testing::AssertionSuccess();
  }

  // The frame's place in the sheet.
  std::optional<Rect> frame(const std::string& name) const {
    const Value& rect = frames_[name]["rect"];
    if (!rect.isList() || rect.size() != 4) return std::nullopt;
    const auto at = [&rect](std::size_t i) { return static_cast<int>(rect.at(i).asInt()); };
    return Rect{at(0), at(1), at(2), at(3)};
  }

  // A pixel of the frame, at its column x and row y from its top left.
  SDL_Color pixel(const Rect& frame, int x, int y) const {
    SDL_Color c{};
    const auto* p =
        static_cast<const std::uint8_t*>(image_->pixels) + (frame.y + y) * image_->pitch + (frame.x + x) * 4;
    SDL_GetRGBA(*reinterpret_cast<const std::uint32_t*>(p), image_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }

 private:
  struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
  };
  Value frames_;
  std::unique_ptr<SDL_Surface, SurfaceFree> image_;
};

// How far apart two colours are: the sum of the channels' differences.
inline int colourDistance(SDL_Color a, SDL_Color b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

}  // namespace mj::testing
