// The audio generator as the build runs it (bin/audiogen), on small recipe sets of its own: it
// keeps what is unchanged, remakes only what changed, removes what no recipe makes any more,
// makes the same bytes from the same recipe, refuses bad recipes and names outside its folders,
// and stops with a clear message when the voices must be spoken and espeak-ng is missing.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/audio/OggDecode.h"

namespace mj {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class AudiogenToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("mj-audiogen-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "recipes");
    fs::create_directories(dir_ / "res" / "tables");
    bin_ = fs::read_symlink("/proc/self/exe").parent_path();
    write("tables/phrases.json", R"([{"id": 1, "msg": "快点吧"}])", dir_ / "res");
    writeEffects(R"({"beep": {"layers": [{"wave": "sine", "freq": "A5", "length": 0.1, "decay": 0.05}]},
                     "thud": {"layers": [{"wave": "noise", "length": 0.08, "decay": 0.02, "lowpass": 1500}]}})");
    write("music.json", R"({"tracks": {"loop": {"tempo": 120, "bars": 2, "key": "C4",
        "progression": ["I", "V"], "parts": [{"role": "pad"}, {"role": "melody"}, {"role": "hat"}]}}})");
    write("voices.json", R"({"voices": {}, "clips": {}})");
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  void write(const std::string& name, const std::string& text, fs::path folder = {}) {
    if (folder.empty()) folder = dir_ / "recipes";
    std::ofstream(folder / name) << text;
  }
  void writeEffects(const std::string& effects) { write("effects.json", R"({"effects": )" + effects + "}"); }
  void withVoices() {
    write("voices.json",
          R"({"voices": {"woman": {"folder": "voice/woman", "prefix": "w_", "voice": "cmn-latn-pinyin+f3",
        "pitch": 62}}, "clips": {"peng": "碰"}, "phrases": {"table": "tables/phrases.json", "clip": "common"}})");
  }
  // Runs the generator; `env` goes before it (such as "PATH=/nowhere").
  // `within` goes first (such as "timeout 60").
  int run(const std::string& env = {}, const std::string& extra = {}, const std::string& within = {}) {
    const std::string line = (within.empty() ? std::string() : within + " ") +
                             (env.empty() ? std::string() : "env " + env + " ") + (bin_ / "audiogen").string() +
                             " --recipes '" + (dir_ / "recipes").string() + "' --res '" + (dir_ / "res").string() +
                             "' --out '" + (dir_ / "out").string() + "' --suffix mp3 " + extra + " >'" +
                             (dir_ / "output.txt").string() + "' 2>&1";
    const int status = std::system(line.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string output() const { return readAll(dir_ / "output.txt"); }
  fs::file_time_type stamp(const std::string& file) const { return fs::last_write_time(dir_ / "out" / file); }

  fs::path dir_, bin_;
};

TEST_F(AudiogenToolTest, AnUnchangedRecipeIsKeptAndOnlyAChangedOneIsRemade) {
  ASSERT_EQ(run(), 0) << output();
  EXPECT_NE(output().find("3 files, 3 made, 0 kept"), std::string::npos) << output();
  const auto beep = stamp("sound/beep.mp3"), thud = stamp("sound/thud.mp3"), loop = stamp("back_music/loop.mp3");
  std::this_thread::sleep_for(std::chrono::milliseconds(20));

  ASSERT_EQ(run(), 0) << output();
  EXPECT_NE(output().find("3 files, 0 made, 3 kept"), std::string::npos) << output();
  EXPECT_EQ(stamp("sound/beep.mp3"), beep);

  // One recipe changes and one goes: that one is remade, the other's file removed.
  writeEffects(R"({"beep": {"layers": [{"wave": "sine", "freq": "A4", "length": 0.1, "decay": 0.05}]}})");
  ASSERT_EQ(run(), 0) << output();
  EXPECT_NE(output().find("2 files, 1 made, 1 kept"), std::string::npos) << output();
  EXPECT_NE(stamp("sound/beep.mp3"), beep);
  EXPECT_EQ(stamp("back_music/loop.mp3"), loop);
  EXPECT_FALSE(fs::exists(dir_ / "out" / "sound/thud.mp3"));
  (void)thud;

  // A file deleted by hand is made again even though its recipe did not change.
  fs::remove(dir_ / "out" / "back_music/loop.mp3");
  ASSERT_EQ(run(), 0) << output();
  EXPECT_NE(output().find("2 files, 1 made, 1 kept"), std::string::npos) << output();
  EXPECT_TRUE(fs::is_regular_file(dir_ / "out" / "back_music/loop.mp3"));
}

TEST_F(AudiogenToolTest, TheSameRecipeMakesTheSameBytesAndAnExactLoop) {
  ASSERT_EQ(run(), 0) << output();
  const std::string first = readAll(dir_ / "out" / "back_music/loop.mp3");
  fs::remove_all(dir_ / "out");
  ASSERT_EQ(run(), 0) << output();
  EXPECT_EQ(readAll(dir_ / "out" / "back_music/loop.mp3"), first);
  const auto loop = audiotest::decodeOgg(dir_ / "out" / "back_music/loop.mp3");
  ASSERT_TRUE(loop);
  // Two bars of four beats at 120 a minute: exactly four seconds.
  EXPECT_EQ(loop->samples.size(), static_cast<std::size_t>(4 * loop->rate));
}

TEST_F(AudiogenToolTest, BadRecipesAndNamesOutsideTheFoldersAreRefused) {
  struct Case {
    const char* what;
    std::string effects;
    std::string message;
  };
  const std::vector<Case> cases{
      {"unknown wave", R"({"x": {"layers": [{"wave": "organ"}]}})", "unknown wave"},
      {"bad note", R"({"x": {"layers": [{"freq": "H9"}]}})", "bad note"},
      {"a name that leaves the folder", R"({"../../etc/x": {"layers": [{"wave": "sine"}]}})", "bad effect name"},
      {"not JSON", R"({"x": )", "effects.json"},
  };
  for (const auto& c : cases) {
    writeEffects(c.effects);
    EXPECT_EQ(run(), 1) << c.what << "\n" << output();
    EXPECT_NE(output().find(c.message), std::string::npos) << c.what << "\n" << output();
  }
  EXPECT_FALSE(fs::exists(dir_ / "etc"));
  EXPECT_FALSE(fs::exists(dir_ / "out" / "sound"));
}

TEST_F(AudiogenToolTest, VoicesNeedEspeakNgAndTheBuildStopsClearlyWithoutIt) {
  withVoices();
  ASSERT_EQ(run("PATH=/nowhere", "--espeak /nowhere/espeak-ng"), 2) << output();
  EXPECT_NE(output().find("espeak-ng is not installed"), std::string::npos) << output();
  EXPECT_NE(output().find("scripts/setup"), std::string::npos) << output();
  EXPECT_FALSE(fs::exists(dir_ / "out" / "voice/woman/w_peng.mp3")) << "no silent stand-in is written";

  // With the program the clips are spoken: the named one and the phrase table's row.
  ASSERT_EQ(run(), 0) << output();
  for (const char* clip : {"voice/woman/w_peng.mp3", "voice/woman/w_common1.mp3"}) {
    const auto spoken = audiotest::decodeOgg(dir_ / "out" / clip);
    ASSERT_TRUE(spoken) << clip;
    EXPECT_GT(spoken->rms(), 0.03) << clip;
  }
  // Once made, the voices are kept without the program.
  ASSERT_EQ(run("PATH=/nowhere", "--espeak /nowhere/espeak-ng"), 0) << output();
  EXPECT_NE(output().find("0 made, 5 kept"), std::string::npos) << output();
}

// The voices are spoken on several threads at once, each by an espeak-ng of its own fed through
// pipes. A program forked on one thread once inherited the pipe ends another thread had open,
// kept that one's input from ever ending, and the two waited on each other: the build hung. Many
// clips on many threads, made a few times over, must all finish (the limit only stops a hang).
TEST_F(AudiogenToolTest, ManyVoicesSpokenOnManyThreadsAllFinish) {
  std::string clips;
  const char* words[] = {"碰",   "杠",   "胡",   "吃",   "听",   "过",   "一万", "二万",
                         "三万", "四万", "五万", "六万", "七万", "八万", "九万", "一条",
                         "二条", "三条", "四条", "五条", "六条", "七条", "八条", "九条"};
  int n = 0;
  for (const char* word : words) {
    if (n > 0) clips += ", ";
    clips += "\"c" + std::to_string(n) + "\": \"" + word + "\"";
    ++n;
  }
  write("voices.json", R"({"voices": {"woman": {"folder": "voice/woman", "prefix": "w_", "voice": "cmn-latn-pinyin+f3",
      "pitch": 62}}, "clips": {)" +
                           clips + "}}");
  for (int round = 0; round < 3; ++round) {
    fs::remove_all(dir_ / "out");
    ASSERT_EQ(run("", "--jobs 16", "timeout -k 2 60"), 0) << "round " << round << " (124 or 137: it hung)\n"
                                                          << output();
    for (int i = 0; i < n; ++i) {
      EXPECT_TRUE(fs::is_regular_file(dir_ / "out" / ("voice/woman/w_c" + std::to_string(i) + ".mp3"))) << i;
    }
  }
}

}  // namespace
}  // namespace mj
