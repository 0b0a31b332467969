// A ticked check box shows a tick, as the build draws it in every sheet that holds the chosen
// box: a short stroke down to a low corner left of the middle, then a long stroke up to the
// right. A letter "V" (two equal strokes meeting at the middle) reads as a letter, not a tick.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "support/DrawnSheet.h"

namespace mj::check_box_tick_art_test {
namespace {

using testing::colourDistance;
using testing::DrawnSheet;

// The shape of the mark drawn over the box's fill: the low corner's place across the box (0 at
// the left, 1 at the right) and how high each arm reaches (rows from the top of the box).
struct Mark {
  int pixels = 0;
  double cornerAcross = 0;
  int leftArmTop = 0;
  int rightArmTop = 0;
};

Mark markOf(const DrawnSheet& sheet, const DrawnSheet::Rect& frame) {
  const int w = frame.width;
  const int h = frame.height;
  // The fill: the commonest colour inside the outline.
  std::map<std::uint32_t, int> counts;
  const int inset = 5;
  for (int y = inset; y < h - inset; ++y) {
    for (int x = inset; x < w - inset; ++x) {
      const SDL_Color c = sheet.pixel(frame, x, y);
      ++counts[(std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b];
    }
  }
  std::uint32_t common = 0;
  int most = 0;
  for (const auto& [colour, n] : counts) {
    if (n > most) {
      most = n;
      common = colour;
    }
  }
  const SDL_Color fill{static_cast<std::uint8_t>(common >> 16), static_cast<std::uint8_t>(common >> 8),
                       static_cast<std::uint8_t>(common), 255};
  // Per column, the highest and the lowest row of the mark.
  std::vector<int> top(static_cast<std::size_t>(w), -1);
  std::vector<int> bottom(static_cast<std::size_t>(w), -1);
  Mark mark;
  for (int y = inset; y < h - inset; ++y) {
    for (int x = inset; x < w - inset; ++x) {
      const SDL_Color c = sheet.pixel(frame, x, y);
      if (c.a < 128 || colourDistance(c, fill) < 150) continue;
      ++mark.pixels;
      auto& t = top[static_cast<std::size_t>(x)];
      if (t < 0) t = y;
      bottom[static_cast<std::size_t>(x)] = y;
    }
  }
  if (mark.pixels == 0) return mark;
  int lowest = -1;
  for (int x = 0; x < w; ++x) lowest = std::max(lowest, bottom[static_cast<std::size_t>(x)]);
  double sum = 0;
  int n = 0;
  for (int x = 0; x < w; ++x) {
    if (bottom[static_cast<std::size_t>(x)] >= lowest - 1) {
      sum += x;
      ++n;
    }
  }
  const double corner = sum / n;
  mark.cornerAcross = corner / w;
  mark.leftArmTop = h;
  mark.rightArmTop = h;
  for (int x = 0; x < w; ++x) {
    const int t = top[static_cast<std::size_t>(x)];
    if (t < 0) continue;
    int& arm = x < corner ? mark.leftArmTop : mark.rightArmTop;
    arm = std::min(arm, t);
  }
  return mark;
}

TEST(CheckBoxTickArtTest, TheChosenBoxShowsATickInEverySheetThatHoldsIt) {
  for (const char* atlas : {"texture/yhf", "texture/profile"}) {
    SCOPED_TRACE(atlas);
    DrawnSheet sheet;
    ASSERT_TRUE(sheet.load(atlas));
    const auto frame = sheet.frame("btn_checkbox_1_on.png");
    ASSERT_TRUE(frame) << "the sheet holds the chosen box";
    const Mark mark = markOf(sheet, *frame);
    ASSERT_GT(mark.pixels, frame->width * frame->height / 20) << "a mark is drawn over the box";
    EXPECT_LT(mark.cornerAcross, 0.46) << "the tick's corner lies left of the middle";
    EXPECT_GT(mark.cornerAcross, 0.2);
    EXPECT_LE(mark.rightArmTop + frame->height / 8, mark.leftArmTop)
        << "the right arm rises well above the short left one";
  }
}

}  // namespace
}  // namespace mj::check_box_tick_art_test
