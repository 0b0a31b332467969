// `mahjong --headless --autoplay N --seed S`, run as the build leaves it in bin/: every offline
// variant plays to its end with computer players in every seat, each hand nets to zero, a seed
// gives the same hands again, the model alone plays what the table screen plays, each hand's
// picture is its table on the settlement screen, and bad flags are refused.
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
#include "support/DriverSession.h"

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
  for (const char* bad :
       {"--headless --autoplay 0", "--headless --autoplay x", "--headless --autoplay 1 --seed -4", "--autoplay 1"}) {
    std::vector<Value> none;
    EXPECT_EQ(run(bad, none), 2) << bad;
    EXPECT_TRUE(none.empty()) << bad;
  }
}

// Without pictures the table model plays alone, its clock jumping from call to call; with them
// every hand is played on the table screen, frame by frame, the deal and the settlement shown.
// Both play the same hands, frame for frame (the later hands of a run also carry what the
// computer players' pacing learnt from the earlier ones).
TEST_F(AutoplayRunTest, TheTableModelAlonePlaysTheHandsOfTheTableScreen) {
  for (const int seed : {11, 42}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::vector<Value> alone, framed;
    const std::string tag = std::to_string(seed);
    fs::create_directories(dir_ / ("pictures" + tag));
    const std::string hands = "--headless --autoplay 10 --seed " + tag;
    ASSERT_EQ(run(hands, alone, "alone" + tag), 0);
    ASSERT_EQ(run(hands + " --screenshots '" + (dir_ / ("pictures" + tag)).string() + "'", framed, "framed" + tag), 0);
    ASSERT_EQ(alone.size(), 10u);
    EXPECT_EQ(alone, framed);
    EXPECT_TRUE(fs::exists(dir_ / ("pictures" + tag) / "hand_009.png"));
  }
}

// Each hand's picture is its table at the settlement screen: the cloth around, the own tiles
// laid down along the bottom, the players' plates (two at the two-player table, four at the
// others) and the next-hand button. Places in design points from the bottom left.
TEST_F(AutoplayRunTest, EachPictureShowsTheTableOfItsHallAtTheSettlement) {
  std::vector<Value> hands;
  ASSERT_EQ(run("--headless --autoplay 3 --seed 5 --screenshots '" + dir_.string() + "'", hands), 0);
  ASSERT_EQ(hands.size(), 3u);
  auto near = [](SDL_Color c, int r, int g, int b) {
    constexpr int kTolerance = 16;
    return std::abs(c.r - r) <= kTolerance && std::abs(c.g - g) <= kTolerance && std::abs(c.b - b) <= kTolerance;
  };
  auto rgb = [](SDL_Color c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); };
  // The table lies under the settlement's veil: its cloth and tile faces are seen darkened.
  struct Look {
    int r, g, b;
  };
  constexpr Look kCloth{9, 32, 20}, kTileFace{74, 72, 67}, kPlate{53, 40, 100}, kButton{255, 212, 59};
  struct Case {
    int hall;
    bool twoPlayers;
  };
  const Case cases[] = {{101, true}, {102, false}, {103, false}};
  for (std::size_t i = 0; i < hands.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE("hall " + std::to_string(c.hall));
    EXPECT_EQ(hands[i]["hall"].asInt(), c.hall);
    ASSERT_TRUE(hands[i]["ended"].asBool());
    char name[32];
    std::snprintf(name, sizeof name, "hand_%03zu.png", i);
    auto image = testing::PngImage::load(dir_ / name);
    ASSERT_TRUE(image) << name;
    ASSERT_EQ(image->width(), 1138);
    ASSERT_EQ(image->height(), 640);
    auto expect = [&](float x, float y, Look look, const char* what) {
      const SDL_Color at = image->at(x, y);
      EXPECT_TRUE(near(at, look.r, look.g, look.b)) << what << " at " << x << "," << y << ": " << rgb(at);
    };
    expect(250, 620, kCloth, "cloth above the settlement");
    expect(1120, 300, kCloth, "cloth right of the settlement");
    // The own hand laid down: tile faces left and right of the next-hand button (a column of
    // points up a tile meets its face around the glyph).
    int faces = 0;
    const float columns[] = {40, 110, 180, 290, 430, 700, 760, 830, 900, 980};
    for (const float x : columns) {
      bool face = false;
      for (const float y : {35.0f, 50.0f, 65.0f, 80.0f})
        face = face || near(image->at(x, y), kTileFace.r, kTileFace.g, kTileFace.b);
      if (face) ++faces;
    }
    EXPECT_GE(faces, 9) << "own tile faces along the bottom";
    // The plates (drawn smaller, their bottoms above the bar): a two-player settlement leaves the
    // cloth left of its first plate.
    expect(350, 250, kPlate, "a player's plate");
    expect(780, 250, kPlate, "a player's plate");
    expect(120, 250, c.twoPlayers ? kCloth : kPlate, c.twoPlayers ? "cloth left of two plates" : "the own plate");
    // The next-hand button stands above the own hand, not over its middle tiles.
    expect(570, 156, kButton, "the next-hand button");
  }
}

}  // namespace
}  // namespace mj
