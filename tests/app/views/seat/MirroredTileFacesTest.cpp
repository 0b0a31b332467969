// The tile views show some face pictures mirrored (the right-hand columns of the top and bottom
// discard rows, the right seat's discards and lying hand): those pictures are drawn mirrored in
// the tile sheet, so that on the table every face reads the right way. Checked on the sheet the
// build made: each mirrored picture, mirrored back, is the readable picture of the same tile
// (the left columns' face, or the left seat's turned half a turn for the opposite seat).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/render/SpriteFrame.h"

namespace mj {
namespace {

namespace fs = std::filesystem;

class MirroredTileFacesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path texture = fs::read_symlink("/proc/self/exe").parent_path() / "res/texture";
    std::ifstream in(texture / "majiang.plist", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string sheetName;
    auto parsed = eng::SpriteFrameCache::parseDescription(text.str(), &sheetName);
    ASSERT_TRUE(parsed.has_value()) << texture;
    frames_ = std::move(*parsed);
    SDL_Surface* png = IMG_Load((texture / sheetName).c_str());
    ASSERT_NE(png, nullptr) << sheetName;
    sheet_ = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(png);
    ASSERT_NE(sheet_, nullptr);
  }
  void TearDown() override {
    if (sheet_) SDL_FreeSurface(sheet_);
  }

  // Pixel (x, y) of a frame (origin top left), as it lies in the sheet; transparent outside it.
  std::array<int, 4> pixel(const std::string& frame, int x, int y) const {
    const eng::Rect r = frames_.at(frame);
    if (x < 0 || y < 0 || x >= static_cast<int>(r.size.width) || y >= static_cast<int>(r.size.height)) return {0, 0, 0, 0};
    const auto* p = static_cast<const std::uint8_t*>(sheet_->pixels) +
                    (static_cast<int>(r.origin.y) + y) * sheet_->pitch + (static_cast<int>(r.origin.x) + x) * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  eng::Size size(const std::string& frame) const { return frames_.at(frame).size; }

  // How many pixels of `shown` (the frame drawn mirrored, as the tile view does) differ from
  // `readable` (turned half a turn when `halfTurn`, shifted by dx, dy), and how many are inked.
  std::pair<int, int> mismatch(const std::string& shown, const std::string& readable, bool halfTurn, int dx, int dy) const {
    const int w = static_cast<int>(size(shown).width), h = static_cast<int>(size(shown).height);
    int differ = 0, inked = 0;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const auto a = pixel(shown, w - 1 - x, y);
        const int rx = (halfTurn ? w - 1 - x : x) + dx, ry = (halfTurn ? h - 1 - y : y) + dy;
        const auto b = pixel(readable, rx, ry);
        if (a[3] > 0) ++inked;
        if (std::abs(a[3] - b[3]) > 8 || (a[3] > 128 && std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 24)) {
          ++differ;
        }
      }
    }
    return {differ, inked};
  }

  std::map<std::string, eng::Rect> frames_;
  SDL_Surface* sheet_ = nullptr;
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
      const std::string shown = face(p.mirrored, tile), twin = face(p.readable, tile);
      ASSERT_TRUE(frames_.count(shown) && frames_.count(twin)) << shown;
      ASSERT_EQ(size(shown), size(twin)) << shown;
      // A text centred in a box of odd spare width sits one pixel apart once turned.
      int best = 1 << 30, inked = 0;
      for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
          const auto [differ, ink] = mismatch(shown, twin, p.halfTurn, dx, dy);
          best = std::min(best, differ);
          inked = ink;
        }
      }
      EXPECT_GT(inked, 20) << shown << " has a drawn face";
      if (best != 0) wrong += " " + std::to_string(tile);
    }
    EXPECT_TRUE(wrong.empty()) << "set " << p.mirrored << " shown mirrored is not set " << p.readable
                               << (p.halfTurn ? " turned half a turn" : "") << " for the tiles" << wrong;
  }
}

}  // namespace
}  // namespace mj
