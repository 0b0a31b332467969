// Over many offline hands played from the real start-up (`mahjong --headless --autoplay 200
// --seed S`), no hand makes or loses gold: the gold changes of every hand's settlement add up to
// zero, also in the hands where a short payer's gold is shared among several receivers.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/value/Value.h"

namespace mj {
namespace {

namespace fs = std::filesystem;

class AutoplayGoldBalanceTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("mj-autoplay-balance-" + std::to_string(::getpid()) + "-" + std::to_string(GetParam()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path dir_;
};

TEST_P(AutoplayGoldBalanceTest, EveryHandsGoldChangesAddUpToZero) {
  constexpr int kHands = 200;
  const int seed = GetParam();
  const fs::path exe = fs::read_symlink("/proc/self/exe").parent_path() / "mahjong";
  const fs::path out = dir_ / "out.txt";
  const std::string command = "MJ_WRITABLE_PATH='" + (dir_ / "writable").string() + "' '" + exe.string() +
                              "' --headless --autoplay " + std::to_string(kHands) + " --seed " +
                              std::to_string(seed) + " >'" + out.string() + "' 2>/dev/null";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  std::ifstream in(out);
  int hands = 0;
  int shared = 0;  // hands where one payer's gold went to several receivers
  for (std::string line; std::getline(in, line);) {
    auto hand = Value::parseJson(line);
    ASSERT_TRUE(hand) << line;
    ++hands;
    std::int64_t net = 0;
    int receivers = 0;
    int payers = 0;
    for (const Value& p : (*hand)["players"].items()) {
      const std::int64_t delta = p["deltaGold"].asInt();
      net += delta;
      receivers += delta > 0 ? 1 : 0;
      payers += delta < 0 ? 1 : 0;
    }
    if (receivers > 1 || (receivers > 0 && payers > 1)) ++shared;
    EXPECT_EQ(net, 0) << "seed " << seed << ", hand " << (*hand)["hand"].asInt() << ": " << line;
  }
  EXPECT_EQ(hands, kHands);
  // The run must hold hands that share a payment, or it would not test the sharing at all.
  EXPECT_GT(shared, kHands / 10);
}

INSTANTIATE_TEST_SUITE_P(Seeds, AutoplayGoldBalanceTest, ::testing::Values(1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& info) { return "Seed" + std::to_string(info.param); });

}  // namespace
}  // namespace mj
