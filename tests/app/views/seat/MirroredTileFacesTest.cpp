// The tile views show some face pictures mirrored (the right-hand columns of the top and bottom
// discard rows, the right seat's discards and lying hand): those pictures are drawn mirrored in
// the tile sheet, so that on the table every face reads the right way. Checked on the sheet the
// build made: each mirrored picture, mirrored back, is the readable picture of the same tile
// (the left columns' face, or the left seat's turned half a turn for the opposite seat).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "support/DrawnSheet.h"

namespace mj {
namespace {

using testing::DrawnSheet;

class MirroredTileFacesTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(sheet_.load("texture/majiang")) << "the tile sheet is drawn by the build"; }

  // Pixel (x, y) of a frame (origin top left), as it lies in the sheet; transparent outside it.
  SDL_Color pixel(const DrawnSheet::Rect& r, int x, int y) const {
    if (x < 0 || y < 0 || x >= r.width || y >= r.height) return SDL_Color{0, 0, 0, 0};
    return sheet_.pixel(r, x, y);
  }

  // How many pixels of `shown` (the frame drawn mirrored, as the tile view does) differ from
  // `readable` (turned half a turn when `halfTurn`, shifted by dx, dy), and how many are inked.
  std::pair<int, int> mismatch(const DrawnSheet::Rect& shown, const DrawnSheet::Rect& readable, bool halfTurn, int dx,
                               int dy) const {
    const int w = shown.width, h = shown.height;
    int differ = 0, inked = 0;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const SDL_Color a = pixel(shown, w - 1 - x, y);
        const int rx = (halfTurn ? w - 1 - x : x) + dx, ry = (halfTurn ? h - 1 - y : y) + dy;
        const SDL_Color b = pixel(readable, rx, ry);
        if (a.a > 0) ++inked;
        if (std::abs(a.a - b.a) > 8 || (a.a > 128 && testing::colourDistance(a, b) > 24)) ++differ;
      }
    }
    return {differ, inked};
  }

  DrawnSheet sheet_;
};

std::string face(int set, int tile) {
  char buf[32] = {};
  std::snprintf(buf, sizeof buf, "majiang_%d_%02d.png", set, tile);
  return buf;
}

TEST_F(MirroredTileFacesTest, EveryMirroredFaceReadsLikeItsUnmirroredTwin) {
  struct Pair {
    int mirrored;
    int readable;
    bool halfTurn;  // the readable twin faces the opposite seat
  };
  // Set 3 (right discard columns) against set 2 (left columns); set 5 (right seat's discards)
  // against set 4 (left seat's), set 7 (right seat's lying hand) against set 6.
  for (const Pair p : {Pair{3, 2, false}, Pair{5, 4, true}, Pair{7, 6, true}}) {
    std::string wrong;  // the tiles of this set that do not read the right way
    for (int tile = 1; tile <= 42; ++tile) {
      const std::string shownName = face(p.mirrored, tile), twinName = face(p.readable, tile);
      const auto shown = sheet_.frame(shownName), twin = sheet_.frame(twinName);
      ASSERT_TRUE(shown && twin) << shownName;
      ASSERT_TRUE(shown->width == twin->width && shown->height == twin->height) << shownName;
      // A text centred in a box of odd spare width sits one pixel apart once turned.
      int best = 1 << 30, inked = 0;
      for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
          const auto [differ, ink] = mismatch(*shown, *twin, p.halfTurn, dx, dy);
          best = std::min(best, differ);
          inked = ink;
        }
      }
      EXPECT_GT(inked, 20) << shownName << " has a drawn face";
      if (best != 0) wrong += " " + std::to_string(tile);
    }
    EXPECT_TRUE(wrong.empty()) << "set " << p.mirrored << " shown mirrored is not set " << p.readable
                               << (p.halfTurn ? " turned half a turn" : "") << " for the tiles" << wrong;
  }
}

}  // namespace
}  // namespace mj
