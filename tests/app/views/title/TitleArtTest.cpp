// The title badge's pictures as the build draws them: the badge is a plain plate and the word
// laid over it is the title's own name, so a worn title reads once, and by its name.
#include <gtest/gtest.h>

#include <string>

#include "app/configs/fromExcel/ExcelTable.h"
#include "platform/value/Value.h"
#include "support/DrawnSheet.h"

namespace mj {
namespace {

using testing::colourDistance;
using testing::DrawnSheet;

class TitleArtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(sheet_.load("texture/title")) << "the title sheet is drawn by the build";
    titles_ = excel::tableCopy("TitleConfig");
    ASSERT_TRUE(titles_.isList());
    ASSERT_FALSE(titles_.items().empty());
  }

  DrawnSheet sheet_;
  Value titles_;
};

TEST_F(TitleArtTest, EveryTitlesBadgeIsAPlainPlateWithNoWordOfItsOwn) {
  for (const Value& title : titles_.items()) {
    const std::string name = "title_icon_" + std::to_string(title["id"].asInt()) + ".png";
    const auto frame = sheet_.frame(name);
    ASSERT_TRUE(frame) << name;
    // The middle of the plate, where the word is laid: one colour, the plate's.
    const SDL_Color fill = sheet_.pixel(*frame, frame->width / 2, frame->height / 2);
    int differing = 0;
    for (int y = frame->height / 4; y < frame->height * 3 / 4; ++y) {
      for (int x = frame->width / 4; x < frame->width * 3 / 4; ++x) {
        if (colourDistance(sheet_.pixel(*frame, x, y), fill) > 30) ++differing;
      }
    }
    EXPECT_EQ(differing, 0) << name << " draws something over its middle besides the plate";
  }
}

TEST_F(TitleArtTest, EveryTitlesWordIsDrawnApartFromTheOthers) {
  // Words of different names differ in their pixels; a shared word would read the same on every
  // title.
  std::string previous;
  DrawnSheet::Rect before;
  for (const Value& title : titles_.items()) {
    const std::string name = "title_icon_word_" + std::to_string(title["id"].asInt()) + ".png";
    const auto frame = sheet_.frame(name);
    ASSERT_TRUE(frame) << name;
    if (!previous.empty()) {
      ASSERT_EQ(frame->width, before.width);
      ASSERT_EQ(frame->height, before.height);
      int differing = 0;
      for (int y = 0; y < frame->height; ++y) {
        for (int x = 0; x < frame->width; ++x) {
          if (colourDistance(sheet_.pixel(*frame, x, y), sheet_.pixel(before, x, y)) > 60) ++differing;
        }
      }
      EXPECT_GT(differing, 40) << name << " reads as " << previous;
    }
    previous = name;
    before = *frame;
  }
}

}  // namespace
}  // namespace mj
