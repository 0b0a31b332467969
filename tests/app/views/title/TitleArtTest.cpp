// The title badge's pictures as the build draws them: the badge is a plain plate and the word
// laid over it is the title's own name, so a worn title reads once, and by its name.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/configs/fromExcel/ExcelTable.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Texture.h"
#include "platform/value/Value.h"

namespace mj {
namespace {

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

class TitleArtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto plist = eng::FileUtils::instance().getDataFromFile("texture/title.plist");
    ASSERT_TRUE(plist) << "the title sheet is drawn by the build";
    const auto parsed = Value::parseJson(*plist);
    ASSERT_TRUE(parsed);
    frames_ = (*parsed)["frames"];
    const std::string png = eng::FileUtils::instance().fullPathForFilename("texture/title.png");
    ASSERT_FALSE(png.empty());
    sheet_.reset(eng::loadImageSurface(png));
    ASSERT_TRUE(sheet_);
    ASSERT_EQ(sheet_->format->BytesPerPixel, 4);
    titles_ = excel::tableCopy("TitleConfig");
    ASSERT_TRUE(titles_.isList());
    ASSERT_FALSE(titles_.items().empty());
  }

  // The frame's rectangle in the sheet: x, y, width, height.
  bool rectOf(const std::string& frame, int (&r)[4]) const {
    const Value& rect = frames_[frame]["rect"];
    if (!rect.isList() || rect.size() != 4) return false;
    for (int i = 0; i < 4; ++i) r[i] = static_cast<int>(rect.at(static_cast<std::size_t>(i)).asInt());
    return true;
  }

  SDL_Color pixel(int x, int y) const {
    SDL_Color c{};
    const auto* p = static_cast<const std::uint8_t*>(sheet_->pixels) + y * sheet_->pitch + x * 4;
    SDL_GetRGBA(*reinterpret_cast<const std::uint32_t*>(p), sheet_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }

  Value frames_;
  Surface sheet_;
  Value titles_;
};

TEST_F(TitleArtTest, EveryTitlesBadgeIsAPlainPlateWithNoWordOfItsOwn) {
  for (const Value& title : titles_.items()) {
    const std::string frame = "title_icon_" + std::to_string(title["id"].asInt()) + ".png";
    int r[4];
    ASSERT_TRUE(rectOf(frame, r)) << frame;
    // The middle of the plate, where the word is laid: one colour, the plate's.
    const SDL_Color fill = pixel(r[0] + r[2] / 2, r[1] + r[3] / 2);
    int differing = 0;
    for (int y = r[1] + r[3] / 4; y < r[1] + r[3] * 3 / 4; ++y) {
      for (int x = r[0] + r[2] / 4; x < r[0] + r[2] * 3 / 4; ++x) {
        const SDL_Color c = pixel(x, y);
        if (std::abs(c.r - fill.r) + std::abs(c.g - fill.g) + std::abs(c.b - fill.b) > 30) ++differing;
      }
    }
    EXPECT_EQ(differing, 0) << frame << " draws something over its middle besides the plate";
  }
}

TEST_F(TitleArtTest, EveryTitlesWordIsDrawnApartFromTheOthers) {
  // Words of different names differ in their pixels; a shared word would read the same on every
  // title.
  std::string previous;
  int rp[4] = {};
  for (const Value& title : titles_.items()) {
    const std::string frame = "title_icon_word_" + std::to_string(title["id"].asInt()) + ".png";
    int r[4];
    ASSERT_TRUE(rectOf(frame, r)) << frame;
    if (!previous.empty()) {
      ASSERT_EQ(r[2], rp[2]);
      ASSERT_EQ(r[3], rp[3]);
      int differing = 0;
      for (int y = 0; y < r[3]; ++y) {
        for (int x = 0; x < r[2]; ++x) {
          const SDL_Color a = pixel(r[0] + x, r[1] + y);
          const SDL_Color b = pixel(rp[0] + x, rp[1] + y);
          if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60) ++differing;
        }
      }
      EXPECT_GT(differing, 40) << frame << " reads as " << previous;
    }
    previous = frame;
    for (int i = 0; i < 4; ++i) rp[i] = r[i];
  }
}

}  // namespace
}  // namespace mj
