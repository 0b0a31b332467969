/*
 * Lets a test make its own image and text files and compare colours read back from a rendering.
 * The picture writer needs its folder to exist, while the text writer creates it.
 */
#pragma once
// Small helpers of the widget tests: pictures written to the test's folder and pixel checks.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "EngineFixture.h"
#include "engine/base/Geometry.h"

namespace engtest {

// Writes a PNG of w x h whose pixels come from `paint(x, y)` (origin top left).
inline std::string writePicture(const std::filesystem::path& dir, const std::string& name, int w, int h,
                                const std::function<eng::Color4B(int, int)>& paint) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < h; ++y) {
    // Rows are stepped by pitch, which may be larger than w * 4. The RGBA32 format fixes the byte
    // order as r, g, b, a on every platform.
    auto* row = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < w; ++x) {
      const eng::Color4B c = paint(x, y);
      row[x * 4 + 0] = c.r;
      row[x * 4 + 1] = c.g;
      row[x * 4 + 2] = c.b;
      row[x * 4 + 3] = c.a;
    }
  }
  const std::string path = (dir / name).string();
  IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
  return path;
}

inline void writeTextFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  // The temporary stream closes at the end of the statement, so the file can be read on return.
  std::ofstream(path, std::ios::binary) << text;
}

// Compares each channel on its own and ignores alpha: with the default tolerance a wanted 100
// accepts 96 to 104.
inline ::testing::AssertionResult colorNear(eng::Color4B got, eng::Color4B want, int tolerance = 4) {
  auto off = [tolerance](int a, int b) { return a - b > tolerance || b - a > tolerance; };
  if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b)) {
    return ::testing::AssertionFailure() << "got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b)
                                         << ") want (" << int(want.r) << ", " << int(want.g) << ", " << int(want.b)
                                         << ")";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace engtest
