// The executable's flags and the atlas generator, run as the build leaves them in bin/.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/render/SpriteFrame.h"

namespace engtest {
namespace {

namespace fs = std::filesystem;

// Runs the built programs as child processes and judges them by their exit codes and the files
// they leave. Each test gets a folder of its own in dir_, made before it and removed after it, and
// finds the programs in bin_. A test writes its recipes into dir_, hands a command line to run(),
// then loads the pictures and descriptions from dir_ and checks sizes and single pixels. Later
// checks rely on the files of an earlier run() in the same test, so the order of the steps
// matters.
class ToolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test runs going on at the same time apart, and the test's name keeps
    // the tests of one process apart. Both can repeat, so whatever an earlier run left there is
    // removed before the folder is made.
    dir_ = fs::temp_directory_path() / ("mj-tools-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // On Linux this link names the running test binary, so the programs are looked for beside it
    // whatever the current directory is.
    bin_ = fs::read_symlink("/proc/self/exe").parent_path();
  }
  void TearDown() override {
    std::error_code ec;
    // The overload with an error code does not throw, so a folder that cannot be removed does not
    // fail the test.
    fs::remove_all(dir_, ec);
  }
  // Runs with the writable folder inside the test's own folder, so no run touches a real profile.
  int run(const std::string& command) {
    // The assignment in front holds for this one command. Standard output goes to the file first
    // and standard error then follows it there; each run starts output.txt afresh. The command
    // itself is pasted in without quotes, so the shell splits it at spaces.
    const std::string line = "MJ_WRITABLE_PATH='" + (dir_ / "writable").string() + "' " + command + " >'" +
                             (dir_ / "output.txt").string() + "' 2>&1";
    const int status = std::system(line.c_str());
    // std::system gives a wait status, not the exit code: on Linux an exit with 2 arrives as 512.
    // A shell that did not end normally gives -1, which equals none of the codes expected here (0,
    // 1 and 2).
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // A file that cannot be opened reads as an empty string, so its absence shows up in the check
  // that uses the text.
  std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path dir_;
  fs::path bin_;
};

TEST_F(ToolsTest, HeadlessRunWritesAFullFrameWithTilesAndText) {
  const fs::path shot = dir_ / "out.png";
  ASSERT_EQ(run((bin_ / "mahjong").string() + " --headless --demo engine --frames 30 --screenshot " + shot.string()),
            0);
  SDL_Surface* png = IMG_Load(shot.c_str());
  ASSERT_NE(png, nullptr);
  // After the conversion each pixel is four bytes in the order red, green, blue, alpha, whatever
  // format the file had. The result is a copy, so the loaded surface can be freed at once.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(png);
  EXPECT_EQ(rgba->w, 1138);
  EXPECT_EQ(rgba->h, 640);
  // The hand's tiles are light; the felt is dark green. Count light pixels along the hand row.
  int light = 0;
  // Row 0 of a surface is its top, so 590 lies 50 pixels above the bottom edge.
  const int y = 640 - 50;
  for (int x = 0; x < rgba->w; ++x) {
    // Rows are pitch bytes apart, which may be more than width times 4.
    const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
    // The lower limit for blue lets a slightly yellowish white count as light too.
    light += (p[0] > 200 && p[1] > 200 && p[2] > 180) ? 1 : 0;
  }
  SDL_FreeSurface(rgba);
  EXPECT_GT(light, 400);
}

TEST_F(ToolsTest, HeadlessRunStartsTheAppStageAndEntersTheFirstSceneByName) {
  ASSERT_EQ(run((bin_ / "mahjong").string() + " --headless --skip-launch --frames 10"), 0);
  // The stores were bound in the user-data folder and saved on the frame loop's scheduler.
  EXPECT_TRUE(fs::exists(dir_ / "writable" / "userdefault.data"));
  EXPECT_TRUE(fs::exists(dir_ / "writable" / "today.data"));
  // The debug build's app log records the entry of the first scene by its name.
  std::string log;
  // The log's name has a varying part after "app_", so the text of every file that starts that way
  // is joined. rfind with position 0 tests only the beginning of the name.
  for (const auto& entry : fs::directory_iterator(dir_ / "writable")) {
    if (entry.path().filename().string().rfind("app_", 0) == 0) log += read(entry.path());
  }
  EXPECT_NE(log.find("LoginScene"), std::string::npos) << log;
}

// The exit code tells the kinds of failure apart: 2 for a command line that is not accepted (a
// frame count that is no number, an unknown flag or demo), 1 for a run whose screenshot cannot be
// written because its folder does not exist.
TEST_F(ToolsTest, ExecutableFlags) {
  const std::string exe = (bin_ / "mahjong").string();
  EXPECT_EQ(run(exe + " --help"), 0);
  EXPECT_EQ(run(exe + " --headless --frames 3"), 0);
  EXPECT_EQ(run(exe + " --headless --frames abc"), 2);
  EXPECT_EQ(run(exe + " --headless --skip-launch --frames 3"), 0);
  EXPECT_EQ(run(exe + " --bogus"), 2);
  EXPECT_EQ(run(exe + " --headless --demo nothing --frames 1"), 2);
  EXPECT_EQ(run(exe + " --headless --frames 1 --screenshot " + (dir_ / "missing/dir/x.png").string()), 1);
}

TEST_F(ToolsTest, ArtgenDrawsExactFramesFromARecipe) {
  // The temporary stream closes at the end of the statement, so the recipe is complete on disk
  // before artgen starts. The numbers 1 and 2 turn the pattern into box_01.png and box_02.png,
  // which take the colours of "fills" in turn, red and then blue. With text.png that makes three
  // frames.
  std::ofstream(dir_ / "recipe.json") << R"({
    "atlas": "texture/test",
    "description": ".plist",
    "lists": {"fills": ["#FF0000", "#0000FF"]},
    "styles": {"box": {"outline": "#00FF00", "outlineWidth": 3}},
    "frames": [
      {"name": "box_%02d.png", "numbers": [1, 2], "size": [30, 20], "style": "box", "fill": "@fills"},
      {"name": "text.png", "size": [40, 40], "text": "中", "textColor": "#FFFFFF", "fill": "#000000"}
    ]})";
  ASSERT_EQ(run((bin_ / "artgen").string() + " --out " + dir_.string() + " " + (dir_ / "recipe.json").string()), 0);
  std::string textureName;
  auto frames = eng::SpriteFrameCache::parseDescription(read(dir_ / "texture/test.plist"), &textureName);
  ASSERT_TRUE(frames.has_value());
  EXPECT_EQ(textureName, "test.png");
  ASSERT_EQ(frames->size(), 3u);
  EXPECT_EQ(frames->at("box_01.png").size, (eng::Size{30, 20}));
  EXPECT_EQ(frames->at("text.png").size, (eng::Size{40, 40}));
  SDL_Surface* png = IMG_Load((dir_ / "texture/test.png").c_str());
  ASSERT_NE(png, nullptr);
  SDL_Surface* atlas = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(png);
  auto pixel = [&](const eng::Rect& r, int dx, int dy) {
    // The frame's rectangle says where it was packed in the atlas, so dx and dy count from the
    // frame's own top left corner.
    const auto* p = static_cast<const std::uint8_t*>(atlas->pixels) +
                    (static_cast<int>(r.origin.y) + dy) * atlas->pitch + (static_cast<int>(r.origin.x) + dx) * 4;
    return std::array<int, 4>{p[0], p[1], p[2], p[3]};
  };
  // (15, 10) is the middle of a 30 x 20 box, well inside its outline. (1, 10) lies within the 3
  // pixels of outline at the left edge and is green.
  EXPECT_EQ(pixel(frames->at("box_01.png"), 15, 10), (std::array<int, 4>{255, 0, 0, 255}));
  EXPECT_EQ(pixel(frames->at("box_02.png"), 15, 10), (std::array<int, 4>{0, 0, 255, 255}));
  EXPECT_EQ(pixel(frames->at("box_02.png"), 1, 10), (std::array<int, 4>{0, 255, 0, 255}));
  int lit = 0;
  const eng::Rect t = frames->at("text.png");
  for (int y = 0; y < 40; ++y) {
    // The text is white on black, so the red channel alone tells them apart. Counting pixels
    // leaves the exact shape of the glyph open.
    for (int x = 0; x < 40; ++x) lit += pixel(t, x, y)[0] > 128 ? 1 : 0;
  }
  SDL_FreeSurface(atlas);
  EXPECT_GT(lit, 60) << "the character is drawn";
}

TEST_F(ToolsTest, ArtgenMergesRecipesOfOneAtlasAndWritesImageFolders) {
  std::ofstream(dir_ / "a.json")
      << R"({"atlas": "texture/shared", "frames": [{"name": "a.png", "size": [8, 6], "fill": "#FF0000"}]})";
  std::ofstream(dir_ / "b.json")
      << R"({"atlas": "texture/shared", "frames": [{"name": "b.png", "size": [5, 7], "fill": "#00FF00"}]})";
  std::ofstream(dir_ / "img.json") << R"({"folder": "image/bg", "frames": [
      {"name": "felt.jpg", "size": [30, 20], "fill": "#0000FF"}, {"name": "sub/mark.png", "size": [4, 4], "fill": "#FFFFFF"}]})";
  ASSERT_EQ(run((bin_ / "artgen").string() + " --out " + dir_.string() + " " + (dir_ / "a.json").string() + " " +
                (dir_ / "b.json").string() + " " + (dir_ / "img.json").string()),
            0);
  // Without a "description" in the recipe the atlas is described in a .json file, where the test
  // above asked for .plist.
  const auto doc = nlohmann::json::parse(read(dir_ / "texture/shared.json"));
  EXPECT_TRUE(doc["frames"].contains("a.png"));
  EXPECT_TRUE(doc["frames"].contains("b.png"));
  // Index 2 of the rectangle is the width: b.png is 5 wide and 7 high.
  EXPECT_EQ(doc["frames"]["b.png"]["rect"][2], 5);
  SDL_Surface* jpeg = IMG_Load((dir_ / "image/bg/felt.jpg").c_str());
  ASSERT_NE(jpeg, nullptr);
  // JPEG compression may shift colours, while the size must match exactly.
  EXPECT_EQ(jpeg->w, 30);
  EXPECT_EQ(jpeg->h, 20);
  SDL_FreeSurface(jpeg);
  EXPECT_TRUE(fs::exists(dir_ / "image/bg/sub/mark.png"));

  // The same frame name in two recipes of one atlas refuses that atlas, and only it.
  std::ofstream(dir_ / "c.json", std::ios::trunc)
      << R"({"atlas": "texture/clash", "frames": [{"name": "a.png", "size": [4, 4]}]})";
  std::ofstream(dir_ / "d.json", std::ios::trunc)
      << R"({"atlas": "texture/clash", "frames": [{"name": "a.png", "size": [4, 4]}]})";
  // One refused atlas is enough for exit code 1, although a.json in the same run is good.
  EXPECT_EQ(run((bin_ / "artgen").string() + " --out " + dir_.string() + " " + (dir_ / "c.json").string() + " " +
                (dir_ / "d.json").string() + " " + (dir_ / "a.json").string()),
            1);
  EXPECT_FALSE(fs::exists(dir_ / "texture/clash.json"));
  // An image outside its folder or of another kind is refused.
  std::ofstream(dir_ / "e.json", std::ios::trunc)
      << R"({"folder": "image", "frames": [{"name": "../x.png", "size": [4, 4]}]})";
  EXPECT_EQ(run((bin_ / "artgen").string() + " --out " + dir_.string() + " " + (dir_ / "e.json").string()), 1);
  std::ofstream(dir_ / "e.json", std::ios::trunc)
      << R"({"folder": "image", "frames": [{"name": "x.bmp", "size": [4, 4]}]})";
  EXPECT_EQ(run((bin_ / "artgen").string() + " --out " + dir_.string() + " " + (dir_ / "e.json").string()), 1);
}

TEST_F(ToolsTest, ArtgenDrawsShapesAndComposesPartsAcrossRecipes) {
  // A library of parts without an output of its own, and an atlas drawing with them.
  std::ofstream(dir_ / "parts.json") << R"({"parts": [
      {"name": "dot", "size": [10, 10], "shapes": [{"ellipse": [5, 5, 5, 5], "fill": "#FF0000"}]},
      {"name": "tile_%02d", "numbers": [3, 4], "size": [20, 20], "fill": "#FFFFFF",
       "shapes": [{"frame": "face_%02d.png", "box": [5, 5, 10, 10]}]}]})";
  std::ofstream(dir_ / "faces.json") << R"({"atlas": "texture/faces", "frames": [
      {"name": "face_%02d.png", "numbers": [3, 4], "size": [10, 10], "fill": "@c"}],
      "lists": {"c": ["#00FF00", "#0000FF"]}})";
  std::ofstream(dir_ / "pic.json") << R"({"atlas": "texture/pic", "frames": [
      {"name": "pic.png", "size": [100, 60], "fill": "#000000", "shapes": [
        {"rect": [0, 0, 20, 20], "fill": "#0000FF"},
        {"polygon": [[40, 0], [60, 0], [60, 20]], "fill": "#00FF00"},
        {"line": [[0, 40], [60, 40]], "color": "#FFFF00", "width": 4, "arrow": 12},
        {"frame": "dot", "box": [70, 0, 20, 20]},
        {"frame": "tile_04", "box": [70, 30, 20, 20]}]}]})";
  // tile_%02d in the first recipe draws faces that only the second one defines, so names must be
  // resolved across all recipes given, not in the order they are read.
  ASSERT_EQ(run((bin_ / "artgen").string() + " --out " + dir_.string() + " " + (dir_ / "parts.json").string() + " " +
                (dir_ / "faces.json").string() + " " + (dir_ / "pic.json").string()),
            0);
  std::string textureName;
  auto frames = eng::SpriteFrameCache::parseDescription(read(dir_ / "texture/pic.json"), &textureName);
  ASSERT_TRUE(frames.has_value());
  EXPECT_EQ(frames->size(), 1u) << "parts are not written out";
  SDL_Surface* png = IMG_Load((dir_ / "texture/pic.png").c_str());
  ASSERT_NE(png, nullptr);
  SDL_Surface* atlas = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(png);
  const eng::Rect r = frames->at("pic.png");
  auto rgb = [&](int dx, int dy) {
    const auto* p = static_cast<const std::uint8_t*>(atlas->pixels) +
                    (static_cast<int>(r.origin.y) + dy) * atlas->pitch + (static_cast<int>(r.origin.x) + dx) * 4;
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  using C = std::array<int, 3>;
  EXPECT_EQ(rgb(10, 10), (C{0, 0, 255})) << "rect";
  // The triangle's long side runs from (40, 0) to (60, 20), so at column x the inside reaches down
  // to row x - 40: 18 for x = 58, which takes in row 5, but 2 for x = 42, which leaves row 15 out.
  EXPECT_EQ(rgb(58, 5), (C{0, 255, 0})) << "inside the triangle";
  EXPECT_EQ(rgb(42, 15), (C{0, 0, 0})) << "outside the triangle";
  EXPECT_EQ(rgb(20, 40), (C{255, 255, 0})) << "the line";
  // A line of width 4 around row 40 reaches 2 pixels to each side, so row 46 is clear of it. Row
  // 35 is clear of it as well, and only the arrow's head can colour it at x = 50.
  EXPECT_EQ(rgb(20, 46), (C{0, 0, 0})) << "beside the line";
  EXPECT_EQ(rgb(50, 35), (C{255, 255, 0})) << "the arrow's head is wider than its line";
  EXPECT_EQ(rgb(80, 10), (C{255, 0, 0})) << "a part drawn twice its size";
  // tile_04 stands at (70, 30) and draws face_04.png 5 pixels further in, from (75, 35) to (85,
  // 45). Number 4 is second in its list and takes the second colour, blue. (72, 32) is still the
  // tile's own white.
  EXPECT_EQ(rgb(80, 40), (C{0, 0, 255})) << "a numbered part draws the face of its number";
  EXPECT_EQ(rgb(72, 32), (C{255, 255, 255})) << "around the face";
  SDL_FreeSurface(atlas);

  // A name that nothing draws, or a malformed shape, stops the build.
  const char* bad[] = {
      R"({"atlas": "t", "frames": [{"name": "a.png", "size": [4, 4], "shapes": [{"frame": "nothing", "box": [0, 0, 4, 4]}]}]})",
      R"({"atlas": "t", "frames": [{"name": "a.png", "size": [4, 4], "shapes": [{"polygon": [[0, 0], [1, 1]]}]}]})",
      R"({"atlas": "t", "frames": [{"name": "a.png", "size": [4, 4], "shapes": [{"circle": [1, 1, 1]}]}]})",
      R"({"atlas": "t", "frames": [{"name": "a.png", "size": [4, 4], "shapes": [{"rect": [0, 0, 4, 4], "fill": "blue"}]}]})",
      R"({"frames": [{"name": "a.png", "size": [4, 4]}]})",
  };
  // In order: a frame name nobody defines, a polygon of two points, an unknown kind of shape, a
  // colour that is not in # form, and frames without an atlas or folder to go to. Only "parts" may
  // stand without an output.
  for (const char* recipe : bad) {
    SCOPED_TRACE(recipe);
    std::ofstream(dir_ / "bad.json", std::ios::trunc) << recipe;
    EXPECT_EQ(run((bin_ / "artgen").string() + " --out " + dir_.string() + " " + (dir_ / "bad.json").string()), 1);
  }
}

TEST_F(ToolsTest, ArtgenRefusesBadRecipes) {
  const char* bad[] = {
      R"({"atlas": "../escape", "frames": []})",
      R"({"atlas": "t", "frames": [{"name": "a_%s.png", "numbers": [1], "size": [4, 4]}]})",
      R"({"atlas": "t", "frames": [{"name": "a.png", "size": [0, 4]}]})",
      R"({"atlas": "t", "frames": [{"name": "a.png", "size": [4, 4]}, {"name": "a.png", "size": [4, 4]}]})",
      R"({"atlas": "t", "frames": [{"name": "a%d.png", "numbers": {"from": 1, "to": 100000}, "size": [4, 4]}]})",
      R"({"atlas": "t", "frames": [{"name": "a.png", "size": [4, 4], "fill": "red"}]})",
      R"({"atlas": "t", "frames": [{"name": "a%d.png", "numbers": [1, 2], "size": [4, 4], "fill": "@none"}]})",
  };
  // In order: an atlas path that climbs out of the output folder, a pattern with %s in place of a
  // number, a width of 0, a name used twice, a range of 100000 numbers, a colour word, and a list
  // that does not exist.
  for (const char* recipe : bad) {
    SCOPED_TRACE(recipe);
    std::ofstream(dir_ / "bad.json", std::ios::trunc) << recipe;
    EXPECT_EQ(run((bin_ / "artgen").string() + " --out " + dir_.string() + " " + (dir_ / "bad.json").string()), 1);
    // An accepted atlas "t" would be described in t.json, so a refusal must leave no description
    // behind.
    EXPECT_FALSE(fs::exists(dir_ / "t.json"));
  }
}

}  // namespace
}  // namespace engtest
