// The deal-model browser's batch self-test in the real client (`mahjong --headless --drive
// --debug-entry`), opened as a tester opens it: the "调试" button, "AI与发牌", "发牌模型" and the
// browser's row. Its button hides while the hands are dealt one a frame into the result file of
// the user-data folder, every line a hand with its pattern ids; the status line counts them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "../DebugDriveSteps.h"
#include "app/configs/BuildConfig.h"
#include "support/DriverSession.h"

namespace mj {
namespace {

using testing::DriverSession;
using testing::DriveTree;
using testing::PngImage;
using namespace testing::debugdrive;

// The first file of that name below the client's folder.
std::filesystem::path findFile(const std::filesystem::path& root, const std::string& name) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root, ec)) {
    if (entry.path().filename() == name) return entry.path();
  }
  return {};
}

TEST(DealSelfTestDrive, TheBatchButtonDealsScoredHandsIntoTheResultFileOneAFrame) {
  if (kIsRelease) GTEST_SKIP() << "the debug panels are a debug build's";
  DriverSession client(debugArgs());
  ASSERT_TRUE(reachHome(client)) << client.stderrText();
  ASSERT_TRUE(openFromMenu(client, {"AI与发牌", "发牌模型", "大众麻将"}));
  ASSERT_TRUE(newestWithText(client.tree(), "复查"));
  ASSERT_TRUE(client.tapTextOnceShown("批量测试", 3));
  client.wait(kTapLands);
  client.wait(1.0);
  DriveTree tree = client.tree();
  EXPECT_FALSE(newestWithText(tree, "批量测试")) << "the button hides while the batch runs";
  const auto status = newestNamed(tree, "selfTestStatus");
  ASSERT_TRUE(status);
  std::smatch m;
  const std::string statusText = status->text.value_or("");
  ASSERT_TRUE(std::regex_match(statusText, m, std::regex("批量测试 ([0-9]+)/10000"))) << statusText;
  const int done = std::stoi(m[1]);
  EXPECT_GT(done, 10);
  EXPECT_LT(done, 200) << "one hand a frame";

  ASSERT_TRUE(client.screenshot(client.folder() / "self_test.png"));
  auto shot = PngImage::load(client.folder() / "self_test.png");
  ASSERT_TRUE(shot);
  int white = 0;
  for (float x = status->x; x < status->x + status->width; x += 1) {
    for (float y = status->y; y < status->y + status->height; y += 1) {
      const SDL_Color c = shot->at(x, y);
      white += c.r > 200 && c.g > 200 && c.b > 200 ? 1 : 0;
    }
  }
  EXPECT_GT(white, 40) << "the status line is drawn in white";

  const std::filesystem::path file = findFile(client.folder(), "fenzu_dz_test.txt");
  ASSERT_FALSE(file.empty()) << "the result file in the user-data folder";
  std::ifstream in(file);
  int hands = 0, wins = 0;
  const std::regex winLine("[0-9]+(,[0-9]+){13};[0-9]+(,[0-9]+)*");
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    ++hands;
    if (line == "没法胡") continue;
    EXPECT_TRUE(std::regex_match(line, winLine)) << line;
    ++wins;
  }
  EXPECT_GE(hands, done - 1);
  EXPECT_GT(wins, 0) << "the models deal winning hands";
  ASSERT_EQ(client.quit(), 0);
}

}  // namespace
}  // namespace mj
