// The hands a seed plays are pinned: `mahjong --headless --autoplay 25 --seed S` on a fresh
// profile prints, byte for byte, the lines kept in data/hands25_seedS.jsonl (five rounds of the
// offline halls). Work that makes the computer players or the table faster must not change a
// single hand. When a rule change is meant to change hands, write the files again from the
// same command and say why in the commit.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/AutoplayClient.h"

namespace mj {
namespace {

namespace fs = std::filesystem;

class AutoplayPinnedLinesTest : public ::testing::TestWithParam<int> {};

TEST_P(AutoplayPinnedLinesTest, ASeedPlaysItsPinnedHandsByteForByte) {
  const int seed = GetParam();
  const fs::path pinned = fs::path(MJ_AUTOPLAY_PINNED_DIR) / ("hands25_seed" + std::to_string(seed) + ".jsonl");
  const std::vector<std::string> expected = testing::linesOfFile(pinned);
  ASSERT_EQ(expected.size(), 25u) << pinned;

  const auto played = testing::autoplayHandLines(25, seed);
  ASSERT_TRUE(played) << "the client did not play seed " << seed << " to its end";
  ASSERT_EQ(played->size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    ASSERT_EQ((*played)[i], expected[i]) << "seed " << seed << ", hand " << i << " is not the pinned one";
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, AutoplayPinnedLinesTest, ::testing::Values(1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& info) { return "Seed" + std::to_string(info.param); });

}  // namespace
}  // namespace mj
