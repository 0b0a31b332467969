// `mahjong --headless --autoplay N --seed S`, run as the build leaves it in bin/: every offline
// variant plays to its end with computer players in every seat, each hand nets to zero, a seed
// gives the same hands again, the model alone plays what the whole client plays, and bad flags
// are refused.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/value/Value.h"

namespace mj {
namespace {

namespace fs = std::filesystem;

class AutoplayRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("mj-autoplay-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    exe_ = fs::read_symlink("/proc/self/exe").parent_path() / "mahjong";
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // Runs the client with its own writable folder (a fresh profile each run); the exit status and
  // the hand lines it printed.
  int run(const std::string& flags, std::vector<Value>& hands, std::string_view profile = "writable") {
    const fs::path out = dir_ / "out.txt";
    const std::string line = "MJ_WRITABLE_PATH='" + (dir_ / profile).string() + "' '" + exe_.string() + "' " + flags +
                             " >'" + out.string() + "' 2>&1";
    const int status = std::system(line.c_str());
    std::ifstream in(out);
    for (std::string text; std::getline(in, text);) {
      if (text.empty() || text[0] != '{') continue;  // log lines
      if (auto v = Value::parseJson(text)) hands.push_back(*v);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  fs::path dir_;
  fs::path exe_;
};

TEST_F(AutoplayRunTest, EveryOfflineVariantPlaysToItsEndAndNetsToZero) {
  std::vector<Value> hands;
  ASSERT_EQ(run("--headless --autoplay 5 --seed 7", hands), 0);
  ASSERT_EQ(hands.size(), 5u);
  std::set<std::int64_t> gameTypes;
  for (const Value& hand : hands) {
    SCOPED_TRACE(hand.toJson());
    EXPECT_TRUE(hand["ended"].asBool());
    EXPECT_GT(hand["actions"].asInt(), 0);
    gameTypes.insert(hand["gameType"].asInt());
    const std::size_t players = hand["players"].items().size();
    EXPECT_EQ(players, hand["gameType"].asInt() == 1 ? 2u : 4u);
    std::int64_t net = 0;
    for (const Value& p : hand["players"].items()) net += p["deltaGold"].asInt();
    EXPECT_EQ(net, 0) << "what the losers pay, the winners get";
  }
  EXPECT_EQ(gameTypes, (std::set<std::int64_t>{1, 2, 3, 5, 6}));
}

TEST_F(AutoplayRunTest, TheSameSeedPlaysTheSameHands) {
  std::vector<Value> first, second, other;
  ASSERT_EQ(run("--headless --autoplay 3 --seed 42", first, "a"), 0);
  ASSERT_EQ(run("--headless --autoplay 3 --seed 42", second, "b"), 0);
  ASSERT_EQ(run("--headless --autoplay 3 --seed 43", other, "c"), 0);
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first, second);
  EXPECT_NE(first, other);
}

TEST_F(AutoplayRunTest, ScreenshotsAndRefusedFlags) {
  std::vector<Value> hands;
  ASSERT_EQ(run("--headless --autoplay 1 --seed 3 --screenshots '" + dir_.string() + "'", hands), 0);
  EXPECT_TRUE(fs::exists(dir_ / "hand_000.png"));
  for (const char* bad : {"--headless --autoplay 0", "--headless --autoplay x", "--headless --autoplay 1 --seed -4",
                          "--autoplay 1"}) {
    std::vector<Value> none;
    EXPECT_EQ(run(bad, none), 2) << bad;
    EXPECT_TRUE(none.empty()) << bad;
  }
}

// Without pictures the table model plays alone, its clock jumping from call to call; with them
// the whole client runs frame by frame. Both play the same hands, frame for frame.
TEST_F(AutoplayRunTest, TheTableModelAlonePlaysTheHandsOfTheFrameByFrameClient) {
  std::vector<Value> alone, framed;
  fs::create_directories(dir_ / "pictures");
  ASSERT_EQ(run("--headless --autoplay 10 --seed 11", alone, "alone"), 0);
  ASSERT_EQ(run("--headless --autoplay 10 --seed 11 --screenshots '" + (dir_ / "pictures").string() + "'", framed,
                "framed"),
            0);
  ASSERT_EQ(alone.size(), 10u);
  EXPECT_EQ(alone, framed);
  EXPECT_TRUE(fs::exists(dir_ / "pictures" / "hand_009.png"));
}

}  // namespace
}  // namespace mj
