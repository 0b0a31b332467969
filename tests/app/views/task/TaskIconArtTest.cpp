// The task list's icons of play tasks (rounds, wins by variant, kongs, offline rounds), as the
// build draws them into bin/res: the picture above the label shows tile faces, not a lone tile
// back, which at icon size reads as a plain green block.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

namespace mj::task_icon_art_test {
namespace {

namespace fs = std::filesystem;

fs::path iconDir() { return fs::read_symlink("/proc/self/exe").parent_path() / "res" / "loopback" / "icon_img"; }

struct Shares {
  double backGreen = 0;  // dark green of a tile back
  double face = 0;       // the light face of a tile
  double ink = 0;        // a glyph's red, blue or black
};

// Shares of the pixels of the picture area (above the label band, inside the frame) by kind.
Shares pictureShares(const fs::path& file) {
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(file.c_str()), &SDL_FreeSurface);
  if (!loaded) return {};
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
      SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
  if (!rgba) return {};
  // The icon is 99 x 99 with its label band from row 66 down; the picture stands in rows 8 to 62
  // and columns 18 to 82.
  const int x0 = rgba->w * 18 / 99, x1 = rgba->w * 82 / 99;
  const int y0 = rgba->h * 8 / 99, y1 = rgba->h * 62 / 99;
  long back = 0, face = 0, ink = 0, all = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
      const int r = p[0], g = p[1], b = p[2];
      ++all;
      if (g > r + 30 && g > b + 10 && g < 170) ++back;
      else if (r > 215 && g > 215 && b > 200) ++face;
      else if ((r > g + 60 && r > b + 60) || (b > r + 60 && b > g + 20) || (r < 70 && g < 70 && b < 70)) ++ink;
    }
  }
  if (all == 0) return {};
  return {static_cast<double>(back) / all, static_cast<double>(face) / all, static_cast<double>(ink) / all};
}

struct TaskIcon {
  const char* file = "";
  const char* task = "";  // what the icon stands for, the case's name
};

void PrintTo(const TaskIcon& icon, std::ostream* out) { *out << icon.file; }

class TaskIconArt : public ::testing::TestWithParam<TaskIcon> {};

TEST_P(TaskIconArt, ThePictureShowsTileFacesWithTheirSigns) {
  const fs::path file = iconDir() / GetParam().file;
  ASSERT_TRUE(fs::exists(file)) << file;
  const Shares s = pictureShares(file);
  EXPECT_LT(s.backGreen, 0.35) << "mostly the green of a tile back";
  EXPECT_GT(s.face, 0.25) << "no tile face";
  EXPECT_GT(s.ink, 0.02) << "no sign on the faces";
}

INSTANTIATE_TEST_SUITE_P(
    PlayTasks, TaskIconArt,
    ::testing::Values(TaskIcon{"icon_task_01.png", "threeRounds"}, TaskIcon{"icon_task_02.png", "tenRounds"},
                      TaskIcon{"icon_task_04.png", "bloodFlowWins"}, TaskIcon{"icon_task_05.png", "bloodBattleWins"},
                      TaskIcon{"icon_task_06.png", "chickenWins"}, TaskIcon{"icon_task_08.png", "kongs"},
                      TaskIcon{"icon_task_10.png", "offlineRounds"}),
    [](const ::testing::TestParamInfo<TaskIcon>& info) { return std::string(info.param.task); });

}  // namespace
}  // namespace mj::task_icon_art_test
