// Screenshots and saved pictures are written by the engine's own PNG writer: what any reader
// decodes from the file is exactly the pixels written (every channel, alpha included, rows read
// at their pitch), and a write that cannot be made says so and leaves no file behind.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/PngWriter.h"
#include "support/ScopedTempFolder.h"

namespace engtest {
namespace png_writer_test {

struct Size {
  int width = 0;
  int height = 0;
  int padding = 0;  // bytes after each row
};

void PrintTo(const Size& size, std::ostream* out) {
  *out << size.width << "x" << size.height << " pad " << size.padding;
}

// Every byte differs from its neighbours' and the rows' padding holds a mark no pixel has.
std::vector<std::uint8_t> pattern(const Size& size) {
  const int pitch = size.width * 4 + size.padding;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(pitch) * size.height, 0xEE);
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      std::uint8_t* px = bytes.data() + y * pitch + x * 4;
      px[0] = static_cast<std::uint8_t>(x * 7 + y);
      px[1] = static_cast<std::uint8_t>(y * 13 - x);
      px[2] = static_cast<std::uint8_t>(x * y + 3);
      px[3] = static_cast<std::uint8_t>((x + y) % 3 == 0 ? 0 : (x * 31 + y * 17));
    }
  }
  return bytes;
}

class PngWriterTest : public ::testing::TestWithParam<Size> {};

TEST_P(PngWriterTest, TheFileDecodesToThePixelsWritten) {
  const Size size = GetParam();
  mj::testing::ScopedTempFolder dir("mj-png", mj::testing::caseTag());
  const std::string path = (dir.path() / "shot.png").string();
  const std::vector<std::uint8_t> written = pattern(size);
  const int pitch = size.width * 4 + size.padding;
  std::string why;
  ASSERT_TRUE(eng::writePng(path, written.data(), size.width, size.height, pitch, &why)) << why;

  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* read = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(read->w, size.width);
  ASSERT_EQ(read->h, size.height);
  int differing = 0;
  for (int y = 0; y < size.height; ++y) {
    const auto* got = static_cast<const std::uint8_t*>(read->pixels) + y * read->pitch;
    const std::uint8_t* want = written.data() + y * pitch;
    for (int i = 0; i < size.width * 4; ++i) differing += got[i] != want[i];
  }
  SDL_FreeSurface(read);
  EXPECT_EQ(differing, 0);
}

std::string sizeName(const ::testing::TestParamInfo<Size>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) + "pad" +
         std::to_string(info.param.padding);
}

// One pixel; an odd width; a padded pitch; a screen large enough to fill several output chunks.
INSTANTIATE_TEST_SUITE_P(Sizes, PngWriterTest,
                         ::testing::Values(Size{1, 1, 0}, Size{37, 5, 0}, Size{16, 9, 12}, Size{1136, 640, 0}),
                         sizeName);

TEST(PngWriterRefusals, AWriteThatCannotBeMadeSaysWhyAndLeavesNoFile) {
  mj::testing::ScopedTempFolder dir("mj-png", mj::testing::caseTag());
  const std::vector<std::uint8_t> pixels = pattern({4, 4, 0});
  std::string why;
  EXPECT_FALSE(eng::writePng((dir.path() / "missing" / "shot.png").string(), pixels.data(), 4, 4, 16, &why));
  EXPECT_FALSE(why.empty());
  const std::string path = (dir.path() / "empty.png").string();
  why.clear();
  EXPECT_FALSE(eng::writePng(path, nullptr, 4, 4, 16, &why));
  EXPECT_FALSE(why.empty());
  EXPECT_FALSE(eng::writePng(path, pixels.data(), 4, 4, 8, &why));  // a pitch shorter than a row
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace png_writer_test
}  // namespace engtest
