// The hands a seed plays are pinned: `mahjong --headless --autoplay 25 --seed S` on a fresh
// profile prints, byte for byte, the lines kept in data/hands25_seedS.jsonl (five rounds of the
// offline halls). Work that makes the computer players or the table faster must not change a
// single hand. When a rule change is meant to change hands, write the files again from the
// same command and say why in the commit.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace mj {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> linesOf(const fs::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class AutoplayPinnedLinesTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("mj-autoplay-pinned-" + std::to_string(::getpid()) + "-" +
                                        std::to_string(GetParam()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path dir_;
};

TEST_P(AutoplayPinnedLinesTest, ASeedPlaysItsPinnedHandsByteForByte) {
  const int seed = GetParam();
  const fs::path pinned = fs::path(MJ_AUTOPLAY_PINNED_DIR) / ("hands25_seed" + std::to_string(seed) + ".jsonl");
  const std::vector<std::string> expected = linesOf(pinned);
  ASSERT_EQ(expected.size(), 25u) << pinned;

  const fs::path exe = fs::read_symlink("/proc/self/exe").parent_path() / "mahjong";
  const fs::path out = dir_ / "out.txt";
  // Standard output only: the hand lines, nothing of the log.
  const std::string command = "MJ_WRITABLE_PATH='" + (dir_ / "writable").string() + "' '" + exe.string() +
                              "' --headless --autoplay 25 --seed " + std::to_string(seed) + " >'" + out.string() +
                              "' 2>/dev/null";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  const std::vector<std::string> played = linesOf(out);
  ASSERT_EQ(played.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    ASSERT_EQ(played[i], expected[i]) << "seed " << seed << ", hand " << i << " is not the pinned one";
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, AutoplayPinnedLinesTest, ::testing::Values(1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& info) { return "Seed" + std::to_string(info.param); });

}  // namespace
}  // namespace mj
