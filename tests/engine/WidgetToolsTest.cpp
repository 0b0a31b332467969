// The widget demonstration run and the bitmap-font generator, run as the build leaves them.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/text/BitmapFont.h"

namespace engtest {
namespace {

namespace fs = std::filesystem;

class WidgetToolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests that run at the same time out of each other's
    // folder.
    dir_ = fs::temp_directory_path() / ("mj-widget-tools-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // On Linux this link leads to the running test binary; the tools are looked for in the same
    // folder.
    bin_ = fs::read_symlink("/proc/self/exe").parent_path();
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code overload reports failure without throwing, so tearing down cannot fail a
    // test.
    fs::remove_all(dir_, ec);
  }
  int run(const std::string& command) {
    const int status = std::system((command + " >/dev/null 2>&1").c_str());
    // std::system returns a wait status, not an exit code, so it is decoded first; -1 stands for a
    // run that did not exit normally.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path dir_;
  fs::path bin_;
};

// Returns null when the picture cannot be loaded; otherwise the caller must free the surface.
// Converting gives a known byte order, whatever the file held.
SDL_Surface* loadRgba(const fs::path& p) {
  SDL_Surface* s = IMG_Load(p.c_str());
  if (!s) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  return rgba;
}

// Pixels within `tolerance` of a colour inside a rectangle of design points (y up).
int countNear(SDL_Surface* s, int x0, int y0, int x1, int y1, int r, int g, int b, int tolerance = 12) {
  int n = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      // Surface rows count from the top, so y is flipped: with a height of 640, y 324 reads row
      // 315. Nothing is clipped, so the rectangle must lie within the surface.
      const auto* p = static_cast<const std::uint8_t*>(s->pixels) + (s->h - 1 - y) * s->pitch + x * 4;
      n += std::abs(p[0] - r) <= tolerance && std::abs(p[1] - g) <= tolerance && std::abs(p[2] - b) <= tolerance;
    }
  }
  return n;
}

TEST_F(WidgetToolsTest, WidgetDemoRunsHeadlessAndShowsItsPanels) {
  const fs::path shot = dir_ / "widgets.png";
  ASSERT_EQ(run((bin_ / "mahjong").string() + " --headless --demo widgets --frames 40 --screenshot " + shot.string()),
            0);
  SDL_Surface* png = loadRgba(shot);
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 1138);
  EXPECT_EQ(png->h, 640);
  // The nine-slice panels' golden top bands (top-left cell) and the table's cream rows (the
  // second cell of the lower row) are on screen.
  EXPECT_GT(countNear(png, 8, 324, 284, 624, 0xD9, 0xA4, 0x41), 2000);
  EXPECT_GT(countNear(png, 290, 12, 566, 290, 0xFF, 0xF6, 0xDC), 20000);
  SDL_FreeSurface(png);
  // An unknown demo name must end with exit code 2.
  EXPECT_EQ(run((bin_ / "mahjong").string() + " --headless --demo nothing --frames 1"), 2);
}

TEST_F(WidgetToolsTest, ArtgenDrawsABitmapFont) {
  std::ofstream(dir_ / "font.json") << R"({"bitmapFont": "fonts/test_digits", "size": 20, "chars": "321 +",
                                           "color": "#FFFFFF", "outline": "#000000", "outlineWidth": 1})";
  ASSERT_EQ(run((bin_ / "artgen").string() + " --out " + dir_.string() + " " + (dir_ / "font.json").string()), 0);
  std::string why;
  auto font = eng::parseBitmapFont(read(dir_ / "fonts/test_digits.fnt"), &why);
  ASSERT_TRUE(font) << why;
  // The five characters of "321 +" include the space.
  EXPECT_EQ(font->glyphs.size(), 5u);
  ASSERT_EQ(font->pages.size(), 1u);
  EXPECT_EQ(font->pages[0], "test_digits.png");
  SDL_Surface* page = loadRgba(dir_ / "fonts" / font->pages[0]);
  ASSERT_NE(page, nullptr);
  // The '1' glyph has white (the face) and opaque dark (the outline) pixels.
  const eng::BitmapGlyph& one = font->glyphs.at(U'1');
  EXPECT_GT(one.xAdvance, 0.0f);
  int face = 0, edge = 0;
  for (int y = 0; y < static_cast<int>(one.rect.size.height); ++y) {
    for (int x = 0; x < static_cast<int>(one.rect.size.width); ++x) {
      const auto* p = static_cast<const std::uint8_t*>(page->pixels) +
                      (static_cast<int>(one.rect.origin.y) + y) * page->pitch +
                      (static_cast<int>(one.rect.origin.x) + x) * 4;
      // Both counts need nearly opaque pixels. Blended ones, with red from 60 to 200, count as
      // neither face nor edge.
      face += p[3] > 200 && p[0] > 200;
      edge += p[3] > 200 && p[0] < 60;
    }
  }
  SDL_FreeSurface(page);
  EXPECT_GT(face, 10);
  EXPECT_GT(edge, 10);
  EXPECT_GT(font->glyphs.at(U' ').xAdvance, 0.0f);

  // Each recipe has one fault: a path that leaves the output folder, no characters, a size of
  // zero, a colour not written as hex.
  const char* bad[] = {
      R"({"bitmapFont": "../escape", "chars": "1"})",
      R"({"bitmapFont": "fonts/x", "chars": ""})",
      R"({"bitmapFont": "fonts/x", "chars": "1", "size": 0})",
      R"({"bitmapFont": "fonts/x", "chars": "1", "color": "white"})",
  };
  for (const char* recipe : bad) {
    std::ofstream(dir_ / "bad.json", std::ios::trunc) << recipe;
    EXPECT_EQ(run((bin_ / "artgen").string() + " --out " + dir_.string() + " " + (dir_ / "bad.json").string()), 1)
        << recipe;
    // The last three recipes name fonts/x, so this shows that a refused recipe leaves no font
    // file.
    EXPECT_FALSE(fs::exists(dir_ / "fonts/x.fnt"));
  }
}

}  // namespace
}  // namespace engtest
