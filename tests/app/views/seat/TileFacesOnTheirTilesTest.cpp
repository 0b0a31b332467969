// Every tile view that shows a face draws it on the tile's ivory: placed, scaled, turned and
// mirrored as the tile's display state says, no inked pixel of any of the 42 faces comes within two
// points of the tile's coloured band or outline, or lies off the tile (a face that runs over the top edge of a
// small discard reads as cut). Checked on the tile sheet the build drew.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <utility>

#include "app/configs/MjConfig.h"
#include "app/views/seat/CardNode.h"
#include "support/DrawnSheet.h"

namespace mj {
namespace {

using testing::DrawnSheet;

std::string bgFrame(int number) {
  char buf[40] = {};
  std::snprintf(buf, sizeof buf, "majiang_bg_%02d_0.png", number);
  return buf;
}

std::string faceFrame(int set, int tile) {
  char buf[40] = {};
  std::snprintf(buf, sizeof buf, "majiang_%d_%02d.png", set, tile);
  return buf;
}

// How far a face's ink keeps from the tile's outline and band, in the tile's own points.
constexpr int kClear = 2;

TEST(TileFacesOnTheirTiles, EveryShownFaceLiesOnItsTilesIvoryInEveryDisplayState) {
  DrawnSheet sheet;
  ASSERT_TRUE(sheet.load("texture/majiang")) << "the tile sheet is drawn by the build";
  using namespace MjConfig;
  const int states[] = {kTopHandFallShowState,     kTopOutFallShowC1State,    kTopOutFallShowC2State,
                        kTopOutFallShowC3State,    kTopOutFallShowC4State,    kTopOutFallShowC5State,
                        kTopOutFallShowC6State,    kTopOutFallShowC7State,    kBottomHandStandShowState,
                        kBottomHandFallShowState,  kBottomOutFallShowC1State, kBottomOutFallShowC2State,
                        kBottomOutFallShowC3State, kBottomOutFallShowC4State, kBottomOutFallShowC5State,
                        kBottomOutFallShowC6State, kBottomOutFallShowC7State, kLeftHandFallShowState,
                        kLeftOutFallShowState,     kRightHandFallShowState,   kRightOutFallShowState};
  for (const int state : states) {
    const CardGeometryRow* row = CardNode::getCardConfigWithState(state);
    ASSERT_TRUE(row && row->state == state && row->image > 0 && row->show) << "state " << state << " shows a face";
    const auto bg = sheet.frame(bgFrame(row->bgImage));
    ASSERT_TRUE(bg) << bgFrame(row->bgImage);
    ASSERT_EQ(bg->width, static_cast<int>(row->bgw)) << "state " << state;
    ASSERT_EQ(bg->height, static_cast<int>(row->bgh)) << "state " << state;
    // The tile's own ivory, as its middle shows it.
    const SDL_Color ivory = sheet.pixel(*bg, bg->width / 2, bg->height / 2);
    // The background as drawn in the tile's box (y upward from its bottom edge).
    const auto onIvory = [&](float bx, float by) {
      if (row->bgFlipX) bx = row->bgw - bx;
      const int col = static_cast<int>(std::floor(bx));
      const int line = static_cast<int>(std::floor(row->bgh - by));
      if (col < 0 || line < 0 || col >= bg->width || line >= bg->height) return false;
      const SDL_Color c = sheet.pixel(*bg, col, line);
      return c.a > 200 && testing::colourDistance(c, ivory) <= 30;
    };
    const float turn = row->r * static_cast<float>(M_PI) / 180.0f;  // clockwise
    const float cx = row->bgw / 2 + row->px, cy = row->bgh / 2 - row->py;
    std::string wrong;
    for (int tile = 1; tile <= 42; ++tile) {
      const auto face = sheet.frame(faceFrame(row->image, tile));
      ASSERT_TRUE(face) << faceFrame(row->image, tile);
      int off = 0, inked = 0;
      for (int y = 0; y < face->height; ++y) {
        for (int x = 0; x < face->width; ++x) {
          if (sheet.pixel(*face, x, y).a <= 128) continue;
          ++inked;
          float lx = (x + 0.5f - face->width / 2.0f) * (row->flipX ? -1.0f : 1.0f) * row->sw;
          float ly = (face->height / 2.0f - (y + 0.5f)) * row->sh;
          const float bx = cx + lx * std::cos(turn) + ly * std::sin(turn);
          const float by = cy - lx * std::sin(turn) + ly * std::cos(turn);
          // The ink keeps clear of the tile's edges: ivory all round it.
          bool clear = true;
          for (const auto& [ox, oy] : {std::pair{0, 0}, std::pair{kClear, 0}, std::pair{-kClear, 0},
                                       std::pair{0, kClear}, std::pair{0, -kClear}}) {
            clear = clear && onIvory(bx + ox, by + oy);
          }
          if (!clear) ++off;
        }
      }
      EXPECT_GT(inked, 20) << faceFrame(row->image, tile) << " is drawn";
      if (off > 0) wrong += " " + faceFrame(row->image, tile) + "(" + std::to_string(off) + " px)";
    }
    EXPECT_TRUE(wrong.empty()) << "state " << state << " on " << bgFrame(row->bgImage)
                               << ": faces inked off the tile's ivory:" << wrong;
  }
}

// The win stamp stands at the place each discard state gives it, over the face: its seal is drawn
// where no face has ink, so a tile won on still shows its number and its suit word.
TEST(TileFacesOnTheirTiles, TheWinStampLeavesEveryDiscardFaceInSight) {
  DrawnSheet sheet;
  ASSERT_TRUE(sheet.load("texture/majiang")) << "the tile sheet is drawn by the build";
  const auto stamp = sheet.frame("majiang_icon_hu.png");
  ASSERT_TRUE(stamp);
  using namespace MjConfig;
  int states = 0;
  for (int state = 1; state <= 64; ++state) {
    const CardGeometryRow* row = CardNode::getCardConfigWithState(state);
    if (!row || row->state != state || (row->hux == 0 && row->huy == 0)) continue;
    ++states;
    // The stamp's inked cells in the tile's box (y upward), turned as the row turns it.
    std::set<std::pair<int, int>> sealed;
    const float stampTurn = row->hur * static_cast<float>(M_PI) / 180.0f;  // clockwise
    int stampInk = 0;
    for (int y = 0; y < stamp->height; ++y) {
      for (int x = 0; x < stamp->width; ++x) {
        if (sheet.pixel(*stamp, x, y).a <= 128) continue;
        ++stampInk;
        const float lx = x + 0.5f - stamp->width / 2.0f, ly = stamp->height / 2.0f - (y + 0.5f);
        const float bx = row->hux + lx * std::cos(stampTurn) + ly * std::sin(stampTurn);
        const float by = row->huy - lx * std::sin(stampTurn) + ly * std::cos(stampTurn);
        sealed.insert({static_cast<int>(std::floor(bx)), static_cast<int>(std::floor(by))});
      }
    }
    ASSERT_GT(stampInk, 60) << "the stamp is drawn";
    const float turn = row->r * static_cast<float>(M_PI) / 180.0f;
    const float cx = row->bgw / 2 + row->px, cy = row->bgh / 2 - row->py;
    std::string hidden;
    for (int tile = 1; tile <= 42; ++tile) {
      const auto face = sheet.frame(faceFrame(row->image, tile));
      ASSERT_TRUE(face) << faceFrame(row->image, tile);
      int under = 0;
      for (int y = 0; y < face->height; ++y) {
        for (int x = 0; x < face->width; ++x) {
          if (sheet.pixel(*face, x, y).a <= 128) continue;
          const float lx = (x + 0.5f - face->width / 2.0f) * (row->flipX ? -1.0f : 1.0f) * row->sw;
          const float ly = (face->height / 2.0f - (y + 0.5f)) * row->sh;
          const float bx = cx + lx * std::cos(turn) + ly * std::sin(turn);
          const float by = cy - lx * std::sin(turn) + ly * std::cos(turn);
          under += sealed.count({static_cast<int>(std::floor(bx)), static_cast<int>(std::floor(by))}) > 0;
        }
      }
      if (under > 0) hidden += " " + faceFrame(row->image, tile) + "(" + std::to_string(under) + " px)";
    }
    EXPECT_TRUE(hidden.empty()) << "state " << state << ": the win stamp hides ink of" << hidden;
  }
  EXPECT_EQ(states, 16) << "seven columns of the own and the top discards, the left and the right discards";
}

}  // namespace
}  // namespace mj
